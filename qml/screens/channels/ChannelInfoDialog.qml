import QtQuick
import QtQuick.Controls
import Tuvora

// "Informações do Canal": the channel's record as captions over values, the stream address with
// the account password hidden, and whether its group counts as adult.
Dialog {
    id: dialog

    required property ChannelsTabController controller
    property var entry: ({})
    readonly property bool adult: LiveTv.isAdultCategory(entry.group_title ?? "")

    // Where the focus goes back to when the dialog closes.
    property Item returnFocus: null

    function show(channel) {
        entry = channel
        returnFocus = parent ? parent.Window.activeFocusItem : null
        open()
    }

    title: "Informações do Canal"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(520, (parent ? parent.width : 520) - 40)
    // As tall as the record, scrolling only when the window is shorter.
    contentHeight: infoColumn.implicitHeight
    height: Math.min(implicitHeight, (parent ? parent.height : 560) - 40)
    onClosed: if (returnFocus) returnFocus.forceActiveFocus()
    standardButtons: Dialog.NoButton
    background: Rectangle { color: Theme.surface; radius: 10 }
    header: Text {
        text: dialog.title
        color: Theme.text
        font.bold: true
        font.pixelSize: 18
        padding: 16
    }
    footer: Item {
        implicitHeight: 56
        TextButton {
            objectName: "closeInfoButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Fechar"
            focus: true
            onClicked: dialog.close()
        }
    }

    component InfoRow: Column {
        property string caption
        property string value
        property int lines: 1
        width: parent.width
        spacing: 2
        Text { text: parent.caption; color: Theme.textMuted; font.bold: true; font.pixelSize: 11 }
        Text {
            width: parent.width
            text: parent.value
            color: Theme.text
            font.pixelSize: 14
            wrapMode: parent.lines > 1 ? Text.WrapAnywhere : Text.NoWrap
            maximumLineCount: parent.lines
            elide: Text.ElideRight
        }
    }

    ScrollView {
        anchors.fill: parent

        DesktopFlickable {
            contentWidth: width
            contentHeight: infoColumn.height

            Column {
                id: infoColumn
                width: parent.width
                spacing: 12
                InfoRow { caption: "Nome"; value: dialog.entry.name ?? "" }
                InfoRow {
                    caption: "Categoria"
                    value: (dialog.entry.group_title ?? "") !== "" ? dialog.entry.group_title : "(sem categoria)"
                }
                InfoRow { caption: "Stream ID"; value: dialog.entry.stream_id ?? "" }
                InfoRow { caption: "Tipo"; value: dialog.entry.content_type ?? "" }
                InfoRow { caption: "Favorito"; value: dialog.entry.is_favorite === 1 ? "Sim" : "Não" }
                InfoRow {
                    visible: (dialog.entry.logo_url ?? "") !== ""
                    caption: "Logo URL"
                    value: dialog.entry.logo_url ?? ""
                    lines: 3
                }
                InfoRow {
                    caption: "Stream URL"
                    value: dialog.controller.maskedStreamUrl(dialog.entry.stream_url ?? "")
                    lines: 3
                }
                Rectangle {
                    width: parent.width
                    height: verdict.implicitHeight + 20
                    radius: 6
                    color: dialog.adult ? Qt.rgba(0.8, 0.1, 0.1, 0.25) : Qt.rgba(0.1, 0.7, 0.3, 0.2)
                    border.color: dialog.adult ? "#E53935" : "#43A047"
                    Row {
                        id: verdict
                        anchors.centerIn: parent
                        spacing: 8
                        Icon {
                            name: dialog.adult ? "warning" : "check_circle"
                            size: 20
                            color: dialog.adult ? "#E53935" : "#43A047"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: dialog.adult ? "Categoria ADULTA - deve ser bloqueada" : "Categoria SEGURA - pode aparecer"
                            color: Theme.text
                            font.pixelSize: 13
                        }
                    }
                }
            }
        }
    }
}
