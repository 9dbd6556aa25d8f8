import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import QtQuick.Window
import ConnectionDetailsModel 1.0
import corvane

// The details of one tunnelled connection, opened from the connections
// table: three statistics cards (general status, ping, data) and a panel
// whose two tabs show the ping chart of the connection's routes or the
// table of those routes. The model follows the connection for the page's
// life and keeps its last figures once it has closed.
Corvane_Page {
    id: connectionPageItem

    property int connectionId: 0
    property string gameName: ""
    property string gameIcon: ""
    property bool isPingChartSelected: true

    function milliseconds(value) {
        return value ? qsTr("%1 ms").arg(value) : "-"
    }

    title: qsTr("%1 connection details").arg(gameName)
    headerImage: "Connections.png"
    scrollEnabled: columnRoot.height > (connectionPageItem.parent ? connectionPageItem.parent.height : 0)
    isSubpage: true
    subpageGameIcon: gameIcon
    color: "transparent"
    radius: main.radiusWindow

    onBackButtonClicked: pagesLoader.goBack()

    ConnectionDetailsModel {
        id: detailsModel
        connectionId: connectionPageItem.connectionId
    }

    content: ColumnLayout {
        id: columnRoot
        objectName: "columnRoot"
        width: parent ? parent.width : 0
        spacing: 24

        RowLayout {
            id: statsCards
            spacing: 24
            Layout.fillWidth: true
            // Taller where a value needs a line of its own. The cards share
            // the row's width evenly whatever their texts, so their heights
            // never change their widths.
            Layout.preferredHeight: Math.max(220, firstStatisticsCard.implicitHeight,
                                             secondStatisticsCard.implicitHeight, thirdStatisticsCard.implicitHeight)

            ConnectionDetailsCard {
                id: firstStatisticsCard
                objectName: "firstStatisticsCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\uf1c0"
                iconText: qsTr("General Status")
                cardDetails: [
                    { text: qsTr("Corvane Server"), auxText: detailsModel.corvaneServer },
                    { text: qsTr("Game Server"), auxText: detailsModel.gameServer },
                    { text: qsTr("Duration"), auxText: detailsModel.duration ? detailsModel.duration : "-" },
                    { text: qsTr("Protocol / Port"),
                      auxText: detailsModel.protocol && detailsModel.port
                               ? detailsModel.protocol + " / " + detailsModel.port : "-" }
                ]
            }

            ConnectionDetailsCard {
                id: secondStatisticsCard
                objectName: "secondStatisticsCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\uf201"
                iconText: qsTr("Ping")
                cardDetails: [
                    { text: qsTr("Higher Ping"), auxText: connectionPageItem.milliseconds(detailsModel.maxPing) },
                    { text: qsTr("Lower Ping"), auxText: connectionPageItem.milliseconds(detailsModel.minPing) },
                    { text: qsTr("Last Ping"), auxText: connectionPageItem.milliseconds(detailsModel.lastPing) },
                    { text: qsTr("Average Ping"), auxText: connectionPageItem.milliseconds(detailsModel.avgPing) }
                ]
            }

            ConnectionDetailsCard {
                id: thirdStatisticsCard
                objectName: "thirdStatisticsCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\ue5e3"
                iconText: qsTr("Data Connection")
                cardDetails: [
                    { text: qsTr("Bytes Sent"),
                      auxText: detailsModel.bytesSent
                               ? Scripts.formatBytesWithSpeed(detailsModel.bytesSent, detailsModel.bytesSentPerSecond, true)
                               : "-" },
                    { text: qsTr("Bytes Received"),
                      auxText: detailsModel.bytesReceived
                               ? Scripts.formatBytesWithSpeed(detailsModel.bytesReceived,
                                                              detailsModel.bytesReceivedPerSecond, true)
                               : "-" },
                    { text: qsTr("Packet Loss"), auxText: detailsModel.packetLoss + " %" },
                    // Unknown only while there is no round trip: steady pings
                    // have a jitter of 0 ms, which is a figure.
                    { text: qsTr("Jitter"), auxText: detailsModel.maxPing > 0 ? qsTr("%1 ms").arg(detailsModel.jitter)
                                                                              : "-" }
                ]
            }
        }

        Rectangle {
            objectName: "tabPanel"
            color: "#111317"
            radius: 8
            Layout.fillWidth: true
            implicitHeight: columnLayout.implicitHeight

            ColumnLayout {
                id: columnLayout
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                RowLayout {
                    id: rowLayoutButtons
                    spacing: 15
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.topMargin: 25

                    Repeater {
                        model: [
                            { name: "pingChartButton", text: qsTr("Ping graph"), chart: true },
                            { name: "routeDetailsButton", text: qsTr("Route Details"), chart: false }
                        ]

                        delegate: Button {
                            id: tabButton
                            required property var modelData
                            readonly property bool selected: connectionPageItem.isPingChartSelected === modelData.chart

                            objectName: modelData.name
                            text: modelData.text
                            leftPadding: 16
                            rightPadding: 16
                            topPadding: 12
                            bottomPadding: 12
                            font.pixelSize: 16
                            font.weight: 600
                            palette.buttonText: "#EBECED"

                            onClicked: connectionPageItem.isPingChartSelected = modelData.chart

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }

                            background: Rectangle {
                                width: tabButton.width
                                height: tabButton.height
                                radius: 6
                                border.width: 1
                                color: tabButton.selected ? "#191D24" : "transparent"
                                border.color: tabButton.selected ? "#22EBA3" : "#3A3F46"
                            }
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }

                Loader {
                    id: tabLoader
                    objectName: "tabLoader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.bottomMargin: main.resizeAspectRatio < 1 ? 10 : 20
                    source: connectionPageItem.isPingChartSelected ? "PingChart.qml" : "RouteDetails.qml"
                }
            }
        }
    }
}
