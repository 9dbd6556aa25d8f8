import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The process table of a game request over the real game-request
// controller, fed with flows from a thread of the harness as the diversion
// thread feeds it: empty, filled and filtered (case-sensitive), rows ticked
// through column 0 with the count of ticked rows kept over filtered-out
// rows, live counters, process names shown as the program chose them, and
// the sizes at both factors.
HarnessTestCase {
    id: test
    name: "TasksTable"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: tableComponent
        TasksTable { x: 20; y: 20; width: 1100 * resizeAspectRatio; height: 344 * resizeAspectRatio }
    }

    Component {
        id: plainTextComponent
        Text { textFormat: Text.PlainText }
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "TasksTable-" + state + "-" + main.resizeAspectRatio))
    }

    function cell(table, column, row) {
        const view = child(table, "tableView")
        const item = view.itemAtCell(Qt.point(column, row))
        verify(item, "cell " + column + "," + row)
        return item
    }

    function text(table, column, row) {
        return child(cell(table, column, row), "textLabel").text
    }

    // Three flows of game.exe (two of them one process's), one of a
    // program whose name holds markup, one of Game.exe.
    function fill() {
        Catalogue.sendPackets("game.exe", 4242, 6, 50001, 443, true, 3)
        Catalogue.sendPackets("game.exe", 4242, 6, 50001, 443, false, 2)
        Catalogue.sendPackets("game.exe", 4242, 17, 50002, 27015, true, 1)
        Catalogue.sendPackets("<b>evil</b>.exe", 99, 17, 50003, 53, true, 4)
        Catalogue.sendPackets("Game.exe", 7, 6, 50004, 80, false, 1)
    }

    function init() {
        main.resizeAspectRatio = 1
        GameRequestController.filter = ""
        GameRequestController.enabled = true
    }

    function cleanup() {
        GameRequestController.enabled = false
        GameRequestController.filter = ""
    }

    function test_empty() {
        const table = createTemporaryObject(tableComponent, main.contentItem)
        const view = child(table, "tableView")
        compare(view.rows, 0)
        compare(table.numCheckedItems, 0)
        // Nothing to scroll: the bar shows only as needed.
        compare(child(table, "tableScrollBar").size, 1)
        const header = child(table, "headerView")
        compare(header.columns, 4)
        const titles = []
        for (let column = 0; column < 4; ++column)
            titles.push(child(header.itemAtCell(Qt.point(column, 0)), "headerLabel").text)
        compare(titles, ["Process", "Detected", "Packets Sent", "Packets Received"])
    }

    function test_filledAndLive() {
        const table = createTemporaryObject(tableComponent, main.contentItem)
        const view = child(table, "tableView")
        fill()
        tryCompare(view, "rows", 4)
        // Rows in the order the flows were first seen; counts per direction.
        const rows = []
        for (let row = 0; row < 4; ++row)
            rows.push([text(table, 0, row), text(table, 2, row), text(table, 3, row)])
        compare(rows, [["game.exe", "3", "2"], ["game.exe", "1", "0"], ["<b>evil</b>.exe", "4", "0"],
                       ["Game.exe", "0", "1"]])
        verify(/^\d{4}-\d{2}-\d{2}  \d{2}:\d{2}:\d{2}\.\d{3}$/.test(text(table, 1, 0)), text(table, 1, 0))
        // A name chosen by any program is shown as written.
        const label = child(cell(table, 0, 2), "textLabel")
        compare(label.textFormat, Text.PlainText)
        const plain = createTemporaryObject(plainTextComponent, test, { text: "<b>evil</b>.exe", font: label.font })
        fuzzyCompare(label.implicitWidth - label.leftPadding, plain.implicitWidth, 1)
        // Live counters.
        Catalogue.sendPackets("game.exe", 4242, 6, 50001, 443, true, 5)
        tryCompare(child(cell(table, 2, 0), "textLabel"), "text", "8")
        // Only column 0 has a check box.
        compare(child(cell(table, 0, 0), "checkboxComponent").visible, true)
        compare(child(cell(table, 1, 0), "checkboxComponent").visible, false)
        screenshot(table, "filled")
    }

    // Ticking goes through column 0; rows the filter hides keep their tick
    // and still count.
    function test_tickAndFilter() {
        const table = createTemporaryObject(tableComponent, main.contentItem)
        const view = child(table, "tableView")
        const checked = createTemporaryObject(spyComponent, test,
                                              { target: table, signalName: "numCheckedItemsChanged" })
        fill()
        tryCompare(view, "rows", 4)
        const box = child(cell(table, 0, 2), "checkboxComponent")
        mouseClick(box)
        compare(table.numCheckedItems, 1)
        compare(box.checked, true)
        mouseClick(child(cell(table, 0, 0), "checkboxComponent"))
        compare(table.numCheckedItems, 2)
        compare(checked.count, 2)
        // Case-sensitive: "game" is not "Game".
        GameRequestController.filter = "Game"
        tryCompare(view, "rows", 1)
        compare(text(table, 0, 0), "Game.exe")
        compare(table.numCheckedItems, 2)
        screenshot(table, "filtered")
        GameRequestController.filter = "GAME"
        tryCompare(view, "rows", 0)
        GameRequestController.filter = "game"
        tryCompare(view, "rows", 2)
        compare(child(cell(table, 0, 0), "checkboxComponent").checked, true)
        mouseClick(child(cell(table, 0, 0), "checkboxComponent"))
        compare(table.numCheckedItems, 1)
        GameRequestController.filter = ""
        tryCompare(view, "rows", 4)
        compare(child(cell(table, 0, 2), "checkboxComponent").checked, true)
        // Switching the request off removes every row.
        GameRequestController.enabled = false
        tryCompare(view, "rows", 0)
        compare(table.numCheckedItems, 0)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_sizes_data() {
        return [
            { tag: "large", factor: 1, header: 48, row: 40, spacer: 12 },
            { tag: "small", factor: 0.75, header: 36, row: 30, spacer: 9 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const table = createTemporaryObject(tableComponent, main.contentItem)
        const view = child(table, "tableView")
        fill()
        tryCompare(view, "rows", 4)
        const header = child(table, "headerView")
        compare(header.itemAtCell(Qt.point(0, 0)).height, row.header)
        compare(cell(table, 0, 0).height, row.row)
        compare(child(cell(table, 0, 0), "checkboxComponent").x, row.spacer)
        compare(child(cell(table, 0, 0), "textLabel").leftPadding, 76)
        compare(child(header.itemAtCell(Qt.point(0, 0)), "headerLabel").leftPadding, 76)
        compare(child(header.itemAtCell(Qt.point(1, 0)), "headerLabel").leftPadding, 0)
        // Every column a quarter of the table's column layout.
        for (let column = 0; column < 4; ++column)
            fuzzyCompare(cell(table, column, 0).width, (table.width - 32) / 4, 0.5)
    }

    function test_states_data() {
        const rows = []
        for (const factor of [1, 0.75]) {
            rows.push({ tag: "empty " + factor, factor: factor, state: "empty" })
            rows.push({ tag: "filled " + factor, factor: factor, state: "filled", fill: true })
            rows.push({ tag: "filtered " + factor, factor: factor, state: "filtered", fill: true, filter: "evil" })
        }
        return rows
    }

    function test_states(row) {
        main.resizeAspectRatio = row.factor
        const table = createTemporaryObject(tableComponent, main.contentItem)
        if (row.fill) {
            fill()
            tryCompare(child(table, "tableView"), "rows", 4)
        }
        if (row.filter)
            GameRequestController.filter = row.filter
        screenshot(table, row.state)
    }
}
