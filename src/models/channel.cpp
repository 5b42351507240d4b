#include "models/channel.h"

#include "models/record_fields.h"

namespace {

QVariant optionalValue(const auto &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QVariantMap Channel::toMap() const
{
    return {
        {QStringLiteral("id"), optionalValue(id)},
        {QStringLiteral("playlist_id"), playlistId},
        {QStringLiteral("stream_id"), streamId},
        {QStringLiteral("name"), name},
        {QStringLiteral("logo_url"), optionalValue(logoUrl)},
        {QStringLiteral("group_title"), optionalValue(groupTitle)},
        {QStringLiteral("stream_url"), streamUrl},
        {QStringLiteral("is_favorite"), isFavorite ? 1 : 0},
        {QStringLiteral("content_type"), contentType},
        {QStringLiteral("added_year"), optionalValue(addedYear)},
    };
}

Channel Channel::fromMap(const QVariantMap &map)
{
    Channel channel;
    channel.id = RecordFields::optionalInteger(map, "id");
    channel.playlistId = RecordFields::requiredInteger(map, "playlist_id");
    channel.streamId = RecordFields::requiredText(map, "stream_id");
    channel.name = RecordFields::requiredText(map, "name");
    channel.logoUrl = RecordFields::optionalText(map, "logo_url");
    channel.groupTitle = RecordFields::optionalText(map, "group_title").value_or(kDefaultGroup);
    channel.streamUrl = RecordFields::requiredText(map, "stream_url");
    const QVariant favorite = map.value(QStringLiteral("is_favorite"));
    channel.isFavorite = RecordFields::isInteger(favorite) && favorite.toLongLong() == 1;
    channel.contentType = RecordFields::optionalText(map, "content_type").value_or(ContentType::live);
    if (const auto year = RecordFields::optionalInteger(map, "added_year"))
        channel.addedYear = int(*year);
    return channel;
}
