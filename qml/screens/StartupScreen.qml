import QtQuick
import QtQuick.Controls
import Tuvora

// The first screen: logo, spinner and the step under way while the start-up sequence decides
// between the main screen and the login form.
Rectangle {
    id: screen
    objectName: "startupScreen"
    signal goToMain()
    signal goToLogin(var dnsEntries)

    color: Theme.backgroundDeep

    StartupController {
        id: controller
        onGoToMain: screen.goToMain()
        onGoToLogin: entries => screen.goToLogin(entries)
    }
    Component.onCompleted: controller.checkSession()

    DamagedDatabaseDialog { onRecovered: controller.checkSession() }

    DiamondGradient { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 0
        AppLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 120
            width: Math.min(screen.width * 0.6, 480)
        }
        Item { width: 1; height: 32 }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 36
            // The first sign-in downloads and stores the whole catalogue behind this screen, and
            // every step redraws the window: half as many steps leave those cores to the sign-in.
            stepMs: 66
        }
        Item { width: 1; height: 16; visible: status.text !== "" }
        Label {
            id: status
            objectName: "startupStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            // The automatic sign-in's own step while it downloads a large catalogue.
            text: PlaylistProvider.progressText !== "" ? PlaylistProvider.progressText : controller.status
            color: Theme.textMuted
            font.pixelSize: 14
        }
    }
}
