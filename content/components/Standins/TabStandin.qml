import QtQuick
import QtQuick.Layouts

// Do-nothing body for the network analyzer's tabs that land later: a dark
// card naming the tab. Its height can be set, so that the page around it
// can be made to scroll.
ColumnLayout {
    id: tab

    property string title: ""
    property real cardHeight: 420

    spacing: 24

    Rectangle {
        objectName: "standinCard"
        color: "#111317"
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: tab.cardHeight

        Text {
            anchors.centerIn: parent
            text: tab.title + "\nnot built yet"
            horizontalAlignment: Text.AlignHCenter
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
        }
    }
}
