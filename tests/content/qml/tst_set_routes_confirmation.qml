import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The unsaved-routes confirmation: fixed texts, its own two signals beside
// the generic ones, and the window's dimming following `opened`.
HarnessTestCase {
    id: test
    name: "ModalComponentSetRoutesConfirmation"

    // Key events go to the test's own window: what takes keys lives there.
    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    property var events: []

    Component {
        id: confirmationComponent
        ModalComponentSetRoutesConfirmation {
            focus: true
            onLeftButtonSetRouteClicked: test.events = test.events.concat(["cancel"])
            onRightButtonSetRoutesClicked: test.events = test.events.concat(["leave"])
            onLeftButtonClicked: {
                test.events = test.events.concat(["left"])
                close()
            }
        }
    }

    function init() {
        events = []
        main.overlay = false
        main.resetRouteSettings = true
        main.continentSetted = true
    }

    function openConfirmation(confirmation) {
        confirmation.open()
        tryCompare(confirmation, "opened", true)
    }

    function test_texts() {
        const confirmation = createTemporaryObject(confirmationComponent, test)
        compare(confirmation.headerText, "Unsaved Changes")
        compare(confirmation.bodyText, "Settings were not saved. Do you really want to leave?")
        compare(confirmation.buttonLeftText, "Cancel")
        compare(confirmation.buttonRightText, "Yes, I want to leave")
        verify(!confirmation.isCloseButtonVisible)
        compare(confirmation.dialogWidth, 0)
        compare(confirmation.closePolicy, Popup.CloseOnEscape)
    }

    function test_buttons() {
        const confirmation = createTemporaryObject(confirmationComponent, test)
        openConfirmation(confirmation)
        verify(main.overlay)
        mouseClick(findChild(confirmation.footer, "rightButton"))
        compare(events, ["leave"])
        verify(confirmation.opened, "leaving is the owner's to close")
        mouseClick(findChild(confirmation.footer, "leftButton"))
        tryCompare(confirmation, "visible", false)
        verify(events.indexOf("cancel") >= 0 && events.indexOf("left") >= 0)
        verify(!main.overlay)
    }

    // Escape closes without either signal; the route flags stay unsaved;
    // every opening dims and every close undims.
    function test_escapeAndRepeatedOpening() {
        const confirmation = createTemporaryObject(confirmationComponent, test)
        for (let i = 0; i < 2; ++i) {
            openConfirmation(confirmation)
            verify(main.overlay)
            tryVerify(() => findChild(confirmation.footer, "rightButton").activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(confirmation, "visible", false)
            verify(!main.overlay)
        }
        compare(events, [])
        verify(main.resetRouteSettings)
        verify(main.continentSetted)
    }
}
