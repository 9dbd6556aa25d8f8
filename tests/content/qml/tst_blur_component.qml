import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The progress cover: one indicator per state, its texts, and its size
// following the window's overlay.
HarnessTestCase {
    id: test
    name: "BlurComponent"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    Component {
        id: coverComponent
        BlurComponent {}
    }

    function test_states_data() {
        return [
            { tag: "running", completed: false },
            { tag: "completed", completed: true }
        ]
    }

    function test_states(row) {
        const cover = createTemporaryObject(coverComponent, main.contentItem, {
            isCompleted: row.completed, statusText: "Closing Corvane", statusProgress: "" })
        cover.open()
        tryCompare(cover, "opened", true)
        compare(findChild(cover.contentItem, "recCompleted").visible, row.completed)
        compare(findChild(cover.contentItem, "loadIndicator").visible, !row.completed)
        compare(findChild(cover.contentItem, "statusLine").text, "Closing Corvane")
        compare(findChild(cover.contentItem, "progressLine").text, "")
        const badge = findChild(cover.contentItem, "recCompleted")
        compare(badge.width, 80)
        compare(badge.height, 80)
        cover.isCompleted = !row.completed
        compare(badge.visible, !row.completed)
    }

    function test_followsTheOverlay() {
        const cover = createTemporaryObject(coverComponent, main.contentItem)
        cover.open()
        tryCompare(cover, "opened", true)
        const overlay = cover.parent
        compare(cover.width, overlay.width)
        compare(cover.height, overlay.height)
        main.resizeAspectRatio = 0.75
        tryCompare(cover, "width", overlay.width)
        tryCompare(overlay, "width", 1080)
        compare(cover.width, 1080)
        tryVerify(() => Math.abs(cover.height - overlay.height) < 1)
        main.resizeAspectRatio = 1
    }
}
