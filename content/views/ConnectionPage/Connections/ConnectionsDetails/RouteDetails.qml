import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.qmlmodels
import corvane

// The "Route Details" tab of the connection details: one row per route of
// the connection (one bridge socket of its tunnel) with its relay server,
// state, protocol, age, traffic, jitter and pings. Read-only; columns take
// fixed shares of the table's width, but never less than their title and
// their widest cell need: in a small window the shares would cut the
// figures, and the table scrolls sideways instead. Relay names are shown as
// plain text.
Rectangle {
    id: routeDetails

    property var columnRatios: [0.11, 0.1, 0.09, 0.08, 0.08, 0.08, 0.08, 0.09, 0.09, 0.09, 0.08]
    readonly property var titles: [qsTr("Corvane server"), qsTr("Connection"), qsTr("Protocol"), qsTr("Duration"),
                                   qsTr("Sent"), qsTr("Received"), qsTr("Jitter"), qsTr("Average Ping"),
                                   qsTr("Lower Ping"), qsTr("Higher Ping"), qsTr("Last Ping")]

    // What a cell shows for the model's value in a column.
    function cellText(value, column) {
        if (column === 4 || column === 5)
            return Scripts.formatBytesWithSpeed(value)
        if (column >= 6)
            return qsTr("%1 ms").arg(value)
        return value
    }

    // The width a column's cells need: the widest of its texts, measured
    // from the model, so that columns scrolled out of view are sized too;
    // with the delegate's padding (12 each side), the text's left margin
    // and, in the connection column, the status dot with its spacing.
    function cellsWidth(column) {
        const routes = tableView.model
        if (!routes || typeof routes.index !== "function")
            return 0
        let widest = 0
        for (let row = 0; row < tableView.rows; ++row) {
            const value = routes.data(routes.index(row, column))
            const text = routeDetails.cellText(value === undefined ? "" : String(value), column)
            widest = Math.max(widest, cellMetrics.advanceWidth(text))
        }
        return widest === 0 ? 0 : widest + 2 + 8 + 24 + (column === 1 ? 8 + 5 : 0)
    }

    // A column's width: its share, or what its title (drawn from 16 px on,
    // in 0.8 of the column) or its widest cell needs, if more.
    function columnWidth(column) {
        const share = tableView.width * columnRatios[column]
        const title = titleMetrics.advanceWidth(titles[column]) + 2
        return Math.max(share, title / 0.8, title + 16 + 4, cellsWidth(column))
    }

    color: "#111317"
    radius: 4
    // The panel gives the tab its own height: room for the header and a
    // few routes, the rest scrolls.
    implicitHeight: 320

    FontMetrics {
        id: titleMetrics
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.bold: true
    }

    FontMetrics {
        id: cellMetrics
        font.pixelSize: 14
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        clip: true

        HorizontalHeaderView {
            id: control
            objectName: "routesHeader"

            syncView: tableView
            boundsBehavior: Flickable.StopAtBounds
            columnWidthProvider: column => routeDetails.columnWidth(column)
            model: routeDetails.titles
            Layout.preferredHeight: 34
            Layout.topMargin: 20
            Layout.fillWidth: true

            delegate: Rectangle {
                id: headerCell
                required property var modelData
                color: "transparent"
                implicitHeight: control.height

                Rectangle {
                    id: borderBottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#212630"
                }

                Label {
                    id: text
                    objectName: "headerLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    width: 0.8 * parent.width
                    height: parent.height
                    text: headerCell.modelData
                    color: "#555C68"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.bold: true
                    elide: Text.ElideRight

                    MouseArea {
                        id: toolButtonTableItemHeaderButtonMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }

                    CorvaneToolTip {
                        objectName: "headerToolTip"
                        title: text.text
                        visible: toolButtonTableItemHeaderButtonMouseArea.containsMouse && text.truncated
                    }
                }
            }
        }

        TableView {
            id: tableView
            objectName: "routesTable"

            Layout.fillWidth: true
            Layout.fillHeight: true
            pointerNavigationEnabled: false
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: detailsModel.routes
            columnWidthProvider: column => routeDetails.columnWidth(column)

            // The columns' widths, and the content's width as their sum: the
            // table's own estimate, from the columns it has made, falls
            // short where the columns differ, and the last ones could not
            // be scrolled into view.
            function layoutColumns() {
                let total = 0
                for (let column = 0; column < routeDetails.titles.length; ++column)
                    total += routeDetails.columnWidth(column)
                contentWidth = total
                forceLayout()
            }

            onWidthChanged: layoutColumns()
            // The cells' figures grow (bytes, durations): the columns follow
            // what the cells need once their texts have changed.
            onRowsChanged: Qt.callLater(layoutColumns)

            Connections {
                target: tableView.model
                ignoreUnknownSignals: true
                function onDataChanged() { Qt.callLater(tableView.layoutColumns) }
            }

            ScrollBar.vertical: ScrollBar {
                objectName: "routesScrollBar"
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

            ScrollBar.horizontal: ScrollBar {
                objectName: "routesSidewaysScrollBar"
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

            delegate: DelegateChooser {
                role: "type"

                DelegateChoice {
                    ItemDelegate {
                        id: itemDelegateTableView

                        required property var model
                        required property int column

                        // Not a control the user works: no hover, press or
                        // focus look. It stays enabled so that the cell's
                        // tooltip can follow the pointer.
                        hoverEnabled: false
                        focusPolicy: Qt.NoFocus
                        background: null
                        text: model.display === undefined ? "" : String(model.display)

                        contentItem: RowLayout {
                            Rectangle {
                                id: statusIndicator
                                objectName: "statusIndicator"
                                Layout.preferredWidth: 8
                                Layout.preferredHeight: 8
                                Layout.leftMargin: 0
                                radius: width / 2
                                visible: itemDelegateTableView.column === 1
                                color: itemDelegateTableView.model.established ? "#22eba3" : "#C6C8CB"
                            }

                            Text {
                                id: tableItemLabel
                                objectName: "tableItemLabel"
                                Layout.leftMargin: 8
                                Layout.fillWidth: true
                                font.pixelSize: 14
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: routeDetails.cellText(itemDelegateTableView.text,
                                                            itemDelegateTableView.column)
                                color: itemDelegateTableView.column !== 1 ? "#EBECED"
                                       : itemDelegateTableView.model.established ? "#22EBA3" : "#878D97"

                                MouseArea {
                                    id: toolButtonTableItemButtonMouseArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: itemDelegateTableView.column <= 1 ? Qt.PointingHandCursor
                                                                                   : Qt.ArrowCursor
                                }

                                CorvaneToolTip {
                                    objectName: "cellToolTip"
                                    title: Scripts.escapeText(tableItemLabel.text)
                                    visible: itemDelegateTableView.column <= 1
                                             && toolButtonTableItemButtonMouseArea.containsMouse
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
