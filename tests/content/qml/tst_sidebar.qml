import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import corvane 1.0
import Harness 1.0

// The sidebar and its menu items: the event then iconClicked for every
// row and the profile, the current item for each page name (sub-pages
// included), the community row hidden without servers, the item stepping
// (positions 0 to 7 only, restarted by a quick second change), the tooltip
// withheld during a network-map run or while the window is dimmed, the
// logo, the sizes at both factors and the tutorial cover.
HarnessTestCase {
    id: test
    name: "Sidebar"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 400
    height: 1000
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: sidebarComponent
        Sidebar {
            width: 76 * resizeAspectRatio
            height: 950
            stepInterval: 1
        }
    }

    SignalSpy { id: clickedSpy; signalName: "iconClicked" }

    readonly property var rows: [
        ["views/HomePage/HomePage.qml", "home", "HomePage", "sidebar_home_client"],
        ["views/ConnectionPage/ConnectionPage.qml", "connections", "ConnectionPage", "sidebar_connections_client"],
        ["views/GamesLibrary/GamesLibrary.qml", "library", "GamesLibrary", "sidebar_library_client"],
        ["views/CommunityServers/CommunityServers.qml", "community_servers", "CommunityServers", "sidebar_cs_click"],
        ["views/ConnectionDiagnostics/Diagnostics.qml", "diagnostics", "Diagnostics",
         "sidebar_network_analyzer_client"],
        ["views/PerformanceBoost/PerformanceBoost.qml", "performance_boost", "PerformanceBoost",
         "sidebar_fps_boost_client"],
        ["views/MultiInternet/MultiInternet.qml", "multi_internet", "MultiInternet", "sidebar_multi_internet_client"],
        ["views/TrafficShaper/TrafficShaper.qml", "traffic_shaper", "TrafficShaper", "sidebar_traffic_shaper_client"],
        ["views/GeneralSettings/GeneralSettings.qml", "settings", "GeneralSettings", "sidebar_config_client"],
        ["views/Help/Help.qml", "help", "Help", "sidebar_help_center_client"]
    ]

    function init() {
        main.resizeAspectRatio = 1
        main.overlay = false
        main.isTutorialRunning = false
        main.pagesLoader.currentPage = "HomePage"
        OnBoardingController.isOnboardingInProgress = false
        AppController.numCommunityServers = 3
    }

    function cleanup() {
        AppController.clearCalls()
        AppController.numCommunityServers = 0
        OnBoardingController.isOnboardingInProgress = false
    }

    function makeSidebar() {
        const sidebar = createTemporaryObject(sidebarComponent, test)
        clickedSpy.clear()
        clickedSpy.target = sidebar
        return sidebar
    }

    function item(sidebar, index) {
        return findChild(sidebar, "columnItems").itemAt(index)
    }

    function isCurrent(entry) {
        return findChild(entry, "currentBar").color === Qt.color("#ec4046")
    }

    function test_everyRowReportsThenEmits() {
        const sidebar = makeSidebar()
        for (let index = 0; index < rows.length; ++index) {
            AppController.clearCalls()
            const entry = item(sidebar, index)
            let trackedFirst = false
            sidebar.iconClicked.connect(function check() {
                trackedFirst = AppController.callCount("track") === 1
                sidebar.iconClicked.disconnect(check)
            })
            mouseClick(findChild(entry, "buttonMouseArea"))
            compare(AppController.lastArgs("track"), [rows[index][3], {}], "event of row " + index)
            verify(trackedFirst, "the event before the signal")
            compare(Array.prototype.slice.call(clickedSpy.signalArguments[clickedSpy.count - 1]), rows[index].slice(0, 3))
        }
        compare(clickedSpy.count, rows.length)
        AppController.clearCalls()
        mouseClick(findChild(findChild(sidebar, "profileItem"), "buttonMouseArea"))
        compare(AppController.lastArgs("track"), ["sidebar_profile_client", {}])
        compare(Array.prototype.slice.call(clickedSpy.signalArguments[clickedSpy.count - 1]),
                ["views/Profile/Profile.qml", "profile", "Profile"])
        // The item of the page shown still reports and emits.
        main.pagesLoader.currentPage = "HomePage"
        mouseClick(findChild(item(sidebar, 0), "buttonMouseArea"))
        compare(clickedSpy.count, rows.length + 2)
    }

    function test_currentItem_data() {
        return [
            { tag: "home", page: "HomePage", current: 0 },
            { tag: "connections", page: "ConnectionPage", current: 1 },
            { tag: "game page", page: "GamePage", current: 1 },
            { tag: "region selection", page: "RegionSelection", current: 1 },
            { tag: "connection details", page: "ConnectionDetails", current: 1 },
            { tag: "library", page: "GamesLibrary", current: 2 },
            { tag: "game request", page: "RequestGamePage", current: 2 },
            { tag: "help", page: "Help", current: 9 },
            { tag: "profile", page: "Profile", current: "profile" },
            { tag: "a page no item lists", page: "ScannerSelection", current: -1 }
        ]
    }

    function test_currentItem(row) {
        const sidebar = makeSidebar()
        main.pagesLoader.currentPage = row.page
        for (let index = 0; index < rows.length; ++index) {
            const entry = item(sidebar, index)
            compare(isCurrent(entry), row.current === index, rows[index][2])
            compare(findChild(entry, "textIcon").color, Qt.color(row.current === index ? "#ec4046" : "#ffffff"))
        }
        compare(isCurrent(findChild(sidebar, "profileItem")), row.current === "profile")
        verify(!isCurrent(findChild(sidebar, "logo")), "the logo is never current")
    }

    function test_communityRowNeedsServers() {
        AppController.numCommunityServers = 0
        const sidebar = makeSidebar()
        verify(!item(sidebar, 3).visible)
        compare(item(sidebar, 4).y, item(sidebar, 2).y + item(sidebar, 2).height + 3,
                "Network Analyzer follows Library directly")
        AppController.numCommunityServers = 2
        verify(item(sidebar, 3).visible)
        tryVerify(() => item(sidebar, 4).y > item(sidebar, 3).y, 1000, "the row takes its room again")
    }

    function test_newFeatureBadges() {
        const sidebar = makeSidebar()
        for (let index = 0; index < rows.length; ++index)
            compare(findChild(item(sidebar, index), "newFeatureBadge").active, index === 3 || index === 5,
                    rows[index][2])
    }

    function test_communityGlyphFont() {
        const sidebar = makeSidebar()
        compare(findChild(item(sidebar, 3), "textIcon").font.family, main.fontAwesomeCustomCorvane)
        compare(findChild(item(sidebar, 2), "textIcon").font.family, main.fontAwesome)
    }

    function test_steppingWalksEightPositions() {
        const sidebar = makeSidebar()
        for (let index = 0; index < rows.length; ++index)
            compare(item(sidebar, index).state, "middle")
        sidebar.state = "open"
        const timer = findChild(sidebar, "timerSidebar")
        tryCompare(timer, "index", 8)
        wait(20)
        verify(!timer.running, "it stops at 8")
        for (let index = 0; index < rows.length; ++index)
            compare(item(sidebar, index).state, "left", "every row follows the open sidebar")
        // Stepped items have lost their binding; 8 and 9 have not.
        sidebar.state = "close"
        compare(item(sidebar, 9).state, "middle", "followed at once by its binding")
        compare(item(sidebar, 0).state, "left", "a stepped row waits for its step")
        tryCompare(timer, "index", 8)
        compare(item(sidebar, 0).state, "middle")
        compare(findChild(sidebar, "profileItem").state, "middle", "the profile item stays")
    }

    function test_quickSecondChangeRestartsAtZero() {
        const sidebar = makeSidebar()
        sidebar.stepInterval = 40
        const timer = findChild(sidebar, "timerSidebar")
        sidebar.state = "open"
        tryVerify(() => timer.index >= 1)
        sidebar.state = "close"
        compare(timer.index, 0)
        verify(timer.running)
        tryCompare(timer, "index", 8, 2000)
    }

    function test_tooltip_data() {
        return [
            { tag: "hovered", shown: true },
            { tag: "network map running", mapRun: true, shown: false },
            { tag: "map run over", mapRun: true, mapDone: true, shown: true },
            { tag: "window dimmed", overlay: true, shown: false }
        ]
    }

    function test_tooltip(row) {
        const sidebar = makeSidebar()
        if (row.mapRun)
            NetworkMapController.networkMapStarted()
        if (row.mapDone)
            NetworkMapController.networkMapCompleted(false)
        main.overlay = row.overlay === true
        const entry = item(sidebar, 1)
        mouseMove(findChild(entry, "buttonMouseArea"), 10, 10)
        tryCompare(entry, "color", Qt.color("#1c2026"))
        const tip = findChild(entry, "toolTip")
        compare(tip.visible, row.shown)
        compare(tip.title, "Connections")
        if (row.shown) {
            // Beside its row, clear of the logo above it.
            const logo = findChild(sidebar, "logo")
            const box = tip.contentItem.parent.mapToItem(sidebar, 0, 0, tip.width, tip.height)
            const logoBox = logo.mapToItem(sidebar, 0, 0, logo.width, logo.height)
            verify(box.x >= entry.mapToItem(sidebar, entry.width, 0).x, "right of the button")
            verify(box.y >= logoBox.y + logoBox.height || box.x >= logoBox.x + logoBox.width, "clear of the logo")
        }
        main.overlay = false
        mouseMove(test, 390, 990)
    }

    function test_logo() {
        const sidebar = makeSidebar()
        const logo = findChild(sidebar, "logo")
        verify(logo.isLogo)
        verify(findChild(logo, "logoLoader").active)
        verify(!findChild(logo, "textIcon").visible)
        compare(findChild(logo, "logo").width, 28)
        mouseMove(findChild(logo, "buttonMouseArea"), 5, 5)
        wait(250)
        compare(logo.color, Qt.color("transparent"))
        verify(!findChild(logo, "toolTip").visible)
        const clicks = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", test)
        clicks.target = logo
        mouseClick(findChild(logo, "buttonMouseArea"))
        compare(clicks.count, 1, "a click still emits")
        compare(clickedSpy.count, 0, "but the sidebar opens nothing")
    }

    function test_sizes_data() {
        return [
            { tag: "large", factor: 1, logoRow: 70, button: 50, barWidth: 5, profileMargin: 20, version: 13 },
            // 9.75 pixels, which the font rounds.
            { tag: "small", factor: 0.75, logoRow: 52.5, button: 37.5, barWidth: 3.75, profileMargin: 0,
              version: 10 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const sidebar = makeSidebar()
        compare(findChild(sidebar, "logoRow").height, row.logoRow)
        const entry = item(sidebar, 1)
        compare(entry.height, row.button)
        compare(entry.width, 50, "the item state keeps it 50 wide")
        compare(findChild(entry, "currentBar").width, row.barWidth)
        compare(findChild(sidebar, "profileItem").Layout.bottomMargin, row.profileMargin)
        const version = findChild(sidebar, "versionLabel")
        compare(version.text, "v" + BuildInfo.getCorvaneVersion())
        compare(version.font.pixelSize, row.version)
        compare(findChild(entry, "textIcon").font.pixelSize, row.factor === 1 ? 16 : 13)
    }

    function test_tutorialCoverSwallowsClicks() {
        OnBoardingController.isOnboardingInProgress = true
        main.isTutorialRunning = true
        const sidebar = makeSidebar()
        const cover = findChild(sidebar, "sidebarBackground")
        verify(cover.visible)
        const entry = item(sidebar, 1)
        const point = entry.mapToItem(sidebar, entry.width / 2, entry.height / 2)
        mouseClick(sidebar, point.x, point.y)
        mouseClick(sidebar, point.x, point.y, Qt.RightButton)
        compare(clickedSpy.count, 0)
        compare(AppController.callCount("track"), 0)
        main.isTutorialRunning = false
        verify(!cover.visible)
        mouseClick(sidebar, point.x, point.y)
        compare(clickedSpy.count, 1)
    }
}
