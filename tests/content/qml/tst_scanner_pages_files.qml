import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import "fixtures/scanner/Records.js" as Records

// Under a real X server: the scanner tab's PNG export (the written file,
// its size, the watermark's place, a second export to one name, a failed
// write, a name typed into the dialog and the question before replacing a
// file), and screenshots of the scanner's and the community servers
// page's states at both factors in build/screenshots/.
HarnessTestCase {
    id: test
    name: "ScannerPagesFiles"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1400
    height: 1000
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

    Component {
        id: diagnosticsComponent
        Diagnostics {}
    }

    Component {
        id: selectionComponent
        ScannerSelection {}
    }

    Component {
        id: communityComponent
        Item {
            width: 948 + 72
            height: 900
            property alias page: page
            CommunityServers {
                id: page
            }
        }
    }

    function init() {
        // Pictures and screenshots need the real X server (the ctest entry
        // content_qml_scanner_pages_screenshots); the offscreen suite skips.
        if (Harness.platform !== "xcb")
            skip("pictures render under a real X server")
        ScannerController.reset()
        AppController.clearCalls()
        AppController.scannerModalShownFlag = true
        OnBoardingController.skipShowOnboardingCarousel = true
        main.harnessCalls = []
        main.toastCalls = []
        main.overlay = false
        main.resizeAspectRatio = 1
        main.currentTabIndexDiagnosticsPage = 0
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    function makeHost() {
        const host = createTemporaryObject(hostComponent, test)
        verify(host)
        return host
    }

    // Exports as the save dialog's acceptance does (in the export
    // appearance, to the chosen file with ".png" added), and waits for the
    // snackbar that reports the outcome.
    function exportTo(tab, path) {
        const before = main.toastCalls.length
        tab.isSaving = true
        // The dialog is open for a while: the export appearance is laid out.
        waitForRendering(tab)
        tab.exportTo(tab.pngFile("file://" + path))
        tryVerify(() => main.toastCalls.length > before, 5000, "a snackbar reports the export")
        compare(main.toastCalls.length, before + 1, "one snackbar")
        return main.toastCalls[main.toastCalls.length - 1]
    }

    // The results area grabbed in its export appearance, as a file.
    function plainGrab(tab, path) {
        const rect = part(tab, "resultsPageRect")
        tab.isSaving = true
        waitForRendering(rect)
        let saved = false
        const size = [rect.width, rect.height]
        rect.grabToImage(result => { saved = result.saveToFile(path) })
        tryVerify(() => saved, 5000)
        tab.isSaving = false
        return size
    }

    // The exported file is the plain picture with the watermark over it:
    // same size, and every differing pixel inside the watermark's box, which
    // is anchored to the bottom-right corner, half the picture's height and
    // the mark's natural width (1978) wide, with the mark scaled to fit and
    // centred in it.
    function checkWatermarked(size, exported, plain) {
        const ratio = Screen.devicePixelRatio
        const file = Harness.pictureFile(exported)
        verify(file.png, "the file has the PNG signature")
        compare([file.width, file.height], [Math.round(size[0] * ratio), Math.round(size[1] * ratio)])
        const difference = Harness.pictureDifference(plain, exported)
        verify(difference.count > 0, "the watermark changed pixels")
        const boxHeight = size[1] / 2
        const markWidth = Math.min(1978, boxHeight * 1978 / 2356)
        const markLeft = (size[0] - 1978 + (1978 - markWidth) / 2) * ratio
        const markRight = markLeft + markWidth * ratio
        verify(difference.x >= Math.max(0, Math.floor(markLeft) - 1), "left edge " + difference.x)
        verify(difference.x + difference.width <= Math.ceil(markRight) + 1, "right edge")
        verify(difference.y >= Math.floor((size[1] - boxHeight) * ratio) - 1, "top edge " + difference.y)
        verify(difference.y + difference.height <= file.height)
    }

    function test_export() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost()
        const tab = host.tab
        const folder = Harness.newFolder()
        const toast = exportTo(tab, folder + "/result")
        compare([toast.contentString, toast.severity], ["Export completed!", "success"])
        verify(!tab.isSaving)
        const size = plainGrab(tab, folder + "/plain.png")
        checkWatermarked(size, folder + "/result.png", folder + "/plain.png")
    }

    function test_secondExportToOneName() {
        ScannerController.history = [Records.report(1700000000, [["dns", Records.dns()]]),
                                     Records.fullReport(1700000100)]
        const host = makeHost()
        const tab = host.tab
        const folder = Harness.newFolder()
        exportTo(tab, folder + "/same.png")
        // Another stored run, exported to the same name.
        tab.handleHistoryItemSelected(1)
        waitForRendering(part(tab, "resultsPageRect"))
        const toast = exportTo(tab, folder + "/same.png")
        compare(toast.severity, "success")
        const size = plainGrab(tab, folder + "/plain.png")
        checkWatermarked(size, folder + "/same.png", folder + "/plain.png")
    }

    function test_failedWrite() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost()
        const folder = Harness.newFolder()
        // The parent is a file: the write fails even for root.
        verify(Harness.writeFile(folder + "/plain-file", "x"))
        const toast = exportTo(host.tab, folder + "/plain-file/result.png")
        compare([toast.contentString, toast.severity], ["Export failed!", "error"])
        verify(!host.tab.isSaving)
    }

    // The shown button with this text under `item`.
    function button(item, text) {
        if (!item || !item.children)
            return null
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.visible && typeof child.text === "string" && child.text.replace("&", "") === text
                    && child.clicked !== undefined)
                return child
            const found = button(child, text)
            if (found)
                return found
        }
        return null
    }

    // The export through the dialog itself, as a person uses it: it opens
    // in the pictures folder with no name, a name typed without a suffix is
    // saved there with ".png", and an existing file is replaced only once
    // the user agrees.
    function test_dialogSavesATypedName() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost()
        const tab = host.tab
        const dialog = part(tab, "saveResultToFile")
        const folder = Harness.newFolder()
        const typeAndSave = (name, shot) => {
            tab.openSaveDialog()
            tryCompare(dialog, "visible", true)
            compare(dialog.currentFolder, LocalFile.picturesFolder())
            dialog.currentFolder = "file://" + folder
            const field = part(Overlay.overlay, "fileNameTextField")
            tryCompare(field, "visible", true)
            compare(field.text, "", "no name from an earlier export")
            field.forceActiveFocus()
            field.selectAll()
            for (const c of name)
                keyClick(c)
            if (shot)
                screenshot(test, "ScannerExport", shot)
            keyClick(Qt.Key_Return)
            // The non-native dialog's accepting button reads "Open" in
            // every mode.
            mouseClick(button(field.parent, "Open"))
        }
        let before = main.toastCalls.length
        typeAndSave("scan", "dialog")
        tryVerify(() => main.toastCalls.length > before, 5000, "a snackbar reports the export")
        compare(main.toastCalls[main.toastCalls.length - 1].contentString, "Export completed!")
        verify(Harness.pictureFile(folder + "/scan.png").png, "written in the dialog's folder")
        verify(!tab.isSaving)

        // The same name again: the user is asked first; "No" writes nothing.
        verify(Harness.writeFile(folder + "/scan.png", "kept"))
        const question = part(tab, "replaceFileDialog")
        before = main.toastCalls.length
        typeAndSave("scan", "")
        tryCompare(question, "visible", true)
        compare(question.text, "A file named \"scan.png\" already exists. Do you want to replace it?")
        screenshot(test, "ScannerExport", "replace")
        verify(tab.isSaving, "the export appearance stays while the user decides")
        const textLabel = part(Overlay.overlay, "textLabel")
        mouseClick(button(textLabel.parent.parent, "No"))
        tryCompare(question, "visible", false)
        verify(!tab.isSaving)
        wait(200)
        compare(main.toastCalls.length, before, "nothing written, nothing told")
        verify(!Harness.pictureFile(folder + "/scan.png").png, "the file is as it was")

        // "Yes" replaces it.
        typeAndSave("scan", "")
        tryCompare(question, "visible", true)
        mouseClick(button(part(Overlay.overlay, "textLabel").parent.parent, "Yes"))
        verify(tab.isSaving, "the picture is taken in the export appearance")
        tryVerify(() => main.toastCalls.length > before, 5000, "a snackbar reports the export")
        compare(main.toastCalls[main.toastCalls.length - 1].contentString, "Export completed!")
        verify(Harness.pictureFile(folder + "/scan.png").png, "replaced by the picture")
        verify(!tab.isSaving)
    }

    function atBothFactors(rows) {
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.tag + " " + factor, factor: factor }))
        }
        return all
    }

    function test_scannerStates_data() {
        return atBothFactors([
            { tag: "results stored", state: "results-stored", stored: true },
            { tag: "results running", state: "results-running", stored: false,
              data: { dnsTest: true, pingTest: true, speedTest: true, mtrTest: true, scannerTabState: "resultsPage",
                      isScannerRunning: true } },
            { tag: "history", state: "history", stored: true, history: true },
            { tag: "speed test failed", state: "speedtest-failed", stored: false, failSpeedTest: true,
              data: { dnsTest: true, pingTest: true, speedTest: true, scannerTabState: "resultsPage",
                      isScannerRunning: true } }
        ])
    }

    function test_scannerStates(row) {
        main.resizeAspectRatio = row.factor
        if (row.stored)
            ScannerController.history = [Records.report(1699990000, [["dns", Records.dns()]]),
                                         Records.fullReport(1700000000)]
        const page = createTemporaryObject(diagnosticsComponent, main.pagesLoader, row.data || {})
        verify(page)
        if (row.data) {
            const loader = part(page, "scannerRunningModal")
            tryCompare(loader.item, "opened", true)
            if (row.failSpeedTest) {
                ScannerController.completeTest(Records.dns())
                ScannerController.completeTest(Records.ping())
                ScannerController.failTest("No data transferred during the upload test")
            }
            loader.item.close()
            tryCompare(loader, "active", false)
        }
        if (row.history) {
            part(page, "stack").children[0].viewHistoryClicked()
            tryCompare(part(page, "scannerHistoryPopup").item, "opened", true)
        }
        screenshot(main.contentItem, "Scanner", row.state)
        if (row.history) {
            part(page, "scannerHistoryPopup").item.close()
            tryCompare(part(page, "scannerHistoryPopup"), "active", false)
        }
    }

    function test_selectionStates_data() {
        return atBothFactors([
            { tag: "selection", state: "selection" },
            { tag: "selection with details", state: "selection-details", details: true }
        ])
    }

    function test_selectionStates(row) {
        main.resizeAspectRatio = row.factor
        const page = createTemporaryObject(selectionComponent, main.pagesLoader)
        verify(page)
        if (row.details) {
            part(part(page, "pingTestCard"), "learnMore").linkActivated("#")
            tryCompare(part(page, "detailsPopupLoader").item, "opened", true)
        }
        screenshot(main.contentItem, "ScannerSelection", row.state)
        if (row.details) {
            const loader = part(page, "detailsPopupLoader")
            loader.item.close()
            tryVerify(() => !loader.item || !loader.item.opened)
        }
    }

    // The running modal at each step of a run of all four tests, completed
    // and failed.
    function test_runningModalStates_data() {
        return atBothFactors([
            { tag: "dns step", state: "step-dns", done: 0 },
            { tag: "ping step", state: "step-ping", done: 1 },
            { tag: "speed test step", state: "step-speedtest", done: 2, phase: true },
            { tag: "route step", state: "step-route", done: 3 },
            { tag: "completed", state: "completed", done: 4 },
            { tag: "failed", state: "failed", done: 1, fail: true }
        ])
    }

    function test_runningModalStates(row) {
        main.resizeAspectRatio = row.factor
        const page = createTemporaryObject(diagnosticsComponent, main.pagesLoader,
                                           { dnsTest: true, pingTest: true, speedTest: true, mtrTest: true,
                                             scannerTabState: "resultsPage", isScannerRunning: true })
        verify(page)
        const loader = part(page, "scannerRunningModal")
        tryCompare(loader.item, "opened", true)
        const records = [Records.dns(), Records.ping(), Records.speed(), Records.mtr()]
        for (let i = 0; i < row.done; ++i)
            ScannerController.completeTest(records[i])
        if (row.phase)
            ScannerController.reportSpeedtestState(2)
        if (row.fail)
            ScannerController.failTest("Protocol latency could not be measured")
        screenshot(main.contentItem, "ScannerRunningModal", row.state)
        loader.item.close()
        tryCompare(loader, "active", false)
    }

    function test_resultsExporting() {
        for (const factor of [1, 0.75]) {
            main.resizeAspectRatio = factor
            ScannerController.history = [Records.fullReport(1700000000)]
            const host = createTemporaryObject(hostComponent, main.pagesLoader)
            host.tab.isSaving = true
            screenshot(main.contentItem, "ScannerResults", "exporting")
            host.tab.isSaving = false
            host.destroy()
        }
    }

    function test_communityStates_data() {
        const servers = [
            { id: 1, name: "Alpha Frontier", createdAt: 3, gameName: "Game One", genres: ["FPS"], status: 1,
              appId: 101 },
            { id: 2, name: "Bravo Keep", createdAt: 0, gameName: "Game Two", genres: ["RPG"], status: 2, appId: 102 },
            { id: 3, name: "Charlie Outpost", createdAt: 1, gameName: "Game One", genres: ["FPS"], status: 1,
              appId: 101, optimized: true },
            { id: 4, name: "Delta Ridge", createdAt: 2, gameName: "Game Three", genres: ["Racing"], status: 1,
              appId: 103 }
        ]
        return atBothFactors([
            { tag: "full", state: "full", servers: servers },
            { tag: "empty", state: "empty", servers: [] },
            { tag: "sorted", state: "sorted-a-z", servers: servers, sort: "a-z" }
        ])
    }

    function test_communityStates(row) {
        main.resizeAspectRatio = row.factor
        CommunityServersRig.load(row.servers)
        const holder = createTemporaryObject(communityComponent, main.pagesLoader)
        verify(holder)
        if (row.sort) {
            mouseClick(part(holder.page, "sortButton"))
            const popup = part(holder.page, "sortFilterPopup")
            tryCompare(popup, "opened", true)
            mouseClick(part(part(popup.background, "delegateFilter_" + row.sort), "sortButtonMouseArea"))
        }
        screenshot(main.contentItem, "CommunityServers", row.state)
    }
}
