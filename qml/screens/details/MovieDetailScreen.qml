import QtQuick
import Tuvora

// A film's page: TMDB's data, the choice of copy, "Assistir" and the stream information.
// variants: the copies of the film as entry maps (never empty).
DetailPage {
    id: screen
    objectName: "movieDetailScreen"
    property var variants: []
    readonly property alias controller: controller

    loading: controller.loading
    backdropUrl: controller.backdropUrl
    scroller: flick

    MovieDetailController {
        id: controller
        provider: PlaylistProvider
        variants: screen.variants
        onResultChanged: if (!loading) {
            console.log("[MovieDetailScreen] Ready")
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
            readonly property var details: controller.details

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
                InfoBadge { icon: "star"; iconColor: Theme.accent; text: column.details.rating || "" }
                InfoBadge { icon: "calendar_today"; text: column.details.year || "" }
                InfoBadge { icon: "schedule"; text: column.details.runtime || "" }
            }
            GenreChips { width: parent.width; genres: column.details.genres || [] }
            Text {
                visible: (column.details.director || "") !== ""
                text: "Direção: " + (column.details.director || "")
                color: Theme.textMuted; font.pixelSize: 15
            }
            Text {
                visible: (column.details.overview || "") !== ""
                width: parent.width
                text: column.details.overview || ""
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
                onPlayRequested: Navigation.openPlayer(controller.playArguments())
                onInfoRequested: sheet.show()
            }
            Text {
                visible: cast.count > 0
                text: "Elenco"; color: Theme.text; font.pixelSize: 18; font.bold: true
            }
            ListView {
                id: cast
                visible: count > 0
                width: parent.width; height: 150
                orientation: ListView.Horizontal
                spacing: 16
                model: column.details.cast || []
                delegate: Column {
                    required property var modelData
                    width: 96
                    spacing: 6
                    NetImage {
                        width: 72; height: 72; radius: 36
                        anchors.horizontalCenter: parent.horizontalCenter
                        url: parent.modelData.profileUrl
                        placeholderIcon: "person"
                        placeholderColor: Theme.surfaceHigh
                        layer.enabled: true
                    }
                    Text { width: parent.width; text: parent.modelData.name; color: Theme.text; font.pixelSize: 13; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight }
                    Text { visible: text !== ""; width: parent.width; text: parent.modelData.character; color: Theme.textFaint; font.pixelSize: 11; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                }
            }
        }
    }

    StreamInfoSheet {
        id: sheet
        controller: controller
        lookupLabel: "Busca TMDB"
        lookupValue: controller.lookupQuery
        matchLabel: "TMDB encontrado"
        matchValue: controller.matchText
        matchColor: controller.matchYearDiffers ? "#FF9800" : "#4CAF50"
    }
}
