import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The region page's small parts on their own: the selection card in every
// look its two flags give, the FAQ button, the FAQ drop-down, the
// what's-the-difference dialog with its toggles, Escape and link, and the
// single-route warning; each at both factors, with screenshots under Xvfb.
HarnessTestCase {
    id: test
    name: "RegionWidgets"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: cardComponent
        // Placed in the page's column it takes its preferred height.
        CardServerSelection { width: 320; height: Layout.preferredHeight }
    }

    Component {
        id: faqButtonComponent
        FAQButton { width: 110; height: 44; buttonText: "Manual" }
    }

    Component {
        id: dropdownComponent
        DropDownFAQ {
            width: 272
            title: "Manual"
            primaryText: "You select the server closest to the game server."
            secondaryText: "<font color='#EBECED'><b>When to use it?</b></font> To force a region."
        }
    }

    readonly property var faqTexts: ({
        auto: { title: "Automatic server selection", primaryText: "Auto primary", secondaryText: "<b>When?</b> auto" },
        manual: { title: "Manual server selection", primaryText: "Manual primary", secondaryText: "<b>When?</b> manual" },
        community: { title: "Community server selection", primaryText: "Community primary",
                     secondaryText: "<b>When?</b> community" }
    })

    Component {
        id: modalComponent
        ModalWhatsTheDifference { faqTexts: test.faqTexts }
    }

    Component {
        id: warningComponent
        WarningRoute { width: 320 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, test, { target: target, signalName: signalName })
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        const name = state.replace(/ [0-9.]+$/, "").replace(/ /g, "-")
        verify(Harness.saveScreenshot(item, type + "-" + name + "-" + main.resizeAspectRatio))
    }

    function atBothFactors(rows) {
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.tag + " " + factor, factor: factor }))
        }
        return all
    }

    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
    }

    function init() {
        main.isTutorialRunning = false
        AppController.clearCalls()
    }

    // The card's looks, from its flags alone (colours by role).
    function test_cardLooks_data() {
        return atBothFactors([
            { tag: "never set", props: {}, fill: "#191D24", ring: "#313741", dot: false, border: "transparent",
              tag_: "Not Available", tagColor: "#878D97", tagFill: "#202225", titleColor: "#555C68",
              explanation: "This Game does not have  server selection.", explanationColor: "#313741" },
            { tag: "automatic selected", props: { type: "automatic", selected: true, enabled: true,
                                                  cardTitle: "Automatic server selection", cardAuxText: "Pick a region" },
              fill: "#22EBA3", ring: "transparent", dot: true, border: "#22EBA3", tag_: "Recommended",
              tagColor: "#22EBA3", tagFill: "#132925", titleColor: "#EBECED", explanation: "Pick a region",
              explanationColor: "#878D97" },
            { tag: "automatic available", props: { type: "automatic", enabled: true, cardAuxText: "Pick a region" },
              fill: "transparent", ring: "#D0D5DD", dot: false, border: "transparent", tag_: "Recommended",
              tagColor: "#22EBA3", tagFill: "#132925", titleColor: "#EBECED", explanation: "Pick a region",
              explanationColor: "#878D97" },
            { tag: "manual selected", props: { type: "manual", selected: true, enabled: true, cardAuxText: "One server" },
              fill: "#22EBA3", ring: "transparent", dot: true, border: "#22EBA3", tag_: "",
              titleColor: "#EBECED", explanation: "One server", explanationColor: "#878D97" },
            { tag: "community unavailable", props: { type: "community", cardAuxText: "Listed servers" },
              fill: "#191D24", ring: "#313741", dot: false, border: "transparent", tag_: "Not Available",
              tagColor: "#878D97", tagFill: "#202225", titleColor: "#555C68",
              explanation: "This Game does not have community server selection.", explanationColor: "#313741" },
            { tag: "selected but unavailable", props: { type: "manual", selected: true },
              fill: "#22EBA3", ring: "transparent", dot: true, border: "#22EBA3", tag_: "Not Available",
              tagColor: "#878D97", tagFill: "#202225", titleColor: "#555C68",
              explanation: "This Game does not have manual server selection.", explanationColor: "#313741" },
            { tag: "Automatic is no key", props: { type: "Automatic", enabled: true, cardAuxText: "x" },
              fill: "transparent", ring: "#D0D5DD", dot: false, border: "transparent", tag_: "",
              titleColor: "#EBECED", explanation: "x", explanationColor: "#878D97" },
            { tag: "selected during the tutorial", tutorial: true,
              props: { type: "automatic", selected: true, enabled: true, cardAuxText: "Pick a region" },
              fill: "#22EBA3", ring: "transparent", dot: true, border: "transparent", tag_: "Recommended",
              tagColor: "#22EBA3", tagFill: "#132925", titleColor: "#EBECED", explanation: "Pick a region",
              explanationColor: "#878D97" }
        ])
    }

    function test_cardLooks(row) {
        main.resizeAspectRatio = row.factor
        main.isTutorialRunning = !!row.tutorial
        const card = createTemporaryObject(cardComponent, main.contentItem, Object.assign({ x: 20, y: 20 }, row.props))
        const indicator = child(card, "indicator")
        sameColor(indicator.color, row.fill, "indicator")
        sameColor(indicator.border.color, row.ring, "ring")
        compare(child(card, "innerDot").visible, row.dot)
        sameColor(card.border.color, row.border, "border")
        const tag = child(card, "availabilityTag")
        compare(tag.visible, row.tag_ !== "")
        if (row.tag_ !== "") {
            const label = child(card, "recTextAuto")
            compare(label.text, row.tag_)
            sameColor(label.color, row.tagColor, "tag text")
            sameColor(tag.color, row.tagFill, "tag fill")
            compare(tag.width, label.width + 15)
        }
        sameColor(child(card, "titleLabel").color, row.titleColor, "title")
        compare(child(card, "explanationLabel").text, row.explanation)
        sameColor(child(card, "explanationLabel").color, row.explanationColor, "explanation")
        // Nothing of the card scales.
        compare(card.Layout.preferredHeight, 162)
        screenshot(card, "CardServerSelection", row.tag)
        if (row.tutorial) {
            main.isTutorialRunning = false
            sameColor(card.border.color, "#22EBA3", "border after the tutorial")
        }
    }

    // The cards' titles stay inside the card also in the small window's
    // narrow column, with the explanation under them inside too.
    function test_cardTextsFit_data() {
        const rows = []
        for (const width of [320, 240]) {
            for (const type of [["automatic", "Automatic server selection",
                                 "Choose the region you're going to play, and we will find our closest server."],
                                ["manual", "Manual server selection",
                                 "Select one of our servers close to the server you're going to play."],
                                ["community", "Community server selection",
                                 "Select one of those listed community servers that you want to connect."]])
                rows.push({ tag: type[0] + " " + width, width: width,
                            props: { type: type[0], enabled: true, cardTitle: type[1], cardAuxText: type[2] } })
        }
        return rows
    }

    function test_cardTextsFit(row) {
        const card = createTemporaryObject(cardComponent, main.contentItem,
                                           Object.assign({ x: 20, y: 20, width: row.width }, row.props))
        waitForRendering(card)
        // The title keeps the card's right margin; the explanation, 0.87 of
        // the card wide after its left margin, stays inside the card.
        for (const name of ["titleLabel", "explanationLabel"]) {
            const label = child(card, name)
            const p = label.mapToItem(card, 0, 0)
            const end = name === "titleLabel" ? card.width - 24 : card.width
            verify(p.x + label.contentWidth <= end, name + " ends " + (p.x + label.contentWidth))
            verify(p.y + label.contentHeight <= card.height, name + " bottom " + (p.y + label.contentHeight))
        }
        compare(child(card, "titleLabel").text, row.props.cardTitle)
        screenshot(card, "CardServerSelection", "fit-" + row.tag)
    }

    function test_cardClicks_data() {
        return [
            { tag: "enabled", props: { enabled: true, type: "manual" }, clicks: 2, cursor: Qt.PointingHandCursor },
            { tag: "enabled and selected", props: { enabled: true, selected: true, type: "manual" }, clicks: 2,
              cursor: Qt.PointingHandCursor },
            { tag: "unavailable", props: { type: "community" }, clicks: 0, cursor: Qt.ArrowCursor }
        ]
    }

    function test_cardClicks(row) {
        const card = createTemporaryObject(cardComponent, main.contentItem, Object.assign({ x: 20, y: 20 }, row.props))
        const spy = spyOn(card, "mouseAreaClicked")
        mouseClick(card, 40, 40)
        mouseClick(card, card.width - 10, card.height - 10)
        compare(spy.count, row.clicks)
        compare(child(card, "cardMouseArea").cursorShape, row.cursor)
        // A click changes nothing of the card itself.
        compare(card.selected, !!row.props.selected)
    }

    function test_faqButton_data() {
        return atBothFactors([
            { tag: "idle", selected: false, caption: "#878D97", outline: "transparent" },
            { tag: "selected", selected: true, caption: "#EBECED", outline: "#22EBA3" }
        ])
    }

    function test_faqButton(row) {
        main.resizeAspectRatio = row.factor
        const button = createTemporaryObject(faqButtonComponent, main.contentItem, { x: 20, y: 20 })
        const spy = spyOn(button, "buttonClicked")
        button.isSelected = row.selected
        compare(spy.count, 0)
        sameColor(child(button, "caption").color, row.caption, "caption")
        sameColor(child(button, "outline").border.color, row.outline, "outline")
        screenshot(button, "FAQButton", row.tag)
        // Pressed inside, released outside: no click.
        mousePress(button, 10, 10)
        mouseMove(button, button.width + 40, 10)
        mouseRelease(button, button.width + 40, 10)
        compare(spy.count, 0)
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(button)
        mouseClick(button)
        compare(spy.count, 2)
        // Its owner decides the selection: the look stays.
        compare(button.isSelected, row.selected)
        // Any other emission of the button's own click counts as one.
        button.clicked()
        compare(spy.count, 3)
    }

    function test_dropDownFAQ_data() {
        return atBothFactors([{ tag: "closed", open: false }, { tag: "open", open: true }])
    }

    function test_dropDownFAQ(row) {
        main.resizeAspectRatio = row.factor
        const dropdown = createTemporaryObject(dropdownComponent, main.contentItem, { x: 20, y: 20 })
        const spy = spyOn(dropdown, "openInfo")
        compare(dropdown.height, 51)
        compare(dropdown.iconChevronDown.state, "down")
        compare(dropdown.iconChevronDown.rotation, 360)
        // The drop-down never opens itself.
        mouseClick(child(dropdown, "headerBar"))
        compare(spy.count, 1)
        verify(!dropdown.rectTextDropdown.visible)
        dropdown.rectTextDropdown.visible = row.open
        if (row.open) {
            waitForItemPolished(dropdown)
            compare(dropdown.iconChevronDown.state, "up")
            compare(dropdown.iconChevronDown.rotation, 180)
            const panel = dropdown.rectTextDropdown
            compare(panel.height, child(dropdown, "labelAutoInfoFirst").height
                    + child(dropdown, "labelAutoInfoSecond").height + 15)
            compare(dropdown.height, 51 + panel.height)
            // A click inside the answer emits nothing.
            mouseClick(panel, 20, 10)
            compare(spy.count, 1)
            // A longer answer wraps and lengthens the drop-down.
            const before = dropdown.height
            dropdown.primaryText = "A much longer explanation of what manual selection does, "
                    + "long enough to wrap over several lines of the narrow column."
            tryVerify(() => dropdown.height > before)
        } else {
            compare(dropdown.height, 51)
        }
        screenshot(dropdown, "DropDownFAQ", row.tag)
    }

    function test_dropDownFAQWithEmptyTitle() {
        const dropdown = createTemporaryObject(dropdownComponent, main.contentItem, { x: 20, y: 20, title: "" })
        const spy = spyOn(dropdown, "openInfo")
        compare(dropdown.height, 51)
        mouseClick(child(dropdown, "headerBar"))
        compare(spy.count, 1)
    }

    function answer(dialog) {
        return [child(dialog.contentItem, "answerTitle").text, child(dialog.contentItem, "answerDescription").text,
                child(dialog.contentItem, "answerWhenToUse").text]
    }

    function highlighted(dialog) {
        return ["faqButtonAutomatic", "faqButtonManual", "faqButtonCommunity"]
                .filter(name => child(dialog.contentItem, name).isSelected)
    }

    function openDialog(props) {
        const dialog = createTemporaryObject(modalComponent, main.contentItem, props || {})
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    // Each button toggles itself, clears the others and shows its mode.
    function test_modalToggles() {
        const dialog = openDialog()
        compare(highlighted(dialog), ["faqButtonAutomatic"])
        compare(answer(dialog), ["Automatic server selection", "Auto primary", "<b>When?</b> auto"])
        const steps = [
            ["faqButtonManual", ["faqButtonManual"], "manual"],
            ["faqButtonCommunity", ["faqButtonCommunity"], "community"],
            ["faqButtonCommunity", [], "community"],
            ["faqButtonCommunity", ["faqButtonCommunity"], "community"],
            ["faqButtonAutomatic", ["faqButtonAutomatic"], "auto"],
            ["faqButtonAutomatic", [], "auto"]
        ]
        for (const [button, expected, option] of steps) {
            mouseClick(child(dialog.contentItem, button))
            compare(highlighted(dialog), expected, button)
            compare(dialog.selectedFaqOption, option)
            compare(answer(dialog)[0], test.faqTexts[option].title)
        }
        // Closing and opening again keeps the option and the highlights.
        mouseClick(child(dialog.contentItem, "faqButtonManual"))
        dialog.close()
        tryCompare(dialog, "opened", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(highlighted(dialog), ["faqButtonManual"])
        compare(dialog.selectedFaqOption, "manual")
    }

    function test_modalClosing_data() {
        return [
            { tag: "Escape", action: "escape", opened: true },
            { tag: "press outside", action: "outside", opened: false },
            { tag: "close glyph", action: "glyph", opened: false }
        ]
    }

    function test_modalClosing(row) {
        const dialog = openDialog()
        if (row.action === "escape") {
            dialog.forceActiveFocus()
            keyClick(Qt.Key_Escape)
        } else if (row.action === "outside") {
            mouseClick(main.contentItem, 5, 5)
        } else {
            mouseClick(child(dialog.header, "closeButton"))
        }
        wait(50)
        compare(dialog.opened, row.opened)
    }

    // Where on a rich-text label its one link lies.
    function linkPoint(label) {
        for (let y = 2; y < label.height; y += 3) {
            for (let x = 2; x < label.width; x += 3) {
                if (label.linkAt(x, y) !== "")
                    return Qt.point(x, y)
            }
        }
        return null
    }

    function test_modalLinkAndLooks_data() {
        return atBothFactors([{ tag: "auto", option: "auto" }, { tag: "community", option: "community" }])
    }

    function test_modalLinkAndLooks(row) {
        main.resizeAspectRatio = row.factor
        const dialog = openDialog({ selectedFaqOption: row.option })
        compare(dialog.width, 383)
        compare(dialog.height, 385)
        compare(child(dialog.contentItem, "answerBox").width, 333)
        compare(child(dialog.contentItem, "answerBox").height, 200)
        const label = child(dialog.footer, "labelFindOutMore")
        const point = linkPoint(label)
        verify(point !== null)
        compare(label.linkAt(point.x, point.y), LinkGateway.webSiteUrl + "/knowledgebase")
        mouseClick(label, point.x, point.y)
        compare(AppController.callCount("openUrl"), 1)
        compare(AppController.lastArgs("openUrl"), [LinkGateway.webSiteUrl + "/knowledgebase"])
        verify(dialog.opened)
        // Over the grey text no link: nothing opens.
        mouseClick(label, 3, 3)
        compare(AppController.callCount("openUrl"), 1)
        screenshot(dialog.contentItem, "ModalWhatsTheDifference", row.tag)
    }

    function test_warningRoute_data() {
        return atBothFactors([{ tag: "wide", width: 560 }, { tag: "narrow", width: 220 }])
    }

    function test_warningRoute(row) {
        main.resizeAspectRatio = row.factor
        const box = createTemporaryObject(warningComponent, main.contentItem, { x: 20, y: 20, width: row.width })
        const icon = child(box, "iconWarning")
        const text = child(box, "labelWarningText")
        compare(icon.font.pixelSize, row.factor === 1 ? 18 : 14)
        compare(text.font.pixelSize, row.factor === 1 ? 12 : 11)
        compare(box.implicitHeight, text.paintedHeight + 10)
        compare(box.height, box.implicitHeight)
        // The text wraps between the icon and the right margin.
        compare(text.width, box.width - (icon.x + icon.width) - 5 * row.factor - 8 * row.factor)
        fuzzyCompare(icon.y + icon.height / 2, box.height / 2, 1)
        if (row.width === 220)
            verify(text.lineCount > 2)
        screenshot(box, "WarningRoute", row.tag)
    }
}
