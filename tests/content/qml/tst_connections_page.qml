import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The connections page over the real connections model: which view shows
// and how tall, scrolling, the view stack's index, and the table of open
// connections (column widths, cell texts, the badge, clicks that open the
// details or expand, hovering, rows that come and go, a connection that
// joins an app already shown, icons that keep their size as rows move), with
// names shown as plain text; the placeholders' tutorial link.
HarnessTestCase {
    id: test
    name: "ConnectionsPage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias sidebar: main.sidebar
    property alias modalDisconnectionWarningDialog: main.modalDisconnectionWarningDialog

    // Mouse events go to the test's own window.
    width: 1500
    height: 900
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: pageComponent
        Item {
            property alias page: loader.item
            width: 1300
            height: 800
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/corvane/content/views/ConnectionPage/ConnectionPage.qml"
            }
        }
    }

    Component {
        id: stackComponent
        Connection {
            width: 1300
            height: 500
        }
    }

    Component {
        id: tableComponent
        ConnectionsClosed {
            width: 1300
        }
    }

    Component {
        id: emptyStateComponent
        ConnectionsEmptyState {
            width: 800
            height: 400
        }
    }

    Component {
        id: waitingComponent
        ConnectionsWaitingConnection {
            width: 800
            height: 400
        }
    }

    function recent(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ id: 100 + i, name: "Game " + i, category: "Game", routeSelection: "auto",
                        icon: "image://appicon/" + (100 + i), enabled: false })
        return list
    }

    function init() {
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        ConnectionsRig.setApps([{ id: 12, name: "Fortress", enabled: true }, { id: 14, name: "Raiders" },
                                { id: 15, name: "<b>Bold</b> & Co" }])
        RecentAppsController.reset()
        AppController.hasEnabledApps = false
        AppController.proxyRunning = false
    }

    function cleanup() {
        ConnectionsRig.reset()
        RecentAppsController.reset()
        AppController.clearCalls()
    }

    function loaderOf(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    // (enabled apps, connections, recent apps) -> the loader that shows and its height
    function test_viewChoice_data() {
        return [
            { tag: "nothing enabled", enabled: false, connections: 0, recent: 0, shown: "connectionsEmptyState",
              height: 487 },
            { tag: "nothing enabled, connections listed", enabled: false, connections: 1, recent: 3,
              shown: "connectionsEmptyState", height: 477 },
            { tag: "enabled, no connection", enabled: true, connections: 0, recent: 4,
              shown: "connectionsWaitingConnection", height: 363 },
            { tag: "enabled, nine recent apps", enabled: true, connections: 0, recent: 9,
              shown: "connectionsWaitingConnection", height: 363 },
            { tag: "enabled with connections", enabled: true, connections: 2, recent: 1, shown: "connectionsClosed" }
        ]
    }

    function test_viewChoice(row) {
        RecentAppsController.recentApps = recent(row.recent)
        AppController.hasEnabledApps = row.enabled
        for (let i = 0; i < row.connections; ++i)
            ConnectionsRig.openConnection(12)
        const holder = createTemporaryObject(pageComponent, test)
        const page = holder.page
        compare(page.title, "Connections")
        compare(page.headerImage, "Connections.png")
        for (const name of ["connectionsEmptyState", "connectionsWaitingConnection", "connectionsClosed"]) {
            const loader = loaderOf(page, name)
            compare(loader.active, name === row.shown, name)
            compare(loader.visible, loader.active, name)
        }
        const shown = loaderOf(page, row.shown)
        if (row.height !== undefined) {
            tryCompare(shown, "height", row.height)
            compare(shown.item.height, row.height, "the placeholder takes the area it is given")
        } else {
            verify(shown.item.implicitHeight > 0)
            compare(shown.height, shown.item.implicitHeight, "the table decides its own height")
        }
        compare(loaderOf(page, "step1").isHomePage, false)
    }

    function test_viewFollowsTheModelAndTheApps() {
        const holder = createTemporaryObject(pageComponent, test)
        const page = holder.page
        const empty = loaderOf(page, "connectionsEmptyState")
        const waiting = loaderOf(page, "connectionsWaitingConnection")
        const table = loaderOf(page, "connectionsClosed")
        verify(empty.active)
        AppController.hasEnabledApps = true
        verify(waiting.active && !empty.active && !table.active)
        const id = ConnectionsRig.openConnection(12)
        verify(table.active && !waiting.active)
        const firstTable = table.item
        ConnectionsRig.closeConnection(id)
        verify(waiting.active && !table.active, "the model empty again: the waiting view")
        ConnectionsRig.openConnection(12)
        verify(table.item !== firstTable, "the table is built anew")
        AppController.hasEnabledApps = false
        verify(empty.active && !table.active, "no app enabled wins over the model")
    }

    function test_tutorialPropertiesAreAccepted() {
        const holder = createTemporaryObject(pageComponent, test)
        const page = holder.page
        for (const name of ["showDisconnectGame", "selectManual", "selectAutomatic"])
            compare(page[name], false, name)
    }

    Component {
        id: sizedHolder
        Item {
            property alias page: loader.item
            width: 1300
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/corvane/content/views/ConnectionPage/ConnectionPage.qml"
            }
        }
    }

    function test_scrollingFollowsTheColumn() {
        AppController.hasEnabledApps = true
        const holder = createTemporaryObject(sizedHolder, test, { height: 2000 })
        const page = holder.page
        const column = loaderOf(page, "containerRoot")
        verify(!page.scrollEnabled, "room for everything")
        holder.height = column.height + 99
        verify(page.scrollEnabled)
        page.flickable.contentY = 40
        holder.height = column.height + 101
        verify(!page.scrollEnabled)
        compare(page.flickable.contentY, 0, "back to the top")
    }

    function test_stackIndex_data() {
        return [
            { tag: "no enabled app, connections listed", enabled: false, connections: 1, index: 0 },
            { tag: "enabled, empty model", enabled: true, connections: 0, index: 1 },
            { tag: "enabled with connections", enabled: true, connections: 1, index: 2 }
        ]
    }

    function test_stackIndex(row) {
        AppController.hasEnabledApps = row.enabled
        for (let i = 0; i < row.connections; ++i)
            ConnectionsRig.openConnection(12)
        const stack = createTemporaryObject(stackComponent, test)
        compare(stack.currentIndex, row.index)
        verify(stack.model === connectionsModel)
    }

    function test_stackKeepsTheTable() {
        AppController.hasEnabledApps = true
        const stack = createTemporaryObject(stackComponent, test)
        compare(stack.currentIndex, 1)
        const first = ConnectionsRig.openConnection(12)
        ConnectionsRig.openConnection(12)
        compare(stack.currentIndex, 2, "the first app group: the table at once")
        const tree = findChild(stack, "treeView")
        tree.expand(0)
        verify(tree.isExpanded(0))
        AppController.hasEnabledApps = false
        compare(stack.currentIndex, 0)
        AppController.hasEnabledApps = true
        compare(stack.currentIndex, 2)
        verify(tree === findChild(stack, "treeView") && tree.isExpanded(0), "the table as it was left")
    }

    function test_placeholdersStartTheTutorial_data() {
        return [
            { tag: "empty state", component: emptyStateComponent, icon: "\uf8dd", blockHeight: 100 },
            { tag: "waiting", component: waitingComponent, icon: "\ue099" }
        ]
    }

    function test_placeholdersStartTheTutorial(row) {
        const placeholder = createTemporaryObject(row.component, test)
        const block = findChild(placeholder, "emptyState")
        compare(block.noResultText, "No active connections")
        compare(block.textNotFound, "Optimize for better performance. Data will appear.")
        compare(block.auxTextNotFound, "Need guidance? <a href=\"#\"> Tutorial </a>")
        compare(block.iconSource, row.icon)
        if (row.blockHeight !== undefined)
            compare(block.height, row.blockHeight)
        else
            compare(block.height, block.implicitHeight)
        compare(block.x + block.width / 2, placeholder.width / 2, "centred")
        mouseClick(placeholder, 10, 10)
        compare(main.harnessCalls.length, 0, "a click beside the link does nothing")
        findChild(block, "callToAction").linkActivated("#")
        compare(main.harnessCalls.map(call => call.name), ["startTutorial"])
    }

    // ---- The table ----

    function makeTable(properties) {
        const table = createTemporaryObject(tableComponent, test, properties || {})
        const tree = findChild(table, "treeView")
        tree.forceLayout()
        waitForRendering(table)
        return { table: table, tree: tree }
    }

    function cell(tree, row, column) {
        const item = tree.itemAtCell(Qt.point(column, row))
        verify(item, "cell " + row + "," + column)
        return item
    }

    function label(tree, row, column) {
        const loader = findChild(cell(tree, row, column), "labelLoader")
        return loader.active ? loader.item : null
    }

    // The designed widths, but Sent and Received hold the widest figure
    // the byte formatter gives (1023.99 of a unit, as a rate) beside their
    // arrow, and a title wider than its column widens it: in the compact
    // table both figures and the English "Details" need more.
    function test_columnWidths_data() {
        return [
            { tag: "large", factor: 1, widths: [211, 211, 211, 120, 140, 140, 120, 68, 24], grown: [] },
            { tag: "compact", factor: 0.75, widths: [153, 153, 153, 79, 111, 111, 79, 44, 24], grown: [4, 5, 7] }
        ]
    }

    function test_columnWidths(row) {
        main.resizeAspectRatio = row.factor
        ConnectionsRig.openConnection(12)
        const parts = makeTable()
        const header = findChild(parts.table, "horizontalHeader")
        const widths = parts.table.columnWidths
        for (let column = 0; column < 9; ++column) {
            if (row.grown.indexOf(column) >= 0)
                verify(widths[column] > row.widths[column], "column " + column + " grown: " + widths[column])
            else
                compare(widths[column], row.widths[column], "column " + column)
            compare(parts.tree.columnWidth(column), widths[column], "column " + column)
            compare(header.columnWidth(column), widths[column], "header column " + column)
        }
        for (const column of [4, 5])
            verify(widths[column] >= parts.table.widestFigure + 20 + 8 + 12, "the widest figure in column " + column)
        compare(findChild(cell(parts.tree, 0, 1), "flagLoader").active, row.factor === 1, "flag")
        compare(findChild(cell(parts.tree, 0, 2), "glyphLoader").active, row.factor === 1, "server glyph")
        verify(findChild(cell(parts.tree, 0, 0), "iconLoader").active, "the app icon stays")
        verify(findChild(cell(parts.tree, 0, 7), "detailsLoader").active, "the details glyph stays")
    }

    // A table narrower than its columns (the default window's is one pixel
    // short) takes the difference from the relay server's column first,
    // then from the game server's and the ping's, then from the
    // application's name, each down to its minimum, then from what titles
    // need beyond the designed widths; the chevron stays whole while they
    // can give way. The compact figures are those of the grown columns (642
    // px besides the name and the relay server).
    function test_columnsGiveWayInTurn_data() {
        return [
            { tag: "wide enough", factor: 1, rows: 1300 - 48, name: 211, server: 211, game: 211, ping: 120 },
            { tag: "default window, one pixel short", factor: 1, rows: 1244, name: 211, server: 210, game: 211,
              ping: 120 },
            { tag: "large, narrower", factor: 1, rows: 1150, name: 211, server: 140, game: 187, ping: 120 },
            { tag: "large, name gives way", factor: 1, rows: 1050, name: 161, server: 140, game: 165, ping: 92 },
            { tag: "large, at all minimums", factor: 1, rows: 1000, name: 140, server: 140, game: 165, ping: 92,
              chevronCut: true },
            { tag: "compact, wide enough", factor: 0.75, rows: 1000, name: 153, server: 153, game: 153, ping: 79 },
            { tag: "compact, narrower", factor: 0.75, rows: 880, name: 153, server: 100, game: 138, ping: 79 },
            { tag: "compact, name gives way", factor: 0.75, rows: 850, name: 139, server: 100, game: 137, ping: 64 },
            { tag: "compact, at all minimums", factor: 0.75, rows: 800, name: 100, server: 100, game: 137, ping: 64,
              titlesGiven: true, chevronCut: true }
        ]
    }

    function test_columnsGiveWayInTurn(row) {
        main.resizeAspectRatio = row.factor
        ConnectionsRig.openConnection(12)
        ConnectionsRig.openConnection(12)
        const parts = makeTable({ width: row.rows + 48 })
        compare(parts.tree.width, row.rows)
        const header = findChild(parts.table, "horizontalHeader")
        const given = { 0: row.name, 1: row.server, 2: row.game, 6: row.ping }
        const widths = row.titlesGiven ? parts.table.figureWidths : parts.table.columnWidths
        let total = 0
        for (let column = 0; column < 9; ++column) {
            const expected = column in given ? given[column] : widths[column]
            compare(parts.tree.columnWidthProvider(column), expected, "column " + column)
            if (column < 8 || !row.chevronCut)  // the header makes no title it cannot show
                compare(header.columnWidth(column), expected, "header column " + column)
            total += expected
        }
        compare(total <= parts.tree.width, !row.chevronCut, "the chevron's column within the table")
        if (!row.chevronCut) {
            const chevron = cell(parts.tree, 0, 8)
            verify(chevron.mapToItem(parts.tree, chevron.width, 0).x <= parts.tree.width, "chevron cell inside")
        }
        if (Harness.platform === "xcb") {
            waitForRendering(parts.table)
            verify(Harness.saveScreenshot(parts.table, "ConnectionsTable-" + row.tag.replace(/[ ,']+/g, "-")))
        }
    }

    function test_cellTexts() {
        const id = ConnectionsRig.openConnection(12, { udp: true, port: 3074 })
        ConnectionsRig.setTraffic(id, 1572864, 0, 12544, 0)
        ConnectionsRig.refresh()
        const parts = makeTable()
        const tree = parts.tree
        compare(label(tree, 0, 0).text, "Fortress")
        compare(label(tree, 0, 0).color, "#f5f5f6")
        compare(label(tree, 0, 1).text, "Frankfurt #1")
        compare(label(tree, 0, 2).text, "DE Frankfurt\n203.0.113.5:3074")
        compare(label(tree, 0, 2).lineCount, 2, "the game server's two lines")
        compare(label(tree, 0, 3).text, "UDP")
        compare(label(tree, 0, 4).text, "1.5 MB\n12.25 KB/s")
        compare(label(tree, 0, 5).text, "0 B\n0 B/s", "no traffic")
        compare(label(tree, 0, 6).text, "?", "no unit while no ping is measured")
        compare(label(tree, 0, 7), null)
        compare(label(tree, 0, 8), null)
        compare(findChild(cell(tree, 0, 1), "flagLoader").item.source,
                "qrc:/qt/qml/corvane/content/assets/images/flags/DE.png")
        compare(findChild(cell(tree, 0, 4), "iconLoader").item.source,
                "qrc:/qt/qml/corvane/content/assets/images/icons/arrow-up.svg")
        compare(findChild(cell(tree, 0, 0), "iconLoader").item.source, "image://appicon/12")
        compare(findChild(cell(tree, 0, 2), "columnGlyph").text, "\uf233")
        ConnectionsRig.addPing(id, 42)
        ConnectionsRig.setTraffic(id, 1572865, 0, 12544, 0)
        ConnectionsRig.refresh()
        compare(label(tree, 0, 6).text, "42 ms", "a new ping shows with the next traffic change")
        verify(!findChild(cell(tree, 0, 0), "connectionsCount").active, "one connection: no badge")
        verify(!findChild(cell(tree, 0, 8), "chevron").visible, "and no chevron")
    }

    function test_namesArePlainText() {
        const id = ConnectionsRig.openConnection(15, { location: "<i>Nowhere</i>" })
        const parts = makeTable()
        const name = label(parts.tree, 0, 0)
        compare(name.text, "<b>Bold</b> & Co")
        compare(name.textFormat, Text.PlainText)
        compare(label(parts.tree, 0, 2).text, "<i>Nowhere</i>\n203.0.113.5:27015")
        compare(label(parts.tree, 0, 2).textFormat, Text.PlainText)
        mouseMove(name, 5, 5)
        tryVerify(() => findChild(cell(parts.tree, 0, 0), "labelToolTip"), 3000, "the name's tooltip while hovered")
        const tip = findChild(cell(parts.tree, 0, 0), "labelToolTip")
        compare(tip.title, "<span>&lt;b&gt;Bold&lt;/b&gt; &amp; Co</span>")
    }

    // A name too wide for one line of its column takes a second one between
    // its words, at both scales and with one connection (no badge) or more:
    // the first line ends after a whole word, not in the middle of one.
    function test_namesBreakBetweenWords_data() {
        return [
            { tag: "compact, one connection", factor: 0.75, connections: 1, name: "Stand-in Arena",
              first: "Stand-in" },
            { tag: "compact, two connections", factor: 0.75, connections: 2, name: "Stand-in Arena",
              first: "Stand-in" },
            { tag: "large, one connection", factor: 1, connections: 1, name: "Stand-in Arena of Champions",
              first: "Stand-in Arena of" },
            { tag: "large, narrower table", factor: 1, connections: 1, rows: 1000, name: "Stand-in Arena",
              first: "Stand-in" }
        ]
    }

    function test_namesBreakBetweenWords(row) {
        main.resizeAspectRatio = row.factor
        ConnectionsRig.setApps([{ id: 3, name: row.name, enabled: true }])
        for (let i = 0; i < row.connections; ++i)
            ConnectionsRig.openConnection(3)
        const parts = makeTable(row.rows ? { width: row.rows + 48 } : undefined)
        waitForItemPolished(parts.tree)
        const name = label(parts.tree, 0, 0)
        compare(name.text, row.name)
        compare(name.lineCount, 2)
        verify(!name.truncated)
        const metrics = Qt.createQmlObject("import QtQuick; TextMetrics {}", name)
        metrics.font = name.font
        metrics.text = row.first
        const firstLine = metrics.advanceWidth
        metrics.text = row.first + " " + row.name.substring(row.first.length + 1).split(" ")[0]
        verify(metrics.advanceWidth > name.width, "the next word does not fit on the first line")
        fuzzyCompare(name.contentWidth, firstLine, 1, "the widest line is the first whole words")
        metrics.destroy()
    }

    // The app's name in full over its row's name while it is elided; the
    // tooltips exist only while hovered.
    function test_nameToolTip_data() {
        return [
            { tag: "elided name", app: 16, name: "An application whose name is far too long to fit in two lines of its column",
              row: 0, shown: true },
            { tag: "name that fits", app: 12, name: "Fortress", row: 0, shown: false },
            { tag: "connection row", app: 16, name: "An application whose name is far too long to fit in two lines of its column",
              row: 1, tip: false }
        ]
    }

    function test_nameToolTip(row) {
        ConnectionsRig.setApps([{ id: 12, name: "Fortress" },
                                { id: 16, name: "An application whose name is far too long to fit in two lines of its column" }])
        ConnectionsRig.openConnection(row.app)
        ConnectionsRig.openConnection(row.app)
        const parts = makeTable()
        parts.tree.expand(0)
        tryCompare(parts.tree, "rows", 2)
        waitForItemPolished(parts.tree)
        const name = label(parts.tree, row.row, 0)
        compare(name.text, row.name)
        compare(findChild(cell(parts.tree, row.row, 0), "labelToolTip"), null, "no tooltip before hovering")
        mouseMove(name, 5, 5)
        if (row.tip === false) {
            wait(50)
            compare(findChild(cell(parts.tree, row.row, 0), "labelToolTip"), null, "none on a connection row")
            return
        }
        tryVerify(() => findChild(cell(parts.tree, row.row, 0), "labelToolTip"), 3000, "made while hovered")
        const tip = findChild(cell(parts.tree, row.row, 0), "labelToolTip")
        compare(name.truncated, row.shown)
        compare(tip.visible, row.shown)
        compare(tip.title, "<span>" + row.name + "</span>")
        mouseMove(test, 5, 5)
        tryVerify(() => !findChild(cell(parts.tree, row.row, 0), "labelToolTip"), 3000, "gone with the pointer")
    }

    function test_multiInternetArrows_data() {
        return [
            { tag: "multi internet", multi: true, up: "solid-globe-circle-arrow-up.svg",
              down: "solid-globe-circle-arrow-down.svg" },
            { tag: "one connection", multi: false, up: "arrow-up.svg", down: "arrow-down.svg" }
        ]
    }

    function test_multiInternetArrows(row) {
        ConnectionsRig.openConnection(12, { multiInternet: row.multi })
        const parts = makeTable()
        const root = "qrc:/qt/qml/corvane/content/assets/images/icons/"
        compare(findChild(cell(parts.tree, 0, 4), "iconLoader").item.source, root + row.up)
        compare(findChild(cell(parts.tree, 0, 5), "iconLoader").item.source, root + row.down)
        const icon = findChild(cell(parts.tree, 0, 4), "iconLoader").item
        compare(findChild(icon, "multiInternetToolTip"), null, "no tooltip before hovering")
        mouseMove(icon, 5, 5)
        if (row.multi) {
            tryVerify(() => findChild(icon, "multiInternetToolTip"), 3000, "made while hovered")
            const tip = findChild(icon, "multiInternetToolTip")
            tryCompare(tip, "visible", true)
            compare(tip.title, "Multi internet enabled")
            mouseMove(test, 5, 5)
            tryVerify(() => !findChild(icon, "multiInternetToolTip"), 3000, "gone with the pointer")
        } else {
            wait(50)
            compare(findChild(icon, "multiInternetToolTip"), null, "none over a single connection's arrow")
        }
    }

    function test_badge_data() {
        return [
            { tag: "three connections", connections: 3, badge: "2", width: 22 },
            { tag: "one hundred others", connections: 101, badge: "100", width: 26 }
        ]
    }

    function test_badge(row) {
        for (let i = 0; i < row.connections; ++i)
            ConnectionsRig.openConnection(12)
        const parts = makeTable()
        const badge = findChild(cell(parts.tree, 0, 0), "connectionsCount")
        verify(badge.active)
        compare(findChild(badge.item, "connectionsCountText").text, row.badge)
        compare(badge.width, row.width)
        compare(badge.height, 22)
        verify(findChild(cell(parts.tree, 0, 8), "chevron").visible)
    }

    function test_clicksOpenDetailsOrExpand() {
        const first = ConnectionsRig.openConnection(12)
        const second = ConnectionsRig.openConnection(12)
        ConnectionsRig.openConnection(14)
        const parts = makeTable()
        const tree = parts.tree

        // The app with other connections expands and collapses.
        mouseClick(cell(tree, 0, 3))
        verify(tree.isExpanded(0))
        tryCompare(tree, "rows", 3)
        waitForRendering(parts.table)
        compare(findChild(cell(tree, 0, 8), "chevron").rotation, 180)
        const child = label(tree, 1, 0)
        compare(child.text, "Fortress")
        compare(child.color, "#555c68")
        compare(findChild(cell(tree, 1, 0), "cellBackground").color, "#0b0c0f")
        verify(!findChild(cell(tree, 1, 0), "iconLoader").active, "no icon on a connection row")
        verify(!findChild(cell(tree, 1, 1), "flagLoader").active, "no flag on a connection row")
        compare(main.harnessCalls.length, 0)

        // The details glyph of the expanded app row: its current connection.
        const eye = findChild(cell(tree, 0, 7), "detailsButtonConnections")
        mouseMove(eye, eye.width / 2, eye.height / 2)
        tryCompare(cell(tree, 0, 7), "details", true)
        tryVerify(() => findChild(cell(tree, 0, 7), "detailsToolTip"), 3000, "the glyph's tooltip")
        compare(findChild(cell(tree, 0, 7), "detailsToolTip").title, "Connection details")
        verify(findChild(cell(tree, 0, 7), "detailsToolTip").visible)
        mouseClick(eye)
        compare(main.harnessCalls.length, 1)
        compare(main.harnessCalls[0].args,
                ["views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml", "ConnectionDetails",
                 { connectionId: first, gameName: "Fortress", gameIcon: "image://appicon/12" }, false])
        verify(tree.isExpanded(0), "the row stays expanded")

        // A connection row opens its own details.
        mouseClick(cell(tree, 1, 3))
        compare(main.harnessCalls[1].args[2].connectionId, second)

        // An app with a single connection opens it from anywhere.
        mouseClick(cell(tree, 2, 1))
        compare(main.harnessCalls[2].args[2].gameName, "Raiders")

        mouseClick(cell(tree, 0, 8))
        verify(!tree.isExpanded(0), "the chevron collapses")
    }

    // Every icon a made cell shows is drawn at the row's icon size, in
    // whichever cell the table put it.
    function checkIconSizes(tree, when) {
        for (let row = 0; row < tree.rows; ++row) {
            for (let column = 0; column < 9; ++column) {
                const item = tree.itemAtCell(Qt.point(column, row))
                const loader = item ? findChild(item, "iconLoader") : null
                if (!loader || !loader.active)
                    continue
                const where = when + ", cell " + row + "," + column
                compare(loader.width, 20, where)
                compare(loader.height, 20, where)
                compare(loader.item.width, 20, where)
                compare(loader.item.height, 20, where)
                verify(loader.item.paintedWidth <= 20 && loader.item.paintedHeight <= 20, where)
            }
        }
    }

    // A game's TCP session joins its UDP one while the table shows the
    // game: every cell of the app's row learns that it has children, so the
    // chevron shows and a click beside the details glyph expands; the new
    // connection row is drawn as connection rows are, not disabled; and
    // when it closes again, the row opens its connection's details.
    function test_aConnectionJoinsAShownApp() {
        const udp = ConnectionsRig.openConnection(12, { udp: true })
        ConnectionsRig.openConnection(14)
        const parts = makeTable()
        const tree = parts.tree
        verify(!findChild(cell(tree, 0, 8), "chevron").visible)
        verify(!findChild(cell(tree, 0, 0), "connectionsCount").active)

        const tcp = ConnectionsRig.openConnection(12)
        waitForItemPolished(tree)
        const badge = findChild(cell(tree, 0, 0), "connectionsCount")
        verify(badge.active)
        compare(findChild(badge.item, "connectionsCountText").text, "1")
        for (let column = 0; column < 9; ++column)
            verify(cell(tree, 0, column).hasChildren, "column " + column)
        verify(findChild(cell(tree, 0, 8), "chevron").visible)

        mouseClick(cell(tree, 0, 3))
        compare(main.harnessCalls.length, 0, "no details: the row expands")
        verify(tree.isExpanded(0))
        tryCompare(tree, "rows", 3)
        waitForRendering(parts.table)
        compare(findChild(cell(tree, 0, 8), "chevron").rotation, 180)
        compare(cell(tree, 1, 0).model.id, tcp)
        compare(label(tree, 1, 0).text, "Fortress")
        compare(label(tree, 1, 3).text, "TCP")
        for (let column = 0; column < 9; ++column) {
            const item = cell(tree, 1, column)
            verify(item.enabled && item.opacity === 1, "connection row, column " + column)
            compare(findChild(item, "cellBackground").color, "#0b0c0f")
            if (column < 7)
                compare(label(tree, 1, column).color, "#555c68", "column " + column)
        }
        compare(findChild(cell(tree, 1, 7), "detailsButtonConnections").color, "#ebeced")
        verify(!findChild(cell(tree, 1, 8), "chevron").visible)
        checkIconSizes(tree, "expanded")

        ConnectionsRig.closeConnection(tcp)
        tryCompare(tree, "rows", 2)
        waitForItemPolished(tree)
        for (let column = 0; column < 9; ++column)
            verify(!cell(tree, 0, column).hasChildren, "column " + column + " after the close")
        verify(!findChild(cell(tree, 0, 8), "chevron").visible)
        mouseClick(cell(tree, 0, 3))
        compare(main.harnessCalls.length, 1, "the row's own connection")
        compare(main.harnessCalls[0].args[2].connectionId, udp)
    }

    // Expanding an app moves the rows below it into other cells of the
    // table; their app icons stay at the row's icon size, however large
    // the picture is.
    function test_iconsKeepTheirSizeWhenRowsMove() {
        const apps = []
        for (let i = 0; i < 12; ++i)
            apps.push({ id: 300 + i, name: "App " + i, enabled: true })
        ConnectionsRig.setApps(apps)
        for (let i = 0; i < 12; ++i) {
            ConnectionsRig.openConnection(300 + i)
            if (i % 3 === 0)
                ConnectionsRig.openConnection(300 + i)
        }
        const parts = makeTable()
        const tree = parts.tree
        checkIconSizes(tree, "collapsed")
        for (const row of [0, 4, 8]) {
            tree.expand(row)
            waitForItemPolished(tree)
            waitForRendering(parts.table)
            checkIconSizes(tree, "app row " + row + " expanded")
        }
        tree.collapse(0)
        waitForItemPolished(tree)
        checkIconSizes(tree, "first app collapsed")
    }

    function test_hoverHighlightsTheRow() {
        ConnectionsRig.openConnection(12)
        ConnectionsRig.openConnection(14)
        const parts = makeTable()
        const tree = parts.tree
        mouseMove(cell(tree, 0, 3), 10, 10)
        tryCompare(tree, "hoveredRow", 0)
        for (let column = 0; column < 9; ++column)
            compare(findChild(cell(tree, 0, column), "cellBackground").color, "#212630")
        mouseMove(cell(tree, 1, 5), 10, 10)
        tryCompare(tree, "hoveredRow", 1)
        compare(findChild(cell(tree, 0, 0), "cellBackground").color, "#111317")
        mouseMove(test, 5, 5)
        tryCompare(tree, "hoveredRow", -1)
    }

    function test_rowsFollowTheConnections() {
        const a = ConnectionsRig.openConnection(12)
        const b = ConnectionsRig.openConnection(12)
        const c = ConnectionsRig.openConnection(12)
        const parts = makeTable()
        const tree = parts.tree
        tree.expand(0)
        tryCompare(tree, "rows", 3)
        const header = findChild(parts.table, "horizontalHeader").height + 12 + 1 + 50
        tryCompare(parts.table, "implicitHeight", header + 3 * 78)
        ConnectionsRig.closeConnection(b)
        tryCompare(tree, "rows", 2)
        tryCompare(parts.table, "implicitHeight", header + 2 * 78, 5000, "the table shrinks with its rows")
        verify(tree.isExpanded(0), "the app row keeps its state")
        ConnectionsRig.closeConnection(a)
        tryCompare(tree, "rows", 1)
        compare(cell(tree, 0, 0).model.id, c, "another connection took over the app row")
        ConnectionsRig.closeConnection(c)
        tryCompare(tree, "rows", 0)
    }

    function test_tableGrowsWithItsRows() {
        ConnectionsRig.openConnection(12)
        const parts = makeTable()
        const oneRow = parts.table.implicitHeight
        ConnectionsRig.openConnection(14)
        tryCompare(parts.table, "implicitHeight", oneRow + 78)
        compare(findChild(parts.table, "verticalScrollBar").policy, ScrollBar.AlwaysOff)
    }

    // ---- The table on the page: only the rows in view ----

    // `count` apps with one connection each (the first with three), the
    // page open over them; answers the parts and the connections' ids in
    // the order of the table's rows.
    function pageWithManyRows(count) {
        const apps = []
        for (let i = 0; i < count; ++i)
            apps.push({ id: 200 + i, name: "App " + i, enabled: true })
        ConnectionsRig.setApps(apps)
        AppController.hasEnabledApps = true
        const ids = []
        for (let i = 0; i < count; ++i)
            ids.push(ConnectionsRig.openConnection(200 + i))
        ConnectionsRig.openConnection(200)
        ConnectionsRig.openConnection(200)
        const holder = createTemporaryObject(pageComponent, test)
        const page = holder.page
        const tree = findChild(page, "treeView")
        verify(tree)
        waitForItemPolished(tree)
        return { holder: holder, page: page, flick: page.flickable, tree: tree, rowsArea: findChild(page, "rowsArea"),
                 ids: ids }
    }

    // The rows' top in the page's scroll area.
    function rowsTop(parts) {
        return parts.rowsArea.mapToItem(parts.flick, 0, 0).y
    }

    // The table made the rows the page shows and at most a screenful more,
    // each where its place in the column is and with its own app's texts.
    function checkRowsInView(parts, names) {
        waitForItemPolished(parts.tree)
        const top = rowsTop(parts)
        const height = parts.flick.height
        const first = Math.max(0, Math.floor(-top / 78))
        const last = Math.min(names.length - 1, Math.ceil((height - top) / 78) - 1)
        verify(first <= last, "some rows in view")
        let made = 0
        for (let row = 0; row < names.length; ++row) {
            const item = parts.tree.itemAtCell(Qt.point(0, row))
            if (row >= first && row <= last)
                verify(item, "row " + row + " in view is made")
            if (!item)
                continue
            ++made
            const y = item.mapToItem(parts.flick, 0, 0).y
            compare(y, top + row * 78, "row " + row + " at its place")
            verify(y > -height && y < 2 * height, "row " + row + " made within a screen of the view")
            compare(label(parts.tree, row, 0).text, names[row], "row " + row + " shows its app")
        }
        verify(made <= Math.ceil(height / 78) + 1, made + " rows made")
        return { first: first, last: last }
    }

    function test_tableMakesOnlyTheRowsInView() {
        const parts = pageWithManyRows(40)
        const names = []
        for (let i = 0; i < 40; ++i)
            names.push("App " + i)
        const column = findChild(parts.page, "containerRoot")
        const table = findChild(parts.page, "connectionsClosed")
        const header = findChild(table, "horizontalHeader").height + 12 + 1 + 50
        compare(table.height, header + 40 * 78, "the table keeps the height of all its rows in the column")
        compare(parts.rowsArea.height, 40 * 78)
        verify(parts.page.scrollEnabled)
        verify(!parts.tree.interactive, "the page's scroll area takes the wheel and drags")
        checkRowsInView(parts, names)

        // Scrolled into the middle, to the end and back.
        for (const y of [900, 1777, parts.flick.contentHeight - parts.flick.height, 0]) {
            parts.flick.contentY = y
            checkRowsInView(parts, names)
        }

        // Rows that come and go while scrolled.
        parts.flick.contentY = 1777
        checkRowsInView(parts, names)
        ConnectionsRig.closeConnection(parts.ids[30])
        names.splice(30, 1)
        tryCompare(parts.tree, "rows", 39)
        checkRowsInView(parts, names)

        // The page's height changes, down to nothing and back.
        for (const height of [450, 0, 1000]) {
            parts.holder.height = height
            if (height > 0)
                checkRowsInView(parts, names)
        }

        // The wheel over the table scrolls the page.
        const before = parts.flick.contentY
        mouseWheel(parts.flick, 600, parts.flick.height / 2, 0, -240)
        tryVerify(() => parts.flick.contentY > before + 50, 3000, "the page scrolled")
        tryVerify(() => !parts.flick.moving)
        checkRowsInView(parts, names)
    }

    function test_rowsAfterScrollingTakeHoverAndClicks() {
        const parts = pageWithManyRows(40)
        parts.flick.contentY = 1234
        waitForItemPolished(parts.tree)
        const top = rowsTop(parts)
        const row = Math.floor((parts.flick.height / 2 - top) / 78)
        verify(row > 5, "a row far below the table's top: " + row)
        const y = top + row * 78 + 39

        mouseMove(parts.flick, 700, y)
        tryCompare(parts.tree, "hoveredRow", row)
        for (let column = 0; column < 8; ++column)
            compare(findChild(cell(parts.tree, row, column), "cellBackground").color, "#212630")

        mouseClick(parts.flick, 700, y)
        compare(main.harnessCalls.length, 1)
        compare(main.harnessCalls[0].args[2].connectionId, parts.ids[row])
        compare(main.harnessCalls[0].args[2].gameName, "App " + row)

        // The first app's row, scrolled back to the top, expands on a click.
        parts.flick.contentY = 0
        waitForItemPolished(parts.tree)
        mouseClick(parts.flick, 700, rowsTop(parts) + 39)
        verify(parts.tree.isExpanded(0))
        tryCompare(parts.tree, "rows", 42)
        waitForItemPolished(parts.tree)
        compare(label(parts.tree, 1, 0).text, "App 0", "its other connections below it")
        compare(label(parts.tree, 3, 0).text, "App 1")
    }
}
