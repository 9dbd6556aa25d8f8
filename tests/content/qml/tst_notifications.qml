import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The message dialog against the real ErrorInterface's signals and
// pictures from the loopback picture host over verified TLS. A recorder in
// front of the bridge (in the dialog's own context) counts the dialog's
// reports back to it.
HarnessTestCase {
    id: test
    name: "NotificationsComponent"

    property alias tray: main.tray
    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    // Key events go to the test's own window: what takes keys lives there.
    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    ErrorInterfaceRecorder {
        id: bridge
    }

    Component {
        id: dialogComponent
        NotificationsComponent {}
    }

    property var dialog: null
    readonly property string base: Harness.pictures.baseUrl

    function init() {
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        main.notificationsLength = 0
        bridge.clearCalls()
        AppController.clearCalls()
        GamePageController.clearCalls()
        GamePageController.appInfos = { "12": { appId: 12, gameName: "Fortress", gameIcon: "image://appicon/12",
                                                category: "Game" } }
        dialog = Harness.createInContext(dialogComponent, test, {}, { ErrorInterface: bridge })
        verify(dialog)
        dialog.timerLoad.interval = 100
    }

    function cleanup() {
        dialog.destroy()
        dialog = null
        main.overlay = false
    }

    function message(id, picture, extra) {
        return Object.assign({ id: id, type: "dialog", content_type: "image_url", content: base + "/" + picture,
                               timestamp: 1700000000 + id, expiration_timestamp: 1800000000 }, extra || {})
    }

    function calls(name) {
        return bridge.calls.filter(call => call.name === name).map(call => call.args[0])
    }

    function balloons() {
        return main.harnessCalls.filter(call => call.name === "tray.showMessage").map(call => call.args[1])
    }

    function opened() {
        return AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0])
    }

    function waitShown(count) {
        tryVerify(() => calls("notifyUserMessageShown").length === count, 5000, "shown " + count)
    }

    function picture() {
        return findChild(dialog.background, "urlImage")
    }

    function clickPicture() {
        mouseClick(findChild(dialog.background, "pictureArea"))
    }

    function clickClose() {
        mouseClick(findChild(dialog.header, "closeButton"))
    }

    function test_queueAndBalloons_data() {
        return [
            { tag: "windowed", maximized: false, balloons: ["1 new message", "2 new messages"] },
            { tag: "maximized", maximized: true, balloons: [] }
        ]
    }

    function test_queueAndBalloons(row) {
        if (row.maximized) {
            main.visibility = Window.Maximized
            tryCompare(main, "visibility", Window.Maximized)
        }
        ErrorInterface.userMessageAdded(1, message(1, "landscape.png"))
        ErrorInterface.userMessageAdded(2, message(2, "square.png"))
        compare(main.notificationsLength, 2)
        compare(balloons(), row.balloons)
        if (row.balloons.length > 0)
            compare(main.harnessCalls[0].args[0], "There is a new message for you")
        verify(dialog.opened)
        verify(main.overlay)
        compare(dialog.currentNotification.id, 1)
        waitShown(1)
        clickClose()
        compare(calls("dontShowUserMessageAnymore"), [1])
        waitShown(2)
        compare(dialog.currentNotification.id, 2)
        clickClose()
        tryCompare(dialog, "visible", false)
        verify(!main.overlay)
        compare(calls("dontShowUserMessageAnymore"), [1, 2], "one report per close")
        compare(dialog.notifications, [])
        main.visibility = Window.Windowed
    }

    function test_unsupported_data() {
        return [
            { tag: "other content type", extra: { content_type: "html" } },
            { tag: "other type", extra: { type: "banner" } }
        ]
    }

    function test_unsupported(row) {
        ErrorInterface.userMessageAdded(3, message(3, "landscape.png", row.extra))
        verify(!dialog.visible)
        compare(dialog.notifications, [])
        compare(main.notificationsLength, 0)
        compare(balloons(), [])
        wait(50)
        compare(bridge.calls, [])
    }

    function test_sizes_data() {
        return [
            { tag: "landscape at 1", picture: "landscape.png", factor: 1, width: 820, height: 400 },
            { tag: "portrait at 1", picture: "portrait.png", factor: 1, width: 600, height: 600 },
            { tag: "square at 1", picture: "square.png", factor: 1, width: 600, height: 600 },
            { tag: "landscape at 0.75", picture: "landscape.png", factor: 0.75, width: 615, height: 300 },
            { tag: "portrait at 0.75", picture: "portrait.png", factor: 0.75, width: 450, height: 450 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        compare(dialog.width, 820)
        compare(dialog.height, 400)
        ErrorInterface.userMessageAdded(4, message(4, row.picture))
        waitShown(1)
        compare(dialog.width, row.width)
        compare(dialog.height, row.height)
        verify(!dialog.isLoading)
        // A change of the window size resizes without a second report.
        main.resizeAspectRatio = row.factor === 1 ? 0.75 : 1
        compare(dialog.width, row.width / row.factor * main.resizeAspectRatio)
        compare(calls("notifyUserMessageShown"), [4])
    }

    // What a close runs, as one table: dismiss actions unless the user
    // acted, picture errors closing like a dismissal.
    function test_closing_data() {
        const dismiss = { dismiss_action: { type: "open_url", url: "https://www.corvane.invalid/offer" } }
        return [
            { tag: "close glyph runs the dismiss action", picture: "square.png", extra: dismiss, how: "glyph",
              opens: ["https://www.corvane.invalid/offer"] },
            { tag: "click with an action runs it, not the dismiss action", picture: "square.png",
              extra: Object.assign({ content_action: { type: "open_url", url: "https://www.corvane.invalid/a" } },
                                   dismiss),
              how: "click", opens: ["https://www.corvane.invalid/a"] },
            { tag: "click without an action stays open, then no dismiss action", picture: "square.png", extra: dismiss,
              how: "click then glyph", opens: [] },
            { tag: "no_action action closes and runs nothing", picture: "square.png",
              extra: Object.assign({ content_action: { type: "no_action" } }, dismiss), how: "click", opens: [] },
            { tag: "404 closes like a dismissal", picture: "missing.png", extra: dismiss, how: "error",
              opens: ["https://www.corvane.invalid/offer"], warning: /missing.png - server replied: Not Found/ },
            { tag: "plain http is a picture that cannot load", picture: "square.png",
              extra: Object.assign({ content: "http://localhost:1/square.png" }, dismiss), how: "error",
              opens: ["https://www.corvane.invalid/offer"] },
            { tag: "a dismiss action to a foreign host is refused", picture: "square.png",
              extra: { dismiss_action: { type: "open_url", url: "https://elsewhere.invalid/" } }, how: "glyph",
              opens: [] }
        ]
    }

    function test_closing(row) {
        if (row.warning)
            ignoreWarning(row.warning)
        ErrorInterface.userMessageAdded(5, message(5, row.picture, row.extra))
        if (row.how !== "error")
            waitShown(1)
        if (row.how === "glyph") {
            clickClose()
        } else if (row.how === "click") {
            verify(dialog.isClickable)
            clickPicture()
        } else if (row.how === "click then glyph") {
            verify(!dialog.isClickable)
            clickPicture()
            verify(dialog.opened)
            clickClose()
        }
        tryCompare(dialog, "visible", false)
        compare(calls("dontShowUserMessageAnymore"), [5])
        compare(opened(), row.opens)
        compare(dialog.notifications, [])
    }

    // A click on one message does not hold back the next one's dismiss
    // action.
    function test_actedOnlyForTheMessageShown() {
        const dismiss = { dismiss_action: { type: "open_url", url: "https://www.corvane.invalid/second" } }
        ErrorInterface.userMessageAdded(6, message(6, "square.png"))
        ErrorInterface.userMessageAdded(7, message(7, "portrait.png", dismiss))
        waitShown(1)
        clickPicture()
        clickClose()
        waitShown(2)
        clickClose()
        tryCompare(dialog, "visible", false)
        compare(opened(), ["https://www.corvane.invalid/second"])
    }

    function test_switchPageAction() {
        ErrorInterface.userMessageAdded(8, message(8, "square.png", {
            content_action: { type: "switch_page", page: "GamePage", page_params: { appId: 12 } } }))
        waitShown(1)
        clickPicture()
        tryCompare(dialog, "visible", false)
        compare(GamePageController.lastArgs("getAppInfoById"), [12])
        const navigation = main.harnessCalls.filter(call => call.name === "navigate")
        compare(navigation.length, 1)
        compare(navigation[0].args[2].gameName, "Fortress")
    }

    // The service updates or withdraws the message on show: 2 s of loading
    // look (shortened here), then the new picture or the close without the
    // dismiss action; updates of queued messages only replace them.
    function test_updateAndWithdrawal_data() {
        return [
            { tag: "update with a new picture", update: true },
            { tag: "withdrawal", update: false }
        ]
    }

    function test_updateAndWithdrawal(row) {
        compare(dialog.timerLoad.interval, 100)
        const dismiss = { dismiss_action: { type: "open_url", url: "https://www.corvane.invalid/offer" } }
        ErrorInterface.userMessageAdded(9, message(9, "landscape.png", dismiss))
        ErrorInterface.userMessageAdded(10, message(10, "landscape.png"))
        waitShown(1)
        ErrorInterface.userMessageUpdated(10, message(10, "square.png"))
        compare(dialog.notifications[1].content, base + "/square.png")
        verify(!dialog.isLoading)
        if (row.update) {
            ErrorInterface.userMessageUpdated(9, message(9, "portrait.png", dismiss))
            verify(dialog.isLoading)
            compare(picture().opacity, 0.3)
            verify(findChild(dialog.background, "loadingMark").visible)
            waitShown(2)
            compare(calls("notifyUserMessageShown"), [9, 9])
            compare(dialog.width, 600)
            verify(dialog.opened)
            clickClose()
            compare(opened(), ["https://www.corvane.invalid/offer"])
        } else {
            ErrorInterface.userMessageRemoved(9)
            verify(dialog.isLoading)
            waitShown(2)
            compare(opened(), [], "a withdrawal runs no dismiss action")
        }
        compare(calls("dontShowUserMessageAnymore"), [9])
        compare(dialog.currentNotification.id, 10)
        compare(dialog.currentNotification.content, base + "/square.png")
    }

    function test_removalOfAQueuedMessage() {
        ErrorInterface.userMessageAdded(11, message(11, "square.png"))
        ErrorInterface.userMessageAdded(12, message(12, "square.png"))
        ErrorInterface.userMessageRemoved(12)
        ErrorInterface.userMessageRemoved(99)
        ErrorInterface.userMessageUpdated(98, message(98, "square.png"))
        compare(dialog.notifications.map(queued => queued.id), [11])
        waitShown(1)
        clickClose()
        tryCompare(dialog, "visible", false)
        compare(calls("dontShowUserMessageAnymore"), [11])
    }

    function test_escapeAndOutsideDoNothing() {
        ErrorInterface.userMessageAdded(13, message(13, "stall.png"))
        verify(dialog.opened)
        keyClick(Qt.Key_Escape)
        mouseClick(test, 3, 3)
        verify(dialog.opened)
        compare(dialog.closePolicy, Popup.NoAutoClose)
        verify(dialog.modal)
    }
}
