#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// Typed reads of map-form records. A required field that is missing or of the wrong kind throws
// InternalError naming the key.
namespace RecordFields {

bool isInteger(const QVariant &value);

QString requiredText(const QVariantMap &map, const char *key);
std::optional<QString> optionalText(const QVariantMap &map, const char *key);
qint64 requiredInteger(const QVariantMap &map, const char *key);
std::optional<qint64> optionalInteger(const QVariantMap &map, const char *key);

} // namespace RecordFields
