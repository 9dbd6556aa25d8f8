import QtQuick
import QtQuick.Controls.Basic

// The styled check box. A mouse area over the whole control takes every
// click: with `autoToggle` the box flips itself (an assignment, replacing a
// binding a page had put on `checked`), then `clickedImpl` reports the state
// the click asks for; without it the page applies that state itself.
CheckBox {
    id: checkbox

    property bool autoToggle: true
    property bool sectionType: false
    property string textColor: ""
    property real rectHeight: 16
    property real rectWidth: 16
    property alias indicatorText: indicatorText

    signal clickedImpl(bool value)
    signal change(string action, bool value, string key)

    implicitWidth: rectHeight
    implicitHeight: rectHeight

    onCheckStateChanged: checkbox.change("", false, "")

    MouseArea {
        width: checkbox.width
        height: checkbox.height
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            const requested = !checkbox.checked
            if (checkbox.autoToggle)
                checkbox.checked = requested
            checkbox.clickedImpl(requested)
        }
    }

    contentItem: Label {
        text: checkbox.text
        font: checkbox.font
        color: checkbox.textColor
        rightPadding: 12
    }

    indicator: Rectangle {
        id: bgCheck
        implicitWidth: checkbox.rectHeight
        implicitHeight: checkbox.rectHeight
        radius: 3
        border.width: 1
        color: checkbox.checked ? "#4EEFB5" : "transparent"
        border.color: checkbox.checked ? "#000000" : "#555c68"

        Text {
            id: indicatorText
            anchors.centerIn: parent
            visible: checkbox.checked
            color: "#000000"
            text: checkbox.sectionType ? "\uf068" : "\uf00c"
            font.family: main.fontAwesome
            font.pixelSize: 15 * resizeAspectRatio
        }
    }
}
