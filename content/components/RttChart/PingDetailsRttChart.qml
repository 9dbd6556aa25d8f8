import QtQuick
import QtQuick.Layouts
import QtCharts
import corvane

// The round-trip times of a connection's routes over time, one line per
// route, with the time-frame selector above the plot and the clickable
// legend below it. Series are only appended one at a time and removed all
// together, so index i names the same route in the chart view, the legend
// and the controller.
ColumnLayout {
    id: root

    property bool autoscroll: true

    function createSeries(type, name, rtt_generator) {
        // The chart view announces the series (onSeriesAdded feeds the
        // legend) before it returns.
        const series = chartView.createSeries(type, name, xAxis, yAxis)
        controller.addSeries(series, rtt_generator)
        return series
    }

    function removeAllSeries() {
        controller.removeAllSeries()
        legend.removeAllSeries()
        chartView.removeAllSeries()
    }

    function seriesCount() {
        return chartView.count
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
        Layout.preferredHeight: 200
        antialiasing: true
        backgroundColor: "#111317"
        legend.visible: false

        onSeriesAdded: series => legend.addSeries(series.name, series.color)

        DateTimeAxis {
            id: xAxis
            gridVisible: false
            format: "hh:mm::ss"
            min: controller.xAxisMin
            max: controller.xAxisMax
        }

        ValuesAxis {
            id: yAxis
            gridVisible: false
            min: controller.yAxisMin
            max: controller.yAxisMax
        }

        MouseArea {
            id: chartMouseArea

            property int mouse_start_x: -1
            property bool dragging: mouse_start_x >= 0
            readonly property int mouse_scaling: 1

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            preventStealing: true
            cursorShape: mouse_start_x >= 0 ? Qt.ClosedHandCursor : Qt.ArrowCursor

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

        CustomComboboxPingChart {
            id: customCombobox
            anchors.bottom: chartView.top
            anchors.bottomMargin: 16
            anchors.right: chartView.right
            anchors.rightMargin: 30
        }
    }

    CustomLegend {
        id: legend
        Layout.preferredHeight: 40
        Layout.preferredWidth: root.width * 0.8
        Layout.alignment: Qt.AlignHCenter

        onToggled: (seriesIndex, seriesName, checked) => {
            chartView.series(parseInt(seriesIndex)).visible = checked
        }
    }
}
