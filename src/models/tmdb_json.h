#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// Typed reads of TMDB answers. Absent and null read alike; a member of another JSON type than the
// one TMDB documents throws AppException, so a search, detail or season lookup fails to its caller
// instead of showing half-read data.
namespace TmdbJson {

// The body as a JSON object; malformed JSON or another top-level value throws.
QJsonObject parseObject(const QByteArray &body);
// An array element that must be an object.
QJsonObject objectAt(const QJsonValue &element);

std::optional<QString> optionalText(const QJsonObject &object, const char *key);
// Empty text when absent.
QString text(const QJsonObject &object, const char *key);
std::optional<int> optionalInteger(const QJsonObject &object, const char *key);
int requiredInteger(const QJsonObject &object, const char *key);
// An integer or a real; 0 when absent.
double real(const QJsonObject &object, const char *key);
// Empty when absent.
QJsonArray array(const QJsonObject &object, const char *key);
QJsonObject object(const QJsonObject &parent, const char *key);
// The "name" of every entry of "genres", in order.
QStringList genreNames(const QJsonObject &object);

// imageBase + size + path, or empty text without a path.
QString imageUrl(const QString &imageBase, const char *size, const std::optional<QString> &path);
// The first four characters of a date, or empty text when it is absent or shorter.
QString yearOf(const std::optional<QString> &date);
// "2h 15min", "45min"; empty text for no runtime or 0.
QString formatRuntime(std::optional<int> minutes);

} // namespace TmdbJson
