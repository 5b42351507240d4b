/*
 * Serves a fake scene search whose results are computed from the query text, with no stored data.
 * A search counts itself, checks the bearer key, then builds two scenes whose image links point
 * back to this server. The image route draws a picture from the file name in such a link, so ids
 * need no lookup.
 */
#include "tpdb_site.h"

#include "demo_routes.h"
#include "solid_png.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace {

QString imageUrl(const QHttpServerRequest &request, const QString &name)
{
    QUrl url = request.url();
    url.setPath(QStringLiteral("/tpdb/images/%1.png").arg(name));
    // Drops the search's own query, which the image link would otherwise carry along; scheme, host
    // and port stay.
    url.setQuery(QString());
    return url.toString();
}

QJsonObject scene(const QHttpServerRequest &request, const QString &query, int index)
{
    // Hashing query and index gives the same search the same ids each time, and its two scenes
    // different ones.
    const QString id = QString::fromLatin1(
        QCryptographicHash::hash((query + QString::number(index)).toUtf8(), QCryptographicHash::Md5).toHex());
    // Index 0 keeps the query as title and is dated 2021-05-14; index 1 adds "(parte 2)" and is
    // dated 2021-05-15.
    return QJsonObject {
        {"id", id},
        {"title", index == 0 ? query : QStringLiteral("%1 (parte %2)").arg(query).arg(index + 1)},
        {"description", QStringLiteral("Descrição de demonstração para \"%1\".").arg(query)},
        {"date", QStringLiteral("2021-05-%1").arg(14 + index)},
        {"site", QJsonObject {{"name", "Brazzers"}, {"url", "https://example.invalid"}}},
        {"posters",
         QJsonObject {{"large", imageUrl(request, "poster-" + id)},
                      {"full", imageUrl(request, "poster-full-" + id)}}},
        {"background", QJsonObject {{"full", imageUrl(request, "background-" + id)}}},
        {"performers",
         QJsonArray {QJsonObject {{"name", "Ana Demo"}}, QJsonObject {{"name", ""}},
                     QJsonObject {{"name", "Bia Demo"}, {"gender", "female"}}}}};
}

} // namespace

void addTpdbRoutes(QHttpServer &server)
{
    // Shared by two handlers that outlive this call, hence the shared pointer.
    auto searches = std::make_shared<int>(0);

    addRoute(server, QStringLiteral("/tpdb/scenes"), [searches](const QHttpServerRequest &request) {
        // Counted before the key check, so refused searches count too.
        ++*searches;
        if (!hasBearer(request, demoTpdbApiKey))
            return Reply::json({{"message", "Unauthenticated."}}, 401);
        const QString query = request.query().queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
        return Reply::json({{"data", QJsonArray {scene(request, query, 0), scene(request, query, 1)}}});
    });
    server.route(QStringLiteral("/__admin/tpdb/requests"), [searches] { return QString::number(*searches); });
    addPrefixRoute(server, QStringLiteral("/tpdb/images/"), [](const QHttpServerRequest &request) {
        return Reply {200, "image/png", solidPng(request.url().fileName())};
    });
}
