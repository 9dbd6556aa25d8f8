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
            min: controller.xAxisMin
            max: controller.xAxisMax
            format: "hh:mm"
            tickCount: 15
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
