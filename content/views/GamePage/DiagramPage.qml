import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The game page's route panel: a header with the title, the refresh button
// and, while several internet connections carry the game, the choice of
// the interface whose routes show; the estimated ping of a manually chosen
// server; and the route diagram of the controller's routes (two sample
// routes while the first-run tutorial runs).
Rectangle {
    id: diagramPageRect

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""

    readonly property real factor: resizeAspectRatioDiagram
    readonly property var interfaces: MultiInternetController.gamePageNetworkInterfacesModel
    // The model's size is read by a call: it is evaluated again only when
    // the switch or the kind of choice changes.
    readonly property int interfaceRows: {
        MultiInternetController.enableMultiInternet
        GamePageController.automaticFs
        return interfaces ? interfaces.rowCount() : 0
    }
    readonly property string firstInterfaceName: interfaceRows > 1
                                                 ? interfaces.data(interfaces.index(1, 0), 257) : ""
    readonly property var sampleRoutes: [
        { bs2Name: "Oregon02", bs2Ping: "36 ms", bs2Region: "NA", bs2Route: "IPv4 route", bsName: "Dallas95",
          bsPing: "136 ms", bsRegion: "NA", bsRoute: "IPv4 route", fsPing: "88 ms" },
        { bsName: "Ashburn98", bsPing: "118 ms", bsRegion: "NA", bsRoute: "IPv4 route", fsPing: "143 ms" }
    ]

    function refresh() {
        main.isToastAutoHideVisible = false
        if (GamePageController.updateRoutesPing())
            main.showToast(qsTr("Diagram updated successfully."), "success", 5, true)
        else
            main.showToast(qsTr("Diagram updated failed. Try again"), "error", 5, true)
    }

    color: "#111317"
    radius: 4
    implicitHeight: rowLayoutDiagramHeader.height + diagramRect.height

    RowLayout {
        id: rowLayoutDiagramHeader
        objectName: "rowLayoutDiagramHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        spacing: 0
        implicitHeight: diagramRefreshColumn.height

        ColumnLayout {
            id: diagramRefreshColumn
            spacing: 16
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 0.1 * rowLayoutDiagramHeader.width

            RowLayout {
                spacing: 16
                Layout.preferredHeight: 44

                Text {
                    objectName: "diagramTitle"
                    text: qsTr("Game route diagram")
                    color: "#FFFFFF"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.bold: true
                    font.weight: 500
                }

                MenuSeparatorCustom {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                }

                Button {
                    id: updateDiagramButton
                    objectName: "updateDiagramButton"
                    Layout.fillHeight: true
                    Layout.preferredWidth: 52
                    onClicked: diagramPageRect.refresh()

                    background: Rectangle {
                        radius: 4
                        border.width: 1
                        border.color: "#313741"
                        color: updateDiagramButton.hovered ? "#191D24" : "transparent"
                        Behavior on color { ColorAnimation { duration: 100 } }

                        Text {
                            id: updateDiagramButtonIcon
                            text: "\ue630"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                            color: "#EBECED"
                            anchors.centerIn: parent
                        }
                    }

                    contentItem: Item {}

                    HoverHandler {
                        id: updateDiagramHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }

                    CorvaneToolTip {
                        objectName: "refreshToolTip"
                        title: qsTr("Refresh diagram")
                        visible: updateDiagramHoverHandler.hovered
                    }
                }
            }

            RowLayout {
                objectName: "interfaceRow"
                spacing: 16
                Layout.preferredHeight: 44
                visible: MultiInternetController.enableMultiInternet && !GamePageController.automaticFs
                         && diagramPageRect.interfaceRows > 1

                Image {
                    source: "qrc:/qt/qml/corvane/content/assets/images/icons/solid-globe-circle-enabled.svg"
                    sourceSize: Qt.size(32, 32)
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    Layout.alignment: Qt.AlignVCenter

                    HoverHandler {
                        id: mouseAreaIconLabelDelegateMultiInternet
                        cursorShape: Qt.PointingHandCursor
                    }

                    CorvaneToolTip {
                        title: qsTr("Multi internet enabled")
                        description: qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                        visible: mouseAreaIconLabelDelegateMultiInternet.hovered
                    }
                }

                ComboBox {
                    id: comboBoxNetworkInterface
                    objectName: "comboBoxNetworkInterface"
                    Layout.preferredWidth: 154
                    Layout.preferredHeight: 44
                    model: diagramPageRect.interfaces
                    textRole: "connectionName"
                    enabled: count > 2 && MultiInternetController.enableMultiInternet

                    Component.onCompleted: currentIndex = GamePageController.networkInterfaceListIndex
                    onActivated: index => { GamePageController.networkInterfaceListIndex = index }

                    HoverHandler { cursorShape: Qt.PointingHandCursor }

                    indicator: Text {
                        text: "\uf078"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        anchors.right: parent.right
                        anchors.rightMargin: 15 * diagramPageRect.factor
                        anchors.verticalCenter: parent.verticalCenter
                        color: comboBoxNetworkInterface.enabled ? "#EBECED" : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                    }

                    background: Rectangle {
                        width: comboBoxNetworkInterface.width
                        height: comboBoxNetworkInterface.height
                        radius: 4
                        color: comboBoxNetworkInterface.enabled ? "#191D24" : "#242933"
                    }

                    contentItem: Item {
                        Text {
                            objectName: "interfaceText"
                            x: 14 * diagramPageRect.factor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: comboBoxNetworkInterface.enabled ? comboBoxNetworkInterface.currentText
                                                                   : diagramPageRect.firstInterfaceName
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            color: "#EBECED"
                            opacity: comboBoxNetworkInterface.enabled ? 1 : 0.4
                        }
                    }

                    delegate: ItemDelegate {
                        id: interfaceDelegate

                        required property int index
                        required property string connectionName

                        width: comboBoxNetworkInterface.width
                        height: 48 * diagramPageRect.factor

                        HoverHandler { cursorShape: Qt.PointingHandCursor }

                        background: Rectangle {
                            width: interfaceDelegate.width
                            height: interfaceDelegate.height
                            radius: 4
                            color: interfaceDelegate.index === comboBoxNetworkInterface.currentIndex ? "#242933" : "#191D24"

                            RowLayout {
                                anchors.fill: parent

                                Item { Layout.preferredWidth: 14 * diagramPageRect.factor }

                                Text {
                                    textFormat: Text.PlainText
                                    text: interfaceDelegate.connectionName
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Item { Layout.fillWidth: true }

                                Text {
                                    text: "\uf00c"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 12
                                    color: "#EBECED"
                                    visible: interfaceDelegate.index === comboBoxNetworkInterface.currentIndex
                                }

                                Item { Layout.minimumWidth: 14 * diagramPageRect.factor }
                            }
                        }
                    }

                    popup: Popup {
                        objectName: "interfacePopup"
                        y: comboBoxNetworkInterface.height + 8
                        width: comboBoxNetworkInterface.width
                        height: 48 * diagramPageRect.factor * comboBoxNetworkInterface.delegateModel.count
                        padding: 0

                        background: Rectangle {
                            color: "#191D24"
                            radius: 4
                        }

                        contentItem: ListView {
                            interactive: false
                            clip: true
                            model: comboBoxNetworkInterface.delegateModel
                            currentIndex: comboBoxNetworkInterface.highlightedIndex
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "estimatedPingBox"
        width: 222
        height: 62
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 16
        color: "#191D24"
        radius: 4
        visible: GamePageController.lastEstimatedPing !== 0 && !gamePageItem.isAutoSelection

        ColumnLayout {
            id: estimatedColumn
            width: parent.width
            height: parent.height

            Rectangle {
                Layout.preferredHeight: 0.5 * estimatedColumn.height
                Layout.preferredWidth: 0.99 * estimatedColumn.width
                Layout.topMargin: 1
                Layout.alignment: Qt.AlignHCenter
                color: "#111317"
                radius: 3

                Label {
                    id: estimatedPingLabel
                    objectName: "estimatedPingLabel"
                    anchors.centerIn: parent
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 400
                    color: "#E0E1E2"
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: MultiInternetController.enableMultiInternet && diagramPageRect.interfaceRows > 1
                          ? qsTr("Estimated ping (%1)").arg(comboBoxNetworkInterface.enabled
                                                            ? comboBoxNetworkInterface.currentText
                                                            : diagramPageRect.firstInterfaceName)
                          : qsTr("Estimated ping")
                }
            }

            Rectangle {
                Layout.preferredHeight: 0.5 * estimatedColumn.height
                Layout.fillWidth: true
                Layout.topMargin: 5
                Layout.alignment: Qt.AlignHCenter
                color: "transparent"

                Label {
                    objectName: "estimatedPingValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 400
                    color: "#22EBA3"
                    wrapMode: Text.WordWrap
                    text: GamePageController.lastEstimatedPing !== 0 ? String(GamePageController.lastEstimatedPing) : "-"
                }
            }
        }
    }

    Diagram {
        id: diagramRect
        objectName: "diagramRect"
        x: 150 * diagramPageRect.factor
        y: 0.85 * rowLayoutDiagramHeader.height
        width: 0.6 * diagramPageRect.width
        height: 150 + 70 * (model ? model.length : 0)
        gameIcon: diagramPageRect.gameIcon
        model: main.isTutorialRunning ? diagramPageRect.sampleRoutes : GamePageController.routes
    }
}
