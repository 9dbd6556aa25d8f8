import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The generic two-button modal: size, margins, focus and keys, the three
// signals, links through the gateway, and the footer's spinner hiding the
// buttons while a controller writes.
HarnessTestCase {
    id: test
    name: "ModalComponent"

    // Key events go to the test's own window: dialogs that take keys open
    // there.
    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    property var events: []

    Component {
        id: modalComponent
        ModalComponent {
            headerText: "Reset settings"
            onLeftButtonClicked: test.events = test.events.concat(["left"])
            onRightButtonClicked: test.events = test.events.concat(["right"])
            onCloseButtonClicked: test.events = test.events.concat(["close:" + opened])
            onClosed: test.events = test.events.concat(["closed"])
        }
    }

    function init() {
        events = []
        main.resizeAspectRatio = 1
        AppController.clearCalls()
        while (FpsBoostController.completeWrite()) {}
        FpsBoostController.clearCalls()
    }

    function make(properties) {
        return createTemporaryObject(modalComponent, test, properties || {})
    }

    // Makes a footer button `width` wide through its padding.
    function setButtonWidth(button, width) {
        button.leftPadding += width - button.implicitWidth
        tryCompare(button, "width", width)
    }

    function openModal(properties) {
        const modal = make(properties)
        modal.open()
        tryCompare(modal, "opened", true)
        return modal
    }

    function part(modal, name) {
        const found = findChild(modal.header, name) || findChild(modal.footer, name)
                      || findChild(modal.contentItem, name)
        verify(found, name)
        return found
    }

    function test_width_data() {
        return [
            { tag: "narrow buttons give 500", left: 90, right: 120, width: 500 },
            { tag: "wide buttons give their sum plus 50", left: 200, right: 280, width: 530 },
            { tag: "dialogWidth wins over the buttons", left: 200, right: 280, dialogWidth: 517, width: 517 },
            { tag: "an explicit width wins over both", left: 200, right: 280, dialogWidth: 517, explicit: 545,
              width: 545 }
        ]
    }

    function test_width(row) {
        const props = { buttonLeftText: "Cancel", buttonRightText: "Apply" }
        if (row.dialogWidth !== undefined)
            props.dialogWidth = row.dialogWidth
        if (row.explicit !== undefined)
            props.width = row.explicit
        const modal = make(props)
        modal.open()
        tryCompare(modal, "opened", true)
        setButtonWidth(part(modal, "leftButton"), row.left)
        setButtonWidth(part(modal, "rightButton"), row.right)
        compare(modal.width, row.width)
    }

    // Body and sub-body margins follow each other's visibility; the
    // footer's 76 counts in the height even while it is hidden.
    function test_bodyMargins_data() {
        return [
            { tag: "body alone", body: "Your network settings will be reset.", sub: "", above: 6, below: 33 },
            { tag: "sub-body alone", body: "", sub: "This cannot be undone.", above: 4, below: 13 },
            { tag: "both", body: "Your network settings will be reset.", sub: "This cannot be undone.", above: 6,
              between: 16, below: 31 }
        ]
    }

    function test_bodyMargins(row) {
        const modal = openModal({ bodyText: row.body, subBodyText: row.sub })
        const column = part(modal, "columnDialogBody")
        const body = part(modal, "dialogBodyText")
        const sub = part(modal, "dialogSubBodyText")
        compare(body.visible, row.body !== "")
        compare(sub.visible, row.sub !== "")
        const first = body.visible ? body : sub
        const last = sub.visible ? sub : body
        compare(first.y, row.above)
        if (row.between !== undefined)
            compare(sub.y - (body.y + body.height), row.between)
        compare(column.height - (last.y + last.height), row.below)
        verify(!modal.footer.visible, "no button text: no footer")
        compare(modal.implicitHeight, modal.header.height + column.height + 76)
    }

    // A word longer than a line, such as the address in "Could not open
    // URL ... in your browser.", breaks inside the body instead of running
    // out of the dialog; plain or as the window shows texts from the back
    // end (escaped rich text), in the body and the sub-body.
    function test_longWordsBreakInside_data() {
        const url = "https://www.corvane.invalid/knowledge-base/articles/" + "a".repeat(120) + "?utm_source=client"
        const text = "Could not open URL " + url + " in your browser."
        return [
            { tag: "plain body", body: text, sub: "" },
            { tag: "escaped body", body: Scripts.escapeText(text), sub: "" },
            { tag: "sub-body", body: "Failed", sub: url }
        ]
    }

    function test_longWordsBreakInside(row) {
        const modal = openModal({ bodyText: row.body, subBodyText: row.sub })
        for (const name of row.sub === "" ? ["dialogBodyText"] : ["dialogBodyText", "dialogSubBodyText"]) {
            const label = part(modal, name)
            verify(label.contentWidth <= label.width, name + " " + label.contentWidth + " within " + label.width)
            verify(label.mapToItem(modal.contentItem, label.width, 0).x <= modal.width, name + " inside the dialog")
        }
        verify(part(modal, row.sub === "" ? "dialogBodyText" : "dialogSubBodyText").lineCount > 1, "wrapped")
    }

    function test_focusOnOpening_data() {
        return [
            { tag: "right button by default", props: {}, focused: "rightButton" },
            { tag: "left button when asked", props: { isLeftButtonFocused: true }, focused: "leftButton" },
            { tag: "isRightButtonFocused alone changes nothing", props: { isRightButtonFocused: false },
              focused: "rightButton" }
        ]
    }

    function test_focusOnOpening(row) {
        const modal = openModal(Object.assign({ buttonLeftText: "Cancel", buttonRightText: "Yes", focus: true },
                                              row.props))
        tryVerify(() => part(modal, row.focused).activeFocus, 1000, row.focused + " has the focus")
    }

    // Tab alternates, keypad Enter clicks the focused button, Return does
    // nothing, Escape closes without any of the three signals.
    function test_keys() {
        const modal = openModal({ buttonLeftText: "Cancel", buttonRightText: "Yes", focus: true })
        const left = part(modal, "leftButton")
        const right = part(modal, "rightButton")
        tryVerify(() => right.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(left.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(right.activeFocus)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(events, ["right"])
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(events, ["right", "left"])
        keyClick(Qt.Key_Return)
        compare(events, ["right", "left"])
        verify(modal.opened)
        keyClick(Qt.Key_Escape)
        tryCompare(modal, "visible", false)
        compare(events, ["right", "left", "closed"])
    }

    function test_clicks() {
        const modal = openModal({ buttonLeftText: "Cancel", buttonRightText: "Yes", isCloseButtonVisible: true })
        mouseClick(part(modal, "leftButton"))
        mouseClick(part(modal, "rightButton"))
        compare(events, ["left", "right"])
        verify(modal.opened, "buttons leave the dialog open")
        mouseClick(part(modal, "closeButton"))
        tryCompare(modal, "visible", false)
        compare(events, ["left", "right", "close:true", "closed"], "the signal comes before the close")
    }

    function test_closeGlyph_data() {
        return [
            { tag: "factor 1", factor: 1, pixelSize: 20 },
            { tag: "factor 0.75", factor: 0.75, pixelSize: 15 }
        ]
    }

    function test_closeGlyph(row) {
        main.resizeAspectRatio = row.factor
        const modal = openModal({ isCloseButtonVisible: true })
        const glyph = part(modal, "closeButton")
        compare(glyph.font.pixelSize, row.pixelSize)
        compare(glyph.text, "\uf00d")
        compare(glyph.width, 40)
        fuzzyCompare(glyph.height, modal.header.height / 2, 1)
        compare(glyph.x + glyph.width, modal.header.width)
        verify(!part(openModal({}), "closeButton").visible)
    }

    function linkPoint(text, nth) {
        let seen = 0
        let last = ""
        for (let y = 2; y < text.height; y += 4) {
            for (let x = 0; x < text.width; x += 2) {
                const link = text.linkAt(x, y)
                if (link !== "" && last === "") {
                    if (seen === nth)
                        return Qt.point(x + 3, y)
                    ++seen
                }
                last = link
            }
            last = ""
        }
        return null
    }

    // Body links turn red together while one is hovered and open only
    // through the gateway; the sub-body's links are not handled.
    function test_bodyLinks_data() {
        return [
            { tag: "allowed https link opens", nth: 0, opens: ["https://help.corvane.invalid/devices"] },
            { tag: "plain http is refused", nth: 1, opens: [] },
            { tag: "foreign host is refused", nth: 2, opens: [] }
        ]
    }

    function test_bodyLinks(row) {
        const modal = openModal({
            bodyText: "See <a href=\"https://help.corvane.invalid/devices\">help</a>, "
                      + "<a href=\"http://help.corvane.invalid/\">plain</a> or "
                      + "<a href=\"https://elsewhere.invalid/\">elsewhere</a>.",
            subBodyText: "<a href=\"https://help.corvane.invalid/sub\">sub</a>" })
        const body = part(modal, "dialogBodyText")
        compare(body.linkColor, Qt.color("#EBECED"))
        const point = linkPoint(body, row.nth)
        verify(point !== null)
        mouseMove(body, point.x, point.y)
        tryCompare(body, "linkColor", Qt.color("#EC4046"))
        mouseClick(body, point.x, point.y)
        compare(AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0]), row.opens)
        mouseMove(body, body.width - 2, body.height - 2)
        tryCompare(body, "linkColor", Qt.color("#EBECED"))

        const sub = part(modal, "dialogSubBodyText")
        const subPoint = linkPoint(sub, 0)
        mouseClick(sub, subPoint.x, subPoint.y)
        compare(AppController.calls.filter(call => call.name === "openUrl").length, row.opens.length)
    }

    // The owner shows the footer's spinner, writes through the controller
    // with the footer as the item; the buttons return when it has ended.
    function test_footerSpinnerHidesTheButtons() {
        const modal = openModal({ buttonLeftText: "Cancel", buttonRightText: "Restore" })
        const handler = modal.footerRectangle.asyncChangeHandler
        compare(handler.objectName, "AsyncChangeHandler")
        compare(handler.controller, FpsBoostController)
        handler.loadIndicator.visible = true
        handler.propertyVar = "testValue"
        FpsBoostController.asyncSetProperty("testValue", true, modal.footerRectangle)
        verify(!part(modal, "leftButton").visible)
        verify(!part(modal, "rightButton").visible)
        verify(modal.footer.visible, "the footer stays")
        verify(FpsBoostController.completeWrite())
        verify(!handler.loadIndicator.visible)
        verify(part(modal, "leftButton").visible)
        verify(part(modal, "rightButton").visible)
    }

    function test_buttonsFollowTheirTexts() {
        const modal = openModal({ buttonRightText: "OK" })
        verify(modal.footer.visible)
        verify(!part(modal, "leftButton").visible)
        verify(part(modal, "rightButton").visible)
        compare(modal.dialogSubBodyText, part(modal, "dialogSubBodyText"))
    }
}
