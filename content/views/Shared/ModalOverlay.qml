import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Dialogs
import corvane

// Why the in-game overlay did not switch on: the PC-boost option "Turn off
// Windows performance counters" is on, and the overlay needs it off. A
// looping picture of that option being switched off, "Cancel", and "Take
// me there", which opens the PC-boost page. Its host opens it, dims the
// window while it is open and destroys it once closed.
Dialog {
    id: dialog

    property bool isLeftButtonFocused: false
    // The languages the animation is drawn in; the others show no picture.
    readonly property var animatedLanguages: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW"]

    implicitWidth: 389
    implicitHeight: 398
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    leftPadding: 24
    rightPadding: 24
    topPadding: 20
    bottomPadding: 20

    background: Rectangle {
        color: "#111317"
        radius: 4
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 56
        color: "#111317"
        radius: 4

        Label {
            id: dialogHeaderText
            objectName: "dialogHeaderText"
            text: qsTr("Apply in-game overlay")
            color: "#EBECED"
            padding: 10
            anchors.left: parent.left
            anchors.leftMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.pixelSize: 18
        }

        Rectangle {
            color: "#242933"
            height: 1
            width: parent.width
            anchors.verticalCenter: parent.bottom
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        AnimatedImage {
            id: animation
            objectName: "animation"
            // Plays while someone looks at it.
            playing: UserActivity.attended
            source: dialog.animatedLanguages.indexOf(AppController.applicationLanguage) < 0 ? ""
                    : "qrc:/qt/qml/corvane/content/assets/images/modalOverlay/DisableWPC_"
                      + AppController.applicationLanguage + ".gif"
            Layout.preferredWidth: dialog.width - dialog.leftPadding - dialog.rightPadding
            Layout.preferredHeight: 104
        }

        Text {
            id: dialogBodyText
            objectName: "dialogBodyText"
            text: qsTr("\"Turn off Windows performance counters\u201d is currently enabled")
            color: "#EBECED"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            font.family: "Ubuntu"
            font.bold: true
            font.weight: 700
        }

        Text {
            id: dialogInfoText
            objectName: "dialogInfoText"
            text: qsTr("To apply in-game overlay, this option in FPS boost must be disabled.")
            color: "#555C68"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            font.family: "Ubuntu"
            font.bold: true
            font.weight: 700
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: parent ? parent.width : dialog.width
        height: 76
        color: "#111317"
        radius: 4

        Rectangle {
            color: "#242933"
            height: 1
            width: parent.width
            anchors.top: parent.top
            anchors.topMargin: 0
        }

        RowLayout {
            id: rowLayoutFooter
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 20

            Button {
                id: leftButton
                objectName: "leftButton"
                hoverEnabled: true
                text: qsTr("Cancel")
                focus: dialog.isLeftButtonFocused
                Layout.alignment: Qt.AlignRight
                Layout.preferredHeight: 44
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.bold: true
                font.weight: 500
                palette.buttonText: leftButton.hovered ? "#EBECED" : "#878D97"
                onClicked: dialog.close()

                background: Rectangle {
                    radius: 4
                    border.width: 0
                    color: leftButton.hovered ? "#242933" : "transparent"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: rightButton
                objectName: "rightButton"
                hoverEnabled: true
                text: qsTr("Take me there")
                focus: !dialog.isLeftButtonFocused
                Layout.alignment: Qt.AlignCenter
                Layout.preferredHeight: 44
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.bold: true
                font.weight: 500
                palette.buttonText: dialog.isLeftButtonFocused ? "#878D97" : "#EBECED"
                onClicked: {
                    main.overlay = false
                    pagesLoader.navigate("views/PerformanceBoost/PerformanceBoost.qml", "PerformanceBoost", null, true)
                }

                background: Rectangle {
                    radius: 4
                    border.width: 1
                    border.color: dialog.isLeftButtonFocused ? "#212630" : "transparent"
                    color: rightButton.hovered ? "#EC4046" : "#F52929"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
