/*
 * Answers the player API from one handler that picks the reply by the "action" parameter. Each
 * request passes the same gates in order: the quirky panel's credentials, the account lookup, the
 * login answer, then the right to watch. Only after these does the catalogue supply lists or
 * series details.
 */
#include "xtream_routes.h"

#include "accounts.h"
#include "catalogue.h"
#include "demo_routes.h"
#include "quirky_panel.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QUrlQuery>

namespace {

// Joins the JSON by hand, so userInfoJson() has to give a complete JSON value. Host and port come
// from the request itself, which sends the client back to the address it used.
QByteArray loginAnswer(const Account &account, const QHttpServerRequest &request)
{
    const QUrl url = request.url();
    // Read once so that timestamp_now and time_now describe the same second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return "{\"user_info\":" + account.userInfoJson() + ",\"server_info\":{\"url\":\"" + url.host().toUtf8()
        + "\",\"port\":\"" + QByteArray::number(url.port())
        + "\",\"https_port\":\"\",\"server_protocol\":\"http\","
          "\"timezone\":\"America/Sao_Paulo\",\"timestamp_now\":"
        + QByteArray::number(now) + ",\"time_now\":\""
        + QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()
        + "\"}}";
}

} // namespace

void addXtreamRoutes(QHttpServer &server, Catalogue &catalogue)
{
    // The handler keeps a reference to the catalogue, which must therefore outlive the server's
    // routes.
    addRoute(server, QStringLiteral("/player_api.php"), [&catalogue](const QHttpServerRequest &request) {
        const QUrlQuery query(request.url());
        const QString username = query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
        const QString password = query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
        const QString action = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded);
        // Must come before the account lookup: these credentials get their answers from
        // QuirkyPanel for every action, including an empty one.
        if (username == QLatin1String(QuirkyPanel::kUsername)
            && password == QLatin1String(QuirkyPanel::kPassword))
            return QuirkyPanel::answer(action, query.queryItemValue(QStringLiteral("series_id")));
        const std::optional<Account> account = Account::find(username, password);
        if (!account)
            return Reply::json(R"({"user_info":{"auth":0}})");
        if (action.isEmpty())
            return Reply::json(loginAnswer(*account, request));
        // Placed after the login answer, so an account that may not watch can still log in and
        // read its user info, but gets an empty array for any action.
        if (!account->canWatch())
            return Reply::json("[]");
        if (action == QLatin1String("get_live_categories"))
            return Reply::json(catalogue.liveCategories());
        if (action == QLatin1String("get_vod_categories"))
            return Reply::json(catalogue.movieCategories());
        if (action == QLatin1String("get_series_categories"))
            return Reply::json(catalogue.seriesCategories());
        if (action == QLatin1String("get_live_streams"))
            return Reply::json(catalogue.liveStreams());
        if (action == QLatin1String("get_vod_streams"))
            return Reply::json(catalogue.movies());
        if (action == QLatin1String("get_series"))
            return Reply::json(catalogue.seriesList());
        if (action == QLatin1String("get_series_info")) {
            // An id without a series gives an empty result, answered with 404 instead of an empty
            // array.
            const auto info = catalogue.seriesInfo(query.queryItemValue(QStringLiteral("series_id")));
            return info ? Reply::json(*info) : Reply::plain(404, "série desconhecida");
        }
        // Unknown actions end here and look like an empty list.
        return Reply::json("[]");
    });
}
