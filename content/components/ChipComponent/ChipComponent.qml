import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A pill-shaped filter chip: selected, hovered or idle look, and `clicked`
// with its text on every click. With `multiSelect` a click first flips
// `isSelected` (an assignment, replacing a page's binding). The label is
// shown with automatic format detection: callers that pass service text
// escape it with Scripts.escapeText first.
Rectangle {
    id: chipContainer

    property string text: "Default"
    property bool isSelected: false
    property bool multiSelect: false

    signal clicked(string text)

    width: textItem.contentWidth + 32
    height: 36
    radius: height / 2
    color: isSelected ? "#191D24" : chipMouseArea.containsMouse ? "#242933" : "transparent"
    border.width: 1
    border.color: isSelected ? "#22EBA3" : chipMouseArea.containsMouse ? "#242933" : "#313741"

    Text {
        id: textItem
        text: chipContainer.text
        anchors.centerIn: parent
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.weight: Font.Bold
        color: chipContainer.isSelected || chipMouseArea.containsMouse ? "#FFFFFF" : "#878D97"
    }

    MouseArea {
        id: chipMouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (chipContainer.multiSelect)
                chipContainer.isSelected = !chipContainer.isSelected
            chipContainer.clicked(chipContainer.text)
        }
    }
}
