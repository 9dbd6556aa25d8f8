import QtQuick
import QtQuick.Controls.Basic

// Do-nothing side panel for the panels of the network analyzer whose
// content lands later: the panels' frame (609 wide, as tall as the window,
// at the right edge of its page), their name and a close glyph.
Popup {
    id: panel

    property string title: ""

    width: 609
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0
    padding: 0

    background: Rectangle {
        color: "#111317"
        radius: 20 * resizeAspectRatio
    }

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            text: panel.title + "\nnot built yet"
            horizontalAlignment: Text.AlignHCenter
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
        }

        Text {
            objectName: "closeGlyph"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            text: "\ue59b"
            font.family: main.fontAwesome
            font.pixelSize: 16
            color: "#EBECED"

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: panel.close()
            }
        }
    }
}
