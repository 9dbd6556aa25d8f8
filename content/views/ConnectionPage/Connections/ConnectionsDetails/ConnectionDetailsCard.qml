import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// One statistics card of the connection details page: an icon glyph and a
// title above label/value rows. Each label keeps its width and its value
// has the rest of the row; a value too long even for that is cut with an
// ellipsis and shows in full in a tooltip while hovered. Values are
// shown as plain text.
Rectangle {
    id: connectionDetailsCard

    property string icon: ""
    property string iconText: ""
    property var cardDetails: []

    color: "#111317"
    radius: 8

    ColumnLayout {
        id: cardColumn
        width: parent.width
        height: parent.height
        spacing: 0

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24

            Text {
                id: iconConnectionDetails
                objectName: "iconConnectionDetails"
                text: connectionDetailsCard.icon
                color: "#555C68"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 5
            }

            Text {
                id: textConnectionDetails
                objectName: "textConnectionDetails"
                text: connectionDetailsCard.iconText
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.pixelSize: 16
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignLeft
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            objectName: "rowsColumn"
            spacing: 12
            Layout.preferredWidth: cardColumn.width
            Layout.margins: 24
            Layout.topMargin: 0

            Repeater {
                id: repeaterModel
                objectName: "repeaterModel"
                model: connectionDetailsCard.cardDetails

                delegate: RowLayout {
                    id: detailRow
                    required property var modelData

                    spacing: 16
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 18

                    Label {
                        id: modelRowText
                        objectName: "modelRowText"
                        text: detailRow.modelData.text
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        Layout.preferredHeight: 18
                        // The label keeps its own width and the value takes
                        // the rest: shared halves cut addresses and byte
                        // figures in a small window while short labels
                        // left room unused.
                        Layout.minimumWidth: implicitWidth
                        Layout.alignment: Qt.AlignLeft
                    }

                    Label {
                        id: modelRowAuxText
                        objectName: "modelRowAuxText"
                        text: detailRow.modelData.auxText
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignRight
                        Layout.preferredHeight: 18
                        Layout.fillWidth: true

                        MouseArea {
                            id: mouseAreaAuxText
                            objectName: "mouseAreaAuxText"
                            anchors.fill: parent
                            enabled: true
                            hoverEnabled: true
                            cursorShape: modelRowAuxText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        CorvaneToolTip {
                            objectName: "auxToolTip"
                            title: Scripts.escapeText(detailRow.modelData.auxText)
                            visible: modelRowAuxText.truncated && mouseAreaAuxText.containsMouse
                        }
                    }
                }
            }
        }
    }
}
