import QtQuick
import QtQuick.Controls.Basic
import corvane

// Stand-in for the process table of a game request until the games library
// lands: the processes that monitoring found, each with a check box that
// ticks the row in GameRequestController's table, and the count of ticked
// rows the game request page waits on.
Rectangle {
    id: tasksTable
    objectName: "TasksTableStandin"

    property string filter: ""
    property int numCheckedItems: GameRequestController.sourceModel.numCheckedItems

    color: "#111317"
    radius: 4
    implicitHeight: 344

    ListView {
        objectName: "processList"
        anchors.fill: parent
        anchors.margins: 16
        clip: true
        model: GameRequestController.model

        delegate: Row {
            id: processRow
            required property var model
            spacing: 12
            height: 40

            CheckBoxComponent {
                objectName: "processCheckBox"
                anchors.verticalCenter: parent.verticalCenter
                checked: processRow.model.checkState === Qt.Checked
                onClickedImpl: value => processRow.model.checkState = value ? Qt.Checked : Qt.Unchecked
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: processRow.model.display
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }
        }
    }
}
