pragma Singleton
import QtQuick
import QtQuick.Controls

// The one way screens open a page over another and come back: a page pushed here remembers the
// item that had the focus when it opened, and closing it gives the focus back to that very item.
QtObject {
    // The application's screen stack, set once by the root window.
    property StackView stack: null
    property var _returnFocus: []

    readonly property int depth: stack ? stack.depth : 0

    // A full-window player is about to open: whatever plays elsewhere (the live tab) must stop.
    signal playerOpening()

    // Pages are named by file, not by type: the screens use this singleton themselves, and a
    // singleton that names their types would make the module's types depend on each other in a
    // circle that leaves them unavailable.
    readonly property string _playerPage: Qt.resolvedUrl("screens/player/PlayerScreen.qml")
    readonly property string _moviePage: Qt.resolvedUrl("screens/details/MovieDetailScreen.qml")
    readonly property string _seriesPage: Qt.resolvedUrl("screens/details/SeriesDetailScreen.qml")
    readonly property string _adultPage: Qt.resolvedUrl("screens/details/AdultDetailScreen.qml")
    readonly property string _categoryPage: Qt.resolvedUrl("screens/details/CategoryScreen.qml")

    // page: a Component, or the URL of a QML file.
    function push(page, properties) {
        const window = stack.Window.window
        _returnFocus.push(window ? window.activeFocusItem : null)
        return stack.push(page, properties || {})
    }

    // The one way every screen opens the full-window player over itself. args: the PlayerScreen
    // arguments (channel, variants, variantIndex, seriesInfo, seasonNumber, episodeIndex,
    // episodeDetails); what is left out takes the screen's default. pop() closes it.
    function openPlayer(args) {
        playerOpening()
        return push(_playerPage, args)
    }

    // A film's page. variants: every copy of the film as entry maps (never empty).
    function openMovie(variants) {
        return push(_moviePage, { variants: variants })
    }

    // A series' page. series: the series entry map; the signed-in account is the provider's.
    function openSeries(series) {
        return push(_seriesPage, { series: series })
    }

    // An adult title's page. variants: every copy of the title as entry maps (never empty).
    function openAdult(variants) {
        return push(_adultPage, { variants: variants })
    }

    // Every title of one category. contentType: "live", "movie" or "series"; entries: the
    // category's entries as maps or as a catalogue list from C++, or left out to take them from
    // the catalogue by group and type.
    function openCategory(categoryName, contentType, entries) {
        return push(_categoryPage, { categoryName: categoryName, contentType: contentType,
                                          entries: entries || [] })
    }

    // What CategoryController.openTarget describes: {kind, channel, variants}.
    function openTitle(target) {
        if (target.kind === "series")
            return openSeries(target.channel)
        if (target.kind === "adult")
            return openAdult(target.variants)
        if (target.kind === "movie")
            return openMovie(target.variants)
        return openPlayer({ channel: target.channel })
    }

    // Closes the page on top (never the last screen) and focuses what opened it, if it still exists.
    function pop() {
        if (!stack || stack.depth <= 1)
            return
        stack.pop()
        const item = _returnFocus.pop()
        if (item)
            item.forceActiveFocus()
    }

    // A new screen in place of every screen (sign-in, logout): nothing is left to come back to.
    function replaceAll(component, properties) {
        _returnFocus = []
        return stack.replace(null, component, properties || {})
    }
}
