import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Basic

// Why the RAM cleaner cannot run here and what to try. It opens itself once
// created and mirrors its open state into the window's cover.
Dialog {
    id: errorModal

    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape
    // Escape reaches a popup that has the focus.
    focus: true
    padding: 0

    Component.onCompleted: errorModal.open()
    onOpenedChanged: main.overlay = errorModal.opened
    // Torn down while still open (its page went first): lift the cover it
    // put up, or the window would stay blocked.
    Component.onDestruction: {
        if (errorModal.opened)
            main.overlay = false
    }

    background: Rectangle {
        color: "#111317"
        radius: 8
        border.width: 0

        ColumnLayout {
            id: contentColumn
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.preferredWidth: contentColumn.width
                Layout.preferredHeight: 56
                spacing: 10

                Text {
                    text: qsTr("Why is this feature unavailable?")
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 700
                    color: "#EBECED"
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    id: closeGlyph
                    objectName: "closeGlyph"
                    text: "\uf00d"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#EBECED"
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignVCenter

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: contentColumn.width
                Layout.preferredHeight: 1
                color: "#232529"
            }

            Rectangle {
                Layout.preferredWidth: contentColumn.width
                Layout.preferredHeight: contentLayout.implicitHeight + 40
                color: "transparent"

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
                        text: qsTr("Something on your system is preventing Corvane from running it.")
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: "#EBECED"
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Text {
                            text: qsTr("Possible causes:")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                            color: "#EBECED"
                            Layout.fillWidth: true
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            Repeater {
                                // Paging out another program's memory needs root or
                                // CAP_SYS_NICE of the machine itself.
                                model: [qsTr("Missing administrator privilegies"),
                                        qsTr("Running in a container or user namespace, which never has the machine's CAP_SYS_NICE"),
                                        qsTr("Antivirus, firewall, or other security software blocking access")]
                                delegate: bulletLine
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Text {
                            text: qsTr("What you can try:")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                            color: "#EBECED"
                            Layout.fillWidth: true
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4

                            Repeater {
                                model: [qsTr("Run Corvane as root, or give it CAP_SYS_NICE: freeing other programs' memory needs it"),
                                        qsTr("Run Corvane outside a container or user namespace"),
                                        qsTr("Check your antivirus and firewall settings")]
                                delegate: bulletLine
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: bulletLine

        Text {
            required property string modelData
            text: "\u2022 " + modelData
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            color: "#878D97"
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
}
