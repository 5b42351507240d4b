import QtQuick
import Tuvora

// The match screen's top: back arrow, league and status ("67'" with a pulsing dot while live,
// "Encerrado" once finished), then both clubs around the score, and under it one chip per
// broadcaster as the panel named it (video channels tinted red).
Column {
    id: header

    required property MatchScreenState screenState
    readonly property var match: screenState.match

    signal backClicked()

    spacing: 10

    Item {
        width: parent.width
        height: 56

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            IconButton {
                objectName: "matchBack"
                anchors.verticalCenter: parent.verticalCenter
                icon: "arrow_back"
                onClicked: header.backClicked()
            }
            Image {
                id: leagueLogo
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                visible: header.match.leagueLogo !== "" && status === Image.Ready
                source: ImageCache.source(header.match.leagueLogo)
                sourceSize.width: 44
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    text: header.match.leagueName
                    color: Theme.text
                    font.pixelSize: 15
                    font.bold: true
                }
                Row {
                    spacing: 6
                    visible: header.match.statusLine !== ""
                    PulseDot {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: header.match.kind === "live"
                    }
                    Text {
                        objectName: "matchStatusLine"
                        text: header.match.statusLine
                        color: header.match.kind === "live" ? Theme.primary : Theme.textMuted
                        font.pixelSize: 13
                        font.bold: header.match.kind === "live"
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 18
            HeaderTeam {
                anchors.verticalCenter: parent.verticalCenter
                name: header.match.homeName
                logo: header.match.homeLogo
            }
            Text {
                objectName: "matchScore"
                anchors.verticalCenter: parent.verticalCenter
                text: header.match.headerScore
                color: header.match.kind === "live" ? Theme.primary : Theme.text
                font.pixelSize: 26
                font.bold: true
            }
            HeaderTeam {
                anchors.verticalCenter: parent.verticalCenter
                name: header.match.awayName
                logo: header.match.awayLogo
                crestFirst: false
            }
        }
    }

    Flow {
        width: parent.width
        spacing: 8
        visible: header.screenState.broadcasterChips.length > 0
        Repeater {
            model: header.screenState.broadcasterChips
            delegate: Rectangle {
                required property var modelData
                height: 24
                width: chipText.implicitWidth + 18
                radius: 12
                color: modelData.youtube ? Qt.rgba(0.9, 0.04, 0.08, 0.25) : Theme.surface
                border.width: 1
                border.color: modelData.youtube ? Theme.primary : Theme.divider
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: parent.modelData.name
                    color: parent.modelData.youtube ? "#FF8A80" : Theme.textMuted
                    font.pixelSize: 12
                }
            }
        }
    }
}
