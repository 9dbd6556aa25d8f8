import QtQuick
import QtTest
import corvane 1.0

// The window-size box: it opens on the stored size, a pick sets the factor,
// stores the row and confirms, and its sizes follow the factor.
HarnessTestCase {
    id: test
    name: "ComboBoxWindowSize"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Component {
        id: boxComponent
        ComboBoxWindowSize {
            x: 40
            y: 40
            width: 250 * resizeAspectRatio
            height: 48 * resizeAspectRatio
        }
    }

    function init() {
        AppController.applicationWindowSize = -1
        AppController.clearCalls()
        main.toastCalls = []
        main.animateFactor = false
        main.resizeAspectRatio = 1
    }

    function cleanup() {
        main.animateFactor = false
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
    }

    function openList(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryVerify(() => list.itemAtIndex(1) !== null)
        return list
    }

    function test_opensOnTheStoredSize_data() {
        return [
            { tag: "none chosen", stored: -1, index: -1, value: "", marked: [false, false] },
            { tag: "large", stored: 0, index: 0, value: "(1440 x 810)", marked: [true, false] },
            { tag: "small", stored: 1, index: 1, value: "(1080 x 608)", marked: [false, true] }
        ]
    }

    function test_opensOnTheStoredSize(row) {
        AppController.applicationWindowSize = row.stored
        const box = createTemporaryObject(boxComponent, main.contentItem)
        compare(box.currentIndex, row.index)
        compare(findChild(box.contentItem, "valueText").text, row.value)
        verify(findChild(box.contentItem, "leadingGlyph").visible)
        const list = openList(box)
        for (let i = 0; i < 2; ++i) {
            const item = list.itemAtIndex(i)
            compare(findChild(item, "checkMark").visible, row.marked[i])
            compare(item.background.color, Qt.color(row.marked[i] ? "#0A4631" : "#191D24"))
        }
        compare(main.toastCalls, [])
    }

    // A language switch makes the list anew; the box still shows the stored size.
    function test_keepsTheStoredSizeAcrossALanguageSwitch() {
        AppController.applicationWindowSize = 1
        const box = createTemporaryObject(boxComponent, main.contentItem)
        compare(box.currentIndex, 1)
        AppController.applicationLanguage = "pt_BR"
        compare(box.currentIndex, 1)
        compare(findChild(box.contentItem, "valueText").text, "(1080 x 608)")
        AppController.applicationLanguage = "en_US"
        compare(box.currentIndex, 1)
        compare(main.toastCalls, [])
    }

    // Every pick, also of the current row, runs all three steps.
    function test_picks_data() {
        return [
            { tag: "max", stored: 1, pick: 0, factor: 1 },
            { tag: "min", stored: 0, pick: 1, factor: 0.75 },
            { tag: "current row again", stored: 1, pick: 1, factor: 0.75 }
        ]
    }

    function test_picks(row) {
        for (const animated of [false, true]) {
            AppController.applicationWindowSize = row.stored
            main.resizeAspectRatio = row.stored === 0 ? 1 : 0.75
            main.animateFactor = animated
            main.toastCalls = []
            pickOnce(row, animated)
        }
    }

    function pickOnce(row, animated) {
        const box = createTemporaryObject(boxComponent, main.contentItem)
        AppController.clearCalls()
        const list = openList(box)
        mouseClick(list.itemAtIndex(row.pick))
        tryCompare(box.popup, "visible", false)
        tryCompare(main, "resizeAspectRatio", row.factor)
        // With the window's animation the box's width changes after the
        // store, so it shows the picked row.
        if (animated)
            compare(box.currentIndex, row.pick)
        compare(AppController.callCount("setApplicationWindowSize"), 1)
        compare(AppController.applicationWindowSize, row.pick)
        compare(main.toastCalls.length, 1)
        compare(main.toastCalls[0].contentString, "Window Size changed")
        compare(main.toastCalls[0].severity, "success")
        compare(main.toastCalls[0].autohideTimeoutSec, 4)
        compare(main.toastCalls[0].isSnackBar, true)
        box.destroy()
    }

    function test_sizes_data() {
        return [
            { tag: "factor 1", factor: 1, row: 48, text: 14, glyph: 20, list: 96 },
            { tag: "factor 0.75", factor: 0.75, row: 36, text: 12, glyph: 15, list: 72 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationWindowSize = 0
        const box = createTemporaryObject(boxComponent, main.contentItem)
        compare(findChild(box.contentItem, "valueText").font.pixelSize, row.text)
        compare(findChild(box.contentItem, "leadingGlyph").font.pixelSize, row.glyph)
        compare(box.indicator.font.pixelSize, row.glyph)
        const list = openList(box)
        compare(box.popup.height, row.list)
        compare(list.itemAtIndex(0).height, row.row)
        compare(findChild(list.itemAtIndex(0), "rowText").font.pixelSize, row.text)
    }

    // A second box takes a pick made through the first once its width
    // follows the new factor.
    function test_secondInstanceFollowsOnResize() {
        main.animateFactor = true
        AppController.applicationWindowSize = 0
        const first = createTemporaryObject(boxComponent, main.contentItem)
        const second = createTemporaryObject(boxComponent, main.contentItem, { y: 200 })
        const list = openList(first)
        mouseClick(list.itemAtIndex(1))
        tryCompare(first.popup, "visible", false)
        tryCompare(main, "resizeAspectRatio", 0.75)
        compare(second.currentIndex, 1)
    }
}
