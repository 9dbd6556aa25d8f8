import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."
import AppsModel 1.0
import "../fixtures/scanner/Records.js" as Records

// The pages fit the smallest window the program allows, at both scales (its
// minimum size: 1080 x 607 small, 1440 x 810 large), in English and with
// texts that grow in translation: in the test language "pseudo" every text
// of the catalogue is 40 % longer than its English source. No single-line
// text that neither wraps nor elides may run past its own box or the
// window's edge, and no table that cannot scroll sideways may lose a
// column. Under Xvfb each page is saved to
// build/screenshots/Fit-<page>[-<language>-<scale>].png.
HarnessTestCase {
    id: test
    name: "LanguageFit"

    Component {
        id: mainComponent
        Main {}
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function makeMain(factor) {
        LoginController.devMode = true
        AppController.applicationWindowSize = factor === 1 ? 0 : 1
        AppController.generalOnboardingState = 1
        const main = createTemporaryObject(mainComponent, test)
        verify(main)
        const pages = child(main.contentItem, "pagesLoader")
        tryVerify(() => pages.status === Loader.Ready)
        tryCompare(main, "width", 1440 * factor)
        return main
    }

    // The window made as small as it allows with its page, in the shape of
    // its own size.
    function shrink(main) {
        const width = main.minimumWidth
        verify(width > 0, "a minimum width")
        main.width = width
        main.height = Math.max(main.minimumHeight, Math.floor(width * 9 / 16))
        tryCompare(main.contentItem, "width", width)
    }

    // Visible text items that show more than their box lets them: a line
    // that neither wraps nor elides and is wider than its item, or (outside
    // a view that scrolls sideways) than the window from where it starts. In
    // the test language only the catalogue's texts (marked "[") are looked
    // at; in English every text.
    function overflowing(window, everyText) {
        const found = []
        function walk(item, clipped) {
            if (!item || !item.visible || item.opacity === 0 || item.width <= 0)
                return
            // A view whose content is wider than itself may scroll it into
            // sight; one that scrolls only up and down cannot.
            const sideways = item.contentWidth !== undefined && item.contentX !== undefined
                             && item.contentWidth > item.width + 1
            const isText = typeof item.text === "string" && item.text !== "" && item.font !== undefined
                           && item.contentWidth !== undefined && item.elide !== undefined
            if (isText && item.elide === Text.ElideNone && item.wrapMode === Text.NoWrap
                    && (everyText || item.text.indexOf("[") >= 0)) {
                // The line's box as the window shows it (turned, for a
                // rotated glyph).
                const line = item.mapToItem(window, 0, 0, item.contentWidth, 1)
                const right = line.x + line.width
                if (item.contentWidth > item.width + 1 || (!clipped && right > window.width + 1))
                    found.push((item.objectName || item.parent.objectName || "?") + " \"" + item.text + "\" "
                               + Math.round(item.contentWidth) + " > " + Math.round(item.width))
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i], clipped || sideways)
        }
        walk(window, false)
        return found
    }

    // Visible tables that the user cannot scroll sideways and that show
    // fewer columns than they have, or columns wider together than they are.
    function cutTables(window) {
        const found = []
        function walk(item) {
            if (!item || !item.visible || item.width <= 0)
                return
            if (item.columnWidthProvider !== undefined && typeof item.columnWidth === "function"
                    && item.columns > 0 && !(item.interactive && item.contentWidth > item.width)) {
                let sum = 0
                let shown = 0
                for (let column = 0; column < item.columns; ++column) {
                    const width = item.columnWidth(column)
                    if (width > 0) {
                        sum += width
                        ++shown
                    }
                }
                if (shown < item.columns || sum > item.width + 1)
                    found.push((item.objectName || "?") + ": " + shown + " of " + item.columns + " columns, "
                               + Math.round(sum) + " px in " + Math.round(item.width))
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(window)
        return found
    }

    function init() {
        AppController.homepageNewsblogJson = ""
        AppController.corvaneStatsJson = JSON.stringify({ applicationCountOfAddedInLastMonth: 120,
                                                          applicationCount: 1500, connectionsCountInLastWeek: 9000 })
        AppsFixture.load([{ id: 42, name: "Fortress Arena", category: "Game" }])
        ScannerController.reset()
        ScannerController.history = [Records.fullReport(1700000000)]
        GamePageController.resetChoice()
        GamePageController.autoFsContinent = "EU"
        GamePageController.appEnabled = true
        GamePageController.hasRoute = true
        GamePageController.fsAvailable = true
        GamePageController.canApplyRoutes = true
        GamePageController.routes = [{ id: 1 }, { id: 2 }]
        GamePageController.supportsOverlay = true
        // A game with one connection and an app with two: the connections
        // page shows its table.
        ConnectionsRig.setApps([{ id: 3, name: "Stand-in Arena", enabled: true },
                                { id: 12, name: "Fortress Arena", enabled: true }])
        ConnectionsRig.openConnection(3, { udp: true, address: "192.168.77.2", port: 27960 })
        ConnectionsRig.openConnection(12)
        ConnectionsRig.openConnection(12, { udp: true })
        AppController.hasEnabledApps = true
        OnBoardingController.skipShowOnboardingCarousel = true
    }

    function cleanup() {
        AppController.applicationLanguage = "en_US"
        LoginController.devMode = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        ScannerController.reset()
        GamePageController.resetChoice()
        ConnectionsRig.reset()
        AppController.hasEnabledApps = false
        OnBoardingController.skipShowOnboardingCarousel = false
        DiagnosticsController.enabled = false
    }

    // Every page at both scales, in the test language and in English.
    function test_pages_data() {
        const rows = []
        for (const page of pages()) {
            for (const language of ["pseudo", "en_US"]) {
                for (const factor of [0.75, 1]) {
                    rows.push(Object.assign({}, page, {
                        tag: page.tag + (language === "pseudo" && factor === 0.75 ? "" : " " + language + " " + factor),
                        name: page.tag, language: language, factor: factor }))
                }
            }
        }
        return rows
    }

    function pages() {
        return [
            { tag: "HomePage", source: "views/HomePage/HomePage.qml" },
            { tag: "GamePage", source: "views/GamePage/GamePage.qml",
              data: { appId: 42, gameName: "Fortress Arena", category: "Game" } },
            { tag: "RegionSelection", source: "views/GamePage/RegionSelection.qml",
              data: { appId: 42, gameName: "Fortress Arena" } },
            { tag: "Diagnostics", source: "views/ConnectionDiagnostics/Diagnostics.qml" },
            { tag: "RealTimeMonitoring", source: "views/ConnectionDiagnostics/Diagnostics.qml", page: "Diagnostics",
              tab: 1 },
            { tag: "GeneralSettings", source: "views/GeneralSettings/GeneralSettings.qml" },
            { tag: "GamesLibrary", source: "views/GamesLibrary/GamesLibrary.qml" },
            { tag: "ConnectionPage", source: "views/ConnectionPage/ConnectionPage.qml" },
            { tag: "TrafficShaper", source: "views/TrafficShaper/TrafficShaper.qml" },
            { tag: "MultiInternet", source: "views/MultiInternet/MultiInternet.qml" },
            { tag: "PerformanceBoost", source: "views/PerformanceBoost/PerformanceBoost.qml" },
            { tag: "CommunityServers", source: "views/CommunityServers/CommunityServers.qml" },
            { tag: "Profile", source: "views/Profile/Profile.qml" },
            { tag: "Help", source: "views/Help/Help.qml" }
        ]
    }

    function test_pages(row) {
        AppController.applicationLanguage = row.language
        // The test language has no pictures of its own: the banner falls
        // back to the English one after its first failure.
        if (row.name === "HomePage" && row.language === "pseudo")
            ignoreWarning(new RegExp("getting-started-pseudo\\.png\" image failed"))
        const main = makeMain(row.factor)
        const pages = child(main.contentItem, "pagesLoader")
        const name = row.page || row.name
        main.currentTabIndexDiagnosticsPage = row.tab || 0
        DiagnosticsController.enabled = row.tab === 1
        pages.navigate(row.source, name, row.data)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === name)
        if (row.name === "HomePage" && row.language === "pseudo") {
            // The picture loads in the background: its failure (and so the
            // warning) and then the English picture come when they come.
            const banner = child(main.contentItem, "bannerImage")
            tryVerify(() => banner.firstImageLoadFailed && banner.status === Image.Ready, 30000,
                      "the banner's English picture after the failure")
        }
        // The page slides in, and the scale eases to its value.
        settle(main)
        tryCompare(main, "resizeAspectRatio", row.factor)
        waitForRendering(main.contentItem)
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(main.contentItem, "Fit-" + row.tag.replace(/ /g, "-")))
        const cut = overflowing(main.contentItem, row.language !== "pseudo")
        // One line each: the failure message alone is cut short.
        cut.forEach(line => console.info("runs past its box: " + line))
        verify(cut.length === 0, cut.length + " text(s) run past their box: " + cut.join("; "))
        const tables = cutTables(main.contentItem)
        verify(tables.length === 0, "tables lose columns: " + tables.join("; "))
    }

    // The languages the settings offer.
    readonly property var offeredLanguages: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN"]

    // Each offered language at the smallest window of both scales.
    function connectionsRows() {
        const rows = []
        for (const language of offeredLanguages) {
            for (const factor of [0.75, 1])
                rows.push({ tag: language + " " + factor, language: language, factor: factor })
        }
        return rows
    }

    // The widest total and rate the byte formatter gives in a unit: 1023.99
    // of it (1023 whole bytes below a kilobyte). Rates are 32 bits wide: the
    // widest is in megabytes.
    function widestTraffic(unit) {
        const widest = index => index === 0 ? 1023 : Math.floor(1023.99 * Math.pow(1024, index))
        return { total: widest(unit), rate: widest(Math.min(unit, 2)) }
    }

    // The window at its smallest with the page in place: the page slides
    // in from the right.
    function settle(main) {
        shrink(main)
        tryCompare(child(main.contentItem, "pagesLoader"), "x", 0)
    }

    // Texts of `item` whose line runs past their own box, wrapping or not.
    function widerThanTheirBox(item) {
        const found = []
        function walk(child) {
            if (!child || !child.visible || child.width <= 0)
                return
            if (typeof child.text === "string" && child.text !== "" && child.contentWidth !== undefined
                    && child.font !== undefined && child.contentWidth > child.width + 1)
                found.push("\"" + child.text + "\" " + Math.round(child.contentWidth) + " > " + Math.round(child.width))
            for (let i = 0; i < child.children.length; ++i)
                walk(child.children[i])
        }
        walk(item)
        return found
    }

    // The table of open connections with the widest figure of every unit in
    // its Sent and Received cells: each figure and its rate stay whole on
    // their own lines, the titles fit their columns and no column is lost.
    function test_connections_table_data() {
        return connectionsRows()
    }

    function test_connections_table(row) {
        AppController.applicationLanguage = row.language
        ConnectionsRig.setApps([{ id: 3, name: "Stand-in Arena", enabled: true },
                                { id: 12, name: "Fortress Arena", enabled: true }])
        const ids = [ConnectionsRig.openConnection(3, { udp: true }), ConnectionsRig.openConnection(12)]
        // A second connection without traffic gives the first game's row its
        // badge, which takes from the name's room.
        ConnectionsRig.openConnection(3)
        const main = makeMain(row.factor)
        const pages = child(main.contentItem, "pagesLoader")
        pages.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "ConnectionPage")
        settle(main)
        const tree = child(main.contentItem, "treeView")
        const header = child(main.contentItem, "horizontalHeader")
        tryCompare(tree, "rows", 2)
        for (let unit = 0; unit < 6; ++unit) {
            const figures = widestTraffic(unit)
            ids.forEach(id => ConnectionsRig.setTraffic(id, figures.total, figures.total, figures.rate, figures.rate))
            ConnectionsRig.refresh()
            const shown = Scripts.formatBytesWithSpeed(figures.total, figures.rate)
            for (let line = 0; line < 2; ++line) {
                for (const column of [4, 5]) {
                    tryVerify(() => tree.itemAtCell(Qt.point(column, line)) !== null)
                    const label = child(tree.itemAtCell(Qt.point(column, line)), "labelTreeView")
                    tryCompare(label, "text", shown)
                    verify(!label.truncated && label.lineCount === 2,
                           "\"" + shown + "\" in " + label.lineCount + " line(s) of " + Math.round(label.width)
                           + " px" + (label.truncated ? ", cut" : ""))
                }
            }
            if (unit === 2) {
                waitForRendering(main.contentItem)
                if (Harness.platform === "xcb")
                    verify(Harness.saveScreenshot(main.contentItem, "Fit-Connections-" + row.tag.replace(/ /g, "-")))
            }
        }
        // The games' names stay whole too, on two lines at the most.
        for (let line = 0; line < 2; ++line) {
            const name = child(tree.itemAtCell(Qt.point(0, line)), "labelTreeView")
            verify(!name.truncated, "\"" + name.text + "\" cut to " + Math.round(name.width) + " px")
            verify(line > 0 || child(tree.itemAtCell(Qt.point(0, line)), "connectionsCount").active, "the badge")
        }
        const titles = widerThanTheirBox(header)
        for (let column = 0; column < header.columns; ++column) {
            const title = header.itemAtCell(Qt.point(column, 0))
            if (title && title.text !== "" && title.lineCount > title.text.split(" ").length)
                titles.push("\"" + title.text + "\" breaks inside a word in " + Math.round(title.width) + " px")
        }
        verify(titles.length === 0, "titles cut: " + titles.join("; "))
        const tables = cutTables(main.contentItem)
        verify(tables.length === 0, "tables lose columns: " + tables.join("; "))
        const cut = overflowing(main.contentItem, true)
        verify(cut.length === 0, cut.length + " text(s) run past their box: " + cut.join("; "))
    }

    // The route table of a connection's details: every column, scrolled into
    // view, shows its title and its cells whole inside the card.
    function test_connections_routes_data() {
        return connectionsRows()
    }

    function test_connections_routes(row) {
        AppController.applicationLanguage = row.language
        ConnectionsRig.setApps([{ id: 12, name: "Fortress Arena", enabled: true }])
        const id = ConnectionsRig.openConnection(12)
        for (const [bridge, protocol] of [[1, 4], [2, 2], [3, 1]])
            ConnectionsRig.addSocketRtt(ConnectionsRig.openSocket(id, bridge, protocol), 20)
        const main = makeMain(row.factor)
        const pages = child(main.contentItem, "pagesLoader")
        pages.navigate("views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml", "ConnectionDetails",
                       { connectionId: id, gameName: "Fortress Arena", gameIcon: "image://appicon/12" })
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "ConnectionDetails")
        child(main.contentItem, "routeDetailsButton").clicked()
        tryVerify(() => findChild(main.contentItem, "routesTable") !== null)
        settle(main)
        const table = child(main.contentItem, "routesTable")
        const header = child(main.contentItem, "routesHeader")
        let panel = table
        while (panel && panel.objectName !== "tabPanel")
            panel = panel.parent
        verify(panel, "the table's card")
        tryCompare(table, "rows", 3)
        tryVerify(() => table.model.data(table.model.index(0, 10)) === 20, 5000, "the one-second refresh")
        waitForRendering(main.contentItem)
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(main.contentItem, "Fit-Routes-" + row.tag.replace(/ /g, "-")))
        // What the card shows of the table, in the window's coordinates.
        const window = main.contentItem
        const shownLeft = Math.max(0, panel.mapToItem(window, 0, 0).x, table.mapToItem(window, 0, 0).x)
        const shownRight = Math.min(window.width, panel.mapToItem(window, panel.width, 0).x,
                                    table.mapToItem(window, table.width, 0).x)
        const bar = child(main.contentItem, "routesSidewaysScrollBar")
        const cut = []
        let left = 0
        for (let column = 0; column < table.columns; ++column) {
            // The bar dragged as far as the column's right edge needs, or
            // as far as it goes.
            const width = table.columnWidthProvider(column)
            if (bar.visible)
                bar.position = Math.max(0, Math.min(1 - bar.size, (left + width - table.width) / table.contentWidth))
            left += width
            tryCompare(header, "contentX", table.contentX)
            tryVerify(() => header.itemAtCell(Qt.point(column, 0)) !== null)
            const texts = [findChild(header.itemAtCell(Qt.point(column, 0)), "headerLabel")]
            for (let line = 0; line < table.rows; ++line) {
                tryVerify(() => table.itemAtCell(Qt.point(column, line)) !== null)
                texts.push(findChild(table.itemAtCell(Qt.point(column, line)), "tableItemLabel"))
            }
            for (const text of texts) {
                const start = text.mapToItem(window, 0, 0).x
                const end = text.mapToItem(window, Math.min(text.width, text.contentWidth), 0).x
                if (text.truncated || start < shownLeft - 1 || end > shownRight + 1)
                    cut.push("column " + column + " \"" + text.text + "\"" + (text.truncated ? " elided" : "")
                             + " from " + Math.round(start) + " to " + Math.round(end) + " in "
                             + Math.round(shownLeft) + " to " + Math.round(shownRight))
            }
        }
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(main.contentItem, "Fit-Routes-" + row.tag.replace(/ /g, "-") + "-end"))
        verify(cut.length === 0, "cut: " + cut.join("; "))
    }

    // --- Texts that elide only where the page has no room for them ---------

    // The window at its minimum size (the small scale) showing a page.
    function smallestWith(language, source, name) {
        AppController.applicationLanguage = language
        const main = makeMain(0.75)
        const pages = child(main.contentItem, "pagesLoader")
        pages.navigate(source, name)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === name)
        shrink(main)
        // The page slides in, and the scale eases to its value.
        tryCompare(main, "resizeAspectRatio", 0.75)
        tryCompare(pages, "x", 0)
        return main
    }

    function test_last_session_card_data() {
        const rows = []
        for (const language of offeredLanguages) {
            for (const answered of [false, true]) {
                rows.push({ tag: language + (answered ? " rated" : " to rate"), language: language,
                            answered: answered })
            }
        }
        return rows
    }

    // The game's name on the home page's last-session card, beside the rate
    // button or the rating given: the demo's name and a longer one are
    // whole in their two lines; a name too long for them fills both, elided.
    // The button's text is whole, on one line or two.
    function test_last_session_card(row) {
        const names = [{ name: "Stand-in Arena", whole: true },
                       { name: "Stand-in Arena Tournament", whole: true },
                       { name: "Stand-in Arena: the Long Weekend Tournament Edition with Every Map Pack Included",
                         whole: false }]
        const main = smallestWith(row.language, "views/HomePage/HomePage.qml", "HomePage")
        const popOver = child(main, "popOverCSAT")
        popOver.answered = row.answered
        popOver.chosenRating = row.answered ? 3 : 0
        const session = AppController.lastSessionData
        for (const entry of names) {
            session.clear()
            Object.assign(session, { appName: entry.name, appIcon: "image://appicon/3", duration: "00:03:12",
                                     minPing: 20, avgPing: 24, avgJitter: 1, pktLossPerc: 0, isGame: true,
                                     connectionId: "c1", available: true })
            const card = child(main.contentItem, "lastSessionCard")
            // The card shows a session once all of it is in.
            tryVerify(() => findChild(card, "sessionAppName") !== null)
            const name = child(card, "sessionAppName")
            tryVerify(() => name.visible && name.text === entry.name)
            waitForItemPolished(name.parent)
            waitForRendering(main.contentItem)
            const right = child(card, row.answered ? "popOverCSATVisualAnswer" : "openPopOverCSATButton")
            verify(right.visible)
            if (Harness.platform === "xcb")
                verify(Harness.saveScreenshot(main.contentItem, "Fit-LastSession-" + row.tag.replace(/ /g, "-") + "-"
                                                               + names.indexOf(entry)))
            compare(name.truncated, !entry.whole, "\"" + entry.name + "\" in " + Math.round(name.width) + " px, "
                    + name.lineCount + " lines")
            if (!entry.whole)
                compare(name.lineCount, 2, "the long name in both lines")
            const button = child(card, "openPopOverCSATButtonText")
            verify(row.answered || !button.truncated, "the button's text: " + Math.round(button.width) + " px")
            const box = child(card, "fixedRectangle")
            verify(name.mapToItem(box, name.width, 0).x <= right.mapToItem(box, 0, 0).x, "the name left of "
                   + right.objectName)
            verify(right.mapToItem(box, right.width, 0).x <= box.width + 0.5, right.objectName + " inside the card")
        }
    }

    function test_page_titles_data() {
        return offeredLanguages.map(language => ({ tag: language, language: language }))
    }

    // The heading of the PC boost page's system tweaks is whole beside its
    // three buttons, which stay inside the band.
    function test_page_titles(row) {
        const main = smallestWith(row.language, "views/PerformanceBoost/PerformanceBoost.qml", "PerformanceBoost")
        const heading = child(main.contentItem, "heading")
        const band = heading.parent
        waitForItemPolished(band)
        waitForRendering(main.contentItem)
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(main.contentItem, "Fit-PerformanceBoost-heading-" + row.language))
        verify(!heading.truncated, "\"" + heading.text + "\" cut to " + Math.round(heading.width) + " of "
               + Math.round(heading.implicitWidth) + " px")
        const last = child(band, "customButton")
        verify(heading.x + heading.width <= child(band, "defaultButton").x, "the heading left of the buttons")
        verify(heading.y >= 0 && heading.y + heading.height <= band.height, "the heading's lines inside the band: "
               + heading.lineCount + " lines, " + Math.round(heading.height) + " px in " + band.height)
        verify(last.x + last.width <= band.width + 0.5, "the buttons inside the band: " + (last.x + last.width)
               + " in " + band.width)
    }
}
