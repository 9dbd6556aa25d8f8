import QtCore
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import corvane

// The scanner's home in the network analyzer: a header with the export,
// "View history" and "Run scanner" buttons over either the results page
// (the run going on or a stored run) or an empty state. What it shows
// follows the analyzer page's `scannerTabState` and `isScannerRunning`,
// which it reads and writes by name. The export writes the results area as
// a PNG picture and then, over the same file, that picture with the
// watermark.
ColumnLayout {
    id: scannerTab
    objectName: "ScannerTab"

    property var historyData: ScannerController.getHistory().slice().reverse()
    property int selectedHistoryIndex: 0
    property var dnsJsonData
    property var pingJsonData
    property var speedTestJsonData
    property var mtrJsonData
    property bool isSaving: false

    readonly property string selectionPage: "../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml"

    signal viewHistoryClicked()

    function handleHistoryItemSelected(index) {
        selectedHistoryIndex = index
        scannerTabState = "resultsPage"
    }

    // Whether the results page holds a result of some test (the run just
    // ended, or a stored one).
    readonly property bool hasResults: resultsPage.dnsResultsLoaded || resultsPage.pingResultsLoaded
                                       || resultsPage.speedTestResultsLoaded || resultsPage.mtrResultsLoaded
    // Whether the run that ended last while the tab lived brought a result
    // of its own (what the page shows afterwards may be an older run's).
    property bool runHasResults: false
    // Whether some stored run holds a result of a test.
    readonly property bool hasStoredResults: newestRunWithResults() >= 0

    // The position in `historyData` of the newest run with a result of some
    // test; -1 when none has one.
    function newestRunWithResults() {
        return historyData.findIndex(report => !!report && (report.tests || []).some(
                                         entry => !!entry && resultsPage.hasKeys(entry.result)))
    }

    // A run has ended (completed, cancelled or failed) and is stored: the
    // history is read again, so that "View history" offers it. The run's
    // own results stay on the page; a run that brought none (cancelled or
    // failed before its first test was done) leaves the newest stored run
    // that has results, or the empty state when no run has any, never a
    // tab with neither.
    function showRunEnd() {
        historyData = ScannerController.getHistory().slice().reverse()
        runHasResults = hasResults
        if (runHasResults) {
            scannerTabState = "resultsPage"
            return
        }
        const index = newestRunWithResults()
        if (index < 0) {
            scannerTabState = "initialPage"
            return
        }
        selectedHistoryIndex = index
        resultsPage.loadHistoryByIndex(index)
        scannerTabState = "resultsPage"
    }

    function openSaveDialog() {
        isSaving = true
        // Each export starts afresh in the pictures folder, without the name
        // typed last time.
        const folder = LocalFile.picturesFolder()
        saveResultToFile.selectedFile = folder + "/"
        saveResultToFile.currentFolder = folder
        saveResultToFile.open()
    }

    // The dialog's answer as a local PNG file; one that is there already is
    // replaced only once the user agrees.
    function saveChosen(selected, folder) {
        const local = LocalFile.fileUrl(selected, folder)
        if (local.toString() === "") {
            isSaving = false
            exportFailed()
            return
        }
        const file = Qt.resolvedUrl(pngFile(local))
        if (LocalFile.exists(file)) {
            replaceFileDialog.file = file
            replaceFileDialog.open()
            return
        }
        exportTo(file)
    }

    // The chosen file, with ".png" added to a name typed without a suffix.
    function pngFile(url) {
        const text = url.toString()
        const name = text.substring(text.lastIndexOf("/") + 1)
        return name.indexOf(".") < 0 ? text + ".png" : text
    }

    function exportFailed() {
        main.showToast(qsTr("Export failed!"), "error", 0, true, "",
                       qsTr("The scanner result could not be saved as PNG."))
    }

    // The plain picture first (taken in the export appearance), then, read
    // back uncached, the same picture with the watermark over it. The
    // snackbar reports the outcome only once both writes are done.
    function exportTo(fileUrl) {
        // A url value, not a text: saveToFile takes a text as a path.
        const file = Qt.resolvedUrl(fileUrl)
        resultsPageRect.grabToImage(plain => {
            const written = plain.saveToFile(file)
            isSaving = false
            if (!written) {
                exportFailed()
                return
            }
            savedImage.source = ""
            savedImage.source = file
            if (savedImage.status !== Image.Ready) {
                exportFailed()
                return
            }
            savedImage.grabToImage(marked => {
                if (!marked.saveToFile(file)) {
                    exportFailed()
                    return
                }
                main.showToast(qsTr("Export completed!"), "success", 4, true, "", qsTr("Scanner result saved as PNG."))
            })
        })
        if (main.isSnackBarComponentVisible)
            main.isSnackBarComponentVisible = false
    }

    function openSelection() {
        pagesLoader.navigate(selectionPage, "ScannerSelection")
    }

    spacing: 24

    // The results page's own load runs first, the tab's last: header and
    // cards then describe the same stored run. A page built for a new run
    // shows that run alone: no stored run is loaded beside it.
    Component.onCompleted: {
        resultsPage.completionLoad()
        if (isScannerRunning) {
            scannerTabState = "resultsPage"
        } else if (historyData.length > 0) {
            scannerTabState = "resultsPage"
            resultsPage.loadHistoryByIndex(selectedHistoryIndex)
        } else {
            scannerTabState = "initialPage"
        }
    }

    component OutlinedButtonBackground: Rectangle {
        required property bool lit

        color: "transparent"
        border.width: 1
        border.color: "#313741"
        radius: 4

        Rectangle {
            objectName: "hoverLayer"
            anchors.fill: parent
            z: -1
            color: "#242933"
            border.width: 1
            border.color: "#313741"
            radius: 8
            opacity: parent.lit ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 200 }
            }
        }
    }

    Rectangle {
        id: scannerTabHeader
        objectName: "scannerTabHeader"
        color: "#111317"
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0

            Text {
                objectName: "titleText"
                text: qsTr("Connection diagnostic")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                Layout.rightMargin: 16
            }

            Item {
                Layout.preferredWidth: 8
                Layout.minimumWidth: 8
                Layout.maximumWidth: 8
                Layout.fillHeight: true
            }

            Text {
                id: infoConnectionDiagnostic
                objectName: "infoConnectionDiagnostic"
                text: "\uf059"
                color: "#313741"
                font.family: main.fontAwesome
                font.pixelSize: 18

                HoverHandler {
                    id: infoConnectionDiagnosticToolTipHover
                    objectName: "infoConnectionDiagnosticToolTipHover"
                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: infoConnectionDiagnostic.color = hovered ? "#EBECED" : "#313741"
                }

                CorvaneToolTip {
                    objectName: "infoToolTip"
                    title: qsTr("Scan your network to identify potential issues and analyze performance.")
                    visible: infoConnectionDiagnosticToolTipHover.hovered
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: exportButton
                objectName: "exportButton"
                enabled: scannerTabState === "resultsPage"
                padding: 0
                Layout.preferredWidth: exportButtonText.implicitWidth + 28
                Layout.preferredHeight: 44
                Layout.rightMargin: 16

                onClicked: {
                    AppController.track("na_scanner_export_results")
                    scannerTab.openSaveDialog()
                }

                contentItem: Text {
                    id: exportButtonText
                    objectName: "exportButtonText"
                    text: "\uf33d"
                    color: exportButton.enabled ? "#EBECED" : "#313741"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    font.weight: 700
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: OutlinedButtonBackground {
                    lit: exportButton.enabled && exportButtonHover.hovered
                }

                HoverHandler {
                    id: exportButtonHover
                    objectName: "exportButtonHover"
                    cursorShape: Qt.PointingHandCursor
                }
            }

            FileDialog {
                id: saveResultToFile
                objectName: "saveResultToFile"
                title: qsTr("Export Result")
                fileMode: FileDialog.SaveFile
                nameFilters: ["PNG files (*.png)"]
                defaultSuffix: "png"
                // The tab asks before replacing a file, whichever dialog runs.
                options: FileDialog.DontConfirmOverwrite
                currentFolder: LocalFile.picturesFolder()

                onAccepted: scannerTab.saveChosen(selectedFile, currentFolder)
                onRejected: scannerTab.isSaving = false
            }

            MessageDialog {
                id: replaceFileDialog
                objectName: "replaceFileDialog"

                property url file

                title: qsTr("Export Result")
                text: qsTr("A file named \"%1\" already exists. Do you want to replace it?")
                      .arg(file.toString().substring(file.toString().lastIndexOf("/") + 1))
                buttons: MessageDialog.Yes | MessageDialog.No

                onButtonClicked: (button, role) => {
                    if (button === MessageDialog.Yes)
                        scannerTab.exportTo(file)
                    else
                        scannerTab.isSaving = false
                }
                onRejected: scannerTab.isSaving = false
            }

            // The written picture, read back uncached and drawn with the
            // watermark for the second grab; never on screen.
            Image {
                id: savedImage
                objectName: "savedImage"
                visible: false
                cache: false

                Image {
                    id: watermark
                    objectName: "watermark"
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    height: parent.height / 2
                    width: implicitWidth
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/watermark-scanner.png"
                }
            }

            Button {
                id: viewHistoryButton
                objectName: "viewHistoryButton"
                enabled: scannerTabState === "resultsPage" && scannerTab.historyData.length > 0
                padding: 0
                Layout.preferredWidth: viewHistoryButtonText.implicitWidth + 28
                Layout.preferredHeight: 44
                Layout.rightMargin: 16

                onClicked: scannerTab.viewHistoryClicked()

                contentItem: Text {
                    id: viewHistoryButtonText
                    objectName: "viewHistoryButtonText"
                    text: qsTr("View history")
                    color: viewHistoryButton.enabled ? "#EBECED" : "#313741"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 700
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: OutlinedButtonBackground {
                    lit: viewHistoryButton.enabled && viewHistoryButton.hovered
                    opacity: viewHistoryButton.enabled && viewHistoryButton.pressed ? 0.6 : 1
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Rectangle {
                id: separator
                objectName: "separator"
                visible: viewHistoryButton.visible
                color: "#242933"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.rightMargin: 16
            }

            Button {
                id: runScannerButton
                objectName: "runScannerButton"
                padding: 0
                Layout.preferredWidth: runScannerButtonIcon.implicitWidth + runScannerButtonText.implicitWidth + 40
                Layout.fillHeight: true

                onClicked: {
                    scannerTab.openSelection()
                    scannerTabState = "initialPage"
                    resultsPage.clearResults()
                    AppController.track("na_scanner_runscanner_click")
                }

                contentItem: RowLayout {
                    id: runScannerButtonRowLayout
                    spacing: 8

                    Text {
                        id: runScannerButtonIcon
                        text: "\uf04b"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        font.weight: 700
                        Layout.leftMargin: 20
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: runScannerButtonText
                        text: qsTr("Run scanner")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        Layout.rightMargin: 20
                        Layout.alignment: Qt.AlignCenter
                    }
                }

                background: Rectangle {
                    objectName: "runScannerBackground"
                    radius: 4
                    color: runScannerButton.enabled && runScannerButton.hovered ? "#EC4046" : "#F52929"
                    opacity: runScannerButton.enabled && runScannerButton.pressed ? 0.6 : 1
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    Rectangle {
        id: resultsPageRect
        objectName: "resultsPageRect"
        visible: scannerTabState === "resultsPage"
        color: scannerTabState === "initialPage" ? "#111317" : scannerTab.isSaving ? "#0B0C0F" : "transparent"
        Layout.fillWidth: true
        Layout.minimumHeight: 429
        Layout.preferredHeight: childrenRect.height

        ResultsPage {
            id: resultsPage
            loadsOnCompletion: false
            dnsJsonData: scannerTab.dnsJsonData
            pingJsonData: scannerTab.pingJsonData
            speedTestJsonData: scannerTab.speedTestJsonData
            mtrJsonData: scannerTab.mtrJsonData
            resultIndex: scannerTab.selectedHistoryIndex
            scannerRunning: isScannerRunning

            onRunFinished: scannerTab.showRunEnd()
        }
    }

    Rectangle {
        id: emptyState
        objectName: "emptyState"
        visible: scannerTabState === "initialPage" && !scannerTab.hasStoredResults
        color: "#111317"
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStateComponent
            objectName: "emptyStateComponent"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("No scanner run yet")
            textNotFound: qsTr("Run scanner to analyze your connection without Corvane. Data will appear.")
            auxTextNotFound: qsTr("Ready to start? <a href=\"#\">Run scanner</a>")

            onLinkActivatedAction: {
                AppController.track("na_scanner_runscanner_table_click")
                scannerTab.openSelection()
            }
        }
    }
}
