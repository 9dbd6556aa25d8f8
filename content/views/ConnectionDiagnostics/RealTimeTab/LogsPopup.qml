import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The monitoring log of the real-time tab, newest line at the top: each
// row the line's time, a chip naming the server that produced it (with the
// server's colour) and the event text. Every opening replays the
// controller's whole log; new lines follow live. Read-only.
Popup {
    id: logsPopupRoot
    objectName: "LogsPopup"

    width: 609 * resizeAspectRatio
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0
    padding: 0
    // Takes the focus when open, so that Escape closes it at once.
    focus: true

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: logsPopupRoot.parent ? logsPopupRoot.parent.width : 0
            to: logsPopupRoot.parent ? logsPopupRoot.parent.width - logsPopupRoot.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: logsPopupRoot.parent ? logsPopupRoot.parent.width - logsPopupRoot.width : 0
            to: logsPopupRoot.parent ? logsPopupRoot.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        color: "#111317"
        radius: 20 * resizeAspectRatio
    }

    onClosed: main.overlay = false

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24 * resizeAspectRatio
            spacing: 27 * resizeAspectRatio

            RowLayout {
                objectName: "header"
                spacing: 16 * resizeAspectRatio
                Layout.preferredHeight: 36 * resizeAspectRatio

                Text {
                    text: qsTr("Registered Logs")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18 * resizeAspectRatio
                    font.weight: 500
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    text: qsTr("Timestamp | Events")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 18 * resizeAspectRatio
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
                        onClicked: logsPopupRoot.close()
                    }
                }
            }

            Rectangle {
                id: logsArea
                objectName: "logsArea"

                // Copies of the lines shown: { time, message, server }.
                property var logData: []

                // A line's record; the lines of every cloud region share the
                // chip of the page's cloud entry.
                function pushLog(line) {
                    const key = amazonServersListModel.find(line.server) !== undefined ? serverData[awsServerIndex].server
                                                                                       : line.server
                    logData.push({ "time": line.time, "message": line.message, "server": key })
                }

                function updateLogs() {
                    statisticsListView.model = logData
                    statisticsListView.positionViewAtEnd()
                }

                color: "transparent"
                border.width: 1
                border.color: "#242933"
                radius: 6
                clip: true
                Layout.fillWidth: true
                Layout.preferredHeight: 702 * resizeAspectRatio - 24 * resizeAspectRatio

                Component.onCompleted: {
                    const lines = DiagnosticsController.log
                    for (let i = 0; i < lines.length; ++i)
                        pushLog(lines[i])
                    updateLogs()
                }

                Connections {
                    target: DiagnosticsController

                    function onLogMessage(line) {
                        if (line.time === undefined || line.message === undefined)
                            return
                        logsArea.pushLog(line)
                        logsArea.updateLogs()
                    }
                }

                ListView {
                    id: statisticsListView
                    objectName: "statisticsListView"

                    readonly property real margin: 24 * resizeAspectRatio

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: margin
                    // Taken after the rows settle: rows of their own heights
                    // change the content's height while the list lays out.
                    property real shownHeight: 0
                    function fitHeight() {
                        shownHeight = contentHeight - 2 * margin >= logsArea.height - 2 * margin
                                ? logsArea.height - 2 * margin : contentHeight
                    }
                    readonly property real room: logsArea.height - 2 * margin
                    onContentHeightChanged: Qt.callLater(fitHeight)
                    onRoomChanged: Qt.callLater(fitHeight)
                    height: shownHeight
                    model: logsArea.logData
                    clip: true
                    spacing: 20 * resizeAspectRatio
                    verticalLayoutDirection: ListView.BottomToTop

                    displaced: Transition {
                        NumberAnimation { properties: "x,y"; duration: 1000 }
                    }

                    ScrollBar.vertical: ScrollBar {
                        id: verticalScrollBar
                        objectName: "verticalScrollBar"
                        width: 10
                        anchors.right: parent.right
                        policy: statisticsListView.contentHeight > statisticsListView.height ? ScrollBar.AlwaysOn
                                                                                             : ScrollBar.AlwaysOff
                        height: statisticsListView.contentHeight > 0
                                ? statisticsListView.height * (statisticsListView.height / statisticsListView.contentHeight)
                                : 0

                        background: Rectangle {
                            color: "transparent"
                            radius: verticalScrollBar.width / 2
                        }

                        contentItem: Rectangle {
                            color: "#191D24"
                            radius: verticalScrollBar.width / 2
                        }
                    }

                    delegate: Row {
                        id: logRow
                        objectName: "logRow"

                        required property var modelData

                        // The page's entry of this line's server; none once it
                        // was removed.
                        readonly property var entry: serverData && typeof serverData.filter === "function"
                                                     ? serverData.filter(e => e.server === modelData.server)[0]
                                                     : undefined
                        readonly property real dim: serverNameText.text === qsTr("Server removed") ? 0.5 : 1

                        width: ListView.view ? ListView.view.width : 0
                        // A message longer than the room beside the time and
                        // the chip wraps, and its row grows to hold it.
                        height: Math.max(28 * resizeAspectRatio, messageText.implicitHeight)
                        spacing: 16 * resizeAspectRatio

                        Text {
                            id: timeText
                            objectName: "timeText"
                            text: logRow.modelData.time
                            textFormat: Text.PlainText
                            color: "#6F7C8A"
                            padding: 5
                            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                            font.family: "Ubuntu"
                            opacity: logRow.dim
                        }

                        Rectangle {
                            id: serverIndicator
                            objectName: "serverIndicator"
                            color: "#242933"
                            radius: 4
                            width: serverNameRow.width
                            height: 28 * resizeAspectRatio
                            visible: logRow.modelData.server !== ""
                            opacity: logRow.dim

                            Row {
                                id: serverNameRow
                                spacing: 12 * resizeAspectRatio
                                width: serverNameText.width + indicator.width + 24 * resizeAspectRatio
                                height: serverIndicator.height

                                Label {
                                    id: serverNameText
                                    objectName: "serverNameText"
                                    text: logRow.entry && logRow.entry.serverName ? logRow.entry.serverName
                                                                                  : qsTr("Server removed")
                                    textFormat: Text.PlainText
                                    leftPadding: 8
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14 * resizeAspectRatio
                                    font.weight: 700
                                    anchors.verticalCenter: parent.verticalCenter
                                }

                                Rectangle {
                                    id: indicator
                                    objectName: "indicator"
                                    width: 8
                                    height: 8
                                    radius: width
                                    color: logRow.entry && logRow.entry.color ? logRow.entry.color : "#CEF953"
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }

                        Text {
                            id: messageText
                            objectName: "messageText"
                            // From the widths beside it, not from its place,
                            // which the row sets only when it lays out.
                            width: Math.max(0, logRow.width - timeText.width - logRow.spacing
                                               - (serverIndicator.visible ? serverIndicator.width + logRow.spacing : 0))
                            text: logRow.modelData.message
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: "#DADBDD"
                            padding: 5
                            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                            font.family: "Ubuntu"
                            opacity: logRow.dim
                        }
                    }
                }
            }
        }
    }
}
