import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The game page over the game page controller's fake: which of the route
// diagram and the empty states shows in each situation, when "Apply routes"
// is enabled, the route label's rules, the community preselection, the
// header's badge, label width, timer, overlay switch and turn-off button,
// and the apply, reset, re-optimize and advanced-settings flows as ordered
// calls on the fakes; at both factors, with screenshots under Xvfb.
HarnessTestCase {
    id: test
    name: "GamePage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias resizeAspectRatioDiagram: main.resizeAspectRatioDiagram

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pageComponent
        GamePage {}
    }

    // The window's disconnection warning as the page reaches it by id.
    Loader {
        id: modalDisconnectionWarningDialog
        active: false
        sourceComponent: QtObject {
            property var acceptCb
        }
    }

    readonly property var communityServers: [
        { id: 501, name: "Berlin <b>Arena</b>" },
        { id: 502, name: "Rome Hub" }
    ]
    readonly property var appRegions: [
        { id: 7, name: "Europe West" },
        { id: 8, name: "US <i>East</i>" }
    ]
    readonly property var twoRoutes: [{ id: 1 }, { id: 2 }]

    // Every call and write of the page, in order.
    property var log: []
    property bool logging: false

    Connections {
        target: GamePageController
        enabled: test.logging
        function onCalled(name, args) {
            test.log.push("gp." + name + (args.length > 0 ? "=" + JSON.stringify(args[0]) : ""))
        }
    }

    Connections {
        target: AppController
        enabled: test.logging
        function onCalled(name, args) {
            test.log.push("app." + name + (args.length > 0 ? "=" + JSON.stringify(args) : ""))
        }
    }

    Connections {
        target: main
        enabled: test.logging
        function onResetRouteSettingsChanged() { test.log.push("resetRouteSettings=" + main.resetRouteSettings) }
        function onContinentSettedChanged() { test.log.push("continentSetted=" + main.continentSetted) }
        function onToastCallsChanged() {
            test.log.push("toast=" + main.toastCalls[main.toastCalls.length - 1].contentString)
        }
        function onHarnessCallsChanged() {
            const last = main.harnessCalls[main.harnessCalls.length - 1]
            if (last.name === "navigate" || last.name === "goBack")
                test.log.push(last.name + (last.args.length > 0 ? "=" + last.args[1] : ""))
        }
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function valueOr(value, fallback) {
        return value === undefined ? fallback : value
    }

    // The selected app as the controller reports it; anything left out of
    // `spec` takes the state of an app without any route choice.
    function configure(spec) {
        GamePageController.resetChoice()
        GamePageController.automaticFs = valueOr(spec.automaticFs, true)
        GamePageController.autoFsContinent = valueOr(spec.continent, "")
        GamePageController.autoFsRegion = valueOr(spec.region, 0)
        GamePageController.regionSelectionAvailable = valueOr(spec.regionSelection, false)
        GamePageController.availableFsRegions = test.appRegions
        GamePageController.communityServers = test.communityServers
        GamePageController.communityServerId = valueOr(spec.communityServerId, 0)
        GamePageController.setFsNameForTest(valueOr(spec.fsName, ""))
        GamePageController.appEnabled = valueOr(spec.appEnabled, false)
        GamePageController.hasRoute = valueOr(spec.hasRoute, false)
        GamePageController.routes = valueOr(spec.routes, [])
        GamePageController.canApplyRoutes = valueOr(spec.canApply, false)
        GamePageController.serverUnavailable = valueOr(spec.serverUnavailable, false)
        GamePageController.fsAvailable = valueOr(spec.fsAvailable, false)
        GamePageController.supportsOverlay = valueOr(spec.supportsOverlay, false)
        GamePageController.overlayEnabled = valueOr(spec.overlayEnabled, false)
        GamePageController.appSessionTime = valueOr(spec.sessionTime, "")
        GamePageController.proxifyLauncherAvailable = valueOr(spec.launcher, false)
        GamePageController.proxifyLauncher = false
        GamePageController.supportsTcp = valueOr(spec.tcp, true)
        GamePageController.supportsUdp = valueOr(spec.udp, true)
        GamePageController.routesConfigurable = valueOr(spec.configurable, true)
        GamePageController.numTcpRoutesForUdp = valueOr(spec.tcpForUdp, 0)
        GamePageController.numUdpRoutesForUdp = valueOr(spec.udpForUdp, 2)
        GamePageController.numTcpRoutesForTcp = valueOr(spec.tcpForTcp, 2)
        GamePageController.numUdpRoutesForTcp = valueOr(spec.udpForTcp, 0)
        GamePageController.preferLocalRoutes = false
        GamePageController.preferIPv6Routes = false
        GamePageController.ipv6RoutesAvailable = valueOr(spec.ipv6, false)
        GamePageController.downloadFromCorvaneCDNisAvailable = valueOr(spec.cdn, false)
        GamePageController.downloadFromCorvaneCDN = false
        GamePageController.gameServers = valueOr(spec.gameServers, [])
        GamePageController.useSpecificGameServer = false
        GamePageController.selectedGameServerIndex = 0
        GamePageController.applyRoutesAnswer = true
        SysMonController.available = valueOr(spec.monitor, true)
        AppController.proxyRunning = valueOr(spec.proxy, true)
        main.isTutorialRunning = !!spec.tutorial
        main.resetRouteSettings = !!spec.unsaved
        main.continentSetted = !!spec.unsaved
        GamePageController.clearCalls()
        AppController.clearCalls()
    }

    function makePage(spec, properties) {
        configure(spec || {})
        const page = createTemporaryObject(pageComponent, main.contentItem,
                                           Object.assign({ appId: 42, gameName: "Fortress", category: "Game" },
                                                         properties || {}))
        verify(page)
        if (spec && spec.showDisconnectGame)
            main.updateOnBoardingDisableButton(true)
        waitForRendering(page)
        return page
    }

    function startLogging() {
        GamePageController.clearCalls()
        AppController.clearCalls()
        main.harnessCalls = []
        main.toastCalls = []
        test.log = []
        test.logging = true
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "GamePage-" + state + "-" + main.resizeAspectRatio))
    }

    function init() {
        main.resizeAspectRatio = 1
        AppController.applicationLanguage = "en_US"
        main.isTutorialRunning = false
        main.resetRouteSettings = false
        main.continentSetted = false
        main.finalServerId = 0
        main.overlay = false
        main.blur = false
        main.isToastAutoHideVisible = true
        main.harnessCalls = []
        main.toastCalls = []
        modalDisconnectionWarningDialog.active = false
        main.activeApps = []
        test.log = []
        test.logging = false
    }

    function cleanup() {
        test.logging = false
        main.isTutorialRunning = false
    }

    // The page's situations: what the lower area shows, whether "Apply
    // routes" is enabled and what the route label says, at both factors.
    function test_situations_data() {
        const rows = [
            { tag: "no choice", spec: {},
              diagram: false, panel: true, empty: "emptyStateNoRouteSelected", apply: false,
              label: "Choose a region or server", badge: false },
            { tag: "unsaved continent", spec: { continent: "EU", unsaved: true, canApply: true, routes: twoRoutes },
              diagram: true, panel: false, apply: true, label: "Europe", badge: true },
            { tag: "unsaved continent without routes", spec: { continent: "EU", unsaved: true, canApply: true },
              diagram: true, panel: false, apply: false, label: "Europe", badge: true },
            { tag: "community server without routes",
              spec: { communityServerId: 501, fsName: "X", automaticFs: true },
              diagram: true, panel: false, apply: false, label: "Berlin <b>Arena</b>", badge: true,
              badgeText: "Community" },
            { tag: "applied", spec: { appEnabled: true, hasRoute: true, fsAvailable: true, canApply: true,
                                      routes: twoRoutes, continent: "AS" },
              diagram: true, panel: false, apply: true, label: "Asia", badge: true, badgeText: "Automatic" },
            { tag: "applied while redirection off", spec: { appEnabled: true, hasRoute: true, fsAvailable: true,
                                                            proxy: false, canApply: true, routes: twoRoutes },
              diagram: true, panel: false, apply: true, label: "All regions", badge: true },
            { tag: "server unavailable", spec: { automaticFs: false, fsName: "Frankfurt 3", serverUnavailable: true },
              diagram: false, panel: true, empty: "emptyStateServerUnavailable", apply: false,
              label: "Frankfurt 3", badge: false },
            { tag: "blank panel", spec: { continent: "EU", appEnabled: true },
              diagram: false, panel: true, empty: "", apply: false, label: "Europe", badge: false },
            { tag: "tutorial", spec: { tutorial: true, showDisconnectGame: true, sessionTime: "00:05" },
              diagram: true, panel: false, apply: true, label: "Choose a region or server", badge: false }
        ]
        const data = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                data.push(Object.assign({}, row, { tag: row.tag + " at " + factor, factor: factor,
                                                   name: row.tag.replace(/ /g, "-") }))
        }
        return data
    }

    function test_situations(data) {
        main.resizeAspectRatio = data.factor
        const page = makePage(data.spec)
        const diagram = child(page, "diagram")
        const panel = child(page, "emptyRectangle")
        compare(diagram.visible, data.diagram, "diagram")
        compare(panel.visible, data.panel, "panel")
        if (data.panel) {
            compare(panel.height, data.factor < 1 ? 402 * 0.535 : 402)
            compare(child(page, "emptyStateServerUnavailable").visible, data.empty === "emptyStateServerUnavailable")
            compare(child(page, "emptyStateNoRouteSelected").visible, data.empty === "emptyStateNoRouteSelected")
        }
        compare(child(page, "mainlyRect").height, data.diagram ? diagram.height : panel.height)
        compare(page.enableApplyButton, data.apply, "apply")
        compare(child(page, "step7").enabled, data.apply)
        compare(child(page, "routesConfigLabelText").text, data.label)
        compare(child(page, "automaticRectangleLabel").visible, data.badge, "badge")
        if (data.badgeText)
            compare(child(page, "automaticLabel").text, data.badgeText)
        // The re-optimize button follows the diagram (or the tutorial).
        compare(child(page, "step6").enabled, data.diagram)
        compare(child(page, "step6").opacity, data.diagram ? 1 : 0.5)
        compare(GamePageController.callCount("recheckIPv6Availability"), 1)
        screenshot(page, data.name)
    }

    // "Apply routes": the automatic choice of all regions counts only while
    // the diagram shows; any other choice whenever routes can be applied.
    function test_enableApplyButton_data() {
        return [
            { tag: "all regions with diagram", spec: { canApply: true, routes: twoRoutes, unsaved: true }, apply: true },
            { tag: "all regions without diagram", spec: { canApply: true, routes: twoRoutes }, apply: false },
            { tag: "continent", spec: { canApply: true, routes: twoRoutes, continent: "NA" }, apply: true },
            { tag: "manual server", spec: { canApply: true, routes: twoRoutes, automaticFs: false, fsName: "Lyon" },
              apply: true },
            { tag: "cannot apply", spec: { canApply: false, routes: twoRoutes, continent: "NA" }, apply: false },
            { tag: "no routes", spec: { canApply: true, routes: [], continent: "NA" }, apply: false },
            { tag: "tutorial", spec: { tutorial: true }, apply: true }
        ]
    }

    function test_enableApplyButton(data) {
        const page = makePage(data.spec)
        compare(page.enableApplyButton, data.apply)
    }

    // The route label's rules in order; lookups that find nothing ask for a
    // choice.
    function test_updateRouteText_data() {
        return [
            { tag: "tutorial beats a manual server", spec: { tutorial: true, automaticFs: false, fsName: "Lyon" },
              text: "Choose a region or server" },
            { tag: "manual server", spec: { automaticFs: false, fsName: "Lyon <b>1</b>", continent: "EU" },
              text: "Lyon <b>1</b>" },
            { tag: "manual name kept while automatic", spec: { fsName: "Lyon", continent: "EU" }, text: "Europe" },
            { tag: "region", spec: { region: 8, regionSelection: true, continent: "EU" }, text: "US <i>East</i>" },
            { tag: "region unknown", spec: { region: 99, regionSelection: true, continent: "EU" }, text: "" },
            { tag: "region without region selection", spec: { region: 7, continent: "OC" }, text: "Oceania" },
            { tag: "continent outside the table", spec: { continent: "XX" }, text: "Choose a region or server" },
            { tag: "community server", spec: { communityServerId: 502 }, text: "Rome Hub" },
            { tag: "community server not listed", spec: { communityServerId: 999 },
              text: "Choose a region or server" },
            { tag: "no diagram", spec: {}, text: "Choose a region or server" },
            { tag: "all regions", spec: { unsaved: true }, text: "All regions" },
            { tag: "manual without server", spec: { automaticFs: false, unsaved: true },
              text: "Choose a region or server" }
        ]
    }

    function test_updateRouteText(data) {
        const page = makePage(data.spec)
        compare(page.updateRouteText(), data.text)
        const label = child(page, "routesConfigLabelText")
        compare(label.text, data.text)
        compare(label.textFormat, Text.PlainText)
    }

    // The label's width limit beyond 530 pixels of the row's other
    // controls in the small window: it cuts the label only where the row
    // has no more room (a name longer than the row leaves), never to 77 or
    // 150 px while the row has room, as "Europe West" in Russian; names
    // from the service show literally and the tooltip of an elided label
    // gets the escaped text. The row's controls stay inside it.
    function test_labelWidthLimit_data() {
        const longName = "Frankfurt <b>am Main</b> 3, the server of a rather long name that no row holds, "
                         + "not even the row of the largest window in which this page is ever shown"
        return [
            { tag: "scale 1, badge", factor: 1, spec: { continent: "EU", unsaved: true }, sum: 600, cut: false },
            { tag: "scale 0.75, badge", factor: 0.75, spec: { communityServerId: 501 }, sum: 600, cut: false },
            { tag: "scale 0.75, no badge", factor: 0.75, spec: { automaticFs: false, fsName: "Frankfurt <b>am Main</b> 3",
                                                                 serverUnavailable: true }, sum: 531, cut: false },
            { tag: "scale 0.75, no badge, long name", factor: 0.75,
              spec: { automaticFs: false, fsName: longName, serverUnavailable: true }, sum: 531, cut: true, min: 150 },
            { tag: "scale 0.75, narrow row", factor: 0.75, spec: { communityServerId: 501 }, sum: 530, cut: false },
            { tag: "scale 0.75, region, ru_RU", factor: 0.75, language: "ru_RU",
              spec: { region: 7, regionSelection: true, continent: "EU" }, cut: false },
            { tag: "scale 1, region, ru_RU", factor: 1, language: "ru_RU",
              spec: { region: 7, regionSelection: true, continent: "EU" }, cut: false },
            { tag: "scale 0.75, region, en_US", factor: 0.75,
              spec: { region: 7, regionSelection: true, continent: "EU" }, cut: false },
            { tag: "scale 1, region, en_US", factor: 1,
              spec: { region: 7, regionSelection: true, continent: "EU" }, cut: false },
            // The page asking for a choice, as a first visit shows it.
            { tag: "scale 0.75, no choice, ru_RU", factor: 0.75, language: "ru_RU", spec: { launcher: false },
              cut: false },
            // A region's name first, then the page asks for a choice.
            { tag: "scale 0.75, no choice after a region, ru_RU", factor: 0.75, language: "ru_RU",
              spec: { region: 7, regionSelection: true, continent: "EU" }, then: { launcher: false }, cut: false }
        ]
    }

    function test_labelWidthLimit(data) {
        main.resizeAspectRatio = data.factor
        AppController.applicationLanguage = data.language || "en_US"
        const page = makePage(Object.assign({ launcher: true }, data.spec))
        const label = child(page, "routesConfigLabelText")
        const row = child(page, "secondLineHeader")
        compare(label.secondLineElemSum, child(page, "redirectLoginText").width + child(page, "step6").width
                                         + child(page, "step5").width)
        if (data.sum !== undefined)
            label.secondLineElemSum = data.sum
        else
            verify(data.factor === 1 || data.language !== "ru_RU" || label.secondLineElemSum > 530,
                   "a crowded row: " + label.secondLineElemSum)
        waitForItemPolished(row)
        waitForRendering(page)
        if (data.then !== undefined) {
            configure(data.then)
            waitForItemPolished(row)
            waitForRendering(page)
        }
        if (!data.cut) {
            verify(!label.truncated, label.text + ": " + label.width + " of " + label.implicitWidth)
            fuzzyCompare(label.width, label.implicitWidth, 1)
        } else {
            tryVerify(() => label.truncated, 2000, label.text + ": " + label.width + " of " + label.implicitWidth
                      + ", room " + label.room + ", row " + row.width + ", badge " + child(page, "automaticRectangleLabel").visible)
            verify(label.width >= data.min, "width " + label.width)
        }
        const last = child(page, "step5")
        verify(last.x + last.width <= row.width + 0.5, "the row's last button inside: " + (last.x + last.width)
                                                       + " of " + row.width)
        const button = child(page, "step3")
        // The button's box holds its label and badge.
        const shown = child(page, "automaticRectangleLabel").visible ? child(page, "automaticRectangleLabel") : label
        const end = shown.mapToItem(button, shown.width, 0).x
        verify(end <= button.width - 14 + 0.5, label.text + " ends at " + end + " of a " + button.width + "-px button")
        const tip = child(button, "routeSelectionToolTip")
        mouseMove(button, 20, button.height / 2)
        tryCompare(tip, "visible", label.truncated)
        if (label.truncated)
            compare(tip.title, Scripts.escapeText(label.text))
        screenshot(page, "label-" + data.tag.replace(/[ ,.]+/g, "-"))
    }

    // The four community preselection cases.
    function test_communityPreselection_data() {
        return [
            { tag: "preselects once", controllerId: 0, pageId: 501, reset: false, written: true, unsaved: true,
              enabled: false },
            { tag: "already chosen", controllerId: 501, pageId: 501, reset: false, written: false, unsaved: false,
              enabled: false },
            { tag: "reset before load", controllerId: 0, pageId: 501, reset: true, written: false, unsaved: false,
              enabled: true },
            { tag: "no server given", controllerId: 0, pageId: 0, reset: false, written: false, unsaved: false,
              enabled: true }
        ]
    }

    function test_communityPreselection(data) {
        const page = makePage({ communityServerId: data.controllerId }, { communityServerId: data.pageId })
        if (data.reset)
            page.preventCsPreselection = true
        GamePageController.clearCalls()
        GamePageController.loadFsInfo()
        compare(GamePageController.callCount("communityServerId"), data.written ? 1 : 0)
        compare(GamePageController.communityServerId, data.written ? data.pageId : data.controllerId)
        compare(main.resetRouteSettings, data.unsaved)
        compare(child(page, "preSelectCommunityServer").enabled, data.enabled)
        verify(!page.preventCsPreselection)
        // A later load (a settings reset) never preselects again once done.
        GamePageController.communityServerId = 0
        GamePageController.clearCalls()
        GamePageController.loadFsInfo()
        compare(GamePageController.callCount("communityServerId"), data.enabled && data.pageId > 0 ? 1 : 0)
    }

    function applyButton(page) {
        return child(page, "step7")
    }

    function test_applyFlow_data() {
        return [
            { tag: "tutorial", spec: { tutorial: true, continent: "EU", unsaved: true }, log: [], unsaved: true },
            { tag: "proxy off", spec: { proxy: false, continent: "EU", unsaved: true, canApply: true, routes: twoRoutes },
              log: [], unsaved: true, modal: true },
            { tag: "proxy on, continent", spec: { continent: "EU", unsaved: true, canApply: true, routes: twoRoutes },
              unsaved: false,
              log: ["resetRouteSettings=false", "continentSetted=false", "gp.applyRoutes", "navigate=ConnectionPage",
                    "toast=Routes applied successfully!",
                    "app.trackApp=[\"gamepage_autoroutes_applied\",42,{\"continent\":\"EU\"}]"] },
            { tag: "proxy on, all regions", spec: { unsaved: true, canApply: true, routes: twoRoutes },
              unsaved: false,
              log: ["resetRouteSettings=false", "continentSetted=false", "gp.applyRoutes", "navigate=ConnectionPage",
                    "toast=Routes applied successfully!",
                    "app.trackApp=[\"gamepage_autoroutes_applied\",42,{\"continent\":\"World\"}]"] },
            { tag: "proxy on, manual", spec: { automaticFs: false, fsName: "Lyon", unsaved: true, canApply: true,
                                               routes: twoRoutes },
              unsaved: false, finalServerId: 77,
              log: ["resetRouteSettings=false", "continentSetted=false", "gp.applyRoutes", "navigate=ConnectionPage",
                    "toast=Routes applied successfully!",
                    "app.trackApp=[\"gamepage_manualroutes_applied\",42,{\"fs_id\":77,\"fs_name\":\"Lyon\"}]"] }
        ]
    }

    function test_applyFlow(data) {
        const page = makePage(data.spec)
        main.finalServerId = valueOr(data.finalServerId, 0)
        verify(applyButton(page).enabled)
        startLogging()
        applyButton(page).clicked()
        compare(test.log, data.log)
        compare(main.resetRouteSettings, data.unsaved)
        compare(main.continentSetted, data.unsaved)
        const loader = child(page, "modalProxyDisabled")
        compare(loader.active, !!data.modal)
        if (data.modal) {
            tryCompare(main, "overlay", true)
            screenshot(page, "proxy-disabled")
            loader.item.close()
            tryCompare(loader, "active", false)
            compare(main.overlay, false)
        } else if (data.log.length > 0) {
            const toast = main.toastCalls[0]
            compare([toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage, toast.auxMessage],
                    ["success", 5, true, "", "Start the game and enjoy a stable connection."])
        }
    }

    function test_resetFlow() {
        const page = makePage({ appEnabled: true, hasRoute: true, fsAvailable: true, continent: "EU",
                                tcpForUdp: 1, udpForUdp: 3 })
        const disable = child(page, "step8")
        verify(disable.visible)
        const popup = child(page, "popupAdvConfigs")
        // A selector that left its binding is brought back by the reset.
        child(popup, "udpRoutesForUdp").countRoutes = 2
        startLogging()
        child(page, "buttonResetConfigs").clicked()
        const modal = child(page, "modalConfirmation")
        tryCompare(modal, "opened", true)
        compare(main.overlay, true)
        GamePageController.numUdpRoutesForUdp = 4
        GamePageController.numTcpRoutesForUdp = 0
        test.log = []
        modal.rightButtonClicked()
        // The selectors take the controller's counts again: only the one
        // that had left its binding changes, and writes its count.
        compare(test.log, ["gp.resetSettings", "gp.toggleApp=false", "gp.numUdpRoutesForUdp=4",
                           "toast=Settings reset sucessfully.",
                           "app.trackApp=[\"gamepage_resetconfig_click\",42,{}]"])
        tryCompare(modal, "opened", false)
        verify(!page.preventCsPreselection)     // the reset's reload cleared it
        compare(child(popup, "udpRoutesForUdp").countRoutes, 4)
        verify(!disable.visible)
        // The turn-off button stays hidden even if the app is optimized again.
        GamePageController.appEnabled = false
        GamePageController.appEnabled = true
        verify(!disable.visible)
    }

    function test_reoptimize_data() {
        return [
            { tag: "success", success: true, toasts: ["Successfully optimized routes."] },
            { tag: "failure", success: false, toasts: [] }
        ]
    }

    function test_reoptimize(data) {
        const page = makePage({ continent: "EU", unsaved: true, canApply: true })
        const button = child(page, "step6")
        verify(button.enabled)
        // A run this page did not ask for shows nothing.
        NetworkMapController.networkMapCompleted(true)
        compare(main.toastCalls.length, 0)
        startLogging()
        button.clicked()
        const dialog = child(page, "dialogOptimize")
        tryCompare(dialog, "opened", true)
        compare(main.overlay, true)
        compare(main.isToastAutoHideVisible, false)
        dialog.rightButtonClicked()
        verify(page.isOptimizeRoutesNetworkMap)
        compare(test.log, ["gp.optimizeRoutes"])
        tryCompare(dialog, "opened", false)
        NetworkMapController.networkMapCompleted(data.success)
        compare(main.toastCalls.map(call => call.contentString), data.toasts)
        verify(!page.isOptimizeRoutesNetworkMap)
        NetworkMapController.networkMapCompleted(true)
        compare(main.toastCalls.length, data.toasts.length)
    }

    // A press on "Advanced settings" while the pop-up is open closes it and
    // the click does not reopen it; 50 ms later a click opens it again.
    function test_advancedSettingsButton() {
        const page = makePage({ continent: "EU", unsaved: true })
        const button = child(page, "step5")
        const popup = child(page, "popupAdvConfigs")
        const area = child(page, "mouseAreaAdvConfig")
        mouseClick(button)
        tryCompare(popup, "opened", true)
        screenshot(page, "advanced-settings")
        areaSpy.target = area
        areaSpy.clear()
        mouseClick(button)
        tryCompare(popup, "visible", false)
        // The press closed it and disabled the button; the click that
        // followed did not reopen it.
        verify(areaSpy.count >= 1)
        verify(!popup.opened)
        tryCompare(area, "enabled", true)
        mouseClick(button)
        tryCompare(popup, "opened", true)
        // A press elsewhere closes it too.
        mouseClick(page, 10, page.height - 10)
        tryCompare(popup, "visible", false)
        // Inert during the tutorial.
        tryCompare(area, "enabled", true)
        main.isTutorialRunning = true
        mouseClick(button)
        wait(20)
        verify(!popup.visible)
    }

    SignalSpy {
        id: areaSpy
        signalName: "enabledChanged"
    }

    function test_disableButton_data() {
        return [
            { tag: "no live connections", active: false, answer: "", disabled: true },
            { tag: "live connections, Yes", active: true, answer: "yes", disabled: true },
            { tag: "live connections, No", active: true, answer: "no", disabled: false }
        ]
    }

    function test_disableButton(data) {
        const page = makePage({ appEnabled: true, hasRoute: true, fsAvailable: true })
        const button = child(page, "step8")
        verify(button.visible)
        main.activeApps = data.active ? ["Fortress"] : []
        startLogging()
        mouseClick(child(page, "disableButtonMouseArea"))
        compare(main.harnessCalls[0].args, ["Fortress"])
        compare(modalDisconnectionWarningDialog.active, data.active)
        if (data.answer === "yes")
            modalDisconnectionWarningDialog.item.acceptCb()
        compare(test.log, data.disabled ? ["gp.toggleApp=false", "toast=Routes disabled successfully."] : [])
        compare(button.visible, !data.disabled)
    }

    function test_disableButtonInTutorial() {
        const page = makePage({ tutorial: true })
        const button = child(page, "step8")
        verify(button.visible)
        startLogging()
        mouseClick(child(page, "disableButtonMouseArea"))
        compare(test.log, [])
    }

    // The overlay switch: the shown state settles on the controller's flag
    // after the deferred first write; a toggle reports first.
    function test_overlaySwitch_data() {
        return [
            { tag: "turn on", flag: false, monitor: true, start: false,
              log: ["app.track=[\"TL_overlay_click\",{\"enabled\":true}]", "gp.overlayEnabled=true"], after: true },
            { tag: "turn off", flag: true, monitor: true, start: true,
              log: ["app.track=[\"TL_overlay_click\",{\"enabled\":false}]", "gp.overlayEnabled=false"], after: false },
            { tag: "monitor unavailable", flag: false, monitor: false, start: false,
              log: ["app.track=[\"TL_overlay_click\",{\"enabled\":true}]"], after: false, modal: true },
            { tag: "flag on, monitor unavailable: turn off", flag: true, monitor: false, start: true, built: false,
              log: ["app.track=[\"TL_overlay_click\",{\"enabled\":false}]", "gp.overlayEnabled=false"], after: false }
        ]
    }

    function test_overlaySwitch(data) {
        configure({ supportsOverlay: true, overlayEnabled: data.flag, monitor: data.monitor })
        const page = createTemporaryObject(pageComponent, main.contentItem, { appId: 42, gameName: "Fortress" })
        const toggle = child(page, "overlaySwitch")
        compare(toggle.checked, valueOr(data.built, data.start), "while built")
        tryCompare(toggle, "checked", data.start)
        startLogging()
        mouseClick(toggle)
        compare(test.log, data.log)
        compare(toggle.checked, data.after)
        const loader = child(page, "modalOverlay")
        compare(loader.active, !!data.modal)
        if (data.modal) {
            tryCompare(main, "overlay", true)
            loader.item.close()
            tryCompare(loader, "active", false)
        }
    }

    function test_overlayHidden() {
        const page = makePage({ supportsOverlay: false, sessionTime: "05:07" })
        verify(!child(page, "overlaySwitch").visible)
        verify(!child(page, "overlayInfo").visible)
        verify(!child(page, "betaBadge").visible)
        const timer = child(page, "timerButton")
        verify(timer.visible)
        const row = child(page, "firstLineHeader")
        // The spacer takes the overlay controls' room: the timer stays at
        // the right end.
        verify(timer.mapToItem(row, 0, 0).x + timer.width >= row.width - 8, "timer at " + timer.x)
    }

    function test_timerText_data() {
        return [
            { tag: "59:59", spec: { sessionTime: "59:59" }, text: "59:59", visible: true },
            { tag: "one hour", spec: { sessionTime: "01:00:00" }, text: "01:00:00", visible: true },
            { tag: "a day", spec: { sessionTime: "1 day+" }, text: "1 day+", visible: true },
            { tag: "none", spec: { sessionTime: "" }, text: "", visible: false },
            { tag: "tutorial", spec: { tutorial: true, showDisconnectGame: true, sessionTime: "00:01" }, text: "12:00",
              visible: true },
            { tag: "tutorial without session", spec: { tutorial: true, showDisconnectGame: true }, text: "12:00",
              visible: false }
        ]
    }

    function test_timerText(data) {
        const page = makePage(data.spec)
        compare(child(page, "textTimer").text, data.text)
        compare(child(page, "timerButton").visible, data.visible)
    }

    function test_backButton() {
        const page = makePage({ continent: "EU", unsaved: true })
        const dialog = child(page, "dialogConfirmation")
        page.backButtonClicked()
        tryCompare(dialog, "opened", true)
        dialog.leftButtonClicked()
        tryCompare(dialog, "opened", false)
        verify(main.resetRouteSettings)
        startLogging()
        page.backButtonClicked()
        tryCompare(dialog, "opened", true)
        dialog.rightButtonSetRoutesClicked()
        compare(test.log, ["continentSetted=false", "resetRouteSettings=false", "goBack"])
        main.resetRouteSettings = false
        test.log = []
        page.backButtonClicked()
        compare(test.log, ["goBack"])
    }

    function test_serverUnavailableBadge_data() {
        return [{ tag: "scale 1", factor: 1 }, { tag: "scale 0.75", factor: 0.75 }]
    }

    function test_serverUnavailableBadge(data) {
        main.resizeAspectRatio = data.factor
        const page = makePage({ automaticFs: false, fsName: "Lyon", serverUnavailable: true })
        verify(child(page, "buttonServerUnavailable").visible)
        compare(child(page, "textEmptyState").visible, data.factor === 1)
        const area = child(page, "toolButtonServerUnavailable")
        mouseMove(area)
        tryCompare(child(page, "serverUnavailableToolTip"), "visible", data.factor < 1)
    }

    function test_redirectLogin() {
        const page = makePage({ launcher: true })
        const toggle = child(page, "toggleButton")
        verify(toggle.visible)
        verify(child(page, "redirectLoginText").visible)
        startLogging()
        mouseClick(toggle)
        compare(test.log, ["gp.proxifyLauncher=true"])
    }
}
