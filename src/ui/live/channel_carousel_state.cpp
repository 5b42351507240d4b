/*
 * Keeps an index into the channel list, with the row count cached in m_count as its bound.
 * Structural changes of the model run replaceList, which reads the count again before it tests the
 * target against it. Keys, chips and drags all end in advance, which clamps the move and hands it
 * to setIndex. Playing and moving up are only signalled.
 */
#include "ui/live/channel_carousel_state.h"

#include "providers/channel_list_model.h"
#include "ui/key_map.h"

#include <algorithm>

void ChannelCarouselState::setChannels(ChannelListModel *channels)
{
    if (channels == m_channels)
        return;
    if (m_channels)
        m_channels->disconnect(this);
    m_channels = channels;
    if (m_channels) {
        connect(m_channels, &QAbstractItemModel::modelReset, this, &ChannelCarouselState::replaceList);
        connect(m_channels, &QAbstractItemModel::layoutChanged, this, &ChannelCarouselState::replaceList);
        connect(m_channels, &QAbstractItemModel::rowsInserted, this, &ChannelCarouselState::replaceList);
        connect(m_channels, &QAbstractItemModel::rowsRemoved, this, &ChannelCarouselState::replaceList);
        // A changed mark (a favourite) keeps the rows: the index stays, what is shown is read again.
        connect(m_channels, &QAbstractItemModel::dataChanged, this, &ChannelCarouselState::shownChanged);
    }
    emit channelsChanged();
    replaceList();
}

void ChannelCarouselState::setTarget(int target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
    // A target set before its rows arrive does not fit yet; it stays in m_target and replaceList
    // or start applies it later. Setting -1 clears the target without moving the index.
    if (fits(target))
        setIndex(target);
}

QVariantMap ChannelCarouselState::centred() const
{
    // The range test matters while a shorter list is taken over: countChanged goes out before the
    // index is corrected.
    return m_channels && fits(m_index) ? m_channels->get(m_index) : QVariantMap();
}

QVariantList ChannelCarouselState::chips() const
{
    QVariantList chips;
    for (int chip = 0; chip < chipCount(); ++chip)
        chips.append(m_channels->get(m_index + 1 + chip));
    return chips;
}

int ChannelCarouselState::chipCount() const
{
    // With 8 channels and index 5, 8 - 1 - 5 leaves 2 chips, rows 6 and 7. An empty list gives -1,
    // which clamps to 0.
    return m_channels ? std::clamp(m_count - 1 - m_index, 0, maxChips) : 0;
}

bool ChannelCarouselState::start()
{
    // The count comes first because fits tests the target against m_count.
    setCount(listCount());
    const bool jumped = fits(m_target);
    setIndex(jumped ? m_target : 0);
    emit shownChanged();
    return jumped;
}

void ChannelCarouselState::replaceList()
{
    setCount(listCount());
    setIndex(fits(m_target) ? m_target : 0);
    // Count and index may both be unchanged while every row is another channel.
    emit shownChanged();
}

int ChannelCarouselState::listCount() const
{
    return m_channels ? m_channels->rowCount() : 0;
}

void ChannelCarouselState::advance(int delta)
{
    if (m_count == 0)
        return;
    setIndex(std::clamp(m_index + delta, 0, m_count - 1));
}

void ChannelCarouselState::centreChip(int chip)
{
    // Chip 0 is the row right after the centred one, so chip 2 moves three rows.
    advance(chip + 1);
}

void ChannelCarouselState::dragBy(qreal dx)
{
    qreal distance = m_dragDistance + dx;
    // One move can cover several steps: -250 advances twice and keeps -10 for the next call. At
    // either end of the list the step is still used up, though the index stays.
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
            emit playRequested(centred());
        return true;
    }
    switch (key) {
    case Qt::Key_Left:
        // Left on the first channel goes to the focus system, while Right on the last one is
        // consumed without a move.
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
    // Falls from 0.28 for chip 0 to 0.04 for chip 4, the last of maxChips.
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
    emit shownChanged();
}

void ChannelCarouselState::setDragDistance(qreal distance)
{
    if (distance == m_dragDistance)
        return;
    m_dragDistance = distance;
    emit dragDistanceChanged();
}
