import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0

// The drag handles of the frameless window: each applied step hands the
// cursor's desktop movement to AppController.resizeWindow, masked per handle,
// at most once per 16 ms, and never shrinks to the minimum size.
HarnessTestCase {
    id: test
    name: "ResizibleComponent"

    HarnessMain {
        id: main
        visible: true
        resizeAspectRatio: 1
        minimumWidth: 720
        minimumHeight: 400

        ResizibleComponent {
            id: handles
        }
    }

    function init() {
        AppController.clearCalls()
        main.isTutorialRunning = false
        main.minimumWidth = 720
        handles.lastEvent = 0
    }

    function handle(name) { return findChild(handles, name) }

    // Press at `from`, move the cursor to `to` and run one drag step that
    // passes the rate limit.
    function dragStep(from, to, xmask, ymask, xmove, ymove) {
        AppController.cursorPos = Qt.point(from[0], from[1])
        handles.handlePress(Qt.SizeHorCursor)
        AppController.cursorPos = Qt.point(to[0], to[1])
        handles.lastEvent = 0
        handles.handleMouseDrag(xmask, ymask, xmove, ymove)
        handles.handleRelease()
    }

    function test_steps_data() {
        return [
            { tag: "left edge outward grows and moves", from: [100, 100], to: [90, 100], masks: [1, 0, true, false],
              call: [-10, 0, true, false] },
            { tag: "right edge outward grows", from: [100, 100], to: [110, 100], masks: [-1, 0, false, false],
              call: [-10, 0, false, false] },
            { tag: "top edge down shrinks", from: [100, 100], to: [100, 110], masks: [0, 1, false, true],
              call: [0, 10, false, true] },
            { tag: "bottom-right corner both axes", from: [100, 100], to: [120, 130], masks: [-1, -1, false, false],
              call: [-20, -30, false, false] },
            { tag: "no movement makes no call", from: [100, 100], to: [100, 100], masks: [1, 1, true, true],
              call: null }
        ]
    }

    function test_steps(row) {
        dragStep(row.from, row.to, row.masks[0], row.masks[1], row.masks[2], row.masks[3])
        if (row.call === null) {
            compare(AppController.callCount("resizeWindow"), 0)
        } else {
            compare(AppController.callCount("resizeWindow"), 1)
            compare(AppController.lastArgs("resizeWindow"), row.call)
        }
        compare(AppController.callCount("setOverrideCursor"), 1)
        compare(AppController.callCount("restoreOverrideCursor"), 1)
    }

    function test_shrinkStopsAboveTheMinimum() {
        main.minimumWidth = main.width - 2
        dragStep([100, 100], [101, 100], 1, 0, true, false)
        compare(AppController.lastArgs("resizeWindow"), [1, 0, true, false])
        AppController.clearCalls()
        dragStep([100, 100], [102, 100], 1, 0, true, false)
        compare(AppController.callCount("resizeWindow"), 0)
    }

    function test_rateLimitCarriesTheMovement() {
        AppController.cursorPos = Qt.point(100, 100)
        handles.handlePress(Qt.SizeHorCursor)
        AppController.cursorPos = Qt.point(95, 100)
        handles.lastEvent = Date.now() + 1000
        handles.handleMouseDrag(1, 0, true, false)
        compare(AppController.callCount("resizeWindow"), 0)
        AppController.cursorPos = Qt.point(90, 100)
        handles.lastEvent = 0
        handles.handleMouseDrag(1, 0, true, false)
        compare(AppController.lastArgs("resizeWindow"), [-10, 0, true, false])
        // A second signal of the same movement within 16 ms is skipped.
        handles.handleMouseDrag(1, 0, true, false)
        compare(AppController.callCount("resizeWindow"), 1)
    }

    function test_tutorialBlocksPressAndSteps() {
        main.isTutorialRunning = true
        dragStep([100, 100], [80, 100], 1, 0, true, false)
        compare(AppController.callCount("setOverrideCursor"), 0)
        compare(AppController.callCount("resizeWindow"), 0)
        compare(AppController.callCount("restoreOverrideCursor"), 1)
    }

    function test_cornerTakesThePressOverTheStrips() {
        AppController.cursorPos = Qt.point(300, 300)
        mousePress(main.contentItem, 2, 2)
        compare(AppController.lastArgs("setOverrideCursor"), [Qt.SizeFDiagCursor])
        mouseRelease(main.contentItem, 2, 2)
        mousePress(main.contentItem, main.width - 2, main.height - 2)
        compare(AppController.lastArgs("setOverrideCursor"), [Qt.SizeFDiagCursor])
        mouseRelease(main.contentItem, main.width - 2, main.height - 2)
        mousePress(main.contentItem, main.width - 2, 2)
        compare(AppController.lastArgs("setOverrideCursor"), [Qt.SizeBDiagCursor])
        mouseRelease(main.contentItem, main.width - 2, 2)
        mousePress(main.contentItem, main.width / 2, 2)
        compare(AppController.lastArgs("setOverrideCursor"), [Qt.SizeVerCursor])
        mouseRelease(main.contentItem, main.width / 2, 2)
        compare(AppController.callCount("restoreOverrideCursor"), 4)
        verify(!handle("resizeTop").children[0].visible)
    }
}
