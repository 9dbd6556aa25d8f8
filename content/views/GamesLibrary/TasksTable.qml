import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The flows a game request recorded, one row each: the owning process (with
// its check box), when the flow was first seen and its packets out and in.
// The table shows GameRequestController's filtered view and writes only the
// rows' check state; the request page filters through the controller and
// watches `numCheckedItems`, which counts filtered-out rows too. Process
// names are chosen by whatever program runs: they are shown as plain text.
Rectangle {
    id: taskTable

    property string filter
    property int numCheckedItems: GameRequestController.sourceModel.numCheckedItems

    color: "#191D24"
    radius: 4

    ColumnLayout {
        id: tableColumn
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 8

        HorizontalHeaderView {
            id: control
            objectName: "headerView"
            syncView: tableView
            model: [qsTr("Process"), qsTr("Detected"), qsTr("Packets Sent"), qsTr("Packets Received")]
            pointerNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(control.contentHeight, 1)

            delegate: Rectangle {
                id: headerCell
                objectName: "headerCell"

                required property int index
                required property var modelData

                color: "transparent"
                implicitHeight: 48 * resizeAspectRatio

                Rectangle {
                    id: borderBottom
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: 1
                    color: "#555C68"
                }

                Label {
                    objectName: "headerLabel"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: headerCell.modelData
                    color: "#555C68"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.bold: true
                    wrapMode: Text.WordWrap
                    leftPadding: headerCell.index === 0 ? 76 : 0
                }
            }
        }

        TableView {
            id: tableView
            objectName: "tableView"
            model: GameRequestController.model
            clip: true
            pointerNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 0
            columnWidthProvider: column => tableColumn.width / 4
            onWidthChanged: forceLayout()

            ScrollBar.vertical: ScrollBar {
                objectName: "tableScrollBar"
                policy: ScrollBar.AsNeeded
            }

            delegate: Item {
                id: cell
                objectName: "cell_" + column

                required property int column
                required property var model
                required property var display
                required property int checkState

                implicitWidth: (column === 0 ? 76 : 293.5) * resizeAspectRatio
                implicitHeight: 40 * resizeAspectRatio

                Item {
                    id: spacingWidth
                    width: (cell.column === 0 ? 12 : 0) * resizeAspectRatio
                    height: parent.height
                }

                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "checkboxComponent"
                    visible: cell.column === 0
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: spacingWidth.right
                    text: ""
                    textColor: "#878D97"
                    font.pixelSize: 14
                    autoToggle: false
                    checked: cell.checkState === Qt.Checked
                    onClickedImpl: value => cell.model.checkState = value
                }

                Text {
                    id: textLabel
                    objectName: "textLabel"
                    anchors.fill: parent
                    textFormat: Text.PlainText
                    text: cell.display === undefined ? "" : cell.display
                    color: "#C6C8CB"
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.bold: true
                    leftPadding: cell.column === 0 ? 76 : 0
                }
            }
        }
    }
}
