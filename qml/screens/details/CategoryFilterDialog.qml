import QtQuick
import QtQuick.Controls
import Tuvora

// "Filtros" of an adult category: quality, category and studio options read from the titles the
// screen shows, narrowing with every choice. "Aplicar" hands the choices to the screen; "Cancelar",
// Escape or Back leave it as it was. Closing gives the focus back to what opened the dialog.
Popup {
    id: dialog
    objectName: "filterDialog"
    property alias category: filters.category
    readonly property alias filters: filters
    property Item _returnFocus: null
    // The chip to focus when the chips are rebuilt: the one that had the focus, else the first.
    property string _focusKey
    property string _focusText

    function show() {
        const window = parent ? parent.Window.window : null
        _returnFocus = window ? window.activeFocusItem : null
        _focusKey = ""
        _focusText = ""
        filters.open()
        open()
    }

    FilterDialogState { id: filters }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside
    width: 600
    height: Math.min(implicitHeight, (parent ? parent.height : 800) - 80)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 24
    background: Rectangle { color: Theme.panel; radius: 16; border.color: Theme.divider }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
    onOpened: {
        const first = sections.count > 0 ? sections.itemAt(0).firstChip() : null
        if (first)
            first.forceActiveFocus()
        else
            applyButton.forceActiveFocus()
    }
    // After the popup has finished handing its own focus back.
    onClosed: Qt.callLater(() => { if (_returnFocus) _returnFocus.forceActiveFocus() })

    contentItem: FocusScope {
        id: scope
        implicitHeight: column.implicitHeight
        Keys.onPressed: event => {
            if (KeyMap.isBack(event.key)) {
                dialog.close()
                event.accepted = true
            } else {
                event.accepted = arrows.move(event.key)
            }
        }
        DirectionalFocus { id: arrows; scope: scope }

        Column {
            id: column
            width: parent.width
            spacing: 18

            Item {
                width: parent.width; height: 40
                Row {
                    spacing: 10
                    anchors.verticalCenter: parent.verticalCenter
                    Icon { name: "filter_list"; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: "Filtros"; color: Theme.text; font.pixelSize: 20; font.bold: true }
                }
                DetailChip {
                    objectName: "clearAllButton"
                    visible: filters.hasSelection
                    anchors.right: parent.right
                    primary: true
                    text: "Limpar tudo"
                    onActivated: {
                        dialog._focusKey = ""
                        filters.clearAll()
                    }
                }
            }

            Repeater {
                id: sections
                model: filters.sections
                Column {
                    id: sectionColumn
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 10
                    Text { text: sectionColumn.modelData.title; color: Theme.textMuted; font.pixelSize: 15; font.bold: true }
                    function firstChip() { return chips.count > 0 ? chips.itemAt(0) : null }
                    Flow {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            id: chips
                            model: sectionColumn.modelData.options
                            onItemAdded: (chipIndex, chip) => {
                                const wanted = dialog._focusKey === ""
                                    ? sectionColumn.index === 0 && chipIndex === 0
                                    : dialog._focusKey === sectionColumn.modelData.key && dialog._focusText === chip.text
                                if (wanted && dialog.visible)
                                    chip.forceActiveFocus()
                            }
                            DetailChip {
                                required property var modelData
                                objectName: "filterChip_" + modelData.text
                                text: modelData.text
                                selected: modelData.selected
                                onActivated: {
                                    dialog._focusKey = sectionColumn.modelData.key
                                    dialog._focusText = modelData.text
                                    filters.choose(sectionColumn.modelData.key, modelData.text)
                                }
                            }
                        }
                    }
                }
            }

            Text {
                visible: sections.count === 0
                text: "Nenhum filtro disponível para estes títulos."
                color: Theme.textMuted
                font.pixelSize: 15
            }

            Row {
                anchors.right: parent.right
                spacing: 12
                DetailChip {
                    objectName: "cancelButton"
                    text: "Cancelar"
                    onActivated: dialog.close()
                }
                DetailChip {
                    id: applyButton
                    objectName: "applyButton"
                    primary: true
                    text: "Aplicar"
                    onActivated: {
                        filters.apply()
                        dialog.close()
                    }
                }
            }
        }
    }
}
