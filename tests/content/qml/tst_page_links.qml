import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The real window with its real pages, page loader and sidebar over the
// fakes: every page a message may name opens from the home page's banner
// button as its own page, with the sidebar marking its entry; the
// tutorial walks its pages, and ends, under the names the sidebar knows.
HarnessTestCase {
    id: test
    name: "PageLinks"

    Component {
        id: mainComponent
        Main {}
    }

    readonly property string picture: "qrc:/qt/qml/corvane/content/assets/images/home/getting-started-"

    function makeMain() {
        AppController.applicationWindowSize = 0
        AppController.generalOnboardingState = 1
        LoginController.devMode = true
        const main = createTemporaryObject(mainComponent, test)
        verify(main)
        tryVerify(() => pages(main).status === Loader.Ready)
        return main
    }

    function pages(main) { return findChild(main.contentItem, "pagesLoader") }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    // The texts of the sidebar entries marked as the current page's.
    function markedEntries(main) {
        const repeater = child(main.contentItem, "columnItems")
        const marked = []
        for (let i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i).isCurrent)
                marked.push(repeater.itemAt(i).text)
        }
        return marked
    }

    function pageFile(main) {
        return String(pages(main).source).replace(/^.*\/content\//, "")
    }

    // The home page as the sidebar opens it, showing one banner whose
    // button carries `action`.
    function homeWithBanner(main, action) {
        AppController.remoteBannersJson = JSON.stringify([{
            "key": "link", "image_base_url": picture, "image_locales": ["en_US"],
            "primary_button_text": { "en_US": "Open" }, "primary_button_action": action
        }])
        pages(main).navigate("views/HomePage/HomePage.qml", "HomePage", null, true)
        tryCompare(pages(main), "currentPage", "HomePage")
        const carousel = child(pages(main).item, "bannerCarousel")
        tryVerify(() => carousel.currentBanner !== undefined && carousel.currentBanner.key === "link")
        const button = child(carousel, "buttonAction")
        tryVerify(() => button.visible && button.width > 0)
        // The page area has slid in.
        tryCompare(pages(main), "x", 0)
        waitForRendering(pages(main).item)
        return button
    }

    function init() {
        AppController.clearCalls()
        GamePageController.clearCalls()
        GamePageController.appInfos = {
            "12": { appId: 12, gameName: "Fortress", gameIcon: "image://appicon/12", category: "Game" }
        }
        OnBoardingController.isOnboardingCompleted = true
        OnBoardingController.isOnboardingInProgress = false
    }

    function cleanup() {
        LoginController.devMode = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        AppController.remoteBannersJson = "[]"
        AppController.numCommunityServers = 0
        GamePageController.appId = -1
    }

    // Every name of the message page table: the page file loaded, the name
    // the loader records (the sidebar's), the page's data and the entry
    // the sidebar marks.
    function test_bannerOpensEachPage_data() {
        const game = { appId: 12, gameName: "Fortress", category: "Game" }
        return [
            { tag: "HomePage (already shown: stays)", page: "HomePage", file: "views/HomePage/HomePage.qml",
              name: "HomePage", marked: "Home", stays: true },
            { tag: "ConnectionPage", page: "ConnectionPage", file: "views/ConnectionPage/ConnectionPage.qml",
              name: "ConnectionPage", marked: "Connections" },
            { tag: "GamesLibrary", page: "GamesLibrary", file: "views/GamesLibrary/GamesLibrary.qml",
              name: "GamesLibrary", marked: "Library" },
            { tag: "Diagnostics", page: "Diagnostics", file: "views/ConnectionDiagnostics/Diagnostics.qml",
              name: "Diagnostics", marked: "Network Analyzer" },
            { tag: "GamePage", page: "GamePage", params: { appId: 12 }, file: "views/GamePage/GamePage.qml",
              name: "GamePage", marked: "Connections", props: game, appId: 12 },
            { tag: "FPSBoost", page: "FPSBoost", file: "views/PerformanceBoost/PerformanceBoost.qml",
              name: "PerformanceBoost", marked: "PC Boost" },
            { tag: "MultiInternet", page: "MultiInternet", file: "views/MultiInternet/MultiInternet.qml",
              name: "MultiInternet", marked: "Multi internet" },
            { tag: "TrafficShaper", page: "TrafficShaper", file: "views/TrafficShaper/TrafficShaper.qml",
              name: "TrafficShaper", marked: "Traffic Shaper" },
            { tag: "GeneralSettings", page: "GeneralSettings", params: { scrollToPacketsRedirection: false },
              file: "views/GeneralSettings/GeneralSettings.qml", name: "GeneralSettings", marked: "General Settings" },
            { tag: "RegionSelection over its game page", page: "RegionSelection", params: { appId: 12 },
              file: "views/GamePage/RegionSelection.qml", name: "RegionSelection", marked: "Connections",
              props: game, appId: 12, below: "GamePage" },
            { tag: "Help", page: "Help", file: "views/Help/Help.qml", name: "Help", marked: "Help Center" },
            { tag: "CommunityServers", page: "CommunityServers", file: "views/CommunityServers/CommunityServers.qml",
              name: "CommunityServers", marked: "Community servers" }
        ]
    }

    function test_bannerOpensEachPage(row) {
        AppController.numCommunityServers = 3
        const main = makeMain()
        const button = homeWithBanner(main, { type: "switch_page", page: row.page, page_params: row.params || {} })
        const home = pages(main).item
        mouseClick(button)
        tryCompare(pages(main), "currentPage", row.name)
        compare(pages(main).status, Loader.Ready)
        verify(pages(main).item !== null)
        compare(pageFile(main), row.file)
        compare(markedEntries(main), [row.marked])
        for (const key in (row.props || {}))
            compare(pages(main).item[key], row.props[key], key)
        if (row.appId !== undefined)
            compare(GamePageController.appId, row.appId)
        const stack = pages(main).pageStack.map(entry => entry.pageName)
        if (row.stays) {
            verify(pages(main).item === home, "the same page")
            compare(stack, ["Login", "HomePage"])
        } else {
            compare(stack.slice(2), row.below ? [row.below, row.name] : [row.name])
        }
    }

    // A name outside the table, or an app the catalogue lacks, leaves the
    // home page where it is.
    function test_bannerToNowhereStays_data() {
        return [
            { tag: "unknown page", action: { type: "switch_page", page: "Profile/../../Login", page_params: {} },
              warning: "Refused switch to unknown page: Profile/../../Login" },
            { tag: "unknown game", action: { type: "switch_page", page: "GamePage", page_params: { appId: 99 } },
              warning: "Refused switch to GamePage of unknown app: 99" },
            { tag: "region page without a game", action: { type: "switch_page", page: "RegionSelection" },
              warning: "Refused switch to RegionSelection of unknown app: undefined" }
        ]
    }

    function test_bannerToNowhereStays(row) {
        const main = makeMain()
        const button = homeWithBanner(main, row.action)
        const home = pages(main).item
        ignoreWarning(row.warning)
        mouseClick(button)
        compare(pages(main).currentPage, "HomePage")
        verify(pages(main).item === home)
        compare(markedEntries(main), ["Home"])
    }

    // The tutorial over the real pages: each step's page under its sidebar
    // name, and the connections page marked once it ends or is put off.
    function test_tutorialPagesAreSidebarPages_data() {
        return [
            { tag: "concluded", end: "concludeContainerMousearea" },
            { tag: "put off", end: "mouseAreaFinishLater" }
        ]
    }

    function test_tutorialPagesAreSidebarPages(row) {
        OnBoardingController.isOnboardingCompleted = false
        const main = makeMain()
        pages(main).navigate("views/HomePage/HomePage.qml", "HomePage", null, true)
        tryCompare(pages(main), "currentPage", "HomePage")
        main.startTutorial()
        const ftue = pages(main).ftueInstance
        verify(ftue)
        const expected = [["ConnectionPage", "Connections"], ["GamesLibrary", "Library"], ["GamePage", "Connections"],
                          ["RegionSelection", "Connections"], ["GamePage", "Connections"]]
        for (let step = 0; step < expected.length; ++step) {
            compare(ftue.currentIndex, step)
            tryCompare(pages(main), "currentPage", expected[step][0])
            compare(markedEntries(main), [expected[step][1]], "step " + (step + 1))
            if (expected[step][0] === "RegionSelection")
                compare(pages(main).item.title, "Select a route for Tutorial Game")
            const target = child(pages(main).item, "step" + (step + 1))
            tryVerify(() => ftue.currentObject === target, 1000, "step " + (step + 1) + " found its item")
            ftue.incrementIndex()
        }
        if (row.end === "concludeContainerMousearea") {
            ftue.incrementIndex()
            ftue.incrementIndex()
            compare(ftue.currentIndex, 7)
            compare(pages(main).currentPage, "GamePage")
        }
        // The step dialog has come to rest beside its item.
        const dialog = child(ftue, "messageDialog")
        let last = ""
        tryVerify(() => {
            const now = dialog.x + "," + dialog.y
            const settled = now === last
            last = now
            return settled
        }, 3000)
        wait(600)
        mouseClick(child(ftue, row.end))
        tryCompare(pages(main), "currentPage", "ConnectionPage")
        compare(pageFile(main), "views/ConnectionPage/ConnectionPage.qml")
        compare(markedEntries(main), ["Connections"])
        verify(!main.isTutorialRunning)
    }
}
