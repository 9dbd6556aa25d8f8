import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The switch in plain mode (flip, disableAutoToggle, test()) and in
// asynchronous mode against a controller whose writes the test completes:
// the write asked for, the spinner after 200 ms, the "Network Reset"
// confirmation, and the keyboard's toggle going through the same path.
HarnessTestCase {
    id: toggleTest
    name: "ToggleSwitch"

    // Key events go to the test's own window: what takes keys lives there.
    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    property int changes: 0
    property bool pageValue: false

    Component {
        id: switchComponent
        ToggleSwitch {
            x: 40
            y: 40
            message: "Start with the system"
            onChange: toggleTest.changes += 1
        }
    }

    Component {
        id: boundComponent
        ToggleSwitch {
            x: 40
            y: 40
            checked: toggleTest.pageValue
            disableAutoToggle: true
            onChange: toggleTest.changes += 1
        }
    }

    function init() {
        changes = 0
        pageValue = false
        main.overlay = false
        main.resizeAspectRatio = 1
        while (FpsBoostController.completeWrite()) {}
        FpsBoostController.resetTestValue()
        FpsBoostController.clearCalls()
    }

    function make(properties) {
        return createTemporaryObject(switchComponent, toggleTest, properties || {})
    }

    function makeAsync(value, properties) {
        FpsBoostController.testValue = value
        return make(Object.assign({ controller: FpsBoostController, propertyAsyncHandler: "testValue" },
                                  properties || {}))
    }

    function handler(control) {
        const found = findChild(control, "AsyncChangeHandler")
        verify(found)
        return found
    }

    function test_mode_data() {
        return [
            { tag: "no controller", controller: "none", async: false },
            { tag: "null controller", controller: "null", async: false },
            { tag: "controller without asyncSetProperty", controller: "app", async: false },
            { tag: "asynchronous controller", controller: "fps", async: true }
        ]
    }

    function test_mode(row) {
        const controllers = { none: {}, null: { controller: null }, app: { controller: AppController },
                              fps: { controller: FpsBoostController } }
        const control = make(controllers[row.controller])
        compare(control.isAsync, row.async)
        compare(handler(control).visible, row.async)
        verify(control.checked, "a switch with nothing set shows on")
    }

    // Plain mode: a click flips at once and keeps following isChecked;
    // with disableAutoToggle it returns to isChecked.
    function test_plainClick_data() {
        return [
            { tag: "flips", disable: false, after: false },
            { tag: "disableAutoToggle keeps isChecked", disable: true, after: true }
        ]
    }

    function test_plainClick(row) {
        const control = make({ isChecked: true, disableAutoToggle: row.disable })
        mouseClick(control, 10, control.height / 2)
        compare(control.checked, row.after)
        compare(changes, 1)
        control.isChecked = false
        compare(control.checked, false, "a later isChecked still sets the switch")
        control.isChecked = true
        compare(control.checked, true)
    }

    function test_pageBindingWithDisableAutoToggleEndsOn() {
        const control = createTemporaryObject(boundComponent, toggleTest)
        verify(!control.checked)
        mouseClick(control, 10, control.height / 2)
        verify(control.checked, "isChecked defaults to true")
        compare(changes, 1)
    }

    function test_testFunction_data() {
        return [
            { tag: "disableAutoToggle sets checked from isChecked", disable: true, checked: true },
            { tag: "otherwise only change", disable: false, checked: false }
        ]
    }

    function test_testFunction(row) {
        const control = make({ isChecked: true, disableAutoToggle: row.disable })
        control.checked = false
        control.test()
        compare(control.checked, row.checked)
        compare(changes, 1)
    }

    function test_asyncTimeline_data() {
        return [
            { tag: "fast write shows no spinner", slow: false },
            { tag: "slow write shows the spinner in place of the track", slow: true }
        ]
    }

    function test_asyncTimeline(row) {
        const control = makeAsync(false)
        const track = findChild(control, "track")
        verify(!control.checked)
        mouseClick(control, 10, control.height / 2)
        compare(changes, 1)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", true])
        verify(!control.checked, "the switch waits for the controller")
        if (row.slow) {
            tryCompare(handler(control).loadIndicator, "visible", true, 1000)
            compare(track.height, 0)
            compare(findChild(control, "knob").height, 0)
        }
        verify(FpsBoostController.completeWrite())
        verify(control.checked)
        if (!row.slow)
            wait(300)
        verify(!handler(control).loadIndicator.visible)
        compare(track.height, 20)
    }

    // The confirmation: Escape and clicks outside leave it open, Cancel
    // writes nothing (but the click's change was emitted), "Yes, reset"
    // writes and closes; the window is dimmed while it is open.
    function test_confirmation() {
        const control = makeAsync(true, { confirmationMessage: "Your internet connection will be restarted.",
                                          confirmationSubMessage: "Do you want to continue?" })
        const dialog = findChild(control, "dialogConfirmation")
        compare(dialog.headerText, "Network Reset")
        compare(dialog.buttonLeftText, "Cancel")
        compare(dialog.buttonRightText, "Yes, reset")
        compare(dialog.bodyText, "Your internet connection will be restarted.")
        compare(dialog.subBodyText, "Do you want to continue?")
        compare(dialog.width, 500)

        mouseClick(control, 10, control.height / 2)
        tryCompare(dialog, "opened", true)
        compare(changes, 1)
        verify(main.overlay)
        keyClick(Qt.Key_Escape)
        mouseClick(toggleTest, 5, 5)
        verify(dialog.opened, "Escape and clicks outside leave it open")
        tryVerify(() => findChild(dialog.footer, "rightButton").activeFocus, 1000, "the right button is focused")

        mouseClick(findChild(dialog.footer, "leftButton"))
        tryCompare(dialog, "visible", false)
        verify(!main.overlay)
        compare(FpsBoostController.callCount("asyncSetProperty"), 0)

        mouseClick(control, 10, control.height / 2)
        tryCompare(dialog, "opened", true)
        compare(changes, 2)
        mouseClick(findChild(dialog.footer, "rightButton"))
        tryCompare(dialog, "visible", false)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", false])
        verify(FpsBoostController.completeWrite())
        verify(!control.checked)
    }

    function test_subMessageAloneOpensNoDialog() {
        const control = makeAsync(true, { confirmationSubMessage: "Do you want to continue?" })
        mouseClick(control, 10, control.height / 2)
        compare(findChild(control, "dialogConfirmation"), null, "no dialog is built without a message")
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", false])
    }

    // A second click before the first write took effect asks for the same
    // value again and hides the spinner already shown.
    function test_secondClickAsksAgain() {
        const control = makeAsync(false)
        mouseClick(control, 10, control.height / 2)
        tryCompare(handler(control).loadIndicator, "visible", true, 1000)
        mouseClick(control, 10, control.height / 2)
        verify(!handler(control).loadIndicator.visible)
        compare(FpsBoostController.calls.map(call => call.args[1]), [true, true])
        tryCompare(handler(control).loadIndicator, "visible", true, 1000)
    }

    // The keyboard's toggle in asynchronous mode is a click: written through
    // the controller, never flipped locally.
    function test_keyboardToggle_data() {
        return [
            { tag: "asynchronous: written, not flipped", async: true },
            { tag: "plain: the switch flips", async: false }
        ]
    }

    function test_keyboardToggle(row) {
        const control = row.async ? makeAsync(false) : make({ isChecked: false })
        control.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(changes, 1)
        if (row.async) {
            verify(!control.checked)
            compare(FpsBoostController.lastArgs("asyncSetProperty"), ["testValue", true])
            verify(FpsBoostController.completeWrite())
            verify(control.checked)
        } else {
            verify(control.checked)
            compare(FpsBoostController.callCount("asyncSetProperty"), 0)
        }
    }

    function test_looks_data() {
        return [
            { tag: "on", props: { isChecked: true }, fill: "#22EBA3", border: "#22EBA3", knob: "#ffffff", knobX: 18 },
            { tag: "off", props: { isChecked: false }, fill: "#242933", border: "#313741", knob: "#ffffff", knobX: 2 },
            { tag: "disabled on", props: { isChecked: true, enabled: false }, fill: "#555C68", border: "#22EBA3",
              knob: "#878D97", knobX: 18 },
            { tag: "disabled off", props: { isChecked: false, enabled: false }, fill: "#555C68", border: "#313741",
              knob: "#878D97", knobX: 2 }
        ]
    }

    function test_looks(row) {
        const control = make(row.props)
        const track = findChild(control, "track")
        const knob = findChild(control, "knob")
        compare(track.color, Qt.color(row.fill))
        compare(track.border.color, Qt.color(row.border))
        compare(knob.color, Qt.color(row.knob))
        tryCompare(knob, "x", row.knobX)
        compare(track.width, 36)
        compare(knob.width, 16)
        compare(track.y, control.height / 2 - 10)
    }

    function test_label_data() {
        return [
            { tag: "factor 1", factor: 1, pixelSize: 14, message: "Start with the system" },
            { tag: "factor 0.75 takes the floor", factor: 0.75, pixelSize: 12, message: "Start with the system" },
            { tag: "empty message", factor: 1, pixelSize: 14, message: "" }
        ]
    }

    function test_label(row) {
        main.resizeAspectRatio = row.factor
        const control = make({ message: row.message })
        const label = findChild(control, "label")
        compare(label.text, row.message)
        compare(label.font.pixelSize, row.pixelSize)
        compare(label.leftPadding, 36 + control.spacing)
        compare(label.contentWidth > 0, row.message !== "")
    }
}
