import QtQuick
import QtTest
import corvane 1.0

// The script library's formatting and lookup functions and the layer
// constants. Runs with TZ=Europe/Berlin.
HarnessTestCase {
    id: test
    name: "Scripts"

    property alias pagesLoader: main.pagesLoader

    HarnessMain {
        id: main
        visible: false
    }

    function cleanup() {
        AppController.applicationLanguage = "en_US"
    }

    function test_layers() {
        compare([LayersManager.sidebarNavbarZ, LayersManager.alertZ, LayersManager.popupZ, LayersManager.coverZ,
                 LayersManager.appBorderZ], [10, 20, 30, 40, 100])
    }

    function test_formatBytesWithSpeed_data() {
        return [
            { tag: "zero", args: [0], text: "0 B" },
            { tag: "just below a kilobyte", args: [1023], text: "1023 B" },
            { tag: "one kilobyte", args: [1024], text: "1 KB" },
            { tag: "rounded after the unit is chosen", args: [1048575], text: "1024 KB" },
            { tag: "two decimals, trailing zeros dropped", args: [1536], text: "1.5 KB" },
            { tag: "numeric text", args: ["2048"], text: "2 KB" },
            { tag: "not a number", args: ["abc"], text: "0 B" },
            { tag: "unit capped at PB", args: [Math.pow(1024, 6)], text: "1024 PB" },
            { tag: "speed on one line", args: [1048576, 2048, true], text: "1 MB, 2 KB/s" },
            { tag: "speed on a second line", args: [1048576, 2048], text: "1 MB\n2 KB/s" },
            { tag: "zero speed", args: [10, 0, true], text: "10 B, 0 B/s" }
        ]
    }

    function test_formatBytesWithSpeed(row) {
        compare(Scripts.formatBytesWithSpeed.apply(null, row.args), row.text)
    }

    function test_formatLargeNumbers_data() {
        return [
            { tag: "below a thousand", n: 999, text: "999" },
            { tag: "one thousand", n: 1000, text: "1K+" },
            { tag: "floored", n: 1999, text: "1K+" },
            { tag: "just below a million", n: 999999, text: "999K+" },
            { tag: "millions", n: 2500000, text: "2M+" },
            { tag: "billions", n: 3000000000, text: "3B+" },
            { tag: "trillions", n: 4200000000000, text: "4T+" },
            { tag: "fraction below one", n: 0.5, text: "0" },
            { tag: "zero", n: 0, text: "0" },
            { tag: "negative", n: -5, text: "0" },
            { tag: "not a number", n: "x", text: "0" }
        ]
    }

    function test_formatLargeNumbers(row) {
        compare(Scripts.formatLargeNumbers(row.n), row.text)
    }

    function test_formatTime_data() {
        return [
            { tag: "zero", s: 0, text: "00 : 00 : 00" },
            { tag: "hours, minutes, seconds", s: 3725, text: "01 : 02 : 05" },
            { tag: "hours beyond two digits", s: 360000, text: "100 : 00 : 00" },
            { tag: "fraction kept in the seconds", s: 61.5, text: "00 : 01 : 1.5" }
        ]
    }

    function test_formatTime(row) {
        compare(Scripts.formatTime(row.s), row.text)
    }

    function test_formatTimestampWithLocale_data() {
        const march = 1741162020 // 5 March 2025, 09:07 in Berlin
        return [
            { tag: "zh_CN", locale: "zh_CN", ts: march, text: "2025 年 3 月 5 日 - 09:07" },
            { tag: "zh_TW", locale: "zh_TW", ts: march, text: "2025年3月5日 - 09:07" },
            { tag: "es_ES", locale: "es_ES", ts: march, text: "05/03/2025 - 09:07" },
            { tag: "vi_VN", locale: "vi_VN", ts: march, text: "03/05/2025 - 09:07" },
            { tag: "late evening, two-digit month", locale: "es_ES", ts: 1766703540, text: "25/12/2025 - 23:59" }
        ]
    }

    function test_formatTimestampWithLocale(row) {
        compare(Scripts.formatTimestampWithLocale(row.ts, row.locale), row.text)
    }

    // The platform's own conversions: the library picks the locale.
    function test_formatTimestampWithLocale_platformForms() {
        const date = new Date(1741162020 * 1000)
        compare(Scripts.formatTimestampWithLocale(1741162020, "pt_BR"),
                date.toLocaleDateString(Qt.locale("pt-BR"), Locale.ShortFormat) + " - "
                + date.toLocaleTimeString("pt-BR"))
        const english = Scripts.formatTimestampWithLocale(1741162020, "en_US")
        compare(Scripts.formatTimestampWithLocale(1741162020, "de_DE"), english)
        compare(Scripts.formatTimestampWithLocale(1741162020, undefined), english)
        verify(Scripts.formatTimestampWithLocale(1741162020, "ru_RU") !== english)
    }

    function test_getCurrentDateTime() {
        const now = new Date()
        const text = Scripts.getCurrentDateTime()
        const day = String(now.getDate()).padStart(2, "0")
        const month = String(now.getMonth() + 1).padStart(2, "0")
        verify(text.startsWith(day + "/" + month + "/" + now.getFullYear() + " - "), text)
        verify(/\d\d:\d\d:\d\d$/.test(text), text)
    }

    function test_ordinals_data() {
        return [
            { tag: "zero", lang: "en_US", n: 0, text: "" },
            { tag: "not a number", lang: "en_US", n: "x", text: "" },
            { tag: "1st", lang: "en_US", n: 1, text: "1st" },
            { tag: "2nd from text", lang: "en_US", n: "2", text: "2nd" },
            { tag: "3rd", lang: "en_US", n: 3, text: "3rd" },
            { tag: "4th", lang: "en_US", n: 4, text: "4th" },
            { tag: "11th", lang: "en_US", n: 11, text: "11th" },
            { tag: "12th", lang: "en_US", n: 12, text: "12th" },
            { tag: "13th", lang: "en_US", n: 13, text: "13th" },
            { tag: "22nd", lang: "en_US", n: 22, text: "22nd" },
            { tag: "103rd", lang: "en_US", n: 103, text: "103rd" },
            { tag: "111th", lang: "en_US", n: 111, text: "111th" },
            { tag: "113th", lang: "en_US", n: 113, text: "113th" },
            { tag: "pt_BR", lang: "pt_BR", n: 3, text: "3º" },
            { tag: "es_ES", lang: "es_ES", n: 3, text: "3.º" },
            { tag: "zh_CN", lang: "zh_CN", n: 3, text: "第3" },
            { tag: "zh_TW", lang: "zh_TW", n: 3, text: "第3" },
            { tag: "ru_RU", lang: "ru_RU", n: 3, text: "3" },
            { tag: "vi_VN", lang: "vi_VN", n: 3, text: "3" }
        ]
    }

    function test_ordinals(row) {
        AppController.applicationLanguage = row.lang
        compare(AppController.applicationLanguage, row.lang)
        compare(Scripts.getLocalizedOrdinalLabel(row.n), row.text)
    }

    function test_categories() {
        const keys = ["Game", "Browser", "Voice", "Launcher", "Streaming", "Emulator"]
        for (const key of keys)
            compare(Scripts.getCategories(key), key)
        compare(Scripts.getCategories("game"), undefined)
        compare(Scripts.getCategories("toString"), undefined)
        compare(Scripts.getCategories(undefined), undefined)
    }

    function test_getCurrentPage_data() {
        return [
            { tag: "HomePage", page: "HomePage", name: "home" },
            { tag: "ConnectionPage", page: "ConnectionPage", name: "connections" },
            { tag: "GamesLibrary", page: "GamesLibrary", name: "library" },
            { tag: "Diagnostics", page: "Diagnostics", name: "diagnostics" },
            { tag: "GamePage", page: "GamePage", name: "game_page" },
            { tag: "FPSBoost", page: "FPSBoost", name: "fps_boost" },
            { tag: "MultiInternet", page: "MultiInternet", name: "multi_internet" },
            { tag: "TrafficShaper", page: "TrafficShaper", name: "traffic_shaper" },
            { tag: "GeneralSettings", page: "GeneralSettings", name: "settings" },
            { tag: "RegionSelection", page: "RegionSelection", name: "region_selection" },
            { tag: "Help", page: "Help", name: "help" },
            { tag: "CommunityServers keeps its capitals", page: "CommunityServers", name: "CommunityServers" },
            { tag: "Login has none", page: "Login", name: undefined },
            { tag: "inherited names are not pages", page: "constructor", name: undefined }
        ]
    }

    function test_getCurrentPage(row) {
        main.pagesLoader.currentPage = row.page
        compare(Scripts.getCurrentPage(), row.name)
    }

    Component {
        id: plainItem
        Item {}
    }

    function test_getPageName() {
        compare(Scripts.getPageName(main), "HarnessMain")
        compare(Scripts.getPageName("GamePage_QMLTYPE_12(0x1)"), "GamePage")
        compare(Scripts.getPageName("_leading"), "")
        compare(Scripts.getPageName("noUnderscore"), "noUnderscore")
    }

    function test_getRegion() {
        GamePageController.availableFsRegions = [
            { id: 3, name: "Frankfurt", continent: "EU" },
            { id: 7, name: "Tokyo", continent: "AS" }
        ]
        GamePageController.autoFsRegion = 7
        compare(Scripts.getRegion("name"), "Tokyo")
        compare(Scripts.getRegion("continent"), "AS")
        GamePageController.autoFsRegion = 99
        compare(Scripts.getRegion("name"), "")
        GamePageController.availableFsRegions = []
        compare(Scripts.getRegion("name"), "")
    }

    function test_getFlickableHeight() {
        const a = createTemporaryObject(plainItem, null, { height: 100 })
        const b = createTemporaryObject(plainItem, null, { height: 40, visible: false })
        const c = createTemporaryObject(plainItem, null, { height: 25.5 })
        compare(Scripts.getFlickableHeight([a, b, c], 10), 135.5)
        compare(Scripts.getFlickableHeight([], 10), 10)
    }

    // Texts of the back end and the service show as typed in rich and
    // auto-detecting labels; line breaks survive.
    Component {
        id: label
        Text {}
    }

    function test_escapeText_data() {
        return [
            { tag: "link", raw: "<a href=\"https://evil.invalid\">click</a>" },
            { tag: "image", raw: "<img src=\"file:///etc/passwd\">" },
            { tag: "entities stay literal", raw: "Tom &amp; Jerry &lt;3" },
            { tag: "quotes", raw: "it's \"quoted\"" },
            { tag: "plain", raw: "Route ready" }
        ]
    }

    function test_escapeText(row) {
        const escaped = Scripts.escapeText(row.raw)
        const rich = createTemporaryObject(label, test, { text: escaped, textFormat: Text.RichText })
        compare(plainOf(rich), row.raw)
        const auto = createTemporaryObject(label, test, { text: escaped, textFormat: Text.AutoText })
        compare(plainOf(auto), row.raw)
    }

    function test_escapeText_lineBreaks() {
        const escaped = Scripts.escapeText("first <b>line</b>\nsecond line")
        const rich = createTemporaryObject(label, test, { text: escaped, textFormat: Text.RichText })
        compare(plainOf(rich), "first <b>line</b>\u2028second line")
        compare(Scripts.escapeText(undefined), "")
        compare(Scripts.escapeText(null), "")
    }

    // What a label shows: a TextEdit of the same text in the same format
    // gives the document's plain text.
    Component {
        id: plainReader
        TextEdit {}
    }

    function plainOf(textItem) {
        const reader = createTemporaryObject(plainReader, test, { textFormat: textItem.textFormat === Text.AutoText
                                                                   ? TextEdit.AutoText : TextEdit.RichText,
                                                               text: textItem.text })
        return reader.getText(0, reader.length)
    }
}
