import QtQuick
import Tuvora

// The programme on air under a channel's name; empty while unknown. pendingText shows while the
// guide is being asked.
Text {
    id: line

    property string channelName
    property string pendingText: ""

    ProgrammeLookup {
        id: lookup
        channelName: line.channelName
    }

    text: lookup.pending ? pendingText : lookup.title
    visible: text.length > 0
    elide: Text.ElideRight
    maximumLineCount: 1
    color: Theme.textMuted
    font.pixelSize: 12
}
