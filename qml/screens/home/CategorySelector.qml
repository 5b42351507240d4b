import QtQuick
import Tuvora

// The category selector of the Filmes, Séries and Kids pages: "Todas" and the page's categories,
// the selected one large, the following ones fading out. Left/Right step (Left at "Todas" is left to
// the main screen), a horizontal drag steps every 80 units, a click on a name selects it.
FocusScope {
    id: selector
    required property HomeTabController controller
    property var leave: direction => false
    signal focusEntered()

    readonly property var names: controller.selectorNames
    readonly property int selected: controller.selectorIndex

    implicitHeight: 48

    function takeFocus(fromAbove) {
        selector.forceActiveFocus()
        return true
    }

    onActiveFocusChanged: if (activeFocus) selector.focusEntered()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            event.accepted = selector.leave(event.key === Qt.Key_Up ? -1 : 1)
            return
        }
        const target = HomeKeys.stripKey(event.key, selected, names.length)
        if (target === HomeKeys.Unhandled)
            return
        controller.goTo(target)
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        radius: 10
        color: selector.activeFocus ? Theme.focusFill : "transparent"
        border.width: 1
        border.color: selector.activeFocus ? Qt.rgba(1, 1, 1, 0.35) : "transparent"
        Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }
        Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }

        DragHandler {
            target: null
            yAxis.enabled: false
            property real lastX: 0
            onActiveChanged: {
                lastX = 0
                if (!active)
                    selector.controller.endDrag()
            }
            onTranslationChanged: {
                selector.controller.dragBy(translation.x - lastX)
                lastX = translation.x
            }
        }

        HoverArrow {
            id: leftArrow
            objectName: "selectorLeft"
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            enabledArrow: selector.selected > 0
            onActivated: selector.controller.goTo(selector.selected - 1)
        }
        Item {
            anchors.left: leftArrow.right
            anchors.leftMargin: 8
            anchors.right: rightArrow.left
            anchors.rightMargin: 8
            height: parent.height
            clip: true
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 24
                Text {
                    objectName: "selectedName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: selector.names[selector.selected] ?? ""
                    color: Theme.text
                    font.pixelSize: 22
                    font.bold: true
                }
                // One name per category, built when the names change; a step only shows, hides
                // and fades them.
                Repeater {
                    model: selector.names
                    delegate: Text {
                        required property int index
                        required property string modelData
                        readonly property int following: index - selector.selected - 1
                        objectName: "followingName" + index
                        visible: following >= 0
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        text: modelData
                        color: Theme.text
                        font.pixelSize: 16
                        font.bold: true
                        opacity: selector.controller.followingOpacity(following)
                        TapHandler { onTapped: selector.controller.goTo(index) }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }
        HoverArrow {
            id: rightArrow
            objectName: "selectorRight"
            pointsRight: true
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            enabledArrow: selector.selected < selector.names.length - 1
            onActivated: selector.controller.goTo(selector.selected + 1)
        }
    }
}
