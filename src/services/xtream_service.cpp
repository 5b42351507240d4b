/*
 * Logs in to an Xtream-style server and fetches its catalogue lists, the details of one series and
 * the account state, as QCoro coroutines. The three list methods share fetchList, which awaits the
 * category map, then downloads the list, then has the entries built on a worker thread. The Lists
 * mode travels through both downloads and decides whether an answer that is not a list counts as
 * empty or raises an exception. No call leaves state behind for another.
 */
#include "services/xtream_service.h"

#include "services/admin_panel_service.h"
#include "services/list_downloads.h"
#include "services/net/http_client.h"
#include "services/xtream_catalogue.h"
#include "services/xtream_json.h"
#include "services/xtream_series_parser.h"
#include "services/xtream_urls.h"
#include "utils/app_error.h"
#include "utils/worker_pool.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcXtream, "tuvora.xtream")

using namespace std::chrono_literals;
using XtreamCatalogue::Kind;

namespace {

constexpr auto kAuthenticateTimeout = 5s;
constexpr auto kAccountStateTimeout = 10s;
constexpr auto kCategoriesTimeout = 15s;
constexpr auto kSeriesInfoTimeout = 30s;

struct ListRequest
{
    const char *categoriesAction;
    const char *listAction;
    std::chrono::seconds timeout;
    // Prefix for the HTTP status, as in "Failed to fetch movies: 503".
    const char *failure;
    QString listName;
};

ListRequest requestFor(Kind kind)
{
    switch (kind) {
    case Kind::Live:
        return {"get_live_categories", "get_live_streams", 30s,
                "Failed to fetch channels: ", QStringLiteral("canais")};
    case Kind::Movie:
        return {"get_vod_categories", "get_vod_streams", 60s,
                "Failed to fetch movies: ", QStringLiteral("filmes")};
    case Kind::Series:
        break;
    }
    return {"get_series_categories", "get_series", 60s, "Failed to fetch series: ", QStringLiteral("séries")};
}

// What a JSON answer holds at its top, told by its first significant character (the parsers reject
// what is not JSON); none for an array.
std::optional<QString> notAListAnswer(const QByteArray &body)
{
    QByteArrayView bytes(body);
    // The mark goes before the trimming, which strips only ASCII whitespace. Left in place, its
    // first byte would reach the switch and a proper list would be reported as not JSON.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    bytes = bytes.trimmed();
    if (bytes.isEmpty())
        return QStringLiteral("uma resposta vazia");
    switch (bytes.front()) {
    case '[':
        return std::nullopt;
    case '{':
        return QStringLiteral("um objeto JSON");
    case '"':
        return QStringLiteral("um texto");
    case 'n':
        return QStringLiteral("null");
    case 't':
    case 'f':
        return QStringLiteral("um valor lógico");
    default:
        return QStringLiteral("um número ou um conteúdo que não é JSON");
    }
}

// Takes a complete sentence with its full stop, since another sentence is appended. That one says
// the stored catalogue was kept, so callers use it only in Strict mode.
[[noreturn]] void refuseAnswer(const QString &what)
{
    throw AppException(what + QStringLiteral(" O catálogo guardado foi mantido."));
}

// The address is a reference, read before the first suspension, so a caller may pass a temporary.
// A request that fails throws out of the co_await.
QCoro::Task<Http::Response> get(const QString &urlText, std::chrono::milliseconds timeout)
{
    auto request = Http::get(QUrl(urlText), {}, timeout);
    co_return co_await std::move(request);
}

// The login answer's "user_info" object, or none when the answer has none.
std::optional<QJsonObject> userInfoOf(const Http::Response &response)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.text().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        XtreamJson::throwMalformed();
    // A top-level array yields an empty object here, so valid JSON of the wrong shape ends as
    // "none", while unreadable JSON has already thrown.
    const QJsonValue userInfo = document.object().value(QLatin1String("user_info"));
    if (!userInfo.isObject())
        return std::nullopt;
    return userInfo.toObject();
}

// Both references point into the frame of fetchList, which awaits this task before it ends; a
// caller that dropped the task early would leave them dangling.
QCoro::Task<XtreamCatalogue::CategoryMap> fetchCategories(const XtreamUrls &urls, const ListRequest &request,
                                                          XtreamService::Lists lists)
{
    const char *action = request.categoriesAction;
    const bool strict = lists == XtreamService::Lists::Strict;
    Http::Response response;
    try {
        response = co_await get(urls.action(QLatin1String(action)), kCategoriesTimeout);
    } catch (const AppException &failure) {
        if (strict)
            refuseAnswer(QStringLiteral("As categorias de %1 não chegaram: %2.")
                             .arg(request.listName, failure.message()));
        // A request that throws ends the whole list in both modes; Strict only rewords the
        // message.
        throw;
    }
    if (response.status != 200) {
        qCDebug(lcXtream) << "[XtreamService] categories" << action << "answered" << response.status;
        if (strict)
            refuseAnswer(QStringLiteral("O servidor respondeu HTTP %1 ao pedido das categorias de %2.")
                             .arg(response.status)
                             .arg(request.listName));
        // With AsSent, an HTTP error costs only the category names: the list is still downloaded
        // and built against an empty map.
        co_return XtreamCatalogue::CategoryMap {};
    }
    // Has to run before the response is moved into the worker's lambda. With AsSent the shape is
    // ignored and parseCategories returns an empty map for JSON that is not an array.
    if (const auto shape = notAListAnswer(response.body); shape && strict)
        refuseAnswer(QStringLiteral("O servidor enviou %1 em vez da lista de categorias de %2.")
                         .arg(*shape, request.listName));
    // Built as a statement of its own: g++ 12 destroys temporaries inside a co_await expression twice.
    auto parsing = WorkerPool::run(
        [response = std::move(response)] { return XtreamCatalogue::parseCategories(response); });
    co_return co_await std::move(parsing);
}

// Category map first, then the list; entries built on a worker thread.
QCoro::Task<QList<Channel>> fetchList(Playlist playlist, Kind kind, XtreamService::Lists lists)
{
    const ListRequest request = requestFor(kind);
    const XtreamUrls urls(playlist);
    // The list is asked for only once its category map is there: a failed map fails the list
    // without a download of tens of megabytes running on for nothing.
    auto categorising = fetchCategories(urls, request, lists);
    XtreamCatalogue::CategoryMap categories = co_await std::move(categorising);
    auto downloading
        = ListDownloads::get(QUrl(urls.action(QLatin1String(request.listAction))), request.timeout);
    Http::Response response = co_await std::move(downloading);
    // Unlike the categories, a list with an HTTP error fails in both modes, because there is
    // nothing to show without it.
    if (response.status != 200)
        throw AppException(QLatin1String(request.failure) + QString::number(response.status));
    if (const auto shape = notAListAnswer(response.body); shape && lists == XtreamService::Lists::Strict)
        refuseAnswer(
            QStringLiteral("O servidor enviou %1 em vez da lista de %2.").arg(*shape, request.listName));
    // The lambda owns its inputs, so the worker thread never reads this coroutine's frame. A
    // playlist without an id gives its entries playlist id 0.
    auto building
        = WorkerPool::run([kind, urls, response = std::move(response), categories = std::move(categories),
                           playlistId = playlist.id.value_or(0)] {
              return XtreamCatalogue::parseEntries(kind, response, categories, urls, playlistId);
          });
    co_return co_await std::move(building);
}

} // namespace

XtreamService::XtreamService(Playlist playlist)
    : m_playlist(std::move(playlist))
{
}

QCoro::Task<bool> XtreamService::authenticate() const
{
    const XtreamUrls urls(m_playlist);
    const Http::Response response = co_await get(urls.login(), kAuthenticateTimeout);
    if (response.status != 200)
        co_return false;
    const std::optional<QJsonObject> userInfo = userInfoOf(response);
    if (!userInfo)
        co_return false;

    const QString status = jsonValueText(userInfo->value(QLatin1String("status"))).toLower();
    const std::optional<QDateTime> expiry
        = XtreamUserInfo::parseExpiry(userInfo->value(QLatin1String("exp_date")));
    // Either sign is enough: a status of "Active" with a past date still counts as expired, and
    // without a readable date the status decides alone. This comes before the "auth" test so that
    // an expired account with "auth" 0 raises the renewal message instead of returning false as if
    // the password were wrong.
    if (status == QLatin1String("expired") || (expiry && *expiry < QDateTime::currentDateTime())) {
        const QString renewal = AdminPanelService::renewalMessage();
        throw ExpiredAccountError(
            renewal.isEmpty() ? QStringLiteral("Assinatura vencida. Entre em contato com seu provedor.")
                              : renewal);
    }
    const QJsonValue auth = userInfo->value(QLatin1String("auth"));
    // Zero refuses the login, whether sent as a number (first test) or as the text "0" (second
    // test); "auth" 1 or "1" is accepted.
    co_return !(auth.isDouble() && auth.toDouble() == 0) && jsonValueText(auth) != QLatin1String("0");
}

QCoro::Task<QList<Channel>> XtreamService::fetchLiveChannels(Lists lists) const
{
    // Not a coroutine itself: it hands on the task of fetchList, which took its own copy of the
    // account. Turning this into a co_await would tie the running download to this object.
    return fetchList(m_playlist, Kind::Live, lists);
}

QCoro::Task<QList<Channel>> XtreamService::fetchMovies(Lists lists) const
{
    return fetchList(m_playlist, Kind::Movie, lists);
}

QCoro::Task<QList<Channel>> XtreamService::fetchSeriesList(Lists lists) const
{
    return fetchList(m_playlist, Kind::Series, lists);
}

QCoro::Task<std::optional<XtreamSeriesInfo>> XtreamService::fetchSeriesInfo(QString seriesId) const
{
    const XtreamUrls urls(m_playlist);
    const Http::Response response = co_await get(urls.seriesInfo(seriesId), kSeriesInfoTimeout);
    if (response.status != 200)
        co_return std::nullopt;
    // Parsed on the thread that resumes the coroutine, not on a worker. A malformed body throws,
    // so none means only that the HTTP status was not 200.
    co_return XtreamSeriesParser::parse(response, urls);
}

// Asks the same login address as authenticate, but reports instead of judging: expiry raises
// nothing here, and a timeout, a bad status or broken JSON all end as none. Callers cannot tell
// these causes apart; an exception's text goes only to the debug log.
QCoro::Task<std::optional<XtreamUserInfo>> XtreamService::fetchUserInfo() const
{
    try {
        const Http::Response response = co_await get(XtreamUrls(m_playlist).login(), kAccountStateTimeout);
        if (response.status != 200)
            co_return std::nullopt;
        const std::optional<QJsonObject> userInfo = userInfoOf(response);
        if (!userInfo)
            co_return std::nullopt;
        co_return XtreamUserInfo::fromJson(*userInfo);
    } catch (const std::exception &error) {
        qCDebug(lcXtream) << "[XtreamService] account state unavailable:" << error.what();
    }
    co_return std::nullopt;
}
