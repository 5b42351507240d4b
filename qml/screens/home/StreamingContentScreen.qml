import QtQuick
import Tuvora

// Every film and series of one streaming service's categories, in two grids of posters. Escape or
// the back arrow closes it.
FocusScope {
    id: screen
    objectName: "streamingContentScreen"
    required property StreamingContent content

    readonly property real cellWidth: (width - 32 - 50) / 6

    Keys.onPressed: event => {
        if (KeyMap.isBack(event.key)) {
            Navigation.pop()
            event.accepted = true
        }
    }
    Component.onCompleted: forceActiveFocus()

    Rectangle { anchors.fill: parent; color: Theme.background }

    Row {
        id: titleBar
        x: 16
        height: 64
        spacing: 16
        Icon {
            name: "arrow_back"
            size: 28
            anchors.verticalCenter: parent.verticalCenter
            TapHandler { onTapped: Navigation.pop() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Image {
            height: 28
            fillMode: Image.PreserveAspectFit
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/Tuvora/" + screen.content.logo
        }
    }

    // Headers and rows of six posters in one list, so a service with thousands of titles only
    // builds the rows on screen.
    readonly property var sections: {
        const items = []
        for (const part of [{ title: "Filmes", cells: content.films }, { title: "Séries", cells: content.series }]) {
            if (part.cells.count === 0)
                continue
            items.push({ title: part.title, cells: null, start: 0 })
            for (let start = 0; start < part.cells.count; start += 6)
                items.push({ title: "", cells: part.cells, start: start })
        }
        return items
    }

    DesktopListView {
        id: list
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        bottomMargin: 24
        model: screen.sections
        delegate: Item {
            id: line
            required property var modelData
            width: list.width
            height: modelData.cells ? screen.cellWidth / 0.62 + 10 : 48
            SectionHeader {
                visible: !line.modelData.cells
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                title: line.modelData.title
            }
            Row {
                visible: line.modelData.cells !== null
                x: 16
                spacing: 10
                Repeater {
                    model: line.modelData.cells ? Math.min(6, line.modelData.cells.count - line.modelData.start) : 0
                    delegate: PosterCell {
                        required property int index
                        readonly property int position: line.modelData.start + index
                        readonly property var poster: line.modelData.cells.get(position)
                        width: screen.cellWidth
                        height: screen.cellWidth / 0.62
                        name: poster.name
                        imageUrl: poster.imageUrl
                        imageWhole: poster.imageWhole
                        onClicked: ContentOpener.open(line.modelData.cells.openTarget(position))
                    }
                }
            }
        }
    }
    Text {
        anchors.centerIn: parent
        visible: screen.content.films.count === 0 && screen.content.series.count === 0
        text: "Nenhum conteúdo encontrado"
        color: Theme.textFaint
        font.pixelSize: 16
    }
}
