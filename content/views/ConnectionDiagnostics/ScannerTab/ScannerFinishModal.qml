import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Stand-in for the scanner's finish modal until the scanner pages land: its
// frame, its export action (through the scanner tab) and its close glyph.
Popup {
    id: scannerFinishModal
    objectName: "ScannerFinishModalStandin"

    implicitWidth: 600 * resizeAspectRatio
    implicitHeight: 600 * resizeAspectRatio
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            objectName: "closeGlyph"
            text: "\uf00d"
            font.family: main.fontAwesome
            font.pixelSize: 18
            color: "#EBECED"
            Layout.alignment: Qt.AlignRight | Qt.AlignTop
            Layout.margins: 24

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: scannerFinishModal.close()
            }
        }

        Text {
            text: qsTr("Scanner finished") + "\nnot built yet"
            horizontalAlignment: Text.AlignHCenter
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
            Layout.alignment: Qt.AlignCenter
        }

        Text {
            objectName: "exportButton"
            text: qsTr("Export result")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16
            Layout.alignment: Qt.AlignHCenter

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    scannerTab.openSaveDialog()
                    scannerFinishModal.close()
                }
            }
        }
    }
}
