import QtQuick
import Tuvora

// Shown when every reconnect attempt of a live channel failed: a no-signal mark, the sentence and
// "Tentar novamente", which takes the focus as soon as the panel shows.
Column {
    id: panel

    signal retry()

    spacing: 16
    onVisibleChanged: if (visible) retryButton.forceActiveFocus()

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "signal_wifi_off"
        size: 64
        color: Theme.textMuted
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Não foi possível reconectar ao canal."
        color: Theme.text
        font.pixelSize: 18
    }
    TextButton {
        id: retryButton
        objectName: "retryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        filled: true
        iconName: "refresh"
        text: "Tentar novamente"
        onClicked: panel.retry()
    }
}
