import QtQuick
import QtTest
import Tuvora

Item {
    id: root
    width: 400
    height: 400

    VlcVideoView {
        id: view
        anchors.fill: parent
    }

    TestCase {
        name: "VlcVideoView"
        when: windowShown

        function isBlack(image, x, y) {
            return image.red(x, y) < 16 && image.green(x, y) < 16 && image.blue(x, y) < 16
        }

        // A 16:9 picture in a square view: full width, 225 rows in the middle, black above and below.
        function test_showsThePictureFittedAndCentredOnBlack() {
            const base = testEnvironment.demoProviderUrl()
            verify(base.length > 0, "demo provider")
            const player = VlcEngine.createPlayer(VlcEngine.livePlayerId, VlcEngine.standardOptions)
            view.player = player
            player.open(base + "/live/demo/demo123/1.ts")
            tryVerify(() => view.hasPicture, 60000)
            wait(100)
            const image = grabImage(view)
            verify(isBlack(image, 200, 40), "black above the picture")
            verify(isBlack(image, 200, 360), "black below the picture")
            // The first and fourth bars of the test pattern, near the picture's bottom edge.
            verify(image.red(33, 300) > 150 && image.green(33, 300) < 100, "red bar")
            verify(image.blue(233, 300) > 150 && image.red(233, 300) < 100, "blue bar")

            player.stop()
            player.dispose()
            compare(view.player, null)
            compare(view.hasPicture, false)
        }
    }
}
