pragma Singleton
import QtQuick

// The one way a catalogue title opens from a browsing screen: it takes the target the title's
// model chose (see HomeOpening: adult, series, movie or player page) and opens that page.
// Until the detail pages exist, films and adult films play at once with all their copies and a
// series opens nothing.
QtObject {
    // A target was opened (or found to have no page yet).
    signal opened(var target)

    function open(target) {
        if (!target || !target.page)
            return false
        console.log("[ContentOpener] " + target.page + ": " + target.channel.name)
        opened(target)
        if (target.channel.content_type === "series")
            return false
        const variants = target.variants || []
        const index = variants.findIndex(variant => variant.id === target.channel.id)
        return play({
            channel: target.channel,
            variants: variants.length > 1 ? variants : null,
            variantIndex: Math.max(0, index),
            seriesInfo: null,
            seasonNumber: 1,
            episodeIndex: 0,
            episodeDetails: null
        })
    }

    function play(args) {
        if (typeof Navigation.openPlayer !== "function") {
            console.log("[ContentOpener] No player screen in this build")
            return false
        }
        Navigation.openPlayer(args)
        return true
    }
}
