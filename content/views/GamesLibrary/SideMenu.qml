import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The library's category menu. It keeps no state: the category in force is
// the `category` of the page's `appsModel`, which it reads and writes; the
// entry of that category is drawn in red. Choosing a category records an
// analytics event and rebuilds the letter positions of the page's index;
// whenever the category ends up empty the search filter is cleared too.
ListView {
    id: menuList
    objectName: "menuList"

    // Clicking the category in force goes back to all apps.
    function select(key) {
        if (appsModel.category === key) {
            appsModel.category = ""
            appsModel.updateAlphabeticalIndexes()
        } else {
            appsModel.category = key
            AppController.track("category_clicked", { app_category: key === "" ? "all" : key })
            appsModel.updateAlphabeticalIndexes()
        }
        if (appsModel.category === "")
            appsModel.filter = ""
    }

    height: contentHeight
    Layout.preferredHeight: contentHeight
    clip: true
    interactive: false

    model: ListModel {
        ListElement { section: QT_TR_NOOP("Programs"); option: QT_TR_NOOP("All"); key: "" }
        ListElement { section: QT_TR_NOOP("Programs"); option: QT_TR_NOOP("Games"); key: "game" }
        ListElement { section: QT_TR_NOOP("Programs"); option: QT_TR_NOOP("Browser"); key: "browser" }
        ListElement { section: QT_TR_NOOP("Programs"); option: QT_TR_NOOP("Voice"); key: "voice" }
        ListElement { section: QT_TR_NOOP("Programs"); option: QT_TR_NOOP("Launcher"); key: "launcher" }
        ListElement { section: QT_TR_NOOP("Programs"); option: QT_TR_NOOP("Streaming"); key: "streaming" }
        ListElement { section: QT_TR_NOOP("Programs"); option: QT_TR_NOOP("Emulator"); key: "emulator" }
    }

    section.property: "section"
    section.delegate: Rectangle {
        required property string section

        width: menuList.width
        height: 44
        color: "transparent"

        Text {
            objectName: "sectionText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr(parent.section)
            font.bold: true
            color: "#EBECED"
            font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
        }
    }

    delegate: Rectangle {
        id: recText
        objectName: "recText_" + key

        required property string option
        required property string key

        width: 145 * resizeAspectRatio
        height: 40 * resizeAspectRatio
        radius: 4 * resizeAspectRatio
        color: filterMouseArea.containsMouse ? Qt.rgba(0x55 / 255, 0x5C / 255, 0x68 / 255, 0.1) : "transparent"

        Text {
            id: optionText
            objectName: "optionText"
            text: qsTr(recText.option)
            leftPadding: 10
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            color: recText.key === appsModel.category ? "#EC4046" : "#555C68"
        }

        MouseArea {
            id: filterMouseArea
            objectName: "filterMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            preventStealing: true
            onClicked: menuList.select(recText.key)
        }
    }
}
