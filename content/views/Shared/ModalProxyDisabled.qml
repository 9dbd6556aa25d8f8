import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Dialogs
import corvane

// Optimization cannot take effect while the proxy is off: this dialog
// offers to switch it on and apply the game page's routes in one step.
// "Enable and Apply Routes" starts the proxy through AppController and,
// only once it runs, applies the routes and reports success; a failed start
// stores nothing (the application shows its own dialog), so the page keeps
// its unsaved choice. "Cancel" and Escape only close. Its host opens it,
// dims the window while it is open and destroys it once closed.
Dialog {
    id: dialog

    property bool isLeftButtonFocused: false

    function enableAndApply() {
        main.overlay = false
        if (!AppController.startProxy()) {
            dialog.close()
            return
        }
        if (GamePageController.applyRoutes()) {
            // As the game page's own apply does: nothing is left unapplied.
            main.resetRouteSettings = false
            main.continentSetted = false
            main.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                           qsTr("Start the game and enjoy a stable connection."))
        } else {
            main.showToast(qsTr("Routes could not be applied"), "error", 5, true, "",
                           qsTr("Choose a region or server for the game and try again."))
        }
        dialog.close()
    }

    implicitWidth: 500
    implicitHeight: 387
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    leftPadding: 24
    rightPadding: 24
    topPadding: 25
    bottomPadding: 25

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
            text: qsTr("Apply Routes")
            anchors.left: parent.left
            anchors.leftMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            padding: 10
            font.pixelSize: 18
            font.styleName: "Bold"
            font.family: "Ubuntu"
            color: "#EBECED"
        }

        Rectangle {
            color: "#242933"
            height: 1
            width: parent.width
            anchors.verticalCenter: parent.bottom
            anchors.bottomMargin: 0
        }
    }

    contentItem: ColumnLayout {
        objectName: "contentColumn"
        spacing: 0

        AnimatedImage {
            id: animation
            objectName: "animation"
            // Plays while someone looks at it.
            playing: UserActivity.attended
            source: "qrc:/qt/qml/corvane/content/assets/images/modalProxyDisabled/proxyoff.gif"
            Layout.preferredHeight: 139
            Layout.preferredWidth: dialog.width - dialog.leftPadding - dialog.rightPadding
        }

        Text {
            id: dialogBodyText
            objectName: "dialogBodyText"
            text: qsTr("The Corvane proxy is currently disabled")
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 20
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16
            font.family: "Ubuntu"
            font.bold: true
            font.weight: 500
            color: "#EBECED"
            wrapMode: Text.WordWrap
        }

        Text {
            id: dialogInfoText
            objectName: "dialogInfoText"
            text: qsTr("To optimize this connection, the Corvane proxy must be enabled.")
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
            font.family: "Ubuntu"
            font.bold: true
            font.weight: 400
            color: "#555C68"
            wrapMode: Text.WordWrap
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
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 10

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: leftButton
                objectName: "leftButton"
                hoverEnabled: true
                focus: dialog.isLeftButtonFocused
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.width + 28
                Layout.alignment: Qt.AlignVCenter
                onClicked: dialog.close()

                background: Rectangle {
                    radius: 4
                    border.width: 0
                    color: leftButton.hovered ? "#242933" : "transparent"

                    Text {
                        id: cancelButtonText
                        objectName: "cancelButtonText"
                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        font.family: "Ubuntu"
                        font.bold: true
                        font.pixelSize: 16
                        color: leftButton.hovered ? "#EBECED" : "#878D97"
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: rightButton
                objectName: "rightButton"
                hoverEnabled: true
                focus: !dialog.isLeftButtonFocused
                Layout.preferredHeight: 44
                Layout.preferredWidth: applyRoutes.width + applyRoutesText.width + 28 + 8
                Layout.alignment: Qt.AlignVCenter
                leftPadding: 14
                rightPadding: 14
                onClicked: dialog.enableAndApply()

                contentItem: RowLayout {
                    spacing: 8

                    Text {
                        id: applyRoutes
                        text: "\uf04b"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: applyRoutesText
                        objectName: "applyRoutesText"
                        text: qsTr("Enable and Apply Routes")
                        font.family: "Ubuntu"
                        font.bold: true
                        font.pixelSize: 16
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }
                }

                background: Rectangle {
                    radius: 4
                    color: rightButton.hovered ? "#EC4046" : "#F52929"
                    border.width: 1
                    border.color: dialog.isLeftButtonFocused ? "#212630" : "transparent"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
