/*
 * Converts an account to and from a map keyed by column-style names, with the sync time carried as
 * ISO text.
 */
#include "models/playlist.h"

#include "models/record_fields.h"
#include "utils/app_error.h"

QVariantMap Playlist::toMap() const
{
    // An unset id or sync time keeps its key with a null value.
    return {
        {QStringLiteral("id"), id ? QVariant(*id) : QVariant()},
        {QStringLiteral("name"), name},
        {QStringLiteral("server_url"), serverUrl},
        {QStringLiteral("username"), username},
        {QStringLiteral("password"), password},
        {QStringLiteral("last_sync"), lastSync ? QVariant(lastSync->toIsoString()) : QVariant()},
    };
}

Playlist Playlist::fromMap(const QVariantMap &map)
{
    Playlist playlist;
    playlist.id = RecordFields::optionalInteger(map, "id");
    playlist.name = RecordFields::requiredText(map, "name");
    playlist.serverUrl = RecordFields::requiredText(map, "server_url");
    playlist.username = RecordFields::requiredText(map, "username");
    playlist.password = RecordFields::requiredText(map, "password");
    if (const auto text = RecordFields::optionalText(map, "last_sync")) {
        playlist.lastSync = LocalDateTime::fromIsoString(*text);
        // Unreadable text throws, because leaving lastSync empty would make it look the same as an
        // account with no sync time.
        if (!playlist.lastSync)
            throw InternalError(QStringLiteral("Data inválida em \"last_sync\": \"%1\".").arg(*text));
    }
    return playlist;
}
