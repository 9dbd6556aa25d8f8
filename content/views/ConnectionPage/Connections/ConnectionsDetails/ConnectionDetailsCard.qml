import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// One statistics card of the connection details page: an icon glyph and a
// title above label/value rows. Each label keeps its width and its value
// has the rest of the row, or a line of its own under the label where that
// is too little (a longer label, as Russian's, in a small window); a value
// too long even for the card's width is cut with an ellipsis and shows in
// full in a tooltip while hovered. The card is as tall as its rows need.
// Values are shown as plain text.
Rectangle {
    id: connectionDetailsCard

    property string icon: ""
    property string iconText: ""
    property var cardDetails: []

    color: "#111317"
    radius: 8
    implicitHeight: cardColumn.implicitHeight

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

        // Plain positioners, not layouts: a row's arrangement follows only
        // the card's width and its texts' own widths, neither of which it
        // changes, so figures that change every second never feed back into
        // the sizes they are laid out by.
        Column {
            id: rowsColumn
            objectName: "rowsColumn"
            spacing: 12
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            Layout.margins: 24
            Layout.topMargin: 0

            Repeater {
                id: repeaterModel
                objectName: "repeaterModel"
                // By count, so that the rows live as long as the card and new
                // figures only change their texts.
                model: connectionDetailsCard.cardDetails.length

                delegate: Item {
                    id: detailRow
                    objectName: "detailRow"
                    required property int index
                    readonly property var detail: connectionDetailsCard.cardDetails[index] || ({})
                    // Beside its label while both fit on the line, else on a
                    // line of its own under it, where an address or a byte
                    // figure has the card's whole width. Back beside it only
                    // with room to spare, so that a figure near the edge does
                    // not move the card every second.
                    readonly property real widthBeside: modelRowText.implicitWidth + 16 + modelRowAuxText.implicitWidth
                    property bool stacked: false

                    onWidthBesideChanged: stacked = widthBeside > width - (stacked ? 24 : 0)
                    onWidthChanged: stacked = widthBeside > width
                    Component.onCompleted: stacked = widthBeside > width

                    width: rowsColumn.width
                    height: stacked ? 2 * 18 + 2 : 18

                    Label {
                        id: modelRowText
                        objectName: "modelRowText"
                        text: detailRow.detail.text || ""
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        height: 18
                        width: Math.min(implicitWidth, detailRow.width)
                        elide: Text.ElideRight
                    }

                    Label {
                        id: modelRowAuxText
                        objectName: "modelRowAuxText"
                        text: detailRow.detail.auxText || ""
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignRight
                        height: 18
                        x: detailRow.stacked ? 0 : modelRowText.width + 16
                        y: detailRow.stacked ? 18 + 2 : 0
                        width: detailRow.width - x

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
                            title: Scripts.escapeText(modelRowAuxText.text)
                            visible: modelRowAuxText.truncated && mouseAreaAuxText.containsMouse
                        }
                    }
                }
            }
        }
    }
}
