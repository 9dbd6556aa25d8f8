import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// A statistics card: a header with a title and a status dot over a list of
// key/value rows; in the log form only the values show, wrapped across the
// width. Rows are shown with automatic format detection: callers that pass
// service text escape it with Scripts.escapeText first.
Rectangle {
    id: cardComponent

    property string headerText
    property string dotColor
    property string colorRectangle
    property var cardData: []
    property bool isLogCard: false

    radius: 4
    color: colorRectangle

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "title"
                text: cardComponent.headerText
                color: "#F5F5F6"
                font.weight: 600
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                height: 40 * resizeAspectRatio
                Layout.margins: 15 * resizeAspectRatio
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "dot"
                width: 10 * resizeAspectRatio
                height: 10 * resizeAspectRatio
                radius: 50 * resizeAspectRatio
                color: cardComponent.dotColor
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 18 * resizeAspectRatio
            }
        }

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }

        ListView {
            id: statisticsListView
            objectName: "statisticsListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: cardComponent.cardData

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                policy: ScrollBar.AsNeeded
            }

            delegate: RowLayout {
                required property var modelData

                width: statisticsListView.width
                spacing: 0

                Text {
                    objectName: "key"
                    text: modelData.key ? modelData.key : ""
                    visible: !cardComponent.isLogCard
                    color: "#6F7C8A"
                    padding: 5
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    Layout.preferredWidth: statisticsListView.width / 2
                    Layout.alignment: Qt.AlignLeft
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }

                Text {
                    objectName: "value"
                    text: modelData.value === undefined ? "" : modelData.value
                    color: "#DADBDD"
                    padding: 5
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    Layout.preferredWidth: cardComponent.isLogCard ? statisticsListView.width
                                                                 : statisticsListView.width / 2
                    Layout.alignment: cardComponent.isLogCard ? Qt.AlignLeft : Qt.AlignRight
                    horizontalAlignment: cardComponent.isLogCard ? Text.AlignLeft : Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: cardComponent.isLogCard ? Text.WordWrap : Text.NoWrap
                }
            }
        }
    }
}
