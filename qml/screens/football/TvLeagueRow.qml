import QtQuick
import Tuvora

// One league of the football tab: its header over a strip of its match cards. The strip keeps its
// scroll position in the tab's state, so a refresh that rebuilds the rows finds it again.
Item {
    id: row

    required property int index
    required property string leagueName
    required property string leagueLogo
    required property string country
    required property FixtureListModel fixtures
    required property FootballTabTvState tabState
    property bool tabFocused: false
    readonly property alias strip: strip

    signal matchClicked(var fixture)

    height: 220

    LeagueHeader {
        width: parent.width
        name: row.leagueName
        logo: row.leagueLogo
        country: row.country
    }

    MatchStrip {
        id: strip
        y: 40
        width: parent.width
        height: 160
        spacing: 12
        pageStep: 816
        model: row.fixtures
        delegate: MatchCard {
            required property int index
            required property var fixture
            focused: row.tabFocused && row.tabState.focusedLeague === row.index
                     && row.tabState.focusedMatch === index
            onHoveredChanged: {
                if (hovered)
                    row.tabState.focusCard(row.index, index)
            }
            onClicked: row.matchClicked(fixture)
        }
        onSettled: x => row.tabState.setRowOffset(row.index, x)
        // A row scrolled past at once may be gone by then.
        Component.onCompleted: Qt.callLater(row.restoreOffset)
    }
    // A row taken over by another league shows that league where it was left.
    ListView.onReused: restoreOffset()
    function restoreOffset() {
        if (row.tabState)
            strip.scrollTo(row.tabState.rowOffset(row.index), 0)
    }

    Connections {
        target: row.tabState
        function onCardScrollRequested(league, offset) {
            if (league === row.index)
                strip.scrollTo(offset, 200)
        }
    }
}
