import QtQuick
import QtQuick.Controls
import Tuvora

// The narrow layout's group column: favourites, the groups, then a "24 Horas" heading over the
// round-the-clock groups. The selected row is tinted red and bold and kept in view. Up and Down
// select the previous or next group (headings are skipped); Up on the first group, and every
// other key it has no use for, is left to the layout.
DesktopListView {
    id: column

    required property ChannelsTabController controller

    model: controller.groupColumn
    currentIndex: controller.groupColumn.indexOf(controller.selectedKey)
    keyNavigationEnabled: false
    onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
    ScrollBar.vertical: ScrollBar {}

    function isHeading(key) {
        return key.startsWith("__header__:")
    }
    // The next group from the selected one in direction (+1 or -1), or "" at the end.
    function neighbour(direction) {
        const keys = controller.groupColumn
        for (let i = currentIndex + direction; i >= 0 && i < keys.length; i += direction) {
            if (!isHeading(keys[i]))
                return keys[i]
        }
        return ""
    }
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
            return
        const key = neighbour(event.key === Qt.Key_Up ? -1 : 1)
        if (key !== "")
            controller.selectGroup(key)
        // Down at the last group stays; Up at the first leaves the column.
        event.accepted = key !== "" || event.key === Qt.Key_Down
    }

    delegate: Rectangle {
        id: row
        required property string modelData
        readonly property bool heading: column.isHeading(modelData)
        readonly property bool selected: modelData === column.controller.selectedKey
        width: ListView.view.width
        height: heading ? 34 : Math.max(44, label.implicitHeight + 16)
        color: selected ? Qt.rgba(0.9, 0.04, 0.08, 0.25) : (hover.hovered && !heading ? Theme.surface : "transparent")

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Icon {
                visible: row.modelData === "__favorites__"
                name: "star"
                size: 16
                color: Theme.accent
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                width: parent.width - (row.modelData === "__favorites__" ? 20 : 0)
                text: row.heading ? row.modelData.substring(11)
                                  : (row.modelData === "__favorites__" ? "Favoritos" : column.controller.displayGroup(row.modelData))
                color: row.heading ? Theme.primary : Theme.text
                font.bold: row.selected || row.heading
                font.pixelSize: row.heading ? 12 : 13
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        FocusFrame { shown: row.selected && column.activeFocus; radius: 0 }
        HoverHandler { id: hover; cursorShape: row.heading ? Qt.ArrowCursor : Qt.PointingHandCursor }
        TapHandler {
            enabled: !row.heading
            onTapped: column.controller.selectGroup(row.modelData)
        }
    }
}
