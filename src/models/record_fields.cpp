/*
 * Reads typed values out of a QVariantMap by key and refuses a value whose stored type is not the
 * one asked for, with no conversion between text and numbers. Each reader fetches the value,
 * checks its type and ends in wrongField when it does not fit; the optional readers first turn a
 * null into none. MapRow's check shares the integer test but answers false instead of throwing.
 */
#include "models/record_fields.h"

#include "utils/app_error.h"

namespace {

QVariant valueOf(const QVariantMap &map, const char *key)
{
    // A missing key gives an invalid QVariant, which is null and has no known type: required
    // readers throw on it, optional ones return none.
    return map.value(QString::fromLatin1(key));
}

[[noreturn]] void wrongField(const char *key, const char *expected)
{
    throw InternalError(QStringLiteral("O campo \"%1\" deveria ser %2.")
                            .arg(QString::fromLatin1(key), QString::fromUtf8(expected)));
}

} // namespace

bool RecordFields::isInteger(const QVariant &value)
{
    // Goes by the stored type, not by what could be converted: the text "5", the double 5.0 and a
    // bool all give false.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

QString RecordFields::requiredText(const QVariantMap &map, const char *key)
{
    const QVariant value = valueOf(map, key);
    if (value.typeId() != QMetaType::QString)
        wrongField(key, "um texto");
    return value.toString();
}

std::optional<QString> RecordFields::optionalText(const QVariantMap &map, const char *key)
{
    const QVariant value = valueOf(map, key);
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        wrongField(key, "um texto");
    return value.toString();
}

qint64 RecordFields::requiredInteger(const QVariantMap &map, const char *key)
{
    const QVariant value = valueOf(map, key);
    if (!isInteger(value))
        wrongField(key, "um número inteiro");
    return value.toLongLong();
}

std::optional<qint64> RecordFields::optionalInteger(const QVariantMap &map, const char *key)
{
    const QVariant value = valueOf(map, key);
    if (value.isNull())
        return std::nullopt;
    if (!isInteger(value))
        wrongField(key, "um número inteiro");
    return value.toLongLong();
}

bool RecordFields::MapRow::isInteger(int column, qint64 value) const
{
    // column must be a valid index into the keys.
    const QVariant stored = m_map.value(QString::fromLatin1(m_keys[column]));
    return RecordFields::isInteger(stored) && stored.toLongLong() == value;
}
