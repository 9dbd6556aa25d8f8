import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The advanced route options of the game on the game page: route
// preferences, the CDN download, a pinned game server and the route counts
// per kind of connection. Every change goes straight to GamePageController;
// there is nothing to confirm. The owner provides `mouseAreaAdvConfig` (its
// opening button) and `resetPreventionTimer`, which re-enables that button
// shortly after the pop-up closed, so a press on the button that closed the
// pop-up does not reopen it.
Popup {
    id: popupAdvConfigs

    readonly property bool areRoutesForTcpConfigurable: GamePageController.supportsTcp
                                                        && GamePageController.routesConfigurable
    readonly property bool areRoutesForUdpConfigurable: GamePageController.supportsUdp
                                                        && GamePageController.routesConfigurable
    readonly property bool singleUdpRoute: GamePageController.numUdpRoutesForUdp
                                           + GamePageController.numTcpRoutesForUdp === 1
    readonly property bool singleTcpRoute: GamePageController.numUdpRoutesForTcp
                                           + GamePageController.numTcpRoutesForTcp === 1
    readonly property real factor: main.resizeAspectRatio

    function openClosePopUp() {
        if (popupAdvConfigs.opened)
            popupAdvConfigs.close()
        else
            popupAdvConfigs.open()
    }

    function resetComboBoxValues() {
        udpRoutesForUdp.countRoutes = GamePageController.numUdpRoutesForUdp
        udpRoutesForTcp.countRoutes = GamePageController.numUdpRoutesForTcp
        tcpRoutesForUdp.countRoutes = GamePageController.numTcpRoutesForUdp
        tcpRoutesForTcp.countRoutes = GamePageController.numTcpRoutesForTcp
    }

    // A section's two counts never add up to more than four: the partner
    // gives way first (its own write reaches the controller first), then the
    // selector's count is written.
    function pairCounts(selector, partner, member) {
        if (selector.countRoutes + partner.countRoutes > 4)
            partner.countRoutes = 4 - selector.countRoutes
        GamePageController[member] = selector.countRoutes
    }

    modal: false
    width: 360 * factor
    height: contentLayout.height + 30 * factor
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: popupAdvConfigs.forceActiveFocus()
    onClosed: {
        mouseAreaAdvConfig.enabled = false
        resetPreventionTimer.start()
    }

    background: Rectangle {
        color: "#191D24"
        radius: 6
    }

    ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: popupAdvConfigs.availableWidth
        anchors.top: parent.top
        spacing: 5 * popupAdvConfigs.factor

        Repeater {
            objectName: "optionRepeater"
            model: [
                {
                    title: qsTr("Use local routes first"),
                    auxText: qsTr("Corvane will give preference to routes from your location"),
                    propName: "preferLocalRoutes",
                    visibleProp: ""
                },
                {
                    title: qsTr("Prefer IPv6 routes"),
                    auxText: qsTr("Corvane will give preference to IPv6 routes"),
                    propName: "preferIPv6Routes",
                    visibleProp: "ipv6RoutesAvailable"
                }
            ]

            delegate: RowLayout {
                id: sectionRow

                required property var modelData

                objectName: "sectionRow_" + modelData.propName
                Layout.fillWidth: true
                Layout.preferredHeight: 45 * popupAdvConfigs.factor
                spacing: 5 * popupAdvConfigs.factor
                visible: modelData.visibleProp === "" || GamePageController[modelData.visibleProp] === true

                ToggleSwitch {
                    id: sectionCheckBox
                    objectName: "sectionCheckBox"
                    Layout.alignment: Qt.AlignTop
                    isChecked: GamePageController[sectionRow.modelData.propName]
                    onCheckedChanged: GamePageController[sectionRow.modelData.propName] = checked
                }

                // The rest of the row: a width taken from the row's own would
                // cap the row at its starting width (the switch alone).
                Column {
                    id: sectionText
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 0

                    Text {
                        id: titleOpt
                        objectName: "titleOpt"
                        text: sectionRow.modelData.title
                        color: "#FFFFFF"
                        font.pixelSize: Math.max(16 * popupAdvConfigs.factor, 12)
                        font.weight: 600 * popupAdvConfigs.factor
                        width: sectionText.width
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                        elide: Text.ElideRight

                        MouseArea {
                            id: toolButtonTitleOptButtonMouseArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                        }

                        CorvaneToolTip {
                            visible: toolButtonTitleOptButtonMouseArea.containsMouse
                            title: titleOpt.text
                        }
                    }

                    Text {
                        id: auxOpt
                        objectName: "auxOpt"
                        text: sectionRow.modelData.auxText
                        color: "#555C68"
                        font.pixelSize: Math.max(16 * popupAdvConfigs.factor, 12)
                        width: sectionText.width
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                        elide: Text.ElideRight

                        MouseArea {
                            id: toolButtonAuxOptButtonMouseArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                        }

                        CorvaneToolTip {
                            visible: toolButtonAuxOptButtonMouseArea.containsMouse
                            title: auxOpt.text
                        }
                    }
                }
            }
        }

        RowLayout {
            objectName: "cdnRow"
            visible: GamePageController.downloadFromCorvaneCDNisAvailable
            Layout.fillWidth: true
            Layout.preferredHeight: 40 * popupAdvConfigs.factor
            spacing: 10

            ToggleSwitch {
                id: toggleCheckBoxDNS
                objectName: "toggleCheckBoxDNS"
                Layout.alignment: Qt.AlignTop
                isChecked: GamePageController.downloadFromCorvaneCDN
                onCheckedChanged: GamePageController.downloadFromCorvaneCDN = checked
            }

            ColumnLayout {
                Layout.fillHeight: true
                Layout.preferredWidth: contentLayout.width - toggleCheckBoxDNS.width - 20 * popupAdvConfigs.factor
                spacing: 5 * popupAdvConfigs.factor

                Label {
                    id: titleDNS
                    objectName: "titleDNS"
                    text: qsTr("Download from Corvane CDN")
                    color: "#FFFFFF"
                    font.pixelSize: Math.max(14 * popupAdvConfigs.factor, 12)
                    font.weight: 600
                }

                Label {
                    objectName: "auxDNS"
                    text: qsTr("Download from Corvane CDN")
                    color: "#555C68"
                    font.pixelSize: Math.max(14 * popupAdvConfigs.factor, 12)
                }
            }
        }

        RowLayout {
            id: specificServerRow
            objectName: "specificServerRow"
            visible: GamePageController.gameServers.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 40 * popupAdvConfigs.factor
            spacing: 5 * popupAdvConfigs.factor

            ToggleSwitch {
                id: specificServerToggle
                objectName: "specificServerToggle"
                Layout.alignment: Qt.AlignVCenter
                isChecked: GamePageController.useSpecificGameServer
                onCheckedChanged: GamePageController.useSpecificGameServer = checked
            }

            Text {
                id: specificServerTitleOpt
                objectName: "specificServerTitleOpt"
                text: qsTr("Use specific game server")
                color: "#FFFFFF"
                font.pixelSize: Math.max(16 * popupAdvConfigs.factor, 12)
                font.weight: 600 * popupAdvConfigs.factor
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                elide: Text.ElideRight

                MouseArea {
                    id: toolButtonSpecificGameServerButtonMouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }

                CorvaneToolTip {
                    visible: toolButtonSpecificGameServerButtonMouseArea.containsMouse
                    title: specificServerTitleOpt.text
                }
            }
        }

        ComboBoxComponent {
            id: comboboxSpecificServer
            objectName: "comboboxSpecificServer"
            visible: specificServerRow.visible
            enabled: specificServerToggle.checked
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            checkedColor: "#111317"
            model: GamePageController.gameServers
            currentIndex: GamePageController.selectedGameServerIndex
            onCurrentIndexChanged: GamePageController.selectedGameServerIndex = currentIndex
        }

        Label {
            objectName: "udpHeader"
            text: qsTr("Tressway® routes")
            color: "#ffffff"
            font.family: "Ubuntu"
            font.styleName: "normal"
            font.pixelSize: Math.max(14 * popupAdvConfigs.factor, 12)
            Layout.fillWidth: true
            Layout.leftMargin: 7 * popupAdvConfigs.factor
            Layout.topMargin: 8 * popupAdvConfigs.factor
            Layout.bottomMargin: 8 * popupAdvConfigs.factor
            visible: popupAdvConfigs.areRoutesForUdpConfigurable
        }

        RowLayout {
            id: comboboxesUDP
            objectName: "comboboxesUDP"
            visible: popupAdvConfigs.areRoutesForUdpConfigurable
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 7 * popupAdvConfigs.factor
            spacing: 10

            ComboboxRoutes {
                id: tcpRoutesForUdp
                objectName: "tcpRoutesForUdp"
                routeTypeName: qsTr("TCP Routes")
                isTCP: true
                countRoutes: GamePageController.numTcpRoutesForUdp
                minRoutes: GamePageController.minTcpRoutesForUdp
                maxRoutes: GamePageController.maxTcpRoutesForUdp
                borderColor: popupAdvConfigs.singleUdpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.pairCounts(tcpRoutesForUdp, udpRoutesForUdp, "numTcpRoutesForUdp")
            }

            ComboboxRoutes {
                id: udpRoutesForUdp
                objectName: "udpRoutesForUdp"
                routeTypeName: qsTr("UDP Routes")
                isTCP: false
                countRoutes: GamePageController.numUdpRoutesForUdp
                minRoutes: GamePageController.minUdpRoutesForUdp
                maxRoutes: GamePageController.maxUdpRoutesForUdp
                borderColor: popupAdvConfigs.singleUdpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.pairCounts(udpRoutesForUdp, tcpRoutesForUdp, "numUdpRoutesForUdp")
            }
        }

        WarningRoute {
            id: rectangleWarningOneUDPRoute
            objectName: "rectangleWarningOneUDPRoute"
            visible: comboboxesUDP.visible && popupAdvConfigs.singleUdpRoute
            Layout.leftMargin: 7
            Layout.preferredWidth: comboboxesUDP.width
        }

        Label {
            objectName: "tcpHeader"
            text: qsTr("Tressway® routes")
            color: "#ffffff"
            font.family: "Ubuntu"
            font.styleName: "normal"
            font.pixelSize: 14
            Layout.fillWidth: true
            Layout.leftMargin: 20 * popupAdvConfigs.factor
            Layout.topMargin: 20 * popupAdvConfigs.factor
            visible: popupAdvConfigs.areRoutesForTcpConfigurable
        }

        RowLayout {
            id: comboboxesTCP
            objectName: "comboboxesTCP"
            visible: popupAdvConfigs.areRoutesForTcpConfigurable
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10 * popupAdvConfigs.factor
            spacing: 10

            ComboboxRoutes {
                id: tcpRoutesForTcp
                objectName: "tcpRoutesForTcp"
                routeTypeName: qsTr("TCP Routes")
                isTCP: true
                countRoutes: GamePageController.numTcpRoutesForTcp
                minRoutes: GamePageController.minTcpRoutesForTcp
                maxRoutes: GamePageController.maxTcpRoutesForTcp
                borderColor: popupAdvConfigs.singleTcpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.pairCounts(tcpRoutesForTcp, udpRoutesForTcp, "numTcpRoutesForTcp")
            }

            ComboboxRoutes {
                id: udpRoutesForTcp
                objectName: "udpRoutesForTcp"
                routeTypeName: qsTr("UDP Routes")
                isTCP: false
                countRoutes: GamePageController.numUdpRoutesForTcp
                minRoutes: GamePageController.minUdpRoutesForTcp
                maxRoutes: GamePageController.maxUdpRoutesForTcp
                borderColor: popupAdvConfigs.singleTcpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popupAdvConfigs.pairCounts(udpRoutesForTcp, tcpRoutesForTcp, "numUdpRoutesForTcp")
            }
        }

        WarningRoute {
            id: rectangleWarningOneTCPRoute
            objectName: "rectangleWarningOneTCPRoute"
            visible: comboboxesTCP.visible && popupAdvConfigs.singleTcpRoute
            Layout.fillWidth: true
        }
    }
}
