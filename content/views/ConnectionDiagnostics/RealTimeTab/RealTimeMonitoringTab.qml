import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The real-time monitoring tab of the network analyzer: the monitoring
// switch with the live chart of the selected server (its metric and time
// window), the server buttons and the log; below it, while monitoring is
// on, one card per monitored server and the place where the user adds a
// host of their own (a tile, a form, an error panel), or the empty state
// while it is off.
//
// The server list `serverData` belongs to the analyzer page; it is a plain
// array, so whoever changes it assigns it to the buttons' repeater again.
ColumnLayout {
    id: realTimeMonitoringTab
    objectName: "RealTimeMonitoringTab"

    // The monitoring panel: tool row, chart, caption.
    Rectangle {
        id: monitoringPanel
        objectName: "monitoringPanel"
        color: "#111317"
        radius: 8
        // The chart's labels keep their 12 px in a small window, so the
        // chart keeps the height it has at full size (the page scrolls):
        // scaled with the window it was left a strip with elided values.
        readonly property real chartMinimumHeight: 175
        readonly property real contentMargins: 24

        Layout.fillWidth: true
        Layout.preferredHeight: serverMonitoringSwitch.checked
                                ? Math.max(285 * resizeAspectRatio, panelColumn.implicitHeight + 2 * contentMargins)
                                : 92 * resizeAspectRatio

        ColumnLayout {
            id: panelColumn
            anchors.fill: parent
            anchors.margins: monitoringPanel.contentMargins
            spacing: 0

            RowLayout {
                objectName: "toolRow"
                spacing: 0
                Layout.fillWidth: true
                Layout.minimumHeight: 44 * resizeAspectRatio
                Layout.maximumHeight: 44 * resizeAspectRatio

                Text {
                    id: serverMonitoringText
                    objectName: "serverMonitoringText"
                    text: qsTr("Server Monitoring")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 18 * resizeAspectRatio
                    Layout.rightMargin: 16 * resizeAspectRatio
                }

                ToggleSwitch {
                    id: serverMonitoringSwitch
                    objectName: "serverMonitoringSwitch"
                    checked: DiagnosticsController.enabled
                    Layout.preferredHeight: 20 * resizeAspectRatio
                    Layout.minimumWidth: 36 * resizeAspectRatio

                    onChange: {
                        DiagnosticsController.enabled = serverMonitoringSwitch.checked
                        if (!serverMonitoringSwitch.checked) {
                            metricsComboBox.currentIndex = 0
                            metricsComboBox.chosenIndex = 0
                            rttChart.showHideSeries("")
                        } else {
                            rttChart.showHideSeries(serverData[serversButtonGroup.checkedIndex].serverName, "all")
                        }
                        AppController.track("na_real_time_server_monitor_toggle",
                                            { "enabled": serverMonitoringSwitch.checked })
                    }
                }

                Item {
                    Layout.minimumWidth: 8 * resizeAspectRatio
                    Layout.maximumWidth: 8 * resizeAspectRatio
                    Layout.fillHeight: true
                }

                Text {
                    id: serverMonitoringInfo
                    objectName: "serverMonitoringInfo"
                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: 18 * resizeAspectRatio
                    color: "#313741"

                    HoverHandler {
                        id: serverMonitoringInfoToolTipHover
                        objectName: "serverMonitoringInfoToolTipHover"
                        cursorShape: Qt.PointingHandCursor
                        onHoveredChanged: serverMonitoringInfo.color = hovered ? "#EBECED" : "#313741"
                    }

                    CorvaneToolTip {
                        objectName: "serverMonitoringToolTip"
                        title: qsTr("Follow the ping variation of your connection in real time.")
                        visible: serverMonitoringInfoToolTipHover.hovered
                    }
                }

                Text {
                    id: ipAddressText
                    objectName: "ipAddressText"
                    text: qsTr("IP address ")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.weight: 500
                    font.pixelSize: 14 * resizeAspectRatio
                    Layout.leftMargin: 32 * resizeAspectRatio
                    Layout.alignment: Qt.AlignCenter
                }

                Text {
                    id: ipAddressValue
                    objectName: "ipAddressValue"
                    text: ProfileController.ipAddress
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 500
                    font.pixelSize: 14 * resizeAspectRatio
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    Layout.alignment: Qt.AlignCenter
                    // A fifth of the row, read from the panel (the row is as
                    // wide as the panel less its margins): a width the row's
                    // own layout sets, read back into its hints, made a
                    // polish loop.
                    Layout.preferredWidth: (monitoringPanel.width - 48) * 0.2
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                Button {
                    id: viewLogsButton
                    objectName: "viewLogsButton"
                    contentItem: null
                    hoverEnabled: true
                    enabled: serverMonitoringSwitch.checked
                    Layout.fillHeight: true
                    Layout.preferredWidth: viewLogsButtonText.contentWidth + 28 * resizeAspectRatio
                    Layout.rightMargin: 16 * resizeAspectRatio

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    background: Rectangle {
                        color: "transparent"
                        radius: 8
                        border.color: "#313741"
                        opacity: viewLogsButton.enabled && viewLogsButton.pressed ? 0.6 : 1

                        Rectangle {
                            objectName: "hoverFill"
                            anchors.fill: parent
                            z: parent.z - 1
                            color: "#242933"
                            radius: 8
                            border.color: "#313741"
                            opacity: viewLogsButton.enabled && viewLogsButton.hovered ? 1 : 0

                            Behavior on opacity {
                                NumberAnimation { duration: 200 }
                            }
                        }

                        Text {
                            id: viewLogsButtonText
                            objectName: "viewLogsButtonText"
                            anchors.centerIn: parent
                            text: qsTr("View logs")
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 16 * resizeAspectRatio
                            color: viewLogsButton.enabled ? "#EBECED" : "#313741"
                        }
                    }

                    onClicked: {
                        AppController.track("na_real_time_logs")
                        main.overlay = true
                        logsPopup.active = true
                    }
                }

                Rectangle {
                    id: separator
                    objectName: "separator"
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22 * resizeAspectRatio
                    Layout.rightMargin: 16 * resizeAspectRatio
                }

                CustomComboboxChart {
                    id: metricsComboBox
                    objectName: "metricsComboBox"
                    enabled: serverMonitoringSwitch.checked
                    Layout.fillHeight: true
                    Layout.preferredWidth: comboBoxWidth
                    model: [{ "label": qsTr("All metrics"), "value": "all" },
                            { "label": qsTr("Jitter"), "value": "jitter" },
                            { "label": qsTr("Latency"), "value": "latency" },
                            { "label": qsTr("Packet loss"), "value": "packetLoss" }]

                    onActivated: {
                        rttChart.showHideSeries(serverData[serversButtonGroup.checkedIndex].serverName, currentValue)
                        AppController.track("na_real_time_select_metrics", { "metric": currentValue })
                    }
                }

                CustomComboboxChart {
                    id: timeframeComboBox
                    objectName: "timeframeComboBox"
                    enabled: serverMonitoringSwitch.checked
                    Layout.leftMargin: 16 * resizeAspectRatio
                    Layout.fillHeight: true
                    Layout.preferredWidth: comboBoxWidth
                    model: [{ "label": qsTr("1 min"), "value": 1 },
                            { "label": qsTr("5 min"), "value": 5 },
                            { "label": qsTr("15 min"), "value": 15 },
                            { "label": qsTr("30 min"), "value": 30 }]

                    onCurrentValueChanged: {
                        if (currentValue !== undefined)
                            rttChart.setTimeframe(currentValue)
                    }
                }
            }

            RttChart {
                id: rttChart
                objectName: "rttChart"
                visible: serverMonitoringSwitch.checked
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: monitoringPanel.chartMinimumHeight
                Layout.bottomMargin: -10
            }

            // The caption row: the legend at the left, the unit caption at
            // the right, the server buttons between them. Bindings on the
            // parts' own widths place them, so a button made or renamed
            // (a host of the user's) moves the others at once; a layout
            // here kept the buttons' old width and drew them over the unit
            // caption.
            Item {
                id: chartCaption
                objectName: "chartCaption"
                implicitWidth: legendRow.width + serverButtonsRow.width + unitCaption.implicitWidth
                visible: serverMonitoringSwitch.checked
                Layout.fillWidth: true
                Layout.minimumHeight: 28 * resizeAspectRatio
                Layout.maximumHeight: 28 * resizeAspectRatio

                Row {
                    id: legendRow
                    objectName: "legendRow"
                    leftPadding: 28 * resizeAspectRatio
                    height: parent.height

                    Image {
                        id: jitterIcon
                        objectName: "jitterIcon"
                        source: "qrc:/qt/qml/corvane/content/assets/images/icons/chart-jitter.svg"
                        width: 12 * resizeAspectRatio
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                    }

                    Item {
                        width: 5 * resizeAspectRatio
                        height: 1
                    }

                    LegendText {
                        id: jitterText
                        objectName: "jitterText"
                        text: qsTr("Jitter")
                    }

                    Item {
                        width: 12 * resizeAspectRatio
                        height: 1
                    }

                    Image {
                        id: latencyIcon
                        objectName: "latencyIcon"
                        source: "qrc:/qt/qml/corvane/content/assets/images/icons/chart-latency.svg"
                        width: 12 * resizeAspectRatio
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                    }

                    Item {
                        width: 5 * resizeAspectRatio
                        height: 1
                    }

                    LegendText {
                        id: latencyText
                        objectName: "latencyText"
                        text: qsTr("Latency")
                    }

                    Item {
                        width: 12 * resizeAspectRatio
                        height: 1
                    }

                    Image {
                        id: packetLossIcon
                        objectName: "packetLossIcon"
                        source: "qrc:/qt/qml/corvane/content/assets/images/icons/chart-packetloss.svg"
                        width: 12 * resizeAspectRatio
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                    }

                    Item {
                        width: 5 * resizeAspectRatio
                        height: 1
                    }

                    LegendText {
                        id: packetLossText
                        objectName: "packetLossText"
                        text: qsTr("Packet loss")
                    }
                }

                ButtonGroup {
                    id: serversButtonGroup
                    objectName: "serversButtonGroup"

                    // The index in `serverData` of the server the chart shows.
                    property int checkedIndex: 0

                    exclusive: true
                }

                // The buttons sit in a row of their own, as wide as they
                // are, centred between the legend and the unit caption.
                Row {
                    id: serverButtonsRow
                    objectName: "serverButtonsRow"
                    x: Math.max(legendRow.width, (legendRow.width + unitCaption.x - width) / 2)
                    width: implicitWidth
                    height: parent.height

                    Repeater {
                        id: serversButtonRepeater
                        objectName: "serversButtonRepeater"
                        model: serverData

                        ButtonSelectServer {
                            id: serverButton
                            objectName: "serverButton" + index

                            required property var modelData
                            required property int index

                            serverName: modelData.serverName
                            indicatorColor: modelData.color
                            checked: index === serversButtonGroup.checkedIndex
                            // A restored host's entry has no `visible`: its button shows.
                            visible: modelData.visible !== false
                            ButtonGroup.group: serversButtonGroup
                            // As wide as its name needs, at most 250 × s.
                            width: Math.min(buttonWidth, 250 * resizeAspectRatio)
                            height: parent ? parent.height : 0

                            Component.onCompleted: {
                                if (checked)
                                    rttChart.showHideSeries(serverName)
                            }

                            onClicked: {
                                AppController.track("na_real_time_server_selection", { "server": serverName })
                                serversButtonGroup.checkedIndex = index
                                if (checked)
                                    rttChart.showHideSeries(serverName)
                            }

                            CorvaneToolTip {
                                objectName: "serverButtonToolTip"
                                title: Scripts.escapeText(serverButton.modelData.serverName)
                                visible: serverButton.hovered && serverButton.width === 250 * resizeAspectRatio
                            }
                        }
                    }
                }

                Text {
                    id: unitCaption
                    objectName: "unitCaption"
                    text: qsTr("ms | seconds")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.weight: 400
                    font.pixelSize: 14 * resizeAspectRatio
                    horizontalAlignment: Text.AlignRight
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    // As wide as the legend and 30 × s, to balance it; where
                    // room is short it gives up that width, never its text.
                    width: Math.max(implicitWidth,
                                    Math.min(jitterIcon.width + jitterText.width + latencyIcon.width + latencyText.width
                                             + packetLossIcon.width + packetLossText.width + 30 * resizeAspectRatio,
                                             parent.width - legendRow.width - serverButtonsRow.width))
                }
            }
        }
    }

    // Monitoring off: the empty state, whose link switches it on.
    Rectangle {
        objectName: "emptyStatePanel"
        color: "#111317"
        radius: 8
        visible: !serverMonitoringSwitch.checked
        Layout.fillWidth: true
        Layout.preferredHeight: resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStateRealTime
            objectName: "emptyStateRealTime"
            anchors.centerIn: parent
            iconSource: ""
            noResultText: qsTr("Monitoring disabled")
            textNotFound: qsTr("Measure your connection without Corvane. Data will appear.")
            auxTextNotFound: qsTr("View servers ping tracking? <a href=\"#\"> Enable</a>")

            onLinkActivatedAction: {
                serverMonitoringSwitch.checked = true
                DiagnosticsController.enabled = serverMonitoringSwitch.checked
                AppController.track("na_real_time_server_monitor_toggle", { "enabled": true })
            }
        }
    }

    // The cards' row: the cards shown share the width left beside the
    // add-server place (tile, form or error panel, whichever shows). Each
    // item's x and width are bindings on what is shown, so the row is right
    // as soon as anything shows or hides, whether or not the tab is on
    // screen then; a layout here missed the changes made while the tab was
    // hidden (a scan's "Continue" opens the page on the scanner tab) and
    // drew the form over the first card.
    Item {
        id: serversCardLayout
        objectName: "serversCardLayout"

        readonly property real spacing: 10
        readonly property real placeWidth: 304.5 * resizeAspectRatio
        // In the row's order; the last three take `placeWidth`, the others share the rest.
        readonly property var items: [internetCard, gatewayCard, cloudCardLoader, userServerCardLoader,
                                      addServerRectangle, addServerDataRectangle, addServerErrorContainer]
        readonly property int fixedFrom: 4
        readonly property real cardWidth: {
            let cards = 0
            let taken = 0
            let shown = 0
            for (let i = 0; i < items.length; ++i) {
                if (!items[i].visible)
                    continue
                ++shown
                if (i < fixedFrom)
                    ++cards
                else
                    taken += placeWidth
            }
            if (cards === 0)
                return 0
            return Math.max(0, (width - taken - spacing * (shown - 1)) / cards)
        }

        function itemWidth(index) {
            return index < fixedFrom ? cardWidth : placeWidth
        }

        // Where the item at `index` starts: after every shown item before it.
        function itemX(index) {
            let x = 0
            for (let i = 0; i < index; ++i) {
                if (items[i].visible)
                    x += itemWidth(i) + spacing
            }
            return x
        }

        visible: serverMonitoringSwitch.checked
        Layout.fillWidth: true
        Layout.preferredHeight: 236 * resizeAspectRatio

        // Takes the user's host off the list, the controller and the chart.
        function removeCustomServer() {
            if (serverData.length !== customServerIndex + 1)
                return
            addServerRectangle.visible = true
            userServerCardLoader.active = false
            DiagnosticsController.removeServer(serverData[customServerIndex].serverName)
            serverData.pop()
            serversButtonGroup.checkedIndex = 0
            serversButtonRepeater.model = serverData
            rttChart.showHideSeries(serverData[0].serverName)
        }

        Component.onCompleted: rttChart.showHideSeries(serverData[0].serverName)

        ServerCardComponent {
            id: internetCard
            objectName: "internetCard"
            itemIndex: 0
            x: serversCardLayout.itemX(0)
            width: serversCardLayout.itemWidth(0)
            height: serversCardLayout.height
        }

        ServerCardComponent {
            id: gatewayCard
            objectName: "gatewayCard"
            itemIndex: 1
            x: serversCardLayout.itemX(1)
            width: serversCardLayout.itemWidth(1)
            height: serversCardLayout.height
        }

        // The cloud card, made once the region to probe is settled.
        Loader {
            id: cloudCardLoader
            objectName: "cloudCardLoader"

            // The index in `amazonServersListModel` of the region probed; its
            // card's region picker reads and writes it.
            property int amazonServersCurrentIndex: 0

            active: false
            visible: active
            x: serversCardLayout.itemX(2)
            width: serversCardLayout.itemWidth(2)
            height: serversCardLayout.height

            sourceComponent: ServerCardComponent {
                objectName: "cloudCard"
                itemIndex: awsServerIndex
            }

            Component.onCompleted: {
                const endpoint = DiagnosticsController.awsEndpoint
                let found = false
                if (endpoint !== "") {
                    for (let i = 0; i < amazonServersListModel.count; ++i) {
                        if (amazonServersListModel.get(i).AWSEndpoint === endpoint) {
                            amazonServersCurrentIndex = i
                            found = true
                            break
                        }
                    }
                }
                if (!found)
                    DiagnosticsController.awsEndpoint = amazonServersListModel.get(0).AWSEndpoint
                active = true
            }
        }

        // The card of the user's own host; a saved one comes back at once.
        Loader {
            id: userServerCardLoader
            objectName: "userServerCardLoader"
            active: false
            visible: active
            x: serversCardLayout.itemX(3)
            width: serversCardLayout.itemWidth(3)
            height: serversCardLayout.height

            sourceComponent: ServerCardComponent {
                objectName: "userCard"
                itemIndex: customServerIndex
            }

            Component.onCompleted: {
                const servers = DiagnosticsController.getServers()
                for (let i = 0; i < servers.length; ++i) {
                    const server = servers[i]
                    if (findServer(server.host) !== undefined)
                        continue
                    addServerRectangle.visible = false
                    addServerDataRectangle.visible = false
                    serverData.push({ "serverName": server.host, "color": "#CEF953", "server": server.host,
                                      "pingMethod": server.pingMethod })
                    serversButtonRepeater.model = serverData
                    active = true
                    break
                }
            }
        }

        // The add-server tile.
        Rectangle {
            id: addServerRectangle
            objectName: "addServerRectangle"

            property bool rectangleHovered: addServerRectangleMouseArea.containsMouse
                                            || addServerRectangleHoverHandler.hovered

            visible: serverData.length < 4
            radius: 8 * resizeAspectRatio
            color: rectangleHovered ? "#111317" : "transparent"
            border.color: "#111317"
            border.width: rectangleHovered ? 0 : 2
            x: serversCardLayout.itemX(4)
            width: serversCardLayout.itemWidth(4)
            height: serversCardLayout.height

            function openForm() {
                addServerRectangle.visible = false
                addServerDataRectangle.visible = true
            }

            MouseArea {
                id: addServerRectangleMouseArea
                objectName: "addServerRectangleMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: addServerRectangle.openForm()
            }

            Button {
                id: addServerRectangleButton
                objectName: "addServerRectangleButton"
                width: 40 * resizeAspectRatio
                height: 40 * resizeAspectRatio
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 80 * resizeAspectRatio
                contentItem: null

                HoverHandler {
                    id: addServerRectangleHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    objectName: "addServerCircle"
                    radius: 20 * resizeAspectRatio
                    color: addServerRectangle.rectangleHovered ? "#242933" : "#191D24"

                    Text {
                        anchors.centerIn: parent
                        text: "+"
                        font.family: main.fontAwesome
                        font.pixelSize: 16 * resizeAspectRatio
                        color: "#EBECED"
                    }
                }

                onClicked: addServerRectangle.openForm()
            }

            Text {
                objectName: "addServerText"
                anchors.top: addServerRectangleButton.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 16 * resizeAspectRatio
                text: qsTr("Add Server")
                font.family: "Ubuntu"
                font.pixelSize: 16 * resizeAspectRatio
                color: "#EBECED"
            }
        }

        // The add-server form.
        Rectangle {
            id: addServerDataRectangle
            objectName: "addServerDataRectangle"
            visible: false
            color: "#111317"
            radius: 8 * resizeAspectRatio
            x: serversCardLayout.itemX(5)
            width: serversCardLayout.itemWidth(5)
            height: serversCardLayout.height

            // The form's rows hang one below the other by anchors, so they
            // are in place the moment the form shows.
            Item {
                id: addServerForm
                objectName: "addServerForm"
                anchors.fill: parent
                anchors.topMargin: 32 * resizeAspectRatio
                anchors.bottomMargin: 32 * resizeAspectRatio
                anchors.leftMargin: 24 * resizeAspectRatio
                anchors.rightMargin: 24 * resizeAspectRatio

                readonly property real spacing: 16 * resizeAspectRatio

                CustomComboboxServerProtocol {
                    id: serverProtocolCombobox
                    objectName: "serverProtocolCombobox"
                    model: [qsTr("ICMP (Default)"), qsTr("UDP"), qsTr("TCP")]
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 48 * resizeAspectRatio

                    function getMethod() {
                        if (currentIndex === 1)
                            return "UDP"
                        if (currentIndex === 2)
                            return "TCP"
                        return "ICMP"
                    }
                }

                TextField {
                    id: serverIPTextField
                    objectName: "serverIPTextField"
                    clip: true
                    hoverEnabled: true
                    leftPadding: 14 * resizeAspectRatio
                    rightPadding: 16 * resizeAspectRatio
                    topPadding: (text !== "" ? 16 : 4) * resizeAspectRatio
                    placeholderText: qsTr("Insert Host or Server IP")
                    placeholderTextColor: "#878D97"
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14 * resizeAspectRatio
                    anchors.top: serverProtocolCombobox.bottom
                    anchors.topMargin: addServerForm.spacing
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: Math.max(48 * resizeAspectRatio, contentHeight)

                    validator: RegularExpressionValidator {
                        regularExpression: /^[^*|\"Ç<>[\]{}_,`\\()';@&$]+$/
                    }

                    // At most 63 characters: what overflows at the cursor goes.
                    onTextChanged: {
                        if (length > 63) {
                            const excess = length - 63
                            remove(cursorPosition - excess, cursorPosition)
                        }
                    }

                    CorvaneToolTip {
                        objectName: "hostToolTip"
                        title: qsTr("Insert Host or Server IP")
                        visible: serverIPTextField.hovered && AppController.applicationLanguage === "ru_RU"
                    }

                    background: Rectangle {
                        color: "#191D24"
                        radius: 4

                        Column {
                            anchors.fill: parent
                            leftPadding: 14 * resizeAspectRatio
                            rightPadding: 16 * resizeAspectRatio
                            topPadding: 5 * resizeAspectRatio
                            spacing: 6

                            Label {
                                objectName: "hostCaption"
                                text: qsTr("Insert Host or Server IP")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 10
                                visible: serverIPTextField.text !== ""
                            }
                        }
                    }
                }

                Button {
                    id: addServerButton
                    objectName: "addServerButton"
                    contentItem: null
                    hoverEnabled: true
                    enabled: serverIPTextField.text !== ""
                    anchors.top: serverIPTextField.bottom
                    anchors.topMargin: addServerForm.spacing
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 48 * resizeAspectRatio

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    background: Rectangle {
                        color: "transparent"
                        border.color: "#313741"
                        radius: 8
                        opacity: addServerButton.enabled && addServerButton.pressed ? 0.6 : 1

                        Rectangle {
                            objectName: "hoverFill"
                            anchors.fill: parent
                            z: parent.z - 1
                            color: "#242933"
                            border.color: "#313741"
                            radius: 8
                            opacity: addServerButton.enabled && addServerButton.hovered ? 1 : 0

                            Behavior on opacity {
                                NumberAnimation { duration: 200 }
                            }
                        }

                        RowLayout {
                            anchors.fill: parent
                            spacing: 12 * resizeAspectRatio

                            Item {
                                Layout.fillWidth: true
                            }

                            Text {
                                objectName: "addServerButtonGlyph"
                                text: "+"
                                font.family: main.fontAwesome
                                font.pixelSize: 16 * resizeAspectRatio
                                font.weight: 500
                                color: addServerButton.enabled ? "#EBECED" : "#313741"
                                Layout.alignment: Qt.AlignCenter
                            }

                            Text {
                                id: addServerButtonText
                                objectName: "addServerButtonText"
                                text: qsTr("Add Server")
                                font.family: "Ubuntu"
                                font.pixelSize: 16 * resizeAspectRatio
                                font.weight: 500
                                color: addServerButton.enabled ? "#EBECED" : "#313741"
                                Layout.alignment: Qt.AlignCenter
                            }

                            Item {
                                Layout.fillWidth: true
                            }
                        }
                    }

                    onClicked: {
                        const host = serverIPTextField.text
                        if (findServer(host) !== undefined) {
                            addServerDataRectangle.visible = false
                            addServerRectangle.visible = false
                            addServerErrorContainer.visible = true
                            return
                        }
                        serverData.push({ "serverName": host, "color": "#CEF953", "server": host,
                                          "pingMethod": serverProtocolCombobox.getMethod(), "visible": false })
                        serversButtonRepeater.model = serverData
                        serversButtonGroup.checkedIndex = serverData.length - 1
                        rttChart.showHideSeries(host)
                        addServerDataRectangle.visible = false
                        userServerCardLoader.active = true
                        AppController.track("na_real_time_add_server",
                                            { "protocol": serverProtocolCombobox.getMethod(), "host": host })
                        serverIPTextField.clear()
                    }
                }
            }
        }

        // A host that is monitored already.
        Rectangle {
            id: addServerErrorContainer
            objectName: "addServerErrorContainer"
            visible: false
            color: "#111317"
            radius: 8 * resizeAspectRatio
            x: serversCardLayout.itemX(6)
            width: serversCardLayout.itemWidth(6)
            height: serversCardLayout.height

            ColumnLayout {
                id: serverErrorContainer
                anchors.fill: parent
                anchors.topMargin: 40 * resizeAspectRatio
                anchors.bottomMargin: 40 * resizeAspectRatio
                anchors.leftMargin: 16 * resizeAspectRatio
                anchors.rightMargin: 16 * resizeAspectRatio
                spacing: 0

                Image {
                    id: errorLogo
                    objectName: "errorLogo"
                    source: "qrc:/qt/qml/corvane/content/assets/images/icons/iconEmptyState.png"
                    smooth: true
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    objectName: "errorTitle"
                    text: qsTr("Error!")
                    color: "#EBECED"
                    font.pixelSize: 14 * resizeAspectRatio
                    font.weight: 700
                    font.bold: true
                    Layout.topMargin: 15 * resizeAspectRatio
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    objectName: "errorText"
                    text: qsTr("Host already under monitoring.")
                    color: "#878D97"
                    font.pixelSize: 14 * resizeAspectRatio
                    font.weight: 500
                    font.bold: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    Layout.topMargin: 15 * resizeAspectRatio
                    Layout.maximumWidth: serverErrorContainer.width - 48 * resizeAspectRatio
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    id: tryAgainText
                    objectName: "tryAgainText"
                    text: qsTr("Try a different host or IP Address. <a href=\"#\">Try again</a>")
                    color: "#878D97"
                    linkColor: linkHoverHandler.hovered ? "#EC4046" : "#ffffff"
                    font.pixelSize: 14 * resizeAspectRatio
                    font.weight: 500
                    font.bold: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    Layout.topMargin: 15 * resizeAspectRatio
                    Layout.maximumWidth: serverErrorContainer.width - 48 * resizeAspectRatio
                    Layout.alignment: Qt.AlignHCenter

                    HoverHandler {
                        id: linkHoverHandler
                        objectName: "linkHoverHandler"
                        cursorShape: Qt.PointingHandCursor
                    }

                    onLinkActivated: {
                        serverIPTextField.clear()
                        addServerErrorContainer.visible = false
                        addServerRectangle.visible = false
                        addServerDataRectangle.visible = true
                    }
                }

                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    component LegendText: Text {
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 14 * resizeAspectRatio
        verticalAlignment: Text.AlignVCenter
        height: parent ? parent.height : 0
    }
}
