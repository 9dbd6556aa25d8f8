import QtQuick
import QtTest
import corvane 1.0

// The server filter keeps `selectedId` and the current row in step.
HarnessTestCase {
    id: test
    name: "ComboBoxFilterServers"

    HarnessMain {
        id: main
    }

    readonly property var sorts: [
        { id: "ping", label: "Ping" },
        { id: "name", label: "Name" },
        { id: "players", label: "Players" },
        { id: "load", label: "Load" },
        { id: "ping", label: "Ping again" }
    ]

    property var seenInHandler: []

    Component {
        id: boxComponent
        ComboBoxFilterServers {
            x: 40
            y: 40
            model: test.sorts
            textRole: "label"
            valueRole: "id"
            onActivated: test.seenInHandler = test.seenInHandler.concat([selectedId])
        }
    }

    function init() {
        seenInHandler = []
    }

    function openList(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryVerify(() => list.count === box.count && list.itemAtIndex(box.count - 1) !== null)
        return list
    }

    function choose(box, index) {
        mouseClick(openList(box).itemAtIndex(index))
        tryCompare(box.popup, "visible", false)
    }

    function markedRows(box) {
        const list = openList(box)
        const marked = []
        for (let i = 0; i < list.count; ++i) {
            if (findChild(list.itemAtIndex(i), "checkMark").visible)
                marked.push(i)
        }
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        return marked
    }

    function test_selectedIdMovesTheRow_data() {
        return [
            { tag: "empty id matches no row", id: "", index: -1, text: "", marked: [] },
            { tag: "row 3", id: "load", index: 3, text: "Load", marked: [3] },
            { tag: "unknown id", id: "nowhere", index: -1, text: "", marked: [] }
        ]
    }

    function test_selectedIdMovesTheRow(row) {
        const box = createTemporaryObject(boxComponent, main.contentItem, { selectedId: row.id })
        compare(box.currentIndex, row.index)
        compare(findChild(box.contentItem, "choiceText").text, row.text)
        compare(markedRows(box), row.marked)
        box.selectedId = "name"
        compare(box.currentIndex, 1)
    }

    function test_choiceWritesTheIdBeforeThePageHandler() {
        const box = createTemporaryObject(boxComponent, main.contentItem, { selectedId: "ping" })
        const spy = createTemporaryObject(spyComponent, test, { target: box, signalName: "selectedIdChanged" })
        choose(box, 2)
        compare(box.selectedId, "players")
        compare(seenInHandler, ["players"])
        choose(box, 2)
        compare(spy.count, 1, "the current row again changes nothing")
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A second row with the same id resolves to the first of them.
    function test_sharedIdResolvesToTheFirstRow() {
        const box = createTemporaryObject(boxComponent, main.contentItem, { selectedId: "name" })
        choose(box, 4)
        compare(box.selectedId, "ping")
        compare(box.currentIndex, 0)
    }

    function test_withoutValueRole() {
        const box = createTemporaryObject(boxComponent, main.contentItem, { valueRole: "", selectedId: "load" })
        compare(box.currentIndex, 0)
        choose(box, 2)
        compare(box.selectedId, "load")
        compare(box.currentIndex, 2)
    }

    function test_modelReplacedKeepsTheRow() {
        const box = createTemporaryObject(boxComponent, main.contentItem, { selectedId: "name" })
        box.model = [{ id: "a", label: "A" }, { id: "b", label: "B" }, { id: "name", label: "Name" }]
        verify(box.currentIndex !== 2)
    }

    function test_looks() {
        const box = createTemporaryObject(boxComponent, main.contentItem, { selectedId: "ping" })
        compare(box.width, 120)
        compare(box.height, 44)
        verify(box.indicator === null)
        compare(box.background.color, Qt.color("#191D24"))
        compare(box.popup.contentItem.count, 0, "no rows while closed")
        openList(box)
        compare(box.popup.y, 52)
        compare(box.background.color, Qt.darker("#191D24", 1.2))
        compare(box.popup.contentItem.height, box.popup.contentItem.contentHeight)
    }
}
