pragma Singleton
import QtQuick

// How a title opens from the home pages: the target their model chose (see HomeOpening: adult,
// series, movie or player page) goes to the page Navigation opens for it.
QtObject {
    // A target was opened.
    signal opened(var target)

    function open(target) {
        if (!target || !target.page)
            return false
        console.log("[ContentOpener] " + target.page + ": " + target.channel.name)
        opened(target)
        const variants = target.variants && target.variants.length > 0 ? target.variants : [target.channel]
        Navigation.openTitle({ kind: target.page, channel: target.channel, variants: variants })
        return true
    }
}
