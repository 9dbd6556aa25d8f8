import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The two-button question every confirmation of the client uses: header with
// an optional close glyph, a body (which may carry links) and a grey
// sub-body, and a footer with a quiet left and a red right button. It only
// reports what the user chose; the owner closes it, except for the close
// glyph and Escape. Owners dim the window themselves from `opened`.
//
// The footer carries an asynchronous-change handler whose spinner owners
// show while a controller writes a setting: pass `footerRectangle` as the
// item of `asyncSetProperty`, and the controller hides the spinner (and the
// buttons come back) when its last write has ended.
//
// Body links open only through the link gateway (https on an allowed host).
Dialog {
    id: dialog

    property string headerText: ""
    property string bodyText: ""
    property string subBodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property bool isLeftButtonFocused: false
    // Kept for owners that set it; the right button is focused whenever the
    // left one is not.
    property bool isRightButtonFocused: false
    property bool isCloseButtonVisible: false
    property int dialogWidth: 0
    property var controller: FpsBoostController

    property alias footerRectangle: footerRectangle
    property alias dialogSubBodyText: dialogSubBodyText

    signal leftButtonClicked()
    signal rightButtonClicked()
    signal closeButtonClicked()

    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    implicitWidth: dialogWidth !== 0 ? dialogWidth : Math.max(500, leftButton.width + rightButton.width + 50)
    // The footer's height counts even while it is hidden.
    implicitHeight: headerRectangle.height + columnDialogBody.height + footerRectangle.height

    onActiveFocusChanged: {
        if (!activeFocus)
            return
        if (isLeftButtonFocused)
            leftButton.forceActiveFocus()
        else
            rightButton.forceActiveFocus()
    }

    background: Rectangle {
        color: "#111317"
        radius: 6
    }

    header: Rectangle {
        id: headerRectangle
        objectName: "headerRectangle"
        width: dialog.width
        height: dialogHeaderText.contentHeight + 48
        color: "#111317"
        radius: 6

        Label {
            id: dialogHeaderText
            objectName: "dialogHeaderText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.headerText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 18
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
        }

        Text {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            // Top at a quarter and centre on the centre: half the header high.
            anchors.top: parent.top
            anchors.topMargin: parent.height / 4
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 20 * main.resizeAspectRatio
            visible: dialog.isCloseButtonVisible

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    dialog.closeButtonClicked()
                    dialog.close()
                }
            }
        }

        Rectangle {
            width: dialog.width
            height: 1
            anchors.bottom: parent.bottom
            color: "#242933"
        }
    }

    ColumnLayout {
        id: columnDialogBody
        objectName: "columnDialogBody"
        width: parent.width
        spacing: 16

        Label {
            id: dialogBodyText
            objectName: "dialogBodyText"
            Layout.preferredWidth: 0.95 * columnDialogBody.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.topMargin: 6
            Layout.leftMargin: 12
            Layout.bottomMargin: dialog.subBodyText !== "" ? 0 : 33
            text: dialog.bodyText
            visible: dialog.bodyText !== ""
            color: "#EBECED"
            font.pixelSize: 16
            font.weight: 600
            // Words that do not fit a line (addresses) break anywhere.
            wrapMode: Text.Wrap
            linkColor: hoveredLink !== "" ? "#EC4046" : "#EBECED"
            onLinkActivated: link => Scripts.openCheckedUrl(link)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Label {
            id: dialogSubBodyText
            objectName: "dialogSubBodyText"
            Layout.preferredWidth: 0.95 * columnDialogBody.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: 12
            Layout.topMargin: dialog.bodyText !== "" ? 0 : 4
            Layout.bottomMargin: dialog.bodyText !== "" ? 31 : 13
            text: dialog.subBodyText
            visible: dialog.subBodyText !== ""
            color: "#878D97"
            font.pixelSize: 14
            font.weight: 400
            wrapMode: Text.Wrap
        }
    }

    footer: Rectangle {
        id: footerRectangle
        objectName: "footerRectangle"

        property alias asyncChangeHandler: asyncReset

        width: dialog.width
        height: 76
        color: "#111317"
        radius: 6
        visible: dialog.buttonLeftText !== "" || dialog.buttonRightText !== ""

        Rectangle {
            width: dialog.width
            height: 1
            anchors.top: parent.top
            color: "#242933"
        }

        RowLayout {
            id: rowLayoutFooter
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            Button {
                id: leftButton
                objectName: "leftButton"
                Layout.alignment: Qt.AlignRight
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                text: dialog.buttonLeftText
                visible: dialog.buttonLeftText !== "" && !asyncReset.loadIndicator.visible
                focus: dialog.isLeftButtonFocused
                palette.buttonText: "#EBECED"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                onClicked: dialog.leftButtonClicked()
                Keys.onEnterPressed: leftButton.clicked()
                Keys.onTabPressed: rightButton.forceActiveFocus()

                background: Rectangle {
                    radius: 4
                    color: leftButtonHoverHandler.hovered ? "#191D24" : "transparent"
                }

                HoverHandler {
                    id: leftButtonHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: rightButton
                objectName: "rightButton"
                Layout.alignment: Qt.AlignCenter
                leftPadding: 15
                rightPadding: 15
                topPadding: 10
                bottomPadding: 10
                text: dialog.buttonRightText
                visible: dialog.buttonRightText !== "" && !asyncReset.loadIndicator.visible
                focus: !dialog.isLeftButtonFocused
                palette.buttonText: "#EBECED"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                onClicked: dialog.rightButtonClicked()
                Keys.onEnterPressed: rightButton.clicked()
                Keys.onTabPressed: leftButton.forceActiveFocus()

                background: Rectangle {
                    radius: 4
                    color: rightButtonHoverHandler.hovered ? "#EC4046" : "#F52929"
                }

                HoverHandler {
                    id: rightButtonHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        AsyncChangeHandler {
            id: asyncReset
            anchors.centerIn: parent
            controller: dialog.controller
            propertyVar: ""
        }
    }
}
