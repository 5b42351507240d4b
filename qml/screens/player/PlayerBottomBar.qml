import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// Variant chips (a film with several copies), the seek bar (anything but live) and the button row,
// over a dark gradient. Keys: Left and Right move along a row (on the seek bar they seek).
Item {
    id: bar

    required property PlayerScreenController playback
    property alias chipRow: chips
    property alias seekBar: seek
    property alias buttonRow: buttons
    property alias playButton: playPause
    property alias episodesButton: episodes
    property alias nextButton: next
    signal closeRequested()
    signal episodesRequested()

    implicitHeight: content.implicitHeight + 40

    // The focusable rows from top to bottom, as shown now.
    function rows() {
        const shown = []
        if (chips.visible)
            shown.push(chips)
        if (seek.visible)
            shown.push(seek)
        shown.push(buttons)
        return shown
    }
    // Gives a row the focus: the chip of the copy playing, the seek bar, the play/pause button.
    function focusRow(row) {
        if (row === chips) {
            chips.currentIndex = playback.currentVariantIndex
            chips.forceActiveFocus()
        } else if (row === buttons) {
            playPause.forceActiveFocus()
        } else {
            row.forceActiveFocus()
        }
    }

    function moveAlongButtons(delta) {
        const items = []
        for (let i = 0; i < buttons.children.length; ++i) {
            const child = buttons.children[i]
            if (child.visible && child.activeFocusOnTab)
                items.push(child)
        }
        const target = items.findIndex(item => item.activeFocus) + delta
        if (target >= 0 && target < items.length)
            items[target].forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.9) }
        }
    }

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 10

        ListView {
            id: chips
            objectName: "variantChips"
            visible: bar.playback.showVariantChips
            width: parent.width
            height: 40
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            model: visible ? bar.playback.variantLabels : []
            delegate: VariantChip {
                required property int index
                required property string modelData
                objectName: "variantChip" + index
                y: 3
                text: modelData
                current: index === bar.playback.currentVariantIndex
                onClicked: bar.playback.switchVariant(index)
            }
        }

        PlayerSeekBar {
            id: seek
            objectName: "seekBar"
            visible: !bar.playback.isLive
            width: parent.width
            playback: bar.playback
        }

        RowLayout {
            id: buttons
            objectName: "buttonRow"
            width: parent.width
            spacing: 6

            // Left and Right along the row, over the buttons shown.
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
                    bar.moveAlongButtons(event.key === Qt.Key_Left ? -1 : 1)
                    event.accepted = true
                }
            }

            PlayerIconButton {
                id: playPause
                objectName: "playPauseButton"
                iconName: bar.playback.controls.isPlaying ? "pause" : "play_arrow"
                toolTipText: bar.playback.controls.isPlaying ? "Pausar" : "Reproduzir"
                onClicked: bar.playback.togglePlayPause()
            }
            LiveBadge {
                visible: bar.playback.isLive
                text: "LIVE"
            }
            Text {
                objectName: "timeText"
                visible: !bar.playback.isLive && bar.playback.duration > 0
                text: bar.playback.timeText
                color: Theme.text
                font.pixelSize: 15
            }
            Item { Layout.fillWidth: true }
            PlayerIconButton {
                id: next
                objectName: "nextEpisodeButton"
                visible: bar.playback.isSeries && bar.playback.hasNextEpisode
                iconName: "skip_next"
                toolTipText: "Próximo episódio"
                onClicked: bar.playback.playNextEpisode()
            }
            PlayerIconButton {
                id: episodes
                objectName: "episodesButton"
                visible: bar.playback.isSeries && bar.playback.hasSeriesInfo
                iconName: "playlist_play"
                toolTipText: "Episódios"
                onClicked: bar.episodesRequested()
            }
            Slider {
                id: volumeSlider
                objectName: "volumeSlider"
                visible: bar.playback.controls.volumeSliderVisible
                Layout.preferredWidth: 100
                from: 0
                to: 1
                stepSize: 0.1
                value: bar.playback.controls.volume
                focusPolicy: Qt.StrongFocus
                onMoved: bar.playback.controls.volume = value
                // At either end the arrow leaves the slider for the next button.
                Keys.onPressed: event => {
                    if ((event.key === Qt.Key_Left && value <= from) || (event.key === Qt.Key_Right && value >= to)) {
                        bar.moveAlongButtons(event.key === Qt.Key_Left ? -1 : 1)
                        event.accepted = true
                    }
                }
                FocusFrame {
                    anchors.margins: -4
                    shown: volumeSlider.activeFocus
                }
            }
            PlayerIconButton {
                objectName: "volumeButton"
                iconName: bar.playback.controls.volume === 0 ? "volume_off" : "volume_up"
                toolTipText: "Volume"
                onClicked: bar.playback.controls.toggleVolumeSlider()
            }
            PlayerIconButton {
                objectName: "fullscreenButton"
                iconName: bar.playback.isFullscreen ? "fullscreen_exit" : "fullscreen"
                toolTipText: bar.playback.isFullscreen ? "Sair da tela cheia" : "Tela cheia"
                onClicked: bar.playback.toggleFullscreen()
            }
            PlayerIconButton {
                objectName: "closeButton"
                iconName: "close"
                toolTipText: "Fechar"
                onClicked: bar.closeRequested()
            }
        }
    }
}
