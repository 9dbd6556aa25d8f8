import QtQuick
import QtTest
import corvane 1.0

// The general combo box in value and index mode, its margins and caption,
// and its list rows existing only while open.
HarnessTestCase {
    id: test
    name: "ComboBoxComponent"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    property string setting: "auto"
    // What the page's handler was given, and whether its write is refused
    // (the setting keeps its value).
    property var picks: []
    property bool refuse: false

    readonly property var servers: [
        { id: "auto", label: "Automatic" },
        { id: "fra", label: "Frankfurt" },
        { id: "sgp", label: "A name of twenty ch" },
        { id: "long", label: "A name of twenty chs" }
    ]

    Component {
        id: valueComponent
        ComboBoxComponent {
            x: 40
            y: 40
            width: 300
            checkedColor: "#191D24"
            model: test.servers
            textRole: "label"
            valueRole: "id"
            selectedId: test.setting
            onPicked: value => {
                test.picks = test.picks.concat([value])
                if (!test.refuse)
                    test.setting = value
            }
        }
    }

    Component {
        id: indexComponent
        ComboBoxComponent {
            x: 40
            y: 40
            width: 300
            model: ["Low", "Medium", "High"]
        }
    }

    function init() {
        setting = "auto"
        picks = []
        refuse = false
        main.resizeAspectRatio = 1
    }

    function openList(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryVerify(() => list.count === box.count && list.itemAtIndex(box.count - 1) !== null)
        return list
    }

    function test_valueMode_data() {
        return [
            { tag: "known value", id: "fra", index: 1, text: "Frankfurt" },
            { tag: "unknown value gives -1", id: "nowhere", index: -1, text: "" }
        ]
    }

    function test_valueMode(row) {
        setting = row.id
        const box = createTemporaryObject(valueComponent, main.contentItem)
        compare(box.currentIndex, row.index)
        compare(box.displayText, row.text)
        setting = "sgp"
        compare(box.currentIndex, 2)
    }

    // A pick hands its value to the page, and the box shows what the
    // setting made of it: the pick when taken, the value kept when refused.
    // The page's binding holds either way, so a later change of the setting
    // (a restore, another page, a late acceptance) moves the box.
    function test_pickKeepsThePagesBinding_data() {
        return [
            { tag: "taken", refuse: false, index: 1, text: "Frankfurt", selected: "fra" },
            { tag: "refused", refuse: true, index: 0, text: "Automatic", selected: "auto" }
        ]
    }

    function test_pickKeepsThePagesBinding(row) {
        refuse = row.refuse
        const box = createTemporaryObject(valueComponent, main.contentItem)
        const list = openList(box)
        mouseClick(list.itemAtIndex(1))
        tryCompare(box.popup, "visible", false)
        compare(picks, ["fra"])
        compare(box.selectedId, row.selected)
        compare(box.currentIndex, row.index)
        compare(box.displayText, row.text)
        setting = "sgp"
        compare(box.currentIndex, 2, "the page's binding holds")
        setting = "auto"
        compare(box.displayText, "Automatic")
    }

    // New entries (a language switch makes them anew) still show the
    // setting, wherever it stands among them; one they lack shows none.
    function test_modelChangeShowsTheSetting() {
        setting = "fra"
        const box = createTemporaryObject(valueComponent, main.contentItem)
        box.model = [{ id: "x", label: "X" }, { id: "y", label: "Y" }, { id: "fra", label: "Frankfurt" }]
        compare(box.currentIndex, 2)
        compare(box.displayText, "Frankfurt")
        box.model = [{ id: "x", label: "X" }]
        compare(box.currentIndex, -1)
    }

    function test_indexMode() {
        const box = createTemporaryObject(indexComponent, main.contentItem, { selectedId: "High" })
        compare(box.currentIndex, 0)
        const list = openList(box)
        mouseClick(list.itemAtIndex(2))
        tryCompare(box.popup, "visible", false)
        compare(box.currentIndex, 2)
        compare(box.selectedId, "High")
        compare(box.displayText, "High")
    }

    function test_margins_data() {
        return [
            { tag: "19 characters", id: "sgp", margin: 15 },
            { tag: "20 characters", id: "long", margin: 8 }
        ]
    }

    function test_margins(row) {
        setting = row.id
        const box = createTemporaryObject(valueComponent, main.contentItem)
        const text = findChild(box.contentItem, "valueText")
        compare(text.anchors.leftMargin, row.margin)
        compare(text.x, row.margin)
    }

    function test_caption_data() {
        return [
            { tag: "none", topText: "", factor: 1 },
            { tag: "caption", topText: "Server", factor: 1 },
            { tag: "caption at 0.75", topText: "Server", factor: 0.75 }
        ]
    }

    function test_caption(row) {
        main.resizeAspectRatio = row.factor
        const box = createTemporaryObject(valueComponent, main.contentItem, { topText: row.topText })
        compare(box.height, 42 * row.factor)
        const caption = findChild(box.background, "caption")
        const text = findChild(box.contentItem, "valueText")
        compare(caption.visible, row.topText !== "")
        compare(text.font.pixelSize, row.factor === 1 ? 14 : 12)
        if (row.topText !== "")
            compare(text.y, 20)
        else
            fuzzyCompare(text.y + text.height / 2, box.contentItem.height / 2, 1)
    }

    // No entry exists while closed; open, all show, highlighted in white.
    function test_listRows() {
        const box = createTemporaryObject(valueComponent, main.contentItem)
        compare(box.popup.contentItem.count, 0)
        const list = openList(box)
        compare(list.height, list.contentHeight)
        compare(box.background.color, Qt.darker("#191D24", 1.2))
        for (let i = 0; i < box.count; ++i)
            compare(list.itemAtIndex(i).contentItem.color,
                    Qt.color(i === box.highlightedIndex ? "white" : "#E0E1E2"))
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        compare(box.popup.contentItem.count, 0)
    }
}
