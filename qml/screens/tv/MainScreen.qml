import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tuvora

// The signed-in user's home: sidebar of eight tabs, top bar, and the tab area. It runs the
// heartbeat while it exists and hands the window to the live tab's full screen.
//
// Keyboard contract of a tab page (every page of the stack below follows it):
// - it offers its focus call, which puts the focus on the tab's default item: requestDefaultFocus()
//   for the live tab, requestFocus() for the football tab, resetFocus() for the others. A page
//   with nothing to focus leaves the focus where it is, and the sidebar item keeps it.
// - it leaves unaccepted the keys it has no use for, so they reach the content column: Arrow Up at
//   its top edge (to the top bar), Arrow Left at its left edge (to the sidebar), and Escape or Back
//   when nothing of its own (a row, a dialog, a search) is open to close (to the sidebar).
// Arrow Right on a sidebar item and Arrow Down on the top bar call the current tab's focus call.
FocusScope {
    id: screen
    objectName: "mainScreen"
    // Run the update check after the first frame (start-up path only).
    property bool checkForUpdate: false
    property int currentIndex: 0
    property bool fullscreen: false
    // Tests replace these to answer the PIN gate and the logout question themselves.
    property var pinGate: done => PinGate.showPinGateDialog(Overlay.overlay, PlaylistProvider.adultPin, done)
    property var confirmLogout: done => {
        const dialog = confirmComponent.createObject(Overlay.overlay)
        dialog.answered.connect(done)
        dialog.open()
    }

    // The session ended here (a logout, or the local data started afresh after damage): the login
    // form takes the place of every screen.
    signal loggedOut()
    signal searchRequested()
    signal profileRequested()

    onSearchRequested: Navigation.push(searchComponent, { onLiveChannel: screen._onLiveChannelSelected })
    onProfileRequested: profileComponent.createObject(Overlay.overlay).open()

    readonly property var tabs: [
        { label: "Home", icon: "home" },
        { label: "Filmes", icon: "video_library" },
        { label: "Séries", icon: "movie" },
        { label: "Kids", icon: "child_care" },
        { label: "Canais", icon: "live_tv" },
        { label: "Futebol", icon: "sports_soccer" },
        { label: "+18", icon: "explicit" },
        { label: "Configurações", icon: "settings" }
    ]
    readonly property int contentWidth: ShellLayout.contentWidth(width)
    readonly property int sideMargin: ShellLayout.sideMargin(width)
    readonly property bool lowWindow: height < 600
    // The live tab once built, for the calls made on it after a tab change.
    property Item channelsTab: null

    function sidebarItem(index) {
        return sidebarItems.itemAt(index)
    }
    function focusSidebar() {
        sidebarItem(currentIndex).forceActiveFocus()
    }
    // Into the current tab at its default focus; the sidebar keeps the focus when the tab has none.
    function focusCurrentTab() {
        const tab = stack.itemAt(currentIndex)
        // A tab change leaves the settings tab's focus alone; a key asking for it does not.
        if (currentIndex === 7 && tab && tab.resetFocus)
            tab.resetFocus()
        else
            _focusTab(currentIndex)
        if (!tab || !tab.activeFocus)
            focusSidebar()
    }

    function _onTabTap(index) {
        if (index === 6 && currentIndex !== 6) {
            pinGate(ok => {
                if (ok)
                    _switchTo(index)
                else
                    focusSidebar()
            })
            return
        }
        _switchTo(index)
    }

    function _switchTo(index) {
        if (currentIndex === 4 && index !== 4 && channelsTab)
            channelsTab.stopEmbeddedPlayer()
        currentIndex = index
        console.log("[MainScreen] Tab " + index + " " + tabs[index].label)
        _afterNextFrame(() => _focusTab(index))
    }

    function _focusTab(index) {
        const tab = stack.itemAt(index)
        if (!tab)
            return
        if (index === 4)
            tab.requestDefaultFocus()
        else if (index === 5)
            tab.requestFocus()
        else if (index !== 7)
            tab.resetFocus()
    }

    // A live channel chosen in search: straight to the live tab, no PIN and no player stop.
    function _onLiveChannelSelected(channel) {
        if (currentIndex !== 4)
            currentIndex = 4
        _afterNextFrame(() => {
            if (channelsTab)
                channelsTab.playChannel(channel)
        })
    }

    function _afterNextFrame(action) {
        frameActions.push(action)
        frameTimer.restart()
    }
    property var frameActions: []

    function _setFullscreen(on) {
        fullscreen = on
        const window = screen.Window.window
        if (!window)
            return
        if (on)
            window.showFullScreen()
        else if (window.visibility === Window.FullScreen)
            window.showNormal()
    }

    function _logout() {
        confirmLogout(confirmed => {
            if (confirmed)
                logoutProcedure()
        })
    }

    // The logout after a confirmation, shared by the top bar and the settings tab: the account is
    // signed out, then loggedOut() asks for the login form in place of every screen.
    function logoutProcedure() {
        logoutWatcher.enabled = true
        PlaylistProvider.startLogout()
    }

    // The window reached its next frame: run what waited for it, if the screen still exists.
    Timer {
        id: frameTimer
        interval: 0
        onTriggered: {
            const actions = screen.frameActions
            screen.frameActions = []
            for (const action of actions)
                action()
        }
    }

    Connections {
        id: logoutWatcher
        target: PlaylistProvider
        enabled: false
        function onLogoutFinished() {
            logoutWatcher.enabled = false
            screen.loggedOut()
        }
    }

    // A sync started anywhere (top bar, live tab, settings) that fails says so on screen.
    Connections {
        target: PlaylistProvider
        function onSyncFinished(succeeded, failure) {
            if (!succeeded && failure !== "")
                syncNotice.show("A sincronização falhou: " + failure, 6000)
        }
    }

    Connections {
        target: screen.channelsTab
        ignoreUnknownSignals: true
        function onIsFullscreenChanged() {
            screen._setFullscreen(screen.channelsTab.isFullscreen)
        }
    }

    // The full-window player plays alone: opening it is leaving the live tab's player.
    Connections {
        target: Navigation
        function onPlayerOpening() {
            if (screen.channelsTab)
                screen.channelsTab.stopEmbeddedPlayer()
        }
    }

    Connections {
        target: screen.Window.window
        ignoreUnknownSignals: true
        function onVisibilityChanged(visibility) {
            if (screen.fullscreen && visibility !== Window.FullScreen) {
                screen.fullscreen = false
                if (screen.channelsTab)
                    screen.channelsTab.exitFullscreen()
            }
        }
    }

    Component.onCompleted: {
        _afterNextFrame(() => {
            console.log("[MainScreen] Shown")
            HeartbeatService.start(screen)
            SearchCatalogue.prepare()
            if (screen.checkForUpdate)
                UpdatePrompt.checkAndMaybeShowUpdate(screen)
        })
        sidebarItem(0).forceActiveFocus()
    }
    Component.onDestruction: HeartbeatService.stop()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.backgroundDeep }
            GradientStop { position: 1; color: Theme.background }
        }
    }

    Column {
        id: sidebar
        objectName: "sidebar"
        visible: !screen.fullscreen
        x: screen.sideMargin
        width: ShellLayout.sidebarWidth
        anchors.verticalCenter: parent.verticalCenter
        spacing: screen.lowWindow ? 4 : 8

        AppLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: screen.lowWindow ? 52 : 72
            height: width
        }
        Item { width: 1; height: screen.lowWindow ? 12 - sidebar.spacing : 24 - sidebar.spacing }
        Repeater {
            id: sidebarItems
            model: screen.tabs
            delegate: SidebarItem {
                required property var modelData
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                iconName: modelData.icon
                current: index === screen.currentIndex
                compact: screen.lowWindow
                KeyNavigation.up: index > 0 ? sidebarItems.itemAt(index - 1) : null
                KeyNavigation.down: index < 7 ? sidebarItems.itemAt(index + 1) : null
                Keys.onRightPressed: screen.focusCurrentTab()
                onActivated: i => screen._onTabTap(i)
            }
        }
    }

    FocusScope {
        id: content
        objectName: "contentColumn"
        x: screen.fullscreen ? 0 : screen.sideMargin + ShellLayout.sidebarWidth
        width: screen.fullscreen ? screen.width : screen.contentWidth
        height: screen.height

        // Keys that nothing inside handled: Arrow Left and Escape go back to the sidebar (never
        // sideways), Arrow Up from the tab reaches the top bar and Arrow Down leaves it for the tab.
        Keys.onPressed: event => {
            if (screen.fullscreen)
                return
            if (event.key === Qt.Key_Left || KeyMap.isBack(event.key)) {
                screen.focusSidebar()
            } else if (event.key === Qt.Key_Up && !topBar.activeFocus) {
                topBar.focusFirst()
            } else if (event.key === Qt.Key_Down && topBar.activeFocus) {
                screen.focusCurrentTab()
            } else {
                return
            }
            event.accepted = true
        }

        TopBar {
            id: topBar
            visible: !screen.fullscreen
            width: parent.width
            title: screen.tabs[screen.currentIndex].label
            iconName: screen.tabs[screen.currentIndex].icon
            onSearchClicked: screen.searchRequested()
            onSyncClicked: PlaylistProvider.startSync()
            onProfileClicked: screen.profileRequested()
            onLogoutClicked: screen._logout()
        }

        LazyIndexedStack {
            id: stack
            objectName: "tabStack"
            focus: true
            y: screen.fullscreen ? 0 : topBar.height
            width: parent.width
            height: screen.fullscreen ? parent.height : parent.height - topBar.height - 38
            currentIndex: screen.currentIndex
            onPageLoaded: (index, page) => {
                if (index === 4)
                    screen.channelsTab = page
            }
            pages: [
                Component { HomeTab { filter: "all" } },
                Component { HomeTab { filter: "movies" } },
                Component { HomeTab { filter: "series" } },
                Component { HomeTab { filter: "kids" } },
                Component { ChannelsTab {} },
                Component { FootballTabTv {} },
                Component { HomeTab { filter: "adult" } },
                Component { SettingsTab { onLogoutConfirmed: screen.logoutProcedure() } }
            ]
        }
    }

    // Damage can be met long after the start (a sync or a favourite meets a bad page): starting
    // afresh leaves the account behind with the damaged file, so the login form follows.
    DamagedDatabaseDialog { onRecovered: screen.loggedOut() }

    Notice {
        id: syncNotice
        objectName: "syncNotice"
    }

    Component {
        id: searchComponent
        SearchPage {}
    }
    Component {
        id: profileComponent
        ProfileSheet {}
    }
    Component {
        id: confirmComponent
        ConfirmDialog {
            heading: "Sair"
            message: "Deseja sair da conta?"
            cancelText: "Cancelar"
            confirmText: "Sair"
        }
    }
}
