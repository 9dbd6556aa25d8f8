import QtQuick
import QtQuick.Controls
import QtCharts
import QtTest
import corvane 1.0
import Harness 1.0

// The connection details page over the real details model, which follows a
// connection and the bridge sockets the rig reports: the card rows with
// their "-" rules, the tabs, the route table's texts and states, the ping
// chart adding a route alone or rebuilding, an unknown connection, and the
// card's cut values with their tooltips.
HarnessTestCase {
    id: test
    name: "ConnectionDetails"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1500
    height: 1000
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: pageComponent
        Item {
            property alias page: details
            width: 1300
            height: 900
            ConnectionDetails {
                id: details
            }
        }
    }

    function init() {
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        ConnectionsRig.setApps([{ id: 12, name: "Fortress", enabled: true }])
    }

    function cleanup() {
        ConnectionsRig.reset()
        AppController.applicationWindowSize = -1
        AppController.applicationLanguage = "en_US"
        AppController.generalOnboardingState = 0
        AppController.hasEnabledApps = false
    }

    function open(connectionId) {
        const holder = createTemporaryObject(pageComponent, test, {})
        holder.page.gameName = "Fortress"
        holder.page.gameIcon = "image://appicon/12"
        holder.page.connectionId = connectionId
        return holder.page
    }

    function rows(page, card) {
        const repeater = findChild(findChild(page, card), "repeaterModel")
        const values = {}
        for (let i = 0; i < repeater.count; ++i) {
            const row = repeater.itemAt(i)
            values[findChild(row, "modelRowText").text] = findChild(row, "modelRowAuxText").text
        }
        return values
    }

    function test_rowsOfALiveConnection() {
        const id = ConnectionsRig.openConnection(12, { udp: true, port: 27015, location: "DE Frankfurt" })
        const page = open(id)
        compare(page.title, "Fortress connection details")
        verify(page.isSubpage)
        compare(page.subpageGameIcon, "image://appicon/12")
        const general = rows(page, "firstStatisticsCard")
        compare(general["Corvane Server"], "Frankfurt #1")
        compare(general["Game Server"], "203.0.113.5 (DE Frankfurt)")
        compare(general["Protocol / Port"], "UDP / 27015")
        verify(/^\d\d:\d\d:\d\d$/.test(general["Duration"]), general["Duration"])
        compare(rows(page, "secondStatisticsCard"),
                { "Higher Ping": "-", "Lower Ping": "-", "Last Ping": "-", "Average Ping": "-" })
        compare(rows(page, "thirdStatisticsCard"),
                { "Bytes Sent": "-", "Bytes Received": "-", "Packet Loss": "0 %", "Jitter": "-" })

        ConnectionsRig.addPing(id, 40)
        ConnectionsRig.addPing(id, 20)
        ConnectionsRig.setTraffic(id, 1572864, 2048, 12544, 0)
        tryVerify(() => rows(page, "secondStatisticsCard")["Last Ping"] === "20 ms", 3000,
                  "the model's one-second refresh")
        compare(rows(page, "secondStatisticsCard"),
                { "Higher Ping": "40 ms", "Lower Ping": "20 ms", "Last Ping": "20 ms", "Average Ping": "30 ms" })
        compare(rows(page, "thirdStatisticsCard"),
                { "Bytes Sent": "1.5 MB, 12.25 KB/s", "Bytes Received": "2 KB, 0 B/s", "Packet Loss": "0 %",
                  "Jitter": "20 ms" })
    }

    // The meters still hold the last seconds' bytes after the close; the page
    // keeps the totals and reads no rate.
    function test_aClosedConnectionKeepsItsTotalsAndReadsNoRate() {
        const id = ConnectionsRig.openConnection(12, { udp: true, port: 27015 })
        const page = open(id)
        ConnectionsRig.setTraffic(id, 366764, 2048, 3256, 1200)
        tryVerify(() => rows(page, "thirdStatisticsCard")["Bytes Sent"] === "358.17 KB, 3.18 KB/s", 3000,
                  "the model's one-second refresh")
        ConnectionsRig.closeConnection(id)
        tryVerify(() => rows(page, "thirdStatisticsCard")["Bytes Sent"] === "358.17 KB, 0 B/s", 3000,
                  "the model's one-second refresh")
        compare(rows(page, "thirdStatisticsCard")["Bytes Received"], "2 KB, 0 B/s")
    }

    // Steady round trips: the jitter is 0 ms, a figure, not the "-" of a
    // connection with no round trip yet.
    function test_steadyPingsReadZeroJitter() {
        const id = ConnectionsRig.openConnection(12, { udp: true, port: 27015 })
        const page = open(id)
        compare(rows(page, "thirdStatisticsCard")["Jitter"], "-")
        ConnectionsRig.addPing(id, 20)
        ConnectionsRig.addPing(id, 20)
        tryVerify(() => rows(page, "secondStatisticsCard")["Last Ping"] === "20 ms", 3000,
                  "the model's one-second refresh")
        compare(rows(page, "thirdStatisticsCard")["Jitter"], "0 ms")
    }

    function test_portZeroReadsDash() {
        const id = ConnectionsRig.openConnection(12, { port: 0 })
        const page = open(id)
        compare(rows(page, "firstStatisticsCard")["Protocol / Port"], "-")
    }

    function test_unknownConnectionShowsEmptyFigures() {
        const page = open(424242)
        compare(rows(page, "firstStatisticsCard"),
                { "Corvane Server": "", "Game Server": "", "Duration": "-", "Protocol / Port": "-" })
        compare(rows(page, "thirdStatisticsCard")["Packet Loss"], "0 %")
        const tab = findChild(page, "tabLoader")
        compare(tab.item.seriesCount(), 0)
    }

    function test_backButton() {
        const page = open(ConnectionsRig.openConnection(12))
        page.backButtonClicked()
        compare(main.harnessCalls.map(call => call.name), ["goBack"])
    }

    function test_tabs_data() {
        return [
            { tag: "large", factor: 1, margin: 20 },
            { tag: "small", factor: 0.75, margin: 10 }
        ]
    }

    function test_tabs(row) {
        main.resizeAspectRatio = row.factor
        const page = open(ConnectionsRig.openConnection(12))
        const tab = findChild(page, "tabLoader")
        compare(tab.parent.height - (tab.y + tab.height), row.margin, "room under the tab")
        const chartButton = findChild(page, "pingChartButton")
        const routeButton = findChild(page, "routeDetailsButton")
        compare(chartButton.text, "Ping graph")
        compare(routeButton.text, "Route Details")
        verify(page.isPingChartSelected)
        verify(String(tab.source).endsWith("PingChart.qml"))
        compare(chartButton.background.border.color, "#22eba3")
        compare(routeButton.background.border.color, "#3a3f46")
        mouseClick(routeButton)
        verify(!page.isPingChartSelected)
        verify(String(tab.source).endsWith("RouteDetails.qml"))
        compare(routeButton.background.color, "#191d24")
        compare(chartButton.background.color, "#00000000")
        mouseClick(chartButton)
        verify(String(tab.source).endsWith("PingChart.qml"))
    }

    function routeTable(page) {
        mouseClick(findChild(page, "routeDetailsButton"))
        const table = findChild(findChild(page, "tabLoader").item, "routesTable")
        verify(table)
        table.forceLayout()
        return table
    }

    function routeCell(table, row, column) {
        const item = table.itemAtCell(Qt.point(column, row))
        verify(item, "cell " + row + "," + column)
        return findChild(item, "tableItemLabel")
    }

    function test_routeTable() {
        const id = ConnectionsRig.openConnection(12)
        const page = open(id)
        const table = routeTable(page)
        compare(table.rows, 0, "no routes: the header alone")
        verify(!findChild(findChild(page, "tabLoader").item, "routesScrollBar").visible)
        const first = ConnectionsRig.openSocket(id, 1, 4, 4)
        const second = ConnectionsRig.openSocket(id, 2, 2, 6)
        ConnectionsRig.addSocketRtt(first, 30)
        ConnectionsRig.addSocketRtt(first, 50)
        tryCompare(table, "rows", 2)
        tryVerify(() => routeCell(table, 0, 10).text === "50 ms", 3000, "the one-second refresh")
        compare(routeCell(table, 0, 0).text, "Frankfurt relay")
        compare(routeCell(table, 0, 1).text, "Established")
        compare(routeCell(table, 0, 1).color, "#22eba3")
        compare(routeCell(table, 0, 2).text, "UDP")
        compare(routeCell(table, 1, 2).text, "TCP6")
        compare(routeCell(table, 0, 4).text, "0 B")
        compare(routeCell(table, 0, 7).text, "40 ms")
        compare(routeCell(table, 0, 8).text, "30 ms")
        compare(routeCell(table, 1, 10).text, "0 ms", "no measurement yet")
        compare(routeCell(table, 0, 5).color, "#ebeced")
        const dot = findChild(table.itemAtCell(Qt.point(1, 0)), "statusIndicator")
        verify(dot.visible)
        compare(dot.color, "#22eba3")
        verify(!findChild(table.itemAtCell(Qt.point(2, 0)), "statusIndicator").visible)

        ConnectionsRig.closeSocket(second)
        tryCompare(routeCell(table, 1, 1), "text", "Lost")
        compare(routeCell(table, 1, 1).color, "#878d97")
        compare(findChild(table.itemAtCell(Qt.point(1, 1)), "statusIndicator").color, "#c6c8cb")
    }

    function test_routeNamesArePlainText() {
        const id = ConnectionsRig.openConnection(12)
        const page = open(id)
        const table = routeTable(page)
        ConnectionsRig.openSocket(id, 3)
        tryCompare(table, "rows", 1)
        compare(routeCell(table, 0, 0).textFormat, Text.PlainText)
        compare(findChild(routeCell(table, 0, 0), "cellToolTip").title, "<span>Amsterdam relay</span>")
    }

    function test_gameNameInTheTitleIsPlainText() {
        const page = open(ConnectionsRig.openConnection(12))
        page.gameName = "<b>Fortress</b>"
        const header = findChild(page, "headerLoader")
        tryVerify(() => header.item !== null)
        const title = findChild(header.item, "titleText")
        compare(title.text, "<b>Fortress</b> connection details")
        compare(title.textFormat, Text.PlainText)
    }

    function test_routeColumnsShareTheWidth() {
        const page = open(ConnectionsRig.openConnection(12))
        page.parent.width = 1500
        const table = routeTable(page)
        const ratios = [0.11, 0.1, 0.09, 0.08, 0.08, 0.08, 0.08, 0.09, 0.09, 0.09, 0.08]
        let used = 0
        for (let column = 0; column < 11; ++column) {
            compare(table.columnWidthProvider(column), table.width * ratios[column])
            used += table.columnWidthProvider(column)
        }
        fuzzyCompare(used / table.width, 0.97, 0.0001)
    }

    Component {
        id: narrowPageComponent
        Item {
            property alias page: details
            // The details panel of the smallest window, 1080 x 608.
            width: 900
            height: 520
            ConnectionDetails {
                id: details
            }
        }
    }

    // In a small window the shares would cut every figure: each column is as
    // wide as its title and its widest cell need, and the table scrolls
    // sideways with the header following it; in a wide one nothing scrolls.
    function test_routeFiguresAreNotCutInASmallWindow() {
        const holder = createTemporaryObject(narrowPageComponent, test, {})
        const page = holder.page
        page.gameName = "Fortress"
        page.connectionId = ConnectionsRig.openConnection(12)
        const table = routeTable(page)
        const socket = ConnectionsRig.openSocket(page.connectionId, 1, 4, 4)
        ConnectionsRig.addSocketRtt(socket, 1234)
        tryCompare(table, "rows", 1)
        tryVerify(() => table.model.data(table.model.index(0, 10)) === 1234, 3000, "the one-second refresh")
        const sideways = findChild(findChild(page, "tabLoader").item, "routesSidewaysScrollBar")
        const header = findChild(findChild(page, "tabLoader").item, "routesHeader")
        verify(table.contentWidth > table.width, "wider than the panel")
        verify(sideways.visible)
        for (let column = 0; column < 11; ++column) {
            table.positionViewAtColumn(column, TableView.Contain)
            tryVerify(() => table.itemAtCell(Qt.point(column, 0)) !== null, 3000)
            const cell = findChild(table.itemAtCell(Qt.point(column, 0)), "tableItemLabel")
            verify(!cell.truncated, cell.text)
            tryCompare(header, "contentX", table.contentX)
            tryVerify(() => header.itemAtCell(Qt.point(column, 0)) !== null, 3000)
            const title = findChild(header.itemAtCell(Qt.point(column, 0)), "headerLabel")
            verify(!title.truncated, title.text)
        }
    }

    function test_pingChartFollowsTheRoutes() {
        const id = ConnectionsRig.openConnection(12)
        const page = open(id)
        const chart = findChild(page, "tabLoader").item
        compare(chart.seriesCount(), 0, "no routes yet: an empty chart")
        const first = ConnectionsRig.openSocket(id, 1)
        compare(chart.seriesCount(), 1, "the first route alone")
        ConnectionsRig.openSocket(id, 2)
        compare(chart.seriesCount(), 2)
        compare(chart.oldNumRoutes, 2)
        ConnectionsRig.closeSocket(first)
        compare(chart.seriesCount(), 2, "a closed route keeps its line")
        mouseClick(findChild(page, "routeDetailsButton"))
        mouseClick(findChild(page, "pingChartButton"))
        const rebuilt = findChild(page, "tabLoader").item
        compare(rebuilt.seriesCount(), 1, "reopened: only the routes still active")
    }

    Component {
        id: mainComponent
        Main {}
    }

    // Opened from the eye on the connections page of the real window: the
    // click's own delivery goes on while the page that took it is being
    // replaced, and not one warning comes of it.
    function test_openedFromTheConnectionsPage() {
        AppController.applicationWindowSize = 0
        AppController.generalOnboardingState = 1
        AppController.hasEnabledApps = true
        const id = ConnectionsRig.openConnection(12)
        ConnectionsRig.openSocket(id, 1)
        const window = createTemporaryObject(mainComponent, test)
        const area = findChild(window.contentItem, "pagesLoader")
        tryCompare(area, "status", Loader.Ready)
        area.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", null, true)
        tryVerify(() => findChild(area.item, "treeView"), 5000, "the connections table")
        const tree = findChild(area.item, "treeView")
        // The table takes the page's width once the window has laid it out.
        tryVerify(() => {
            tree.forceLayout()
            const eye = findChild(tree.itemAtCell(Qt.point(7, 0)), "detailsButtonConnections")
            return eye && eye.mapToItem(null, eye.width, 0).x < window.width
        }, 5000, "the eye in the window")
        const cell = tree.itemAtCell(Qt.point(7, 0))
        const eye = findChild(cell, "detailsButtonConnections")
        mouseMove(eye, eye.width / 2, eye.height / 2)
        tryCompare(cell, "details", true)
        mouseClick(eye)
        compare(area.currentPage, "ConnectionDetails")
        compare(area.item.connectionId, id)
        const chart = findChild(area.item, "tabLoader").item
        compare(chart.seriesCount(), 1)
        waitForRendering(area.item)
    }

    // Every row of the three cards: no value cut, the label whole, the row
    // inside its card; and the cards above the tabs.
    function verifyCardsWhole(page, what) {
        for (const name of ["firstStatisticsCard", "secondStatisticsCard", "thirdStatisticsCard"]) {
            const card = findChild(page, name)
            const repeater = findChild(card, "repeaterModel")
            for (let i = 0; i < repeater.count; ++i) {
                const label = findChild(repeater.itemAt(i), "modelRowText")
                const value = findChild(repeater.itemAt(i), "modelRowAuxText")
                verify(!value.truncated, what + ", " + name + ": " + label.text + " " + value.text + " in "
                                         + value.width)
                verify(label.width >= label.implicitWidth, what + ": " + label.text)
                const bottom = value.mapToItem(card, 0, value.height).y
                verify(bottom <= card.height, what + ", " + name + ": " + value.text + " inside its card, " + bottom)
            }
        }
        const panel = findChild(page, "tabPanel")
        const cards = findChild(page, "firstStatisticsCard")
        verify(cards.mapToItem(panel, 0, cards.height).y <= -24 + 0.5, what + ": the cards above the tabs")
    }

    // In the real window at both sizes, in English and in Russian, whose
    // longer labels cut the game server's address to "203.0.113.5…" at
    // 1080: no address or byte figure is cut. So it stays while the figures
    // change at every tick and the window changes size under them, with the
    // same rows all along.
    function test_cardFiguresWholeInTheWindow_data() {
        const rows = []
        for (const language of ["en_US", "ru_RU"]) {
            for (const size of [0, 1])
                rows.push({ tag: language + " " + (size === 0 ? "1440" : "1080"), language: language, size: size })
        }
        return rows
    }

    function test_cardFiguresWholeInTheWindow(row) {
        AppController.applicationWindowSize = row.size
        AppController.applicationLanguage = row.language
        AppController.generalOnboardingState = 1
        AppController.hasEnabledApps = true
        const id = ConnectionsRig.openConnection(12, { udp: true, port: 27015, location: "DE Frankfurt" })
        ConnectionsRig.setTraffic(id, 123718656, 987654321, 432537, 1048063)
        // Signed in: the page beside the sidebar, as it is seen.
        const window = createTemporaryObject(mainComponent, test, { isLogged: true })
        const area = findChild(window.contentItem, "pagesLoader")
        tryCompare(area, "status", Loader.Ready)
        area.navigate("views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
                      "ConnectionDetails", { connectionId: id, gameName: "Fortress" }, true)
        tryCompare(area, "currentPage", "ConnectionDetails")
        const page = area.item
        const third = findChild(page, "thirdStatisticsCard")
        const bytesSent = () => findChild(findChild(third, "repeaterModel").itemAt(0), "modelRowAuxText").text
        tryVerify(() => bytesSent() !== "-", 3000, "the model's one-second refresh")
        waitForRendering(page)
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(window.contentItem, "ConnectionDetails-cards-" + row.language + "-"
                                          + (row.size === 0 ? "1440" : "1080")))
        verifyCardsWhole(page, "opened")
        const general = rows(page, "firstStatisticsCard")
        compare(general[row.language === "en_US" ? "Game Server" : "Игровой сервер"], "203.0.113.5 (DE Frankfurt)")

        const rowItems = []
        for (const name of ["firstStatisticsCard", "secondStatisticsCard", "thirdStatisticsCard"]) {
            const repeater = findChild(findChild(page, name), "repeaterModel")
            for (let i = 0; i < repeater.count; ++i)
                rowItems.push(repeater.itemAt(i))
        }
        // Figures that grow and shrink past what fits beside their labels,
        // a tick at a time, and the other size of window half-way.
        for (let tick = 1; tick <= 8; ++tick) {
            const before = bytesSent()
            ConnectionsRig.setTraffic(id, 123718656 + 50000000 * tick * tick, 987654321 + 131072 * tick,
                                      tick % 2 ? 432537 * tick : 12, tick % 2 ? 3 : 1048063 * tick)
            ConnectionsRig.addPing(id, 20 + 97 * (tick % 3))
            ConnectionsRig.refresh()
            tryVerify(() => bytesSent() !== before, 3000, "tick " + tick)
            if (tick === 4)
                AppController.applicationWindowSize = 1 - row.size
            waitForRendering(page)
            verifyCardsWhole(page, "tick " + tick + " (" + bytesSent() + ")")
        }
        let index = 0
        for (const name of ["firstStatisticsCard", "secondStatisticsCard", "thirdStatisticsCard"]) {
            const repeater = findChild(findChild(page, name), "repeaterModel")
            for (let i = 0; i < repeater.count; ++i)
                verify(repeater.itemAt(i) === rowItems[index++], name + ": row " + i + " kept")
        }
    }

    // A route list the test changes at will.
    QtObject {
        id: stubRoutes
        property var names: []
        property var active: []
        // The positions asked about, in order.
        property var asked: []
        signal rowsInserted()
        signal rowsRemoved()
        signal modelReset()
        function rowCount() { return names.length }
        function isRouteActive(pos) {
            asked = asked.concat([pos])
            return active[pos] === true
        }
        function getRouteName(pos) { return names[pos] }
        function getSamplesGenerator(pos) { return generators[pos] === undefined ? null : generators[pos] }
        property var generators: []
    }

    QtObject {
        id: detailsModel
        property var routes: stubRoutes
    }

    Component {
        id: chartComponent
        PingChart {
            width: 900
        }
    }

    function test_pingChartAddsOneRouteAloneElseReloads() {
        const generators = [Harness.newRttGenerator(), Harness.newRttGenerator(), Harness.newRttGenerator(),
                            Harness.newRttGenerator()]
        stubRoutes.names = ["Frankfurt relay"]
        stubRoutes.active = [true]
        stubRoutes.generators = generators
        const chart = createTemporaryObject(chartComponent, test)
        compare(chart.seriesCount(), 1)
        compare(chart.oldNumRoutes, 1)

        // One more route: added alone, the first series stays.
        stubRoutes.names = ["Frankfurt relay", "Paris relay"]
        stubRoutes.active = [true, true]
        stubRoutes.asked = []
        stubRoutes.rowsInserted()
        compare(chart.seriesCount(), 2)
        compare(stubRoutes.asked, [1])

        // Two at once: the whole chart again, skipping what cannot be drawn.
        stubRoutes.names = ["Frankfurt relay", "Paris relay", "", "Rome relay"]
        stubRoutes.active = [false, true, true, true]
        stubRoutes.generators = [generators[0], generators[1], generators[2], null]
        stubRoutes.asked = []
        stubRoutes.rowsInserted()
        compare(stubRoutes.asked, [0, 1, 2, 3])
        compare(chart.seriesCount(), 1, "inactive, unnamed and sourceless routes get no line")
        compare(chart.oldNumRoutes, 4)

        stubRoutes.active = [true, true, true, true]
        stubRoutes.generators = generators
        stubRoutes.rowsRemoved()
        compare(chart.seriesCount(), 3)
        stubRoutes.modelReset()
        compare(chart.seriesCount(), 3)
    }

    Component {
        id: cardComponent
        ConnectionDetailsCard {
            width: 300
            height: 220
            icon: "\uf1c0"
            iconText: "General Status"
        }
    }

    function test_cardCutsLongValues() {
        const card = createTemporaryObject(cardComponent, test, {
            cardDetails: [{ text: "Game Server", auxText: "A very long location name that cannot fit (203.0.113.5)" }]
        })
        const value = findChild(card, "modelRowAuxText")
        verify(value.truncated)
        const area = findChild(card, "mouseAreaAuxText")
        compare(area.cursorShape, Qt.PointingHandCursor)
        mouseMove(area, 10, 5)
        const tip = findChild(value, "auxToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, "<span>A very long location name that cannot fit (203.0.113.5)</span>")
        card.cardDetails = [{ text: "Game Server", auxText: "short" }]
        const shortValue = findChild(card, "modelRowAuxText")
        verify(!shortValue.truncated)
        compare(findChild(card, "mouseAreaAuxText").cursorShape, Qt.ArrowCursor)
        verify(!findChild(shortValue, "auxToolTip").visible)
    }

    // A card of the smallest window (300 px wide): a value that fits beside
    // its label stays there; one that does not takes a line of its own under
    // it, and the card grows by that line; one too long even for that is cut.
    function test_cardValueBesideOrUnderItsLabel_data() {
        return [
            { tag: "address beside", text: "Game Server", value: "192.168.77.2 (Unknown)", stacked: false },
            { tag: "bytes beside", text: "Bytes Received", value: "117.99 KB, 4.51 KB/s", stacked: false },
            { tag: "Russian address under", text: "Игровой сервер", value: "203.0.113.5 (DE Frankfurt)",
              stacked: true },
            { tag: "Russian bytes under", text: "Отправлено байт", value: "117.99 MB, 422.4 KB/s", stacked: true },
            { tag: "too long even alone", text: "Game Server",
              value: "A very long location name that cannot fit (203.0.113.5)", stacked: true, cut: true }
        ]
    }

    function test_cardValueBesideOrUnderItsLabel(row) {
        const card = createTemporaryObject(cardComponent, test, {
            cardDetails: [{ text: "Duration", auxText: "00:01:02" }, { text: row.text, auxText: row.value }]
        })
        const plain = createTemporaryObject(cardComponent, test, {
            cardDetails: [{ text: "Duration", auxText: "00:01:02" }, { text: "Duration", auxText: "00:01:02" }]
        })
        const repeater = findChild(card, "repeaterModel")
        const first = repeater.itemAt(0)
        const detail = repeater.itemAt(1)
        const label = findChild(detail, "modelRowText")
        const value = findChild(detail, "modelRowAuxText")
        compare(detail.stacked, row.stacked)
        compare(value.truncated, row.cut === true)
        verify(label.width >= label.implicitWidth, "the label whole")
        verify(!first.stacked)
        const valueTop = value.mapToItem(card, 0, 0).y
        const labelTop = label.mapToItem(card, 0, 0).y
        if (row.stacked) {
            verify(valueTop >= labelTop + label.height, "under its label")
            tryVerify(() => card.implicitHeight === plain.implicitHeight + value.height + 2, 1000,
                      "grown by the line: " + card.implicitHeight + " against " + plain.implicitHeight)
        } else {
            compare(valueTop, labelTop)
            verify(value.x >= label.x + label.width, "beside its label")
            tryVerify(() => card.implicitHeight === plain.implicitHeight, 1000, "as tall as a card of short rows")
        }
        verify(value.mapToItem(card, value.width, 0).x <= card.width - 24 + 0.5, "inside the card's margin")
        if (row.stacked) {
            // A figure that shrinks just enough to fit stays under its label,
            // so that a figure near the edge does not move every second.
            let near = "8".repeat(60)
            const show = text => card.cardDetails = [{ text: "Duration", auxText: "00:01:03" },
                                                     { text: row.text, auxText: text }]
            show(near)
            while (label.implicitWidth + 16 + value.implicitWidth > detail.width - 4) {
                near = near.slice(1)
                show(near)
            }
            verify(near.length > 0)
            verify(detail.stacked, "kept under its label: " + near)
        }
        // The same row takes a shorter figure back beside its label.
        card.cardDetails = [{ text: "Duration", auxText: "00:01:03" }, { text: row.text, auxText: "-" }]
        verify(repeater.itemAt(1) === detail, "the row is kept")
        verify(!detail.stacked)
        tryVerify(() => card.implicitHeight === plain.implicitHeight, 1000, "back to its height")
    }

    function test_cardIconSize_data() {
        return [{ tag: "large", factor: 1, size: 20 }, { tag: "small", factor: 0.75, size: 16 }]
    }

    function test_cardIconSize(row) {
        main.resizeAspectRatio = row.factor
        const card = createTemporaryObject(cardComponent, test, { cardDetails: [] })
        compare(findChild(card, "iconConnectionDetails").font.pixelSize, row.size)
        compare(findChild(card, "repeaterModel").count, 0, "the title row alone")
    }
}
