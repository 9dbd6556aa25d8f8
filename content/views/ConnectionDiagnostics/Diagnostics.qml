import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The network analyzer: a tab bar over the scanner, real-time monitoring
// and game ping tabs, and the host of everything those tabs open above it
// (each panel and modal is built afresh in its loader and destroyed once
// closed). The chosen tab lives in the main window, so it outlives the
// page; the scanner's page-level state, the real-time server list and the
// one cloud-region list live here and go with the page.
Corvane_Page {
    id: diagnosticsPage
    objectName: "Diagnostics"

    // Navigation keys of a finished game ping run; the ping tab reads the
    // newest stored result by itself, so nothing here reads them.
    property bool isPingMonitoringEmpty: true
    property var pingServers
    property string gameName: ""
    property string gameIcon: ""
    property int timestamp: 0
    property string appName: ""
    property string isp: ""
    property int appId: 0

    property string scannerTabState: "initialPage"
    property bool dnsTest: false
    property bool speedTest: false
    property bool pingTest: false
    property bool mtrTest: false
    property bool isScannerRunning: false
    property bool showScannerFinishModal: false
    property int scannerHistoryResultIndex: 0

    // The tab on screen, with the scanner's state, named in the log for its
    // reader (the idle bench checks what its clicks opened).
    readonly property string shownView: ["Scanner", "RealTime", "PingForGames"][stack.currentIndex]
                                        + (stack.currentIndex === 0 ? " " + scannerTabState : "")
                                        + (stack.currentIndex === 1 && DiagnosticsController.enabled ? " monitoring" : "")
    onShownViewChanged: console.debug("Analyzer view shown: " + shownView)

    readonly property int awsServerIndex: 2
    readonly property int customServerIndex: 3
    property var serverData: [
        { "serverName": qsTr("Internet"), "color": "#EB229B", "server": BuildInfo.internetProbeHost(),
          "pingMethod": "ICMP", "visible": true },
        { "serverName": qsTr("Gateway"), "color": "#22EBDF", "server": "gateway", "pingMethod": "ICMP",
          "visible": true },
        { "serverName": qsTr("Amazon AWS"), "color": "#9F22EB", "server": "amazonaws", "pingMethod": "ICMP",
          "visible": true }
    ]
    property alias amazonServersListModel: amazonServersListModel

    // The entry of `serverData` probing `host`; the chosen cloud endpoint
    // finds the cloud entry.
    function findServer(host) {
        if (host === DiagnosticsController.awsEndpoint)
            host = "amazonaws"
        return serverData.find(entry => entry.server === host)
    }

    // The onboarding's hint signal: the page shows no hint.
    function changeHintIconVisibility(value) {
    }

    title: qsTr("Network Analyzer")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: containerRoot.height + 100 > (parent ? parent.height : 0)
    // While the floating export button is up, the results end above it (60
    // from the bottom, 44 high, and a gap): it covers none of them wherever
    // they are scrolled.
    bottomInset: saveScannerResultToFile.active ? 60 + 44 + 16 : 0
    headerButtons: howItWorksButton
    content: containerRoot

    Component.onCompleted: {
        console.debug("Analyzer view shown: " + shownView)
        if (!OnBoardingController.skipShowOnboardingCarousel && !OnBoardingController.diagnosticsOnboardingShown)
            modalOnboarding.active = true
    }

    AmazonServersListModel {
        id: amazonServersListModel
    }

    Loader {
        id: modalOnboarding
        objectName: "modalOnboarding"
        active: false
        visible: active

        sourceComponent: ModalOnboarding {
            Component.onCompleted: open()
            onOpenedChanged: modalOnboarding.active = opened
        }

        onLoaded: {
            if (item === null)
                return
            item.changeHintIconVisibility.connect(diagnosticsPage.changeHintIconVisibility)
            OnBoardingController.diagnosticsOnboardingShown = true
        }
    }

    Loader {
        id: logsPopup
        objectName: "logsPopup"
        width: parent.width
        height: parent.height
        active: false
        visible: active

        sourceComponent: LogsPopup {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                logsPopup.active = false
                main.overlay = false
            }
        }
    }

    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        width: parent.width
        height: parent.height
        active: false
        visible: active

        sourceComponent: LibraryPopup {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                libraryPopup.active = false
                main.overlay = false
            }
        }
    }

    Loader {
        id: historyPopup
        objectName: "historyPopup"
        width: parent.width
        height: parent.height
        active: false
        visible: active

        sourceComponent: HistoryPopup {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                historyPopup.active = false
                main.overlay = false
            }
        }
    }

    Loader {
        id: scannerHistoryPopup
        objectName: "scannerHistoryPopup"
        width: parent.width
        height: parent.height
        active: false
        visible: active

        sourceComponent: ScannerHistoryPopup {
            id: scannerHistory

            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                scannerHistoryPopup.active = false
                main.overlay = false
            }
            onRequestLoadHistory: index => {
                diagnosticsPage.scannerHistoryResultIndex = index
                main.currentTabIndexDiagnosticsPage = 0
                diagnosticsPage.scannerTabState = "resultsPage"
                if (scannerTab)
                    scannerTab.handleHistoryItemSelected(index)
                scannerHistory.close()
            }
        }
    }

    Loader {
        id: saveScannerResultToFile
        objectName: "saveScannerResultToFile"
        x: diagnosticsPage.width - width - 60
        y: diagnosticsPage.height - height - 60
        active: diagnosticsPage.scannerTabState === "resultsPage" && stack.currentIndex === 0
                && diagnosticsPage.flickable.contentY > 218
        visible: active

        sourceComponent: Item {
            id: saveResultToFileButtonContainer
            objectName: "saveResultToFileButtonContainer"
            height: 44
            width: buttonBackground.width

            Rectangle {
                id: buttonBackground
                objectName: "buttonBackground"
                width: exportButtonRowLayout.implicitWidth + 36
                height: parent.height
                radius: 4
                color: Qt.rgba(36 / 255, 41 / 255, 51 / 255, 0.9)
                border.color: "#313741"

                RowLayout {
                    id: exportButtonRowLayout
                    anchors.fill: parent
                    anchors.topMargin: 10
                    anchors.bottomMargin: 10
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 8

                    Text {
                        id: exportButtonIcon
                        text: "\uf33d"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        font.weight: 600
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: exportButtonText
                        text: qsTr("Export result")
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 600
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }
                }

                MouseArea {
                    id: saveResultToFileButtonMouseArea
                    objectName: "saveResultToFileButtonMouseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        AppController.track("na_scanner_export_results")
                        scannerTab.openSaveDialog()
                    }
                }
            }
        }
    }

    Loader {
        id: scannerRunningModal
        objectName: "scannerRunningModal"

        property bool dnsTest: diagnosticsPage.dnsTest
        property bool pingTest: diagnosticsPage.pingTest
        property bool speedTest: diagnosticsPage.speedTest
        property bool mtrTest: diagnosticsPage.mtrTest

        anchors.fill: parent
        active: diagnosticsPage.isScannerRunning
        visible: active

        sourceComponent: ScannerRunningModal {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onViewResultsClicked: {
                diagnosticsPage.isScannerRunning = false
                // The invitation to share needs a result of the run's own
                // (the tab may show an older run after one without any).
                if (!AppController.scannerModalShownFlag && scannerTab.runHasResults) {
                    diagnosticsPage.showScannerFinishModal = true
                    AppController.scannerModalShownFlag = true
                }
                main.overlay = false
            }
            onClosed: {
                diagnosticsPage.isScannerRunning = false
                main.overlay = false
            }
        }
    }

    Loader {
        objectName: "scannerFinishModalLoader"
        active: diagnosticsPage.showScannerFinishModal
        visible: active

        sourceComponent: ScannerFinishModal {
            id: scannerModal

            Component.onCompleted: open()
            onClosed: {
                diagnosticsPage.showScannerFinishModal = false
                main.overlay = false
            }
        }
    }

    Button {
        id: howItWorksButton
        objectName: "howItWorksButton"
        anchors.right: parent ? parent.right : undefined
        height: 44
        width: contentItem.implicitWidth + 28
        visible: !OnBoardingController.firstOnboardingCarouselUsage

        onClicked: modalOnboarding.active = true

        contentItem: RowLayout {
            spacing: 10

            Text {
                id: howItWorksButtonText
                text: qsTr("How it works")
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
                color: "#EBECED"
                Layout.leftMargin: 15 * resizeAspectRatio
                Layout.alignment: Qt.AlignCenter
            }

            Text {
                id: helpIconButton
                text: "\uf059"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                color: "#EBECED"
                Layout.alignment: Qt.AlignCenter
            }
        }

        background: Rectangle {
            color: "transparent"
            radius: 4
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 0

        TabBar {
            id: bar
            objectName: "bar"
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * resizeAspectRatio
            currentIndex: main.currentTabIndexDiagnosticsPage

            background: Rectangle {
                color: "transparent"
                radius: 8 * resizeAspectRatio
            }

            Repeater {
                model: [qsTr("Scanner"), qsTr("Real-time monitoring"), qsTr("Ping for games")]

                TabButton {
                    id: tab
                    objectName: "tabButton" + index

                    required property string modelData
                    required property int index
                    readonly property bool current: bar.currentIndex === index

                    width: tabLabel.implicitWidth + 32 * resizeAspectRatio
                    height: (index === 0 ? 54 : 44) * resizeAspectRatio
                    y: (bar.height - height) / 2

                    onPressed: main.currentTabIndexDiagnosticsPage = index

                    contentItem: Text {
                        id: tabLabel
                        text: tab.modelData
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                        color: tab.current ? "#EBECED" : "#878D97"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        radius: 8 * resizeAspectRatio
                        color: tab.current ? "#111317" : "#0B0C0F"

                        // Only the top corners are round.
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: parent.height / 3
                            color: parent.color
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        StackLayout {
            id: stack
            objectName: "stack"
            Layout.fillWidth: true
            currentIndex: bar.currentIndex
            Layout.preferredHeight: {
                const views = [scannerTab, realTimeTab, pingMonitoringTab]
                return currentIndex >= 0 && currentIndex < views.length ? views[currentIndex].implicitHeight : 0
            }

            ScannerTab {
                id: scannerTab
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 0
                selectedHistoryIndex: diagnosticsPage.scannerHistoryResultIndex
                onViewHistoryClicked: {
                    scannerHistoryPopup.active = true
                    main.overlay = true
                }
            }

            RealTimeMonitoringTab {
                id: realTimeTab
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 1
                spacing: 24 * resizeAspectRatio
            }

            PingMonitoring {
                id: pingMonitoringTab
                Layout.fillWidth: true
                onViewHistoryClicked: {
                    historyPopup.active = true
                    main.overlay = true
                }
            }
        }
    }
}
