import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import "../qml"

// The home page after a real sign-in to the stand-ins (the demo account,
// whose country is "DE"): the remote configuration's banners without the
// one meant for "BR", its ten news items, the four figures once the
// statistics have arrived, the recent-apps bar and the latest games from
// the catalogue, the news covers and the community servers' provider logos
// that the stand-in serves; leaving the page and coming back builds a new page with
// the same content.
HarnessTestCase {
    id: test
    name: "HomeFlow"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias sidebar: main.sidebar
    property alias modalDisconnectionWarningDialog: main.modalDisconnectionWarningDialog

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    // The window's notifications dialog and rating pop-over, as the page's
    // parts read them.
    QtObject {
        id: notificationsDialog
        property bool visible: false
    }

    QtObject {
        id: popOverCSAT
        property bool answered: false
        property int chosenRating: 0
    }

    Component {
        id: homeComponent
        HomePage {}
    }

    Component {
        id: communityComponent
        CommunityServers {}
    }

    property bool mapDone: false
    property var page: null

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

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "HomeFlow-" + state))
    }

    // A visit as the window's page loader makes it: a new page each time.
    function visit() {
        if (page)
            page.destroy()
        main.pagesLoader.navigate("views/HomePage/HomePage.qml", "HomePage", null, true)
        page = homeComponent.createObject(main.pagesLoader)
        verify(page)
        waitForRendering(page)
        tryCompare(child(page, "belowFold"), "status", Loader.Ready)
        return page
    }

    function bannerKeys(home) {
        const model = child(home, "bannerCarousel").filteredCarouselModel
        const keys = []
        for (let i = 0; i < model.count; ++i)
            keys.push(model.get(i).key)
        return keys
    }

    function newsTitles(home) {
        const section = child(home, "newsSection")
        const titles = []
        for (let i = 0; i < section.newsData.length; ++i)
            titles.push(section.newsData[i].title)
        return titles
    }

    function figures(home) {
        return child(home, "aboutCorvane").aboutModel.map(card => card.value)
    }

    readonly property var demoFigures: ["124", "4K+", "2M+", "1K+"]

    // As in the demo's data directory: nothing is redirected at start (no
    // packet driver here).
    function initTestCase() {
        GeneralSettingsController.activateWhenStart = false
        GeneralSettingsController.smartOptimization = false
        verify(LoginController.startLogin("demo@corvane.test", "corvane-demo", false))
        tryVerify(() => test.mapDone, 120000, "the network map ran after the sign-in")
    }

    function cleanupTestCase() {
        if (page)
            page.destroy()
    }

    function test_1_contentAfterSignIn() {
        compare(ProfileController.country, "DE")
        const served = JSON.parse(AppController.remoteBannersJson).map(banner => banner.key)
        compare(served, ["demo_welcome", "demo_library", "tournament"])
        const home = visit()
        compare(bannerKeys(home), ["demo_welcome", "demo_library"], "the banner for \"BR\" stays hidden")
        verify(main.bannerCarouselVisible)
        compare(child(home, "bannerCarousel").currentBanner.key, "demo_welcome")
        const titles = newsTitles(home)
        compare(titles.length, 10)
        compare(titles[0], "Lower ping in five steps")
        compare(titles[9], "Release notes")
        compare(child(home, "newsSection").carousel.count, 10)
        // The statistics come with their own request after the sign-in.
        tryVerify(() => figures(home).join(" ") === demoFigures.join(" "), 30000, "the four figures")
        verify(child(home, "latestGames").listViewModel.rowCount() > 0, "the catalogue's games")
        verify(child(child(home, "step1"), "headingRow").visible)
        screenshot(home, "signed-in")
        home.flickable.contentY = home.flickable.contentHeight - home.flickable.height
        screenshot(home, "signed-in-bottom")
    }

    // Every news card shows its cover from the stand-in (the strip in view,
    // without the feature tour over it).
    function test_3_newsPictures() {
        const home = visit()
        child(home, "featureTourLoader").active = false
        const section = child(home, "newsSection")
        // The harness's page loader stays below full progress (it loads no
        // page file); the window's reaches it once the page is in.
        section.readyToLoadImages = true
        for (let i = 0; i < section.carousel.count; ++i) {
            const image = child(section.carousel.itemAtIndex(i), "newsImage")
            tryCompare(image, "status", Image.Ready, 10000, "news picture " + i)
            compare(String(image.source).replace(/^https:\/\/localhost:\d+/, ""),
                    "/pictures/news/post-" + (i + 1) + ".png")
        }
        home.flickable.contentY = section.mapToItem(home.flickable.contentItem, 0, 0).y - 40
        screenshot(home, "news")
    }

    // The catalogue's community servers with their providers' logos from
    // the stand-in.
    function test_4_communityServerPictures() {
        if (page)
            page.destroy()
        page = null
        main.pagesLoader.navigate("views/CommunityServers/CommunityServers.qml", "CommunityServers")
        const servers = communityComponent.createObject(main.pagesLoader)
        verify(servers)
        const grid = child(servers, "cardGrid")
        tryCompare(grid, "count", 3)
        const logos = {}
        for (let i = 0; i < grid.count; ++i) {
            const card = grid.itemAtIndex(i)
            const logo = child(card, "providerLogo")
            tryCompare(logo, "status", Image.Ready, 10000, "provider logo " + i)
            logos[child(card, "titleText").text] = String(logo.source).replace(/^https:\/\/localhost:\d+/, "")
            compare(child(card, "imgCard").status, Image.Ready)
        }
        compare(logos, { "Arena Classic": "/pictures/providers/standin-hosting.png",
                         "Arena Hardcore": "/pictures/providers/standin-hosting.png",
                         "Arena Weekend": "/pictures/providers/weekend-league.png" })
        screenshot(servers, "community-servers")
        servers.destroy()
    }

    function test_2_leaveAndComeBack() {
        const first = page
        verify(first)
        main.harnessCalls = []
        main.pagesLoader.navigate("views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
        first.destroy()
        page = null
        wait(0)
        const home = visit()
        verify(home !== first)
        compare(bannerKeys(home), ["demo_welcome", "demo_library"])
        compare(newsTitles(home).length, 10)
        compare(figures(home), demoFigures, "the figures at once, from the earlier answer")
        compare(main.harnessCalls.filter(call => call.name === "navigate").map(call => call.args[1]),
                ["GamesLibrary", "HomePage"])
    }
}
