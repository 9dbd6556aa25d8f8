import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The games library over the real apps filter model and the harness's
// catalogue of 1,500 apps: the search (50 characters, names and tags, the
// not-found panel with the typed text as typed), the category menu, the
// request button and link, the grid's cards and menu, the tutorial sample
// card, the letter tracking while flicking and the index's jumps, which land
// on the letter's first card in the grid's own order.
HarnessTestCase {
    id: test
    name: "GamesLibrary"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: libraryComponent
        GamesLibrary {}
    }

    Component {
        id: plainTextComponent
        Text { textFormat: Text.PlainText }
    }

    readonly property int nameRole: Qt.UserRole + 2
    readonly property int enabledRole: Qt.UserRole + 7
    // Apps a test switches; put back afterwards.
    property var switched: []

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "GamesLibrary-" + state + "-" + main.resizeAspectRatio))
    }

    function makePage() {
        const page = createTemporaryObject(libraryComponent, main.contentItem)
        verify(page)
        waitForRendering(page)
        return page
    }

    function grid(page) {
        return child(page, "gamesRepeater")
    }

    function shownNames(model) {
        const names = []
        for (let row = 0; row < model.rowCount(); ++row)
            names.push(model.data(model.index(row, 0), test.nameRole))
        return names
    }

    function typeSearch(page, text) {
        child(page, "textFieldSearchLibrary").text = text
    }

    function cardOf(page, appId) {
        const view = grid(page)
        waitForItemPolished(view)
        for (const item of Array.from(view.contentItem.children)) {
            if (item.objectName === "gameCard_" + appId)
                return item
        }
        return null
    }

    function menuClick(page, name) {
        child(page, "menuList")
        const entry = child(page, "recText_" + name)
        mouseClick(entry)
    }

    function initTestCase() {
        verify(Catalogue.load())
    }

    function init() {
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        OnBoardingController.isOnboardingInProgress = false
        main.harnessCalls = []
        AppController.clearCalls()
        test.switched = []
    }

    function cleanup() {
        for (const [appId, enabled] of test.switched)
            verify(Catalogue.setAppEnabled(appId, enabled))
        main.isTutorialRunning = false
        OnBoardingController.isOnboardingInProgress = false
    }

    function test_search_data() {
        return [
            { tag: "part of a name", text: "marsh", has: ["Marsh Runner"], found: true },
            { tag: "a tag only", text: "airboat", exactly: ["Marsh Runner"], found: true },
            { tag: "any case", text: "AIRBOAT", exactly: ["Marsh Runner"], found: true },
            { tag: "a theme", text: "puzzle", has: ["Astral Drift"], found: true },
            { tag: "nothing", text: "zzqqzz", exactly: [], found: false },
            { tag: "other category", category: "voice", text: "Marsh", exactly: [], found: false },
            { tag: "this category", category: "voice", text: "hush", exactly: ["Hush Voice"], found: true }
        ]
    }

    function test_search(row) {
        const page = makePage()
        const model = grid(page).model
        if (row.category)
            menuClick(page, row.category)
        typeSearch(page, row.text)
        compare(model.filter, row.text)
        const names = shownNames(model)
        if (row.exactly)
            compare(names, row.exactly)
        for (const name of row.has || [])
            verify(names.indexOf(name) >= 0, name)
        compare(page.searchNotFound, !row.found)
        compare(child(page, "notFoundPanel").visible, !row.found)
        compare(child(page, "alphabeticalIndexListView").visible, row.found)
        if (!row.found) {
            compare(grid(page).count, 0)
            compare(child(child(page, "notFoundState"), "explanation").text,
                    "We could not find \"<span>" + row.text + "</span>\".")
            // Deleting until apps match hides the panel at once.
            typeSearch(page, row.category ? "" : "m")
            compare(page.searchNotFound, false)
        }
    }

    function test_searchCutsTo50_data() {
        return [{ tag: "51st character", length: 51 }, { tag: "pasted 120", length: 120 }]
    }

    function test_searchCutsTo50(row) {
        const page = makePage()
        const field = child(page, "textFieldSearchLibrary")
        const model = grid(page).model
        const filters = createTemporaryObject(spyComponent, test, { target: model, signalName: "filterChanged" })
        field.text = "a".repeat(row.length)
        compare(field.text.length, 50)
        compare(model.filter, "a".repeat(50))
        compare(filters.count, 1)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // What the user typed shows as typed in the not-found panel.
    function test_typedMarkupShownAsTyped() {
        const page = makePage()
        typeSearch(page, "<b>zq</b>")
        verify(page.searchNotFound)
        const explanation = child(child(page, "notFoundState"), "explanation")
        const plain = createTemporaryObject(plainTextComponent, test, {
            text: "We could not find \"<b>zq</b>\".", font: explanation.font })
        fuzzyCompare(explanation.implicitWidth, plain.implicitWidth, 1)
        screenshot(page, "not-found-markup")
    }

    // An app's name from the service shows as written.
    function test_nameWithMarkup() {
        const page = makePage()
        typeSearch(page, "Bold")
        const card = cardOf(page, Catalogue.appId("<b>Bold</b> Racer"))
        verify(card)
        const name = child(card, "modelNameText")
        compare(name.text, "<b>Bold</b> Racer")
        compare(name.textFormat, Text.PlainText)
        compare(name.lineCount, 2)
    }

    // An empty search never shows the panel, whatever the category.
    function test_emptySearchNeverNotFound() {
        const page = makePage()
        const model = grid(page).model
        model.category = "no such category"
        compare(model.rowCount(), 0)
        compare(page.searchNotFound, false)
        compare(child(page, "notFoundPanel").visible, false)
    }

    // Back to all categories empties the search field and the filter.
    function test_emptyCategoryClearsTheSearch() {
        const page = makePage()
        const model = grid(page).model
        typeSearch(page, "racing")
        menuClick(page, "game")
        compare(child(page, "textFieldSearchLibrary").text, "racing")
        compare(model.filter, "racing")
        verify(shownNames(model).indexOf("<b>Bold</b> Racer") >= 0)
        menuClick(page, "")
        compare(model.category, "")
        compare(child(page, "textFieldSearchLibrary").text, "")
        compare(model.filter, "")
        compare(model.rowCount(), Catalogue.appCount)
    }

    function test_requestButtonAndLink() {
        const page = makePage()
        mouseClick(child(page, "buttonRequest"))
        compare(AppController.callCount("track"), 1)
        compare(AppController.lastArgs("track"), ["game_request_initiated", {}])
        compare(main.harnessCalls.map(call => [call.name, call.args[0], call.args[1]]),
                [["navigate", "../content/views/Shared/RequestGamePage.qml", "RequestGamePage"]])
        // The panel's link: the same page, no event.
        typeSearch(page, "zzqqzz")
        child(child(page, "notFoundState"), "callToAction").linkActivated("#")
        compare(AppController.callCount("track"), 1)
        compare(main.harnessCalls.length, 2)
        compare(main.harnessCalls[1].args[1], "RequestGamePage")
    }

    function test_gridClicks_data() {
        return [
            { tag: "a game", name: "Marsh Runner", category: "Game" },
            { tag: "an unknown category", name: "Pixel Toolkit", category: "Utility" },
            { tag: "during the tutorial", name: "Marsh Runner", tutorial: true },
            { tag: "menu still open", name: "Marsh Runner", menuOpened: true }
        ]
    }

    function test_gridClicks(row) {
        const page = makePage()
        typeSearch(page, row.name)
        const appId = Catalogue.appId(row.name)
        const card = cardOf(page, appId)
        verify(card)
        main.isTutorialRunning = !!row.tutorial
        card.menuOpened = !!row.menuOpened
        mouseClick(card, 30, 100)
        compare(card.menuOpened, false)
        if (row.category) {
            compare(main.harnessCalls.length, 1)
            compare(main.harnessCalls[0].args.slice(0, 2), ["../content/views/GamePage/GamePage.qml", "GamePage"])
            compare(main.harnessCalls[0].args[2], { appId: appId, gameName: row.name,
                                                    gameIcon: "image://appicon/" + appId, category: row.category })
            compare(main.harnessCalls[0].args[3], false)
        } else {
            compare(main.harnessCalls.length, 0)
        }
    }

    function test_cardMenu_data() {
        return [
            { tag: "enabled game", name: "Astral Legends", enabled: true, text: "Disable Game", width: 170,
              height: 96 },
            { tag: "disabled game", name: "Marsh Runner", enabled: false, text: "Disable Game", width: 170,
              height: 48 },
            { tag: "long category", name: "Astral Drift", enabled: false, text: "Disable Streaming", width: 153,
              height: 48 },
            { tag: "unknown category", name: "Pixel Toolkit", enabled: false, text: "Disable Utility", width: 135,
              height: 48 }
        ]
    }

    function test_cardMenu(row) {
        const page = makePage()
        typeSearch(page, row.name)
        const appId = Catalogue.appId(row.name)
        const card = cardOf(page, appId)
        verify(card)
        compare(card.appEnabled, row.enabled)
        compare(child(card, "enabledBadge").visible, row.enabled)
        mouseClick(child(card, "rectThreeDotsMousearea"))
        const menu = child(card, "menuThreeDots")
        tryCompare(menu, "opened", true)
        verify(card.menuOpened)
        verify(Qt.colorEqual(card.color, "#111317"))
        compare(child(card, "appText").text, row.text)
        compare(menu.width, row.width)
        compare(menu.height, row.height)
        compare(child(card, "controlDisconnect").height, row.enabled ? 48 : 0)
        screenshot(page, "menu-" + row.tag.replace(/ /g, "-"))
        menu.close()
        tryCompare(card, "menuOpened", false)
    }

    // "Disable" switches the app off; its card loses the badge and moves
    // among the apps that are not enabled.
    function test_disableFromTheMenu() {
        const page = makePage()
        const appId = Catalogue.appId("Astral Legends")
        test.switched.push([appId, true])
        const model = grid(page).model
        const before = shownNames(model).indexOf("Astral Legends")
        typeSearch(page, "Astral Legends")
        const card = cardOf(page, appId)
        mouseClick(child(card, "rectThreeDotsMousearea"))
        const menu = child(card, "menuThreeDots")
        tryCompare(menu, "opened", true)
        mouseClick(child(card, "controlDisconnect"))
        tryCompare(menu, "opened", false)
        compare(card.menuOpened, false)
        compare(card.appEnabled, false)
        compare(child(card, "enabledBadge").visible, false)
        compare(main.harnessCalls.length, 0)
        typeSearch(page, "")
        const after = shownNames(model).indexOf("Astral Legends")
        verify(after > before)
        compare(model.data(model.index(after - 1, 0), test.enabledRole), false)
    }

    function test_configure_data() {
        return [{ tag: "normal", tutorial: false }, { tag: "during the tutorial", tutorial: true }]
    }

    function test_configure(row) {
        const page = makePage()
        typeSearch(page, "Marsh Runner")
        const card = cardOf(page, 4)
        main.isTutorialRunning = row.tutorial
        mouseClick(child(card, "rectThreeDotsMousearea"))
        const menu = child(card, "menuThreeDots")
        tryCompare(menu, "opened", true)
        mouseClick(child(card, "configureItem"))
        tryCompare(menu, "opened", false)
        compare(card.menuOpened, false)
        compare(main.harnessCalls.length, row.tutorial ? 0 : 1)
        if (!row.tutorial)
            compare(main.harnessCalls[0].args[2].appId, 4)
    }

    // While the tutorial runs, the sample card stands in for the grid.
    function test_tutorial() {
        main.isTutorialRunning = true
        OnBoardingController.isOnboardingInProgress = true
        const page = makePage()
        verify(page.isTutorialActive)
        function walk(item) {
            if (!item)
                return null
            if (item.objectName === "step2")
                return item
            for (const next of Array.from(item.children)) {
                const found = walk(next)
                if (found)
                    return found
            }
            return null
        }
        const sample = walk(page)
        verify(sample)
        verify(sample.visible)
        compare(sample.width, 130)
        compare(child(page, "modelNameTextTutorial").text, "Tutorial Game")
        compare(grid(page).count, 0)
        compare(child(page, "textFieldSearchLibrary").enabled, false)
        mouseClick(sample)
        compare(main.harnessCalls.length, 0)
        screenshot(page, "tutorial")
        main.isTutorialRunning = false
        compare(sample.visible, false)
        tryCompare(grid(page), "count", Catalogue.appCount)
        tryCompare(grid(page), "x", 0)
        compare(child(page, "textFieldSearchLibrary").enabled, true)
    }

    function test_updateCurrentLetterIndex_data() {
        return [
            { tag: "digit", letter: "1", index: 0 },
            { tag: "empty", letter: "", index: 0 },
            { tag: "blank", letter: " ", index: 0 },
            { tag: "A", letter: "A", index: 1 },
            { tag: "Z", letter: "Z", index: 26 },
            { tag: "accented capital", letter: "\u00C9", index: -1 },
            { tag: "after Z", letter: "[", index: -1 }
        ]
    }

    function test_updateCurrentLetterIndex(row) {
        const page = makePage()
        const index = child(page, "alphabeticalIndexListView")
        index.updateCurrentLetterIndex(row.letter)
        compare(index.currentIndex, row.index)
    }

    // The first row of the grid's order whose app is not enabled and
    // begins with the letter; -1 when none.
    function firstRowOf(model, letter) {
        for (let row = 0; row < model.rowCount(); ++row) {
            const name = model.data(model.index(row, 0), test.nameRole)
            if (!model.data(model.index(row, 0), test.enabledRole) && name.length > 0
                    && name.charAt(0).toUpperCase() === letter)
                return row
        }
        return -1
    }

    function test_indexClicks_data() {
        return [
            { tag: "A, lower-case names among them", letter: "A" },
            { tag: "B", letter: "B" },
            { tag: "E", letter: "E" },
            { tag: "M", letter: "M" },
            { tag: "Z, in the last rows", letter: "Z", search: "zone", last: true },
            { tag: "Q has no game", letter: "Q", top: true },
            { tag: "#", letter: "#", top: true }
        ]
    }

    function test_indexClicks(row) {
        const page = makePage()
        const view = grid(page)
        const model = view.model
        const index = child(page, "alphabeticalIndexListView")
        const entry = child(index, "letter_" + row.letter)
        if (row.search)
            typeSearch(page, row.search)
        view.contentY = view.originY + 200
        const lastLetter = view.lastLoadedLetter
        mouseClick(entry)
        compare(index.currentIndex, page.letters.indexOf(row.letter))
        compare(view.lastLoadedLetter, lastLetter)
        if (row.top) {
            compare(view.contentY, view.originY)
            return
        }
        const first = firstRowOf(model, row.letter)
        verify(first > 0)
        compare(model.getAlphabeticalIndex(row.letter), first)
        // The letter's first card is in the top row, or the grid has
        // scrolled as far as it can with the card in view.
        const item = view.itemAtIndex(first)
        verify(item)
        const atEnd = Math.abs(view.contentY - (view.originY + view.contentHeight - view.height)) < 1
        verify(Math.abs(item.y - view.contentY) < 1 || (atEnd && item.y < view.contentY + view.height),
               "card at " + item.y + ", view at " + view.contentY)
        if (row.last)
            verify(atEnd)
        // Enabled apps come first, so the letter's card follows them.
        if (!row.search)
            verify(model.data(model.index(0, 0), test.enabledRole))
    }

    // The index's letters: sizes and colours by state.
    function test_indexLooks_data() {
        return [{ tag: "large", factor: 1, height: 542, current: 22, other: 18 },
                { tag: "small", factor: 0.75, height: 364.125, current: 13.125, other: 12 }]
    }

    function test_indexLooks(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage()
        const index = child(page, "alphabeticalIndexListView")
        const hash = child(index, "letter_#")
        const b = child(index, "letter_B")
        // A font's pixel size is whole: 18 x 0.75 may become 13 or 14 pixels.
        fuzzyCompare(hash.height, row.current, 0.5 * row.factor)
        compare(hash.height, (hash.font.pixelSize + 4) * row.factor)
        fuzzyCompare(b.height, row.other, 0.01)
        // The list is exactly as tall as its letters (placed on whole pixels).
        fuzzyCompare(index.height, 26 * b.height + hash.height + 26 * 2 * row.factor, 0.5)
        fuzzyCompare(index.height, row.height, 1)
        verify(Qt.colorEqual(hash.color, "#EBECED"))
        verify(Qt.colorEqual(b.color, "#555C68"))
        mouseMove(b, 2, 2)
        verify(Qt.colorEqual(b.color, "#EC4046"))
        mouseMove(hash, 2, 2)
        verify(Qt.colorEqual(hash.color, "#EC4046"))
        verify(Qt.colorEqual(b.color, "#555C68"))
        mouseMove(page, 5, 5)
        verify(Qt.colorEqual(hash.color, "#EBECED"))
    }

    // While flicking, the cards of the last row in full view move the index
    // to their letter; enabled apps and scrolls that are no flick never do.
    function test_letterTracking() {
        const page = makePage()
        const view = grid(page)
        const index = child(page, "alphabeticalIndexListView")
        const model = view.model
        // A scroll without flicking leaves the index alone.
        view.positionViewAtIndex(600, GridView.Beginning)
        compare(view.lastLoadedLetter, "")
        compare(index.currentIndex, 0)
        view.positionViewAtBeginning()
        const seen = []
        const record = () => seen.push(view.lastLoadedLetter)
        view.lastLoadedLetterChanged.connect(record)
        view.flick(0, -4000)
        tryVerify(() => view.flicking || view.contentY > view.originY)
        tryCompare(view, "flicking", false, 10000)
        view.lastLoadedLetterChanged.disconnect(record)
        verify(seen.length > 0)
        // Each a letter that a not-enabled app begins with.
        const letters = new Set()
        for (let row = 0; row < model.rowCount(); ++row) {
            if (!model.data(model.index(row, 0), test.enabledRole))
                letters.add(String(model.data(model.index(row, 0), test.nameRole)).charAt(0).toUpperCase())
        }
        for (const letter of seen)
            verify(letters.has(letter), letter)
        const last = seen[seen.length - 1]
        compare(index.currentIndex, last < "A" ? 0 : page.letters.indexOf(last))
        // Digits came first among the others: "#" was current at some point.
        verify(seen.some(letter => letter < "A"))
    }

    function test_sideMenuClicks() {
        const page = makePage()
        const model = grid(page).model
        const red = key => Qt.colorEqual(child(child(page, "recText_" + key), "optionText").color, "#EC4046")
        verify(red(""))
        verify(!red("voice"))
        model.updateAlphabeticalIndexes()
        const hushBefore = model.getAlphabeticalIndex("H")
        typeSearch(page, "hus")
        menuClick(page, "voice")
        compare(model.category, "voice")
        verify(red("voice") && !red(""))
        compare(AppController.callCount("track"), 1)
        compare(AppController.lastArgs("track"), ["category_clicked", { app_category: "voice" }])
        // The positions were rebuilt for the voice apps that match.
        compare(model.getAlphabeticalIndex("H"), shownNames(model).indexOf("Hush Voice"))
        verify(model.getAlphabeticalIndex("H") !== hushBefore)
        compare(child(page, "textFieldSearchLibrary").text, "hus")
        // The same entry again: back to all, no event, search cleared.
        menuClick(page, "voice")
        compare(model.category, "")
        verify(red(""))
        compare(AppController.callCount("track"), 1)
        compare(child(page, "textFieldSearchLibrary").text, "")
        compare(model.filter, "")
        // "All" from another category: the event says "all".
        menuClick(page, "browser")
        menuClick(page, "")
        compare(AppController.callCount("track"), 3)
        compare(AppController.lastArgs("track"), ["category_clicked", { app_category: "all" }])
        // "All" while already red: no event, the filter cleared anyway.
        typeSearch(page, "nova")
        menuClick(page, "")
        compare(AppController.callCount("track"), 3)
        compare(model.filter, "")
    }

    function test_sideMenuLooks_data() {
        return [{ tag: "large", factor: 1, height: 324, entry: 40, font: 14 },
                { tag: "small", factor: 0.75, height: 254, entry: 30, font: 12 }]
    }

    function test_sideMenuLooks(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage()
        const menu = child(page, "menuList")
        compare(menu.height, row.height)
        const voice = child(page, "recText_voice")
        compare(voice.height, row.entry)
        compare(child(voice, "optionText").font.pixelSize, row.font)
        compare(child(menu, "sectionText").text, "Programs")
        mouseMove(voice, 5, 5)
        verify(voice.color.a > 0)
        verify(Qt.colorEqual(child(voice, "optionText").color, "#555C68"))
    }

    function test_states_data() {
        const rows = []
        for (const factor of [1, 0.75]) {
            rows.push({ tag: "normal " + factor, factor: factor, state: "normal" })
            rows.push({ tag: "not found " + factor, factor: factor, state: "not-found", search: "zzqqzz" })
            rows.push({ tag: "category " + factor, factor: factor, state: "category", category: "emulator" })
            rows.push({ tag: "tutorial " + factor, factor: factor, state: "tutorial", tutorial: true })
            rows.push({ tag: "menu open " + factor, factor: factor, state: "menu-open", menu: true })
        }
        return rows
    }

    function test_states(row) {
        main.resizeAspectRatio = row.factor
        main.isTutorialRunning = !!row.tutorial
        OnBoardingController.isOnboardingInProgress = !!row.tutorial
        const page = makePage()
        if (row.search)
            typeSearch(page, row.search)
        if (row.category)
            menuClick(page, row.category)
        if (row.menu) {
            const card = cardOf(page, Catalogue.appId("Astral Legends"))
            verify(card)
            mouseClick(child(card, "rectThreeDotsMousearea"))
            tryCompare(child(card, "menuThreeDots"), "opened", true)
        }
        screenshot(page, row.state)
    }
}
