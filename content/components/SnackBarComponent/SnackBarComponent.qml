import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The small card at the bottom of the window that reports the outcome of an
// action: severity glyph, bold message, optional second line and button,
// close cross and, when it hides itself, a bar that fills and then removes
// the card through main.isSnackBarComponentVisible. The bar advances by
// ticks (0.13 of 9 × the time-out every 10 ms), not by elapsed time. The
// texts follow the window's Loader `snackBarComponent` unless set. Message
// links open through the link gateway; a link in the second line ends the
// wait of the authenticated-link opener instead of opening. Text from the
// service must come escaped (Scripts.escapeText).
Rectangle {
    id: rectangleMessage

    property string message: snackBarComponent.message
    property string severity: snackBarComponent.severity
    property string iconSource: snackBarComponent.iconSource
    property string buttonMessage: snackBarComponent.buttonMessage
    property string auxMessage: snackBarComponent.auxMessage
    property int autohideTimeoutSec: snackBarComponent.autohideTimeoutSec

    readonly property color severityColor: severity === "success" ? "#22EBA3"
                                         : severity === "error" ? "#EB8322" : "#E0E1E2"

    signal buttonAction()
    signal buttonClose()

    function startStopTimer() {
        if (rectangleMessage.visible && autohideTimeoutSec !== 0) {
            timerProgressbar.start()
        } else {
            timerProgressbar.stop()
            progressBar.value = 0
        }
    }

    color: "#191D24"
    width: 313
    // 65 plus 6 for each line of the second text, and taller only where the
    // texts need it, so that a long message or second line stays inside the
    // card. 24: the margins, the close row and the room above the bar.
    height: Math.max(65 + 6 * labelAuxMessage.lineCount, texts.implicitHeight + 24)
    radius: 4
    border.width: 1
    border.color: "transparent"

    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()

    Timer {
        id: timerProgressbar
        objectName: "timerProgressbar"
        interval: 10
        repeat: true
        running: false
        onTriggered: {
            if (progressBar.value < progressBar.to)
                progressBar.value += 0.13
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 5

        RowLayout {
            Layout.fillWidth: true
            // A thin row the cross hangs from; the content row has the rest.
            Layout.preferredHeight: 0.05 * (rectangleMessage.height - 10)
            Layout.maximumHeight: Layout.preferredHeight
            Layout.alignment: Qt.AlignRight

            Text {
                id: closeGlyph
                objectName: "closeGlyph"
                text: "\uf00d"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 22 * resizeAspectRatio
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 5
                Layout.rightMargin: 10

                MouseArea {
                    anchors.fill: parent
                    enabled: !main.isTutorialRunning
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        rectangleMessage.buttonClose()
                        main.isSnackBarComponentVisible = false
                        timerProgressbar.stop()
                        progressBar.value = 0
                    }
                }
            }
        }

        RowLayout {
            id: contentRow
            spacing: 0
            Layout.fillWidth: true
            // Its items alone would cap it at their own height.
            Layout.fillHeight: true
            Layout.maximumHeight: Number.POSITIVE_INFINITY

            Text {
                id: snackBarIcon
                objectName: "snackBarIcon"
                text: rectangleMessage.iconSource
                visible: rectangleMessage.iconSource !== ""
                color: rectangleMessage.severityColor
                font.family: main.fontAwesome
                font.pixelSize: 22 * resizeAspectRatio
                Layout.leftMargin: 10
                Layout.rightMargin: 10
            }

            // The room the glyph and the button leave. The column reports no
            // width of its own and its lines follow its width: a width that
            // changed as the lines wrapped sent the layout round in a polish
            // loop. A positioner, not a layout: it places its lines again
            // when one wraps or shows while the card is up, where a column
            // layout whose size did not change kept the old places.
            Column {
                id: texts
                spacing: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.alignment: Qt.AlignVCenter

                Label {
                    id: messageLabel
                    objectName: "messageLabel"
                    text: rectangleMessage.message
                    color: "#E0E1E2"
                    linkColor: color
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 700
                    font.styleName: "Bold"
                    wrapMode: Text.WordWrap
                    x: 5
                    width: texts.width - 5
                    // The cross hangs over the row's right end: without a
                    // button there, a long first line stops short of it.
                    rightPadding: buttonAction.visible ? 0 : closeGlyph.width + 14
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
                    id: labelAuxMessage
                    objectName: "labelAuxMessage"
                    text: rectangleMessage.auxMessage
                    visible: rectangleMessage.auxMessage !== ""
                    color: "#878D97"
                    linkColor: color
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    font.weight: 400
                    wrapMode: Text.WordWrap
                    x: 5
                    // Nine tenths of the column.
                    width: 0.9 * texts.width
                    onLinkActivated: {
                        main.timeoutTimer.stop()
                        if (main.xmlHttpRequest)
                            main.xmlHttpRequest.abort()
                    }

                    HoverHandler {
                        cursorShape: labelAuxMessage.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }

            Button {
                id: buttonAction
                objectName: "buttonAction"
                text: rectangleMessage.buttonMessage
                visible: rectangleMessage.buttonMessage !== ""
                padding: 10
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
        }
    }

    ProgressBar {
        id: progressBar
        objectName: "progressBar"
        anchors.bottom: parent.bottom
        width: rectangleMessage.width
        height: 4
        from: 0
        to: 9 * rectangleMessage.autohideTimeoutSec
        value: 0
        visible: rectangleMessage.autohideTimeoutSec !== 0
        onValueChanged: {
            if (value === to && to > 0)
                main.isSnackBarComponentVisible = false
        }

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
            color: rectangleMessage.severityColor
        }
    }
}
