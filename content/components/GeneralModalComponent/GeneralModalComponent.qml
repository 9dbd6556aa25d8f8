import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// A picture card in dialog form: picture, title, secondary text in a
// colour of the caller's choice, one red action button and a close cross.
// It reports both actions and never closes itself; the caller sets all five
// texts when it creates it (each is required).
Dialog {
    id: generalModalComponent

    required property string image
    required property string mainText
    required property string secondaryText
    required property string secondaryColor
    required property string buttonText

    signal buttonAction()
    signal closeAction()

    modal: false
    width: 371 * main.resizeAspectRatio
    height: 450 * main.resizeAspectRatio
    anchors.centerIn: parent

    background: Rectangle {
        color: "#111317"
        border.color: "#191D24"
        radius: 8 * main.resizeAspectRatio

        ColumnLayout {
            anchors.fill: parent
            spacing: 10 * main.resizeAspectRatio

            Image {
                objectName: "picture"
                Layout.fillWidth: true
                Layout.preferredHeight: 250 * main.resizeAspectRatio
                source: "../../assets/images/" + generalModalComponent.image
                fillMode: Image.PreserveAspectCrop
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "#111317"
                radius: 4 * main.resizeAspectRatio

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10 * main.resizeAspectRatio

                    Label {
                        objectName: "title"
                        Layout.alignment: Qt.AlignHCenter
                        text: generalModalComponent.mainText
                        color: "white"
                        wrapMode: Text.Wrap
                        font.family: "Ubuntu"
                        font.pixelSize: 20
                        font.weight: 500
                    }

                    Label {
                        objectName: "secondaryText"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 210 * main.resizeAspectRatio
                        Layout.preferredHeight: 34 * main.resizeAspectRatio
                        text: generalModalComponent.secondaryText
                        color: generalModalComponent.secondaryColor
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        lineHeight: 1.5 * main.resizeAspectRatio
                        lineHeightMode: Text.ProportionalHeight
                        font.family: "Ubuntu"
                        font.pixelSize: 14 * main.resizeAspectRatio
                        font.weight: 400
                    }

                    Button {
                        id: buttonFinishTutorial
                        objectName: "buttonFinishTutorial"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredHeight: 35 * main.resizeAspectRatio
                        Layout.bottomMargin: 24 * main.resizeAspectRatio
                        onClicked: generalModalComponent.buttonAction()

                        background: Rectangle {
                            id: buttonRectangleFinishTutorial
                            color: "#C42121"
                            radius: 4
                        }

                        contentItem: Text {
                            text: generalModalComponent.buttonText
                            color: "#FFFFFF"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            anchors.verticalCenter: buttonRectangleFinishTutorial.verticalCenter
                            font.family: "Ubuntu"
                            font.pixelSize: 14 * main.resizeAspectRatio
                            font.weight: 600
                        }

                        HoverHandler {
                            id: mouseApply
                            acceptedDevices: PointerDevice.Mouse
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "closeCross"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10 * main.resizeAspectRatio
        anchors.rightMargin: 10 * main.resizeAspectRatio
        width: 40
        height: 40
        text: "\uf00d"
        font.family: main.fontAwesome
        font.pixelSize: 20 * main.resizeAspectRatio
        color: "#EBECED"

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: generalModalComponent.closeAction()
        }
    }
}
