import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// One question of the region page's FAQ column: a header bar with the
// question and a chevron, and the answer below it. A click on the header
// only emits openInfo(); the owner opens and closes the answer through
// `rectTextDropdown.visible`, so that it can keep one answer of several open.
Column {
    id: dropdownFAQ

    property string title: ""
    property string primaryText: ""
    property string secondaryText: ""
    property alias rectTextDropdown: recTextDropdown
    property alias iconChevronDown: iconChevronDown

    signal openInfo()

    spacing: 0

    Rectangle {
        objectName: "headerBar"
        width: dropdownFAQ.width
        height: 51
        color: "#191D24"
        radius: 4

        RowLayout {
            id: headerRow
            anchors.fill: parent

            Label {
                objectName: "titleLabel"
                text: dropdownFAQ.title
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 500
                Layout.preferredWidth: 0.8 * headerRow.width
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 15
            }

            Text {
                id: iconChevronDown
                objectName: "iconChevronDown"
                text: "\uf078"
                font.family: main.fontAwesome
                font.pixelSize: 18
                color: "#EBECED"
                antialiasing: true
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 45
                state: recTextDropdown.visible ? "up" : "down"

                states: [
                    State {
                        name: "up"
                        PropertyChanges { target: iconChevronDown; rotation: 180 }
                    },
                    State {
                        name: "down"
                        PropertyChanges { target: iconChevronDown; rotation: 360 }
                    }
                ]
            }
        }

        MouseArea {
            id: rectangleAutoMouseArea
            objectName: "rectangleAutoMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: dropdownFAQ.openInfo()
        }
    }

    // The two paragraphs' margins are 24 while the panel counts 15: the
    // last lines reach below it, unclipped.
    Rectangle {
        id: recTextDropdown
        objectName: "recTextDropdown"
        visible: false
        width: dropdownFAQ.width
        height: labelAutoInfoFirst.height + labelAutoInfoSecond.height + 15
        color: "transparent"

        Label {
            id: labelAutoInfoFirst
            objectName: "labelAutoInfoFirst"
            text: dropdownFAQ.primaryText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 15
            font.weight: 400
            width: recTextDropdown.width
            wrapMode: Text.WordWrap
            anchors.top: recTextDropdown.top
            anchors.topMargin: 12
            anchors.left: recTextDropdown.left
            anchors.leftMargin: 2
        }

        Label {
            id: labelAutoInfoSecond
            objectName: "labelAutoInfoSecond"
            text: dropdownFAQ.secondaryText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            width: recTextDropdown.width
            wrapMode: Text.WordWrap
            anchors.top: labelAutoInfoFirst.bottom
            anchors.topMargin: 12
            anchors.left: recTextDropdown.left
            anchors.leftMargin: 2
        }
    }
}
