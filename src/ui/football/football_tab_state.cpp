/*
 * Loads the day's fixtures, groups them into league rows and moves a row and card focus over them.
 * The provider's changed signal drives rebuild, which refills the row model; start() adds the live
 * refresh after the first load, and the destructor stops it. Key handling changes the focus first
 * and then emits a scroll request computed from the new position.
 */
#include "ui/football/football_tab_state.h"

#include "providers/football_provider.h"
#include "ui/app_state.h"
#include "ui/football/fixture_text.h"
#include "ui/key_map.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcFootballTab, "tuvora.football.tab")

FootballTabTvState::FootballTabTvState(QObject *parent)
    : QObject(parent)
    , m_provider(AppState::footballProvider())
{
    connect(&m_provider, &FootballProvider::changed, this, &FootballTabTvState::rebuild);
    rebuild();
}

FootballTabTvState::~FootballTabTvState()
{
    // The refresh runs in the provider, which this tab only refers to, so it has to be stopped
    // here.
    m_provider.stopLiveRefresh();
}

void FootballTabTvState::start()
{
    loadThenRefresh();
}

QCoro::Task<> FootballTabTvState::loadThenRefresh()
{
    // The tab can be destroyed while the load is awaited. The guard is checked before m_provider
    // is used again, since that reference is a member of the tab, and it keeps the refresh from
    // starting after the destructor has stopped it.
    QPointer<FootballTabTvState> self(this);
    auto load = m_provider.loadTodayFixtures();
    co_await std::move(load);
    if (self)
        m_provider.startLiveRefresh();
}

void FootballTabTvState::retry()
{
    m_provider.loadTodayFixtures();
}

void FootballTabTvState::rebuild()
{
    // While a load runs the tab shows its spinner; the rows are rebuilt once it ends.
    if (m_provider.isLoading())
        return;
    m_rows.setGroups(FixtureGrouping::groupFixtures(m_provider.fixtures()));
    qCDebug(lcFootballTab).noquote() << "[FootballTab]" << m_rows.count() << "leagues";
    // Fewer leagues can come back than before: with focus on row 4 and 3 rows left, it moves to
    // row 2. With no rows it becomes 0, never -1.
    if (m_focusedLeague >= m_rows.count())
        setFocus(std::max(0, m_rows.count() - 1), m_focusedMatch);
}

int FootballTabTvState::cardCount(int league) const
{
    const FixtureListModel *fixtures = m_rows.fixturesOf(league);
    return fixtures ? fixtures->count() : 0;
}

bool FootballTabTvState::handleKey(int key, bool autoRepeat)
{
    if (m_rows.count() == 0)
        return false;
    switch (key) {
    case Qt::Key_Down:
        if (m_focusedLeague < m_rows.count() - 1) {
            // Changing rows starts again at the first card.
            setFocus(m_focusedLeague + 1, 0);
            // setFocus has already stored the new row, so moving from row 1 to row 2 requests 2 ×
            // 220 = 440.
            emit rowScrollRequested(m_focusedLeague * rowPitch);
        }
        return true;
    case Qt::Key_Up:
        if (m_focusedLeague > 0) {
            setFocus(m_focusedLeague - 1, 0);
            emit rowScrollRequested(m_focusedLeague * rowPitch);
        }
        return true;
    case Qt::Key_Right:
        if (m_focusedMatch < cardCount(m_focusedLeague) - 1) {
            setFocus(m_focusedLeague, m_focusedMatch + 1);
            emit cardScrollRequested(m_focusedLeague, m_focusedMatch * cardPitch);
        }
        return true;
    case Qt::Key_Left:
        // Left on the first card is not used, so the caller can move the focus out of the tab.
        if (m_focusedMatch == 0)
            return false;
        setFocus(m_focusedLeague, m_focusedMatch - 1);
        emit cardScrollRequested(m_focusedLeague, m_focusedMatch * cardPitch);
        return true;
    default:
        if (!KeyMap::isSelect(key))
            return false;
        if (!autoRepeat) {
            const int cards = cardCount(m_focusedLeague);
            // A rebuild corrects the focused row but not the card, so the row may now be shorter:
            // card 4 in a row of 3 selects card 2. The clamp needs at least one card, which holds
            // because groupFixtures creates a group only for a fixture it then adds.
            emit matchRequested(fixtureAt(m_focusedLeague, std::clamp(m_focusedMatch, 0, cards - 1)));
        }
        return true;
    }
}

void FootballTabTvState::focusCard(int league, int match)
{
    setFocus(league, match);
}

QVariant FootballTabTvState::fixtureAt(int league, int match) const
{
    const FixtureListModel *fixtures = m_rows.fixturesOf(league);
    if (!fixtures || match < 0 || match >= fixtures->count())
        return {};
    return QVariant::fromValue(fixtures->fixtures()[match]);
}

void FootballTabTvState::setFocus(int league, int match)
{
    // Emits nothing when neither value changes.
    if (league == m_focusedLeague && match == m_focusedMatch)
        return;
    m_focusedLeague = league;
    m_focusedMatch = match;
    emit focusChanged();
}
