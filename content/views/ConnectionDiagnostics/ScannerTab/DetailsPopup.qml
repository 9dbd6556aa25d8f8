import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// "What is it?": a small window that explains one scanner test. It reads
// its glyph, title and text from the loader that holds it
// (`detailsPopupLoader` of the test selection page) and grows with the text.
// A press outside or the close glyph closes it; Escape does not.
Dialog {
    id: root

    readonly property real ratio: main.resizeAspectRatio

    width: 436 * ratio
    margins: 0
    padding: 0
    bottomPadding: 15
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnPressOutside

    onClosed: main.overlay = false

    background: Rectangle {
        color: "#161A22"
        radius: 6
    }

    contentItem: Column {
        spacing: 0

        RowLayout {
            id: headerRow
            objectName: "headerRow"
            width: parent.width
            height: 56 * root.ratio

            Text {
                text: qsTr("What is it?")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18 * root.ratio
                font.weight: 700
                font.bold: true
                Layout.leftMargin: 18 * root.ratio
                Layout.alignment: Qt.AlignHCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "closeGlyph"
                text: "\uf00d"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 20 * root.ratio
                Layout.rightMargin: 18 * root.ratio
                Layout.alignment: Qt.AlignHCenter

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: "#242933"
        }

        RowLayout {
            id: contentRow
            objectName: "contentRow"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24 * root.ratio
            height: 63 * root.ratio
            spacing: 15 * root.ratio

            Text {
                objectName: "testIcon"
                text: detailsPopupLoader.icon
                color: "#878D97"
                font.family: main.fontAwesome
                font.pixelSize: 26 * root.ratio
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                objectName: "testTitle"
                text: detailsPopupLoader.popupTitle
                color: "#C6C8CB"
                font.family: "Ubuntu"
                font.pixelSize: 16 * root.ratio
                font.weight: 700
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }

        TextArea {
            id: detailsText
            objectName: "detailsText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18 * root.ratio
            anchors.rightMargin: 18 * root.ratio
            text: detailsPopupLoader.popupText
            wrapMode: TextEdit.Wrap
            color: "#878D97"
        }
    }
}
