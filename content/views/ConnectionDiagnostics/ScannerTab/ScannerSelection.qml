import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// Which tests a scan runs: four cards beside a banner, DNS locked on.
// "Continue" opens the network analyzer again with the chosen tests and a
// run starting; the back arrow returns without running anything.
Corvane_Page {
    id: scannerSelection
    objectName: "ScannerSelection"

    title: qsTr("What do you want to analyze?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: false
    isSubpage: true
    headerButtons: headerRow
    content: bodyColumn

    onBackButtonClicked: pagesLoader.goBack()

    function continueToScan() {
        const analyzeOptions = [
            { card: dnsTestCard, option: "dns_resolution" },
            { card: speedTestCard, option: "connection_performance" },
            { card: pingTestCard, option: "protocol_latency" },
            { card: mtrTestCard, option: "data_routing" }
        ]
        let selectedAnalyzeOptions = ""
        for (const entry of analyzeOptions) {
            if (!entry.card.checked)
                continue
            if (selectedAnalyzeOptions !== "")
                selectedAnalyzeOptions += ","
            selectedAnalyzeOptions += entry.option
        }
        AppController.track("na_scanner_continue_click", { tests: selectedAnalyzeOptions })
        main.currentTabIndexDiagnosticsPage = 0
        pagesLoader.navigate("../content/views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", {
            dnsTest: dnsTestCard.checked,
            speedTest: speedTestCard.checked,
            pingTest: pingTestCard.checked,
            mtrTest: mtrTestCard.checked,
            scannerTabState: "resultsPage",
            isScannerRunning: true
        }, true)
    }

    RowLayout {
        id: headerRow
        objectName: "headerRow"
        anchors.fill: parent ? parent : undefined
        height: 44

        Text {
            id: infoScanner
            objectName: "infoScanner"
            text: "\uf059"
            color: "#313741"
            font.family: main.fontAwesome
            font.pixelSize: 18 * resizeAspectRatio
            Layout.leftMargin: 12 * resizeAspectRatio

            HoverHandler {
                id: infoScannerToolTipHover
                objectName: "infoScannerToolTipHover"
                cursorShape: Qt.PointingHandCursor
                onHoveredChanged: infoScanner.color = hovered ? "#EBECED" : "#313741"
            }

            CorvaneToolTip {
                objectName: "infoScannerToolTip"
                title: qsTr("What do you want to analyze?")
                description: qsTr("Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.")
                visible: infoScannerToolTipHover.hovered
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: continueScannerButton
            objectName: "continueScannerButton"
            Layout.fillHeight: true
            Layout.rightMargin: 16 * resizeAspectRatio
            Layout.preferredWidth: continueScannerButtonText.contentWidth + continueScannerButtonIcon.contentWidth
                                   + 40 * resizeAspectRatio
            contentItem: Item {}

            onClicked: scannerSelection.continueToScan()

            background: Rectangle {
                objectName: "continueBackground"
                radius: 4
                color: continueScannerButton.hovered ? "#EC4046" : "#F52929"

                RowLayout {
                    id: continueScannerButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 20 * resizeAspectRatio
                    anchors.rightMargin: 20 * resizeAspectRatio
                    spacing: 8 * resizeAspectRatio

                    Text {
                        id: continueScannerButtonText
                        text: qsTr("Continue")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16 * resizeAspectRatio
                        font.weight: 700
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: continueScannerButtonIcon
                        text: "\uf061"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: 16 * resizeAspectRatio
                        font.weight: 700
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    ColumnLayout {
        id: bodyColumn
        objectName: "bodyColumn"
        width: parent ? parent.width : 0
        spacing: 32 * resizeAspectRatio

        Loader {
            id: detailsPopupLoader
            objectName: "detailsPopupLoader"

            property string icon: ""
            property string popupTitle: ""
            property string popupText: ""

            active: false
            visible: active
            Layout.alignment: Qt.AlignHCenter

            sourceComponent: DetailsPopup {
                Component.onCompleted: open()
                onOpened: main.overlay = true
                onClosed: {
                    main.overlay = false
                    detailsPopupLoader.active = false
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 18 * resizeAspectRatio

            Image {
                objectName: "bannerImage"
                source: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/bannerScanner_"
                        + AppController.applicationLanguage + ".png"
                fillMode: Image.PreserveAspectFit
                Layout.preferredWidth: 268 * resizeAspectRatio
                Layout.preferredHeight: 460 * resizeAspectRatio
            }

            ColumnLayout {
                spacing: 18 * resizeAspectRatio
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScannerCard {
                    id: dnsTestCard
                    objectName: "dnsTestCard"
                    icon: "\ue60e"
                    titleText: qsTr("Verify DNS Resolution")
                    descriptionText: qsTr("Check if your current DNS server is working. It ensures fast, secure access to game servers.")
                    popupTitle: qsTr("DNS Resolution")
                    popupText: qsTr("When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.\n\nFast DNS resolution ensures you stay in the game without delays.\n\nIt's crucial for a smooth gaming experience where every second counts.")
                    requirement: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 365 * resizeAspectRatio
                    Layout.preferredHeight: 164 * resizeAspectRatio
                }

                ScannerCard {
                    id: speedTestCard
                    objectName: "speedTestCard"
                    icon: "\uf626"
                    titleText: qsTr("Measure Connection Performance")
                    descriptionText: qsTr("Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.")
                    popupTitle: qsTr("Connection Speed")
                    popupText: qsTr("Connection speed measures how fast data travels from your device to game servers.\n\nHigher speed means smoother gameplay, with your actions registering in real-time.\n\nThroughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.")
                    isDefaultChecked: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 365 * resizeAspectRatio
                    Layout.preferredHeight: 164 * resizeAspectRatio
                }
            }

            ColumnLayout {
                spacing: 18 * resizeAspectRatio
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScannerCard {
                    id: pingTestCard
                    objectName: "pingTestCard"
                    icon: "\uf6ff"
                    titleText: qsTr("Check Protocol Latency")
                    descriptionText: qsTr("Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.")
                    popupTitle: qsTr("Connection Quality")
                    popupText: qsTr("Connection quality isn’t just about speed—it’s also about reliability and consistency.\n\nLow ping leads to faster response times.\n\nPacket loss checks ensure your data reaches the server, preventing disconnects.\n\nJitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.")
                    isDefaultChecked: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 365 * resizeAspectRatio
                    Layout.preferredHeight: 164 * resizeAspectRatio
                }

                ScannerCard {
                    id: mtrTestCard
                    objectName: "mtrTestCard"
                    icon: "\ue5df"
                    titleText: qsTr("Analyze Data Routing")
                    descriptionText: qsTr("Examine your data path for bottlenecks. Also, monitor the connection between network locations.")
                    popupTitle: qsTr("Data Routing")
                    popupText: qsTr("Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.\n\nTools like MTR track this path, spotting any bottlenecks that could slow you down.\n\nBy optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 365 * resizeAspectRatio
                    Layout.preferredHeight: 164 * resizeAspectRatio
                }
            }
        }
    }
}
