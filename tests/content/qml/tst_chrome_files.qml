import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Rigs 1.0

// The connections page, the navigation chrome and the shared dialogs, each
// file in the states its behaviour names, at both scale factors, without a
// single warning; the stand-in pages too. Under Xvfb each state is saved as
// build/screenshots/<Type>-<state>-<factor>.png.
HarnessTestCase {
    id: test
    name: "ChromeFiles"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias sidebar: main.sidebar
    property alias modalDisconnectionWarningDialog: main.modalDisconnectionWarningDialog

    // The ISP modal steps aside for the main window's notifications dialog.
    property QtObject notificationsDialog: QtObject { property bool visible: false }

    HarnessMain {
        id: main
        width: 1440 * resizeAspectRatio
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    function atBothFactors(rows) {
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.type + " " + row.state + " " + factor, factor: factor }))
        }
        return all
    }

    function recent(count, enabled) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ id: 12 + i, name: ["Fortress", "Raiders", "Chess Club", "Arena Legends", "Skyline"][i % 5],
                        category: "Game", routeSelection: ["auto", "manual", "community_server"][i % 3],
                        icon: "image://appicon/" + (12 + i), enabled: enabled === undefined ? i === 0 : enabled })
        return list
    }

    function init() {
        main.harnessCalls = []
        main.isLogged = true
        main.isTutorialRunning = false
        main.sidebar.state = "close"
        main.pagesLoader.currentPage = "HomePage"
        OnBoardingController.isOnboardingInProgress = false
        AppIconsController.cached = ["image://appicon/12", "image://appicon/13", "image://appicon/14",
                                     "image://appicon/15", "image://appicon/16", "image://appicon/106"]
        ConnectionsRig.setApps([{ id: 12, name: "Fortress", enabled: true }, { id: 13, name: "Raiders" },
                                { id: 14, name: "Chess Club" }, { id: 15, name: "Arena Legends" },
                                { id: 16, name: "Skyline" }, { id: 106, name: "Chat" }])
        RecentAppsController.reset()
        AppController.hasEnabledApps = false
        AppController.proxyRunning = true
        AppController.numCommunityServers = 0
        AppController.applicationLanguage = "en_US"
    }

    function cleanup() {
        ConnectionsRig.reset()
        RecentAppsController.reset()
        AppController.clearCalls()
        AppController.applicationLanguage = "en_US"
        AppController.proxyRunning = false
        main.isLogged = false
        main.overlay = false
        OnBoardingController.isOnboardingInProgress = false
    }

    // Opens three connections of the first app (one with traffic and a
    // ping) and one of the second.
    function someConnections() {
        const first = ConnectionsRig.openConnection(12, { udp: true })
        ConnectionsRig.setTraffic(first, 1572864, 524288, 12544, 4096)
        ConnectionsRig.addPing(first, 42)
        ConnectionsRig.openConnection(12, { multiInternet: true })
        ConnectionsRig.openConnection(12, { address: "2001:db8:85a3::8a2e:370:7334", location: "" })
        ConnectionsRig.openConnection(13)
        ConnectionsRig.refresh()
        return first
    }

    Component {
        id: pageHost
        Item {
            property alias source: loader.source
            property alias item: loader.item
            width: main.contentItem.width
            height: main.contentItem.height
            Loader {
                id: loader
                anchors.fill: parent
            }
        }
    }

    function page(path) {
        const host = createTemporaryObject(pageHost, main.contentItem)
        host.source = "qrc:/qt/qml/corvane/content/views/" + path
        verify(host.item, path)
        return host
    }

    // ---- The connections area ----

    function test_connectionPage_data() {
        return atBothFactors([
            { type: "ConnectionPage", state: "no-recent-apps" },
            { type: "ConnectionPage", state: "three-recent-apps", recent: 3 },
            { type: "ConnectionPage", state: "four-recent-apps-waiting", recent: 4, enabled: true },
            { type: "ConnectionPage", state: "table", recent: 2, enabled: true, connections: true }
        ])
    }

    function test_connectionPage(row) {
        main.resizeAspectRatio = row.factor
        RecentAppsController.recentApps = recent(row.recent || 0)
        AppController.hasEnabledApps = row.enabled === true
        if (row.connections)
            someConnections()
        const host = page("ConnectionPage/ConnectionPage.qml")
        screenshot(host, row.type, row.state)
    }

    Component {
        id: barComponent
        ConnectionBar {
            x: 40
            y: 40
            width: main.contentItem.width - 80
        }
    }

    function test_connectionBar_data() {
        return atBothFactors([
            { type: "ConnectionBar", state: "optimize-button" },
            { type: "ConnectionBar", state: "home", recent: 2, home: true },
            { type: "ConnectionBar", state: "eight-apps", recent: 8 },
            { type: "CardsConnectionDelegate", state: "hovered", recent: 1, hover: "externalMouseArea" },
            { type: "CardsConnectionDelegate", state: "app-106", chat: true },
            { type: "CardsConnectionDelegate", state: "app-106-hovered", chat: true, hover: "externalMouseArea" },
            { type: "CardsConnectionDelegate", state: "proxy-off", recent: 2, proxyOff: true },
            { type: "CardsConnectionDelegate", state: "close-hovered", recent: 1, hover: "closeMouseArea" }
        ])
    }

    function test_connectionBar(row) {
        main.resizeAspectRatio = row.factor
        AppController.proxyRunning = row.proxyOff !== true
        RecentAppsController.recentApps = row.chat
                ? [{ id: 106, name: "Chat", category: "Voice", routeSelection: "auto", icon: "image://appicon/106",
                     enabled: true }]
                : recent(row.recent || 0)
        const bar = createTemporaryObject(barComponent, main.contentItem, { isHomePage: row.home === true })
        if (row.hover) {
            const card = findChild(bar, "repeaterBar").itemAt(0)
            mouseMove(findChild(card, row.hover), 5, 5)
        }
        screenshot(main.contentItem, row.type, row.state)
        mouseMove(main.contentItem, 1, 1)
    }

    Component {
        id: tableComponent
        ConnectionsClosed {
            x: 40
            y: 40
            width: main.contentItem.width - 80
        }
    }

    function test_connectionsTable_data() {
        return atBothFactors([
            { type: "ConnectionsClosed", state: "collapsed" },
            { type: "ConnectionsClosed", state: "expanded", expand: true },
            { type: "ConnectionsClosed", state: "row-hovered", hover: true }
        ])
    }

    function test_connectionsTable(row) {
        main.resizeAspectRatio = row.factor
        someConnections()
        const table = createTemporaryObject(tableComponent, main.contentItem)
        const tree = findChild(table, "treeView")
        if (row.expand)
            tree.expand(0)
        if (row.hover)
            tree.hoveredRow = 0
        screenshot(main.contentItem, row.type, row.state)
    }

    Component {
        id: stackComponent
        Connection {
            x: 40
            y: 40
            width: main.contentItem.width - 80
            height: 480
        }
    }

    function test_stackAndPlaceholders_data() {
        return atBothFactors([
            { type: "Connection", state: "empty" },
            { type: "Connection", state: "waiting", enabled: true },
            { type: "Connection", state: "table", enabled: true, connections: true },
            { type: "ConnectionsEmptyState", state: "shown", page: "ConnectionPage/Connections/ConnectionsEmptyState.qml" },
            { type: "ConnectionsWaitingConnection", state: "shown",
              page: "ConnectionPage/Connections/ConnectionsWaitingConnection.qml" }
        ])
    }

    function test_stackAndPlaceholders(row) {
        main.resizeAspectRatio = row.factor
        AppController.hasEnabledApps = row.enabled === true
        if (row.connections)
            someConnections()
        if (row.page) {
            screenshot(page(row.page), row.type, row.state)
            return
        }
        const stack = createTemporaryObject(stackComponent, main.contentItem)
        screenshot(main.contentItem, row.type, row.state)
    }

    function test_connectionDetails_data() {
        return atBothFactors([
            { type: "ConnectionDetails", state: "ping-graph" },
            { type: "ConnectionDetails", state: "route-details", routes: true },
            { type: "ConnectionDetails", state: "empty", unknown: true }
        ])
    }

    function test_connectionDetails(row) {
        main.resizeAspectRatio = row.factor
        const id = row.unknown ? 9999 : someConnections()
        const routes = []
        if (!row.unknown) {
            routes.push(ConnectionsRig.openSocket(id, 1, 4, 4))
            routes.push(ConnectionsRig.openSocket(id, 2, 2, 6))
            routes.push(ConnectionsRig.openSocket(id, 3, 1, 4))
            ConnectionsRig.addSocketRtt(routes[0], 31)
            ConnectionsRig.addSocketRtt(routes[1], 48)
            ConnectionsRig.closeSocket(routes[2])
            const now = Date.now()
            for (let i = 0; i < 20; ++i) {
                Harness.addRttSample(ConnectionsRig.samplesOf(routes[0]), 30 + (i % 5), now - (20 - i) * 1000)
                Harness.addRttSample(ConnectionsRig.samplesOf(routes[1]), 45 + (i % 7), now - (20 - i) * 1000)
            }
        }
        const host = createTemporaryObject(pageHost, main.contentItem)
        host.source = "qrc:/qt/qml/corvane/content/views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml"
        host.item.gameName = "Fortress"
        host.item.gameIcon = "image://appicon/12"
        host.item.connectionId = id
        if (row.routes)
            mouseClick(findChild(host.item, "routeDetailsButton"))
        screenshot(host, row.type, row.state)
    }

    // ---- The chrome ----

    Component {
        id: navbarComponent
        Navbar {
            x: 20
            y: 20
            width: main.contentItem.width - 40
            height: 70 * resizeAspectRatio
        }
    }

    function test_navbar_data() {
        return atBothFactors([
            { type: "Navbar", state: "idle" },
            { type: "Navbar", state: "proxy-on", proxy: true },
            { type: "Navbar", state: "searching", search: "a" },
            { type: "Navbar", state: "not-found", search: "<i>zz</i>" },
            { type: "Navbar", state: "tutorial-shade", tutorial: true }
        ])
    }

    function test_navbar(row) {
        main.resizeAspectRatio = row.factor
        AppController.proxyRunning = row.proxy === true
        OnBoardingController.isOnboardingInProgress = row.tutorial === true
        main.isTutorialRunning = row.tutorial === true
        const bar = createTemporaryObject(navbarComponent, main.contentItem)
        if (row.search) {
            const field = findChild(bar, "textFieldSearchNavbar")
            field.forceActiveFocus()
            field.text = row.search
            tryCompare(findChild(bar, "popupSearchGame"), "opened", true)
        }
        screenshot(main.contentItem, row.type, row.state)
    }

    Component {
        id: sidebarComponent
        Sidebar {
            width: (state === "close" ? 76 : 220) * resizeAspectRatio
            height: main.contentItem.height
            stepInterval: 1
        }
    }

    function test_sidebar_data() {
        return atBothFactors([
            { type: "Sidebar", state: "home", page: "HomePage" },
            { type: "Sidebar", state: "connection-details", page: "ConnectionDetails", community: 4 },
            { type: "Sidebar", state: "request-page", page: "RequestGamePage" },
            { type: "Sidebar", state: "profile", page: "Profile", community: 4 },
            { type: "Sidebar", state: "tutorial-cover", page: "HomePage", tutorial: true },
            { type: "SidebarModelDelegate", state: "hovered", page: "HomePage", community: 4, hover: 3 }
        ])
    }

    function test_sidebar(row) {
        main.resizeAspectRatio = row.factor
        AppController.numCommunityServers = row.community || 0
        main.pagesLoader.currentPage = row.page
        OnBoardingController.isOnboardingInProgress = row.tutorial === true
        main.isTutorialRunning = row.tutorial === true
        const bar = createTemporaryObject(sidebarComponent, main.contentItem)
        if (row.hover !== undefined) {
            const item = findChild(bar, "columnItems").itemAt(row.hover)
            mouseMove(findChild(item, "buttonMouseArea"), 10, 10)
            tryCompare(findChild(item, "toolTip"), "visible", true)
        }
        screenshot(main.contentItem, row.type, row.state)
        mouseMove(main.contentItem, main.contentItem.width - 1, 1)
    }

    Component {
        id: headerComponent
        HeaderSettings {
            y: 40
            width: main.contentItem.width
            sourceImage: "qrc:/qt/qml/corvane/content/assets/images/pageHeros/1440x810/Profile.png"
            pageTitle: "Profile"
            pageDescription: "Your account, your subscription and the devices you signed in on."
        }
    }

    Component {
        id: warningComponent
        Warning {
            x: 40
            y: 40
            messageText: "This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game."
        }
    }

    function test_pieces_data() {
        return atBothFactors([
            { type: "HeaderSettings", state: "profile", component: headerComponent, props: { page: "profile" } },
            { type: "HeaderSettings", state: "settings", component: headerComponent, props: { page: "settings" } },
            { type: "Warning", state: "default", component: warningComponent, props: { iconSource: "\uf071" } },
            { type: "Warning", state: "tutorial", component: warningComponent,
              props: { backgroundColor: "transparent", borderColor: "#212630", borderRadius: 10 } }
        ])
    }

    function test_pieces(row) {
        main.resizeAspectRatio = row.factor
        ProfileController.email = "demo@corvane.test"
        createTemporaryObject(row.component, main.contentItem, row.props)
        screenshot(main.contentItem, row.type, row.state)
    }

    // ---- Dialogs ----

    Component {
        id: overlayModal
        ModalOverlay {}
    }

    Component {
        id: proxyModal
        ModalProxyDisabled {}
    }

    Component {
        id: ispModal
        ISPModal {
            controller: ProfileController
        }
    }

    function test_dialogs_data() {
        return atBothFactors([
            { type: "ModalOverlay", state: "en_US", component: overlayModal, language: "en_US" },
            { type: "ModalOverlay", state: "ru_RU", component: overlayModal, language: "ru_RU" },
            { type: "ModalOverlay", state: "vi_VN-no-animation", component: overlayModal, language: "vi_VN" },
            { type: "ModalProxyDisabled", state: "open", component: proxyModal },
            { type: "ModalProxyDisabled", state: "cancel-hovered", component: proxyModal, hover: "leftButton" },
            { type: "ISPModal", state: "initial", component: ispModal, isp: true },
            { type: "ISPModal", state: "revealed", component: ispModal, isp: true, reveal: true }
        ])
    }

    function test_dialogs(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language || "en_US"
        ProfileController.ispContractUpdated = row.isp === true
        ProfileController.ispContractImageUrl = ""
        const dialog = createTemporaryObject(row.component, main.contentItem)
        if (!row.isp)
            dialog.open()
        tryCompare(dialog, "opened", true)
        if (row.hover)
            mouseMove(findChild(dialog.footer, row.hover), 5, 5)
        if (row.reveal) {
            mouseClick(findChild(dialog.contentItem, "findOutMouseArea"))
            tryVerify(() => findChild(dialog.contentItem, "claimButton").opacity === 1)
        }
        screenshot(main.contentItem, row.type, row.state)
        dialog.close()
        tryCompare(dialog, "opened", false)
    }

    // The main window's Loader of the rating pop-over, with the request's
    // state it keeps.
    Component {
        id: popOverHost
        Loader {
            property var connectionId: "1007"
            property var appName: "Fortress"
            property string appIcon: "image://appicon/12"
            property bool openCSAT: true
            property bool expanded: false
            property bool answered: false
            property int chosenRating: 0

            id: popOverCSAT
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.margins: 32 * resizeAspectRatio
            active: openCSAT
            sourceComponent: PopOverCSAT {}
        }
    }

    function test_popOver_data() {
        return atBothFactors([
            { type: "PopOverCSAT", state: "collapsed" },
            { type: "PopOverCSAT", state: "expanded", expanded: true },
            { type: "PopOverCSAT", state: "rated", expanded: true, rate: 2 },
            { type: "PopOverCSAT", state: "with-comment", expanded: true, rate: 1, comment: "Stable all evening." }
        ])
    }

    function test_popOver(row) {
        main.resizeAspectRatio = row.factor
        const host = createTemporaryObject(popOverHost, main.contentItem, { expanded: row.expanded === true })
        const pop = host.item
        if (row.rate !== undefined)
            findChild(pop, "rateEmojiButton" + row.rate).checked = true
        if (row.comment) {
            mouseClick(findChild(pop, "addCommentButton"))
            findChild(pop, "feedbackText").text = row.comment
        }
        wait(500)
        screenshot(main.contentItem, row.type, row.state)
    }

    // ---- Pages ----

    function test_pages_data() {
        return atBothFactors([
            { type: "RequestGamePage", state: "empty", path: "Shared/RequestGamePage.qml" },
            { type: "RequestGamePage", state: "processes", path: "Shared/RequestGamePage.qml", flows: true }
        ])
    }

    function test_pages(row) {
        main.resizeAspectRatio = row.factor
        if (row.flows) {
            GameRequestController.enabled = true
            GameRequestRig.reportFlows([{ process: "fortress.exe", pid: 501, out: 30, in: 24 },
                                        { process: "launcher.exe", pid: 502, remotePort: 443, out: 4, in: 1 }])
            tryVerify(() => GameRequestController.sourceModel.rowCount() === 2)
        }
        const host = page(row.path)
        screenshot(host, row.type, row.state)
        GameRequestController.enabled = false
    }
}
