import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The pages' hover tooltip: a bold title, an optional description, an
// optional rich-text extra line and an optional "New" badge. The title and
// description are shown with automatic format detection: callers that pass
// service text (names, user input) escape it with Scripts.escapeText first.
ToolTip {
    id: root

    required property string title
    property string description: ""
    property bool isNewFeature: false
    property string extraInfo: ""

    width: implicitWidth
    implicitWidth: Math.max(descriptionText.visible ? 320 : 0,
                            titleText.paintedWidth + rectIsNewFeature.width) + 24
    implicitHeight: contentItem.implicitHeight + 24 * main.resizeAspectRatio

    background: Rectangle {
        color: "#313741"
        radius: 8
    }

    contentItem: ColumnLayout {
        Text {
            id: titleText
            objectName: "titleText"
            text: root.title
            visible: root.title !== ""
            width: 210 * main.resizeAspectRatio
            Layout.fillWidth: true
            Layout.leftMargin: 6 * main.resizeAspectRatio
            Layout.rightMargin: 6 * main.resizeAspectRatio
            Layout.topMargin: descriptionText.visible ? 6 * main.resizeAspectRatio : 0
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.bold: true
            font.weight: 700

            Loader {
                id: rectIsNewFeature
                objectName: "rectIsNewFeature"
                active: root.isNewFeature
                visible: active
                width: active ? 48 : 0
                anchors.right: parent.right
                anchors.rightMargin: -5

                sourceComponent: Rectangle {
                    height: 18
                    radius: 8
                    color: "#243c3e"

                    Text {
                        anchors.centerIn: parent
                        text: qsTr("New")
                        color: "#22EBA3"
                        font.pixelSize: 14
                        font.bold: true
                    }
                }
            }
        }

        Text {
            id: descriptionText
            objectName: "descriptionText"
            text: root.description
            visible: root.description !== ""
            width: 320
            Layout.fillWidth: true
            Layout.leftMargin: 6 * main.resizeAspectRatio
            Layout.rightMargin: 6 * main.resizeAspectRatio
            Layout.bottomMargin: 6 * main.resizeAspectRatio
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 500
            wrapMode: Text.WordWrap
        }

        Text {
            id: extraInfoText
            objectName: "extraInfoText"
            text: root.extraInfo
            visible: root.extraInfo.length > 0
            width: 320
            Layout.fillWidth: true
            Layout.leftMargin: 6 * main.resizeAspectRatio
            Layout.rightMargin: 6 * main.resizeAspectRatio
            Layout.bottomMargin: 6 * main.resizeAspectRatio
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 500
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
        }
    }
}
