import QtQuick

// The yardstick of the start-up benchmark: a bare Qt Quick window of the
// main window's size and colour with one line of text.
Window {
    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"
    title: "bare"

    Text {
        anchors.centerIn: parent
        text: "Corvane"
        color: "white"
        font.pixelSize: 32
    }
}
