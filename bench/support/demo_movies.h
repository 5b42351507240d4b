/*
 * Starts a demo provider, asks it for its categories and then its films, and turns each film entry
 * into a Channel. The categories come first because a film entry carries only a category id, which
 * a lookup table turns into the group title. The films keep the order of the reply, copies
 * included.
 */
#pragma once

#include "models/channel.h"
#include "models/content_type.h"
#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace Bench {

// The movie list of the demo provider's large catalogue (150,000 entries shaped like a Brazilian
// reseller's: copies of one film, bracketed tags, years, adult groups).
inline QList<Channel> demoMovies()
{
    DemoProvider provider({QStringLiteral("--catalogue"), QStringLiteral("large")});
    if (!provider.started())
        qFatal("the demo provider did not start");
    const auto list = [&](const char *action) {
        const QUrl url(provider.url(QStringLiteral("/player_api.php?username=demo&password=demo123&action=")
                                    + QLatin1String(action)));
        // Blocks until the reply is complete. A body that is not a JSON array gives an empty
        // array, so the loops below then simply add nothing.
        return QJsonDocument::fromJson(
                   awaitResult(Http::get(url, {}, std::chrono::minutes(2), Http::Ceiling::kCatalogueList))
                       .body)
            .array();
    };
    QHash<QString, QString> groupNames;
    for (const QJsonValue &category : list("get_vod_categories")) {
        const QJsonObject object = category.toObject();
        // Going through a variant accepts the id as a number or a text: 12 and "12" both become
        // the key "12", here and in the film loop.
        groupNames.insert(object.value(QLatin1String("category_id")).toVariant().toString(),
                          object.value(QLatin1String("category_name")).toString());
    }
    QList<Channel> movies;
    for (const QJsonValue &entry : list("get_vod_streams")) {
        const QJsonObject object = entry.toObject();
        Channel movie;
        movie.name = object.value(QLatin1String("name")).toString();
        const QString categoryId = object.value(QLatin1String("category_id")).toVariant().toString();
        // A film whose category is not listed keeps groupTitle at its default instead of receiving
        // an empty text.
        if (groupNames.contains(categoryId))
            movie.groupTitle = groupNames.value(categoryId);
        const QString icon = object.value(QLatin1String("stream_icon")).toString();
        if (!icon.isEmpty())
            movie.logoUrl = icon;
        movie.contentType = ContentType::movie;
        movies.append(movie);
    }
    return movies;
}

} // namespace Bench
