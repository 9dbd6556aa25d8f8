import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."
import AppsModel 1.0
import "../fixtures/scanner/Records.js" as Records

// Texts that grow in translation still fit the pages at the smallest window
// (1080 x 608): in the test language "pseudo" every text of the catalogue is
// 40 % longer than its English source, and no single-line text that
// neither wraps nor elides may run past its own box or the window's edge.
// Under Xvfb each page is saved to build/screenshots/Fit-<page>.png.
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

    function makeMain() {
        LoginController.devMode = true
        AppController.applicationWindowSize = 1
        AppController.generalOnboardingState = 1
        const main = createTemporaryObject(mainComponent, test)
        verify(main)
        const pages = child(main.contentItem, "pagesLoader")
        tryVerify(() => pages.status === Loader.Ready)
        tryCompare(main, "width", 1080)
        return main
    }

    // Visible text items that show more than their box lets them: a line
    // that neither wraps nor elides and is wider than its item, or (outside
    // a clipping view, whose content may scroll) than the window from where
    // it starts.
    function overflowing(window) {
        const found = []
        function walk(item, clipped) {
            if (!item || !item.visible || item.opacity === 0 || item.width <= 0)
                return
            const isText = typeof item.text === "string" && item.text !== "" && item.font !== undefined
                           && item.contentWidth !== undefined && item.elide !== undefined
            if (isText && item.elide === Text.ElideNone && item.wrapMode === Text.NoWrap
                    && item.text.indexOf("[") >= 0) {
                const right = item.mapToItem(window, 0, 0).x + item.contentWidth
                if (item.contentWidth > item.width + 1 || (!clipped && right > window.width + 1))
                    found.push((item.objectName || item.parent.objectName || "?") + " \"" + item.text + "\" "
                               + Math.round(item.contentWidth) + " > " + Math.round(item.width))
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i], clipped || item.clip)
        }
        walk(window, false)
        return found
    }

    function init() {
        AppController.applicationLanguage = "pseudo"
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
    }

    function cleanup() {
        AppController.applicationLanguage = "en_US"
        LoginController.devMode = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        ScannerController.reset()
        GamePageController.resetChoice()
    }

    function test_pages_data() {
        return [
            { tag: "HomePage", source: "views/HomePage/HomePage.qml" },
            { tag: "GamePage", source: "views/GamePage/GamePage.qml",
              data: { appId: 42, gameName: "Fortress Arena", category: "Game" } },
            { tag: "RegionSelection", source: "views/GamePage/RegionSelection.qml",
              data: { appId: 42, gameName: "Fortress Arena" } },
            { tag: "Diagnostics", source: "views/ConnectionDiagnostics/Diagnostics.qml" },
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
        // The test language has no pictures of its own: the banner falls
        // back to the English one after its first failure.
        if (row.tag === "HomePage")
            ignoreWarning(new RegExp("getting-started-pseudo\\.png\" image failed"))
        const main = makeMain()
        const pages = child(main.contentItem, "pagesLoader")
        pages.navigate(row.source, row.tag, row.data)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === row.tag)
        if (row.tag === "HomePage") {
            // The picture loads in the background: its failure (and so the
            // warning) and then the English picture come when they come.
            const banner = child(main.contentItem, "bannerImage")
            tryVerify(() => banner.firstImageLoadFailed && banner.status === Image.Ready, 30000,
                      "the banner's English picture after the failure")
        }
        wait(300)
        waitForRendering(main.contentItem)
        if (Harness.platform === "xcb")
            verify(Harness.saveScreenshot(main.contentItem, "Fit-" + row.tag))
        const cut = overflowing(main.contentItem)
        // One line each: the failure message alone is cut short.
        cut.forEach(line => console.info("runs past its box: " + line))
        verify(cut.length === 0, cut.length + " text(s) run past their box: " + cut.join("; "))
    }
}
