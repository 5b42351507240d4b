import QtQuick
import QtQuick.Controls
import Tuvora

// "Categorias Ocultas": the account's live, film and series groups in three tabs, each hidden or
// shown with its switch. Left/Right choose the tab, Down enters its list, Up from the list's top
// returns to the tabs, Escape goes back.
FocusScope {
    id: screen
    objectName: "hiddenCategoriesScreen"
    property int currentTab: 0
    readonly property var tabs: [
        { label: "Canais", type: "live" },
        { label: "Filmes", type: "movie" },
        { label: "Séries", type: "series" }
    ]

    function currentList() {
        return pages.itemAt(currentTab)
    }

    Keys.onPressed: event => {
        if (KeyMap.isBack(event.key)) {
            Navigation.pop()
            event.accepted = true
        }
    }
    Component.onCompleted: tabButtons.itemAt(0).forceActiveFocus()

    Rectangle { anchors.fill: parent; color: Theme.background }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 18

        Row {
            spacing: 12
            TopBarButton {
                objectName: "hiddenBackButton"
                iconName: "arrow_back"
                tooltip: "Voltar"
                onClicked: Navigation.pop()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Categorias Ocultas"
                color: Theme.text
                font.pixelSize: 26
                font.bold: true
            }
        }

        Row {
            spacing: 10
            Repeater {
                id: tabButtons
                model: screen.tabs
                delegate: SearchChip {
                    required property int index
                    required property var modelData
                    objectName: "hiddenTab" + index
                    text: modelData.label
                    selected: screen.currentTab === index
                    onActivated: screen.currentTab = index
                    onActiveFocusChanged: if (activeFocus) screen.currentTab = index
                    Keys.onLeftPressed: event => { if (index > 0) tabButtons.itemAt(index - 1).forceActiveFocus() }
                    Keys.onRightPressed: event => { if (index < 2) tabButtons.itemAt(index + 1).forceActiveFocus() }
                    Keys.onDownPressed: {
                        const list = screen.currentList().list
                        if (list.count > 0) {
                            if (list.currentIndex < 0)
                                list.currentIndex = 0
                            list.forceActiveFocus()
                        }
                    }
                }
            }
        }

        Item {
            width: column.width
            height: column.height - y
            Repeater {
                id: pages
                model: screen.tabs
                delegate: HiddenCategoryList {
                    required property int index
                    required property var modelData
                    objectName: "hiddenList" + modelData.type
                    anchors.fill: parent
                    visible: screen.currentTab === index
                    contentType: modelData.type
                    onUpFromTop: tabButtons.itemAt(index).forceActiveFocus()
                }
            }
        }
    }
}
