/*
 * Drives XtreamService through login, list downloads, series details and account state against the
 * demo provider, and checks how loosely typed panel answers become Channel, season and episode
 * values. Tests use either the provider's small catalogue or a body registered with serve, which
 * picks the request by its query text. Expected results are often one text column that stands for
 * a returned value or for the message of an AppException. Time scale and faults are reset after
 * each test, while the renewal message stays set, so the order of the tests matters.
 */
#include "services/admin_panel_service.h"
#include "services/xtream_service.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Expected while no renewal message has been set on AdminPanelService; the tests that compare with
// it are declared before the one that sets a message.
const QString kExpired = QStringLiteral("Assinatura vencida. Entre em contato com seu provedor.");

// Anything that is not an array is written as an object, so a plain number or text would come out
// as {}.
QString json(const QJsonValue &value)
{
    return QString::fromUtf8(value.isArray()
                                 ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

// The message of the AppException a task ends with, or "no exception".
template<typename T> QString failureOf(QCoro::Task<T> &&task)
{
    // AppException and the classes derived from it are turned into text; any other exception
    // passes through and fails the running test.
    try {
        awaitResult(std::move(task));
    } catch (const AppException &error) {
        return error.message();
    }
    return QStringLiteral("no exception");
}

// Returns the first match or null. The pointer leads into the caller's list and is valid only
// while that list lives unchanged, so pass a named list and not a temporary.
const Channel *findByName(const QList<Channel> &entries, const QString &name)
{
    const auto found
        = std::find_if(entries.begin(), entries.end(), [&](const Channel &c) { return c.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

// Season 0 and a season without number dropped, seasons and episodes out of order, two keys for
// season 2, an episode key that is not a number. Kept out of the test class: moc skips a class body
// holding a URL in a raw string.
const char *const kSeriesInfoAnswer
    = "{"
      "\"seasons\": [{\"season_number\": 0, \"name\": \"Especiais\"}, {\"season_number\": \"2\"},"
      "{\"season_number\": 1, \"name\": \"Primeira\"}, {\"name\": \"sem número\"}],"
      "\"info\": {\"name\": \"X\", \"backdrop_path\": [\"a\"]},"
      "\"episodes\": {"
      "\"1\": [{\"id\": 13, \"episode_num\": \"3\", \"title\": \"C\"},"
      "{\"id\": 11, \"episode_num\": 1, \"title\": \"A\", \"container_extension\": \"mkv\","
      "\"info\": {\"movie_image\": \"http://i/1.png\", \"plot\": \"P\", \"duration\": \"00:40:00\"}},"
      "{\"id\": 12, \"episode_num\": \"2\", \"direct_source\": \"http://cdn/x.m3u8\"}],"
      "\"2\": [{\"id\": 21, \"episode_num\": 1}],"
      "\"02\": [{\"id\": 22, \"episode_num\": 1}, {\"id\": 23}],"
      "\"extra\": [{\"id\": 99}]"
      "}}";

} // namespace

// The Xtream client against the demo provider's real HTTP answers; edge cases are served as
// injected bodies.
class TestXtreamService : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase, because the provider takes its catalogue as a start argument, and
    // kept for the whole run.
    std::unique_ptr<DemoProvider> m_provider;

    XtreamService service(const QString &user = QStringLiteral("demo"),
                          const QString &password = QStringLiteral("demo123")) const
    {
        // The playlist id 7 reappears as playlistId in the channels, and user and password become
        // part of the stream URLs that the tests compare.
        return XtreamService(
            Playlist {7, QStringLiteral("default"), m_provider->baseUrl().toString(), user, password, {}});
    }
    // Answers the next request for `action` (the login when empty) with `body`.
    bool serve(const QString &action, const QString &body, int status = 200)
    {
        // List requests end with their action, so the end of the query is matched. Requests with
        // "info" in the action carry series_id after it and need a match anywhere. A login has no
        // action and ends with the password, which tells it from the other requests; it is matched
        // only for the password demo123.
        return injectFault(*m_provider,
                           {{"pathPrefix", "/player_api.php"},
                            {action.contains("info") ? "queryContains" : "queryEndsWith",
                             action.isEmpty() ? "password=demo123" : "action=" + action},
                            {"body", body},
                            {"status", status},
                            {"count", 1}});
    }
    bool serveLogin(const QJsonObject &userInfo)
    {
        return serve({}, json(QJsonObject {{"user_info", userInfo}}));
    }

private slots:
    void initTestCase()
    {
        m_provider = std::make_unique<DemoProvider>(
            QStringList {QStringLiteral("--catalogue"), QStringLiteral("small")});
        QVERIFY(m_provider->started());
    }
    void cleanup()
    {
        // The time-out tests shrink the scale, and some tests register faults without a count.
        // Both would reach into the next test if they were not undone here.
        Intervals::setScale(1.0);
        QVERIFY(clearFaults(*m_provider));
    }

    void demoAccounts_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        // "true" and "false" stand for what authenticate returns; any other text is the message of
        // the exception it throws. Bad credentials give false, while an expired account throws.
        QTest::addColumn<QString>("outcome");
        QTest::newRow("active") << "demo"
                                << "demo123"
                                << "true";
        QTest::newRow("wrong password") << "demo"
                                        << "errada"
                                        << "false";
        QTest::newRow("auth 0") << "bloqueado"
                                << "demo123"
                                << "false";
        QTest::newRow("status Expired") << "vencido"
                                        << "demo123" << kExpired;
        QTest::newRow("expiry date past") << "atrasado"
                                          << "demo123" << kExpired;
    }
    void demoAccounts()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, outcome);
        try {
            const bool ok = awaitResult(service(user, password).authenticate());
            QCOMPARE(QString(ok ? "true" : "false"), outcome);
        } catch (const AppException &error) {
            // A row that expects "true" or "false" also fails if an exception arrives, since its
            // message is neither word.
            QCOMPARE(error.message(), outcome);
        }
    }

    void loginAnswerRules_data()
    {
        // One day either side of now, in seconds, so the rows keep their meaning whenever the
        // tests run.
        const qint64 future = QDateTime::currentSecsSinceEpoch() + 86400;
        const qint64 past = QDateTime::currentSecsSinceEpoch() - 86400;
        QTest::addColumn<QJsonObject>("userInfo");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("auth text 0") << QJsonObject {{"auth", "0"}, {"status", "Active"}} << "false";
        QTest::newRow("auth number 0") << QJsonObject {{"auth", 0}, {"status", "Active"}} << "false";
        // A missing "auth" does not refuse the login; only a 0, as number or text, does.
        QTest::newRow("auth absent") << QJsonObject {{"status", "Active"}} << "true";
        QTest::newRow("auth text 1") << QJsonObject {{"auth", "1"}} << "true";
        QTest::newRow("EXPIRED in capitals") << QJsonObject {{"auth", 1}, {"status", "EXPIRED"}} << kExpired;
        // The expiry is looked at before "auth": with both against the account, the caller gets
        // the renewal message and not a plain false.
        QTest::newRow("expired lower case, auth 0")
            << QJsonObject {{"auth", 0}, {"status", "expired"}} << kExpired;
        // The date decides even though the status still says Active. It is read from text as well
        // as from a number.
        QTest::newRow("past expiry as text")
            << QJsonObject {{"status", "Active"}, {"exp_date", QString::number(past)}} << kExpired;
        QTest::newRow("past expiry as number")
            << QJsonObject {{"status", "Active"}, {"exp_date", double(past)}} << kExpired;
        QTest::newRow("future expiry")
            << QJsonObject {{"status", "Active"}, {"exp_date", QString::number(future)}} << "true";
        // Null means no expiry date, not the epoch, which would count as long past.
        QTest::newRow("expiry null") << QJsonObject {{"status", "Active"}, {"exp_date", QJsonValue()}}
                                     << "true";
    }
    void loginAnswerRules()
    {
        QFETCH(QJsonObject, userInfo);
        QFETCH(QString, outcome);
        QVERIFY(serveLogin(userInfo));
        try {
            QCOMPARE(QString(awaitResult(service().authenticate()) ? "true" : "false"), outcome);
        } catch (const AppException &error) {
            QCOMPARE(error.message(), outcome);
        }
    }

    void loginWithoutAnswerIsRefused_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        // The body would pass by itself, so the HTTP status alone refuses it. In the next row
        // "user_info" is missing altogether, which is refused although a missing "auth" inside it
        // is not.
        QTest::newRow("status 500") << "{\"user_info\":{\"auth\":1}}" << 500;
        QTest::newRow("no user_info") << "{\"server_info\":{}}" << 200;
        QTest::newRow("array") << "[]" << 200;
    }
    void loginWithoutAnswerIsRefused()
    {
        QFETCH(QString, body);
        QFETCH(int, status);
        QVERIFY(serve({}, body, status));
        QVERIFY(!awaitResult(service().authenticate()));
    }

    void expiredAccountShowsThePanelsRenewalMessage()
    {
        // The message is static state and nothing here takes it back. Tests that expect the
        // default text must stay above this one, as Qt Test runs the slots in order of
        // declaration.
        AdminPanelService::setRenewalMessage(QStringLiteral("Renove pelo WhatsApp (11) 9999-0000"));
        QCOMPARE(failureOf(service(QStringLiteral("vencido")).authenticate()),
                 QStringLiteral("Renove pelo WhatsApp (11) 9999-0000"));
    }

    void loginTimesOutAfterFiveSeconds()
    {
        Intervals::setScale(0.02); // 5 s → 100 ms; the answer comes after 2 s
        QVERIFY(
            injectFault(*m_provider, {{"pathPrefix", "/player_api.php"}, {"delayMs", 2000}, {"count", 1}}));
        // The exact type matters here: an AppException of another kind would not satisfy the
        // check.
        QVERIFY_THROWS_EXCEPTION(TimeoutError, awaitResult(service().authenticate()));
    }

    void listTimesOutAfterItsSeconds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("scale");
        QTest::newRow("movies, 60 s") << "get_vod_streams" << 0.01; // 600 ms
        QTest::newRow("live categories, 15 s") << "get_live_categories" << 0.01; // 150 ms
    }
    void listTimesOutAfterItsSeconds()
    {
        QFETCH(QString, action);
        QFETCH(double, scale);
        Intervals::setScale(scale);
        // No count is given, so the delay holds for repeated requests until cleanup removes it.
        // The 3000 ms exceed both scaled limits, 600 ms and 150 ms.
        QVERIFY(injectFault(
            *m_provider,
            {{"pathPrefix", "/player_api.php"}, {"queryEndsWith", "action=" + action}, {"delayMs", 3000}}));
        const XtreamService xtream = service();
        // In the second row only the categories are late, yet the whole channel download ends with
        // TimeoutError. A status 500 for the categories costs no more than the groups, as
        // failedCategoriesLeaveEntriesWithoutGroup shows.
        QVERIFY_THROWS_EXCEPTION(
            TimeoutError,
            awaitResult(action.contains("vod") ? xtream.fetchMovies() : xtream.fetchLiveChannels()));
    }

    void liveChannelsOfTheDemoCatalogue()
    {
        const QList<Channel> live = awaitResult(service().fetchLiveChannels());
        QCOMPARE(live.size(), 40);
        const Channel *globo = findByName(live, QStringLiteral("Globo SP HD"));
        QVERIFY(globo);
        QCOMPARE(globo->streamId, QStringLiteral("1"));
        // The URL is put together from server, user, password and stream id, with the extension ts
        // for live channels.
        QCOMPARE(globo->streamUrl, m_provider->url(QStringLiteral("/live/demo/demo123/1.ts")));
        QCOMPARE(globo->groupTitle, std::optional<QString>(QStringLiteral("📺 CANAIS | Abertos")));
        QCOMPARE(globo->contentType, ContentType::live);
        QCOMPARE(globo->playlistId, qint64(7));
        QVERIFY(!globo->addedYear);
        QVERIFY(findByName(live, QStringLiteral("ESPN 4")));
        // A channel either has a usable logo or none: links with ".svg" are dropped, and an empty
        // text must not be stored in place of an absent value.
        for (const Channel &channel : live) {
            QVERIFY(!channel.logoUrl || !channel.logoUrl->contains(QLatin1String(".svg")));
            QVERIFY(!channel.logoUrl || !channel.logoUrl->isEmpty());
        }
        // Entries without a known category keep no group until stored.
        QVERIFY(std::any_of(live.begin(), live.end(), [](const Channel &c) { return !c.groupTitle; }));
    }

    void movieFields_data()
    {
        QTest::addColumn<QJsonObject>("movie");
        QTest::addColumn<QString>("urlEnd");
        QTest::addColumn<std::optional<QString>>("group");
        QTest::addColumn<std::optional<int>>("year");
        // Converts from UTF-8 explicitly, as the group names hold letters such as ç and ã.
        const auto group = [](const char *name) { return std::optional<QString>(QString::fromUtf8(name)); };
        const std::optional<QString> noGroup;
        // 1600000000 seconds after the epoch fall in September 2020, far enough from New Year that
        // the time zone cannot change the expected year.
        QTest::newRow("extension absent")
            << QJsonObject {{"stream_id", 5}, {"category_id", "101"}, {"added", "1600000000"}} << "/5.mp4"
            << group("Ação") << std::optional<int>(2020);
        QTest::newRow("extension empty") << QJsonObject {{"stream_id", "6"}, {"container_extension", ""}}
                                         << "/6.mp4" << noGroup << std::optional<int>();
        QTest::newRow("extension mkv, added as number")
            << QJsonObject {{"stream_id", 7}, {"container_extension", "mkv"}, {"added", 1600000000}}
            << "/7.mkv" << noGroup << std::optional<int>(2020);
        // Both ids are known categories; the first in the list, 12, gives the group.
        QTest::newRow("category_ids when category_id absent")
            << QJsonObject {{"stream_id", 8}, {"category_ids", QJsonArray {12, 101}}} << "/8.mp4"
            << group("Doze") << std::optional<int>();
        QTest::newRow("category_id null falls back to category_ids")
            << QJsonObject {{"stream_id", 9},
                            {"category_id", QJsonValue()},
                            {"category_ids", QJsonArray {"12"}}}
            << "/9.mp4" << group("Doze") << std::optional<int>();
        QTest::newRow("category_id wins over category_ids")
            << QJsonObject {{"stream_id", 10}, {"category_id", 101}, {"category_ids", QJsonArray {12}}}
            << "/10.mp4" << group("Ação") << std::optional<int>();
        // A zero means that no date is known; read as a time it would give 1970.
        QTest::newRow("unknown category, added 0")
            << QJsonObject {{"stream_id", 11}, {"category_id", "999"}, {"added", "0"}} << "/11.mp4" << noGroup
            << std::optional<int>();
        QTest::newRow("empty category_ids, added not a number")
            << QJsonObject {{"stream_id", 12}, {"category_ids", QJsonArray {}}, {"added", "ontem"}}
            << "/12.mp4" << noGroup << std::optional<int>();
    }
    void movieFields()
    {
        QFETCH(QJsonObject, movie);
        QFETCH(QString, urlEnd);
        QFETCH(std::optional<QString>, group);
        QFETCH(std::optional<int>, year);
        // The name is required by no row, so it is added in one place to keep the rows to the
        // fields they test.
        movie.insert("name", "Filme");
        // One category id is a number and the other a text, while the rows refer to them in either
        // form. A group is found only if both sides are brought to the same form first: "101" must
        // meet 101, and 12 must meet "12".
        QVERIFY(serve("get_vod_categories",
                      json(QJsonArray {QJsonObject {{"category_id", 101}, {"category_name", "Ação"}},
                                       QJsonObject {{"category_id", "12"}, {"category_name", "Doze"}}})));
        // Both faults are pending at once and are told apart by their action, so the order of the
        // two requests does not matter.
        QVERIFY(serve("get_vod_streams", json(QJsonArray {movie})));
        const QList<Channel> movies = awaitResult(service().fetchMovies());
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies[0].streamUrl, m_provider->url("/movie/demo/demo123" + urlEnd));
        QCOMPARE(movies[0].groupTitle, group);
        QCOMPARE(movies[0].addedYear, year);
        QCOMPARE(movies[0].contentType, ContentType::movie);
    }

    void namesAndImages()
    {
        // Only the list is replaced; category 201 is looked up in the provider's own series
        // categories. The first entry has no name and the second a null one, and both must become
        // "Unknown".
        QVERIFY(serve("get_series",
                      json(QJsonArray {
                          QJsonObject {{"series_id", 3}, {"cover", "ftp://x/capa.svg"}, {"category_id", 201}},
                          QJsonObject {{"series_id", "4"},
                                       {"name", QJsonValue()},
                                       {"cover", QJsonValue()},
                                       {"category_ids", QJsonArray {201}}}})));
        const QList<Channel> series = awaitResult(service().fetchSeriesList());
        QCOMPARE(series.size(), 2);
        QCOMPARE(series[0].name, QStringLiteral("Unknown"));
        QCOMPARE(series[0].logoUrl,
                 std::optional<QString>(QStringLiteral("ftp://x/capa.svg"))); // covers unfiltered
        QCOMPARE(series[0].groupTitle, std::optional<QString>(QStringLiteral("SÉRIES | Netflix")));
        // A series has no stream of its own, so its URL is the request for its details.
        QCOMPARE(series[0].streamUrl,
                 m_provider->url(
                     "/player_api.php?username=demo&password=demo123&action=get_series_info&series_id=3"));
        QCOMPARE(series[1].name, QStringLiteral("Unknown"));
        QVERIFY(!series[1].logoUrl);
        QVERIFY(!series[1].groupTitle); // series read "category_id" only
        QCOMPARE(series[1].contentType, ContentType::series);
    }

    void wrongTypeFailsTheWholeDownload_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("body");
        // The field name has to appear in double quotes in the error message, so that the faulty
        // part of the panel's answer can be found from it.
        QTest::addColumn<QString>("field");
        // The first channel is valid, but the bad second one makes the download fail; no shortened
        // list is returned.
        QTest::newRow("name a list") << "get_live_streams"
                                     << "[{\"stream_id\":1,\"name\":\"A\"},{\"stream_id\":2,\"name\":[5]}]"
                                     << "name";
        QTest::newRow("stream_icon an object") << "get_live_streams"
                                               << "[{\"stream_id\":1,\"stream_icon\":{}}]"
                                               << "stream_icon";
        QTest::newRow("container_extension a boolean") << "get_vod_streams"
                                                       << "[{\"stream_id\":1,\"container_extension\":true}]"
                                                       << "container_extension";
        QTest::newRow("cover a list") << "get_series"
                                      << "[{\"series_id\":1,\"cover\":[]}]"
                                      << "cover";
        // Categories that arrive with a wrong type fail the channel download, unlike categories
        // that do not arrive because of a status 500.
        QTest::newRow("category_name a boolean") << "get_live_categories"
                                                 << "[{\"category_id\":1,\"category_name\":true}]"
                                                 << "category_name";
        QTest::newRow("stream_icon a number") << "get_live_streams"
                                              << "[{\"stream_id\":1,\"stream_icon\":7}]"
                                              << "stream_icon";
    }
    void wrongTypeFailsTheWholeDownload()
    {
        QFETCH(QString, action);
        QFETCH(QString, body);
        QFETCH(QString, field);
        QVERIFY(serve(action, body));
        // The temporary service is gone at the end of this statement, before the task is awaited,
        // so the task must hold its own copy of the account data.
        const auto task = action.contains("vod") ? service().fetchMovies()
            : action.contains("series")          ? service().fetchSeriesList()
                                                 : service().fetchLiveChannels();
        const QString message = failureOf(std::move(const_cast<QCoro::Task<QList<Channel>> &>(task)));
        QVERIFY2(message.contains("\"" + field + "\"") && message.endsWith('.'), qPrintable(message));
    }

    void listFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        // Holds "<n> entries" for a list that was returned, or the full message of the exception.
        QTest::addColumn<QString>("outcome");
        QTest::newRow("live 503") << "live"
                                  << "get_live_streams"
                                  << "[]" << 503 << "Failed to fetch channels: 503";
        QTest::newRow("movies 404") << "movie"
                                    << "get_vod_streams"
                                    << "[]" << 404 << "Failed to fetch movies: 404";
        QTest::newRow("series 500") << "series"
                                    << "get_series"
                                    << "[]" << 500 << "Failed to fetch series: 500";
        // An object in place of the list counts as an empty list, while cut-off JSON or a list
        // with a non-object in it throws.
        QTest::newRow("object instead of list") << "live"
                                                << "get_live_streams"
                                                << "{\"error\":\"x\"}" << 200 << "0 entries";
        QTest::newRow("malformed json")
            << "movie"
            << "get_vod_streams"
            << "[{\"stream_id\":1," << 200 << "A resposta do servidor não é um JSON válido.";
        QTest::newRow("item not an object")
            << "series"
            << "get_series"
            << "[1]" << 200 << "A lista de séries do servidor é inválida: um item não é um objeto.";
    }
    void listFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, outcome);
        QVERIFY(serve(action, body, status));
        const XtreamService xtream = service();
        // The kind picks the call, and with it the wording of the error: channels, movies or
        // series.
        try {
            const QList<Channel> entries = awaitResult(kind == "live"        ? xtream.fetchLiveChannels()
                                                           : kind == "movie" ? xtream.fetchMovies()
                                                                             : xtream.fetchSeriesList());
            QCOMPARE(QStringLiteral("%1 entries").arg(entries.size()), outcome);
        } catch (const AppException &error) {
            QCOMPARE(error.message(), outcome);
        }
    }

    void failedCategoriesLeaveEntriesWithoutGroup()
    {
        QVERIFY(serve("get_live_categories", "erro", 500));
        const QList<Channel> live = awaitResult(service().fetchLiveChannels());
        // The same 40 channels as with working categories: losing the groups must not cost
        // entries.
        QCOMPARE(live.size(), 40);
        QVERIFY(std::none_of(live.begin(), live.end(),
                             [](const Channel &c) { return c.groupTitle.has_value(); }));
    }

    // The list is parsed in place, behind a byte-order mark.
    void utf8ListWithByteOrderMark()
    {
        // In UTF-8 the mark becomes three bytes in front of the "[". They have to be skipped
        // before parsing, and the accented name shows that the text behind them is still read as
        // UTF-8.
        QVERIFY(
            serve("get_live_streams", QStringLiteral("\uFEFF[{\"stream_id\":1,\"name\":\"Canal Ação\"}]")));
        const QList<Channel> live = awaitResult(service().fetchLiveChannels());
        QCOMPARE(live.size(), 1);
        QCOMPARE(live[0].name, QStringLiteral("Canal Ação"));
    }

    void latin1ListIsDecodedByItsCharset()
    {
        // The body goes out as Latin-1 bytes and the Content-Type names that charset, so the text
        // has to be converted before it is parsed as JSON.
        QVERIFY(injectFault(*m_provider,
                            {{"pathPrefix", "/player_api.php"},
                             {"queryContains", "action=get_live_streams"},
                             {"contentType", "text/html; charset=ISO-8859-1"},
                             {"bodyLatin1", "[{\"stream_id\":1,\"name\":\"Programação\"}]"}}));
        // value(0) gives a default Channel when the list is empty, so that case ends as a failed
        // comparison and not as an access out of range.
        QCOMPARE(awaitResult(service().fetchLiveChannels()).value(0).name, QStringLiteral("Programação"));
    }

    void latin1BytesInJsonFailTheDownload()
    {
        // The bytes are the same as in the test above, but no charset is named, so they are taken
        // as UTF-8. There ç is E7, which announces a three-byte character, and the following E3
        // cannot continue it, so the download throws.
        QVERIFY(injectFault(*m_provider,
                            {{"pathPrefix", "/player_api.php"},
                             {"queryContains", "action=get_live_streams"},
                             {"bodyLatin1", "[{\"stream_id\":1,\"name\":\"Programação\"}]"}}));
        QVERIFY_THROWS_EXCEPTION(AppException, awaitResult(service().fetchLiveChannels()));
    }

    void seriesInfoOfTheDemoCatalogue()
    {
        const auto info = awaitResult(service().fetchSeriesInfo(QStringLiteral("500001")));
        QVERIFY(info);
        QVERIFY(!info->seasons.isEmpty());
        // Strictly rising numbers, so a season that appears twice would fail as well.
        for (qsizetype i = 1; i < info->seasons.size(); ++i)
            QVERIFY(info->seasons[i - 1].seasonNumber < info->seasons[i].seasonNumber);
        const QList<XtreamEpisode> first = info->episodesForSeason(1);
        QVERIFY(!first.isEmpty());
        QCOMPARE(first[0].episodeNum, 1);
        // Compares the URL without its three-letter extension: the expected text is cut to the
        // actual length less 3 and given the actual ending.
        QCOMPARE(first[0].directSource,
                 m_provider->url("/series/demo/demo123/" + first[0].id + ".mp4")
                         .left(first[0].directSource.size() - 3)
                     + first[0].directSource.right(3));
        QVERIFY(
            first[0].directSource.startsWith(m_provider->url("/series/demo/demo123/" + first[0].id + ".")));
        QVERIFY(!awaitResult(service().fetchSeriesInfo(QStringLiteral("1"))).has_value()); // 404
    }

    void seriesInfoRules()
    {
        QVERIFY(serve("get_series_info", kSeriesInfoAnswer));
        const auto info = awaitResult(service().fetchSeriesInfo(QStringLiteral("42")));
        QVERIFY(info);
        // Of four seasons two remain. The text "2" is read as a number, the order is by number
        // although 2 came first, and the season without a name is called "Temporada 2".
        QCOMPARE(info->seasons,
                 (QList<XtreamSeason> {{1, QStringLiteral("Primeira")}, {2, QStringLiteral("Temporada 2")}}));
        const QList<XtreamEpisode> first = info->episodesForSeason(1);
        QCOMPARE(first.size(), 3);
        // The answer lists the episodes as 3, 1, 2, with the numbers partly as text; sorted by
        // number the ids are 11, 12, 13. The URL takes the mkv extension from the entry.
        QCOMPARE(first[0],
                 (XtreamEpisode {QStringLiteral("11"), 1, QStringLiteral("A"),
                                 m_provider->url(QStringLiteral("/series/demo/demo123/11.mkv")),
                                 QStringLiteral("http://i/1.png"), QStringLiteral("P"),
                                 QStringLiteral("00:40:00")}));
        // A direct_source in the answer is used as it stands, in place of a URL built from the
        // account and the id.
        QCOMPARE(first[1].directSource, QStringLiteral("http://cdn/x.m3u8"));
        QCOMPARE(first[2].directSource, m_provider->url(QStringLiteral("/series/demo/demo123/13.mp4")));
        QVERIFY(!first[2].movieImage);
        // "02" comes after "2" in the answer and replaces it; episodes without a number sort first.
        const QList<XtreamEpisode> second = info->episodesForSeason(2);
        QCOMPARE(second.size(), 2);
        QCOMPARE(second[0].id, QStringLiteral("23"));
        QCOMPARE(second[1].id, QStringLiteral("22"));
        // The key "extra" is not a number, so its episodes are filed under season 0, even though
        // season 0 itself is dropped from the list of seasons.
        QCOMPARE(info->episodesForSeason(0).value(0).id, QStringLiteral("99"));
        QVERIFY(info->episodesForSeason(5).isEmpty());
    }

    void seriesInfoFailures_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outcome");
        // A server error gives none, whereas the same empty object with status 200 is a series
        // without seasons.
        QTest::newRow("status 500 gives none") << "{}" << 500 << "none";
        QTest::newRow("empty object gives no seasons") << "{}" << 200 << "0 seasons";
        QTest::newRow("list instead of object") << "[]" << 200 << "fails";
        QTest::newRow("info name a list") << "{\"info\":{\"name\":[1]}}" << 200 << "fails";
        QTest::newRow("info rating a number") << "{\"info\":{\"rating\":7.5}}" << 200 << "0 seasons";
        QTest::newRow("info cover a number") << "{\"info\":{\"cover\":1}}" << 200 << "fails";
        QTest::newRow("backdrop_path a text") << "{\"info\":{\"backdrop_path\":\"x\"}}" << 200 << "fails";
        // An empty list is accepted where an object belongs and counts as empty; with an entry in
        // it, as in the next row, it is an error.
        QTest::newRow("episodes an empty list") << "{\"episodes\":[],\"info\":[]}" << 200 << "0 seasons";
        QTest::newRow("episodes a list of episodes") << "{\"episodes\":[{\"id\":1}]}" << 200 << "fails";
        QTest::newRow("episodes a text") << "{\"episodes\":\"x\"}" << 200 << "fails";
    }
    void seriesInfoFailures()
    {
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, outcome);
        QVERIFY(serve("get_series_info", body, status));
        try {
            const auto info = awaitResult(service().fetchSeriesInfo(QStringLiteral("42")));
            QCOMPARE(info ? QStringLiteral("%1 seasons").arg(info->seasons.size()) : QStringLiteral("none"),
                     outcome);
        } catch (const AppException &error) {
            // Only rows marked "fails" may get here, and the message has to be a sentence ending
            // in a full stop.
            QVERIFY2(outcome == "fails" && error.message().endsWith('.'), qPrintable(error.message()));
        }
    }

    void accountState()
    {
        const auto info = awaitResult(service().fetchUserInfo());
        QVERIFY(info);
        QCOMPARE(info->username, QStringLiteral("demo"));
        QCOMPARE(info->status, QStringLiteral("Active"));
        QCOMPARE(info->maxConnections, 2);
        QVERIFY(info->expDate && *info->expDate > QDateTime::currentDateTime());

        // Account data comes from the login request, hence the empty action. Server error,
        // malformed JSON and an unreachable host all end as none here, not as an exception.
        QVERIFY(serve({}, "{}", 500));
        QVERIFY(!awaitResult(service().fetchUserInfo()));
        QVERIFY(serve({}, "{nope"));
        QVERIFY(!awaitResult(service().fetchUserInfo()));
        // Port 1 on the local machine normally has no listener, so the connection is refused at
        // once.
        const XtreamService unreachable(Playlist {1, "default", "http://127.0.0.1:1", "demo", "demo123", {}});
        QVERIFY(!awaitResult(unreachable.fetchUserInfo()));
    }

    // Credentials holding URL delimiters reach the server exactly as typed and cannot add or
    // override request parameters.
    void credentialsReachTheServerIntact()
    {
        const QString user = QStringLiteral("usuário&co/tv");
        const QString password = QStringLiteral("s&nha/#?%+= 1");
        QVERIFY(awaitResult(service(user, password).authenticate()));
        // The user name comes back from the server, so equality shows that it arrived there with
        // its "&", "/" and accent intact.
        QCOMPARE(awaitResult(service(user, password).fetchUserInfo())->username, user);

        // Stream URLs carry user and password as path segments, where a raw "/" would add a
        // segment and a raw "#" or "?" would end the path.
        const QList<Channel> movies = awaitResult(service(user, password).fetchMovies());
        QVERIFY(!movies.isEmpty());
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(movies[0].streamUrl));
        // Asks for the first 100 bytes only. Status 206, partial content, shows that the provider
        // accepted the credentials in the path and found the film.
        request.setRawHeader("Range", "bytes=0-99");
        QNetworkReply *reply = manager.get(request);
        // Keeps the event loop running while it waits; without that the reply would make no
        // progress.
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 206);
        delete reply;

        // Sent as plain text, "#" would cut the query after the real password of "demo".
        QVERIFY(!awaitResult(
            service(QStringLiteral("demo&password=demo123#"), QStringLiteral("x")).authenticate()));
        // The account "bloqueado" is refused with the password demo123. Sent raw, the second
        // username would name "demo", for which that password is right, so a false shows that the
        // text stayed one value.
        QVERIFY(!awaitResult(
            service(QStringLiteral("bloqueado"), QStringLiteral("demo123&username=demo")).authenticate()));
    }
};

// No GUI is needed, but an application object is, since the network classes work through its event
// loop.
QTEST_GUILESS_MAIN(TestXtreamService)
#include "tst_xtream_service.moc"
