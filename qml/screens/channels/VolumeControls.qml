import QtQuick
import QtQuick.Controls
import Tuvora

// The slider (shown by the speaker button) and the speaker button of a player band.
Row {
    id: controls

    required property PlayerControls playback
    property real sliderWidth: 90

    spacing: 4

    Slider {
        anchors.verticalCenter: parent.verticalCenter
        width: controls.sliderWidth
        visible: controls.playback.volumeSliderVisible
        from: 0
        to: 1
        value: controls.playback.volume
        onMoved: controls.playback.volume = value
    }
    IconButton {
        objectName: "speakerButton"
        anchors.verticalCenter: parent.verticalCenter
        icon: controls.playback.volume === 0 ? "volume_off" : "volume_up"
        onClicked: controls.playback.toggleVolumeSlider()
    }
}
