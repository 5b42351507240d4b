import QtQuick
import Tuvora

// A series' page: TMDB's data beside the server's seasons and episodes, TMDB's episode texts
// fetched per season once, and episode playback with the picker's data.
// series: the series entry map.
DetailPage {
    id: screen
    objectName: "seriesDetailScreen"
    property var series: ({})
    readonly property alias controller: controller

    loading: controller.loading
    backdropUrl: controller.backdropUrl
    scroller: flick

    SeriesDetailController {
        id: controller
        provider: PlaylistProvider
        series: screen.series
        onLoadedChanged: if (!loading) {
            console.log("[SeriesDetailScreen] Ready")
            Qt.callLater(() => screen.focusFirst())
        }
    }
    Component.onCompleted: controller.start()

    property int focusedEpisode: -1
    Connections {
        target: screen.Window.window
        function onActiveFocusItemChanged() {
            const window = screen ? screen.Window.window : null
            const item = window ? window.activeFocusItem : null
            if (item && item.isEpisodeTile)
                screen.focusedEpisode = item.episode.index
            else if (item && item !== screen)
                screen.focusedEpisode = -1
        }
    }

    function focusFirst() {
        if (seasonStrip.count > 0)
            seasonStrip.itemAt(0).forceActiveFocus()
        else if (episodeList.count > 0)
            episodeList.itemAt(0).forceActiveFocus()
        else
            screen.backButton.forceActiveFocus()
    }

    PosterImage {
        id: poster
        objectName: "poster"
        x: 60; y: 90
        width: 240; height: 360
        url: controller.posterUrl
        placeholderIcon: "tv"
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
                InfoBadge { icon: "video_library"; text: column.details.seasons || "" }
            }
            GenreChips { width: parent.width; genres: column.details.genres || [] }
            Text {
                visible: (column.details.overview || "") !== ""
                width: parent.width
                text: column.details.overview || ""
                color: Theme.text; font.pixelSize: 16; lineHeight: 1.2
                wrapMode: Text.WordWrap; maximumLineCount: 3; elide: Text.ElideRight
            }
            Text {
                visible: seasonStrip.count > 0
                text: "Temporadas"; color: Theme.text; font.pixelSize: 18; font.bold: true
            }
            Flow {
                width: parent.width
                spacing: 8
                visible: seasonStrip.count > 0
                Repeater {
                    id: seasonStrip
                    model: controller.seasons
                    DetailChip {
                        required property var modelData
                        required property int index
                        objectName: "seasonChip" + modelData.number
                        text: modelData.name
                        selected: modelData.number === controller.selectedSeason
                        onActivated: {
                            screen.focusedEpisode = -1
                            controller.selectSeason(modelData.number)
                        }
                    }
                }
            }
            Row {
                visible: controller.episodeCountText !== ""
                spacing: 10
                Text { objectName: "episodeCount"; text: controller.episodeCountText; color: Theme.textMuted; font.pixelSize: 15 }
                Spinner { objectName: "episodesSpinner"; size: 18; visible: controller.episodesLoading }
            }
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: controller.episodesLoading && episodeList.count === 0
            }
            Column {
                width: parent.width
                Repeater {
                    id: episodeList
                    model: controller.episodes
                    // TMDB's texts arriving rebuild the tiles: the one that had the focus gets it back.
                    onItemAdded: (index, item) => { if (index === screen.focusedEpisode) item.forceActiveFocus() }
                    EpisodeTile {
                        required property var modelData
                        objectName: "episodeTile" + modelData.index
                        width: column.width
                        episode: modelData
                        onPlay: Navigation.openPlayer(controller.playArguments(modelData.index))
                    }
                }
            }
        }
    }
}
