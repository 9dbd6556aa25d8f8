import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The error block of the home page's sections: a red circled X, the
// message and a "Try again" button. The embedder binds its visibility to
// its own error flag and gives it its size. The button starts nothing: no
// section has a way to reload itself. Its content is made only while it
// shows: every section carries one and hardly any ever shows it.
Item {
    id: help

    Loader {
        objectName: "errorContent"
        anchors.fill: parent
        active: help.visible

        sourceComponent: ColumnLayout {
            spacing: 0

            Text {
                objectName: "errorIcon"
                Layout.alignment: Qt.AlignHCenter
                text: "\ue12e"
                color: "#EC4046"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(28 * resizeAspectRatio, 24)
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignHCenter
                color: "transparent"

                Text {
                    id: errorText
                    objectName: "errorText"
                    anchors.centerIn: parent
                    text: qsTr("An error occured while loading")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.styleName: "Bold"
                    font.weight: 500
                    font.pixelSize: 20
                }
            }

            Button {
                id: tryAgainButton
                objectName: "tryAgainButton"
                Layout.preferredWidth: 88
                Layout.preferredHeight: 36
                Layout.bottomMargin: 20
                Layout.alignment: Qt.AlignCenter

                contentItem: Text {
                    text: qsTr("Try again")
                    color: "#C6C8CB"
                    font.family: "Ubuntu"
                    font.bold: true
                    font.pointSize: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: 4
                    color: "#191D24"
                    border.width: 1
                    border.color: "transparent"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
