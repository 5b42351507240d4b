import QtQuick
import Tuvora

// The open category as a six-column grid of posters. Arrow keys move the focused cell (Up from the
// first row goes back to the selector); the grid scrolls the focused row into view.
FocusScope {
    id: grid
    property PosterGroupModel cells
    property bool loading: false
    property int currentIndex: 0
    property var leave: direction => false
    signal openCell(int index)

    readonly property alias view: view
    readonly property real cellWidth: (width - 32 - 50) / 6
    readonly property real rowStep: cellWidth / 0.62 + 10

    // While another category's posters are grouped, the cells still show the last one's, unseen.
    function open(index) {
        if (!grid.loading)
            grid.openCell(index)
    }
    function takeFocus(fromAbove) {
        view.forceActiveFocus()
        return true
    }
    function moveTo(index) {
        currentIndex = index
        const maximum = Math.max(0, view.contentHeight - view.height)
        scroll.to = Math.max(0, Math.min(Math.floor(index / 6) * rowStep, maximum))
        scroll.restart()
    }

    onCellsChanged: {
        currentIndex = 0
        view.contentY = 0
    }
    Connections {
        target: grid.cells
        function onReplaced() {
            grid.currentIndex = 0
            view.contentY = 0
        }
    }

    GridView {
        id: view
        objectName: "categoryGrid"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 6
        clip: true
        cellWidth: grid.cellWidth + 10
        cellHeight: grid.rowStep
        cacheBuffer: Math.round(grid.rowStep * 2)
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        boundsBehavior: DesktopScrollBehavior.boundsBehavior
        flickDeceleration: DesktopScrollBehavior.flickDeceleration
        maximumFlickVelocity: DesktopScrollBehavior.maximumFlickVelocity
        interactive: DesktopScrollBehavior.interactive
        model: grid.cells
        // The cells stay while another category's posters are grouped, to be bound to them.
        opacity: grid.loading ? 0 : 1
        delegate: PosterCell {
            required property int index
            required name
            required imageUrl
            required imageWhole
            width: grid.cellWidth
            height: grid.rowStep - 10
            focused: view.activeFocus && grid.currentIndex === index
            onClicked: grid.open(index)
        }
        Keys.onPressed: event => {
            if (KeyMap.isSelect(event.key)) {
                grid.open(grid.currentIndex)
                event.accepted = true
                return
            }
            const target = HomeKeys.gridKey(event.key, grid.currentIndex, view.count)
            if (target === HomeKeys.Unhandled)
                return
            if (target === HomeKeys.FocusAbove)
                event.accepted = grid.leave(-1)
            else {
                if (target !== grid.currentIndex)
                    grid.moveTo(target)
                event.accepted = true
            }
        }
        NumberAnimation {
            id: scroll
            target: view
            property: "contentY"
            duration: 300
            easing.type: Easing.InOutQuad
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: grid.loading
    }
    Text {
        anchors.centerIn: parent
        visible: view.count === 0 && !grid.loading
        text: "Nenhum conteúdo nesta categoria"
        color: Theme.textFaint
        font.pixelSize: 16
    }
}
