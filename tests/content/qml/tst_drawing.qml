import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0

// What the triangle's canvas and the opacity mask's shader draw, read back
// from the window's pixels (under Xvfb, where a real renderer runs), and
// the triangle's press and click behaviour.
HarnessTestCase {
    id: test
    name: "Drawing"

    HarnessMain {
        id: main
    }

    readonly property color ground: "#0B0C0F"

    Component {
        id: triangleComponent
        Triangle {
            x: 300
            y: 300
            width: 60
            height: 60
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function needsRenderer() {
        if (Harness.platform !== "xcb")
            skip("canvas and shader pixels are read under a real renderer (Xvfb run)")
    }

    // The window pixel under (x, y) of `item` as {r, g, b, a} in 0..255.
    function pixel(item, x, y) {
        const point = item.mapToItem(null, x, y)
        const hex = Harness.pixelColor(item, Math.round(point.x), Math.round(point.y))
        verify(hex.length === 9, "a pixel at " + x + "," + y)
        const value = parseInt(hex.slice(1), 16)
        return { a: (value >>> 24) & 255, r: (value >> 16) & 255, g: (value >> 8) & 255, b: value & 255 }
    }

    function compareColour(actual, expected, tolerance, what) {
        for (const channel of ["r", "g", "b"]) {
            verify(Math.abs(actual[channel] - expected[channel]) <= tolerance,
                   what + ": " + JSON.stringify(actual) + " for " + JSON.stringify(expected))
        }
    }

    readonly property var white: ({ r: 255, g: 255, b: 255 })
    readonly property var groundRgb: ({ r: 11, g: 12, b: 15 })

    // Inside the triangle (near the base) and outside it (a corner).
    function triangleInside(t) { return pixel(t, 45, 30) }
    function triangleOutside(t) { return pixel(t, 8, 6) }

    function test_triangle_data() {
        return [
            { tag: "defaults: filled", props: {}, idle: true },
            { tag: "outline only", props: { fill: false }, idle: false },
            { tag: "neither fill nor stroke", props: { fill: false, stroke: false }, idle: false }
        ]
    }

    // Filled inside only while pressed, unless filled already; nothing
    // drawn outside the triangle.
    function test_triangle(row) {
        needsRenderer()
        const t = createTemporaryObject(triangleComponent, main.contentItem, row.props)
        waitForRendering(t)
        tryVerify(() => t.available)
        wait(50)
        compareColour(triangleInside(t), row.idle ? white : groundRgb, 8, "inside at rest")
        compareColour(triangleOutside(t), groundRgb, 8, "outside at rest")
        mousePress(t, 45, 30)
        compare(t.state, "pressed")
        verify(t.fill)
        tryVerify(() => Math.abs(triangleInside(t).r - 255) <= 8, 2000, "filled while pressed")
        compareColour(triangleOutside(t), groundRgb, 8, "outside while pressed")
        mouseRelease(t, 45, 30)
        compare(t.fill, row.props.fill === undefined ? true : row.props.fill)
        tryVerify(() => Math.abs(triangleInside(t).r - (row.idle ? 255 : 11)) <= 8, 2000, "back after release")
    }

    // A bounding box larger than the canvas stays centred: the apex lies
    // beyond the left edge, so the canvas's left middle is filled.
    function test_triangleLargerThanItsCanvas() {
        needsRenderer()
        const t = createTemporaryObject(triangleComponent, main.contentItem, { triangleWidth: 100, triangleHeight: 100 })
        waitForRendering(t)
        tryVerify(() => Math.abs(pixel(t, 2, 30).r - 255) <= 8, 2000)
    }

    // The whole canvas is the button, each click emits once.
    function test_triangleClicks() {
        const t = createTemporaryObject(triangleComponent, main.contentItem, { fill: false })
        clickSpy.target = t
        clickSpy.clear()
        mouseClick(t, 3, 3)
        mouseClick(t, 45, 30)
        compare(clickSpy.count, 2)
        verify(!t.fill)
        compare(t.state, "")
    }

    // A red square masked by a rectangle of the given alpha and radius,
    // optionally cached.
    Component {
        id: maskedComponent
        Item {
            id: holder
            property alias source: source
            property real maskAlpha: 1
            property real maskRadius: 0
            x: 500
            y: 300
            width: 60
            height: 60

            Rectangle {
                id: source
                anchors.fill: parent
                color: "#ff0000"
                layer.enabled: true
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }
            }

            Rectangle {
                id: mask
                anchors.fill: parent
                radius: holder.maskRadius
                color: Qt.rgba(0, 0, 0, holder.maskAlpha)
                visible: false
                layer.enabled: true
            }
        }
    }

    function test_maskAlpha_data() {
        return [
            { tag: "opaque mask shows the source", alpha: 1, expected: { r: 255, g: 0, b: 0 } },
            { tag: "clear mask shows nothing", alpha: 0, expected: { r: 11, g: 12, b: 15 } },
            { tag: "half mask halves the source", alpha: 0.5, expected: { r: 133, g: 6, b: 8 } }
        ]
    }

    function test_maskAlpha(row) {
        needsRenderer()
        const masked = createTemporaryObject(maskedComponent, main.contentItem, { maskAlpha: row.alpha })
        waitForRendering(masked)
        compareColour(pixel(masked, 30, 30), row.expected, 4, "centre")
    }

    function test_maskRoundCorners() {
        needsRenderer()
        const masked = createTemporaryObject(maskedComponent, main.contentItem, { maskRadius: 6 })
        waitForRendering(masked)
        compareColour(pixel(masked, 0, 0), groundRgb, 4, "corner")
        compareColour(pixel(masked, 59, 59), groundRgb, 4, "opposite corner")
        compareColour(pixel(masked, 6, 6), { r: 255, g: 0, b: 0 }, 4, "inside the arc")
        compareColour(pixel(masked, 0, 30), { r: 255, g: 0, b: 0 }, 4, "edge")
        compareColour(pixel(masked, 30, 0), { r: 255, g: 0, b: 0 }, 4, "edge")
    }

    // The effect placed directly, with `cached` to switch.
    Component {
        id: directComponent
        Item {
            property alias source: source
            property alias effect: effect
            x: 650
            y: 300
            width: 60
            height: 60

            Rectangle {
                id: source
                anchors.fill: parent
                color: "#ff0000"
                visible: false
                layer.enabled: true
            }

            Rectangle {
                id: mask
                anchors.fill: parent
                radius: 6
                visible: false
                layer.enabled: true
            }

            OpacityMaskComponent {
                id: effect
                anchors.fill: parent
                source: source
                maskSource: mask
            }
        }
    }

    // Cached or not, the current content of the source shows.
    function test_maskCachedShowsCurrentContent() {
        needsRenderer()
        const masked = createTemporaryObject(directComponent, main.contentItem)
        waitForRendering(masked)
        compareColour(pixel(masked, 30, 30), { r: 255, g: 0, b: 0 }, 4, "direct")
        masked.effect.cached = true
        masked.source.color = "#0000ff"
        tryVerify(() => pixel(masked, 30, 30).b > 250, 2000, "cached follows the source")
        compareColour(pixel(masked, 0, 0), groundRgb, 4, "cached keeps the corners")
        masked.effect.cached = false
        masked.source.color = "#00ff00"
        tryVerify(() => pixel(masked, 30, 30).g > 250, 2000, "direct again")
    }
}
