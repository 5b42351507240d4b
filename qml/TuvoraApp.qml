import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuvora

// The application's root: one window, a stack of screens that starts with the start-up screen,
// and the process-wide reactions (session ended by the panel, update prompt, notices).
ApplicationWindow {
    id: app
    objectName: "tuvoraApp"
    title: Branding.windowTitle
    width: 1280
    height: 800
    minimumWidth: 860
    minimumHeight: 800
    visible: true
    visibility: Window.Windowed
    color: Theme.background
    palette.window: Theme.background
    palette.base: Theme.surface
    palette.text: Theme.text
    palette.windowText: Theme.text
    palette.button: Theme.primary
    palette.buttonText: Theme.textOnPrimary
    palette.highlight: Theme.primary
    palette.highlightedText: Theme.textOnPrimary
    palette.toolTipBase: Theme.surfaceHigh
    palette.toolTipText: Theme.text
    Behavior on color { ColorAnimation { duration: Theme.themeAnimationMs } }

    property alias navigator: stack

    // Main screen for the signed-in account, with nothing below it to go back to.
    function goToMain(fromStartup) {
        Navigation.replaceAll(mainComponent, { checkForUpdate: fromStartup === true })
    }
    // The login form with the given servers, with nothing below it to go back to.
    function showLogin(dnsEntries) {
        Navigation.replaceAll(loginComponent, { dnsEntries: dnsEntries })
    }
    function showNotice(message, durationMs) {
        notice.show(message, durationMs)
    }

    StackView {
        id: stack
        anchors.fill: parent
        focus: true
        initialItem: startupComponent
        Component.onCompleted: Navigation.stack = stack
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
        replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 } }
    }

    Component {
        id: startupComponent
        StartupScreen {
            onGoToMain: app.goToMain(true)
            onGoToLogin: entries => app.showLogin(entries)
        }
    }
    Component {
        id: loginComponent
        LoginScreen {
            onSignedIn: app.goToMain(false)
        }
    }
    Component {
        id: mainComponent
        MainScreen {
            onLoggedOut: app.showLogin(PanelInfo.effectiveDnsEntries())
        }
    }
    Component {
        id: updateComponent
        UpdateDialog {}
    }

    Connections {
        target: HeartbeatService
        function onSessionRevoked(context) {
            app.showLogin(PanelInfo.effectiveDnsEntries())
            app.showNotice(PanelInfo.revokedMessage, 5000)
        }
    }
    Connections {
        target: UpdatePrompt
        function onUpdateAvailable(context, currentVersion, version, releaseNotes, downloadUrl) {
            updateComponent.createObject(app.Overlay.overlay, {
                currentVersion: currentVersion,
                version: version,
                releaseNotes: releaseNotes,
                downloadUrl: downloadUrl
            }).open()
        }
    }

    Notice { id: notice }
}
