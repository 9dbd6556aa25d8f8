import QtQuick
import QtQuick.Layouts

// One fact of the user's connection: a glyph, a caption and the value under
// it. The value is shown as typed and always at its natural width.
RowLayout {
    id: root

    required property string icon
    required property string title
    required property string value

    readonly property real ratio: main.resizeAspectRatio

    spacing: 10 * ratio

    Text {
        objectName: "iconText"
        text: root.icon
        color: "#555C68"
        font.family: main.fontAwesome
        font.weight: 400
        font.pixelSize: Math.max(20 * root.ratio, 18)
        Layout.alignment: Qt.AlignTop
        Layout.leftMargin: 5 * root.ratio
    }

    Column {
        spacing: 8 * root.ratio
        Layout.rightMargin: 24 * root.ratio

        Text {
            objectName: "titleText"
            text: root.title
            color: "#878d97"
            font.family: "Ubuntu"
            font.weight: 400
            font.pixelSize: Math.max(14 * root.ratio, 12)
        }

        Text {
            objectName: "valueText"
            text: root.value
            textFormat: Text.PlainText
            color: "#ebeced"
            font.family: "Ubuntu"
            font.weight: 500
            font.pixelSize: Math.max(14 * root.ratio, 12)
        }
    }
}
