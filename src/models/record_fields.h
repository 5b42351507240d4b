#pragma once

#include <QString>
#include <QVariantMap>
#include <limits>
#include <optional>
#include <span>

// Typed reads of map-form records. A required field that is missing or of the wrong kind throws
// InternalError naming the key.
namespace RecordFields {

bool isInteger(const QVariant &value);

// The integer of type T a JSON number stands for, its fraction cut off; none when it lies outside
// T's range (converting it would give garbage), which readers treat as a wrong type.
template<typename T> std::optional<T> integerFromNumber(double number)
{
    constexpr double lowest = double(std::numeric_limits<T>::min());
    if (!(number >= lowest && number < -lowest)) // also false for NaN
        return std::nullopt;
    return T(number);
}

QString requiredText(const QVariantMap &map, const char *key);
std::optional<QString> optionalText(const QVariantMap &map, const char *key);
qint64 requiredInteger(const QVariantMap &map, const char *key);
std::optional<qint64> optionalInteger(const QVariantMap &map, const char *key);

// A map read by column number, for the records' generic fromRow.
class MapRow
{
public:
    MapRow(const QVariantMap &map, std::span<const char *const> keys)
        : m_map(map)
        , m_keys(keys)
    {
    }

    QString requiredText(int column) const { return RecordFields::requiredText(m_map, m_keys[column]); }
    std::optional<QString> optionalText(int column) const
    {
        return RecordFields::optionalText(m_map, m_keys[column]);
    }
    qint64 requiredInteger(int column) const { return RecordFields::requiredInteger(m_map, m_keys[column]); }
    std::optional<qint64> optionalInteger(int column) const
    {
        return RecordFields::optionalInteger(m_map, m_keys[column]);
    }
    // True exactly when the field holds an integer equal to value; any other kind reads as false.
    bool isInteger(int column, qint64 value) const;

private:
    const QVariantMap &m_map;
    std::span<const char *const> m_keys;
};

// Collects a record's columns into its map form; none becomes a null value.
struct MapSink
{
    explicit MapSink(std::span<const char *const> keys)
        : keys(keys)
    {
    }

    template<typename T> void set(int column, const T &value)
    {
        map.insert(QString::fromLatin1(keys[column]), QVariant::fromValue(value));
    }
    template<typename T> void set(int column, const std::optional<T> &value)
    {
        map.insert(QString::fromLatin1(keys[column]), value ? QVariant::fromValue(*value) : QVariant());
    }

    std::span<const char *const> keys;
    QVariantMap map;
};

} // namespace RecordFields
