import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The general settings page and its setting rows against the fakes: the
// scroll to the packet redirection method, both restores, the network
// reset dialog, hardware monitoring, the rows' switches and analytics, the
// hot-key capture, the route choices (a refused packet redirection method
// among them, and each menu following its setting after a pick) and a
// missing controller. Under Xvfb the states are saved to build/screenshots/.
HarnessTestCase {
    id: test
    name: "GeneralSettingsPage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pageComponent
        GeneralSettings {}
    }

    // The controller's notices of the packet redirection method.
    SignalSpy {
        id: notices
        target: GeneralSettingsController
        signalName: "packetRedirectionMethodChanged"
    }

    Component {
        id: lineComponent
        Corvane_ConfigLine {
            width: 900
            height: 96
        }
    }

    // A row with its list entry, as the page makes them.
    Component {
        id: entryLineComponent
        Corvane_ConfigLine {
            required property var modelData
            width: 900
            height: 96
            title: modelData.text
            key: modelData.key
            isToggle: true
            checkPermission: true
        }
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

    function makePage(properties) {
        const page = createTemporaryObject(pageComponent, main.contentItem, properties || {})
        verify(page)
        waitForRendering(page)
        return page
    }

    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }

    // The rows of a card's repeater, in order.
    function rows(page, repeater) {
        const list = child(page, repeater)
        const found = []
        for (let i = 0; i < list.count; ++i)
            found.push(list.itemAt(i))
        return found
    }

    function switchStates(page, repeater) {
        return rows(page, repeater).map(row => child(row, "toggleSwitch").checked)
    }

    // Scrolls the page so that `item` is in view.
    function reveal(page, item) {
        const flick = page.flickable
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(top - 200, flick.contentHeight - flick.height))
        waitForRendering(page)
    }

    function completeAllWrites() {
        while (GeneralSettingsController.completeWrite()) {}
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.resizeAspectRatio = 1
        main.overlay = false
        main.toastCalls = []
        GeneralSettingsController.resetAll()
        AppController.clearCalls()
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        AppController.applicationWindowSize = 0
        AppController.clearCalls()
        SysMonController.enabled = true
        SysMonController.clearCalls()
    }

    // --- The page's states ---------------------------------------------

    // The tray switch says what close does where the desktop has no tray.
    function test_trayRowSaysWhenThereIsNoTray() {
        const page = makePage()
        const line = rows(page, "usageSettingsRepeater")[2]
        compare(line.key, "minimizeCorvane")
        compare(line.auxText, "No system tray on this desktop: closing the window quits Corvane")
        main.trayAvailable = true
        compare(line.auxText, "When I click close, Corvane will be running in the background in the tray")
        main.trayAvailable = false
        compare(rows(page, "usageSettingsRepeater")[3].auxText,
                "When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows",
                "the other rows keep theirs")
    }

    function test_cards_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_cards(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage()
        compare(rows(page, "usageSettingsRepeater").map(line => line.key),
                ["startAutomatically", "activateWhenStart", "minimizeCorvane", "displayNotification", "quickKeys",
                 "hotkeyToStop"])
        compare(rows(page, "usageSettingsRepeater").map(line => line.isLastItem),
                [false, false, false, false, false, true])
        compare(rows(page, "routeSettingsRepeater").map(line => line.key),
                ["realTimeOptimization", "smartOptimization", "enableHighPriorityQoS", "allowDualRoutes",
                 "enableHighUdpPorts"])
        compare(rows(page, "routeSettingsRepeater").map(line => line.title),
                ["Real-time optimization", "Smart optimization", "Enable high priority QoS", "Allow dual routes",
                 "Enable high UDP ports"])
        compare(switchStates(page, "routeSettingsRepeater"), [false, true, true, true, true])
        compare(switchStates(page, "usageSettingsRepeater"), [false, true, false, true, false, false])
        compare(child(page, "languageComboBox").width, 292 * row.factor)
        compare(child(page, "accuracyComboBox").width, 292 * row.factor)
        compare(child(page, "accuracyComboBox").currentText, "High")
        compare(child(page, "packetsComboBox").currentText, "Automatic (Recommended)")
        compare(child(page, "contentColumn").spacing, 32)
        verify(child(page, "sysMonToggleSwitch").checked)
        compare(child(page, "hotKeyField").text, "SHIFT+CTRL+Q")
        compare(AppController.callCount("track"), 0, "creating the page sends nothing")
        screenshot(page, "GeneralSettings-cards")
        page.flickable.contentY = page.flickable.contentHeight - page.flickable.height
        screenshot(page, "GeneralSettings-route-card")
    }

    // Every setting row keeps its contents within its own slot, the
    // hot-key field included, and the texts of all rows (the hardware row's
    // too) start at one x. The page is made as the page loader makes it, in
    // the page area, whose width it takes only after its first layout.
    function test_rowsLineUp_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_rowsLineUp(row) {
        main.resizeAspectRatio = row.factor
        const page = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(page)
        waitForRendering(page)
        const lines = rows(page, "usageSettingsRepeater").concat(rows(page, "routeSettingsRepeater"))
        const textX = child(page, "sysMonTitleText").mapToItem(page, 0, 0).x
        for (const line of lines) {
            // What is drawn: the switch, and each text's lines.
            for (const name of ["toggleSwitch", "titleText", "auxTextItem"]) {
                const item = child(line, name)
                const top = item.mapToItem(line, 0, 0).y
                const height = name === "toggleSwitch" ? item.height : item.contentHeight
                verify(top >= -5 && top + height <= line.height,
                       line.key + " " + name + " within its row: " + top + ", " + height)
            }
            compare(child(line, "titleText").mapToItem(page, 0, 0).x, textX, line.key + " title lines up")
        }
        const field = child(page, "hotKeyField")
        const shortcut = lines[5]
        const fieldTop = field.mapToItem(shortcut, 0, 0).y
        verify(fieldTop >= 0 && fieldTop + field.height <= shortcut.height, "the hot-key field on its row: " + fieldTop)
        reveal(page, field)
        screenshot(page, "GeneralSettings-rows")
    }

    function test_scrollToPacketsRedirection() {
        const page = makePage({ scrollToPacketsRedirection: true })
        const flick = page.flickable
        verify(flick.contentHeight > flick.height)
        const timer = child(page, "scrollTimer")
        const animation = child(page, "scrollAnimation")
        compare(flick.contentY, 0)
        tryVerify(() => timer.running, 1000, "the timer starts on the next turn")
        compare(timer.interval, 500)
        compare(animation.duration, 600)
        compare(animation.easing.type, Easing.InOutQuad)
        tryVerify(() => animation.running, 2000)
        compare(animation.to, flick.contentHeight - flick.height)
        tryCompare(flick, "contentY", flick.contentHeight - flick.height, 3000)
        screenshot(page, "GeneralSettings-scrolled")
    }

    function test_noScrollWithoutTheFlag() {
        const page = makePage()
        wait(50)
        verify(!child(page, "scrollTimer").running)
        compare(page.flickable.contentY, 0)
    }

    // The dialogs and the captured hot key at both factors, without a warning.
    function test_statesAtBothFactors_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_statesAtBothFactors(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage()
        for (const [button, state] of [["buttonResetConfigs", "restore-usage"],
                                       ["buttonResetNetworkConfigs", "restore-route"]]) {
            const dialog = openRestore(page, button)
            screenshot(page, "GeneralSettings-" + state)
            mouseClick(child(dialog, "leftButton"))
            tryVerify(() => child(page, "modalRestoreDefaultSettings").item === null)
        }
        const network = openNetworkReset(page)
        screenshot(page, "GeneralSettings-network-dialog")
        mouseClick(child(network, "leftButton"))
        tryVerify(() => child(page, "modalResetNetworkSettings").item === null)
        const field = hotKeyField(page)
        reveal(page, field)
        keyRelease(Qt.Key_F12, Qt.AltModifier)
        compare(field.text, "ALT+F12")
        screenshot(page, "GeneralSettings-hot-key")
        verify(!main.overlay)
    }

    // --- Restores -------------------------------------------------------

    function openRestore(page, button) {
        reveal(page, child(page, button))
        mouseClick(child(page, button))
        const loader = child(page, "modalRestoreDefaultSettings")
        tryVerify(() => loader.item !== null && loader.item.opened)
        verify(main.overlay)
        return loader.item
    }

    function test_restore_data() {
        return [
            { tag: "usage", button: "buttonResetConfigs", kind: "usage",
              keys: ["startAutomatically", "activateWhenStart", "minimizeCorvane", "displayNotification", "quickKeys",
                     "hotkeyToStop"],
              aux: "Usage settings have been restored to default.",
              usage: [false, true, false, true, false, false], route: [true, false, false, false, false] },
            { tag: "route", button: "buttonResetNetworkConfigs", kind: "route",
              keys: ["realTimeOptimization", "smartOptimization", "enableHighPriorityQoS", "allowDualRoutes",
                     "enableHighUdpPorts"],
              aux: "Route settings have been restored to default.",
              usage: [true, false, true, false, true, true], route: [false, true, true, true, true] }
        ]
    }

    function test_restore(row) {
        // Everything away from its default, and route choices changed.
        for (const key of ["startAutomatically", "minimizeCorvane", "quickKeys", "hotkeyToStop", "realTimeOptimization"])
            GeneralSettingsController[key] = true
        for (const key of ["activateWhenStart", "displayNotification", "smartOptimization", "enableHighPriorityQoS",
                           "allowDualRoutes", "enableHighUdpPorts"])
            GeneralSettingsController[key] = false
        GeneralSettingsController.accuracyInRoute = "low"
        GeneralSettingsController.upperProtocolForRoutes = "tcp"
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4"
        GeneralSettingsController.packetRedirectionMethod = "winpkf"
        GeneralSettingsController.hotkeyToStopAllConnections = 0x08000000 | Qt.Key_F4
        SysMonController.enabled = false
        GeneralSettingsController.clearCalls()
        const page = makePage()
        const dialog = openRestore(page, row.button)
        compare(child(dialog, "dialogHeaderText").text, "Restore " + row.kind + " settings")
        compare(child(dialog, "dialogBodyText").text, "Are you sure you want to restore the " + row.kind + " settings?")
        compare(dialog.width, 500)
        mouseClick(child(dialog, "rightButton"))
        compare(GeneralSettingsController.calls.filter(call => call.name === "asyncSetProperty")
                .map(call => [call.args[0], call.args[1]]), row.keys.map(key => [key, undefined]))
        compare(main.toastCalls.length, 1, "reported before the writes end")
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage,
                 toast.auxMessage], ["Settings restored!", "success", 5, true, "", row.aux])
        tryVerify(() => child(page, "modalRestoreDefaultSettings").item === null, 1000, "the dialog goes")
        verify(!main.overlay)
        // The writes end after the dialog has gone.
        completeAllWrites()
        compare(switchStates(page, "usageSettingsRepeater"), row.usage)
        compare(switchStates(page, "routeSettingsRepeater"), row.route)
        const choices = [GeneralSettingsController.accuracyInRoute, GeneralSettingsController.upperProtocolForRoutes,
                         GeneralSettingsController.lowerProtocolForRoutes]
        compare(choices, row.kind === "route" ? ["high", "auto", "auto"] : ["low", "tcp", "ipv4"])
        compare(GeneralSettingsController.packetRedirectionMethod, "winpkf", "never restored")
        compare(GeneralSettingsController.hotkeyToStopAllConnections, 0x08000000 | Qt.Key_F4, "never restored")
        verify(!SysMonController.enabled, "never restored")
        compare(AppController.applicationLanguage, "en_US")
    }

    function test_restoreCancelled() {
        GeneralSettingsController.quickKeys = true
        GeneralSettingsController.clearCalls()
        const page = makePage()
        const dialog = openRestore(page, "buttonResetConfigs")
        mouseClick(child(dialog, "leftButton"))
        tryVerify(() => child(page, "modalRestoreDefaultSettings").item === null)
        verify(!main.overlay)
        compare(GeneralSettingsController.callCount("asyncSetProperty"), 0)
        compare(main.toastCalls, [])
        verify(GeneralSettingsController.quickKeys)
    }

    function test_restoreDialogNamesTheCardAskedLast() {
        const page = makePage()
        let dialog = openRestore(page, "buttonResetNetworkConfigs")
        compare(child(dialog, "dialogHeaderText").text, "Restore route settings")
        mouseClick(child(dialog, "leftButton"))
        tryVerify(() => child(page, "modalRestoreDefaultSettings").item === null)
        dialog = openRestore(page, "buttonResetConfigs")
        compare(child(dialog, "dialogHeaderText").text, "Restore usage settings")
        compare(child(dialog, "dialogBodyText").text, "Are you sure you want to restore the usage settings?")
    }

    function test_restoreAtTheDefaultsStillReports() {
        const page = makePage()
        const dialog = openRestore(page, "buttonResetConfigs")
        mouseClick(child(dialog, "rightButton"))
        completeAllWrites()
        compare(main.toastCalls.length, 1)
        compare(switchStates(page, "usageSettingsRepeater"), [false, true, false, true, false, false])
    }

    // --- Network reset ---------------------------------------------------

    function openNetworkReset(page) {
        reveal(page, child(page, "rowResetNetworkButton"))
        mouseClick(child(page, "rowResetNetworkButton"))
        const loader = child(page, "modalResetNetworkSettings")
        tryVerify(() => loader.item !== null && loader.item.opened)
        verify(main.overlay)
        return loader.item
    }

    function test_networkResetConfirmed() {
        const page = makePage()
        const dialog = openNetworkReset(page)
        compare(child(dialog, "dialogHeaderText").text, "Reset network settings")
        compare(child(dialog, "dialogBodyText").text,
                "Your internet connection will be temporarily restarted to apply these changes. ")
        compare(child(dialog, "dialogSubBodyText").text, "Do you want to continue?")
        tryVerify(() => child(dialog, "rightButton").activeFocus, 1000, "the right button takes the focus")
        mouseClick(child(dialog, "rightButton"))
        compare(tracks(), [["reset_network_click", {}]])
        compare(GeneralSettingsController.callCount("resetNetwork"), 1)
        tryVerify(() => child(page, "modalResetNetworkSettings").item === null)
        verify(!main.overlay)
        // Nothing is reset yet: the snack bar waits for the end of the run.
        GeneralSettingsController.networkResetProgress(0)
        compare(main.toastCalls.length, 0)
        GeneralSettingsController.networkResetSuccess()
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage,
                 toast.auxMessage],
                ["Settings reset!", "success", 5, true, "", "Route settings have been restored to default."])
        // One reset, one snack bar.
        GeneralSettingsController.networkResetSuccess()
        compare(main.toastCalls.length, 1)
    }

    // A run that fails or ends without this page asking says nothing here.
    function test_networkResetEndsWithoutSuccess() {
        const page = makePage()
        GeneralSettingsController.networkResetSuccess()
        compare(main.toastCalls.length, 0)
        mouseClick(child(openNetworkReset(page), "rightButton"))
        GeneralSettingsController.networkResetError("netsh failed")
        GeneralSettingsController.networkResetSuccess()
        compare(main.toastCalls.length, 0)
    }

    function test_networkResetKeepsOpenOnEscapeAndOutside() {
        const page = makePage()
        const dialog = openNetworkReset(page)
        tryVerify(() => child(dialog, "rightButton").activeFocus)
        keyClick(Qt.Key_Escape)
        mouseClick(page, 10, page.height - 10)
        wait(50)
        verify(dialog.opened, "only the buttons close it")
        mouseClick(child(dialog, "leftButton"))
        tryVerify(() => child(page, "modalResetNetworkSettings").item === null)
        verify(!main.overlay)
        compare(GeneralSettingsController.callCount("resetNetwork"), 0)
        compare(tracks(), [])
    }

    // --- Hardware monitoring ------------------------------------------------

    function test_hardwareMonitoring() {
        const page = makePage()
        const toggle = child(page, "sysMonToggleSwitch")
        reveal(page, toggle)
        verify(toggle.checked)
        mouseClick(toggle)
        verify(!SysMonController.enabled)
        mouseClick(toggle)
        verify(SysMonController.enabled)
        compare(SysMonController.calls.map(call => [call.name, call.args[0]]),
                [["setEnabled", false], ["setEnabled", true]])
        compare(tracks(), [["toggle_hardware_monitoring", { state: "disabled" }],
                           ["toggle_hardware_monitoring", { state: "enabled" }]])
        compare(SysMonController.callCount("start"), 0, "switching on starts nothing")
        SysMonController.enabled = false
        verify(!toggle.checked, "the switch follows the controller")
    }

    // --- Setting rows -------------------------------------------------------

    function test_rowSwitchWritesAndReports_data() {
        return [
            { tag: "usage row", repeater: "usageSettingsRepeater", index: 2, key: "minimizeCorvane",
              event: "toggle_minimize_to_tray" },
            { tag: "route row", repeater: "routeSettingsRepeater", index: 0, key: "realTimeOptimization",
              event: undefined }
        ]
    }

    function test_rowSwitchWritesAndReports(row) {
        const page = makePage()
        const line = rows(page, row.repeater)[row.index]
        const toggle = child(line, "toggleSwitch")
        reveal(page, toggle)
        verify(!toggle.checked)
        mouseClick(toggle)
        compare(GeneralSettingsController.lastArgs("asyncSetProperty"), [row.key, true])
        verify(!toggle.checked, "the switch waits for the write")
        GeneralSettingsController.completeWrite()
        verify(toggle.checked)
        compare(tracks(), row.event ? [[row.event, { state: "enabled" }]] : [])
        // A change from elsewhere is reported too.
        GeneralSettingsController[row.key] = false
        compare(tracks(), row.event ? [[row.event, { state: "enabled" }], [row.event, { state: "disabled" }]] : [])
    }

    function test_rowStates_data() {
        return [
            { tag: "permitted", props: { checkPermission: true, isToggle: true, key: "quickKeys" }, value: true,
              checked: true, enabled: true, visible: true },
            { tag: "no permission", props: { checkPermission: false, isToggle: true, key: "quickKeys" }, value: true,
              checked: false, enabled: false, visible: true },
            { tag: "no switch", props: { checkPermission: true, isToggle: false, key: "quickKeys" }, value: true,
              visible: false },
            { tag: "last item", props: { checkPermission: true, isToggle: true, key: "quickKeys", isLastItem: true },
              value: false, checked: false, enabled: true, visible: true, noSeparator: true }
        ]
    }

    function test_rowStates(row) {
        GeneralSettingsController.quickKeys = row.value
        const line = createTemporaryObject(lineComponent, main.contentItem,
                                           Object.assign({ title: "Hot Keys", auxText: "Hint" }, row.props))
        const toggle = child(line, "toggleSwitch")
        compare(toggle.visible, row.visible)
        if (row.visible) {
            compare(toggle.checked, row.checked)
            compare(toggle.enabled, row.enabled)
        } else {
            compare(child(line, "titleText").mapToItem(line, 0, 0).x, 0, "the texts start at the left edge")
        }
        const separator = line.children[line.children.length - 1]
        compare(separator.visible, !row.noSeparator)
        verify(!child(line, "hotKeyLoader").active, "only the shortcut row has the field")
    }

    function test_noAnalyticsWhileTheRowIsMade() {
        GeneralSettingsController.quickKeys = true
        const line = createTemporaryObject(entryLineComponent, main.contentItem,
                                           { modelData: { text: "Hot Keys", key: "quickKeys",
                                                          mixpanelEvent: "toggle_keyboard_response" } })
        verify(child(line, "toggleSwitch").checked)
        wait(20)
        compare(tracks(), [])
        GeneralSettingsController.quickKeys = false
        compare(tracks(), [["toggle_keyboard_response", { state: "disabled" }]])
    }

    // --- Hot keys -------------------------------------------------------------

    function hotKeyField(page) {
        const field = child(page, "hotKeyField")
        field.forceActiveFocus()
        verify(field.activeFocus)
        GeneralSettingsController.clearCalls()
        return field
    }

    function hotKeyWrites() {
        return GeneralSettingsController.calls.length
    }

    function test_hotKeyCapture_data() {
        return [
            { tag: "Ctrl+Shift+Q", key: Qt.Key_Q, modifiers: Qt.ControlModifier | Qt.ShiftModifier,
              stored: 0x06000051, label: "SHIFT+CTRL+Q" },
            { tag: "Alt+F4", key: Qt.Key_F4, modifiers: Qt.AltModifier, stored: 0x08000000 | Qt.Key_F4,
              label: "ALT+F4" },
            { tag: "F12", key: Qt.Key_F12, modifiers: Qt.NoModifier, stored: Qt.Key_F12, label: "F12" },
            { tag: "F35", key: Qt.Key_F35, modifiers: Qt.NoModifier, stored: Qt.Key_F35, label: "F35" },
            { tag: "Q alone", key: Qt.Key_Q, modifiers: Qt.NoModifier, stored: Qt.Key_Q, label: "Q" },
            { tag: "Ctrl+space", key: Qt.Key_Space, modifiers: Qt.ControlModifier, stored: 0x04000020,
              label: "CTRL+ " },
            { tag: "keypad digit", key: Qt.Key_5, modifiers: Qt.KeypadModifier | Qt.ShiftModifier,
              stored: 0x22000035, label: "SHIFT+5" },
            { tag: "Super+Q", key: Qt.Key_Q, modifiers: Qt.MetaModifier, stored: 0x10000051, label: "WIN+Q" }
        ]
    }

    function test_hotKeyCapture(row) {
        GeneralSettingsController.hotkeyToStopAllConnections = 0
        const page = makePage()
        const field = hotKeyField(page)
        keyRelease(row.key, row.modifiers)
        compare(GeneralSettingsController.hotkeyToStopAllConnections, row.stored)
        compare(field.text, row.label)
    }

    function test_hotKeyRefusedKeys_data() {
        return [
            { tag: "Shift", key: Qt.Key_Shift },
            { tag: "Control", key: Qt.Key_Control, modifiers: Qt.ControlModifier },
            { tag: "Alt", key: Qt.Key_Alt },
            { tag: "Super", key: Qt.Key_Meta },
            { tag: "Escape", key: Qt.Key_Escape },
            { tag: "Tab", key: Qt.Key_Tab },
            { tag: "Backspace", key: Qt.Key_Backspace },
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Delete", key: Qt.Key_Delete },
            { tag: "Left", key: Qt.Key_Left },
            { tag: "Up", key: Qt.Key_Up },
            { tag: "Home", key: Qt.Key_Home }
        ]
    }

    function test_hotKeyRefusedKeys(row) {
        const page = makePage()
        const field = hotKeyField(page)
        keyRelease(row.key, row.modifiers === undefined ? Qt.NoModifier : row.modifiers)
        compare(hotKeyWrites(), 0)
        compare(GeneralSettingsController.hotkeyToStopAllConnections, 0x06000051)
        compare(field.text, "SHIFT+CTRL+Q")
    }

    function test_backspaceEditsTheShownTextOnly() {
        const page = makePage()
        const field = hotKeyField(page)
        field.cursorPosition = field.text.length
        keyClick(Qt.Key_Backspace)
        compare(field.text, "SHIFT+CTRL+")
        compare(hotKeyWrites(), 0)
    }

    function test_hotKeyFieldFollowsTheControllerUntilACapture() {
        const page = makePage()
        const field = hotKeyField(page)
        GeneralSettingsController.hotkeyToStopAllConnections = 0x08000000 | Qt.Key_F4
        compare(field.text, "ALT+F4")
        keyRelease(Qt.Key_F12, Qt.NoModifier)
        compare(field.text, "F12")
        GeneralSettingsController.hotkeyToStopAllConnections = 0x06000051
        compare(field.text, "F12", "the captured label stays")
    }

    function test_hotKeyFieldWorksWithTheSwitchOff() {
        const page = makePage()
        verify(!GeneralSettingsController.hotkeyToStop)
        const field = hotKeyField(page)
        verify(field.enabled)
        keyRelease(Qt.Key_Q, Qt.AltModifier)
        compare(GeneralSettingsController.hotkeyToStopAllConnections, 0x08000051)
    }

    // --- Route choices ----------------------------------------------------------

    function pick(box, label) {
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        const index = box.find(label)
        verify(index >= 0, label)
        const list = box.popup.contentItem
        tryVerify(() => list.itemAtIndex(index) !== null)
        mouseClick(list.itemAtIndex(index))
        tryVerify(() => !box.popup.visible)
    }

    function test_choices_data() {
        return [
            { tag: "accuracy Medium", box: "accuracyComboBox", label: "Medium", property: "accuracyInRoute",
              value: "medium", events: [] },
            { tag: "protocol UDP/TCP", box: "protocolComboBox", label: "UDP/TCP", property: "upperProtocolForRoutes",
              value: "tcp_udp", events: [["routes_check", { method: "tcp_udp" }]] },
            { tag: "IP version IPv4", box: "ipVersionComboBox", label: "IPv4", property: "lowerProtocolForRoutes",
              value: "ipv4", events: [] },
            { tag: "packets Beta - WFP", box: "packetsComboBox", label: "Beta - WFP", property: "packetRedirectionMethod",
              value: "nfsdk", events: [["settings_routes_pktsredir", { method: "nfsdk" }]] }
        ]
    }

    function test_choices(row) {
        const page = makePage()
        const box = child(page, row.box)
        reveal(page, box)
        pick(box, row.label)
        compare(GeneralSettingsController[row.property], row.value)
        compare(tracks(), row.events)
        compare(box.currentText, row.label)
    }

    // After a pick each menu goes on following its setting: a change from
    // elsewhere and a reset to the default reach it.
    function test_menusFollowTheirSettingAfterAPick_data() {
        return [
            { tag: "accuracy", box: "accuracyComboBox", pick: "Low", property: "accuracyInRoute",
              other: "medium", otherLabel: "Medium", defaultLabel: "High" },
            { tag: "protocol", box: "protocolComboBox", pick: "TCP", property: "upperProtocolForRoutes",
              other: "icmp", otherLabel: "ICMP", defaultLabel: "Automatic" },
            { tag: "IP version", box: "ipVersionComboBox", pick: "IPv4", property: "lowerProtocolForRoutes",
              other: "ipv4_and_ipv6", otherLabel: "IPv4/IPv6", defaultLabel: "Automatic" },
            { tag: "packets", box: "packetsComboBox", pick: "Legacy - NDIS", property: "packetRedirectionMethod",
              other: "nfsdk", otherLabel: "Beta - WFP", defaultLabel: "Automatic (Recommended)" }
        ]
    }

    function test_menusFollowTheirSettingAfterAPick(row) {
        const page = makePage()
        const box = child(page, row.box)
        reveal(page, box)
        pick(box, row.pick)
        compare(box.currentText, row.pick)
        GeneralSettingsController[row.property] = row.other
        compare(box.currentText, row.otherLabel, "a change from elsewhere")
        GeneralSettingsController[row.property] = undefined
        compare(box.currentText, row.defaultLabel, "a reset to the default")
    }

    // A language switch while the page is open makes each menu's entries
    // anew in the new language; the menu still shows its setting (the
    // stored one, and the one a pick just made), not its first entry.
    function test_menusKeepTheirSettingThroughALanguageSwitch_data() {
        return [
            { tag: "accuracy stored", box: "accuracyComboBox", property: "accuracyInRoute", stored: "medium",
              label: "Medium" },
            { tag: "accuracy default", box: "accuracyComboBox", property: "accuracyInRoute", stored: undefined,
              label: "High" },
            { tag: "accuracy picked", box: "accuracyComboBox", property: "accuracyInRoute", stored: undefined,
              pick: "Medium", label: "Medium" },
            { tag: "protocol stored", box: "protocolComboBox", property: "upperProtocolForRoutes", stored: "tcp",
              label: "TCP" },
            { tag: "protocol picked", box: "protocolComboBox", property: "upperProtocolForRoutes", stored: undefined,
              pick: "UDP/TCP", label: "UDP/TCP" },
            { tag: "IP version stored", box: "ipVersionComboBox", property: "lowerProtocolForRoutes", stored: "ipv4",
              label: "IPv4" },
            { tag: "packets stored", box: "packetsComboBox", property: "packetRedirectionMethod", stored: "nfsdk",
              label: "Beta - WFP" },
            { tag: "packets picked", box: "packetsComboBox", property: "packetRedirectionMethod", stored: undefined,
              pick: "Legacy - NDIS", label: "Legacy - NDIS" }
        ]
    }

    function test_menusKeepTheirSettingThroughALanguageSwitch(row) {
        if (row.stored !== undefined)
            GeneralSettingsController[row.property] = row.stored
        const page = makePage()
        const box = child(page, row.box)
        reveal(page, box)
        if (row.pick !== undefined)
            pick(box, row.pick)
        compare(box.currentText, row.label)
        const value = GeneralSettingsController[row.property]
        compare(box.currentValue, value)

        AppController.applicationLanguage = "pseudo"
        compare(box.selectedId, value)
        compare(box.currentValue, value, "after the switch")
        compare(box.currentText, box.model[box.indexOfValue(value)].label, "after the switch")
        verify(/^\[[^]*\]$/.test(box.currentText), "a translated label: " + box.currentText)

        AppController.applicationLanguage = "en_US"
        compare(box.currentValue, value, "back in English")
        compare(box.currentText, row.label, "back in English")
    }

    function test_packetsEventEvenWhenRefused() {
        const page = makePage()
        // The controller keeps its method (a driver that is not there).
        GeneralSettingsController.packetRedirectionMethodChanged.connect(function refuse(value) {
            GeneralSettingsController.packetRedirectionMethodChanged.disconnect(refuse)
            Qt.callLater(() => GeneralSettingsController.packetRedirectionMethod = "auto")
        })
        const box = child(page, "packetsComboBox")
        reveal(page, box)
        pick(box, "Legacy - NDIS")
        compare(tracks(), [["settings_routes_pktsredir", { method: "winpkf" }]])
        tryCompare(GeneralSettingsController, "packetRedirectionMethod", "auto")
    }

    // A method the controller refuses leaves the menu on the method in use,
    // at once and after the controller's late notice, and the menu goes on
    // following the controller.
    function test_refusedPacketsMethodShowsTheMethodInUse_data() {
        return [
            { tag: "automatic in use, NDIS refused", inUse: "auto", refused: "winpkf", pick: "Legacy - NDIS",
              shows: "Automatic (Recommended)" },
            { tag: "WFP in use, NDIS refused", inUse: "nfsdk", refused: "winpkf", pick: "Legacy - NDIS",
              shows: "Beta - WFP" },
            { tag: "NDIS in use, WFP refused", inUse: "winpkf", refused: "nfsdk", pick: "Beta - WFP",
              shows: "Legacy - NDIS" }
        ]
    }

    function test_refusedPacketsMethodShowsTheMethodInUse(row) {
        GeneralSettingsController.packetRedirectionMethod = row.inUse
        GeneralSettingsController.unavailableMethods = [row.refused]
        const page = makePage()
        const box = child(page, "packetsComboBox")
        reveal(page, box)
        notices.clear()
        pick(box, row.pick)
        compare(tracks(), [["settings_routes_pktsredir", { method: row.refused }]])
        compare(GeneralSettingsController.packetRedirectionMethod, row.inUse)
        compare(box.currentText, row.shows)
        tryCompare(notices, "count", 1)
        compare(box.currentText, row.shows, "after the controller's notice")
        GeneralSettingsController.unavailableMethods = []
        GeneralSettingsController.packetRedirectionMethod = row.refused
        compare(box.currentText, row.pick, "a later change of the controller reaches the menu")
    }

    function test_packetsBoxWidth_data() {
        return [
            { tag: "English 1", language: "en_US", factor: 1, width: 292 },
            { tag: "English 0.75", language: "en_US", factor: 0.75, width: 292 * 0.75 },
            { tag: "Russian 1", language: "ru_RU", factor: 1, width: 292 },
            { tag: "Russian 0.75", language: "ru_RU", factor: 0.75, width: 292 * 0.77 }
        ]
    }

    function test_packetsBoxWidth(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        const page = makePage()
        fuzzyCompare(child(page, "packetsComboBox").width, row.width, 0.001)
        fuzzyCompare(child(page, "accuracyComboBox").width, 292 * row.factor, 0.001)
        if (row.language === "ru_RU" && row.factor < 1)
            screenshot(page, "GeneralSettings-ru_RU")
    }

    // --- No controller ------------------------------------------------------------

    function test_nullController() {
        // Each switch's change handler says once that it has no controller.
        for (const property of ["realTimeOptimization", "smartOptimization", "enableHighPriorityQoS",
                                "allowDualRoutes", "enableHighUdpPorts", "startAutomatically",
                                "activateWhenStart", "minimizeCorvane", "displayNotification", "quickKeys",
                                "hotkeyToStop"])
            ignoreWarning(new RegExp("AsyncChangeHandler: no controller for the property \"" + property + "\""))
        const page = Harness.createInContext(pageComponent, main.contentItem, {},
                                             { GeneralSettingsController: null })
        verify(page)
        waitForRendering(page)
        compare(child(page, "accuracyComboBox").currentIndex, -1)
        compare(child(page, "protocolComboBox").currentIndex, -1)
        compare(child(page, "ipVersionComboBox").currentIndex, -1)
        compare(child(page, "packetsComboBox").currentText, "Automatic (Recommended)")
        const field = child(page, "hotKeyField")
        compare(field.text, "")
        compare(field.placeholderText, "Select a key")
        for (const line of rows(page, "usageSettingsRepeater"))
            verify(!child(line, "toggleSwitch").checked)
        page.destroy()
    }
}
