import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The game ping history panel: newest first from one read, the provider
// elided with its tool tip, the re-run button's colour and navigation, the
// frame's height for short and long lists, the date per language, and
// names shown as typed.
HarnessTestCase {
    id: test
    name: "HistoryPopup"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    Item {
        id: area
        width: 1100
        height: 760
    }

    Component {
        id: popupComponent
        HistoryPopup {}
    }

    function result(appId, name, isp, timestamp) {
        return { timestamp: timestamp || 1700000000 + appId, appId: appId, appName: name, isp: isp,
                 duration: 6200, servers: [] }
    }

    function init() {
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        AppIconsController.cached = ["image://appicon/11", "image://appicon/12", "image://appicon/13"]
        GamesPingController.recorder.clearCalls()
        main.overlay = false
        main.harnessCalls = []
        main.resizeAspectRatio = 1
    }

    function openPopup(history) {
        GamesPingController.history = history
        const popup = createTemporaryObject(popupComponent, area)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function rows(popup) {
        const view = findChild(popup.contentItem, "historyListView")
        const found = []
        for (let i = 0; i < view.count; ++i)
            found.push(view.itemAtIndex(i))
        return found
    }

    function test_newestFirstFromOneRead() {
        const popup = openPopup([result(11, "Alpha", "ISP A"), result(12, "Bravo", "ISP B"), result(13, "Charlie", "ISP C")])
        compare(rows(popup).map(row => plainOf(findChild(row, "gameNameText"))), ["Charlie", "Bravo", "Alpha"])
        compare(GamesPingController.recorder.callCount("getHistory"), 1)
        // A run saved while the panel is open does not show.
        GamesPingController.history = [result(12, "Bravo", "ISP B"), result(13, "Charlie", "ISP C"),
                                        result(11, "Alpha", "ISP A")]
        compare(rows(popup).length, 3)
        compare(plainOf(findChild(rows(popup)[0], "gameNameText")), "Charlie")
        compare(GamesPingController.recorder.callCount("getHistory"), 1)
    }

    function test_rowContents() {
        const popup = openPopup([result(12, "Fortress", "ISP One", 1700000000)])
        const row = rows(popup)[0]
        compare(findChild(row, "gameImage").iconSource, "image://appicon/12")
        compare(findChild(row, "gameImage").width, 24)
        compare(findChild(row, "dateText").text,
                "Last result " + Scripts.formatTimestampWithLocale(1700000000, "en_US"))
        compare(plainOf(findChild(row, "ispText")), "ISP One")
        compare(row.height, 36)
    }

    function test_dateFollowsTheLanguage() {
        const popup = openPopup([result(12, "Fortress", "ISP One", 1700000000)])
        AppController.applicationLanguage = "es_ES"
        // 2023-11-14 22:13 UTC is 23:13 in the harness's time zone; the label
        // before the date is translated too.
        const dateText = findChild(rows(popup)[0], "dateText")
        tryVerify(() => dateText.text.endsWith(" 14/11/2023 - 23:13"), 5000, dateText.text)
        verify(!dateText.text.startsWith("Last result"), dateText.text)
    }

    function test_providerElision_data() {
        return [
            { tag: "fits", isp: "ISP One", cut: false },
            { tag: "too long", isp: "A <b>very</b> long provider & co. name ".repeat(8), cut: true },
            { tag: "none", isp: "", cut: false }
        ]
    }

    function test_providerElision(row) {
        const popup = openPopup([result(12, "Fortress", row.isp)])
        const isp = findChild(rows(popup)[0], "ispText")
        compare(isp.truncated, row.cut)
        compare(isp.elide, Text.ElideRight)
        mouseMove(isp, 3, isp.height / 2)
        tryCompare(findChild(isp, "ispToolTip"), "visible", row.cut)
        compare(findChild(isp, "ispHoverHandler").cursorShape, row.cut ? Qt.PointingHandCursor : Qt.ArrowCursor)
        compare(plainOf({ text: findChild(isp, "ispToolTip").title }), row.isp)
        mouseMove(test, 1, 1)
    }

    function test_rerun() {
        main.overlay = true
        const popup = openPopup([result(11, "Alpha", "ISP A"), result(12, "Fortress", "ISP One")])
        const button = findChild(rows(popup)[0], "rerunButton")
        compare([button.width, button.height], [30, 24])
        const glyph = findChild(button, "rerunGlyph")
        compare(glyph.color, Qt.color("#EBECED"))
        mouseMove(button, 15, 12)
        tryCompare(glyph, "color", Qt.color("#EC4046"))
        mouseClick(button)
        compare(main.harnessCalls, [{ name: "navigate",
                                      args: ["../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                                             "ContinentSelection",
                                             { appId: 12, gameName: "Fortress", gameIcon: "image://appicon/12" },
                                             false] }])
        verify(!main.overlay)
        mouseMove(test, 1, 1)
        tryCompare(glyph, "color", Qt.color("#EBECED"))
    }

    function test_closeButton() {
        main.overlay = true
        const popup = openPopup([])
        mouseClick(findChild(popup.contentItem, "closeArea"))
        tryCompare(popup, "visible", false)
        verify(!main.overlay)
    }

    function test_escapeCloses() {
        main.overlay = true
        const popup = openPopup([result(11, "Game One", "ISP")])
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        verify(!main.overlay)
    }

    function test_listHeight_data() {
        const many = []
        for (let i = 0; i < 30; ++i)
            many.push(result(100 + i, "Game " + i, "ISP"))
        return [
            { tag: "empty", history: [], long: false },
            { tag: "short", history: [result(12, "Fortress", "ISP One")], long: false },
            { tag: "long", history: many, long: true }
        ]
    }

    function test_listHeight(row) {
        const popup = openPopup(row.history)
        const view = findChild(popup.contentItem, "historyListView")
        const frame = findChild(popup.contentItem, "historyArea")
        verify(frame.visible)
        if (row.long) {
            compare(view.height, frame.height - 2 * 24)
            verify(view.contentHeight > view.height, "it scrolls inside the frame")
        } else {
            compare(view.height, view.contentHeight)
        }
    }

    function test_namesShowAsTyped() {
        const popup = openPopup([result(12, "<b>Fortress</b> & <i>friends</i>", "Tom's <a href='x'>ISP</a>")])
        const row = rows(popup)[0]
        compare(plainOf(findChild(row, "gameNameText")), "<b>Fortress</b> & <i>friends</i>")
        compare(plainOf(findChild(row, "ispText")), "Tom's <a href='x'>ISP</a>")
    }

    Component {
        id: plainReader
        TextEdit {}
    }

    function plainOf(textItem) {
        const reader = createTemporaryObject(plainReader, test, {
            textFormat: textItem.textFormat === Text.PlainText ? TextEdit.PlainText : TextEdit.AutoText,
            text: textItem.text })
        return reader.getText(0, reader.length)
    }
}
