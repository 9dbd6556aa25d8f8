import QtQuick
import QtTest
import corvane 1.0

// The card's sizes at both factors and its two row forms; escaped service
// text shown as typed.
HarnessTestCase {
    id: test
    name: "CardComponent"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Component {
        id: cardComponent
        CardComponent {
            x: 40
            y: 40
            width: 300
            height: 200
            headerText: "Statistics"
            dotColor: "#22EBA3"
            colorRectangle: "#111317"
        }
    }

    Component {
        id: plainText
        Text {}
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function rows(card) {
        const list = findChild(card, "statisticsListView")
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }

    function test_sizes_data() {
        return [
            { tag: "factor 1", factor: 1, text: 14, margin: 15, dot: 10, dotMargin: 18 },
            { tag: "factor 0.75", factor: 0.75, text: 12, margin: 11.25, dot: 7.5, dotMargin: 13.5 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const card = createTemporaryObject(cardComponent, main.contentItem, { cardData: [{ key: "Ping", value: 42 }] })
        const title = findChild(card, "title")
        const dot = findChild(card, "dot")
        compare(title.font.pixelSize, row.text)
        compare(title.x, row.margin)
        compare(dot.width, row.dot)
        compare(card.width - (dot.x + dot.width), row.dotMargin)
        tryVerify(() => rows(card).length === 1 && rows(card)[0] !== null)
        compare(findChild(rows(card)[0], "value").font.pixelSize, row.text)
    }

    function test_forms_data() {
        return [
            { tag: "normal", log: false },
            { tag: "log", log: true }
        ]
    }

    function test_forms(row) {
        const longValue = "A long line of the log that goes on and on well past the width of the card's list"
        const card = createTemporaryObject(cardComponent, main.contentItem, {
            isLogCard: row.log, cardData: [{ key: "Ping", value: 42 }, { value: longValue }, { key: 0, value: "x" }] })
        tryVerify(() => rows(card).length === 3 && rows(card)[2] !== null)
        const [first, second, third] = rows(card)
        const key = findChild(first, "key")
        const value = findChild(first, "value")
        compare(value.text, "42")
        compare(key.visible, !row.log)
        compare(key.text, "Ping")
        compare(findChild(third, "key").text, "")
        if (row.log) {
            compare(value.x, 0)
            compare(value.horizontalAlignment, Text.AlignLeft)
            verify(findChild(second, "value").lineCount > 1, "a long value wraps")
            verify(second.height > first.height)
        } else {
            compare(value.x, first.width / 2)
            compare(value.horizontalAlignment, Text.AlignRight)
            compare(findChild(second, "value").lineCount, 1)
            compare(second.height, first.height)
        }
    }

    function test_emptyCardShowsHeaderOnly() {
        const card = createTemporaryObject(cardComponent, main.contentItem)
        compare(findChild(card, "statisticsListView").count, 0)
        verify(findChild(card, "title").visible)
    }

    function test_scrollBarOnlyWhenRowsOverflow() {
        const many = []
        for (let i = 0; i < 30; ++i)
            many.push({ key: "Row " + i, value: i })
        const card = createTemporaryObject(cardComponent, main.contentItem, { cardData: [{ key: "a", value: 1 }] })
        const bar = findChild(card, "scrollBar")
        waitForRendering(card)
        compare(bar.size, 1)
        card.cardData = many
        tryVerify(() => bar.size < 1)
    }

    function test_escapedRowShowsAsTyped() {
        const name = "Tom & <Jerry> <b>team</b>"
        const card = createTemporaryObject(cardComponent, main.contentItem, {
            isLogCard: true, cardData: [{ value: Scripts.escapeText(name) }] })
        tryVerify(() => rows(card).length === 1 && rows(card)[0] !== null)
        const value = findChild(rows(card)[0], "value")
        const typed = createTemporaryObject(plainText, test, {
            text: name, textFormat: Text.PlainText, "font.pixelSize": value.font.pixelSize })
        compare(value.contentWidth, typed.contentWidth)
    }
}
