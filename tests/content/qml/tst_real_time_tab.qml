import QtQuick
import QtQuick.Controls
import QtCharts
import QtTest
import corvane 1.0
import Harness 1.0
import "fixtures/scanner/Records.js" as Records

// The real-time monitoring tab on its page against the diagnostics fake
// and the real chart: the switch and what it resets, the metric and time
// frame, the server buttons, the user's host (input rule, length cap,
// duplicates, restore, the first answer, an unreachable host, deletion),
// the cards with their figures and the cloud region picker, the log popup,
// and the cards letting go of the servers that outlive them.
HarnessTestCase {
    id: test
    name: "RealTimeTab"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Component {
        id: pageComponent
        Diagnostics {}
    }

    readonly property string internetHost: BuildInfo.internetProbeHost()

    function init() {
        // Key events go to the window with the focus.
        main.requestActivate()
        tryVerify(() => main.active)
        DiagnosticsController.reset()
        GamesPingController.reset()
        AppController.clearCalls()
        AppController.applicationLanguage = "en_US"
        ProfileController.ipAddress = "203.0.113.9"
        OnBoardingController.skipShowOnboardingCarousel = true
        main.currentTabIndexDiagnosticsPage = 1
        main.overlay = false
        main.toastCalls = []
        main.resizeAspectRatio = 1
    }

    function openPage(monitoring) {
        if (monitoring)
            DiagnosticsController.enabled = true
        const page = createTemporaryObject(pageComponent, main.contentItem)
        verify(page)
        settle(page)
        return page
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function chartView(page) {
        const chart = part(page, "rttChart")
        for (let i = 0; i < chart.data.length; ++i) {
            if (chart.data[i].msecPerPixel !== undefined)
                return chart.data[i]
        }
        return null
    }

    function chartController(page) {
        const chart = part(page, "rttChart")
        for (let i = 0; i < chart.data.length; ++i) {
            if (chart.data[i].visibleDatapoints !== undefined)
                return chart.data[i]
        }
        return null
    }

    // "<name>:<metric>" of every visible series, sorted.
    function shownSeries(page) {
        const view = chartView(page)
        const shown = []
        for (let i = 0; i < view.count; ++i) {
            const series = view.series(i)
            if (series.visible)
                shown.push(series.name + ":" + series.metric)
        }
        return shown.sort()
    }

    function of(name, metrics) {
        return metrics.map(m => name + ":" + m).sort()
    }

    readonly property var allMetrics: ["latency", "latency", "jitter", "packetLoss"]

    function choose(combo, index) {
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        tryVerify(() => list.itemAtIndex(index) !== null)
        mouseClick(list.itemAtIndex(index))
        tryCompare(combo.popup, "visible", false)
    }

    // The repeater's button of entry `index` (not one of a model before).
    function serverButton(page, index) {
        const button = part(page, "serversButtonRepeater").itemAt(index)
        verify(button, "server button " + index)
        return button
    }

    function toggleMonitoring(page) {
        const toggle = part(page, "serverMonitoringSwitch")
        mouseClick(toggle, 10, toggle.height / 2)
    }

    function lastTrack(event) {
        const calls = AppController.calls.filter(c => c.name === "track" && c.args[0] === event)
        return calls.length > 0 ? calls[calls.length - 1].args[1] : undefined
    }

    // --- Monitoring on and off ---------------------------------------------

    function test_offState_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_offState(row) {
        main.resizeAspectRatio = row.factor
        const page = openPage(false)
        compare(part(page, "monitoringPanel").height, 92 * row.factor)
        verify(!part(page, "viewLogsButton").enabled)
        compare(part(page, "viewLogsButtonText").color, Qt.color("#313741"))
        verify(!part(page, "metricsComboBox").enabled)
        verify(!part(page, "timeframeComboBox").enabled)
        verify(!part(page, "rttChart").visible)
        verify(!part(page, "chartCaption").visible)
        verify(!part(page, "serversCardLayout").visible)
        compare(part(page, "emptyStatePanel").height, row.factor < 1 ? 431 * 0.66 : 431)
        compare(part(page, "emptyStateRealTime").noResultText, "Monitoring disabled")
        compare(part(page, "ipAddressValue").text, "203.0.113.9")
        mouseMove(part(page, "viewLogsButton"))
        compare(findChild(part(page, "viewLogsButton"), "hoverFill").opacity, 0)
    }

    function test_switchResetsTheMetric() {
        const page = openPage(false)
        toggleMonitoring(page)
        verify(DiagnosticsController.enabled)
        compare(lastTrack("na_real_time_server_monitor_toggle"), { enabled: true })
        tryCompare(part(page, "monitoringPanel"), "height", 285)
        settle(page)
        verify(part(page, "serversCardLayout").visible)
        compare(shownSeries(page), of("Internet", allMetrics))
        choose(part(page, "metricsComboBox"), 1)
        compare(shownSeries(page), of("Internet", ["jitter"]))
        settle(page)
        toggleMonitoring(page)
        verify(!DiagnosticsController.enabled)
        compare(lastTrack("na_real_time_server_monitor_toggle"), { enabled: false })
        compare(part(page, "metricsComboBox").currentIndex, 0, "back to All metrics")
        compare(shownSeries(page), [])
        settle(page)
        toggleMonitoring(page)
        compare(shownSeries(page), of("Internet", allMetrics), "every metric of the selected server")
    }

    function test_enableLink() {
        const page = openPage(false)
        part(page, "emptyStateRealTime").linkActivatedAction()
        verify(part(page, "serverMonitoringSwitch").checked)
        verify(DiagnosticsController.enabled)
        compare(lastTrack("na_real_time_server_monitor_toggle"), { enabled: true })
        verify(!part(page, "emptyStatePanel").visible)
        verify(part(page, "serversCardLayout").visible)
    }

    // --- Metric, time frame and server buttons --------------------------------

    function test_metric_data() {
        return [
            { tag: "all", index: 0, value: "all", metrics: ["latency", "latency", "jitter", "packetLoss"] },
            { tag: "jitter", index: 1, value: "jitter", metrics: ["jitter"] },
            { tag: "latency", index: 2, value: "latency", metrics: ["latency", "latency"] },
            { tag: "packet loss", index: 3, value: "packetLoss", metrics: ["packetLoss"] }
        ]
    }

    function test_metric(row) {
        const page = openPage(true)
        const box = part(page, "metricsComboBox")
        choose(box, row.index)
        compare(shownSeries(page), of("Internet", row.metrics))
        compare(part(page, "rttChart").lastMetric, row.value)
        compare(lastTrack("na_real_time_select_metrics"), { metric: row.value })
        // Again: applied and reported again.
        AppController.clearCalls()
        choose(box, row.index)
        compare(lastTrack("na_real_time_select_metrics"), { metric: row.value })
        // Another server keeps the metric.
        mouseClick(serverButton(page, 1))
        compare(shownSeries(page), of("Gateway", row.metrics))
    }

    function test_timeframe() {
        const page = openPage(true)
        const controller = chartController(page)
        compare(controller.visibleDatapoints, 1)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'visibleDatapointsChanged' }", test)
        spy.target = controller
        const box = part(page, "timeframeComboBox")
        choose(box, 3)
        compare(controller.visibleDatapoints, 30)
        compare(spy.count, 1)
        choose(box, 3)
        compare(spy.count, 1, "the same time frame again does nothing")
        choose(box, 1)
        compare(controller.visibleDatapoints, 5)
        compare(AppController.calls.filter(c => c.name === "track").length, 0, "no event")
    }

    // A language switch makes the boxes' lists anew: they keep the metric
    // and the time frame the chart shows.
    function test_choicesOutlastALanguageSwitch() {
        const page = openPage(true)
        const metrics = part(page, "metricsComboBox")
        const timeframe = part(page, "timeframeComboBox")
        choose(metrics, 3)
        choose(timeframe, 2)
        compare(chartController(page).visibleDatapoints, 15)
        AppController.applicationLanguage = "pt_BR"
        compare(metrics.currentIndex, 3)
        compare(metrics.currentValue, "packetLoss")
        compare(part(page, "rttChart").lastMetric, "packetLoss")
        compare(timeframe.currentIndex, 2)
        compare(chartController(page).visibleDatapoints, 15)
        AppController.applicationLanguage = "en_US"
        compare(metrics.currentIndex, 3)
        compare(timeframe.currentIndex, 2)
    }

    function test_serverButtons() {
        const page = openPage(true)
        const group = part(page, "serversButtonGroup")
        const gateway = serverButton(page, 1)
        verify(serverButton(page, 0).checked)
        mouseClick(gateway)
        compare(group.checkedIndex, 1)
        verify(gateway.checked)
        verify(!serverButton(page, 0).checked)
        compare(lastTrack("na_real_time_server_selection"), { server: "Gateway" })
        compare(shownSeries(page), of("Gateway", allMetrics))
        AppController.clearCalls()
        mouseClick(gateway)
        verify(gateway.checked, "the selected one stays selected")
        compare(lastTrack("na_real_time_server_selection"), { server: "Gateway" })
        compare(shownSeries(page), of("Gateway", allMetrics))
        // Looks: selected pill and label.
        compare(findChild(gateway, "background").color, Qt.color("#191D24"))
        compare(findChild(gateway, "rootText").color, Qt.color("#EBECED"))
        compare(findChild(serverButton(page, 0), "background").color, Qt.color("transparent"))
        compare(findChild(serverButton(page, 0), "rootText").color, Qt.color("#878D97"))
    }

    function test_buttonTooltipAtTheCap_data() {
        return [
            { tag: "fits", host: "10.1.2.3", capped: false },
            { tag: "capped at 250", host: "very-long-host-name-of-a-game-server.eu-central.example.net", capped: true }
        ]
    }

    function test_buttonTooltipAtTheCap(row) {
        DiagnosticsController.restoreCustomServer(row.host, "ICMP")
        const page = openPage(true)
        const button = serverButton(page, 3)
        verify(button.visible, "a restored host's button shows")
        compare(button.width === 250, row.capped)
        mouseMove(button, 5, button.height / 2)
        tryVerify(() => button.hovered)
        compare(findChild(button, "serverButtonToolTip").visible, row.capped)
        compare(findChild(button, "rootText").truncated, row.capped)
    }

    // The caption row with a custom host's button, beside the open sidebar
    // as in the window: the unit caption's text, the buttons and the legend
    // each keep to their own place, inside the row.
    function test_captionRoom_data() {
        const rows = []
        for (const language of ["en_US", "ru_RU", "pseudo"]) {
            for (const factor of [1, 0.75])
                rows.push({ tag: language + " " + factor, language: language, factor: factor })
        }
        rows.push({ tag: "capped name, ru_RU 0.75", language: "ru_RU", factor: 0.75,
                    host: "very-long-host-name-of-a-game-server.eu-central.example.net" })
        return rows
    }

    function test_captionRoom(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        const host = row.host || "game.example.net"
        DiagnosticsController.restoreCustomServer(host, "UDP")
        DiagnosticsController.enabled = true
        const page = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(page)
        DiagnosticsController.server(host).answer(30)
        const caption = part(page, "chartCaption")
        waitForItemPolished(caption)
        waitForRendering(page)
        const rowRect = pageRect(page, caption)
        const legend = pageRect(page, part(page, "packetLossText"))
        const legendEnd = legend.x + part(page, "packetLossText").contentWidth
        const buttons = pageRect(page, part(page, "serverButtonsRow"))
        const unit = part(page, "unitCaption")
        const unitRect = pageRect(page, unit)
        const textStart = unitRect.x + unitRect.width - unit.contentWidth
        verify(serverButton(page, 3).visible)
        verify(buttons.x >= legendEnd - 0.5, "the buttons start after the legend (" + buttons.x + " < " + legendEnd + ")")
        verify(textStart >= buttons.x + buttons.width - 0.5,
               "the unit caption starts after the buttons (" + textStart + " < " + (buttons.x + buttons.width) + ")")
        verify(unitRect.x + unitRect.width <= rowRect.x + rowRect.width + 0.5, "the unit caption ends inside the row")
        const last = serverButton(page, 3)
        verify(last.x + last.width <= part(page, "serverButtonsRow").width + 0.5,
               "the host's button inside its row (" + last.x + " + " + last.width + " > "
               + part(page, "serverButtonsRow").width + ")")
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(part(page, "monitoringPanel"),
                                          "RealTimeCaption-" + row.tag.replace(/[ ,]+/g, "-")))
    }

    FontMetrics {
        id: timeLabelMetrics
        font.family: "Ubuntu"
        font.pixelSize: 12
    }

    // The chart's axes before any answer show the minute up to now, each
    // tick with a label of its own, and whole values; after answers, and
    // for each time frame, the labels stay distinct, and each has room
    // between its ticks (the chart elides a label wider than that).
    function axisLabels(page) {
        const view = chartView(page)
        const time = view.axisX(view.series(0))
        const value = view.axisY(view.series(0))
        const min = time.min.getTime()
        const max = time.max.getTime()
        const times = []
        for (let i = 0; i < time.tickCount; ++i)
            times.push(Qt.formatDateTime(new Date(min + i * (max - min) / (time.tickCount - 1)), time.format))
        const spacing = view.plotArea.width / (time.tickCount - 1)
        for (const label of times)
            verify(timeLabelMetrics.advanceWidth(label) + 12 <= spacing,
                   "\"" + label + "\" fits between ticks " + spacing.toFixed(1) + " px apart")
        compare(value.tickType, ValueAxis.TicksDynamic, "ticks at a step of their own")
        verify(value.tickInterval >= 1 && Number.isInteger(value.tickInterval), "a whole step")
        const values = []
        for (let v = value.tickAnchor; v <= value.max; v += value.tickInterval)
            values.push(String(Math.trunc(v)))
        return { min: min, max: max, times: times, values: values }
    }

    function distinct(list) {
        return new Set(list).size === list.length
    }

    function test_axesBeforeAndAfterTheFirstAnswer_data() {
        return [
            { tag: "en_US 1", language: "en_US", factor: 1 },
            { tag: "en_US 0.75", language: "en_US", factor: 0.75 },
            { tag: "ru_RU 1", language: "ru_RU", factor: 1 },
            { tag: "ru_RU 0.75", language: "ru_RU", factor: 0.75 }
        ]
    }

    function test_axesBeforeAndAfterTheFirstAnswer(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        DiagnosticsController.enabled = true
        const before = Date.now()
        const page = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(page)
        settle(page)
        const shot = state => {
            if (Harness.platform === "xcb") {
                waitForRendering(page)
                verify(Harness.saveScreenshot(part(page, "monitoringPanel"),
                                              "RealTimeChart-" + state + "-" + row.language + "-" + row.factor))
            }
        }
        let labels = axisLabels(page)
        verify(labels.max >= before - 1000 && labels.max <= Date.now() + 1000,
               "the window ends now (" + new Date(labels.max) + ")")
        compare(labels.max - labels.min, 60000)
        verify(labels.times.length >= 2)
        verify(distinct(labels.times), "time labels " + labels.times)
        compare(labels.values, ["0", "1"])
        shot("before-answers")
        for (const [index, minutes] of [[0, 1], [1, 5], [2, 15], [3, 30]]) {
            choose(part(page, "timeframeComboBox"), index)
            labels = axisLabels(page)
            compare(labels.max - labels.min, minutes * 60000)
            verify(distinct(labels.times), minutes + " min: " + labels.times)
        }
        choose(part(page, "timeframeComboBox"), 0)
        const internet = DiagnosticsController.server(internetHost)
        const now = Date.now()
        for (let i = 20; i >= 0; --i)
            internet.answer(40 + (i * 7) % 23, now - i * 1000)
        tryVerify(() => chartController(page).yAxisMax > 40)
        labels = axisLabels(page)
        verify(Math.abs(labels.max - now) < 1000)
        verify(distinct(labels.times), "time labels " + labels.times)
        verify(distinct(labels.values), "value labels " + labels.values)
        verify(labels.values.length >= 3 && labels.values.length <= 6, "value labels " + labels.values)
        // The labels keep their 12 px in the small window: the plot keeps a
        // line for each (not a strip of elided ones), and the panel grows
        // to hold the chart and its caption.
        const plot = chartView(page).plotArea
        verify(plot.height >= labels.values.length * 16, "plot " + plot.height + " high for " + labels.values)
        const panel = part(page, "monitoringPanel")
        const caption = part(page, "chartCaption")
        verify(caption.mapToItem(panel, 0, caption.height).y <= panel.height, "the caption inside the panel")
        shot("answers")
        // Unreachable two ways, read one way: no gateway found, a region
        // that loses every probe.
        DiagnosticsController.server("gateway").emitUnreacheable()
        const cloud = DiagnosticsController.server(DiagnosticsController.awsEndpoint)
        for (let i = 0; i < 3; ++i)
            cloud.lose()
        compare(figures(part(page, "gatewayCard"))[3], "100.00 %")
        compare(figures(part(page, "cloudCard"))[3], "100.00 %")
        shot("unreachable")
    }

    // --- The user's host ---------------------------------------------------------

    function openForm(page) {
        mouseClick(part(page, "addServerRectangleButton"))
        verify(!part(page, "addServerRectangle").visible)
        verify(part(page, "addServerDataRectangle").visible)
        settle(page)
        return part(page, "serverIPTextField")
    }

    // Lets the layouts place what a step showed or hid.
    function settle(page) {
        waitForItemPolished(part(page, "serversCardLayout"))
        waitForItemPolished(part(page, "chartCaption"))
        waitForRendering(page)
    }

    // An item's rectangle in the page's coordinates.
    function pageRect(page, item) {
        const origin = item.mapToItem(page, 0, 0)
        return { x: origin.x, y: origin.y, width: item.width, height: item.height }
    }

    // The cards' row laid out side by side on the page, none over another,
    // each with room, all inside the row.
    function checkRow(page, names) {
        const row = pageRect(page, part(page, "serversCardLayout"))
        let right = row.x - 0.5
        for (const name of names) {
            const item = part(page, name)
            verify(item.visible, name)
            const rect = pageRect(page, item)
            verify(rect.width > 50, name + " has room (" + rect.width + ")")
            verify(rect.x >= right, name + " starts after the one before it (" + rect.x + " < " + right + ")")
            verify(Math.abs(rect.y - row.y) < 0.5 && Math.abs(rect.height - row.height) < 0.5,
                   name + " fills the row's height")
            right = rect.x + rect.width
        }
        verify(right <= row.x + row.width + 0.5, "the last one ends inside the row")
    }

    // However the page was reached (from the side bar with either tab
    // remembered, or by a scan's "Continue", which opens it on the scanner
    // tab), and after the user's host was deleted, the cards of the
    // real-time tab and the add-server form sit side by side once the tab
    // is shown, at both window sizes; the form takes the keyboard.
    function test_cardsAndFormInPlace_data() {
        const rows = [
            { tag: "opened on this tab", data: {}, tab: 1 },
            { tag: "opened on the scanner tab", data: {}, tab: 0 },
            { tag: "opened by a scan's Continue",
              data: { dnsTest: true, scannerTabState: "resultsPage", isScannerRunning: true }, tab: 0 },
            { tag: "the user's host deleted", data: {}, tab: 1, custom: true },
            { tag: "opened by a scan's Continue, ru_RU", language: "ru_RU",
              data: { dnsTest: true, scannerTabState: "resultsPage", isScannerRunning: true }, tab: 0 },
            { tag: "the user's host deleted, ru_RU", language: "ru_RU", data: {}, tab: 1, custom: true }
        ]
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.tag + " " + factor, factor: factor }))
        }
        return all
    }

    function test_cardsAndFormInPlace(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language || "en_US"
        DiagnosticsController.enabled = true
        AppController.scannerModalShownFlag = true
        ScannerController.reset()
        if (row.custom)
            DiagnosticsController.restoreCustomServer("198.51.100.7", "TCP")
        main.currentTabIndexDiagnosticsPage = row.tab
        const page = createTemporaryObject(pageComponent, main.contentItem, row.data)
        verify(page)
        if (row.data.isScannerRunning) {
            const loader = part(page, "scannerRunningModal")
            tryCompare(loader.item, "opened", true)
            ScannerController.completeTest(Records.dns())
            mouseClick(part(loader.item.contentItem, "viewResultsButton"))
            tryCompare(loader, "active", false)
        }
        main.currentTabIndexDiagnosticsPage = 1
        // No wait for a frame or a polish: the row holds as soon as the tab shows.
        if (row.custom) {
            DiagnosticsController.server("198.51.100.7").answer(20)
            checkRow(page, ["internetCard", "gatewayCard", "cloudCardLoader", "userServerCardLoader"])
            verify(!part(page, "addServerRectangle").visible)
            mouseClick(part(part(page, "userCard"), "deleteServerButtonMouseArea"))
        }
        checkRow(page, ["internetCard", "gatewayCard", "cloudCardLoader", "addServerRectangle"])
        mouseClick(part(page, "addServerRectangleButton"))
        checkRow(page, ["internetCard", "gatewayCard", "cloudCardLoader", "addServerDataRectangle"])
        // The form's rows, one below the other inside it.
        const form = pageRect(page, part(page, "addServerDataRectangle"))
        let bottom = form.y
        for (const name of ["serverProtocolCombobox", "serverIPTextField", "addServerButton"]) {
            const rect = pageRect(page, part(page, name))
            verify(rect.y >= bottom && rect.height >= 36 * row.factor, name + " below the row before it")
            verify(rect.x > form.x && rect.x + rect.width < form.x + form.width, name + " inside the form")
            bottom = rect.y + rect.height
        }
        verify(bottom <= form.y + form.height, "the form holds its rows")
        const field = part(page, "serverIPTextField")
        mouseClick(field)
        verify(field.activeFocus, "the field takes the keyboard")
        // The host's caption does not move the button.
        const button = pageRect(page, part(page, "addServerButton"))
        field.text = "198.51.100.8"
        compare(pageRect(page, part(page, "addServerButton")).y, button.y)
        if (Harness.platform === "xcb") {
            tryVerify(() => main.contentItem.width === 1440 * row.factor)
            waitForRendering(page)
            verify(Harness.saveScreenshot(page, "RealTimeForm-" + row.tag.replace(/[ ',]+/g, "-")))
        }
    }

    function test_tileLooks() {
        const page = openPage(true)
        const tile = part(page, "addServerRectangle")
        verify(tile.visible)
        compare(tile.border.width, 2)
        compare(tile.color, Qt.color("transparent"))
        compare(part(page, "addServerCircle").color, Qt.color("#191D24"))
        mouseMove(tile, 20, 20)
        tryCompare(tile, "rectangleHovered", true)
        compare(tile.border.width, 0)
        compare(tile.color, Qt.color("#111317"))
        compare(part(page, "addServerCircle").color, Qt.color("#242933"))
    }

    function test_inputRule() {
        const page = openPage(true)
        const field = openForm(page)
        field.forceActiveFocus()
        for (const c of "*|\"<>[]{}_,`\\()';@&$")
            keyClick(c)
        // No key for it: put in at the cursor, as an input method would.
        field.insert(field.cursorPosition, "Ç")
        compare(field.text, "", "each of the 21 refused")
        verify(!part(page, "addServerButton").enabled)
        compare(findChild(part(page, "addServerButton"), "addServerButtonText").color, Qt.color("#313741"))
        for (const c of "a1.b-:/ ")
            keyClick(c)
        compare(field.text, "a1.b-:/ ")
        verify(part(page, "addServerButton").enabled)
        verify(part(page, "hostCaption").visible)
        compare(field.topPadding, 16)
    }

    function test_lengthCap() {
        const page = openPage(true)
        const field = openForm(page)
        field.forceActiveFocus()
        // 80 characters pasted into the empty field: the first 63 stay.
        field.insert(0, "h".repeat(80))
        compare(field.text, "h".repeat(63))
        // A keystroke into the full field is dropped.
        field.cursorPosition = 10
        keyClick("x")
        compare(field.text, "h".repeat(63))
        // A paste in the middle keeps the head of what was pasted.
        field.text = "h".repeat(60)
        field.cursorPosition = 10
        field.insert(10, "ABCDEF")
        compare(field.text, "h".repeat(10) + "ABC" + "h".repeat(50))
    }

    function test_addHost_data() {
        return [
            { tag: "untouched form", method: 0, expected: "ICMP" },
            { tag: "UDP", method: 1, expected: "UDP" },
            { tag: "TCP", method: 2, expected: "TCP" }
        ]
    }

    function test_addHost(row) {
        const page = openPage(true)
        const field = openForm(page)
        const box = part(page, "serverProtocolCombobox")
        if (row.method > 0)
            choose(box, row.method)
        compare(box.getMethod(), row.expected)
        field.text = "198.51.100.7"
        mouseClick(part(page, "addServerButton"))
        compare(page.serverData.length, 4)
        compare(page.serverData[3], { serverName: "198.51.100.7", color: "#CEF953", server: "198.51.100.7",
                                      pingMethod: row.expected, visible: false })
        compare(DiagnosticsController.lastArgs("addServer"), ["198.51.100.7", row.expected, true])
        compare(DiagnosticsController.savedCustomServers, [{ host: "198.51.100.7", method: row.expected }])
        compare(lastTrack("na_real_time_add_server"), { protocol: row.expected, host: "198.51.100.7" })
        compare(field.text, "")
        verify(!part(page, "addServerDataRectangle").visible)
        verify(!part(page, "addServerRectangle").visible)
        verify(part(page, "userServerCardLoader").active)
        const card = part(page, "userCard")
        verify(part(card, "loadingLogoContainer").visible, "waiting for the host")
        compare(part(card, "serverProtocol").text, row.expected)
        compare(box.currentIndex, row.method, "the method stays chosen")
        // The button is there but hidden until the host answers.
        verify(!serverButton(page, 3).visible)
    }

    function test_duplicateHost_data() {
        return [
            { tag: "gateway word", host: "gateway", refused: true },
            { tag: "internet host", host: "internet", refused: true },
            { tag: "cloud placeholder", host: "amazonaws", refused: true },
            { tag: "region monitored", host: "aws", refused: true },
            { tag: "other case", host: "Gateway", refused: false },
            { tag: "leading space", host: " gateway", refused: false }
        ]
    }

    function test_duplicateHost(row) {
        const page = openPage(true)
        const field = openForm(page)
        const host = row.host === "internet" ? internetHost : row.host === "aws" ? DiagnosticsController.awsEndpoint
                                                                                : row.host
        field.text = host
        mouseClick(part(page, "addServerButton"))
        compare(part(page, "addServerErrorContainer").visible, row.refused)
        if (!row.refused) {
            compare(page.serverData.length, 4)
            return
        }
        compare(page.serverData.length, 3)
        verify(!part(page, "addServerDataRectangle").visible)
        verify(!part(page, "addServerRectangle").visible)
        compare(field.text, host, "the text stays")
        compare(DiagnosticsController.callCount("addServer"), 3, "only the three cards'")
        compare(lastTrack("na_real_time_add_server"), undefined)
        // "Try again" reopens an empty form.
        const link = part(page, "tryAgainText")
        mouseMove(link, 5, 5)
        tryCompare(part(page, "linkHoverHandler"), "hovered", true)
        compare(link.linkColor, Qt.color("#EC4046"))
        link.linkActivated("#")
        verify(!part(page, "addServerErrorContainer").visible)
        verify(part(page, "addServerDataRectangle").visible)
        compare(field.text, "")
    }

    function test_restoredHost() {
        DiagnosticsController.restoreCustomServer("<i>restored</i>.example", "UDP")
        const page = openPage(true)
        compare(page.serverData.length, 4)
        compare(page.serverData[3], { serverName: "<i>restored</i>.example", color: "#CEF953",
                                      server: "<i>restored</i>.example", pingMethod: "UDP" })
        verify(!part(page, "addServerRectangle").visible)
        verify(!part(page, "addServerDataRectangle").visible)
        verify(part(page, "userServerCardLoader").active)
        const card = part(page, "userCard")
        // The host shows as it is written, on the card and the button.
        compare(part(card, "serverNameLabel").text, "<i>restored</i>.example")
        compare(part(card, "serverNameLabel").textFormat, Text.PlainText)
        compare(findChild(serverButton(page, 3), "rootText").textFormat, Text.PlainText)
        verify(serverButton(page, 3).visible)
        compare(DiagnosticsController.callCount("addServer"), 4)
    }

    function test_firstAnswerSelectsTheHost_data() {
        return [
            { tag: "31 ms", rtt: 31 },
            { tag: "0 ms, a host on the local network", rtt: 0 }
        ]
    }

    function test_firstAnswerSelectsTheHost(row) {
        const page = openPage(true)
        const field = openForm(page)
        field.text = "198.51.100.7"
        mouseClick(part(page, "addServerButton"))
        const server = DiagnosticsController.server("198.51.100.7")
        const group = part(page, "serversButtonGroup")
        // The new card's first update, before any answer: the first
        // server again.
        compare(group.checkedIndex, 0)
        server.lose()
        compare(group.checkedIndex, 0)
        compare(shownSeries(page), of("Internet", allMetrics))
        verify(part(part(page, "userCard"), "loadingLogoContainer").visible)
        // It answers: its button shows, selected, with its series.
        server.answer(row.rtt)
        const card = part(page, "userCard")
        verify(part(card, "serverCardContainer").visible)
        verify(!part(card, "loadingLogoContainer").visible)
        compare(group.checkedIndex, 3)
        compare(page.serverData[3].visible, true)
        verify(serverButton(page, 3).visible)
        verify(serverButton(page, 3).checked)
        compare(shownSeries(page), of("198.51.100.7", allMetrics))
        // Later answers leave the buttons alone.
        settle(page)
        mouseClick(serverButton(page, 1))
        compare(group.checkedIndex, 1)
        server.answer(33)
        compare(group.checkedIndex, 1)
    }

    function test_unreachableHost() {
        const page = openPage(true)
        const field = openForm(page)
        field.text = "unreachable.example"
        mouseClick(part(page, "addServerButton"))
        const server = DiagnosticsController.server("unreachable.example")
        server.lose()
        server.lose()
        server.lose()
        compare(main.toastCalls.length, 1)
        compare(main.toastCalls[0].contentString, "Something went wrong!")
        compare([main.toastCalls[0].severity, main.toastCalls[0].autohideTimeoutSec, main.toastCalls[0].isSnackBar,
                 main.toastCalls[0].buttonMessage, main.toastCalls[0].auxMessage],
                ["error", 7, true, "", "Unable to add this server. Please try again or contact support."])
        compare(page.serverData.length, 3)
        compare(DiagnosticsController.lastArgs("removeServer"), ["unreachable.example"])
        compare(DiagnosticsController.savedCustomServers, [])
        verify(!part(page, "userServerCardLoader").active)
        verify(part(page, "addServerRectangle").visible)
        compare(part(page, "serversButtonGroup").checkedIndex, 0)
        compare(shownSeries(page), of("Internet", allMetrics))
    }

    function test_deleteHost() {
        DiagnosticsController.restoreCustomServer("198.51.100.7", "TCP")
        const page = openPage(true)
        DiagnosticsController.server("198.51.100.7").answer(20)
        settle(page)
        mouseClick(part(part(page, "userCard"), "deleteServerButtonMouseArea"))
        compare(page.serverData.length, 3)
        verify(part(page, "addServerRectangle").visible)
        verify(!part(page, "userServerCardLoader").active)
        compare(DiagnosticsController.callCount("removeServer"), 1)
        tryCompare(chartView(page), "count", 12, 1000, "the card's series went with it")
        part(page, "serversCardLayout").removeCustomServer()
        compare(DiagnosticsController.callCount("removeServer"), 1, "nothing more to remove")
        compare(page.serverData.length, 3)
    }

    // --- Cards --------------------------------------------------------------------

    function test_cardParts_data() {
        return [
            { tag: "internet", card: "internetCard", picker: false, user: false },
            { tag: "gateway", card: "gatewayCard", picker: false, user: false },
            { tag: "cloud", card: "cloudCard", picker: true, user: false },
            { tag: "user", card: "userCard", picker: false, user: true }
        ]
    }

    function test_cardParts(row) {
        DiagnosticsController.restoreCustomServer("198.51.100.7", "TCP")
        const page = openPage(true)
        DiagnosticsController.server("198.51.100.7").answer(20)
        const card = part(page, row.card)
        compare(part(card, "regionPickerLoader").active, row.picker)
        compare(part(card, "serverProtocol").visible, row.user)
        compare(part(card, "deleteServerButton").visible, row.user)
        compare(part(card, "serverColorIndicator").color, Qt.color(page.serverData[card.itemIndex].color))
        compare(card.series.length, 4)
        compare(card.series.map(s => s.metric), ["latency", "latency", "jitter", "packetLoss"])
        compare(card.series.map(s => s.name), [card.serverName, card.serverName, card.serverName, card.serverName])
        compare(card.series[0].opacity, 0.1)
        compare(card.series[3].markerSize, 15)
    }

    function figures(card) {
        const values = []
        for (const side of ["leftFigures", "rightFigures"]) {
            const column = findChild(card, side)
            for (let i = 0; i < column.children.length; ++i) {
                const row = column.children[i]
                if (row.objectName === "figureRow")
                    values.push(row.value)
            }
        }
        return values
    }

    function test_cardFigures() {
        const page = openPage(true)
        const card = part(page, "internetCard")
        const server = DiagnosticsController.server(internetHost)
        verify(part(card, "serverCardContainer").visible, "at once, without a signal")
        server.setFigures({ replies: 7, avgPing: 42, minPing: 30, maxPing: 61, lostPackets: 1, minJitter: 2,
                            avgJitter: 4, maxJitter: 9, spikes: 3 })
        server.setFigures({ packetLossPerc: 12.5 })
        compare(figures(card), ["42 ms", "30 ms", "61 ms", "12.50 %", "4 ms", "2 ms", "9 ms", "3"])
        server.setFigures({ spikes: -1 })
        server.setFigures({ packetLossPerc: 100 })
        compare(figures(card), ["42 ms", "30 ms", "61 ms", "100.00 %", "4 ms", "2 ms", "9 ms", "0"])
        // Hidden and shown again: the server's figures at once, not zeros.
        main.currentTabIndexDiagnosticsPage = 2
        main.currentTabIndexDiagnosticsPage = 1
        compare(figures(card), ["42 ms", "30 ms", "61 ms", "100.00 %", "4 ms", "2 ms", "9 ms", "0"])
        server.answer(50)
        compare(figures(card)[0], server.avgPing + " ms")
    }

    // No answer is not 0 ms. An unreachable host reads as a total loss
    // whether its probes were lost or none could be sent (the gateway is
    // never found, the name does not resolve: "u"), on every showing of
    // the card; before any outcome there is no rate.
    function test_cardWithoutAnswers_data() {
        return [
            { tag: "nothing yet", card: "gatewayCard", host: "gateway", answers: [],
              shown: ["-", "-", "-", "-", "-", "-", "-", "0"] },
            { tag: "gateway never found", card: "gatewayCard", host: "gateway", answers: ["u"],
              shown: ["-", "-", "-", "100.00 %", "-", "-", "-", "0"] },
            { tag: "name never resolves", card: "internetCard", host: internetHost, answers: ["u"],
              shown: ["-", "-", "-", "100.00 %", "-", "-", "-", "0"] },
            { tag: "never answers", card: "internetCard", host: internetHost, answers: [-1, -1, -1, -1],
              shown: ["-", "-", "-", "100.00 %", "-", "-", "-", "0"] },
            { tag: "two losses, not yet unreachable", card: "internetCard", host: internetHost, answers: [-1, -1],
              shown: ["-", "-", "-", "100.00 %", "-", "-", "-", "0"] },
            { tag: "unreachable, then an answer", card: "gatewayCard", host: "gateway", answers: ["u", 4],
              shown: ["4 ms", "4 ms", "4 ms", "0.00 %", "-", "-", "-", "0"] },
            { tag: "one answer, lost after", card: "gatewayCard", host: "gateway", answers: [3, -1, -1, -1],
              shown: ["3 ms", "3 ms", "3 ms", "75.00 %", "-", "-", "-", "0"] },
            { tag: "answers of 0 ms", card: "gatewayCard", host: "gateway", answers: [0, 0],
              shown: ["0 ms", "0 ms", "0 ms", "0.00 %", "0 ms", "0 ms", "0 ms", "0"] }
        ]
    }

    function test_cardWithoutAnswers(row) {
        const page = openPage(true)
        const card = part(page, row.card)
        const server = DiagnosticsController.server(row.host)
        for (const rtt of row.answers) {
            if (rtt === "u")
                server.emitUnreacheable()
            else if (rtt < 0)
                server.lose()
            else
                server.answer(rtt)
        }
        compare(figures(card), row.shown)
        // Another tab and back, another page and back, the switch off and
        // on (a new run: nothing has come back yet).
        main.currentTabIndexDiagnosticsPage = 2
        main.currentTabIndexDiagnosticsPage = 1
        compare(figures(card), row.shown, "the tab shown again")
        const again = openPage(true)
        const cardAgain = part(again, row.card)
        compare(figures(cardAgain), row.shown, "a page made anew")
        if (row.answers.indexOf(-1) >= 0) {
            server.lose()
            verify(figures(cardAgain)[3] !== "0.00 %", "each loss")
        }
        again.destroy()
        settle(page)
        toggleMonitoring(page)
        settle(page)
        toggleMonitoring(page)
        verify(server.started)
        compare(figures(card), ["-", "-", "-", "-", "-", "-", "-", "0"], "a new run")
        server.lose()
        compare(figures(card), ["-", "-", "-", "100.00 %", "-", "-", "-", "0"], "a new run's first loss")
    }

    // Four cards in the page area beside the open sidebar: every card's
    // header and figures stay inside its margins, the right column too.
    function test_cardsFitBesideTheSidebar_data() {
        return [
            { tag: "1440 wide", factor: 1, language: "en_US" },
            { tag: "1080 wide", factor: 0.75, language: "en_US" },
            { tag: "1440 wide, longer texts", factor: 1, language: "pseudo" },
            { tag: "1080 wide, longer texts", factor: 0.75, language: "pseudo" }
        ]
    }

    function test_cardsFitBesideTheSidebar(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        DiagnosticsController.restoreCustomServer("198.51.100.7", "TCP")
        DiagnosticsController.enabled = true
        const page = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(page)
        compare(main.sidebar.state, "open")
        const custom = DiagnosticsController.server("198.51.100.7")
        custom.answer(112)
        custom.answer(140)
        DiagnosticsController.server(internetHost).answer(27)
        settle(page)
        for (const name of ["internetCard", "gatewayCard", "cloudCard", "userCard"]) {
            const card = part(page, name)
            const container = part(card, "serverCardContainer")
            waitForItemPolished(container)
            const right = part(card, "rightFigures")
            waitForItemPolished(right.parent)
            for (let i = 0; i < container.children.length; ++i)
                verify(container.children[i].width <= container.width + 0.5, name + ": row " + i + " inside the card")
            verify(right.x + right.width <= container.width + 0.5, name + ": the right column inside the card")
            for (const side of ["leftFigures", "rightFigures"]) {
                const column = part(card, side)
                for (let i = 0; i < column.children.length; ++i)
                    verify(column.children[i].width <= column.width + 0.5, name + ": " + side + " row " + i)
            }
        }
    }

    // The cards' titles, row labels and figures are whole at both sizes in
    // English and Russian, whose "Потеря пакетов" and "Процент" are wider
    // than a column's share at 1080: the texts wrap or the column takes
    // the card's spare width, and no figure is cut.
    function test_cardTextsWhole_data() {
        const rows = []
        for (const language of ["en_US", "ru_RU"]) {
            for (const factor of [1, 0.75])
                rows.push({ tag: language + " " + factor, language: language, factor: factor })
        }
        return rows
    }

    function test_cardTextsWhole(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        DiagnosticsController.restoreCustomServer("198.51.100.7", "TCP")
        DiagnosticsController.enabled = true
        const page = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(page)
        const custom = DiagnosticsController.server("198.51.100.7")
        custom.answer(112)
        custom.answer(1140)
        DiagnosticsController.server(internetHost).answer(27)
        settle(page)
        const cut = []
        const walk = (item, card) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.visible && child.truncated === true && child.objectName !== "")
                    cut.push(card + "/" + child.objectName + " \"" + child.text + "\" " + Math.round(child.width)
                             + " of " + Math.ceil(child.implicitWidth))
                walk(child, card)
            }
        }
        for (const name of ["internetCard", "gatewayCard", "cloudCard", "userCard"]) {
            const card = part(page, name)
            const container = part(card, "serverCardContainer")
            waitForItemPolished(container)
            waitForItemPolished(part(card, "rightFigures").parent)
            for (const side of ["leftFigures", "rightFigures"]) {
                const column = part(card, side)
                waitForItemPolished(column)
                walk(column, name)
            }
            // The user's host may be longer than half a card: its tooltip
            // tells it whole. The built-in names are short.
            if (name !== "userCard")
                walk(container.children[0], name)
        }
        if (Harness.platform === "xcb") {
            waitForRendering(page)
            verify(Harness.saveScreenshot(main.contentItem, "RealTimeCards-" + row.language + "-" + row.factor))
        }
        compare(cut.join("; "), "")
    }

    function test_longServerNameTooltip() {
        DiagnosticsController.restoreCustomServer("a-rather-long-host-name.of-a-monitored.server.example", "ICMP")
        const page = openPage(true)
        const card = part(page, "userCard")
        DiagnosticsController.server("a-rather-long-host-name.of-a-monitored.server.example").answer(20)
        const label = part(card, "serverNameLabel")
        verify(label.truncated)
        mouseMove(label, 5, 5)
        tryCompare(part(card, "serverNameHoverHandler"), "hovered", true)
        verify(part(card, "serverNameToolTip").visible)
    }

    // Servers outlive their cards: a card that goes cuts its connections,
    // and a later signal acts on nothing.
    function test_cardsLetGoOfTheirServers() {
        DiagnosticsController.restoreCustomServer("198.51.100.7", "ICMP")
        let page = openPage(true)
        const internet = DiagnosticsController.server(internetHost)
        const custom = DiagnosticsController.server("198.51.100.7")
        compare(internet.connectionCount(), 5)
        compare(custom.connectionCount(), 6)
        page.destroy()
        tryVerify(() => internet.connectionCount() === 0)
        compare(custom.connectionCount(), 0)
        internet.answer(20)
        internet.lose()
        custom.lose()
        custom.emitUnreacheable()
        compare(main.toastCalls.length, 0)
        // A new page gets the same objects back and follows them again.
        page = openPage(true)
        compare(internet.connectionCount(), 5)
        compare(part(page, "userCard").diagnosticServer, custom)
    }

    // --- The cloud region --------------------------------------------------------

    function test_regionSettled_data() {
        return [
            { tag: "nothing stored", stored: "", index: 0, endpoint: "13.52.0.10" },
            { tag: "a row's address", stored: "3.120.0.10", index: 3, endpoint: "3.120.0.10" },
            { tag: "an address no row has", stored: "192.0.2.1", index: 0, endpoint: "13.52.0.10" }
        ]
    }

    function test_regionSettled(row) {
        DiagnosticsController.awsEndpoint = row.stored
        const page = openPage(true)
        compare(DiagnosticsController.awsEndpoint, row.endpoint)
        compare(part(page, "cloudCardLoader").amazonServersCurrentIndex, row.index)
        const picker = part(page, "amazonServersCombobox")
        compare(picker.currentIndex, row.index)
        compare(part(picker, "languageIconSelected").source,
                "qrc:/qt/qml/corvane/content/assets/images/flags/" + page.amazonServersListModel.get(row.index).flag + ".png")
        compare(DiagnosticsController.server(row.endpoint).pingMethod, "ICMP")
    }

    function pick(picker, index) {
        mouseClick(part(picker, "mouseArea"))
        tryCompare(picker.popup, "opened", true)
        const list = picker.popup.contentItem
        tryVerify(() => list.itemAtIndex(index) !== null)
        list.positionViewAtIndex(index, ListView.Center)
        mouseClick(list.itemAtIndex(index))
        tryCompare(picker.popup, "visible", false)
    }

    function test_regionPick_data() {
        return [
            { tag: "another region", pick: 4, accepted: true },
            { tag: "the region in use", pick: 0, accepted: false },
            { tag: "a region the user monitors as a host", pick: 2, accepted: false, custom: "3.248.0.10" }
        ]
    }

    function test_regionPick(row) {
        if (row.custom)
            DiagnosticsController.restoreCustomServer(row.custom, "ICMP")
        const page = openPage(true)
        const server = DiagnosticsController.server("13.52.0.10")
        const picker = part(page, "amazonServersCombobox")
        server.answer(80)
        pick(picker, row.pick)
        const model = page.amazonServersListModel
        compare(DiagnosticsController.lastArgs("changeServerHost"), ["13.52.0.10", model.get(row.pick).AWSEndpoint])
        compare(picker.currentIndex, row.pick, "the picker shows the pick either way")
        if (row.accepted) {
            compare(DiagnosticsController.awsEndpoint, model.get(row.pick).AWSEndpoint)
            compare(part(page, "cloudCardLoader").amazonServersCurrentIndex, row.pick)
            compare(lastTrack("na_real_time_aws_region"), { region: "Tokyo / ap-northeast-1" })
            compare(server.host, model.get(row.pick).AWSEndpoint, "the same object probes the new region")
            compare(server.avgPing, 0, "its figures start again")
            compare(part(page, "cloudCard").diagnosticServer, server)
            compare(findChild(picker, "continentText").text, "AS")
        } else {
            compare(DiagnosticsController.awsEndpoint, "13.52.0.10")
            compare(part(page, "cloudCardLoader").amazonServersCurrentIndex, 0)
            compare(lastTrack("na_real_time_aws_region"), undefined)
            compare(server.host, "13.52.0.10")
        }
    }

    function test_pickerPopupWidth_data() {
        const rows = []
        for (const [language, large, small] of [["ru_RU", 290, 270], ["pt_BR", 230, 215], ["es_ES", 230, 215],
                                                ["en_US", 200, 181], ["vi_VN", 200, 181]]) {
            rows.push({ tag: language + " 1", language: language, factor: 1, width: large })
            rows.push({ tag: language + " 0.75", language: language, factor: 0.75, width: small })
        }
        return rows
    }

    function test_pickerPopupWidth(row) {
        AppController.applicationLanguage = row.language
        main.resizeAspectRatio = row.factor
        const page = openPage(true)
        const picker = part(page, "amazonServersCombobox")
        compare(picker.popup.width, row.width)
        mouseClick(part(picker, "mouseArea"))
        tryCompare(picker.popup, "opened", true)
        compare(picker.popup.contentItem.count, 10)
        keyClick(Qt.Key_Escape)
        tryCompare(picker.popup, "visible", false)
    }

    function test_regionList() {
        const page = openPage(false)
        const model = page.amazonServersListModel
        compare(model.count, 10)
        const rows = []
        const endpoints = new Set()
        for (let i = 0; i < model.count; ++i) {
            const r = model.get(i)
            rows.push([r.name, r.flag, r.AWSServer, r.continent].join("|"))
            endpoints.add(r.AWSEndpoint)
            verify(/^\d+\.\d+\.\d+\.\d+$/.test(r.AWSEndpoint), r.AWSEndpoint)
            compare(model.find(r.AWSEndpoint), r)
        }
        compare(endpoints.size, 10, "distinct addresses")
        compare(rows, ["US West|US|N. California / us-west-1|NA", "US East|US|N. Virginia / us-east-1|NA",
                       "Europe West|IE|Ireland / eu-west-1|EU", "Europe Central|DE|Frankfurt / eu-central-1|EU",
                       "Asia Pacific NE|JP|Tokyo / ap-northeast-1|AS", "South America|BR|São Paulo / sa-east-1|SA",
                       "Africa|ZA|Cape Town / af-south-1|AF", "Middle East|BH|Bahrain / me-south-1|ME",
                       "Asia Pacific S|IN|Mumbai / ap-south-1|AS", "Asia Pacific SE|AU|Sydney / ap-southeast-2|AS"])
        for (const miss of ["", undefined, null, " 13.52.0.10", "013.52.0.10", 13])
            compare(model.find(miss), undefined)
    }

    // --- Log ------------------------------------------------------------------------

    function openLog(page) {
        mouseClick(part(page, "viewLogsButton"))
        compare(lastTrack("na_real_time_logs"), {})
        verify(main.overlay)
        const loader = part(page, "logsPopup")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        return loader.item
    }

    function logRows(popup) {
        const list = part(popup.contentItem, "statisticsListView")
        const rows = []
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (row)
                rows.push(row)
        }
        return rows
    }

    function describe(row) {
        const chip = findChild(row, "serverIndicator")
        return [findChild(row, "timeText").text, chip.visible ? findChild(row, "serverNameText").text : "-",
                findChild(row, "messageText").text, findChild(row, "messageText").opacity].join("|")
    }

    function test_emptyLog() {
        const page = openPage(false)
        main.overlay = true
        part(page, "logsPopup").active = true
        const popup = part(page, "logsPopup").item
        tryCompare(popup, "opened", true)
        const list = part(popup.contentItem, "statisticsListView")
        compare(list.count, 0)
        compare(list.height, 0)
        compare(part(popup.contentItem, "verticalScrollBar").policy, ScrollBar.AlwaysOff)
        compare(popup.width, 609)
        compare(popup.height, main.height)
        popup.close()
        tryCompare(part(page, "logsPopup"), "active", false)
        verify(!main.overlay)
    }

    function test_escapeClosesTheLog() {
        const page = openPage(true)
        openLog(page)
        keyClick(Qt.Key_Escape)
        tryCompare(part(page, "logsPopup"), "active", false)
        verify(!main.overlay)
    }

    function test_logLines() {
        DiagnosticsController.restoreCustomServer("198.51.100.7", "ICMP")
        const page = openPage(true)
        DiagnosticsController.appendLog("Spike detected (90 ms)", "3.120.0.10", "01/01/2026  12:00:01")
        DiagnosticsController.appendLog("Gateway: 10.0.0.1", "gateway", "01/01/2026  12:00:02")
        DiagnosticsController.appendLog("Cannot resolve <b>x</b>: Host not found", "198.51.100.7", "01/01/2026  12:00:03")
        DiagnosticsController.appendLog("Packet loss detected", "192.0.2.99", "01/01/2026  12:00:04")
        const popup = openLog(page)
        const rows = logRows(popup)
        compare(rows.length, 5)
        const described = rows.map(describe)
        compare(described.slice(1), ["01/01/2026  12:00:01|Amazon AWS|Spike detected (90 ms)|1",
                                     "01/01/2026  12:00:02|Gateway|Gateway: 10.0.0.1|1",
                                     "01/01/2026  12:00:03|198.51.100.7|Cannot resolve <b>x</b>: Host not found|1",
                                     "01/01/2026  12:00:04|Server removed|Packet loss detected|0.5"])
        // The controller's own line: no chip, drawn dim.
        verify(described[0].endsWith("|-|Monitoring started|0.5"))
        compare(findChild(rows[2], "indicator").color, Qt.color("#22EBDF"))
        compare(findChild(rows[4], "indicator").color, Qt.color("#CEF953"))
        compare(findChild(rows[3], "messageText").textFormat, Text.PlainText)
        // Newest at the top.
        verify(rows[4].y < rows[0].y)
        // Live lines join; a line without time or text does not.
        DiagnosticsController.appendLog("Spike detected (120 ms)", "gateway", "01/01/2026  12:00:05")
        compare(logRows(popup).length, 6)
        DiagnosticsController.announce({ message: "no time", server: "gateway" })
        DiagnosticsController.announce({ time: "01/01/2026  12:00:06", server: "gateway" })
        compare(logRows(popup).length, 6)
        popup.close()
        tryCompare(part(page, "logsPopup"), "active", false)
        // A removed host's lines: "Server removed" at half opacity.
        part(page, "serversCardLayout").removeCustomServer()
        const again = openLog(page)
        const custom = logRows(again).map(describe).filter(d => d.indexOf("Cannot resolve") >= 0)
        compare(custom, ["01/01/2026  12:00:03|Server removed|Cannot resolve <b>x</b>: Host not found|0.5"])
        again.close()
        tryCompare(part(page, "logsPopup"), "active", false)
    }

    // A long message wraps within the popup at both window sizes, and its
    // row grows to hold it.
    function test_longLogLinesWrap_data() {
        return [{ tag: "1440 wide", factor: 1, language: "en_US" }, { tag: "1080 wide", factor: 0.75, language: "en_US" },
                { tag: "1440 wide, ru_RU", factor: 1, language: "ru_RU" },
                { tag: "1080 wide, ru_RU", factor: 0.75, language: "ru_RU" }]
    }

    function test_longLogLinesWrap(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        const page = openPage(true)
        const message = "Cannot resolve a-rather-long-host-name.of-a-monitored.server.example: Host not found"
        DiagnosticsController.appendLog(message, "gateway", "01/01/2026  12:00:03")
        DiagnosticsController.appendLog("Gateway: 10.0.0.1", "gateway", "01/01/2026  12:00:04")
        const popup = openLog(page)
        const list = part(popup.contentItem, "statisticsListView")
        const rows = logRows(popup)
        const longRow = rows.filter(r => findChild(r, "messageText").text === message)[0]
        verify(longRow)
        const text = findChild(longRow, "messageText")
        tryVerify(() => list.height >= list.contentHeight - 0.5, 2000, "the list shows its rows")
        verify(text.lineCount > 1, "wrapped")
        verify(text.mapToItem(list, text.width, 0).x <= list.width, "ends within the log")
        verify(text.contentWidth <= text.width, "drawn within its width")
        verify(longRow.height >= text.contentHeight, "the row holds it")
        for (let i = 1; i < rows.length; ++i)
            verify(rows[i - 1].y + rows[i - 1].height <= rows[i].y + 0.5 || rows[i].y + rows[i].height <= rows[i - 1].y + 0.5,
                   "rows apart")
        if (Harness.platform === "xcb") {
            waitForRendering(popup.contentItem)
            verify(Harness.saveScreenshot(main.contentItem, "RealTimeLog-" + row.language + "-" + row.factor))
        }
        popup.close()
        tryCompare(part(page, "logsPopup"), "active", false)
    }

    function test_longLogScrolls() {
        const page = openPage(true)
        for (let i = 0; i < 60; ++i)
            DiagnosticsController.appendLog("Packet loss detected " + i, "gateway", "01/01/2026  12:00:" + (10 + i % 50))
        const popup = openLog(page)
        const list = part(popup.contentItem, "statisticsListView")
        const area = part(popup.contentItem, "logsArea")
        tryVerify(() => list.contentHeight > list.height)
        compare(list.height, area.height - 48)
        compare(part(popup.contentItem, "verticalScrollBar").policy, ScrollBar.AlwaysOn)
        list.positionViewAtBeginning()
        DiagnosticsController.appendLog("Spike detected (300 ms)", "gateway", "01/01/2026  12:01:00")
        tryVerify(() => list.indexAt(list.width / 2, list.contentY + 2) === list.count - 1, 1000,
                  "the newest line in view at the top")
        popup.close()
        tryCompare(part(page, "logsPopup"), "active", false)
    }
}
