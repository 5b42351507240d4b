#pragma once

#include <QObject>
#include <QQmlEngine>

// Width rules of the main screen: a 144-pixel sidebar and a content column of at most 1280
// pixels, the pair centred in wide windows.
class ShellLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int sidebarWidth MEMBER m_sidebarWidth CONSTANT)

public:
    static constexpr int sidebarWidth = 144;
    static constexpr int maxContentWidth = 1280;

    Q_INVOKABLE static int contentWidth(int windowWidth)
    {
        return qBound(0, windowWidth - sidebarWidth, maxContentWidth);
    }
    Q_INVOKABLE static int sideMargin(int windowWidth)
    {
        return qMax(0, (windowWidth - contentWidth(windowWidth) - sidebarWidth) / 2);
    }

private:
    int m_sidebarWidth = sidebarWidth;
};
