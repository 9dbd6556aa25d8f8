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
}
