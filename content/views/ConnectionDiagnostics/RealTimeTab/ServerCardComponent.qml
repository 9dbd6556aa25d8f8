import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import corvane

// The card of one monitored server of the real-time tab: it registers its
// server with the diagnostics controller, adds the server's four series to
// the tab's chart (latency area and line, jitter points, packet-loss marks)
// and shows the live figures. The cloud card carries the region picker;
// the user's own host's card waits for the host's first answer, shows its
// probe method and a delete button, and removes itself when the host
// proves unreachable.
//
// The server objects outlive their cards (the controller keeps them), so a
// card cuts its connections to its server when it goes.
Rectangle {
    id: root

    required property int itemIndex

    readonly property var entry: serverData ? serverData[itemIndex] : undefined
    property string serverName: entry ? entry.serverName : ""
    property var serverColor: entry ? entry.color : "transparent"
    property string pingMethod: entry ? entry.pingMethod : ""
    property var measuredData: ({})
    property var series: []

    // What showSeries made, kept so that the card can let go of it.
    property var diagnosticServer: null
    property var statisticsCallback: null
    property var unreachableCallback: null
    property bool alive: true
    readonly property bool isUserCard: itemIndex === customServerIndex

    // Every figure at 0, kept while the card is hidden.
    function zeroData() {
        return { avgPing: 0, lowestPing: 0, highestPing: 0, avgPacketLoss: 0, packetLossPerc: 0, minJitter: 0,
                 avgJitter: 0, maxJitter: 0, spikes: 0, replies: 0, unreachable: false }
    }

    // A figure in ms needs answers behind it (jitter two): 0 ms is an
    // answer from close by, no answer is "-".
    function msFigure(data, field) {
        const needed = field.indexOf("Jitter") >= 0 ? 2 : 1
        if (!(data.replies >= needed))
            return "-"
        return qsTr("%1 ms").arg(data[field] === undefined ? 0 : data[field])
    }

    // The loss rate of the probes sent. A host found unreachable reads as a
    // total loss whether its probes were lost or could not be sent (no
    // address, no gateway): one state, one figure. Before the first probe's
    // outcome there is no rate yet, "-" as for the other figures.
    function lossFigure(data) {
        if (!(data.replies > 0) && data.unreachable)
            return qsTr("%1 %").arg(Number(100).toFixed(2))
        if (!(data.replies > 0) && !(data.avgPacketLoss > 0))
            return "-"
        return qsTr("%1 %").arg(Number(data.packetLossPerc || 0).toFixed(2))
    }

    function showSeries(currentIndex) {
        const current = serverData[currentIndex]
        const host = currentIndex === awsServerIndex ? DiagnosticsController.awsEndpoint : current.server
        const isCustom = currentIndex >= customServerIndex
        const server = DiagnosticsController.addServer(host, current.pingMethod, isCustom)
        root.diagnosticServer = server
        const c = current.color
        const name = current.serverName

        // A new series takes the chart's current choice at once: shown only
        // when it belongs to the selected server and the chosen metric.
        const selected = serverData[serversButtonGroup.checkedIndex]
        const shownName = serverMonitoringSwitch.checked && selected ? selected.serverName : ""
        const place = (made, metric) => {
            made.metric = metric
            made.visible = made.name === shownName && (rttChart.lastMetric === "all" || rttChart.lastMetric === metric)
            root.series.push(made)
        }

        let made = rttChart.createSeries(ChartView.SeriesTypeArea, name, server)
        made.borderWidth = 2
        made.color = c
        made.borderColor = c
        made.opacity = 0.1
        place(made, "latency")

        made = rttChart.createSeries(ChartView.SeriesTypeLine, name, server)
        made.color = c
        made.width = 1
        place(made, "latency")

        made = rttChart.createSeries(ChartView.SeriesTypeScatter, name, server.jitterSource)
        made.color = c
        made.borderColor = c
        made.markerShape = ScatterSeries.MarkerShapeCircle
        made.markerSize = 1
        place(made, "jitter")

        made = rttChart.createSeries(ChartView.SeriesTypeScatter, name, server.packetLossSource)
        made.markerShape = ScatterSeries.MarkerShapeRectangle
        made.color = c
        made.borderWidth = 0
        made.borderColor = c
        made.opacity = 1
        made.markerSize = 15
        place(made, "packetLoss")

        root.statisticsCallback = () => {
            if (!root.alive)
                return
            if (serverData !== undefined && serverData !== null)
                root.updateServerCardStats(server)
        }
        // Each lost probe too: a server that never answers keeps its rate
        // at 100 %, and a new run zeroes the count of replies.
        server.rttMeasured.connect(root.statisticsCallback)
        server.packetLossPercChanged.connect(root.statisticsCallback)
        server.lostPacketsChanged.connect(root.statisticsCallback)
        server.repliesChanged.connect(root.statisticsCallback)
        server.unreachableChanged.connect(root.statisticsCallback)
        if (root.isUserCard) {
            root.unreachableCallback = () => {
                if (root.alive)
                    root.unreacheableServerCallBack()
            }
            server.unreacheable.connect(root.unreachableCallback)
        }
        root.statisticsCallback()
    }

    function updateServerCardStats(server) {
        root.measuredData = {
            avgPing: server.avgPing,
            lowestPing: server.minPing,
            highestPing: server.maxPing,
            avgPacketLoss: server.lostPackets,
            packetLossPerc: server.packetLossPerc,
            minJitter: server.minJitter,
            avgJitter: server.avgJitter,
            maxJitter: server.maxJitter,
            spikes: server.spikes > 0 ? server.spikes : 0,
            replies: server.replies,
            unreachable: server.unreachable
        }
        if (!root.isUserCard) {
            serverCardContainer.visible = true
            loadingLogoContainer.visible = false
            return
        }
        const current = serverData[root.itemIndex]
        if (current === undefined)
            return
        if (server.replies > 0) {
            serverCardContainer.visible = true
            loadingLogoContainer.visible = false
            if (!current.visible) {
                serversButtonGroup.checkedIndex = root.itemIndex
                rttChart.showHideSeries(current.serverName)
                current.visible = true
                serversButtonRepeater.model = serverData
            }
        } else if (!current.visible) {
            serversButtonGroup.checkedIndex = 0
            rttChart.showHideSeries(serverData[0].serverName)
        }
    }

    function unreacheableServerCallBack() {
        main.showToast(qsTr("Something went wrong!"), "error", 7, true, "",
                       qsTr("Unable to add this server. Please try again or contact support."))
        loadingLogoContainer.visible = false
        serverCardContainer.visible = false
        serversCardLayout.removeCustomServer()
        addServerRectangle.visible = true
    }

    color: "#111317"
    radius: 8 * resizeAspectRatio

    Component.onCompleted: showSeries(root.itemIndex)

    Component.onDestruction: {
        root.alive = false
        const server = root.diagnosticServer
        if (server) {
            if (root.statisticsCallback) {
                server.rttMeasured.disconnect(root.statisticsCallback)
                server.packetLossPercChanged.disconnect(root.statisticsCallback)
                server.lostPacketsChanged.disconnect(root.statisticsCallback)
                server.repliesChanged.disconnect(root.statisticsCallback)
                server.unreachableChanged.disconnect(root.statisticsCallback)
            }
            if (root.unreachableCallback)
                server.unreacheable.disconnect(root.unreachableCallback)
        }
        for (const made of root.series)
            rttChart.removeSeries(made)
        root.series = []
    }

    // Shown again, the card reads its server at once: a server that never
    // answers sends no signal that would bring its figures back.
    onVisibleChanged: {
        if (visible && root.statisticsCallback)
            root.statisticsCallback()
        else
            root.measuredData = root.zeroData()
    }

    Column {
        id: loadingLogoContainer
        objectName: "loadingLogoContainer"
        anchors.centerIn: parent
        spacing: 15 * resizeAspectRatio

        Image {
            id: loadingLogo
            objectName: "loadingLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48 * resizeAspectRatio
            height: 48 * resizeAspectRatio
            source: "qrc:/qt/qml/corvane/content/assets/images/loading-red-circle.png"
            smooth: true

            RotationAnimation on rotation {
                id: rotationAnimation
                from: 0
                to: 360
                duration: 4500
                loops: Animation.Infinite
                running: loadingLogoContainer.visible && UserActivity.shown
            }
        }

        Label {
            id: textLoading
            objectName: "textLoading"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Loading...")
            color: "#EBECED"
            font.pixelSize: 14 * resizeAspectRatio
            font.weight: 700
            font.bold: true
        }
    }

    ColumnLayout {
        id: serverCardContainer
        objectName: "serverCardContainer"
        anchors.fill: parent
        anchors.margins: resizeAspectRatio < 1 ? 18 : 24
        spacing: 0
        visible: false

        RowLayout {
            id: serverCardHeader

            // The least the row's other parts take: the name gives way to
            // them on a narrow card.
            readonly property real othersMinimum: {
                const shown = [serverProtocol, serverColorIndicator, regionPickerLoader, deleteServerButton]
                    .filter(item => item.visible)
                // A spacing before each, and one before the filler.
                let width = (shown.length + 1) * spacing + serverColorIndicator.Layout.preferredWidth
                if (serverProtocol.visible)
                    width += serverProtocol.implicitWidth
                if (regionPickerLoader.visible)
                    width += regionPickerLoader.Layout.minimumWidth
                if (deleteServerButton.visible)
                    width += deleteServerButton.Layout.preferredWidth
                return width
            }

            spacing: 12 * resizeAspectRatio
            Layout.fillWidth: true
            Layout.bottomMargin: resizeAspectRatio < 1 ? 2 : 12

            Text {
                id: serverNameLabel
                objectName: "serverNameLabel"
                text: root.serverName
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16 * resizeAspectRatio
                font.weight: 600
                font.bold: true
                // A little smaller before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(9, 13 * resizeAspectRatio)
                elide: Text.ElideRight
                // Shrinks (elided) where the card is narrow; never wider
                // than its text, so that the dot follows it. Up to its cap it
                // keeps its width before the region picker beside it does.
                Layout.fillWidth: true
                Layout.maximumWidth: Math.min(Math.ceil(implicitWidth), 304.5 * resizeAspectRatio / 2)
                Layout.minimumWidth: Math.max(0, Math.min(Layout.maximumWidth, serverCardContainer.width
                                                          - serverCardHeader.othersMinimum - 1))

                HoverHandler {
                    id: serverNameHoverHandler
                    objectName: "serverNameHoverHandler"
                }

                CorvaneToolTip {
                    objectName: "serverNameToolTip"
                    title: Scripts.escapeText(root.serverName)
                    visible: serverNameHoverHandler.hovered && serverNameLabel.truncated
                }
            }

            Label {
                id: serverProtocol
                objectName: "serverProtocol"

                readonly property var protocolLabels: ({ "ICMP": qsTr("ICMP"), "TCP": qsTr("TCP"), "UDP": qsTr("UDP") })

                text: protocolLabels[root.pingMethod] !== undefined ? protocolLabels[root.pingMethod] : ""
                visible: root.isUserCard
                color: "#878D97"
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            }

            Rectangle {
                id: serverColorIndicator
                objectName: "serverColorIndicator"
                width: 8
                height: 8
                radius: 4
                color: root.serverColor
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
            }

            Item {
                Layout.fillWidth: true
            }

            Loader {
                id: regionPickerLoader
                objectName: "regionPickerLoader"
                active: root.itemIndex === awsServerIndex
                visible: active
                Layout.fillWidth: true
                Layout.minimumWidth: 80 * resizeAspectRatio
                Layout.maximumWidth: Math.max(Math.ceil(implicitWidth), Layout.minimumWidth)

                sourceComponent: ComboBoxAmazonServer {
                    id: amazonServersCombobox
                    objectName: "amazonServersCombobox"

                    onActivated: {
                        const previous = amazonServersListModel.get(amazonServersCurrentIndex)
                        const chosen = amazonServersListModel.get(currentIndex)
                        if (!DiagnosticsController.changeServerHost(previous.AWSEndpoint, chosen.AWSEndpoint))
                            return
                        DiagnosticsController.awsEndpoint = chosen.AWSEndpoint
                        amazonServersCurrentIndex = currentIndex
                        AppController.track("na_real_time_aws_region", { "region": chosen.AWSServer })
                    }
                }
            }

            Item {
                id: deleteServerButton
                objectName: "deleteServerButton"
                visible: root.isUserCard
                Layout.preferredWidth: deleteServerButtonLabel.width
                Layout.preferredHeight: deleteServerButtonLabel.width

                Label {
                    id: deleteServerButtonLabel
                    objectName: "deleteServerButtonLabel"
                    anchors.centerIn: parent
                    text: "\uf2ed"
                    font.family: main.fontAwesome
                    font.pixelSize: 16 * resizeAspectRatio
                    color: deleteServerButtonMouseArea.containsMouse ? "#EC4046" : "#878D97"
                }

                MouseArea {
                    id: deleteServerButtonMouseArea
                    objectName: "deleteServerButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: serversCardLayout.removeCustomServer()
                }
            }
        }

        Item {
            Layout.preferredHeight: 16 * resizeAspectRatio
        }

        RowLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            FiguresColumn {
                id: leftFigures
                objectName: "leftFigures"
                other: rightFigures
                figures: root.measuredData
                title: qsTr("Ping")
                rows: [{ display: qsTr("Average"), dataLabel: "avgPing" },
                       { display: qsTr("Lowest"), dataLabel: "lowestPing" },
                       { display: qsTr("Highest"), dataLabel: "highestPing" }]
                secondTitle: qsTr("Packet Loss")
                secondLabel: qsTr("Rate")
                secondValue: root.lossFigure(root.measuredData)
            }

            // Narrows before the columns do: four cards beside an open
            // sidebar leave less than the full gap.
            Item {
                Layout.preferredWidth: 40 * resizeAspectRatio
                Layout.minimumWidth: 12 * resizeAspectRatio
                Layout.fillWidth: true
            }

            FiguresColumn {
                id: rightFigures
                objectName: "rightFigures"
                other: leftFigures
                figures: root.measuredData
                title: qsTr("Jitter")
                rows: [{ display: qsTr("Average"), dataLabel: "avgJitter" },
                       { display: qsTr("Lowest"), dataLabel: "minJitter" },
                       { display: qsTr("Highest"), dataLabel: "maxJitter" }]
                secondTitle: qsTr("Spikes")
                secondLabel: qsTr("Count")
                secondValue: String(root.measuredData.spikes || 0)
            }
        }
    }

    // One column of figures: a title, three rows of a measured field in
    // milliseconds, a second title and one more row.
    component FiguresColumn: ColumnLayout {
        id: column

        property var figures: ({})
        property Item other: null
        property string title: ""
        property var rows: []
        property string secondTitle: ""
        property string secondLabel: ""
        property string secondValue: ""

        spacing: 6 * resizeAspectRatio
        Layout.fillWidth: true
        Layout.fillHeight: true
        // The full width, or what the titles need where the card has the
        // room (longer languages); no less than the rows' labels and
        // figures need (the implicit width: the titles ask for none) while
        // the card holds them beside the other column's, so that no figure
        // is cut. Narrower than a title, the title wraps.
        Layout.preferredWidth: Math.max(104.25 * resizeAspectRatio, Math.ceil(titleText.implicitWidth),
                                        Math.ceil(secondTitleText.implicitWidth), implicitWidth)
        Layout.minimumWidth: Math.min(implicitWidth, serverCardContainer.width - 12 * resizeAspectRatio
                                                     - (other ? other.implicitWidth : 0))
        Layout.alignment: Qt.AlignTop

        Text {
            id: titleText
            objectName: "title"
            text: column.title
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 600
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }

        Item {
            Layout.preferredHeight: 4 * resizeAspectRatio
        }

        Repeater {
            model: column.rows

            FigureRow {
                required property var modelData
                label: modelData.display
                value: root.msFigure(column.figures, modelData.dataLabel)
            }
        }

        Item {
            Layout.preferredHeight: 4 * resizeAspectRatio
        }

        Text {
            id: secondTitleText
            objectName: "secondTitle"
            text: column.secondTitle
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 600
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }

        Item {
            Layout.preferredHeight: 4 * resizeAspectRatio
        }

        FigureRow {
            label: column.secondLabel
            value: column.secondValue
        }
    }

    component FigureRow: RowLayout {
        property string label: ""
        property string value: ""

        objectName: "figureRow"
        Layout.fillWidth: true

        Text {
            objectName: "figureLabel"
            text: parent.label
            color: "#878D97"
            font.family: "Ubuntu"
            font.weight: 400
            font.pixelSize: 12 * resizeAspectRatio
            // A little smaller before it is cut, where a narrow card holds
            // both columns' figures but not their labels at full size.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(9, 10 * resizeAspectRatio)
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        Text {
            objectName: "figureValue"
            text: parent.value
            color: "#878D97"
            font.family: "Ubuntu"
            font.weight: 400
            font.pixelSize: 12 * resizeAspectRatio
            horizontalAlignment: Text.AlignRight
        }
    }
}
