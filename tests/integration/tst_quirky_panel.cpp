/*
 * Reads account, lists and series details through XtreamService and compares them with fixed
 * expected values, to show that irregular JSON ends up in the same types as regular JSON. Each
 * check builds a fresh client with service() and waits for one call with awaitResult. The tests
 * share one server and only read from it, so they do not depend on their order.
 */
#include "services/xtream_service.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QTest>

namespace {

// The pointer refers into the list passed in, which the caller must keep in a variable while using
// it. A missing name gives nullptr, so callers check before they dereference.
const Channel *findByName(const QList<Channel> &entries, const QString &name)
{
    const auto found
        = std::find_if(entries.begin(), entries.end(), [&](const Channel &c) { return c.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

// The Xtream client against the demo provider's "php" account, whose answers take the forms real
// reseller panels send: [] for an empty map, season lists instead of a map, numbers for texts,
// nulls, and UTF-8 pages without a declared charset.
class TestQuirkyPanel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DemoProvider> m_provider;

    // Returns a new client for each call. In the tests that temporary lives until the end of the
    // full expression, which keeps it alive while awaitResult waits for its answer.
    XtreamService service() const
    {
        return XtreamService(Playlist {7,
                                       QStringLiteral("php"),
                                       m_provider->baseUrl().toString(),
                                       QStringLiteral("php"),
                                       QStringLiteral("demo123"),
                                       {}});
    }
    // Builds the address the client is expected to produce: user and password are parts of the
    // path and must match those in service().
    QString episodeUrl(const QString &file) const
    {
        return m_provider->baseUrl().toString() + QStringLiteral("/series/php/demo123/") + file;
    }

private slots:
    void initTestCase()
    {
        m_provider = std::make_unique<DemoProvider>(
            QStringList {QStringLiteral("--catalogue"), QStringLiteral("small")});
        QVERIFY(m_provider->started());
    }

    void signsInAndReadsTheAccount()
    {
        QVERIFY(awaitResult(service().authenticate()));
        const std::optional<XtreamUserInfo> info = awaitResult(service().fetchUserInfo());
        QVERIFY(info);
        QCOMPARE(info->username, QStringLiteral("php"));
        QCOMPARE(info->maxConnections, 2);
        QCOMPARE(info->activeCons, 0);
    }

    void listsKeepAccentsNumbersAndNulls()
    {
        const QList<Channel> live = awaitResult(service().fetchLiveChannels());
        QCOMPARE(live.size(), 2);
        const Channel *news = findByName(live, QStringLiteral("Jornal Ação"));
        QVERIFY(news);
        QCOMPARE(news->streamId, QStringLiteral("10"));
        QCOMPARE(news->groupTitle, QStringLiteral("Notícias"));
        // A missing logo must come out as no value, so that callers need not test for an empty
        // text as well.
        QCOMPARE(news->logoUrl, std::nullopt);
        const Channel *numbered = findByName(live, QStringLiteral("24"));
        QVERIFY(numbered);
        QCOMPARE(numbered->groupTitle, QStringLiteral("2024")); // by "category_ids", name a number

        const QList<Channel> movies = awaitResult(service().fetchMovies());
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies[0].name, QStringLiteral("Filme Ímpar"));
        // A film whose category cannot be named has no group at all, instead of an empty title.
        QCOMPARE(movies[0].groupTitle, std::nullopt);
        // Only the end is compared, because the beginning depends on the address of the running
        // server.
        QVERIFY(movies[0].streamUrl.endsWith(QLatin1String("/20.mp4")));
        QCOMPARE(movies[0].addedYear, 2023);

        const QList<Channel> series = awaitResult(service().fetchSeriesList());
        QCOMPARE(series.size(), 3);
        QCOMPARE(series[0].name, QStringLiteral("Série Café"));
        QCOMPARE(series[0].groupTitle, QStringLiteral("Séries"));
        QCOMPARE(series[0].logoUrl, std::nullopt); // an empty cover is no cover
    }

    void seasonListsCarryingTheirSeason()
    {
        const std::optional<XtreamSeriesInfo> info
            = awaitResult(service().fetchSeriesInfo(QStringLiteral("1")));
        QVERIFY(info);
        // No season is described, yet episodes exist under 2 and 3. Those keys come from the
        // episodes themselves; counting the lists by position would have given 1 and 2.
        QVERIFY(info->seasons.isEmpty());
        QCOMPARE(info->episodes.keys(), (QList<int> {2, 3}));
        const QList<XtreamEpisode> second = info->episodesForSeason(2);
        QCOMPARE(second.size(), 2);
        // Compares the whole episode, so fields the panel left out must be empty as well. The
        // title 1984 has to arrive as text.
        QCOMPARE(second[0],
                 (XtreamEpisode {QStringLiteral("101"),
                                 1,
                                 QStringLiteral("1984"),
                                 episodeUrl(QStringLiteral("101.mp4")),
                                 {},
                                 {},
                                 {}}));
        QCOMPARE(second[1],
                 (XtreamEpisode {QStringLiteral("102"), 2, QStringLiteral("Café"),
                                 episodeUrl(QStringLiteral("102.mkv")), std::nullopt, std::nullopt,
                                 QStringLiteral("2700")}));
        QCOMPARE(info->episodesForSeason(3).size(), 1);
    }

    void emptyListsStandForEmptyMaps()
    {
        const std::optional<XtreamSeriesInfo> info
            = awaitResult(service().fetchSeriesInfo(QStringLiteral("2")));
        QVERIFY(info);
        // The season is still listed, with its name as text, although it has no episodes. A caller
        // must therefore not assume that a listed season has an entry in the episode map.
        QCOMPARE(info->seasons, (QList<XtreamSeason> {{1, QStringLiteral("2021")}}));
        QVERIFY(info->episodes.isEmpty());
    }

    void seasonListsNumberedByPosition()
    {
        const std::optional<XtreamSeriesInfo> info
            = awaitResult(service().fetchSeriesInfo(QStringLiteral("3")));
        QVERIFY(info);
        // Here the lists are numbered by position, counted from 1, so the second list becomes
        // season 2.
        QCOMPARE(info->episodes.keys(), (QList<int> {1, 2}));
        // value(0) gives a default episode when the list is empty, so a missing season fails the
        // comparison instead of reading out of range.
        QCOMPARE(info->episodesForSeason(2).value(0).title, QStringLiteral("Dois"));
    }
};

QTEST_GUILESS_MAIN(TestQuirkyPanel)
#include "tst_quirky_panel.moc"
