import QtQuick
import QtQuick.Layouts
import corvane

// The heading row of a results card: the title, an info glyph whose hover
// shows what the card means, and the card's category as an outlined pill
// at the right end.
Item {
    id: root

    required property string cardTitle
    required property string tooltipTitle
    required property string tooltipInfoText
    property string tooltipExtraText: ""
    required property string cardCategory

    readonly property real ratio: main.resizeAspectRatio

    Layout.fillWidth: true
    Layout.preferredHeight: 20 * ratio
    implicitHeight: 20 * ratio

    RowLayout {
        anchors.fill: parent

        Text {
            id: titleText
            objectName: "titleText"
            text: root.cardTitle
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 700
            font.pixelSize: Math.max(16 * root.ratio, 14)
            elide: Text.ElideRight
            Layout.minimumWidth: 1
            Layout.maximumWidth: Math.max(1, root.width - categoryRect.width - cardInfoText.width - 32 * root.ratio)
        }

        Text {
            id: cardInfoText
            objectName: "cardInfoText"
            text: "\uf059"
            color: cardInfoTextHoverHandler.containsMouse ? "#EBECED" : "#313741"
            font.family: main.fontAwesome
            font.bold: true
            font.pixelSize: Math.max(18 * root.ratio, 16)

            CorvaneToolTip {
                objectName: "cardInfoToolTip"
                title: root.tooltipTitle
                description: root.tooltipInfoText
                extraInfo: root.tooltipExtraText
                visible: cardInfoTextHoverHandler.containsMouse
            }

            MouseArea {
                id: cardInfoTextHoverHandler
                objectName: "cardInfoTextHoverHandler"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                cursorShape: Qt.PointingHandCursor
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Rectangle {
            id: categoryRect
            objectName: "categoryRect"
            color: "transparent"
            border.width: 1
            border.color: "#313741"
            radius: height / 2
            width: categoryText.width + 32 * root.ratio
            height: 24 * root.ratio
            Layout.preferredWidth: width
            Layout.preferredHeight: height

            Text {
                id: categoryText
                objectName: "categoryText"
                anchors.centerIn: parent
                text: root.cardCategory
                color: "#555c68"
                font.family: "Ubuntu"
                font.weight: 500
                font.pixelSize: Math.max(14 * root.ratio, 12)
            }
        }
    }
}
