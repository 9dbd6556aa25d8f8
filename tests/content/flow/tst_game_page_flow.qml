import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import "../qml"

// The game page with the real game page controller, signed in to the
// stand-ins (the demo account; the full catalogue, whose third game has
// final servers on every continent and regions): a continent chosen on the
// real region selection page brings the automatic choice back to the game
// page; a final server chosen by hand brings the diagram of the routes the
// real map measured over the relay stand-ins, with their pings. No proxy
// runs, so applying asks for it; the diagram's refresh, a re-optimization
// and a reset run against the real controller.
HarnessTestCase {
    id: test
    name: "GamePageFlow"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias resizeAspectRatioDiagram: main.resizeAspectRatioDiagram

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: gamePageComponent
        GamePage {
            width: main.pagesLoader.width
            height: main.pagesLoader.height
        }
    }

    Component {
        id: regionComponent
        RegionSelection {}
    }

    // The first game offers its final servers by continent too; the third
    // by region, and has two routes a connection.
    readonly property var firstGame: ({ appId: 1, gameName: "Game 1", category: "Game",
                                        gameIcon: "image://appicon/1" })
    readonly property var standinArena: ({ appId: 3, gameName: "Stand-in Arena", category: "Game",
                                           gameIcon: "image://appicon/3" })
    property bool mapDone: false
    property var mapRuns: []

    // The sign-in card's part: the map starts when the sign-in succeeds.
    Connections {
        target: LoginController
        function onLoginSuccessful(initialData) {
            NetworkMapController.startNetworkMap(true, initialData)
        }
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapCompleted(success) {
            test.mapDone = success
            test.mapRuns = test.mapRuns.concat([success])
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
        verify(Harness.saveScreenshot(item, "GamePageFlow-" + state))
    }

    // A list shown just now gets its size from its layout at the next polish;
    // until then its rows are made but, clipped away, take no click.
    function rowsOf(view, kind) {
        tryVerify(() => view.height > 0, 5000, view.objectName + " has its size")
        waitForItemPolished(view)
        const made = []
        for (const item of Array.from(view.contentItem.children)) {
            if (item.objectName === kind && item.visible)
                made.push(item)
        }
        return made.sort((a, b) => a.y - b.y)
    }

    function rowWith(view, kind, label, text) {
        const found = rowsOf(view, kind).find(row => child(row, label).text === text)
        verify(found, text)
        return found
    }

    // The diagram's route rows, top to bottom.
    function diagramRows(page) {
        const repeater = child(child(page, "diagramRect"), "repeaterRoutes")
        const made = []
        for (let i = 0; i < repeater.count; ++i)
            made.push(repeater.itemAt(i))
        return made
    }

    // As the games library opens a game's page.
    function openGamePage(game) {
        GamePageController.appId = game.appId
        tryVerify(() => GamePageController.fsSelectionController.continents.length === 6, 120000)
        main.pagesLoader.pageStack = []
        main.pagesLoader.navigate("views/GamePage/GamePage.qml", "GamePage", game)
        const page = createTemporaryObject(gamePageComponent, main.pagesLoader, game)
        waitForRendering(page)
        return page
    }

    // The route choice button opens the region page; it returns with
    // goBack(), after which the loader makes the game page again.
    function chooseOnRegionPage(game, pick) {
        const page = openGamePage(game)
        mouseClick(child(page, "step3"))
        compare(main.pagesLoader.currentPage, "RegionSelection")
        compare(main.harnessCalls[main.harnessCalls.length - 1].args[2].appId, game.appId)
        page.destroy()
        const region = createTemporaryObject(regionComponent, main.contentItem, {
            appId: game.appId, gameName: game.gameName, category: game.category
        })
        waitForRendering(region)
        pick(region)
        compare(main.pagesLoader.currentPage, "GamePage")
        region.destroy()
        return openGamePage(game)
    }

    // As in the demo's data directory: nothing is redirected at start, and
    // every continent is measured.
    function initTestCase() {
        GeneralSettingsController.activateWhenStart = false
        GeneralSettingsController.smartOptimization = false
        verify(!AppController.proxyRunning)
        verify(LoginController.startLogin("demo@corvane.test", "corvane-demo", false))
        tryVerify(() => test.mapDone, 120000)
        GamePageController.appId = test.standinArena.appId
        tryVerify(() => GamePageController.fsSelectionController.continents.length === 6, 120000)
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.toastCalls = []
        main.harnessCalls = []
    }

    // A continent on the automatic tab: the page shows the choice and the
    // diagram of the automatic routes.
    function test_1_continent() {
        const page = chooseOnRegionPage(test.firstGame, region => {
            const dropdown = child(region, "serversDropdownAuto")
            tryVerify(() => dropdown.visible)
            mouseClick(rowWith(child(dropdown, "continentsListView"), "rectContinent", "labelContinent", "Europe"))
        })
        verify(main.resetRouteSettings)
        verify(main.continentSetted)
        verify(GamePageController.automaticFs)
        compare(GamePageController.autoFsContinent, "EU")
        compare(child(page, "routesConfigLabelText").text, "Europe")
        const diagram = child(page, "diagram")
        tryVerify(() => diagram.visible)
        tryVerify(() => diagramRows(page).length > 0, 30000)
        for (const row of diagramRows(page))
            compare([row.bsName, row.bsPing, row.fsPing, row.bsRegion], ["Auto", "Auto", "Auto", "EU"])
        compare(child(child(page, "diagramRect"), "destination").bsName, "Auto")
        verify(child(page, "step7").enabled)
        screenshot(main.contentItem, "continent")
    }

    // A region of the game that offers its servers by region.
    function test_1_region() {
        const page = chooseOnRegionPage(test.standinArena, region => {
            const dropdown = child(region, "serversDropdownAuto")
            tryVerify(() => dropdown.visible)
            mouseClick(rowWith(child(dropdown, "continentsListView"), "rectContinent", "labelContinent",
                               "Europe West"))
        })
        verify(GamePageController.automaticFs)
        compare(GamePageController.autoFsRegion, 31)
        tryVerify(() => diagramRows(page).length > 0, 30000)
        for (const row of diagramRows(page))
            compare([row.bsName, row.bsRegion], ["Auto", "Europe West"])
        compare(child(child(page, "diagramRect"), "destination").bsName, "Europe West")
    }

    // A final server chosen by hand: the diagram draws the routes the real
    // map measured over the relay stand-ins, each with its pings.
    function test_2_manualServer() {
        const page = chooseOnRegionPage(test.standinArena, region => {
            mouseClick(child(region, "card_manual"))
            waitForRendering(region)
            const dropdown = child(region, "serversDropdown")
            verify(dropdown.visible)
            mouseClick(rowWith(child(dropdown, "continentsListView"), "rectContinent", "labelContinent", "Europe"))
            const list = child(dropdown, "serversListView")
            tryVerify(() => rowsOf(list, "serverRow").length === 5, 30000,
                      "rows: " + rowsOf(list, "serverRow").map(row => child(row, "labelServers").text))
            mouseClick(rowWith(list, "serverRow", "labelServers", "Paris 1"))
        })
        compare(GamePageController.fsName, "Paris 1")
        verify(!GamePageController.automaticFs)
        tryVerify(() => diagramRows(page).length > 0, 30000)
        const routes = GamePageController.routes
        const rows = diagramRows(page)
        compare(rows.length, routes.length)
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            const route = routes[i]
            verify(/^standin-\d+$/.test(row.bsName), row.bsName)
            compare(row.bsName, route.bsName)
            // The first hop measured over the relay stand-in; the last leg
            // the service's ping from Paris 1 (30 + the bridge's id).
            verify(/^\d+$/.test(row.bsPing), "measured: " + row.bsPing)
            const last = row.isMultiBridge ? row.bs2Name : row.bsName
            compare(row.fsPing, String(30 + parseInt(last.slice("standin-".length))))
            compare(child(child(row, "pingLeftSide"), "pingLabel").text, row.bsPing + " ms")
            compare(child(row, "serverComponent").bsName, row.bsName)
        }
        // Once the server's run has rebuilt the routes, the region chosen
        // before is gone from the destination.
        tryCompare(child(child(page, "diagramRect"), "destination"), "bsName", "Paris 1", 60000)
        verify(GamePageController.lastEstimatedPing > 30)
        compare(child(page, "estimatedPingValue").text, String(GamePageController.lastEstimatedPing))
        screenshot(main.contentItem, "manual-routes")
    }

    // Applying with the proxy off asks for it and changes nothing.
    function test_3_applyWithoutProxy() {
        main.resetRouteSettings = true
        const page = openGamePage(test.standinArena)
        const apply = child(page, "step7")
        tryVerify(() => apply.enabled)
        mouseClick(apply)
        const loader = child(page, "modalProxyDisabled")
        tryVerify(() => loader.item && loader.item.opened)
        verify(main.overlay)
        screenshot(main.contentItem, "proxy-disabled")
        mouseClick(child(loader.item, "leftButton"))
        tryCompare(loader, "active", false)
        verify(!main.overlay)
        verify(main.resetRouteSettings)
        verify(!GamePageController.appEnabled)
        compare(main.harnessCalls.filter(call => call.name === "navigate").length, 1)
    }

    // The refresh button pings the shown routes' bridges again.
    function test_4_refresh() {
        const page = openGamePage(test.standinArena)
        mouseClick(child(page, "updateDiagramButton"))
        compare(main.toastCalls.length, 1)
        compare([main.toastCalls[0].contentString, main.toastCalls[0].severity],
                ["Diagram updated successfully.", "success"])
        tryVerify(() => diagramRows(page).every(row => /^\d+$/.test(row.bsPing)), 30000)
    }

    // Re-optimizing runs the network map for the game and ends with the
    // snackbar.
    function test_5_reoptimize() {
        const page = openGamePage(test.standinArena)
        const button = child(page, "step6")
        verify(button.enabled)
        test.mapRuns = []
        mouseClick(button)
        const dialog = child(page, "dialogOptimize")
        tryCompare(dialog, "opened", true)
        mouseClick(child(dialog, "rightButton"))
        tryVerify(() => test.mapRuns.length > 0, 120000)
        compare(test.mapRuns, [true])
        compare(main.toastCalls.map(call => call.contentString), ["Successfully optimized routes."])
        tryVerify(() => diagramRows(page).length > 0 && diagramRows(page).every(row => /^\d+$/.test(row.bsPing)),
                  30000)
        screenshot(main.contentItem, "reoptimized")
    }

    // A reset drops the game's choice: the empty state, no routes.
    function test_6_reset() {
        main.resetRouteSettings = true
        const page = openGamePage(test.standinArena)
        mouseClick(child(page, "buttonResetConfigs"))
        const modal = child(page, "modalConfirmation")
        tryCompare(modal, "opened", true)
        mouseClick(child(modal, "rightButton"))
        tryCompare(modal, "opened", false)
        verify(!main.resetRouteSettings)
        compare(main.toastCalls.map(call => call.contentString), ["Settings reset sucessfully."])
        tryVerify(() => GamePageController.fsName === "")
        verify(GamePageController.automaticFs)
        verify(!GamePageController.appEnabled)
        tryVerify(() => !child(page, "step8").visible)
        screenshot(main.contentItem, "reset")
    }
}
