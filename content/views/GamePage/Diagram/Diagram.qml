import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The picture of a game's route: the user on the left, one row per route
// with its relay servers and hop pings, the destination and the game's tile
// on the right. The user column and the destination lie outside the item's
// own rectangle; the embedder leaves room for them.
Rectangle {
    id: diagram

    property var model
    property string gameIcon: ""

    readonly property real factor: resizeAspectRatioDiagram
    readonly property int routeCount: model ? model.length : 0

    color: "transparent"

    Rectangle {
        id: middleLineRect
        objectName: "middleLineRect"
        height: 1
        width: diagram.width
        color: "#313741"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 0.501 * diagram.height
    }

    ServerComponent {
        id: destination
        objectName: "destination"

        readonly property bool byRegion: GamePageController.regionSelectionAvailable
                                         && GamePageController.autoFsRegion !== 0

        width: 144 * diagram.factor
        height: 78 * diagram.factor
        anchors.left: middleLineRect.right
        anchors.verticalCenter: parent.verticalCenter
        bsName: byRegion ? (Scripts.getRegion("name") || "")
                         : GamePageController.automaticFs ? qsTr("Auto") : GamePageController.fsName
        bsRegion: byRegion ? (Scripts.getRegion("continent") || "")
                           : GamePageController.automaticFs ? "" : GamePageController.fsContinent
        bsRoute: qsTr("Destination")
        borderColor: "#191D24"
        icon: ""

        Rectangle {
            id: connector
            height: 1
            width: destination.width / 4
            color: "#313741"
            anchors.left: parent.right
            anchors.top: parent.top
            anchors.topMargin: 0.501 * destination.height

            Rectangle {
                id: endDot
                width: 10 * diagram.factor
                height: 10 * diagram.factor
                radius: 40 * diagram.factor
                color: "#313741"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    objectName: "gameTile"
                    width: 70 * diagram.factor
                    height: 70 * diagram.factor
                    radius: 4
                    color: "#313741"
                    border.width: 2
                    border.color: "#242933"
                    anchors.left: parent.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter

                    Rectangle {
                        id: innerTile
                        anchors.fill: parent
                        anchors.margins: 5
                        radius: 4
                        color: "#212630"

                        AppIcon {
                            width: innerTile.width
                            height: innerTile.height
                            anchors.centerIn: parent
                            iconSource: diagram.gameIcon
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: rectServerCircle
        objectName: "rectServerCircle"
        width: 10 * diagram.factor
        height: 10 * diagram.factor
        radius: 40 * diagram.factor
        color: "#313741"
        anchors.left: middleLineRect.left
        anchors.verticalCenter: parent.verticalCenter
    }

    ColumnLayout {
        objectName: "userColumn"
        anchors.right: parent.left
        anchors.rightMargin: 10 * diagram.factor
        anchors.top: parent.top
        anchors.topMargin: 0.4 * diagram.height

        Rectangle {
            objectName: "avatar"
            Layout.preferredWidth: 70 * diagram.factor
            Layout.preferredHeight: 70 * diagram.factor
            radius: 40 * diagram.factor
            gradient: Gradient {
                GradientStop { position: 0; color: "#4EEFB5" }
                GradientStop { position: 0.8; color: "#313741" }
            }

            Image {
                anchors.fill: parent
                anchors.margins: 1
                source: "qrc:/qt/qml/corvane/content/assets/images/profile-pic-diagram.png"
            }
        }

        Label {
            objectName: "userLocation"
            // The user's city comes from the service: never markup.
            textFormat: Text.PlainText
            text: GamePageController.userLocation
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * diagram.factor, 12)
            font.capitalization: Font.Capitalize
            wrapMode: Text.WordWrap
            // The avatar's width: the column takes its width from its items.
            Layout.preferredWidth: 70 * diagram.factor
        }
    }

    Rectangle {
        id: borderRect
        objectName: "borderRect"
        visible: diagram.routeCount > 1
        width: 0.9 * diagram.width
        height: routesColumnLayout.height * (diagram.routeCount * 0.1 + 0.32 + diagram.routeCount / 100)
        anchors.centerIn: parent
        color: "#111317"
        radius: 5
        border.width: 1
        border.color: "#313741"
    }

    ColumnLayout {
        id: routesColumnLayout
        objectName: "routesColumnLayout"
        spacing: 0
        width: 0.9 * diagram.width
        height: diagram.routeCount * 110 * diagram.factor
        anchors.centerIn: parent

        Repeater {
            id: repeaterRoutes
            objectName: "repeaterRoutes"
            model: diagram.model

            delegate: RouteComponent {
                id: routeComponent

                required property var modelData
                required property int index

                function member(name) {
                    const value = modelData[name]
                    return value === undefined || value === null ? "" : String(value)
                }

                isMultiBridge: member("bs2Name") !== ""
                bsPing: member("bsPing")
                fsPing: member("fsPing")
                bsName: member("bsName")
                bsRoute: member("bsRoute")
                bsRegion: member("bsRegion")
                bs2Ping: member("bs2Ping")
                bs2Name: member("bs2Name")
                bs2Route: member("bs2Route")
                bs2Region: member("bs2Region")
                color: index === 0 || index === repeaterRoutes.count - 1 ? "transparent" : "#313741"
                Layout.preferredWidth: routesColumnLayout.width
                Layout.preferredHeight: 1
                Layout.alignment: Qt.AlignCenter
            }
        }
    }
}
