import QtQuick
import QtTest
import corvane 1.0

// Chips in single and multi select, their looks and width, and escaped
// service text shown as typed.
HarnessTestCase {
    id: test
    name: "ChipComponent"

    HarnessMain {
        id: main
    }

    property string current: "Europe"
    property var clicks: []

    Component {
        id: chipComponent
        ChipComponent {
            y: 40
            isSelected: text === test.current
            onClicked: text => {
                test.clicks = test.clicks.concat([{ text: text, selected: isSelected }])
                if (!multiSelect)
                    test.current = text
            }
        }
    }

    Component {
        id: plainChip
        ChipComponent {}
    }

    Component {
        id: plainText
        Text {}
    }

    function init() {
        current = "Europe"
        clicks = []
    }

    // Single select: the page's binding picks the chip; clicking the
    // selected one keeps it and still reports.
    function test_singleSelect() {
        const europe = createTemporaryObject(chipComponent, main.contentItem, { text: "Europe", x: 20 })
        const asia = createTemporaryObject(chipComponent, main.contentItem, { text: "Asia", x: 200 })
        verify(europe.isSelected)
        verify(!asia.isSelected)
        mouseClick(asia)
        verify(asia.isSelected)
        verify(!europe.isSelected)
        mouseClick(asia)
        verify(asia.isSelected)
        compare(clicks, [{ text: "Asia", selected: false }, { text: "Asia", selected: true }])
    }

    // Multi select: the flip comes before the signal; two clicks return.
    function test_multiSelect() {
        const chip = createTemporaryObject(chipComponent, main.contentItem, { text: "Shooter", multiSelect: true, x: 20 })
        verify(!chip.isSelected)
        mouseClick(chip)
        verify(chip.isSelected)
        mouseClick(chip)
        verify(!chip.isSelected)
        compare(clicks, [{ text: "Shooter", selected: true }, { text: "Shooter", selected: false }])
    }

    function test_defaultsAndEmptyText() {
        const chip = createTemporaryObject(plainChip, main.contentItem, { x: 20, y: 40 })
        compare(chip.text, "Default")
        chip.text = ""
        compare(chip.width, 32)
        compare(chip.height, 36)
        compare(chip.radius, 18)
        const spy = createTemporaryObject(spyComponent, test, { target: chip, signalName: "clicked" })
        mouseClick(chip)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "")
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_looks_data() {
        return [
            { tag: "idle", selected: false, hover: false, fill: "#00000000", border: "#313741", label: "#878d97" },
            { tag: "hovered", selected: false, hover: true, fill: "#242933", border: "#242933", label: "#ffffff" },
            { tag: "selected", selected: true, hover: false, fill: "#191d24", border: "#22eba3", label: "#ffffff" },
            { tag: "selected and hovered", selected: true, hover: true, fill: "#191d24", border: "#22eba3", label: "#ffffff" }
        ]
    }

    function test_looks(row) {
        const chip = createTemporaryObject(plainChip, main.contentItem, { x: 20, y: 40, text: "Asia", isSelected: row.selected })
        mouseMove(main.contentItem, 5, 5)
        if (row.hover)
            mouseMove(chip, chip.width / 2, chip.height / 2)
        tryCompare(chip, "color", Qt.color(row.fill))
        compare(chip.border.color, Qt.color(row.border))
        compare(chip.children[0].color, Qt.color(row.label))
    }

    function test_escapedTextShowsAsTyped() {
        const name = "Tom & <Jerry> <b>team</b>"
        const chip = createTemporaryObject(plainChip, main.contentItem, { text: Scripts.escapeText(name) })
        const typed = createTemporaryObject(plainText, test, {
            text: name, textFormat: Text.PlainText, "font.family": "Ubuntu", "font.pixelSize": 14, "font.bold": true })
        compare(chip.width, typed.contentWidth + 32)
    }
}
