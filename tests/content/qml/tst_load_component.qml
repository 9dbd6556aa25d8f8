import QtQuick
import QtTest
import corvane 1.0

// The loading ring turns only while it is effectively shown, at the size
// it is given, with its text 15 pixels under the picture.
HarnessTestCase {
    id: test
    name: "LoadComponent"

    HarnessMain {
        id: main
    }

    Component {
        id: holderComponent
        Item {
            property alias ring: ring
            width: 200
            height: 200
            LoadComponent {
                id: ring
                anchors.fill: parent
            }
        }
    }

    function parts(ring) {
        return { logo: findChild(ring, "loadingLogo"), animation: findChild(ring, "rotationAnimation"),
                 label: findChild(ring, "textLoading") }
    }

    function test_runsOnlyWhileEffectivelyVisible() {
        const holder = createTemporaryObject(holderComponent, main.contentItem, { visible: false })
        const ring = parts(holder.ring)
        verify(!ring.animation.running, "created hidden: not turning")
        holder.visible = true
        verify(ring.animation.running)
        tryVerify(() => ring.logo.rotation > 0)
        holder.visible = false
        verify(holder.ring.visible === false)
        verify(!ring.animation.running, "a hidden ancestor stops it")
        holder.visible = true
        verify(ring.animation.running)
        verify(ring.logo.rotation < 20, "a new turn starts from 0")
        holder.ring.visible = false
        verify(!ring.animation.running)
    }

    function test_sizes_data() {
        return [
            { tag: "default", size: undefined, expected: 50, text: "" },
            { tag: "30", size: 30, expected: 30, text: "" },
            { tag: "60 with a text", size: 60, expected: 60, text: "Loading..." }
        ]
    }

    function test_sizes(row) {
        const holder = createTemporaryObject(holderComponent, main.contentItem)
        if (row.size !== undefined) {
            holder.ring.imageWidth = row.size
            holder.ring.imageHeight = row.size
        }
        holder.ring.auxText = row.text
        const ring = parts(holder.ring)
        compare(ring.logo.width, row.expected)
        compare(ring.logo.height, row.expected)
        // Centred in the middle row of the column.
        const middleRow = ring.logo.parent.parent
        const centre = ring.logo.mapToItem(middleRow, ring.logo.width / 2, ring.logo.height / 2)
        fuzzyCompare(centre.x, middleRow.width / 2, 1)
        fuzzyCompare(centre.y, middleRow.height / 2, 1)
        fuzzyCompare(middleRow.mapToItem(holder, middleRow.width / 2, 0).x, 100, 1)
        compare(ring.label.text, row.text)
        compare(ring.label.y, ring.logo.y + ring.logo.height + 15)
        compare(ring.logo.status, Image.Ready)
        compare(ring.logo.z, LayersManager.coverZ)
    }
}
