import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Basic
import corvane

// The second tab of the PC-boost page: the RAM status card and the allow
// list, or, where the cleaner cannot run, the blocked card whose link opens
// the error modal. It alone refreshes the memory figures, once a second.
// Names and paths of the allow list come from executables: shown as plain
// text, escaped where a text is rich.
Item {
    id: ramCleanerTab

    property bool isCleaning: false

    // Blocked, the tab is as tall as its card: the stack's own implicit
    // height is made from this one, so reading it back would loop.
    implicitHeight: RamOptimizer.isAvailable() ? mainColumn.implicitHeight : blockedCard.height

    Component.onCompleted: {
        if (!RamOptimizer.isAvailable())
            AppController.track("ram_cleaner_error_displayed")
    }

    // No statistics for a window nobody can see (hidden in the tray).
    Timer {
        id: refreshTimer
        interval: 1000
        repeat: true
        running: UserActivity.shown
        onTriggered: {
            if (RamOptimizer.isAvailable())
                RamOptimizer.updateStats()
        }
    }

    Popup {
        id: ramCleanerPopup
        objectName: "ramCleanerPopup"
        x: ramStatusCard.x
        y: ramStatusCard.y
        width: ramStatusCard.width
        height: ramStatusCard.height
        closePolicy: Popup.NoAutoClose
        visible: ramCleanerTab.isCleaning
        padding: 0

        background: RamStatusCard {
            objectName: "popupStatusCard"
        }
    }

    Rectangle {
        id: blockedCard
        objectName: "blockedCard"
        width: parent.width
        height: 492
        color: "#111317"
        radius: 8
        visible: !RamOptimizer.isAvailable()

        EmptyStateComponent {
            objectName: "blockedState"
            anchors.centerIn: parent
            width: parent.width - 48
            iconSource: "\uf05e"
            noResultText: qsTr("This feature is blocked on your system")
            textNotFound: qsTr("Corvane couldn't access the system resources needed to run it.")
            auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
            onLinkActivatedAction: {
                AppController.track("ram_cleaner_error_info_click")
                modalRamCleaner.active = true
            }
        }
    }

    Column {
        id: mainColumn
        objectName: "mainColumn"
        anchors.fill: parent
        spacing: 24
        visible: RamOptimizer.isAvailable()

        RamStatusCard {
            id: ramStatusCard
            objectName: "ramStatusCard"
            width: mainColumn.width
            height: 188
        }

        Rectangle {
            id: allowListCard
            objectName: "allowListCard"
            width: mainColumn.width
            height: RamOptimizer.exceptions.length > 0 ? allowListColumn.implicitHeight + 48 : 328
            color: "#111317"
            radius: 8

            ColumnLayout {
                id: allowListColumn
                anchors.fill: parent
                anchors.margins: 24
                spacing: 24

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    spacing: 16

                    Text {
                        text: qsTr("Allow list")
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: "#EBECED"
                    }

                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        color: "#232529"
                    }

                    Text {
                        text: qsTr("Don't clean these apps")
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 400
                        color: "#878D97"
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    Button {
                        id: addAppButton
                        objectName: "addAppButton"
                        Layout.preferredWidth: addAppButtonContent.implicitWidth + 28
                        Layout.preferredHeight: 44

                        contentItem: Item {
                            implicitWidth: addAppButtonContent.implicitWidth
                            implicitHeight: addAppButtonContent.implicitHeight

                            RowLayout {
                                id: addAppButtonContent
                                anchors.centerIn: parent
                                spacing: 8

                                Text {
                                    text: "\uf067"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    color: "#EBECED"
                                    Layout.alignment: Qt.AlignCenter
                                }

                                Text {
                                    text: qsTr("Add App")
                                    font.family: "Ubuntu"
                                    font.pixelSize: 16
                                    font.weight: 700
                                    color: "#EBECED"
                                    Layout.alignment: Qt.AlignCenter
                                }
                            }
                        }

                        background: Rectangle {
                            objectName: "addAppBackground"
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            color: addAppButtonHoverHandler.hovered ? "#191D24" : "transparent"
                        }

                        HoverHandler {
                            id: addAppButtonHoverHandler
                            cursorShape: Qt.PointingHandCursor
                        }

                        onClicked: addAppDrawer.active = true
                    }
                }

                EmptyStateComponent {
                    objectName: "emptyAllowList"
                    Layout.fillWidth: true
                    visible: RamOptimizer.exceptions.length === 0
                    iconSource: "\uf129"
                    noResultText: qsTr("No exceptions added")
                    textNotFound: qsTr("Keep your essential apps untouched")
                    auxTextNotFound: qsTr("Prefer not to clean a specific app? <a href='#'>Add app</a>")
                    onLinkActivatedAction: addAppDrawer.active = true
                }

                Column {
                    id: tableHeader
                    objectName: "tableHeader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0
                    visible: RamOptimizer.exceptions.length > 0

                    Row {
                        width: tableHeader.width
                        height: 48

                        Item {
                            width: 414
                            height: parent.height
                            Text {
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Application")
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 500
                                color: "#878D97"
                            }
                        }
                        Item {
                            width: tableHeader.width - 414 - 24
                            height: parent.height
                            Text {
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Local")
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 500
                                color: "#878D97"
                            }
                        }
                        Item {
                            width: 24
                            height: parent.height
                        }
                    }

                    Rectangle {
                        width: tableHeader.width
                        height: 1
                        color: "#242933"
                    }

                    Repeater {
                        objectName: "allowListRows"
                        model: RamOptimizer.exceptions

                        delegate: Row {
                            id: entryRow

                            required property var modelData
                            property var itemData: modelData

                            objectName: "allowListRow"
                            width: tableHeader.width
                            height: 48

                            Item {
                                width: 414
                                height: parent.height

                                RowLayout {
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8

                                    Image {
                                        source: entryRow.itemData.icon
                                        fillMode: Image.PreserveAspectFit
                                        sourceSize: Qt.size(20, 20)
                                        Layout.preferredWidth: 20
                                        Layout.preferredHeight: 20
                                    }

                                    Text {
                                        objectName: "nameText"
                                        text: entryRow.itemData.name
                                        textFormat: Text.PlainText
                                        font.family: "Ubuntu"
                                        font.pixelSize: 12
                                        font.weight: 400
                                        color: "#EBECED"
                                        elide: Text.ElideRight
                                        Layout.fillWidth: true
                                    }
                                }
                            }

                            Item {
                                width: tableHeader.width - 414 - 24
                                height: parent.height

                                Text {
                                    objectName: "pathText"
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entryRow.itemData.path
                                    textFormat: Text.PlainText
                                    font.family: "Ubuntu"
                                    font.pixelSize: 12
                                    font.weight: 400
                                    color: "#EBECED"
                                    elide: Text.ElideRight
                                }
                            }

                            Item {
                                width: 24
                                height: parent.height

                                Button {
                                    id: deleteButton
                                    objectName: "deleteButton"
                                    anchors.centerIn: parent
                                    width: 24
                                    height: 24
                                    padding: 0

                                    contentItem: Text {
                                        objectName: "deleteGlyph"
                                        text: "\uf1f8"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 14
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: deleteButtonHoverHandler.hovered ? "#EBECED" : "#878D97"
                                    }

                                    background: Rectangle {
                                        color: "transparent"
                                    }

                                    HoverHandler {
                                        id: deleteButtonHoverHandler
                                        cursorShape: Qt.PointingHandCursor
                                    }

                                    onClicked: {
                                        main.showToast(qsTr("Allow list updated!"), "success", 5, true, "",
                                                       qsTr("%1 was removed.").arg(Scripts.escapeText(entryRow.itemData.name)))
                                        RamOptimizer.removeExceptions([entryRow.itemData.path])
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
