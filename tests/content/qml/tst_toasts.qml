import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The persistent and the auto-hiding toast, the snackbar and the status
// tag, each following its host under the id it reads. Timers are counted
// tick by tick (the snackbar's with a shortened interval) instead of
// waited through.
HarnessTestCase {
    id: test
    name: "Toasts"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Item {
        id: toastMessage
        property string message: "Routes applied"
        property string auxMessage: "Fortress now goes through Frankfurt"
        property string buttonMessage: ""
        property string iconSource: "\uf00c"
    }

    Item {
        id: toastMessageAutoHide
        property string message: "Memory cleaned"
        property string auxMessage: ""
        property string severity: "success"
        property string iconSource: "\uf00c"
        property string buttonMessage: ""
        property int autohideTimeoutSec: 1
    }

    Loader {
        id: snackBarComponent
        property string message: "Language changed"
        property string iconSource: "\uf00c"
        property string severity: "success"
        property string buttonMessage: ""
        property string auxMessage: ""
        property int autohideTimeoutSec: 0
        parent: main.contentItem
        x: 500
        y: 400
        active: main.isSnackBarComponentVisible
        sourceComponent: Component {
            SnackBarComponent {}
        }
    }

    Item {
        id: area
        parent: main.contentItem
        x: 20
        y: 20
        width: 1100
        height: 200
    }

    property var events: []

    Component {
        id: toastComponent
        ToastMessageComponent {
            onButtonAction: test.events = test.events.concat(["action"])
            onButtonClose: test.events = test.events.concat(["close:" + visible])
        }
    }

    Component {
        id: autoHideComponent
        ToastMessageAutoHideComponent {
            onButtonAction: test.events = test.events.concat(["action"])
            onButtonClose: test.events = test.events.concat(["close:" + visible])
        }
    }

    Component {
        id: tagComponent
        StatusTag {}
    }

    function init() {
        events = []
        main.resizeAspectRatio = 1
        main.isTutorialRunning = false
        main.isToastAutoHideVisible = true
        main.isSnackBarComponentVisible = false
        AppController.clearCalls()
        toastMessageAutoHide.autohideTimeoutSec = 1
        snackBarComponent.autohideTimeoutSec = 0
        snackBarComponent.auxMessage = ""
        snackBarComponent.message = "Language changed"
        snackBarComponent.severity = "success"
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function opened() {
        return AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0])
    }

    function linkPoint(text) {
        for (let y = 2; y < text.height; y += 3) {
            for (let x = 0; x < text.width; x += 2) {
                if (text.linkAt(x, y) !== "")
                    return Qt.point(x + 3, y)
            }
        }
        return null
    }

    // --- Persistent toast ---------------------------------------------------

    function test_toastSizes_data() {
        return [
            { tag: "factor 1", factor: 1, message: 16, icon: 16, aux: 14, close: 22, height: 84 },
            { tag: "factor 0.75 takes the floors", factor: 0.75, message: 14, icon: 14, aux: 12,
              close: Math.round(16.5), height: 63 }
        ]
    }

    function test_toastSizes(row) {
        main.resizeAspectRatio = row.factor
        const toast = createTemporaryObject(toastComponent, area)
        compare(toast.width, 1100 - 60 * row.factor)
        compare(toast.height, row.height)
        compare(part(toast, "messageLabel").font.pixelSize, row.message)
        compare(part(toast, "icon").font.pixelSize, row.icon)
        compare(part(toast, "auxMessageLabel").font.pixelSize, row.aux)
        compare(part(toast, "closeGlyph").font.pixelSize, row.close)
        compare(part(toast, "messageLabel").text, "Routes applied")
        compare(part(toast, "auxMessageLabel").text, "Fortress now goes through Frankfurt")
    }

    function test_toastParts_data() {
        return [
            { tag: "icon, no button", props: {}, icon: true, button: false },
            { tag: "no icon", props: { iconSource: "" }, icon: false, button: false },
            { tag: "button and divider", props: { buttonMessage: "Get in touch" }, icon: true, button: true },
            { tag: "empty second line is still laid out", props: { auxMessage: "" }, icon: true, button: false }
        ]
    }

    function test_toastParts(row) {
        const toast = createTemporaryObject(toastComponent, area, row.props)
        compare(part(toast, "icon").visible, row.icon)
        compare(part(toast, "buttonAction").visible, row.button)
        compare(part(toast, "divider").visible, row.button)
        verify(part(toast, "auxMessageLabel").visible)
        if (row.button) {
            mouseClick(part(toast, "buttonAction"))
            compare(events, ["action"])
            compare(part(toast, "buttonAction").background.color, toast.color)
        }
    }

    function test_toastClose_data() {
        return [
            { tag: "closes", tutorial: false, events: ["close:true"] },
            { tag: "ignored while the tutorial runs", tutorial: true, events: [] }
        ]
    }

    function test_toastClose(row) {
        main.isTutorialRunning = row.tutorial
        const toast = createTemporaryObject(toastComponent, area)
        mouseClick(part(toast, "closeGlyph"))
        compare(events, row.events)
        verify(toast.visible, "the host decides")
    }

    // Links: hover colour for any link; the pointing hand only with "http"
    // in the message; opened through the gateway.
    function test_toastLinks_data() {
        return [
            { tag: "https link", message: "Read <a href=\"https://help.corvane.invalid/x\">more</a>", area: true,
              opens: ["https://help.corvane.invalid/x"] },
            { tag: "relative link", message: "Read <a href=\"#more\">more</a>", area: false, opens: [] }
        ]
    }

    function test_toastLinks(row) {
        const toast = createTemporaryObject(toastComponent, area, { message: row.message })
        const label = part(toast, "messageLabel")
        compare(part(toast, "mouseAreaCreateAccount").visible, row.area)
        const point = linkPoint(label)
        mouseMove(label, point.x, point.y)
        tryCompare(label, "linkColor", Qt.color("#808d82"))
        mouseClick(label, point.x, point.y)
        compare(opened(), row.opens)
        mouseMove(label, label.width - 1, label.height - 1)
        tryCompare(label, "linkColor", Qt.color("#FFFFFF"))
    }

    // Service text the caller escaped shows as typed.
    function test_escapedServiceText() {
        const typed = "Tom & <Jerry> <b>team</b>"
        const toast = createTemporaryObject(toastComponent, area, { message: Scripts.escapeText(typed),
                                                                    auxMessage: Scripts.escapeText(typed) })
        for (const name of ["messageLabel", "auxMessageLabel"]) {
            const shown = part(toast, name)
            const same = createTemporaryObject(plainText, area, {
                text: typed, "font.pixelSize": shown.font.pixelSize, "font.family": shown.font.family,
                "font.styleName": shown.font.styleName })
            compare(shown.implicitWidth, same.implicitWidth, name)
        }
    }

    Component {
        id: plainText
        Text { textFormat: Text.PlainText }
    }

    // --- Auto-hiding toast ----------------------------------------------------

    // The bar advances 0.18 per 20 ms tick up to 9 × the time-out: full
    // after 50 ticks (a second); later ticks change nothing. The countdown
    // clears the window's flag, fades the toast out and hides it, without a
    // signal.
    function test_autoHideCountdown() {
        const toast = createTemporaryObject(autoHideComponent, area)
        const timer = part(toast, "timerProgressbar")
        const bar = part(toast, "progressBar")
        let ticks = 0
        let last = bar.value
        timer.triggered.connect(function () {
            if (bar.value !== last)
                ++ticks
            last = bar.value
        })
        verify(bar.visible)
        compare(bar.to, 9)
        verify(timer.running)
        compare(timer.interval, 20)
        compare(part(toast, "timerToast").interval, 1000)
        tryVerify(() => Math.abs(bar.value - 9) < 1e-9, 3000, "the bar fills")
        tryCompare(main, "isToastAutoHideVisible", false, 3000)
        wait(60)
        compare(ticks, 50)
        compare(events, [], "no signal at the end of the countdown")
        tryCompare(toast, "visible", false, 3000)
        compare(toast.opacity, 0)
    }

    function test_autoHideWithoutCountdown() {
        toastMessageAutoHide.autohideTimeoutSec = 0
        const toast = createTemporaryObject(autoHideComponent, area)
        verify(!part(toast, "progressBar").visible)
        verify(!part(toast, "timerProgressbar").running)
        verify(!part(toast, "timerToast").running)
        toastMessageAutoHide.autohideTimeoutSec = 5
        verify(part(toast, "timerToast").running)
        toastMessageAutoHide.autohideTimeoutSec = 0
        verify(!part(toast, "timerToast").running)
        compare(part(toast, "progressBar").value, 0)
        verify(toast.visible)
    }

    function test_autoHideProgressColour_data() {
        return [
            { tag: "success", severity: "success", colour: "#22EBA3" },
            { tag: "info", severity: "info", colour: "#E0E1E2" },
            { tag: "warning", severity: "warning", colour: "#FF243D" },
            { tag: "error", severity: "error", colour: "#FF243D" },
            { tag: "empty", severity: "", colour: "#FF243D" }
        ]
    }

    function test_autoHideProgressColour(row) {
        const toast = createTemporaryObject(autoHideComponent, area, { severity: row.severity })
        compare(part(toast, "progressFill").color, Qt.color(row.colour))
    }

    function test_autoHideClose_data() {
        return [
            { tag: "closes after the signal", tutorial: false, events: ["close:true"], visible: false },
            { tag: "nothing while the tutorial runs", tutorial: true, events: [], visible: false }
        ]
    }

    function test_autoHideClose(row) {
        const toast = createTemporaryObject(autoHideComponent, area, { autohideTimeoutSec: 5 })
        if (row.tutorial) {
            main.isTutorialRunning = true
            verify(!toast.visible, "hidden while the tutorial runs")
            main.isTutorialRunning = false
            main.isTutorialRunning = true
        }
        mouseClick(part(toast, "closeGlyph"))
        compare(events, row.events)
        if (!row.tutorial) {
            verify(!toast.visible)
            verify(!part(toast, "timerToast").running)
            compare(part(toast, "progressBar").value, 0)
        }
    }

    function test_autoHideSizes_data() {
        return [
            { tag: "factor 1", factor: 1, message: 18, icon: 18, close: 22, aux: 14 },
            { tag: "factor 0.75", factor: 0.75, message: 15, icon: 15, close: 18, aux: 12 }
        ]
    }

    function test_autoHideSizes(row) {
        main.resizeAspectRatio = row.factor
        const toast = createTemporaryObject(autoHideComponent, area)
        compare(toast.width, (1100 - 70) * row.factor)
        compare(toast.height, 84 * row.factor)
        compare(part(toast, "messageLabel").font.pixelSize, row.message)
        compare(part(toast, "icon").font.pixelSize, row.icon)
        compare(part(toast, "closeGlyph").font.pixelSize, row.close)
        compare(part(toast, "auxMessageLabel").font.pixelSize, row.aux)
    }

    // --- Snackbar --------------------------------------------------------------

    function showSnackbar(properties) {
        main.isSnackBarComponentVisible = true
        Object.assign(snackBarComponent, properties || {})
        tryCompare(snackBarComponent, "status", Loader.Ready)
        return snackBarComponent.item
    }

    // 347 ticks for 5 seconds: counted with the interval shortened.
    function test_snackbarFillsByTicks() {
        const snack = showSnackbar({})
        const timer = part(snack, "timerProgressbar")
        timer.interval = 1
        let ticks = 0
        const bar = part(snack, "progressBar")
        let finished = false
        timer.triggered.connect(function () {
            if (!finished)
                ++ticks
            finished = !main.isSnackBarComponentVisible
        })
        snackBarComponent.autohideTimeoutSec = 5
        compare(bar.to, 45)
        verify(bar.visible)
        tryCompare(main, "isSnackBarComponentVisible", false, 5000)
        compare(ticks, 347)
        compare(snackBarComponent.item, null, "the host removed it")
    }

    function test_snackbarWithoutTimeout() {
        const snack = showSnackbar({})
        verify(!part(snack, "progressBar").visible)
        verify(!part(snack, "timerProgressbar").running)
        compare(snack.width, 313)
        verify(!part(snack, "labelAuxMessage").visible)
        compare(snack.height, 65 + 6 * part(snack, "labelAuxMessage").lineCount)
    }

    function test_snackbarParts_data() {
        return [
            { tag: "success", props: { severity: "success" }, colour: "#22EBA3", icon: true },
            { tag: "error", props: { severity: "error" }, colour: "#EB8322", icon: true },
            { tag: "warning", props: { severity: "warning" }, colour: "#E0E1E2", icon: true },
            { tag: "info", props: { severity: "info" }, colour: "#E0E1E2", icon: true },
            { tag: "no glyph", props: { iconSource: "" }, colour: "#22EBA3", icon: false }
        ]
    }

    function test_snackbarParts(row) {
        const snack = showSnackbar(Object.assign({ autohideTimeoutSec: 3, iconSource: "\uf00c" }, row.props))
        compare(part(snack, "snackBarIcon").visible, row.icon)
        compare(part(snack, "snackBarIcon").color, Qt.color(row.colour))
        compare(part(snack, "progressFill").color, Qt.color(row.colour))
        verify(!part(snack, "labelAuxMessage").visible)
        verify(!part(snack, "buttonAction").visible)
        snackBarComponent.iconSource = "\uf00c"
    }

    function test_snackbarHeightFollowsTheSecondLine() {
        const snack = showSnackbar({ auxMessage: "One line" })
        const aux = part(snack, "labelAuxMessage")
        verify(aux.visible)
        compare(snack.height, 65 + 6 * aux.lineCount)
        snackBarComponent.auxMessage = "A second line that is long enough to wrap over more than one line of the card"
        wait(0)
        compare(snack.height, 65 + 6 * aux.lineCount)
    }

    // The snack bar of an authenticated link (Profile's "More Details"),
    // filled as the window's showToast fills it, settles in one layout at
    // both factors: no polish loop, the second line within the card.
    function test_snackbarSettles_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_snackbarSettles(row) {
        main.resizeAspectRatio = row.factor
        // The window's first snack bar: made from empty texts, then filled.
        for (const name of ["message", "iconSource", "severity", "buttonMessage", "auxMessage"])
            snackBarComponent[name] = ""
        snackBarComponent.autohideTimeoutSec = 0
        main.isSnackBarComponentVisible = true
        snackBarComponent.message = "Authenticating your access"
        snackBarComponent.buttonMessage = ""
        snackBarComponent.iconSource = "\uf08e"
        snackBarComponent.autohideTimeoutSec = 10
        snackBarComponent.severity = "success"
        snackBarComponent.auxMessage =
                "Please wait or <a href=\"https://www.corvane.invalid/account\"> proceed without auto-login </a>"
        tryCompare(snackBarComponent, "status", Loader.Ready)
        const snack = snackBarComponent.item
        waitForRendering(snack)
        const aux = part(snack, "labelAuxMessage")
        compare(snack.height, 65 + 6 * aux.lineCount)
        const bottom = aux.mapToItem(snack, 0, aux.contentHeight).y
        verify(bottom <= snack.height, "the second line inside the card: " + bottom + " of " + snack.height)
        verify(aux.mapToItem(snack, aux.contentWidth, 0).x <= snack.width, "and within its width")
        fuzzyCompare(aux.width, 0.9 * aux.parent.width, 1, "nine tenths of its column")
    }

    // What of the snackbar is out of place: a line outside the card or on
    // the bar, the message under the cross, the second line over the
    // message, the button over a line.
    function snackbarFaults(snack) {
        const faults = []
        const bar = part(snack, "progressBar")
        const bottom = snack.height - (bar.visible ? bar.height : 0)
        const box = (item, height) => {
            const at = item.mapToItem(snack, 0, 0)
            return { left: at.x, top: at.y, right: at.x + item.width, bottom: at.y + height }
        }
        const message = part(snack, "messageLabel")
        const aux = part(snack, "labelAuxMessage")
        const button = part(snack, "buttonAction")
        const boxes = { message: box(message, message.contentHeight), icon: box(part(snack, "snackBarIcon"),
                        part(snack, "snackBarIcon").height), close: box(part(snack, "closeGlyph"),
                        part(snack, "closeGlyph").height) }
        if (aux.visible)
            boxes.aux = box(aux, aux.contentHeight)
        if (button.visible)
            boxes.button = box(button, button.height)
        for (const name in boxes) {
            const b = boxes[name]
            if (b.left < 0 || b.top < 0 || b.right > snack.width || b.bottom > bottom)
                faults.push(name + " outside the card: " + JSON.stringify(b) + " in " + snack.width + " x " + bottom)
        }
        const text = Object.assign({}, boxes.message, { right: boxes.message.left + message.leftPadding
                                                            + message.contentWidth })
        if (text.right > boxes.close.left && text.top < boxes.close.bottom)
            faults.push("message under the cross: " + JSON.stringify([text, boxes.close]))
        if (boxes.aux && boxes.aux.top < boxes.message.bottom)
            faults.push("second line over the message: " + boxes.aux.top + " < " + boxes.message.bottom)
        if (boxes.button && boxes.button.left < Math.max(boxes.message.right, boxes.aux ? boxes.aux.right : 0))
            faults.push("button over the texts")
        return faults
    }

    // Texts that change while the snackbar is up: its lines are placed
    // again, inside the card and above its bar; short texts keep the
    // card's own height, longer ones make it grow.
    function test_snackbarTextsChangeWhileShown_data() {
        const longText = "Nothing you chose here was kept, as the settings store could not write its file on this computer"
        const second = "A second line that is long enough to wrap over more than one line of the card"
        return [
            { tag: "a second line comes", message: "Language changed", aux: "One line", button: "", own: true },
            { tag: "a long message", message: longText, aux: "", button: "", own: false },
            { tag: "a long message and a long second line", message: longText, aux: second, button: "", own: false },
            { tag: "and a button", message: longText, aux: second, button: "Retry", own: false },
            { tag: "back to short", message: "Language changed", aux: "", button: "", own: true }
        ]
    }

    function test_snackbarTextsChangeWhileShown(row) {
        const snack = showSnackbar({ message: "Routes applied", autohideTimeoutSec: 50 })
        waitForRendering(snack)
        compare(snackbarFaults(snack), [])
        if (row.tag === "back to short") {
            snackBarComponent.message = "Nothing you chose here was kept: the settings store could not write its file"
            waitForRendering(snack)
        }
        snackBarComponent.message = row.message
        snackBarComponent.auxMessage = row.aux
        snackBarComponent.buttonMessage = row.button
        // A wrapped line changes its height a frame later.
        for (let frame = 0; frame < 10 && snackbarFaults(snack).length > 0; ++frame)
            waitForRendering(snack, 200)
        waitForRendering(snack)
        compare(snackbarFaults(snack), [])
        if (row.own)
            compare(snack.height, 65 + 6 * part(snack, "labelAuxMessage").lineCount)
        snackBarComponent.buttonMessage = ""
    }

    function test_snackbarClose_data() {
        return [
            { tag: "closes", tutorial: false },
            { tag: "disabled while the tutorial runs", tutorial: true }
        ]
    }

    function test_snackbarClose(row) {
        const snack = showSnackbar({ autohideTimeoutSec: 50 })
        main.isTutorialRunning = row.tutorial
        let closes = 0
        snack.buttonClose.connect(() => ++closes)
        mouseClick(part(snack, "closeGlyph"))
        compare(closes, row.tutorial ? 0 : 1)
        compare(main.isSnackBarComponentVisible, row.tutorial)
        if (row.tutorial)
            verify(part(snack, "timerProgressbar").running, "the bar still runs")
    }

    // The second line's link ends the authenticated opener's wait; the
    // message's link opens through the gateway.
    function test_snackbarLinks() {
        const snack = showSnackbar({
            message: "See <a href=\"https://help.corvane.invalid/lang\">help</a>",
            auxMessage: "Please wait or <a href=\"https://www.corvane.invalid/page\"> proceed without auto-login </a>" })
        let done = false
        const request = main.makeXMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState === XMLHttpRequest.DONE)
                done = true
        }
        request.open("GET", Harness.pictures.baseUrl + "/stall.png")
        request.send()
        main.timeoutTimer.start()
        const aux = part(snack, "labelAuxMessage")
        const auxPoint = linkPoint(aux)
        mouseClick(aux, auxPoint.x, auxPoint.y)
        verify(!main.timeoutTimer.running)
        tryVerify(() => done, 2000, "the request was aborted")
        compare(opened(), [], "the second line's link is not opened")

        const label = part(snack, "messageLabel")
        verify(part(snack, "mouseAreaCreateAccount").visible)
        const point = linkPoint(label)
        mouseClick(label, point.x, point.y)
        compare(opened(), ["https://help.corvane.invalid/lang"])
    }

    function test_snackbarStartsFreshEachTime() {
        let snack = showSnackbar({ autohideTimeoutSec: 50 })
        tryVerify(() => part(snack, "progressBar").value > 0)
        main.isSnackBarComponentVisible = false
        snack = showSnackbar({ autohideTimeoutSec: 50 })
        compare(part(snack, "progressBar").value, 0)
    }

    // --- Status tag -------------------------------------------------------------

    function test_statusTag_data() {
        return [
            { tag: "optimized", status: "optimized", text: "Optimized", colour: "#22EBA3" },
            { tag: "available", status: "available", text: "Available", colour: "#4083FF" },
            { tag: "unavailable", status: "unavailable", text: "Unavailable", colour: "#878D97" },
            { tag: "empty", status: "", text: "Unavailable", colour: "#878D97" },
            { tag: "capitalised", status: "Optimized", text: "Unavailable", colour: "#878D97" }
        ]
    }

    function test_statusTag(row) {
        main.resizeAspectRatio = 0.75
        const tag = createTemporaryObject(tagComponent, area, { status: row.status })
        const text = part(tag, "textItem")
        compare(text.text, row.text)
        compare(text.color, Qt.color(row.colour))
        const c = Qt.color(row.colour)
        compare(tag.color, Qt.rgba(c.r, c.g, c.b, 0.1))
        compare(tag.height, 22)
        compare(tag.width, text.contentWidth + 24)
        compare(text.font.pixelSize, 12)
    }

    function test_statusTagFollowsItsStatus() {
        const tag = createTemporaryObject(tagComponent, area, { status: "available" })
        const text = part(tag, "textItem")
        tag.status = "optimized"
        compare(text.text, "Optimized")
        compare(text.color, Qt.color("#22EBA3"))
        compare(tag.width, text.contentWidth + 24)
    }
}
