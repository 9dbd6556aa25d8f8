import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The small dialog that explains automatic, manual and community server
// selection, one mode at a time, from the texts its owner binds to
// `faqTexts` ({auto, manual, community}, each {title, primaryText,
// secondaryText}). It closes on a press outside it or on its close glyph,
// not on Escape; the cover over the window while it is open is the owner's.
Dialog {
    id: dialog

    property var faqTexts
    property string selectedFaqOption: "auto"

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 383
    implicitHeight: 385
    closePolicy: Popup.CloseOnPressOutside

    background: Rectangle {
        color: "#191D24"
        radius: 6
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 56
        color: "#191D24"
        radius: 4

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: whatsDifferenceText
                text: qsTr("What's the difference?")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
                Layout.leftMargin: 24
            }

            Text {
                id: closeButton
                objectName: "closeButton"
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 20
                color: "#EBECED"
                width: 40
                height: 40
                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                Layout.rightMargin: 24

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.close()
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#242933"
        }
    }

    ColumnLayout {
        id: contentColumn
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 13
        anchors.rightMargin: 13
        anchors.bottomMargin: 13
        spacing: 0

        RowLayout {
            Layout.preferredWidth: contentColumn.width
            Layout.alignment: Qt.AlignHCenter

            FAQButton {
                id: faqButtonAutomatic
                objectName: "faqButtonAutomatic"
                buttonText: qsTr("Automatic")
                isSelected: true
                Layout.preferredHeight: 44
                Layout.fillWidth: true
                onButtonClicked: {
                    faqButtonAutomatic.isSelected = !faqButtonAutomatic.isSelected
                    faqButtonManual.isSelected = false
                    faqButtonCommunity.isSelected = false
                    dialog.selectedFaqOption = "auto"
                }
            }

            FAQButton {
                id: faqButtonManual
                objectName: "faqButtonManual"
                buttonText: qsTr("Manual")
                isSelected: false
                Layout.preferredHeight: 44
                Layout.fillWidth: true
                onButtonClicked: {
                    faqButtonManual.isSelected = !faqButtonManual.isSelected
                    faqButtonAutomatic.isSelected = false
                    faqButtonCommunity.isSelected = false
                    dialog.selectedFaqOption = "manual"
                }
            }

            FAQButton {
                id: faqButtonCommunity
                objectName: "faqButtonCommunity"
                buttonText: qsTr("Community")
                isSelected: false
                Layout.preferredHeight: 44
                Layout.fillWidth: true
                onButtonClicked: {
                    faqButtonCommunity.isSelected = !faqButtonCommunity.isSelected
                    faqButtonManual.isSelected = false
                    faqButtonAutomatic.isSelected = false
                    dialog.selectedFaqOption = "community"
                }
            }
        }

        Rectangle {
            objectName: "answerBox"
            Layout.preferredWidth: 333
            Layout.preferredHeight: 200
            Layout.topMargin: 16
            color: "transparent"
            radius: 4
            border.width: 1
            border.color: "#242933"

            ColumnLayout {
                id: columnLayoutFAQ
                anchors.fill: parent
                anchors.topMargin: 14
                anchors.rightMargin: 10
                anchors.leftMargin: 18
                anchors.bottomMargin: 52

                Label {
                    objectName: "answerTitle"
                    text: dialog.faqTexts[dialog.selectedFaqOption].title
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 500
                    wrapMode: Text.WordWrap
                    Layout.preferredWidth: 0.91 * columnLayoutFAQ.width
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                }

                Label {
                    objectName: "answerDescription"
                    text: dialog.faqTexts[dialog.selectedFaqOption].primaryText
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 400
                    wrapMode: Text.WordWrap
                    Layout.preferredWidth: 0.93 * columnLayoutFAQ.width
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                }

                Text {
                    id: whenToUseIcon
                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#878D97"
                    antialiasing: true
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop

                    Label {
                        objectName: "answerWhenToUse"
                        text: dialog.faqTexts[dialog.selectedFaqOption].secondaryText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 400
                        wrapMode: Text.WordWrap
                        width: 0.87 * columnLayoutFAQ.width
                        anchors.left: whenToUseIcon.right
                        anchors.leftMargin: 5
                    }
                }
            }
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: dialog.width
        height: 35
        color: "transparent"
        radius: 4

        Label {
            id: labelFindOutMore
            objectName: "labelFindOutMore"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: 24
            width: footerRectangle.width
            wrapMode: Text.WordWrap
            color: "#555C68"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            font.bold: true
            text: qsTr("Find out more ") + "<font color='#EBECED'>" + "\n" + "<a href='" + LinkGateway.webSiteUrl
                  + "/knowledgebase'>" + qsTr("FAQ") + "</a>.</font>"
            onLinkActivated: link => AppController.openUrl(link)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: labelFindOutMore.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }
}
