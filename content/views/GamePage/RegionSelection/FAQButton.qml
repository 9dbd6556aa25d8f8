import QtQuick
import QtQuick.Controls.Basic

// A caption button that only reports its clicks: whoever places it decides
// which of its siblings is selected and sets `isSelected`.
Button {
    id: faqButton

    property bool isSelected: false
    property string buttonText: ""

    signal buttonClicked()

    horizontalPadding: 14
    verticalPadding: 12
    onClicked: faqButton.buttonClicked()

    contentItem: Text {
        objectName: "caption"
        anchors.fill: parent
        text: faqButton.buttonText
        color: faqButton.isSelected ? "#EBECED" : "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 16
        font.weight: 600
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        objectName: "outline"
        anchors.fill: parent
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: faqButton.isSelected ? "#22EBA3" : "transparent"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: faqButton.clicked()
    }
}
