import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Qt.labs.platform as Platform
import QtQuick.Dialogs
import corvane

// The page on which the user asks for a game or program the service lacks:
// switch on the monitoring of network activity, tick the processes of the
// game in the table, name it (and its unofficial server), and save the
// request as a ZIP archive where the user chooses. The monitoring flag,
// the table and the archive belong to GameRequestController; the page
// decides when a request may be saved and proposes the file name.
Corvane_Page {
    id: root

    property bool enableButton: false

    function updateButtonEnabled() {
        root.enableButton = monitoringActivity.checked && taskTable.numCheckedItems > 0
                && textFieldOfficialName.text.length > 0
                && (!officialServerToggle.checked || textFieldUnofficialServerName.text.length > 0)
    }

    // The local path of the file a URL names; "" for a URL of another
    // scheme or host, or one that names no file.
    function localPath(url) {
        const match = /^file:(\/\/([^\/?#]*))?(\/[^?#]*)/i.exec(String(url))
        if (!match)
            return ""
        const host = match[2] || ""
        if (host !== "" && host.toLowerCase() !== "localhost")
            return ""
        let path = ""
        try {
            path = decodeURIComponent(match[3])
        } catch (error) {
            return ""
        }
        return path.endsWith("/") ? "" : path
    }

    title: qsTr("Request a new game or program")
    headerImage: "Library.png"
    scrollEnabled: false
    isSubpage: true
    headerButtons: buttonRequest

    onBackButtonClicked: pagesLoader.goBack()

    FileDialog {
        id: fileDialog
        objectName: "fileDialog"

        property string path: ""

        // "corvane_request__<year>_<month>_<day>__<local time>_<ms>", the
        // time as the locale writes it (without its time zone) with ":"
        // made "_" and AM/PM dropped.
        function getFileSaveName(when) {
            const date = when === undefined ? new Date() : when
            const format = Qt.locale().timeFormat(Locale.LongFormat).replace(/\s*\bt+\b\s*/g, " ").trim()
            const time = date.toLocaleTimeString(Qt.locale(), format).replace(/:/g, "_").replace(/AM|PM/, "")
            return "corvane_request__" + date.getFullYear() + "_" + String(date.getMonth() + 1).padStart(2, "0")
                    + "_" + String(date.getDate()).padStart(2, "0") + "__" + time + "_"
                    + String(date.getMilliseconds()).padStart(3, "0")
        }

        title: "Save request"
        acceptLabel: "Save"
        fileMode: FileDialog.SaveFile
        nameFilters: ["ZIP Files (*.zip)"]
        currentFolder: {
            const desktops = Platform.StandardPaths.standardLocations(Platform.StandardPaths.DesktopLocation)
            return desktops.length > 0 ? desktops[0] : ""
        }

        Component.onCompleted: currentFile = getFileSaveName()

        onAccepted: {
            fileDialog.path = root.localPath(fileDialog.currentFile)
            if (fileDialog.path === "")
                return
            GameRequestController.saveZip(fileDialog.path, textFieldOfficialName.text,
                                          textFieldUnofficialServerName.text)
            AppController.track("game_request_completed", {
                app_name: textFieldOfficialName.text,
                is_unofficial_game_server: officialServerToggle.checked
            })
        }
    }

    Button {
        id: buttonRequest
        objectName: "buttonRequest"
        width: buttonText.implicitWidth + 28
        height: 44
        anchors.right: parent ? parent.right : undefined
        enabled: root.enableButton
        onClicked: fileDialog.open()

        HoverHandler {
            id: mouseRequest
            acceptedDevices: PointerDevice.Mouse
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: Text {
            id: buttonText
            text: qsTr("Request Game")
            color: "#EBECED"
            opacity: buttonRequest.enabled ? 1 : 0.15
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            anchors.verticalCenter: buttonRectangleRequest.verticalCenter
            font.family: "Ubuntu"
            font.weight: 600
            font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
        }

        background: Rectangle {
            id: buttonRectangleRequest
            color: buttonRequest.enabled ? "#F52929" : "#242933"
            radius: 4
            border.width: 1
            border.color: "transparent"
        }
    }

    content: ColumnLayout {
        id: requestGamePage
        objectName: "requestGamePage"
        width: parent ? parent.width : 0
        spacing: 16

        Connections {
            target: taskTable
            function onNumCheckedItemsChanged() { root.updateButtonEnabled() }
        }

        RowLayout {
            id: itemsToggle
            Layout.fillWidth: true
            Layout.preferredHeight: 32 * resizeAspectRatio
            spacing: 12 * resizeAspectRatio

            ToggleSwitch {
                id: monitoringActivity
                objectName: "monitoringActivity"
                isChecked: GameRequestController.enabled
                Layout.alignment: Qt.AlignVCenter
                onCheckedChanged: {
                    GameRequestController.enabled = checked
                    root.updateButtonEnabled()
                }
            }

            Text {
                text: qsTr("Monitor network activities to create a new game/program request")
                color: "#FFFFFF"
                font.pixelSize: 14
                font.weight: 600
                Layout.alignment: Qt.AlignVCenter
            }
        }

        RowLayout {
            id: grid
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            spacing: 16 * resizeAspectRatio

            TextField {
                id: textFieldOfficialName
                objectName: "textFieldOfficialName"
                placeholderText: qsTr("Official application name")
                placeholderTextColor: "#555C68"
                color: "#ffffff"
                verticalAlignment: TextInput.AlignVCenter
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: 14
                Layout.fillWidth: true
                Layout.fillHeight: true
                onTextChanged: root.updateButtonEnabled()

                background: Rectangle {
                    id: textFieldOfficialNameRectangle
                    color: "#191D24"
                    radius: 6
                    border.color: "#212630"
                }
            }

            ToggleSwitch {
                id: officialServerToggle
                objectName: "officialServerToggle"
                isChecked: false
                Layout.leftMargin: 10
                onCheckedChanged: {
                    textFieldUnofficialServerName.enabled = checked
                    if (!checked)
                        textFieldUnofficialServerName.text = ""
                    root.updateButtonEnabled()
                }
            }

            Text {
                id: toggleText
                text: qsTr("Unofficial server")
                color: "#FFFFFF"
                font.pixelSize: 14
                font.weight: 600
                wrapMode: Text.WordWrap
                Layout.leftMargin: -4 * resizeAspectRatio
            }

            TextField {
                id: textFieldUnofficialServerName
                objectName: "textFieldUnofficialServerName"
                placeholderText: qsTr("Unofficial Server Name")
                placeholderTextColor: enabled ? "#555C68" : "#111317"
                color: "#ffffff"
                verticalAlignment: TextInput.AlignVCenter
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: 14
                enabled: officialServerToggle.isChecked
                Layout.fillWidth: true
                Layout.fillHeight: true
                onTextChanged: root.updateButtonEnabled()

                background: Rectangle {
                    id: textFieldUnofficialServerNameRectangle
                    color: textFieldUnofficialServerName.enabled ? "#212630" : "#313741"
                    radius: 6
                    border.color: "#212630"
                }
            }
        }

        TextField {
            id: textFieldSearchGame
            objectName: "textFieldSearchGame"
            placeholderText: qsTr("Search")
            placeholderTextColor: "#555C68"
            color: "#ffffff"
            verticalAlignment: TextInput.AlignVCenter
            leftPadding: searchIconButton.width
            font.family: "Ubuntu"
            font.styleName: "Regular"
            font.pixelSize: 14
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            onTextChanged: GameRequestController.filter = text

            background: Rectangle {
                id: textFieldSearchGameRectangle
                color: "#191D24"
                radius: 6
                border.color: "#212630"
            }

            Text {
                id: searchIconButton
                text: "\uf002"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                color: "#EBECED"
                width: 40
                height: 40
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: 10 * resizeAspectRatio
                anchors.topMargin: 13 * resizeAspectRatio
            }
        }

        TasksTable {
            id: taskTable
            objectName: "taskTable"
            filter: textFieldSearchGame.text
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 344 * resizeAspectRatio
        }
    }
}
