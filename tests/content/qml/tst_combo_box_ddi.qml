import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0
import "fixtures/DiallingCodes.js" as DiallingCodes

// The dialling-code box: its 243 rows in text order, choosing rows (also
// rows that share a code), and its list built only while open.
HarnessTestCase {
    id: test
    name: "ComboBoxDDI"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Component {
        id: boxComponent
        ComboBoxDDI {
            x: 40
            y: 40
        }
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function openList(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryVerify(() => list.count === 243 && list.itemAtIndex(0) !== null)
        return list
    }

    // Scrolls the open list to a row and clicks it.
    function chooseRow(box, index) {
        const list = openList(box)
        list.positionViewAtIndex(index, ListView.Beginning)
        tryVerify(() => list.itemAtIndex(index) !== null)
        mouseClick(list.itemAtIndex(index))
        tryCompare(box.popup, "visible", false)
    }

    function test_rowsAreTheListInTextOrder() {
        const box = createTemporaryObject(boxComponent, main.contentItem)
        compare(box.count, 243)
        const rows = []
        for (let i = 0; i < box.count; ++i)
            rows.push([box.model.get(i).countryCode, box.model.get(i).dialCode])
        compare(rows, DiallingCodes.rows)
        const codes = new Set()
        for (let i = 1; i < rows.length; ++i) {
            const [country, code] = rows[i]
            const [lastCountry, lastCode] = rows[i - 1]
            verify(lastCode < code || (lastCode === code && lastCountry < country),
                   rows[i - 1] + " before " + rows[i])
            verify(/^\+\d{1,4}$/.test(code), code)
            verify(!codes.has(country), country + " once")
            codes.add(country)
        }
        for (const [country] of rows)
            verify(Harness.resourceExists(":/qt/qml/corvane/content/assets/images/flags/" + country + ".png"), country)
    }

    function test_newBoxStartsOnTheFirstRow() {
        const box = createTemporaryObject(boxComponent, main.contentItem)
        compare(box.currentIndex, 0)
        compare(box.currentText, "+1")
        compare(findChild(box.contentItem, "languageIconSelected").source,
                "qrc:/qt/qml/corvane/content/assets/images/flags/CA.png")
        compare(box.width, 102)
        compare(box.height, 48)
    }

    function test_choose_data() {
        const index = country => DiallingCodes.rows.findIndex(row => row[0] === country)
        return [
            { tag: "BS", country: "BS", index: index("BS"), code: "+1242" },
            { tag: "GB", country: "GB", index: index("GB"), code: "+44" },
            { tag: "JE shares +44, told apart by index", country: "JE", index: index("JE"), code: "+44" },
            { tag: "last row", country: "UZ", index: 242, code: "+998" }
        ]
    }

    function test_choose(row) {
        const box = createTemporaryObject(boxComponent, main.contentItem)
        const spy = createTemporaryObject(spyComponent, test, { target: box, signalName: "activated" })
        chooseRow(box, row.index)
        compare(box.currentIndex, row.index)
        compare(box.currentText, row.code)
        compare(box.displayText, row.code)
        compare(findChild(box.contentItem, "languageIconSelected").source,
                "qrc:/qt/qml/corvane/content/assets/images/flags/" + row.country + ".png")
        compare(spy.count, 0, "a pointer choice emits no activated")
        // Reopened, the list starts at its first row again.
        const list = openList(box)
        compare(list.contentY, list.originY)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_list_data() {
        return [
            { tag: "factor 1", factor: 1, rowHeight: 48 },
            { tag: "factor 0.75", factor: 0.75, rowHeight: 36 }
        ]
    }

    // No rows while closed; open, 240 high whatever the box's size, rows
    // by factor, the scroll bar always shown, the box darker.
    function test_list(row) {
        main.resizeAspectRatio = row.factor
        const box = createTemporaryObject(boxComponent, main.contentItem, { width: 200, height: 30 })
        compare(box.popup.contentItem.count, 0)
        const list = openList(box)
        compare(box.popup.width, 102)
        compare(box.popup.height, 240)
        compare(box.popup.y, 30)
        compare(list.itemAtIndex(0).height, row.rowHeight)
        verify(findChild(box.popup.contentItem, "listScrollBar").visible)
        compare(box.background.color, Qt.darker("#111317", 1.2))
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        compare(box.popup.contentItem.count, 0)
    }
}
