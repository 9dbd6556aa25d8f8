import QtQuick

// Do-nothing stand-in for the navigation bar until the navigation chrome
// lands.
Rectangle {
    objectName: "NavbarStandin"
    color: "#111317"
}
