import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import corvane

// The tutorial's cover over the page area: four dark bands around the
// rectangle of `targetItem` (given in the frame of the cover's parent),
// with rounded outer corners, and a catcher that takes every press and
// wheel turn over the whole cover, the clear rectangle included, so the
// page beneath cannot be used while a step is shown.
Rectangle {
    id: blurOverlay

    property Item targetItem: null

    anchors.fill: parent
    color: "transparent"
    radius: 20
    z: LayersManager.coverZ
    layer.enabled: true
    layer.effect: OpacityMask {
        maskSource: Item {
            width: blurOverlay.width
            height: blurOverlay.height

            Rectangle {
                width: blurOverlay.width
                height: blurOverlay.height
                radius: blurOverlay.radius
                color: "white"
            }
        }
    }

    Item {
        id: blurContent
        objectName: "blurContent"
        anchors.fill: parent

        Rectangle {
            id: topBlur
            objectName: "topBlur"
            x: 0
            y: 0
            width: blurOverlay.width
            height: blurOverlay.targetItem ? blurOverlay.targetItem.y : 0
            color: "#0B0C0F"
            opacity: 0.85
        }

        Rectangle {
            id: bottomBlur
            objectName: "bottomBlur"
            x: 0
            y: blurOverlay.targetItem ? blurOverlay.targetItem.y + blurOverlay.targetItem.height : 0
            width: blurOverlay.width
            height: blurOverlay.targetItem
                    ? blurOverlay.height - blurOverlay.targetItem.y - blurOverlay.targetItem.height : 0
            color: "#0B0C0F"
            opacity: 0.85
        }

        Rectangle {
            id: leftBlur
            objectName: "leftBlur"
            x: 0
            y: blurOverlay.targetItem ? blurOverlay.targetItem.y : 0
            width: blurOverlay.targetItem ? blurOverlay.targetItem.x : 0
            height: blurOverlay.targetItem ? blurOverlay.targetItem.height : 0
            color: "#0B0C0F"
            opacity: 0.85
        }

        Rectangle {
            id: rightBlur
            objectName: "rightBlur"
            x: blurOverlay.targetItem ? blurOverlay.targetItem.x + blurOverlay.targetItem.width : 0
            y: blurOverlay.targetItem ? blurOverlay.targetItem.y : 0
            width: blurOverlay.targetItem
                   ? blurOverlay.width - blurOverlay.targetItem.x - blurOverlay.targetItem.width : 0
            height: blurOverlay.targetItem ? blurOverlay.targetItem.height : 0
            color: "#0B0C0F"
            opacity: 0.85
        }
    }

    MouseArea {
        objectName: "inputCatcher"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: mouse => mouse.accepted = true
        onWheel: wheel => wheel.accepted = true
    }
}
