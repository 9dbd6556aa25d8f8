import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."
import AppsModel 1.0
import "../fixtures/scanner/Records.js" as Records

// The home page, the game page and the scanner's results page in the real
// main window at its smallest size, in Chinese and in Russian: no text is
// left in English (the names and data the pages show aside, and the words
// the catalogue's own translations keep) and no character draws as a box.
// Each screen is saved to build/screenshots/Language-<page>-<locale>.png.
HarnessTestCase {
    id: test
    name: "LanguageScreens"

    Component {
        id: mainComponent
        Main {}
    }

    // Everything the fixtures feed the pages: names and data, shown as they
    // come in every language.
    readonly property var apps: [{ id: 42, name: "Fortress Arena", category: "Game" },
                                 { id: 43, name: "Skyline Racer", category: "Game" }]
    readonly property var routes: [{ id: 1 }, { id: 2 }]
    readonly property var gameData: { "appId": 42, "gameName": "Fortress Arena", "category": "Game" }

    // Texts that a page shows in one language on purpose, and the product.
    readonly property var fixedWords: ["Corvane", "Overlay", "Beta", "Failed", "Tutorial", "Game", "Filter",
                                       "Region", "Select", "Discord", "Windows"]

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function words(text) {
        const plain = String(text).replace(/<[^>]*>/g, " ").replace(/&[A-Za-z]+;|&#[0-9]+;/g, " ")
        return plain.match(/[A-Za-z][A-Za-z'’]*[A-Za-z]/g) || []
    }

    // Lower-cased words a text may keep in `locale`.
    function allowedWords(locale) {
        const allowed = {}
        const add = text => words(text).forEach(word => allowed[word.toLowerCase()] = true)
        const catalogue = Harness.catalogue(locale)
        for (const source in catalogue)
            catalogue[source].forEach(add)
        fixedWords.forEach(add)
        add(JSON.stringify(apps))
        add(JSON.stringify(Records.fullReport(1700000000)))
        add(JSON.stringify(ProfileController.ispContractName))
        return allowed
    }

    function shownTexts(root) {
        const found = []
        function walk(item) {
            if (!item || !item.visible || item.opacity === 0)
                return
            if (typeof item.text === "string" && item.font !== undefined && item.contentWidth !== undefined) {
                // A rich text edit's `text` is its HTML document: take what it shows.
                const shown = typeof item.getText === "function" ? item.getText(0, item.length) : item.text
                const text = shown !== "" ? shown : (item.placeholderText || "")
                if (text !== "")
                    found.push({ item: item, text: text })
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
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

    function init() {
        AppController.applicationLanguage = "en_US"
        AppController.remoteBannersJson = "[]"
        AppController.homepageNewsblogJson = ""
        AppController.corvaneStatsJson = JSON.stringify({ applicationCountOfAddedInLastMonth: 120,
                                                          applicationCount: 1500, connectionsCountInLastWeek: 9000 })
        AppsFixture.load(test.apps)
        ScannerController.reset()
        ScannerController.history = [Records.fullReport(1700000000)]
        GamePageController.resetChoice()
        GamePageController.autoFsContinent = "EU"
        GamePageController.appEnabled = true
        GamePageController.hasRoute = true
        GamePageController.fsAvailable = true
        GamePageController.canApplyRoutes = true
        GamePageController.routes = test.routes
        GamePageController.supportsOverlay = true
        GamePageController.appSessionTime = "00:12"
    }

    function cleanup() {
        AppController.applicationLanguage = "en_US"
        LoginController.devMode = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        ScannerController.reset()
        GamePageController.resetChoice()
    }

    function test_screens_data() {
        const rows = []
        for (const locale of ["zh_CN", "ru_RU"]) {
            rows.push({ tag: "HomePage " + locale, locale: locale, page: "HomePage",
                        source: "views/HomePage/HomePage.qml" })
            rows.push({ tag: "GamePage " + locale, locale: locale, page: "GamePage",
                        source: "views/GamePage/GamePage.qml", data: test.gameData })
            rows.push({ tag: "ScannerResults " + locale, locale: locale, page: "Diagnostics",
                        source: "views/ConnectionDiagnostics/Diagnostics.qml", shot: "ScannerResults" })
        }
        return rows
    }

    function test_screens(row) {
        AppController.applicationLanguage = row.locale
        compare(AppController.applicationLanguage, row.locale)
        const main = makeMain()
        const pages = child(main.contentItem, "pagesLoader")
        pages.navigate(row.source, row.page, row.data)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === row.page)
        if (row.page === "HomePage")
            tryCompare(child(pages.item, "belowFold"), "status", Loader.Ready)
        if (row.page === "Diagnostics")
            tryVerify(() => child(pages.item, "resultsPageRect").visible)
        wait(500)
        waitForRendering(main.contentItem)
        verify(Harness.saveScreenshot(main.contentItem, "Language-" + (row.shot || row.page) + "-" + row.locale))

        const allowed = allowedWords(row.locale)
        const english = []
        const boxes = []
        for (const entry of shownTexts(main.contentItem)) {
            const left = words(entry.text).filter(word => !allowed[word.toLowerCase()]
                                                           && !/^[A-Z0-9]{2,5}$/.test(word))
            if (left.length > 0)
                english.push("\"" + entry.text + "\" (" + left.join(" ") + ")")
            const missing = Harness.missingGlyphs(entry.item, entry.text)
            if (missing !== "")
                boxes.push("\"" + entry.text + "\" (" + missing + ")")
        }
        // One line each: the failure message alone is cut short.
        boxes.forEach(line => console.info("drawn as boxes: " + line))
        english.forEach(line => console.info("in English: " + line))
        verify(boxes.length === 0, "drawn as boxes: " + boxes.join("; "))
        verify(english.length === 0, english.length + " text(s) in English: " + english.join("; "))
    }
}
