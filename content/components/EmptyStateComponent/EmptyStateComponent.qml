import QtQuick
import QtQuick.Layouts

// What a list, table or panel shows while it has nothing to show: a round
// icon, a headline, an explanation and an optional call to action. A click
// on any link of the two lower texts emits linkActivatedAction().
// The texts are shown with automatic format detection: callers that pass
// service text (names, user input) escape it with Scripts.escapeText first.
ColumnLayout {
    id: emptyStateComponent

    required property string iconSource
    required property string noResultText
    required property string textNotFound
    property string auxTextNotFound: ""

    signal linkActivatedAction()

    spacing: 0
    implicitWidth: parent ? parent.width : 0

    Rectangle {
        objectName: "iconRing"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: 15 * main.resizeAspectRatio
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        color: "transparent"
        radius: 32
        border.width: 1
        border.color: "#313741"

        Text {
            objectName: "icon"
            anchors.centerIn: parent
            text: emptyStateComponent.iconSource
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 13 * main.resizeAspectRatio
        }
    }

    Text {
        objectName: "headline"
        text: emptyStateComponent.noResultText
        Layout.preferredHeight: 16
        Layout.topMargin: 10
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        color: "#EBECED"
        font.weight: 600
        font.pixelSize: Math.max(16 * main.resizeAspectRatio, 14)
    }

    RowLayout {
        Layout.preferredWidth: emptyStateComponent.width
        Layout.preferredHeight: 30
        Layout.topMargin: 5
        Layout.alignment: Qt.AlignTop

        Text {
            id: explanation
            objectName: "explanation"
            text: emptyStateComponent.textNotFound
            Layout.fillWidth: true
            Layout.rightMargin: 10
            color: "#878D97"
            linkColor: hoveredLink !== "" ? "#EC4046" : "#ffffff"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.weight: 400
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            onLinkActivated: emptyStateComponent.linkActivatedAction()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }

    Text {
        id: callToAction
        objectName: "callToAction"
        text: emptyStateComponent.auxTextNotFound
        Layout.preferredHeight: 26
        Layout.topMargin: 9
        Layout.bottomMargin: 3
        Layout.alignment: Qt.AlignHCenter
        color: "#878D97"
        linkColor: hoveredLink !== "" ? "#EC4046" : "#ffffff"
        horizontalAlignment: Text.AlignHCenter
        font.weight: 400
        font.pixelSize: Math.max(12 * main.resizeAspectRatio, 11)
        onLinkActivated: emptyStateComponent.linkActivatedAction()

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
