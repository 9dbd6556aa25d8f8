import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The loading ring: a picture with a red arc that turns once every 4.5 s
// while the indicator is effectively shown, with an optional line of text
// under it, centred in the area it is given.
ColumnLayout {
    id: root

    property string auxText: ""
    property int imageWidth: 50
    property int imageHeight: 50

    Item {
        Layout.fillHeight: true
    }

    Rectangle {
        color: "transparent"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter

        Item {
            width: parent.width
            height: parent.height

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                source: "../../assets/images/loading-red-circle.png"
                smooth: true
                transformOrigin: Item.Center
                width: root.imageWidth
                height: root.imageHeight
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                z: LayersManager.coverZ

                RotationAnimation {
                    id: rotationAnimation
                    objectName: "rotationAnimation"
                    target: loadingLogo
                    property: "rotation"
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    running: root.visible && UserActivity.shown
                }
            }

            Label {
                id: textLoading
                objectName: "textLoading"
                text: root.auxText
                color: "#F5F5F6"
                font.weight: 600
                font.pixelSize: 18
                anchors.horizontalCenter: loadingLogo.horizontalCenter
                anchors.top: loadingLogo.bottom
                anchors.topMargin: 15
            }
        }
    }

    Item {
        Layout.fillHeight: true
        Layout.topMargin: 2
    }
}
