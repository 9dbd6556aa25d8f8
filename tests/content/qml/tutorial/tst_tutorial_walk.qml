import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Rigs 1.0
import ".."

// The first-run tutorial over the real pages (their controllers faked) and
// the real onboarding controller over a stored entry: the walk step by
// step, its edge cases (stored steps out of range, late items and the one
// retry, two starts), finishing, putting off and resuming after a restart.
HarnessTestCase {
    id: test
    name: "TutorialWalk"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        loadsPages: true
        startsTutorial: true
    }

    readonly property string connections: "../content/views/ConnectionPage/ConnectionPage.qml"
    readonly property string library: "../content/views/GamesLibrary/GamesLibrary.qml"
    readonly property string gamePage: "../content/views/GamePage/GamePage.qml"
    readonly property string regions: "../content/views/GamePage/RegionSelection.qml"
    readonly property var automaticSet: ({ selectAutomatic: true, selectManual: false, showDisconnectGame: false })
    readonly property var manualSet: ({ selectAutomatic: false, selectManual: true, showDisconnectGame: true })

    Component {
        id: emptyPage
        Item {}
    }

    Component {
        id: itemComponent
        Rectangle { color: "#335577" }
    }

    function initTestCase() {
        verify(Catalogue.load())
    }


    // Counts the emissions of `signal` (with their arguments) until the
    // test ends.
    property var counters: []
    function counter(signal) {
        const c = { count: 0, args: [] }
        c.slot = function() { c.count++; c.args.push(Array.prototype.slice.call(arguments)) }
        signal.connect(c.slot)
        c.signal = signal
        counters.push(c)
        return c
    }
    function dropCounters() {
        for (const c of counters) {
            try { c.signal.disconnect(c.slot) } catch (e) {}
        }
        counters = []
    }

    function init() {
        OnBoardingRig.erase()
        OnBoardingRig.restart()
        AppController.proxyRunning = false
        AppController.startProxyAnswer = true
        AppController.clearCalls()
        main.isTutorialRunning = false
        main.resetRouteSettings = false
        main.resizeAspectRatio = 1
        main.loadsPages = true
        main.pagesLoader.pageStack = []
        main.pagesLoader.sourceComponent = emptyPage
        main.harnessCalls = []
    }

    function cleanup() {
        dropCounters()
        for (const engine of engines())
            engine.destroy()
        tryCompare(test, "engineCount", 0)
        AppController.applicationLanguage = "en_US"
    }

    readonly property int engineCount: engines(main.pagesLoader.children).length
    function engines(children) {
        if (children === undefined)
            children = main.pagesLoader.children
        const list = []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child && child.retryDelay !== undefined)
                list.push(child)
        }
        return list
    }

    function engine() {
        const list = engines()
        compare(list.length, 1, "one tutorial engine")
        return list[0]
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function navigations() {
        return main.harnessCalls.filter(call => call.name === "navigate").map(call => call.args)
    }

    function start() {
        main.startTutorial()
        verify(main.isTutorialRunning)
        return engine()
    }

    // Where the mark must stand around `target`: 5 beyond it on each side,
    // raised to 0 at the page's edges (read when compared: a page just
    // shown may still move the item, and the mark follows it).
    function expectMark(engine, target) {
        const mark = child(engine, "markRectangle")
        const expected = () => {
            const p = main.pagesLoader.item.mapFromItem(target.parent, target.x, target.y)
            return [Math.max(0, p.x - 5), Math.max(0, p.y - 5), target.width + 10, target.height + 10]
        }
        tryVerify(() => JSON.stringify([mark.x, mark.y, mark.width, mark.height]) === JSON.stringify(expected()),
                  3000, "mark " + JSON.stringify([mark.x, mark.y, mark.width, mark.height]) + " around "
                  + JSON.stringify(expected()))
        return mark
    }

    function expectDialogSide(engine, mark, position) {
        const dialog = child(engine, "messageDialog")
        verify(dialog.opened)
        const x = () => position === "left" ? mark.x - dialog.width - 10
                      : position === "right" ? mark.x + mark.width + 10 : mark.x
        const y = () => position === "bottom" ? mark.y + mark.height + 10 : mark.y
        tryVerify(() => dialog.x === x() && dialog.y === y(), 3000,
                  position + ": dialog at " + dialog.x + "," + dialog.y + ", expected " + x() + "," + y())
    }

    // Step entered, its page and the name the sidebar knows it by, the
    // initial properties it was shown with (null: no navigation) and the
    // dialog's side.
    readonly property var walkTable: [
            { tag: "1", page: connections, name: "ConnectionPage", given: automaticSet, position: "bottom" },
            { tag: "2", page: library, name: "GamesLibrary", given: automaticSet, position: "right" },
            { tag: "3", page: gamePage, name: "GamePage", given: automaticSet, position: "bottom" },
            { tag: "4", page: regions, name: "RegionSelection", given: automaticSet, position: "right" },
            { tag: "5", page: gamePage, name: "GamePage", given: automaticSet, position: "left" },
            { tag: "6", page: gamePage, given: null, position: "bottom" },
            { tag: "7", page: gamePage, given: null, position: "left" },
            { tag: "8", page: gamePage, given: null, position: "left" }
    ]

    // One walk from step 1 to step 8 with "Next", checked at each step.
    function test_walk() {
        const ftue = start()
        for (const row of walkTable) {
            checkStep(ftue, row)
            main.harnessCalls = []
            if (Number(row.tag) < 8)
                mouseClick(child(ftue, "nextContainerMousearea"))
        }
        mouseClick(child(ftue, "concludeContainerMousearea"))
        tryCompare(test, "engineCount", 0)
    }

    function checkStep(ftue, data) {
        const n = Number(data.tag)
        compare(ftue.currentIndex, n - 1)
        compare(OnBoardingController.step, n - 1)
        const navs = navigations()
        if (data.given === null) {
            compare(navs.length, 0, "no navigation between steps 5 and 8")
        } else {
            compare(navs.length, 1)
            compare(navs[0][0], data.page)
            compare(navs[0][1], data.name)
            compare(navs[0][2], data.given)
            verify(String(main.pagesLoader.source).endsWith(data.page.replace("../content/", "content/")))
            compare(main.pagesLoader.item.selectAutomatic, data.given.selectAutomatic)
            compare(main.pagesLoader.item.selectManual, data.given.selectManual)
        }
        compare(ftue.props, n >= 5 ? manualSet : automaticSet)
        const target = child(main.pagesLoader.item, "step" + n)
        tryVerify(() => ftue.currentObject === target, 1000, "the step's item is the current object")
        const mark = expectMark(ftue, target)
        expectDialogSide(ftue, mark, data.position)
        // Controls and progress.
        compare(child(ftue, "previousContainer").visible, n > 1)
        compare(child(ftue, "nextContainer").visible, n < 8)
        compare(child(ftue, "concludeContainer").visible, n === 8)
        compare(child(ftue, "linkRow").visible, n < 8)
        compare(child(ftue, "progressStep").value, n / 8)
        compare(String(child(ftue, "progressFill").color), n === 8 ? "#22eba3" : "#f52929")
        compare(child(ftue, "buttonBar").spacing, n > 1 ? 15 : 5)
    }

    function test_backFromFiveShowsTheRegionPageWithTheManualSet() {
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = 4
        const ftue = start()
        compare(navigations()[0][2], manualSet)
        main.harnessCalls = []
        mouseClick(child(ftue, "previousContainerMousearea"))
        compare(navigations(), [[regions, "RegionSelection", manualSet, false]])
        compare(main.pagesLoader.item.selectManual, true)
        compare(ftue.props, automaticSet)
        compare(OnBoardingController.step, 3)
    }

    function test_storedStepOutOfRange_data() {
        return [
            { tag: "9", stored: 9, opened: 7 },
            { tag: "-2", stored: -2, opened: 0 }
        ]
    }

    function test_storedStepOutOfRange(data) {
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = data.stored
        const ftue = start()
        compare(ftue.currentIndex, data.opened)
        compare(OnBoardingController.step, data.opened)
        compare(navigations()[0][0], ftue.items[data.opened].screenUrl)
    }

    function test_startWhenNotInProgressOpensStepOne() {
        OnBoardingController.step = 6
        const ftue = start()
        compare(ftue.currentIndex, 0)
        compare(OnBoardingController.step, 0)
        verify(OnBoardingController.isOnboardingInProgress)
    }

    function test_movesAtTheEndsStayInRange() {
        const ftue = start()
        main.harnessCalls = []
        ftue.decrementIndex()
        compare(ftue.currentIndex, 0)
        compare(OnBoardingController.step, 0)
        compare(navigations().length, 0)
        OnBoardingController.isOnboardingInProgress = true
        ftue.currentIndex = 7
        ftue.incrementIndex()
        compare(ftue.currentIndex, 7)
        compare(OnBoardingController.step, 7)
    }

    function test_proxyStartsOnlyWhenOff() {
        AppController.proxyRunning = true
        const ftue = start()
        ftue.finishLater()
        compare(AppController.callCount("startProxy"), 0)
        tryCompare(test, "engineCount", 0)
        AppController.proxyRunning = false
        start()
        compare(AppController.callCount("startProxy"), 1)
    }

    function test_placementAroundAnItem() {
        main.loadsPages = false
        const ftue = start()
        const item = createTemporaryObject(itemComponent, main.pagesLoader.item,
                                           { x: 2, y: 40, width: 100, height: 30 })
        ftue.currentObject = item
        const mark = child(ftue, "markRectangle")
        tryCompare(mark, "y", 35)
        compare(mark.x, 0)
        compare(mark.width, 110)
        compare(mark.height, 40)
    }

    // The start searches the empty page, fails and arms the one retry.
    function test_itemAddedLate_data() {
        return [
            { tag: "100 ms", delay: 100, framedByRetry: true },
            { tag: "300 ms", delay: 300, framedByRetry: false }
        ]
    }

    function test_itemAddedLate(data) {
        main.loadsPages = false
        const ftue = start()
        const timer = child(ftue, "retryTimer")
        const spy = counter(timer.triggered)
        verify(timer.running)
        compare(ftue.currentObject, null)
        // 100 ms: before the retry (200 ms) runs; 300 ms: after it ran. The
        // order is what counts, so it is awaited rather than timed.
        if (data.framedByRetry) {
            wait(data.delay)
            if (spy.count !== 0)
                skip("the machine was too slow to add the item before the retry")
        } else {
            tryVerify(() => spy.count === 1)
            wait(data.delay - 200)
        }
        const item = createTemporaryObject(itemComponent, main.pagesLoader.item,
                                           { objectName: "step1", x: 20, y: 60, width: 50, height: 20 })
        tryVerify(() => spy.count === 1)
        if (data.framedByRetry) {
            compare(ftue.currentObject, item)
            return
        }
        compare(ftue.currentObject, null)
        wait(300)
        compare(ftue.currentObject, null, "nothing more is tried")
        ftue.decrementIndex()
        compare(ftue.currentObject, item)
        tryCompare(child(ftue, "markRectangle"), "x", 15)
    }


    function test_twoFailedSearchesGiveOneRetry() {
        main.loadsPages = false
        const ftue = start()
        const timer = child(ftue, "retryTimer")
        tryCompare(timer, "running", false, 2000)
        ftue.retryDelay = 300
        const spy = counter(timer.triggered)
        const first = Date.now()
        let fired = 0
        timer.triggered.connect(() => { fired = Date.now() })
        verify(ftue.findChildrenWithRetry(main.pagesLoader.item, "nothing") === null)
        wait(250)
        verify(ftue.findChildrenWithRetry(main.pagesLoader.item, "nothing") === null)
        tryVerify(() => spy.count === 1)
        // Restarted by the second search it would fire 550 ms after the first.
        verify(fired - first < 550, "fired " + (fired - first) + " ms after the first search")
        wait(400)
        compare(spy.count, 1)
    }

    function test_searchSignalsEveryVisitedItem() {
        main.loadsPages = false
        const ftue = start()
        const page = main.pagesLoader.item
        const a = createTemporaryObject(itemComponent, page)
        createTemporaryObject(itemComponent, a)
        const wanted = createTemporaryObject(itemComponent, page, { objectName: "wanted" })
        const spy = counter(main.updateOnBoardingDisableButton)
        compare(ftue.findChildren(page, "wanted"), wanted)
        // a's child and a itself lack the name.
        compare(spy.count, 2)
        compare(spy.args[0][0], true)
    }

    function test_languageFlag_data() {
        return [
            { tag: "zh_CN step 7 at 0.75", language: "zh_CN", index: 6, factor: 0.75, flag: true },
            { tag: "zh_TW", language: "zh_TW", index: 6, factor: 0.75, flag: false },
            { tag: "step 6", language: "zh_CN", index: 5, factor: 0.75, flag: false },
            { tag: "factor 1", language: "zh_CN", index: 6, factor: 1, flag: false }
        ]
    }

    function test_languageFlag(data) {
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = data.index
        main.resizeAspectRatio = data.factor
        AppController.setLanguageCodeOnly(data.language)
        const ftue = start()
        compare(ftue.isChineseLanguageAtStepSevenWithLowResolution, data.flag)
        compare(child(ftue, "explanationLabel").width, data.flag ? 240 : 290)
        compare(child(ftue, "buttonBar").spacing, data.flag ? 5 : 15)
    }

    // Every step at both window factors loads without a warning.
    function test_everyStepAtBothFactors_data() {
        const rows = []
        for (const factor of [1, 0.75]) {
            for (let i = 0; i < 8; ++i)
                rows.push({ tag: "step " + (i + 1) + " at " + factor, index: i, factor: factor })
        }
        return rows
    }

    function test_everyStepAtBothFactors(data) {
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = data.index
        main.resizeAspectRatio = data.factor
        const ftue = start()
        compare(ftue.currentIndex, data.index)
        tryVerify(() => ftue.currentObject !== null, 1000)
        waitForRendering(main.contentItem)
        // Pixel sizes are whole pixels: 16.5 is drawn at 17.
        compare(child(ftue, "toolButtonNext").font.pixelSize, Math.round(22 * data.factor))
        compare(child(ftue, "backIcon").font.pixelSize, Math.round(Math.max(22 * data.factor, 18)))
    }

    function test_twoStartsMakeTwoEngines() {
        main.startTutorial()
        const first = main.pagesLoader.ftueInstance
        main.startTutorial()
        const second = main.pagesLoader.ftueInstance
        verify(first !== second)
        compare(engines().length, 2)
    }

    function test_finish_data() {
        return [
            { tag: "skip", area: "labelSkipMouseArea" },
            { tag: "conclude", area: "concludeContainerMousearea" }
        ]
    }

    function test_finish(data) {
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = data.tag === "conclude" ? 7 : 2
        const ftue = start()
        main.harnessCalls = []
        mouseClick(child(ftue, data.area))
        verify(OnBoardingController.isOnboardingCompleted)
        verify(!OnBoardingController.isOnboardingInProgress)
        verify(!main.isTutorialRunning)
        compare(main.pagesLoader.currentPage, "ConnectionPage")
        compare(navigations(), [["views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", null, false]])
        tryCompare(test, "engineCount", 0)
        compare(OnBoardingController.step, data.tag === "conclude" ? 7 : 2, "the step keeps its value")
    }

    // Put off at step 6, then a restart: a new controller over the same
    // stored entry, and the tab in its resume form resumes at step 6.
    function test_continueLaterAndResumeAfterRestart() {
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = 4
        const ftue = start()
        ftue.incrementIndex()
        compare(OnBoardingController.step, 5)
        mouseClick(child(ftue, "mouseAreaFinishLater"))
        verify(OnBoardingController.isOnboardingInProgress)
        compare(OnBoardingController.step, 5)
        verify(!main.isTutorialRunning)
        compare(main.pagesLoader.currentPage, "ConnectionPage")
        tryCompare(test, "engineCount", 0)
        verify(OnBoardingRig.stored().indexOf("\"step\":5") >= 0, OnBoardingRig.stored())

        OnBoardingRig.restart()
        compare(OnBoardingController.step, 5)
        verify(OnBoardingController.isOnboardingInProgress)
        const tab = createTemporaryObject(tabComponent, main.contentItem)
        verify(child(tab, "resumeColumn").visible)
        verify(!child(tab, "startColumn").visible)
        compare(child(tab, "progressStep").value, 5 / 9)
        main.harnessCalls = []
        mouseClick(child(tab, "toggleMouseArea"), 5, 40)
        tryCompare(child(tab, "rectangleWarning"), "width", 324)
        mouseClick(child(tab, "continueTutorialMouseArea"))
        const resumed = engine()
        compare(resumed.currentIndex, 5)
        compare(navigations()[0][0], gamePage)
        compare(navigations()[0][2], manualSet)
        tryVerify(() => resumed.currentObject === findChild(main.pagesLoader.item, "step6"), 1000)
    }

    Component {
        id: tabComponent
        FTUETooltip {}
    }
}
