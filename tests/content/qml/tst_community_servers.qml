import QtQuick
import QtTest
import CommunityServersModel 1.0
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

    // The cards come with the page's first layout.
    function openPage() {
        const holder = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(holder)
        tryVerify(() => holder.page.isEmptyState || shownCards(holder.page).length > 0)
        return holder.page
    }

    // The cards of the model's rows within the page's view, in the order
    // the flow lays them out (the grid keeps others for rows to come).
    function shownCards(page) {
        const grid = part(page, "cardGrid")
        const cards = []
        for (let i = 0; i < grid.count; ++i) {
            const card = grid.itemAtIndex(i)
            if (card && card.y + card.height > grid.contentY && card.y < grid.contentY + grid.height)
                cards.push(card)
        }
        cards.sort((a, b) => a.y !== b.y ? a.y - b.y : a.x - b.x)
        return cards
    }

    function cardNames(page) {
        return shownCards(page).map(card => part(card, "titleText").text)
    }

    // The card of the server, scrolled into the page's view as a user would.
    function card(page, name) {
        const find = () => shownCards(page).find(card => part(card, "titleText").text === name)
        tryVerify(() => find() !== undefined, 2000, "no card " + name)
        const view = page.flickable
        const top = find().mapToItem(view.contentItem, 0, 0).y
        if (top < view.contentY || top + find().height > view.contentY + view.height)
            view.contentY = Math.max(0, Math.min(top, view.contentHeight - view.height))
        tryVerify(() => find() !== undefined, 2000, "no card " + name + " in view")
        return find()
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
        tryVerify(() => cardNames(page).length === 4)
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
        const tag = part(server, "statusTag")
        compare(tag.status, row.status)
        // The pill fits its word, the name takes what is left of the row.
        compare(tag.width, part(tag, "textItem").contentWidth + 24)
        compare(tag.x + tag.width, part(server, "titleText").parent.width)
        compare(part(server, "optimizeRoutesButton").visible, row.optimize)
        const configure = findChild(server, "configureRoutesButton")
        compare(configure !== null && configure.visible, !row.optimize)
        if (row.optimize)
            compare(part(server, "optimizeRoutesButton").enabled, row.enabled)
        compare(part(server, "blurredBorder").visible, row.status === "optimized")
        // The glow's blur is made for the card of an optimized server alone,
        // over the whole glow.
        const blur = findChild(server, "blurBorderEffect")
        compare(blur !== null, row.status === "optimized")
        if (blur !== null)
            compare([blur.width, blur.height, blur.radius], [301, 375, 14])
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
            for (const child of shownCards(page))
                rows[child.y] = (rows[child.y] || 0) + 1
            return Object.keys(rows).sort((a, b) => a - b).map(y => rows[y])
        }
        tryVerify(() => JSON.stringify(perRow()) === JSON.stringify(row.rows), 2000, JSON.stringify(perRow()))
    }

    // With a thousand servers only the cards within the page's view are
    // made; scrolled down, the view shows the rows that the flow would put
    // there, in the model's order and in the flow's places.
    function test_onlyTheCardsInViewAreMade() {
        CommunityServersRig.loadMany(1000)
        const page = openPage()
        const model = part(page, "communityServersModel")
        const container = part(page, "cardContainer")
        const grid = part(page, "cardGrid")
        const columns = Math.floor((container.width + 24) / 324)
        verify(columns >= 2)
        tryCompare(container, "height", Math.ceil(1000 / columns) * 398 - 24)
        const expected = first => {
            const names = []
            for (let index = first; index < first + columns; ++index)
                names.push(model.data(model.index(index, 0), CommunityServersModel.Name))
            return names
        }
        const xs = []
        for (let column = 0; column < columns; ++column)
            xs.push(column * 324)
        compare(cardNames(page).slice(0, columns), expected(0))
        verify(grid.contentItem.children.length < 30, grid.contentItem.children.length + " cards made")

        for (const row of [100, Math.ceil(1000 / columns) - 3, 40]) {
            const top = container.mapToItem(page.flickable.contentItem, 0, 0).y
            page.flickable.contentY = top + row * 398
            tryVerify(() => cardNames(page).length > 0 && cardNames(page)[0] === expected(row * columns)[0], 2000,
                      "row " + row + ": " + cardNames(page).slice(0, columns))
            const cards = shownCards(page)
            compare(cards.slice(0, columns).map(card => part(card, "titleText").text), expected(row * columns))
            compare(cards.slice(0, columns).map(card => card.mapToItem(container, 0, 0).x), xs)
            compare(cards[0].mapToItem(container, 0, 0).y, row * 398)
            verify(grid.contentItem.children.length < 30, grid.contentItem.children.length + " cards made")
        }

        // A search from down the list shows what it finds.
        const field = part(page, "textFieldSearch")
        field.text = "Server 0777"
        tryNames(page, ["Server 0777"])
        field.text = ""
        tryVerify(() => cardNames(page).length > 0)
    }

    // A card handed to another row shows that row's picture, although the
    // picture of the row it showed before failed.
    function test_aRecycledCardShowsItsNewRowsPicture() {
        const good = "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"
        const fallback = "qrc:/qt/qml/corvane/content/assets/images/communityServers/default_server.png"
        const servers = []
        for (let i = 1; i <= 60; ++i)
            servers.push({ id: i, name: "S" + i, createdAt: 1000 + i, gameName: "G", genres: ["FPS"], status: 1,
                           appId: 101, image: i > 58 ? "qrc:/no/such/picture.png" : good })
        CommunityServersRig.load(servers)
        // The picture that fails says so once: Qt keeps the failure.
        ignoreWarning(new RegExp("Cannot open: qrc:/no/such/picture.png"))
        const page = openPage()
        const container = part(page, "cardContainer")
        tryVerify(() => shownCards(page).length > 0)
        // The newest two (S60 and S59) fail and show the default.
        tryVerify(() => String(part(card(page, "S60"), "imgCard").source) === fallback)
        const columns = Math.floor((container.width + 24) / 324)
        const top = container.mapToItem(page.flickable.contentItem, 0, 0).y
        page.flickable.contentY = top + 5 * 398
        tryVerify(() => cardNames(page)[0] === "S" + (60 - 5 * columns))
        for (const shown of shownCards(page))
            compare(String(part(shown, "imgCard").source), good, part(shown, "titleText").text)

        // Back at the top, S60 and S59 fail again.
        ignoreWarning(new RegExp("Cannot open: qrc:/no/such/picture.png"))
        ignoreWarning(new RegExp("Cannot open: qrc:/no/such/picture.png"))
        page.flickable.contentY = 0
        tryVerify(() => cardNames(page)[0] === "S60")
        // A search refills the cards in view: the first, whose picture had
        // failed, now shows its new row's; no card is made again.
        const before = shownCards(page)
        const field = part(page, "textFieldSearch")
        field.text = "S4"
        tryVerify(() => cardNames(page)[0] === "S49" && cardNames(page).every(name => name.startsWith("S4")), 2000,
                  cardNames(page).join())
        for (const shown of shownCards(page))
            compare(String(part(shown, "imgCard").source), good, part(shown, "titleText").text)
        // S60 and S59 come back and fail again.
        ignoreWarning(new RegExp("Cannot open: qrc:/no/such/picture.png"))
        ignoreWarning(new RegExp("Cannot open: qrc:/no/such/picture.png"))
        field.text = ""
        tryVerify(() => cardNames(page)[0] === "S60")
        tryVerify(() => String(part(shownCards(page)[0], "imgCard").source) === fallback)
        compare(shownCards(page).filter(shown => before.indexOf(shown) < 0).length, 0, "cards made again")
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

    // A picture or logo whose https address fails gives way to the default
    // server picture and the product logo; ones that load stay.
    function test_failedPicturesShowTheDefaults_data() {
        return [
            { tag: "both fail", image: "/missing-picture.png", logoUrl: "/missing-logo.png", picture: fallback,
              providerLogo: logo },
            { tag: "both load", image: "/landscape.png", logoUrl: "/square.png", picture: "/landscape.png",
              providerLogo: "/square.png" }
        ]
    }

    readonly property string fallback: "qrc:/qt/qml/corvane/content/assets/images/communityServers/default_server.png"
    readonly property string logo: "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"

    function test_failedPicturesShowTheDefaults(row) {
        const base = Harness.pictures.baseUrl
        const served = address => address.startsWith("/") ? base + address : address
        if (row.tag === "both fail")
            ignoreWarning(new RegExp("missing-picture\\.png.*Not Found"))
        if (row.tag === "both fail")
            ignoreWarning(new RegExp("missing-logo\\.png.*Not Found"))
        CommunityServersRig.load([{ id: 9, name: "Pictured", createdAt: 1, gameName: "G", genres: ["FPS"], status: 1,
                                    appId: 101, image: base + row.image, providerImage: base + row.logoUrl }])
        const page = openPage()
        const server = card(page, "Pictured")
        for (const [name, shown] of [["imgCard", row.picture], ["providerLogo", row.providerLogo]]) {
            const image = part(server, name)
            tryCompare(image, "status", Image.Ready, 10000, name)
            compare(String(image.source), served(shown), name)
            // Its size comes with the card's next layout, after the load.
            tryVerify(() => image.width > 0 && image.height > 0, 5000, name + " is drawn")
        }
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
