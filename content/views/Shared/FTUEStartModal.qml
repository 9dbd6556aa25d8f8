import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The invitation to the first-run tutorial, made by the home page's loader
// `ftueStartModal` and reaching it and `bannerCarousel` by id. "Start"
// hands over to the tutorial, "Skip tutorial" marks the onboarding done,
// the close mark erases the stored onboarding state. Only those three
// close it; each showing is a new instance.
Dialog {
    id: optimizeGameModal

    readonly property real s: main.resizeAspectRatio

    // The loader releases this instance only once the handler that closed
    // it has returned, so the steps after close() still run.
    function releaseLater() {
        Qt.callLater(function() {
            if (typeof ftueStartModal !== "undefined" && ftueStartModal)
                ftueStartModal.active = false
        })
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 615 * s
    modal: true
    visible: false
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    background: Rectangle {
        color: "#111317"
        border.color: "#191D24"
        radius: 8
    }

    Component.onCompleted: open()
    onClosed: releaseLater()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10

        RowLayout {
            id: headerIcons
            spacing: 0
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 0

            Item { Layout.fillWidth: true }
            Item { Layout.fillWidth: true }

            Text {
                id: closeButton
                objectName: "closeButton"
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(22 * optimizeGameModal.s, 18)
                color: closeMouseArea.containsMouse ? "#EC4046" : "#EBECED"
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                MouseArea {
                    id: closeMouseArea
                    objectName: "closeMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        optimizeGameModal.close()
                        OnBoardingController.reset()
                    }
                }
            }
        }

        Image {
            id: header
            objectName: "header"
            source: "../../assets/images/start-tutorial-modal.png"
            Layout.fillWidth: true
            Layout.preferredHeight: 215 * optimizeGameModal.s
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignHCenter

            Text {
                objectName: "headerText"
                text: qsTr("Learn how to set up a game.")
                color: "#FFFFFF"
                font.pixelSize: Math.max(30 * optimizeGameModal.s, 28)
                font.weight: 700
                width: 230 * optimizeGameModal.s
                wrapMode: Text.WordWrap
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Warning {
            id: dynamicWarning1
            objectName: "dynamicWarning1"
            Layout.fillWidth: true
            Layout.preferredHeight: 70 * optimizeGameModal.s
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 15
            iconSource: "\uf06a"
            iconHeight: 24 * optimizeGameModal.s
            iconWidth: 24 * optimizeGameModal.s
            backgroundColor: "transparent"
            borderColor: "#212630"
            borderRadius: 10
            textColor: "#878D97"
            fontSize: Math.max(14 * optimizeGameModal.s, 12)
            messageText: qsTr("This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.")
        }

        RowLayout {
            id: footer
            Layout.topMargin: 10 * optimizeGameModal.s
            Layout.bottomMargin: 20 * optimizeGameModal.s
            Layout.preferredHeight: 40 * optimizeGameModal.s
            Layout.preferredWidth: optimizeGameModal.width

            Button {
                id: seeLaterButton
                objectName: "seeLaterButton"
                Layout.preferredWidth: seeLaterText.width + 20 * optimizeGameModal.s
                Layout.preferredHeight: 36 * optimizeGameModal.s

                background: Rectangle {
                    id: seeLaterRect
                    color: "transparent"
                    border.color: "#212630"
                    radius: 4

                    Text {
                        id: seeLaterText
                        objectName: "seeLaterText"
                        anchors.centerIn: parent
                        text: qsTr("Skip tutorial")
                        color: "#C6C8CB"
                        font.pixelSize: Math.max(14 * optimizeGameModal.s, 12)
                        font.weight: 600
                        width: contentWidth
                    }
                }

                MouseArea {
                    objectName: "skipMouseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        optimizeGameModal.close()
                        OnBoardingController.isOnboardingCompleted = true
                        main.isTutorialRunning = false
                        OnBoardingController.isOnboardingInProgress = false
                        if (!AppController.proxyRunning)
                            AppController.startProxy()
                        bannerCarousel.updateModel()
                    }
                }
            }

            Button {
                id: startButton
                objectName: "startButton"
                Layout.alignment: Qt.AlignRight
                Layout.preferredWidth: buttonRow.width + 10 * optimizeGameModal.s
                Layout.preferredHeight: 36 * optimizeGameModal.s

                background: Rectangle {
                    objectName: "startBackground"
                    radius: 4
                    color: startMouseArea.containsMouse ? "#EC4046" : "#C42121"

                    Row {
                        id: buttonRow
                        anchors.centerIn: parent
                        spacing: 0
                        width: startText.width + nextArrow.width

                        Text {
                            id: startText
                            objectName: "startText"
                            text: qsTr("Start")
                            color: "#EBECED"
                            font.pixelSize: Math.max(14 * optimizeGameModal.s, 12)
                            font.weight: 600
                            leftPadding: 5
                            width: contentWidth + leftPadding
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Text {
                            id: nextArrow
                            objectName: "nextArrow"
                            text: "\uf061"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(16 * optimizeGameModal.s, 14)
                            leftPadding: 10
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                MouseArea {
                    id: startMouseArea
                    objectName: "startMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        main.startTutorial()
                        optimizeGameModal.close()
                    }
                }
            }
        }
    }
}
