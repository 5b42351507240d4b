import QtQuick
import Tuvora

// One category of a home page: its title line (opens the whole category), up to ten posters and a
// see-all card. Left/Right move along the row, Up goes to the title, Down leaves the row.
FocusScope {
    id: row
    property string title
    property PosterGroupModel cards
    property int currentIndex: 0
    // Asked for the next section in a direction (-1 up, 1 down); true when it took the focus.
    property var leave: direction => false
    signal openCard(int index)
    signal openCategory()
    // The title or the posters took the focus: the page brings the row into view.
    signal focusEntered()

    readonly property int cardCount: cards ? cards.count : 0
    readonly property alias titleLine: titleLine
    readonly property alias list: list
    readonly property real step: 158
    readonly property real leading: 22
    readonly property real trailing: 44

    implicitHeight: titleLine.height + list.height

    // From above the title takes the focus, from below the posters.
    function takeFocus(fromAbove) {
        if (fromAbove)
            titleLine.forceActiveFocus()
        else
            list.forceActiveFocus()
        return true
    }
    function scrollTo(offset, duration) {
        const maximum = Math.max(0, list.contentWidth + leading + trailing - list.width)
        scroll.to = Math.max(0, Math.min(offset, maximum)) - leading
        scroll.duration = duration
        scroll.restart()
    }
    function moveTo(index) {
        currentIndex = index
        scrollTo(index * step + leading - trailing, 300)
    }
    function activate(index) {
        if (index < cardCount)
            row.openCard(index)
        else
            row.openCategory()
    }

    onCardsChanged: {
        currentIndex = 0
        list.contentX = -leading
    }
    onActiveFocusChanged: if (activeFocus) row.focusEntered()

    Item {
        id: titleLine
        objectName: "rowTitle"
        x: 16
        width: Math.min(row.width - 32, titleText.implicitWidth + chevron.width + 28)
        height: 40
        activeFocusOnTab: true

        FocusFrame { radius: 8 }
        Text {
            id: titleText
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - 90)
            text: row.title
            color: Theme.text
            font.pixelSize: 20
            font.bold: true
            elide: Text.ElideRight
        }
        Icon {
            id: chevron
            anchors.left: titleText.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.primary
            size: 26
        }
        TapHandler { onTapped: row.openCategory() }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        Keys.onPressed: event => {
            if (KeyMap.isSelect(event.key)) {
                row.openCategory()
                event.accepted = true
            } else if (event.key === Qt.Key_Down) {
                list.forceActiveFocus()
                event.accepted = true
            } else if (event.key === Qt.Key_Up) {
                event.accepted = row.leave(-1)
            }
        }
    }

    DesktopListView {
        id: list
        objectName: "rowCards"
        anchors.top: titleLine.bottom
        width: parent.width
        height: 256
        orientation: ListView.Horizontal
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        leftMargin: row.leading
        rightMargin: row.trailing
        cacheBuffer: 316
        model: row.cards
        delegate: PosterCell {
            required property int index
            required name
            required imageUrl
            required imageWhole
            width: 150
            height: 256
            imageHeight: 210
            focused: list.activeFocus && row.currentIndex === index
            onClicked: row.openCard(index)
        }
        // Cards 150 wide with 4 on each side: one every 158.
        spacing: 8
        footer: Item {
            width: 158
            height: 256
            Rectangle {
                x: 8
                width: 150
                height: 210
                radius: 8
                color: Theme.surface
                border.width: 3
                border.color: list.activeFocus && row.currentIndex === row.cardCount ? "white" : "transparent"
                Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
                Column {
                    anchors.centerIn: parent
                    spacing: 6
                    Icon { name: "add"; size: 40; anchors.horizontalCenter: parent.horizontalCenter }
                    Text { text: "Ver todos"; color: Theme.textMuted; font.pixelSize: 14 }
                }
                TapHandler { onTapped: row.openCategory() }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        Keys.onPressed: event => {
            if (KeyMap.isSelect(event.key)) {
                row.activate(row.currentIndex)
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Up) {
                titleLine.forceActiveFocus()
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Down) {
                event.accepted = row.leave(1)
                return
            }
            const target = HomeKeys.stripKey(event.key, row.currentIndex, row.cardCount + 1)
            if (target === HomeKeys.Unhandled)
                return
            if (target !== row.currentIndex)
                row.moveTo(target)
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
        objectName: "rowLeftChevron"
        anchors.left: list.left
        anchors.leftMargin: 6
        y: list.y + 105 - height / 2
        visible: list.contentX > -row.leading + 1
        onClicked: row.scrollTo(list.contentX + row.leading - 474, 350)
    }
    RoundChevron {
        objectName: "rowRightChevron"
        pointsRight: true
        anchors.right: list.right
        anchors.rightMargin: 6
        y: list.y + 105 - height / 2
        visible: list.contentX + row.leading < list.contentWidth + row.leading + row.trailing - list.width - 1
        onClicked: row.scrollTo(list.contentX + row.leading + 474, 350)
    }
}
