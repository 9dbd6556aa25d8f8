import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The analyzer's "Ping for games" tab on its page, over the stored history
// of the game-ping fake: the newest result, the loading order, the four
// sort orders and their check mark, the search by city (case, the
// 50-unit cut, load order after a sort), the grouping by region or
// continent, the ping colours, unresponsive servers and counts, the header
// texts and their tooltips, and the buttons that lead to the history and
// the game picker.
HarnessTestCase {
    id: test
    name: "PingMonitoring"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Component {
        id: pageComponent
        Diagnostics {}
    }

    // 2026-01-01 12:00:00 UTC.
    readonly property int t0: 1767268800

    function record(city, country, region, min, avg, max, alias) {
        return { dcId: city.length, country: country, region: region, city: city, minPing: min, avgPing: avg,
                 maxPing: max, alias: alias === undefined ? city + " DC" : alias }
    }

    // A check by continents: Frankfurt and Paris in Europe, Ashburn in
    // North America (one of its servers silent), Sydney in Oceania.
    function continentsResult() {
        return { timestamp: t0, appId: 12, appName: "Fortress Arena", isp: "Stored ISP", duration: 6000,
                 servers: [record("Frankfurt", "DE", "", 20, 25, 30),
                           record("Ashburn", "US", "", 0, 0, 0),
                           record("Paris", "FR", "", 40, 61, 90),
                           record("Sydney", "AU", "", 150, 170, 200),
                           record("Chicago", "US", "", 100, 120, 140)] }
    }

    function init() {
        // Key events go to the window with the focus.
        main.requestActivate()
        tryVerify(() => main.active)
        GamesPingController.reset()
        AppController.clearCalls()
        AppController.applicationLanguage = "en_US"
        ProfileController.setAccount("Fibre Networks", ProfileController.country, ProfileController.countryName)
        OnBoardingController.skipShowOnboardingCarousel = true
        DiagnosticsController.reset()
        main.currentTabIndexDiagnosticsPage = 2
        main.overlay = false
        main.resizeAspectRatio = 1
    }

    function openTab(history) {
        GamesPingController.history = history === undefined ? [continentsResult()] : history
        const page = createTemporaryObject(pageComponent, main.contentItem)
        verify(page)
        const tab = findChild(page, "PingMonitoring")
        verify(tab)
        waitForRendering(tab)
        return tab
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function cities(list) {
        return list.map(s => s.city)
    }

    function sections(tab) {
        const found = []
        const column = part(tab, "customHeader").parent
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].objectName === "continentSection")
                found.push(column.children[i])
        }
        return found
    }

    function rows(section) {
        const found = []
        const list = part(section, "serverList")
        for (let i = 0; i < list.children.length; ++i) {
            if (list.children[i].objectName === "serverRow")
                found.push(list.children[i])
        }
        return found
    }

    function typeSearch(tab, text) {
        const field = part(tab, "textFieldSearchLibrary")
        field.forceActiveFocus()
        field.text = text
        return field
    }

    function chooseSort(tab, index) {
        mouseClick(part(tab, "filterMouseArea"))
        const popup = part(tab, "popupFilters")
        tryCompare(popup, "opened", true)
        const option = findChild(popup.contentItem, "sortOption" + index)
        verify(option)
        mouseClick(option)
        tryCompare(popup, "visible", false)
    }

    // --- Loading ----------------------------------------------------------

    function test_noHistory_data() {
        return [{ tag: "factor 1", factor: 1, height: 431 }, { tag: "factor 0.75", factor: 0.75, height: 431 * 0.66 }]
    }

    function test_noHistory(row) {
        main.resizeAspectRatio = row.factor
        const tab = openTab([])
        verify(tab.isEmptyState)
        compare(tab.servers, [])
        compare(Object.keys(tab.groupedServers), [])
        verify(!part(tab, "resultBlock").visible)
        verify(part(tab, "emptyState").visible)
        const button = part(tab, "viewHistoryButton")
        verify(!button.enabled)
        compare(part(tab, "viewHistoryButtonText").color, Qt.color("#313741"))
        mouseMove(button)
        compare(part(tab, "hoverFill").opacity, 0)
        tryCompare(part(tab, "emptyState"), "height", row.height)
        compare(GamesPingController.recorder.callCount("getHistory"), 1)
        compare(part(tab, "gameImage").iconSource, "", "no game yet: no icon of app 0 is asked for")
    }

    function test_newestStoredResultShown() {
        const older = continentsResult()
        const newer = { timestamp: t0 + 600, appId: 31, appName: "Sky Racers", isp: "Other", duration: 900,
                        servers: [record("Madrid", "ES", "", 9, 10, 11)] }
        const tab = openTab([older, newer])
        verify(!tab.isEmptyState)
        compare([tab.appId, tab.gameName, tab.timestamp, tab.isp], [31, "Sky Racers", t0 + 600, "Other"])
        compare(cities(tab.servers), ["Madrid"])
        compare(tab.historyData.length, 2)
        compare(GamesPingController.recorder.callCount("getHistory"), 1, "read once")
    }

    function test_resultWithoutServers() {
        const tab = openTab([{ timestamp: t0, appId: 12, appName: "Fortress Arena", isp: "", duration: 10,
                               servers: [] }])
        verify(tab.isEmptyState)
        verify(!part(tab, "resultBlock").visible)
        verify(part(tab, "viewHistoryButton").enabled)
    }

    function test_loadOrderIsAscendingAverage() {
        const tab = openTab()
        compare(cities(tab.servers), ["Ashburn", "Frankfurt", "Paris", "Chicago", "Sydney"])
        compare(cities(tab.originalServers), cities(tab.servers))
        verify(tab.originalServers !== tab.servers, "a copy")
        // The group holding the silent server comes first, though it lists
        // none of it.
        compare(Object.keys(tab.groupedServers), ["North America", "Europe", "Oceania"])
        compare(part(tab, "sortListView").currentIndex, 0)
    }

    // --- Sorting ----------------------------------------------------------

    function test_sort_data() {
        return [
            { tag: "best", index: 0, order: ["Ashburn", "Frankfurt", "Paris", "Chicago", "Sydney"],
              groups: ["North America", "Europe", "Oceania"] },
            { tag: "worst", index: 1, order: ["Sydney", "Chicago", "Paris", "Frankfurt", "Ashburn"],
              groups: ["Oceania", "North America", "Europe"] },
            { tag: "region A-Z", index: 2, order: ["Ashburn", "Chicago", "Frankfurt", "Paris", "Sydney"],
              groups: ["North America", "Europe", "Oceania"] },
            { tag: "region Z-A", index: 3, order: ["Sydney", "Paris", "Frankfurt", "Chicago", "Ashburn"],
              groups: ["Oceania", "Europe", "North America"] }
        ]
    }

    function test_sort(row) {
        const tab = openTab()
        chooseSort(tab, row.index)
        compare(cities(tab.servers), row.order)
        compare(Object.keys(tab.groupedServers), row.groups)
        compare(sections(tab).map(s => part(s, "sectionTitle").text), row.groups)
        compare(part(tab, "sortListView").currentIndex, row.index)
        compare(cities(tab.originalServers), ["Ashburn", "Frankfurt", "Paris", "Chicago", "Sydney"],
                "the load order stays")
        // The same option again sorts again and closes.
        chooseSort(tab, row.index)
        compare(cities(tab.servers), row.order)
    }

    function test_sortPopupLooks() {
        const tab = openTab()
        const button = part(tab, "sortButton")
        compare(button.color, Qt.color("transparent"))
        compare(button.border.color, Qt.color("#313741"))
        mouseMove(button)
        tryCompare(button, "color", Qt.color("#313741"))
        // A click while typing takes the focus from the field first.
        const field = typeSearch(tab, "a")
        verify(field.activeFocus)
        mouseClick(part(tab, "filterMouseArea"))
        const popup = part(tab, "popupFilters")
        tryCompare(popup, "opened", true)
        verify(!field.activeFocus)
        compare(part(tab, "textFieldSearchLibraryRectangle").border.color, Qt.color("#191D24"))
        compare(button.color, Qt.color("#191D24"))
        compare(button.border.color, Qt.color("#191D24"))
        compare(popup.y, button.y + button.height + 8)
        compare(popup.x, -0.43 * button.x)
        // As wide as the widest option + 70.
        let widest = 0
        for (let i = 0; i < 4; ++i)
            widest = Math.max(widest, findChild(findChild(popup.contentItem, "sortOption" + i), "modelDataName").implicitWidth)
        compare(part(tab, "popupFiltersRectangle").width, widest + 70)
        compare(findChild(popup.contentItem, "sortOption2").width, widest + 70)
        compare(part(tab, "popupFiltersRectangle").height, 192)
        // Either way of dismissing changes nothing.
        for (const dismiss of [() => keyClick(Qt.Key_Escape), () => mouseClick(part(tab, "pingMonitoringText"))]) {
            dismiss()
            tryCompare(popup, "visible", false)
            compare(part(tab, "sortListView").currentIndex, 0)
            mouseClick(part(tab, "filterMouseArea"))
            tryCompare(popup, "opened", true)
        }
    }

    // --- Search -----------------------------------------------------------

    function test_search_data() {
        return [
            { tag: "capitals find small letters", text: "FRANK", found: ["Frankfurt"] },
            { tag: "part of a name", text: "ic", found: ["Chicago"] },
            { tag: "every city with the letter", text: "a", found: ["Ashburn", "Frankfurt", "Paris", "Chicago"] },
            { tag: "a country is no city", text: "Germany", found: [] },
            { tag: "empty keeps all", text: "", found: ["Ashburn", "Frankfurt", "Paris", "Chicago", "Sydney"] }
        ]
    }

    function test_search(row) {
        const tab = openTab()
        // Typed key by key.
        part(tab, "textFieldSearchLibrary").forceActiveFocus()
        for (const c of row.text)
            keyClick(c)
        compare(cities(tab.servers), row.found)
        verify(!tab.isEmptyState, "the result block stays")
        verify(part(tab, "resultBlock").visible)
        compare(sections(tab).length, Object.keys(tab.groupedServers).length)
    }

    function test_searchAfterSortShowsLoadOrder() {
        const tab = openTab()
        chooseSort(tab, 1)
        typeSearch(tab, "r")
        compare(cities(tab.servers), ["Ashburn", "Frankfurt", "Paris"])
        compare(part(tab, "sortListView").currentIndex, 1, "the check mark stays on Worst servers")
        chooseSort(tab, 1)
        compare(cities(tab.servers), ["Paris", "Frankfurt", "Ashburn"], "a choice sorts the searched list")
        typeSearch(tab, "")
        compare(cities(tab.servers), ["Ashburn", "Frankfurt", "Paris", "Chicago", "Sydney"])
    }

    // A search that finds nothing empties the card; the next one that
    // finds rows, or clearing the field, must bring back the sections at
    // their full height and the card around them.
    function test_searchComesBackAfterNoMatch_data() {
        return [
            { tag: "typing a match", next: "ber", found: ["Berlin"] },
            { tag: "clearing", next: "", found: ["Ashburn", "Frankfurt", "Berlin", "Paris", "Chicago", "Sydney"] }
        ]
    }

    function test_searchComesBackAfterNoMatch(row) {
        const result = continentsResult()
        result.servers.push(record("Berlin", "DE", "", 26, 27, 28))
        const tab = openTab([result])
        const card = part(tab, "lastResultTreeView")
        const stack = part(main, "stack")
        typeSearch(tab, row.next)
        waitForRendering(tab)
        const fullHeight = card.height
        const fullStack = stack.height
        const wanted = sections(tab).length

        typeSearch(tab, "zz")
        compare(sections(tab).length, 0)
        tryVerify(() => card.height < fullHeight, 5000, "the card shrinks to its header")

        typeSearch(tab, row.next)
        compare(cities(tab.servers), row.found)
        compare(sections(tab).length, wanted)
        tryCompare(card, "height", fullHeight, 5000, "the card grows back")
        tryCompare(stack, "height", fullStack, 5000, "and the tab with it")
        for (const section of sections(tab)) {
            const header = part(section, "sectionHeader")
            compare(header.height, 40)
            const bottom = header.mapToItem(card, 0, header.height).y
            verify(bottom <= card.height, "the section's header lies inside the card")
            const shown = rows(section)
            verify(shown.length > 0)
            for (const r of shown) {
                verify(r.visible && r.height === 50)
                verify(r.mapToItem(card, 0, r.height).y <= card.height, "its rows too")
            }
        }
    }

    function test_searchCut_data() {
        const city = "Kaiserslautern-Einsiedlerhof Datacentre Campus West"   // 51 characters
        return [
            { tag: "60 characters pasted", pasted: city + "-Building9", kept: city.substring(0, 50), found: [city] },
            { tag: "counted in UTF-16 units", pasted: "\uD83C\uDFAE".repeat(26),
              kept: "\uD83C\uDFAE".repeat(25), found: [] }
        ]
    }

    function test_searchCut(row) {
        const result = continentsResult()
        result.servers.push(record("Kaiserslautern-Einsiedlerhof Datacentre Campus West", "DE", "", 30, 33, 35))
        const tab = openTab([result])
        const field = part(tab, "textFieldSearchLibrary")
        field.text = row.pasted
        compare(field.text, row.kept)
        compare(field.text.length, 50)
        compare(cities(tab.servers), row.found)
    }

    // --- Grouping and the rows -----------------------------------------------

    function test_grouping_data() {
        return [
            { tag: "custom regions, two on one continent",
              servers: [record("Frankfurt", "DE", "EU Central", 10, 12, 14), record("Paris", "FR", "EU West", 20, 22, 24),
                        record("Berlin", "DE", "EU Central", 15, 17, 19)],
              groups: { "EU Central": ["Frankfurt", "Berlin"], "EU West": ["Paris"] } },
            { tag: "continents",
              servers: [record("Tokyo", "JP", "", 10, 12, 14), record("Lima", "PE", "", 20, 22, 24)],
              groups: { "Asia": ["Tokyo"], "South America": ["Lima"] } },
            { tag: "a country the table lacks",
              servers: [record("Gibraltar", "GI", "", 10, 12, 14), record("Madrid", "ES", "", 20, 22, 24)],
              groups: { "Unknown": ["Gibraltar"], "Europe": ["Madrid"] } }
        ]
    }

    function test_grouping(row) {
        const tab = openTab([{ timestamp: t0, appId: 12, appName: "Fortress Arena", isp: "", duration: 1,
                               servers: row.servers }])
        const grouped = {}
        for (const key of Object.keys(tab.groupedServers))
            grouped[key] = cities(tab.groupedServers[key])
        compare(grouped, row.groups)
        const shown = sections(tab)
        compare(shown.map(s => part(s, "sectionTitle").text), Object.keys(row.groups))
        for (const section of shown)
            compare(part(section, "countText").text, String(row.groups[part(section, "sectionTitle").text].length))
    }

    function test_pingColours_data() {
        return [
            { tag: "60 ms", avg: 60, colour: "#22EBA3" },
            { tag: "61 ms", avg: 61, colour: "#EED80E" },
            { tag: "160 ms", avg: 160, colour: "#EED80E" },
            { tag: "161 ms", avg: 161, colour: "#EB8322" }
        ]
    }

    function test_pingColours(row) {
        const tab = openTab([{ timestamp: t0, appId: 12, appName: "Fortress Arena", isp: "", duration: 1,
                               servers: [record("Madrid", "ES", "", row.avg - 5, row.avg, row.avg + 5)] }])
        const shown = rows(sections(tab)[0])
        compare(shown.length, 1)
        compare(part(shown[0], "textPing").text, row.avg + " ms")
        compare(part(shown[0], "textPing").color, Qt.color(row.colour))
        compare(part(shown[0], "pingDot").color, Qt.color(row.colour))
        compare(part(shown[0], "maxPingText").text, (row.avg + 5) + " ms")
        compare(part(shown[0], "minPingText").text, (row.avg - 5) + " ms")
        compare(part(shown[0], "imgFlag").source, "qrc:/qt/qml/corvane/content/assets/images/flags/ES.png")
        compare(part(shown[0], "aliasText").text, "Madrid DC")
    }

    function test_unresponsiveServers() {
        const tab = openTab([{ timestamp: t0, appId: 12, appName: "Fortress Arena", isp: "", duration: 1,
                               servers: [record("Frankfurt", "DE", "Europe", 20, 25, 30),
                                         record("Paris", "FR", "Europe", 0, 0, 0),
                                         record("Berlin", "DE", "Europe", 30, 35, 40),
                                         record("Lima", "PE", "Silent", 0, 0, 0),
                                         record("Quito", "EC", "Silent", 0, 0, 0)] }])
        // Both groups hold a silent server: which comes first is not fixed.
        const shown = sections(tab)
        const titles = shown.map(s => part(s, "sectionTitle").text)
        compare(titles.slice().sort(), ["Europe", "Silent"])
        const europeSection = shown[titles.indexOf("Europe")]
        const silentSection = shown[titles.indexOf("Silent")]
        // Two of three answered: two rows, a badge of three.
        const europe = rows(europeSection)
        compare(europe.map(r => part(r, "cityText").text), ["Frankfurt", "Berlin"])
        compare(part(europeSection, "countText").text, "3")
        // None answered: the one unresponsive row, with the group's count.
        const silent = rows(silentSection)
        compare(silent.length, 1)
        verify(silent[0].isUnresponsive)
        verify(!part(silent[0], "answeringRow").visible)
        const loader = part(silent[0], "unresponsiveLoader")
        verify(loader.active)
        compare(findChild(loader.item, "unresponsiveTitle").text, "Server unresponsive")
        compare(findChild(loader.item, "unresponsiveText").text, "Server communication unavailable for this region")
        compare(findChild(loader.item, "warningGlyph").color, Qt.color("#EB8322"))
        let dashes = 0
        for (let i = 0; i < loader.item.children.length; ++i)
            dashes += loader.item.children[i].objectName === "dash" ? 1 : 0
        compare(dashes, 3)
        compare(part(silentSection, "countText").text, "2")
    }

    // Servers on the local network answer in under a millisecond: the
    // record says whether a server answered, so 0 ms is a row like any
    // other; records from before it say so by a highest ping of 0 only.
    function test_answersOf0MsAreRows() {
        const answered = (r, yes) => Object.assign(r, { replied: yes })
        const tab = openTab([{ timestamp: t0, appId: 12, appName: "Fortress Arena", isp: "", duration: 1,
                               servers: [answered(record("Lisbon", "PT", "Near", 0, 0, 0), true),
                                         answered(record("Porto", "PT", "Near", 0, 0, 0), false),
                                         answered(record("Faro", "PT", "Far", 0, 0, 0), false),
                                         record("Braga", "PT", "Old", 0, 0, 0)] }])
        const shown = sections(tab)
        const titles = shown.map(s => part(s, "sectionTitle").text)
        compare(titles.slice().sort(), ["Far", "Near", "Old"])
        const near = rows(shown[titles.indexOf("Near")])
        compare(near.map(r => part(r, "cityText").text), ["Lisbon"])
        verify(part(near[0], "answeringRow").visible)
        compare(part(near[0], "textPing").text, "0 ms")
        compare(part(near[0], "maxPingText").text, "0 ms")
        compare(part(shown[titles.indexOf("Near")], "countText").text, "2")
        for (const title of ["Far", "Old"]) {
            const silent = rows(shown[titles.indexOf(title)])
            compare(silent.length, 1, title)
            verify(silent[0].isUnresponsive, title)
        }
    }

    function test_collapseAndRegroup() {
        const tab = openTab()
        let section = sections(tab)[1]
        compare(part(section, "expandGlyph").text, "\uf077")
        mouseClick(part(section, "sectionMouseArea"))
        verify(!section.expanded)
        verify(!part(section, "serverList").visible)
        compare(part(section, "expandGlyph").text, "\uf078")
        tryCompare(section, "height", 40 + 8, 1000, "the header and its gap")
        // One character regroups: every section new and expanded.
        typeSearch(tab, "r")
        for (section of sections(tab))
            verify(section.expanded)
    }

    // --- Header -----------------------------------------------------------

    function test_dateAndProvider_data() {
        return [
            { tag: "English", language: "en_US", provider: "Fibre Networks" },
            { tag: "Spanish", language: "es_ES", provider: "Fibre Networks" },
            { tag: "no provider", language: "en_US", provider: "" }
        ]
    }

    function test_dateAndProvider(row) {
        ProfileController.setAccount(row.provider, ProfileController.country, ProfileController.countryName)
        AppController.applicationLanguage = row.language
        const tab = openTab()
        compare(part(tab, "providerName").text,
                Scripts.formatTimestampWithLocale(t0, row.language) + " (" + row.provider + ")")
        verify(part(tab, "providerName").text.indexOf("Stored ISP") < 0, "the account's provider, not the stored one")
        // A change of language formats again.
        AppController.applicationLanguage = "zh_CN"
        compare(part(tab, "providerName").text, Scripts.formatTimestampWithLocale(t0, "zh_CN") + " (" + row.provider + ")")
    }

    function test_providerElision_data() {
        return [
            { tag: "fits", provider: "Fibre", elided: false },
            { tag: "elided", provider: "A provider with a particularly long and descriptive company name, Ltd.", elided: true }
        ]
    }

    function test_providerElision(row) {
        ProfileController.setAccount(row.provider, ProfileController.country, ProfileController.countryName)
        const tab = openTab()
        const label = part(tab, "providerName")
        compare(label.truncated, row.elided)
        verify(label.width <= 240)
        mouseMove(label, 5, label.height / 2)
        tryCompare(part(tab, "providerHoverHandler"), "hovered", true)
        compare(part(tab, "providerToolTip").visible, row.elided)
        compare(part(tab, "providerHoverHandler").cursorShape, row.elided ? Qt.PointingHandCursor : Qt.ArrowCursor)
    }

    function test_gameNameByScale_data() {
        return [{ tag: "factor 1", factor: 1, nameShown: true }, { tag: "factor 0.75", factor: 0.75, nameShown: false }]
    }

    function test_gameNameByScale(row) {
        main.resizeAspectRatio = row.factor
        const tab = openTab()
        compare(part(tab, "gameNameText").visible, row.nameShown)
        const icon = part(tab, "gameImage")
        compare(icon.iconSource, "image://appicon/12")
        mouseMove(icon, 12, 12)
        tryCompare(part(tab, "gameImageHoverHandler"), "hovered", true)
        compare(part(tab, "gameToolTip").visible, !row.nameShown)
        compare(part(tab, "gameImageHoverHandler").cursorShape, row.nameShown ? Qt.ArrowCursor : Qt.PointingHandCursor)
    }

    // Names from the service and the account show as they are written.
    function test_textsShownAsTyped() {
        ProfileController.setAccount("<b>Tele</b> & Co", ProfileController.country, ProfileController.countryName)
        const result = continentsResult()
        result.appName = "<i>Fortress</i> &amp; Arena"
        result.servers = [record("<u>Frankfurt</u>", "DE", "<b>EU</b>", 10, 12, 14, "fra-<1>")]
        const tab = openTab([result])
        const name = part(tab, "gameNameText")
        compare(name.text, "<i>Fortress</i> &amp; Arena")
        compare(name.textFormat, Text.PlainText)
        compare(part(tab, "providerName").textFormat, Text.PlainText)
        const section = sections(tab)[0]
        compare(part(section, "sectionTitle").text, "<b>EU</b>")
        compare(part(section, "sectionTitle").textFormat, Text.PlainText)
        const row = rows(section)[0]
        compare(part(row, "cityText").textFormat, Text.PlainText)
        compare(part(row, "aliasText").text, "fra-<1>")
        compare(part(tab, "gameToolTip").title, Scripts.escapeText("<i>Fortress</i> &amp; Arena"))
    }

    // --- Buttons ----------------------------------------------------------

    function test_viewHistory() {
        const tab = openTab()
        let signalled = 0
        tab.viewHistoryClicked.connect(() => {
            signalled += 1
            compare(AppController.callCount("track"), 0, "the signal comes first")
        })
        mouseClick(part(tab, "viewHistoryButton"))
        compare(signalled, 1)
        compare(AppController.lastArgs("track"), ["pfg_pinghistory_click", {}])
        const loader = findChild(main.contentItem, "historyPopup")
        verify(loader.active, "the page opens the history")
        tryCompare(loader.item, "opened", true)
        loader.item.close()
        tryCompare(loader, "active", false)
    }

    function test_chooseGame_data() {
        return [
            { tag: "title button", history: undefined, event: "pfg_choosegame_click",
              act: tab => mouseClick(part(tab, "openLibraryButton")) },
            { tag: "empty state link", history: [], event: "pfg_choosegame_table_click",
              act: tab => part(tab, "emptyStatePingMonitoring").linkActivatedAction() }
        ]
    }

    function test_chooseGame(row) {
        const tab = openTab(row.history)
        row.act(tab)
        verify(main.overlay)
        compare(AppController.lastArgs("track"), [row.event, {}])
        const loader = findChild(main.contentItem, "libraryPopup")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        loader.item.close()
        tryCompare(loader, "active", false)
        verify(!main.overlay)
    }

    function test_openLibraryButtonLooks() {
        const tab = openTab()
        const background = part(tab, "openLibraryBackground")
        compare(background.color, Qt.color("#F52929"))
        mouseMove(part(tab, "openLibraryButton"))
        tryCompare(background, "color", Qt.color("#EC4046"))
        compare(part(tab, "openLibraryButton").width, part(tab, "openLibraryButtonText").contentWidth + 28)
        compare(part(tab, "viewHistoryButton").width, part(tab, "viewHistoryButtonText").contentWidth + 28)
        mouseMove(part(tab, "viewHistoryButton"))
        tryCompare(part(tab, "hoverFill"), "opacity", 1)
        mouseMove(part(tab, "helpToolTipButton"))
        tryCompare(part(tab, "helpToolTip"), "visible", true)
        compare(part(tab, "helpToolTip").title,
                "See the ping for multiple game servers based on the region you select.")
    }
}
