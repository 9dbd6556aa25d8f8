import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The toast that closes itself: after `autohideTimeoutSec` seconds, while
// a 4-pixel bar along its bottom has filled, it clears the window's flag
// and fades out over a second. 0 means no countdown. The texts follow the
// window's Loader `toastMessageAutoHide` unless set. The message is rich
// text (links open through the link gateway): text from the service must
// come escaped (Scripts.escapeText).
Rectangle {
    id: rectangleMessage

    property string message: toastMessageAutoHide.message
    property string auxMessage: toastMessageAutoHide.auxMessage
    property string severity: toastMessageAutoHide.severity
    property string iconSource: toastMessageAutoHide.iconSource
    property string buttonMessage: toastMessageAutoHide.buttonMessage
    property int autohideTimeoutSec: toastMessageAutoHide.autohideTimeoutSec
    property string borderColor: "transparent"
    property string iconColor: "#EBECED"

    signal buttonAction()
    signal buttonClose()

    function startStopTimer() {
        if (rectangleMessage.visible && autohideTimeoutSec !== 0) {
            timerToast.start()
            timerProgressbar.start()
        } else {
            timerToast.stop()
            timerProgressbar.stop()
            progressBar.value = 0
        }
    }

    color: "#621010"
    radius: 4
    border.width: 1
    border.color: borderColor
    width: ((parent ? parent.width : 0) - 70) * resizeAspectRatio
    height: 84 * resizeAspectRatio
    visible: !main.isTutorialRunning

    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()

    // Presses on the toast never reach what lies beneath.
    MouseArea {
        anchors.fill: parent
    }

    NumberAnimation {
        id: fadeOutAnimation
        objectName: "fadeOutAnimation"
        target: rectangleMessage
        property: "opacity"
        to: 0
        duration: 1000
        easing.type: Easing.InOutQuad
        onFinished: rectangleMessage.visible = false
    }

    Timer {
        id: timerToast
        objectName: "timerToast"
        interval: rectangleMessage.autohideTimeoutSec * 1000
        repeat: false
        triggeredOnStart: false
        onTriggered: {
            main.isToastAutoHideVisible = false
            timerToast.stop()
            fadeOutAnimation.start()
        }
    }

    Timer {
        id: timerProgressbar
        objectName: "timerProgressbar"
        interval: 20
        repeat: true
        onTriggered: {
            if (progressBar.value < progressBar.to)
                progressBar.value += 0.18
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10 * resizeAspectRatio

        Text {
            objectName: "icon"
            text: rectangleMessage.iconSource
            visible: rectangleMessage.iconSource !== ""
            color: rectangleMessage.iconColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(18 * resizeAspectRatio, 15)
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
                linkColor: "#FFFFFF"
                font.family: "Ubuntu"
                font.styleName: "Bold"
                font.weight: 500
                font.pixelSize: Math.max(18 * resizeAspectRatio, 15)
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
            objectName: "buttonAction"
            text: rectangleMessage.buttonMessage
            visible: rectangleMessage.buttonMessage !== ""
            padding: 10
            font.family: "Ubuntu"
            font.bold: true
            font.pointSize: Math.max(10 * resizeAspectRatio, 9)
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

        Text {
            objectName: "closeGlyph"
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(22 * resizeAspectRatio, 18)
            Layout.rightMargin: 15
            Layout.bottomMargin: 5

            MouseArea {
                anchors.fill: parent
                enabled: !main.isTutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    rectangleMessage.buttonClose()
                    rectangleMessage.visible = false
                    timerToast.stop()
                    timerProgressbar.stop()
                    progressBar.value = 0
                }
            }
        }
    }

    ProgressBar {
        id: progressBar
        objectName: "progressBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: rectangleMessage.width
        height: 4
        from: 0
        to: 9 * rectangleMessage.autohideTimeoutSec
        value: 0
        visible: rectangleMessage.autohideTimeoutSec !== 0

        background: Rectangle {
            color: "transparent"
            radius: 6
            implicitWidth: progressBar.width
            implicitHeight: progressBar.height
        }

        contentItem: Rectangle {
            objectName: "progressFill"
            implicitHeight: progressBar.height
            width: progressBar.visualPosition * progressBar.width
            radius: 6
            color: rectangleMessage.severity === "success" ? "#22EBA3"
                 : rectangleMessage.severity === "info" ? "#E0E1E2" : "#FF243D"
        }
    }
}
