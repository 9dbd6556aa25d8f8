import QtQuick
import QtTest
import "../qml"

// Run by the warning self-test, which expects the undeclared case to FAIL
// and the declared one to pass: a binding that breaks makes a warning, and
// the harness turns an undeclared warning into a failure.
HarnessTestCase {
    id: test
    name: "BrokenBinding"

    Component {
        id: broken
        Item {
            property int size: undefinedThing.width
        }
    }

    function test_undeclared() {
        createTemporaryObject(broken, test)
    }

    function test_declared() {
        ignoreWarning(/ReferenceError: undefinedThing is not defined/)
        createTemporaryObject(broken, test)
    }
}
