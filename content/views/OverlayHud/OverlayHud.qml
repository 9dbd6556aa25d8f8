import QtQuick
import QtQuick.Window
import QtQuick.Layouts

// The in-game HUD: a frameless window on top of a fullscreen game with its
// frame rate, ping and GPU and CPU load. It takes neither the focus nor
// mouse input (clicks reach the game), shows and hides itself on the system
// monitor's requests and keeps the monitor sampling while it is shown.
// It is not modal: the window system's platform layer activates a modal
// window when it is shown, which would take the focus from the game.
Window {
    id: overlayHud

    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.WindowTransparentForInput
    color: "#00000000"
    height: 35
    width: corvaneHudLogo.width + fpsInfoRect.width + pingInfoRect.width + gpuInfoRect.width + cpuInfoRect.width
           + 4 * rowLayout.spacing
    x: SysMonController.overlayScreenX + Screen.width / 2 - width / 2
    y: SysMonController.overlayScreenY + 5

    onVisibleChanged: {
        if (visible)
            SysMonController.start()
        else
            SysMonController.stop()
    }

    Rectangle {
        color: "transparent"
        anchors.fill: parent

        RowLayout {
            id: rowLayout
            anchors.fill: parent
            spacing: 8

            Image {
                id: corvaneHudLogo
                source: "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"
                Layout.preferredWidth: 61
                Layout.preferredHeight: 15
                Layout.alignment: Qt.AlignVCenter
            }

            HudPill {
                id: fpsInfoRect
                objectName: "fpsInfoRect"
                // The ping pill's placeholder while no frame feed reports
                // presents of the game (real Linux games report none).
                text: SysMonController.fpsReported ? qsTr("%1 FPS").arg(SysMonController.fps)
                                                   : qsTr("\u2014\u2014 FPS")
            }

            HudPill {
                id: pingInfoRect
                objectName: "pingInfoRect"
                text: SysMonController.overlayPing > 0 ? qsTr("%1 ms").arg(SysMonController.overlayPing)
                                                       : qsTr("\u2014\u2014 ms")
            }

            HudPill {
                id: gpuInfoRect
                objectName: "gpuInfoRect"
                text: qsTr("GPU %1%").arg(SysMonController.gpuUsage)
            }

            HudPill {
                id: cpuInfoRect
                objectName: "cpuInfoRect"
                text: qsTr("CPU %1%").arg(SysMonController.cpuUsage)
            }
        }
    }

    Connections {
        target: SysMonController

        function onShowOverlay() {
            hud.show()
        }

        function onHideOverlay() {
            hud.hide()
        }
    }

    component HudPill: Rectangle {
        property alias text: pillText.text

        color: "#1F1F1F"
        opacity: 0.6
        radius: height * 0.5
        Layout.preferredHeight: 19
        Layout.preferredWidth: pillText.width + 24
        Layout.alignment: Qt.AlignVCenter

        Text {
            id: pillText
            objectName: "text"
            anchors.centerIn: parent
            font.family: "Inter"
            font.pixelSize: 12
            font.weight: Font.Bold
            color: "#FFFFFF"
        }
    }
}
