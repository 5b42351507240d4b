import QtQuick
import Tuvora

// The provider's logo kept from the panel, or the built-in logo when there is none or it does not
// decode. Sized by the caller; the picture fits inside ("contain").
Item {
    id: logo
    property int fillMode: Image.PreserveAspectFit
    readonly property url builtIn: "qrc:/Tuvora/assets/images/logo.png"

    implicitWidth: 120
    implicitHeight: 120

    Image {
        id: image
        anchors.fill: parent
        fillMode: logo.fillMode
        asynchronous: false
        smooth: true
        mipmap: true
        sourceSize.height: Math.max(1, logo.height * 2)
        source: Branding.logoSource.toString() !== "" ? Branding.logoSource : logo.builtIn
        onStatusChanged: {
            if (status === Image.Error && source !== logo.builtIn)
                source = logo.builtIn
        }
    }
}
