import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The dialog that follows one game ping check: a progress bar fed by
// GamesPingController, the running, completed or failed state, and the
// ways out (cancel or close, view the results on a new analyzer page,
// retry after a refused start). It never starts a check: its host creates
// it, then asks the controller, and binds `hasError` to the refusal.
Dialog {
    id: pingModal
    objectName: "PingGameModal"

    property int timestamp: 0
    property int appId: 0
    property string gameIcon: ""
    property string gameName: ""
    property real progress: 0
    property string isp: ""
    property var servers: []
    property string appName: ""
    property bool hasError: false
    property bool isPingFinished: false

    width: 580
    height: 354
    padding: 0
    anchors.centerIn: parent
    modal: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#191D24"
        radius: 6
    }

    header: RowLayout {
        Layout.fillWidth: true

        Item {
            Layout.preferredWidth: 70
        }

        Rectangle {
            id: progressBar
            objectName: "progressBar"
            color: "#242933"
            radius: height / 2
            Layout.fillWidth: true
            Layout.preferredHeight: 12
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            Layout.alignment: Qt.AlignCenter

            Rectangle {
                id: progressFill
                objectName: "progressFill"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                width: parent.width * pingModal.progress
                radius: height / 2
                color: pingModal.hasError ? "#555C68" : "#F52929"

                Behavior on width {
                    NumberAnimation { duration: 200 }
                }

                Rectangle {
                    objectName: "progressKnob"
                    width: parent.height * 0.75
                    height: width
                    radius: width / 2
                    color: "#EBECED"
                    anchors.right: parent.right
                    anchors.rightMargin: 1.5
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Item {
            Layout.preferredWidth: 70
        }
    }

    Connections {
        target: GamesPingController

        function onProgressChanged(value) {
            if (!pingModal.hasError)
                pingModal.progress = value / 100
        }

        function onFinished(result) {
            pingModal.isPingFinished = true
            pingModal.appName = result.appName
            pingModal.isp = result.isp
            pingModal.servers = result.servers
            pingModal.timestamp = result.timestamp
            pingModal.appId = result.appId
        }
    }

    contentItem: ColumnLayout {
        id: columnContent
        objectName: "columnContent"
        spacing: 0

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }

        Text {
            id: emojiPing
            objectName: "emojiPing"
            text: pingModal.hasError ? "\ue36a" : "\uf58c"
            font.family: main.fontAwesome
            font.pixelSize: 34
            color: "#878D97"
            visible: pingModal.progress === 1 || pingModal.hasError
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 32
        }

        AppIcon {
            id: gameImage
            objectName: "gameImage"
            iconSource: pingModal.gameIcon
            visible: !emojiPing.visible && !pingModal.hasError
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            id: labelSubText
            objectName: "labelSubText"
            text: pingModal.hasError ? qsTr("Region ping test failed")
                                     : pingModal.progress === 1 ? qsTr("Region ping test completed")
                                                                : qsTr("Searching ping for selected game regions")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 600
            font.pixelSize: 18
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            Layout.bottomMargin: 8
        }

        Label {
            objectName: "subtitleText"
            text: pingModal.hasError ? qsTr("It could be a network issue or a temporary error.")
                                     : pingModal.progress === 1 ? qsTr("View region ping results.")
                                                                : qsTr("This will only take a few seconds...")
            color: "#878D97"
            font.family: "Ubuntu"
            font.weight: 400
            font.pixelSize: 16
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 40
        }

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }
    }

    footer: RowLayout {
        id: actionButtonsRow
        objectName: "actionButtonsRow"
        spacing: 16
        Layout.fillWidth: true
        Layout.preferredHeight: 76

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: cancelButton
            objectName: "cancelButton"
            hoverEnabled: true
            leftPadding: 14
            rightPadding: 14
            Layout.preferredWidth: cancelButtonText.implicitWidth + 28
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.alignment: Qt.AlignVCenter

            contentItem: Text {
                id: cancelButtonText
                objectName: "cancelButtonText"
                text: pingModal.hasError ? qsTr("Close") : qsTr("Cancel")
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: 16
                color: "#EBECED"
                opacity: cancelButton.enabled ? 1 : 0.4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                radius: 6
                color: cancelButton.hovered ? "#191D24" : "transparent"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: {
                pingModal.close()
                GamesPingController.stop()
            }
        }

        Button {
            id: viewResultsButton
            objectName: "viewResultsButton"
            visible: !pingModal.hasError
            enabled: pingModal.progress === 1 && pingModal.isPingFinished
            contentItem: null
            Layout.preferredWidth: viewResultsButtonText.width + 28
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter

            background: Rectangle {
                objectName: "viewResultsBackground"
                radius: 4
                color: viewResultsButton.enabled ? "#F52929" : "#242933"

                Text {
                    id: viewResultsButtonText
                    objectName: "viewResultsButtonText"
                    anchors.centerIn: parent
                    text: qsTr("View results")
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 16
                    color: "#EBECED"
                    opacity: viewResultsButton.enabled ? 1 : 0.4
                }
            }

            HoverHandler {
                objectName: "viewResultsHover"
                cursorShape: viewResultsButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            onClicked: {
                pagesLoader.navigate("../content/views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", {
                                         "isPingMonitoringEmpty": pingModal.servers.length === 0,
                                         "pingServers": pingModal.servers,
                                         "gameName": pingModal.gameName,
                                         "gameIcon": pingModal.gameIcon,
                                         "timestamp": pingModal.timestamp,
                                         "appName": pingModal.appName,
                                         "isp": pingModal.isp,
                                         "appId": pingModal.appId
                                     })
                pingGameModal.active = false
                main.overlay = false
                pingModal.close()
            }
        }

        Button {
            id: retryButton
            objectName: "retryButton"
            visible: pingModal.hasError
            contentItem: null
            Layout.preferredWidth: retryButtonText.width + 28
            Layout.preferredHeight: 44
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter

            background: Rectangle {
                radius: 4
                color: "#F52929"

                Text {
                    id: retryButtonText
                    objectName: "retryButtonText"
                    anchors.centerIn: parent
                    text: qsTr("Retry ping test")
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 16
                    color: "#EBECED"
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: {
                pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                                     "ContinentSelection", {
                                         "appId": pingModal.appId,
                                         "gameName": pingModal.appName,
                                         "gameIcon": "image://appicon/" + pingModal.appId,
                                         "timestamp": pingModal.timestamp,
                                         "availableContinents": GamesPingController.getContinents(pingModal.appId)
                                     })
                pingModal.close()
                main.overlay = false
            }
        }
    }
}
