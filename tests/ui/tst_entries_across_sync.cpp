// Screens left open while a sync runs keep acting on their entries. A sync stores every entry under
// a new row id, so what a screen holds (the channel playing, the copies of a film, a series, a
// match's channels, search results) must find its entry by account, content type and stream id.
// Against the demo provider, with the real catalogue state and a real database.

#include "media/vlc_engine.h"
#include "providers/playlist_provider.h"
#include "support/catalogue_fixture.h"
#include "support/offline_config.h"
#include "ui/app_state.h"
#include "ui/details/movie_detail_controller.h"
#include "ui/details/series_detail_controller.h"
#include "ui/football/match_screen_state.h"
#include "ui/live/channel_carousel_state.h"
#include "ui/live/channels_tab_controller.h"
#include "ui/player/player_screen_controller.h"
#include "ui/search/search_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using namespace CatalogueFixture;

QList<Channel> entriesOf(const QVariantList &maps)
{
    QList<Channel> entries;
    for (const QVariant &map : maps)
        entries.append(Channel::fromScriptMap(map.toMap()));
    return entries;
}

// The catalogue's entry of the same content type and stream id, found here rather than by the code
// under test.
std::optional<Channel> catalogueEntry(const PlaylistProvider &provider, const Channel &entry)
{
    const ChannelList list = entry.contentType == ContentType::movie ? provider.movies()
        : entry.contentType == ContentType::series                   ? provider.series()
                                                                     : provider.channels();
    for (const Channel &candidate : *list) {
        if (candidate.streamId == entry.streamId && candidate.contentType == entry.contentType)
            return candidate;
    }
    return std::nullopt;
}

// The first channel of the largest live group: the carousel has channels after it.
Channel channelWithFollowers(const PlaylistProvider &provider)
{
    ChannelList largest = emptyChannelList();
    for (const ChannelList &group : provider.channelsByGroup()) {
        if (group->size() > largest->size())
            largest = group;
    }
    return largest->first();
}

// A film with several copies when the catalogue has one.
Channel filmWithCopies(const PlaylistProvider &provider)
{
    for (const QString &key : provider.movieVariants().keys()) {
        const QList<Channel> copies = provider.movieVariants().find(key).value();
        if (copies.size() > 1)
            return copies.first();
    }
    return provider.movies()->first();
}

FootballFixture matchOn(const QString &broadcaster)
{
    return FootballFixture::fromAdminPanelJson({{"fixtureId", 1},
                                                {"date", QDateTime::currentDateTime().toString(Qt::ISODate)},
                                                {"statusShort", "1H"},
                                                {"homeTeam", QJsonObject {{"id", 1}, {"name", "Casa"}}},
                                                {"awayTeam", QJsonObject {{"id", 2}, {"name", "Fora"}}},
                                                {"league", QJsonObject {{"id", 71}, {"name", "Série A"}}},
                                                {"broadcasters", QJsonArray {broadcaster}}});
}

// A screen opened on entries of the catalogue: what it holds and would act on, read at any moment,
// and the checks of its own behaviour once the sync is done.
struct OpenScreen
{
    std::shared_ptr<QObject> screen;
    std::function<QList<Channel>()> held;
    std::function<void()> afterSync = [] {};
};

using Opener = std::function<OpenScreen(PlaylistProvider &)>;

// The live tab playing a channel marked from its control row, the carousel moved on to the next.
OpenScreen openLiveTab(PlaylistProvider &provider)
{
    const Channel playing = channelWithFollowers(provider);
    auto tab = std::make_shared<ChannelsTabController>();
    tab->setProvider(&provider);
    tab->playChannel(playing.toMap());
    tab->toggleCurrentFavorite();
    [&] { QTRY_VERIFY(tab->currentIsFavorite()); }();
    auto carousel = std::make_shared<ChannelCarouselState>();
    carousel->setChannels(tab->channels());
    carousel->setTarget(tab->carouselTarget());
    carousel->start();
    carousel->advance(1);
    const int browsed = carousel->index();
    const QVariantMap browsedRow = carousel->centred();
    const QVariantMap rowBefore = tab->channels()->get(tab->carouselTarget());

    OpenScreen open;
    open.screen = tab;
    open.held = [tab, carousel] {
        return QList<Channel> {Channel::fromScriptMap(tab->currentChannelMap()),
                               Channel::fromScriptMap(tab->nowPlayingEntry()),
                               Channel::fromScriptMap(carousel->centred())};
    };
    open.afterSync = [&provider, tab, carousel, playing, browsed, browsedRow, rowBefore] {
        // Control 1, the player box's star and the now-playing panel read the mark.
        QVERIFY(tab->currentIsFavorite());
        QCOMPARE(tab->nowPlayingEntry().value("is_favorite").toInt(), 1);
        QCOMPARE(tab->nowPlayingEntry().value("id"),
                 QVariant::fromValue(*catalogueEntry(provider, playing)->id));
        // The carousel stays on the channel the user moved to.
        QCOMPARE(carousel->index(), browsed);
        QCOMPARE(carousel->centred().value("stream_id"), browsedRow.value("stream_id"));
        // Enter on the star takes the mark off; a row's map read before the sync puts it back.
        tab->toggleCurrentFavorite();
        QTRY_VERIFY(!tab->currentIsFavorite());
        QVERIFY(!catalogueEntry(provider, playing)->isFavorite);
        tab->toggleFavorite(rowBefore);
        QTRY_VERIFY(tab->currentIsFavorite());
        tab->stopEmbeddedPlayer();
    };
    return open;
}

OpenScreen openMoviePage(PlaylistProvider &provider)
{
    const Channel film = filmWithCopies(provider);
    auto page = std::make_shared<MovieDetailController>();
    page->setProvider(&provider);
    page->setVariants(provider.allVariantsFor(film));
    page->setSelectedIndex(page->variantMaps().size() - 1);
    const int selected = page->selectedIndex();

    OpenScreen open;
    open.screen = page;
    open.held = [page] {
        const QVariantMap arguments = page->playArguments();
        return entriesOf(page->variantMaps()) << Channel::fromScriptMap(arguments.value("channel").toMap());
    };
    open.afterSync = [page, selected] { QCOMPARE(page->selectedIndex(), selected); };
    return open;
}

OpenScreen openSeriesPage(PlaylistProvider &provider)
{
    auto page = std::make_shared<SeriesDetailController>();
    page->setProperty("provider", QVariant::fromValue(&provider));
    page->setSeries(provider.series()->first());
    OpenScreen open;
    open.screen = page;
    open.held = [page] { return QList<Channel> {Channel::fromScriptMap(page->seriesMap())}; };
    return open;
}

OpenScreen openPlayer(PlaylistProvider &provider)
{
    const Channel film = filmWithCopies(provider);
    auto player = std::make_shared<PlayerScreenController>();
    player->setProperty("provider", QVariant::fromValue(&provider));
    player->setChannel(film.toMap());
    QVariantList copies;
    for (const Channel &copy : provider.allVariantsFor(film))
        copies.append(copy.toMap());
    player->setVariants(copies);
    player->reportNowWatching();

    OpenScreen open;
    open.screen = player;
    open.held = [player] {
        return entriesOf(player->variantMaps()) << Channel::fromScriptMap(player->channelMap());
    };
    open.afterSync = [&provider, film] { QCOMPARE(provider.nowWatchingName(), film.name); };
    return open;
}

OpenScreen openMatchScreen(PlaylistProvider &provider)
{
    const Channel carrier = provider.channels()->at(3);
    auto screen = std::make_shared<MatchScreenState>();
    screen->setFixture(QVariant::fromValue(matchOn(carrier.name)));
    screen->start();
    [&] { QTRY_VERIFY(!screen->matching() && screen->channels()->count() > 0); }();
    const QVariant active = screen->activeChannel().value("stream_id");

    OpenScreen open;
    open.screen = screen;
    open.held = [screen] { return *screen->channels()->list(); };
    open.afterSync = [screen, active] { QCOMPARE(screen->activeChannel().value("stream_id"), active); };
    return open;
}

OpenScreen openSearch(PlaylistProvider &provider)
{
    const Channel wanted = provider.channels()->at(5);
    auto search = std::make_shared<SearchController>();
    search->setProvider(&provider);
    search->setCategory(SearchRowsModel::Channels);
    search->setQuery(wanted.name);
    [&] { QTRY_VERIFY(!search->searching() && search->hasResults()); }();

    OpenScreen open;
    open.screen = search;
    open.held = [search] { return QList<Channel> {Channel::fromScriptMap(search->entryAt(0, 0))}; };
    // The results are matched again on the new catalogue.
    open.afterSync = [&provider, search, wanted] {
        QTRY_COMPARE(search->entryAt(0, 0).value("id"),
                     QVariant::fromValue(*catalogueEntry(provider, wanted)->id));
    };
    return open;
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestEntriesAcrossSync : public QObject
{
    Q_OBJECT

    DemoSetup m_setup;
    PlaylistProvider *m_provider = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_setup.start(QStringLiteral("small")));
        AppConfig config = offlineConfig();
        config.panelBaseUrl = m_setup.url();
        AppConfig::setCurrent(config);
        QVERIFY(VlcEngine::initialize());
        m_provider = new PlaylistProvider(this);
        AppState::setPlaylistProvider(m_provider);
    }

    // Every screen starts on a fresh sign-in: no favourites, nothing playing.
    void init()
    {
        awaitResult(m_provider->login(serverList({m_setup.url()}), user, password));
        QVERIFY2(!m_provider->error(), qPrintable(m_provider->errorText()));
    }

    void screensKeepTheirEntries_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("live tab") << Opener(openLiveTab);
        QTest::newRow("movie page") << Opener(openMoviePage);
        QTest::newRow("series page") << Opener(openSeriesPage);
        QTest::newRow("player") << Opener(openPlayer);
        QTest::newRow("match screen") << Opener(openMatchScreen);
        QTest::newRow("search") << Opener(openSearch);
    }

    void screensKeepTheirEntries()
    {
        QFETCH(Opener, open);
        const OpenScreen screen = open(*m_provider);
        if (QTest::currentTestFailed())
            return;
        const QList<Channel> before = screen.held();
        QVERIFY(!before.isEmpty());

        awaitResult(m_provider->syncPlaylist(*m_provider->currentPlaylist()));

        // The sync did give every entry the screen held a new row id ...
        for (const Channel &entry : before)
            QVERIFY(catalogueEntry(*m_provider, entry)->id != entry.id);
        // ... and each one the screen holds now still names its entry, which plays the same stream.
        for (const Channel &entry : screen.held()) {
            const std::optional<Channel> stored = catalogueEntry(*m_provider, entry);
            QVERIFY2(stored, qPrintable(entry.name));
            QCOMPARE(stored->streamUrl, entry.streamUrl);
        }
        screen.afterSync();
    }
};

QTEST_MAIN(TestEntriesAcrossSync)
#include "tst_entries_across_sync.moc"
