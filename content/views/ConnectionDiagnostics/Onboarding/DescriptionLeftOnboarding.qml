import QtQuick
import QtQuick.Layouts
import corvane

// The onboarding's left column: its title, the four pages by name (the
// current one bright with a marker; a click asks for that page) and, on the
// last page, the "Don't show again" box. It follows the current page only
// through `stackIndex`, which the dialog sets.
Rectangle {
    id: descriptionLeftOnboarding

    property int stackIndex: 0
    property alias checkboxComponent: checkBox

    signal changePage(int index)

    color: "#191D24"

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 20
        width: parent.width
        height: 0.6 * parent.height
        spacing: 10

        Text {
            objectName: "titleText"
            text: qsTr("Discover the Network Analyzer")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 24 * main.resizeAspectRatio
            wrapMode: Text.WordWrap
            Layout.preferredWidth: 0.8 * column.width
            Layout.topMargin: 20
            Layout.bottomMargin: 10
        }

        Repeater {
            model: [qsTr("Get to know"), qsTr("Scanner"), qsTr("Real-time"), qsTr("Ping check")]

            Text {
                id: entry
                objectName: "entryText" + index

                required property string modelData
                required property int index
                property bool selected: index === descriptionLeftOnboarding.stackIndex

                text: modelData
                color: selected ? "#EBECED" : "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                wrapMode: Text.WordWrap
                Layout.preferredWidth: column.width - 40
                Layout.topMargin: index < 2 ? 15 : 0

                Rectangle {
                    objectName: "marker"
                    visible: entry.selected
                    anchors.right: parent.left
                    anchors.rightMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(2 * main.resizeAspectRatio, 1)
                    height: entry.font.pixelSize
                    color: entry.color
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: descriptionLeftOnboarding.changePage(entry.index)
                }
            }
        }
    }

    CheckBoxComponent {
        id: checkBox
        objectName: "dontShowAgainBox"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.bottomMargin: 20
        checked: true
        autoToggle: false
        textColor: "#878D97"
        visible: descriptionLeftOnboarding.stackIndex === 3

        onClickedImpl: checked = !checked

        Text {
            objectName: "dontShowAgainText"
            anchors.left: parent.right
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 0.75 * descriptionLeftOnboarding.width
            text: qsTr("Don't show again")
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            wrapMode: Text.WordWrap

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: checkBox.checked = !checkBox.checked
            }
        }
    }
}
