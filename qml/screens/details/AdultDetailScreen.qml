import QtQuick
import Tuvora

// An adult title's page: TPDB's scene data (or the catalogue's own), the choice of copy,
// "Assistir" and the stream information.
// variants: the copies of the title as entry maps (never empty).
DetailPage {
    id: screen
    objectName: "adultDetailScreen"
    property var variants: []
    readonly property alias controller: controller

    loading: controller.loading
    backdropUrl: controller.backgroundUrl
    scroller: flick

    AdultDetailController {
        id: controller
        provider: PlaylistProvider
        variants: screen.variants
        onResultChanged: if (!loading) {
            console.log("[AdultDetailScreen] Ready")
            Qt.callLater(() => row.playButton.forceActiveFocus())
        }
    }
    Component.onCompleted: controller.start()

    PosterImage {
        id: poster
        objectName: "poster"
        x: 60; y: 90
        width: 260; height: 390
        url: controller.posterUrl
        placeholderIcon: "movie"
        radius: 14
    }

    Flickable {
        id: flick
        anchors { left: poster.right; leftMargin: 40; right: parent.right; rightMargin: 48; top: parent.top; topMargin: 90; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: flick.width
            spacing: 16

            Text {
                objectName: "title"
                width: parent.width
                text: controller.title
                color: Theme.text; font.pixelSize: 36; font.bold: true
                wrapMode: Text.WordWrap
            }
            Row {
                visible: controller.found
                spacing: 20
                InfoBadge { icon: "public"; text: controller.siteName }
                InfoBadge { icon: "calendar_today"; text: controller.year }
            }
            Text {
                objectName: "performersLine"
                visible: text !== ""
                width: parent.width
                text: controller.performersLine
                color: Theme.textMuted; font.pixelSize: 15
                wrapMode: Text.WordWrap
            }
            Text {
                visible: text !== ""
                width: parent.width
                text: controller.description
                color: Theme.text; font.pixelSize: 16; lineHeight: 1.2
                wrapMode: Text.WordWrap; maximumLineCount: 4; elide: Text.ElideRight
            }
            VariantChips {
                width: parent.width
                labels: controller.variantLabels
                selectedIndex: controller.selectedIndex
                onChosen: index => controller.selectedIndex = index
            }
            PlayRow {
                id: row
                width: 300
                onPlayRequested: Navigation.openPlayer(controller.playArguments())
                onInfoRequested: sheet.show()
            }
            Text {
                visible: performers.count > 0
                text: "Performers"; color: Theme.text; font.pixelSize: 18; font.bold: true
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    id: performers
                    model: controller.performerChips
                    Rectangle {
                        id: performer
                        required property string modelData
                        objectName: "performerChip"
                        width: performerRow.implicitWidth + 24; height: 34; radius: 17
                        color: "transparent"; border.color: Theme.primary; border.width: 1
                        Row {
                            id: performerRow
                            anchors.centerIn: parent
                            spacing: 6
                            Icon { name: "person"; size: 16; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: performer.modelData; color: Theme.text; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }
        }
    }

    StreamInfoSheet {
        id: sheet
        controller: controller
        lookupLabel: "Busca TPDB"
        lookupValue: controller.lookupQuery
        matchLabel: "TPDB encontrado"
        matchValue: controller.matchText
    }
}
