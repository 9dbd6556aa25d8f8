import QtQuick
import QtTest
import Harness
import corvane

// The base of every test here: any warning or error (console.error) during
// a test function fails it unless the test declared it with ignoreWarning(). Qt Test forgets such
// checks after each function and data row, so they are armed again
// whenever the function or row changes.
//
// Tests start once the window is shown, not from the test file's own
// creation: while that creation is in progress the engine holds back
// binding errors until it ends, after every test has run.
TestCase {
    // The program idles 5 s after the last input, and its decorative
    // animations stop; tests seldom send input, so here it idles after an
    // hour unless a test says otherwise.
    readonly property int harnessIdleAfter: 60 * 60 * 1000

    when: windowShown

    Component.onCompleted: UserActivity.idleAfter = harnessIdleAfter

    // Qt Test's wait ends at the window's next frame, and a window with
    // nothing changing draws none: ask for one, so the wait lasts a frame
    // instead of its whole time-out. A hidden window draws no frame at all:
    // its wait ends at once with the answer the time-out would give.
    function waitForRendering(item, timeout) {
        const window = item ? item.Window.window : null
        if (window && !window.visible)
            return false
        if (window)
            window.update()
        return qtest_results.waitForRendering(item, timeout === undefined ? 5000 : timeout)
    }

    Connections {
        target: qtest_results

        function onFunctionNameChanged() {
            Harness.failOnUndeclaredWarnings()
        }

        function onDataTagChanged() {
            Harness.failOnUndeclaredWarnings()
        }
    }
}
