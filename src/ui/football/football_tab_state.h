#pragma once

#include "ui/football/league_row_model.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class FootballProvider;

// The football tab's state: today's fixtures grouped into league rows, the focused row and card
// moved by the arrow keys like a TV guide, and the scroll positions the tab keeps while it lives.
// It loads the day when the tab is first shown and keeps the provider's five-minute refresh
// running until the tab goes.
class FootballTabTvState : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FootballTabTvState)
    Q_PROPERTY(LeagueRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(int focusedLeague READ focusedLeague NOTIFY focusChanged)
    Q_PROPERTY(int focusedMatch READ focusedMatch NOTIFY focusChanged)
    Q_PROPERTY(qreal listOffset MEMBER m_listOffset NOTIFY listOffsetChanged)

public:
    explicit FootballTabTvState(QObject *parent = nullptr);
    ~FootballTabTvState() override;

    LeagueRowModel *rows() { return &m_rows; }
    int focusedLeague() const { return m_focusedLeague; }
    int focusedMatch() const { return m_focusedMatch; }

    // The tab's first frame: load the day, then refresh it every five minutes.
    Q_INVOKABLE void start();
    // "Tentar novamente".
    Q_INVOKABLE void retry();
    // A key press or auto-repeat; true when the tab used it.
    Q_INVOKABLE bool handleKey(int key, bool autoRepeat);
    // The pointer entered a card.
    Q_INVOKABLE void focusCard(int league, int match);
    // The fixture of a card, for the match screen; invalid when out of range.
    Q_INVOKABLE QVariant fixtureAt(int league, int match) const;

    // Horizontal scroll position of each row, kept across refreshes that rebuild the rows.
    Q_INVOKABLE qreal rowOffset(int league) const { return m_rowOffsets.value(league); }
    Q_INVOKABLE void setRowOffset(int league, qreal offset) { m_rowOffsets.insert(league, offset); }

    // Scroll steps of the keys: a row is 220 high, a card 272 wide with its gap.
    static constexpr int rowPitch = 220;
    static constexpr int cardPitch = 272;

signals:
    void focusChanged();
    void listOffsetChanged();
    // The keys moved the focus: the list scrolls to offset (row × rowPitch), a row's strip to
    // offset (card × cardPitch), both clamped by the view to its extent.
    void rowScrollRequested(qreal offset);
    void cardScrollRequested(int league, qreal offset);
    void matchRequested(const QVariant &fixture);

private:
    QCoro::Task<> loadThenRefresh();
    void rebuild();
    void setFocus(int league, int match);
    int cardCount(int league) const;

    FootballProvider &m_provider;
    LeagueRowModel m_rows;
    int m_focusedLeague = 0;
    int m_focusedMatch = 0;
    qreal m_listOffset = 0;
    QHash<int, qreal> m_rowOffsets;
};
