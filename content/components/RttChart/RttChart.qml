import QtQuick
import QtQuick.Layouts
import QtCharts
import corvane

// The live latency chart of the monitoring tab: series fed by round-trip
// time sources, one server's series shown at a time (all its metrics or
// one), following the newest samples, draggable into the past.
ColumnLayout {
    id: root

    property bool autoscroll: true
    property string lastMetric: "all"

    function createSeries(type, name, data_source) {
        const series = chartView.createSeries(type, name, xAxis, yAxis)
        controller.addSeries(series, data_source)
        return series
    }

    function removeSeries(series) {
        chartView.removeSeries(series)
    }

    function showHideSeries(name, metric) {
        if (metric === undefined)
            metric = "keepLast"
        if (metric !== "keepLast")
            lastMetric = metric
        for (let i = 0; i < chartView.count; ++i)
            chartView.series(i).visible = false
        for (let i = 0; i < chartView.count; ++i) {
            const series = chartView.series(i)
            if (series.name === name && (lastMetric === "all" || series.metric === lastMetric))
                series.visible = true
        }
    }

    function removeAllSeries() {
        chartView.removeAllSeries()
        controller.removeAllSeries()
    }

    function seriesCount() {
        return chartView.count
    }

    function setTimeframe(timeframe) {
        controller.visibleDatapoints = timeframe
    }

    // The value axis' step up to `top`: 1, 2 or 5 times a power of ten, at
    // least 1, for about four steps.
    function valueStep(top) {
        const raw = top / 4
        if (!(raw > 1))
            return 1
        const power = Math.pow(10, Math.floor(Math.log10(raw)))
        const mantissa = raw / power
        return (mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10) * power
    }

    spacing: 0

    RttChartController {
        id: controller
        autoscroll: root.autoscroll && !chartMouseArea.dragging
    }

    ChartView {
        id: chartView

        property real numMsecVisible: controller.xAxisMax - controller.xAxisMin
        property real msecPerPixel: numMsecVisible / width

        Layout.fillWidth: true
        Layout.fillHeight: true
        antialiasing: true
        backgroundColor: "transparent"
        legend.visible: false
        animationOptions: ChartView.NoAnimation
        dropShadowEnabled: true

        DateTimeAxis {
            id: xAxis

            // Minutes label the ticks only where they lie a minute or more
            // apart (else one minute reads on many ticks); shorter windows
            // show seconds, with as many ticks as their labels have room for:
            // one per 80 px of the plot (the chart's width less its margins
            // and value axis), as an "hh:mm:ss" label of 12 px with the
            // space between labels needs that much before the chart elides it.
            readonly property bool minuteTicks: chartView.numMsecVisible / 14 >= 60000

            min: controller.xAxisMin
            max: controller.xAxisMax
            format: minuteTicks ? "hh:mm" : "hh:mm:ss"
            tickCount: minuteTicks ? 15 : Math.max(2, Math.min(15, Math.floor((chartView.width - 100) / 80) + 1))
            gridVisible: false
            color: "#242933"
            labelsColor: "#878D97"
            labelsFont.family: "Ubuntu"
            labelsFont.pixelSize: 12
        }

        ValuesAxis {
            id: yAxis
            min: controller.yAxisMin
            max: controller.yAxisMax
            labelFormat: "%d"
            // Whole steps, so that no two ticks print the same figure.
            tickType: ValueAxis.TicksDynamic
            tickAnchor: 0
            tickInterval: root.valueStep(max)
            gridVisible: false
            color: "#242933"
            labelsColor: "#878D97"
            labelsFont.family: "Ubuntu"
            labelsFont.pixelSize: 12
        }

        MouseArea {
            id: chartMouseArea

            readonly property int mouse_scaling: 1
            property int mouse_start_x: -1
            property bool dragging: mouse_start_x >= 0

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            preventStealing: true
            cursorShape: dragging ? Qt.ClosedHandCursor : Qt.ArrowCursor

            onPressed: mouse => {
                mouse_start_x = mouse.x
            }
            onPositionChanged: mouse => {
                if (!(mouse.buttons & Qt.LeftButton) || mouse_start_x < 0)
                    return
                const dx = (mouse_start_x - mouse.x) / mouse_scaling
                controller.scrollRight(Math.round(dx * chartView.msecPerPixel))
                mouse_start_x = mouse.x
            }
            onReleased: {
                mouse_start_x = -1
            }
            // A drag whose grab is taken away ends like a release, or the
            // chart would never follow new samples again.
            onCanceled: {
                mouse_start_x = -1
            }
        }
    }
}
