pragma Singleton
import QtQuick

// The dark red-on-black palette every screen draws with.
QtObject {
    readonly property color primary: "#E50914"
    readonly property color primaryDark: "#B20710"
    readonly property color textOnPrimary: "#000000"
    readonly property color background: "#0A0A0A"
    readonly property color backgroundDeep: "#000000"
    readonly property color panel: "#111111"
    readonly property color surface: "#1E1E1E"
    readonly property color surfaceHigh: "#2A2A2A"
    readonly property color divider: "#262626"
    readonly property color text: "#FFFFFF"
    readonly property color textMuted: "#B3B3B3"
    readonly property color textFaint: "#757575"
    readonly property color error: "#FF5252"
    readonly property color focusBorder: "#F5F5F5"
    readonly property color focusFill: Qt.rgba(1, 1, 1, 0.08)
    // Favourite stars and the highlighted player control.
    readonly property color accent: "#FFB300"
    readonly property int focusAnimationMs: 150
    readonly property int themeAnimationMs: 200

    readonly property string iconFamily: "Material Icons"
    readonly property string outlinedIconFamily: "Material Icons Outlined"
}
