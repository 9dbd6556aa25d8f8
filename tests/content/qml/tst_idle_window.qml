import QtQuick
import QtQuick.Window
import QtTest
import corvane 1.0
import Harness 1.0

// The real Root and main window under a real X server, signed in (developer
// mode) against the fakes: on the home page and on each page of the side
// navigation, once the user has left the program alone, nothing loops
// without end and the window draws no frame for 2 s; the tutorial tab's
// blinking dot, which loops while someone looks, starts again at the next
// input and stops while the window is minimized.
HarnessTestCase {
    id: test
    name: "IdleWindow"

    readonly property string moduleRoot: "qrc:/qt/qml/corvane/content/"
    property var rootComponent: Qt.createComponent(moduleRoot + "Root.qml")
    property var root: null

    function initTestCase() {
        LoginController.devMode = true
        AppController.applicationWindowSize = 0
        AppController.generalOnboardingState = 1
        AppController.discordModalShown = true
        AppController.numCommunityServers = 3
        OnBoardingController.diagnosticsOnboardingShown = true
        UserActivity.idleAfter = 300
        compare(rootComponent.status, Component.Ready, rootComponent.errorString())
        root = rootComponent.createObject(null)
        verify(root)
        const main = mainOf()
        main.show()
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the main window is active")
        findChild(main.contentItem, "pagesLoader").navigate("views/HomePage/HomePage.qml", "HomePage")
        tryVerify(() => pages().status === Loader.Ready && pages().currentPage === "HomePage")
    }

    function cleanupTestCase() {
        root.destroy()
        UserActivity.idleAfter = harnessIdleAfter
        LoginController.devMode = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        AppController.discordModalShown = false
        AppController.numCommunityServers = 0
        OnBoardingController.diagnosticsOnboardingShown = false
    }

    function mainOf() { return findChild(root, "main") }
    function pages() { return findChild(mainOf().contentItem, "pagesLoader") }

    function animationsOnly(motion) {
        return motion.filter(line => line.indexOf("Animation") >= 0)
    }

    // Leaves the window alone until the program idles and what was under
    // way when it did has ended, then watches it for 2 s.
    function expectIdle(what) {
        const main = mainOf()
        // Over the top bar's empty middle.
        mouseMove(main.contentItem, main.width / 2, 30)
        tryVerify(() => UserActivity.idle, 5000, "the program idles")
        tryVerify(() => animationsOnly(Harness.endlessMotion(main)).length === 0, 5000,
                  what + ": " + animationsOnly(Harness.endlessMotion(main)).join("; "))
        // A page just opened may still load a picture or two: the window
        // has to stay quiet for 2 s in a row before long.
        let frames = Harness.framesSwapped(main.contentItem)
        let quietSince = Date.now()
        tryVerify(() => {
            const now = Harness.framesSwapped(main.contentItem)
            if (now !== frames) {
                frames = now
                quietSince = Date.now()
            }
            return Date.now() - quietSince >= 2000
        }, 20000, what + " draws while idle; moving: " + Harness.endlessMotion(main, true).join("; "))
    }

    function test_pagesIdle_data() {
        return [
            { tag: "Home", entry: 0 }, { tag: "Connections", entry: 1 }, { tag: "Library", entry: 2 },
            { tag: "Community servers", entry: 3 }, { tag: "Network Analyzer", entry: 4 },
            { tag: "PC Boost", entry: 5 }, { tag: "Multi internet", entry: 6 }, { tag: "Traffic Shaper", entry: 7 },
            { tag: "General Settings", entry: 8 }, { tag: "Help Center", entry: 9 }, { tag: "Profile", entry: -1 }
        ]
    }

    function test_pagesIdle(row) {
        const main = mainOf()
        const entry = row.entry < 0 ? findChild(main.contentItem, "profileItem")
                                    : findChild(main.contentItem, "columnItems").itemAt(row.entry)
        verify(entry && entry.visible, row.tag)
        mouseClick(entry)
        tryVerify(() => pages().status === Loader.Ready)
        expectIdle(row.tag)
    }

    // The tutorial tab's dot blinks again at the next input, and not while
    // the window is minimized, input or not.
    function test_blinkFollowsTheUser() {
        const main = mainOf()
        const dot = findChild(main.contentItem, "blinkRect")
        verify(dot && dot.visible)
        let blink = null
        for (let i = 0; i < dot.resources.length; ++i) {
            if (dot.resources[i].objectName === "blinkAnimation")
                blink = dot.resources[i]
        }
        verify(blink)
        expectIdle("the tab")
        compare(blink.running, false)
        compare(dot.opacity, 1)
        mouseMove(main.contentItem, main.width / 2, main.height / 2)
        tryCompare(blink, "running", true)

        // While someone looks, the dot changes (and so costs the window a
        // frame) four times a blink, not at every frame the render loop can
        // draw: about two cores with software rendering and no screen rate.
        UserActivity.idleAfter = 60000
        UserActivity.poke()
        const changes = []
        const watch = () => changes.push(dot.opacity)
        dot.opacityChanged.connect(watch)
        tryVerify(() => changes.length >= 8, 5000, "the dot blinks")
        dot.opacityChanged.disconnect(watch)
        UserActivity.idleAfter = 300
        const steps = new Set(changes.map(opacity => opacity.toFixed(2)))
        compare(Array.from(steps).sort(), ["0.00", "0.33", "0.67", "1.00"], "the blink's steps: " + changes.join(" "))
        // The test runner's own window counts as one of the program's.
        const runner = test.Window.window
        runner.showMinimized()
        main.showMinimized()
        tryCompare(UserActivity, "shown", false)
        UserActivity.poke()
        compare(UserActivity.attended, false)
        compare(blink.running, false)
        compare(animationsOnly(Harness.endlessMotion(main)), [])
        runner.showNormal()
        main.showNormal()
        main.requestActivate()
        tryCompare(UserActivity, "shown", true)
        tryCompare(blink, "running", true)
    }
}
