import QtQuick
import QtQuick.Window
import QtTest
import corvane 1.0

// The minimise and close glyphs: their sizes at both factors, and each
// click's window call followed by its analytics event.
HarnessTestCase {
    id: test
    name: "WindowButtons"

    HarnessMain {
        id: main
    }

    Component {
        id: buttonsComponent
        WindowButtons {
            x: 300
            y: 30
        }
    }

    // What the window had recorded each time an event was tracked.
    property var windowCallsAtTrack: []

    Connections {
        target: AppController
        function onCalled(name, args) {
            if (name === "track")
                test.windowCallsAtTrack = test.windowCallsAtTrack.concat(
                    [main.harnessCalls.map(call => call.name).join(",")])
        }
    }

    function init() {
        AppController.clearCalls()
        main.harnessCalls = []
        windowCallsAtTrack = []
        main.resizeAspectRatio = 1
    }

    function test_sizes_data() {
        return [
            { tag: "factor 1", factor: 1, minimize: 20, close: 30 },
            { tag: "factor 0.75 takes the floors", factor: 0.75, minimize: 16, close: 24 },
            { tag: "between the two", factor: 0.9, minimize: 18, close: 27 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const buttons = createTemporaryObject(buttonsComponent, main.contentItem)
        const minimize = findChild(buttons, "minimizeIcon")
        const close = findChild(buttons, "closeIcon")
        compare(minimize.font.pixelSize, row.minimize)
        compare(close.font.pixelSize, row.close)
        compare(minimize.font.family, main.fontAwesome)
        compare(minimize.text, "\uf2d1")
        compare(close.text, "\uf00d")
        compare(buttons.spacing, 25)
        compare(close.x, minimize.width + 25)
        compare(minimize.y, 0)
        compare(close.y, 0)
    }

    function test_click_data() {
        return [
            { tag: "minimise", glyph: "minimizeIcon", call: "showMinimized", event: "topbar_minimize_client" },
            { tag: "close", glyph: "closeIcon", call: "close", event: "topbar_close_client" }
        ]
    }

    function test_click(row) {
        const buttons = createTemporaryObject(buttonsComponent, main.contentItem)
        const glyph = findChild(buttons, row.glyph)
        for (let i = 1; i <= 2; ++i) {
            mouseClick(glyph)
            compare(AppController.callCount("track"), i)
            compare(AppController.lastArgs("track"), [row.event, {}])
            compare(windowCallsAtTrack.length, i)
            compare(windowCallsAtTrack[i - 1].split(",").filter(name => name === row.call).length, i,
                    "the window call comes before the event")
        }
    }

    // The gap between the glyphs is not a button.
    function test_gapDoesNothing() {
        const buttons = createTemporaryObject(buttonsComponent, main.contentItem)
        const minimize = findChild(buttons, "minimizeIcon")
        mouseClick(buttons, minimize.width + 12, 5)
        compare(AppController.callCount("track"), 0)
        compare(main.harnessCalls, [])
    }
}
