import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0

// The community servers page over the real list of community servers (built
// by the apps registry from an initial-data fixture, favourites in a
// settings store of its own): genre chips, search, sorts, favourites across
// a rebuilt page and a restart, the empty state, and each card's status,
// tooltip and actions.
HarnessTestCase {
    id: test
    name: "CommunityServers"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1440
    height: 900
    visible: true

    HarnessMain {
        id: main
    }

    // The page fills its holder, as it fills the pages' loader.
    Component {
        id: pageComponent
        Item {
            width: 948
            height: 800
            property alias page: page
            CommunityServers {
                id: page
            }
        }
    }

    readonly property var servers: [
        { id: 1, name: "Alpha Frontier", createdAt: 1700000300, gameName: "Game One", genres: ["FPS"],
          status: 1, appId: 101, providerName: "Host & Co", website: "https://alpha.example" },
        { id: 2, name: "Bravo Keep", createdAt: 0, gameName: "Game <b>Two</b> & Co", genres: ["RPG", "MMORPG"],
          status: 2, appId: 102 },
        { id: 3, name: "Charlie Outpost", createdAt: 1700000100, gameName: "Game One", genres: ["FPS"],
          status: 1, appId: 101, optimized: true },
        { id: 4, name: "Delta Ridge", createdAt: 1700000200, gameName: "Game Three", genres: ["Racing"],
          status: 1, appId: 103 }
    ]

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        AppController.clearCalls()
        GamePageController.clearCalls()
        main.harnessCalls = []
        main.resizeAspectRatio = 1
        CommunityServersRig.load(servers)
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    function openPage() {
        const holder = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(holder)
        return holder.page
    }

    // The cards' names in the order the flow lays them out.
    function cardNames(page) {
        const flow = part(page, "cardContainer")
        const cards = []
        for (let i = 0; i < flow.children.length; ++i) {
            const card = flow.children[i]
            if (card.objectName === "serverCard")
                cards.push(card)
        }
        cards.sort((a, b) => a.y !== b.y ? a.y - b.y : a.x - b.x)
        return cards.map(card => part(card, "titleText").text)
    }

    function card(page, name) {
        const flow = part(page, "cardContainer")
        for (let i = 0; i < flow.children.length; ++i) {
            const child = flow.children[i]
            if (child.objectName === "serverCard" && part(child, "titleText").text === name)
                return child
        }
        fail("no card " + name)
    }

    function test_genreChips() {
        const page = openPage()
        const keys = page.gameGenres.map(genre => genre.key)
        compare(keys.length, 28)
        compare(keys[0], "All")
        compare(keys.slice(1, 4), ["Adventure", "Arcade", "ARPG"])
        compare(keys[27], "VR")
        const model = part(page, "communityServersModel")
        mouseClick(part(page, "genreChip_FPS"))
        compare(model.genre, "FPS")
        compare(AppController.lastArgs("track"), ["click_cs_genre_filter", { genre: "FPS" }])
        tryNames(page, ["Alpha Frontier", "Charlie Outpost"])
        mouseClick(part(page, "genreChip_All"))
        compare(model.genre, "")
        compare(cardNames(page).length, 4)
    }

    function tryNames(page, expected) {
        tryVerify(() => cardNames(page).join() === expected.join(), 2000,
                  "cards " + cardNames(page).join() + " instead of " + expected.join())
    }

    function test_search() {
        const page = openPage()
        const field = part(page, "textFieldSearch")
        mouseClick(field)
        compare(AppController.lastArgs("track"), ["click_cs_search", {}])
        keyClick(Qt.Key_D)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_L)
        tryNames(page, ["Delta Ridge"])
        field.text = "no such server"
        tryVerify(() => cardNames(page).length === 0)
        field.text = ""
        tryVerify(() => cardNames(page).length === 4)
    }

    function test_sorts_data() {
        return [
            { tag: "newest", id: "newest",
              names: ["Alpha Frontier", "Delta Ridge", "Charlie Outpost", "Bravo Keep"] },
            { tag: "a-z", id: "a-z", names: ["Alpha Frontier", "Bravo Keep", "Charlie Outpost", "Delta Ridge"] },
            { tag: "z-a", id: "z-a", names: ["Delta Ridge", "Charlie Outpost", "Bravo Keep", "Alpha Frontier"] }
        ]
    }

    function test_sorts(row) {
        const page = openPage()
        mouseClick(part(page, "sortButton"))
        const popup = part(page, "sortFilterPopup")
        tryCompare(popup, "opened", true)
        mouseClick(part(part(popup.background, "delegateFilter_" + row.id), "sortButtonMouseArea"))
        tryNames(page, row.names)
    }

    function test_defaultSortIsNewestWithUndatedLast() {
        const page = openPage()
        tryNames(page, ["Alpha Frontier", "Delta Ridge", "Charlie Outpost", "Bravo Keep"])
    }

    function test_favouritesSurviveAPageAndARestart() {
        let page = openPage()
        const heart = part(card(page, "Delta Ridge"), "favoritesIconMouseArea")
        mouseClick(heart)
        tryCompare(part(card(page, "Delta Ridge"), "favoritesIcon"), "color", Qt.color("#F52929"))
        compare(Harness.sqlite(CommunityServersRig.storePath,
                               "SELECT value FROM community_servers__text WHERE name = 'favorite'"), "[4]")
        page.parent.destroy()
        page = openPage()
        compare(part(card(page, "Delta Ridge"), "favoritesIcon").color, Qt.color("#F52929"))
        compare(part(card(page, "Alpha Frontier"), "favoritesIcon").color, Qt.color("#878D97"))
        page.parent.destroy()
        CommunityServersRig.restart()
        page = openPage()
        compare(part(card(page, "Delta Ridge"), "favoritesIcon").color, Qt.color("#F52929"))
        // Off again.
        mouseClick(part(card(page, "Delta Ridge"), "favoritesIconMouseArea"))
        tryCompare(part(card(page, "Delta Ridge"), "favoritesIcon"), "color", Qt.color("#878D97"))
        compare(Harness.sqlite(CommunityServersRig.storePath,
                               "SELECT value FROM community_servers__text WHERE name = 'favorite'"), "[]")
    }

    function test_emptyState() {
        CommunityServersRig.load([])
        const page = openPage()
        verify(page.isEmptyState)
        verify(part(page, "emptyState").visible)
        verify(!part(page, "cardContainer").visible)
        // The list filled as a whole after sign-in leaves the empty state.
        CommunityServersRig.load(servers)
        tryVerify(() => !page.isEmptyState)
        CommunityServersRig.load([])
        tryVerify(() => page.isEmptyState)
        part(page, "emptyStateComponent").linkActivatedAction()
        const navigation = main.harnessCalls.filter(call => call.name === "navigate")
        compare(navigation.length, 1)
        compare(navigation[0].args[1], "GamesLibrary")
    }

    function test_statusAndButtons_data() {
        return [
            { tag: "online", name: "Alpha Frontier", status: "available", optimize: true, enabled: true },
            { tag: "offline", name: "Bravo Keep", status: "unavailable", optimize: true, enabled: false },
            { tag: "optimized", name: "Charlie Outpost", status: "optimized", optimize: false, enabled: true }
        ]
    }

    function test_statusAndButtons(row) {
        const page = openPage()
        const server = card(page, row.name)
        compare(part(server, "statusTag").status, row.status)
        compare(part(server, "optimizeRoutesButton").visible, row.optimize)
        compare(part(server, "configureRoutesButton").visible, !row.optimize)
        if (row.optimize)
            compare(part(server, "optimizeRoutesButton").enabled, row.enabled)
        compare(part(server, "blurredBorder").visible, row.status === "optimized")
    }

    function test_actions_data() {
        return [
            { tag: "optimize", name: "Alpha Frontier", button: "optimizeRoutesButton", id: 1, appId: 101,
              status: "optimize" },
            { tag: "configure", name: "Charlie Outpost", button: "configureRoutesButton", id: 3, appId: 101,
              status: "configure" }
        ]
    }

    function test_actions(row) {
        const page = openPage()
        mouseClick(part(card(page, row.name), row.button))
        compare(AppController.lastArgs("trackApp"),
                ["click_cs_optimize_game", row.appId, { server_name: row.name, server_id: row.id,
                                                        button_status: row.status }])
        const navigation = main.harnessCalls.filter(call => call.name === "navigate")
        compare(navigation.length, 1)
        compare(navigation[0].args[1], "GamePage")
        compare(Object.keys(navigation[0].args[2]).sort(),
                ["appId", "category", "communityServerId", "gameIcon", "gameName"])
        compare(navigation[0].args[2].appId, row.appId)
        compare(navigation[0].args[2].communityServerId, row.id)
    }

    function test_offlineOptimizeDoesNothing() {
        const page = openPage()
        mouseClick(part(card(page, "Bravo Keep"), "optimizeRoutesButton"))
        compare(AppController.callCount("trackApp"), 0)
        compare(main.harnessCalls.filter(call => call.name === "navigate").length, 0)
    }

    function test_websiteOpensThroughTheController() {
        const page = openPage()
        mouseClick(part(card(page, "Alpha Frontier"), "websiteButton"))
        compare(AppController.lastArgs("openUrl"), ["https://alpha.example"])
    }

    function test_titleTooltip_data() {
        return [
            { tag: "25 characters", name: "A".repeat(25), tip: false },
            { tag: "26 characters", name: "B".repeat(26), tip: true }
        ]
    }

    function test_titleTooltip(row) {
        CommunityServersRig.load([{ id: 9, name: row.name, createdAt: 1, gameName: "G", genres: ["FPS"],
                                    status: 1, appId: 101 }])
        const page = openPage()
        const server = card(page, row.name)
        mouseMove(part(server, "titleTextMouseArea"))
        tryCompare(part(server, "titleToolTip"), "visible", row.tip)
        mouseMove(test, 1, 1)
    }

    function test_cardsPerRow_data() {
        return [{ tag: "948 wide", flow: 948, rows: [3, 1] }, { tag: "947 wide", flow: 947, rows: [2, 2] }]
    }

    function test_cardsPerRow(row) {
        const page = openPage()
        const flow = part(page, "cardContainer")
        page.parent.width += row.flow - flow.width
        compare(flow.width, row.flow)
        const perRow = () => {
            const rows = {}
            for (let i = 0; i < flow.children.length; ++i) {
                const child = flow.children[i]
                if (child.objectName === "serverCard")
                    rows[child.y] = (rows[child.y] || 0) + 1
            }
            return Object.keys(rows).sort((a, b) => a - b).map(y => rows[y])
        }
        tryVerify(() => JSON.stringify(perRow()) === JSON.stringify(row.rows), 2000, JSON.stringify(perRow()))
    }

    // Pictures and logos come only over https or from the module's
    // resources; any other address shows the default as a failed load does.
    function test_pictureSources_data() {
        const fallback = "qrc:/qt/qml/corvane/content/assets/images/communityServers/default_server.png"
        const logo = "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"
        return [
            { tag: "none", image: "", logoUrl: "", picture: fallback, providerLogo: logo },
            { tag: "plain http", image: "http://pictures.example/a.png", logoUrl: "http://pictures.example/l.png",
              picture: fallback, providerLogo: logo },
            { tag: "a local file", image: "file:///etc/passwd", logoUrl: "file:///etc/hosts", picture: fallback,
              providerLogo: logo },
            { tag: "resources", image: fallback, logoUrl: logo, picture: fallback, providerLogo: logo }
        ]
    }

    function test_pictureSources(row) {
        CommunityServersRig.load([{ id: 9, name: "Pictured", createdAt: 1, gameName: "G", genres: ["FPS"], status: 1,
                                    appId: 101, image: row.image, providerImage: row.logoUrl }])
        const page = openPage()
        const server = card(page, "Pictured")
        compare(String(part(server, "imgCard").source), row.picture)
        compare(String(part(server, "providerLogo").source), row.providerLogo)
    }

    function test_catalogueTextsShowAsTyped() {
        CommunityServersRig.load([{ id: 9, name: "<i>Echo</i> & Sons", createdAt: 1, gameName: "Game <b>Two</b> & Co",
                                    genres: ["FPS"], status: 1, appId: 101 }])
        const page = openPage()
        const server = card(page, "<i>Echo</i> & Sons")
        compare(part(server, "titleText").textFormat, Text.PlainText)
        compare(part(server, "gameName").text, "Game <b>Two</b> & Co")
        compare(part(server, "gameName").textFormat, Text.PlainText)
    }
}
