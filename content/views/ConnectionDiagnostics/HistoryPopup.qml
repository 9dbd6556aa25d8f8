import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The game ping history: the last stored result of each game, newest
// first, each with a button that prepares the same game's check again.
// The history is read once, when the panel is made.
Popup {
    id: historyPopupRoot
    objectName: "HistoryPopup"

    property var historyData: GamesPingController.getHistory().slice().reverse()

    width: 609
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0
    // Takes the focus when open, so that Escape closes it at once.
    focus: true

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: historyPopupRoot.parent ? historyPopupRoot.parent.width : 0
            to: historyPopupRoot.parent ? historyPopupRoot.parent.width - historyPopupRoot.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: historyPopupRoot.parent ? historyPopupRoot.parent.width - historyPopupRoot.width : 0
            to: historyPopupRoot.parent ? historyPopupRoot.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        color: "#111317"
        radius: 20 * resizeAspectRatio
    }

    onClosed: main.overlay = false

    padding: 0

    contentItem: Item {
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: 25
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 13

            RowLayout {
                id: headerHistoryRowLayout
                objectName: "headerHistoryRowLayout"
                spacing: 16 * resizeAspectRatio

                Text {
                    text: qsTr("History")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 600
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    text: qsTr("Past ping results")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    Layout.alignment: Qt.AlignHCenter
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                Rectangle {
                    objectName: "closeButton"
                    color: "transparent"
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    Layout.alignment: Qt.AlignHCenter

                    Label {
                        anchors.centerIn: parent
                        text: "\ue59b"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: "#EBECED"
                    }

                    MouseArea {
                        objectName: "closeArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: historyPopupRoot.close()
                    }
                }
            }

            Rectangle {
                id: historyArea
                objectName: "historyArea"
                color: "transparent"
                border.width: 1
                border.color: "#242933"
                radius: 6
                clip: true
                Layout.fillWidth: true
                Layout.preferredHeight: column.height - headerHistoryRowLayout.height

                ListView {
                    id: historyListView
                    objectName: "historyListView"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 24 * resizeAspectRatio
                    height: contentHeight >= historyArea.height ? historyArea.height - 2 * anchors.margins : contentHeight
                    model: historyPopupRoot.historyData
                    clip: true
                    spacing: 20 * resizeAspectRatio
                    delegate: delegateRow
                }
            }
        }
    }

    Component {
        id: delegateRow

        RowLayout {
            id: historyRow
            objectName: "historyRow"

            required property var modelData

            width: ListView.view ? ListView.view.width : 0
            height: 36
            spacing: 0

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                AppIcon {
                    id: gameImage
                    objectName: "gameImage"
                    iconSource: "image://appicon/" + historyRow.modelData.appId
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                }

                Text {
                    objectName: "gameNameText"
                    text: Scripts.escapeText(historyRow.modelData.appName)
                    color: "#E0E1E2"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                }

                Text {
                    objectName: "dateText"
                    text: qsTr("Last result ")
                          + Scripts.formatTimestampWithLocale(historyRow.modelData.timestamp,
                                                              AppController.applicationLanguage)
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                }

                Rectangle {
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                }

                Text {
                    id: ispText
                    objectName: "ispText"
                    text: Scripts.escapeText(historyRow.modelData.isp)
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true

                    HoverHandler {
                        id: ispHoverHandler
                        objectName: "ispHoverHandler"
                        cursorShape: ispText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }

                    CorvaneToolTip {
                        objectName: "ispToolTip"
                        title: Scripts.escapeText(historyRow.modelData.isp)
                        visible: ispText.truncated && ispHoverHandler.hovered
                    }
                }
            }

            Item {
                id: icon
                objectName: "rerunButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignRight

                Text {
                    objectName: "rerunGlyph"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: "\uf021"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: mouseAreaIcon.containsMouse ? "#EC4046" : "#EBECED"
                }

                MouseArea {
                    id: mouseAreaIcon
                    objectName: "mouseAreaIcon"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        const appId = historyRow.modelData.appId
                        pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                                             "ContinentSelection",
                                             { "appId": appId, "gameName": historyRow.modelData.appName,
                                               "gameIcon": "image://appicon/" + appId })
                        main.overlay = false
                    }
                }
            }
        }
    }
}
