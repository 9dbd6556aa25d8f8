import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import corvane

// The drawer that adds programs to the RAM cleaner's allow list: ticked
// running programs, or programs chosen in the file dialog or dropped on the
// drop zone: executable files and Windows programs (.exe, run by Wine), by
// the path under which the process list knows them
// (ProcessPicker.executablePath). Only the active tab's selection is
// submitted. Names and paths come from executables: they are shown as
// plain text.
Popup {
    id: addAppDrawer

    property bool isRunningProcessTab: true
    property var selectedFilePaths: []
    property alias selectedFilesModel: selectedFilesModel

    function updateSelectedFilePaths() {
        const paths = []
        for (let i = 0; i < selectedFilesModel.count; ++i)
            paths.push(selectedFilesModel.get(i).filePath)
        selectedFilePaths = paths
    }

    function addPath(path) {
        if (selectedFilePaths.indexOf(path) >= 0)
            return
        selectedFilesModel.append({ filePath: path })
        updateSelectedFilePaths()
    }

    // A file from the dialog: a file that does not run is refused aloud.
    function addChosenFile(url) {
        const path = ProcessPicker.executablePath(url)
        if (path !== "") {
            addPath(path)
            return
        }
        const text = decodeURIComponent(String(url).replace(/^file:\/\//, ""))
        main.showToast(qsTr("Not a program"), "error", 5, true, "",
                       qsTr("%1 cannot be run, so it cannot go on the allow list.").arg(text))
    }

    // The card goes with its row: the drawer, not the card, finishes.
    function removeFile(index) {
        selectedFilesModel.remove(index)
        updateSelectedFilePaths()
    }

    function confirm() {
        const list = isRunningProcessTab ? ProcessPicker.getSelectedProcesses() : selectedFilePaths
        if (list.length > 0) {
            AppController.track("ram_cleaner_allow_list",
                                { selection: isRunningProcessTab ? "running_process" : "browser_file" })
            RamOptimizer.addExceptions(list)
            main.showToast(qsTr("Allow list updated!"), "success", 5, true, "",
                           qsTr("%1 %2 added in allow list.").arg(list.length)
                               .arg(list.length === 1 ? qsTr("App") : qsTr("Apps")))
        }
        addAppDrawer.close()
    }

    width: 688
    height: main.height
    x: parent ? parent.width - 688 : 0
    y: parent ? parent.y - (typeof navbarLoader !== "undefined" && navbarLoader ? navbarLoader.height : 0) : 0
    padding: 12
    // Escape reaches a popup that has the focus.
    focus: true

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: addAppDrawer.parent ? addAppDrawer.parent.width : 0
            to: addAppDrawer.parent ? addAppDrawer.parent.width - 688 : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: addAppDrawer.parent ? addAppDrawer.parent.width - 688 : 0
            to: addAppDrawer.parent ? addAppDrawer.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    Component.onCompleted: {
        const ignored = []
        for (let i = 0; i < RamOptimizer.exceptions.length; ++i)
            ignored.push(RamOptimizer.exceptions[i].path)
        ProcessPicker.startMonitor(ignored)
    }
    Component.onDestruction: ProcessPicker.stopMonitor()

    onClosed: {
        if (typeof main !== "undefined" && main && main.overlay !== undefined)
            main.overlay = false
        selectedFilePaths = []
        selectedFilesModel.clear()
    }

    ListModel {
        id: selectedFilesModel
    }

    FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        title: qsTr("Select a program")
        nameFilters: ["Programs (*)", "Windows programs (*.exe)"]
        fileMode: FileDialog.OpenFile
        onAccepted: addAppDrawer.addChosenFile(selectedFile)
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            color: "#111317"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 24

                Text {
                    text: qsTr("Add app")
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 500
                    color: "#EBECED"
                }
                Text {
                    text: qsTr("Keep your essential apps untouched")
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    color: "#878D97"
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            color: "#111317"

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                Repeater {
                    model: [qsTr("Running process"), qsTr("Browse file")]

                    delegate: Button {
                        id: tabButton

                        required property string modelData
                        required property int index
                        readonly property bool active: (index === 0) === addAppDrawer.isRunningProcessTab

                        objectName: index === 0 ? "runningTab" : "browseTab"
                        Layout.preferredHeight: 40
                        Layout.preferredWidth: tabLabel.implicitWidth + 32

                        contentItem: Text {
                            id: tabLabel
                            text: tabButton.modelData
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 500
                            color: "#EBECED"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            color: "#191D24"
                            radius: 4
                            border.color: "#22EB9C"
                            border.width: tabButton.active ? 1 : 0
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                        onClicked: addAppDrawer.isRunningProcessTab = index === 0
                    }
                }

                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
            color: "#111317"

            StackLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.bottomMargin: 24
                currentIndex: addAppDrawer.isRunningProcessTab ? 0 : 1

                Rectangle {
                    color: "transparent"
                    border.width: 1
                    border.color: "#232529"
                    radius: 8

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.topMargin: 24
                        anchors.bottomMargin: 24
                        anchors.leftMargin: 24
                        spacing: 24

                        RowLayout {
                            spacing: 8
                            Text {
                                text: qsTr("Choose from active processes")
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 500
                                color: "#EBECED"
                            }
                            Item {
                                Layout.preferredWidth: 24
                                Layout.preferredHeight: 24
                            }
                        }

                        ListView {
                            id: processListView
                            objectName: "processListView"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.rightMargin: -4
                            clip: true
                            spacing: 16
                            model: ProcessPicker.model

                            ScrollBar.vertical: ScrollBar {
                                policy: ScrollBar.AlwaysOn
                                horizontalPadding: 13
                                background: null
                                contentItem: Rectangle {
                                    implicitWidth: 8
                                    radius: 20
                                    color: processScrollHover.hovered ? "#878D97" : "#191D24"
                                    Behavior on color {
                                        ColorAnimation { duration: 150 }
                                    }
                                    HoverHandler {
                                        id: processScrollHover
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                            }

                            delegate: RowLayout {
                                id: processDelegate

                                required property int index
                                required property string name
                                required property string process
                                required property string decoration
                                required property bool checkState

                                function toggle() {
                                    processListView.model.setData(processListView.model.index(index, 0),
                                                                  !checkState, Qt.CheckStateRole)
                                }

                                objectName: "processDelegate"
                                width: processListView.width
                                height: 18
                                spacing: 8

                                Rectangle {
                                    id: checkbox
                                    objectName: "checkbox"
                                    Layout.preferredWidth: 16
                                    Layout.preferredHeight: 16
                                    radius: 4
                                    color: processDelegate.checkState ? "#4EEFB5" : "transparent"
                                    border.width: 1
                                    border.color: processDelegate.checkState ? "#4EEFB5" : "#555c68"

                                    Text {
                                        anchors.centerIn: parent
                                        visible: processDelegate.checkState
                                        text: "\uf00c"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 12
                                        color: "#000000"
                                    }
                                }
                                Item {
                                    Layout.preferredWidth: 8
                                }
                                Image {
                                    id: processIcon
                                    Layout.preferredWidth: 16
                                    Layout.preferredHeight: 16
                                    sourceSize: Qt.size(16, 16)
                                    source: processDelegate.decoration
                                }
                                Text {
                                    id: processNameText
                                    objectName: "processNameText"
                                    text: processDelegate.name
                                    textFormat: Text.PlainText
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 500
                                    color: "#EBECED"
                                }
                                Text {
                                    objectName: "processText"
                                    text: "(" + processDelegate.process + ")"
                                    textFormat: Text.PlainText
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    color: "#878D97"
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                    Layout.rightMargin: 16
                                }

                                TapHandler {
                                    onTapped: processDelegate.toggle()
                                }
                                HoverHandler {
                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    spacing: 24

                    Rectangle {
                        id: dropZone
                        objectName: "dropZone"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        color: "transparent"
                        radius: 4
                        border.width: 1
                        border.color: "#232529"

                        function unhighlight() {
                            dropZone.color = "transparent"
                            dropZone.border.color = "#232529"
                        }

                        Column {
                            anchors.centerIn: parent
                            spacing: 16

                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 40
                                height: 40
                                radius: 20
                                color: "#191D24"
                                Text {
                                    anchors.centerIn: parent
                                    text: "\ue494"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    color: "#EBECED"
                                }
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("Select a program or drag & drop it here")
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 500
                                color: "#EBECED"
                                horizontalAlignment: Text.AlignHCenter
                            }
                            Item {
                                width: 1
                                height: 8
                            }
                            Button {
                                id: browseButton
                                objectName: "browseButton"
                                anchors.horizontalCenter: parent.horizontalCenter
                                height: 40
                                width: browseLabel.implicitWidth + 28
                                contentItem: Text {
                                    id: browseLabel
                                    text: qsTr("Browse file")
                                    font.family: "Ubuntu"
                                    font.pixelSize: 16
                                    font.weight: 500
                                    color: "#EBECED"
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle {
                                    radius: 4
                                    border.width: 1
                                    border.color: "#242933"
                                    color: browseHover.hovered ? "#191D24" : "transparent"
                                }
                                HoverHandler {
                                    id: browseHover
                                    cursorShape: Qt.PointingHandCursor
                                }
                                onClicked: fileDialog.open()
                            }
                        }

                        DropArea {
                            objectName: "dropArea"
                            anchors.fill: parent
                            keys: ["text/uri-list"]

                            onEntered: drag => {
                                if (!drag.hasUrls)
                                    return
                                for (const url of drag.urls) {
                                    if (ProcessPicker.executablePath(url) !== "") {
                                        drag.accept(Qt.CopyAction)
                                        dropZone.color = "#191D24"
                                        dropZone.border.color = "#22EB9C"
                                        return
                                    }
                                }
                            }
                            onExited: dropZone.unhighlight()
                            onDropped: drop => {
                                dropZone.unhighlight()
                                if (!drop.hasUrls)
                                    return
                                for (const url of drop.urls) {
                                    const path = ProcessPicker.executablePath(url)
                                    if (path !== "")
                                        addAppDrawer.addPath(path)
                                }
                                drop.acceptProposedAction()
                            }
                        }
                    }

                    Column {
                        id: selectedFilesColumn
                        objectName: "selectedFilesColumn"
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        visible: selectedFilesModel.count > 0
                        spacing: 8

                        Repeater {
                            model: selectedFilesModel

                            delegate: Rectangle {
                                id: fileCard

                                required property int index
                                required property string filePath

                                objectName: "fileCard"
                                width: selectedFilesColumn.width
                                height: 80
                                radius: 6
                                color: "transparent"
                                border.width: 1
                                border.color: "#232529"

                                RowLayout {
                                    anchors.fill: parent
                                    anchors.margins: 16
                                    spacing: 16

                                    Image {
                                        Layout.preferredWidth: 16
                                        Layout.preferredHeight: 16
                                        sourceSize: Qt.size(16, 16)
                                        fillMode: Image.PreserveAspectFit
                                        source: fileCard.filePath !== "" ? "image://icon/" + fileCard.filePath : ""
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 4
                                        Text {
                                            objectName: "fileNameText"
                                            Layout.fillWidth: true
                                            text: fileCard.filePath.lastIndexOf("/") >= 0
                                                  ? fileCard.filePath.slice(fileCard.filePath.lastIndexOf("/") + 1)
                                                  : fileCard.filePath
                                            textFormat: Text.PlainText
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            font.weight: 500
                                            color: "#EBECED"
                                            elide: Text.ElideRight
                                        }
                                        Text {
                                            id: filePathText
                                            objectName: "filePathText"
                                            Layout.fillWidth: true
                                            text: fileCard.filePath
                                            textFormat: Text.PlainText
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            color: "#878D97"
                                            elide: Text.ElideRight
                                            HoverHandler {
                                                id: filePathHover
                                                cursorShape: Qt.PointingHandCursor
                                            }
                                            CorvaneToolTip {
                                                title: Scripts.escapeText(fileCard.filePath)
                                                visible: filePathHover.hovered && filePathText.truncated
                                            }
                                        }
                                    }
                                    Text {
                                        objectName: "removeButton"
                                        Layout.preferredWidth: 24
                                        Layout.preferredHeight: 24
                                        text: "\uf1f8"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 16
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: removeButtonMouseArea.containsMouse ? "#EBECED" : "#878D97"
                                        MouseArea {
                                            id: removeButtonMouseArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: addAppDrawer.removeFile(fileCard.index)
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.leftMargin: -12
            Layout.rightMargin: -12
            color: "#232529"
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            spacing: 16

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: cancelButton
                objectName: "cancelButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelLabel.implicitWidth + 28
                contentItem: Text {
                    id: cancelLabel
                    text: qsTr("Cancel")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 700
                    color: "#EBECED"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 4
                    color: cancelHover.hovered ? "#191D24" : "transparent"
                }
                HoverHandler {
                    id: cancelHover
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: addAppDrawer.close()
            }

            Button {
                id: confirmButton
                objectName: "confirmButton"
                enabled: addAppDrawer.isRunningProcessTab ? ProcessPicker.numSelected > 0
                                                          : addAppDrawer.selectedFilePaths.length > 0
                Layout.preferredHeight: 44
                Layout.preferredWidth: confirmLabel.implicitWidth + 28
                contentItem: Text {
                    id: confirmLabel
                    text: qsTr("Add to allow list")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 700
                    color: confirmButton.enabled ? "#EBECED" : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 4
                    color: !confirmButton.enabled ? "#242933" : confirmHover.hovered ? "#EC4046" : "#F52929"
                }
                HoverHandler {
                    id: confirmHover
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: addAppDrawer.confirm()
            }
        }
    }
}
