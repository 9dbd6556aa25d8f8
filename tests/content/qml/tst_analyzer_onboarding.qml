import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The network analyzer's onboarding carousel: its only ways out, what
// "Don't show again" stores, the page list and footer following the page,
// the hint signal, every showing starting afresh, sizes at both factors and
// the illustrations per language.
HarnessTestCase {
    id: test
    name: "AnalyzerOnboarding"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    property var events: []

    Component {
        id: modalComponent
        ModalOnboarding {
            onChangeHintIconVisibility: value => test.events = test.events.concat(["hint " + value + " opened " + opened])
            onClosed: test.events = test.events.concat(["closed"])
        }
    }

    function init() {
        OnBoardingController.skipShowOnboardingCarousel = false
        OnBoardingController.firstOnboardingCarouselUsage = true
        OnBoardingController.clearCalls()
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        main.overlay = false
        main.resizeAspectRatio = 1
        events = []
    }

    function open() {
        const modal = createTemporaryObject(modalComponent, test)
        verify(modal)
        modal.open()
        tryCompare(modal, "opened", true)
        verify(main.overlay)
        return modal
    }

    function part(modal, name) {
        const found = findChild(modal.background, name)
        verify(found, name)
        return found
    }

    function footer(modal) {
        return { counter: part(modal, "counterText").text, next: part(modal, "nextButtonText").text,
                 glyph: part(modal, "nextIconButton").text, later: part(modal, "viewLaterText").visible,
                 box: part(modal, "dontShowAgainBox").visible }
    }

    function next(modal) {
        mouseClick(part(modal, "nextButton"))
    }

    function goToLastPage(modal) {
        for (let i = 0; i < 3; ++i)
            next(modal)
        compare(part(modal, "counterText").text, "4/4")
    }

    function test_pagesAndFooter() {
        const modal = open()
        const expected = [
            { counter: "1/4", next: "Next", glyph: "\uf061", later: true, box: false },
            { counter: "2/4", next: "Next", glyph: "\uf061", later: false, box: false },
            { counter: "3/4", next: "Next", glyph: "\uf061", later: false, box: false },
            { counter: "4/4", next: "Got it!", glyph: "\uf59c", later: false, box: true }
        ]
        for (let i = 0; i < 4; ++i) {
            compare(footer(modal), expected[i], "page " + (i + 1))
            compare(part(modal, "stackRightOnboarding").currentIndex, i)
            compare([0, 1, 2, 3].map(e => part(modal, "entryText" + e).selected), [0, 1, 2, 3].map(e => e === i))
            if (i < 3)
                next(modal)
        }
        compare([0, 1, 2, 3].map(e => part(modal, "entryText" + e).text),
                ["Get to know", "Scanner", "Real-time", "Ping check"])
    }

    function test_escapeAndOutsideDoNothing() {
        const modal = open()
        next(modal)
        mouseClick(test, 3, 3)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(modal.opened)
        compare(part(modal, "counterText").text, "2/4")
        compare(part(modal, "viewLaterText").visible, false, "no way out on page 2 but on or back")
    }

    function test_entriesJump() {
        const modal = open()
        mouseClick(part(modal, "entryText3"))
        compare(footer(modal), { counter: "4/4", next: "Got it!", glyph: "\uf59c", later: false, box: true })
        verify(part(modal, "entryText3").selected)
        mouseClick(part(modal, "entryText0"))
        compare(footer(modal), { counter: "1/4", next: "Next", glyph: "\uf061", later: true, box: false })
        mouseClick(part(modal, "entryText0"))
        compare(part(modal, "counterText").text, "1/4", "the current page's entry changes nothing")
    }

    function test_finishing_data() {
        return [
            { tag: "ticked, flag false: stores true", flag: false, untick: false, writes: [true], stored: true },
            { tag: "ticked, flag true: writes nothing", flag: true, untick: false, writes: [], stored: true },
            { tag: "cleared, flag true: stores false", flag: true, untick: true, writes: [false], stored: false },
            { tag: "cleared, flag false: writes nothing", flag: false, untick: true, writes: [], stored: false }
        ]
    }

    function test_finishing(row) {
        OnBoardingController.skipShowOnboardingCarousel = row.flag
        OnBoardingController.clearCalls()
        const modal = open()
        goToLastPage(modal)
        const box = part(modal, "dontShowAgainBox")
        verify(box.checked, "ticked on every showing")
        if (row.untick)
            mouseClick(box)
        compare(box.checked, !row.untick)
        compare(OnBoardingController.calls.length, 0, "nothing is stored before \"Got it!\"")
        next(modal)
        tryCompare(modal, "visible", false)
        compare(OnBoardingController.calls.filter(c => c.name === "setSkipShowOnboardingCarousel").map(c => c.args[0]),
                row.writes)
        compare(OnBoardingController.skipShowOnboardingCarousel, row.stored)
        verify(!main.overlay)
    }

    function test_boxTextToggles() {
        const modal = open()
        goToLastPage(modal)
        const box = part(modal, "dontShowAgainBox")
        mouseClick(findChild(box, "dontShowAgainText"))
        verify(!box.checked)
        mouseClick(findChild(box, "dontShowAgainText"))
        verify(box.checked)
    }

    function test_hintSignal_data() {
        return [
            // The dialog has no exit transition: told to close, it has closed.
            { tag: "first carousel use", first: true, events: ["closed", "hint true opened false"] },
            { tag: "later use", first: false, events: ["closed"] }
        ]
    }

    function test_hintSignal(row) {
        OnBoardingController.firstOnboardingCarouselUsage = row.first
        const modal = open()
        goToLastPage(modal)
        next(modal)
        tryCompare(modal, "visible", false)
        compare(events, row.events)
    }

    function test_viewLater_data() {
        return [
            { tag: "flag set: cleared", flag: true, writes: [false] },
            { tag: "flag clear: nothing written", flag: false, writes: [] }
        ]
    }

    function test_viewLater(row) {
        OnBoardingController.skipShowOnboardingCarousel = row.flag
        OnBoardingController.clearCalls()
        const modal = open()
        mouseClick(part(modal, "viewLaterText"))
        tryCompare(modal, "visible", false)
        compare(OnBoardingController.calls.map(c => c.args[0]), row.writes)
        verify(!OnBoardingController.skipShowOnboardingCarousel)
        compare(events, ["closed"], "no hint")
        verify(!main.overlay)
    }

    function test_everyShowingStartsAfresh() {
        let modal = open()
        goToLastPage(modal)
        mouseClick(part(modal, "dontShowAgainBox"))
        modal.close()
        tryCompare(modal, "visible", false)
        modal.destroy()
        modal = open()
        compare(part(modal, "counterText").text, "1/4")
        verify(part(modal, "dontShowAgainBox").checked)
    }

    function test_sizes_data() {
        return [
            { tag: "factor 1", factor: 1, width: 720, height: 480, small: 14, label: 16, line: 16 },
            { tag: "factor 0.75", factor: 0.75, width: 540, height: 360, small: 12, label: 12, line: 14 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const modal = open()
        compare(modal.width, row.width)
        compare(modal.height, row.height)
        compare(part(modal, "counterText").font.pixelSize, row.small)
        compare(part(modal, "viewLaterText").font.pixelSize, row.small)
        compare(part(modal, "entryText0").font.pixelSize, row.small)
        compare(part(modal, "nextIconButton").font.pixelSize, row.small)
        compare(part(modal, "nextButtonText").font.pixelSize, row.label)
        compare(findChild(part(modal, "onboardingPage0"), "pageLine").font.pixelSize, row.line)
        fuzzyCompare(part(modal, "descriptionLeftOnboarding").width, 0.29 * row.width, 0.001)
    }

    function illustrations(modal) {
        return [0, 1, 2, 3].map(i => findChild(part(modal, "onboardingPage" + i), "illustration"))
    }

    function test_illustrations_data() {
        return [
            { tag: "en_US", language: "en_US" },
            { tag: "zh_TW", language: "zh_TW" },
            // Drawn in the picker's seven languages only: the others show
            // the English pictures.
            { tag: "de_DE has none", language: "de_DE", pictures: "en_US" },
            { tag: "ar_SA has none", language: "ar_SA", pictures: "en_US" }
        ]
    }

    function test_illustrations(row) {
        AppController.applicationLanguage = row.language
        const modal = open()
        const images = illustrations(modal)
        compare(images.map(image => image.source.toString()),
                ["get_to_know_", "scanner_", "real_time_", "ping_check_"].map(
                    subject => "qrc:/qt/qml/corvane/content/assets/images/diagnosticOnboarding/" + subject
                               + (row.pictures || row.language) + ".png"))
        for (const image of images)
            tryCompare(image, "status", Image.Ready)
        // The page's lines show whatever the picture does.
        compare(findChild(part(modal, "onboardingPage0"), "pageLine").visible, true)
    }

    function test_pageLines() {
        const modal = open()
        const stack = part(modal, "stackRightOnboarding")
        compare(stack.networkAnalyzerData.map(page => page.subject),
                ["get_to_know_", "scanner_", "real_time_", "ping_check_"])
        const realTime = stack.networkAnalyzerData[2].textAux
        compare(realTime[0],
                "Can your <font color='#EBECED'>internet </font> plan <font color='#EBECED'>keep up with your\u00a0gaming </font>?")
        compare(realTime[1],
                "Not sure <font color='#EBECED'>what affects </font> your connection <font color='#EBECED'> in different\u00a0activities</font>?")
        for (const page of stack.networkAnalyzerData)
            compare(page.textAux.length, 2)
    }
}
