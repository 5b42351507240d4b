import QtQuick
import QtQuick.Controls
import Tuvora

// Global search over the account's live channels, films and series, opened over the main screen.
// It keeps its query and category while a page opened from it is shown. Escape clears a non-empty
// query first, then closes the page.
FocusScope {
    id: page
    objectName: "searchPage"
    // Called with a live channel (its map) after the page has closed.
    property var onLiveChannel: null
    // Enter in an empty field shows every entry, as a submitted empty query.
    property bool submitted: false
    readonly property bool showResults: field.text.length > 0 || submitted
    property alias controller: controller
    property alias field: field
    property alias results: results

    function close() {
        Navigation.pop()
    }

    // The one way a result opens. Live channel: the page closes and the live tab plays it. Film:
    // its page with its copies outside adult categories (none left: nothing). Series: its page.
    function openResult(row, column) {
        const entry = controller.entryAt(row, column)
        console.log("[Search] Open " + entry.content_type + " " + entry.name)
        if (entry.content_type === "movie") {
            const variants = controller.movieVariantsAt(row, column)
            if (variants.length > 0)
                Navigation.openMovie(variants)
            return
        }
        if (entry.content_type === "series") {
            Navigation.openSeries(entry)
            return
        }
        const handler = onLiveChannel
        close()
        if (handler)
            handler(entry)
    }

    function _clear() {
        field.text = ""
        submitted = false
        field.forceActiveFocus()
    }

    Component.onCompleted: console.log("[Search] Opened")

    SearchController {
        id: controller
        provider: PlaylistProvider
        query: field.text
    }

    Keys.onPressed: event => {
        if (!KeyMap.isBack(event.key))
            return
        event.accepted = true
        if (field.text.length > 0 || submitted)
            _clear()
        else
            close()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: bar
        width: parent.width
        height: 72
        color: Theme.panel

        TopBarButton {
            id: backButton
            objectName: "searchBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            tooltip: "Voltar"
            onClicked: page.close()
        }
        TextField {
            id: field
            objectName: "searchField"
            anchors.left: backButton.right
            anchors.leftMargin: 12
            anchors.right: clearButton.left
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            color: Theme.text
            font.pixelSize: 20
            placeholderText: "Pesquisar"
            placeholderTextColor: Theme.textMuted
            selectByMouse: true
            background: Item {}
            onTextChanged: if (text.length === 0) page.submitted = false
            Keys.onPressed: event => {
                if (KeyMap.isSelect(event.key)) {
                    page.submitted = true
                    event.accepted = true
                } else if (event.key === Qt.Key_Down && page.showResults) {
                    results.focusChips()
                    event.accepted = true
                }
            }
        }
        TopBarButton {
            id: clearButton
            objectName: "searchClearButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: field.text.length > 0
            iconName: "close"
            tooltip: "Limpar"
            onClicked: page._clear()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    Column {
        objectName: "searchHint"
        anchors.centerIn: parent
        visible: !page.showResults
        spacing: 16
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "search"
            size: 96
            color: Theme.textFaint
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Digite para buscar filmes, séries e canais"
            color: Theme.textMuted
            font.pixelSize: 18
        }
    }

    SearchResultsView {
        id: results
        objectName: "searchResults"
        visible: page.showResults
        anchors.top: bar.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 1400)
        controller: controller
        onOpened: (row, column) => page.openResult(row, column)
        onUpFromChips: field.forceActiveFocus()
    }
}
