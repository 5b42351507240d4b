import QtQuick
import QtQuick.Controls
import Tuvora

// showProfileSheet: the account as the IPTV server reports it, in a sheet that slides up from the
// bottom of the window. Escape or a click outside closes it; closing drops what it fetched.
Popup {
    id: sheet
    objectName: "profileSheet"
    property alias controller: profile

    parent: Overlay.overlay
    width: Math.min(parent.width, 560)
    height: Math.min(parent.height - 40, content.implicitHeight + 48)
    x: (parent.width - width) / 2
    y: parent.height - height
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 12
    Overlay.modal: Rectangle { color: "transparent" }
    // What had the focus before the sheet opened gets it back when it closes.
    property Item _returnFocus: null
    onAboutToShow: _returnFocus = parent.Window.activeFocusItem
    onClosed: {
        if (_returnFocus)
            _returnFocus.forceActiveFocus()
        destroy()
    }
    Component.onCompleted: profile.load()

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent.height; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: sheet.parent.height; duration: 200; easing.type: Easing.InCubic }
    }

    background: Rectangle {
        color: Theme.surface
        radius: 20
        // Square bottom corners: the sheet stands on the window's edge.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: parent.color }
    }

    ProfileController {
        id: profile
        provider: PlaylistProvider
    }

    contentItem: Column {
        id: content
        spacing: 14

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 5
            radius: 3
            color: Theme.textFaint
        }

        Spinner {
            objectName: "profileSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: profile.loading
        }

        Column {
            objectName: "profileFailed"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !profile.loading && profile.failed
            spacing: 12
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "error_outline"; size: 48; color: Theme.error }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Não foi possível carregar o perfil"
                color: Theme.text
                font.pixelSize: 16
            }
            TextButton {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Tentar novamente"
                iconName: "refresh"
                focus: visible
                onClicked: profile.load()
            }
        }

        Column {
            objectName: "profileLoaded"
            width: parent.width
            visible: !profile.loading && !profile.failed
            spacing: 12

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                radius: 36
                color: Theme.surfaceHigh
                Icon { anchors.centerIn: parent; name: "person"; size: 40; color: Theme.textMuted }
            }
            Text {
                objectName: "profileUsername"
                anchors.horizontalCenter: parent.horizontalCenter
                text: profile.username
                color: Theme.text
                font.pixelSize: 20
                font.bold: true
            }
            Rectangle {
                objectName: "statusBadge"
                readonly property color tint: profile.active ? "#4CAF50" : Theme.error
                anchors.horizontalCenter: parent.horizontalCenter
                width: statusLabel.implicitWidth + 24
                height: 26
                radius: 13
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.18)
                Text {
                    id: statusLabel
                    anchors.centerIn: parent
                    text: profile.statusText
                    color: parent.tint
                    font.pixelSize: 13
                    font.bold: true
                }
            }
            ProfileLine { label: "Vencimento"; value: profile.expiryText }
            Text {
                objectName: "daysRemaining"
                visible: profile.hasExpiry
                anchors.horizontalCenter: parent.horizontalCenter
                text: profile.daysText
                color: ({ red: Theme.error, orange: "#FF9800", yellow: "#FFEB3B", green: "#4CAF50" })[profile.daysTone]
                       || Theme.textMuted
                font.pixelSize: 14
                font.bold: true
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            ProfileLine { label: "Servidor"; value: profile.serverUrl }
            ProfileLine { label: "Conexões máx."; value: profile.maxConnections }
            ProfileLine { label: "Conexões ativas"; value: profile.activeConnections }
        }
    }

    component ProfileLine: Item {
        property string label
        property string value
        width: parent.width
        height: 26
        Text { text: parent.label; color: Theme.textMuted; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 140)
            horizontalAlignment: Text.AlignRight
            text: parent.value
            color: Theme.text
            font.pixelSize: 14
            elide: Text.ElideMiddle
        }
    }
}
