import QtQuick
import QtQuick.Layouts
import Tuvora

// The main screen's top bar: the tab's icon and title, the four actions and the clock.
Item {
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
            onClicked: bar.searchClicked()
        }
        TopBarButton {
            id: syncButton
            objectName: "syncButton"
            iconName: "sync"
            tooltip: "Sincronizar"
            busy: PlaylistProvider.isLoading
            onClicked: bar.syncClicked()
        }
        TopBarButton {
            id: profileButton
            objectName: "profileButton"
            iconName: "person"
            tooltip: "Perfil"
            onClicked: bar.profileClicked()
        }
        TopBarButton {
            id: logoutButton
            objectName: "logoutButton"
            iconName: "logout"
            tooltip: "Sair"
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
