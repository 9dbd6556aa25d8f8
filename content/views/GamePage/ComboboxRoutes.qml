import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// A count of routes of one protocol, stepped by one with two arrows between
// the bounds its owner gives. The owner binds the count and learns of a new
// one through `countRoutes`' change signal; a click assigns the count, so an
// owner's binding stops following its source after the first step.
ColumnLayout {
    id: comboRoutes

    property string routeTypeName: ""
    property string borderColor: ""
    property int countRoutes: 0
    required property int minRoutes
    required property int maxRoutes
    property bool isTCP: false

    Label {
        id: routesLabel
        objectName: "routesLabel"
        text: comboRoutes.routeTypeName
        color: "#FFFFFF"
        font.pixelSize: 14 * main.resizeAspectRatio

        Text {
            id: helpIconTextButton
            objectName: "helpIconTextButton"
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            color: "#EBECED"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.right
            anchors.leftMargin: 10

            MouseArea {
                id: mouseAreaHelpIconTextButton
                objectName: "mouseAreaHelpIconTextButton"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }

            CorvaneToolTip {
                objectName: "helpToolTip"
                visible: mouseAreaHelpIconTextButton.containsMouse
                title: comboRoutes.isTCP ? qsTr("TCP Protocol") : qsTr("UDP Protocol")
                description: comboRoutes.isTCP
                             ? qsTr("The connection-oriented protocol provides reliable communication with many features.")
                             : qsTr("Connectionless real-time transport protocol offers faster communication process but poor reliability.")
            }
        }
    }

    Rectangle {
        id: valueBox
        objectName: "valueBox"
        Layout.preferredWidth: 155 * main.resizeAspectRatio
        Layout.preferredHeight: 45 * main.resizeAspectRatio
        color: "#111317"
        radius: 6
        border.width: 1
        border.color: comboRoutes.borderColor

        Label {
            id: valueText
            objectName: "valueText"
            text: comboRoutes.countRoutes
            color: "#EBECED"
            font.pixelSize: 14
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 10
        }

        Item {
            id: arrows
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20

            Text {
                id: upArrow
                objectName: "upArrow"
                text: "\uf2ec"
                font.family: main.fontAwesome
                font.pixelSize: 8 * main.resizeAspectRatio
                color: "#EBECED"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter

                MouseArea {
                    objectName: "upArrowArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (comboRoutes.countRoutes < comboRoutes.maxRoutes)
                            comboRoutes.countRoutes = comboRoutes.countRoutes + 1
                    }
                }
            }

            Text {
                id: downArrow
                objectName: "downArrow"
                text: "\uf2ec"
                rotation: 180
                font.family: main.fontAwesome
                font.pixelSize: 8 * main.resizeAspectRatio
                color: "#EBECED"
                anchors.left: parent.left
                anchors.top: upArrow.bottom
                anchors.topMargin: 8

                MouseArea {
                    objectName: "downArrowArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (comboRoutes.countRoutes > comboRoutes.minRoutes)
                            comboRoutes.countRoutes = comboRoutes.countRoutes - 1
                    }
                }
            }
        }
    }
}
