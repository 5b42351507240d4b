#pragma once

#include "models/content_type.h"

#include <QString>
#include <QVariantMap>
#include <optional>

// One playable catalogue entry: a live channel, a movie or a series.
struct Channel
{
    std::optional<qint64> id;
    qint64 playlistId = 0;
    QString streamId;
    QString name;
    std::optional<QString> logoUrl;
    std::optional<QString> groupTitle;
    QString streamUrl;
    bool isFavorite = false;
    QString contentType = ContentType::live;
    std::optional<int> addedYear;

    QVariantMap toMap() const;
    static Channel fromMap(const QVariantMap &map);

    Channel copyWith(bool favorite) const
    {
        Channel copy = *this;
        copy.isFavorite = favorite;
        return copy;
    }

    friend bool operator==(const Channel &, const Channel &) = default;
};
