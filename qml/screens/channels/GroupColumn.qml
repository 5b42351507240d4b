import QtQuick
import QtQuick.Controls
import Tuvora

// The narrow layout's group column: favourites, the groups, then a "24 Horas" heading over the
// round-the-clock groups. The selected row is tinted red and bold.
DesktopListView {
    id: column

    required property ChannelsTabController controller

    model: controller.groupColumn
    ScrollBar.vertical: ScrollBar {}

    delegate: Rectangle {
        id: row
        required property string modelData
        readonly property bool heading: modelData.startsWith("__header__:")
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
        HoverHandler { id: hover; cursorShape: row.heading ? Qt.ArrowCursor : Qt.PointingHandCursor }
        TapHandler {
            enabled: !row.heading
            onTapped: column.controller.selectGroup(row.modelData)
        }
    }
}
