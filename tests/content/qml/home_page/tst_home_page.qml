import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import corvane 1.0
import Harness 1.0
import AppsModel 1.0
import ".."

// The home page and its cards against the fakes: the page's sizes at both
// factors, the hardware strip and the monitor's users, the settings link,
// the way into the tutorial, a recent app's switch off after the warning
// and on again (on the connections page too); the latest-games carousel,
// the figures, the help center, the news, the last session and the
// hardware and memory cards. Service and catalogue texts show as typed. Under Xvfb the states
// are saved to build/screenshots/ and the gauge is checked by its pixels.
HarnessTestCase {
    id: test
    name: "HomePage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias sidebar: main.sidebar
    property alias modalDisconnectionWarningDialog: main.modalDisconnectionWarningDialog

    width: 1500
    height: 900

    HarnessMain {
        id: main
    }

    // The rating pop-over's loader as the window has it.
    QtObject {
        id: popOverCSAT
        property bool answered: false
        property int chosenRating: 0
    }

    // The window's notifications dialog, which the ISP modal steps aside for.
    QtObject {
        id: notificationsDialog
        property bool visible: false
    }

    // The hardware strip the cards take their width from.
    Item {
        id: flickableHardwareInfo
        width: 900
        height: 400
    }

    Component { id: pageComponent; HomePage {} }
    Component { id: connectionPageComponent; ConnectionPage {} }
    Component { id: connectionBarComponent; ConnectionBar { width: 1300 } }
    Component { id: carouselComponent; DynamicCarousel { width: 900; height: 190 } }
    Component { id: aboutComponent; AboutCorvane { width: 1100; height: 270 } }
    Component { id: helpComponent; HelpCenter { isErrorMode: false; width: 1100; height: 300 } }
    Component { id: newsComponent; News { width: 1100; height: 420 } }
    Component { id: sessionComponent; LastSessionData { width: 600; height: 300 } }
    Component { id: hardwareComponent; HardwareInfoCard { width: 306; height: 400 } }
    Component { id: ramComponent; RAMInfoCard { width: 306; height: 400 } }

    readonly property string markup: "<b>Bold</b> &amp; <img src=\"https://example.test/p.png\">"

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "HomePage-" + state + "-" + main.resizeAspectRatio), "screenshot of " + state)
    }

    function make(component, properties) {
        const item = createTemporaryObject(component, main.contentItem, properties || {})
        verify(item)
        return item
    }

    // The home page once what lies below its fold has been built too.
    function makePage(properties) {
        const page = make(pageComponent, properties)
        tryCompare(child(page, "belowFold"), "status", Loader.Ready)
        return page
    }

    function calls(recorder, name) {
        return recorder.calls.filter(call => call.name === name).map(call => call.args)
    }

    function news(count) {
        const items = []
        for (let i = 0; i < count; ++i)
            items.push({ "imageUrl": Harness.pictures.baseUrl + "/landscape.png", "title": "Post " + i,
                         "excerpt": i === 1 ? "" : "Excerpt " + i, "linkTo": "/blog/post-" + i })
        return JSON.stringify(items)
    }

    function init() {
        UserActivity.idleAfter = harnessIdleAfter
        UserActivity.poke()
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        main.overlay = false
        popOverCSAT.answered = false
        popOverCSAT.chosenRating = 0
        sidebar.state = "open"
        AppController.remoteBannersJson = "[]"
        AppController.homepageNewsblogJson = ""
        AppController.corvaneStatsJson = ""
        AppController.lastSessionData.clear()
        AppController.clearCalls()
        SysMonController.clearCalls()
        SysMonController.enabled = true
        SysMonController.available = true
        SysMonController.clearCalls()
        RecentAppsController.reset()
        AppController.proxyRunning = false
        main.activeApps = []
        main.modalDisconnectionWarningDialog.active = false
        ProfileController.ispContractUpdated = false
        main.isTutorialRunning = false
        OnBoardingController.isOnboardingCompleted = false
        OnBoardingController.isOnboardingInProgress = false
        LinkGateway.webSiteUrl = "https://www.corvane.test"
        LinkGateway.allowedHosts = ["www.corvane.test", "invite.corvane.test"]
        AppsFixture.load([{ id: 1, name: "Arena " + markup, category: "Shooter" },
                          { id: 2, name: "Second Arena", category: "MOBA" },
                          { id: 3, name: "Third", category: "Racing" },
                          { id: 4, name: "Fourth", category: "Racing" },
                          { id: 5, name: "Fifth", category: "Racing" }])
    }

    // --- The page ----------------------------------------------------------

    function test_pageAtBothFactors_data() {
        return [{ tag: "1", factor: 1, row: 350, top: 0, bottom: 34, news: 420, chevron: 16 },
                { tag: "0.75", factor: 0.75, row: 290, top: 24, bottom: 0, news: 330, chevron: 12 }]
    }

    function test_pageAtBothFactors(data) {
        main.resizeAspectRatio = data.factor
        AppController.homepageNewsblogJson = news(6)
        AppController.corvaneStatsJson = JSON.stringify({ applicationCountOfAddedInLastMonth: 12000,
                                                          totalNumberOfApplications: 3500,
                                                          connectionCountLastSevenDays: 2500000,
                                                          totalNumberOfServices: 999 })
        const page = makePage()
        waitForRendering(page)
        const row = child(page, "bannerRow")
        const bar = child(page, "step1")
        const strip = child(page, "yourComputer")
        compare(row.height, data.row)
        compare(row.y - (bar.y + bar.height), data.top)
        compare(strip.mapToItem(row.parent, 0, 0).y - (row.y + row.height), data.bottom)
        compare(child(page, "newsSection").height, data.news)
        compare(child(page, "settingsChevron").font.pixelSize, data.chevron)
        verify(child(page, "yourComputer").visible)
        compare(child(page, "hardwareError").visible, false)
        screenshot(page, "top")
        page.flickable.contentY = page.flickable.contentHeight - page.flickable.height
        screenshot(page, "bottom")
    }

    // What lies below the fold is not part of the page's first frame: it is
    // started once a frame has been drawn, and built then.
    function test_belowFoldFollowsTheFirstFrame() {
        const page = make(pageComponent)
        const belowFold = child(page, "belowFold")
        compare(belowFold.active, false)
        compare(findChild(page, "newsSection"), null)
        compare(page.games, null)
        tryCompare(belowFold, "status", Loader.Ready)
        verify(child(page, "newsSection"))
        // Then the latest-games carousel has the page's apps, newest first.
        verify(page.games)
        compare(child(page, "latestGames").listViewModel, page.games)
        compare(page.games.sortRole, AppsModel.CreatedAt)
        compare(page.games.sortAscending, false)
    }

    function test_monitorUsers_data() {
        return [
            { tag: "on and possible", enabled: true, available: true, strip: true, starts: 1, stops: 1 },
            { tag: "on, impossible", enabled: true, available: false, strip: false, starts: 1, stops: 1 },
            { tag: "off", enabled: false, available: true, strip: false, starts: 0, stops: 0 }
        ]
    }

    // The page stops the monitor only when it started it: a stop of its own
    // would end the monitor that the overlay holds.
    function test_monitorUsers(data) {
        SysMonController.enabled = data.enabled
        SysMonController.available = data.available
        SysMonController.clearCalls()
        const page = makePage()
        waitForRendering(page)
        compare(child(page, "yourComputer").visible, data.strip)
        compare(SysMonController.callCount("start"), data.starts)
        SysMonController.enabled = true
        page.destroy()
        wait(0)
        compare(SysMonController.callCount("stop"), data.stops)
    }

    function test_hardwareErrorInStrip() {
        const page = makePage({ isErrorMode: true })
        waitForRendering(page)
        verify(child(page, "hardwareError").visible)
        SysMonController.available = false
        compare(child(page, "hardwareError").visible, false, "hidden with the strip")
    }

    function test_cardsFollowTheMonitor() {
        SysMonController.cpuName = "Ryzen " + markup
        SysMonController.cpuFreq = 0
        SysMonController.gpuFreq = 1800
        SysMonController.cpuUsage = 55
        const page = makePage()
        const cpu = child(page, "cpuInfoCard")
        compare(cpu.hardwareFrequency, "0")
        compare(child(page, "gpuInfoCard").hardwareFrequency, "1800")
        compare(cpu.hardwareUsage, 55)
        compare(child(cpu, "hardwareName").text, "Ryzen " + markup)
        compare(child(cpu, "hardwareName").textFormat, Text.PlainText)
    }

    // Left alone, the cards take the monitor's figures every 5 s only (each
    // change redraws the window); at the next input, at once again.
    function test_cardsFollowTheMonitorLessOftenWhileIdle() {
        SysMonController.cpuUsage = 10
        SysMonController.ramUsed = 1000
        const page = makePage()
        const cpu = child(page, "cpuInfoCard")
        let timer = null
        for (let i = 0; i < page.resources.length; ++i) {
            if (page.resources[i].objectName === "idleFiguresTimer")
                timer = page.resources[i]
        }
        verify(timer)
        SysMonController.cpuUsage = 20
        compare(cpu.hardwareUsage, 20)

        UserActivity.idleAfter = 1
        tryVerify(() => UserActivity.idle)
        SysMonController.cpuUsage = 30
        SysMonController.ramUsed = 2000
        compare(cpu.hardwareUsage, 20)
        compare(child(page, "ramInfoCard").hardwareUsed, 1000)
        timer.interval = 50
        tryCompare(cpu, "hardwareUsage", 30)
        compare(child(page, "ramInfoCard").hardwareUsed, 2000)

        SysMonController.cpuUsage = 40
        UserActivity.idleAfter = harnessIdleAfter
        UserActivity.poke()
        compare(cpu.hardwareUsage, 40)
        SysMonController.cpuUsage = 50
        compare(cpu.hardwareUsage, 50)
    }

    // Hidden in the tray, the page gives back its share of the monitor
    // (nobody sees the figures) and takes it again when shown.
    function test_monitorPausesWhileHidden() {
        const page = makePage()
        compare(SysMonController.callCount("start"), 1)
        // The harness's main window and the runner's own.
        const runner = test.Window.window
        runner.showMinimized()
        main.hide()
        tryCompare(UserActivity, "shown", false)
        compare(SysMonController.callCount("stop"), 1)
        runner.showNormal()
        main.show()
        tryCompare(UserActivity, "shown", true)
        compare(SysMonController.callCount("start"), 2)
        page.destroy()
        wait(0)
        compare(SysMonController.callCount("stop"), 2)
    }

    function test_settingsLink_data() {
        return [{ tag: "text", target: "settingsLink" }, { tag: "chevron", target: "settingsChevron" }]
    }

    function test_settingsLink(data) {
        const page = makePage()
        waitForRendering(page)
        mouseClick(child(page, data.target))
        compare(calls(AppController, "track"), [["home_hwinfo_gotogeneralsettings", {}]])
        compare(main.harnessCalls.filter(call => call.name === "navigate").map(call => call.args),
                [["views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", null, true]])
    }

    // The start banner's action reaches the page by name: it opens the start
    // modal, resumes a running tutorial, and changes nothing while open.
    function test_tutorialFromTheBanner() {
        const page = makePage()
        waitForRendering(page)
        const loader = child(page, "ftueStartModal")
        const button = child(page, "buttonAction")
        mouseClick(button)
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        mouseClick(button)
        verify(loader.active)
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, 0)
        mouseClick(findChild(loader.item.contentItem, "skipMouseArea"))
        tryCompare(loader, "active", false)
        compare(child(page, "bannerCarousel").filteredCarouselModel.count, 0, "the start banner is gone")
        OnBoardingController.isOnboardingInProgress = true
        page.showInitialTutorialModal()
        compare(loader.active, false)
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, 1)
    }

    // The recent-apps bar is the connections bar in its home-page form; only
    // there do route configuration and the optimize button reach the
    // analytics, each once, before the bar navigates.
    function test_recentAppsEvents_data() {
        return [
            { tag: "routes, home", home: true, apps: 1, target: "externalMouseArea",
              event: ["trackApp", "home_recentapp_routeconfig", 31], page: "GamePage" },
            { tag: "optimize, home", home: true, apps: 0, target: "optmizeButton",
              event: ["track", "home_recentapp_optimize"], page: "GamesLibrary" },
            { tag: "routes, connections page", home: false, apps: 1, target: "externalMouseArea", page: "GamePage" },
            { tag: "optimize, connections page", home: false, apps: 0, target: "optmizeButton", page: "GamesLibrary" }
        ]
    }

    function test_recentAppsEvents(data) {
        if (data.apps)
            RecentAppsController.recentApps = [{ id: 31, name: "Arena", category: "Shooter", routeSelection: "auto",
                                                 icon: "image://appicon/31", enabled: true }]
        const root = data.home ? makePage() : make(connectionBarComponent)
        waitForRendering(root)
        const bar = data.home ? child(root, "step1") : root
        compare(child(bar, "headingRow").visible, data.home)
        AppController.clearCalls()
        mouseClick(child(bar, data.target))
        const events = AppController.calls.filter(call => call.name === "track" || call.name === "trackApp")
                .map(call => [call.name].concat(call.args.slice(0, data.event ? data.event.length - 1 : 2)))
        compare(events, data.event ? [data.event] : [])
        const navigations = main.harnessCalls.filter(call => call.name === "navigate")
        compare(navigations.length, 1)
        compare(navigations[0].args[1], data.page)
    }

    // A game that plays, switched off on its card after the warning, then on
    // again on the card the page shows then: each switch acts, whichever
    // page the bar is on.
    function test_switchOnAgainAfterTheWarning_data() {
        return [{ tag: "home page", component: pageComponent },
                { tag: "connections page", component: connectionPageComponent }]
    }

    function test_switchOnAgainAfterTheWarning(data) {
        RecentAppsController.recentApps = [{ id: 31, name: "Stand-in Arena", category: "Shooter",
                                             routeSelection: "auto", icon: "image://appicon/31", enabled: true }]
        main.activeApps = ["Stand-in Arena"]
        AppController.proxyRunning = true
        const page = data.component === pageComponent ? makePage() : make(data.component)
        waitForRendering(page)
        const repeater = child(child(page, "step1"), "repeaterBar")
        const toggle = () => child(repeater.itemAt(0), "toggleSwitchSetting")

        mouseClick(toggle())
        const warning = main.modalDisconnectionWarningDialog
        verify(warning.active, "the warning asks")
        tryCompare(warning.item, "opened", true)
        mouseClick(child(warning.item.footer, "leftButton"))
        tryCompare(warning, "active", false)
        verify(!RecentAppsController.recentApps[0].enabled, "the app is disabled")
        verify(!toggle().checked, "the switch reads off")

        waitForRendering(page)
        mouseClick(toggle())
        verify(RecentAppsController.recentApps[0].enabled, "the app is enabled")
        verify(toggle().checked, "the switch reads on")
        compare(RecentAppsController.calls.map(call => call.args), [[31, false], [31, true]],
                "one call each, none from the switch's own changes")
    }

    // The partner offer opens over the page when the profile has a new one.
    function test_ispModalOnThePage_data() {
        return [{ tag: "new offer", updated: true }, { tag: "none", updated: false }]
    }

    function test_ispModalOnThePage(data) {
        ProfileController.ispContractUpdated = data.updated
        const page = makePage()
        waitForRendering(page)
        // Without an offer the dialog is not even built.
        const modal = findChild(page, "ispModal")
        compare(!!modal, data.updated)
        if (!data.updated)
            return
        tryCompare(modal, "opened", true)
        screenshot(page, "isp-offer")
        modal.close()
    }

    // --- Latest games --------------------------------------------------------

    function games(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push({ id: i, name: "Game " + i, icon: "image://appicon/" + i, category: "Cat " + i })
        return list
    }

    function test_carouselArrowsStopAtTheEnds() {
        const carousel = make(carouselComponent, { listViewModel: games(8), itemDelegateWidth: 285,
                                                   itemDelegateHeight: 95, carouselType: "latestAdded" })
        waitForRendering(carousel)
        const list = carousel.carousel
        const left = child(carousel, "leftArrow")
        const right = child(carousel, "rightArrow")
        compare(left.enabled, false)
        compare(String(left.color), "#242933")
        const end = list.contentWidth - list.width
        let steps = 0
        while (right.enabled && steps++ < 20)
            mouseClick(right)
        compare(list.contentX, end)
        compare(String(right.color), "#242933")
        mouseClick(right)
        compare(list.contentX, end)
        while (left.enabled && steps++ < 40)
            mouseClick(left)
        compare(list.contentX, 0)
    }

    // The carousel turned into its error view while shown, and back: every
    // part lies inside the block, below the heading, and none over another.
    function test_carouselErrorWhileShown() {
        const carousel = make(carouselComponent, { listViewModel: games(8), itemDelegateWidth: 285,
                                                   itemDelegateHeight: 95, carouselType: "latestAdded" })
        waitForRendering(carousel)
        const title = child(carousel, "carouselTitle")
        const strip = child(carousel, "stripRow")
        const arrows = child(carousel, "arrowsRow")
        const error = child(carousel, "carouselError")
        const box = item => {
            const at = item.mapToItem(carousel, 0, 0)
            return { top: at.y, bottom: at.y + item.height, left: at.x, right: at.x + item.width }
        }
        const inside = (item, what) => {
            const b = box(item)
            verify(item.height > 0, what + " has a height")
            verify(b.top >= title.y + title.height - 0.5, what + " below the heading: " + JSON.stringify(b))
            verify(b.bottom <= carousel.height + 0.5 && b.left >= -0.5 && b.right <= carousel.width + 0.5,
                   what + " inside the block: " + JSON.stringify(b))
            return b
        }
        const apart = (upper, lower, what) => verify(box(upper).bottom <= box(lower).top + 0.5, what)

        const shown = () => {
            verify(strip.visible && !error.visible)
            inside(strip, "the strip")
            inside(arrows, "the arrows")
            apart(strip, arrows, "the arrows under the strip")
            const list = carousel.carousel
            compare(list.height, 95)
            verify(box(list).bottom <= box(arrows).top + 0.5, "the cards above the arrows")
        }
        shown()
        carousel.isErrorMode = true
        waitForRendering(carousel)
        verify(!strip.visible && error.visible)
        inside(error, "the error view")
        inside(arrows, "the arrows")
        apart(arrows, error, "the error view under the arrows")
        const message = child(error, "errorText")
        const m = message.mapToItem(carousel, 0, 0)
        verify(m.y >= 0 && m.y + message.height <= carousel.height, "the message inside the block")
        screenshot(carousel, "carousel-error-while-shown")

        carousel.isErrorMode = false
        waitForRendering(carousel)
        shown()
    }

    function test_carouselClick_data() {
        return [
            { tag: "latestAdded", type: "latestAdded", events: 1, category: true },
            { tag: "untyped", type: "", events: 0, category: false },
            { tag: "gameplays", type: "gameplays", events: 0, category: false }
        ]
    }

    function test_carouselClick(data) {
        const rows = [{ id: 7, name: markup, icon: null, category: "Racing" }]
        const carousel = make(carouselComponent, { listViewModel: rows, itemDelegateWidth: 285, itemDelegateHeight: 95,
                                                   carouselType: data.type })
        waitForRendering(carousel)
        const card = child(carousel, "carouselCard")
        compare(child(card, "gameCategory").visible, data.category)
        compare(child(card, "gameName").text, markup)
        compare(child(card, "gameName").textFormat, Text.PlainText)
        mouseClick(card, 5, 5)
        compare(calls(AppController, "trackApp").length, data.events)
        if (data.events)
            compare(calls(AppController, "trackApp")[0].slice(0, 2), ["home_latestaddedapp_click", 7])
        const navigations = main.harnessCalls.filter(call => call.name === "navigate").map(call => call.args)
        compare(navigations.length, 1)
        compare(navigations[0][0], "../content/views/GamePage/GamePage.qml")
        compare(navigations[0][1], "GamePage")
        compare(Object.keys(navigations[0][2]), ["appId", "gameName", "gameIcon", "category"])
        compare(navigations[0][2].gameIcon, null, "the row's icon as it is")
    }

    function test_playNavigatesWithoutEvent() {
        const carousel = make(carouselComponent, { listViewModel: games(1), itemDelegateWidth: 285,
                                                   itemDelegateHeight: 95, carouselType: "mostPlayed" })
        waitForRendering(carousel)
        mouseClick(child(carousel, "buttonPlay"))
        compare(calls(AppController, "trackApp").length, 0)
        compare(main.harnessCalls.filter(call => call.name === "navigate").length, 1)
    }

    // --- Figures ---------------------------------------------------------------

    function test_figures_data() {
        return [
            { tag: "0", value: 0, text: "0" }, { tag: "999", value: 999, text: "999" },
            { tag: "1000", value: 1000, text: "1K+" }, { tag: "1999", value: 1999, text: "1K+" },
            { tag: "999999", value: 999999, text: "999K+" }, { tag: "2500000", value: 2500000, text: "2M+" },
            { tag: "1e12", value: 1000000000000, text: "1T+" }, { tag: "1e15", value: 1000000000000000, text: "1000T+" },
            { tag: "negative", value: -5, text: "0" }, { tag: "null", value: null, text: "0" },
            { tag: "text", value: "many", text: "0" }
        ]
    }

    function test_figures(data) {
        AppController.corvaneStatsJson = JSON.stringify({ totalNumberOfApplications: data.value })
        const about = make(aboutComponent)
        compare(about.aboutModel[1].value, data.text)
        compare(about.aboutModel[0].value, "0", "a missing field reads 0")
    }

    function test_figuresStates() {
        const about = make(aboutComponent)
        compare(about.aboutModel.map(card => card.value), ["", "", "", ""])
        waitForRendering(about)
        screenshot(about, "about-empty")
        ignoreWarning(/^Invalid statistics: /)
        AppController.corvaneStatsJson = "{oops"
        compare(about.aboutModel.map(card => card.value), ["", "", "", ""])
        AppController.corvaneStatsJson = JSON.stringify({ applicationCountOfAddedInLastMonth: 120,
                                                          totalNumberOfApplications: 3500,
                                                          connectionCountLastSevenDays: 2500000,
                                                          totalNumberOfServices: 40 })
        compare(about.aboutModel.map(card => card.value), ["120", "3K+", "2M+", "40"])
        screenshot(about, "about-figures")
        about.isErrorMode = true
        compare(child(about, "aboutList").parent.visible, false)
        verify(child(about, "aboutTitle").visible)
    }

    // --- Help center -------------------------------------------------------------

    function test_helpCenter_data() {
        return [
            { tag: "tutorials", card: "helpCard_tutorials", event: "home_help_tutorialstart", url: "" },
            { tag: "support", card: "helpCard_support", event: "home_help_support",
              url: "https://www.corvane.test/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson" },
            { tag: "discord", card: "helpCard_discord", event: "home_help_discord",
              url: "https://invite.corvane.test/abc?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson" }
        ]
    }

    function test_helpCenter(data) {
        LinkGateway.communityInviteUrl = "https://invite.corvane.test/abc"
        const help = make(helpComponent)
        waitForRendering(help)
        // The list makes its cards once the layout has given it its width.
        tryVerify(() => findChild(help, data.card) !== null, 5000, data.card)
        for (const area of ["mouseAreaHelpCenterText", "mouseAreaHelpCenterIcon"]) {
            AppController.clearCalls()
            main.harnessCalls = []
            OnBoardingController.firstOnboardingCarouselUsage = true
            mouseClick(child(child(help, data.card), area))
            compare(calls(AppController, "track"), [[data.event, {}]])
            compare(calls(AppController, "openUrl"), data.url ? [[data.url]] : [])
            compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, data.url ? 0 : 1)
            compare(OnBoardingController.firstOnboardingCarouselUsage, false)
        }
        if (data.tag === "tutorials") {
            screenshot(help, "help")
            help.isErrorMode = true
            compare(child(help, "helpList").parent.visible, false)
        }
    }

    // --- News --------------------------------------------------------------------

    function test_newsStates_data() {
        return [
            { tag: "empty", text: "", cards: 0 },
            { tag: "invalid", text: "[{", cards: 0, warning: /^Invalid news: / },
            { tag: "not a list", text: "{\"length\": 3}", cards: 0, warning: /^Invalid news: not a list/ },
            { tag: "full", text: "", count: 10, cards: 10 }
        ]
    }

    function test_newsStates(data) {
        if (data.warning)
            ignoreWarning(data.warning)
        AppController.homepageNewsblogJson = data.count ? news(data.count) : data.text
        const section = make(newsComponent)
        waitForRendering(section)
        compare(section.carousel.count, data.cards)
        compare(child(section, "newsPreviousArrow").enabled, false)
        compare(child(section, "newsNextArrow").enabled, data.cards > 3)
        screenshot(section, "news-" + data.tag)
        mouseClick(child(section, "viewAllPostsButton"))
        compare(calls(AppController, "track")[0], ["home_blog_viewmore", {}])
        compare(calls(AppController, "openUrl")[0][0], "https://www.corvane.test/blog/?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson")
    }

    function test_newsSteps_data() {
        return [{ tag: "1", factor: 1, width: 284, height: 316 }, { tag: "0.75", factor: 0.75, width: 213, height: 237 }]
    }

    function test_newsSteps(data) {
        main.resizeAspectRatio = data.factor
        AppController.homepageNewsblogJson = news(10)
        const section = make(newsComponent)
        waitForRendering(section)
        compare(section.itemDelegateWidth, data.width)
        compare(section.itemDelegateHeight, data.height)
        mouseClick(child(section, "newsNextArrow"))
        compare(section.carousel.contentX, data.width)
        const next = child(section, "newsNextArrow")
        let steps = 0
        while (next.enabled && steps++ < 30)
            mouseClick(next)
        compare(section.carousel.contentX, section.carousel.contentWidth - section.carousel.width)
        const cards = findChild(section, "newsCard")
        compare(child(cards, "newsItemExcerpt").text.length > 0, true)
    }

    function test_newsCardTexts() {
        AppController.homepageNewsblogJson = JSON.stringify([{ "title": markup, "excerpt": markup, "linkTo": "/a" },
                                                             { "title": "t", "excerpt": null, "linkTo": "/b" }])
        const section = make(newsComponent)
        waitForRendering(section)
        const first = section.carousel.itemAtIndex(0)
        compare(child(first, "newsItemTitle").text, markup)
        compare(child(first, "newsItemTitle").textFormat, Text.PlainText)
        compare(child(first, "newsItemExcerpt").textFormat, Text.PlainText)
        compare(child(section.carousel.itemAtIndex(1), "newsItemExcerpt").text, "Check it out!")
    }

    readonly property string newsDefault: "qrc:/qt/qml/corvane/content/assets/images/home/news-default.png"

    // A post without a usable picture, or whose picture fails, shows the
    // module's news picture rather than an empty frame; a good one its own.
    function test_newsPictureFallback_data() {
        return [
            { tag: "no address", item: { "title": "t" }, shown: newsDefault },
            { tag: "an empty address", item: { "imageUrl": "", "title": "t" }, shown: newsDefault },
            { tag: "not a text", item: { "imageUrl": 7, "title": "t" }, shown: newsDefault },
            { tag: "plain http", item: { "imageUrl": "http://127.0.0.1:9/a.png", "title": "t" }, shown: newsDefault },
            { tag: "an address that fails", path: "/missing.png", shown: newsDefault },
            { tag: "an address that loads", path: "/landscape.png", shown: "/landscape.png" }
        ]
    }

    function test_newsPictureFallback(row) {
        const item = row.path ? { "imageUrl": Harness.pictures.baseUrl + row.path, "title": "t" } : row.item
        if (row.path === "/missing.png")
            ignoreWarning(new RegExp("missing\\.png.*Not Found"))
        AppController.homepageNewsblogJson = JSON.stringify([item])
        const section = make(newsComponent)
        section.readyToLoadImages = true
        const image = child(section.carousel.itemAtIndex(0), "newsImage")
        tryCompare(image, "status", Image.Ready, 10000)
        const shown = row.shown.startsWith("/") ? Harness.pictures.baseUrl + row.shown : row.shown
        compare(String(image.source), shown)
        verify(image.implicitWidth > 0 && image.implicitHeight > 0, "a picture is drawn")
        screenshot(section, "news-picture-" + row.tag.replace(/ /g, "-"))
    }

    function test_newsPicturesWaitForThePage() {
        AppController.homepageNewsblogJson = news(2)
        const section = make(newsComponent)
        section.readyToLoadImages = false
        compare(String(child(section.carousel.itemAtIndex(0), "newsImage").source), "")
        section.readyToLoadImages = true
        compare(String(child(section.carousel.itemAtIndex(0), "newsImage").source),
                Harness.pictures.baseUrl + "/landscape.png")
        section.readyToLoadImages = false
    }

    function test_newsClick_data() {
        return [
            { tag: "a path", link: "/blog/post", url: "https://www.corvane.test/blog/post?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson" },
            { tag: "another host after @", link: "@evil.test/x", url: "" },
            { tag: "another host after //", link: "//evil.test/x", url: "" },
            { tag: "a path without a slash", link: "evil", url: "" }
        ]
    }

    function test_newsClick(data) {
        AppController.homepageNewsblogJson = JSON.stringify([{ "title": "t", "linkTo": data.link }])
        const section = make(newsComponent)
        waitForRendering(section)
        const card = section.carousel.itemAtIndex(0)
        if (!data.url)
            ignoreWarning("Refused news link: " + data.link)
        mouseClick(child(card, "newsItemTitle"))
        compare(calls(AppController, "track"), data.url ? [["home_blog_click", { "url": data.url }]] : [])
        compare(calls(AppController, "openUrl"), data.url ? [[data.url]] : [])
        AppController.clearCalls()
        mouseClick(child(card, "newsImage"))
        compare(calls(AppController, "openUrl"), [], "the picture takes no click")
    }

    // --- Last session --------------------------------------------------------------

    function setSession(values) {
        const session = AppController.lastSessionData
        for (const key in values)
            session[key] = values[key]
    }

    function test_sessionStates_data() {
        return [
            { tag: "empty", session: {}, view: false },
            { tag: "game, not rated", session: { available: true, isGame: true, connectionId: "c1" }, view: true,
              button: true, rating: false },
            { tag: "game without a connection id", session: { available: true, isGame: true, connectionId: "" },
              view: true, button: false, rating: false },
            { tag: "game, rated great", session: { available: true, isGame: true, connectionId: "c1" }, answered: true,
              chosen: 3, view: true, button: false, rating: true },
            { tag: "rated, no connection id", session: { available: true, isGame: true, connectionId: "" },
              answered: true, chosen: 1, view: true, button: false, rating: true },
            { tag: "not a game", session: { available: true, isGame: false, connectionId: "c1" }, answered: true,
              view: true, button: false, rating: false }
        ]
    }

    function test_sessionStates(data) {
        for (const factor of [1, 0.75]) {
            main.resizeAspectRatio = factor
            AppController.lastSessionData.clear()
            setSession(Object.assign({ appName: markup, appIcon: "image://appicon/1", duration: "01:02:03",
                                       minPing: 23, avgPing: 31, avgJitter: 4, pktLossPerc: 0 }, data.session))
            popOverCSAT.answered = !!data.answered
            popOverCSAT.chosenRating = data.chosen || 0
            const card = make(sessionComponent)
            waitForRendering(card)
            compare(child(card, "sessionView").visible, data.view)
            compare(child(card, "exceptionsRectangle").visible, !data.view)
            if (data.view) {
                compare(child(card, "figuresDivider").visible, factor === 1)
                compare(child(card, "openPopOverCSATButton").visible, data.button)
                compare(child(card, "popOverCSATVisualAnswer").visible, data.rating)
                compare(child(card, "sessionAppName").text, markup)
                compare(child(card, "sessionAppName").textFormat, Text.PlainText)
                compare(child(card, "durationValue").text, "01:02:03")
                const values = child(card, "figureValues")
                const texts = []
                for (let i = 0; i < values.children.length; ++i)
                    if (values.children[i].text !== undefined)
                        texts.push(values.children[i].text)
                compare(texts, ["23 ms", "31 ms", "4 ms", "0 %"])
            }
            if (data.rating) {
                const faces = ["badFace", "regularFace", "greatFace"].map(name => child(card, name))
                faces.forEach((face, i) => compare(String(face.source).endsWith(i + 1 === data.chosen ? "_selected.png"
                                                                                                     : "_gray.png"),
                                                   true, String(face.source)))
                // What is drawn: the chosen face in colour, the others grey.
                if (Harness.platform === "xcb") {
                    faces.forEach((face, i) => {
                        tryCompare(face, "status", Image.Ready)
                        const at = face.mapToItem(null, 0, 0)
                        const yellow = Harness.countColor(card, at.x, at.y, face.width, face.height, "#FFCC33", 24)
                        const grey = Harness.countColor(card, at.x, at.y, face.width, face.height, "#5C626C", 12)
                        if (i + 1 === data.chosen) {
                            verify(yellow > 150, face.objectName + " in colour: " + yellow)
                            compare(grey, 0, face.objectName)
                        } else {
                            compare(yellow, 0, face.objectName)
                            verify(grey > 150, face.objectName + " in grey: " + grey)
                        }
                    })
                }
            }
            screenshot(card, "session-" + data.tag.replace(/[ ,]+/g, "-"))
            card.destroy()
            wait(0)
        }
    }

    // On the page beside the open sidebar, the app's name is whole beside
    // the rate button at both sizes, also beside Russian's wider button
    // ("Stand-i…" at 1080): the button's text wraps before the name is cut.
    function test_sessionNameWholeBesideTheButton_data() {
        const rows = []
        for (const language of ["en_US", "ru_RU"]) {
            for (const factor of [1, 0.75])
                rows.push({ tag: language + " " + factor, language: language, factor: factor })
        }
        return rows
    }

    function test_sessionNameWholeBesideTheButton(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        AppController.lastSessionData.clear()
        setSession({ appName: "Stand-in Arena", appIcon: "image://appicon/1", duration: "00:03:12", minPing: 21,
                     avgPing: 24, avgJitter: 1, pktLossPerc: 0, available: true, isGame: true, connectionId: "c1" })
        popOverCSAT.answered = false
        const page = createTemporaryObject(pageComponent, main.pagesLoader)
        verify(page)
        tryCompare(child(page, "belowFold"), "status", Loader.Ready)
        const card = child(page, "lastSessionCard")
        const name = child(card, "sessionAppName")
        const button = child(card, "openPopOverCSATButton")
        const text = child(card, "openPopOverCSATButtonText")
        waitForItemPolished(name.parent)
        waitForRendering(page)
        screenshot(card, "session-name-" + row.language)
        verify(button.visible)
        verify(!name.truncated, "the name: " + name.width + " of " + name.implicitWidth)
        verify(!text.truncated, "the button's text: " + text.width + " wide, " + text.lineCount + " lines")
        verify(text.x >= 0 && text.x + text.width <= text.parent.width + 0.5, "the button's text inside it")
        const box = child(card, "fixedRectangle")
        verify(button.mapToItem(box, button.width, 0).x <= box.width + 0.5, "the button inside the card")
    }

    // The three ratings read from their faces, not only from their place: the
    // coloured pictures differ from each other in their eyes and mouths, and
    // each grey one is not its coloured one.
    function test_ratingFacesDiffer() {
        const base = ":/qt/qml/corvane/content/assets/images/icons/"
        const moods = ["bad", "regular", "great"]
        for (let i = 0; i < moods.length; ++i) {
            const picture = Harness.pictureFile(base + moods[i] + "_selected.png")
            compare([picture.png, picture.width, picture.height], [true, 28, 28], moods[i])
            for (let j = i + 1; j < moods.length; ++j) {
                const difference = Harness.pictureDifference(base + moods[i] + "_selected.png",
                                                             base + moods[j] + "_selected.png")
                verify(difference.count > 40, moods[i] + " and " + moods[j] + " differ: " + difference.count)
            }
            const grey = Harness.pictureDifference(base + moods[i] + "_selected.png", base + moods[i] + "_gray.png")
            verify(grey.count > 300, moods[i] + " in colour and grey: " + grey.count)
        }
    }

    function test_sessionRateAndEmptyLink() {
        setSession({ available: true, isGame: true, connectionId: "c9", appName: "A", appIcon: "image://appicon/2" })
        const card = make(sessionComponent)
        waitForRendering(card)
        mouseClick(child(card, "openPopOverCSATButton"))
        compare(main.harnessCalls.filter(call => call.name === "openPopOverCSAT").map(call => call.args),
                [["c9", "A", "image://appicon/2", true]])
        card.isErrorMode = true
        compare(child(card, "fixedRectangle").visible, false)
    }

    // Where the parts of the card's first row lie, in the card's coordinates.
    function sessionRow(card) {
        const parts = {}
        for (const name of ["sessionAppIcon", "sessionAppName", "openPopOverCSATButton", "popOverCSATVisualAnswer"]) {
            const item = child(card, name)
            const at = item.mapToItem(card, 0, 0)
            parts[name] = { x: at.x, y: at.y, width: item.width, height: item.height, visible: item.visible }
        }
        return parts
    }

    function test_sessionArrivesWhileShown_data() {
        const longName = "Stand-in Arena: the Long Weekend Tournament Edition with Every Map Pack Included"
        return [
            { tag: "to rate", answered: false, name: "Stand-in Arena", right: "openPopOverCSATButton" },
            { tag: "rated", answered: true, name: "Stand-in Arena", right: "popOverCSATVisualAnswer" },
            { tag: "a long name to rate", answered: false, name: longName, right: "openPopOverCSATButton" }
        ]
    }

    // A session that ends while the home page is shown: the program's store
    // announces `available` first and then its figures one by one, all
    // before the next frame. The first row is laid out as when the session
    // was there from the start: the icon, the name and the button (or the
    // rating) side by side, that last at the right, all inside the card.
    function test_sessionArrivesWhileShown(data) {
        popOverCSAT.answered = data.answered
        popOverCSAT.chosenRating = data.answered ? 2 : 0
        // In the order the program's store announces them.
        const arrival = [["available", true], ["appName", data.name], ["appIcon", "image://appicon/1"],
                         ["isGame", true], ["connectionId", "c1"], ["duration", "00:00:26"],
                         ["minPing", 20], ["maxPing", 24], ["avgPing", 21], ["avgJitter", 1]]
        for (const factor of [1, 0.75]) {
            main.resizeAspectRatio = factor
            AppController.lastSessionData.clear()
            arrival.forEach(([key, value]) => setSession({ [key]: value }))
            const fromStart = make(sessionComponent)
            waitForRendering(fromStart)
            const expected = sessionRow(fromStart)
            fromStart.destroy()
            wait(0)

            AppController.lastSessionData.clear()
            const card = make(sessionComponent)
            waitForRendering(card)
            compare(child(card, "sessionView").active, false)
            arrival.forEach(([key, value]) => setSession({ [key]: value }))
            waitForRendering(card)
            const row = sessionRow(card)
            compare(JSON.stringify(row), JSON.stringify(expected), "as when the session was there from the start")

            const icon = row.sessionAppIcon
            const name = row.sessionAppName
            const right = row[data.right]
            verify(icon.visible && name.visible && right.visible)
            compare(row[data.answered ? "openPopOverCSATButton" : "popOverCSATVisualAnswer"].visible, false)
            verify(icon.x >= 0 && icon.width > 0, JSON.stringify(icon))
            verify(icon.x + icon.width <= name.x, "the name right of the icon: " + JSON.stringify(row))
            verify(name.width > 0 && name.x + name.width <= right.x, "the name left of the button: " + JSON.stringify(row))
            fuzzyCompare(right.x + right.width, card.width - 24, 1, "at the card's right")
            const middle = part => part.y + part.height / 2
            fuzzyCompare(middle(name), middle(icon), 1)
            fuzzyCompare(middle(right), middle(icon), 1)
            const frame = child(card, "fixedRectangle").mapToItem(card, 0, 0)
            for (const part of [icon, name, right])
                verify(part.y >= frame.y && part.y + part.height <= frame.y + child(card, "fixedRectangle").height,
                       "inside the card: " + JSON.stringify(part))
            if (!data.answered) {
                compare(right.height, 44)
                // The star and the text inside the button's border, neither
                // squeezed: the text whole, on one line or (beside a long
                // name) two.
                const button = child(card, "openPopOverCSATButton")
                for (const textName of ["openPopOverCSATButtonIcon", "openPopOverCSATButtonText"]) {
                    const text = child(card, textName)
                    const at = text.mapToItem(button, 0, 0)
                    verify(text.width >= Math.floor(text.implicitWidth)
                           || (text.wrapMode !== Text.NoWrap && !text.truncated), textName + " " + text.width)
                    verify(at.x >= 14 && at.x + text.width <= button.width - 14 + 1, textName + " inside: " + at.x)
                    verify(at.y >= 0 && at.y + text.height <= button.height, textName + " inside: " + at.y)
                }
            }
            compare(child(card, "sessionAppName").truncated, data.name.length > 40)
            screenshot(card, "session-arrives-" + data.tag.replace(/ /g, "-"))
            card.destroy()
            wait(0)
        }
    }

    // --- Hardware and memory cards --------------------------------------------------

    function test_gaugeColours_data() {
        return [
            { tag: "CPU 40", type: "CPU", usage: 40, colour: "#22EBA3" },
            { tag: "CPU 41", type: "CPU", usage: 41, colour: "#FF800B" },
            { tag: "GPU 70", type: "GPU", usage: 70, colour: "#FF800B" },
            { tag: "GPU 71", type: "GPU", usage: 71, colour: "#EC4046" },
            { tag: "other", type: "NPU", usage: 90, colour: "transparent" }
        ]
    }

    function test_gaugeColours(data) {
        const card = make(hardwareComponent, { hardwareType: data.type, hardwareUsage: data.usage })
        compare(card.getColorBasedOnUsageAndType(data.usage, data.type), data.colour)
        compare(child(card, "percentage").text, data.usage + "%")
        compare(child(card, "hardwareName").text, data.type, "the type stands in for a missing name")
    }

    // Under Xvfb: 50 % ends at the top of the ring; going from 90 to 10
    // leaves no red behind.
    // Pixels of `colour` in a rectangle of the canvas (canvas coordinates).
    function countIn(canvas, x, y, width, height, colour) {
        const origin = canvas.mapToItem(null, x, y)
        return Harness.countColor(canvas, Math.round(origin.x), Math.round(origin.y), width, height, colour, 40)
    }

    function test_gaugePixels() {
        if (Harness.platform !== "xcb")
            skip("the canvas is drawn only under a real X server")
        const card = make(hardwareComponent, { hardwareType: "CPU", hardwareUsage: 90, hardwareFrequency: "3600" })
        const canvas = child(card, "gaugeCanvas")
        waitForRendering(card)
        tryVerify(() => countIn(canvas, 0, 0, 110, 110, "#EC4046") > 0, 2000, "red at 90 %")
        card.hardwareUsage = 10
        waitForRendering(card)
        tryVerify(() => countIn(canvas, 0, 0, 110, 110, "#EC4046") === 0, 2000, "no red left at 10 %")
        card.hardwareUsage = 50
        waitForRendering(card)
        // At 50 % the arc ends at the top of the ring: orange there, none
        // to the right of it.
        tryVerify(() => countIn(canvas, 48, 0, 12, 12, "#FF800B") > 0, 2000, "orange at the top")
        compare(countIn(canvas, 64, 0, 46, 20, "#FF800B"), 0)
        screenshot(card, "cpu-50")
    }

    function test_memoryFigures_data() {
        return [
            { tag: "16,303 MiB at 37 %", total: 16303, usage: 37, used: "5.9 GB", avail: "10.1 GB", totalText: "16 GB", inUse: "37%", free: "63%" },
            { tag: "5,120 MiB at 25 %", total: 5120, usage: 25, used: "1.3 GB", avail: "3.8 GB", totalText: "5 GB", inUse: "25%", free: "75%" },
            { tag: "15,872 MiB rounds up", total: 15872, usage: 25, used: "4.0 GB", avail: "12.0 GB", totalText: "16 GB", inUse: "25%", free: "75%" },
            { tag: "15,871 MiB rounds down", total: 15871, usage: 0, used: "0.0 GB", avail: "15.0 GB", totalText: "15 GB", inUse: "0%", free: "100%" },
            { tag: "100 %", total: 16384, usage: 100, used: "16.0 GB", avail: "0.0 GB", totalText: "16 GB", inUse: "100%", free: "0%" },
            { tag: "no sample yet", total: 0, usage: 0, used: "0.0 GB", avail: "0.0 GB", totalText: "0 GB", inUse: "0%", free: "100%" }
        ]
    }

    function test_memoryFigures(data) {
        const card = make(ramComponent, { hardwareTotal: data.total, hardwareUsage: data.usage, hardwareName: markup })
        waitForRendering(card)
        compare(child(card, "usedGBText").text, data.used)
        compare(child(card, "availableGBText").text, data.avail)
        compare(child(card, "totalDisplay").text, data.totalText)
        compare(child(card, "inUseDisplay").text, data.inUse)
        compare(child(card, "availableDisplay").text, data.free)
        compare(child(card, "memoryName").text, markup)
        const bar = child(card, "progressBar")
        fuzzyCompare(child(card, "progressFill").width, bar.width * data.usage / 100, 0.01)
        flickableHardwareInfo.width = 1200
        waitForRendering(card)
        fuzzyCompare(child(card, "progressFill").width, bar.width * data.usage / 100, 0.01)
        flickableHardwareInfo.width = 900
        screenshot(card, "memory-" + data.usage)
    }
}
