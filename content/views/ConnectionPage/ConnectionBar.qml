import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The bar of recent apps: a card for each of the most recently used apps
// (seven in the large window, five otherwise) and an add card that opens
// the games library, or the large optimize button while there is no recent
// app. On the home page it also has a heading and a "Go to Connections"
// button. It re-emits its cards' signals as its own.
ColumnLayout {
    id: connectionColumnLayout

    property bool isHomePage: false

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    spacing: 0

    RowLayout {
        objectName: "headingRow"
        visible: connectionColumnLayout.isHomePage
        Layout.fillWidth: true
        Layout.bottomMargin: 24

        Text {
            text: qsTr("Connections")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.pixelSize: 24
            font.weight: 600
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: goToConnectionsButton
            objectName: "goToConnectionsButton"
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignVCenter
            hoverEnabled: true

            onClicked: pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", null, true)

            contentItem: RowLayout {
                spacing: 8

                Text {
                    text: qsTr("Go to Connections")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    Layout.leftMargin: 6
                    Layout.alignment: Qt.AlignLeft
                }

                Text {
                    text: "\uf054"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
                    Layout.rightMargin: 6
                    Layout.topMargin: 3
                    Layout.alignment: Qt.AlignRight
                }
            }

            background: Rectangle {
                radius: 6
                color: goToConnectionsButton.hovered ? "#191D24" : "transparent"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    OptimizeButtonComponent {
        id: optmizeButton
        objectName: "optmizeButton"
        visible: RecentAppsController.recentApps.length === 0
        isHomePage: connectionColumnLayout.isHomePage
        Layout.fillWidth: true
        Layout.preferredHeight: 80
    }

    Flow {
        id: flowList
        objectName: "flowList"
        visible: !optmizeButton.visible
        spacing: 24
        Layout.fillWidth: true

        Repeater {
            id: repeaterBar
            objectName: "repeaterBar"
            // A new list at every evaluation: each change rebuilds all cards.
            model: RecentAppsController.recentApps.slice(0, resizeAspectRatio === 1 ? 7 : 5)

            delegate: CardsConnectionDelegate {
                width: 301
                height: 90
                Component.onCompleted: {
                    appToggled.connect(connectionColumnLayout.appToggled)
                    configureRoutesClicked.connect(connectionColumnLayout.configureRoutesClicked)
                    optimizeClicked.connect(connectionColumnLayout.optimizeClicked)
                }
            }
        }

        Rectangle {
            id: addCard
            objectName: "addCard"
            width: 301
            height: 90
            radius: 6
            border.width: 1
            color: addButtonMousearea.containsMouse ? "#111317" : "transparent"
            border.color: addButtonMousearea.containsMouse ? "transparent" : "#242933"

            Rectangle {
                objectName: "addCircle"
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: "#191D24"
                visible: !addButtonMousearea.containsMouse

                Text {
                    anchors.centerIn: parent
                    text: "\ue59e"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#EBECED"
                }
            }

            Row {
                objectName: "addRow"
                anchors.centerIn: parent
                spacing: 8
                visible: addButtonMousearea.containsMouse

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\ue59e"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#EBECED"
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Add")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    color: "#EBECED"
                }
            }

            MouseArea {
                id: addButtonMousearea
                objectName: "addButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
            }
        }
    }
}
