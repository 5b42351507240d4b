#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// One server of the provider's server list.
struct DnsEntry
{
    std::optional<qint64> id;
    QString name;
    QString url;

    // Throws AppException when a field holds a value of another JSON type.
    static DnsEntry fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    friend bool operator==(const DnsEntry &, const DnsEntry &) = default;
};
