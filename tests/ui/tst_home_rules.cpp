/*
 * Checks the rules behind the home pages, first on small hand-made lists and then on tabs built
 * from a stored catalogue. The file-local helpers make channels and trending items and reduce
 * results to name lists, so an expected order can be written as plain text. The one-time setup
 * points the database at a temporary folder, shortens the timers and restores the catalogue into a
 * shared provider; the tests near the end that open tabs through makeTab depend on it. A test with
 * a _data partner runs once per row of that table.
 */
#include "models/tmdb_trending_item.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/home_catalogue.h"
#include "ui/app_state.h"
#include "ui/home/banner_rotation.h"
#include "ui/home/home_categories.h"
#include "ui/home/home_keys.h"
#include "ui/home/home_opening.h"
#include "ui/home/home_tab_controller.h"
#include "ui/home/poster_group_model.h"
#include "ui/home/streaming_services.h"
#include "ui/home/tinted_logo_provider.h"
#include "ui/home/trending_banners.h"
#include "utils/intervals.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace HomeCategories;

namespace {

// Sets just the fields the grouping rules read. A group of std::nullopt stands for a channel
// without a group, which is a different input from an empty group name. The type defaults to
// movie, so series and live entries have to say so.
Channel entry(const QString &name, const std::optional<QString> &group,
              const QString &type = ContentType::movie)
{
    Channel channel;
    channel.name = name;
    channel.groupTitle = group;
    channel.contentType = type;
    return channel;
}

QStringList namesOf(const CategoryMap &map)
{
    QStringList names;
    for (const Category &category : map)
        names.append(category.name);
    return names;
}

QStringList entryNames(const QList<Channel> &entries)
{
    QStringList names;
    for (const Channel &channel : entries)
        names.append(channel.name);
    return names;
}

// An empty releaseDate leaves the item's field untouched instead of storing an empty string, so
// the item really has no date. The original title stays unset unless a test passes one.
TmdbTrendingItem trending(const QString &title, const QString &releaseDate,
                          const std::optional<QString> &originalTitle = std::nullopt)
{
    TmdbTrendingItem item;
    item.title = title;
    item.originalTitle = originalTitle;
    if (!releaseDate.isEmpty())
        item.releaseDate = releaseDate;
    return item;
}

} // namespace

// The home pages' rules: category names and maps, children's categories, streaming services,
// trending banners, key moves, the banner rotation, and the pages built on a real stored catalogue.
class TestHomeRules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Created in initTestCase as a child of the test object, which therefore deletes it. AppState
    // holds the same pointer, so the tabs and the direct HomeOpening calls work on one catalogue.
    PlaylistProvider *m_provider = nullptr;

    // The tab becomes a child of the test object and lives until the whole run ends, so callers
    // may keep the pointer. The maps arrive asynchronously, hence the wait with the event loop
    // running. A timeout just warns and still returns the tab; the caller's own checks then fail.
    HomeTabController *makeTab(const QString &filter)
    {
        auto *tab = new HomeTabController(this);
        tab->setFilter(filter);
        if (!QTest::qWaitFor([tab] { return !tab->loading(); }, 5000))
            qWarning("the home maps were not ready in 5 s");
        return tab;
    }

private slots:
    // The order matters: the database folder must point into the temporary directory before a
    // provider exists and the catalogue is restored, or the run could touch a real database. The
    // time scale of 0.01 stays in force for the whole run, and the banner rotation test needs it
    // to see an advance within its one-second wait.
    void initTestCase()
    {
        DatabaseService::setDatabaseFolder(m_data.path());
        Intervals::setScale(0.01);
        m_provider = new PlaylistProvider(this);
        AppState::setPlaylistProvider(m_provider);
        HomeCatalogueFixture::restore(*m_provider);
    }

    void displayName_data()
    {
        // The column type is the full std::optional, so the rows have to wrap their text in the
        // same type. A bare literal would be stored as a QString and not match the column.
        QTest::addColumn<std::optional<QString>>("group");
        QTest::addColumn<QString>("name");
        QTest::newRow("bar prefix") << std::optional<QString>("Filmes | Ação") << "Ação";
        // A lone lower-case L or upper-case i between spaces counts as the bar too, because
        // playlists use these look-alikes. The prefix goes in the same way: "VOD l Ação" becomes
        // "Ação".
        QTest::newRow("l as the bar") << std::optional<QString>("VOD l Ação") << "Ação";
        QTest::newRow("I as the bar") << std::optional<QString>("VOD I Terror") << "Terror";
        QTest::newRow("only the first prefix") << std::optional<QString>("A | B | C") << "B | C";
        // When cutting the prefix would leave nothing, the group name comes back whole, with its
        // trailing space. The next row shows that a name without a prefix is trimmed instead.
        QTest::newRow("nothing after the bar") << std::optional<QString>("Filmes | ") << "Filmes | ";
        QTest::newRow("no prefix") << std::optional<QString>(" Drama ") << "Drama";
        QTest::newRow("no group") << std::optional<QString>() << "Outros";
        QTest::newRow("empty group") << std::optional<QString>("") << "Outros";
    }
    void displayName()
    {
        QFETCH(std::optional<QString>, group);
        QFETCH(QString, name);
        QCOMPARE(HomeCategories::displayName(group), name);
    }

    // Nine entries cover the two ways of being adult, by group name and by a mark in the title, in
    // either letter case. The ordinary map must leave out both kinds, while the adult map goes by
    // the group.
    void groupingSortsByCodeUnitsAndKeepsAdultEntriesApart()
    {
        const QList<Channel> entries {
            entry("A", "animes"),       entry("B", "Terror"),
            entry("C", "Ópera"),        entry("D", "FILMES | Terror"),
            entry("E [XXX]", "Terror"), entry("F", "XXX Adultos"),
            entry("G", "zumbis"),       entry("H [xxx]", "XXX Adultos"),
            entry("I", std::nullopt),
        };
        // The display name is the key, so "Terror" and "FILMES | Terror" fall into one category.
        // Sorting by code unit puts capitals before small letters and accented letters last: O is
        // 0x4F, T 0x54, a 0x61, z 0x7A and Ó 0xD3. A locale-aware sort would give another order
        // and fail here.
        const CategoryMap ordinary = groupBy(entries);
        QCOMPARE(namesOf(ordinary), QStringList({"Outros", "Terror", "animes", "zumbis", "Ópera"}));
        // Entries keep list order; the adult-by-title one is not among them.
        QCOMPARE(entryNames(*find(ordinary, "Terror")->entries), QStringList({"B", "D"}));

        // Only the group decides on the adult page: the adult-by-title entry of an ordinary group is
        // in neither place.
        const CategoryMap adult = groupBy(entries, true);
        QCOMPARE(namesOf(adult), QStringList({"XXX Adultos"}));
        QCOMPARE(entryNames(*adult.first().entries), QStringList({"F", "H [xxx]"}));
    }

    // Both maps have "Infantil". The result keeps the position it had among the movies but holds
    // the series entries, so "Toy Story" gives way to "Bluey". "Ação" is not a children's category
    // and drops out.
    void kidsSeriesCategoryTakesTheMovieCategorysPlace()
    {
        const CategoryMap movies
            = groupBy({entry("Toy Story", "Infantil"), entry("Shrek", "Desenhos"), entry("Duna", "Ação")});
        const CategoryMap series = groupBy({entry("Bluey", "Infantil", ContentType::series),
                                            entry("Naruto", "Animes", ContentType::series)});
        const CategoryMap kids = kidsCategories(movies, series);
        // The movie categories come first in their own order and the series categories not yet
        // present follow. The list is not sorted again, or "Animes" would stand before "Desenhos".
        QCOMPARE(namesOf(kids), QStringList({"Desenhos", "Infantil", "Animes"}));
        QCOMPARE(entryNames(*kids.at(1).entries), QStringList({"Bluey"}));
    }

    // The three arguments are the movie, series and live lists. A live channel must not make the
    // movie or series map look filled, and neither must an adult group or a title marked as adult.
    // The adult movies still get a map of their own.
    void catalogueWithoutOrdinaryTitlesIsEmpty()
    {
        const HomeMaps liveOnly = buildHomeMaps({}, {}, {entry("Globo", "Abertos", ContentType::live)});
        QVERIFY(liveOnly.movies.isEmpty() && liveOnly.series.isEmpty());
        const HomeMaps allAdult = buildHomeMaps({entry("X", "XXX")}, {entry("Y [xxx]", "Séries")}, {});
        QVERIFY(allAdult.movies.isEmpty() && allAdult.series.isEmpty());
        QCOMPARE(namesOf(allAdult.adultMovies), QStringList({"XXX"}));
    }

    // A tinted logo keeps its shape, every visible pixel in the one colour; a name that is no colour
    // or a picture that is not one of the program's own gives nothing.
    void tintedLogo()
    {
        TintedLogoProvider provider;
        QSize size;
        // The id is a colour name, a slash and the path of the picture. The empty requested size
        // asks for no scaling, so the reported size is the picture's own.
        const QImage logo
            = provider.requestImage("black/assets/images/streamings/brasilparalelo.png", &size, {});
        QCOMPARE(size, QSize(320, 180));
        int visible = 0;
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                const QRgb pixel = logo.pixel(x, y);
                // A fully transparent pixel shows no colour, so its colour values do not matter
                // and are not compared.
                if (qAlpha(pixel) == 0)
                    continue;
                ++visible;
                // The OR of the three channels is 0 just when red, green and blue are all 0, so
                // one comparison proves the pixel black. Partly transparent edge pixels are held
                // to the same rule, with the shape carried by alpha alone.
                QCOMPARE(qRed(pixel) | qGreen(pixel) | qBlue(pixel), 0);
            }
        }
        // The upper bound guards against a filled rectangle: of 320 x 180 = 57600 pixels, fewer
        // than 28800 may be visible. The lower bound keeps the loop above from passing on an empty
        // picture.
        QVERIFY(visible > 0 && visible < logo.width() * logo.height() / 2);
        QVERIFY(provider.requestImage("nocolour/assets/images/streamings/brasilparalelo.png", nullptr, {})
                    .isNull());
        // The colour is valid in this case, so the empty result must come from the path, which
        // leads away from the program's pictures. The next check passes a colour with no path at
        // all.
        QVERIFY(provider.requestImage("black/../../etc/passwd", nullptr, {}).isNull());
        QVERIFY(provider.requestImage("black", nullptr, {}).isNull());
    }

    void streamingKeywords_data()
    {
        QTest::addColumn<QStringList>("movieCategories");
        QTest::addColumn<QStringList>("seriesCategories");
        QTest::addColumn<QStringList>("services");
        // The plus sign normalises to "plus", so "Disney+" becomes "disneyplus", which is also
        // contained in "seriesdisneyplus". The movie and the series category therefore feed one
        // service, listed once.
        QTest::newRow("disney both ways")
            << QStringList {"Disney+"} << QStringList {"SERIES DISNEY PLUS"} << QStringList {"Disney+"};
        QTest::newRow("apple tv plus")
            << QStringList {"Apple TV+"} << QStringList {} << QStringList {"Apple TV+"};
        // A keyword matches anywhere inside the normalised name, not just as a whole word, so
        // "vikings" counts for "viki". The row pins this behaviour down, so stricter matching
        // would fail here.
        QTest::newRow("vikings feeds viki")
            << QStringList {} << QStringList {"Vikings"} << QStringList {"Viki"};
        QTest::newRow("hbo max") << QStringList {"HBO Max"} << QStringList {} << QStringList {"Max"};
        // One category can feed several services. The result follows the order of the service
        // table, not of the words: "Max" stands before "Netflix" in the name but after it in the
        // result.
        QTest::newRow("table order") << QStringList {"Star Max Netflix"} << QStringList {}
                                     << QStringList {"Netflix", "Max"};
        QTest::newRow("no match") << QStringList {"Ação", "Drama"} << QStringList {"Novelas"}
                                  << QStringList {};
    }
    void streamingKeywords()
    {
        QFETCH(QStringList, movieCategories);
        QFETCH(QStringList, seriesCategories);
        QFETCH(QStringList, services);
        // Builds the map directly instead of through groupBy, so the category names reach the
        // matching exactly as the row spells them, without prefix cutting or sorting. Each
        // category gets one entry and is therefore not empty.
        const auto map = [](const QStringList &names, const QString &type) {
            CategoryMap categories;
            for (const QString &name : names)
                categories.append({name, makeChannelList({entry(name + " 1", name, type)})});
            return categories;
        };
        QStringList found;
        for (const StreamingServices::Available &service : StreamingServices::available(
                 map(movieCategories, ContentType::movie), map(seriesCategories, ContentType::series)))
            found.append(service.service.name);
        QCOMPARE(found, services);
        QCOMPARE(StreamingServices::normalize("SERIES DISNEY PLUS"), QStringLiteral("seriesdisneyplus"));
        QCOMPARE(StreamingServices::normalize("Disney+"), QStringLiteral("disneyplus"));
    }

    // Six trending items give five banners, because "Ausente" has no match in the catalogue and is
    // skipped without leaving a gap. The positions checked below are therefore those of the
    // remaining items in their original order.
    void bannersMatchTitlesWithinTwoYears()
    {
        const QList<Channel> catalogue {entry("Duna 2021", "Ação"), entry("Duna 2022", "Ação"),
                                        entry("Duna", "Ação"), entry("Cidade de Deus (2002)", "Drama"),
                                        entry("1917 (2019)", "Guerra")};
        const HomeMaps maps = buildHomeMaps(catalogue, {}, {});
        const QList<TrendingBanners::Banner> banners
            = TrendingBanners::build(maps.movieTitles,
                                     {trending("Duna", "2024-03-01"), trending("Ausente", "2020-01-01"),
                                      trending("Cidade de Deus", "2002-08-30"),
                                      trending("A Cidade de Deus", "2002", QStringLiteral("Cidade de Deus")),
                                      trending("1917", "1990"), trending("Duna", "")},
                                     false);
        QCOMPARE(banners.size(), 5);
        // For 2024, the 2022 entry is two years away and matches, while the 2021 entry is three
        // years away and does not. The "Duna" entry without a year is left out as well.
        QCOMPARE(entryNames(banners.at(0).entries), QStringList({"Duna 2022"}));
        QCOMPARE(banners.at(1).item.title, QStringLiteral("Cidade de Deus"));
        // Found by the original title, shown with the item's own title.
        QCOMPARE(banners.at(2).item.title, QStringLiteral("A Cidade de Deus"));
        // A title that is a year takes any year; an item without a date too, never an entry without one.
        QCOMPARE(entryNames(banners.at(3).entries), QStringList({"1917 (2019)"}));
        QCOMPARE(entryNames(banners.at(4).entries), QStringList({"Duna 2021", "Duna 2022"}));
    }

    // A result is the new index or one of the special HomeKeys values. Returning the same index
    // means the key was used but nothing moves, while Unhandled lets it go on, for example to
    // leave the row on the left.
    void keys_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("result");
        QTest::newRow("row: left at first card")
            << "strip" << int(Qt::Key_Left) << 0 << 11 << int(HomeKeys::Unhandled);
        // A count of 11 is ten cards plus the see-all card at index 10, so this is the last place
        // in the row and the index stays.
        QTest::newRow("row: right on see-all") << "strip" << int(Qt::Key_Right) << 10 << 11 << 10;
        QTest::newRow("row: right") << "strip" << int(Qt::Key_Right) << 3 << 11 << 4;
        // The grid has six columns: index 5 ends the first row, 6 starts the second, down from 7
        // gives 13 and up from 8 gives 2. Down from 10 would need index 16, which a count of 14
        // does not have, so the index stays.
        QTest::newRow("grid: right in last column") << "grid" << int(Qt::Key_Right) << 5 << 20 << 5;
        QTest::newRow("grid: right past the end") << "grid" << int(Qt::Key_Right) << 8 << 9 << 8;
        QTest::newRow("grid: left in first column")
            << "grid" << int(Qt::Key_Left) << 6 << 20 << int(HomeKeys::Unhandled);
        QTest::newRow("grid: down past the end") << "grid" << int(Qt::Key_Down) << 10 << 14 << 10;
        QTest::newRow("grid: down") << "grid" << int(Qt::Key_Down) << 7 << 14 << 13;
        QTest::newRow("grid: up from first row")
            << "grid" << int(Qt::Key_Up) << 4 << 14 << int(HomeKeys::FocusAbove);
        QTest::newRow("grid: up") << "grid" << int(Qt::Key_Up) << 8 << 14 << 2;
        // Unlike a row, the banner keeps the left key at its first page: the result is index 0,
        // not Unhandled.
        QTest::newRow("banner: left on first") << "pager" << int(Qt::Key_Left) << 0 << 3 << 0;
        QTest::newRow("banner: right on last") << "pager" << int(Qt::Key_Right) << 2 << 3 << 2;
    }
    void keys()
    {
        QFETCH(QString, area);
        QFETCH(int, key);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, result);
        // Any area name other than "strip" or "grid" falls through to the pager rule, so a
        // misspelt area in the table would be tested against the wrong function.
        const int moved = area == "strip" ? HomeKeys::stripKey(key, index, count)
            : area == "grid"              ? HomeKeys::gridKey(key, index, count)
                                          : HomeKeys::pagerKey(key, index, count);
        QCOMPARE(moved, result);
    }

    // A single banner has nothing to rotate to, so the rotation needs at least two. The signal
    // carries the index to show next, which is 1 when starting from 0.
    void rotationFollowsCountAndFocus()
    {
        BannerRotation rotation;
        QSignalSpy advances(&rotation, &BannerRotation::advanceRequested);
        rotation.setCount(1);
        QVERIFY(!rotation.running());
        rotation.setCount(3);
        QVERIFY(rotation.running());
        QVERIFY(advances.wait(1000));
        QCOMPARE(advances.first().first().toInt(), 1);

        rotation.setFocused(true);
        QVERIFY(!rotation.running());
        // A list arriving while focused starts the rotation anyway.
        rotation.setCount(4);
        QVERIFY(rotation.running());
        // The focus is still set from before the new list arrived, so it is dropped and set again
        // to give the rotation a fresh change to stop on.
        rotation.setFocused(false);
        rotation.setFocused(true);
        QVERIFY(!rotation.running());
        rotation.setFocused(false);
        QVERIFY(rotation.running());

        // Index 3 is the last of four, so the next advance must wrap round to 0. The spy is
        // cleared after the index is set, so an advance requested earlier cannot be taken for the
        // answer.
        rotation.setProperty("currentIndex", 3);
        advances.clear();
        QVERIFY(advances.wait(1000));
        QCOMPARE(advances.first().first().toInt(), 0);
    }

    // Other posters take the rows of the ones shown, so a view rebinds its cells instead of
    // building them again: rows are added or removed only past the shorter list, never reset.
    void postersReplaceRowsInPlace_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("more") << 3 << 5;
        QTest::newRow("fewer") << 5 << 2;
        QTest::newRow("as many") << 4 << 4;
        QTest::newRow("none") << 3 << 0;
    }
    // Numbered names keep the entries distinct, so none merge into one poster and the poster count
    // equals count. Qt Test runs only private slots that return void and take no arguments, so
    // this helper can stand among the tests without being run as one.
    static PosterGroupModel::Posters numberedPosters(int count, const QString &prefix)
    {
        QList<Channel> entries;
        for (int i = 0; i < count; ++i)
            entries.append(entry(QStringLiteral("%1 %2").arg(prefix).arg(i), "G", ContentType::series));
        return PosterGroupModel::postersOf(entries);
    }
    static QStringList posterNames(const PosterGroupModel &model)
    {
        QStringList names;
        for (int i = 0; i < model.count(); ++i)
            names.append(model.get(i).value("name").toString());
        return names;
    }
    void postersReplaceRowsInPlace()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        const auto posters = &numberedPosters;
        PosterGroupModel model;
        model.setPosters(posters(before, "Velha"));
        // The tester and the spies are attached after the first list is in place, so they see just
        // the replacement. The tester also turns a row signal that does not fit the model's state
        // into a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy replaced(&model, &PosterGroupModel::replaced);
        model.setPosters(posters(after, "Nova"));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(replaced.count(), 1);
        // The whole difference is one signal, not one per row: going from 3 to 5 inserts rows 3
        // and 4 together, and going from 5 to 2 removes three rows at once.
        QCOMPARE(inserted.count(), after > before ? 1 : 0);
        QCOMPARE(removed.count(), after < before ? 1 : 0);
        QCOMPARE(model.count(), after);
        for (int i = 0; i < after; ++i)
            QCOMPARE(model.get(i).value("name").toString(), QStringLiteral("Nova %1").arg(i));
    }

    // Stepped in, the new posters take a few rows per frame over the first rows, then all the rest;
    // rows not reached yet keep the old ones, and a later list ends the steps of an earlier one.
    void postersSteppedIn()
    {
        PosterGroupModel model;
        model.setPosters(numberedPosters(3, "Velha"));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy replaced(&model, &PosterGroupModel::replaced);
        QList<QStringList> steps;
        // Takes a snapshot of the whole list at each dataChanged. A step must therefore insert its
        // new rows before it signals the change, or the snapshot would lack them.
        connect(&model, &QAbstractItemModel::dataChanged, this, [&] { steps.append(posterNames(model)); });
        int shown = 0;
        // With steps of 2, the new posters cover 2 rows, then 4, then all 9. The callback runs
        // once the last rows are in, while replaced is emitted at once, before the first step.
        model.setPostersInSteps(numberedPosters(9, "Nova"), 2, 6, [&] { ++shown; });
        QCOMPARE(replaced.count(), 1);
        QTRY_COMPARE(shown, 1);
        const QStringList all {"Nova 0", "Nova 1", "Nova 2", "Nova 3", "Nova 4",
                               "Nova 5", "Nova 6", "Nova 7", "Nova 8"};
        // The first is the start of the steps over the old rows.
        QCOMPARE(steps.mid(1), QList<QStringList>({{"Nova 0", "Nova 1", "Velha 2"}, all.mid(0, 4), all}));
        QCOMPARE(model.openTarget(8).isEmpty(), false);

        // Both calls run in one turn of the event loop, so the stepped list is cut off before it
        // can finish. The wait of five frames gives a leftover step time to show itself, and shown
        // staying at 1 proves that the callback of the abandoned list never ran.
        model.setPostersInSteps(numberedPosters(5, "Outra"), 1, 5, [&] { ++shown; });
        model.setPosters(numberedPosters(2, "Final"));
        QCOMPARE(posterNames(model), QStringList({"Final 0", "Final 1"}));
        QTest::qWait(5 * PosterGroupModel::frameMs);
        QCOMPARE(posterNames(model), QStringList({"Final 0", "Final 1"}));
        QCOMPARE(shown, 1);
        QCOMPARE(resets.count(), 0);
    }

    // Walks through the three filters on the restored catalogue. The expected names and counts
    // belong to that fixture, so a change there has to be matched here.
    void pagesOfTheStoredCatalogue()
    {
        HomeTabController *all = makeTab("all");
        QVERIFY(!all->loading());
        QVERIFY(!all->empty());
        QStringList keys;
        for (int i = 0; i < all->page()->count(); ++i)
            keys.append(all->page()->itemAt(i).key);
        QCOMPARE(keys.mid(0, 5),
                 QStringList({"banner:", "football:", "streaming:", "header:Filmes", "row:movies:Ação"}));
        QVERIFY(keys.contains("header:Séries"));
        // Ten posters of a longer category; copies of one film are one poster.
        const int comedy = all->page()->indexOfKey("row:movies:Comédia");
        QCOMPARE(all->page()->cardsAt(comedy)->count(), 10);
        // Four entries make three posters: the two Duna films differ by year, while the two Matrix
        // entries are copies of one film.
        QCOMPARE(all->page()->cardsAt(all->page()->indexOfKey("row:movies:Ação"))->count(), 3);
        // The category screen gets the row's name and the whole category as the catalogue holds it.
        const QVariantMap action = all->page()->categoryAt(all->page()->indexOfKey("row:movies:Ação"));
        QCOMPARE(action.value("name").toString(), QStringLiteral("Ação"));
        QCOMPARE(action.value("contentType").toString(), ContentType::movie);
        const ChannelList actionEntries = action.value("entries").value<ChannelList>();
        // The list is a shared pointer, so it is checked before the lines below dereference it.
        QVERIFY(actionEntries);
        QCOMPARE(entryNames(*actionEntries),
                 QStringList({"Duna 2022", "Duna 2021", "Matrix (1999)", "Matrix (1999) [L] 4K"}));
        // The entries keep their raw group title. The prefix is cut for the category name alone,
        // as the name check above shows.
        QCOMPARE(actionEntries->first().groupTitle, QStringLiteral("FILMES | Ação"));
        QVERIFY(all->page()->categoryAt(all->page()->indexOfKey("header:Filmes")).isEmpty());
        QCOMPARE(all->streaming()->count(), 2); // Netflix (series), Disney+ (both)

        HomeTabController *kids = makeTab("kids");
        QCOMPARE(kids->selectorNames(), QStringList({"Todas", "Infantil"}));
        // Selector 0 is "Todas" and the categories follow from 1. Opening one fills the grid,
        // where the first entry is a series, as the kidsCategories rule gives series precedence.
        kids->goTo(1);
        QCOMPARE(kids->openCategory(), QStringLiteral("Infantil"));
        QCOMPARE(kids->grid()->get(0).value("name").toString(), QStringLiteral("Bluey (2018)"));
        // "Todas" closes the grid and brings back the banner and the rows.
        kids->goTo(0);
        QCOMPARE(kids->openCategory(), QString());
        QCOMPARE(kids->page()->itemAt(0).kind, QStringLiteral("banner"));

        HomeTabController *adult = makeTab("adult");
        QStringList adultKeys;
        for (int i = 0; i < adult->page()->count(); ++i)
            adultKeys.append(adult->page()->itemAt(i).key);
        // The adult page has no football or streaming rows, puts the live channels before the
        // movies, and sorts its categories by name as the ordinary page does.
        QCOMPARE(adultKeys,
                 QStringList({"banner:", "header:Canais", "row:adultLive:XXX Adultos", "header:Filmes",
                              "row:adultMovies:Amadoras", "row:adultMovies:XXX Adultos"}));
    }

    void openingFollowsTheTitlesKind()
    {
        HomeTabController *all = makeTab("all");
        const auto targetOf = [&](const QString &rowKey, int card) {
            return all->page()->cardsAt(all->page()->indexOfKey(rowKey))->openTarget(card);
        };
        // Card 2 is the third poster of the row, Matrix, and its two copies in the catalogue
        // become the two variants offered.
        const QVariantMap matrix = targetOf("row:movies:Ação", 2);
        QCOMPARE(matrix.value("page").toString(), QStringLiteral("movie"));
        QCOMPARE(matrix.value("variants").toList().size(), 2);
        QCOMPARE(targetOf("row:series:Netflix", 0).value("page").toString(), QStringLiteral("series"));

        HomeTabController *adult = makeTab("adult");
        // On the adult page, item 0 is the banner, 1 the "Canais" header and 2 the first live row,
        // hence the sum.
        const QVariantMap live = adult->page()->cardsAt(1 + 1)->openTarget(0);
        QCOMPARE(live.value("page").toString(), QStringLiteral("adult"));

        Channel channel = entry("Globo SP", "Abertos", ContentType::live);
        QCOMPARE(HomeOpening::forGroup({channel}, *m_provider).value("page").toString(),
                 QStringLiteral("player"));
        // A series banner needs an account; without one it opens nothing.
        const Channel series = entry("Dark (2017)", "Netflix", ContentType::series);
        QCOMPARE(HomeOpening::forBanner({series}, true, *m_provider).value("page").toString(),
                 QStringLiteral("series"));
        // This provider has had nothing restored into it, so it has no account. The same series
        // then gives no target as a banner but still opens the player as a group.
        PlaylistProvider signedOut;
        QVERIFY(HomeOpening::forBanner({series}, true, signedOut).isEmpty());
        QCOMPARE(HomeOpening::forGroup({series}, signedOut).value("page").toString(),
                 QStringLiteral("player"));
    }
};

// The test class is declared in a source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestHomeRules)
#include "tst_home_rules.moc"
