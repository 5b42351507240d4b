/*
 * Reads members of TMDB's JSON answers with strict types and formats a few of the values for
 * display. The readers that take a key go through present, then either return a default for an
 * absent member or call reject, which throws an AppException naming the key. parseObject handles
 * the whole body first, and objectAt guards list elements, which have no key to name. The
 * formatting helpers at the end work on values already read.
 */
#include "models/tmdb_json.h"

#include "utils/app_error.h"

#include <QJsonDocument>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void reject(const char *key)
{
    throw AppException(
        QStringLiteral("Resposta do TMDB com o campo \"%1\" em formato inesperado.").arg(QLatin1String(key)));
}

// The member, or an undefined value when it is absent or null.
QJsonValue present(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Folding null into undefined lets each reader test for absence with isUndefined alone.
    return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
}

} // namespace

QJsonObject TmdbJson::parseObject(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A top-level array parses without an error, so the document's kind is checked as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw AppException(QStringLiteral("A resposta do TMDB não é um JSON válido."));
    return document.object();
}

QJsonObject TmdbJson::objectAt(const QJsonValue &element)
{
    if (!element.isObject())
        throw AppException(QStringLiteral("Resposta do TMDB com uma lista em formato inesperado."));
    return element.toObject();
}

std::optional<QString> TmdbJson::optionalText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = present(object, key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        reject(key);
    return value.toString();
}

QString TmdbJson::text(const QJsonObject &object, const char *key)
{
    // Only absence becomes empty text here; a member that is not text still throws in
    // optionalText.
    return optionalText(object, key).value_or(QString());
}

std::optional<int> TmdbJson::optionalInteger(const QJsonObject &object, const char *key)
{
    const QJsonValue value = present(object, key);
    if (value.isUndefined())
        return std::nullopt;
    // JSON has one number type: an integer is a number without a fraction that fits.
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        reject(key);
    return int(number);
}

int TmdbJson::requiredInteger(const QJsonObject &object, const char *key)
{
    const std::optional<int> value = optionalInteger(object, key);
    // Absence is reported with the same message as a wrong type.
    if (!value)
        reject(key);
    return *value;
}

double TmdbJson::real(const QJsonObject &object, const char *key)
{
    const QJsonValue value = present(object, key);
    if (value.isUndefined())
        return 0;
    if (!value.isDouble())
        reject(key);
    return value.toDouble();
}

QJsonArray TmdbJson::array(const QJsonObject &object, const char *key)
{
    const QJsonValue value = present(object, key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        reject(key);
    return value.toArray();
}

QJsonObject TmdbJson::object(const QJsonObject &parent, const char *key)
{
    const QJsonValue value = present(parent, key);
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        reject(key);
    return value.toObject();
}

QStringList TmdbJson::genreNames(const QJsonObject &object)
{
    QStringList names;
    // An entry without a name adds an empty text, while an entry that is not an object throws.
    for (const QJsonValue &genre : array(object, "genres"))
        names.append(text(objectAt(genre), "name"));
    return names;
}

QString TmdbJson::imageUrl(const QString &imageBase, const char *size, const std::optional<QString> &path)
{
    return path ? imageBase + QLatin1String(size) + *path : QString();
}

QString TmdbJson::yearOf(const std::optional<QString> &date)
{
    // "2021-05-03" gives "2021"; the characters are not checked to be digits.
    return date && date->size() >= 4 ? date->left(4) : QString();
}

QString TmdbJson::formatRuntime(std::optional<int> minutes)
{
    if (!minutes || *minutes == 0)
        return QString();
    // 135 minutes split into 2 and 15, giving "2h 15min"; 120 gives "2h 0min".
    const int hours = *minutes / 60;
    const int rest = *minutes % 60;
    if (hours == 0)
        return QStringLiteral("%1min").arg(rest);
    return QStringLiteral("%1h %2min").arg(hours).arg(rest);
}
