import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import corvane 1.0
import Harness 1.0
import "fixtures/scanner/Records.js" as Records

// The network analyzer page with its tabs: the onboarding's
// showings, the remembered tab across rebuilt pages, the scanner run's
// modals and state, the export button's scroll rule, the side panels'
// loaders, the scanner history choice, findServer and the scroll rule.
HarnessTestCase {
    id: test
    name: "DiagnosticsPage"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    Item {
        id: area
        width: 1100
        height: 760
    }

    Component {
        id: pageComponent
        Diagnostics {}
    }

    function init() {
        OnBoardingController.skipShowOnboardingCarousel = false
        OnBoardingController.diagnosticsOnboardingShown = true
        OnBoardingController.firstOnboardingCarouselUsage = false
        OnBoardingController.clearCalls()
        AppController.scannerModalShownFlag = true
        AppController.clearCalls()
        ScannerController.reset()
        // A save dialog of an earlier test may have taken the keyboard.
        main.requestActivate()
        DiagnosticsController.reset()
        GamesPingController.reset()
        main.currentTabIndexDiagnosticsPage = 0
        main.overlay = false
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        AppController.applicationLanguage = "en_US"
    }

    // A page as a navigation makes it, with `data` as its initial values.
    function openPage(data) {
        const page = createTemporaryObject(pageComponent, area, data || {})
        verify(page)
        return page
    }

    function part(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    function closeOnboarding(page) {
        const loader = part(page, "modalOnboarding")
        if (!loader.active)
            return
        tryCompare(loader.item, "opened", true)
        loader.item.close()
        tryCompare(loader, "active", false)
    }

    // --- Onboarding ----------------------------------------------------

    function test_onboardingOncePerRun() {
        OnBoardingController.diagnosticsOnboardingShown = false
        const first = openPage()
        const loader = part(first, "modalOnboarding")
        verify(loader.active, "the first visit of a run shows it")
        tryCompare(loader.item, "opened", true)
        verify(OnBoardingController.diagnosticsOnboardingShown)
        verify(main.overlay)
        closeOnboarding(first)
        verify(!main.overlay)
        first.destroy()
        const second = openPage()
        verify(!part(second, "modalOnboarding").active, "a second visit does not")
    }

    function test_onboardingNeverWhenSkipped() {
        OnBoardingController.diagnosticsOnboardingShown = false
        OnBoardingController.skipShowOnboardingCarousel = true
        const page = openPage()
        verify(!part(page, "modalOnboarding").active)
        verify(!OnBoardingController.diagnosticsOnboardingShown)
    }

    function test_howItWorks_data() {
        return [
            { tag: "skipped", skip: true, shown: true },
            { tag: "already shown this run", skip: false, shown: true },
            { tag: "first carousel use: no button", skip: false, first: true, shown: false }
        ]
    }

    function test_howItWorks(row) {
        OnBoardingController.skipShowOnboardingCarousel = row.skip
        OnBoardingController.firstOnboardingCarouselUsage = !!row.first
        const page = openPage()
        const button = part(page, "howItWorksButton")
        compare(button.visible, row.shown)
        if (!row.shown)
            return
        mouseClick(button)
        const loader = part(page, "modalOnboarding")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        closeOnboarding(page)
        mouseClick(button)
        verify(loader.active, "every time")
        closeOnboarding(page)
    }

    function test_howItWorksFollowsTheFlag() {
        OnBoardingController.firstOnboardingCarouselUsage = true
        const page = openPage()
        const button = part(page, "howItWorksButton")
        verify(!button.visible)
        OnBoardingController.firstOnboardingCarouselUsage = false
        verify(button.visible)
    }

    // --- Tabs ----------------------------------------------------------

    function stackIndex(page) {
        return part(page, "stack").currentIndex
    }

    function test_firstVisitShowsScanner() {
        const page = openPage()
        compare(part(page, "bar").currentIndex, 0)
        compare(stackIndex(page), 0)
        compare(part(page, "stack").children[0].objectName, "ScannerTab")
    }

    function test_rememberedTabAcrossPages_data() {
        return [
            { tag: "real-time", tab: 1, standin: "RealTimeMonitoringTab" },
            { tag: "ping", tab: 2, standin: "PingMonitoring" },
            { tag: "scanner", tab: 0, standin: "ScannerTab" }
        ]
    }

    function test_rememberedTabAcrossPages(row) {
        main.currentTabIndexDiagnosticsPage = row.tab === 0 ? 2 : 0
        let page = openPage()
        const button = part(page, "tabButton" + row.tab)
        mousePress(button)
        compare(main.currentTabIndexDiagnosticsPage, row.tab, "on press")
        compare(stackIndex(page), row.tab)
        mouseRelease(button)
        page.destroy()
        // Back from a page above: a new page, no data.
        page = openPage()
        compare(part(page, "bar").currentIndex, row.tab)
        compare(stackIndex(page), row.tab)
        const stack = part(page, "stack")
        compare(stack.children[row.tab].objectName, row.standin)
        tryCompare(stack, "height", stack.children[row.tab].implicitHeight, 1000, "the current tab's height")
    }

    function test_tabLook_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_tabLook(row) {
        main.resizeAspectRatio = row.factor
        const page = openPage()
        const tabs = [0, 1, 2].map(i => part(page, "tabButton" + i))
        compare(tabs.map(t => t.height), [54 * row.factor, 44 * row.factor, 44 * row.factor])
        compare(tabs.map(t => t.contentItem.text), ["Scanner", "Real-time monitoring", "Ping for games"])
        compare(tabs.map(t => t.contentItem.color), [Qt.color("#EBECED"), Qt.color("#878D97"), Qt.color("#878D97")])
        compare(tabs.map(t => t.background.color), [Qt.color("#111317"), Qt.color("#0B0C0F"), Qt.color("#0B0C0F")])
        compare(tabs[1].contentItem.font.pixelSize, Math.max(16 * row.factor, 14))
        for (const t of tabs)
            compare(t.width, t.contentItem.implicitWidth + 32 * row.factor)
    }

    // --- Scanner run ---------------------------------------------------

    function selectionData() {
        return { dnsTest: true, speedTest: false, pingTest: true, mtrTest: true, scannerTabState: "resultsPage",
                 isScannerRunning: true }
    }

    function runningModal(page) {
        const loader = part(page, "scannerRunningModal")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        return loader.item
    }

    function test_selectionDataOpensTheRunningModal() {
        // The selection page chose the scanner tab before it navigated.
        main.currentTabIndexDiagnosticsPage = 0
        const page = openPage(selectionData())
        compare(stackIndex(page), 0)
        const modal = runningModal(page)
        verify(main.overlay)
        const loader = part(page, "scannerRunningModal")
        compare([loader.dnsTest, loader.pingTest, loader.speedTest, loader.mtrTest], [true, true, false, true])
        compare(page.scannerTabState, "resultsPage")
        compare(modal.filteredSteps.map(step => step.info),
                ["Verifying DNS Resolution", "Checking Protocol Latency", "Analyzing Data Routing", "Scanner completed"])
        compare(ScannerController.lastArgs("start"), [true, true, false, true])
    }

    // The running scan ends with a result of every test, and the modal
    // offers "View results".
    function finishRun(modal) {
        while (ScannerController.currentTest !== 0)
            ScannerController.completeTest(Records.dns())
        const button = findChild(modal.contentItem, "viewResultsButton")
        tryVerify(() => button.visible)
        return button
    }

    function test_cancelLeavesTheStartView() {
        const page = openPage(selectionData())
        const modal = runningModal(page)
        mouseClick(findChild(modal.contentItem, "cancelButton"))
        tryCompare(part(page, "scannerRunningModal"), "active", false)
        verify(!page.isScannerRunning)
        compare(page.scannerTabState, "initialPage")
        verify(!main.overlay)
        verify(!part(page, "scannerFinishModalLoader").active)
    }

    function test_finishModalOnTheFirstViewResultsOnly() {
        AppController.scannerModalShownFlag = false
        let page = openPage(selectionData())
        mouseClick(finishRun(runningModal(page)))
        tryCompare(part(page, "scannerRunningModal"), "active", false)
        compare(page.scannerTabState, "resultsPage")
        verify(AppController.scannerModalShownFlag)
        const finishLoader = part(page, "scannerFinishModalLoader")
        verify(finishLoader.active)
        tryCompare(finishLoader.item, "opened", true)
        verify(page.showScannerFinishModal)
        // Export from the finish modal: through the scanner tab's save dialog.
        mouseClick(findChild(finishLoader.item.contentItem, "exportResult"))
        tryCompare(finishLoader, "active", false)
        const tab = part(page, "stack").children[0]
        verify(tab.isSaving)
        const dialog = part(tab, "saveResultToFile")
        tryCompare(dialog, "visible", true)
        dialog.reject()
        verify(!main.overlay)
        page.destroy()

        AppController.clearCalls()
        page = openPage(selectionData())
        mouseClick(finishRun(runningModal(page)))
        tryCompare(part(page, "scannerRunningModal"), "active", false)
        verify(!part(page, "scannerFinishModalLoader").active, "never again")
        compare(AppController.callCount("setScannerModalShownFlag"), 0)
        verify(!main.overlay)
    }

    function test_finishModalClosedByItsGlyph() {
        AppController.scannerModalShownFlag = false
        const page = openPage(selectionData())
        mouseClick(finishRun(runningModal(page)))
        const finishLoader = part(page, "scannerFinishModalLoader")
        tryCompare(finishLoader.item, "opened", true)
        mouseClick(findChild(finishLoader.item.contentItem, "closeGlyph"))
        tryCompare(finishLoader, "active", false)
        verify(!page.showScannerFinishModal)
        verify(!part(page, "stack").children[0].isSaving)
    }

    // The headline is tucked up under "Share on social media." without
    // any glyph of one covering the other, at both sizes.
    FontMetrics { id: probeMetrics }

    function test_finishModalLinesClearOfEachOther_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_finishModalLinesClearOfEachOther(row) {
        main.resizeAspectRatio = row.factor
        AppController.scannerModalShownFlag = false
        const page = openPage(selectionData())
        mouseClick(finishRun(runningModal(page)))
        const finishLoader = part(page, "scannerFinishModalLoader")
        tryCompare(finishLoader.item, "opened", true)
        const content = finishLoader.item.contentItem
        const share = findChild(content, "shareText")
        const headline = findChild(content, "headline")
        waitForItemPolished(share.parent)
        probeMetrics.font = share.font
        const shareInk = probeMetrics.tightBoundingRect(share.text)
        const shareBottom = share.mapToItem(content, 0, 0).y + probeMetrics.ascent + shareInk.y + shareInk.height
        probeMetrics.font = headline.font
        const capsTop = headline.mapToItem(content, 0, 0).y + probeMetrics.ascent
                        + probeMetrics.tightBoundingRect(headline.text).y
        verify(capsTop >= shareBottom, "the headline's capitals at " + capsTop + ", the line above ends at " + shareBottom)
        verify(capsTop - shareBottom <= 17 * row.factor, "the headline still sits close under the line")
        page.destroy()
    }

    // --- Export button -------------------------------------------------

    function scrolledPage(state, tab) {
        main.currentTabIndexDiagnosticsPage = tab
        const page = openPage({ scannerTabState: state })
        const stack = part(page, "stack")
        // The stand-ins' cards, and the scanner tab through a filler, made tall.
        for (let i = 0; i < stack.children.length; ++i) {
            if ("cardHeight" in stack.children[i])
                stack.children[i].cardHeight = 3000
            else
                filler(stack.children[i]).Layout.preferredHeight = 3000
        }
        page.scannerTabState = state
        if (tab === 0)
            tryVerify(() => page.flickable.contentHeight > page.flickable.height + 400)
        return page
    }

    function test_exportButton_data() {
        return [
            { tag: "results, scanner, 219 px", state: "resultsPage", tab: 0, y: 219, shown: true },
            { tag: "results, scanner, 218 px", state: "resultsPage", tab: 0, y: 218, shown: false },
            { tag: "results, scanner, top", state: "resultsPage", tab: 0, y: 0, shown: false },
            { tag: "start view, 400 px", state: "initialPage", tab: 0, y: 400, shown: false },
            { tag: "results, real-time tab, 400 px", state: "resultsPage", tab: 1, y: 400, shown: false }
        ]
    }

    function test_exportButton(row) {
        const page = scrolledPage(row.state, row.tab)
        page.flickable.contentY = row.y
        const loader = part(page, "saveScannerResultToFile")
        compare(loader.active, row.shown)
        if (!row.shown)
            return
        compare(loader.x, page.width - loader.width - 60)
        compare(loader.y, page.height - loader.height - 60)
        compare(loader.item.height, 44)
        const background = findChild(loader.item, "buttonBackground")
        compare(background.color, Qt.rgba(36 / 255, 41 / 255, 51 / 255, 0.9))
        mouseClick(findChild(loader.item, "saveResultToFileButtonMouseArea"))
        compare(AppController.lastArgs("track"), ["na_scanner_export_results", {}])
        const tab = part(page, "stack").children[0]
        verify(tab.isSaving)
        const dialog = part(tab, "saveResultToFile")
        tryCompare(dialog, "visible", true)
        dialog.reject()
    }

    // A full run's results, scrolled anywhere the floating button shows,
    // down to their end: the results end above the button, so that it
    // covers none of them (the download card's jitter figure among them);
    // on the other tabs the page keeps no room for it.
    function test_exportButtonCoversNoResult_data() {
        const rows = []
        for (const language of ["en_US", "ru_RU"]) {
            for (const factor of [1, 0.75])
                rows.push({ tag: language + " " + factor, language: language, factor: factor })
        }
        return rows
    }

    function test_exportButtonCoversNoResult(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        AppController.scannerModalShownFlag = true
        main.currentTabIndexDiagnosticsPage = 0
        const page = createTemporaryObject(pageComponent, main.pagesLoader,
                                           { dnsTest: true, speedTest: true, pingTest: true, mtrTest: true,
                                             scannerTabState: "resultsPage", isScannerRunning: true })
        verify(page)
        const modal = runningModal(page)
        const records = { 1: Records.dns(), 2: Records.ping(), 3: Records.speed(), 4: Records.mtr() }
        while (ScannerController.currentTest !== 0)
            ScannerController.completeTest(records[ScannerController.currentTest])
        const button = findChild(modal.contentItem, "viewResultsButton")
        tryVerify(() => button.visible && button.enabled)
        mouseClick(button)
        tryCompare(part(page, "scannerRunningModal"), "active", false)
        const flickable = page.flickable
        tryVerify(() => flickable.contentHeight > flickable.height + 300, 3000, "the results make the page scroll")
        // The cards come in one after another: their height settles first.
        tryVerify(() => {
            const height = flickable.contentHeight
            wait(200)
            return height === flickable.contentHeight
        }, 10000, "the results' height settles")
        const loader = part(page, "saveScannerResultToFile")
        const jitter = findChild(part(page, "download"), "jitterText")
        verify(jitter && jitter.text !== "", "the download's jitter")
        // The results show only above the scroll area's end.
        const check = what => {
            verify(loader.active, what + ": the button is up")
            const end = flickable.mapToItem(page, 0, flickable.height).y
            verify(end <= loader.y - 8, what + ": the results end above the button (" + end + " > " + loader.y + ")")
        }
        // The jitter figure where the button sits on the page, then the end.
        const jitterAt = jitter.mapToItem(flickable.contentItem, 0, 0).y
        flickable.contentY = Math.max(219, jitterAt + jitter.height - (loader.y + loader.height / 2))
        check("the jitter at the button's height")
        const jitterBottom = jitter.mapToItem(page, 0, jitter.height).y
        verify(jitterBottom <= loader.y || jitterBottom > flickable.mapToItem(page, 0, flickable.height).y,
               "the jitter shows above the button or not at all")
        flickable.contentY = flickable.contentHeight - flickable.height
        check("at the end")
        if (Harness.platform === "xcb") {
            waitForRendering(page)
            verify(Harness.saveScreenshot(main.contentItem, "Diagnostics-export-button-end-" + row.language + "-"
                                                            + row.factor))
        }
        check("at the end, drawn")
        flickable.contentY = 0
        tryCompare(page, "bottomInset", 0)
        page.destroy()
        main.currentTabIndexDiagnosticsPage = 1
        const other = createTemporaryObject(pageComponent, main.pagesLoader, { scannerTabState: "resultsPage" })
        other.flickable.contentY = 400
        compare(other.bottomInset, 0)
    }

    // --- Side panels and the scanner history ---------------------------

    function test_sidePanels_data() {
        return [
            { tag: "game ping history", loader: "historyPopup", open: page => part(page, "stack").children[2].viewHistoryClicked() },
            { tag: "scanner history", loader: "scannerHistoryPopup", open: page => part(page, "stack").children[0].viewHistoryClicked() },
            { tag: "monitoring logs", loader: "logsPopup", open: page => { main.overlay = true; part(page, "logsPopup").active = true } },
            { tag: "library", loader: "libraryPopup", open: page => { main.overlay = true; part(page, "libraryPopup").active = true } }
        ]
    }

    function test_sidePanels(row) {
        const page = openPage()
        row.open(page)
        const loader = part(page, row.loader)
        verify(loader.active)
        verify(main.overlay)
        const panel = loader.item
        tryCompare(panel, "opened", true)
        compare(loader.width, page.width)
        compare(loader.height, page.height)
        panel.close()
        tryCompare(loader, "active", false)
        verify(!main.overlay)
        row.open(page)
        verify(loader.item !== panel, "each opening makes a new one")
        loader.item.close()
        tryCompare(loader, "active", false)
    }

    function test_scannerHistoryChoice() {
        main.currentTabIndexDiagnosticsPage = 2
        const page = openPage()
        const scannerTab = part(page, "stack").children[0]
        scannerTab.viewHistoryClicked()
        const loader = part(page, "scannerHistoryPopup")
        tryCompare(loader.item, "opened", true)
        loader.item.requestLoadHistory(3)
        compare(page.scannerHistoryResultIndex, 3)
        compare(main.currentTabIndexDiagnosticsPage, 0)
        compare(stackIndex(page), 0)
        compare(page.scannerTabState, "resultsPage")
        compare(scannerTab.selectedHistoryIndex, 3)
        tryCompare(loader, "active", false)
        verify(!main.overlay)
    }

    // --- Servers and scrolling -----------------------------------------

    function test_serverData() {
        const page = openPage()
        compare(page.awsServerIndex, 2)
        compare(page.customServerIndex, 3)
        compare(page.serverData.map(e => [e.serverName, e.color, e.pingMethod, e.visible]),
                [["Internet", "#EB229B", "ICMP", true], ["Gateway", "#22EBDF", "ICMP", true],
                 ["Amazon AWS", "#9F22EB", "ICMP", true]])
        compare(page.serverData[0].server, BuildInfo.internetProbeHost())
        verify(page.serverData[0].server.length > 0)
        compare(page.serverData.slice(1).map(e => e.server), ["gateway", "amazonaws"])
        compare(page.amazonServersListModel.objectName, "AmazonServersListModel")
        compare(page.amazonServersListModel.count, 10)
    }

    function test_findServer_data() {
        return [
            { tag: "the cloud endpoint", endpoint: "52.94.76.10", host: "52.94.76.10", name: "Amazon AWS" },
            { tag: "gateway", endpoint: "52.94.76.10", host: "gateway", name: "Gateway" },
            { tag: "the internet host", endpoint: "52.94.76.10", host: "internet", name: "Internet" },
            { tag: "unknown host", endpoint: "52.94.76.10", host: "198.51.100.4", name: undefined },
            { tag: "placeholder word", endpoint: "52.94.76.10", host: "amazonaws", name: "Amazon AWS" },
            { tag: "empty host, no endpoint chosen", endpoint: "", host: "", name: "Amazon AWS" },
            { tag: "empty host, endpoint chosen", endpoint: "52.94.76.10", host: "", name: undefined }
        ]
    }

    function test_findServer(row) {
        const page = openPage()
        // The real-time tab settles the endpoint when it is created; the
        // rows set theirs afterwards.
        DiagnosticsController.awsEndpoint = row.endpoint
        const host = row.host === "internet" ? page.serverData[0].server : row.host
        const found = page.findServer(host)
        compare(found === undefined ? undefined : found.serverName, row.name)
        if (found !== undefined)
            verify(found === page.serverData.find(e => e.serverName === row.name), "the entry itself")
    }

    // An empty item at the end of the scanner tab's column, whose height the
    // test sets: the tab grows with it as with its own cards.
    function filler(tab) {
        return Qt.createQmlObject("import QtQuick; import QtQuick.Layouts; Item { Layout.preferredHeight: 0 }", tab)
    }

    function test_scrollRule() {
        const page = openPage()
        const container = part(page, "containerRoot")
        const scanner = part(page, "stack").children[0]
        const space = filler(scanner)
        // The column lays out on the next frame: grow the filler until the
        // column is one pixel short of scrolling.
        tryVerify(() => {
            const gap = page.parent.height - 1 - (container.height + 100)
            if (gap !== 0)
                space.Layout.preferredHeight += gap
            return gap === 0
        }, 2000, "one pixel short")
        verify(!page.scrollEnabled)
        space.Layout.preferredHeight += 200
        tryVerify(() => page.scrollEnabled)
        page.flickable.contentY = 150
        space.Layout.preferredHeight -= 200
        tryVerify(() => !page.scrollEnabled)
        compare(page.flickable.contentY, 0, "back at the top")
    }

    function test_pingNavigationKeysStoredOnly() {
        const data = { isPingMonitoringEmpty: false, pingServers: [{ dcId: 4 }], gameName: "Fortress",
                       gameIcon: "image://appicon/12", timestamp: 1700000000, appName: "Fortress", isp: "ISP One",
                       appId: 12 }
        main.currentTabIndexDiagnosticsPage = 1
        const page = openPage(data)
        compare(stackIndex(page), 1, "the remembered tab is kept")
        compare([page.gameName, page.appId, page.timestamp, page.isPingMonitoringEmpty],
                ["Fortress", 12, 1700000000, false])
    }
}
