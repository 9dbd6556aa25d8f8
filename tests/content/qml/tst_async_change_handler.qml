import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The handler over a switch, a combo box and a plain item, against a
// controller whose writes complete when the test says.
HarnessTestCase {
    id: test
    name: "AsyncChangeHandler"

    HarnessMain {
        id: main
    }

    Popup {
        id: confirmation
        parent: main.contentItem
        width: 100
        height: 50
    }

    Component {
        id: switchComponent
        Switch {
            id: control
            property alias handler: handler
            x: 40
            y: 40
            AsyncChangeHandler {
                id: handler
                anchors.fill: parent
                controller: FpsBoostController
                propertyVar: "testValue"
            }
        }
    }

    Component {
        id: plainSwitchComponent
        Switch {
            property alias handler: handler
            x: 40
            y: 40
            AsyncChangeHandler {
                id: handler
                anchors.fill: parent
            }
        }
    }

    Component {
        id: noControllerComponent
        Switch {
            property alias handler: handler
            x: 40
            y: 40
            AsyncChangeHandler {
                id: handler
                anchors.fill: parent
                propertyVar: "testValue"
            }
        }
    }

    Component {
        id: comboComponent
        ComboBox {
            property alias handler: handler
            x: 40
            y: 100
            model: ["low", "medium", "high"]
            AsyncChangeHandler {
                id: handler
                controller: FpsBoostController
                propertyVar: "testValue"
            }
        }
    }

    Component {
        id: footerComponent
        Rectangle {
            property alias handler: handler
            width: 200
            height: 40
            enabled: false
            AsyncChangeHandler {
                id: handler
                anchors.centerIn: parent
                controller: FpsBoostController
                propertyVar: "testValue"
            }
        }
    }

    function init() {
        while (FpsBoostController.completeWrite()) {}
        FpsBoostController.resetTestValue()
        FpsBoostController.clearCalls()
        confirmation.close()
    }

    function makeSwitch(value, properties) {
        if (value !== undefined)
            FpsBoostController.testValue = value
        return createTemporaryObject(switchComponent, main.contentItem, properties || {})
    }

    // Step by step through a switch change: the write asked for, the
    // indicator before and after 200 ms, the completion.
    function test_switchTimeline_data() {
        return [
            { tag: "notified within 200 ms shows no spinner", slow: false },
            { tag: "slower write shows the spinner until the completion", slow: true }
        ]
    }

    function test_switchTimeline(row) {
        const control = makeSwitch(false)
        verify(!control.checked)
        verify(control.handler.operationCompleted)
        verify(!control.handler.loadIndicator.visible)
        mouseClick(control.handler)
        compare(FpsBoostController.callCount("asyncSetProperty"), 1)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", true])
        verify(!control.handler.operationCompleted)
        verify(!control.checked, "the switch does not toggle itself")
        if (row.slow) {
            tryCompare(control.handler.loadIndicator, "visible", true, 1000)
            verify(!control.checked)
            verify(FpsBoostController.completeWrite())
        } else {
            verify(FpsBoostController.completeWrite())
            verify(control.handler.operationCompleted)
            wait(300)
        }
        verify(control.checked)
        verify(control.handler.operationCompleted)
        verify(!control.handler.loadIndicator.visible)
        verify(control.enabled)
    }

    // The click opens the confirmation and writes nothing; cancelling
    // leaves the handler waiting, confirming starts the write.
    function test_confirmation() {
        const control = makeSwitch(true, {})
        control.handler.modalRef = confirmation
        mouseClick(control.handler)
        verify(confirmation.opened || confirmation.visible)
        compare(FpsBoostController.callCount("asyncSetProperty"), 0)
        verify(!control.handler.operationCompleted)
        confirmation.close()
        wait(300)
        compare(FpsBoostController.callCount("asyncSetProperty"), 0)
        verify(!control.handler.loadIndicator.visible)
        verify(control.checked)

        mouseClick(control.handler)
        verify(confirmation.visible)
        control.handler.handleDialogConfirmation()
        confirmation.close()
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", false])
        tryCompare(control.handler.loadIndicator, "visible", true, 1000)
        verify(FpsBoostController.completeWrite())
        verify(!control.checked)
        verify(!control.handler.loadIndicator.visible)
    }

    // What the switch shows for the controller's value.
    function test_switchShows_data() {
        return [
            { tag: "undefined property shows unchecked", value: undefined, enabled: true, checked: false,
              completed: false },
            { tag: "true", value: true, enabled: true, checked: true, completed: true },
            { tag: "false", value: false, enabled: true, checked: false, completed: true },
            { tag: "disabled shows unchecked", value: true, enabled: false, checked: false, completed: true }
        ]
    }

    function test_switchShows(row) {
        const control = makeSwitch(row.value, { enabled: row.enabled })
        compare(control.checked, row.checked)
        compare(control.handler.operationCompleted, row.completed)
        verify(control.handler.enabled)
        if (row.value !== undefined) {
            FpsBoostController.testValue = !row.value
            compare(control.checked, row.enabled ? !row.value : false)
        }
    }

    // A later click hides a spinner still shown from the previous one.
    function test_nextClickHidesTheSpinner() {
        const control = makeSwitch(false)
        mouseClick(control.handler)
        tryCompare(control.handler.loadIndicator, "visible", true, 1000)
        mouseClick(control.handler)
        verify(!control.handler.loadIndicator.visible)
        compare(FpsBoostController.pendingWrites, 2)
    }

    // Without a setting the handler installs nothing: the switch keeps its
    // own state.
    function test_emptyPropertyInstallsNothing() {
        const control = createTemporaryObject(plainSwitchComponent, main.contentItem, { checked: true })
        verify(control.checked)
        control.checked = false
        verify(!control.checked)
        compare(control.handler.operationCompleted, false)
    }

    // A property without a controller: one warning for the whole life of
    // the handler (a second would fail the test as undeclared), no script
    // error, and the switch keeps its own state.
    function test_aPropertyWithoutAControllerWarnsOnce() {
        ignoreWarning("AsyncChangeHandler: no controller for the property \"testValue\"")
        const control = createTemporaryObject(noControllerComponent, main.contentItem, { checked: true })
        verify(control.checked)
        mouseClick(control.handler)
        mouseClick(control.handler)
        control.handler.handleDialogConfirmation()
        verify(control.checked)
        verify(!control.handler.loadIndicator.visible)
        compare(FpsBoostController.callCount("asyncSetProperty"), 0)
    }

    // The combo box follows the controller's value and sends every change
    // of its text back, also an equal value after the controller moved it.
    function test_comboRoundTrip() {
        FpsBoostController.testValue = "medium"
        const combo = createTemporaryObject(comboComponent, main.contentItem)
        verify(!combo.handler.enabled)
        compare(combo.currentIndex, 1)
        compare(FpsBoostController.callCount("asyncSetProperty"), 1)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", "medium"])
        FpsBoostController.clearCalls()

        FpsBoostController.testValue = "high"
        compare(combo.currentIndex, 2)
        compare(FpsBoostController.callCount("asyncSetProperty"), 1)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", "high"])

        FpsBoostController.testValue = "unknown"
        compare(combo.currentIndex, -1)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", ""])
    }

    // Over a plain item the handler takes no clicks and only carries the
    // spinner, which the controller hides when the owner's write ends.
    function test_footerCarriesTheSpinner() {
        const footer = createTemporaryObject(footerComponent, main.contentItem)
        verify(!footer.handler.enabled)
        footer.handler.loadIndicator.visible = true
        FpsBoostController.asyncSetProperty("testValue", true, footer)
        verify(FpsBoostController.completeWrite())
        verify(footer.enabled)
        verify(!footer.handler.loadIndicator.visible)
    }
}
