import QtQuick
import QtTest
import Tuvora

// The root's answer to a session ended by the provider panel: the login form in place of every
// screen and the notice for five seconds.
Item {
    id: root

    Component {
        id: appComponent
        TuvoraApp {}
    }

    TestCase {
        name: "TuvoraApp"
        when: windowShown

        function test_sessionEndedByThePanel() {
            const app = createTemporaryObject(appComponent, root)
            verify(app)
            HeartbeatService.sessionRevoked(app)
            tryVerify(() => app.navigator.currentItem && app.navigator.currentItem.objectName === "loginScreen")
            compare(app.navigator.depth, 1)
            const notice = findChild(app.contentItem, "notice")
            verify(notice.shown)
            compare(notice.text, "Sessão encerrada pelo provedor.")
            wait(200)
            verify(notice.shown)
        }
    }
}
