import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The traffic shaper page and its exceptions over the real shaper
// controller (a shaper of the harness's own): which area shows, the switch
// and the "Enable" link, Apply's reading of the fields, the reset, the
// exceptions table with its dialogs, and the sizes at both factors. Under
// Xvfb the states are saved to build/screenshots/.
HarnessTestCase {
    id: test
    name: "TrafficShaperPage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pageComponent
        TrafficShaper {}
    }

    Component {
        id: exceptionsComponent
        Exceptions {
            width: 900
            height: implicitHeight
        }
    }

    Component {
        id: modelComponent
        TrafficShaperModel {}
    }

    Component {
        id: plainText
        Text { font.family: "Ubuntu"; font.pixelSize: 12; textFormat: Text.PlainText }
    }

    SignalSpy {
        id: exceptionsSpy
        target: TrafficShaperController
        signalName: "exceptionsChanged"
    }

    SignalSpy {
        id: downloadSpy
        target: TrafficShaperController
        signalName: "downloadSpeedChanged"
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, state + "-" + main.resizeAspectRatio), "screenshot of " + state)
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, main.contentItem)
        verify(page)
        return page
    }

    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }

    function entry(name) {
        return { name: name, type: "Application", path: "file:///home/user/" + name }
    }

    function addEntries(count) {
        for (let i = 0; i < count; ++i)
            TrafficShaperController.addException(entry("app" + i))
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.resizeAspectRatio = 1
        main.overlay = false
        main.toastCalls = []
        main.harnessCalls = []
        TrafficShaperController.resetAll()
        AppController.divertDriver = "nfsdk"
        AppController.clearCalls()
        exceptionsSpy.clear()
        downloadSpy.clear()
    }

    // --- Which area shows ---------------------------------------------

    function test_areas_data() {
        const rows = []
        for (const factor of [1, 0.75]) {
            rows.push({ tag: "NDIS " + factor, factor: factor, driver: "winpkf", enabled: true, checked: false,
                        switchEnabled: false, state: "ndis" })
            rows.push({ tag: "disabled " + factor, factor: factor, driver: "nfsdk", enabled: false, checked: false,
                        switchEnabled: true, state: "disabled" })
            rows.push({ tag: "enabled " + factor, factor: factor, driver: "nfsdk", enabled: true, checked: true,
                        switchEnabled: true, state: "enabled", limits: [12, 3] })
        }
        return rows
    }

    function test_areas(row) {
        main.resizeAspectRatio = row.factor
        AppController.divertDriver = row.driver
        TrafficShaperController.enabled = row.enabled
        if (row.limits) {
            TrafficShaperController.downloadSpeed = row.limits[0]
            TrafficShaperController.uploadSpeed = row.limits[1]
        }
        const page = makePage()
        compare(AppController.callCount("getDivertDriver"), 1, "the back end is asked once")
        const toggle = child(page, "trafficShaperToggle")
        compare(toggle.checked, row.checked)
        compare(toggle.enabled, row.switchEnabled)
        compare(child(page, "emptyStateLoader").active, row.state !== "enabled")
        compare(child(page, "trafficShaperContentLoader").active, row.state === "enabled")
        if (row.state === "ndis") {
            const state = child(page, "ndisEmptyState")
            compare(state.noResultText, "Traffic Shapper is not supported in NDIS mode")
            compare(state.auxTextNotFound, "")
            verify(!findChild(page, "disabledEmptyState"))
        } else if (row.state === "disabled") {
            const state = child(page, "disabledEmptyState")
            compare(state.noResultText, "Traffic shaper disabled")
            compare(state.textNotFound, "Limit your speed connections outside Corvane.")
            verify(!findChild(page, "ndisEmptyState"))
        } else {
            compare(child(page, "textFieldSearchDownload").text, "12")
            compare(child(page, "textFieldSearchUpload").text, "3")
            verify(child(child(page, "textFieldSearchDownload"), "caption").visible)
        }
        compare(AppController.callCount("track"), 0)
        screenshot(page, "TrafficShaper-" + row.state)
    }

    function test_ndisLinkOpensTheGeneralSettings() {
        AppController.divertDriver = "winpkf"
        const page = makePage()
        child(page, "ndisEmptyState").linkActivatedAction()
        compare(main.harnessCalls, [{ name: "navigate", args: ["views/GeneralSettings/GeneralSettings.qml",
                                                               "GeneralSettings", null, true] }])
    }

    function test_disabledSwitchCannotTurnTheShaperOn() {
        AppController.divertDriver = "winpkf"
        const page = makePage()
        mouseClick(child(page, "trafficShaperToggle"))
        verify(!child(page, "trafficShaperToggle").checked)
        compare(AppController.callCount("track"), 0)
    }

    function test_modelRows() {
        const model = createTemporaryObject(modelComponent, test)
        compare(model.count, 3)
        const expected = [
            { name: "Enable Traffic Shaper", token: "", buttonTitle: "", buttonToken: "", page: "trafficShaper",
              height: 210 },
            { name: "Speed limits for external connections", token: "speedLimitsForExternalConnections",
              buttonTitle: "Reset Settings", buttonToken: "reset", page: "trafficShaper", height: 330 },
            { name: "Add Exceptions", token: "addExceptions", buttonTitle: "Clear", buttonToken: "clearExceptions",
              page: "trafficShaper", height: 600 }
        ]
        for (let i = 0; i < expected.length; ++i) {
            for (const role in expected[i])
                compare(model.get(i)[role], expected[i][role], "row " + (i + 1) + " " + role)
        }
    }

    // --- Switching ------------------------------------------------------

    function test_switchSendsItsEventThenWrites_data() {
        return [
            { tag: "on", from: false, to: true },
            { tag: "off", from: true, to: false }
        ]
    }

    function test_switchSendsItsEventThenWrites(row) {
        TrafficShaperController.enabled = row.from
        const page = makePage()
        let tracksAtWrite = -1
        const watch = () => tracksAtWrite = AppController.callCount("track")
        TrafficShaperController.enabledChanged.connect(watch)
        mouseClick(child(page, "trafficShaperToggle"))
        TrafficShaperController.enabledChanged.disconnect(watch)
        compare(tracksAtWrite, 1, "the event goes before the write")
        compare(tracks(), [["ts_enable_traffic_shaper_toggle", { enabled: row.to }]])
        compare(TrafficShaperController.enabled, row.to)
        compare(child(page, "trafficShaperToggle").checked, row.to)
        compare(child(page, "trafficShaperContentLoader").active, row.to)
        compare(child(page, "emptyStateLoader").active, !row.to)
    }

    function test_enableLinkTurnsTheShaperOn() {
        const page = makePage()
        const state = child(page, "disabledEmptyState")
        compare(state.auxTextNotFound, "This will not affect your route optimizations. <a href=\"#\"> Enable </a>")
        child(state, "callToAction").linkActivated("#")
        compare(tracks(), [["ts_enable_traffic_shaper_toggle", { enabled: true }]])
        verify(TrafficShaperController.enabled)
        verify(child(page, "trafficShaperToggle").checked)
        tryVerify(() => findChild(page, "limitsCard") !== null)
        verify(!child(page, "emptyStateLoader").active)
    }

    // --- Apply ----------------------------------------------------------

    function enabledPage() {
        TrafficShaperController.enabled = true
        const page = makePage()
        AppController.clearCalls()
        return page
    }

    // Types into a field as the user does (an assignment would replace
    // the field's binding to the controller).
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
        compare(field.text, text)
    }

    function apply(page, download, upload) {
        typeInto(child(page, "textFieldSearchDownload"), download)
        typeInto(child(page, "textFieldSearchUpload"), upload)
        mouseClick(child(page, "buttonApplyConfigs"))
    }

    function test_applyReadsTheFields_data() {
        return [
            { tag: "fraction", entry: "12.9", limit: 12, shown: "12" },
            { tag: "blank and unit", entry: " 7 MB/s", limit: 7, shown: "7" },
            { tag: "hexadecimal", entry: "0x10", limit: 16, shown: "16" },
            { tag: "no number", entry: "abc", limit: 0, shown: "" },
            { tag: "above the range", entry: "5000", limit: 4095, shown: "4095" },
            { tag: "negative", entry: "-3", limit: 0, shown: "" },
            { tag: "beyond an int", entry: "4294967301", limit: 4095, shown: "4095" }
        ]
    }

    function test_applyReadsTheFields(row) {
        const page = enabledPage()
        apply(page, row.entry, "")
        compare(TrafficShaperController.downloadSpeed, row.limit)
        compare(TrafficShaperController.uploadSpeed, 0)
        compare(child(page, "textFieldSearchDownload").text, row.shown)
        compare(child(page, "textFieldSearchUpload").text, "")
    }

    function test_applyNoticeAndEvent_data() {
        return [
            { tag: "both empty", download: "", upload: "", limits: [0, 0], notice: false },
            { tag: "download only", download: "5", upload: "", limits: [5, 0], notice: true },
            { tag: "both", download: "8", upload: "2", limits: [8, 2], notice: true }
        ]
    }

    function test_applyNoticeAndEvent(row) {
        const page = enabledPage()
        apply(page, row.download, row.upload)
        compare(downloadSpy.count, 1, "the zero limits are written too")
        compare([TrafficShaperController.downloadSpeed, TrafficShaperController.uploadSpeed], row.limits)
        if (!row.notice) {
            compare(tracks(), [])
            compare(main.toastCalls, [])
            return
        }
        compare(tracks(), [["ts_connection_speed_limit_applied",
                            { download_speed: row.limits[0], upload_speed: row.limits[1] }]])
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar],
                ["Speed limit applied", "success", 4, true])
    }

    // The store refuses the write: the limit stays as typed and in force
    // for this run, the failure is counted, and no notice claims it applied.
    function test_unsavedLimitsAreNotCalledApplied() {
        const page = enabledPage()
        TrafficShaperController.refuseWrites()
        const failures = AppController.settingWriteFailures
        apply(page, "5", "")
        compare(AppController.settingWriteFailures, failures + 1, "the download limit, the only one that changed")
        compare([TrafficShaperController.downloadSpeed, TrafficShaperController.uploadSpeed], [5, 0])
        compare(child(page, "textFieldSearchDownload").text, "5")
        compare(main.toastCalls, [])
    }

    function test_checkBoxShowsTheStoredModeAndWritesClicks() {
        TrafficShaperController.throttleOnSlow = true
        const page = enabledPage()
        const box = child(page, "checkBoxLimitConnection")
        verify(box.checked)
        mouseClick(box)
        verify(!TrafficShaperController.throttleOnSlow)
        mouseClick(box)
        verify(TrafficShaperController.throttleOnSlow)
        // Read when the card is made, not followed afterwards.
        TrafficShaperController.throttleOnSlow = false
        verify(box.checked)
    }

    function test_labelToolTipOnlyWhileElided() {
        const page = enabledPage()
        const label = child(page, "limitLabel")
        const tip = child(page, "limitLabelToolTip")
        mouseMove(label, 5, label.height / 2)
        verify(!label.truncated)
        verify(!tip.visible)
        label.text = "Limit only if my proxy is slow, ".repeat(12)
        tryVerify(() => label.truncated)
        mouseMove(label, 6, label.height / 2)
        tryVerify(() => tip.visible)
        mouseMove(page, 1, page.height - 1)
        tryVerify(() => !tip.visible)
    }

    // --- Reset ----------------------------------------------------------

    function openReset(page) {
        mouseClick(child(page, "buttonResetConfigs"))
        const dialog = child(page, "resetDialog")
        tryVerify(() => dialog.opened)
        verify(main.overlay)
        return dialog
    }

    function test_resetConfirmed_data() {
        return [
            { tag: "at 0 and 0", limits: [0, 0], signals: 0 },
            { tag: "at 5 and 3", limits: [5, 3], signals: 1 }
        ]
    }

    function test_resetConfirmed(row) {
        TrafficShaperController.throttleOnSlow = true
        TrafficShaperController.downloadSpeed = row.limits[0]
        TrafficShaperController.uploadSpeed = row.limits[1]
        const page = enabledPage()
        downloadSpy.clear()
        const dialog = openReset(page)
        mouseClick(child(dialog, "rightButton"))
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(tracks(), [["ts_reset_settings_clicked", {}]])
        compare(downloadSpy.count, row.signals)
        compare([TrafficShaperController.downloadSpeed, TrafficShaperController.uploadSpeed], [0, 0])
        compare(child(page, "textFieldSearchDownload").text, "")
        compare(child(page, "textFieldSearchUpload").text, "")
        verify(TrafficShaperController.enabled)
        verify(TrafficShaperController.throttleOnSlow)
    }

    function test_resetCancelledOrEscaped_data() {
        return [
            { tag: "Cancel", close: dialog => mouseClick(child(dialog, "leftButton")) },
            { tag: "Escape", close: dialog => keyClick(Qt.Key_Escape) }
        ]
    }

    function test_resetCancelledOrEscaped(row) {
        TrafficShaperController.downloadSpeed = 5
        const page = enabledPage()
        const dialog = openReset(page)
        tryVerify(() => dialog.activeFocus || child(dialog, "rightButton").activeFocus)
        row.close(dialog)
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(TrafficShaperController.downloadSpeed, 5)
        compare(tracks(), [])
    }

    // The dialogs at both factors, without a warning.
    function test_dialogsAtBothFactors_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_dialogsAtBothFactors(row) {
        main.resizeAspectRatio = row.factor
        addEntries(3)
        const page = enabledPage()
        const dialog = openReset(page)
        screenshot(page, "TrafficShaper-reset-dialog")
        mouseClick(child(dialog, "leftButton"))
        tryVerify(() => !dialog.visible)
        const exceptions = child(page, "exceptions")
        mouseClick(child(exceptions, "buttonClearConfigs"))
        const clear = child(exceptions, "clearDialog")
        tryVerify(() => clear.opened)
        screenshot(page, "Exceptions-clear-dialog")
        mouseClick(child(clear, "leftButton"))
        tryVerify(() => !clear.visible)
        verify(!main.overlay)
    }

    // --- Sizes ------------------------------------------------------------

    function test_sizesAtBothFactors_data() {
        return [
            // Pixel sizes are whole (18 x 0.75 gives 14). The check box is
            // centred below its top margin in the card's
            // 48 px row: (48 - 20 - margin) / 2 + margin.
            { tag: "factor 1", factor: 1, iconMargin: 12, iconSize: 18, boxY: 18, card: 473 },
            { tag: "factor 0.75", factor: 0.75, iconMargin: 9, iconSize: 14, boxY: 19, card: 296 }
        ]
    }

    function test_sizesAtBothFactors(row) {
        main.resizeAspectRatio = row.factor
        const page = enabledPage()
        const icon = child(page, "helpToolTipButton")
        compare(icon.x, row.iconMargin)
        compare(icon.font.pixelSize, row.iconSize)
        compare(child(page, "checkBoxLimitConnection").y, row.boxY)
        compare(child(page, "exceptionsCard").height, row.card)
        compare(child(page, "limitsCard").height, 96)
        compare(child(page, "textFieldSearchDownload").width, 180)
        const exceptions = child(page, "exceptions")
        compare(exceptions.height, 390 * row.factor)
        screenshot(page, "TrafficShaper-limits")
    }

    function test_helpToolTipWhileHovered() {
        const page = makePage()
        const icon = child(page, "helpToolTipButton")
        const tip = child(page, "helpToolTip")
        compare(icon.color, "#313741")
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryVerify(() => tip.visible)
        compare(icon.color, "#ebeced")
        compare(tip.title, "Limits speed for connections outside Corvane")
        mouseMove(page, 1, page.height - 1)
        tryVerify(() => !tip.visible)
    }

    // --- Exceptions -------------------------------------------------------

    function makeExceptions() {
        const block = createTemporaryObject(exceptionsComponent, main.contentItem)
        verify(block)
        return block
    }

    function rowsShown(block) {
        const table = child(block, "tableView")
        const rows = []
        for (let r = 0; r < table.rows; ++r) {
            const cells = []
            for (let c = 0; c < 3; ++c)
                cells.push(child(table.itemAtCell(Qt.point(c, r)), "cellText").text)
            rows.push(cells)
        }
        return rows
    }

    function test_exceptionsEmpty_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_exceptionsEmpty(row) {
        main.resizeAspectRatio = row.factor
        const block = makeExceptions()
        const empty = child(block, "exceptionsEmptyState")
        verify(empty.visible)
        verify(!child(block, "tableBlock").visible)
        compare(empty.iconSource, "\uf12a")
        compare(empty.noResultText, "No exceptions added")
        compare(empty.textNotFound, "Add apps to bypass speed restricionts. Data will appear.")
        compare(empty.auxTextNotFound, "Unrestricted downloads? <a href=\"#\"> Add App </a>")
        const area = child(block, "exceptionsRectangle")
        compare(empty.height, 0.6 * area.height)
        compare(empty.y, area.height / 5 * row.factor)
        screenshot(block, "Exceptions-empty")
        empty.linkActivatedAction()
        const dialog = child(block, "fileDialog")
        tryVerify(() => dialog.visible)
        dialog.reject()
        tryVerify(() => !dialog.visible)
        compare(TrafficShaperController.exceptions.length, 0, "cancelling adds nothing")
        compare(AppController.callCount("track"), 0)
    }

    // Shows the file's folder in Qt's own file dialog and clicks the file.
    function pickFile(dialog, file) {
        dialog.currentFolder = file.substring(0, file.lastIndexOf("/"))
        const list = child(main.contentItem.parent, "fileDialogListView")
        let entry = null
        tryVerify(() => {
            for (let i = 0; i < list.count && entry === null; ++i) {
                const item = list.itemAtIndex(i)
                if (item && String(item.fileUrl) === file)
                    entry = item
            }
            return entry !== null
        }, 5000, "the file is listed")
        mouseClick(entry)
        tryCompare(dialog, "selectedFile", Qt.url(file))
    }

    function test_exceptionsAddThroughTheFileDialog() {
        const block = makeExceptions()
        // Any existing file will do: this test's own.
        const file = String(Qt.resolvedUrl("tst_traffic_shaper.qml"))
        for (const round of [1, 2]) {
            mouseClick(child(block, "addExceptionButton"))
            const dialog = child(block, "fileDialog")
            tryVerify(() => dialog.visible)
            let tracksAtAdd = -1
            const watch = () => tracksAtAdd = AppController.callCount("track")
            TrafficShaperController.exceptionsChanged.connect(watch)
            pickFile(dialog, file)
            dialog.accept()
            TrafficShaperController.exceptionsChanged.disconnect(watch)
            compare(tracksAtAdd, round, "the event goes before the addition")
            tryVerify(() => !dialog.visible)
        }
        compare(tracks(), [["ts_exe_file_added", {}], ["ts_exe_file_added", {}]])
        // (Keys in the order the controller's JSON objects keep them.)
        const expected = { dummy: "", name: "tst_traffic_shaper.qml", path: file, type: "Application" }
        compare(JSON.stringify(TrafficShaperController.exceptions), JSON.stringify([expected, expected]),
                "the same file twice: two rows")
        tryCompare(child(block, "tableView"), "rows", 2)
        compare(rowsShown(block), [["tst_traffic_shaper.qml", "Application", file],
                                   ["tst_traffic_shaper.qml", "Application", file]])
        verify(!child(block, "exceptionsEmptyState").visible)
    }

    function test_getFileName_data() {
        return [
            { tag: "file URL", path: "file:///C:/Tools/app.exe", name: "app.exe" },
            { tag: "Linux file URL", path: "file:///home/user/app", name: "app" },
            { tag: "no slash", path: "app.exe", name: "app.exe" },
            { tag: "trailing slash", path: "file:///home/", name: "" }
        ]
    }

    function test_getFileName(row) {
        compare(makeExceptions().getFileName(row.path), row.name)
    }

    function test_exceptionsTableAtBothFactors_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_exceptionsTableAtBothFactors(row) {
        main.resizeAspectRatio = row.factor
        addEntries(5)
        const block = makeExceptions()
        const table = child(block, "tableView")
        tryCompare(table, "rows", 5)
        compare(block.implicitHeight, 390 * row.factor)
        compare(child(block, "exceptionsRectangle").height, 250 * row.factor)
        const tableBlock = child(block, "tableBlock")
        verify(tableBlock.visible)
        for (let c = 0; c < 3; ++c)
            compare(table.columnWidth(c), (tableBlock.width - 53) / 3, "column " + c)
        compare(table.columnWidth(3), 48)
        const glyph = child(table.itemAtCell(Qt.point(3, 0)), "removeGlyph")
        compare(glyph.font.pixelSize, 20 * row.factor)
        verify(table.contentHeight > table.height, "five rows do not fit")
        compare(child(block, "verticalScrollBar").policy, ScrollBar.AlwaysOn)
        screenshot(block, "Exceptions-five-rows")
    }

    function test_fewRowsShowNoScrollBar() {
        addEntries(1)
        const block = makeExceptions()
        const table = child(block, "tableView")
        tryCompare(table, "rows", 1)
        verify(table.contentHeight <= table.height)
        compare(child(block, "verticalScrollBar").policy, ScrollBar.AlwaysOff)
    }

    function test_headerCannotBeResized() {
        addEntries(2)
        const block = makeExceptions()
        const header = child(block, "headerView")
        const table = child(block, "tableView")
        tryCompare(table, "rows", 2)
        const before = [0, 1, 2, 3].map(c => table.columnWidth(c))
        const border = table.columnWidth(0)
        mouseDrag(header, border - 1, header.height / 2, 80, 0)
        compare([0, 1, 2, 3].map(c => table.columnWidth(c)), before)
    }

    function test_removeTheThirdOfFive() {
        addEntries(5)
        const block = makeExceptions()
        const table = child(block, "tableView")
        tryCompare(table, "rows", 5)
        exceptionsSpy.clear()
        mouseClick(child(table.itemAtCell(Qt.point(3, 2)), "removeGlyph"))
        compare(exceptionsSpy.count, 1)
        compare(TrafficShaperController.exceptions.map(e => e.name), ["app0", "app1", "app3", "app4"])
        tryCompare(table, "rows", 4)
        compare(rowsShown(block).map(cells => cells[0]), ["app0", "app1", "app3", "app4"])
        compare(AppController.callCount("track"), 0)
        compare(main.toastCalls, [])
    }

    function test_removingTheLastEntryBringsBackTheEmptyState() {
        addEntries(1)
        const block = makeExceptions()
        const table = child(block, "tableView")
        tryCompare(table, "rows", 1)
        mouseClick(child(table.itemAtCell(Qt.point(3, 0)), "removeGlyph"))
        tryCompare(table, "rows", 0)
        verify(child(block, "exceptionsEmptyState").visible)
        verify(!child(block, "tableBlock").visible)
    }

    function test_clear_data() {
        return [
            { tag: "three entries", entries: 3, signals: 3 },
            { tag: "no entries", entries: 0, signals: 0 }
        ]
    }

    function test_clear(row) {
        addEntries(row.entries)
        const block = makeExceptions()
        exceptionsSpy.clear()
        const lengths = []
        const watch = list => lengths.push(list.map(e => e.name))
        TrafficShaperController.exceptionsChanged.connect(watch)
        mouseClick(child(block, "buttonClearConfigs"))
        const dialog = child(block, "clearDialog")
        tryVerify(() => dialog.opened)
        verify(main.overlay)
        mouseClick(child(dialog, "rightButton"))
        TrafficShaperController.exceptionsChanged.disconnect(watch)
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(exceptionsSpy.count, row.signals, "one removal per entry")
        if (row.entries === 3)
            compare(lengths, [["app1", "app2"], ["app2"], []], "always the first entry")
        compare(TrafficShaperController.exceptions.length, 0)
        tryVerify(() => child(block, "exceptionsEmptyState").visible)
        compare(AppController.callCount("track"), 0)
    }

    function test_clearCancelledOrEscaped_data() {
        return [
            { tag: "Cancel", close: dialog => mouseClick(child(dialog, "leftButton")) },
            { tag: "Escape", close: dialog => keyClick(Qt.Key_Escape) }
        ]
    }

    function test_clearCancelledOrEscaped(row) {
        addEntries(2)
        const block = makeExceptions()
        mouseClick(child(block, "buttonClearConfigs"))
        const dialog = child(block, "clearDialog")
        tryVerify(() => dialog.opened)
        tryVerify(() => dialog.activeFocus || child(dialog, "rightButton").activeFocus)
        row.close(dialog)
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(TrafficShaperController.exceptions.length, 2)
    }

    // Names and paths are the user's files: shown as typed.
    function test_cellsShowTextAsTyped() {
        const typed = { name: "<b>bold</b> & co.exe", type: "Application", path: "file:///tmp/<i>x</i>&amp;" }
        TrafficShaperController.addException(typed)
        const block = makeExceptions()
        const table = child(block, "tableView")
        tryCompare(table, "rows", 1)
        for (const [column, key] of [[0, "name"], [2, "path"]]) {
            const cell = child(table.itemAtCell(Qt.point(column, 0)), "cellText")
            compare(cell.text, typed[key])
            const reference = createTemporaryObject(plainText, test, { text: typed[key] })
            compare(cell.contentWidth, Math.min(reference.contentWidth, cell.width), key + " drawn as plain text")
        }
    }
}
