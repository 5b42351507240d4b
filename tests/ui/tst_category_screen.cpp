/*
 * Drives the category screen's controller and filter dialog without showing a window and checks
 * the state they report. Entries built in memory go into CategoryController::start(), which
 * finishes later, so tests wait for loading() to end before they read titles. FilterDialogState
 * holds a draft of the choices until apply() hands it to the controller, whose title count then
 * follows after a wait. Key and scroll rules are static functions checked with plain numbers. The
 * last test takes its films from the database through a PlaylistProvider instead.
 */
#include "models/content_type.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/coro_test.h"
#include "support/live_catalogue.h"
#include "ui/details/category_controller.h"
#include "ui/details/filter_dialog_state.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The category screen's rules: title groups and the header, the filter test and the dialog's
// choices and options, the grid's keys and scroll position, and what a title opens.
class TestCategoryScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groupsAndHeader();
    void onlyAdultCategoriesFilter();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once per
    // row.
    void choosingInASection_data();
    void choosingInASection();
    void optionsNarrowAfterAStudio();
    void filtersAppliedQuicklyEndWithTheLast();
    void gridKeys_data();
    void gridKeys();
    void scrollOffset();
    void openTargets();
    void adultMovieOpensWithEveryCatalogueCopy();

private:
    // A timeout in the macro returns from this helper only; the calling test goes on with its next
    // line.
    void load(CategoryController &category, const QList<Channel> &entries)
    {
        category.start(entries);
        QTRY_VERIFY(!category.loading());
    }
    void openDialog(FilterDialogState &dialog)
    {
        QSignalSpy sections(&dialog, &FilterDialogState::sectionsChanged);
        dialog.open();
        QTRY_VERIFY(!dialog.sections().isEmpty());
    }
    // Chooses and waits for the options of the new choice.
    void choose(FilterDialogState &dialog, const QString &section, const QString &option)
    {
        // The spy exists before choose() runs, so a signal sent during the call is counted too.
        // One choice is expected to give two signals, and only after the second do the tests read
        // options().
        QSignalSpy sections(&dialog, &FilterDialogState::sectionsChanged);
        dialog.choose(section, option);
        QTRY_COMPARE(sections.size(), 2);
    }

    QTemporaryDir m_data;
};

namespace {

// An id of 0 takes the next number from a counter that lives for the whole run, so such entries
// never share a streamId. An explicit id does not advance the counter.
Channel entry(const QString &name, const QString &group, const QString &type = ContentType::movie, int id = 0)
{
    static int nextId = 1;
    Channel channel;
    channel.streamId = QString::number(id ? id : nextId++);
    channel.name = name;
    channel.groupTitle = group;
    channel.contentType = type;
    channel.streamUrl = QStringLiteral("http://127.0.0.1:9/movie/u/p/%1.mp4").arg(channel.streamId);
    return channel;
}

const QString adultGroup = QStringLiteral("XXX Adultos");

// Five entries that make four titles, since the first two are copies of one film. The expected
// numbers in the tests rest on this list: three studios, one title with no studio, and HD on two
// titles.
QList<Channel> adultEntries()
{
    return {
        entry("Brazzers - Noite Quente (2020) [1080p]", adultGroup),
        entry("Brazzers - Noite Quente (2020) [4K]", adultGroup),
        entry("Blacked - Tarde Livre (2021) HD", adultGroup),
        entry("Vixen - Manhã (2019) 4K", adultGroup),
        entry("Cena Sem Estúdio (2018) HD", adultGroup),
    };
}

// The result keeps the dialog's order. A key that matches no section gives an empty list, just
// like a section with nothing selected.
QStringList selectedOf(const FilterDialogState &dialog, const QString &key)
{
    QStringList selected;
    for (const QVariant &section : dialog.sections())
        if (section.toMap().value("key") == key)
            for (const QVariant &option : section.toMap().value("options").toList())
                if (option.toMap().value("selected").toBool())
                    selected.append(option.toMap().value("text").toString());
    return selected;
}

} // namespace

void TestCategoryScreen::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Test mode moves the writable standard locations to separate folders, so a run leaves the
    // user's own settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
    DatabaseService::setDatabaseFolder(m_data.path());
}

void TestCategoryScreen::groupsAndHeader()
{
    CategoryController category;
    category.setProperty("categoryName", adultGroup);
    load(category, adultEntries());
    // The two copies of one film are one title.
    QCOMPARE(category.count(), 4);
    QCOMPARE(category.countText(), QStringLiteral("4 títulos"));

    // The singular is for exactly one title; zero takes the plural. An empty list must end
    // loading() too, or load() would time out.
    CategoryController one;
    load(one, {entry("Só Um (2020)", "Filmes")});
    QCOMPARE(one.countText(), QStringLiteral("1 título"));
    CategoryController none;
    load(none, {});
    QCOMPARE(none.countText(), QStringLiteral("0 títulos"));

    // Series are never grouped, even with the same name.
    CategoryController series;
    load(series,
         {entry("Série (2020)", "Séries", ContentType::series),
          entry("Série (2020)", "Séries", ContentType::series)});
    QCOMPARE(series.count(), 2);
}

void TestCategoryScreen::onlyAdultCategoriesFilter()
{
    CategoryController plain;
    plain.setProperty("categoryName", QStringLiteral("Ação"));
    // The entry has a studio prefix like the adult ones, yet the category's name makes this screen
    // a plain one.
    load(plain, {entry("Brazzers - Filme 4K (2020)", "Ação")});
    QVERIFY(!plain.isAdult());
    CategoryController adult;
    adult.setProperty("categoryName", adultGroup);
    // No start() is needed here: the answer is there as soon as the name is set.
    QVERIFY(adult.isAdult());
}

void TestCategoryScreen::choosingInASection_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("selected");
    // A section keeps one choice at most. A second choice replaces the first, so HD then 4K leaves
    // 4K; choosing the same option again removes it, so 4K twice leaves nothing.
    QTest::newRow("one") << QStringList {"HD"} << QStringList {"HD"};
    QTest::newRow("HD then 4K") << QStringList {"HD", "4K"} << QStringList {"4K"};
    QTest::newRow("4K twice") << QStringList {"4K", "4K"} << QStringList {};
}

void TestCategoryScreen::choosingInASection()
{
    QFETCH(QStringList, choices);
    QFETCH(QStringList, selected);
    CategoryController category;
    category.setProperty("categoryName", adultGroup);
    load(category, adultEntries());
    FilterDialogState dialog;
    dialog.setCategory(&category);
    openDialog(dialog);
    for (const QString &choice : choices)
        choose(dialog, QStringLiteral("qualities"), choice);
    QCOMPARE(selectedOf(dialog, "qualities"), selected);
    // Nothing reaches the screen before "Aplicar".
    QCOMPARE(category.selectionCount(), 0);
    dialog.apply();
    // The selection is updated before apply() returns, so this needs no wait, unlike the title
    // count.
    QCOMPARE(category.selectionCount(), int(selected.size()));
}

void TestCategoryScreen::optionsNarrowAfterAStudio()
{
    CategoryController category;
    category.setProperty("categoryName", adultGroup);
    load(category, adultEntries());
    FilterDialogState dialog;
    dialog.setCategory(&category);
    openDialog(dialog);
    QCOMPARE(dialog.options().studios, QStringList({"Blacked", "Brazzers", "Vixen"}));
    QCOMPARE(dialog.options().qualities, QStringList({"1080p", "4K", "HD"}));
    // This studio has one title, the 2019 one in 4K, so 1080p and HD must vanish from the
    // qualities along with the other studios.
    choose(dialog, QStringLiteral("studios"), QStringLiteral("Vixen"));
    // The options are those of the titles the choice keeps; the chosen one is among them.
    QCOMPARE(dialog.options().studios, QStringList({"Vixen"}));
    QCOMPARE(dialog.options().qualities, QStringList({"4K"}));
    dialog.apply();
    QTRY_COMPARE(category.count(), 1);
    QCOMPARE(category.selectionCount(), 1);

    // Reopened, the dialog offers only what the screen shows; clearing and applying brings all back.
    FilterDialogState reopened;
    reopened.setCategory(&category);
    openDialog(reopened);
    QCOMPARE(reopened.options().studios, QStringList({"Vixen"}));
    QSignalSpy sections(&reopened, &FilterDialogState::sectionsChanged);
    reopened.clearAll();
    QVERIFY(!reopened.hasSelection());
    reopened.apply();
    QTRY_COMPARE(category.count(), 4);
    QCOMPARE(category.selectionCount(), 0);
}

// The titles a filter keeps are picked on a worker: filters applied in a row, or while the titles
// are still grouped, end with the last one on screen.
void TestCategoryScreen::filtersAppliedQuicklyEndWithTheLast()
{
    CategoryController category;
    category.setProperty("categoryName", adultGroup);
    FilterSelection vixen;
    vixen.studios.insert(QStringLiteral("Vixen"));
    FilterSelection hd;
    hd.qualities.insert(QStringLiteral("HD"));
    category.start(adultEntries());
    // Applied without waiting for start() to finish. A selection lost during grouping would leave
    // four titles on screen instead of one.
    category.applySelection(vixen);
    QTRY_VERIFY(!category.loading());
    QTRY_COMPARE(category.count(), 1);
    for (int round = 0; round < 20; ++round) {
        category.applySelection(vixen);
        category.applySelection(hd);
    }
    QCOMPARE(category.selectionCount(), 1);
    // The count tells which result is shown: HD keeps 2 titles, the studio keeps 1 and no filter
    // keeps 4.
    QTRY_COMPARE(category.count(), 2);
    // Leaves time for a late result of an earlier filter to arrive; it must not replace the last
    // one.
    QTest::qWait(50);
    QCOMPARE(category.count(), 2);
}

void TestCategoryScreen::gridKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("next");
    // A row has 7 cells, so 20 cells fill indexes 0-6, 7-13 and 14-19. At the right and bottom
    // edges the key is accepted without a move. Left from a row's first cell (7 % 7 = 0) and up
    // from the first row are not accepted, so the key can be handled elsewhere.
    QTest::newRow("right inside a row") << int(Qt::Key_Right) << 0 << 20 << true << 1;
    QTest::newRow("right on the 7th cell") << int(Qt::Key_Right) << 6 << 20 << true << 6;
    QTest::newRow("right on the last cell") << int(Qt::Key_Right) << 19 << 20 << true << 19;
    QTest::newRow("left inside a row") << int(Qt::Key_Left) << 8 << 20 << true << 7;
    QTest::newRow("left on the 1st cell lets go") << int(Qt::Key_Left) << 7 << 20 << false << 7;
    // Down adds 7: 3 gives 10, and 12 gives 19, the last cell. From 15 it would give 22, past the
    // end, so the index stays.
    QTest::newRow("down") << int(Qt::Key_Down) << 3 << 20 << true << 10;
    QTest::newRow("down on the last row") << int(Qt::Key_Down) << 15 << 20 << true << 15;
    QTest::newRow("down onto a short row") << int(Qt::Key_Down) << 12 << 20 << true << 19;
    QTest::newRow("up") << int(Qt::Key_Up) << 10 << 20 << true << 3;
    QTest::newRow("up on the first row lets go") << int(Qt::Key_Up) << 3 << 20 << false << 3;
    QTest::newRow("other keys pass") << int(Qt::Key_A) << 3 << 20 << false << 3;
    // Without cells the index stays 0; count - 1 would give -1.
    QTest::newRow("empty grid, right") << int(Qt::Key_Right) << 0 << 0 << true << 0;
    QTest::newRow("empty grid, up") << int(Qt::Key_Up) << 0 << 0 << false << 0;
    // An index beyond a list that has shrunk ends on the last cell, 5 - 1 = 4.
    QTest::newRow("stale index comes back") << int(Qt::Key_Down) << 30 << 5 << true << 4;
}

void TestCategoryScreen::gridKeys()
{
    QFETCH(int, key);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    QFETCH(int, next);
    const QVariantMap move = CategoryController::gridKey(key, index, count);
    QCOMPARE(move.value("accepted").toBool(), accepted);
    QCOMPARE(move.value("index").toInt(), next);
}

void TestCategoryScreen::scrollOffset()
{
    const double width = 1280;
    // For this width a row is 1168 / 7 / 0.58 + 12, about 299.7. The formula must change together
    // with the controller's layout.
    const double row = (width - 40 - 72) / 7 / 0.58 + 12;
    // The offset is the cell's row times the row height: cell 6 is in row 0, cell 7 in row 1, cell
    // 20 in row 2. Cell 70 is in row 10, about 2997, which is cut to the given maximum of 500.
    QCOMPARE(CategoryController::scrollOffset(6, width, 10000), 0.0);
    QCOMPARE(CategoryController::scrollOffset(7, width, 10000), row);
    QCOMPARE(CategoryController::scrollOffset(20, width, 10000), 2 * row);
    QCOMPARE(CategoryController::scrollOffset(70, width, 500), 500.0);
}

void TestCategoryScreen::openTargets()
{
    CategoryController live;
    load(live, {entry("Canal", "Abertos", ContentType::live)});
    QCOMPARE(live.openTarget(0).value("kind").toString(), QStringLiteral("live"));
    // An empty grid or a focus beyond the cells opens nothing.
    QVERIFY(live.openTarget(1).isEmpty());
    QVERIFY(live.openTarget(-1).isEmpty());

    CategoryController series;
    load(series, {entry("Série (2020)", "Séries", ContentType::series)});
    QCOMPARE(series.openTarget(0).value("kind").toString(), QStringLiteral("series"));

    CategoryController movies;
    load(movies, {entry("Filme (2020) [DUB]", "Ação"), entry("Filme (2020) [LEG]", "Ação")});
    const QVariantMap target = movies.openTarget(0);
    QCOMPARE(target.value("kind").toString(), QStringLiteral("movie"));
    QCOMPARE(target.value("variants").toList().size(), 2);
}

void TestCategoryScreen::adultMovieOpensWithEveryCatalogueCopy()
{
    const Playlist account = LiveCatalogue::storeDemoAccount();
    QList<Channel> movies {entry("Brazzers - Noite Quente (2020) [1080p]", adultGroup),
                           entry("Brazzers - Noite Quente (2020) [4K]", QStringLiteral("XXX Premium")),
                           entry("Outro Filme (2020)", QStringLiteral("Ação"))};
    // The films are tied to the stored account before the insert, so that the restored session
    // finds them.
    for (Channel &movie : movies)
        movie.playlistId = *account.id;
    awaitResult(DatabaseService::insertChannels(movies));
    PlaylistProvider provider;
    QVERIFY(awaitResult(provider.tryRestoreSession()));
    QCOMPARE(provider.movies()->size(), 3);

    CategoryController category;
    // Here start() gets no list, so the provider, category name and content type must be set
    // before it.
    category.setProperty("provider", QVariant::fromValue(&provider));
    category.setProperty("categoryName", adultGroup);
    category.setProperty("contentType", ContentType::movie);
    category.start();
    QTRY_VERIFY(!category.loading());
    // Only one of the three films is in this category, but its target holds two variants: the copy
    // in the other adult group is added. The third film has another name and stays out.
    QCOMPARE(category.count(), 1);
    const QVariantMap target = category.openTarget(0);
    QCOMPARE(target.value("kind").toString(), QStringLiteral("adult"));
    QCOMPARE(target.value("variants").toList().size(), 2);
}

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCategoryScreen)
#include "tst_category_screen.moc"
