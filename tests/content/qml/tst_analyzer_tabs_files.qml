import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The analyzer's real-time and game ping tabs and everything they open, on
// the analyzer page in the main window's page area, in each named state at
// both scale factors, without a warning; under Xvfb each state is saved as
// build/screenshots/<Type>-<state>-<factor>.png, and the chart's pixels
// show the selected server's series only, for each metric.
HarnessTestCase {
    id: test
    name: "AnalyzerTabsFiles"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: analyzerComponent
        Diagnostics {}
    }

    Component {
        id: selectionComponent
        ContinentSelection {}
    }

    // The files covered here (tst_module_files.qml lists them).
    readonly property var coveredFiles: ["RealTimeMonitoringTab", "ServerCardComponent", "LogsPopup",
        "ComboBoxAmazonServer", "AmazonServersListModel", "CustomComboboxChart", "CustomComboboxServerProtocol",
        "ButtonSelectServer", "PingMonitoring", "ContinentSelection", "GamesRepeaterComponent", "PingGameModal",
        "LibraryPopup"]

    readonly property int t0: 1767268800

    function screenshot(type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(main.contentItem)
        verify(Harness.saveScreenshot(main.contentItem, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    function atBothFactors(rows) {
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.tag + " " + factor, factor: factor }))
        }
        return all
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function result() {
        const server = (city, country, region, min, avg, max) => ({ dcId: 1, country: country, region: region,
                                                                    city: city, minPing: min, avgPing: avg,
                                                                    maxPing: max, alias: city.toLowerCase() + "-1" })
        return { timestamp: t0, appId: 12, appName: "Fortress Arena", isp: "ISP One", duration: 6000,
                 servers: [server("Frankfurt", "DE", "", 20, 25, 30), server("Ashburn", "US", "", 0, 0, 0),
                           server("Paris", "FR", "", 40, 61, 90), server("Sydney", "AU", "", 150, 170, 200),
                           server("Chicago", "US", "", 100, 120, 140), server("Seattle", "US", "", 0, 0, 0)] }
    }

    function init() {
        DiagnosticsController.reset()
        GamesPingController.reset()
        GamesPingController.continents = { "12": [{ continent: "NA", cities: ["Ashburn", "Chicago"] },
                                                  { continent: "EU", cities: ["Frankfurt", "Paris"] },
                                                  { continent: "OC", cities: ["Sydney"] }] }
        AppsFixture.load([
            { id: 11, name: "Zeta Strike", category: "Game", gamePing: true },
            { id: 12, name: "Fortress Arena", category: "Game", gamePing: true, enabled: true },
            { id: 13, name: "Sky arena", category: "Voice", gamePing: true },
            { id: 15, name: "Dungeon Legends Online: The Long Name Edition", category: "Game", gamePing: true }
        ])
        AppIconsController.cached = ["image://appicon/11", "image://appicon/12", "image://appicon/13"]
        AppController.applicationLanguage = "en_US"
        ProfileController.setAccount("Fibre Networks", ProfileController.country, ProfileController.countryName)
        ProfileController.ipAddress = "203.0.113.9"
        OnBoardingController.skipShowOnboardingCarousel = true
        main.overlay = false
        main.harnessCalls = []
    }

    function analyzer(tab, factor) {
        main.resizeAspectRatio = factor
        main.currentTabIndexDiagnosticsPage = tab
        const page = createTemporaryObject(analyzerComponent, main.pagesLoader)
        verify(page)
        return page
    }

    // --- Game ping tab ------------------------------------------------------

    function test_pingTab_data() {
        return atBothFactors([
            { tag: "empty", state: "empty", history: [] },
            { tag: "with result", state: "result" },
            { tag: "searched empty", state: "searched-empty", search: "Nowhere" },
            { tag: "sort popup open", state: "sort-popup", sort: true }
        ])
    }

    function test_pingTab(row) {
        GamesPingController.history = row.history || [result()]
        const page = analyzer(2, row.factor)
        const tab = part(page, "PingMonitoring")
        if (row.search)
            part(tab, "textFieldSearchLibrary").text = row.search
        if (row.sort) {
            mouseClick(part(tab, "filterMouseArea"))
            tryCompare(part(tab, "popupFilters"), "opened", true)
        }
        screenshot("PingMonitoring", row.state)
        if (row.sort) {
            part(tab, "popupFilters").close()
            tryCompare(part(tab, "popupFilters"), "visible", false)
        }
    }

    // --- Continent selection, modal, picker ------------------------------------

    function selection(factor, data) {
        main.resizeAspectRatio = factor
        pagesLoader.currentPage = "ContinentSelection"
        const page = createTemporaryObject(selectionComponent, main.pagesLoader,
                                           Object.assign({ appId: 12, gameName: "Fortress Arena",
                                                           gameIcon: "image://appicon/12" }, data || {}))
        verify(page)
        return page
    }

    function test_selection_data() {
        return atBothFactors([
            { tag: "list", state: "list" },
            { tag: "empty", state: "empty", appId: 99 },
            { tag: "checked", state: "checked", check: true }
        ])
    }

    function test_selection(row) {
        const page = selection(row.factor, row.appId ? { appId: row.appId } : {})
        if (row.check)
            mouseClick(part(page, "selectAllCheckbox"))
        screenshot("ContinentSelection", row.state)
    }

    function test_modal_data() {
        return atBothFactors([
            { tag: "running", state: "running", progress: 40 },
            { tag: "completed, result pending", state: "completed-pending", progress: 100 },
            { tag: "completed", state: "completed", progress: 100, finished: true },
            { tag: "failed", state: "failed", refused: true }
        ])
    }

    function test_modal(row) {
        GamesPingController.acceptStart = !row.refused
        const page = selection(row.factor)
        mouseClick(part(page, "selectAllCheckbox"))
        mouseClick(part(page, "buttonContinue"))
        const modal = part(page, "pingGameModal").item
        tryCompare(modal, "opened", true)
        if (row.progress)
            GamesPingController.replayProgress(row.progress)
        if (row.finished)
            GamesPingController.finish(result())
        wait(250)
        screenshot("PingGameModal", row.state)
        modal.close()
        tryCompare(part(page, "pingGameModal"), "active", false)
    }

    function test_picker_data() {
        return atBothFactors([
            { tag: "full", state: "full" },
            { tag: "no match", state: "no-match", search: "Nothing like this" },
            { tag: "no ping games", state: "no-ping-games", noPing: true },
            { tag: "category popup", state: "category-popup", categories: true }
        ])
    }

    function test_picker(row) {
        if (row.noPing)
            AppsFixture.load([{ id: 14, name: "Arena Offline", gamePing: false }])
        const page = selection(row.factor)
        const loader = part(page, "libraryPopup")
        main.overlay = true
        loader.active = true
        tryCompare(loader.item, "opened", true)
        const picker = part(loader.item.contentItem, "GamesRepeaterComponent")
        if (row.search)
            part(picker, "textFieldSearchLibrary").text = row.search
        if (row.categories) {
            mouseClick(part(picker, "filterMouseArea"))
            tryCompare(part(picker, "popupFilters"), "opened", true)
        }
        wait(150)
        screenshot(row.categories ? "GamesRepeaterComponent" : "LibraryPopup", row.state)
        if (row.categories)
            part(picker, "popupFilters").close()
        loader.item.close()
        tryCompare(loader, "active", false)
    }

    // --- Real-time tab ----------------------------------------------------------

    function test_realTime_data() {
        return atBothFactors([
            { tag: "monitoring off", state: "off", on: false },
            { tag: "monitoring on, cards loading", state: "cards-loading", on: true, custom: true },
            { tag: "cards with figures", state: "cards-figures", on: true, figures: true },
            { tag: "add-server form", state: "form", on: true, form: true },
            { tag: "error panel", state: "error-panel", on: true, error: true }
        ])
    }

    function test_realTime(row) {
        if (row.custom)
            DiagnosticsController.restoreCustomServer("game.example.net", "UDP")
        DiagnosticsController.enabled = row.on
        const page = analyzer(1, row.factor)
        if (row.figures) {
            const now = Date.now()
            for (const server of DiagnosticsController.getServers()) {
                for (let i = 50; i >= 0; --i) {
                    if (i % 17 === 5)
                        server.lose(now - i * 1000)
                    else
                        server.answer(40 + (i * 7) % 23, now - i * 1000)
                }
            }
        }
        if (row.form || row.error) {
            mouseClick(part(page, "addServerRectangleButton"))
            part(page, "serverIPTextField").text = row.error ? "gateway" : "198.51.100.7"
        }
        if (row.error)
            mouseClick(part(page, "addServerButton"))
        wait(150)
        screenshot(row.error ? "RealTimeMonitoringTab" : row.figures || row.custom ? "ServerCardComponent"
                                                                                   : "RealTimeMonitoringTab", row.state)
    }

    function test_openControls_data() {
        return atBothFactors([
            { tag: "region picker", state: "open", type: "ComboBoxAmazonServer", open: page => {
                  mouseClick(part(part(page, "amazonServersCombobox"), "mouseArea"))
                  return part(page, "amazonServersCombobox").popup
              } },
            { tag: "metric box", state: "open", type: "CustomComboboxChart", open: page => {
                  mouseClick(part(page, "metricsComboBox"))
                  return part(page, "metricsComboBox").popup
              } },
            { tag: "protocol box", state: "open", type: "CustomComboboxServerProtocol", open: page => {
                  mouseClick(part(page, "addServerRectangleButton"))
                  // The form is laid out on the next frame.
                  const box = part(page, "serverProtocolCombobox")
                  tryVerify(() => box.visible && box.width > 0 && !isPolishScheduled(part(page, "addServerDataRectangle").children[0]))
                  mouseClick(box)
                  return box.popup
              } },
            { tag: "server buttons", state: "selected", type: "ButtonSelectServer", open: page => {
                  mouseClick(part(page, "serverButton1"))
                  return null
              } }
        ])
    }

    function test_openControls(row) {
        DiagnosticsController.enabled = true
        const page = analyzer(1, row.factor)
        // A click lands where a frame has shown the control: the cards'
        // headers settle on a second layout pass, once the cards' widths
        // are known.
        waitForRendering(page)
        const popup = row.open(page)
        if (popup)
            tryCompare(popup, "opened", true)
        wait(150)
        screenshot(row.type, row.state)
        if (popup) {
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }

    function test_log_data() {
        return atBothFactors([
            { tag: "empty", state: "empty", lines: 0 },
            { tag: "long", state: "long", lines: 60 }
        ])
    }

    function test_log(row) {
        DiagnosticsController.restoreCustomServer("game.example.net", "ICMP")
        const page = analyzer(1, row.factor)
        for (let i = 0; i < row.lines; ++i) {
            const server = ["gateway", "13.52.0.10", "game.example.net", "", "192.0.2.1"][i % 5]
            DiagnosticsController.appendLog(["Packet loss detected", "Spike detected (" + (90 + i) + " ms)",
                                             "Gateway: 10.0.0.1", "Monitoring started",
                                             "Cannot resolve old.example: Host not found"][i % 5],
                                            server, "01/01/2026  12:" + String(10 + i % 50) + ":00")
        }
        main.overlay = true
        part(page, "logsPopup").active = true
        tryCompare(part(page, "logsPopup").item, "opened", true)
        wait(150)
        screenshot("LogsPopup", row.state)
        part(page, "logsPopup").item.close()
        tryCompare(part(page, "logsPopup"), "active", false)
    }

    function test_regionList() {
        const page = analyzer(1, 1)
        compare(page.amazonServersListModel.objectName, "AmazonServersListModel")
        compare(page.amazonServersListModel.count, 10)
    }

    // --- Chart pixels ------------------------------------------------------------

    // Internet answers at 100 ms with jitter points at 160 and losses at 0;
    // the gateway at 40 ms. The selected server is the Internet.
    function chartPage() {
        DiagnosticsController.enabled = true
        const page = analyzer(1, 1)
        const internet = DiagnosticsController.server(BuildInfo.internetProbeHost())
        const gateway = DiagnosticsController.server("gateway")
        const now = Date.now()
        for (let i = 40; i >= 1; --i) {
            const at = now - i * 1000
            internet.addSample("latency", 100, at)
            internet.addSample("jitter", 160, at)
            if (i % 4 === 0)
                internet.addSample("packetLoss", 0, at)
            gateway.addSample("latency", 40, at)
            gateway.addSample("jitter", 60, at)
        }
        return page
    }

    function viewOf(page) {
        const chart = part(page, "rttChart")
        for (let i = 0; i < chart.data.length; ++i) {
            if (chart.data[i].msecPerPixel !== undefined)
                return chart.data[i]
        }
        return null
    }

    // Pixels of `colour` in a horizontal band of the plot around `value` ms.
    function pixelsAt(page, value, colour) {
        const view = viewOf(page)
        const series = view.series(0)
        const area = view.plotArea
        const y = view.mapToPosition(Qt.point(view.axisX(series).max.getTime() - 30000, value), series).y
        const top = view.mapToItem(null, area.x + 10, y - 6)
        return Harness.countColor(view, Math.round(top.x), Math.round(top.y), Math.round(area.width - 20), 12, colour, 40)
    }

    function test_chartPixels_data() {
        return [
            { tag: "all", index: 0, latency: true, jitter: true, loss: true },
            { tag: "jitter", index: 1, latency: false, jitter: true, loss: false },
            { tag: "latency", index: 2, latency: true, jitter: false, loss: false },
            { tag: "packet loss", index: 3, latency: false, jitter: false, loss: true }
        ]
    }

    function test_chartPixels(row) {
        if (Harness.platform !== "xcb")
            skip("chart pixels need a real renderer (Xvfb run)")
        const page = chartPage()
        const box = part(page, "metricsComboBox")
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        tryVerify(() => box.popup.contentItem.itemAtIndex(row.index) !== null)
        mouseClick(box.popup.contentItem.itemAtIndex(row.index))
        tryCompare(box.popup, "visible", false)
        waitForRendering(page)
        wait(200)
        const internet = "#EB229B"
        const gateway = "#22EBDF"
        compare(pixelsAt(page, 100, internet) > 20, row.latency, "latency line")
        compare(pixelsAt(page, 160, internet) > 0, row.jitter, "jitter points")
        compare(pixelsAt(page, 0, internet) > 40, row.loss, "packet-loss marks")
        // The other server draws nothing, whatever the metric.
        compare(pixelsAt(page, 40, gateway), 0, "gateway latency")
        compare(pixelsAt(page, 60, gateway), 0, "gateway jitter")
        screenshot("RttChart", "real-time-" + row.tag.replace(" ", "-"))
    }
}
