#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The live tab's group bar: which group is current, the direction of the last change, stepping
// through the groups by key or horizontal drag. It only asks for a group; the catalogue state
// selects it and hands the selected key back.
class GroupBarState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY keysChanged)
    Q_PROPERTY(QString selectedKey READ selectedKey WRITE setSelectedKey NOTIFY selectedKeyChanged)
    Q_PROPERTY(bool hasChannels MEMBER m_hasChannels NOTIFY hasChannelsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int direction READ direction NOTIFY directionChanged)
    Q_PROPERTY(qreal dragDistance READ dragDistance NOTIFY dragDistanceChanged)
    Q_PROPERTY(int followingLabels MEMBER m_followingLabels CONSTANT)

public:
    // Horizontal drag, in units, that moves one group.
    static constexpr qreal dragStep = 80;
    // Labels shown after the current one.
    static constexpr int followingLabels = 6;

    using QObject::QObject;

    QStringList keys() const { return m_keys; }
    void setKeys(const QStringList &keys);
    QString selectedKey() const { return m_selectedKey; }
    void setSelectedKey(const QString &key);
    int currentIndex() const;
    int direction() const { return m_direction; }
    qreal dragDistance() const { return m_dragDistance; }

    Q_INVOKABLE void selectIndex(int index);
    Q_INVOKABLE void dragBy(qreal dx);
    Q_INVOKABLE void endDrag();
    // Arrow keys of the bar (presses and auto-repeats); false when the key is left to the focus system.
    Q_INVOKABLE bool handleKey(int key);
    // Opacity of the i-th label after the current one, fading from 0.55 towards 0.08.
    Q_INVOKABLE static qreal followingLabelOpacity(int i);

signals:
    void keysChanged();
    void selectedKeyChanged();
    void hasChannelsChanged();
    void currentIndexChanged();
    void directionChanged();
    void dragDistanceChanged();
    void groupRequested(const QString &key);
    void carouselFocusRequested();
    void playerFocusRequested();

private:
    void setDragDistance(qreal distance);

    QStringList m_keys;
    QString m_selectedKey;
    bool m_hasChannels = false;
    int m_direction = 1;
    qreal m_dragDistance = 0;
    int m_lastIndex = 0;
    int m_followingLabels = followingLabels;
};
