import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The region selection page over the game page controller's fake and the
// real final-server selection controller (filled from the catalogue): the
// tab entries from the controller's state and their order, the cards and
// the lists they show, the two region lists, the writes of each kind of
// pick in their order, the FAQ column and the header's dialog at their
// factors, and the page's states at both factors (screenshots under Xvfb).
HarnessTestCase {
    id: test
    name: "RegionSelection"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pageComponent
        RegionSelection {}
    }

    readonly property var controller: GamePageController.fsSelectionController
    readonly property var communityServers: [
        { id: 501, name: "Berlin Arena", continent: "EU", providerImage: "", ping: 40 },
        { id: 502, name: "Rome Hub", continent: "EU", providerImage: "", ping: 12 },
        { id: 503, name: "Lagos Club", continent: "AF", providerImage: "", ping: 25 }
    ]
    readonly property var appRegions: [
        { id: 7, name: "Europe West", continent: "EU" },
        { id: 8, name: "Europe East", continent: "EU" },
        { id: 9, name: "US East", continent: "NA" }
    ]

    // What the page writes, in order: the controller's recorded calls,
    // the window's route flags and the page loader's calls.
    property var writes: []
    property bool logging: false

    Connections {
        target: GamePageController
        enabled: test.logging
        function onCalled(name, args) {
            test.writes.push(name + "=" + (args.length > 0 ? args[0] : ""))
        }
    }

    Connections {
        target: main
        enabled: test.logging
        function onResetRouteSettingsChanged() { test.writes.push("resetRouteSettings=" + main.resetRouteSettings) }
        function onContinentSettedChanged() { test.writes.push("continentSetted=" + main.continentSetted) }
        function onFinalServerIdChanged() { test.writes.push("finalServerId=" + main.finalServerId) }
        function onHarnessCallsChanged() {
            const last = main.harnessCalls[main.harnessCalls.length - 1]
            if (last && (last.name === "goBack" || last.name === "navigate"))
                test.writes.push(last.name)
        }
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "RegionSelection-" + state + "-" + main.resizeAspectRatio))
    }

    function valueOr(value, fallback) {
        return value === undefined ? fallback : value
    }

    // The ping pass has sorted the servers: unmeasured first, then ascending.
    function pingsSorted() {
        const servers = controller.servers
        if (servers.rowCount() !== Catalogue.finalServerIds.length)
            return false
        let last = -1
        for (let row = 0; row < servers.rowCount(); ++row) {
            const ping = servers.data(servers.index(row, 0), Qt.UserRole + 3)
            if (ping > 0) {
                if (ping < last)
                    return false
                last = ping
            } else if (last > 0) {
                return false
            }
        }
        return last > 0
    }

    function loadServers() {
        if (controller.continents.length === 0) {
            verify(GamePageController.loadFinalServers(Catalogue.appId("Astral Arena"), Catalogue.finalServerIds))
            tryVerify(pingsSorted, 10000)
        }
    }

    // The app's offer as the game page controller describes it.
    function configure(spec) {
        GamePageController.worldwideSelectionAvailable = valueOr(spec.worldwide, true)
        GamePageController.continentSelectionAvailable = valueOr(spec.continent, true)
        GamePageController.regionSelectionAvailable = !!spec.regions
        GamePageController.availableFsRegions = spec.regions || []
        GamePageController.groupRegionsByContinent = !!spec.grouped
        GamePageController.availableContinents = valueOr(spec.continents, ["EU", "NA"])
        GamePageController.communityServers = valueOr(spec.community, test.communityServers)
        if (valueOr(spec.manual, true))
            loadServers()
        else
            GamePageController.clearFinalServers()
        GamePageController.automaticFs = valueOr(spec.automaticFs, true)
        GamePageController.communityServerId = valueOr(spec.communityServerId, 0)
        main.isTutorialRunning = !!spec.tutorial
        GamePageController.clearCalls()
    }

    function makePage(spec) {
        configure(spec || {})
        const page = createTemporaryObject(pageComponent, main.contentItem,
                                           { appId: 42, gameName: "Fortress", category: "Game" })
        verify(page)
        waitForRendering(page)
        return page
    }

    // The card now shown for a kind (the cards are made anew on each change).
    function card(page, type) {
        const repeater = child(page, "tabsRepeater")
        for (let i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i).objectName === "card_" + type)
                return repeater.itemAt(i)
        }
        verify(false, type)
    }

    function entries(list) {
        return list.map(entry => [entry.regionCode, entry.id, entry.name])
    }

    function rowsOf(view, kind) {
        waitForItemPolished(view)
        const made = []
        for (const item of Array.from(view.contentItem.children)) {
            if (item.objectName === kind && item.visible)
                made.push(item)
        }
        return made.sort((a, b) => a.y - b.y)
    }

    function rowWith(dropdown, list, kind, label, text) {
        const found = rowsOf(child(dropdown, list), kind).find(row => child(row, label).text === text)
        verify(found, text)
        return found
    }

    function initTestCase() {
        verify(Catalogue.load())
    }

    function init() {
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        main.resetRouteSettings = false
        main.continentSetted = false
        main.finalServerId = -5
        main.overlay = false
        main.isToastAutoHideVisible = false
        main.harnessCalls = []
        GamePageController.resetChoice()
        controller.serversFilter = ""
        controller.selectedContinent = ""
        AppController.clearCalls()
        test.writes = []
        test.logging = false
    }

    function cleanup() {
        main.isTutorialRunning = false
    }

    function test_tabsState_data() {
        const all = ["automatic", "manual", "community"]
        return [
            { tag: "automatic chosen", spec: {}, order: all, selected: "automatic",
              enabled: all, visible: all },
            { tag: "manual chosen", spec: { automaticFs: false }, order: all, selected: "manual",
              enabled: all, visible: all },
            { tag: "community chosen", spec: { communityServerId: 502 }, order: all, selected: "community",
              enabled: all, visible: all },
            { tag: "no automatic choice", spec: { worldwide: false, continent: false },
              order: ["manual", "community", "automatic"], selected: "community",
              enabled: ["manual", "community"], visible: all },
            { tag: "worldwide only", spec: { continent: false }, order: all, selected: "automatic",
              enabled: all, visible: all },
            { tag: "continents only", spec: { worldwide: false }, order: all, selected: "automatic",
              enabled: all, visible: all },
            { tag: "no final servers", spec: { manual: false, automaticFs: false },
              order: ["automatic", "community", "manual"], selected: "community",
              enabled: ["automatic", "community"], visible: all },
            { tag: "no community servers", spec: { community: [] }, order: all, selected: "automatic",
              enabled: ["automatic", "manual"], visible: ["automatic", "manual"] },
            { tag: "tutorial", spec: { tutorial: true, worldwide: false, continent: false, community: [] },
              order: all, selected: "community", enabled: ["automatic", "manual"], visible: ["automatic", "manual"] }
        ]
    }

    function test_tabsState(row) {
        const page = makePage(row.spec)
        compare(page.tabItems.map(tab => tab.type), row.order)
        for (const type of ["automatic", "manual", "community"]) {
            compare(page.isTabSelected(type), type === row.selected, type + " selected")
            compare(page.getTabByType(type).enabled, row.enabled.indexOf(type) >= 0, type + " enabled")
            compare(page.isTabVisible(type), row.visible.indexOf(type) >= 0, type + " visible")
            const shown = card(page, type)
            compare(shown.visible, row.visible.indexOf(type) >= 0, type + " card")
            compare(shown.selected, type === row.selected)
            compare(shown.enabled, row.enabled.indexOf(type) >= 0)
        }
        // Only the selected kind's list shows.
        compare(child(page, "serversDropdownAuto").visible, row.selected === "automatic")
        compare(child(page, "serversDropdown").visible, row.selected === "manual")
        compare(child(page, "serversDropdownCommunity").visible, row.selected === "community")
        compare(child(page, "rectAttention").visible, row.selected === "manual")
        // The cards follow the order of the entries.
        const cards = row.order.map(type => card(page, type)).filter(item => item.visible)
        for (let i = 1; i < cards.length; ++i)
            verify(cards[i].y > cards[i - 1].y)
        // Later changes of the controller change nothing.
        GamePageController.communityServerId = 999
        GamePageController.automaticFs = !GamePageController.automaticFs
        compare(page.tabItems.map(tab => tab.type), row.order)
        compare(page.isTabSelected(row.selected), true)
    }

    // A click on a card selects its kind and shows its list; nothing is
    // written. A kind no entry has clears every selection.
    function test_setTabSelected() {
        const page = makePage({})
        test.logging = true
        const manualBefore = card(page, "manual")
        mouseClick(manualBefore)
        waitForRendering(page)
        compare(page.isTabSelected("manual"), true)
        compare(page.isTabSelected("automatic"), false)
        verify(card(page, "manual") !== manualBefore)
        compare(card(page, "manual").selected, true)
        compare(child(page, "serversDropdown").visible, true)
        compare(child(page, "serversDropdownAuto").visible, false)
        compare(child(page, "rectAttention").visible, true)
        // The cards were made anew: the click waits for their column to lay them out.
        waitForItemPolished(child(page, "step4"))
        mouseClick(card(page, "community"))
        tryCompare(child(page, "serversDropdownCommunity"), "visible", true)
        compare(test.writes, [])
        page.setTabSelected("satellite", true)
        for (const type of ["automatic", "manual", "community"])
            compare(page.isTabSelected(type), false)
        compare(child(page, "serversDropdownAuto").visible, false)
        compare(child(page, "serversDropdown").visible, false)
        compare(child(page, "serversDropdownCommunity").visible, false)
        // A disabled card stays where it is and takes no click.
        const page2 = makePage({ worldwide: false, continent: false })
        mouseClick(card(page2, "automatic"))
        compare(page2.isTabSelected("automatic"), false)
        compare(page2.isTabSelected("community"), true)
    }

    function test_formatAvailableRegions_data() {
        const world = ["WD", 0, ""]
        const continents = [["AF", "AF", ""], ["AS", "AS", ""], ["NA", "NA", ""], ["SA", "SA", ""], ["EU", "EU", ""],
                            ["OC", "OC", ""]]
        return [
            { tag: "regions", spec: { regions: test.appRegions },
              filtered: [["EU", 7, "Europe West"], ["EU", 8, "Europe East"], ["NA", 9, "US East"]],
              firsts: [["EU", 7, "Europe West"], ["NA", 9, "US East"]] },
            { tag: "regions offered, none there", spec: { regions: [] }, filtered: [world].concat(continents),
              firsts: [world, ["NA", "NA", ""], ["EU", "EU", ""]] },
            { tag: "world and continents", spec: {}, filtered: [world].concat(continents),
              firsts: [world, ["NA", "NA", ""], ["EU", "EU", ""]] },
            { tag: "without worldwide", spec: { worldwide: false }, filtered: continents,
              firsts: [["NA", "NA", ""], ["EU", "EU", ""]] },
            { tag: "without continents", spec: { continent: false }, filtered: [world].concat(continents),
              firsts: [world] },
            { tag: "neither", spec: { worldwide: false, continent: false }, filtered: continents, firsts: [] }
        ]
    }

    function test_formatAvailableRegions(row) {
        const page = makePage(row.spec)
        compare(entries(page.filteredFsRegions), row.filtered)
        compare(entries(page.continentFiltered), row.firsts)
        // The automatic list's first level: every region when they are not
        // grouped, else the first of each continent.
        const expected = row.tag === "regions" ? row.filtered : row.firsts
        compare(entries(child(page, "serversDropdownAuto").continentFiltered), expected)
        // Computed once.
        GamePageController.availableFsRegions = [{ id: 99, name: "Later", continent: "OC" }]
        GamePageController.worldwideSelectionAvailable = !GamePageController.worldwideSelectionAvailable
        compare(entries(page.filteredFsRegions), row.filtered)
    }

    function test_autoPicks_data() {
        const tail = ["resetRouteSettings=true", "setSelectedStaticFs=-1", "continentSetted=true"]
        return [
            { tag: "world", spec: {}, click: "All Regions",
              writes: ["communityServerId=0", "automaticFs=true", "autoFsContinent=0"].concat(tail, ["goBack"]) },
            { tag: "continent", spec: {}, click: "Europe",
              writes: ["communityServerId=0", "automaticFs=true", "autoFsContinent=EU"].concat(tail, ["goBack"]) },
            { tag: "region", spec: { regions: test.appRegions }, click: "US East",
              writes: ["communityServerId=0", "automaticFs=true", "autoFsContinent=9"].concat(
                          tail, ["autoFsRegion=9", "goBack"]) },
            { tag: "grouped region", spec: { regions: test.appRegions, grouped: true }, click: "Europe",
              region: "Europe East",
              writes: ["communityServerId=0", "automaticFs=true", "autoFsContinent=8"].concat(
                          tail, ["autoFsRegion=8", "goBack"]) },
            { tag: "regions offered, none there", spec: { regions: [] }, click: "Europe",
              writes: ["communityServerId=0", "automaticFs=true", "autoFsContinent=EU"].concat(tail, ["goBack"]) }
        ]
    }

    function test_autoPicks(row) {
        const page = makePage(row.spec)
        const dropdown = child(page, "serversDropdownAuto")
        verify(dropdown.visible)
        test.logging = true
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", row.click))
        if (row.region)
            mouseClick(rowWith(dropdown, "availableFsRegionsContinentsListView", "regionRow", "labelRegion",
                               row.region))
        compare(test.writes, row.writes)
        verify(main.resetRouteSettings && main.continentSetted)
    }

    function test_manualPicks_data() {
        return [
            { tag: "measured", server: "London 7", id: 106, fsName: "London 7", back: true },
            { tag: "update ping", server: "Nowhere 9", id: 161, fsName: "Nowhere 9", back: false }
        ]
    }

    // A server that offers "Update ping" is recorded and the page stays.
    function test_manualPicks(row) {
        const page = makePage({ automaticFs: false })
        const dropdown = child(page, "serversDropdown")
        verify(dropdown.visible)
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Europe"))
        waitForRendering(dropdown)
        test.logging = true
        mouseClick(rowWith(dropdown, "serversListView", "serverRow", "labelServers", row.server))
        const expected = ["finalServerId=" + row.id, "automaticFs=false", "resetRouteSettings=true",
                          "setSelectedStaticFs=" + row.id, "autoFsContinent="]
        compare(test.writes, row.back ? expected.concat(["goBack"]) : expected)
        compare(GamePageController.fsName, row.fsName)
        compare(main.finalServerId, row.id)
        if (!row.back) {
            verify(page.visible)
            compare(child(dropdown, "stack").currentIndex, 1)
            compare(page.isTabSelected("manual"), true)
        }
    }

    function test_communityPick() {
        const page = makePage({ communityServerId: 502 })
        const dropdown = child(page, "serversDropdownCommunity")
        verify(dropdown.visible)
        test.logging = true
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Lagos Club"))
        compare(test.writes, ["communityServerId=503", "finalServerId=503", "autoFsContinent=503", "automaticFs=true",
                              "resetRouteSettings=true", "goBack"])
        compare(GamePageController.callCount("setSelectedStaticFs"), 0)
    }

    // The community list by ascending ping, again whenever pings arrive; an
    // entry without a numeric ping last. One ping run per page.
    function test_communityOrder() {
        const servers = test.communityServers.concat(
                    [{ id: 504, name: "Unmeasured", continent: "EU", providerImage: "" }])
        const page = makePage({ community: servers, communityServerId: 501 })
        compare(GamePageController.callCount("updateCommunityServersPing"), 1)
        const dropdown = child(page, "serversDropdownCommunity")
        compare(dropdown.continents.map(entry => entry.id), [502, 503, 501, 504])
        GamePageController.setCommunityServerPing(501, 5)
        compare(dropdown.continents.map(entry => entry.id), [501, 502, 503, 504])
        // Even without community servers the page asks for a ping run once.
        GamePageController.clearCalls()
        makePage({ community: [] })
        compare(GamePageController.callCount("updateCommunityServersPing"), 1)
    }

    function test_backArrowWritesNothing() {
        const page = makePage({})
        test.logging = true
        mouseClick(child(page, "backArrowLoader").item)
        compare(test.writes, ["goBack"])
    }

    // At most one answer open; the community one only with community servers.
    function test_faqColumn() {
        const page = makePage({ community: [] })
        const column = child(page, "rectangleFAQ")
        verify(column.visible)
        const names = ["automaticDropdown", "manualDropdown", "communityDropdown"]
        const open = () => names.map(name => child(page, name).rectTextDropdown.visible)
        compare(child(page, "communityDropdown").visible, false)
        const shorter = column.height
        for (const [click, expected] of [["automaticDropdown", [true, false, false]],
                                         ["manualDropdown", [false, true, false]],
                                         ["manualDropdown", [false, false, false]],
                                         ["manualDropdown", [false, true, false]]]) {
            mouseClick(child(child(page, click), "headerBar"))
            compare(open(), expected, click)
        }
        tryVerify(() => column.height > shorter)
        page.toggleDropdown(RegionSelection.TypeSelectionEnum.Manual)
        compare(open(), [false, false, false])
        tryCompare(column, "height", shorter)
        // Community servers arriving while the page is open show theirs.
        GamePageController.communityServers = test.communityServers
        compare(child(page, "communityDropdown").visible, true)
        tryCompare(column, "height", shorter + 51 + 20)
        waitForRendering(page)
        mouseClick(child(child(page, "communityDropdown"), "headerBar"))
        compare(open(), [false, false, true])
        page.toggleDropdown(RegionSelection.TypeSelectionEnum.Auto)
        compare(open(), [true, false, false])
        // The link opens the knowledge base.
        const label = child(column, "labelFindOutMore")
        let point = null
        for (let y = 2; y < label.height && point === null; y += 3) {
            for (let x = 2; x < label.width; x += 3) {
                if (label.linkAt(x, y) !== "") {
                    point = Qt.point(x, y)
                    break
                }
            }
        }
        verify(point !== null)
        mouseClick(label, point.x, point.y)
        compare(AppController.lastArgs("openUrl"), [LinkGateway.webSiteUrl + "/knowledgebase"])
    }

    // The FAQ column at 1, the header's dialog below it; the dialog covers
    // the window while open, and closing it hides the auto-hiding toast.
    function test_factorsAndDialog_data() {
        return [{ tag: "large", factor: 1 }, { tag: "small", factor: 0.75 }]
    }

    function test_factorsAndDialog(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage({})
        compare(child(page, "rectangleFAQ").visible, row.factor === 1)
        const header = child(page, "whatsDifferenceHeader")
        compare(header.visible, row.factor < 1)
        compare(page.scrollEnabled, row.factor < 1)
        const view = child(page, "tabSelectionView")
        compare(view.width, 640 * row.factor)
        // (Layouts place on whole pixels.)
        fuzzyCompare(view.height, row.factor === 1 ? 591 : 404.835, 0.5)
        compare(child(page, "serversDropdownAuto").height, view.height)
        if (row.factor === 1)
            return
        main.isToastAutoHideVisible = true
        mouseClick(child(page, "whatsDifferenceMouseArea"))
        const dialog = child(page, "whatsTheDifferenceDialog")
        tryCompare(dialog, "opened", true)
        compare(main.overlay, true)
        compare(main.isToastAutoHideVisible, true)
        screenshot(page, "dialog")
        dialog.close()
        tryCompare(dialog, "opened", false)
        compare(main.overlay, false)
        compare(main.isToastAutoHideVisible, false)
    }

    // The manual list gives the attention box its height and 8 more.
    function test_attentionBox() {
        const page = makePage({ automaticFs: false })
        const box = child(page, "rectAttention")
        const label = child(page, "warningLabel")
        verify(box.visible)
        compare(box.height, label.height + 27)
        const dropdown = child(page, "serversDropdown")
        compare(dropdown.height, child(page, "tabSelectionView").height - box.height - 8)
        compare(box.y, dropdown.height + 8)
    }

    // The tutorial finds the card column by a walk over `children`.
    function test_tutorialTarget() {
        const page = makePage({ tutorial: true })
        function walk(item) {
            if (!item)
                return null
            if (item.objectName === "step4")
                return item
            for (const next of Array.from(item.children)) {
                const found = walk(next)
                if (found)
                    return found
            }
            return null
        }
        const column = walk(page)
        verify(column)
        compare(column.width, 320)
        // During the tutorial the selected card shows no border.
        verify(Qt.colorEqual(card(page, "community").border.color, "transparent"))
        screenshot(page, "tutorial")
    }

    function test_states_data() {
        const states = [
            { state: "automatic", spec: {} },
            { state: "automatic-regions-grouped", spec: { regions: test.appRegions, grouped: true }, open: "Europe" },
            { state: "manual", spec: { automaticFs: false } },
            { state: "manual-continent", spec: { automaticFs: false }, open: "Europe" },
            { state: "manual-searching", spec: { automaticFs: false }, search: "o" },
            { state: "community", spec: { communityServerId: 501 } },
            { state: "no-automatic", spec: { worldwide: false, continent: false, community: [] } },
            { state: "faq-open", spec: {}, faq: true }
        ]
        const rows = []
        for (const factor of [1, 0.75]) {
            for (const state of states)
                rows.push(Object.assign({ tag: state.state + " " + factor, factor: factor }, state))
        }
        return rows
    }

    function test_states(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage(row.spec)
        const selected = page.isTabSelected("automatic") ? "serversDropdownAuto"
                       : page.isTabSelected("manual") ? "serversDropdown" : "serversDropdownCommunity"
        const dropdown = child(page, selected)
        if (row.open)
            mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", row.open))
        if (row.search)
            child(dropdown, "textFieldSearchRoutes").text = row.search
        if (row.faq && row.factor === 1)
            mouseClick(child(child(page, "automaticDropdown"), "headerBar"))
        screenshot(page, row.state)
    }
}
