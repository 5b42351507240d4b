import QtQuick
import QtQuick.Window
import Tuvora

// A browsing page of the main screen: Home ("all"), Filmes ("movies"), Séries ("series"), Kids
// ("kids") or +18 ("adult"). From top to bottom: the trending banner, the category selector (Filmes,
// Séries, Kids), the football strip and the streaming row (Home), and one row per category; a
// category chosen in the selector replaces the banner and the rows by its grid. Up and Down move
// between the sections; Left, Up and Escape that nothing handles go on to the main screen.
FocusScope {
    id: tab
    objectName: "homeTab"
    focus: true
    property string filter: "all"
    readonly property alias controller: controller
    readonly property alias page: page
    readonly property int gap: 16

    HomeTabController {
        id: controller
        filter: tab.filter
    }

    // Reached from outside (Right from the sidebar) with nothing inside focused yet: the banner, or
    // the first section that takes the focus.
    onActiveFocusChanged: if (activeFocus) Qt.callLater(focusFirstIfEmpty)
    // The same when the sections arrive while the tab itself holds the focus (a large catalogue's
    // maps are still being built when the tab is entered).
    readonly property bool ready: !controller.loading && !controller.empty && page.count > 0
    onReadyChanged: if (ready) Qt.callLater(focusFirstIfEmpty)
    function focusFirstIfEmpty() {
        if (tab.Window.activeFocusItem === tab)
            tab.focusSection(0, 1)
    }

    // The main screen selected this tab: back to the top, the banner (or the first section that
    // takes the focus) focused.
    function resetFocus() {
        if (!tab.visible)
            return
        scroll.stop()
        page.positionViewAtBeginning()
        if (!focusSection(0, 1))
            tab.forceActiveFocus()
    }

    // Gives the focus to the first section from index on in direction (1 down, -1 up) that takes it.
    function focusSection(index, direction) {
        for (let i = index; i >= 0 && i < page.count; i += direction) {
            // A section just added to the model is laid out at the next frame: lay it out now.
            page.forceLayout()
            let section = page.itemAtIndex(i)
            if (!section) {
                page.positionViewAtIndex(i, ListView.Contain)
                section = page.itemAtIndex(i)
            }
            if (section && section.takeFocus(direction > 0))
                return true
        }
        return false
    }
    function moveFocus(fromIndex, direction) {
        return focusSection(fromIndex + direction, direction)
    }

    // Scrolls the page so the section is whole on screen (the first one to the very top). The
    // target comes from the section's own place: positioning the view there and back to animate
    // would build every section around the target in the frame of the key press.
    function bringIntoView(index) {
        const section = page.itemAtIndex(index)
        if (!section)
            return
        const from = page.contentY
        const top = page.originY - page.topMargin
        const bottom = Math.max(top, page.originY + page.contentHeight + page.bottomMargin - page.height)
        let to = from
        if (index === 0)
            to = top
        else if (section.y < from || section.height > page.height)
            to = section.y
        else if (section.y + section.height > from + page.height)
            to = section.y + section.height - page.height
        to = Math.max(top, Math.min(to, bottom))
        if (Math.abs(to - from) < 1)
            return
        scroll.to = to
        scroll.restart()
    }

    // The title line and the see-all card of the row at index: the whole category on its own screen.
    function openCategory(index) {
        const category = controller.page.categoryAt(index)
        if (category.name === undefined)
            return
        console.log("[HomeTab] Category " + category.name + " (" + category.contentType + ")")
        Navigation.openCategory(category.name, category.contentType, category.entries)
    }

    Spinner {
        objectName: "homeSpinner"
        anchors.centerIn: parent
        visible: controller.loading
    }

    Column {
        objectName: "homeEmpty"
        anchors.centerIn: parent
        visible: !controller.loading && controller.empty
        spacing: 10
        Icon {
            name: "movie"
            size: 64
            color: Theme.textFaint
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            text: "Nenhum conteúdo disponível"
            color: Theme.text
            font.pixelSize: 20
            font.bold: true
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            text: "Sincronize a playlist nas Configurações"
            color: Theme.textMuted
            font.pixelSize: 14
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    DesktopListView {
        id: page
        objectName: "homePage"
        anchors.fill: parent
        visible: !controller.loading && !controller.empty
        interactive: DesktopScrollBehavior.interactive && controller.openCategory === ""
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        cacheBuffer: 900
        bottomMargin: 24
        model: controller.page
        delegate: Loader {
            id: section
            required property int index
            required property string kind
            required property string title
            required property string accent
            required property var cards
            width: page.width
            // A row being built keeps its place (a title line over a strip of cards), so the rows
            // under it do not jump when it arrives.
            height: item && item.implicitHeight > 0 ? item.implicitHeight + tab.gap
                  : status === Loader.Loading ? 296 + tab.gap : 0
            // A row entering the page's cache, or the grid of a category just chosen, is built over
            // the next frames, not in the frame of the key; one asked for the focus meanwhile takes
            // it when it is there.
            asynchronous: kind === "row" || kind === "grid"
            property var pendingFocus: undefined
            onLoaded: {
                if (pendingFocus === undefined)
                    return
                const fromAbove = pendingFocus
                pendingFocus = undefined
                takeFocus(fromAbove)
            }
            sourceComponent: {
                switch (kind) {
                case "banner": return bannerSection
                case "selector": return selectorSection
                case "football": return footballSlot
                case "streaming": return streamingSection
                case "header": return headerSection
                case "row": return rowSection
                case "grid": return gridSection
                default: return messageSection
                }
            }
            function takeFocus(fromAbove) {
                if (status === Loader.Loading) {
                    pendingFocus = fromAbove
                    return true
                }
                return item !== null && typeof item.takeFocus === "function" && item.takeFocus(fromAbove) === true
            }
            function leave(direction) {
                return tab.moveFocus(index, direction)
            }
        }

        NumberAnimation {
            id: scroll
            target: page
            property: "contentY"
            duration: 300
            easing.type: Easing.InOutQuad
        }
    }

    // Section components: each is loaded by a section of the page, its parent.
    Component {
        id: bannerSection
        TrendingCarousel {
            objectName: "trendingCarousel"
            banners: controller.banners
            featured: controller.featured
            leave: direction => parent.leave(direction)
            onFocusEntered: tab.bringIntoView(parent.index)
            onOpenBanner: index => ContentOpener.open(controller.banners.openTarget(index))
            onPlayFeatured: ContentOpener.open(controller.featuredTarget())
        }
    }
    Component {
        id: selectorSection
        CategorySelector {
            objectName: "categorySelector"
            controller: tab.controller
            leave: direction => parent.leave(direction)
            onFocusEntered: tab.bringIntoView(parent.index)
        }
    }
    Component {
        id: footballSlot
        FootballCarousel {
            leave: direction => parent.leave(direction)
        }
    }
    Component {
        id: streamingSection
        StreamingCarousel {
            objectName: "streamingCarousel"
            services: controller.streaming
            leave: direction => parent.leave(direction)
            onFocusEntered: tab.bringIntoView(parent.index)
            onOpenService: index => Navigation.push(streamingScreen, { content: controller.streaming.content(index) })
        }
    }
    Component {
        id: headerSection
        Item {
            implicitHeight: 28
            SectionHeader {
                x: 16
                title: parent.parent.title
                accent: parent.parent.accent === "blue" ? "#2196F3" : Theme.primary
            }
        }
    }
    Component {
        id: rowSection
        CategoryRow {
            objectName: "categoryRow"
            title: parent.title
            cards: parent.cards
            leave: direction => parent.leave(direction)
            onFocusEntered: tab.bringIntoView(parent.index)
            onOpenCard: index => ContentOpener.open(cards.openTarget(index))
            onOpenCategory: tab.openCategory(parent.index)
        }
    }
    Component {
        id: gridSection
        CategoryGrid {
            objectName: "categoryGridSection"
            implicitHeight: Math.max(200, page.height - 48 - 2 * tab.gap)
            cells: controller.grid
            loading: controller.gridLoading
            leave: direction => parent.leave(direction)
            onOpenCell: index => ContentOpener.open(controller.grid.openTarget(index))
        }
    }
    Component {
        id: messageSection
        Item {
            implicitHeight: 160
            Text {
                anchors.centerIn: parent
                text: parent.parent.title
                color: Theme.textFaint
                font.pixelSize: 16
            }
        }
    }
    Component {
        id: streamingScreen
        StreamingContentScreen {}
    }
}
