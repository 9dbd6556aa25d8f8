import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Rig 1.0
import "../qml"

// A scan end to end with the real scanner in the namespaces, its first
// lookup's first query lost on the way: the test selection with all four
// tests, the analyzer page the navigation asks for, the running modal
// through every step with the speed test's phase texts, "View results",
// the finish modal once per store, the results page over the stored
// report, and the export of a PNG through the save dialog. A second,
// DNS-only run then finds no finish modal.
HarnessTestCase {
    id: test
    name: "ScannerNetns"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1440
    height: 900
    visible: true

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: selectionComponent
        ScannerSelection {}
    }

    Component {
        id: diagnosticsComponent
        Diagnostics {}
    }

    function initTestCase() {
        OnBoardingController.skipShowOnboardingCarousel = true
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function all(item, name) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }

    function screenshot(state) {
        waitForRendering(main.contentItem)
        verify(Harness.saveScreenshot(main.contentItem, "ScannerNetns-" + state), "screenshot " + state)
    }

    // `expected` appear in `seen` in this order (other texts between them).
    function inOrder(seen, expected) {
        let at = 0
        for (const text of seen) {
            if (at < expected.length && text === expected[at])
                ++at
        }
        return at === expected.length
    }

    // Walks the running modal to its last step; the step titles and the
    // detail texts it showed, in order.
    // The modal's titles and detail texts from `opening` on: the scan
    // starts as the modal opens, so what `opening` waits for (its opening)
    // is watched too, and a quick first step is seen however late the wait
    // returns.
    function follow(modal, opening) {
        const title = part(modal.contentItem, "stepTitle")
        const details = part(modal.contentItem, "infoDetails")
        const seen = { titles: [title.text], details: [details.text] }
        const onTitle = () => seen.titles.push(title.text)
        const onDetails = () => seen.details.push(details.text)
        title.textChanged.connect(onTitle)
        details.textChanged.connect(onDetails)
        opening()
        // A failed run ends at once; its error is the last detail text.
        tryVerify(() => title.text === "Scanner completed" || title.text === "Scanner failed!", 180000,
                  "the scan ends")
        title.textChanged.disconnect(onTitle)
        details.textChanged.disconnect(onDetails)
        compare(title.text, "Scanner completed", "the scan failed: " + JSON.stringify(seen.details))
        return seen
    }

    function test_scan() {
        // The scan's first lookup, the ping test's host, loses its first
        // query, and the resolver answers the next one 500 ms late: a query
        // sent again only after the resolver's default 5 s would be answered
        // after the ping test's 5-s limit, even when that limit's timer
        // fires late.
        Rig.loseFirstAddressQuery("one.one.one.one", "1.1.1.1", 500)

        // The selection page: all four tests, and on.
        const selection = createTemporaryObject(selectionComponent, main.pagesLoader)
        mouseClick(part(part(selection, "mtrTestCard"), "checkboxMouseArea"))
        mouseClick(part(selection, "continueScannerButton"))
        compare(main.harnessCalls.length, 1)
        const call = main.harnessCalls[0]
        compare([call.name, call.args[1]], ["navigate", "Diagnostics"])
        compare(call.args[2], { dnsTest: true, speedTest: true, pingTest: true, mtrTest: true,
                                scannerTabState: "resultsPage", isScannerRunning: true })
        selection.destroy()

        // The analyzer page as the navigation makes it: the scan starts and
        // the running modal follows it.
        const page = createTemporaryObject(diagnosticsComponent, main.pagesLoader, call.args[2])
        const loader = part(page, "scannerRunningModal")
        tryVerify(() => loader.item !== null)
        const modal = loader.item
        const seen = follow(modal, () => {
            tryCompare(modal, "opened", true)
            verify(ScannerController.currentTest !== 0, "a test runs")
            screenshot("running")
        })
        compare(seen.titles, ["Verifying DNS Resolution", "Checking Protocol Latency",
                              "Measuring Connection Performance", "Analyzing Data Routing", "Scanner completed"])
        const phases = ["Fetching configuration...", "Fetching servers list...",
                        "Selecting best server based on ping...", "Starting bufferbloat test...",
                        "Starting download test...", "Testing download speed...", "Starting upload test...",
                        "Testing upload speed..."]
        verify(inOrder(seen.details, phases), "speed-test phases in order: " + JSON.stringify(seen.details))
        tryCompare(part(modal.contentItem, "fill"), "width", 440)
        verify(part(modal.contentItem, "viewResultsButton").enabled)
        compare(part(modal.contentItem, "viewResultsButtonText").text, "View results")
        verify(!part(modal.contentItem, "cancelButton").visible)

        // What the scanner stored: one run of all four tests, no error.
        const history = ScannerController.getHistory()
        compare(history.length, 1)
        compare(history[0].tests.map(t => t.test), ["dns", "ping", "speedtest", "mtr"])
        compare(history[0].error, "")
        verify(Rig.addressQueries("one.one.one.one") >= 2, "the lost query was sent again")

        // "View results": the modal goes, the finish modal comes once.
        verify(!AppController.scannerModalShownFlag)
        mouseClick(part(modal.contentItem, "viewResultsButton"))
        tryCompare(loader, "active", false)
        verify(!page.isScannerRunning)
        compare(page.scannerTabState, "resultsPage")
        const finish = part(page, "scannerFinishModalLoader")
        verify(finish.active)
        tryCompare(finish.item, "opened", true)
        verify(AppController.scannerModalShownFlag)
        screenshot("finish-modal")

        // The results page shows the stored run as the stand-ins played it.
        const tab = part(page, "stack").children[0]
        const results = part(tab, "ResultsPage")
        compare(results.selectedHistory.timestamp, history[0].timestamp)
        compare(page.timestamp, history[0].timestamp)
        compare(page.isp, history[0].isp)
        compare(history[0].tests[2].result.isp, "Standin Broadband")
        const hosts = all(part(results, "mtrStatisticsRow"), "hostText").map(t => t.text)
        compare(hosts, ["r1.chain.test", "r2.chain.test", "r3.chain.test", "one.one.one.one"])
        for (const card of ["download", "upload"])
            verify(findChild(part(results, card), "speedText").text.endsWith(" Mb/s"), card)
        for (const kind of ["udp", "tcp", "icmp"]) {
            const received = history[0].tests[1].result[kind].received
            verify(received > 0, kind + " probes answered")
            compare(findChild(part(results, kind), "receivedText").text, String(received), kind)
        }
        verify(all(part(results, "dnsServerStatusRow"), "marker").some(m => m.visible), "the system's DNS is marked")

        // Export from the finish modal through the save dialog.
        mouseClick(part(finish.item.contentItem, "exportResult"))
        tryCompare(finish, "active", false)
        verify(tab.isSaving)
        const dialog = part(tab, "saveResultToFile")
        tryCompare(dialog, "visible", true)
        const folder = Harness.newFolder()
        const before = main.toastCalls.length
        const area = part(tab, "resultsPageRect")
        const size = [area.width, area.height]
        waitForRendering(area)
        // The export as the dialog's acceptance runs it (the name typed
        // without a suffix); the dialog then goes.
        tab.exportTo(tab.pngFile("file://" + folder + "/scan"))
        tryVerify(() => main.toastCalls.length > before, 10000 * Harness.timeScale, "a snackbar reports the export")
        const toast = main.toastCalls[main.toastCalls.length - 1]
        compare([toast.contentString, toast.severity], ["Export completed!", "success"])
        verify(!tab.isSaving)
        dialog.close()
        const file = Harness.pictureFile(folder + "/scan.png")
        verify(file.png, "the file has the PNG signature")
        const ratio = Screen.devicePixelRatio
        // The export appearance adds its header above the cards.
        compare(file.width, Math.round(size[0] * ratio))
        verify(file.height >= Math.round(size[1] * ratio), "at least the results area's height")
        screenshot("results")

        page.destroy()

        // A second run (DNS only) on the same store: no finish modal.
        const again = createTemporaryObject(diagnosticsComponent, main.pagesLoader,
                                            { dnsTest: true, scannerTabState: "resultsPage", isScannerRunning: true })
        const secondLoader = part(again, "scannerRunningModal")
        tryVerify(() => secondLoader.item !== null)
        compare(follow(secondLoader.item, () => tryCompare(secondLoader.item, "opened", true)).titles,
                ["Verifying DNS Resolution", "Scanner completed"])
        mouseClick(part(secondLoader.item.contentItem, "viewResultsButton"))
        tryCompare(secondLoader, "active", false)
        verify(!part(again, "scannerFinishModalLoader").active, "the finish modal shows once per store")
        const stored = ScannerController.getHistory()
        compare(stored.length, 2)
        compare(stored[stored.length - 1].tests.map(t => t.test), ["dns"])
    }
}
