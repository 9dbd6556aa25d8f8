import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import corvane

// The reusable notice box: an icon glyph and a message that wraps, in one
// row inside a rounded box. Left at its defaults it is a yellow box with
// grey text, 300 x 70 at the large size.
Rectangle {
    id: warningComponent

    required property string messageText
    property string iconSource: ""
    property string backgroundColor: "#FFCC00"
    property string borderColor: "transparent"
    property string textColor: "#878D97"
    property int iconHeight: 20 * resizeAspectRatio
    property int iconWidth: 20 * resizeAspectRatio
    property int borderRadius: 4
    property int fontSize: 14

    width: 300 * resizeAspectRatio
    height: 70 * resizeAspectRatio
    color: backgroundColor
    radius: borderRadius
    border.color: borderColor

    RowLayout {
        anchors.fill: parent
        spacing: 10 * resizeAspectRatio

        Text {
            objectName: "warningIcon"
            text: warningComponent.iconSource
            color: warningComponent.textColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(14 * resizeAspectRatio, 10)
            Layout.preferredHeight: warningComponent.iconHeight
            Layout.preferredWidth: warningComponent.iconWidth
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 15 * resizeAspectRatio
        }

        Label {
            objectName: "warningMessage"
            text: qsTr(warningComponent.messageText)
            color: warningComponent.textColor
            font.pixelSize: warningComponent.fontSize
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.rightMargin: 5 * resizeAspectRatio
        }
    }
}
