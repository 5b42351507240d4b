import QtQuick
import Tuvora

// The "Futebol" tab: every league of the day as a row of match cards, moved through with the arrow
// keys like a TV guide. A spinner while the day loads (also during a refresh), the failure with
// "Tentar novamente", or "Nenhum jogo encontrado". Enter or a click opens the match screen.
FocusScope {
    id: tab
    objectName: "footballTab"

    readonly property alias tabState: tabState
    readonly property alias rowList: rowList
    readonly property string body: FootballProvider.isLoading ? "loading"
                                   : FootballProvider.error !== "" ? "error"
                                   : tabState.rows.count === 0 ? "empty" : "rows"

    // The main screen gives the tab the focus after switching to it.
    function requestFocus() {
        tab.forceActiveFocus()
    }
    function resetFocus() {
        requestFocus()
    }
    function openMatch(fixture) {
        if (fixture !== undefined)
            Navigation.push(matchComponent, { fixture: fixture })
    }
    function scrollRowsTo(offset, duration) {
        rowScroll.stop()
        rowScroll.duration = duration
        rowScroll.to = Math.max(0, Math.min(offset, rowList.contentHeight - rowList.height))
        rowScroll.start()
    }

    focus: true

    FootballTabTvState {
        id: tabState
        onMatchRequested: fixture => tab.openMatch(fixture)
        onRowScrollRequested: offset => tab.scrollRowsTo(offset, 200)
    }

    // The day loads once the tab has drawn its first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: tabState.start()
    }

    Keys.onPressed: event => {
        if (tab.body === "rows")
            event.accepted = tabState.handleKey(event.key, event.isAutoRepeat)
        else if (tab.body === "error" && KeyMap.isSelect(event.key) && !event.isAutoRepeat) {
            tabState.retry()
            event.accepted = true
        }
    }

    DesktopListView {
        id: rowList
        objectName: "leagueRows"
        anchors.fill: parent
        anchors.topMargin: 12
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        visible: tab.body === "rows"
        model: tabState.rows
        cacheBuffer: 440
        // A league scrolled in takes over a row scrolled out instead of building one in that frame.
        reuseItems: true
        delegate: TvLeagueRow {
            width: rowList.width
            tabState: tab.tabState
            tabFocused: tab.activeFocus
            onMatchClicked: fixture => tab.openMatch(fixture)
        }
        onMovementEnded: tabState.listOffset = contentY
        NumberAnimation on contentY {
            id: rowScroll
            running: false
            onFinished: tabState.listOffset = rowList.contentY
        }
        // Rebuilt rows come back where the list was.
        onCountChanged: Qt.callLater(() => tab.scrollRowsTo(tabState.listOffset, 0))
    }

    Spinner {
        objectName: "footballSpinner"
        anchors.centerIn: parent
        visible: tab.body === "loading"
    }

    Column {
        objectName: "footballError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        visible: tab.body === "error"
        spacing: 16
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "error_outline"
            size: 56
            color: Theme.error
        }
        Text {
            width: parent.width
            text: FootballProvider.error
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
            font.pixelSize: 16
        }
        PrimaryButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            text: "Tentar novamente"
            focusPolicy: Qt.NoFocus
            onClicked: tabState.retry()
        }
    }

    Column {
        objectName: "footballEmpty"
        anchors.centerIn: parent
        visible: tab.body === "empty"
        spacing: 12
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "sports_soccer"
            size: 64
            color: Theme.textFaint
        }
        Text {
            text: "Nenhum jogo encontrado"
            color: Theme.textMuted
            font.pixelSize: 18
        }
    }

    Component {
        id: matchComponent
        MatchDetailScreen {}
    }
}
