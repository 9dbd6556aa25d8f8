import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import corvane

// Tells the user that the server chosen for one of their apps has been
// removed and offers to pick another region or server on the app's game
// page. The main window fills the five inputs from its queue of reports,
// opens it and destroys it once closed. The app's and the server's names
// come from the service and are shown as plain text.
Dialog {
    id: dialog

    property string appName: ""
    property string category: ""
    property int appId: 0
    property string server: ""
    property string countryCode: ""

    signal buttonClose()

    implicitWidth: 312
    implicitHeight: 307
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: "#111317"
        border.color: "#191D24"
        radius: 6
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 20
        radius: 4
        color: "#111317"

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: closeButton
                objectName: "closeButton"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.rightMargin: 10
                Layout.topMargin: 5
                text: "\uf00d"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(20 * resizeAspectRatio, 16)

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.buttonClose()
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 5

        Loader {
            id: appIconLoader
            objectName: "appIconLoader"
            Layout.alignment: Qt.AlignHCenter
            visible: dialog.appId !== 0
            active: visible

            sourceComponent: AppIcon {
                id: gameImage
                objectName: "gameImage"
                width: 64
                height: 64
                iconSource: "image://appicon/" + dialog.appId
            }
        }

        RowLayout {
            objectName: "serverRow"
            Layout.preferredHeight: 48
            Layout.topMargin: 10
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Rectangle {
                objectName: "flagSlot"
                Layout.preferredWidth: 17
                Layout.preferredHeight: 17
                radius: 50
                color: "transparent"

                Loader {
                    id: flagLoader
                    objectName: "flagLoader"
                    visible: dialog.countryCode !== ""
                    active: visible

                    sourceComponent: Item {
                        width: 20
                        height: 20

                        AppIcon {
                            id: countryIcon
                            objectName: "countryIcon"
                            width: 20
                            height: 20
                            smooth: true
                            visible: false
                            iconSource: dialog.countryCode !== ""
                                        ? "qrc:/qt/qml/corvane/content/assets/images/flags/" + dialog.countryCode + ".png"
                                        : ""
                        }

                        Colorize {
                            objectName: "greyFlag"
                            anchors.fill: countryIcon
                            source: countryIcon
                            hue: 0
                            saturation: 0
                            lightness: 0
                        }
                    }
                }
            }

            Label {
                id: labelServer
                objectName: "labelServer"
                text: dialog.server
                textFormat: Text.PlainText
                color: "#C6C8CB"
                font.pixelSize: 16
                font.weight: 700
            }
        }

        Label {
            id: dialogBodyText
            objectName: "dialogBodyText"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Server Unavaliable")
            color: "#EBECED"
            font.pixelSize: 18
            font.weight: 700
            wrapMode: Text.WordWrap
        }

        Label {
            id: dialogBodyAuxText
            objectName: "dialogBodyAuxText"
            Layout.preferredWidth: 0.8 * dialog.availableWidth
            Layout.leftMargin: 20
            Layout.alignment: Qt.AlignCenter
            text: qsTr("Choose another server to continue optmizing the %1").arg(dialog.appName)
            textFormat: Text.PlainText
            color: "#878D97"
            font.pixelSize: 14
            font.weight: 400
            wrapMode: Text.WordWrap
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: dialog.width
        height: 70
        color: "transparent"
        radius: 4

        Rectangle {
            id: routeSelection
            objectName: "routeSelection"
            width: 260
            height: 44
            radius: 4
            color: routeSelectionMouseArea.containsMouse ? "#212630" : "#191D24"
            anchors.top: parent.top
            anchors.topMargin: 5
            anchors.horizontalCenter: parent.horizontalCenter

            Label {
                id: routesConfigLabelText
                objectName: "routesConfigLabelText"
                width: 0.82 * parent.width
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 10
                text: qsTr("Choose a region or a server")
                elide: Text.ElideRight
                color: "#C6C8CB"
                font.family: "Ubuntu"
                font.bold: true
                font.pixelSize: 16
            }

            Rectangle {
                id: lineSeparator
                objectName: "lineSeparator"
                width: 1
                height: 44 * resizeAspectRatio
                color: "#111317"
                anchors.left: routesConfigLabelText.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                objectName: "routeGlyph"
                text: "\uf4d7"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(14 * resizeAspectRatio, 10)
                anchors.left: lineSeparator.right
                anchors.leftMargin: 10
                anchors.verticalCenter: routesConfigLabelText.verticalCenter
            }

            MouseArea {
                id: routeSelectionMouseArea
                objectName: "routeSelectionMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
                        appId: dialog.appId,
                        gameIcon: "image://appicon/" + dialog.appId,
                        gameName: dialog.appName,
                        category: dialog.category
                    })
                    dialog.close()
                }
            }
        }
    }
}
