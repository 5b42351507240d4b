import QtQuick
import Tuvora

// The results of one query: the category chips, then the sections of grids or the empty text.
// Keys: Left/Right along the chips and Enter to choose one, Down into the grids, where the arrows
// move cell by cell and Enter opens; Up from the first grid row comes back to the chips and from
// the chips to the search field (upFromChips).
FocusScope {
    id: view
    required property SearchController controller
    property int cursorRow: -1
    property int cursorColumn: 0
    property alias list: list
    readonly property var chipTexts: ["TODOS", "CANAIS", "FILMES", "SÉRIES"]

    // A cell was chosen: its row and column in controller.rows.
    signal opened(int row, int column)
    signal upFromChips()

    function focusChips() {
        chips.itemAt(controller.category).forceActiveFocus()
    }
    function focusGrid() {
        const first = controller.gridRowFrom(-1, 1)
        if (first < 0)
            return false
        if (cursorRow < 0 || controller.cellCount(cursorRow) === 0)
            _moveTo(first, 0)
        list.forceActiveFocus()
        return true
    }
    function _moveTo(row, column) {
        cursorRow = row
        cursorColumn = Math.min(column, controller.cellCount(row) - 1)
        list.currentIndex = row
    }
    function _step(rowStep, columnStep) {
        if (columnStep !== 0) {
            const column = cursorColumn + columnStep
            if (column >= 0 && column < controller.cellCount(cursorRow))
                cursorColumn = column
            return
        }
        const row = controller.gridRowFrom(cursorRow, rowStep)
        if (row >= 0)
            _moveTo(row, cursorColumn)
        else if (rowStep < 0)
            focusChips()
    }
    function _tap(row, column) {
        _moveTo(row, column)
        list.forceActiveFocus()
        _open(row, column)
    }
    function _open(row, column) {
        if (column < controller.cellCount(row))
            view.opened(row, column)
    }

    Connections {
        target: view.controller
        // New results start at their first cell; the view shows their top.
        function onResultsChanged() {
            view.cursorRow = -1
            view.cursorColumn = 0
            list.positionViewAtBeginning()
            if (list.activeFocus && !view.focusGrid())
                view.focusChips()
        }
    }

    Row {
        id: chipRow
        objectName: "searchChips"
        spacing: 10
        Repeater {
            id: chips
            model: view.chipTexts
            delegate: SearchChip {
                required property int index
                required property string modelData
                objectName: "chip" + index
                text: modelData
                selected: view.controller.category === index
                onActivated: view.controller.category = index
                Keys.onLeftPressed: event => { if (index > 0) chips.itemAt(index - 1).forceActiveFocus() }
                Keys.onRightPressed: event => { if (index < 3) chips.itemAt(index + 1).forceActiveFocus() }
                Keys.onDownPressed: view.focusGrid()
                Keys.onUpPressed: view.upFromChips()
            }
        }
    }

    Spinner {
        objectName: "searchSpinner"
        anchors.centerIn: parent
        visible: view.controller.searching && !view.controller.hasResults
    }

    Column {
        objectName: "searchEmpty"
        anchors.centerIn: parent
        visible: !view.controller.hasResults && !view.controller.searching
        spacing: 16
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "search_off"
            size: 96
            color: Theme.textFaint
        }
        Text {
            objectName: "searchEmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Nenhum resultado para \"" + view.controller.resultsQuery + "\""
            color: Theme.textMuted
            font.pixelSize: 18
        }
    }

    DesktopListView {
        id: list
        objectName: "searchResultsList"
        anchors.top: chipRow.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: view.controller.rows
        currentIndex: -1
        highlight: Item {}
        highlightFollowsCurrentItem: true
        highlightMoveVelocity: -1
        highlightMoveDuration: DesktopScrollBehavior.highlightMoveDuration
        cacheBuffer: 400
        reuseItems: true

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Up)
                view._step(-1, 0)
            else if (event.key === Qt.Key_Down)
                view._step(1, 0)
            else if (event.key === Qt.Key_Left)
                view._step(0, -1)
            else if (event.key === Qt.Key_Right)
                view._step(0, 1)
            else if (KeyMap.isSelect(event.key) && !event.isAutoRepeat)
                view._open(view.cursorRow, view.cursorColumn)
            else
                return
            event.accepted = true
        }

        delegate: Item {
            id: row
            required property int index
            required property int kind
            required property string title
            required property var cells
            required property int columns
            readonly property real spacing: columns === 8 ? 10 : 12
            readonly property real cellWidth: (list.width - spacing * (columns - 1)) / columns
            readonly property real cellHeight: columns === 8 ? cellWidth + 26 : cellWidth / 0.58

            width: list.width
            height: kind === 0 ? 44 : kind === 2 ? 20 : cellHeight + spacing

            Row {
                visible: row.kind === 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Rectangle { width: 4; height: 20; radius: 2; color: Theme.primary }
                Text {
                    text: row.title.toUpperCase()
                    color: Theme.text
                    font.pixelSize: 17
                    font.bold: true
                    font.letterSpacing: 1
                }
            }

            // One tap handler and one focus frame per row rather than per cell: a row that scrolls
            // in builds fewer objects. The frame covers the picture of the cursor's cell.
            readonly property bool hasCursor: list.activeFocus && view.cursorRow === index
            readonly property real pictureHeight: columns === 8 ? cellWidth : cellHeight - 38

            Repeater {
                model: row.kind === 1 && row.columns === 8 ? row.cells.length : 0
                delegate: ChannelResultCell {
                    required property int index
                    x: index * (row.cellWidth + row.spacing)
                    width: row.cellWidth
                    height: row.cellHeight
                    name: row.cells[index] ? row.cells[index].name : ""
                    logoUrl: row.cells[index] ? row.cells[index].logoUrl : ""
                    focused: row.hasCursor && view.cursorColumn === index
                }
            }
            Repeater {
                model: row.kind === 1 && row.columns === 6 ? row.cells.length : 0
                delegate: PosterResultCell {
                    required property int index
                    x: index * (row.cellWidth + row.spacing)
                    width: row.cellWidth
                    height: row.cellHeight
                    name: row.cells[index] ? row.cells[index].name : ""
                    logoUrl: row.cells[index] ? row.cells[index].logoUrl : ""
                    focused: row.hasCursor && view.cursorColumn === index
                }
            }
            FocusFrame {
                anchors.fill: undefined
                visible: row.kind === 1
                shown: row.hasCursor
                x: view.cursorColumn * (row.cellWidth + row.spacing)
                width: row.cellWidth
                height: row.pictureHeight
                color: "transparent"
            }
            TapHandler {
                enabled: row.kind === 1
                onTapped: eventPoint => {
                    const column = Math.floor(eventPoint.position.x / (row.cellWidth + row.spacing))
                    if (eventPoint.position.y <= row.cellHeight && column < row.cells.length)
                        view._tap(row.index, column)
                }
            }
        }
    }
}
