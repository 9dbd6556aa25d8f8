import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The tutorial's cover over a page that counts what reaches it: the four
// bands around the target and their following it and the cover's size,
// every mouse button and the wheel taken over the whole cover (the hole
// included, and with no target at all), and nothing taken once hidden.
// Under Xvfb its pixels: dark bands, the hole and the rounded outer
// corners untouched.
HarnessTestCase {
    id: test
    name: "TutorialCover"

    width: 800
    height: 600
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: stageComponent

        Item {
            id: stage
            property alias cover: cover
            property alias target: target
            property int presses: 0
            property int wheels: 0
            width: 600
            height: 400

            Rectangle {
                anchors.fill: parent
                color: "#4080c0"
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onPressed: stage.presses++
                onWheel: stage.wheels++
            }

            Item {
                id: target
                x: 100
                y: 80
                width: 200
                height: 100
            }

            FTUEEffect {
                id: cover
                targetItem: target
            }
        }
    }

    function makeStage() {
        const stage = createTemporaryObject(stageComponent, test)
        verify(stage)
        waitForRendering(stage)
        return stage
    }

    function band(stage, name) {
        const found = findChild(stage.cover, name)
        verify(found, name)
        return [found.x, found.y, found.width, found.height]
    }

    function test_bandsTileAroundTheTarget() {
        const stage = makeStage()
        compare(stage.cover.z, 40)
        compare(band(stage, "topBlur"), [0, 0, 600, 80])
        compare(band(stage, "bottomBlur"), [0, 180, 600, 220])
        compare(band(stage, "leftBlur"), [0, 80, 100, 100])
        compare(band(stage, "rightBlur"), [300, 80, 300, 100])
        stage.target.x = 0
        stage.target.y = 0
        compare(band(stage, "topBlur"), [0, 0, 600, 0])
        compare(band(stage, "leftBlur"), [0, 0, 0, 100])
        stage.target.width = 600
        stage.target.height = 400
        for (const name of ["topBlur", "bottomBlur", "leftBlur", "rightBlur"]) {
            const b = band(stage, name)
            verify(b[2] <= 0 || b[3] <= 0, name + " has no area")
        }
        // The window grows: the full-width bands follow at once.
        stage.target.width = 50
        stage.target.height = 50
        stage.width = 700
        compare(band(stage, "topBlur")[2], 700)
        compare(band(stage, "rightBlur"), [50, 0, 650, 50])
        stage.cover.targetItem = null
        for (const name of ["topBlur", "bottomBlur", "leftBlur", "rightBlur"]) {
            const b = band(stage, name)
            verify(b[2] === 0 || b[3] === 0, name + " has no area without a target")
        }
    }

    function test_everyButtonAndTheWheelAreTaken_data() {
        const rows = []
        for (const withTarget of [true, false]) {
            for (const where of [{ name: "hole", x: 200, y: 130 }, { name: "band", x: 20, y: 20 }]) {
                rows.push({ tag: where.name + (withTarget ? "" : ", no target"), x: where.x, y: where.y,
                            withTarget: withTarget })
            }
        }
        return rows
    }

    function test_everyButtonAndTheWheelAreTaken(data) {
        const stage = makeStage()
        if (!data.withTarget)
            stage.cover.targetItem = null
        for (const button of [Qt.LeftButton, Qt.RightButton, Qt.MiddleButton, Qt.BackButton, Qt.ForwardButton]) {
            mouseClick(stage, data.x, data.y, button)
            mouseDoubleClickSequence(stage, data.x, data.y, button)
        }
        mouseWheel(stage, data.x, data.y, 0, -120)
        compare(stage.presses, 0)
        compare(stage.wheels, 0)
        stage.cover.visible = false
        mouseClick(stage, data.x, data.y)
        mouseWheel(stage, data.x, data.y, 0, -120)
        compare(stage.presses, 1, "a hidden cover takes nothing")
        compare(stage.wheels, 1)
    }

    // Under Xvfb: the bands darken, the hole and the corners outside the
    // rounded outline keep the page's own pixels.
    function test_pixels_data() {
        return [
            { tag: "target", withTarget: true },
            { tag: "no target", withTarget: false }
        ]
    }

    function test_pixels(data) {
        if (Harness.platform !== "xcb")
            skip("effects draw only under Xvfb")
        const stage = makeStage()
        if (!data.withTarget)
            stage.cover.targetItem = null
        waitForRendering(stage)
        const origin = stage.mapToItem(null, 0, 0)
        const at = (x, y) => Harness.pixelColor(stage, origin.x + x, origin.y + y)
        verify(Harness.saveScreenshot(stage, "FTUEEffect-" + data.tag.replace(" ", "-")))
        compare(at(200, 130), "#ff4080c0", "the hole")
        compare(at(1, 1), "#ff4080c0", "outside the rounded corner")
        compare(at(598, 398), "#ff4080c0", "outside the rounded corner")
        if (data.withTarget) {
            verify(at(20, 20) !== "#ff4080c0", "the top band darkens")
            verify(at(50, 130) !== "#ff4080c0", "the left band darkens")
            verify(at(400, 300) !== "#ff4080c0", "the bottom band darkens")
        } else {
            compare(at(20, 20), "#ff4080c0", "nothing darkened without a target")
        }
    }
}
