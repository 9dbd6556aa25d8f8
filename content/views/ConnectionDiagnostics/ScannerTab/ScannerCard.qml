import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A scanner test on the test selection page: glyph, title, description, a
// check box that picks the test (locked on, with a "Requirement" badge, for
// a mandatory test) and a "Learn more" link that fills the page's details
// pop-up loader (`detailsPopupLoader`) and opens it.
Rectangle {
    id: card

    property bool isDefaultChecked: false
    property bool requirement: false
    property bool checked: checkbox.checked
    property string icon: ""
    property string titleText: ""
    property string descriptionText: ""
    property string popupTitle: ""
    property string popupText: ""

    readonly property real ratio: main.resizeAspectRatio

    color: "#111317"
    radius: 6 * ratio

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 18 * card.ratio

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 30 * card.ratio

            Text {
                objectName: "iconText"
                text: card.icon
                color: "#878D97"
                font.family: main.fontAwesome
                font.pixelSize: 20 * card.ratio
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                objectName: "requirementBadge"
                visible: card.requirement
                color: "transparent"
                border.width: 1
                border.color: "#242933"
                radius: 4 * card.ratio
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: requirementText.width + 16
                Layout.preferredHeight: 24 * card.ratio

                Text {
                    id: requirementText
                    objectName: "requirementText"
                    anchors.centerIn: parent
                    text: qsTr("Requirement")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    font.weight: 400
                }
            }

            CheckBox {
                id: checkbox
                objectName: "checkbox"
                enabled: !card.requirement
                checked: card.requirement || card.isDefaultChecked
                contentItem: null
                padding: 0
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 16 * card.ratio
                Layout.preferredHeight: 24 * card.ratio

                indicator: Rectangle {
                    objectName: "indicator"
                    anchors.centerIn: parent
                    width: 16 * card.ratio
                    height: 16 * card.ratio
                    radius: 4
                    border.width: 1
                    color: !checkbox.enabled ? "#313741" : checkbox.checked ? "#4EEFB5" : "transparent"
                    border.color: !checkbox.enabled ? "#313741" : checkbox.checked ? "#4EEFB5" : "#555c68"

                    Text {
                        objectName: "checkGlyph"
                        anchors.centerIn: parent
                        visible: checkbox.checked
                        text: "\uf00c"
                        color: "#000000"
                        font.family: main.fontAwesome
                        font.pixelSize: 12 * card.ratio
                    }
                }

                MouseArea {
                    objectName: "checkboxMouseArea"
                    anchors.fill: parent
                    enabled: checkbox.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: checkbox.checked = !checkbox.checked
                }
            }
        }

        Text {
            objectName: "titleText"
            text: card.titleText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16 * card.ratio
            font.weight: 700
            font.bold: true
        }

        Text {
            objectName: "descriptionText"
            text: card.descriptionText
            color: "#878D97"
            wrapMode: Text.WordWrap
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 500
            font.bold: true
            Layout.preferredWidth: parent.width
        }

        Text {
            objectName: "learnMore"
            text: qsTr("<a href=\"#\">Learn more</a>")
            color: "#878D97"
            linkColor: hoveredLink !== "" ? "#EC4046" : "#ffffff"
            wrapMode: Text.WordWrap
            font.family: "Ubuntu"
            font.pixelSize: 12
            font.weight: 700
            font.bold: true
            Layout.preferredWidth: parent.width

            onLinkActivated: {
                detailsPopupLoader.icon = card.icon
                detailsPopupLoader.popupTitle = card.popupTitle
                detailsPopupLoader.popupText = card.popupText
                detailsPopupLoader.active = true
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
