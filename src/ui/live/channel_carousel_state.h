#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ChannelListModel;

// The live tab's channel carousel: which channel of its list is centred, moving by key, arrow,
// chip or drag, and the jump target the tab sets when it plays a channel (-1 when it holds
// nothing). Everything the carousel draws (the centred channel, the chips, the arrows) is read from
// the list here and announced by shownChanged whenever the index, the list or a row changes, so a
// new list can never leave the card, the chips or Enter on the old one.
class ChannelCarouselState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChannelListModel *channels READ channels WRITE setChannels NOTIFY channelsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal dragDistance READ dragDistance NOTIFY dragDistanceChanged)
    Q_PROPERTY(QVariantMap centred READ centred NOTIFY shownChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY shownChanged)
    Q_PROPERTY(int chipCount READ chipCount NOTIFY shownChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY shownChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY shownChanged)

public:
    static constexpr qreal dragStep = 120;
    static constexpr int maxChips = 5;
    static constexpr qreal playingCardWidth = 240;
    static constexpr qreal cardWidth = 180;

    using QObject::QObject;

    ChannelListModel *channels() const { return m_channels; }
    // The list shown; a different list object, or the same model reset to another list, is
    // taken as a replaced list (see replaceList).
    void setChannels(ChannelListModel *channels);
    int count() const { return m_count; }
    int index() const { return m_index; }
    int target() const { return m_target; }
    void setTarget(int target);
    qreal dragDistance() const { return m_dragDistance; }
    // The centred channel in its map form; empty for an empty list.
    QVariantMap centred() const;
    // The channels trailing the centred one, at most maxChips.
    QVariantList chips() const;
    int chipCount() const;
    bool canGoBack() const { return m_index > 0; }
    bool canGoForward() const { return m_index < m_count - 1; }

    // A carousel just built: it starts at the target when that fits its list; true when it did,
    // and the owner then clears the target after the first frame.
    Q_INVOKABLE bool start();
    Q_INVOKABLE void advance(int delta);
    // Tapping the i-th chip centres its channel without playing it.
    Q_INVOKABLE void centreChip(int chip);
    Q_INVOKABLE void dragBy(qreal dx);
    Q_INVOKABLE void endDrag();
    // Keys of the carousel (presses and auto-repeats); false when left to the focus system.
    Q_INVOKABLE bool handleKey(int key);
    Q_INVOKABLE static qreal chipOpacity(int chip);
    Q_INVOKABLE static qreal widthFor(bool playing);

signals:
    void channelsChanged();
    void countChanged();
    void indexChanged();
    void targetChanged();
    void dragDistanceChanged();
    void shownChanged();
    // Enter on the carousel: the centred channel, as shown.
    void playRequested(const QVariantMap &channel);
    void upRequested();

private:
    // A different list arrived (another group, a search, a reload): the target when it fits the
    // new list, otherwise the first channel.
    void replaceList();
    int listCount() const;
    bool fits(int index) const { return index >= 0 && index < m_count; }
    void setCount(int count);
    void setIndex(int index);
    void setDragDistance(qreal distance);

    QPointer<ChannelListModel> m_channels;
    int m_count = 0;
    int m_index = 0;
    int m_target = -1;
    qreal m_dragDistance = 0;
};
