import QtQuick
import Tuvora

// Every title of one category as a grid of 7 columns; adult categories add the filter dialog.
// categoryName: the group; contentType: "live", "movie" or "series"; entries: the category's
// entries as maps or as a catalogue list, or [] to take them from the catalogue by group and
// content type.
FocusScope {
    id: screen
    objectName: "categoryScreen"
    property string categoryName
    property string contentType
    property var entries: []
    readonly property alias controller: controller
    readonly property alias grid: grid
    property int focusedIndex: 0

    CategoryController {
        id: controller
        provider: PlaylistProvider
        categoryName: screen.categoryName
        contentType: screen.contentType
    }
    Component.onCompleted: {
        if (!controller.startWithEntries(entries))
            controller.start()
        grid.forceActiveFocus()
    }

    function openCell(index) {
        const target = controller.openTarget(index)
        if (target.kind)
            Navigation.openTitle(target)
    }

    function focusCell(index) {
        focusedIndex = index
        scroll.to = controller.scrollOffset(index, screen.width,
                                                    Math.max(0, grid.contentHeight - grid.height))
        scroll.restart()
    }

    Keys.onPressed: event => {
        if (KeyMap.isBack(event.key)) {
            Navigation.pop()
            event.accepted = true
        } else if (!(grid.activeFocus && event.isAutoRepeat)) {
            event.accepted = arrows.move(event.key)
        }
    }
    DirectionalFocus { id: arrows; scope: screen }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: header
        width: parent.width; height: 76
        DetailChip {
            id: back
            objectName: "backButton"
            x: 20; anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_back"; radius: 22
            onActivated: Navigation.pop()
        }
        Text {
            id: nameText
            anchors { left: back.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: screen.categoryName
            color: Theme.text; font.pixelSize: 24; font.bold: true
        }
        Text {
            objectName: "countText"
            anchors { left: nameText.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
            text: controller.countText
            color: Theme.textMuted; font.pixelSize: 15
            onTextChanged: console.log("[CategoryScreen] " + screen.categoryName + " · " + controller.countText)
        }
        DetailChip {
            id: filterButton
            objectName: "filterButton"
            visible: controller.isAdult
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            icon: "filter_list"
            onActivated: dialog.show()
            Rectangle {
                objectName: "filterBadge"
                visible: controller.selectionCount > 0
                width: 20; height: 20; radius: 10
                color: Theme.primary
                anchors { right: parent.right; top: parent.top; margins: -6 }
                Text { anchors.centerIn: parent; text: controller.selectionCount; color: "white"; font.pixelSize: 11; font.bold: true }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    GridView {
        id: grid
        objectName: "categoryGrid"
        readonly property real tileWidth: (screen.width - 40 - 72) / 7
        x: 20
        anchors { top: header.bottom; topMargin: 20; bottom: parent.bottom }
        width: screen.width - 28
        bottomMargin: 20
        cellWidth: tileWidth + 12
        cellHeight: tileWidth / 0.58 + 12
        clip: true
        activeFocusOnTab: true
        boundsBehavior: Flickable.StopAtBounds
        model: controller
        cacheBuffer: cellHeight * 2
        reuseItems: true
        delegate: PosterCell {
            required property int index
            required name
            required imageUrl
            required imageWhole
            width: grid.tileWidth
            height: grid.tileWidth / 0.58
            focused: grid.activeFocus && index === screen.focusedIndex
            onClicked: {
                screen.focusedIndex = index
                screen.openCell(index)
            }
        }
        Keys.onPressed: event => {
            if (KeyMap.isSelect(event.key) && !event.isAutoRepeat) {
                screen.openCell(screen.focusedIndex)
                event.accepted = true
                return
            }
            if (event.isAutoRepeat)
                return
            const move = controller.gridKey(event.key, screen.focusedIndex, grid.count)
            if (move.index !== screen.focusedIndex)
                screen.focusCell(move.index)
            event.accepted = move.accepted
        }
        NumberAnimation on contentY {
            id: scroll
            running: false
            duration: 300
            easing.type: Easing.InOutQuad
        }
    }

    Spinner { anchors.centerIn: grid; visible: controller.loading }

    CategoryFilterDialog {
        id: dialog
        category: controller
    }
}
