import QtQuick
import QtQuick.Controls
import Tuvora

// "Informações de stream": the lookup that was made and every copy of the title with its technical
// data, rising from the bottom. The URLs show asterisks for the password; copying takes the full
// URL. Closing gives the focus back to what opened the sheet.
Popup {
    id: sheet
    objectName: "streamInfoSheet"
    // The copies' owner (a film or adult page controller): streamBlocks() and copyUrl(index).
    property var controller
    property string lookupLabel
    property string lookupValue
    property string matchLabel
    property string matchValue
    property color matchColor: "#4CAF50"
    property var blocks: []
    property Item _returnFocus: null

    function show() {
        blocks = controller.streamBlocks()
        const window = parent ? parent.Window.window : null
        _returnFocus = window ? window.activeFocusItem : null
        open()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside
    width: parent ? parent.width : 800
    // Explicit, or the popup keeps the height it was squeezed to while sliding in from below.
    height: implicitHeight
    x: 0
    y: parent ? parent.height - height : 0
    padding: 0
    background: Rectangle { color: Theme.panel; radius: 18; Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 18; color: Theme.panel } }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 250; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "y"; to: sheet.parent ? sheet.parent.height : 0; duration: 200; easing.type: Easing.InCubic } }
    onOpened: {
        // The slide leaves a fixed position behind; the sheet must follow its content's height.
        y = Qt.binding(() => parent ? parent.height - height : 0)
        closeButton.forceActiveFocus()
    }
    // After the popup has finished handing its own focus back.
    onClosed: Qt.callLater(() => { if (_returnFocus) _returnFocus.forceActiveFocus() })

    contentItem: FocusScope {
        id: scope
        implicitHeight: column.implicitHeight + 32
        Keys.onPressed: event => {
            if (KeyMap.isBack(event.key)) {
                sheet.close()
                event.accepted = true
            } else {
                event.accepted = arrows.move(event.key)
            }
        }
        DirectionalFocus { id: arrows; scope: scope }

        Column {
            id: column
            x: 28; y: 12
            width: parent.width - 56
            spacing: 12

            Rectangle { width: 48; height: 5; radius: 3; color: Theme.surfaceHigh; anchors.horizontalCenter: parent.horizontalCenter }
            Item {
                width: parent.width; height: 44
                Row {
                    spacing: 10
                    anchors.verticalCenter: parent.verticalCenter
                    Icon { name: "info"; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: "Informações de stream"; color: Theme.text; font.pixelSize: 20; font.bold: true }
                }
                DetailChip {
                    id: closeButton
                    objectName: "sheetCloseButton"
                    anchors.right: parent.right
                    icon: "close"
                    onActivated: sheet.close()
                }
            }
            InfoRow { label: sheet.lookupLabel; value: sheet.lookupValue; valueWidth: column.width - 130 }
            InfoRow {
                objectName: "matchRow"
                visible: sheet.matchValue !== ""
                label: sheet.matchLabel; value: sheet.matchValue; valueColor: sheet.matchColor
                valueWidth: column.width - 130
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }

            Flickable {
                id: list
                width: parent.width
                height: Math.min(blockColumn.implicitHeight, (sheet.parent ? sheet.parent.height : 800) / 2)
                contentHeight: blockColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: blockColumn
                    width: list.width
                    spacing: 16
                    Repeater {
                        model: sheet.blocks
                        delegate: Column {
                            id: block
                            required property var modelData
                            required property int index
                            width: list.width
                            spacing: 6
                            Row {
                                spacing: 8
                                Rectangle {
                                    visible: block.modelData.active
                                    width: activeText.implicitWidth + 12; height: 20; radius: 4; color: Theme.primary
                                    anchors.verticalCenter: parent.verticalCenter
                                    Text { id: activeText; anchors.centerIn: parent; text: "ATIVO"; color: "white"; font.pixelSize: 11; font.bold: true }
                                }
                                Text {
                                    width: list.width - 80
                                    text: block.modelData.label + "  ·  " + block.modelData.name
                                    color: Theme.text; font.pixelSize: 15; font.bold: block.modelData.active
                                    elide: Text.ElideRight
                                }
                            }
                            InfoRow { label: "Grupo"; value: block.modelData.group; valueWidth: list.width - 130 }
                            InfoRow { label: "Stream ID"; value: block.modelData.streamId; valueWidth: list.width - 130 }
                            InfoRow { visible: block.modelData.added !== ""; label: "Adicionado"; value: block.modelData.added; valueWidth: list.width - 130 }
                            Row {
                                spacing: 8
                                InfoRow { label: "URL"; value: block.modelData.url; maximumLineCount: 3; valueWidth: list.width - 190 }
                                DetailChip {
                                    objectName: "copyUrlButton"
                                    icon: "content_copy"
                                    onActivated: {
                                        sheet.controller.copyUrl(block.index)
                                        notice.show("URL copiada!", 2000)
                                    }
                                    onActiveFocusChanged: if (activeFocus) arrows.ensureVisible(list, this)
                                }
                            }
                        }
                    }
                }
            }
        }
        Notice { id: notice }
    }
}
