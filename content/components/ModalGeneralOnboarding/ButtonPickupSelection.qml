import QtQuick
import QtQuick.Templates as T

// One answer of the first-run survey: a flat rounded button that toggles
// each time it is clicked. Its look depends on hover and `checked` only.
T.Button {
    id: control

    required property string buttonText

    checkable: true

    background: Rectangle {
        objectName: "face"
        color: control.hovered ? Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1) : "#111317"
        radius: 8 * main.resizeAspectRatio
        border.width: 1
        border.color: control.hovered || control.checked ? "#EC4046" : "#242933"
    }

    contentItem: Text {
        objectName: "answer"
        anchors.fill: parent
        text: control.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        leftPadding: 15
        rightPadding: 15
        color: control.hovered || control.checked ? "#EC4046" : "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 16 * main.resizeAspectRatio
        font.bold: true
        font.weight: 500
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
