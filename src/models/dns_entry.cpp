/*
 * Reads and writes a server entry as JSON, taking absent or null fields as empty and refusing
 * wrong types with an AppException.
 */
#include "models/dns_entry.h"

#include "models/record_fields.h"
#include "utils/app_error.h"

namespace {

QString textOrEmpty(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        throw AppException(QStringLiteral("Servidor inválido: \"%1\" não é um texto.").arg(key));
    return value.toString();
}

} // namespace

DnsEntry DnsEntry::fromJson(const QJsonObject &json)
{
    DnsEntry entry;
    const QJsonValue id = json.value(QStringLiteral("id"));
    if (id.isDouble())
        entry.id = RecordFields::integerFromNumber<qint64>(id.toDouble());
    // A number that integerFromNumber cannot turn into a qint64 fails here, and so does text such
    // as "7"; absent or null leaves the id unset.
    if ((id.isDouble() && !entry.id) || (!id.isDouble() && !id.isUndefined() && !id.isNull()))
        throw AppException(QStringLiteral("Servidor inválido: \"id\" não é um número."));
    entry.name = textOrEmpty(json, QStringLiteral("name"));
    entry.url = textOrEmpty(json, QStringLiteral("url"));
    return entry;
}

QJsonObject DnsEntry::toJson() const
{
    // An unset id is written as null, which fromJson reads back as unset.
    return {
        {QStringLiteral("id"), id ? QJsonValue(double(*id)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("name"), name},
        {QStringLiteral("url"), url},
    };
}
