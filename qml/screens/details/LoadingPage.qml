import QtQuick
import Tuvora

// What a detail page shows while its first lookup runs: only the red progress indicator.
Rectangle {
    anchors.fill: parent
    color: Theme.backgroundDeep
    Spinner { objectName: "detailSpinner"; anchors.centerIn: parent; size: 48 }
}
