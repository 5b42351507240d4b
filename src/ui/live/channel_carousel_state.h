#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The live tab's channel carousel: which channel is centred, moving by key, arrow, chip or drag,
// and the jump target the tab sets when it plays a channel. target is -1 when it holds nothing.
class ChannelCarouselState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal dragDistance READ dragDistance NOTIFY dragDistanceChanged)
    Q_PROPERTY(int chipCount READ chipCount NOTIFY indexChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY indexChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY indexChanged)

public:
    static constexpr qreal dragStep = 120;
    static constexpr int maxChips = 5;
    static constexpr qreal playingCardWidth = 240;
    static constexpr qreal cardWidth = 180;

    using QObject::QObject;

    int count() const { return m_count; }
    int index() const { return m_index; }
    int target() const { return m_target; }
    void setTarget(int target);
    qreal dragDistance() const { return m_dragDistance; }
    int chipCount() const;
    bool canGoBack() const { return m_index > 0; }
    bool canGoForward() const { return m_index < m_count - 1; }

    // A carousel just built on a list of count channels: it starts at the target when that fits;
    // true when it did, and the owner then clears the target after the first frame.
    Q_INVOKABLE bool start(int count);
    // A different list object arrived (another group, a search, a reload): the target when it fits
    // the new list, otherwise the first channel.
    Q_INVOKABLE void replaceList(int count);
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
    void countChanged();
    void indexChanged();
    void targetChanged();
    void dragDistanceChanged();
    void playRequested(int index);
    void upRequested();

private:
    bool fits(int index) const { return index >= 0 && index < m_count; }
    void setCount(int count);
    void setIndex(int index);
    void setDragDistance(qreal distance);

    int m_count = 0;
    int m_index = 0;
    int m_target = -1;
    qreal m_dragDistance = 0;
};
