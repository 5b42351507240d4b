#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The trending banners' automatic advance: every five seconds to the next page (after the last
// back to the first) while the banner is on screen, there are at least two pages and the banner
// has not taken the focus since the count last changed.
class BannerRotation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY focusedChanged)
    Q_PROPERTY(bool onScreen MEMBER m_onScreen NOTIFY onScreenChanged)
    // The page shown, whatever moved it (swipe, key, button, this timer).
    Q_PROPERTY(int currentIndex MEMBER m_currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit BannerRotation(QObject *parent = nullptr);

    int count() const { return m_count; }
    // A new number of banners restarts the period when there are two or more, focused or not.
    void setCount(int count);
    bool focused() const { return m_focused; }
    // Taking the focus stops the rotation; losing it starts a fresh period.
    void setFocused(bool focused);
    bool running() const { return m_timer.isActive(); }

signals:
    void countChanged();
    void focusedChanged();
    void onScreenChanged();
    void currentIndexChanged();
    void runningChanged();
    // Time to animate to page.
    void advanceRequested(int page);

private:
    void start();
    void stop();
    void tick();

    QTimer m_timer;
    int m_count = 0;
    bool m_focused = false;
    bool m_onScreen = true;
    int m_currentIndex = 0;
};
