import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The toast that stays until the user closes it: icon glyph, bold message,
// dimmer second line, optional outlined action button and a close glyph.
// It reports the button and the close glyph and leaves the rest to its
// host. The texts follow the window's Loader `toastMessage` unless set.
// The message is rich text (it may carry links, opened through the link
// gateway): text from the service must come escaped (Scripts.escapeText).
Rectangle {
    id: rectangleMessage

    property string message: toastMessage.message
    property string auxMessage: toastMessage.auxMessage
    property string buttonMessage: toastMessage.buttonMessage
    property string iconSource: toastMessage.iconSource
    property string borderColor: "transparent"
    property string iconColor: "#EBECED"

    signal buttonAction()
    signal buttonClose()

    color: "#621010"
    radius: 4
    border.width: 1
    border.color: borderColor
    width: parent ? parent.width - 60 * resizeAspectRatio : 0
    height: 84 * resizeAspectRatio

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10 * resizeAspectRatio

        Text {
            objectName: "icon"
            text: rectangleMessage.iconSource
            visible: rectangleMessage.iconSource !== ""
            color: rectangleMessage.iconColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
            Layout.bottomMargin: 5
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 15 * resizeAspectRatio
            Layout.bottomMargin: 5 * resizeAspectRatio

            Label {
                id: messageLabel
                objectName: "messageLabel"
                Layout.fillWidth: true
                text: rectangleMessage.message
                color: "#FFFFFF"
                linkColor: color
                font.family: "Ubuntu"
                font.styleName: "Bold"
                font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                wrapMode: Text.WordWrap
                onHoveredLinkChanged: linkColor = hoveredLink !== "" ? "#808d82" : color
                onLinkActivated: link => Scripts.openCheckedUrl(link)

                MouseArea {
                    id: mouseAreaCreateAccount
                    objectName: "mouseAreaCreateAccount"
                    anchors.fill: parent
                    visible: rectangleMessage.message.indexOf("http") >= 0
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: messageLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Label {
                objectName: "auxMessageLabel"
                Layout.fillWidth: true
                text: rectangleMessage.auxMessage
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                wrapMode: Text.WordWrap
            }
        }

        Button {
            id: buttonAction
            objectName: "buttonAction"
            text: rectangleMessage.buttonMessage
            visible: rectangleMessage.buttonMessage !== ""
            padding: 10
            Layout.rightMargin: 10
            font.family: "Ubuntu"
            font.bold: true
            font.pointSize: 10
            palette.buttonText: "#FFFFFF"
            onClicked: rectangleMessage.buttonAction()

            background: Rectangle {
                color: rectangleMessage.color
                radius: 4
                border.width: 1
                border.color: "#FFFFFF"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Rectangle {
            objectName: "divider"
            color: "#313741"
            Layout.preferredWidth: 1
            Layout.preferredHeight: 0.7 * buttonAction.height
            Layout.rightMargin: 15
            Layout.alignment: Qt.AlignVCenter
            visible: buttonAction.visible
        }

        Text {
            objectName: "closeGlyph"
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 22 * resizeAspectRatio
            Layout.rightMargin: 15
            Layout.bottomMargin: 5

            MouseArea {
                anchors.fill: parent
                enabled: !main.isTutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: rectangleMessage.buttonClose()
            }
        }
    }
}
