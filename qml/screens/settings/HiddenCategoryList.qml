import QtQuick
import QtQuick.Controls
import Tuvora

// One tab of the hidden-categories screen: the band with the hidden count, then one row per group
// with its switch (on = visible). Enter, Space or a click flips the focused row.
FocusScope {
    id: page
    property string contentType
    property alias model: categories
    property alias list: list

    // Up on the first row: the screen's tabs take the focus.
    signal upFromTop()

    HiddenCategoryModel {
        id: categories
        provider: PlaylistProvider
        contentType: page.contentType
    }

    Text {
        anchors.centerIn: parent
        visible: categories.count === 0
        text: "Nenhuma categoria disponível"
        color: Theme.textMuted
        font.pixelSize: 16
    }

    Rectangle {
        id: band
        objectName: "hiddenBand"
        visible: categories.bandText !== ""
        width: parent.width
        height: visible ? 40 : 0
        radius: 10
        color: Qt.rgba(1, 0.6, 0, 0.14)
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: categories.bandText
            color: "#FF9800"
            font.pixelSize: 14
            font.bold: true
        }
    }

    DesktopListView {
        id: list
        objectName: "hiddenCategoryList"
        anchors.top: band.bottom
        anchors.topMargin: band.visible ? 10 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        focus: true
        model: categories
        spacing: 6
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: true
        highlight: Item {}
        delegate: Rectangle {
            id: row
            required property int index
            required property string name
            required property string displayName
            required property bool hidden
            readonly property bool focused: list.activeFocus && ListView.isCurrentItem

            width: list.width
            height: 60
            radius: 10
            color: Theme.surface
            FocusFrame { shown: row.focused }

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 18
                anchors.right: toggle.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    text: row.displayName
                    color: Theme.text
                    font.pixelSize: 15
                    elide: Text.ElideRight
                }
                Text {
                    visible: row.hidden
                    text: "Oculta"
                    color: "#FF9800"
                    font.pixelSize: 12
                }
            }
            Switch {
                id: toggle
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                checked: !row.hidden
                onToggled: {
                    list.currentIndex = row.index
                    categories.toggle(row.index)
                    // The catalogue state answers with the new mark; until then the old one stays.
                    checked = Qt.binding(() => !row.hidden)
                }
            }
            TapHandler {
                onTapped: {
                    list.currentIndex = row.index
                    list.forceActiveFocus()
                    categories.toggle(row.index)
                }
            }
        }
        Keys.onPressed: event => {
            if (KeyMap.isActivate(event.key) && !event.isAutoRepeat && currentIndex >= 0) {
                categories.toggle(currentIndex)
                event.accepted = true
            } else if (event.key === Qt.Key_Up && currentIndex <= 0) {
                page.upFromTop()
                event.accepted = true
            }
        }
    }
}
