/*
 * Holds one account as plain values compared field by field; id and lastSync may be unset, which
 * the map form carries as null.
 */
#pragma once

#include "models/local_date_time.h"

#include <QString>
#include <QVariantMap>
#include <optional>

// One IPTV account on one server.
struct Playlist
{
    std::optional<qint64> id;
    QString name;
    QString serverUrl;
    QString username;
    QString password;
    std::optional<LocalDateTime> lastSync;

    QVariantMap toMap() const;
    static Playlist fromMap(const QVariantMap &map);

    friend bool operator==(const Playlist &, const Playlist &) = default;
};
