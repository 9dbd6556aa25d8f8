import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Speedtest 1.0
import "fixtures/scanner/Records.js" as Records

// The road of a scan: the test selection page with its cards and details
// pop-up, the running modal through the scanner's signals (steps, fill,
// detail texts, cancel and failure), the finish modal once per settings
// store, and the history pop-up.
HarnessTestCase {
    id: test
    name: "ScannerFlow"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1440
    height: 900
    visible: true

    HarnessMain {
        id: main
    }

    Component {
        id: selectionComponent
        ScannerSelection {}
    }

    Component {
        id: diagnosticsComponent
        Diagnostics {}
    }

    function init() {
        ScannerController.reset()
        AppController.clearCalls()
        AppController.applicationLanguage = "en_US"
        AppController.scannerModalShownFlag = true
        OnBoardingController.skipShowOnboardingCarousel = true
        main.harnessCalls = []
        main.overlay = false
        main.resizeAspectRatio = 1
        main.currentTabIndexDiagnosticsPage = 0
        // A file dialog of an earlier test may have taken the keyboard from
        // the main window.
        main.requestActivate()
        tryVerify(() => main.active)
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // --- Test selection page ---------------------------------------------

    function selection() {
        const page = createTemporaryObject(selectionComponent, main.pagesLoader)
        verify(page)
        return page
    }

    function clickBox(page, card) {
        mouseClick(part(part(page, card), "checkboxMouseArea"))
    }

    function test_continue_data() {
        return [
            { tag: "defaults", clicks: [], tests: "dns_resolution,connection_performance,protocol_latency",
              flags: [true, true, true, false] },
            { tag: "all", clicks: ["mtrTestCard"],
              tests: "dns_resolution,connection_performance,protocol_latency,data_routing", flags: [true, true, true, true] },
            { tag: "DNS only", clicks: ["speedTestCard", "pingTestCard", "dnsTestCard"], tests: "dns_resolution",
              flags: [true, false, false, false] },
            { tag: "DNS and MTR", clicks: ["speedTestCard", "pingTestCard", "mtrTestCard"],
              tests: "dns_resolution,data_routing", flags: [true, false, false, true] }
        ]
    }

    function test_continue(row) {
        main.currentTabIndexDiagnosticsPage = 2
        const page = selection()
        for (const card of row.clicks)
            clickBox(page, card)
        mouseClick(part(page, "continueScannerButton"))
        compare(AppController.lastArgs("track"), ["na_scanner_continue_click", { tests: row.tests }])
        compare(main.currentTabIndexDiagnosticsPage, 0)
        compare(main.harnessCalls.length, 1)
        const call = main.harnessCalls[0]
        compare(call.name, "navigate")
        compare(call.args[0], "../content/views/ConnectionDiagnostics/Diagnostics.qml")
        compare(call.args[1], "Diagnostics")
        compare(call.args[2], { dnsTest: row.flags[0], speedTest: row.flags[1], pingTest: row.flags[2],
                                mtrTest: row.flags[3], scannerTabState: "resultsPage", isScannerRunning: true })
        compare(call.args[3], true)
    }

    function test_backStartsNothing() {
        const page = selection()
        page.backButtonClicked()
        compare(main.harnessCalls.map(c => c.name), ["goBack"])
        compare(AppController.callCount("track"), 0)
    }

    function test_cards_data() {
        return [
            { tag: "DNS: required", card: "dnsTestCard", checked: true, badge: true, after: [true, true],
              fill: "#313741", border: "#313741" },
            { tag: "speed: checked by default", card: "speedTestCard", checked: true, badge: false,
              after: [false, true], fill: "#4EEFB5", border: "#4EEFB5" },
            { tag: "MTR: unchecked", card: "mtrTestCard", checked: false, badge: false, after: [true, false],
              fill: "transparent", border: "#555c68" }
        ]
    }

    function test_cards(row) {
        const page = selection()
        const card = part(page, row.card)
        compare(card.checked, row.checked)
        compare(part(card, "requirementBadge").visible, row.badge)
        const indicator = part(card, "indicator")
        compare(indicator.color, Qt.color(row.fill))
        compare(indicator.border.color, Qt.color(row.border))
        compare(part(card, "checkGlyph").visible, row.checked)
        clickBox(page, row.card)
        compare(card.checked, row.after[0])
        clickBox(page, row.card)
        compare(card.checked, row.after[1])
        // Clicks elsewhere on the card change nothing.
        mouseClick(part(card, "titleText"))
        compare(card.checked, row.after[1])
    }

    function test_banner_data() {
        return ["en_US", "pt_BR", "zh_TW", "vi_VN"].map(code => ({ tag: code, code: code }))
    }

    function test_banner(row) {
        AppController.applicationLanguage = row.code
        const page = selection()
        const banner = part(page, "bannerImage")
        compare(banner.source.toString(),
                "qrc:/qt/qml/corvane/content/assets/images/diagnostics/bannerScanner_" + row.code + ".png")
        tryCompare(banner, "status", Image.Ready)
        AppController.applicationLanguage = "en_US"
    }

    function openDetails(page, card) {
        const link = part(part(page, card), "learnMore")
        link.linkActivated("#")
        const loader = part(page, "detailsPopupLoader")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        return loader.item
    }

    function test_details_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_details(row) {
        main.resizeAspectRatio = row.factor
        const page = selection()
        const loader = part(page, "detailsPopupLoader")
        let popup = openDetails(page, "pingTestCard")
        verify(main.overlay)
        compare(part(popup.contentItem, "testIcon").text, "\uf6ff")
        compare(part(popup.contentItem, "testTitle").text, "Connection Quality")
        const text = part(popup.contentItem, "detailsText").text
        compare(text.split("\n\n").length, 4, "paragraphs apart by an empty line")
        verify(text.indexOf("isn\u2019t just about speed\u2014it\u2019s") > 0)
        compare(popup.width, 436 * row.factor)
        compare(part(popup.contentItem, "headerRow").height, 56 * row.factor)
        compare(part(popup.contentItem, "contentRow").height, 63 * row.factor)
        // Escape does not close it; the close glyph does.
        keyClick(Qt.Key_Escape)
        verify(popup.opened)
        mouseClick(part(popup.contentItem, "closeGlyph"))
        tryCompare(loader, "active", false)
        verify(!main.overlay)
        popup = openDetails(page, "dnsTestCard")
        compare(part(popup.contentItem, "testTitle").text, "DNS Resolution")
        verify(part(popup.contentItem, "detailsText").text.indexOf("It's crucial") > 0)
        // A press outside closes it.
        mousePress(main.contentItem, 5, 5)
        mouseRelease(main.contentItem, 5, 5)
        tryCompare(loader, "active", false)
        verify(!main.overlay)
    }

    function test_infoTooltip() {
        const page = selection()
        const info = part(page, "infoScanner")
        mouseMove(info, 3, 3)
        tryCompare(part(page, "infoScannerToolTip"), "visible", true)
        compare(info.color, Qt.color("#EBECED"))
        mouseMove(main.contentItem, 700, 700)
        tryCompare(info, "color", Qt.color("#313741"))
    }

    // --- Running modal -----------------------------------------------------

    function runPage(flags) {
        const page = createTemporaryObject(diagnosticsComponent, main.pagesLoader,
                                           Object.assign({ scannerTabState: "resultsPage", isScannerRunning: true },
                                                         flags))
        verify(page)
        const loader = part(page, "scannerRunningModal")
        tryCompare(loader.item, "opened", true)
        return { page: page, modal: loader.item, loader: loader }
    }

    function fill(modal) {
        return part(modal.contentItem, "fill")
    }

    function test_steps_data() {
        return [
            { tag: "DNS only", flags: { dnsTest: true }, titles: ["Verifying DNS Resolution", "Scanner completed"],
              fills: [110, 440], start: [true, false, false, false] },
            { tag: "defaults", flags: { dnsTest: true, speedTest: true, pingTest: true },
              titles: ["Verifying DNS Resolution", "Checking Protocol Latency", "Measuring Connection Performance",
                       "Scanner completed"], fills: [55, 165, 275, 440], start: [true, true, true, false] },
            { tag: "all", flags: { dnsTest: true, speedTest: true, pingTest: true, mtrTest: true },
              titles: ["Verifying DNS Resolution", "Checking Protocol Latency", "Measuring Connection Performance",
                       "Analyzing Data Routing", "Scanner completed"], fills: [44, 132, 220, 308, 440],
              start: [true, true, true, true] }
        ]
    }

    function test_steps(row) {
        const run = runPage(row.flags)
        const modal = run.modal
        verify(main.overlay)
        compare(ScannerController.lastArgs("start"), row.start)
        const records = { 1: Records.dns(), 2: Records.ping(), 3: Records.speed(), 4: Records.mtr() }
        for (let i = 0; i < row.titles.length; ++i) {
            compare(part(modal.contentItem, "stepTitle").text, row.titles[i])
            tryCompare(fill(modal), "width", row.fills[i])
            const last = i === row.titles.length - 1
            compare(part(modal.contentItem, "cancelButton").visible, !last)
            compare(part(modal.contentItem, "viewResultsButton").enabled, last)
            compare(part(modal.contentItem, "rotationAnimation").running, !last)
            compare(part(modal.contentItem, "infoDetails").text,
                    last ? "Check out your results now" : modal.filteredSteps[i].infoDetails[0].text)
            if (!last)
                ScannerController.completeTest(records[ScannerController.currentTest])
        }
        compare(part(modal.contentItem, "viewResultsButtonText").text, "View results")
        compare(part(modal.contentItem, "loadingLogo").source.toString(),
                "qrc:/qt/qml/corvane/content/assets/images/loading-gray-fail.png")
        compare(part(modal.contentItem, "stepGlyph").text, "\uf59c")
        mouseClick(part(modal.contentItem, "viewResultsButton"))
        tryCompare(run.loader, "active", false)
        compare(AppController.lastArgs("track"), ["na_scanner_viewresults_click", {}])
        verify(!run.page.isScannerRunning)
        verify(!main.overlay)
        compare(run.page.scannerTabState, "resultsPage")
    }

    function test_dnsStepShowsItsPicture() {
        const modal = runPage({ dnsTest: true, pingTest: true }).modal
        verify(part(modal.contentItem, "stepImageLoader").active)
        compare(part(modal.contentItem, "stepGlyph").text, "")
        ScannerController.completeTest(Records.dns())
        verify(!part(modal.contentItem, "stepImageLoader").active)
        compare(part(modal.contentItem, "stepGlyph").text, "\uf6ff")
    }

    function test_detailRotation() {
        const modal = runPage({ dnsTest: true, pingTest: true }).modal
        const timer = part(modal, "infoDetailsTimer")
        const details = part(modal.contentItem, "infoDetails")
        compare(timer.interval, 2000)
        verify(timer.running)
        const seen = [details.text]
        for (let i = 0; i < 4; ++i) {
            timer.triggered()
            seen.push(details.text)
        }
        compare(seen, ["Checking DNS server response time...", "Measuring average DNS resolution speed...",
                       "Assessing server location...", "Checking DNS server response time...",
                       "Measuring average DNS resolution speed..."])
        ScannerController.completeTest(Records.dns())
        compare(details.text, "Measuring jitter to assess data transmission...", "a new step starts at its first text")
        compare(timer.textIndex, 0)
        timer.triggered()
        compare(details.text, "Checking average latency for each protocol...")
    }

    function test_speedTestPhases() {
        const modal = runPage({ dnsTest: true, speedTest: true }).modal
        ScannerController.completeTest(Records.dns())
        const timer = part(modal, "infoDetailsTimer")
        const details = part(modal.contentItem, "infoDetails")
        const phases = [
            [Speedtest.FetchConfig, "Fetching configuration..."],
            [Speedtest.FetchServers, "Fetching servers list..."],
            [Speedtest.FindBestServer, "Selecting best server based on ping..."],
            [Speedtest.BufferbloatPreTest, "Starting bufferbloat test..."],
            [Speedtest.DownloadPreTest, "Starting download test..."],
            [Speedtest.DownloadTest, "Testing download speed..."],
            [Speedtest.UploadPreTest, "Starting upload test..."],
            [Speedtest.UploadTest, "Testing upload speed..."]
        ]
        for (const [state, text] of phases) {
            ScannerController.reportSpeedtestState(state)
            compare(details.text, text)
            verify(!timer.running, "no cycling during the phases")
        }
        ScannerController.reportSpeedtestState(Speedtest.Done)
        verify(timer.running)
        compare(details.text, "Testing upload speed...", "kept until the next tick")
        ScannerController.reportSpeedtestState(Speedtest.Ready)
        compare(details.text, "Testing upload speed...")
        timer.triggered()
        compare(details.text, "Checking latency under no load, download, and upload...")
    }

    // "Cancel" at some step: the tab shows what the run got so far (the UDP
    // card with its packet counts), or else the newest stored run with
    // results, with "View history" offering the stored runs; the start view
    // only when no run has any.
    function test_cancel_data() {
        return [
            { tag: "at the first step, nothing stored", stored: [], done: [], state: "initialPage", empty: true,
              history: false, loaded: [false, false, false, false] },
            { tag: "at the first step, runs stored", stored: [Records.fullReport(1700000000)], done: [],
              state: "resultsPage", empty: false, history: true, loaded: [true, true, true, true],
              timestamp: 1700000000 },
            { tag: "in the speed test", stored: [Records.fullReport(1700000000)], done: [Records.dns(), Records.ping()],
              state: "resultsPage", empty: false, history: true, loaded: [true, true, false, false],
              timestamp: 1700000500 }
        ]
    }

    function test_cancel(row) {
        ScannerController.history = row.stored
        ScannerController.timestamp = 1700000500
        const run = runPage({ dnsTest: true, pingTest: true, speedTest: true, mtrTest: true })
        for (const record of row.done)
            ScannerController.completeTest(record)
        const order = []
        const onFinished = () => order.push("finished")
        const onClosed = () => order.push("closed")
        ScannerController.finished.connect(onFinished)
        run.modal.closed.connect(onClosed)
        mouseClick(part(run.modal.contentItem, "cancelButton"))
        ScannerController.finished.disconnect(onFinished)
        tryCompare(run.loader, "active", false)
        compare(order, ["finished", "closed"])
        compare(ScannerController.callCount("stop"), 1)
        compare(AppController.lastArgs("track"), ["na_scanner_cancelresults_click", {}])
        compare(run.page.scannerTabState, row.state)
        verify(!run.page.isScannerRunning)
        verify(!main.overlay)
        verify(!part(run.page, "scannerFinishModalLoader").active)
        compare(ScannerController.getHistory().length, row.stored.length + 1, "the cancelled run is stored")
        const tab = part(run.page, "stack").children[0]
        const results = part(tab, "ResultsPage")
        compare(part(tab, "resultsPageRect").visible, row.state === "resultsPage")
        compare(part(tab, "emptyState").visible, row.empty)
        compare(part(tab, "viewHistoryButton").enabled, row.history)
        compare([results.dnsResultsLoaded, results.pingResultsLoaded, results.speedTestResultsLoaded,
                 results.mtrResultsLoaded], row.loaded)
        if (row.timestamp)
            compare(results.selectedHistory.timestamp, row.timestamp)
        if (results.pingResultsLoaded) {
            const udp = part(results, "udp")
            verify(findChild(udp, "packetsRow").visible)
            compare(findChild(udp, "sentText").text, "10")
        }
    }

    function test_failure() {
        AppController.scannerModalShownFlag = false
        const run = runPage({ dnsTest: true, pingTest: true, speedTest: true, mtrTest: true })
        const modal = run.modal
        ScannerController.failTest("DNS resolution is not working, check your DNS configuration")
        tryCompare(fill(modal), "width", 440)
        compare(fill(modal).color, Qt.color("#555C68"))
        compare(part(modal.contentItem, "knob").color, Qt.color("#878D97"))
        compare(part(modal.contentItem, "stepTitle").text, "Scanner failed!")
        compare(part(modal.contentItem, "infoDetails").text, "DNS resolution is not working, check your DNS configuration")
        compare(part(modal.contentItem, "stepGlyph").text, "\ue36a")
        verify(!part(modal.contentItem, "cancelButton").visible)
        verify(part(modal.contentItem, "viewResultsButton").enabled)
        compare(part(modal.contentItem, "viewResultsButtonText").text, "Close")
        verify(!part(modal, "infoDetailsTimer").running)
        verify(!part(modal.contentItem, "rotationAnimation").running)
        compare(ScannerController.getHistory()[0].tests.length, 1, "the other tests did not run")
        compare(run.page.scannerTabState, "initialPage", "the results page went back")
        // "Close" is handled as "View results", but a run without any
        // result has nothing to share.
        mouseClick(part(modal.contentItem, "viewResultsButton"))
        tryCompare(run.loader, "active", false)
        verify(!part(run.page, "scannerFinishModalLoader").active)
        verify(!AppController.scannerModalShownFlag, "kept for a run with results")
    }

    // A run that failed at once has nothing to share, though the tab shows
    // an older run's results in its place.
    function test_noInvitationAfterARunWithoutResults() {
        AppController.scannerModalShownFlag = false
        ScannerController.history = [Records.fullReport(1700000000)]
        const run = runPage({ dnsTest: true, pingTest: true })
        ScannerController.failTest("DNS resolution is not working, check your DNS configuration")
        compare(run.page.scannerTabState, "resultsPage")
        mouseClick(part(run.modal.contentItem, "viewResultsButton"))
        tryCompare(run.loader, "active", false)
        verify(!part(run.page, "scannerFinishModalLoader").active)
        verify(!AppController.scannerModalShownFlag)
    }

    // A run whose later test failed still has the results of the earlier
    // ones to share.
    function test_finishModalAfterAPartlyFailedRun() {
        AppController.scannerModalShownFlag = false
        const run = runPage({ dnsTest: true, speedTest: true })
        ScannerController.completeTest(Records.dns())
        ScannerController.failTest("No data transferred during the upload test")
        compare(run.page.scannerTabState, "resultsPage", "the DNS card stays")
        mouseClick(part(run.modal.contentItem, "viewResultsButton"))
        tryCompare(run.loader, "active", false)
        verify(part(run.page, "scannerFinishModalLoader").active)
        verify(AppController.scannerModalShownFlag)
    }

    function test_aTestWithoutResultEndsAsCompleted() {
        const run = runPage({ dnsTest: true, pingTest: true })
        ScannerController.completeTest({})
        const modal = run.modal
        compare(part(modal.contentItem, "stepTitle").text, "Scanner completed")
        compare(part(modal.contentItem, "viewResultsButtonText").text, "View results")
        tryCompare(fill(modal), "width", 440)
        // A late finish changes nothing visible.
        ScannerController.finished({})
        compare(modal.stepIndex, modal.filteredSteps.length - 1)
    }

    function test_emptyTestDoneDoesNotAdvance() {
        const run = runPage({ dnsTest: true, pingTest: true, speedTest: true })
        ScannerController.testDone(1, { test: "dns", result: {}, duration: 3 })
        compare(run.modal.stepIndex, 0)
        ScannerController.testDone(1, { test: "dns", result: Records.dns(), duration: 3 })
        compare(run.modal.stepIndex, 1)
    }

    // --- Finish modal ------------------------------------------------------

    function finishRun(page) {
        const loader = part(page, "scannerRunningModal")
        const modal = loader.item
        while (ScannerController.currentTest !== 0)
            ScannerController.completeTest(Records.dns())
        mouseClick(part(modal.contentItem, "viewResultsButton"))
        tryCompare(loader, "active", false)
    }

    function test_finishModalOncePerStore() {
        AppController.scannerModalShownFlag = false
        AppController.clearCalls()
        let run = runPage({ dnsTest: true })
        finishRun(run.page)
        const loader = part(run.page, "scannerFinishModalLoader")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        verify(AppController.scannerModalShownFlag)
        compare(AppController.callCount("setScannerModalShownFlag"), 1, "set once")
        loader.item.close()
        tryCompare(loader, "active", false)
        run.page.destroy()
        run = runPage({ dnsTest: true })
        finishRun(run.page)
        verify(!part(run.page, "scannerFinishModalLoader").active, "never again")
    }

    function openFinishModal() {
        const page = createTemporaryObject(diagnosticsComponent, main.pagesLoader)
        page.showScannerFinishModal = true
        const loader = part(page, "scannerFinishModalLoader")
        tryCompare(loader.item, "opened", true)
        return { page: page, loader: loader, modal: loader.item }
    }

    function test_finishModalClose() {
        const run = openFinishModal()
        mouseClick(part(run.modal.contentItem, "closeGlyph"))
        tryCompare(run.loader, "active", false)
        compare(AppController.lastArgs("track"), ["na_scanner_modal_close", {}])
        verify(!run.page.showScannerFinishModal)
    }

    function test_finishModalExport() {
        const run = openFinishModal()
        const tab = part(run.page, "stack").children[0]
        mouseClick(part(run.modal.contentItem, "exportResult"))
        tryCompare(run.loader, "active", false)
        compare(AppController.calls.map(c => c.name + ":" + (c.args[0] || "")).filter(t => t.startsWith("track")),
                ["track:na_scanner_modal_click"])
        verify(tab.isSaving)
        const dialog = part(tab, "saveResultToFile")
        tryCompare(dialog, "visible", true)
        dialog.reject()
        verify(!tab.isSaving)
        verify(!run.loader.active, "the modal does not come back")
    }

    function test_finishModalPolicy() {
        const run = openFinishModal()
        tryVerify(() => run.modal.activeFocus, 1000, "the modal takes the keyboard as it opens")
        mouseClick(test, 5, 5)
        verify(run.modal.opened, "a press outside leaves it open")
        keyClick(Qt.Key_Escape)
        tryCompare(run.loader, "active", false)
        compare(AppController.callCount("track"), 0, "Escape records nothing")
    }

    // A font's pixel size is whole: 46 x 0.75 is drawn at 34.
    function test_finishModalSizes_data() {
        return [{ tag: "factor 1", factor: 1, side: 600, headline: 46, row: 20, glyph: 20 },
                { tag: "factor 0.75", factor: 0.75, side: 450, headline: 34, row: 15, glyph: 16 }]
    }

    function test_finishModalSizes(row) {
        main.resizeAspectRatio = row.factor
        const run = openFinishModal()
        const modal = run.modal
        compare([modal.width, modal.height], [row.side, row.side])
        compare(part(modal.contentItem, "headline").font.pixelSize, row.headline)
        compare(part(modal.contentItem, "headline").font.family, "Organetto Bold Ext")
        compare(part(modal.contentItem, "question").font.pixelSize, row.row)
        compare(part(modal.contentItem, "closeGlyph").font.pixelSize, row.glyph)
        compare(part(modal.contentItem, "exportResult").height, 44)
        compare(part(modal.contentItem, "question").text, "• Great stats?")
        modal.close()
        tryCompare(run.loader, "active", false)
    }

    // --- History pop-up ------------------------------------------------------

    function openHistory(stored) {
        ScannerController.history = stored
        const page = createTemporaryObject(diagnosticsComponent, main.pagesLoader)
        part(page, "stack").children[0].viewHistoryClicked()
        const loader = part(page, "scannerHistoryPopup")
        tryCompare(loader.item, "opened", true)
        return { page: page, loader: loader, popup: loader.item }
    }

    function rows(popup) {
        const list = part(popup.contentItem, "historyListView")
        const found = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            found.push(findChild(list, "delegateRow" + i))
        }
        return found
    }

    function test_historyOrderAndChoice_data() {
        return [{ tag: "newest", pick: 0, timestamp: 1700000300 }, { tag: "oldest", pick: 2, timestamp: 1700000100 }]
    }

    function test_historyOrderAndChoice(row) {
        const stored = [Records.report(1700000100, [["dns", Records.dns()]], { isp: "A" }),
                        Records.report(1700000200, [["dns", Records.dns()]], { isp: "B" }),
                        Records.report(1700000300, [["dns", Records.dns()], ["mtr", Records.mtr()]], { isp: "C" })]
        main.currentTabIndexDiagnosticsPage = 1
        const run = openHistory(stored)
        const entries = rows(run.popup)
        compare(entries.map(r => findChild(r, "ispText").text), ["C", "B", "A"])
        compare(findChild(entries[0], "dateText").text, Scripts.formatTimestampWithLocale(1700000300, "en_US"))
        mouseClick(findChild(entries[row.pick], "mouseAreaIcon"))
        tryCompare(run.loader, "active", false)
        compare(run.page.scannerHistoryResultIndex, row.pick)
        compare(main.currentTabIndexDiagnosticsPage, 0)
        compare(run.page.scannerTabState, "resultsPage")
        const results = part(part(run.page, "stack").children[0], "ResultsPage")
        compare(results.selectedHistory.timestamp, row.timestamp)
        verify(!main.overlay)
    }

    function test_historyChips_data() {
        const all = Records.fullReport(1700000000)
        const noTests = Records.report(1700000000, [])
        delete noTests.tests
        return [
            { tag: "DNS and route", report: Records.report(1, [["dns", Records.dns()], ["mtr", Records.mtr()]]),
              chips: [["\ue60e", "DNS"], ["\ue5df", "Routing"]], failed: false },
            { tag: "all four", report: all,
              chips: [["\ue60e", "DNS"], ["\uf6ff", "Protocol"], ["\uf626", "Performance"], ["\ue5df", "Routing"]],
              failed: false },
            { tag: "one empty result", report: Records.report(1, [["dns", Records.dns()], ["ping", {}]]), failed: true },
            { tag: "no tests", report: Records.report(1, []), failed: true },
            { tag: "tests missing", report: noTests, failed: true },
            { tag: "unknown key", report: Records.report(1, [["trace", { hops: [] }]]), chips: [["", ""]], failed: false }
        ]
    }

    function test_historyChips(row) {
        const run = openHistory([row.report])
        // The pointer rests where the last case hovered: away from the icon.
        mouseMove(run.popup.contentItem, 1, 1)
        const entry = rows(run.popup)[0]
        verify(entry.anyTestFailed === row.failed)
        compare(findChild(entry, "failedChip").visible, row.failed)
        const icon = findChild(entry, "exportButtonIcon")
        const mouse = findChild(entry, "mouseAreaIcon")
        compare(mouse.enabled, !row.failed)
        if (row.failed) {
            compare(icon.color, Qt.color("#313741"))
            compare(mouse.cursorShape, Qt.ArrowCursor)
            mouseClick(mouse)
            verify(run.loader.active, "a failed run cannot be opened")
        } else {
            compare(icon.color, Qt.color("#EBECED"))
            mouseMove(mouse, 5, 5)
            tryCompare(icon, "color", Qt.color("#EC4046"))
            const chips = []
            const row_ = findChild(entry, "testIconsRow")
            for (let i = 0; i < row_.children.length; ++i) {
                const chip = row_.children[i]
                if (chip.objectName === "testChip" && chip.visible)
                    chips.push([findChild(chip, "iconText").text, findChild(chip, "chipToolTip").title])
            }
            compare(chips, row.chips)
        }
        run.popup.close()
        tryCompare(run.loader, "active", false)
    }

    function test_historyProvider() {
        const longName = "A provider with a particularly longName & <b>descriptive</b> company name"
        const run = openHistory([Records.report(1, [["dns", Records.dns()]], { isp: "ISP" }),
                                 Records.report(2, [["dns", Records.dns()]], { isp: longName })])
        const entries = rows(run.popup)
        const longText = findChild(entries[0], "ispText")
        compare(longText.text, longName)
        verify(longText.truncated)
        compare(findChild(entries[0], "ispHoverHandler").cursorShape, Qt.PointingHandCursor)
        mouseMove(longText, 5, 5)
        const tip = findChild(entries[0], "ispToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, Scripts.escapeText(longName))
        verify(!findChild(entries[1], "ispText").truncated)
        compare(findChild(entries[1], "ispHoverHandler").cursorShape, Qt.ArrowCursor)
        // The long name takes the row's room up to the test chips.
        const chips = findChild(entries[0], "testIconsRow")
        verify(longText.width > 80, "wider than a fixed width: " + longText.width)
        verify(longText.mapToItem(entries[0], longText.width, 0).x <= chips.mapToItem(entries[0], 0, 0).x,
               "ends before the chips")
        run.popup.close()
        tryCompare(run.loader, "active", false)
    }

    // A short provider's name is whole in the panel at both window sizes.
    function test_historyProviderWhole_data() {
        return [{ tag: "1440 wide", factor: 1, language: "en_US" }, { tag: "1080 wide", factor: 0.75, language: "en_US" },
                { tag: "1440 wide, ru_RU", factor: 1, language: "ru_RU" },
                { tag: "1080 wide, ru_RU", factor: 0.75, language: "ru_RU" }]
    }

    function test_historyProviderWhole(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        const run = openHistory([Records.report(1, [["dns", Records.dns()], ["ping", Records.ping()]], { isp: "Loopback Networks" })])
        const entry = rows(run.popup)[0]
        const isp = findChild(entry, "ispText")
        compare(isp.text, "Loopback Networks")
        if (row.language === "en_US")
            verify(!isp.truncated, "whole at " + row.factor)
        // Whole, or cut only where it reaches the chips (a longer date
        // leaves less room).
        const end = isp.mapToItem(entry, isp.width, 0).x
        const chips = findChild(entry, "testIconsRow").mapToItem(entry, 0, 0).x
        verify(!isp.truncated || end >= chips - entry.spacing - 1,
               "cut with room left at " + row.factor + ": ends at " + end + ", chips at " + chips)
        verify(end <= chips - entry.spacing + 1, "before the chips")
        run.popup.close()
        tryCompare(run.loader, "active", false)
    }

    function test_historyListHeight_data() {
        return [{ tag: "three", count: 3 }, { tag: "twenty", count: 20 }]
    }

    function test_historyListHeight(row) {
        const stored = []
        for (let i = 0; i < row.count; ++i)
            stored.push(Records.report(1700000000 + i, [["dns", Records.dns()]]))
        const run = openHistory(stored)
        const list = part(run.popup.contentItem, "historyListView")
        const area = part(run.popup.contentItem, "historyArea")
        const ratio = main.resizeAspectRatio
        compare(list.count, row.count)
        const content = row.count * 36 * ratio + (row.count - 1) * 20 * ratio
        if (content - 48 * ratio >= area.height - 48 * ratio)
            compare(list.height, area.height - 48 * ratio)
        else
            compare(list.height, content)
        compare(area.height, 678 * ratio)
        mouseClick(part(run.popup.contentItem, "closeMouseArea"))
        tryCompare(run.loader, "active", false)
        verify(!main.overlay)
    }
}
