import QtQuick
import QtTest
import corvane 1.0

// The check box's click rule: `change` before `clickedImpl`, no flip
// without autoToggle, nothing while disabled; and its looks.
HarnessTestCase {
    id: test
    name: "CheckBoxComponent"

    // Files placed in the main window read its factor by its bare name.
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
    }

    property var events: []
    property bool pageValue: false

    Component {
        id: boxComponent
        CheckBoxComponent {
            x: 40
            y: 40
            onChange: test.events = test.events.concat(["change"])
            onClickedImpl: value => test.events = test.events.concat(["clickedImpl(" + value + ")"])
        }
    }

    Component {
        id: boundComponent
        CheckBoxComponent {
            x: 40
            y: 40
            checked: test.pageValue
            onClickedImpl: value => test.events = test.events.concat(["clickedImpl(" + value + ")"])
        }
    }

    function init() {
        events = []
        pageValue = false
        main.resizeAspectRatio = 1
    }

    function test_clicks_data() {
        return [
            { tag: "autoToggle flips, change comes first", props: {},
              after: [true, false],
              events: [["change", "clickedImpl(true)"], ["change", "clickedImpl(true)", "change", "clickedImpl(false)"]] },
            { tag: "autoToggle false never flips", props: { autoToggle: false },
              after: [false, false],
              events: [["clickedImpl(true)"], ["clickedImpl(true)", "clickedImpl(true)"]] },
            { tag: "disabled does nothing", props: { enabled: false },
              after: [false, false], events: [[], []] }
        ]
    }

    function test_clicks(row) {
        const box = createTemporaryObject(boxComponent, main.contentItem, row.props)
        for (let i = 0; i < 2; ++i) {
            mouseClick(box)
            compare(box.checked, row.after[i], "after click " + (i + 1))
            compare(events, row.events[i], "after click " + (i + 1))
        }
    }

    // A page's assignment emits change but no clickedImpl; a click with
    // autoToggle replaces the page's binding.
    function test_pageDrivenState() {
        const box = createTemporaryObject(boundComponent, main.contentItem)
        const spy = createTemporaryObject(spyComponent, test, { target: box, signalName: "change" })
        pageValue = true
        verify(box.checked)
        compare(spy.count, 1)
        compare(events, [])
        mouseClick(box)
        verify(!box.checked)
        pageValue = false
        pageValue = true
        verify(!box.checked, "the click's assignment replaced the binding")
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_looks_data() {
        return [
            { tag: "unchecked", checked: false, sectionType: false, fill: "#00000000", border: "#555c68", glyph: false },
            { tag: "unchecked section", checked: false, sectionType: true, fill: "#00000000", border: "#555c68", glyph: false },
            { tag: "checked", checked: true, sectionType: false, fill: "#4eefb5", border: "#000000", glyph: "\uf00c" },
            { tag: "checked section", checked: true, sectionType: true, fill: "#4eefb5", border: "#000000", glyph: "\uf068" }
        ]
    }

    function test_looks(row) {
        const box = createTemporaryObject(boxComponent, main.contentItem,
                                          { checked: row.checked, sectionType: row.sectionType, rectHeight: 24 })
        compare(box.indicator.color, Qt.color(row.fill))
        compare(box.indicator.border.color, Qt.color(row.border))
        compare(box.indicatorText.visible, row.glyph !== false)
        if (row.glyph)
            compare(box.indicatorText.text, row.glyph)
        compare(box.implicitWidth, 24)
        compare(box.indicator.width, 24)
        compare(box.indicatorText.font.pixelSize, 15)
    }
}
