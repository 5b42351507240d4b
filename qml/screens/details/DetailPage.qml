import QtQuick
import Tuvora

// The frame of the detail pages: black, the backdrop, a back arrow, the loading state, and arrow
// keys moving the focus between the page's buttons and chips. Escape or Back closes the page.
FocusScope {
    id: page
    property string backdropUrl
    property bool loading: true
    property Flickable scroller: null
    default property alias content: body.data
    readonly property alias backButton: back

    Keys.onPressed: event => {
        if (KeyMap.isBack(event.key)) {
            Navigation.pop()
            event.accepted = true
        } else {
            event.accepted = arrows.move(event.key)
        }
    }

    DirectionalFocus { id: arrows; scope: page }

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const window = page ? page.Window.window : null
            const item = window ? window.activeFocusItem : null
            if (item && page.scroller && arrows._inside(item) && item !== back)
                arrows.ensureVisible(page.scroller, item)
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.backgroundDeep }
    DetailBackdrop { url: page.backdropUrl; visible: !page.loading }

    Item {
        id: body
        anchors.fill: parent
        visible: !page.loading
    }

    DetailChip {
        id: back
        objectName: "backButton"
        visible: !page.loading
        icon: "arrow_back"
        x: 20; y: 20
        radius: 22
        onActivated: Navigation.pop()
    }

    LoadingPage { visible: page.loading }
}
