import QtQuick

// Shows one page at a time. A page is built the first time its index is shown and then kept
// alive, with its state, while others are shown; a page never shown stays an empty placeholder.
Item {
    id: stack
    property int currentIndex: 0
    property list<Component> pages
    property var activated: []

    // A page was built for the first time.
    signal pageLoaded(int index, Item page)

    // The built page at index, or null.
    function itemAt(index) {
        const loader = loaders.itemAt(index)
        return loader ? loader.item : null
    }
    function isActivated(index) {
        return activated[index] === true
    }

    function _activate(index) {
        if (activated[index])
            return
        const flags = activated.slice()
        flags[index] = true
        activated = flags
    }

    onCurrentIndexChanged: _activate(currentIndex)
    Component.onCompleted: _activate(currentIndex)

    Repeater {
        id: loaders
        model: stack.pages.length
        delegate: Loader {
            required property int index
            anchors.fill: parent
            active: stack.activated[index] === true
            visible: index === stack.currentIndex
            enabled: visible
            focus: visible
            sourceComponent: stack.pages[index]
            onLoaded: stack.pageLoaded(index, item)
        }
    }
}
