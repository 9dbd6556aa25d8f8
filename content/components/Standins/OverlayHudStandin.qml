import QtQuick
import QtQuick.Window

// Do-nothing stand-in for the in-game HUD window until the HUD lands: a
// hidden, frameless, transparent tool window on top, which the Ctrl+O
// shortcut shows and hides.
Window {
    objectName: "hud"
    width: 320
    height: 120
    visible: false
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
}
