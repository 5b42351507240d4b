// Global search: matching over the search index (checked against the plain rule on a generated
// catalogue), the result rows, and the controller with the real catalogue state and database.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "services/tmdb_service.h"
#include "support/coro_test.h"
#include "support/live_catalogue.h"
#include "support/offline_config.h"
#include "ui/search/search_catalogue.h"
#include "ui/search/search_controller.h"
#include "ui/search/search_index.h"
#include "ui/search/search_rows_model.h"
#include "utils/adult_content.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The stream number serves as id, streamId and the tail of the address, so one number identifies
// an entry in a comparison. No playlistId is set, which is enough for tests that stay in memory;
// the database test sets it itself.
Channel entry(const QString &name, const QString &group, const QString &type, int streamId)
{
    Channel channel;
    channel.id = streamId;
    channel.streamId = QString::number(streamId);
    channel.name = name;
    channel.groupTitle = group;
    channel.contentType = type;
    channel.streamUrl = QStringLiteral("http://127.0.0.1:9/") + channel.streamId;
    return channel;
}

// Reduces entries to their names in list order, so comparisons check order as well as content, and
// a failure prints readable names.
QStringList namesOf(const QList<Channel> &list)
{
    QStringList names;
    for (const Channel &channel : list)
        names.append(channel.name);
    return names;
}

// Goes through of() and entry(), the way from a row in a section to the catalogue entry behind it,
// rather than through the lists the index was built from.
QList<Channel> entriesOf(const SearchMatches &matches, SearchSection section)
{
    QList<Channel> entries;
    for (qsizetype row = 0; row < matches.of(section).size(); ++row)
        entries.append(matches.entry(section, row));
    return entries;
}

// What a query shows, found with the index in one go or narrowed down from an earlier needle.
struct Shown
{
    QList<Channel> channels;
    // Holds one entry per film, the representative of its group of copies, while the other two
    // lists hold each matching entry.
    QList<Channel> movies;
    QList<Channel> series;
};
// Takes the path of a real query: text to needle, needle to hits, film hits folded into
// representatives, then rows resolved to entries. The narrowing hits are optional and must not
// change the result.
Shown search(const std::shared_ptr<const SearchIndex> &index, const QString &query,
             const SearchHits *narrowing = nullptr)
{
    // hits() gives an empty optional when its cancel callback asks it to stop. No callback is
    // passed here, so the value is read without a check; a query that finds nothing still gives a
    // value, with empty lists.
    const std::optional<SearchHits> hits = index->hits(SearchIndex::needleOf(query), narrowing);
    const SearchMatches matches {index, hits->channels, index->representatives(hits->movies), hits->series};
    return {entriesOf(matches, SearchSection::Channels), entriesOf(matches, SearchSection::Movies),
            entriesOf(matches, SearchSection::Series)};
}

// The matching rule spelled out step by step, without an index.
Shown plainMatch(const ChannelList &channels, const ChannelList &movies, const ChannelList &series,
                 const QString &query)
{
    // A query of blanks becomes an empty string here, and contains() is true for an empty string,
    // so such a query keeps each entry outside the adult groups.
    const QString q = query.trimmed().toLower();
    const auto keep = [&](const ChannelList &list) {
        QList<Channel> kept;
        for (const Channel &channel : *list) {
            // The adult rule looks at the group title, not at the entry's name, and applies to
            // channels, films and series alike.
            if (!AdultContent::isAdultCategory(channel.groupTitle) && channel.name.toLower().contains(q))
                kept.append(channel);
        }
        return kept;
    };
    QList<Channel> representatives;
    // Films are filtered before they are grouped, so the representative is picked among the copies
    // that match. With the query "4k", a group is represented by one of its 4K copies, even if
    // another copy would win in the full group.
    for (const QList<Channel> &group : TmdbService::groupMovieVariants(keep(movies))) {
        const Channel best = TmdbService::bestChannelForLookup(group);
        if (!AdultContent::isAdultCategory(best.groupTitle))
            representatives.append(best);
    }
    return {keep(channels), representatives, keep(series)};
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void indexMatchesThePlainRule();
    void spacesMatchEveryNonAdultEntry();
    void copiesOfOneFilmAreOnePoster();
    void supersededQueryGivesUp();
    void rowsFollowTheCategory();
    void hiddenGroupsAndNewestQuery();

private:
    // Holds the database for the whole run and is deleted together with the test object.
    QTemporaryDir m_folder;
};

void TestSearch::initTestCase()
{
    // The paths and the configuration are process-wide and have to be in place before a test opens
    // the database or reads a setting.
    QStandardPaths::setTestModeEnabled(true);
    DatabaseService::setDatabaseFolder(m_folder.path());
    AppConfig::setCurrent(offlineConfig());
}

// Compares the index with plainMatch() on a generated catalogue, for several queries and with
// three starting points per query. A change to the matching rule has to be made in both places, or
// this test fails.
void TestSearch::indexMatchesThePlainRule()
{
    // Films in several copies whose names differ by quality, year and logo, so that a query can
    // match part of a group; adult groups and names mixed in.
    const QStringList titles {
        "Duna", "Matrix", "O Auto da Compadecida", "Cidade de Deus", "Tropa de Elite", "Bacurau",
        "2012", "1917"};
    const QStringList tags {"4K", "FHD", "HD", "[L]", "DUB"};
    const QStringList groups {"Ação", "Drama", "FILMES | Comédia", "XXX Adultos", "Lançamentos"};
    // The fixed seed gives the same catalogue on each run, so a failing query can be reproduced.
    // Adding or moving a call to random shifts the values that follow it.
    QRandomGenerator random(7);
    QList<Channel> movies;
    QList<Channel> live;
    QList<Channel> series;
    for (int i = 0; i < 600; ++i) {
        const QString title = titles.at(random.bounded(titles.size()));
        // About a third of the films have no year and the others get 1990 to 1992, since
        // bounded(3) gives 0 to 2. This is what lets "DUNA (1991)" match some copies of a title
        // and miss others.
        const QString year
            = random.bounded(3) == 0 ? QString() : QStringLiteral(" (%1)").arg(1990 + random.bounded(3));
        Channel movie = entry(title + year + QLatin1Char(' ') + tags.at(random.bounded(tags.size())),
                              groups.at(random.bounded(groups.size())), ContentType::movie, i);
        // About half of the copies have a logo, so the choice of a representative has copies with
        // and without one to weigh.
        if (random.bounded(2))
            movie.logoUrl = QStringLiteral("http://127.0.0.1:9/%1.jpg").arg(i);
        movies.append(movie);
        // The group goes round with i, so the adult group at position 3 takes i = 3, 8, 13 and so
        // on: 120 of the 600 channels. Ids start at 1000 here and at 2000 for series, which keeps
        // them apart from the films' 0 to 599.
        live.append(entry(QStringLiteral("Canal %1 %2").arg(i).arg(title), groups.at(i % groups.size()),
                          ContentType::live, 1000 + i));
        // A quarter of the rounds add a series, 150 in total. Those with i = 8, 28, 48 and so on
        // fall into the adult group, 30 entries that must stay out of the results.
        if (i % 4 == 0)
            series.append(
                entry(title + QStringLiteral(" Série"), groups.at(i % 5), ContentType::series, 2000 + i));
    }
    const ChannelList channels = makeChannelList(live);
    const ChannelList movieList = makeChannelList(movies);
    const ChannelList seriesList = makeChannelList(series);
    const auto index = std::make_shared<const SearchIndex>(channels, movieList, seriesList);
    // Hits of the empty needle, the widest set to narrow down from. Both optionals must outlive
    // the loop below, which passes pointers to the values inside them.
    const std::optional<SearchHits> everything = index->hits(QString());
    const std::optional<SearchHits> shorter = index->hits(QStringLiteral("a"));
    // The queries cover empty and blank text, upper case, brackets, a leading blank, an accent,
    // digits that are a title, and text found nowhere.
    for (const QString query : {"", "  ", "du", "DUNA (1991)", "4k", "[l]", " canal 1", "série", "nada disso",
                                "2012", "auto da", "da"}) {
        const Shown expected = plainMatch(channels, movieList, seriesList, query);
        // Found afresh, and narrowed down from the hits of a needle it contains (or not).
        for (const SearchHits *narrowing :
             {static_cast<const SearchHits *>(nullptr), &*everything, &*shorter}) {
            // Hits for "a" are no valid start for "du", which does not contain "a": a film such as
            // "Duna HD" is in both, but "Duna" need not be the sole match. The index has to notice
            // this and still return the full result.
            const Shown found = search(index, query, narrowing);
            QCOMPARE(found.channels, expected.channels);
            QCOMPARE(found.movies, expected.movies);
            QCOMPARE(found.series, expected.series);
        }
    }
}

// Three blanks are trimmed to an empty needle, which matches by group alone. The adult groups have
// their marker word at the start or at the end of the title, and their entries drop out of
// channels and films.
void TestSearch::spacesMatchEveryNonAdultEntry()
{
    const ChannelList live = makeChannelList({entry("Globo", "Abertos", ContentType::live, 1),
                                              entry("Hot", "XXX Adultos", ContentType::live, 2),
                                              entry("Brazzers Live", "Adultos 24h", ContentType::live, 3)});
    const ChannelList movies = makeChannelList({entry("Bacurau (2019)", "Drama", ContentType::movie, 4),
                                                entry("Cena", "Filmes XXX", ContentType::movie, 5)});
    const ChannelList series = makeChannelList({entry("Sintonia", "Séries", ContentType::series, 6)});
    const auto index = std::make_shared<const SearchIndex>(live, movies, series);
    const Shown found = search(index, QStringLiteral("   "));
    QCOMPARE(namesOf(found.channels), QStringList {"Globo"});
    QCOMPARE(namesOf(found.movies), QStringList {"Bacurau (2019)"});
    QCOMPARE(namesOf(found.series), QStringList {"Sintonia"});
    // An adult group is never found, even by its own name.
    QVERIFY(search(index, QStringLiteral("hot")).channels.isEmpty());
}

// The three 2021 copies become one poster although one of them sits in another group, because the
// year and title decide and not the group. The 1984 film keeps its own poster, so four matches
// give two.
void TestSearch::copiesOfOneFilmAreOnePoster()
{
    const ChannelList movies
        = makeChannelList({entry("Duna (2021) 4K", "Ação", ContentType::movie, 1),
                           entry("Duna (2021) FHD", "Ação", ContentType::movie, 2),
                           entry("Duna (2021) HD [L]", "Lançamentos", ContentType::movie, 3),
                           entry("Duna (1984)", "Ação", ContentType::movie, 4)});
    const Shown found
        = search(std::make_shared<const SearchIndex>(emptyChannelList(), movies, emptyChannelList()), "duna");
    QCOMPARE(namesOf(found.movies), (QStringList {"Duna (2021) 4K", "Duna (1984)"}));
}

// The third argument of hits() is asked whether the query is out of date. An answer of true gives
// an empty optional, which means "gave up" and differs from a value with empty lists.
void TestSearch::supersededQueryGivesUp()
{
    QList<Channel> live;
    for (int i = 0; i < 10000; ++i)
        live.append(entry(QStringLiteral("Canal %1").arg(i), "Abertos", ContentType::live, i));
    const SearchIndex index(makeChannelList(live), emptyChannelList(), emptyChannelList());
    QVERIFY(!index.hits(QStringLiteral("canal"), nullptr, [] { return true; }));
    // The same needle with a callback that says false finds all 10000 channels, so the empty
    // answer above comes from the callback and not from the needle.
    QCOMPARE(index.hits(QStringLiteral("canal"), nullptr, [] { return false; })->channels.size(), 10000);
}

// Follows one set of matches through the categories and checks both the rows and the model signals
// that lead from one layout to the next. The steps depend on each other, since each signal count
// starts from the rows left by the step before.
void TestSearch::rowsFollowTheCategory()
{
    QList<Channel> live;
    for (int i = 0; i < 10; ++i)
        live.append(entry(QStringLiteral("Canal %1").arg(i), "Abertos", ContentType::live, i));
    const auto index = std::make_shared<const SearchIndex>(
        makeChannelList(live), makeChannelList({entry("Filme", "Ação", ContentType::movie, 20)}),
        emptyChannelList());
    // The matches are written by hand as positions in the index's lists: ten channels, one film,
    // no series. The row model is thus tested without the matching.
    const SearchMatches matches {index, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0}, {}};
    SearchRowsModel rows;
    const auto kinds = [&rows] {
        QList<int> kinds;
        for (int row = 0; row < rows.rowCount(); ++row)
            kinds.append(rows.data(rows.index(row), SearchRowsModel::KindRole).toInt());
        return kinds;
    };
    rows.setResults(matches, SearchRowsModel::All);
    // Channels: header and two rows (8 + 2); films: header and one row; the closing space.
    QCOMPARE(kinds(),
             (QList<int> {SearchRowsModel::HeaderRow, SearchRowsModel::GridRow, SearchRowsModel::GridRow,
                          SearchRowsModel::HeaderRow, SearchRowsModel::GridRow, SearchRowsModel::SpaceRow}));
    QCOMPARE(rows.cellCount(1), 8);
    QCOMPARE(rows.cellCount(2), 2);
    // Column 1 of the second channel row is position 8 + 1 = 9 in the channel matches.
    QCOMPARE(rows.entryAt(2, 1)->name, QStringLiteral("Canal 9"));
    // Going down from row 2 skips the film header at row 3 and lands on row 4. Going up from row 1
    // meets just a header, and -1 says there is no grid row that way.
    QCOMPARE(rows.gridRowFrom(2, 1), 4);
    QCOMPARE(rows.gridRowFrom(1, -1), -1);
    QCOMPARE(rows.data(rows.index(3), SearchRowsModel::TitleRole).toString(), QStringLiteral("Filmes"));

    // New results keep the rows both have (their contents told as changed) and remove the rest, so
    // a view keeps the delegates it shows; no reset.
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    rows.setResults(matches, SearchRowsModel::Movies);
    // A single category has no header, so its grid starts at row 0.
    QCOMPARE(kinds(), (QList<int> {SearchRowsModel::GridRow, SearchRowsModel::SpaceRow}));
    QVERIFY(rows.hasResults());
    QCOMPARE(resets.size(), 0);
    QCOMPARE(removed.size(), 1);
    // The arguments after the parent are the first and last removed row: six rows shrink to two by
    // removing rows 2 to 5 in one step.
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(removed.at(0).at(2).toInt(), 5);
    QCOMPARE(changed.size(), 1);
    // The second argument of dataChanged is the bottom right index. Row 1 there means that the
    // change reaches the last of the two kept rows, both of which now show something else.
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 1);
    QCOMPARE(rows.entryAt(0, 0)->name, QStringLiteral("Filme"));
    rows.setResults(matches, SearchRowsModel::Channels);
    QCOMPARE(inserted.size(), 1);
    // Ten channels need two grid rows and the closing space, three rows in place of two, so one
    // row is inserted at position 2.
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);
    QCOMPARE(rows.rowCount(), 3);
    // With no header above them, the second channel row is now row 1, and its column 1 is still
    // the tenth channel.
    QCOMPARE(rows.entryAt(1, 1)->name, QStringLiteral("Canal 9"));

    // "CANAIS" with films matching but no channel: nothing to show, so the empty text.
    rows.setResults({index, {}, {0}, {}}, SearchRowsModel::Channels);
    // The film match does not count while the channel category is chosen, and without results even
    // the closing space is left out.
    QVERIFY(!rows.hasResults());
    QCOMPARE(rows.rowCount(), 0);
}

// Runs the whole chain: stored catalogue, provider, shared index, controller and rows. The order
// matters, because the entries and hidden groups have to be in place before the index is taken as
// the reference.
void TestSearch::hiddenGroupsAndNewestQuery()
{
    const Playlist account = LiveCatalogue::store(QStringLiteral("http://127.0.0.1:9/live/1.ts"));
    QList<Channel> vod;
    for (int i = 0; i < 3; ++i) {
        // Both %1 marks take the same number, giving "Esporte Total 0 (2000)" to "Esporte Total 2
        // (2002)". Different titles and years make them three films and not copies of one.
        Channel movie
            = entry(QStringLiteral("Esporte Total %1 (200%1)").arg(i), "Ação", ContentType::movie, 500 + i);
        // entry() put the stream number in the id, which must not pass for a database row's id.
        // The playlist id ties the film to the stored account, whose catalogue the provider
        // restores.
        movie.id.reset();
        movie.playlistId = *account.id;
        vod.append(movie);
    }
    awaitResult(DatabaseService::insertChannels(vod));

    PlaylistProvider provider;
    QVERIFY(awaitResult(provider.tryRestoreSession()));
    awaitResult(provider.toggleHiddenCategory(QStringLiteral("Esportes"), ContentType::live));
    awaitResult(provider.toggleHiddenCategory(QStringLiteral("Ação"), ContentType::movie));

    // The catalogue's index is built ahead of any page; a page opened later searches that very
    // index, and a notification that leaves the lists as they were keeps it.
    SearchCatalogue *catalogue = SearchCatalogue::of(&provider);
    // The index becomes ready some time after the provider has its lists, so the test waits
    // instead of checking once.
    QTRY_VERIFY(catalogue->isReady());
    const std::shared_ptr<const SearchIndex> built = catalogue->index();
    emit provider.changed();
    // Shared pointers compare by address, so this asks for the very same index and not for an
    // equal one.
    QCOMPARE(catalogue->index(), built);

    SearchController controller;
    QSignalSpy results(&controller, &SearchController::resultsChanged);
    controller.setProvider(&provider);
    const auto settle = [&] { QTRY_VERIFY(!controller.searching()); };

    controller.setQuery(QStringLiteral("esp"));
    settle();
    // The controller's matches point at the index built before the controller existed, so it made
    // none of its own.
    QCOMPARE(controller.rows()->matches().index, built);
    // The hidden live group is still searched; the hidden film group is not.
    const auto shown
        = [&](SearchSection section) { return namesOf(entriesOf(controller.rows()->matches(), section)); };
    QCOMPARE(shown(SearchSection::Channels), (QStringList {"ESPN Brasil"}));
    QVERIFY(shown(SearchSection::Movies).isEmpty());

    // Each keystroke supersedes the one before: only the newest query's results are shown, and
    // stay shown after everything older has finished.
    for (const QString typed : {"s", "sb", "sbt"})
        controller.setQuery(typed);
    settle();
    QCOMPARE(controller.resultsQuery(), QStringLiteral("sbt"));
    QCOMPARE(shown(SearchSection::Channels), QStringList {"SBT"});
    // The wait gives searches that were overtaken time to finish, so a late result that replaced
    // the newest one would show up in the checks below.
    QTest::qWait(200);
    QCOMPARE(controller.resultsQuery(), QStringLiteral("sbt"));
    QCOMPARE(shown(SearchSection::Channels), QStringList {"SBT"});
    // Erasing back to an earlier query shows its results again.
    controller.setQuery(QStringLiteral("s"));
    settle();
    QVERIFY(shown(SearchSection::Channels).contains(QStringLiteral("SBT")));
    QVERIFY(shown(SearchSection::Channels).contains(QStringLiteral("ESPN Brasil")));

    // Showing the film group again reaches search at once.
    awaitResult(provider.toggleHiddenCategory(QStringLiteral("Ação"), ContentType::movie));
    controller.setQuery(QStringLiteral("esporte total"));
    settle();
    // Unlike the bare notification earlier, this toggle changes the lists to search, so a new
    // index takes the place of the old one, and the controller follows it.
    QVERIFY(catalogue->index() != built);
    QCOMPARE(controller.rows()->matches().index, catalogue->index());
    QCOMPARE(shown(SearchSection::Movies).size(), 3);
    // Row 0 is the films' header and row 1 holds the three posters. Each film was stored as a
    // single copy, so the first has one variant; column 5 lies past the posters and gives an empty
    // list.
    QCOMPARE(controller.movieVariantsAt(1, 0).size(), 1);
    QVERIFY(controller.movieVariantsAt(1, 5).isEmpty());
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
