import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The game ping check's road against the game-ping fake and the real apps
// filter over the fixture registry: the continent selection page (its
// rows, the select-all rules, a rebuilt list, the start), the ping modal
// in its four states and its three ways out, and the game picker in its
// side panel on either host.
HarnessTestCase {
    id: test
    name: "PingFlow"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Component {
        id: selectionComponent
        ContinentSelection {}
    }

    Component {
        id: analyzerComponent
        Diagnostics {}
    }

    readonly property string selectionSource: "../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml"

    function continents(codes) {
        const cities = { "NA": ["Ashburn", "Chicago"], "SA": ["Sao Paulo"], "EU": ["Frankfurt", "Paris"],
                         "AS": ["Tokyo"], "AF": [], "OC": ["Sydney"], "XX": ["Nowhere"] }
        return codes.map(code => ({ continent: code, cities: cities[code] }))
    }

    // Apps of the picker: three with game pings (one enabled), one without.
    function loadApps() {
        AppsFixture.load([
            { id: 11, name: "Zeta Strike", category: "Game", tags: "shooter", gamePing: true },
            { id: 12, name: "Fortress Arena", category: "Game", tags: "moba", gamePing: true, enabled: true },
            { id: 13, name: "Sky arena", category: "Voice", tags: "chat", gamePing: true },
            { id: 14, name: "Arena Offline", category: "Game", tags: "", gamePing: false }
        ])
    }

    function init() {
        // Key events go to the window with the focus.
        main.requestActivate()
        tryVerify(() => main.active)
        GamesPingController.reset()
        GamesPingController.continents = { "12": continents(["NA", "EU", "OC"]), "13": continents(["AS"]),
                                           "20": continents(["EU"]) }
        AppController.clearCalls()
        AppController.applicationLanguage = "en_US"
        OnBoardingController.skipShowOnboardingCarousel = true
        DiagnosticsController.reset()
        loadApps()
        main.overlay = false
        main.harnessCalls = []
        main.resizeAspectRatio = 1
        main.currentTabIndexDiagnosticsPage = 2
        pagesLoader.pageStack = []
        pagesLoader.currentPage = "ContinentSelection"
    }

    function openSelection(data) {
        const page = createTemporaryObject(selectionComponent, main.contentItem,
                                           Object.assign({ appId: 12, gameName: "Fortress Arena",
                                                           gameIcon: "image://appicon/12", category: "Game" },
                                                         data || {}))
        verify(page)
        waitForRendering(page)
        return page
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function boxes(page) {
        const list = part(page, "regionListView")
        const found = []
        for (let i = 0; i < list.count; ++i)
            found.push(list.itemAtIndex(i).children[0].children[0])
        return found
    }

    function rowNames(page) {
        const list = part(page, "regionListView")
        const names = []
        for (let i = 0; i < list.count; ++i)
            names.push(findChild(list.itemAtIndex(i), "regionName").text)
        return names
    }

    function navigations(name) {
        return main.harnessCalls.filter(call => call.name === "navigate" && call.args[1] === name)
    }

    // --- The list -----------------------------------------------------------

    function test_tableHeight_data() {
        return [
            { tag: "one region", codes: ["EU"], height: 99, count: 1 },
            { tag: "three regions", codes: ["NA", "EU", "OC"], height: 172, count: 3 },
            { tag: "no region", codes: [], height: -1, count: 0 }
        ]
    }

    function test_tableHeight(row) {
        GamesPingController.continents = { "12": continents(row.codes) }
        const page = openSelection()
        compare(page.availableContinentsCount, row.count)
        compare(part(page, "regionCountText").text, row.count + " available server regions")
        compare(part(page, "regionsRect").visible, row.count > 0)
        compare(part(page, "emptyStateCard").visible, row.count === 0)
        if (row.count > 0) {
            compare(part(page, "regionsRect").height, row.height)
            return
        }
        compare(part(page, "emptyStateContinents").noResultText, "Ping measurement unavailable")
        // Nothing to start, whatever the flag says.
        page.isAnyCheckBoxChecked = true
        verify(!part(page, "buttonContinue").enabled)
    }

    function test_regionRows_data() {
        return [
            { tag: "continents", custom: false, codes: ["NA", "XX", "AF"],
              names: ["North America", "Unknown", "Africa"], locations: ["Ashburn, Chicago", "Nowhere", ""],
              ids: ["NA", "XX", "AF"] },
            { tag: "custom regions", custom: true,
              regions: [{ id: 5, name: "US East <1>", continent: "NA", cities: ["Ashburn"] },
                        { id: 7, name: "EU", continent: "EU", cities: ["Frankfurt", "Paris"] }],
              names: ["US East <1>", "EU"], locations: ["Ashburn", "Frankfurt, Paris"], ids: [5, 7] }
        ]
    }

    function test_regionRows(row) {
        if (row.custom)
            GamesPingController.customRegions = { "12": row.regions }
        else
            GamesPingController.continents = { "12": continents(row.codes) }
        const page = openSelection()
        compare(page.hasCustomRegions, row.custom)
        compare(rowNames(page), row.names)
        const list = part(page, "regionListView")
        for (let i = 0; i < list.count; ++i) {
            compare(findChild(list.itemAtIndex(i), "locationText").text, row.locations[i])
            compare(findChild(list.itemAtIndex(i), "regionName").textFormat, Text.PlainText)
        }
        compare(boxes(page).map(b => b.regionId), row.ids)
        // A row with no city can still be checked.
        mouseClick(boxes(page)[2] || boxes(page)[1])
        verify(page.isAnyCheckBoxChecked)
    }

    function test_selectAllRules() {
        const page = openSelection()
        const all = part(page, "selectAllCheckbox")
        const button = part(page, "buttonContinue")
        verify(!button.enabled, "nothing checked at entry")
        compare(part(page, "rectangleContinue").color, Qt.color("#242933"))
        mouseClick(all)
        compare(boxes(page).map(b => b.checked), [true, true, true])
        verify(page.isAnyCheckBoxChecked)
        verify(button.enabled)
        // A row's box unchecked: the select-all box clears, the others stay.
        mouseClick(boxes(page)[1])
        verify(!all.checked)
        compare(boxes(page).map(b => b.checked), [true, false, true])
        verify(page.isAnyCheckBoxChecked)
        // Its name clicked instead: the select-all box stays.
        mouseClick(all)
        verify(all.checked)
        const list = part(page, "regionListView")
        mouseClick(findChild(list.itemAtIndex(0), "regionNameArea"))
        verify(all.checked)
        compare(boxes(page).map(b => b.checked), [false, true, true])
        // Every row unchecked one by one: nothing to start.
        mouseClick(boxes(page)[1])
        mouseClick(boxes(page)[2])
        verify(!page.isAnyCheckBoxChecked)
        verify(!button.enabled)
        // Checking every row one by one leaves the select-all box alone.
        all.checked = false
        for (const box of boxes(page))
            mouseClick(box)
        verify(!all.checked)
        verify(page.isAnyCheckBoxChecked)
        // The label toggles everything.
        mouseClick(part(page, "serverRegionLabelArea"))
        verify(all.checked)
        mouseClick(part(page, "serverRegionLabelArea"))
        compare(boxes(page).map(b => b.checked), [false, false, false])
        verify(!page.isAnyCheckBoxChecked)
    }

    // A new game's list starts with nothing checked, the select-all box
    // and the flag included: "Continue" must not start an empty choice.
    function test_rebuiltListClearsTheChoice() {
        const page = openSelection()
        mouseClick(part(page, "selectAllCheckbox"))
        verify(part(page, "buttonContinue").enabled)
        page.appId = 13
        compare(rowNames(page), ["Asia"])
        compare(boxes(page).map(b => b.checked), [false])
        verify(!page.isAnyCheckBoxChecked)
        verify(!part(page, "selectAllCheckbox").checked)
        verify(!part(page, "buttonContinue").enabled)
    }

    function test_locationElision() {
        GamesPingController.continents = { "12": [{ continent: "EU", cities: Array.from({ length: 40 }, (_, i) => "City number " + i) }] }
        const page = openSelection()
        const text = findChild(part(page, "regionListView").itemAtIndex(0), "locationText")
        verify(text.truncated)
        mouseMove(text, 10, text.height / 2)
        tryCompare(findChild(text, "locationHoveHandler"), "hovered", true)
        verify(findChild(text, "locationToolTip").visible)
    }

    // --- The start and the modal -----------------------------------------------

    function startCheck(page, custom) {
        let modalAtStart = null
        const call = (name, args) => {
            if (name === "pingContinents" || name === "pingCustomRegions")
                modalAtStart = part(page, "pingGameModal").active
        }
        GamesPingController.recorder.called.connect(call)
        mouseClick(part(page, "buttonContinue"))
        GamesPingController.recorder.called.disconnect(call)
        compare(modalAtStart, true, "the modal exists before the start")
        const loader = part(page, "pingGameModal")
        tryCompare(loader.item, "opened", true)
        return loader.item
    }

    function test_continueStarts_data() {
        return [
            { tag: "continents", custom: false, check: [0, 2], call: "pingContinents", args: [12, ["NA", "OC"]],
              regionName: "NA,OC" },
            { tag: "custom regions", custom: true, check: [0, 1], call: "pingCustomRegions", args: [12, [5, 7]],
              regionName: "5,7" }
        ]
    }

    function test_continueStarts(row) {
        if (row.custom)
            GamesPingController.customRegions = { "12": [{ id: 5, name: "East", continent: "NA", cities: [] },
                                                         { id: 7, name: "West", continent: "NA", cities: [] }] }
        const page = openSelection()
        for (const i of row.check)
            mouseClick(boxes(page)[i])
        const modal = startCheck(page, row.custom)
        compare(GamesPingController.recorder.lastArgs(row.call), row.args)
        compare(AppController.lastArgs("track"), ["pfg_continue_click", { region_name: row.regionName }])
        verify(main.overlay)
        verify(page.hasSucessfullyPing)
        verify(!modal.hasError)
        compare(part(modal.contentItem, "labelSubText").text, "Searching ping for selected game regions")
        compare(part(modal.contentItem, "subtitleText").text, "This will only take a few seconds...")
        verify(part(modal.contentItem, "gameImage").visible)
        compare(part(modal.contentItem, "gameImage").iconSource, "image://appicon/12")
        verify(!part(modal.contentItem, "emojiPing").visible)
        verify(!part(modal.footer, "viewResultsButton").enabled)
        compare(part(modal.footer, "cancelButtonText").text, "Cancel")
        // Neither Escape nor a press outside closes it.
        keyClick(Qt.Key_Escape)
        mouseClick(main.contentItem, 5, 5)
        verify(modal.opened)
        mouseClick(part(modal.footer, "cancelButton"))
    }

    function test_modalCourse() {
        const page = openSelection()
        mouseClick(boxes(page)[1])
        const modal = startCheck(page)
        const fill = part(modal.header, "progressFill")
        const track = part(modal.header, "progressBar")
        compare(fill.width, 0)
        verify(part(modal.header, "progressKnob").visible, "the knob shows at 0")
        GamesPingController.replayProgress(40)
        compare(modal.progress, 0.4)
        tryCompare(fill, "width", track.width * 0.4)
        compare(fill.color, Qt.color("#F52929"))
        // Done, result pending: completed texts, "View results" still off.
        GamesPingController.replayProgress(100)
        compare(part(modal.contentItem, "labelSubText").text, "Region ping test completed")
        compare(part(modal.contentItem, "subtitleText").text, "View region ping results.")
        verify(part(modal.contentItem, "emojiPing").visible)
        compare(part(modal.contentItem, "emojiPing").text, "\uf58c")
        verify(!part(modal.contentItem, "gameImage").visible)
        const view = part(modal.footer, "viewResultsButton")
        verify(!view.enabled)
        compare(part(modal.footer, "viewResultsBackground").color, Qt.color("#242933"))
        compare(part(modal.footer, "viewResultsButtonText").opacity, 0.4)
        compare(part(modal.footer, "viewResultsHover").cursorShape, Qt.ArrowCursor)
        // The result arrives.
        const servers = [{ dcId: 4, country: "DE", region: "", city: "Frankfurt", minPing: 10, maxPing: 14, avgPing: 12,
                           alias: "fra" }]
        GamesPingController.finish({ timestamp: 1767268800, appId: 12, appName: "Fortress Arena (catalogue)",
                                     isp: "ISP One", duration: 6000, servers: servers })
        verify(modal.isPingFinished)
        verify(view.enabled)
        compare(part(modal.footer, "viewResultsBackground").color, Qt.color("#F52929"))
        compare(part(modal.footer, "viewResultsHover").cursorShape, Qt.PointingHandCursor)
        mouseClick(view)
        const calls = navigations("Diagnostics")
        compare(calls.length, 1)
        compare(calls[0].args[0], "../content/views/ConnectionDiagnostics/Diagnostics.qml")
        compare(calls[0].args[2], { isPingMonitoringEmpty: false, pingServers: servers, gameName: "Fortress Arena",
                                     gameIcon: "image://appicon/12", timestamp: 1767268800,
                                     appName: "Fortress Arena (catalogue)", isp: "ISP One", appId: 12 })
        compare(calls[0].args[3], false)
        tryCompare(part(page, "pingGameModal"), "active", false)
        verify(!main.overlay)
    }

    function test_viewResultsOfAnEmptyCheck() {
        const page = openSelection()
        mouseClick(boxes(page)[0])
        const modal = startCheck(page)
        GamesPingController.replayProgress(100)
        GamesPingController.finish({ timestamp: 1767268800, appId: 12, appName: "Fortress Arena", isp: "",
                                     duration: 1, servers: [] })
        mouseClick(part(modal.footer, "viewResultsButton"))
        compare(navigations("Diagnostics")[0].args[2].isPingMonitoringEmpty, true)
    }

    function test_cancelEndsTheCheck() {
        GamesPingController.stopResult = { timestamp: 1767268800, appId: 12, appName: "Fortress Arena", isp: "",
                                           duration: 5, servers: [] }
        const page = openSelection()
        mouseClick(boxes(page)[0])
        const modal = startCheck(page)
        GamesPingController.replayProgress(20)
        mouseClick(part(modal.footer, "cancelButton"))
        compare(GamesPingController.recorder.callCount("stop"), 1)
        verify(!GamesPingController.running, "the check ended")
        tryCompare(part(page, "pingGameModal"), "active", false)
        verify(!main.overlay)
        compare(navigations("Diagnostics").length, 0, "no change of page")
    }

    function test_refusedStart_data() {
        return [
            { tag: "close", button: "cancelButton" },
            { tag: "retry", button: "retryButton" }
        ]
    }

    function test_refusedStart(row) {
        GamesPingController.acceptStart = false
        const page = openSelection()
        mouseClick(boxes(page)[0])
        mouseClick(boxes(page)[2])
        const modal = startCheck(page)
        verify(!page.hasSucessfullyPing)
        verify(modal.hasError)
        compare(part(modal.contentItem, "labelSubText").text, "Region ping test failed")
        compare(part(modal.contentItem, "subtitleText").text, "It could be a network issue or a temporary error.")
        compare(part(modal.contentItem, "emojiPing").text, "\ue36a")
        verify(!part(modal.contentItem, "gameImage").visible)
        compare(part(modal.footer, "cancelButtonText").text, "Close")
        verify(!part(modal.footer, "viewResultsButton").visible)
        verify(part(modal.footer, "retryButton").visible)
        compare(part(modal.header, "progressFill").color, Qt.color("#555C68"))
        // Progress is ignored in the failed state.
        GamesPingController.replayProgress(60)
        compare(modal.progress, 0)
        mouseClick(part(modal.footer, row.button))
        tryCompare(part(page, "pingGameModal"), "active", false)
        verify(!main.overlay)
        if (row.button === "retryButton") {
            const calls = navigations("ContinentSelection")
            compare(calls.length, 1)
            compare(calls[0].args[0], selectionSource)
            compare(Object.keys(calls[0].args[2]).sort(),
                    ["appId", "availableContinents", "gameIcon", "gameName", "timestamp"])
        }
        // The page as it was: its rows and checks.
        compare(boxes(page).map(b => b.checked), [true, false, true])
        verify(part(page, "buttonContinue").enabled)
        // A new request can start from here.
        GamesPingController.acceptStart = true
        const again = startCheck(page)
        verify(!again.hasError)
        mouseClick(part(again.footer, "cancelButton"))
    }

    // --- The header and the way back -------------------------------------------

    function test_headerAndBack() {
        const page = openSelection()
        compare(page.title, "Where do you want to check the ping?")
        compare(part(page, "gameNameText").text, "Fortress Arena")
        const area = part(page, "buttonChangeGameMouseArea")
        mouseClick(area)
        compare(AppController.lastArgs("track"), ["pfg_changegame_click", {}])
        const loader = part(page, "libraryPopup")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        verify(main.overlay)
        loader.item.close()
        tryCompare(loader, "active", false)
        verify(!main.overlay)
        page.backButtonClicked()
        compare(main.harnessCalls.filter(call => call.name === "goBack").length, 1)
        mouseMove(part(page, "helpToolTipButton"))
        tryCompare(part(page, "helpToolTip"), "visible", true)
        compare(part(page, "helpToolTipButton").color, Qt.color("#EBECED"))
    }

    // --- The game picker -----------------------------------------------------

    function openPicker(host) {
        const loader = part(host, "libraryPopup")
        main.overlay = true
        loader.active = true
        tryCompare(loader.item, "opened", true)
        return part(loader.item.contentItem, "GamesRepeaterComponent")
    }

    // The names the picker lists, in its order.
    function tiles(picker) {
        const model = picker.model
        const names = []
        for (let i = 0; i < model.rowCount(); ++i)
            names.push(model.data(model.index(i, 0), 258))
        tryCompare(part(picker, "gamesRepeater"), "count", names.length)
        return names
    }

    function test_pickerLists() {
        const picker = openPicker(openSelection())
        compare(tiles(picker), ["Fortress Arena", "Sky arena", "Zeta Strike"], "game pings only, enabled first")
        compare(part(picker, "titlesNumber").text, "3 results")
        verify(!picker.noPingGamesAvailable)
        compare(part(picker, "categoryListView").currentIndex, 0)
    }

    function test_pickerSearch_data() {
        return [
            { tag: "capitals in the middle of a name", text: "ARENA", found: ["Fortress Arena", "Sky arena"] },
            { tag: "tags", text: "moba", found: ["Fortress Arena"] },
            { tag: "no match", text: "Nothing <b>here</b>", found: [] }
        ]
    }

    function test_pickerSearch(row) {
        const picker = openPicker(openSelection())
        part(picker, "textFieldSearchLibrary").text = row.text
        compare(tiles(picker), row.found)
        const noMatch = part(picker, "noMatchState")
        compare(noMatch.visible, row.found.length === 0)
        compare(part(picker, "titlesNumber").visible, row.found.length > 0)
        if (row.found.length === 0) {
            compare(noMatch.textNotFound, "We could not find \"" + Scripts.escapeText(row.text)
                    + "\". The game may not be available for ping measurement right now.")
            verify(noMatch.textNotFound.indexOf("<b>here</b>") < 0, "the typed markup reaches the text escaped")
        }
        part(picker, "textFieldSearchLibrary").text = ""
        compare(tiles(picker).length, 3)
        verify(!noMatch.visible)
        compare(part(picker, "titlesNumber").text, "3 results")
    }

    function test_pickerPaste60() {
        const picker = openPicker(openSelection())
        const field = part(picker, "textFieldSearchLibrary")
        field.text = "a".repeat(60)
        compare(field.text, "a".repeat(50))
        compare(picker.model.filter, "a".repeat(50))
    }

    function test_pickerCategories() {
        const picker = openPicker(openSelection())
        const popup = part(picker, "popupFilters")
        const field = part(picker, "textFieldSearchLibrary")
        field.text = "a"
        mouseClick(part(picker, "filterMouseArea"))
        tryCompare(popup, "opened", true)
        compare(part(picker, "sortButton").color, Qt.color("#313741"))
        // Right-aligned with the sort button, as wide as the widest option + 70.
        let widest = 0
        for (let i = 0; i < 7; ++i)
            widest = Math.max(widest, findChild(findChild(popup.contentItem, "categoryOption" + i), "modelDataName").implicitWidth)
        compare(part(picker, "popupFiltersRectangle").width, widest + 70)
        const button = part(picker, "sortButton")
        compare(popup.x, button.x + button.width - (widest + 70))
        // "Voice" keeps the search and narrows by both.
        mouseClick(findChild(popup.contentItem, "categoryOption3"))
        compare(tiles(picker), ["Sky arena"])
        compare(field.text, "a")
        verify(popup.opened, "a choice leaves it open")
        // A category without games, search emptied by "All programs" first.
        mouseClick(findChild(popup.contentItem, "categoryOption0"))
        compare(field.text, "")
        compare(tiles(picker).length, 3)
        mouseClick(findChild(popup.contentItem, "categoryOption6"))
        compare(tiles(picker), [])
        compare(part(picker, "titlesNumber").text, "0 results")
        verify(!part(picker, "noMatchState").visible)
        verify(!part(picker, "noPingState").visible)
        keyClick(Qt.Key_Escape)
    }

    function test_pickerWithoutPingGames() {
        AppsFixture.load([{ id: 14, name: "Arena Offline", gamePing: false }])
        const picker = openPicker(openSelection())
        verify(picker.noPingGamesAvailable)
        verify(part(picker, "noPingState").visible)
        compare(part(picker, "noPingState").noResultText, "Ping measurement unavailable")
        compare(part(picker, "titlesNumber").text, "0 results")
        verify(!part(picker, "textFieldSearchLibrary").enabled)
        verify(!part(picker, "filterMouseArea").enabled)
    }

    function test_pickerChoiceOverTheAnalyzer() {
        pagesLoader.currentPage = "Diagnostics"
        const page = createTemporaryObject(analyzerComponent, main.contentItem)
        const picker = openPicker(page)
        let navigatedBeforeTrack = null
        const onTrack = (name, args) => {
            if (name === "trackApp")
                navigatedBeforeTrack = navigations("ContinentSelection").length > 0
        }
        AppController.called.connect(onTrack)
        mouseClick(part(picker, "gamesRepeater").itemAtIndex(1))
        AppController.called.disconnect(onTrack)
        compare(navigatedBeforeTrack, false, "the event goes first")
        compare(AppController.lastArgs("trackApp"), ["pfg_selectedgame_click", 13, {}])
        const calls = navigations("ContinentSelection")
        compare(calls.length, 1)
        compare(calls[0].args.slice(0, 3), [selectionSource, "ContinentSelection",
                                            { appId: 13, gameName: "Sky arena", gameIcon: "image://appicon/13",
                                              category: "Voice" }])
        tryCompare(part(page, "libraryPopup"), "active", false)
        verify(!main.overlay)
    }

    function test_pickerChoiceOnTheSelectionPage() {
        const page = openSelection()
        const picker = openPicker(page)
        mouseClick(part(picker, "gamesRepeater").itemAtIndex(2))
        compare(navigations("ContinentSelection").length, 0, "no navigation")
        compare([page.appId, page.gameName, page.gameIcon, page.category],
                [11, "Zeta Strike", "image://appicon/11", "Game"])
        tryCompare(part(page, "libraryPopup"), "active", false)
        verify(!main.overlay)
        compare(part(page, "gameNameText").text, "Zeta Strike")
    }

    function test_pickerClosing_data() {
        return [
            { tag: "close glyph", act: picker => mouseClick(part(picker, "closeIconArea")) },
            { tag: "escape", act: picker => keyClick(Qt.Key_Escape) },
            { tag: "press outside", act: picker => mouseClick(main, 20, main.height / 2) }
        ]
    }

    function test_pickerClosing(row) {
        const page = openSelection()
        let picker = openPicker(page)
        part(picker, "textFieldSearchLibrary").text = "sky"
        row.act(picker)
        tryCompare(part(page, "libraryPopup"), "active", false)
        verify(!main.overlay)
        picker = openPicker(page)
        compare(part(picker, "textFieldSearchLibrary").text, "", "a fresh picker")
        compare(tiles(picker).length, 3)
    }
}
