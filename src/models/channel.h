#pragma once

#include "models/content_type.h"

#include <QString>
#include <QVariantMap>
#include <array>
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

    // The stored columns, in the order of the map form and of the database table.
    enum Column {
        IdColumn,
        PlaylistIdColumn,
        StreamIdColumn,
        NameColumn,
        LogoUrlColumn,
        GroupTitleColumn,
        StreamUrlColumn,
        IsFavoriteColumn,
        ContentTypeColumn,
        AddedYearColumn,
        ColumnCount
    };
    static constexpr std::array<const char *, ColumnCount> columnNames {
        "id",          "playlist_id", "stream_id",   "name",         "logo_url",
        "group_title", "stream_url",  "is_favorite", "content_type", "added_year"};

    QVariantMap toMap() const;
    static Channel fromMap(const QVariantMap &map);
    // The map form after a trip through JavaScript, which carries its integers as doubles.
    static Channel fromScriptMap(QVariantMap map);

    // The one reading rule of a stored entry, for any row that answers the typed reads of
    // RecordFields::MapRow (a map here, a database statement in the storage layer).
    template<typename Row> static Channel fromRow(const Row &row);
    // The one writing rule: hands every column to sink.set(column, value).
    template<typename Sink> void writeColumns(Sink &sink) const;

    Channel copyWith(bool favorite) const
    {
        Channel copy = *this;
        copy.isFavorite = favorite;
        return copy;
    }

    // Whether both are the same catalogue entry, whatever their row ids: a re-download stores every
    // entry under a new id, while its account, content type and stream id stay.
    bool isSameEntry(const Channel &other) const
    {
        return streamId == other.streamId && contentType == other.contentType
            && playlistId == other.playlistId;
    }

    friend bool operator==(const Channel &, const Channel &) = default;
};

// Catalogues hold hundreds of thousands of entries: let lists move them as plain memory.
Q_DECLARE_TYPEINFO(Channel, Q_RELOCATABLE_TYPE);

template<typename Row> Channel Channel::fromRow(const Row &row)
{
    Channel channel;
    channel.id = row.optionalInteger(IdColumn);
    channel.playlistId = row.requiredInteger(PlaylistIdColumn);
    channel.streamId = row.requiredText(StreamIdColumn);
    channel.name = row.requiredText(NameColumn);
    channel.logoUrl = row.optionalText(LogoUrlColumn);
    channel.groupTitle = row.optionalText(GroupTitleColumn).value_or(kDefaultGroup);
    channel.streamUrl = row.requiredText(StreamUrlColumn);
    channel.isFavorite = row.isInteger(IsFavoriteColumn, 1);
    channel.contentType = row.optionalText(ContentTypeColumn).value_or(ContentType::live);
    if (const auto year = row.optionalInteger(AddedYearColumn))
        channel.addedYear = int(*year);
    return channel;
}

template<typename Sink> void Channel::writeColumns(Sink &sink) const
{
    sink.set(IdColumn, id);
    sink.set(PlaylistIdColumn, playlistId);
    sink.set(StreamIdColumn, streamId);
    sink.set(NameColumn, name);
    sink.set(LogoUrlColumn, logoUrl);
    sink.set(GroupTitleColumn, groupTitle);
    sink.set(StreamUrlColumn, streamUrl);
    sink.set(IsFavoriteColumn, qint64(isFavorite ? 1 : 0));
    sink.set(ContentTypeColumn, contentType);
    sink.set(AddedYearColumn, addedYear ? std::optional<qint64>(*addedYear) : std::nullopt);
}
