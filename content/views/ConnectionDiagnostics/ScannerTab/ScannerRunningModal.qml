import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Stand-in for the scanner's running modal until the scanner pages land:
// the dialog's frame, the tests its host asked for, and its two ways out
// (cancel back to the start view, or view the results). It runs nothing.
Dialog {
    id: root
    objectName: "ScannerRunningModalStandin"

    signal viewResultsClicked()

    width: 580
    height: 350
    anchors.centerIn: parent
    padding: 0
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            objectName: "chosenTests"
            text: qsTr("Scanner run") + "\nnot built yet\n"
                  + ["dnsTest", "pingTest", "speedTest", "mtrTest"].filter(name => scannerRunningModal[name]).join(", ")
            horizontalAlignment: Text.AlignHCenter
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
            Layout.alignment: Qt.AlignCenter
        }

        RowLayout {
            spacing: 24
            Layout.alignment: Qt.AlignHCenter

            Text {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        scannerTabState = "initialPage"
                        root.close()
                    }
                }
            }

            Text {
                objectName: "viewResultsButton"
                text: qsTr("View results")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.viewResultsClicked()
                        root.close()
                    }
                }
            }
        }
    }
}
