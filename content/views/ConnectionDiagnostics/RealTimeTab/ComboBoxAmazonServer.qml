import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The cloud card's region picker: closed, the flag and continent code of
// the region in use; open, the ten regions with flag, name, city and
// region code. It shows the page's shared index and reports a pick through
// `activated`; the card decides what the pick changes.
ComboBox {
    id: root

    readonly property var currentRow: currentIndex >= 0 && currentIndex < amazonServersListModel.count
                                      ? amazonServersListModel.get(currentIndex) : null

    hoverEnabled: true
    model: amazonServersListModel
    currentIndex: amazonServersCurrentIndex

    indicator: Text {
        objectName: "indicator"
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: 16 * resizeAspectRatio
        color: "#E0E1E2"
    }

    contentItem: RowLayout {
        spacing: 0

        Image {
            id: languageIconSelected
            objectName: "languageIconSelected"
            source: root.currentRow ? "qrc:/qt/qml/corvane/content/assets/images/flags/" + root.currentRow.flag + ".png"
                                    : ""
            Layout.preferredWidth: 20 * resizeAspectRatio
            Layout.preferredHeight: 20 * resizeAspectRatio
            Layout.leftMargin: 5 * resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
            fillMode: Image.PreserveAspectFit
        }

        Text {
            objectName: "continentText"
            text: root.currentRow ? root.currentRow.continent : ""
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 700
            font.bold: true
            font.pixelSize: 14 * resizeAspectRatio
            verticalAlignment: Text.AlignVCenter
            Layout.leftMargin: 8 * resizeAspectRatio
            Layout.rightMargin: 15 * resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            Layout.fillWidth: true
        }
    }

    background: Rectangle {
        objectName: "background"
        width: root.width
        height: root.height + 10
        y: -5
        radius: 5
        color: mouseArea.containsMouse ? "#242933" : "transparent"

        MouseArea {
            id: mouseArea
            objectName: "mouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            // The list opens and closes with the click; the control is
            // `down` while it is open.
            onClicked: root.popup.visible ? root.popup.close() : root.popup.open()
        }
    }

    popup: Popup {
        y: root.y + root.height + 5
        width: {
            const language = AppController.applicationLanguage
            const large = resizeAspectRatio === 1
            if (language === "ru_RU")
                return large ? 290 : 270
            if (language === "pt_BR" || language === "es_ES")
                return large ? 230 : 215
            return large ? 200 : 181
        }
        implicitHeight: contentItem.implicitHeight
        padding: 0
        clip: true

        contentItem: ListView {
            interactive: false
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "#F3F4F5"
            radius: 6
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }

    delegate: ItemDelegate {
        id: entry
        objectName: "regionDelegate"

        width: root.popup.width
        clip: true

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: Item {
            implicitHeight: entryRow.implicitHeight

            RowLayout {
                id: entryRow
                anchors.centerIn: parent
                width: parent.width
                spacing: 15 * resizeAspectRatio

                Image {
                    objectName: "flag"
                    source: "qrc:/qt/qml/corvane/content/assets/images/flags/" + model.flag + ".png"
                    sourceSize: Qt.size(16 * resizeAspectRatio, 16 * resizeAspectRatio)
                }

                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Text {
                        objectName: "regionName"
                        text: model.name
                        textFormat: Text.PlainText
                        color: "#E0E1E2"
                        font.family: "Ubuntu"
                        font.weight: 500
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }

                    Text {
                        objectName: "regionServer"
                        text: model.AWSServer
                        textFormat: Text.PlainText
                        color: "#696F8C"
                        font.family: "Ubuntu"
                        font.weight: 400
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }

        background: Rectangle {
            clip: true
            color: index === root.highlightedIndex ? "#242933" : "#191D24"
        }
    }
}
