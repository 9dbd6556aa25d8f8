import QtQuick
import QtCharts
import corvane

// The "Ping graph" tab of the connection details: one line per active
// route, named after the route and fed with its round-trip times. A route
// that arrives alone is added as one more series; any other change of the
// route list rebuilds the chart.
PingDetailsRttChart {
    id: chart

    property var routesModel: detailsModel.routes
    property int oldNumRoutes: 0

    function reloadRoutes() {
        chart.removeAllSeries()
        const count = chart.routesModel.rowCount()
        for (let position = 0; position < count; ++position)
            chart.addRouteIfActive(position)
        chart.oldNumRoutes = count
    }

    function addRouteIfActive(route_pos) {
        if (!chart.routesModel.isRouteActive(route_pos))
            return false
        const name = chart.routesModel.getRouteName(route_pos)
        const generator = chart.routesModel.getSamplesGenerator(route_pos)
        if (!name || generator === null || generator === undefined)
            return false
        chart.createSeries(ChartView.SeriesTypeLine, name, generator)
        return true
    }

    function addNewRoutes() {
        const count = chart.routesModel.rowCount()
        if (count === chart.oldNumRoutes + 1) {
            chart.addRouteIfActive(chart.oldNumRoutes)
            chart.oldNumRoutes = count
        } else {
            chart.reloadRoutes()
        }
    }

    Component.onCompleted: chart.reloadRoutes()

    Connections {
        target: chart.routesModel
        function onRowsInserted() { chart.addNewRoutes() }
        function onRowsRemoved() { chart.reloadRoutes() }
        function onModelReset() { chart.reloadRoutes() }
    }
}
