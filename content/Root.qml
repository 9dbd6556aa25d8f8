import QtQuick
import QtQuick.Window
import corvane

// The module's root: the main window and the in-game HUD window. The pages,
// navigation and dialogs come with the UI shell.
QtObject {
    id: root

    property Window mainWindow: Window {
        objectName: "main"
        width: 1280
        height: 800
        minimumWidth: 960
        minimumHeight: 600
        visible: true
        title: "Corvane"
        color: "#10131a"

        Text {
            anchors.centerIn: parent
            color: "#e8ecf4"
            font.pixelSize: 28
            text: "Corvane " + BuildInfo.getCorvaneVersion()
        }
    }

    property Window hudWindow: Window {
        objectName: "hud"
        width: 320
        height: 120
        visible: false
        flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
        color: "transparent"
    }
}
