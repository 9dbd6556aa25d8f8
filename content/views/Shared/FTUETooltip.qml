import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtQuick.Layouts
import corvane

// The tutorial tab at the top-right corner of the page area: collapsed to
// its strip at first, it offers to start the tutorial or, for a tutorial
// put off, shows how far it went and offers to continue it. While route
// changes are not applied the user first confirms that they may be dropped.
RowLayout {
    id: ftueTooltip

    function startTutorial() {
        main.startTutorial()
        rectangleWarning.isClicked = false
        rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
    }

    function requestStart() {
        if (main.resetRouteSettings)
            dialogConfirmation.active = true
        else
            ftueTooltip.startTutorial()
    }

    spacing: 0

    Loader {
        id: dialogConfirmation
        objectName: "dialogConfirmation"
        active: false
        visible: active
        sourceComponent: ModalComponentSetRoutesConfirmation {
            Component.onCompleted: open()
            onOpenedChanged: dialogConfirmation.active = opened
            onLeftButtonClicked: close()
            onRightButtonSetRoutesClicked: {
                close()
                main.resetRouteSettings = false
                main.continentSetted = false
                ftueTooltip.startTutorial()
            }
        }
    }

    Rectangle {
        id: rectangleWarning
        objectName: "rectangleWarning"

        property bool isClicked: false
        property bool isHovered: false

        // Open, the tab shows this much of its panel; the panel runs on past
        // the page area's edge, where nothing of it is seen.
        readonly property int openWidth: 324
        readonly property real visibleTextWidth: openWidth - rectangleWarningToolButton.width - 20

        function closeRectangle() {
            return isClicked ? openWidth : 28
        }

        color: isHovered ? "#555C68" : "#212630"
        radius: 8
        Layout.preferredHeight: 84
        Layout.preferredWidth: closeRectangle()

        Behavior on Layout.preferredWidth {
            NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }

        Rectangle {
            color: "transparent"
            width: rectangleWarning.width
            height: 84

            Rectangle {
                id: rectangleWarningToolButton
                objectName: "rectangleWarningToolButton"
                color: "transparent"
                width: 25
                height: parent.height

                Text {
                    id: rectangleWarningIconButton
                    objectName: "rectangleWarningIconButton"
                    text: "\uf054"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(20 * main.resizeAspectRatio, 16)
                    rotation: rectangleWarning.isClicked ? 0 : 180
                    anchors.centerIn: parent
                }
            }

            MouseArea {
                objectName: "toggleMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: rectangleWarning.isHovered = true
                onExited: rectangleWarning.isHovered = false
                onClicked: {
                    rectangleWarning.isClicked = !rectangleWarning.isClicked
                    rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Rectangle {
                id: tabPanel
                objectName: "tabPanel"
                color: "#161A22"
                height: 84
                width: 365 - rectangleWarningToolButton.width
                anchors.left: rectangleWarningToolButton.right

                Rectangle {
                    objectName: "redDot"
                    width: 8
                    height: 8
                    radius: 50
                    color: "#EC4046"
                    visible: main.isTutorialStarted
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.leftMargin: -16
                    anchors.topMargin: -4
                }

                Rectangle {
                    id: blinkRect
                    objectName: "blinkRect"
                    width: 8
                    height: 8
                    radius: 50
                    color: "#22EBA3"
                    opacity: 1
                    visible: !main.isTutorialStarted
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.leftMargin: -16
                    anchors.topMargin: -4

                    // It blinks while someone looks: left alone, the window
                    // would draw a frame for every step of it. The fade from
                    // full to none over 1500 ms goes in four steps: a smooth
                    // one redraws the whole window as often as the render
                    // loop can, which with software rendering and no screen
                    // rate to wait for is about two cores for this dot.
                    Timer {
                        id: blinkAnimation
                        objectName: "blinkAnimation"

                        property int step: 0

                        interval: 375
                        repeat: true
                        running: blinkRect.visible && !main.blur && UserActivity.attended
                        onTriggered: {
                            step = (step + 1) % 4
                            blinkRect.opacity = 1 - step / 3
                        }
                        onRunningChanged: {
                            if (!running) {
                                step = 0
                                blinkRect.opacity = 1
                            }
                        }
                    }
                }

                MouseArea {
                    objectName: "panelMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    propagateComposedEvents: false
                    onEntered: rectangleWarning.isHovered = false
                    onExited: rectangleWarning.isHovered = false
                }

                // The titles' widths at their full size, to size them by.
                Label {
                    id: startTitleMeasure
                    visible: false
                    text: startTitle.text
                    font.pixelSize: 16
                    font.weight: 600
                }

                Label {
                    id: resumeTitleMeasure
                    visible: false
                    text: resumeTitle.text
                    font.pixelSize: 16
                    font.weight: 600
                }

                ColumnLayout {
                    objectName: "startColumn"
                    spacing: 10
                    height: 40
                    width: parent.width
                    visible: !main.isTutorialStarted

                    Label {
                        id: startTitle
                        objectName: "startTitle"
                        text: qsTr("Learn how to configure a route")
                        color: "#FFFFFF"
                        // Within the part of the panel the open tab shows: a
                        // longer title takes a smaller size, down to 13 px,
                        // then a second line; only past that is it elided.
                        font.pixelSize: Math.max(13, Math.min(16, Math.floor(16 * rectangleWarning.visibleTextWidth
                                                                              / startTitleMeasure.implicitWidth)))
                        font.weight: 600
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        lineHeight: 0.9
                        elide: Text.ElideRight
                        Layout.preferredWidth: rectangleWarning.visibleTextWidth
                        Layout.maximumWidth: rectangleWarning.visibleTextWidth
                        Layout.leftMargin: 10
                        Layout.topMargin: lineCount > 1 ? 6 : 10
                    }

                    Label {
                        objectName: "startLink"
                        text: qsTr("Start step by step")
                        font.pixelSize: 14
                        font.weight: 600
                        elide: Text.ElideRight
                        Layout.maximumWidth: tabPanel.width - 20
                        Layout.leftMargin: 10
                        color: labelMousearea.containsMouse ? "#EC4046" : "#22EBA3"

                        MouseArea {
                            id: labelMousearea
                            objectName: "labelMousearea"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: ftueTooltip.requestStart()

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "resumeColumn"
                    spacing: 10
                    height: 40
                    width: parent.width
                    visible: (main.isTutorialStarted && !OnBoardingController.isOnboardingCompleted)
                             || (OnBoardingController.isOnboardingCompleted
                                 && OnBoardingController.isOnboardingInProgress)

                    Label {
                        id: resumeTitle
                        objectName: "resumeTitle"
                        text: qsTr("You haven't finished the tutorial yet")
                        color: "#FFFFFF"
                        // Within the part of the panel the open tab shows: a
                        // longer title takes a smaller size, down to 13 px,
                        // then a second line; only past that is it elided.
                        font.pixelSize: Math.max(13, Math.min(16, Math.floor(16 * rectangleWarning.visibleTextWidth
                                                                              / resumeTitleMeasure.implicitWidth)))
                        font.weight: 600
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        lineHeight: 0.9
                        elide: Text.ElideRight
                        Layout.preferredWidth: rectangleWarning.visibleTextWidth
                        Layout.maximumWidth: rectangleWarning.visibleTextWidth
                        Layout.leftMargin: 10
                        Layout.topMargin: lineCount > 1 ? 6 : 15
                    }

                    Row {
                        id: progressRow
                        Layout.preferredWidth: tabPanel.width - 35
                        Layout.leftMargin: 10
                        Layout.bottomMargin: 5
                        Layout.topMargin: 10
                        height: 50
                        spacing: 5

                        Item {
                            id: progressBarItem
                            width: 0.45 * progressRow.width
                            height: 30
                            anchors.bottom: progressRow.bottom
                            anchors.bottomMargin: 25

                            ProgressBar {
                                id: progressStep
                                objectName: "progressStep"
                                width: 90
                                anchors.verticalCenter: parent.verticalCenter
                                value: Math.max(OnBoardingController.step, 1) / 9

                                background: Rectangle {
                                    implicitHeight: 6
                                    color: "#212630"
                                    radius: 3
                                }

                                contentItem: Item {
                                    implicitWidth: 200
                                    implicitHeight: 4

                                    Rectangle {
                                        width: progressStep.visualPosition * parent.width
                                        height: parent.height
                                        radius: 2
                                        color: "#EC4046"
                                    }
                                }
                            }
                        }

                        Item {
                            width: 0.55 * progressRow.width
                            height: progressRow.height

                            Label {
                                id: continueTutorialLabel
                                objectName: "continueTutorialLabel"
                                text: qsTr("<u>Continue tutorial</u>")
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                wrapMode: Text.WordWrap
                                rightPadding: 20
                                font.pixelSize: 13
                                font.weight: 600
                                font.family: "Ubuntu"
                                color: continueTutorialMouseArea.containsMouse ? "#EC4046" : "#EBECED"

                                MouseArea {
                                    id: continueTutorialMouseArea
                                    objectName: "continueTutorialMouseArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: ftueTooltip.requestStart()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
