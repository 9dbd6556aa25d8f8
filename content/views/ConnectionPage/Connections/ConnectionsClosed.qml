import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The table of the connections open right now: one row per app showing its
// current connection, which expands to the app's other connections. It
// grows with its rows (the page scrolls, not the table), but makes only the
// rows the page's scroll area shows (`viewport`). A click on a row
// without other connections, or on any row's details glyph, opens that
// connection's details; a click elsewhere on an app row with other
// connections expands or collapses it. Names come from the service and are
// shown as plain text.
Rectangle {
    id: root

    // The glyph, or the picture's address, that a cell of `column` shows
    // beside its text.
    function iconTableProvider(column, display, useMultiInternet) {
        if (display === undefined)
            return ""
        const multi = useMultiInternet === undefined ? false : useMultiInternet
        switch (column) {
        case 1:
            return "qrc:/qt/qml/corvane/content/assets/images/flags/" + display + ".png"
        case 2:
            return "\uf233"
        case 3:
            return "\uf6ff"
        case 4:
            return "qrc:/qt/qml/corvane/content/assets/images/icons/"
                    + (multi ? "solid-globe-circle-arrow-up.svg" : "arrow-up.svg")
        case 5:
            return "qrc:/qt/qml/corvane/content/assets/images/icons/"
                    + (multi ? "solid-globe-circle-arrow-down.svg" : "arrow-down.svg")
        case 6:
            return "\uf201"
        default:
            return ""
        }
    }

    // The text of a cell from the model's display value.
    function labelText(column, display) {
        if (display === undefined || display === null || display === "")
            return ""
        if (Array.isArray(display))
            return Scripts.formatBytesWithSpeed(display[0], display[1])
        if (column === 6)
            return display === "?" ? "?" : qsTr("%1 ms").arg(display)
        return String(display)
    }

    // The page's scroll area the table sits in; none: every row is made.
    property Flickable viewport: null

    readonly property var largeWidths: [211, 211, 211, 120, 140, 140, 120, 68, 24]
    readonly property var compactWidths: [153, 153, 153, 79, 111, 111, 79, 44, 24]
    // The narrowest the name column gets: icon, a few letters and the badge.
    readonly property var nameMinimumWidths: [140, 100]
    // The narrowest the relay server's column gets, its name on two lines,
    // the game server's, an IPv4 address with its port on one line, and the
    // ping's, "999 ms" beside its glyph (the large scale's).
    readonly property var serverMinimumWidths: [140, 100]
    readonly property var gameServerMinimumWidths: [165, 137]
    readonly property var pingMinimumWidths: [92, 64]
    readonly property var titles: [qsTr("Application"), qsTr("Corvane Server"), qsTr("Game Server"), qsTr("Protocol"),
                                   qsTr("Sent"), qsTr("Received"), qsTr("Ping"), qsTr("Details"), ""]

    // The widest line the byte formatter gives, in any unit: 1023.99 of it
    // as a rate (whole bytes below a kilobyte).
    readonly property real widestFigure: {
        let widest = 0
        for (let unit = 0; unit <= 5; ++unit) {
            const figure = Scripts.formatByteCount(unit === 0 ? 1023 : 1023.99 * Math.pow(1024, unit)) + "/s"
            widest = Math.max(widest, cellMetrics.advanceWidth(figure))
        }
        return Math.ceil(widest)
    }

    // The columns' widths at this scale: as designed, but Sent and Received
    // hold the widest figure beside their arrow (20), its spacing (8) and
    // the cell's right margin (12).
    readonly property var figureWidths: {
        const designed = resizeAspectRatio >= 1 ? largeWidths : compactWidths
        return designed.map((width, column) => column === 4 || column === 5
                                                ? Math.max(width, widestFigure + 20 + 8 + 12) : width)
    }

    // And wide enough for the longest word of each title: titles wrap only
    // between words.
    readonly property var columnWidths: figureWidths.map((width, column) => {
        let widest = 0
        for (const word of titles[column].split(" "))
            widest = Math.max(widest, titleMetrics.advanceWidth(word))
        return Math.max(width, Math.ceil(widest) + 8)
    })

    // The columns' widths in a table `tableWidth` wide. A narrower table
    // takes the difference from the relay server's column first, then from
    // the game server's and the ping's, then from the name column, down to
    // their minimums (the servers' and the ping's texts need less than their
    // designed room, the game's name the most), then from what the titles
    // need beyond the figures (their words then break), so the chevron at
    // the right end stays whole.
    function layoutWidths(tableWidth) {
        const scale = resizeAspectRatio >= 1 ? 0 : 1
        const widths = columnWidths.slice()
        let over = widths.reduce((sum, width) => sum + width, 0) - Math.floor(tableWidth)
        const minimums = { 0: nameMinimumWidths[scale], 1: serverMinimumWidths[scale],
                           2: gameServerMinimumWidths[scale], 6: pingMinimumWidths[scale] }
        for (const column of [1, 2, 6, 0]) {
            const given = Math.min(Math.max(0, over), Math.max(0, widths[column] - minimums[column]))
            widths[column] -= given
            over -= given
        }
        const growth = widths.map((width, column) => column in minimums ? 0 : width - figureWidths[column])
        const grown = growth.reduce((sum, extra) => sum + extra, 0)
        if (over > 0 && grown > 0) {
            const kept = Math.max(0, 1 - over / grown)
            for (let column = 0; column < widths.length; ++column) {
                if (!(column in minimums))
                    widths[column] = figureWidths[column] + Math.floor(growth[column] * kept)
            }
        }
        return widths
    }

    function columnWidth(column, tableWidth) {
        return layoutWidths(tableWidth)[column]
    }

    color: "#111317"
    radius: 4
    implicitHeight: columnLayout.implicitHeight + 50

    FontMetrics {
        id: cellMetrics
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.weight: 400
    }

    FontMetrics {
        id: titleMetrics
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.weight: 700
    }

    ColumnLayout {
        id: columnLayout

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 31
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 0

        HorizontalHeaderView {
            id: horizontalHeader
            objectName: "horizontalHeader"

            Layout.fillWidth: true
            syncView: treeView
            model: root.titles
            boundsBehavior: Flickable.StopAtBounds
            visible: treeView.visible
            clip: true

            delegate: Text {
                id: text
                required property var modelData
                text: modelData
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.bold: true
                font.weight: 700
                // A word breaks only where the table has no room for it.
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        Rectangle {
            id: borderBottom
            objectName: "borderBottom"
            Layout.fillWidth: true
            Layout.topMargin: 12
            implicitHeight: 1
            color: "#212630"
        }

        // The rows take their full height in the column, while the table
        // itself covers only the slice of them the page shows and follows the
        // page's scroll: Qt's table makes a delegate for every cell within its
        // own height and, on each change of the model, visits every delegate
        // it has made, so a table as tall as hundreds of rows would make and
        // visit thousands of cells every second.
        Item {
            id: rowsArea
            objectName: "rowsArea"

            // The top of the page's visible part in the rows' coordinates, and
            // its height; with no scroll area around, all of the rows.
            readonly property real visibleTop: {
                const viewport = root.viewport
                if (!viewport)
                    return 0
                let y = 0
                let item = rowsArea
                for (; item && item !== viewport; item = item.parent)
                    y += item.y
                return item ? -y : 0
            }
            readonly property real visibleHeight: root.viewport ? root.viewport.height : implicitHeight

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitHeight: treeView.contentHeight

            TreeView {
                id: treeView
                objectName: "treeView"

                property int hoveredRow: -1

                width: parent.width
                height: Math.min(rowsArea.visibleHeight, contentHeight)
                y: Math.max(0, Math.min(rowsArea.visibleTop, contentHeight - height))
                // The rows at the table's top are those at its place in the
                // column; the page's scroll area takes the wheel and drags.
                contentY: y
                interactive: false
                // Rows are neither current nor selected. The table's own tap
                // handler would take a click's release after the delegate's
                // click had replaced the page, and with the table already out
                // of the window it warns of a disconnect from no window.
                pointerNavigationEnabled: false
                model: connectionsModel
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                columnWidthProvider: column => root.columnWidth(column, treeView.width)

                onWidthChanged: forceLayout()

                Connections {
                    target: root
                    function onColumnWidthsChanged() { treeView.forceLayout() }
                }

                HoverHandler {
                    onHoveredChanged: {
                        if (!hovered)
                            treeView.hoveredRow = -1
                    }
                }

                // The page's bar scrolls the rows: the table shows none of its own.
                ScrollBar.vertical: ScrollBar {
                    id: verticalScrollBar
                    objectName: "verticalScrollBar"
                    policy: ScrollBar.AlwaysOff
                }

                delegate: TreeViewDelegate {
                    id: treeViewDelegate

                    required property int column
                    property bool details: false
                    readonly property bool appRow: depth === 0
                    readonly property var cellValue: model.display

                    implicitHeight: 78
                    hoverEnabled: true
                    indicator: null
                    contentItem: null
                    leftPadding: 0
                    rightPadding: 0

                    onHoveredChanged: {
                        if (hovered)
                            treeView.hoveredRow = row
                    }

                    onClicked: {
                        if (!hasChildren || details) {
                            pagesLoader.navigate("views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
                                                 "ConnectionDetails",
                                                 { connectionId: model.id, gameName: model.gameName,
                                                   gameIcon: model.appIcon })
                        } else {
                            treeView.toggleExpanded(row)
                        }
                    }

                    background: Rectangle {
                        id: background
                        objectName: "cellBackground"
                        color: treeViewDelegate.row === treeView.hoveredRow ? "#212630"
                                                                           : treeViewDelegate.appRow ? "#111317" : "#0B0C0F"

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.rightMargin: 12
                            spacing: 8

                            Loader {
                                id: iconLoader
                                objectName: "iconLoader"
                                visible: (treeViewDelegate.column === 0 && treeViewDelegate.appRow)
                                         || treeViewDelegate.column === 4 || treeViewDelegate.column === 5
                                active: visible
                                // A fixed size: once the layout has sized a loader,
                                // the loader takes its picture's natural size as
                                // its own, and an app's icon is far larger than
                                // the cell.
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                Layout.leftMargin: treeViewDelegate.column === 0 ? 12 : 0
                                Layout.alignment: Qt.AlignVCenter

                                sourceComponent: Image {
                                    id: cellIcon
                                    objectName: "cellIcon"
                                    width: 20
                                    height: 20
                                    sourceSize: Qt.size(20, 20)
                                    smooth: true
                                    source: treeViewDelegate.column === 0
                                            ? (treeViewDelegate.model.appIcon || "")
                                            : root.iconTableProvider(treeViewDelegate.column, "",
                                                                     treeViewDelegate.model.usesMultiInternet)

                                    HoverHandler {
                                        id: mouseAreaIconLabelDelegate
                                        enabled: treeViewDelegate.model.usesMultiInternet === true
                                        cursorShape: Qt.PointingHandCursor
                                    }

                                    // Tooltips are made only while shown: every
                                    // row in view has up to eleven of them.
                                    Loader {
                                        objectName: "multiInternetToolTipLoader"
                                        active: mouseAreaIconLabelDelegate.hovered
                                                && treeViewDelegate.model.usesMultiInternet === true

                                        sourceComponent: CorvaneToolTip {
                                            objectName: "multiInternetToolTip"
                                            parent: cellIcon
                                            title: qsTr("Multi internet enabled")
                                            description: qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                                            visible: true
                                        }
                                    }
                                }
                            }

                            Loader {
                                objectName: "flagLoader"
                                visible: treeViewDelegate.column === 1 && treeViewDelegate.appRow && resizeAspectRatio >= 1
                                active: visible
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                Layout.alignment: Qt.AlignVCenter

                                sourceComponent: Image {
                                    objectName: "flag"
                                    width: 20
                                    height: 20
                                    smooth: true
                                    fillMode: Image.PreserveAspectFit
                                    source: treeViewDelegate.model.countryCode
                                            ? root.iconTableProvider(1, treeViewDelegate.model.countryCode) : ""
                                }
                            }

                            Loader {
                                objectName: "glyphLoader"
                                visible: (treeViewDelegate.column === 2 || treeViewDelegate.column === 3
                                          || treeViewDelegate.column === 6) && resizeAspectRatio >= 1
                                active: visible
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                Layout.alignment: Qt.AlignVCenter

                                sourceComponent: Item {
                                    width: 20
                                    height: 20

                                    Text {
                                        objectName: "columnGlyph"
                                        y: 3
                                        width: 20
                                        height: 20
                                        color: "#555C68"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 16
                                        text: root.iconTableProvider(treeViewDelegate.column, treeViewDelegate.cellValue)
                                    }
                                }
                            }

                            Loader {
                                objectName: "labelLoader"
                                visible: treeViewDelegate.cellValue !== undefined && treeViewDelegate.column !== 7
                                         && treeViewDelegate.column !== 8
                                active: visible
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                                Layout.leftMargin: treeViewDelegate.column === 0 && !treeViewDelegate.hasChildren
                                                   ? 12 : 0

                                sourceComponent: Text {
                                    id: labelTreeView
                                    objectName: "labelTreeView"
                                    text: root.labelText(treeViewDelegate.column, treeViewDelegate.cellValue)
                                    textFormat: Text.PlainText
                                    color: treeViewDelegate.appRow ? "#F5F5F6" : "#555C68"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 400
                                    elide: Text.ElideRight
                                    // Between words; only a word longer than
                                    // the column breaks inside.
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2

                                    HoverHandler {
                                        id: mouseAreaIconLabelDelegateConnection
                                        cursorShape: Qt.PointingHandCursor
                                    }

                                    // The app's name in full while it is elided;
                                    // made only while the name is hovered.
                                    Loader {
                                        objectName: "labelToolTipLoader"
                                        active: mouseAreaIconLabelDelegateConnection.hovered
                                                && treeViewDelegate.column === 0 && treeViewDelegate.appRow

                                        sourceComponent: CorvaneToolTip {
                                            objectName: "labelToolTip"
                                            parent: labelTreeView
                                            title: Scripts.escapeText(labelTreeView.text)
                                            visible: labelTreeView.truncated
                                        }
                                    }
                                }
                            }

                            Loader {
                                id: connectionsCount
                                objectName: "connectionsCount"
                                active: treeViewDelegate.column === 0 && treeViewDelegate.appRow
                                        && treeViewDelegate.model.connections > 0
                                visible: active
                                Layout.preferredWidth: treeViewDelegate.model.connections > 99 ? 26 : 22
                                Layout.preferredHeight: 22
                                Layout.rightMargin: 12
                                Layout.alignment: Qt.AlignVCenter

                                sourceComponent: Rectangle {
                                    color: "#111317"
                                    radius: 6
                                    border.width: 1
                                    border.color: "#232832"

                                    Text {
                                        id: connectionsCountText
                                        objectName: "connectionsCountText"
                                        anchors.centerIn: parent
                                        text: treeViewDelegate.model.connections
                                        color: "#E0E1E2"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 500
                                    }
                                }
                            }

                            Loader {
                                objectName: "detailsLoader"
                                visible: treeViewDelegate.column === 7
                                active: visible
                                Layout.leftMargin: 12
                                Layout.alignment: Qt.AlignVCenter

                                sourceComponent: Text {
                                    id: detailsButtonConnections
                                    objectName: "detailsButtonConnections"
                                    text: "\uf06e"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    horizontalAlignment: Text.AlignHCenter
                                    color: mouseAreaDetailsButton.containsMouse ? "#ED585B" : "#EBECED"

                                    MouseArea {
                                        id: mouseAreaDetailsButton
                                        objectName: "mouseAreaDetailsButton"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        acceptedButtons: Qt.NoButton
                                        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                                        onContainsMouseChanged: treeViewDelegate.details = containsMouse
                                    }

                                    Loader {
                                        objectName: "detailsToolTipLoader"
                                        active: mouseAreaDetailsButton.containsMouse

                                        sourceComponent: CorvaneToolTip {
                                            objectName: "detailsToolTip"
                                            parent: detailsButtonConnections
                                            title: qsTr("Connection details")
                                            visible: true
                                        }
                                    }
                                }
                            }

                            Text {
                                objectName: "chevron"
                                text: "\uf078"
                                font.family: main.fontAwesome
                                font.pixelSize: 14
                                visible: treeViewDelegate.column === 8 && treeViewDelegate.hasChildren
                                rotation: treeViewDelegate.expanded ? 180 : 0
                                color: mouseAreaDropDownButton.containsMouse ? "#ED585B" : "#EBECED"
                                Layout.alignment: Qt.AlignVCenter

                                MouseArea {
                                    id: mouseAreaDropDownButton
                                    anchors.fill: parent
                                    enabled: treeViewDelegate.hasChildren
                                    hoverEnabled: true
                                    acceptedButtons: Qt.NoButton
                                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
