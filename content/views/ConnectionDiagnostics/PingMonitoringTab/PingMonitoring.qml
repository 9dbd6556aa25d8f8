import QtQuick
import QtQuick.Layouts
import corvane

// Stand-in for the game ping tab until it lands: its history signal and
// the two buttons that lead to the history and to the game picker.
TabStandin {
    id: pingMonitoring
    objectName: "PingMonitoringStandin"

    signal viewHistoryClicked()

    title: qsTr("Ping for games")

    RowLayout {
        spacing: 24

        Text {
            objectName: "viewHistoryButton"
            text: qsTr("View history")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: pingMonitoring.viewHistoryClicked()
            }
        }

        Text {
            objectName: "chooseGameButton"
            text: qsTr("Choose a game to ping")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    main.overlay = true
                    libraryPopup.active = true
                }
            }
        }
    }
}
