import QtQuick

// Do-nothing stand-in for the rating pop-over's content until the shared
// dialogs land: an empty card the size of the real one.
Rectangle {
    objectName: "PopOverCSATStandin"
    implicitWidth: 360 * resizeAspectRatio
    implicitHeight: 120 * resizeAspectRatio
    color: "#191D24"
    radius: 8
}
