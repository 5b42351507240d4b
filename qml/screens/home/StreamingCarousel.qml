import QtQuick
import Tuvora

// The start page's "STREAMINGS" row: a white card with the logo of each service the catalogue has
// categories for. Enter or a click opens the service's films and series.
FocusScope {
    id: strip
    property StreamingServiceModel services
    property int currentIndex: 0
    property var leave: direction => false
    signal openService(int index)
    signal focusEntered()

    readonly property int count: services ? services.count : 0
    readonly property alias list: list
    readonly property real leading: 16
    readonly property real trailing: 44

    implicitHeight: count > 0 ? header.height + 12 + list.height : 0
    visible: count > 0

    function takeFocus(fromAbove) {
        if (count === 0)
            return false
        list.forceActiveFocus()
        return true
    }
    function scrollTo(offset, duration) {
        const maximum = Math.max(0, list.contentWidth + leading + trailing - list.width)
        scroll.to = Math.max(0, Math.min(offset, maximum)) - leading
        scroll.duration = duration
        scroll.restart()
    }

    onActiveFocusChanged: if (activeFocus) strip.focusEntered()

    SectionHeader {
        id: header
        x: 16
        title: "Streamings"
    }

    DesktopListView {
        id: list
        objectName: "streamingList"
        anchors.top: header.bottom
        anchors.topMargin: 12
        width: parent.width
        height: 90
        orientation: ListView.Horizontal
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        leftMargin: strip.leading
        rightMargin: strip.trailing
        spacing: 10
        model: strip.services
        delegate: Rectangle {
            id: card
            required property int index
            required property string name
            required property string logo
            required property string tint
            readonly property bool focused: list.activeFocus && strip.currentIndex === index
            width: 160
            height: 90
            radius: 12
            color: "white"
            border.width: focused ? 3 : 0
            border.color: Theme.focusBorder
            Rectangle {
                // The soft glow under the mouse, a dark shadow otherwise.
                anchors.fill: parent
                anchors.margins: -4
                z: -1
                radius: 16
                color: cardHover.hovered ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(0, 0, 0, 0.5)
                Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }
            }
            Image {
                anchors.fill: parent
                anchors.margins: 10
                // A tinted logo is painted in that one colour.
                source: card.tint !== "" ? "image://tinted/" + card.tint + "/" + card.logo
                                         : "qrc:/Tuvora/" + card.logo
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
            HoverHandler { id: cardHover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: strip.openService(card.index) }
        }
        Keys.onPressed: event => {
            if (KeyMap.isSelect(event.key)) {
                if (strip.currentIndex < strip.count)
                    strip.openService(strip.currentIndex)
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                event.accepted = strip.leave(event.key === Qt.Key_Up ? -1 : 1)
                return
            }
            const target = HomeKeys.stripKey(event.key, strip.currentIndex, strip.count)
            if (target === HomeKeys.Unhandled)
                return
            if (target !== strip.currentIndex) {
                strip.currentIndex = target
                strip.scrollTo(target * 170 + strip.leading - strip.trailing, 300)
            }
            event.accepted = true
        }
        NumberAnimation {
            id: scroll
            target: list
            property: "contentX"
            easing.type: Easing.InOutQuad
        }
    }
    RoundChevron {
        diameter: 36
        anchors.left: list.left
        anchors.leftMargin: 4
        anchors.verticalCenter: list.verticalCenter
        visible: list.contentX > -strip.leading + 1
        onClicked: strip.scrollTo(list.contentX + strip.leading - 510, 350)
    }
    RoundChevron {
        diameter: 36
        pointsRight: true
        anchors.right: list.right
        anchors.rightMargin: 4
        anchors.verticalCenter: list.verticalCenter
        visible: list.contentX + strip.leading < list.contentWidth + strip.trailing - list.width - 1
        onClicked: strip.scrollTo(list.contentX + strip.leading + 510, 350)
    }
}
