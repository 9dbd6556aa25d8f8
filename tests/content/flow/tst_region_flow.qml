import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import "../qml"

// The region selection page with the real game page controller, signed in
// to the stand-ins (the demo account; the full catalogue, whose third game
// has final servers on every continent and community servers): the manual
// tab lists the game's final servers with their flags and, once the ping
// pass has run, their pings in ascending order; a pick makes it the game's
// final server and returns to the game page; the community tab starts a
// ping run of the community servers.
HarnessTestCase {
    id: test
    name: "RegionFlow"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: regionComponent
        RegionSelection {}
    }

    readonly property int standinArena: 3
    property bool mapDone: false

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
        }
    }

    SignalSpy {
        id: pingRuns
        target: GamePageController
        signalName: "communityServersPingDone"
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
        verify(Harness.saveScreenshot(item, "RegionFlow-" + state))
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

    // The game page opens the region page for its game.
    function openRegionPage() {
        main.harnessCalls = []
        main.pagesLoader.pageStack = []
        main.pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", { appId: test.standinArena })
        main.pagesLoader.navigate("views/GamePage/RegionSelection.qml", "RegionSelection",
                                  { appId: test.standinArena, gameName: "Stand-in Arena", category: "Game" })
        const page = createTemporaryObject(regionComponent, main.contentItem,
                                           { appId: test.standinArena, gameName: "Stand-in Arena", category: "Game" })
        waitForRendering(page)
        return page
    }

    // As in the demo's data directory: nothing is redirected at start, and
    // every continent is measured.
    function initTestCase() {
        GeneralSettingsController.activateWhenStart = false
        GeneralSettingsController.smartOptimization = false
        verify(LoginController.startLogin("demo@corvane.test", "corvane-demo", false))
        tryVerify(() => test.mapDone, 120000)
        GamePageController.appId = test.standinArena
        tryVerify(() => GamePageController.fsSelectionController.continents.length === 6, 120000)
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.resetRouteSettings = false
    }

    function test_1_manualTab() {
        const page = openRegionPage()
        mouseClick(child(page, "card_manual"))
        waitForRendering(page)
        const dropdown = child(page, "serversDropdown")
        verify(dropdown.visible)
        const continents = rowsOf(child(dropdown, "continentsListView"), "rectContinent")
                .map(row => child(row, "labelContinent").text)
        compare(continents, ["North America", "South America", "Europe", "Asia", "Africa", "Oceania"])
        mouseClick(rowWith(child(dropdown, "continentsListView"), "rectContinent", "labelContinent", "Europe"))
        const list = child(dropdown, "serversListView")
        const stack = child(dropdown, "stack")
        compare(stack.currentIndex, 1, "the servers of the continent are shown")
        compare(GamePageController.fsSelectionController.selectedContinent, "EU")
        // After the ping pass every European server has a ping, in ascending order.
        const pingTexts = () => rowsOf(list, "serverRow").map(row => child(row, "labelPing").text)
        const ascending = texts => {
            const values = texts.map(text => parseInt(text))
            return values.length === 5
                    && values.every((value, i) => !isNaN(value) && (i === 0 || values[i - 1] <= value))
        }
        // The rows as they are when the wait ends, so a failure tells what the list showed.
        const deadline = Date.now() + 60000
        while (!ascending(pingTexts()) && Date.now() < deadline)
            wait(100)
        verify(ascending(pingTexts()), "pings in ascending order: [" + pingTexts().join(", ") + "] of "
               + list.count + " servers, list " + (list.visible ? "shown" : "hidden"))
        const names = rowsOf(list, "serverRow").map(row => child(row, "labelServers").text)
        compare(names.slice().sort(), ["Amsterdam 1", "London 1", "Paris 1", "Warsaw 1", "fs-10"])
        const flags = {}
        for (const row of rowsOf(list, "serverRow"))
            flags[child(row, "labelServers").text] = String(child(row, "gameImage").source).replace(/.*\//, "")
        compare(flags, { "fs-10": "DE.png", "Paris 1": "FR.png", "Amsterdam 1": "NL.png", "Warsaw 1": "PL.png",
                         "London 1": "GB.png" })
        screenshot(page, "manual-europe")
        const pick = names[names.length - 1]
        mouseClick(rowWith(list, "serverRow", "labelServers", pick))
        compare(GamePageController.fsName, pick)
        compare(GamePageController.automaticFs, false)
        verify(main.resetRouteSettings)
        compare(main.pagesLoader.currentPage, "GamePage")
        compare(main.harnessCalls[main.harnessCalls.length - 1].name, "goBack")
    }

    function test_2_communityTab() {
        pingRuns.clear()
        const page = openRegionPage()
        verify(child(page, "card_community").visible)
        mouseClick(child(page, "card_community"))
        waitForRendering(page)
        const dropdown = child(page, "serversDropdownCommunity")
        const names = rowsOf(child(dropdown, "continentsListView"), "rectContinent")
                .map(row => child(row, "labelContinent").text)
        compare(names.slice().sort(), ["Arena Classic", "Arena Hardcore", "Arena Weekend"])
        tryVerify(() => pingRuns.count >= 1, 60000)
        screenshot(page, "community")
    }
}
