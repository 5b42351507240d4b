/*
 * Keeps the home strip in step with the football provider and moves its focus by key. Each changed
 * signal runs rebuild, which filters the provider's fixtures, counts the live ones and refills the
 * card model. start() merely triggers a load; its result comes back through that same signal.
 * handleKey tells the page whether a key was used or the focus should leave the strip.
 */
#include "ui/football/football_carousel_state.h"

#include "providers/football_provider.h"
#include "ui/app_state.h"
#include "ui/football/fixture_grouping.h"
#include "ui/key_map.h"

#include <algorithm>

FootballCarouselState::FootballCarouselState(QObject *parent)
    : QObject(parent)
    , m_provider(AppState::footballProvider())
{
    connect(&m_provider, &FootballProvider::changed, this, &FootballCarouselState::rebuild);
    // The provider may already hold fixtures, in which case no signal needs to come before the
    // strip is filled.
    rebuild();
}

void FootballCarouselState::start()
{
    if (m_provider.fixtures().isEmpty() && !m_provider.isLoading() && !m_provider.error())
        m_provider.loadTodayFixtures();
}

void FootballCarouselState::rebuild()
{
    QList<FootballFixture> shown = FixtureGrouping::priorityFixtures(m_provider.fixtures());
    // Counted before the list is moved into the model.
    m_liveCount = int(std::count_if(shown.begin(), shown.end(),
                                    [](const FootballFixture &fixture) { return fixture.isLive(); }));
    m_fixtures.setFixtures(std::move(shown));
    emit fixturesChanged();
}

FootballCarouselState::KeyResult FootballCarouselState::handleKey(int key, bool autoRepeat)
{
    if (autoRepeat)
        return NotHandled;
    switch (key) {
    case Qt::Key_Left:
        // Left on the first card is passed on to the page, while Right on the last card is used up
        // without moving.
        if (m_focusedIndex == 0)
            return NotHandled;
        setFocusedIndex(m_focusedIndex - 1);
        return Handled;
    case Qt::Key_Right:
        if (m_focusedIndex < m_fixtures.count() - 1)
            setFocusedIndex(m_focusedIndex + 1);
        return Handled;
    case Qt::Key_Up:
        return MoveUp;
    case Qt::Key_Down:
        return MoveDown;
    default:
        if (!KeyMap::isSelect(key))
            return NotHandled;
        // With no cards the bound fails: select counts as handled, but no match is requested.
        if (m_focusedIndex < m_fixtures.count())
            emit matchRequested(QVariant::fromValue(m_fixtures.fixtures()[m_focusedIndex]));
        return Handled;
    }
}

void FootballCarouselState::setFocusedIndex(int index)
{
    if (index == m_focusedIndex)
        return;
    m_focusedIndex = index;
    emit focusedIndexChanged();
}
