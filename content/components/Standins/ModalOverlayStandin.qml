import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Stand-in for the in-game overlay modal until the navigation chrome lands:
// a popup with the real one's surface (`opened`, `open()`, `closed()`) and
// a "Cancel" button that closes it.
Popup {
    id: root

    objectName: "ModalOverlayStandin"
    modal: true
    anchors.centerIn: Overlay.overlay
    width: 400
    height: 160

    background: Rectangle {
        color: "#191D24"
        radius: 8
    }

    Button {
        objectName: "cancelButton"
        anchors.centerIn: parent
        text: qsTr("Cancel")
        onClicked: root.close()
    }
}
