import QtQuick
import QtQuick.Window
import QtTest
import corvane 1.0
import Harness 1.0

// The in-game HUD window against the system monitor's fake: hidden at
// start, shown and hidden on the monitor's requests with one start per
// show and one stop per hide, placed at the top centre of the game's
// monitor, its pills following the figures.
HarnessTestCase {
    id: test
    name: "OverlayHud"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    // The id the HUD answers the monitor's requests through, as in Root.
    OverlayHud {
        id: hud
        objectName: "hud"
    }

    function init() {
        hud.hide()
        SysMonController.overlayPing = 0
        SysMonController.fps = 0
        SysMonController.fpsReported = true
        SysMonController.gpuUsage = 0
        SysMonController.cpuUsage = 0
        SysMonController.overlayScreenX = 0
        SysMonController.overlayScreenY = 0
        SysMonController.clearCalls()
    }

    function pill(name) {
        const found = findChild(hud.contentItem, name)
        verify(found, name)
        return found
    }

    // The window reports its visibility a moment after show() and hide():
    // the monitor's user count follows that report.
    function test_showAndHide() {
        compare(hud.visible, false, "hidden until the monitor asks")
        SysMonController.showOverlay()
        tryCompare(hud, "visible", true)
        tryVerify(() => SysMonController.callCount("start") === 1, 2000, "one start")
        SysMonController.showOverlay()
        wait(50)
        compare(SysMonController.callCount("start"), 1, "a second show starts nothing")
        SysMonController.hideOverlay()
        tryCompare(hud, "visible", false)
        tryVerify(() => SysMonController.callCount("stop") === 1, 2000, "one stop")
        SysMonController.showOverlay()
        tryVerify(() => SysMonController.callCount("start") === 2, 2000)
        SysMonController.hideOverlay()
        tryVerify(() => SysMonController.callCount("stop") === 2, 2000)
        compare(SysMonController.callCount("start"), 2)
    }

    function test_placement_data() {
        return [
            { tag: "first monitor", x: 0, y: 0 },
            { tag: "second monitor", x: 1920, y: 0 },
            { tag: "monitor below", x: 0, y: 1080 }
        ]
    }

    function test_placement(row) {
        SysMonController.overlayScreenX = row.x
        SysMonController.overlayScreenY = row.y
        fuzzyCompare(hud.x, row.x + hud.screen.width / 2 - hud.width / 2, 1)
        compare(hud.y, row.y + 5)
        compare(hud.height, 35)
        verify(hud.flags & Qt.WindowTransparentForInput)
        verify(hud.flags & Qt.WindowDoesNotAcceptFocus)
        verify(hud.flags & Qt.WindowStaysOnTopHint)
    }

    function test_ping_data() {
        const rows = []
        for (const factor of [1, 0.75]) {
            rows.push({ tag: "1 ms " + factor, factor: factor, ping: 1, text: "1 ms", state: "ping" })
            rows.push({ tag: "0 " + factor, factor: factor, ping: 0, text: "\u2014\u2014 ms", state: "no-ping" })
            rows.push({ tag: "-3 " + factor, factor: factor, ping: -3, text: "\u2014\u2014 ms" })
        }
        return rows
    }

    function test_ping(row) {
        main.resizeAspectRatio = row.factor
        SysMonController.fps = 144
        SysMonController.gpuUsage = 57
        SysMonController.cpuUsage = 23
        SysMonController.overlayPing = row.ping
        compare(findChild(pill("pingInfoRect"), "text").text, row.text)
        compare(findChild(pill("fpsInfoRect"), "text").text, "144 FPS")
        compare(findChild(pill("gpuInfoRect"), "text").text, "GPU 57%")
        compare(findChild(pill("cpuInfoRect"), "text").text, "CPU 23%")
        if (row.state) {
            SysMonController.showOverlay()
            tryCompare(hud, "visible", true)
            if (Harness.platform === "xcb") {
                waitForRendering(hud.contentItem)
                verify(Harness.saveScreenshot(hud.contentItem, "OverlayHud-" + row.state + "-" + row.factor))
            }
            SysMonController.hideOverlay()
        }
    }

    // Without presents from the game's frame feed (real Linux games report
    // none) the rate is unknown: the pill shows the ping pill's placeholder,
    // not 0.
    function test_frameRate_data() {
        return [
            { tag: "reported", reported: true, fps: 60, text: "60 FPS" },
            { tag: "reported at 0", reported: true, fps: 0, text: "0 FPS" },
            { tag: "no feed", reported: false, fps: 0, text: "\u2014\u2014 FPS", state: "no-fps" }
        ]
    }

    function test_frameRate(row) {
        SysMonController.fpsReported = row.reported
        SysMonController.fps = row.fps
        compare(findChild(pill("fpsInfoRect"), "text").text, row.text)
        if (row.state) {
            SysMonController.overlayPing = 23
            SysMonController.showOverlay()
            tryCompare(hud, "visible", true)
            if (Harness.platform === "xcb") {
                waitForRendering(hud.contentItem)
                verify(Harness.saveScreenshot(hud.contentItem, "OverlayHud-" + row.state))
            }
            SysMonController.hideOverlay()
        }
    }

    // The window is as wide as its row and grows with its pills.
    function test_growsWithPills() {
        SysMonController.fps = 9
        SysMonController.showOverlay()
        tryCompare(hud, "visible", true)
        waitForItemPolished(hud.contentItem)
        const narrow = hud.width
        const sum = () => 61 + ["fpsInfoRect", "pingInfoRect", "gpuInfoRect", "cpuInfoRect"]
                     .map(name => pill(name).width).reduce((a, b) => a + b, 0) + 4 * 8
        fuzzyCompare(hud.width, sum(), 1)
        SysMonController.fps = 12345
        tryVerify(() => hud.width > narrow, 2000, "grows")
        fuzzyCompare(hud.width, sum(), 1)
        SysMonController.overlayScreenX = 0
        // A shown window moves once the window system has placed it.
        tryVerify(() => Math.abs(hud.x - (hud.screen.width / 2 - hud.width / 2)) <= 1, 2000, "stays centred")
        SysMonController.hideOverlay()
    }
}
