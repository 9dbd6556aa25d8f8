import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import "fixtures/scanner/Records.js" as Records

// The scanner tab: what it shows when it is made, its buttons with their
// events and their order, the history choice and the start of the export
// (the written pictures are checked under Xvfb in
// tst_scanner_pages_files.qml).
HarnessTestCase {
    id: test
    name: "ScannerTab"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1400
    height: 900
    visible: true

    HarnessMain {
        id: main
    }

    // The network analyzer page as the tab sees it by name.
    Component {
        id: hostComponent

        Item {
            id: diagnosticsPage

            property string scannerTabState: "initialPage"
            property bool isScannerRunning: false
            property int scannerHistoryResultIndex: 0
            property int timestamp: 0
            property string isp: ""
            property alias tab: scannerTab

            width: 1300
            height: 3000

            ScannerTab {
                id: scannerTab
                width: parent.width
                selectedHistoryIndex: diagnosticsPage.scannerHistoryResultIndex
            }
        }
    }

    function init() {
        ScannerController.reset()
        AppController.clearCalls()
        main.harnessCalls = []
        main.toastCalls = []
        main.isSnackBarComponentVisible = false
        main.resizeAspectRatio = 1
    }

    function makeHost(properties) {
        const host = createTemporaryObject(hostComponent, test, properties || {})
        verify(host)
        return host
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function test_completion_data() {
        const stored = [Records.report(1700000000, [["dns", Records.dns()]]), Records.fullReport(1700000100)]
        return [
            { tag: "nothing stored, no run", stored: [], data: {}, state: "initialPage", results: false, empty: true,
              exportEnabled: false, history: false },
            { tag: "stored history", stored: stored, data: {}, state: "resultsPage", results: true, empty: false,
              exportEnabled: true, history: true, loaded: [true, true, true, true] },
            { tag: "a run starting, nothing stored", stored: [],
              data: { scannerTabState: "resultsPage", isScannerRunning: true }, state: "resultsPage", results: true,
              empty: false, exportEnabled: true, history: false },
            { tag: "a run starting, history stored", stored: stored,
              data: { scannerTabState: "resultsPage", isScannerRunning: true }, state: "resultsPage", results: true,
              empty: false, exportEnabled: true, history: true, loaded: [false, false, false, false] }
        ]
    }

    function test_completion(row) {
        ScannerController.history = row.stored
        const host = makeHost(row.data)
        const tab = host.tab
        compare(host.scannerTabState, row.state)
        compare(part(tab, "resultsPageRect").visible, row.results)
        compare(part(tab, "emptyState").visible, row.empty)
        compare(part(tab, "exportButton").enabled, row.exportEnabled)
        compare(part(tab, "viewHistoryButton").enabled, row.history)
        verify(part(tab, "runScannerButton").enabled)
        compare(part(tab, "exportButtonText").color, Qt.color(row.exportEnabled ? "#EBECED" : "#313741"))
        compare(part(tab, "viewHistoryButtonText").color, Qt.color(row.history ? "#EBECED" : "#313741"))
        if (row.loaded) {
            const page = part(tab, "ResultsPage")
            compare([page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded, page.mtrResultsLoaded],
                    row.loaded, "the newest stored run")
        }
    }

    function test_theTabLoadsLast() {
        // The results page alone would show the newest complete run (the
        // older one); the tab shows the one at its index, as the header does.
        const older = Records.fullReport(1700000000)
        const newest = Records.report(1700000100, [["dns", Records.dns()], ["ping", {}]])
        ScannerController.history = [older, newest]
        const host = makeHost()
        const page = part(host.tab, "ResultsPage")
        compare([page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded, page.mtrResultsLoaded],
                [true, true, false, false])
        compare(page.selectedHistory.timestamp, 1700000100)
        compare(part(page, "resultTitle").text, "Last result")
    }

    function test_initialStateWithHistoryShowsOnlyTheHeader() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost()
        host.scannerTabState = "initialPage"
        verify(!part(host.tab, "resultsPageRect").visible)
        verify(!part(host.tab, "emptyState").visible)
        verify(!part(host.tab, "exportButton").enabled)
        verify(!part(host.tab, "viewHistoryButton").enabled)
    }

    // A run started while runs are stored shows its own cards alone, and
    // its own header once it ends.
    function test_aNewRunShowsOnlyItsOwnResults() {
        ScannerController.history = [Records.fullReport(1700000000)]
        ScannerController.timestamp = 1700000500
        const host = makeHost({ scannerTabState: "resultsPage", isScannerRunning: true })
        const page = part(host.tab, "ResultsPage")
        verify(ScannerController.start(true, false, false, false))
        ScannerController.completeTest(Records.dns())
        compare([page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded, page.mtrResultsLoaded],
                [true, false, false, false])
        for (const name of ["activityPerformance", "networkBufferbloatContainer", "download", "upload",
                            "protocolLatencyContainer", "mtrStatisticsRow"])
            verify(!part(page, name).visible, name)
        verify(part(page, "dnsServerStatusRow").visible)
        compare(page.selectedHistory.timestamp, 1700000500, "the header's date is the new run's")
        compare(page.selectedHistory.tests.length, 1)
    }

    // How a run's end leaves the tab: its own results stay, with "View
    // history" offering the stored runs (the first one too); a run that
    // brought none leaves the newest stored run with results, or the empty
    // state when no run has any, never a page with neither.
    function test_aRunsEnd_data() {
        const older = Records.fullReport(1700000000)
        const empty = Records.report(1700000100, [["dns", {}]])
        return [
            { tag: "the first run ends", stored: [], tests: [true, true, false, false], done: [Records.dns()],
              end: "complete", state: "resultsPage", loaded: [true, true, false, false], timestamp: 1700000500,
              title: "Last result", history: true, empty: false },
            { tag: "stopped after its first test", stored: [older], tests: [true, true, true, false],
              done: [Records.dns()], end: "stop", state: "resultsPage", loaded: [true, false, false, false],
              timestamp: 1700000500, title: "Last result", history: true, empty: false },
            { tag: "stopped before any result", stored: [older, empty], tests: [true, true, false, false], done: [],
              end: "stop", state: "resultsPage", loaded: [true, true, true, true], timestamp: 1700000000,
              title: "Result from history", history: true, empty: false },
            { tag: "failed before any result", stored: [older], tests: [true, true, false, false], done: [],
              end: "fail", state: "resultsPage", loaded: [true, true, true, true], timestamp: 1700000000,
              title: "Result from history", history: true, empty: false },
            { tag: "stopped before any result, none stored", stored: [], tests: [true, true, false, false], done: [],
              end: "stop", state: "initialPage", loaded: [false, false, false, false], history: false, empty: true },
            { tag: "stopped before any result, only empty runs stored", stored: [empty], tests: [true, false, false, false],
              done: [], end: "stop", state: "initialPage", loaded: [false, false, false, false], history: false,
              empty: true }
        ]
    }

    function test_aRunsEnd(row) {
        ScannerController.history = row.stored
        ScannerController.timestamp = 1700000500
        const host = makeHost({ scannerTabState: "resultsPage", isScannerRunning: true })
        const tab = host.tab
        const page = part(tab, "ResultsPage")
        verify(ScannerController.start(row.tests[0], row.tests[1], row.tests[2], row.tests[3]))
        for (const record of row.done)
            ScannerController.completeTest(record)
        if (row.end === "complete")
            ScannerController.completeTest(Records.ping())
        else if (row.end === "fail")
            ScannerController.failTest("DNS resolution is not working, check your DNS configuration")
        else
            ScannerController.stop()
        compare(ScannerController.currentTest, 0, "the run ended")
        host.isScannerRunning = false
        compare(host.scannerTabState, row.state)
        compare(part(tab, "resultsPageRect").visible, row.state === "resultsPage")
        compare(part(tab, "emptyState").visible, row.empty)
        compare(part(tab, "viewHistoryButton").enabled, row.history)
        compare([page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded, page.mtrResultsLoaded],
                row.loaded)
        compare(tab.runHasResults, row.done.length > 0)
        if (row.timestamp) {
            compare(page.selectedHistory.timestamp, row.timestamp)
            tryCompare(part(page, "lastResultLoader"), "status", Loader.Ready)
            compare(part(page, "resultTitle").text, row.title)
            verify(!part(page, "failedTestNotice").visible)
        }
    }

    function test_sizes_data() {
        return [{ tag: "factor 1", factor: 1, empty: 431 }, { tag: "factor 0.75", factor: 0.75, empty: 284.46 }]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const host = makeHost()
        const tab = host.tab
        compare(part(tab, "emptyState").height, row.empty)
        compare(part(tab, "scannerTabHeader").height, 92)
        compare(part(tab, "exportButton").height, 44)
        compare(part(tab, "exportButton").width, part(tab, "exportButtonText").implicitWidth + 28)
        compare(part(tab, "viewHistoryButton").width, part(tab, "viewHistoryButtonText").implicitWidth + 28)
        compare(part(tab, "runScannerButton").height, 44)
        compare(part(tab, "titleText").font.pixelSize, 18)
        const empty = part(tab, "emptyStateComponent")
        compare([empty.iconSource, empty.noResultText, empty.textNotFound],
                ["\uf8da", "No scanner run yet", "Run scanner to analyze your connection without Corvane. Data will appear."])
    }

    function test_runScanner() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost()
        const page = part(host.tab, "ResultsPage")
        verify(page.dnsResultsLoaded)
        const order = []
        const onTrack = (name, args) => order.push("track:" + args[0])
        const onCall = () => order.push("navigate:" + main.harnessCalls[main.harnessCalls.length - 1].args[1])
        AppController.called.connect(onTrack)
        main.harnessCallsChanged.connect(onCall)
        mouseClick(part(host.tab, "runScannerButton"))
        AppController.called.disconnect(onTrack)
        main.harnessCallsChanged.disconnect(onCall)
        compare(order, ["navigate:ScannerSelection", "track:na_scanner_runscanner_click"])
        compare(main.harnessCalls[0].args, ["../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml",
                                            "ScannerSelection", null, false])
        compare(host.scannerTabState, "initialPage")
        verify(!page.dnsResultsLoaded, "the results are cleared")
        compare(page.dnsJsonData, undefined)
    }

    function test_emptyStateLink() {
        const host = makeHost()
        const order = []
        const onTrack = (name, args) => order.push("track:" + args[0])
        const onCall = () => order.push("navigate:" + main.harnessCalls[main.harnessCalls.length - 1].args[1])
        AppController.called.connect(onTrack)
        main.harnessCallsChanged.connect(onCall)
        part(host.tab, "emptyStateComponent").linkActivatedAction()
        AppController.called.disconnect(onTrack)
        main.harnessCallsChanged.disconnect(onCall)
        compare(order, ["track:na_scanner_runscanner_table_click", "navigate:ScannerSelection"])
        compare(host.scannerTabState, "initialPage")
    }

    function test_viewHistory() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost()
        const spy = createTemporaryObject(spyComponent, test, { target: host.tab, signalName: "viewHistoryClicked" })
        mouseClick(part(host.tab, "viewHistoryButton"))
        compare(spy.count, 1)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_historyChoice() {
        const stored = [Records.report(1700000000, [["mtr", Records.mtr()]]),
                        Records.report(1700000100, [["ping", Records.ping()]]),
                        Records.report(1700000200, [["dns", Records.dns()]])]
        ScannerController.history = stored
        const host = makeHost()
        const page = part(host.tab, "ResultsPage")
        verify(page.dnsResultsLoaded)
        host.scannerTabState = "initialPage"
        host.scannerHistoryResultIndex = 2
        host.tab.handleHistoryItemSelected(2)
        compare(host.scannerTabState, "resultsPage")
        compare(page.resultIndex, 2)
        compare([page.dnsResultsLoaded, page.pingResultsLoaded, page.mtrResultsLoaded], [false, false, true])
        compare(part(page, "resultTitle").text, "Result from history")
        // The same entry again loads nothing anew.
        page.mtrJsonData = undefined
        host.tab.handleHistoryItemSelected(2)
        compare(page.mtrJsonData, undefined)
    }

    function test_exportAppearanceWhileTheDialogIsOpen() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost()
        const tab = host.tab
        const rect = part(tab, "resultsPageRect")
        compare(rect.color, Qt.rgba(0, 0, 0, 0))
        mouseClick(part(tab, "exportButton"))
        compare(AppController.lastArgs("track"), ["na_scanner_export_results", {}])
        verify(tab.isSaving)
        compare(rect.color, Qt.color("#0B0C0F"))
        const dialog = part(tab, "saveResultToFile")
        tryCompare(dialog, "visible", true)
        compare(dialog.title, "Export Result")
        compare(dialog.nameFilters, ["PNG files (*.png)"])
        compare(dialog.defaultSuffix, "png")
        verify(part(part(tab, "ResultsPage"), "exportHeaderLoader").active)
        dialog.reject()
        verify(!tab.isSaving, "a rejected dialog restores the page at once")
        verify(!part(part(tab, "ResultsPage"), "exportHeaderLoader").active)
        compare(main.toastCalls, [], "and shows nothing")
    }

    function test_pngFileName_data() {
        return [
            { tag: "typed without a suffix", url: "file:///home/user/result", file: "file:///home/user/result.png" },
            { tag: "with a suffix", url: "file:///home/user/result.png", file: "file:///home/user/result.png" },
            { tag: "dotted folder", url: "file:///home/user.name/scan", file: "file:///home/user.name/scan.png" }
        ]
    }

    function test_pngFileName(row) {
        const host = makeHost()
        compare(host.tab.pngFile(Qt.resolvedUrl(row.url)), row.file)
    }
}
