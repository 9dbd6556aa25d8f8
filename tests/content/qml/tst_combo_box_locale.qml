import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The language box against the real translator switch: it opens on the
// language in effect, a pick switches once and confirms in the new
// language, and a switch that does not take returns the box.
HarnessTestCase {
    id: test
    name: "ComboBoxLocale"

    HarnessMain {
        id: main
    }

    Component {
        id: boxComponent
        ComboBoxLocale {
            x: 40
            y: 40
            width: 220
        }
    }

    function init() {
        AppController.unloadableLanguages = []
        AppController.languageWriteRefused = false
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        AppController.clearCalls()
        main.toastCalls = []
        main.isSnackBarComponentVisible = false
    }

    function cleanupTestCase() {
        AppController.applicationLanguage = "en_US"
    }

    function makeBox(properties) {
        const box = createTemporaryObject(boxComponent, main.contentItem, properties || {})
        AppController.clearCalls()
        return box
    }

    // Opens the list and waits until every row is laid out.
    function openList(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryVerify(() => list.count === 7 && list.itemAtIndex(6) !== null && list.height === list.contentHeight)
        return list
    }

    // Opens the list and clicks the row with this text.
    function pick(box, description) {
        const list = openList(box)
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (row && row.model.description === description) {
                mouseClick(row)
                tryCompare(box.popup, "visible", false)
                return
            }
        }
        fail("no row " + description)
    }

    // Rows whose check mark shows, by locale, while the list is open.
    function markedRows(box) {
        const list = openList(box)
        const marked = []
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (findChild(row, "checkMark").visible)
                marked.push(row.model.acronym)
        }
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        return marked
    }

    function test_opensOnTheLanguageInEffect_data() {
        return [
            { tag: "en_US", language: "en_US", text: "English (EN-US)", index: 0 },
            { tag: "pt_BR", language: "pt_BR", text: "Português (PT-BR)", index: 1 },
            { tag: "a code no row holds", language: "de_DE", text: "English (EN-US)", index: 0, marked: [] }
        ]
    }

    function test_opensOnTheLanguageInEffect(row) {
        AppController.applicationLanguage = row.language
        AppController.clearCalls()
        const box = createTemporaryObject(boxComponent, main.contentItem)
        compare(box.currentIndex, row.index)
        compare(box.displayText, row.text)
        verify(box.initialized)
        compare(box.count, 7)
        compare(AppController.callCount("setApplicationLanguage"), 0)
        compare(main.toastCalls, [])
        compare(markedRows(box), row.marked === undefined ? [row.language] : row.marked)
        if (row.marked !== undefined) {
            // Picking English changes no value: nothing happens.
            pick(box, "English (EN-US)")
            compare(AppController.callCount("setApplicationLanguage"), 0)
            compare(AppController.applicationLanguage, row.language)
        }
    }

    function test_pickSwitchesAndConfirmsInTheNewLanguage() {
        const box = makeBox()
        main.isSnackBarComponentVisible = true
        pick(box, "Español (ES-ES)")
        compare(AppController.callCount("setApplicationLanguage"), 1)
        compare(AppController.lastArgs("setApplicationLanguage"), ["es_ES"])
        compare(AppController.applicationLanguage, "es_ES")
        verify(!main.isSnackBarComponentVisible)
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare(toast.contentString, "Idioma cambiado")
        compare(toast.severity, "success")
        compare(toast.autohideTimeoutSec, 4)
        compare(toast.isSnackBar, true)
        compare(markedRows(box), ["es_ES"])

        pick(box, "Español (ES-ES)")
        compare(AppController.callCount("setApplicationLanguage"), 1, "the current row repeats nothing")
        compare(main.toastCalls.length, 1)
    }

    function test_pageSettingTheIndexSwitchesToo() {
        const box = makeBox()
        box.currentIndex = 3
        compare(AppController.lastArgs("setApplicationLanguage"), ["ru_RU"])
        compare(main.toastCalls.length, 1)
    }

    // A switch through one box moves the other's check marks only.
    function test_instancesAreIndependent() {
        const first = makeBox()
        const second = makeBox({ y: 120 })
        first.currentIndex = 6
        compare(AppController.applicationLanguage, "vi_VN")
        compare(second.currentIndex, 0)
        compare(second.displayText, "English (EN-US)")
        compare(markedRows(second), ["vi_VN"])
        compare(AppController.callCount("setApplicationLanguage"), 1)
    }

    // A catalogue that fails to load: no notice, the box returns to the
    // language in effect, and nothing more is written.
    function test_failedSwitchReturnsTheBox() {
        AppController.applicationLanguage = "pt_BR"
        const box = makeBox()
        AppController.unloadableLanguages = ["zh_TW"]
        main.isSnackBarComponentVisible = true
        box.currentIndex = 5
        compare(AppController.callCount("setApplicationLanguage"), 1)
        compare(AppController.applicationLanguage, "pt_BR")
        compare(box.currentIndex, 1)
        compare(box.displayText, "Português (PT-BR)")
        compare(main.toastCalls, [])
        verify(main.isSnackBarComponentVisible)
    }

    // A switch that took but was not stored: the box and the interface keep
    // the new language, and no notice says it changed.
    function test_unsavedSwitchKeepsTheBoxWithoutTheNotice() {
        const box = makeBox()
        AppController.languageWriteRefused = true
        const failures = AppController.settingWriteFailures
        box.currentIndex = 3
        compare(AppController.settingWriteFailures, failures + 1)
        compare(AppController.applicationLanguage, "ru_RU")
        compare(box.currentIndex, 3)
        compare(markedRows(box), ["ru_RU"])
        compare(main.toastCalls, [])
    }

    // The rows exist only while the list is open; all seven show at once,
    // the highlighted one filled, and the box darkens while open.
    function test_listRows() {
        const box = makeBox()
        compare(box.popup.contentItem.count, 0)
        const list = openList(box)
        compare(box.background.color, Qt.darker("#191D24", 1.2))
        for (let i = 0; i < 7; ++i) {
            const row = list.itemAtIndex(i)
            compare(row.background.color, i === box.highlightedIndex ? Qt.color("#242933") : Qt.color("#191D24"))
        }
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        compare(box.popup.contentItem.count, 0)
        compare(box.background.color, Qt.color("#191D24"))
    }
}
