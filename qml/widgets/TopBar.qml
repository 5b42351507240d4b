import QtQuick
import QtQuick.Layouts
import Tuvora

// The main screen's top bar: the tab's icon and title, the four actions and the clock. A focus
// scope, so the main screen can tell that one of its actions has the focus.
FocusScope {
    id: bar
    objectName: "topBar"
    property string title
    property string iconName
    property alias clock: clock
    property alias searchButton: searchButton
    property alias syncButton: syncButton
    property alias profileButton: profileButton
    property alias logoutButton: logoutButton

    signal searchClicked()
    signal syncClicked()
    signal profileClicked()
    signal logoutClicked()

    // Arrow Up from a tab lands on the first action; Left and Right move along the actions.
    function focusFirst() {
        searchButton.forceActiveFocus()
    }

    height: 75

    Clock { id: clock }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        Icon { name: bar.iconName; size: 30; color: Theme.primary }
        Text {
            objectName: "topBarTitle"
            text: bar.title
            color: Theme.text
            font.pixelSize: 28
            font.bold: true
        }
        Item { Layout.fillWidth: true }
        TopBarButton {
            id: searchButton
            objectName: "searchButton"
            iconName: "search"
            tooltip: "Pesquisar"
            KeyNavigation.right: syncButton
            onClicked: bar.searchClicked()
        }
        TopBarButton {
            id: syncButton
            objectName: "syncButton"
            iconName: "sync"
            tooltip: "Sincronizar"
            busy: PlaylistProvider.isLoading
            KeyNavigation.left: searchButton
            KeyNavigation.right: profileButton
            onClicked: bar.syncClicked()
        }
        TopBarButton {
            id: profileButton
            objectName: "profileButton"
            iconName: "person"
            tooltip: "Perfil"
            KeyNavigation.left: syncButton
            KeyNavigation.right: logoutButton
            onClicked: bar.profileClicked()
        }
        TopBarButton {
            id: logoutButton
            objectName: "logoutButton"
            iconName: "logout"
            tooltip: "Sair"
            KeyNavigation.left: profileButton
            onClicked: bar.logoutClicked()
        }
        Item { Layout.preferredWidth: 8 }
        Column {
            spacing: 2
            Text {
                objectName: "clockTime"
                anchors.right: parent.right
                text: clock.timeText
                color: Theme.text
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                objectName: "clockDate"
                anchors.right: parent.right
                text: clock.dateText
                color: Theme.textMuted
                font.pixelSize: 13
            }
        }
    }
}
