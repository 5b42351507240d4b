/*
 * Works out the current index from the selected key's place in the key list instead of storing it.
 * Keys and drags go through selectIndex, which only emits groupRequested; the index moves once
 * setSelectedKey is called with the new key. m_lastIndex holds the index last announced, so the
 * setters signal only a real move.
 */
#include "ui/live/group_bar_state.h"

void GroupBarState::setKeys(const QStringList &keys)
{
    if (keys == m_keys)
        return;
    m_keys = keys;
    emit keysChanged();
    // The index can move under an unchanged key: with B selected, going from A, B to X, A, B
    // shifts it from 1 to 2.
    if (currentIndex() != m_lastIndex) {
        m_lastIndex = currentIndex();
        emit currentIndexChanged();
    }
}

void GroupBarState::setSelectedKey(const QString &key)
{
    if (key == m_selectedKey)
        return;
    m_selectedKey = key;
    emit selectedKeyChanged();
    if (currentIndex() != m_lastIndex) {
        m_lastIndex = currentIndex();
        emit currentIndexChanged();
    }
}

int GroupBarState::currentIndex() const
{
    // A key not in the list gives -1, which becomes 0. An empty list also reports 0, so
    // selectIndex checks the range itself.
    return std::max<int>(0, m_keys.indexOf(m_selectedKey));
}

void GroupBarState::selectIndex(int index)
{
    if (index < 0 || index >= m_keys.size())
        return;
    // The direction is settled before the request, so it is already right when the new selection
    // arrives.
    const int direction = index > currentIndex() ? 1 : -1;
    if (direction != m_direction) {
        m_direction = direction;
        emit directionChanged();
    }
    emit groupRequested(m_keys.at(index));
}

void GroupBarState::dragBy(qreal dx)
{
    qreal distance = m_dragDistance + dx;
    // Each pass reads currentIndex again, so -170 moves two groups, leaving -10, only if the
    // selected key is updated during groupRequested.
    while (distance <= -dragStep) {
        distance += dragStep;
        selectIndex(currentIndex() + 1);
    }
    while (distance >= dragStep) {
        distance -= dragStep;
        selectIndex(currentIndex() - 1);
    }
    setDragDistance(distance);
}

void GroupBarState::endDrag()
{
    setDragDistance(0);
}

bool GroupBarState::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        if (currentIndex() == 0)
            return false;
        selectIndex(currentIndex() - 1);
        return true;
    case Qt::Key_Right:
        selectIndex(currentIndex() + 1);
        return true;
    case Qt::Key_Down:
        // Down is consumed even without channels, which keeps the focus on the bar.
        if (m_hasChannels)
            emit carouselFocusRequested();
        return true;
    case Qt::Key_Up:
        emit playerFocusRequested();
        return true;
    default:
        return false;
    }
}

qreal GroupBarState::followingLabelOpacity(int i)
{
    // For i = 3 this is 0.55 - 0.47 * 3 / 6 = 0.315.
    return 0.55 - 0.47 * qreal(i) / followingLabels;
}

void GroupBarState::setDragDistance(qreal distance)
{
    // qFuzzyCompare does not work against zero, the usual resting value here, so both sides are
    // shifted by 1.
    if (qFuzzyCompare(distance + 1, m_dragDistance + 1))
        return;
    m_dragDistance = distance;
    emit dragDistanceChanged();
}
