import QtQuick

// Do-nothing stand-in for the loading screen until the login screens land:
// a dark full-page cover with the screen's `isLogin` property.
Rectangle {
    objectName: "LoadingScreenStandin"
    property bool isLogin: true
    color: "#0B0C0F"
}
