import QtQuick
import QtTest
import corvane 1.0

// The empty state's sizes at both factors, its links (one signal per click
// on any link, nothing elsewhere) and escaped service text shown as typed.
HarnessTestCase {
    id: test
    name: "EmptyStateComponent"

    HarnessMain {
        id: main
    }

    Component {
        id: emptyComponent
        EmptyStateComponent {
            x: 20
            y: 20
            width: 500
            iconSource: "\uf8da"
            noResultText: "No scanner run yet"
            textNotFound: "Run scanner to analyze your connection without Corvane. Data will appear."
            auxTextNotFound: "Ready to start? <a href=\"#\">Run scanner</a>"
        }
    }

    Component {
        id: plainText
        Text {}
    }

    SignalSpy {
        id: spy
        signalName: "linkActivatedAction"
    }

    function init() {
        main.resizeAspectRatio = 1
        spy.clear()
    }

    function make(properties) {
        const empty = createTemporaryObject(emptyComponent, main.contentItem, properties || {})
        spy.target = empty
        waitForRendering(empty)
        return empty
    }

    // A point over a link of `text`, or null.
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

    // Pixel sizes are whole numbers: the glyph's 9.75 shows as 10.
    function test_sizes_data() {
        return [
            { tag: "factor 1", factor: 1, headline: 16, explanation: 14, action: 12, glyph: 13, ringMargin: 15 },
            { tag: "factor 0.75", factor: 0.75, headline: 14, explanation: 12, action: 11, glyph: 10,
              ringMargin: 11.25 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const empty = make()
        const ring = findChild(empty, "iconRing")
        compare(findChild(empty, "headline").font.pixelSize, row.headline)
        compare(findChild(empty, "explanation").font.pixelSize, row.explanation)
        compare(findChild(empty, "callToAction").font.pixelSize, row.action)
        compare(findChild(empty, "icon").font.pixelSize, row.glyph)
        compare(ring.y, row.ringMargin)
        compare(ring.width, 40)
        compare(ring.radius, 32)
    }

    // The call-to-action line keeps its room when empty.
    function test_emptyCallToActionKeepsItsSpace() {
        const full = make()
        const empty = make({ auxTextNotFound: "", iconSource: "" })
        compare(empty.implicitHeight, full.implicitHeight)
        compare(findChild(empty, "callToAction").height, 26)
    }

    function test_links_data() {
        return [
            { tag: "call to action", item: "callToAction", nth: 0 },
            { tag: "first of two links in the explanation", item: "explanation", nth: 0 },
            { tag: "second of two links in the explanation", item: "explanation", nth: 1 }
        ]
    }

    function test_links(row) {
        const empty = make({ textNotFound: "See <a href=\"#\">one</a> or <a href=\"#two\">two</a>." })
        const text = findChild(empty, row.item)
        const point = linkPoint(text, row.nth)
        verify(point !== null, "a link to click")
        mouseClick(text, point.x, point.y)
        compare(spy.count, 1)
        mouseClick(text, point.x, point.y)
        compare(spy.count, 2, "every click emits again")
    }

    function test_clickOutsideALinkDoesNothing() {
        const empty = make()
        const explanation = findChild(empty, "explanation")
        mouseClick(explanation, explanation.width / 2, 5)
        const action = findChild(empty, "callToAction")
        mouseClick(action, 2, 5)
        compare(spy.count, 0)
    }

    function test_linkColourFollowsHover() {
        const empty = make()
        const action = findChild(empty, "callToAction")
        compare(action.linkColor, Qt.color("#ffffff"))
        const point = linkPoint(action, 0)
        mouseMove(action, point.x, point.y)
        tryCompare(action, "linkColor", Qt.color("#EC4046"))
    }

    // Service text escaped by the caller shows exactly as typed.
    function test_escapedNameShowsAsTyped() {
        const name = "Tom & <Jerry> <b>team</b>"
        const empty = make({ noResultText: Scripts.escapeText(name), textNotFound: Scripts.escapeText(name) })
        for (const id of ["headline", "explanation"]) {
            const shown = findChild(empty, id)
            const typed = createTemporaryObject(plainText, test, {
                text: name, textFormat: Text.PlainText, "font.pixelSize": shown.font.pixelSize,
                "font.weight": shown.font.weight })
            compare(shown.implicitWidth, typed.implicitWidth, id)
        }
    }
}
