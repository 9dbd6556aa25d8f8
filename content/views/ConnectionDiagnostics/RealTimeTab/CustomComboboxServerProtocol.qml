import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The add-server form's choice of probe method: a caption over the current
// entry and a chevron, drawn in the background; the entries are plain
// texts. The instance turns the chosen index into the method name.
ComboBox {
    id: root

    hoverEnabled: true
    indicator: null
    contentItem: null

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "background"
        radius: 5
        color: root.enabled && root.hovered ? "#242933" : "#191D24"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14 * resizeAspectRatio
            anchors.rightMargin: 16 * resizeAspectRatio

            Column {
                spacing: 6
                Layout.alignment: Qt.AlignVCenter

                Label {
                    objectName: "caption"
                    text: qsTr("Server Protocol")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 10
                }

                Text {
                    id: textCombo
                    objectName: "textCombo"
                    // Elided when the box is narrower than the entry.
                    width: Math.min(implicitWidth, Math.max(0, root.width - 30 * resizeAspectRatio
                                                            - indicator.implicitWidth - 10))
                    text: root.displayText
                    textFormat: Text.PlainText
                    font.family: "Ubuntu"
                    font.pixelSize: 14 * resizeAspectRatio
                    color: root.enabled ? "#EBECED" : "#878D97"
                    elide: Text.ElideRight
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Text {
                id: indicator
                objectName: "indicator"
                text: "\uf078"
                font.family: main.fontAwesome
                font.pixelSize: 14 * resizeAspectRatio
                color: root.enabled ? "#EBECED" : "#878D97"
                Layout.alignment: Qt.AlignCenter
            }
        }
    }

    delegate: ItemDelegate {
        id: entry

        required property var modelData
        required property int index

        width: root.width
        height: 40 * resizeAspectRatio
        padding: 0

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: Text {
            objectName: "entryText"
            leftPadding: 15 * resizeAspectRatio
            text: entry.modelData
            textFormat: Text.PlainText
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.weight: 400
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            width: entry.width
            height: entry.height
            color: entry.index === root.highlightedIndex ? "#212630" : "#191D24"
        }
    }

    popup: Popup {
        y: root.height + 6 * resizeAspectRatio
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            interactive: false
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "#191D24"
            radius: 8 * resizeAspectRatio
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}
