import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Basic

// One card of the region page's left column: a selection dot, an
// availability tag, the title and an explanation. It keeps no state: the
// page tells it what it stands for and whether it is selected, enabled and
// shown, and answers its mouseAreaClicked(). `enabled` is the card's own
// property (the kind is available); it does not disable the item.
Rectangle {
    id: cardServerSelection

    property bool selected
    property bool enabled
    property string type
    property string cardTitle
    property string cardAuxText

    signal mouseAreaClicked()

    color: "#111317"
    radius: 4
    border.width: 1
    border.color: selected && !main.isTutorialRunning ? "#22EBA3" : "transparent"
    Layout.fillWidth: true
    Layout.preferredHeight: 162

    MouseArea {
        objectName: "cardMouseArea"
        anchors.fill: parent
        enabled: cardServerSelection.enabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cardServerSelection.mouseAreaClicked()
    }

    ColumnLayout {
        id: cardColumn
        anchors.fill: parent

        RowLayout {
            Layout.preferredWidth: cardColumn.width
            Layout.alignment: Qt.AlignTop
            spacing: 0

            Rectangle {
                id: indicator
                objectName: "indicator"
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                Layout.topMargin: 24
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                radius: 30
                border.width: 1
                color: cardServerSelection.selected ? "#22EBA3"
                                                    : (cardServerSelection.enabled ? "transparent" : "#191D24")
                border.color: cardServerSelection.selected ? "transparent"
                                                           : (cardServerSelection.enabled ? "#D0D5DD" : "#313741")

                Rectangle {
                    objectName: "innerDot"
                    anchors.centerIn: parent
                    width: indicator.width / 2
                    height: width
                    radius: indicator.radius / 2
                    color: "#0B0C0F"
                    visible: cardServerSelection.selected
                }
            }

            Rectangle {
                objectName: "availabilityTag"
                visible: cardServerSelection.type === "automatic" || !cardServerSelection.enabled
                Layout.preferredWidth: recTextAuto.width + 15
                Layout.preferredHeight: 26
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                Layout.topMargin: 15
                Layout.rightMargin: 24
                radius: 4
                color: cardServerSelection.enabled && cardServerSelection.type === "automatic" ? "#132925" : "#202225"

                Label {
                    id: recTextAuto
                    objectName: "recTextAuto"
                    anchors.centerIn: parent
                    wrapMode: Text.Wrap
                    text: cardServerSelection.enabled && cardServerSelection.type === "automatic"
                          ? qsTr("Recommended") : qsTr("Not Available")
                    color: cardServerSelection.enabled && cardServerSelection.type === "automatic"
                           ? "#22EBA3" : "#878D97"
                    font.pixelSize: 12
                    font.weight: 700
                }
            }
        }

        // Within the card's margins: the narrow column of the small window
        // takes the longer titles on two lines.
        Label {
            objectName: "titleLabel"
            text: cardServerSelection.cardTitle
            color: cardServerSelection.enabled ? "#EBECED" : "#555C68"
            Layout.preferredWidth: cardColumn.width - 48
            Layout.leftMargin: 24
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignTop
            wrapMode: Text.Wrap
            font.pixelSize: 15
            font.weight: 700
        }

        Label {
            objectName: "explanationLabel"
            text: cardServerSelection.enabled
                  ? cardServerSelection.cardAuxText
                  : qsTr("This Game does not have %1 server selection.").arg(cardServerSelection.type)
            color: cardServerSelection.enabled ? "#878D97" : "#313741"
            Layout.preferredWidth: 0.87 * cardColumn.width
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignTop
            wrapMode: Text.Wrap
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
        }
    }
}
