#include "ui/live/channel_carousel_state.h"

#include "ui/key_map.h"

#include <algorithm>

void ChannelCarouselState::setTarget(int target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
    if (fits(target))
        setIndex(target);
}

int ChannelCarouselState::chipCount() const
{
    return std::clamp(m_count - 1 - m_index, 0, maxChips);
}

bool ChannelCarouselState::start(int count)
{
    setCount(count);
    const bool jumped = fits(m_target);
    setIndex(jumped ? m_target : 0);
    return jumped;
}

void ChannelCarouselState::replaceList(int count)
{
    setCount(count);
    setIndex(fits(m_target) ? m_target : 0);
}

void ChannelCarouselState::advance(int delta)
{
    if (m_count == 0)
        return;
    setIndex(std::clamp(m_index + delta, 0, m_count - 1));
}

void ChannelCarouselState::centreChip(int chip)
{
    advance(chip + 1);
}

void ChannelCarouselState::dragBy(qreal dx)
{
    qreal distance = m_dragDistance + dx;
    while (distance <= -dragStep) {
        distance += dragStep;
        advance(1);
    }
    while (distance >= dragStep) {
        distance -= dragStep;
        advance(-1);
    }
    setDragDistance(distance);
}

void ChannelCarouselState::endDrag()
{
    setDragDistance(0);
}

bool ChannelCarouselState::handleKey(int key)
{
    if (KeyMap::isSelect(key)) {
        if (fits(m_index))
            emit playRequested(m_index);
        return true;
    }
    switch (key) {
    case Qt::Key_Left:
        if (m_index == 0)
            return false;
        advance(-1);
        return true;
    case Qt::Key_Right:
        advance(1);
        return true;
    case Qt::Key_Up:
        emit upRequested();
        return true;
    default:
        return false;
    }
}

qreal ChannelCarouselState::chipOpacity(int chip)
{
    return 0.28 - 0.24 * qreal(chip) / 4;
}

qreal ChannelCarouselState::widthFor(bool playing)
{
    return playing ? playingCardWidth : cardWidth;
}

void ChannelCarouselState::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

void ChannelCarouselState::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

void ChannelCarouselState::setDragDistance(qreal distance)
{
    if (distance == m_dragDistance)
        return;
    m_dragDistance = distance;
    emit dragDistanceChanged();
}
