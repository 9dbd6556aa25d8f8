import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.qmlmodels
import corvane

// The "Route Details" tab of the connection details: one row per route of
// the connection (one bridge socket of its tunnel) with its relay server,
// state, protocol, age, traffic, jitter and pings. Read-only; columns take
// fixed shares of the table's width. Relay names are shown as plain text.
Rectangle {
    property var columnRatios: [0.11, 0.1, 0.09, 0.08, 0.08, 0.08, 0.08, 0.09, 0.09, 0.09, 0.08]

    color: "#111317"
    radius: 4
    // The panel gives the tab its own height: room for the header and a
    // few routes, the rest scrolls.
    implicitHeight: 320

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        clip: true

        HorizontalHeaderView {
            id: control
            objectName: "routesHeader"

            syncView: tableView
            boundsBehavior: Flickable.StopAtBounds
            columnWidthProvider: column => tableView.width * columnRatios[column]
            model: [qsTr("Corvane server"), qsTr("Connection"), qsTr("Protocol"), qsTr("Duration"), qsTr("Sent"),
                    qsTr("Received"), qsTr("Jitter"), qsTr("Average Ping"), qsTr("Lower Ping"), qsTr("Higher Ping"),
                    qsTr("Last Ping")]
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
            columnWidthProvider: column => tableView.width * columnRatios[column]

            onWidthChanged: forceLayout()

            ScrollBar.vertical: ScrollBar {
                objectName: "routesScrollBar"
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
                                Layout.preferredWidth: 0.9 * parent.width
                                font.pixelSize: 14
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: {
                                    const value = itemDelegateTableView.text
                                    const column = itemDelegateTableView.column
                                    if (column === 4 || column === 5)
                                        return Scripts.formatBytesWithSpeed(value)
                                    if (column >= 6)
                                        return qsTr("%1 ms").arg(value)
                                    return value
                                }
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
