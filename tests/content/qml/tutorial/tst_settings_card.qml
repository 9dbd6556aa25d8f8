import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The settings card in a page of the test's own that provides what the
// card reads from its surroundings: `view` (the template map and the
// general settings controller) and the traffic shaper's two limit fields.
// Confirm per card kind, the hot-key field and the redirection picker.
HarnessTestCase {
    id: test
    name: "SettingsCard"

    width: 1400
    height: 1000
    visible: true

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        visible: false
    }

    readonly property var generalRows: [
        { key: "startAutomatically", text: "Start automatically", auxText: "", isToggle: true,
          checkPermission: true, restartComputer: false, mixpanelEvent: "settings_start" },
        { key: "quickKeys", text: "Quick keys", auxText: "Keys", isToggle: true, checkPermission: true,
          restartComputer: true },
        { key: "packetRedirectionMethod", text: "Method", auxText: "", isToggle: false, checkPermission: true },
        { key: "hotkeyToStop", text: "Stop all", auxText: "", isToggle: true, checkPermission: false }
    ]

    QtObject {
        id: view
        property var model: ({ reset: test.generalRows, empty: [], clearExceptions: [] })
        property var controller: GeneralSettingsController
    }

    Component {
        id: pageComponent
        Item {
            property alias list: list
            property alias entries: entries
            width: 1200
            height: 1400

            TextField { id: textFieldSearchDownload; objectName: "download"; text: "12" }
            TextField { id: textFieldSearchUpload; objectName: "upload"; text: "7"; x: 200 }

            ListModel { id: entries }

            ListView {
                id: list
                y: 60
                width: 1100
                height: 1300
                model: entries
                delegate: DefaultSettingsDelegate {
                    controller: model.page === "trafficShaper" ? TrafficShaperController : GeneralSettingsController
                }
            }
        }
    }


    // Counts the emissions of `signal` (with their arguments) until the
    // test ends.
    property var counters: []
    function counter(signal) {
        const c = { count: 0, args: [] }
        c.slot = function() { c.count++; c.args.push(Array.prototype.slice.call(arguments)) }
        signal.connect(c.slot)
        c.signal = signal
        counters.push(c)
        return c
    }
    function dropCounters() {
        for (const c of counters) {
            try { c.signal.disconnect(c.slot) } catch (e) {}
        }
        counters = []
    }

    function cleanup() {
        dropCounters()
    }

    function init() {
        GeneralSettingsController.resetAll()
        TrafficShaperController.resetAll()
        AppController.clearCalls()
        main.overlay = false
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function calls(recorder, name) {
        return recorder.calls.filter(call => call.name === name).map(call => call.args)
    }

    function card(entry) {
        const page = createTemporaryObject(pageComponent, test)
        verify(page)
        page.entries.append(entry)
        tryVerify(() => page.list.itemAtIndex(0) !== null)
        const item = page.list.itemAtIndex(0)
        waitForRendering(item)
        return item
    }

    function openDialog(item) {
        const b = child(item, "titleButton")
        mouseClick(b)
        const dialog = child(item, "dialog")
        tryCompare(dialog, "opened", true)
        verify(main.overlay)
        return dialog
    }

    function test_confirmTexts_data() {
        return [
            { tag: "clear", token: "clearExceptions", header: "Clear Exceptions",
              body: " Are you sure you want to clear those exceptions? " },
            { tag: "reset", token: "reset", header: "Reset Settings",
              body: "Are you sure you want to reset the settings?" }
        ]
    }

    function test_confirmTexts(data) {
        const item = card({ name: "Card", height: 400, page: "trafficShaper", buttonTitle: "Do",
                            buttonToken: data.token })
        const dialog = openDialog(item)
        compare(dialog.headerText, data.header)
        compare(dialog.bodyText, data.body)
        compare(dialog.buttonLeftText, "Cancel")
        compare(dialog.buttonRightText, "Confirm")
        dialog.leftButtonClicked()
        tryCompare(dialog, "opened", false)
        verify(!main.overlay)
    }

    function test_noTitleButtonWithoutATitle() {
        const item = card({ name: "Card", height: 300, page: "profile", buttonTitle: "", buttonToken: "reset" })
        verify(!child(item, "titleButton").visible)
    }

    function test_clearExceptions_data() {
        return [{ tag: "three", count: 3 }, { tag: "none", count: 0 }]
    }

    function test_clearExceptions(data) {
        for (let i = 0; i < data.count; ++i)
            TrafficShaperController.addException({ name: "app" + i, type: "Application", path: "file:///home/user/app" + i })
        compare(TrafficShaperController.exceptions.length, data.count)
        const item = card({ name: "Add Exceptions", height: 600, page: "trafficShaper", buttonTitle: "Clear",
                            buttonToken: "clearExceptions" })
        const spy = counter(TrafficShaperController.exceptionsChanged)
        const dialog = openDialog(item)
        dialog.rightButtonClicked()
        compare(spy.count, data.count, "one removal per exception")
        compare(TrafficShaperController.exceptions.length, 0)
        tryCompare(dialog, "opened", false)
    }


    function test_resetLimits() {
        TrafficShaperController.downloadSpeed = 12
        TrafficShaperController.uploadSpeed = 7
        const item = card({ name: "Speed limits for external connections", height: 330, page: "trafficShaper",
                            buttonTitle: "Reset Settings", buttonToken: "reset" })
        const dialog = openDialog(item)
        dialog.rightButtonClicked()
        compare(TrafficShaperController.downloadSpeed, 0)
        compare(TrafficShaperController.uploadSpeed, 0)
        const page = item.parent.parent.parent
        compare(child(page, "download").text, "")
        compare(child(page, "upload").text, "")
        tryCompare(dialog, "opened", false)
    }

    function test_generalCardResetsEveryRow() {
        GeneralSettingsController.accuracyInRoute = "medium"
        GeneralSettingsController.upperProtocolForRoutes = "tcp"
        GeneralSettingsController.lowerProtocolForRoutes = "udp"
        const item = card({ name: "General", height: 900, page: "generalSettings", buttonTitle: "Reset Settings",
                            buttonToken: "reset" })
        verify(child(item, "languageRow").visible)
        verify(child(item, "windowSizeRow").visible)
        const dialog = openDialog(item)
        let openAtLastStart = null
        const record = () => {
            if (GeneralSettingsController.pendingWrites === generalRows.length)
                openAtLastStart = dialog.visible
        }
        GeneralSettingsController.pendingWritesChanged.connect(record)
        dialog.rightButtonClicked()
        GeneralSettingsController.pendingWritesChanged.disconnect(record)
        compare(calls(GeneralSettingsController, "asyncSetProperty"),
                generalRows.map(row => [row.key, undefined]))
        compare(openAtLastStart, true, "closed after the last start, not before")
        compare(GeneralSettingsController.accuracyInRoute, "high")
        compare(GeneralSettingsController.upperProtocolForRoutes, "auto")
        compare(GeneralSettingsController.lowerProtocolForRoutes, "auto")
        tryCompare(dialog, "opened", false)
        const handler = dialog.footerRectangle.asyncChangeHandler
        compare(handler.propertyVar, "hotkeyToStop")
        while (GeneralSettingsController.pendingWrites > 0)
            verify(GeneralSettingsController.completeWrite())
        compare(GeneralSettingsController.startAutomatically, false)
    }

    function test_emptyTemplateLeavesTheModalOpen() {
        GeneralSettingsController.accuracyInRoute = "medium"
        const item = card({ name: "General", height: 300, page: "generalSettings", buttonTitle: "Reset",
                            buttonToken: "empty" })
        const dialog = openDialog(item)
        dialog.rightButtonClicked()
        compare(calls(GeneralSettingsController, "asyncSetProperty"), [])
        compare(GeneralSettingsController.accuracyInRoute, "high")
        wait(50)
        verify(dialog.opened)
        dialog.leftButtonClicked()
    }

    function test_rowMarksAndSeparators() {
        const item = card({ name: "General", height: 900, page: "generalSettings", buttonTitle: "Reset",
                            buttonToken: "reset" })
        const rows = [0, 1, 2, 3].map(i => child(item, "settingRow" + i))
        compare(child(rows[0], "exclamationText").visible, false)
        compare(child(rows[1], "exclamationText").text, "You will have to restart your computer")
        compare(String(child(rows[1], "exclamationMarkButton").color), "#555c68")
        compare(child(rows[3], "exclamationText").text, "Functionality unavailable")
        compare(String(child(rows[3], "exclamationMarkButton").color), "#ec4046")
        verify(!child(rows[3], "toggleSwitchSetting").enabled)
        verify(child(rows[2], "rowSeparator").visible)
        verify(!child(rows[3], "rowSeparator").visible, "none under the last row")
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(item, "DefaultSettingsDelegate-general"))
    }

    function test_hotKeyTexts_data() {
        return [
            { tag: "ctrl+alt+k", key: Qt.Key_K, modifiers: Qt.ControlModifier | Qt.AltModifier,
              text: "CTRL+ALT+K", stored: Qt.Key_K | Qt.ControlModifier | Qt.AltModifier },
            { tag: "shift+f12", key: Qt.Key_F12, modifiers: Qt.ShiftModifier, text: "SHIFT+F12",
              stored: Qt.Key_F12 | Qt.ShiftModifier },
            { tag: "f12", key: Qt.Key_F12, modifiers: Qt.NoModifier, text: "F12", stored: Qt.Key_F12 },
            { tag: "meta+a", key: Qt.Key_A, modifiers: Qt.MetaModifier, text: "WIN+A",
              stored: Qt.Key_A | Qt.MetaModifier },
            { tag: "shift alone", key: Qt.Key_Shift, modifiers: Qt.ShiftModifier, text: null },
            { tag: "arrow", key: Qt.Key_Left, modifiers: Qt.NoModifier, text: null },
            { tag: "escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, text: null }
        ]
    }

    function test_hotKeyTexts(data) {
        const item = card({ name: "General", height: 900, page: "other", buttonTitle: "", buttonToken: "reset" })
        const field = child(child(item, "settingRow3"), "hotkeyTextField")
        // resetAll's Ctrl+Shift+Q, shown in the order shift, ctrl.
        compare(field.text, "SHIFT+CTRL+Q")
        field.forceActiveFocus()
        keyRelease(data.key, data.modifiers)
        if (data.text === null) {
            compare(field.text, "SHIFT+CTRL+Q")
            compare(GeneralSettingsController.hotkeyToStopAllConnections, 0x06000051)
        } else {
            compare(field.text, data.text)
            compare(GeneralSettingsController.hotkeyToStopAllConnections, data.stored)
        }
    }

    function test_redirectionPicker() {
        const item = card({ name: "General", height: 900, page: "other", buttonTitle: "", buttonToken: "reset" })
        const picker = child(child(item, "settingRow2"), "packetsComboBox")
        verify(picker.visible)
        compare(picker.currentText, "Automatic (Recommended)")
        picker.currentIndex = 2
        picker.activated(2)
        compare(GeneralSettingsController.packetRedirectionMethod, "nfsdk")
        compare(calls(AppController, "track"), [["settings_routes_pktsredir", { method: "nfsdk" }]])
        verify(!child(item, "reloadProxy").visible)
        compare(picker.currentText, "Beta - WFP")
        GeneralSettingsController.packetRedirectionMethod = "auto"
        compare(picker.currentText, "Automatic (Recommended)", "the picker goes on following the setting")
    }

    function test_toggleEvent() {
        const item = card({ name: "General", height: 900, page: "other", buttonTitle: "", buttonToken: "reset" })
        const toggle = child(child(item, "settingRow0"), "toggleSwitchSetting")
        const before = toggle.isChecked
        toggle.change("", !before)
        compare(calls(AppController, "track"), [["settings_start", { enabled: !before }]])
    }
}
