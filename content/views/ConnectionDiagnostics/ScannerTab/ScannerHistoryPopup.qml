import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import corvane

// The stored scanner runs, newest first, in a panel docked to the right of
// the network analyzer: when each ended, the provider at the time and the
// tests it holds (or that it failed). The view glyph of a complete run
// reopens it in the results page through requestLoadHistory(index), index
// being the run's place in the newest-first list.
Popup {
    id: root

    property var historyData: ScannerController.getHistory().slice().reverse()

    readonly property real ratio: main.resizeAspectRatio

    signal requestLoadHistory(int index)

    // A run is failed when it holds no test or one test without a result.
    function anyTestFailed(report) {
        const tests = report && report.tests ? report.tests : []
        if (tests.length === 0)
            return true
        for (const entry of tests) {
            if (!entry.result || Object.keys(entry.result).length === 0)
                return true
        }
        return false
    }

    width: 609 * ratio
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0

    onClosed: main.overlay = false

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: root.parent ? root.parent.width : 0
            to: root.parent ? root.parent.width - root.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: root.parent ? root.parent.width - root.width : 0
            to: root.parent ? root.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        color: "#111317"
        radius: 20 * root.ratio
    }

    contentItem: ColumnLayout {
        spacing: 27 * root.ratio

        RowLayout {
            spacing: 16 * root.ratio
            Layout.fillWidth: true
            Layout.preferredHeight: 36 * root.ratio
            Layout.leftMargin: 24 * root.ratio
            Layout.rightMargin: 24 * root.ratio
            Layout.topMargin: 24 * root.ratio

            Text {
                text: qsTr("History")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18 * root.ratio
                font.weight: 500
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                text: qsTr("Past scanner results")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 18 * root.ratio
                font.weight: 500
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "closeButton"
                color: "transparent"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignVCenter

                Text {
                    anchors.centerIn: parent
                    text: "\ue59b"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                }

                MouseArea {
                    objectName: "closeMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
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
            Layout.preferredHeight: 702 * root.ratio - 24 * root.ratio
            Layout.leftMargin: 24 * root.ratio
            Layout.rightMargin: 24 * root.ratio
            Layout.bottomMargin: 24 * root.ratio

            ListView {
                id: historyListView
                objectName: "historyListView"

                readonly property real margin: 24 * root.ratio

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: margin
                height: contentHeight - 2 * margin >= historyArea.height - 2 * margin
                        ? historyArea.height - 2 * margin : contentHeight
                model: root.historyData
                clip: true
                spacing: 20 * root.ratio
                interactive: true
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: -1

                delegate: RowLayout {
                    id: delegateRow
                    objectName: "delegateRow" + index

                    required property var modelData
                    required property int index
                    readonly property bool anyTestFailed: root.anyTestFailed(modelData)

                    width: historyListView.width
                    height: 36 * root.ratio
                    spacing: 8

                    Text {
                        objectName: "dateText"
                        text: Scripts.formatTimestampWithLocale(delegateRow.modelData.timestamp,
                                                                AppController.applicationLanguage)
                        color: "#878D97"
                        font.pixelSize: 14 * root.ratio
                    }

                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        color: "#242933"
                    }

                    Text {
                        id: ispText
                        objectName: "ispText"
                        text: delegateRow.modelData.isp !== undefined ? delegateRow.modelData.isp : ""
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.pixelSize: 14 * root.ratio
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        // Its own width, as far as the row has room beside
                        // the test chips: a fixed width cut "Loopback" in a
                        // wide panel.
                        Layout.fillWidth: true
                        Layout.preferredWidth: implicitWidth
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: Math.min(implicitWidth, 80 * root.ratio)

                        HoverHandler {
                            id: ispHoverHandler
                            objectName: "ispHoverHandler"
                            cursorShape: ispText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        CorvaneToolTip {
                            objectName: "ispToolTip"
                            title: Scripts.escapeText(ispText.text)
                            visible: ispText.truncated && ispHoverHandler.hovered
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumWidth: testIconsRow.width

                        Row {
                            id: testIconsRow
                            objectName: "testIconsRow"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8

                            Rectangle {
                                objectName: "failedChip"
                                visible: delegateRow.anyTestFailed
                                color: "transparent"
                                border.width: 1
                                border.color: "#242933"
                                radius: 4
                                height: 24
                                width: failedText.width + 16

                                Text {
                                    id: failedText
                                    objectName: "failedText"
                                    anchors.centerIn: parent
                                    text: "Failed"
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 12
                                }
                            }

                            Repeater {
                                model: delegateRow.modelData.tests || []

                                Rectangle {
                                    id: chip
                                    objectName: "testChip"

                                    required property var modelData
                                    readonly property var iconData: ({
                                        dns: { label: qsTr("DNS"), glyph: "\ue60e" },
                                        ping: { label: qsTr("Protocol"), glyph: "\uf6ff" },
                                        speedtest: { label: qsTr("Performance"), glyph: "\uf626" },
                                        mtr: { label: qsTr("Routing"), glyph: "\ue5df" }
                                    })
                                    readonly property var entry: iconData.hasOwnProperty(modelData.test)
                                                                 ? iconData[modelData.test] : null

                                    visible: !delegateRow.anyTestFailed
                                    color: "#1C1F24"
                                    border.width: 1
                                    border.color: "#313741"
                                    radius: 4
                                    height: 24
                                    width: iconText.width + 16

                                    Text {
                                        id: iconText
                                        objectName: "iconText"
                                        anchors.centerIn: parent
                                        text: chip.entry ? chip.entry.glyph : ""
                                        color: "#878D97"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 13
                                    }

                                    HoverHandler {
                                        id: hoverHandler
                                        objectName: "hoverHandler"
                                        cursorShape: Qt.PointingHandCursor
                                    }

                                    CorvaneToolTip {
                                        objectName: "chipToolTip"
                                        title: chip.entry ? chip.entry.label : ""
                                        visible: hoverHandler.hovered
                                    }
                                }
                            }
                        }
                    }

                    Item {
                        id: icon
                        objectName: "viewIcon"
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 24
                        Layout.alignment: Qt.AlignRight

                        Text {
                            id: exportButtonIcon
                            objectName: "exportButtonIcon"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf06e"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: delegateRow.anyTestFailed ? "#313741"
                                 : mouseAreaIcon.containsMouse ? "#EC4046" : "#EBECED"
                        }

                        MouseArea {
                            id: mouseAreaIcon
                            objectName: "mouseAreaIcon"
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: !delegateRow.anyTestFailed
                            cursorShape: delegateRow.anyTestFailed ? Qt.ArrowCursor : Qt.PointingHandCursor
                            onClicked: {
                                root.requestLoadHistory(delegateRow.index)
                                main.overlay = false
                                root.close()
                            }
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
