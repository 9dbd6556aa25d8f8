import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import QtCore
import Qt.labs.qmlmodels
import corvane

// The programs the traffic shaper never limits: a table of the
// controller's list (name, type, location, a remove glyph), a file dialog
// that adds a program, and a confirmation that clears the list. The block
// keeps no copy: every change goes to the controller, and the table shows
// what the controller announces.
Rectangle {
    id: root

    // The part of `path` after its last "/", or the whole text without one.
    function getFileName(path) {
        const text = String(path)
        const slash = text.lastIndexOf("/")
        return slash < 0 ? text : text.substring(slash + 1)
    }

    function addFile(url) {
        AppController.track("ts_exe_file_added")
        const text = String(url)
        TrafficShaperController.addException({ name: getFileName(text), type: "Application", path: text })
    }

    // Removes the first entry as often as the list had entries when asked.
    function clearAll() {
        const entries = TrafficShaperController.exceptions
        for (let i = 0; i < entries.length; ++i)
            TrafficShaperController.removeException(0)
    }

    color: "#111317"
    radius: 6
    implicitHeight: 390 * main.resizeAspectRatio

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumHeight: 44
            spacing: 0

            Label {
                objectName: "exceptionsTitle"
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Add exception")
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                color: "#EBECED"
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.leftMargin: 16
                Layout.alignment: Qt.AlignVCenter
                color: "#242933"
            }

            Label {
                id: subtitle
                objectName: "subtitle"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Choose apps to bypass speed limits")
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                color: "#878D97"
                elide: Text.ElideRight

                HoverHandler {
                    id: subtitleHover
                    cursorShape: subtitle.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                }

                CorvaneToolTip {
                    objectName: "subtitleToolTip"
                    title: subtitle.text
                    visible: subtitleHover.hovered && subtitle.truncated
                }
            }

            Button {
                id: buttonClearConfigs
                objectName: "buttonClearConfigs"
                Layout.leftMargin: 16
                Layout.fillHeight: true
                Layout.preferredWidth: clearText.implicitWidth + 28
                onClicked: clearDialog.open()

                contentItem: Text {
                    id: clearText
                    text: qsTr("Clear")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    font.bold: true
                    color: "#EBECED"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    id: rectangleClearConfigs
                    objectName: "rectangleClearConfigs"
                    radius: 4
                    border.width: 1
                    border.color: "#212630"
                    color: buttonClearConfigs.hovered ? "#191D24" : "transparent"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: addExceptionButton
                objectName: "addExceptionButton"
                Layout.leftMargin: 16
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: icon.width + text.width + 40
                onClicked: fileDialog.open()

                background: Rectangle {
                    radius: 4
                    color: addExceptionButton.hovered ? "#212630" : "#191D24"
                }

                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        Text {
                            id: icon
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf067"
                            font.family: main.fontAwesome
                            font.pixelSize: 18
                            color: "#EBECED"
                        }

                        Text {
                            id: text
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Add App.exe")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 600
                            color: "#EBECED"
                        }
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            FileDialog {
                id: fileDialog
                objectName: "fileDialog"
                fileMode: FileDialog.OpenFile
                currentFolder: {
                    const desktops = StandardPaths.standardLocations(StandardPaths.DesktopLocation)
                    return desktops.length > 0 ? desktops[0] : ""
                }
                onAccepted: root.addFile(fileDialog.selectedFile)
            }

            Rectangle {
                id: exceptionsRectangle
                objectName: "exceptionsRectangle"
                Layout.fillWidth: true
                Layout.preferredHeight: 250 * main.resizeAspectRatio
                color: "#111317"
                radius: 4

                EmptyStateComponent {
                    objectName: "exceptionsEmptyState"
                    visible: tableView.rows === 0
                    width: exceptionsRectangle.width
                    height: 0.6 * exceptionsRectangle.height
                    y: exceptionsRectangle.height / 5 * main.resizeAspectRatio
                    iconSource: "\uf12a"
                    noResultText: qsTr("No exceptions added")
                    textNotFound: qsTr("Add apps to bypass speed restricionts. Data will appear.")
                    auxTextNotFound: qsTr("Unrestricted downloads? <a href=\"#\"> Add App </a>")
                    onLinkActivatedAction: fileDialog.open()
                }

                ColumnLayout {
                    id: tableBlock
                    objectName: "tableBlock"
                    visible: tableView.rows > 0
                    anchors.fill: parent
                    anchors.topMargin: 20
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    anchors.bottomMargin: 0
                    onWidthChanged: tableView.forceLayout()

                    HorizontalHeaderView {
                        id: control
                        objectName: "headerView"
                        syncView: tableView
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                        boundsBehavior: Flickable.StopAtBounds
                        visible: tableView.rows > 0
                        model: [qsTr("Application"), qsTr("Type"), qsTr("Local"), ""]

                        delegate: Rectangle {
                            id: headerCell

                            required property var modelData

                            color: "transparent"
                            implicitWidth: headerLabel.implicitWidth + 16
                            implicitHeight: Math.max(control.height, headerLabel.implicitHeight + 16)

                            Label {
                                id: headerLabel
                                x: 13
                                width: headerCell.width
                                height: headerCell.height
                                text: headerCell.modelData
                                textFormat: Text.PlainText
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.bold: true
                                color: "#555C68"
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignTop
                            }

                            Rectangle {
                                id: borderBottom
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: "#242933"
                            }
                        }
                    }

                    TableView {
                        id: tableView
                        objectName: "tableView"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        pointerNavigationEnabled: false
                        columnWidthProvider: column => column === 3
                                             ? 48 : (tableBlock.width - 48 - tableBlock.spacing) / 3

                        ScrollBar.vertical: ScrollBar {
                            id: verticalScrollBar
                            objectName: "verticalScrollBar"
                            policy: tableView.contentHeight > tableView.height ? ScrollBar.AlwaysOn
                                                                                : ScrollBar.AlwaysOff
                        }

                        model: TableModel {
                            TableModelColumn { display: "name" }
                            TableModelColumn { display: "type" }
                            TableModelColumn { display: "path" }
                            TableModelColumn { display: "dummy" }

                            rows: TrafficShaperController.exceptions
                        }

                        delegate: DelegateChooser {
                            DelegateChoice {
                                column: 3

                                delegate: Rectangle {
                                    id: removeCell

                                    required property int row

                                    color: "transparent"

                                    Text {
                                        objectName: "removeGlyph"
                                        y: 10
                                        text: "\uf1f8"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 20 * main.resizeAspectRatio
                                        color: "#EBECED"

                                        MouseArea {
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: TrafficShaperController.removeException(removeCell.row)
                                        }
                                    }
                                }
                            }

                            DelegateChoice {
                                delegate: ItemDelegate {
                                    id: itemDelegateTableView

                                    // (`display` is the button's own property.)
                                    required property var model

                                    enabled: false

                                    // Names and paths are shown as typed.
                                    contentItem: Text {
                                        objectName: "cellText"
                                        text: itemDelegateTableView.model.display
                                        textFormat: Text.PlainText
                                        font.family: "Ubuntu"
                                        font.pixelSize: 12
                                        color: "#C6C8CB"
                                        verticalAlignment: Text.AlignVCenter
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ModalComponent {
        id: clearDialog
        objectName: "clearDialog"
        headerText: qsTr("Clear Exceptions")
        bodyText: qsTr("Are you sure you want to clear all exceptions?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        // Takes the keyboard when it opens, so that Escape closes it.
        focus: true
        onOpenedChanged: main.overlay = clearDialog.opened
        onLeftButtonClicked: clearDialog.close()
        onRightButtonClicked: {
            root.clearAll()
            clearDialog.close()
        }
    }
}
