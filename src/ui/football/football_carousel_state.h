#pragma once

#include "ui/football/fixture_list_model.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class FootballProvider;

// The home page's "FUTEBOL HOJE" strip: today's matches of the priority leagues, how many of them
// are live, and the focused card. It asks for the day's fixtures once when none are loaded, but
// never keeps them refreshed (the football tab does).
class FootballCarouselState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FixtureListModel *fixtures READ fixtures CONSTANT)
    Q_PROPERTY(int liveCount READ liveCount NOTIFY fixturesChanged)
    Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY focusedIndexChanged)

public:
    enum KeyResult { NotHandled, Handled, MoveUp, MoveDown };
    Q_ENUM(KeyResult)

    explicit FootballCarouselState(QObject *parent = nullptr);

    FixtureListModel *fixtures() { return &m_fixtures; }
    int liveCount() const { return m_liveCount; }
    int focusedIndex() const { return m_focusedIndex; }

    // The strip's first frame: loads the day unless it is loaded, loading or failed.
    Q_INVOKABLE void start();
    // A key press (auto-repeats are never used); Up and Down ask the page to move the focus.
    Q_INVOKABLE KeyResult handleKey(int key, bool autoRepeat);

    // The strip's offset that shows a card: index × 220 + 16 − 44, before clamping to the strip.
    Q_INVOKABLE static qreal scrollTarget(int index) { return index * 220 + 16 - 44; }

signals:
    void fixturesChanged();
    void focusedIndexChanged();
    void matchRequested(const QVariant &fixture);

private:
    void rebuild();
    void setFocusedIndex(int index);

    FootballProvider &m_provider;
    FixtureListModel m_fixtures;
    int m_liveCount = 0;
    int m_focusedIndex = 0;
};
