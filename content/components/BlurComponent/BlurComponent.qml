import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Dialogs
import corvane

// The cover over the whole interface while a long operation runs: a
// spinner while it runs, a green check mark once it has completed, the
// status text in bold white and the progress text in grey below. The owner
// opens and closes it and writes its texts and completed flag.
Dialog {
    id: dialog

    property string statusText: ""
    property string statusProgress: ""
    property bool isCompleted: false

    parent: Overlay.overlay
    implicitWidth: parent.width
    implicitHeight: parent.height
    anchors.centerIn: parent

    background: Rectangle {
        color: "transparent"
    }

    ColumnLayout {
        anchors.centerIn: parent

        Rectangle {
            id: recCompleted
            objectName: "recCompleted"
            visible: dialog.isCompleted
            Layout.alignment: Qt.AlignHCenter
            // A layout sizes its items by their implicit size.
            implicitWidth: 80
            implicitHeight: implicitWidth
            width: 80
            height: width
            radius: width
            color: "#22EBA3"

            Text {
                anchors.centerIn: parent
                text: "\uf00c"
                color: "#000000"
                font.family: main.fontAwesome
                font.pixelSize: 22 * resizeAspectRatio
            }
        }

        LoadComponent {
            id: loadIndicator
            objectName: "loadIndicator"
            visible: !dialog.isCompleted
            imageWidth: 60
            imageHeight: 60
        }

        Label {
            objectName: "statusLine"
            text: dialog.statusText
            visible: true
            Layout.topMargin: 20
            font.pixelSize: 18
            font.family: "Ubuntu"
            font.bold: true
            color: "#ffffff"
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "progressLine"
            text: dialog.statusProgress
            visible: true
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 16
            font.family: "Ubuntu"
            color: "#555C68"
            wrapMode: Text.WordWrap
        }
    }
}
