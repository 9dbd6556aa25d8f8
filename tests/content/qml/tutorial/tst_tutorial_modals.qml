import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Rigs 1.0
import ".."

// The tutorial's start modal as the home page holds it (a loader
// `ftueStartModal` beside `bannerCarousel`), the tutorial tab and the
// feature tour, with the real onboarding controller.
HarnessTestCase {
    id: test
    name: "TutorialModals"

    width: 1400
    height: 900
    visible: true

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        visible: false
    }

    // What the start modal reaches on the home page.
    Loader {
        id: ftueStartModal
        active: false
        sourceComponent: FTUEStartModal {}
    }

    QtObject {
        id: bannerCarousel
        property int updates: 0
        function updateModel() { updates++ }
    }

    Component {
        id: tabComponent
        FTUETooltip {}
    }

    Component {
        id: tourHost
        Item {
            property alias tour: tour
            width: 1200
            height: 800
            DiscordModal { id: tour }
        }
    }

    function initTestCase() {
        verify(Catalogue.load())
    }

    function init() {
        OnBoardingRig.erase()
        OnBoardingRig.restart()
        AppController.proxyRunning = false
        AppController.discordModalShown = true
        AppController.clearCalls()
        main.isTutorialRunning = false
        main.resetRouteSettings = false
        main.continentSetted = false
        main.overlay = false
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        bannerCarousel.updates = 0
    }

    function cleanup() {
        ftueStartModal.active = false
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function calls(recorder, name) {
        return recorder.calls.filter(call => call.name === name).map(call => call.args)
    }

    function openStartModal() {
        ftueStartModal.active = true
        const modal = ftueStartModal.item
        verify(modal)
        tryCompare(modal, "opened", true)
        return modal
    }

    // --- Start modal ---------------------------------------------------------

    function test_startModalSizes_data() {
        return [{ tag: "1", factor: 1 }, { tag: "0.75", factor: 0.75 }]
    }

    function test_startModalSizes(data) {
        main.resizeAspectRatio = data.factor
        const modal = openStartModal()
        compare(modal.width, 615 * data.factor)
        compare(child(modal.contentItem, "header").height, 215 * data.factor)
        compare(child(modal.contentItem, "closeButton").font.pixelSize, Math.max(22 * data.factor, 18))
        compare(child(modal.contentItem, "headerText").font.pixelSize, Math.max(30 * data.factor, 28))
        compare(child(modal.contentItem, "nextArrow").font.pixelSize, Math.max(16 * data.factor, 14))
        if (Harness.platform === "xcb") {
            waitForRendering(main.contentItem)
            verify(Harness.saveScreenshot(test, "FTUEStartModal-" + data.factor))
        }
    }

    function test_escapeAndOutsidePressesDoNothing() {
        const modal = openStartModal()
        keyClick(Qt.Key_Escape)
        mouseClick(test, 5, 5)
        verify(modal.opened)
        verify(ftueStartModal.active)
    }

    function test_closeMarkResetsEveryFlag() {
        OnBoardingController.step = 4
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.isOnboardingCompleted = true
        const modal = openStartModal()
        mouseClick(child(modal.contentItem, "closeMouseArea"))
        compare(OnBoardingController.step, 0)
        verify(!OnBoardingController.isOnboardingInProgress)
        verify(!OnBoardingController.isOnboardingCompleted)
        compare(OnBoardingRig.stored(), "")
        tryCompare(ftueStartModal, "active", false)
    }

    function test_skip_data() {
        return [
            { tag: "proxy off", running: false, startProxy: 1 },
            { tag: "proxy on", running: true, startProxy: 0 }
        ]
    }

    function test_skip(data) {
        AppController.proxyRunning = data.running
        OnBoardingController.isOnboardingInProgress = true
        main.isTutorialRunning = true
        const modal = openStartModal()
        mouseClick(child(modal.contentItem, "skipMouseArea"))
        verify(OnBoardingController.isOnboardingCompleted)
        verify(!OnBoardingController.isOnboardingInProgress)
        verify(!main.isTutorialRunning)
        compare(AppController.callCount("startProxy"), data.startProxy)
        compare(bannerCarousel.updates, 1, "the steps after close() all ran")
        tryCompare(ftueStartModal, "active", false)
    }

    function test_startCallsTheWindowThenCloses() {
        const modal = openStartModal()
        let openWhenStarted = null
        const record = () => { openWhenStarted = modal.opened }
        main.harnessCallsChanged.connect(record)
        mouseClick(child(modal.contentItem, "startMouseArea"))
        main.harnessCallsChanged.disconnect(record)
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, 1)
        compare(openWhenStarted, true, "the tutorial starts before the modal closes")
        tryCompare(ftueStartModal, "active", false)
    }

    function test_startModalHover() {
        const modal = openStartModal()
        const close = child(modal.contentItem, "closeButton")
        compare(String(close.color), "#ebeced")
        mouseMove(close, 5, 5)
        tryCompare(close, "color", "#ec4046")
        const start = child(modal.contentItem, "startMouseArea")
        mouseMove(start, 5, 5)
        tryCompare(child(modal.contentItem, "startBackground"), "color", "#ec4046")
    }

    // --- Tutorial tab ----------------------------------------------------------

    function makeTab() {
        const tab = createTemporaryObject(tabComponent, test)
        verify(tab)
        return tab
    }

    function test_tabForms_data() {
        return [
            { tag: "start", inProgress: false, completed: false, resume: false },
            { tag: "resume", inProgress: true, completed: false, resume: true },
            { tag: "resume, completed", inProgress: true, completed: true, resume: true }
        ]
    }

    function test_tabForms(data) {
        OnBoardingController.isOnboardingInProgress = data.inProgress
        OnBoardingController.isOnboardingCompleted = data.completed
        OnBoardingController.step = 0
        const tab = makeTab()
        compare(child(tab, "startColumn").visible, !data.resume)
        compare(child(tab, "resumeColumn").visible, data.resume)
        compare(child(tab, "blinkRect").visible, !data.resume)
        compare(child(tab, "redDot").visible, data.resume)
        compare(child(tab, "blinkAnimation").running, !data.resume)
        const warning = child(tab, "rectangleWarning")
        compare(warning.width, 28)
        mouseClick(child(tab, "toggleMouseArea"), 5, 40)
        tryCompare(warning, "width", 324)
        compare(child(tab, "rectangleWarningIconButton").rotation, 0)
        // The title is whole and ends within the open tab (its panel runs
        // on past the page area's edge, unseen), in each language.
        const title = child(tab, data.resume ? "resumeTitle" : "startTitle")
        for (const language of ["en_US", "ru_RU", "de_DE", "vi_VN"]) {
            AppController.applicationLanguage = language
            waitForItemPolished(title.parent)
            verify(title.mapToItem(warning, title.width, 0).x <= warning.width, language + ": the title within the tab")
            verify(!title.truncated, language + ": " + title.text + " whole")
            verify(title.contentWidth <= title.width, language + ": drawn within its width")
            if (Harness.platform === "xcb") {
                waitForRendering(main.contentItem)
                verify(Harness.saveScreenshot(tab, "FTUETooltip-" + data.tag.replace(", ", "-") + "-" + language))
            }
        }
        AppController.applicationLanguage = "en_US"
        if (Harness.platform === "xcb") {
            waitForRendering(main.contentItem)
            verify(Harness.saveScreenshot(tab, "FTUETooltip-" + data.tag.replace(", ", "-")))
        }
        mouseClick(child(tab, "toggleMouseArea"), 5, 40)
        tryCompare(warning, "width", 28)
        compare(child(tab, "rectangleWarningIconButton").rotation, 180)
    }

    function test_tabProgress_data() {
        return [{ tag: "0", step: 0, value: 1 / 9 }, { tag: "1", step: 1, value: 1 / 9 },
                { tag: "7", step: 7, value: 7 / 9 }]
    }

    function test_tabProgress(data) {
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = data.step
        compare(child(makeTab(), "progressStep").value, data.value)
    }

    function test_panelTakesPressesAndHoverGoesOff() {
        const tab = makeTab()
        const warning = child(tab, "rectangleWarning")
        mouseMove(child(tab, "toggleMouseArea"), 5, 40)
        tryCompare(warning, "isHovered", true)
        compare(String(warning.color), "#555c68")
        mouseMove(child(tab, "tabPanel"), 100, 60)
        tryCompare(warning, "isHovered", false)
        mouseClick(child(tab, "tabPanel"), 100, 60)
        verify(!warning.isClicked)
    }

    function test_startLinkStartsAndCollapses() {
        const tab = makeTab()
        mouseClick(child(tab, "toggleMouseArea"), 5, 40)
        tryCompare(child(tab, "rectangleWarning"), "width", 324)
        mouseClick(child(tab, "labelMousearea"))
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, 1)
        verify(!child(tab, "rectangleWarning").isClicked)
    }

    function test_pendingRoutesAskFirst_data() {
        return [
            { tag: "cancel", answer: "cancel", started: 0 },
            { tag: "escape", answer: "escape", started: 0 },
            { tag: "yes", answer: "yes", started: 1 }
        ]
    }

    function test_pendingRoutesAskFirst(data) {
        main.resetRouteSettings = true
        main.continentSetted = true
        const tab = makeTab()
        mouseClick(child(tab, "toggleMouseArea"), 5, 40)
        tryCompare(child(tab, "rectangleWarning"), "width", 324)
        mouseClick(child(tab, "labelMousearea"))
        const loader = child(tab, "dialogConfirmation")
        verify(loader.active)
        const dialog = loader.item
        tryCompare(dialog, "opened", true)
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, 0)
        if (data.answer === "cancel")
            dialog.leftButtonClicked()
        else if (data.answer === "escape")
            keyClick(Qt.Key_Escape)
        else
            dialog.rightButtonClicked()
        tryCompare(loader, "active", false)
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, data.started)
        compare(main.resetRouteSettings, data.started === 0)
        compare(main.continentSetted, data.started === 0)
        if (data.started === 0) {
            mouseClick(child(tab, "labelMousearea"))
            verify(loader.active, "a further click loads a new dialog")
            loader.item.leftButtonClicked()
            tryCompare(loader, "active", false)
        }
    }

    // --- Feature tour ----------------------------------------------------------

    function makeTour(shown) {
        AppController.discordModalShown = shown
        AppController.clearCalls()
        const host = createTemporaryObject(tourHost, test)
        verify(host)
        return host.tour
    }

    function test_tourOpensOnlyUntilDismissed() {
        let tour = makeTour(true)
        verify(!tour.visible)
        compare(calls(AppController, "track"), [])
        tour = makeTour(false)
        tryCompare(tour, "opened", true)
        compare(calls(AppController, "track"), [["discord_onboarding_modal_shown", {}]])
        compare(tour.selectedIndex, 0)
        compare(child(tour.contentItem, "textDescription").text, "Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.")
        keyClick(Qt.Key_Escape)
        mouseClick(test, 5, 5)
        verify(tour.opened)
        if (Harness.platform === "xcb") {
            waitForRendering(main.contentItem)
            verify(Harness.saveScreenshot(tour.contentItem, "DiscordModal-0"))
        }
    }

    function test_tiles_data() {
        const names = ["ai_routes", "community_servers", "fps_boost", "network_analyzer", "multi_internet",
                       "traffic_shaper"]
        const hover = ["#31191e", "#31191e", "#13332c", "#251537", "#251537", "#251537"]
        const border = ["#8f2d32", "#8f2d32", "#1b8f67", "#621c91", "#621c91", "#621c91"]
        return names.map((name, index) => ({ tag: name, index: index, event: name, hover: hover[index],
                                             border: border[index] }))
    }

    function test_tiles(data) {
        const tour = makeTour(false)
        tryCompare(tour, "opened", true)
        AppController.clearCalls()
        const list = child(tour.contentItem, "iconList")
        tryVerify(() => list.itemAtIndex(5) !== null, 3000, "every tile is made")
        const tile = list.itemAtIndex(data.index)
        // The tile's parts by position (a delegate's inner items are not
        // reached by name here): the column, its tile and its title.
        const rect = tile.children[0].children[0]
        mouseClick(rect)
        compare(tour.selectedIndex, data.index)
        compare(calls(AppController, "track"), [["discord_onboarding_icon_click", { icon: data.event }]])
        compare(String(tile.gradStart), data.hover, "hovered and selected")
        compare(String(rect.border.color), data.border)
        compare(String(tile.children[0].children[1].color), "#ebeced")
        if (data.index === 4)
            verify(child(tour.contentItem, "textDescription").text.indexOf("network  to prevent") >= 0)
        // Away from the tile: the selected colours.
        mouseMove(test, 5, 5)
        tryCompare(tile, "gradStart", data.hover)
        // Another tile hovered, not selected: hover gradient, grey title.
        const other = list.itemAtIndex(data.index === 0 ? 1 : 0)
        const otherRect = other.children[0].children[0]
        mouseMove(otherRect, 5, 5)
        tryVerify(() => String(other.gradStart) !== "#22252b")
        compare(String(otherRect.children[0].color), "#ebeced", "the glyph lights up")
        compare(String(other.children[0].children[1].color), "#878d97", "the title stays grey")
        mouseMove(test, 5, 5)
        tryCompare(other, "gradStart", "#22252b")
        if (Harness.platform === "xcb") {
            waitForRendering(main.contentItem)
            verify(Harness.saveScreenshot(tour.contentItem, "DiscordModal-" + data.index))
        }
    }

    function test_buttons_data() {
        return [
            { tag: "Close", button: "cancelButton", event: "discord_onboarding_close", starts: 0 },
            { tag: "See tutorial", button: "seeTutorial", event: "discord_onboarding_see_tutorial", starts: 1 }
        ]
    }

    function test_buttons(data) {
        const tour = makeTour(false)
        tryCompare(tour, "opened", true)
        AppController.clearCalls()
        main.overlay = true
        const b = child(tour.contentItem, data.button)
        mouseClick(b)
        tryCompare(tour, "opened", false)
        compare(AppController.calls.map(call => call.name), ["setDiscordModalShown", "track"])
        compare(calls(AppController, "setDiscordModalShown"), [[true]])
        compare(calls(AppController, "track"), [[data.event, {}]])
        compare(main.harnessCalls.filter(call => call.name === "startTutorial").length, data.starts)
        compare(main.overlay, data.starts === 0)
        verify(!tour.visible)
    }
}
