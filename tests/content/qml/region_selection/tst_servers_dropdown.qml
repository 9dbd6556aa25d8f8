import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The server drop-down in its three modes over the real final-server
// selection controller, filled from the harness's catalogue (its ping pass
// included): the search and its 50-character cut, the header, the reset on
// every change of visibility, the continent clicks per mode, the hover
// signals, the server and region rows with the ping rule, the scroll bar,
// and names and typed text that hold markup shown as they are.
HarnessTestCase {
    id: test
    name: "ServersDropdown"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: dropdownComponent
        ServersDropdown { x: 20; y: 20; width: 640 * resizeAspectRatio; height: 560 * resizeAspectRatio }
    }

    SignalSpy { id: selections; signalName: "serverSelectionChanged" }
    SignalSpy { id: hovers; signalName: "hoverStateChanged" }
    SignalSpy { id: filters; signalName: "serversFilterChanged" }

    readonly property var controller: GamePageController.fsSelectionController
    // The catalogue's servers per continent and their estimated pings.
    // (unmeasured first, then by ping).
    readonly property var europe: ["Nowhere 9", "London 7", "Frankfurt 1", "Amsterdam 3", "Paris 2", "Milan 5",
        "Warsaw 4", "Madrid 6", "<b>Bold</b> Relay"]
    readonly property var communityServers: [
        { id: 501, name: "Berlin Arena", continent: "EU", providerImage: "", ping: 40 },
        { id: 502, name: "<i>Italic</i> Hub", continent: "EU", providerImage: "", ping: 12 },
        { id: 503, name: "Lagos Club", continent: "AF", providerImage: "", ping: 25 }
    ]
    readonly property var regionEntries: [
        { regionCode: "EU", id: 7, name: "Europe West" },
        { regionCode: "EU", id: 8, name: "<u>Europe</u> East" },
        { regionCode: "NA", id: 9, name: "US East" }
    ]
    readonly property var continentEntries: [
        { regionCode: "WD", id: 0, name: "" }, { regionCode: "AF", id: "AF", name: "" },
        { regionCode: "EU", id: "EU", name: "" }, { regionCode: "OC", id: "OC", name: "" }
    ]

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "ServersDropdown-" + state + "-" + main.resizeAspectRatio))
    }

    // The delegates of a list now made, in list order.
    function rows(dropdown, list, kind) {
        const view = child(dropdown, list)
        waitForItemPolished(view)
        const made = []
        for (const item of Array.from(view.contentItem.children)) {
            if (item.objectName === kind && item.visible)
                made.push(item)
        }
        return made.sort((a, b) => a.y - b.y)
    }

    function labels(dropdown, list, kind, label) {
        return rows(dropdown, list, kind).map(row => child(row, label).text)
    }

    // A first-level entry by its continent code, whatever the language.
    function entryByCode(dropdown, code) {
        const found = rows(dropdown, "continentsListView", "rectContinent").find(row => row.regionCode === code)
        verify(found, code)
        return found
    }

    // The names the server list's model shows now, in its order.
    function serverNames(dropdown) {
        const servers = child(dropdown, "serversListView").model
        const names = []
        for (let row = 0; row < servers.rowCount(); ++row)
            names.push(servers.data(servers.index(row, 0), Qt.DisplayRole))
        return names
    }

    function rowWith(dropdown, list, kind, label, text) {
        const found = rows(dropdown, list, kind).find(row => child(row, label).text === text)
        verify(found, text)
        return found
    }

    function make(props) {
        const dropdown = createTemporaryObject(dropdownComponent, main.contentItem, props)
        selections.clear()
        selections.target = dropdown
        hovers.clear()
        hovers.target = dropdown
        return dropdown
    }

    function typeSearch(dropdown, text) {
        child(dropdown, "textFieldSearchRoutes").text = text
    }

    // The ping pass has sorted the servers: unmeasured first, then ascending.
    function pingsSorted() {
        const servers = controller.servers
        if (servers.rowCount() !== Catalogue.finalServerIds.length)
            return false
        let last = -1
        let measured = 0
        for (let row = 0; row < servers.rowCount(); ++row) {
            const ping = servers.data(servers.index(row, 0), Qt.UserRole + 3)
            if (ping > 0) {
                if (ping < last)
                    return false
                last = ping
                ++measured
            } else if (last > 0) {
                return false
            }
        }
        return measured > 0
    }

    function initTestCase() {
        verify(Catalogue.load())
        GamePageController.clearFinalServers()
        verify(GamePageController.loadFinalServers(Catalogue.appId("Astral Arena"), Catalogue.finalServerIds))
        tryVerify(pingsSorted, 10000)
    }

    function init() {
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        AppController.applicationLanguage = "en_US"
        GamePageController.resetChoice()
        GamePageController.communityServers = test.communityServers
        GamePageController.regionSelectionAvailable = false
        GamePageController.availableFsRegions = []
        GamePageController.groupRegionsByContinent = false
        controller.serversFilter = ""
        controller.selectedContinent = ""
        main.harnessCalls = []
    }

    function cleanupTestCase() {
        controller.serversFilter = ""
        controller.selectedContinent = ""
    }

    // A paste of 60 characters leaves 50 in the field and searches once.
    function test_searchCutsTo50_data() {
        return [
            { tag: "manual", props: { serverType: "manual" } },
            { tag: "auto", props: { serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                                    continentFiltered: test.continentEntries } },
            { tag: "community", props: { serverType: "community", continents: test.communityServers } }
        ]
    }

    function test_searchCutsTo50(row) {
        const dropdown = make(row.props)
        const field = child(dropdown, "textFieldSearchRoutes")
        filters.clear()
        filters.target = controller
        const continents = createTemporaryObject(spyComponent, test, { target: dropdown, signalName: "continentsChanged" })
        const pasted = "e".repeat(60)
        field.text = pasted
        compare(field.text, pasted.substring(0, 50))
        verify(dropdown.isSearchingMode)
        if (row.tag === "manual") {
            compare(filters.count, 1)
            compare(controller.serversFilter, pasted.substring(0, 50))
            compare(continents.count, 0)
        } else {
            compare(filters.count, 0)
            compare(continents.count, 1)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_communitySearchAndClear() {
        const sorted = [test.communityServers[1], test.communityServers[2], test.communityServers[0]]
        const dropdown = make({ serverType: "community", continents: sorted })
        compare(labels(dropdown, "continentsListView", "rectContinent", "labelContinent"),
                ["<i>Italic</i> Hub", "Lagos Club", "Berlin Arena"])
        typeSearch(dropdown, "ITALIC")
        compare(dropdown.continents.map(entry => entry.id), [502])
        compare(dropdown.isEmptyState, false)
        child(dropdown, "stack").currentIndex = 1
        typeSearch(dropdown, "")
        // Back in the controller's order, at the top level, both flags down.
        compare(dropdown.continents.map(entry => entry.id), [501, 502, 503])
        compare(child(dropdown, "stack").currentIndex, 0)
        verify(!dropdown.isSearchingMode && !dropdown.isEmptyState)
    }

    function test_autoSearch_data() {
        return [
            { tag: "part of a name", entries: "continents", text: "eur", ids: ["EU"] },
            { tag: "any case", entries: "continents", text: "EUROPE", ids: ["EU"] },
            { tag: "All Regions", entries: "continents", text: "all reg", ids: [0] },
            { tag: "regions by continent name", entries: "regions", text: "europe", ids: [7, 8] },
            { tag: "blanks count", entries: "continents", text: " europe", ids: [], empty: true },
            { tag: "nothing", entries: "continents", text: "atlantis", ids: [], empty: true }
        ]
    }

    function test_autoSearch(row) {
        const entries = row.entries === "regions" ? test.regionEntries : test.continentEntries
        const dropdown = make({ serverType: "auto", availableFsRegionsContinents: entries, continentFiltered: entries })
        typeSearch(dropdown, row.text)
        compare(dropdown.continents.map(entry => entry.id), row.ids)
        compare(dropdown.isEmptyState, !!row.empty)
        compare(child(dropdown, "emptyState").visible, !!row.empty)
        compare(child(dropdown, "resultsLabel").visible, true)
    }

    // A search typed while a continent's regions are shown brings the
    // results into view.
    function test_autoSearchInsideRegions() {
        GamePageController.groupRegionsByContinent = true
        const dropdown = make({ serverType: "auto", availableFsRegionsContinents: test.regionEntries,
                                continentFiltered: [test.regionEntries[0], test.regionEntries[2]] })
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Europe"))
        compare(child(dropdown, "stack").currentIndex, 2)
        typeSearch(dropdown, "north")
        compare(child(dropdown, "stack").currentIndex, 0)
        compare(dropdown.continents.map(entry => entry.id), [9])
    }

    function test_manualSearch_data() {
        return [
            { tag: "all continents", text: "o", inside: "",
              expected: ["London 7", "<b>Bold</b> Relay", "Nowhere 9", "New York 1", "Toronto 3", "Sao Paulo 1",
                         "Santiago 2", "Tokyo 1", "Singapore 2", "Seoul 3", "Johannesburg 1"] },
            { tag: "inside Europe", text: "o", inside: "Europe", expected: ["London 7", "<b>Bold</b> Relay", "Nowhere 9"] },
            { tag: "any case", text: "MADRID", inside: "", expected: ["Madrid 6"] },
            { tag: "nothing", text: "atlantis", inside: "", expected: [] }
        ]
    }

    function test_manualSearch(row) {
        const dropdown = make({ serverType: "manual" })
        if (row.inside !== "")
            mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", row.inside))
        typeSearch(dropdown, row.text)
        compare(child(dropdown, "stack").currentIndex, 1)
        compare(controller.serversFilter, row.text)
        compare(serverNames(dropdown).sort(), row.expected.slice().sort())
        compare(child(dropdown, "serversListView").count, row.expected.length)
        compare(dropdown.isEmptyState, row.expected.length === 0)
        compare(child(dropdown, "emptyState").visible, row.expected.length === 0)
        compare(child(dropdown, "chevronTextIcon").visible, false)
        compare(child(dropdown, "resultsLabel").visible, true)
        compare(child(dropdown, "headerTitle").visible, false)
        if (row.expected.length === 0)
            screenshot(dropdown, "manual-no-results")
    }

    // What the user typed shows in the empty state as typed.
    function test_typedTextShownAsTyped() {
        const dropdown = make({ serverType: "manual" })
        typeSearch(dropdown, "<b>zz</b>&amp;")
        const explanation = child(child(dropdown, "emptyState"), "explanation")
        verify(child(dropdown, "emptyState").visible)
        const plain = createTemporaryObject(plainTextComponent, test, {
            text: "We could not find \"<b>zz</b>&amp;\".", font: explanation.font })
        fuzzyCompare(explanation.implicitWidth, plain.implicitWidth, 1)
        verify(explanation.text.indexOf("&lt;b&gt;zz&lt;/b&gt;&amp;amp;") >= 0)
        screenshot(dropdown, "typed-markup")
    }

    Component {
        id: plainTextComponent
        Text { textFormat: Text.PlainText }
    }

    function test_headerStates_data() {
        return [
            { tag: "manual", props: { serverType: "manual" }, title: "SERVERS" },
            { tag: "community", props: { serverType: "community", continents: test.communityServers }, title: "SERVERS" },
            { tag: "auto continents", props: { serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                                               continentFiltered: test.continentEntries }, title: "REGIONS" },
            { tag: "auto regions", regions: true, props: { serverType: "auto",
                                                           availableFsRegionsContinents: test.regionEntries,
                                                           continentFiltered: test.regionEntries }, title: "CUSTOM REGIONS" }
        ]
    }

    function test_headerStates(row) {
        if (row.regions) {
            GamePageController.regionSelectionAvailable = true
            GamePageController.availableFsRegions = [{ id: 7, name: "Europe West", continent: "EU" }]
        }
        const dropdown = make(row.props)
        compare(child(dropdown, "headerTitle").text, row.title)
        compare(child(dropdown, "headerTitle").font.capitalization, Font.AllUppercase)
        compare(child(dropdown, "chevronTextIcon").visible, false)
        compare(child(dropdown, "resultsLabel").visible, false)
        compare(child(dropdown, "textFieldSearchRoutes").placeholderText,
                row.props.serverType === "auto" ? "Search for a region" : "Search for a server")
        // At the top level a click on the header changes nothing visible.
        mouseClick(child(dropdown, "header"))
        compare(child(dropdown, "stack").currentIndex, 0)
        compare(selections.count, 0)
    }

    // Inside a continent: the chevron and its name; the header or the
    // chevron returns; a search keeps its flags through that.
    function test_insideAContinentAndBack() {
        const dropdown = make({ serverType: "manual" })
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Europe"))
        compare(child(dropdown, "stack").currentIndex, 1)
        compare(controller.selectedContinent, "EU")
        compare(child(dropdown, "headerTitle").text, "Europe")
        compare(child(dropdown, "chevronTextIcon").visible, true)
        waitForRendering(dropdown)
        compare(serverNames(dropdown), test.europe)
        screenshot(dropdown, "manual-index1")
        mouseClick(child(dropdown, "chevronTextIcon"))
        compare(child(dropdown, "stack").currentIndex, 0)
        compare(controller.selectedContinent, "")
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Asia"))
        typeSearch(dropdown, "to")
        mouseClick(child(dropdown, "header"))
        compare(child(dropdown, "stack").currentIndex, 0)
        compare(controller.selectedContinent, "")
        // goToContinents leaves the search as it is.
        verify(dropdown.isSearchingMode)
        compare(child(dropdown, "textFieldSearchRoutes").text, "to")
    }

    // Every change of visibility leaves search mode and clears the shared
    // controller's filter and continent; the typed text and the entries of
    // the last search stay.
    function test_visibilityResets_data() {
        return [{ tag: "hidden", visible: false }, { tag: "through the parent", parent: true }]
    }

    function test_visibilityResets(row) {
        const holder = createTemporaryObject(holderComponent, main.contentItem)
        const dropdown = createTemporaryObject(dropdownComponent, holder, {
            serverType: "auto", availableFsRegionsContinents: test.continentEntries,
            continentFiltered: test.continentEntries })
        typeSearch(dropdown, "eur")
        controller.serversFilter = "rome"
        controller.selectedContinent = "EU"
        child(dropdown, "stack").currentIndex = 2
        if (row.parent)
            holder.visible = false
        else
            dropdown.visible = false
        compare(controller.serversFilter, "")
        compare(controller.selectedContinent, "")
        compare(child(dropdown, "stack").currentIndex, 0)
        verify(!dropdown.isSearchingMode && !dropdown.isEmptyState)
        compare(child(dropdown, "textFieldSearchRoutes").text, "eur")
        compare(dropdown.continents.map(entry => entry.id), ["EU"])
        controller.selectedContinent = "AS"
        if (row.parent)
            holder.visible = true
        else
            dropdown.visible = true
        compare(controller.selectedContinent, "")
    }

    Component {
        id: holderComponent
        Item { width: 700; height: 600 }
    }

    function test_continentClicks_data() {
        return [
            { tag: "manual opens the servers", props: { serverType: "manual" }, click: "Europe",
              continent: "EU", index: 1, signals: [], community: 0 },
            { tag: "auto world", props: { serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                                          continentFiltered: test.continentEntries },
              click: "All Regions", continent: "", index: 0, signals: [["", 0, false]], community: 0 },
            { tag: "auto nameless continent", props: { serverType: "auto",
                                                       availableFsRegionsContinents: test.continentEntries,
                                                       continentFiltered: test.continentEntries },
              click: "Europe", continent: "", index: 0, signals: [["", "EU", false]], community: 0 },
            { tag: "auto region, not grouped", props: { serverType: "auto",
                                                        availableFsRegionsContinents: test.regionEntries,
                                                        continentFiltered: test.regionEntries },
              click: "Europe West", continent: "", index: 0, signals: [["Europe West", 7, false]], community: 0 },
            { tag: "auto grouped opens the regions", grouped: true,
              props: { serverType: "auto", availableFsRegionsContinents: test.regionEntries,
                       continentFiltered: [test.regionEntries[0], test.regionEntries[2]] },
              click: "Europe", continent: "EU", index: 2, signals: [], community: 0,
              regions: ["Europe West", "<u>Europe</u> East"] },
            { tag: "community", props: { serverType: "community", continents: test.communityServers },
              click: "Lagos Club", continent: "", index: 0, signals: [["Lagos Club", 503, false]], community: 503 }
        ]
    }

    function test_continentClicks(row) {
        GamePageController.groupRegionsByContinent = !!row.grouped
        GamePageController.communityServerId = 77
        GamePageController.clearCalls()
        const dropdown = make(row.props)
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", row.click))
        compare(GamePageController.calls.filter(call => call.name === "communityServerId").map(call => call.args[0]),
                [row.community])
        compare(controller.selectedContinent, row.continent)
        compare(child(dropdown, "stack").currentIndex, row.index)
        compare(selections.signalArguments.map(args => [args[0], args[1], args[2]]), row.signals)
        if (row.regions) {
            waitForRendering(dropdown)
            compare(labels(dropdown, "availableFsRegionsContinentsListView", "regionRow", "labelRegion"), row.regions)
            compare(child(dropdown, "headerTitle").text, "Europe")
            screenshot(dropdown, "auto-index2")
            mouseClick(rowWith(dropdown, "availableFsRegionsContinentsListView", "regionRow", "labelRegion",
                               "<u>Europe</u> East"))
            compare(selections.signalArguments.map(args => [args[0], args[1], args[2]]), [["<u>Europe</u> East", 8, false]])
        }
    }

    // Enter and leave of each entry, each with its code.
    function test_hoverSignals() {
        const dropdown = make({ serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                                continentFiltered: test.continentEntries })
        const made = rows(dropdown, "continentsListView", "rectContinent")
        mouseMove(dropdown, dropdown.width / 2, 2)
        for (let i = 0; i < 3; ++i)
            mouseMove(made[i], made[i].width / 2, made[i].height / 2 - 2)
        mouseMove(dropdown, dropdown.width / 2, 2)
        compare(hovers.count, 6)
        for (const code of ["WD", "AF", "EU"]) {
            compare(hovers.signalArguments.filter(args => args[1] === code).map(args => args[0]), [true, false],
                    code)
        }
        verify(Qt.colorEqual(made[0].color, "transparent"))
    }

    // The worldwide entry's look, the chevrons and the community row.
    function test_entryLooks_data() {
        return [
            { tag: "world", props: { serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                                     continentFiltered: test.continentEntries }, label: "All Regions",
              recommended: true, chevron: false, ping: false },
            { tag: "continent", props: { serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                                         continentFiltered: test.continentEntries }, label: "Africa",
              recommended: false, chevron: false, ping: false, share: 0.17 },
            { tag: "continent small", factor: 0.75,
              props: { serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                       continentFiltered: test.continentEntries }, label: "Africa", recommended: false,
              chevron: false, ping: false, share: 0.22 },
            { tag: "manual", props: { serverType: "manual" }, label: "Europe", recommended: false, chevron: true,
              ping: false },
            { tag: "community", props: { serverType: "community", continents: test.communityServers },
              label: "Berlin Arena", recommended: false, chevron: false, ping: "40 ms" }
        ]
    }

    function test_entryLooks(row) {
        main.resizeAspectRatio = row.factor || 1
        const dropdown = make(row.props)
        const entry = rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", row.label)
        compare(child(entry, "labelRecommended").active, row.recommended)
        compare(child(entry, "chevronContinent").active, row.chevron)
        compare(child(entry, "pingLoader").active, row.ping !== false)
        compare(child(entry, "providerImageLoader").active, row.ping !== false)
        if (row.ping !== false)
            compare(child(entry, "pingLoader").item.text, row.ping)
        if (row.share)
            fuzzyCompare(child(entry, "labelContinent").width, entry.width * row.share, 1)
        if (row.recommended) {
            const label = child(entry, "labelContinent")
            compare(label.width, label.paintedWidth + 10)
            compare(child(entry, "labelRecommended").item.text, "(Recommended)")
        }
    }

    // A provider's picture comes only over https; anything else leaves
    // the slot empty.
    function test_providerImage_data() {
        return [
            { tag: "https", image: Harness.pictures.baseUrl + "/square.png", shown: true },
            { tag: "http", image: Harness.pictures.baseUrl.replace("https:", "http:") + "/square.png", shown: false },
            { tag: "file", image: "file:///etc/hostname", shown: false },
            { tag: "none", image: "", shown: false }
        ]
    }

    function test_providerImage(row) {
        Harness.pictures.clearRequests()
        const servers = [{ id: 601, name: "Pictured", continent: "EU", providerImage: row.image, ping: 0 }]
        const dropdown = make({ serverType: "community", continents: servers })
        const entry = rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Pictured")
        const image = child(entry, "providerImageLoader").item
        compare(String(image.source), row.shown ? row.image : "")
        if (row.shown)
            tryCompare(image, "status", Image.Ready, 10000)
        else
            compare(image.status, Image.Null)
        compare(child(entry, "pingLoader").item.text, "0 ms")
        compare(Harness.pictures.requests.length, row.shown ? 1 : 0)
    }

    // Names from the service are plain text.
    function test_namesWithMarkup() {
        const dropdown = make({ serverType: "manual" })
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Europe"))
        waitForRendering(dropdown)
        const server = child(rowWith(dropdown, "serversListView", "serverRow", "labelServers", "<b>Bold</b> Relay"),
                             "labelServers")
        compare(server.textFormat, Text.PlainText)
        const plain = createTemporaryObject(plainTextComponent, test, { text: "<b>Bold</b> Relay", font: server.font })
        fuzzyCompare(server.implicitWidth, plain.implicitWidth, 1)
        const community = make({ serverType: "community", continents: test.communityServers })
        compare(child(rowWith(community, "continentsListView", "rectContinent", "labelContinent", "<i>Italic</i> Hub"),
                      "labelContinent").textFormat, Text.PlainText)
        GamePageController.groupRegionsByContinent = true
        const regions = make({ serverType: "auto", availableFsRegionsContinents: test.regionEntries,
                               continentFiltered: [test.regionEntries[0]] })
        mouseClick(rowWith(regions, "continentsListView", "rectContinent", "labelContinent", "Europe"))
        const region = child(rowWith(regions, "availableFsRegionsContinentsListView", "regionRow", "labelRegion",
                                     "<u>Europe</u> East"), "labelRegion")
        compare(region.textFormat, Text.PlainText)
        const plainRegion = createTemporaryObject(plainTextComponent, test, { text: "<u>Europe</u> East", font: region.font })
        fuzzyCompare(region.implicitWidth, plainRegion.implicitWidth, 1)
    }

    function test_pingLabel_data() {
        return [
            { tag: "measured", server: "London 7", text: "13 ms", width: 50, underline: false, margin: 0, stay: false },
            { tag: "update ping", server: "Nowhere 9", text: "Update ping", width: 85, underline: true, margin: 0,
              stay: true },
            { tag: "update ping ru_RU", language: "ru_RU", server: "Nowhere 9", width: 85, underline: true,
              margin: 30, stay: true },
            { tag: "measured ru_RU", language: "ru_RU", server: "London 7", width: 50, underline: false, margin: 0,
              stay: false }
        ]
    }

    function test_pingLabel(row) {
        if (row.language)
            AppController.applicationLanguage = row.language
        const dropdown = make({ serverType: "manual" })
        mouseClick(entryByCode(dropdown, "EU"))
        const server = rowWith(dropdown, "serversListView", "serverRow", "labelServers", row.server)
        const ping = child(server, "labelPing")
        if (row.text)
            compare(ping.text, row.text)
        compare(ping.Layout.preferredWidth, row.width)
        compare(ping.Layout.rightMargin, row.margin)
        compare(ping.font.underline, row.underline)
        verify(Qt.colorEqual(ping.color, "#878D97"))
        mouseClick(server)
        compare(selections.count, 1)
        compare(selections.signalArguments[0][0], row.server)
        compare(selections.signalArguments[0][2], row.stay)
        const id = selections.signalArguments[0][1]
        compare(Catalogue.finalServerIds.indexOf(id) >= 0, true)
    }

    function test_flags() {
        const dropdown = make({ serverType: "manual" })
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Europe"))
        waitForRendering(dropdown)
        const flag = child(rowWith(dropdown, "serversListView", "serverRow", "labelServers", "London 7"), "gameImage")
        compare(String(flag.source), "qrc:/qt/qml/corvane/content/assets/images/flags/GB.png")
        tryCompare(flag, "status", Image.Ready)
        // No picture for an unknown code: the slot stays empty.
        const none = child(rowWith(dropdown, "serversListView", "serverRow", "labelServers", "Nowhere 9"), "gameImage")
        compare(String(none.source), "")
        compare(none.width, 17)
    }

    function test_scrollBar_data() {
        return [
            { tag: "nine in Europe", continent: "Europe", rows: 9, policy: ScrollBar.AlwaysOn },
            { tag: "three in Asia", continent: "Asia", rows: 3, policy: ScrollBar.AsNeeded },
            { tag: "six found", continent: "", search: "1", rows: 6, policy: ScrollBar.AlwaysOn },
            { tag: "five found", continent: "", search: "i", rows: 5, policy: ScrollBar.AsNeeded },
            { tag: "no controller", continent: "", noController: true, rows: 0, policy: ScrollBar.AsNeeded }
        ]
    }

    function test_scrollBar(row) {
        const dropdown = make(row.noController ? { serverType: "manual", controller: null } : { serverType: "manual" })
        if (row.continent !== "")
            mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", row.continent))
        if (row.search)
            typeSearch(dropdown, row.search)
        const list = child(dropdown, "serversListView")
        compare(list.count, row.rows)
        // The list announces its new count once it has laid itself out.
        tryCompare(child(dropdown, "verticalScrollBar"), "policy", row.policy)
    }

    // A disabled drop-down: its rows emit nothing and show the forbidden cursor.
    function test_disabledRows() {
        const dropdown = make({ serverType: "manual" })
        mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", "Europe"))
        waitForRendering(dropdown)
        const server = rowWith(dropdown, "serversListView", "serverRow", "labelServers", "London 7")
        dropdown.enabled = false
        compare(child(server, "mouseAreaServers").cursorShape, Qt.ForbiddenCursor)
        mouseClick(server)
        compare(selections.count, 0)
    }

    // Created while the tutorial runs: the six sample continents for good.
    function test_tutorialEntries_data() {
        return [
            { tag: "manual", props: { serverType: "manual" }, chevron: true },
            { tag: "auto", props: { serverType: "auto", availableFsRegionsContinents: test.continentEntries,
                                    continentFiltered: test.continentEntries }, chevron: false }
        ]
    }

    function test_tutorialEntries(row) {
        main.isTutorialRunning = true
        const dropdown = make(row.props)
        const expected = ["North America", "Europe", "Asia", "South America", "Africa", "Oceania"]
        compare(labels(dropdown, "continentsListView", "rectContinent", "labelContinent"), expected)
        compare(child(rows(dropdown, "continentsListView", "rectContinent")[0], "chevronContinent").active, row.chevron)
        screenshot(dropdown, "tutorial-" + row.tag)
        main.isTutorialRunning = false
        waitForRendering(dropdown)
        compare(labels(dropdown, "continentsListView", "rectContinent", "labelContinent"), expected)
    }

    // Each mode and level at both factors.
    function test_states_data() {
        const states = [
            { state: "manual-index0", props: { serverType: "manual" } },
            { state: "manual-searching", props: { serverType: "manual" }, search: "a" },
            { state: "auto-continents", props: { serverType: "auto",
                                                 availableFsRegionsContinents: test.continentEntries,
                                                 continentFiltered: test.continentEntries } },
            { state: "auto-regions", props: { serverType: "auto", availableFsRegionsContinents: test.regionEntries,
                                              continentFiltered: test.regionEntries } },
            { state: "auto-searching", props: { serverType: "auto",
                                                availableFsRegionsContinents: test.continentEntries,
                                                continentFiltered: test.continentEntries }, search: "a" },
            { state: "auto-no-results", props: { serverType: "auto",
                                                 availableFsRegionsContinents: test.continentEntries,
                                                 continentFiltered: test.continentEntries }, search: "<zz>" },
            { state: "community", props: { serverType: "community", continents: test.communityServers } },
            { state: "community-searching", props: { serverType: "community", continents: test.communityServers },
              search: "b" },
            { state: "manual-index1", props: { serverType: "manual" }, open: "Europe" },
            { state: "auto-index2", grouped: true, props: { serverType: "auto",
                                                            availableFsRegionsContinents: test.regionEntries,
                                                            continentFiltered: [test.regionEntries[0]] },
              open: "Europe" }
        ]
        const rows = []
        for (const factor of [1, 0.75]) {
            for (const state of states)
                rows.push(Object.assign({ tag: state.state + " " + factor, factor: factor }, state))
        }
        return rows
    }

    function test_states(row) {
        main.resizeAspectRatio = row.factor
        GamePageController.groupRegionsByContinent = !!row.grouped
        const dropdown = make(row.props)
        if (row.open)
            mouseClick(rowWith(dropdown, "continentsListView", "rectContinent", "labelContinent", row.open))
        if (row.search)
            typeSearch(dropdown, row.search)
        screenshot(dropdown, row.state)
    }
}
