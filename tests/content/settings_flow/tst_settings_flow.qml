import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import RunState 1.0
import "../qml"

// The pages with the real controllers: the traffic shaper's limits and
// exceptions in the settings store, the profile of the account signed in
// at the web-service stand-in and its sign-out, and the general settings'
// rows, restores, network reset, hot key, hardware switch, a refused
// packet redirection method and the route menus after a restore. Every
// stored value is read back from the file with the sqlite3 program.
HarnessTestCase {
    id: test
    name: "SettingsFlow"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: shaperComponent
        TrafficShaper {}
    }

    Component {
        id: profileComponent
        Profile {}
    }

    Component {
        id: settingsComponent
        GeneralSettings {}
    }

    SignalSpy {
        id: loginSpy
        target: LoginController
        signalName: "loginSuccessful"
    }

    SignalSpy {
        id: loggedOutSpy
        target: LoginController
        signalName: "loggedOut"
    }

    SignalSpy {
        id: methodSpy
        target: GeneralSettingsController
        signalName: "packetRedirectionMethodChanged"
    }

    SignalSpy {
        id: resetSpy
        target: GeneralSettingsController
        signalName: "networkResetSuccess"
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
        verify(Harness.saveScreenshot(item, "SettingsFlow-" + state))
    }

    function make(component) {
        const page = createTemporaryObject(component, main.contentItem)
        verify(page)
        waitForRendering(page)
        return page
    }

    // One stored value, as the sqlite3 program reads it.
    function stored(table, name) {
        return RunState.sqlite("SELECT value FROM " + table + " WHERE name = '" + name + "';")
    }

    function reveal(page, item) {
        const flick = page.flickable
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(top - 200, flick.contentHeight - flick.height))
        waitForRendering(page)
    }

    // Opens a menu and clicks the row that reads `label`.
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

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
    }

    function signIn() {
        if (ProfileController.email === "demo@corvane.test" && loggedOutSpy.count === 0 && loginSpy.count > 0)
            return
        loginSpy.clear()
        verify(LoginController.startLogin("demo@corvane.test", "corvane-demo", true))
        loginSpy.wait(60000)
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.overlay = false
        main.toastCalls = []
    }

    // --- Traffic shaper -------------------------------------------------

    function test_1_shaperLimitsAndExceptions() {
        const page = make(shaperComponent)
        verify(!child(page, "trafficShaperToggle").checked)
        mouseClick(child(page, "trafficShaperToggle"))
        verify(TrafficShaperController.enabled)
        compare(stored("traffic_shaper__integer", "is_enabled"), "1")
        tryVerify(() => findChild(page, "limitsCard") !== null)
        waitForRendering(page)
        typeInto(child(page, "textFieldSearchDownload"), "5")
        typeInto(child(page, "textFieldSearchUpload"), "3")
        mouseClick(child(page, "buttonApplyConfigs"))
        compare(stored("traffic_shaper__integer", "downstream_limit"), String(5 * 1048576))
        compare(stored("traffic_shaper__integer", "upstream_limit"), String(3 * 1048576))
        compare(main.toastCalls.length, 1)
        screenshot(page, "shaper-limits")

        // An added file lands in the list and in the shaper's name set.
        const exceptions = child(page, "exceptions")
        mouseClick(child(exceptions, "addExceptionButton"))
        const dialog = child(exceptions, "fileDialog")
        tryVerify(() => dialog.visible)
        const file = String(Qt.resolvedUrl("tst_settings_flow.qml"))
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
        }, 5000)
        mouseClick(entry)
        tryCompare(dialog, "selectedFile", Qt.url(file))
        dialog.accept()
        const json = JSON.parse(stored("traffic_shaper__text", "exceptions_json"))
        compare(json, [{ name: "tst_settings_flow.qml", type: "Application", path: file }])
        compare(RunState.logLines("[TrafficShaper] 1 exceptions applied").length, 1)
        tryCompare(child(exceptions, "tableView"), "rows", 1)
        screenshot(page, "shaper-exception")

        // Clear empties the stored list and the shaper's set.
        const emptied = RunState.logLines("[TrafficShaper] 0 exceptions applied").length
        mouseClick(child(exceptions, "buttonClearConfigs"))
        const clear = child(exceptions, "clearDialog")
        tryVerify(() => clear.opened)
        mouseClick(child(clear, "rightButton"))
        compare(stored("traffic_shaper__text", "exceptions_json"), "[]")
        compare(RunState.logLines("[TrafficShaper] 0 exceptions applied").length, emptied + 1)
    }

    // --- Profile and sign-out ---------------------------------------------

    function test_2_profileOfTheSignedInAccount() {
        signIn()
        const page = make(profileComponent)
        compare(child(page, "emailText").text, "demo@corvane.test")
        compare(child(page, "providerText").text, "Loopback ISP")
        compare(child(page, "countryText").text, "Germany")
        const flag = child(page, "countryImage")
        compare(String(flag.source), "qrc:/qt/qml/corvane/content/assets/images/flags/DE.png")
        tryCompare(flag, "status", Image.Ready)
        verify(page.isAffiliateLinkActive)
        compare(child(page, "referralLinkText").text, LinkGateway.webSiteUrl + "/aff.php?aff=7")
        screenshot(page, "profile")
    }

    function test_3_signOutRemovesTheStoredCredentials() {
        signIn()
        verify(stored("user_text", "email") !== "")
        verify(RunState.sqlite("SELECT count(*) FROM user_blob WHERE name = 'auth_token_enc2';") === "1")
        const page = make(profileComponent)
        mouseClick(child(page, "logoutButton"))
        const dialog = child(page, "logoutDialog")
        tryVerify(() => dialog.opened)
        loggedOutSpy.clear()
        mouseClick(child(dialog, "rightButton"))
        loggedOutSpy.wait(30000)
        compare(loggedOutSpy.signalArguments[0][0], true, "the credentials were flushed")
        compare(loggedOutSpy.signalArguments[0][1], false)
        for (const [table, name] of [["user_text", "email"], ["user_blob", "auth_token_enc2"],
                                     ["user_text", "jwt_token"]])
            compare(RunState.sqlite("SELECT count(*) FROM " + table + " WHERE name = '" + name + "';"), "0",
                    table + "::" + name)
        verify(!LoginController.hasSavedCredentials())
    }

    // --- General settings ---------------------------------------------------

    function settingsRows(page, repeater) {
        const list = child(page, repeater)
        const rows = []
        for (let i = 0; i < list.count; ++i)
            rows.push(list.itemAt(i))
        return rows
    }

    // Each switch writes its row: [key, table, stored name, default].
    readonly property var switchRows: [
        ["activateWhenStart", "general__integer", "activate_when_start", true],
        ["minimizeCorvane", "general__integer", "minimize_on_close", false],
        ["displayNotification", "general__integer", "display_notifications", true],
        ["hotkeyToStop", "tunnel_kick_integer", "is_enabled", false],
        ["realTimeOptimization", "routes__integer", "realtime_optimization", false],
        ["smartOptimization", "routes__integer", "smart_optimization2", true],
        ["enableHighPriorityQoS", "routes__integer", "high_qos", true],
        ["allowDualRoutes", "routes__integer", "dual_bridge", true],
        ["enableHighUdpPorts", "routes__integer", "high_udp_ports", true]
    ]

    function lineOf(page, key) {
        for (const repeater of ["usageSettingsRepeater", "routeSettingsRepeater"]) {
            for (const line of settingsRows(page, repeater)) {
                if (line.key === key)
                    return line
            }
        }
        verify(false, key)
    }

    function flip(page, key) {
        const toggle = child(lineOf(page, key), "toggleSwitch")
        reveal(page, toggle)
        const before = GeneralSettingsController[key]
        mouseClick(toggle)
        tryCompare(GeneralSettingsController, key, !before, 5000)
        tryCompare(toggle, "checked", !before)
    }

    function test_4_switchesWriteTheirRowsAndRestoresLeaveTheDefaults() {
        const page = make(settingsComponent)
        for (const [key, table, name, initial] of switchRows) {
            flip(page, key)
            compare(stored(table, name), initial ? "0" : "1", key)
        }
        flip(page, "startAutomatically")
        compare(RunState.autostartEntries().length, 1, "the autostart entry is written")
        GeneralSettingsController.accuracyInRoute = "medium"
        compare(stored("routes__integer", "optimization_accuracy"), "50")
        GeneralSettingsController.upperProtocolForRoutes = "tcp_udp"
        compare(stored("routes__text", "upper_ping_protocols"), "tcp_udp")

        for (const button of ["buttonResetConfigs", "buttonResetNetworkConfigs"]) {
            reveal(page, child(page, button))
            mouseClick(child(page, button))
            const loader = child(page, "modalRestoreDefaultSettings")
            tryVerify(() => loader.item !== null && loader.item.opened)
            mouseClick(child(loader.item, "rightButton"))
            tryVerify(() => loader.item === null)
        }
        for (const [key, table, name, initial] of switchRows)
            tryCompare(GeneralSettingsController, key, initial, 5000, key)
        for (const [key, table, name, initial] of switchRows)
            compare(stored(table, name), initial ? "1" : "0", key + " back to its default")
        tryCompare(GeneralSettingsController, "startAutomatically", false, 5000)
        compare(RunState.autostartEntries().length, 0)
        compare(stored("routes__integer", "optimization_accuracy"), "100")
        compare(GeneralSettingsController.upperProtocolForRoutes, "auto")
        screenshot(page, "settings")
    }

    function test_5_networkResetRunsOnTheModel() {
        const page = make(settingsComponent)
        resetSpy.clear()
        const button = child(page, "rowResetNetworkButton")
        reveal(page, button)
        mouseClick(button)
        const loader = child(page, "modalResetNetworkSettings")
        tryVerify(() => loader.item !== null && loader.item.opened)
        mouseClick(child(loader.item, "rightButton"))
        compare(main.toastCalls.length, 0, "no snack bar before the commands have run")
        resetSpy.wait(30000)
        compare(main.toastCalls.map(call => call.contentString), ["Settings reset!"])
        const journal = RunState.journal().join("\n")
        verify(/ipconfig/i.test(journal), journal)
        verify(/netsh/i.test(journal), journal)
    }

    function test_6_hotKeyIsStored() {
        const page = make(settingsComponent)
        const field = child(page, "hotKeyField")
        reveal(page, field)
        field.forceActiveFocus()
        keyRelease(Qt.Key_Q, Qt.ControlModifier | Qt.ShiftModifier)
        compare(field.text, "SHIFT+CTRL+Q")
        compare(stored("tunnel_kick_integer", "key_code"), String(0x51))
        compare(stored("tunnel_kick_integer", "modifiers"), String(0x6000000))
        keyRelease(Qt.Key_F4, Qt.AltModifier)
        compare(stored("tunnel_kick_integer", "key_code"), String(Qt.Key_F4))
        compare(stored("tunnel_kick_integer", "modifiers"), String(0x8000000))
    }

    function test_7_hardwareSwitchWritesItsRow() {
        const page = make(settingsComponent)
        const toggle = child(page, "sysMonToggleSwitch")
        reveal(page, toggle)
        verify(toggle.checked)
        mouseClick(toggle)
        compare(stored("sys_monitor__integer", "is_enabled"), "0")
        mouseClick(toggle)
        compare(stored("sys_monitor__integer", "is_enabled"), "1")
    }

    // The NDIS driver is not there (as in the demo): the controller says so
    // and keeps its method, and the menu shows that method, before and
    // after the controller's late notice.
    function test_8_refusedPacketsMethodShowsTheMethodInUse() {
        const page = make(settingsComponent)
        const box = child(page, "packetsComboBox")
        reveal(page, box)
        const inUse = GeneralSettingsController.packetRedirectionMethod
        const storedBefore = stored("packet_redirection__text", "method2")
        const shown = box.currentText
        compare(box.currentValue, inUse)
        methodSpy.clear()
        pick(box, "Legacy - NDIS")
        compare(RunState.logLines("Cannot change packet redirection method").length, 1)
        compare(GeneralSettingsController.packetRedirectionMethod, inUse)
        compare(stored("packet_redirection__text", "method2"), storedBefore)
        compare(box.currentText, shown)
        tryCompare(methodSpy, "count", 1)
        compare(box.currentText, shown, "after the controller's notice")
        screenshot(page, "packets-refused")
    }

    // A pick in each route menu, then the route card's restore: each menu
    // reads the default the store now holds, with the page still open.
    // [menu, its default's label, table, stored name, stored default]
    readonly property var routeMenus: [
        ["accuracyComboBox", "High", "routes__integer", "optimization_accuracy", "100"],
        ["protocolComboBox", "Automatic", "routes__text", "upper_ping_protocols", "auto"],
        ["ipVersionComboBox", "Automatic", "routes__text", "lower_ping_protocols", "auto"]
    ]

    function test_9_routeMenusShowRestoredDefaults_data() {
        return [
            { tag: "Low, TCP, IPv4", picks: ["Low", "TCP", "IPv4"], stored: ["0", "tcp", "ipv4"] },
            { tag: "Medium, UDP/TCP, IPv4/IPv6", picks: ["Medium", "UDP/TCP", "IPv4/IPv6"],
              stored: ["50", "tcp_udp", "ipv4_and_ipv6"] }
        ]
    }

    function test_9_routeMenusShowRestoredDefaults(row) {
        const page = make(settingsComponent)
        for (let i = 0; i < routeMenus.length; ++i) {
            const [name, , table, key] = routeMenus[i]
            const box = child(page, name)
            reveal(page, box)
            pick(box, row.picks[i])
            compare(stored(table, key), row.stored[i], name)
            compare(box.currentText, row.picks[i], name)
        }
        const button = child(page, "buttonResetNetworkConfigs")
        reveal(page, button)
        mouseClick(button)
        const loader = child(page, "modalRestoreDefaultSettings")
        tryVerify(() => loader.item !== null && loader.item.opened)
        mouseClick(child(loader.item, "rightButton"))
        tryVerify(() => loader.item === null)
        compare(main.toastCalls.map(call => call.contentString), ["Settings restored!"])
        compare([GeneralSettingsController.accuracyInRoute, GeneralSettingsController.upperProtocolForRoutes,
                 GeneralSettingsController.lowerProtocolForRoutes], ["high", "auto", "auto"])
        for (const [name, label, table, key, initial] of routeMenus) {
            compare(stored(table, key), initial, name)
            compare(child(page, name).currentText, label, name + " reads its default")
        }
        screenshot(page, "route-menus-restored-" + row.picks[0])
    }
}
