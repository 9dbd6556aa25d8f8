import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Basic

// One profile button of the system tweaks band: outlined in green while
// selected, a darker fill while hovered otherwise.
Button {
    id: pfButton

    property bool isSelected: false
    property string buttonText: ""

    signal buttonClicked()

    padding: 14
    hoverEnabled: true
    Layout.preferredHeight: 44
    Layout.preferredWidth: pfButtonText.width + 40

    contentItem: RowLayout {
        Text {
            id: pfButtonText
            objectName: "label"
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            text: pfButton.buttonText
            textFormat: Text.PlainText
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 600
            color: pfButton.isSelected ? "#EBECED" : "#878D97"
        }
    }

    background: Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 4
        border.width: 1
        border.color: pfButton.isSelected ? "#22EBA3" : "transparent"
        color: !pfButton.isSelected && pfButton.hovered ? "#242933" : "#191D24"
    }

    onClicked: pfButton.buttonClicked()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: false
        onClicked: pfButton.clicked()
    }
}
