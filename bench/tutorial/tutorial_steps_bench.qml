import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0
import Rigs 1.0
import "../../tests/content/qml"

// Steps 5 to 8 of the tutorial on the game page, under Xvfb: the time from
// "Next" to the placed mark (each step searches the whole page tree and
// signals every item it passes) against the game page's own creation in
// the same run, alternating one of each per round so the machine's load
// weighs on both alike. Prints the mean milliseconds per step move and per
// page creation and their ratio (goal: at most 0.5).
//
//   bench/tutorial/run_tutorial_steps_bench.sh
TestCase {
    id: bench
    name: "TutorialStepsBench"
    when: windowShown

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    readonly property int rounds: 20
    readonly property string gamePage: "../content/views/GamePage/GamePage.qml"

    HarnessMain {
        id: main
        loadsPages: true
        startsTutorial: true
    }

    function now() {
        return Date.now()
    }

    function engine() {
        const children = main.pagesLoader.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i] && children[i].retryDelay !== undefined)
                return children[i]
        }
        return null
    }

    function test_stepsAgainstPageCreation() {
        verify(Catalogue.load())
        OnBoardingRig.erase()
        OnBoardingRig.restart()
        AppController.proxyRunning = true
        let stepTotal = 0
        let stepCount = 0
        let pageTotal = 0
        for (let round = 0; round < rounds; ++round) {
            // The game page's creation, as the page area makes it.
            main.pagesLoader.sourceComponent = null
            waitForRendering(main.contentItem)
            let t0 = now()
            main.pagesLoader.navigate(gamePage, "bench", { selectAutomatic: false, selectManual: true,
                                                           showDisconnectGame: true })
            waitForRendering(main.contentItem)
            pageTotal += now() - t0

            // Steps 5 to 8 on a page of the same kind.
            OnBoardingController.isOnboardingInProgress = true
            OnBoardingController.step = 4
            main.startTutorial()
            const ftue = engine()
            verify(ftue)
            const mark = findChild(ftue, "markRectangle")
            const placement = findChild(ftue, "placementTimer")
            tryVerify(() => ftue.currentObject !== null && !placement.running)
            waitForRendering(main.contentItem)
            for (let step = 5; step < 8; ++step) {
                t0 = now()
                ftue.incrementIndex()
                while (placement.running)
                    wait(0)
                stepTotal += now() - t0
                stepCount++
                verify(ftue.currentObject === findChild(main.pagesLoader.item, "step" + (step + 1)))
            }
            ftue.finishLater()
            tryVerify(() => engine() === null)
        }
        const stepMean = stepTotal / stepCount
        const pageMean = pageTotal / rounds
        console.log("tutorial step 5->8 move: mean " + stepMean.toFixed(2) + " ms over " + stepCount + " moves")
        console.log("game page creation: mean " + pageMean.toFixed(2) + " ms over " + rounds + " pages")
        const ratio = stepMean / pageMean
        console.log("ratio step/page: " + ratio.toFixed(3) + "; goal: at most 0.5: " + (ratio <= 0.5 ? "PASS" : "MISS"))
    }
}
