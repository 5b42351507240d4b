#pragma once

#include <QObject>
#include <QQmlEngine>

// Tells lists that a pen (stylus, airbrush, puck) is pressed, so it taps and writes but never drags
// a list along: drag scrolling is for touch, mouse and trackpad only. Pen presses are seen before
// any item, both as tablet events and as the mouse events Qt makes of them.
class PenPressWatcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool penDown READ penDown NOTIFY penDownChanged)

public:
    static PenPressWatcher &instance();
    static PenPressWatcher *create(QQmlEngine *, QJSEngine *);

    bool penDown() const { return m_penDown; }

signals:
    void penDownChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PenPressWatcher();
    void setPenDown(bool down);

    bool m_penDown = false;
};
