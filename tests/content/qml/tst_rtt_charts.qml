import QtQuick
import QtTest
import QtCharts
import corvane 1.0
import Harness 1.0

// The latency chart, the route ping chart with its legend and time-frame
// selector, against the real chart controller fed by real sample
// generators with samples at chosen times.
HarnessTestCase {
    id: test
    name: "RttCharts"

    property alias resizeAspectRatio: main.resizeAspectRatio

    // 2026-01-01 12:00:00 UTC: the newest sample of most tests.
    readonly property double t0: Date.UTC(2026, 0, 1, 12, 0, 0)

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pingChart
        PingDetailsRttChart {
            x: 0
            y: 80
            width: 800
            height: 260
        }
    }
    Component {
        id: rttChart
        RttChart {
            x: 0
            y: 0
            width: 800
            height: 300
        }
    }
    Component {
        id: legendComponent
        CustomLegend {
            width: 600
            height: 40
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    // The chart's own parts, found by what they declare.
    function part(chart, member) {
        for (let i = 0; i < chart.data.length; ++i) {
            if (chart.data[i][member] !== undefined)
                return chart.data[i]
        }
        return null
    }
    function controllerOf(chart) { return part(chart, "visibleDatapoints") }
    function viewOf(chart) { return part(chart, "msecPerPixel") }
    function legendOf(chart) { return part(chart, "seriesNames") }
    function comboOf(chart) {
        const view = viewOf(chart)
        for (let i = 0; i < view.data.length; ++i) {
            if (view.data[i].textRole === "label")
                return view.data[i]
        }
        return null
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, test, { target: target, signalName: signalName })
    }

    // A generator holding one sample a second from `from` to `to` (ms).
    function generator(value, from, to) {
        const g = Harness.newRttGenerator()
        for (let t = from; t <= to; t += 1000)
            Harness.addRttSample(g, value, t)
        return g
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function test_loads_data() {
        const rows = []
        for (const factor of [1, 0.75]) {
            for (const state of ["empty", "series"])
                rows.push({ tag: state + " " + factor, factor: factor, state: state })
        }
        return rows
    }

    function test_loads(data) {
        main.resizeAspectRatio = data.factor
        const ping = createTemporaryObject(pingChart, main.contentItem)
        verify(ping)
        const latency = createTemporaryObject(rttChart, main.contentItem, { y: 360 })
        verify(latency)
        const legend = createTemporaryObject(legendComponent, main.contentItem, { y: 680 })
        verify(legend)
        if (data.state === "series") {
            const a = generator(30, t0 - 60000, t0)
            const b = generator(55, t0 - 60000, t0)
            ping.createSeries(ChartView.SeriesTypeLine, "Frankfurt <b>#2</b>", a)
            ping.createSeries(ChartView.SeriesTypeLine, "Amsterdam", b)
            latency.createSeries(ChartView.SeriesTypeArea, "Paris", a)
            latency.createSeries(ChartView.SeriesTypeLine, "Paris", a)
            latency.createSeries(ChartView.SeriesTypeScatter, "Paris", b)
            legend.addSeries("Route <i>one</i>", "#4083FF")
            legend.addSeries("", "")
            tryCompare(viewOf(ping).series(0), "count", 61)
        }
        screenshot(ping, "PingDetailsRttChart", data.state)
        screenshot(latency, "RttChart", data.state)
        screenshot(legend, "CustomLegend", data.state)
        const combo = comboOf(ping)
        verify(combo)
        compare(combo.width, 122)
        compare(combo.height, 36)
        compare(combo.displayText, "1 min")
        if (data.state === "series") {
            combo.popup.open()
            tryCompare(combo.popup, "opened", true)
            screenshot(ping, "CustomComboboxPingChart", "open")
            combo.popup.close()
            tryCompare(combo.popup, "visible", false)
        }
    }
    function legendEntries(legend) {
        const row = legend.children[0].contentItem.children[0].children[0]
        const entries = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].markerColor !== undefined)
                entries.push(row.children[i])
        }
        return entries.sort((a, b) => a.index - b.index)
    }

    function test_legendEntryBeforeControllerSeesSeries() {
        const chart = createTemporaryObject(pingChart, main.contentItem)
        const controller = controllerOf(chart)
        const legend = legendOf(chart)
        const seen = []
        const record = () => seen.push(legend.seriesCount)
        controller.xAxisMaxChanged.connect(record)
        chart.createSeries(ChartView.SeriesTypeLine, "Frankfurt", generator(30, t0 - 5000, t0))
        controller.xAxisMaxChanged.disconnect(record)
        verify(seen.length > 0, "the controller placed its window")
        compare(seen[0], 1)
        compare(legend.seriesNames, ["Frankfurt"])
        compare(controller.xAxisMax.getTime(), t0)
        compare(controller.xAxisMin.getTime(), t0 - 60000)
        compare(viewOf(chart).series(0).count, 6)
    }

    function test_removeAllSeriesOrder() {
        const chart = createTemporaryObject(pingChart, main.contentItem)
        const controller = controllerOf(chart)
        const legend = legendOf(chart)
        const view = viewOf(chart)
        chart.createSeries(ChartView.SeriesTypeLine, "Frankfurt", generator(40, t0 - 5000, t0))
        chart.createSeries(ChartView.SeriesTypeLine, "Paris", generator(20, t0 - 5000, t0))
        controller.visibleDatapoints = 5
        compare(controller.yAxisMax, 41)
        const atLegend = []
        const atView = []
        const onLegend = () => atLegend.push({ view: view.count, yMax: controller.yAxisMax,
                                               span: controller.visibleDatapoints })
        const onView = () => atView.push(legend.seriesCount)
        legend.seriesCountChanged.connect(onLegend)
        view.seriesRemoved.connect(onView)
        chart.removeAllSeries()
        legend.seriesCountChanged.disconnect(onLegend)
        view.seriesRemoved.disconnect(onView)
        // The controller first, then the legend, then the chart view.
        compare(atLegend, [{ view: 2, yMax: 1, span: 1 }])
        compare(atView, [0, 0])
        compare(chart.seriesCount(), 0)
        // The next series is index 0 everywhere.
        chart.createSeries(ChartView.SeriesTypeLine, "Madrid", generator(70, t0 - 5000, t0))
        compare(view.series(0).name, "Madrid")
        compare(legend.seriesNames, ["Madrid"])
        compare(controller.yAxisMax, 71)
    }

    function test_showHideSeries_data() {
        // Series: A latency (30 ms), A jitter (5), B latency (70), B jitter (9).
        return [
            { tag: "name, all by default", calls: [["A"]], shown: [true, true, false, false], metric: "all", yMax: 31 },
            { tag: "name and metric", calls: [["B", "jitter"]], shown: [false, false, false, true], metric: "jitter", yMax: 10 },
            { tag: "later call keeps the metric", calls: [["B", "jitter"], ["A"]], shown: [false, true, false, false], metric: "jitter", yMax: 6 },
            { tag: "all again", calls: [["A", "jitter"], ["A", "all"]], shown: [true, true, false, false], metric: "all", yMax: 31 },
            { tag: "empty name", calls: [["A"], [""]], shown: [false, false, false, false], metric: "all", yMax: 1 },
            { tag: "unknown name", calls: [["C"]], shown: [false, false, false, false], metric: "all", yMax: 1 },
            { tag: "metric nobody carries", calls: [["A", "packetLoss"]], shown: [false, false, false, false], metric: "packetLoss", yMax: 1 }
        ]
    }

    function test_showHideSeries(data) {
        const chart = createTemporaryObject(rttChart, main.contentItem)
        const made = [["A", "latency", 30, ChartView.SeriesTypeLine], ["A", "jitter", 5, ChartView.SeriesTypeScatter],
                      ["B", "latency", 70, ChartView.SeriesTypeLine], ["B", "jitter", 9, ChartView.SeriesTypeScatter]]
        for (const [name, metric, value, type] of made) {
            const series = chart.createSeries(type, name, generator(value, t0 - 5000, t0))
            series.metric = metric
        }
        for (const call of data.calls)
            chart.showHideSeries.apply(null, call)
        const view = viewOf(chart)
        const shown = []
        for (let i = 0; i < view.count; ++i)
            shown.push(view.series(i).visible)
        compare(shown, data.shown)
        compare(chart.lastMetric, data.metric)
        compare(controllerOf(chart).yAxisMax, data.yMax)
    }

    function test_dragPansAndStopsFollowing() {
        const chart = createTemporaryObject(pingChart, main.contentItem)
        const controller = controllerOf(chart)
        const view = viewOf(chart)
        const g = generator(30, t0 - 120000, t0)
        chart.createSeries(ChartView.SeriesTypeLine, "Frankfurt", g)
        compare(view.width, 800)
        compare(view.msecPerPixel, 60000 / 800)
        const xMax = spy(controller, "xAxisMaxChanged")

        mousePress(view, 600, 100, Qt.LeftButton)
        compare(controller.autoscroll, false)
        // 100 pixels to the right: 100 x 75 ms into the past.
        mouseMove(view, 700, 100, -1, Qt.LeftButton)
        compare(controller.xAxisMax.getTime(), t0 - 7500)
        compare(controller.xAxisMin.getTime(), t0 - 67500)
        compare(xMax.count, 1)

        mouseRelease(view, 700, 100, Qt.LeftButton)
        compare(controller.autoscroll, true)

        // Released away from the newest sample: still not following.
        Harness.addRttSample(g, 35, t0 + 2000)
        wait(0)
        compare(controller.xAxisMax.getTime(), t0 - 7500)
        compare(xMax.count, 1)

        // Dragged back left past the newest sample: the end stops there.
        mousePress(view, 400, 100, Qt.LeftButton)
        mouseMove(view, 100, 100, -1, Qt.LeftButton)
        mouseRelease(view, 100, 100, Qt.LeftButton)
        compare(controller.xAxisMax.getTime(), t0 + 2000)

        // At the live edge again: the next sample is followed.
        Harness.addRttSample(g, 35, t0 + 3000)
        tryCompare(controller, "xAxisMax", new Date(t0 + 3000))
        compare(controller.xAxisMin.getTime(), t0 + 3000 - 60000)
    }

    // What a held button does to the controller (its autoscroll off, see
    // the drag test): a newer sample leaves even a window at the live edge
    // where it is, and is followed again once autoscroll returns.
    function test_noFollowingWhileAutoscrollOff() {
        const chart = createTemporaryObject(pingChart, main.contentItem)
        const controller = controllerOf(chart)
        const g = generator(30, t0 - 120000, t0)
        chart.createSeries(ChartView.SeriesTypeLine, "Frankfurt", g)
        const view = viewOf(chart)
        mousePress(view, 600, 100, Qt.LeftButton)
        compare(controller.autoscroll, false)
        mouseRelease(view, 600, 100, Qt.LeftButton)
        compare(controller.xAxisMax.getTime(), t0)
        chart.autoscroll = false
        compare(controller.autoscroll, false)
        Harness.addRttSample(g, 35, t0 + 1000)
        wait(0)
        compare(controller.xAxisMax.getTime(), t0)
        chart.autoscroll = true
        Harness.addRttSample(g, 35, t0 + 2000)
        tryCompare(controller, "xAxisMax", new Date(t0 + 2000))
    }

    function test_otherButtonAndBareMoveChangeNothing() {
        const chart = createTemporaryObject(pingChart, main.contentItem)
        const controller = controllerOf(chart)
        const view = viewOf(chart)
        chart.createSeries(ChartView.SeriesTypeLine, "Frankfurt", generator(30, t0 - 120000, t0))
        mousePress(view, 600, 100, Qt.RightButton)
        mouseMove(view, 700, 100, -1, Qt.RightButton)
        mouseRelease(view, 700, 100, Qt.RightButton)
        mouseMove(view, 300, 100)
        compare(controller.xAxisMax.getTime(), t0)
        compare(controller.autoscroll, true)
    }

    function test_timeFrameWritesOnce() {
        const chart = createTemporaryObject(pingChart, main.contentItem)
        const controller = controllerOf(chart)
        const view = viewOf(chart)
        chart.createSeries(ChartView.SeriesTypeLine, "Frankfurt", generator(30, t0 - 40 * 60000, t0))
        // Dragged into the past first.
        mousePress(view, 100, 100, Qt.LeftButton)
        mouseMove(view, 700, 100, -1, Qt.LeftButton)
        mouseRelease(view, 700, 100, Qt.LeftButton)
        verify(controller.xAxisMax.getTime() < t0)
        const writes = spy(controller, "visibleDatapointsChanged")
        const combo = comboOf(chart)
        for (let round = 0; round < 2; ++round) {
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            const list = combo.popup.contentItem
            tryCompare(list, "count", 4)
            tryVerify(() => list.itemAtIndex(3) !== null)
            const row = list.itemAtIndex(3)
            mouseClick(row)
            tryCompare(combo.popup, "visible", false)
            compare(combo.displayText, "30 min")
        }
        compare(writes.count, 1)
        compare(controller.visibleDatapoints, 30)
        compare(controller.xAxisMax.getTime(), t0)
        compare(controller.xAxisMin.getTime(), t0 - 30 * 60000)
    }

    function test_legendTogglesHideMatchingSeries() {
        const chart = createTemporaryObject(pingChart, main.contentItem)
        const controller = controllerOf(chart)
        const view = viewOf(chart)
        const legend = legendOf(chart)
        chart.createSeries(ChartView.SeriesTypeLine, "Frankfurt", generator(30, t0 - 5000, t0))
        chart.createSeries(ChartView.SeriesTypeLine, "Paris <b>1</b>", generator(80, t0 - 5000, t0))
        chart.createSeries(ChartView.SeriesTypeLine, "Madrid", generator(50, t0 - 5000, t0))
        const toggled = spy(legend, "toggled")
        const entries = legendEntries(legend)
        compare(entries.length, 3)
        // The row places its entries when it is polished.
        tryVerify(() => entries[1].x > entries[0].x && entries[2].x > entries[1].x)
        mouseClick(entries[1])
        compare(toggled.count, 1)
        compare(Array.from(toggled.signalArguments[0]), [1, "Paris <b>1</b>", false])
        compare([view.series(0).visible, view.series(1).visible, view.series(2).visible], [true, false, true])
        compare(controller.yAxisMax, 51)
        // Stays off when another route is added; the new one starts on.
        chart.createSeries(ChartView.SeriesTypeLine, "Rome", generator(20, t0 - 5000, t0))
        compare(legendEntries(legend).map(entry => entry.checked), [true, false, true, true])
        tryVerify(() => legendEntries(legend)[1].x > legendEntries(legend)[0].x)
        mouseClick(legendEntries(legend)[1])
        compare(Array.from(toggled.signalArguments[1]), [1, "Paris <b>1</b>", true])
        compare(view.series(1).visible, true)
        compare(controller.yAxisMax, 81)
    }
    function test_latencyChartSeriesAndTimeframe() {
        const chart = createTemporaryObject(rttChart, main.contentItem)
        const controller = controllerOf(chart)
        const view = viewOf(chart)
        const g = generator(30, t0 - 10 * 60000, t0)
        const area = chart.createSeries(ChartView.SeriesTypeArea, "Paris", g)
        chart.createSeries(ChartView.SeriesTypeLine, "Paris", g)
        chart.createSeries(ChartView.SeriesTypeScatter, "Paris", generator(4, t0 - 5000, t0))
        compare(chart.seriesCount(), 3)
        // Dragged into the past, then a 5-minute span ends at the newest sample.
        mousePress(view, 100, 100, Qt.LeftButton)
        mouseMove(view, 500, 100, -1, Qt.LeftButton)
        mouseRelease(view, 500, 100, Qt.LeftButton)
        verify(controller.xAxisMax.getTime() < t0)
        chart.setTimeframe(5)
        compare(controller.visibleDatapoints, 5)
        compare(controller.xAxisMax.getTime(), t0)
        compare(controller.xAxisMin.getTime(), t0 - 5 * 60000)
        chart.removeSeries(area)
        compare(chart.seriesCount(), 2)
        chart.removeAllSeries()
        compare(chart.seriesCount(), 0)
        compare(controller.visibleDatapoints, 1)
        compare(controller.yAxisMax, 1)
    }

    function test_legendNamesArePlainText() {
        const legend = createTemporaryObject(legendComponent, main.contentItem)
        legend.addSeries("<b>Frankfurt</b> &amp; <img src=x>", "#4083FF")
        legend.addSeries("", "")
        const entries = legendEntries(legend)
        compare(entries.length, 2)
        const label = entries[0].children[0]
        compare(label.text, "<b>Frankfurt</b> &amp; <img src=x>")
        compare(label.textFormat, Text.PlainText)
        compare(entries[1].name, "")
        compare(String(entries[1].markerColor), "#000000")
        compare(entries[1].checked, true)
    }
}
