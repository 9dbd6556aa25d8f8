import QtQuick
import QtQuick.Controls

// The drop-down that picks how many minutes of ping history the route ping
// chart shows; it writes the chart's `controller`, found in the context of
// the chart that holds it.
ComboBox {
    id: root

    width: 122
    height: 36
    textRole: "label"
    valueRole: "value"

    model: ListModel {
        ListElement { label: qsTr("1 min"); value: 1 }
        ListElement { label: qsTr("5 min"); value: 5 }
        ListElement { label: qsTr("15 min"); value: 15 }
        ListElement { label: qsTr("30 min"); value: 30 }
    }

    onCurrentValueChanged: controller.visibleDatapoints = currentValue

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        implicitWidth: 102
        implicitHeight: root.height
        radius: 5
        color: root.down ? Qt.darker("#191D24", 1.2) : "#191D24"
        layer.enabled: root.hovered || root.down
    }

    contentItem: Item {
        height: root.background.height

        Text {
            text: "\uf0b0"
            font.family: main.fontAwesome
            font.pixelSize: 14 * resizeAspectRatio
            color: root.enabled ? "#EBECED" : "#878D97"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: textCombo.left
            anchors.rightMargin: 10 * resizeAspectRatio
        }

        Text {
            id: textCombo
            text: root.displayText
            font.family: "Ubuntu"
            font.pixelSize: 14
            color: "#878D97"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 35 * resizeAspectRatio
        }
    }

    indicator: Text {
        id: indicator
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: 14 * resizeAspectRatio
        color: root.enabled ? "#EBECED" : "#878D97"
        anchors.verticalCenter: root.verticalCenter
        anchors.right: root.right
        anchors.rightMargin: 15 * resizeAspectRatio
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        padding: 0
        implicitHeight: contentItem.implicitHeight

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    delegate: ItemDelegate {
        id: row

        required property int index
        required property string label

        width: root.width
        height: 48 * resizeAspectRatio

        background: Rectangle {
            anchors.fill: parent
            color: root.highlightedIndex === row.index ? "#212630" : "#191D24"
        }

        contentItem: Text {
            text: row.label
            font.family: "Ubuntu"
            color: "#878D97"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            leftPadding: 15 * resizeAspectRatio
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
