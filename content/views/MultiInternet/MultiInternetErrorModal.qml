import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Why multi internet is blocked on this computer: causes, remedies and a
// link to the help page. It opens itself once made and keeps the main
// window's cover in step with its open state; the page that made it
// unloads it on `closed`. Only the close glyph, Escape and the link leave it.
Dialog {
    id: errorModal

    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape
    // Without the keyboard focus Escape would never reach it.
    focus: true
    padding: 0

    onOpenedChanged: main.overlay = opened
    Component.onCompleted: open()

    background: Rectangle {
        color: "#111317"
        radius: 8

        ColumnLayout {
            id: contentColumn
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                spacing: 10

                Text {
                    objectName: "titleText"
                    text: qsTr("Why is this feature unavailable?")
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 700
                    font.bold: true
                    color: "#EBECED"
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "closeGlyph"
                    text: "\uf00d"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#EBECED"
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignVCenter

                    MouseArea {
                        objectName: "closeArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: "#232529"
            }

            Rectangle {
                objectName: "body"
                color: "transparent"
                Layout.fillWidth: true
                Layout.preferredHeight: contentLayout.implicitHeight + 40

                ColumnLayout {
                    id: contentLayout
                    objectName: "contentLayout"
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 20
                    anchors.bottomMargin: 20
                    spacing: 24

                    Text {
                        objectName: "leadText"
                        text: qsTr("Something on your system is preventing Corvane from running it.")
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        font.bold: true
                        color: "#EBECED"
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        Text {
                            text: qsTr("Possible causes:")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                            font.bold: true
                            color: "#EBECED"
                            Layout.fillWidth: true
                        }

                        // A positioner, not a layout: a wrapped item's height
                        // follows its width at once, so the next one starts
                        // below its last line.
                        Column {
                            spacing: 4
                            Layout.fillWidth: true

                            Repeater {
                                // What keeps the packet driver away on Linux: multi
                                // internet runs on the NetFilter driver model,
                                // which the program sets up from its device entry.
                                model: [qsTr("The packet driver is not set up: Corvane's data folder has no system/devices/nfcorvan entry"),
                                        qsTr("Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up"),
                                        qsTr("iptables or its NFQUEUE target is not available")]

                                Text {
                                    required property string modelData
                                    objectName: "causeText"
                                    width: parent.width
                                    text: "• " + modelData
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    color: "#878D97"
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        Text {
                            text: qsTr("What you can try:")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                            font.bold: true
                            color: "#EBECED"
                            Layout.fillWidth: true
                        }

                        Column {
                            spacing: 4
                            Layout.fillWidth: true

                            Repeater {
                                model: [qsTr("Create the entry system/devices/nfcorvan in Corvane's data folder"),
                                        qsTr("Run Corvane as root in a network namespace of its own, for example with ip netns exec"),
                                        qsTr("Start Corvane with --logging and read the NetFilter lines of client.log")]

                                Text {
                                    required property string modelData
                                    objectName: "remedyText"
                                    width: parent.width
                                    text: "• " + modelData
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    color: "#878D97"
                                    wrapMode: Text.WordWrap
                                }
                            }

                            Row {
                                objectName: "supportRow"
                                spacing: 4

                                Text {
                                    objectName: "supportLead"
                                    text: "• " + qsTr("If the error persists, please")
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    color: "#878D97"
                                }

                                Text {
                                    id: supportLink
                                    objectName: "supportLink"
                                    text: qsTr("contact our support")
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.underline: true
                                    color: linkArea.containsMouse ? "#EC4046" : "#FFFFFF"

                                    MouseArea {
                                        id: linkArea
                                        objectName: "linkArea"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            pagesLoader.navigate("../content/views/Help/Help.qml", "Help")
                                            main.overlay = false
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
