import QtQuick
import QtTest
import corvane 1.0

// The tooltip's width and height rules, its badge and lines, and escaped
// service text shown as typed.
HarnessTestCase {
    id: test
    name: "CorvaneToolTip"

    HarnessMain {
        id: main
    }

    Item {
        id: anchorItem
        parent: main.contentItem
        x: 100
        y: 100
        width: 40
        height: 20
    }

    Component {
        id: tipComponent
        CorvaneToolTip {
            title: "Route"
        }
    }

    Component {
        id: plainText
        Text {}
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function make(properties) {
        const tip = createTemporaryObject(tipComponent, anchorItem, properties || {})
        tip.visible = true
        tryCompare(tip, "opened", true)
        return tip
    }

    function test_width_data() {
        const longTitle = "A title far longer than three hundred and twenty pixels of bold text"
        return [
            { tag: "title only", props: {}, width: title => title + 24 },
            { tag: "title and description", props: { description: "Picked by ping" }, width: () => 344 },
            { tag: "badge adds 48", props: { isNewFeature: true }, width: title => title + 48 + 24 },
            { tag: "description and badge", props: { description: "Picked", isNewFeature: true },
              width: () => 344 },
            { tag: "long title widens a description", props: { title: longTitle, description: "Picked" },
              width: title => title + 24 },
            { tag: "extra line never widens", props: { extraInfo: "<b>an extra line that is rather long, longer than the title</b>" },
              width: title => title + 24 }
        ]
    }

    function test_width(row) {
        for (const factor of [1, 0.75]) {
            main.resizeAspectRatio = factor
            const tip = make(row.props)
            const title = findChild(tip, "titleText")
            compare(tip.width, row.width(title.paintedWidth), "at factor " + factor)
            compare(title.font.pixelSize, 14)
            tip.destroy()
        }
    }

    function test_titleOnlyHasNoTopMargin() {
        main.resizeAspectRatio = 0.75
        const tip = make()
        const title = findChild(tip, "titleText")
        compare(tip.contentItem.implicitHeight, title.implicitHeight)
        compare(tip.implicitHeight, tip.contentItem.implicitHeight + 18)
        tip.description = "Now with a description"
        const description = findChild(tip, "descriptionText")
        verify(description.visible)
        // 4.5 above the title, the layout's spacing, 4.5 under the
        // description (the layout rounds the margins).
        wait(0)
        fuzzyCompare(tip.contentItem.implicitHeight,
                     title.implicitHeight + 4.5 + tip.contentItem.spacing + description.implicitHeight + 4.5, 1)
        compare(tip.width, 344)
    }

    function test_badgeSitsBeyondTheTitle() {
        const tip = make({ isNewFeature: true })
        const title = findChild(tip, "titleText")
        const badge = findChild(tip, "rectIsNewFeature")
        verify(badge.visible)
        compare(badge.x + badge.width, title.width + 5)
        compare(badge.item.children[0].text, "New")
        tip.isNewFeature = false
        verify(!badge.visible)
        compare(badge.width, 0)
    }

    function test_emptyTitleHidesTheLine() {
        const tip = make({ title: "", description: "Only this" })
        verify(!findChild(tip, "titleText").visible)
        verify(findChild(tip, "descriptionText").visible)
        verify(!findChild(tip, "extraInfoText").visible)
    }

    function test_escapedTitleShowsAsTyped() {
        const name = "Tom & <Jerry> <b>team</b>"
        const tip = make({ title: Scripts.escapeText(name) })
        const title = findChild(tip, "titleText")
        const typed = createTemporaryObject(plainText, test, {
            text: name, textFormat: Text.PlainText, "font.family": "Ubuntu", "font.pixelSize": 14, "font.bold": true })
        compare(title.implicitWidth, typed.implicitWidth)
    }
}
