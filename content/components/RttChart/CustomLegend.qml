import QtQuick
import QtQuick.Controls

// The clickable legend under a chart: one entry per series, fed by index
// with names and colours, answering clicks with the entry's index. Names
// are shown as plain text.
Rectangle {
    id: legend

    property int seriesCount: 0
    property var seriesNames: []
    property var seriesColors: []
    property var seriesStates: []

    signal toggled(int seriesIndex, string seriesName, bool checked)

    function addSeries(seriesName, color) {
        seriesNames[seriesCount] = seriesName
        seriesNames = seriesNames
        seriesColors[seriesCount] = color
        seriesColors = seriesColors
        seriesStates[seriesCount] = true
        seriesStates = seriesStates
        seriesCount += 1
    }

    function removeAllSeries() {
        seriesCount = 0
        seriesNames = []
        seriesColors = []
        seriesStates = []
    }

    color: "transparent"

    Flickable {
        id: horizontalScroll
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(legendRow.implicitWidth, legend.width)

        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AsNeeded
        }

        Item {
            id: contentItem
            width: horizontalScroll.contentWidth
            height: parent.height

            Row {
                id: legendRow
                height: contentItem.height
                spacing: 10
                anchors.horizontalCenter: contentItem.horizontalCenter

                Repeater {
                    id: legendRepeater
                    model: legend.seriesCount

                    delegate: Rectangle {
                        id: rect

                        required property int index
                        readonly property string name: {
                            const value = legend.seriesNames[index]
                            return value === undefined || value === null || value === "" ? "" : String(value)
                        }
                        property bool checked: {
                            const value = legend.seriesStates[index]
                            return value === undefined ? true : !!value
                        }
                        readonly property color markerColor: {
                            const value = legend.seriesColors[index]
                            return value === undefined || value === null || value === "" ? "#000000" : value
                        }

                        implicitWidth: label.implicitWidth + 40
                        implicitHeight: label.implicitHeight + 10
                        radius: 4
                        border.width: 1
                        color: checked ? "#191D24" : (rectMousearea.containsMouse ? "#101215" : "transparent")
                        border.color: checked ? "#191D24" : (rectMousearea.containsMouse ? "#3A3F46" : "transparent")

                        Text {
                            id: label
                            text: rect.name
                            textFormat: Text.PlainText
                            color: rect.checked ? "#EBECED" : "#878D97"
                            font.pixelSize: 14
                            font.weight: 600
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                        }

                        Rectangle {
                            id: marker
                            width: 8
                            height: 8
                            radius: 50
                            color: rect.markerColor
                            border.width: 0
                            anchors.verticalCenter: label.verticalCenter
                            anchors.left: label.right
                            anchors.leftMargin: 10
                        }

                        MouseArea {
                            id: rectMousearea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                rect.checked = !rect.checked
                                // Kept for the entries rebuilt by the next
                                // addSeries, without announcing the array.
                                legend.seriesStates[rect.index] = rect.checked
                                legend.toggled(rect.index, label.text, rect.checked)
                            }
                        }
                    }
                }
            }
        }
    }
}
