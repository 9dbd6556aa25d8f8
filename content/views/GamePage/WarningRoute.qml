import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// A fixed notice that a single route is a weak choice. Its host decides
// when it shows and how wide it is; it takes the height of its text.
Rectangle {
    color: "#312408"
    radius: 8
    border.width: 1
    border.color: "#946B18"
    implicitHeight: labelWarningText.paintedHeight + 10

    Text {
        id: iconWarning
        objectName: "iconWarning"
        text: "\uf05a"
        font.family: main.fontAwesome
        font.pixelSize: Math.max(18 * resizeAspectRatio, 14)
        color: "#F7B228"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        id: labelWarningText
        objectName: "labelWarningText"
        text: qsTr("We don't recommend using only one route unless you have limited bandwidth. <b> Your game experience may suffer </b>")
        color: "#FFFFFF"
        font.pixelSize: Math.max(12 * resizeAspectRatio, 11)
        font.weight: 400
        wrapMode: Text.WordWrap
        width: 260
        anchors.left: iconWarning.right
        anchors.leftMargin: 5 * resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 8 * resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
    }
}
