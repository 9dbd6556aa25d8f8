import QtQuick
import QtTest
import "../qml"

// Run by the error self-test, which expects the undeclared case to FAIL and
// the declared one to pass: console.error fails a test as a warning does,
// unless the test declared it.
HarnessTestCase {
    name: "ConsoleError"

    function test_undeclared() {
        console.error("an error nobody expected")
    }

    function test_declared() {
        ignoreWarning("an error the test expects")
        console.error("an error the test expects")
    }
}
