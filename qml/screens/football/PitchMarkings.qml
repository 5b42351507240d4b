import QtQuick

// The lines of a football pitch over a card: one shared picture per card size.
Image {
    id: pitch

    source: width > 0 && height > 0 ? "image://pitch/%1x%2".arg(Math.round(width)).arg(Math.round(height)) : ""
    sourceSize.width: Math.round(width * Screen.devicePixelRatio)
    sourceSize.height: Math.round(height * Screen.devicePixelRatio)
}
