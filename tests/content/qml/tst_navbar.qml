import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The navigation bar over the real apps list and its AppsModel: the proxy
// switch (start, stop, and going back from the region page, its label
// following AppController.proxyRunning only), the game search (the
// 50-character cut, blank text, losing the focus, the cross and the icon,
// case, the scroll bar, the not-found state with the typed text shown as
// typed, choosing a game with and without pending route changes), moving
// the window and the tutorial shade.
HarnessTestCase {
    id: test
    name: "Navbar"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias sidebar: main.sidebar

    width: 1500
    height: 800
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: navbarComponent
        Navbar {
            width: 1200
            height: 70 * resizeAspectRatio
        }
    }

    Item {
        id: focusThief
        objectName: "focusThief"
        width: 10
        height: 10
    }

    function init() {
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        main.isLogged = true
        main.resetRouteSettings = false
        main.continentSetted = false
        main.isTutorialRunning = false
        main.sidebar.state = "close"
        main.pagesLoader.currentPage = "HomePage"
        OnBoardingController.isOnboardingInProgress = false
        AppController.proxyRunning = false
        AppController.startProxyAnswer = false
        AppController.applicationLanguage = "en_US"
        ConnectionsRig.setApps([
            { id: 1, name: "Arena" }, { id: 2, name: "arena Rush" },
            { id: 3, name: "Battle Arena", tags: "moba shooter" }, { id: 4, name: "Fortress", tags: "shooter" },
            { id: 5, name: "Arena Legends", category: "Shooter", tags: "shooter" },
            { id: 6, name: "ARENA Zero", category: "Launcher", tags: "shooter" }, { id: 7, name: "Chess", category: "" }
        ])
    }

    function cleanup() {
        AppController.clearCalls()
        main.isLogged = false
        OnBoardingController.isOnboardingInProgress = false
    }

    function makeBar() {
        return createTemporaryObject(navbarComponent, test)
    }

    function part(bar, name) {
        const found = findChild(bar, name)
        verify(found, name)
        return found
    }

    function calls(name) {
        return AppController.calls.filter(call => call.name === name).length
    }

    function type(bar, text) {
        const field = part(bar, "textFieldSearchNavbar")
        field.forceActiveFocus()
        field.text = text
        // The list lays its rows out at the next frame.
        if (part(bar, "popupSearchGame").opened)
            waitForRendering(part(bar, "searchResults"))
        return field
    }

    // The names the result rows show, in order.
    function names(bar) {
        const list = part(bar, "searchResults")
        const found = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            waitForRendering(list)
            found.push(findChild(list.itemAtIndex(i), "listViewText").text)
        }
        return found
    }

    function test_proxySwitch_data() {
        return [
            { tag: "off starts", running: false, answer: true, page: "HomePage", call: "startProxy", back: 0,
              after: "Corvane ON" },
            { tag: "a failed start stays off", running: false, answer: false, page: "HomePage", call: "startProxy",
              back: 0, after: "Corvane OFF" },
            { tag: "on stops", running: true, page: "HomePage", call: "stopProxy", back: 0, after: "Corvane OFF" },
            { tag: "on the region page it also goes back", running: true, page: "RegionSelection",
              call: "stopProxy", back: 1, after: "Corvane OFF" }
        ]
    }

    function test_proxySwitch(row) {
        AppController.proxyRunning = row.running
        AppController.startProxyAnswer = row.answer === true
        main.pagesLoader.pageStack = [{ pageName: "HomePage" }, { pageName: row.page }]
        main.pagesLoader.currentPage = row.page
        const bar = makeBar()
        const toggle = part(bar, "proxySwitch")
        compare(toggle.message, row.running ? "Corvane ON" : "Corvane OFF")
        mouseClick(toggle, 10, toggle.height / 2)
        compare(calls(row.call), 1)
        compare(calls("startProxy") + calls("stopProxy"), 1, "the proxy only through AppController")
        compare(main.harnessCalls.filter(call => call.name === "goBack").length, row.back)
        compare(toggle.message, row.after)
        compare(toggle.checked, AppController.proxyRunning)
    }

    function test_labelFollowsTheControllerOnly() {
        const bar = makeBar()
        const toggle = part(bar, "proxySwitch")
        AppController.proxyRunning = true
        compare(toggle.message, "Corvane ON")
        // A stop that waits for the user's answer: the switch stays on.
        AppController.startProxyAnswer = false
        AppController.proxyRunning = false
        compare(toggle.message, "Corvane OFF")
        verify(!toggle.checked)
    }

    function test_searchFilters() {
        const bar = makeBar()
        type(bar, "arena")
        const popup = part(bar, "popupSearchGame")
        verify(popup.opened)
        compare(popup.y, part(bar, "textFieldSearchNavbar").height + 10)
        // In name order as the locale compares texts.
        const matches = ["Arena", "arena Rush", "Battle Arena", "Arena Legends", "ARENA Zero"]
                .sort((a, b) => a.localeCompare(b))
        compare(names(bar), matches)
        type(bar, "ARENA")
        compare(names(bar), matches, "any case")
        type(bar, "moba")
        compare(names(bar), ["Battle Arena"], "tags match too")
        compare(bar.searchedText, "moba")
        verify(!bar.gameIsNotFound)
        verify(part(bar, "closeIconButton").visible)
    }

    function test_gameNamesArePlainText() {
        ConnectionsRig.setApps([{ id: 9, name: "<b>Bold</b> & Co" }])
        const bar = makeBar()
        type(bar, "bold")
        const row = part(bar, "searchResults").itemAtIndex(0)
        const text = findChild(row, "listViewText")
        compare(text.text, "<b>Bold</b> & Co")
        compare(text.textFormat, Text.PlainText)
    }

    function test_textIsCutAt50() {
        const bar = makeBar()
        const field = type(bar, "x".repeat(51))
        compare(field.text.length, 50)
        compare(bar.searchedText.length, 50)
        field.insert(50, "yz")
        compare(field.text, "x".repeat(50))
    }

    function test_blankTextClosesThePopup() {
        const bar = makeBar()
        type(bar, "arena")
        const field = type(bar, "   ")
        verify(!part(bar, "popupSearchGame").opened)
        verify(!part(bar, "closeIconButton").visible)
        compare(bar.searchedText, "   ", "the filter keeps the spaces")
        verify(bar.gameIsNotFound)
        field.text = ""
        verify(!bar.gameIsNotFound, "an empty filter lists every app")
    }

    function test_losingTheFocusClearsTheSearch() {
        const bar = makeBar()
        const field = type(bar, "arena")
        focusThief.forceActiveFocus()
        compare(field.text, "")
        compare(bar.searchedText, "")
        verify(!part(bar, "popupSearchGame").opened)
        verify(!part(bar, "closeIconButton").visible)
    }

    function test_clickOnTheBareBarClearsTheSearch() {
        const bar = makeBar()
        const field = type(bar, "arena")
        mouseClick(part(bar, "dragSurface"), 600, 5)
        compare(field.text, "")
        verify(!part(bar, "popupSearchGame").opened)
    }

    function test_crossAndIcon() {
        const bar = makeBar()
        const field = type(bar, "chess")
        mouseClick(part(bar, "closeIconMouseArea"))
        compare(field.text, "")
        verify(!field.focus)
        verify(!part(bar, "closeIconButton").visible)
        AppController.clearCalls()
        mouseClick(part(bar, "iconSearchMouseArea"))
        verify(field.activeFocus)
        verify(part(bar, "closeIconButton").visible)
        compare(AppController.calls.filter(call => call.name === "track" && call.args[0] === "topbar_search_client")
                .length, 1, "focusing the field reports the search")
    }

    function test_scrollBar_data() {
        return [
            { tag: "four at full size", factor: 1, text: "shooter", count: 4, on: false },
            { tag: "five at full size", factor: 1, text: "arena", count: 5, on: true },
            { tag: "three at 0.75", factor: 0.75, text: "arena ", count: 3, on: false },
            { tag: "four at 0.75", factor: 0.75, text: "shooter", count: 4, on: true }
        ]
    }

    function test_scrollBar(row) {
        main.resizeAspectRatio = row.factor
        const bar = makeBar()
        type(bar, row.text)
        compare(part(bar, "searchResults").count, row.count)
        compare(part(bar, "verticalScrollBar").policy === ScrollBar.AlwaysOn, row.on)
    }

    function test_notFoundShowsTheTypedText() {
        const bar = makeBar()
        type(bar, "<b>zz</b> & \"q\"")
        verify(bar.gameIsNotFound)
        const empty = part(bar, "notFoundState")
        verify(empty.visible)
        compare(empty.noResultText, "No results")
        const line = findChild(empty, "explanation")
        compare(line.text, "We could not find \"<span>&lt;b&gt;zz&lt;/b&gt; &amp; &quot;q&quot;</span>\".")
        verify(line.paintedWidth > 0)
        findChild(empty, "callToAction").linkActivated("#")
        compare(main.harnessCalls.filter(call => call.name === "navigate")[0].args,
                ["../content/views/Shared/RequestGamePage.qml", "RequestGamePage", null, false])
        verify(!part(bar, "popupSearchGame").opened)
        tryCompare(part(bar, "textFieldSearchNavbar"), "text", "")
    }

    // The game page gets the category as text: translated, as the
    // catalogue names it, or empty for a game without one (never undefined,
    // which the page's text property cannot take).
    function test_choosingAGame_data() {
        return [
            { tag: "known category", text: "zero", data: { appId: 6, gameName: "ARENA Zero",
                                                          gameIcon: "image://appicon/6", category: "Launcher" } },
            { tag: "other category", text: "legends", data: { appId: 5, gameName: "Arena Legends",
                                                             gameIcon: "image://appicon/5", category: "Shooter" } },
            { tag: "no category", text: "chess", data: { appId: 7, gameName: "Chess", gameIcon: "image://appicon/7",
                                                         category: "" } }
        ]
    }

    function test_choosingAGame(row) {
        const bar = makeBar()
        type(bar, row.text)
        const list = part(bar, "searchResults")
        const found = list.itemAtIndex(0)
        mouseClick(findChild(found, "navGameSearchMouseArea"))
        compare(main.harnessCalls.filter(call => call.name === "navigate")[0].args,
                ["../content/views/GamePage/GamePage.qml", "GamePage", row.data, false])
        verify(!part(bar, "popupSearchGame").opened)
        // The search is over once its game is shown.
        const field = part(bar, "textFieldSearchNavbar")
        tryCompare(field, "text", "")
        verify(!field.activeFocus)
        compare(bar.searchedText, "")
        verify(!part(bar, "closeIconButton").visible)
    }

    // The popup is as tall as its rows, up to 250 pixels, where a list
    // scrolls; the not-found notice keeps the whole height.
    function test_popupSizesToItsRows_data() {
        return [
            { tag: "one row", text: "chess", count: 1 },
            { tag: "two rows", text: "ess", count: 2 },
            { tag: "five rows", text: "arena", count: 5 },
            { tag: "none", text: "zz", count: 0 }
        ]
    }

    function test_popupSizesToItsRows(row) {
        const bar = makeBar()
        type(bar, row.text)
        const popup = part(bar, "popupSearchGame")
        const list = part(bar, "searchResults")
        compare(list.count, row.count)
        const wanted = row.count === 0 ? 250 : Math.min(250, row.count * 48 + popup.topPadding + popup.bottomPadding)
        compare(popup.height, wanted)
        if (row.count > 0 && row.count * 48 + popup.topPadding + popup.bottomPadding <= 250)
            compare(list.contentHeight, list.height, "every row shown, no empty space below")
        // Shorter text, more rows: it grows again.
        type(bar, "a")
        verify(popup.height >= wanted)
    }

    function test_pendingRouteChangesAskFirst_data() {
        return [
            { tag: "leave", button: "rightButton", navigations: 1, reset: false },
            { tag: "cancel", button: "leftButton", navigations: 0, reset: true }
        ]
    }

    function test_pendingRouteChangesAskFirst(row) {
        main.resetRouteSettings = true
        main.continentSetted = true
        const bar = makeBar()
        type(bar, "chess")
        const mouseArea = findChild(part(bar, "searchResults").itemAtIndex(0), "navGameSearchMouseArea")
        mouseClick(mouseArea)
        verify(!part(bar, "popupSearchGame").opened)
        const dialog = findChild(mouseArea, "dialogConfirmation")
        tryCompare(dialog, "opened", true)
        compare(main.harnessCalls.filter(call => call.name === "navigate").length, 0)
        mouseClick(findChild(dialog.footer, row.button))
        tryCompare(dialog, "opened", false)
        compare(main.harnessCalls.filter(call => call.name === "navigate").length, row.navigations)
        compare(main.resetRouteSettings, row.reset)
        compare(main.continentSetted, row.reset)
        if (row.navigations)
            compare(main.harnessCalls.filter(call => call.name === "navigate")[0].args[2].appId, 7)
    }

    function test_dragMovesTheWindow() {
        const bar = makeBar()
        const surface = part(bar, "dragSurface")
        mousePress(surface, 500, 30)
        mouseMove(surface, 540, 40)
        mouseMove(surface, 580, 50)
        mouseRelease(surface, 580, 50)
        compare(main.harnessCalls.filter(call => call.name === "startSystemMove").length, 1)
    }

    function test_tutorialShadeSwallowsClicks() {
        OnBoardingController.isOnboardingInProgress = true
        main.isTutorialRunning = true
        const bar = makeBar()
        const shade = part(bar, "tutorialShade")
        verify(shade.visible)
        compare(shade.opacity, 0.85)
        const toggle = part(bar, "proxySwitch")
        const point = toggle.mapToItem(bar, 10, toggle.height / 2)
        mouseClick(bar, point.x, point.y)
        const buttons = part(bar, "actionButtons")
        const close = buttons.mapToItem(bar, buttons.width - 5, 5)
        mouseClick(bar, close.x, close.y)
        compare(AppController.calls.filter(call => call.name === "startProxy" || call.name === "track").length, 0)
        compare(main.harnessCalls.length, 0)
        main.isTutorialRunning = false
        verify(!shade.visible)
    }

    function test_languageSpacer_data() {
        return [
            { tag: "ru small open", language: "ru_RU", factor: 0.75, state: "open", shown: true },
            { tag: "ru large open", language: "ru_RU", factor: 1, state: "open", shown: false },
            { tag: "ru small closed", language: "ru_RU", factor: 0.75, state: "close", shown: false },
            { tag: "en small open", language: "en_US", factor: 0.75, state: "open", shown: false }
        ]
    }

    function test_languageSpacer(row) {
        AppController.applicationLanguage = row.language
        main.resizeAspectRatio = row.factor
        main.sidebar.state = row.state
        const bar = makeBar()
        compare(part(bar, "languageSpacer").visible, row.shown)
        AppController.applicationLanguage = "en_US"
    }

    function test_hiddenWhileSignedOut() {
        main.isLogged = false
        const bar = makeBar()
        verify(!bar.visible)
        compare(bar.color, "#00000000")
    }
}
