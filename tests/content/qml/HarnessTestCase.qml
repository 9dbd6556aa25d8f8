import QtQuick
import QtTest
import Harness

// The base of every test here: any warning during a test function fails it
// unless the test declared it with ignoreWarning(). Qt Test forgets such
// checks after each function and data row, so they are armed again
// whenever the function or row changes.
TestCase {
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
