import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The interface-language drop-down. It opens on the language in effect and
// switches the interface through AppController.applicationLanguage when
// another row is picked, confirming with the "Language changed" snackbar in
// the new language. A language whose translation does not load leaves the
// language unchanged: the box then returns to the language in effect and
// shows no notice.
ComboBox {
    id: root

    property bool initialized: false
    property string comboboxColor: "#191D24"

    height: 48
    width: 129
    textRole: "description"
    valueRole: "acronym"

    model: ListModel {
        ListElement { acronym: "en_US"; description: "English (EN-US)"; countryCode: "US" }
        ListElement { acronym: "pt_BR"; description: "Português (PT-BR)"; countryCode: "BR" }
        ListElement { acronym: "es_ES"; description: "Español (ES-ES)"; countryCode: "ES" }
        ListElement { acronym: "ru_RU"; description: "Русский (RU-RU)"; countryCode: "RU" }
        ListElement { acronym: "zh_CN"; description: "中文 - 简体 (ZH-CN)"; countryCode: "CN" }
        ListElement { acronym: "zh_TW"; description: "中文 - 繁體 (ZH-TW)"; countryCode: "TW" }
        ListElement { acronym: "vi_VN"; description: "Tiếng Việt (VI-VN)"; countryCode: "VN" }
    }

    QtObject {
        id: internal

        // Set while the box returns to the language in effect after a
        // failed switch, so that the return writes nothing.
        property bool restoring: false

        function rowOf(code) {
            for (let i = 0; i < root.model.rowCount(); ++i) {
                if (root.model.get(i).acronym === code)
                    return i
            }
            return -1
        }
    }

    Component.onCompleted: {
        const default_lang = AppController.applicationLanguage
        initialized = true
        for (let i = 0; i < model.rowCount(); ++i) {
            if (model.get(i).acronym === default_lang) {
                currentIndex = i
                break
            }
        }
    }

    onCurrentValueChanged: {
        if (!initialized || internal.restoring)
            return
        const previous = AppController.applicationLanguage
        if (previous === currentValue)
            return
        const failuresBefore = AppController.settingWriteFailures
        AppController.applicationLanguage = currentValue
        if (AppController.applicationLanguage !== currentValue) {
            internal.restoring = true
            currentIndex = Math.max(internal.rowOf(AppController.applicationLanguage), 0)
            internal.restoring = false
            return
        }
        // Shown in the new language but not stored: the window has said so.
        if (AppController.settingWriteFailures !== failuresBefore)
            return
        if (main.isSnackBarComponentVisible)
            main.isSnackBarComponentVisible = false
        main.showToast(qsTr("Language changed"), "success", 4, true)
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    delegate: ItemDelegate {
        id: row

        required property var model
        required property int index

        width: root.width

        contentItem: RowLayout {
            anchors.centerIn: parent
            spacing: 10

            Text {
                text: row.model.description
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.pixelSize: 14
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "checkMark"
                text: "\uf00c"
                color: "#E0E1E2"
                font.family: main.fontAwesome
                font.pixelSize: 20
                Layout.alignment: Qt.AlignVCenter
                visible: row.model.acronym === AppController.applicationLanguage
            }
        }

        background: Rectangle {
            width: parent.width
            height: parent.height
            color: root.highlightedIndex === row.index ? "#242933" : "#191D24"
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    indicator: Text {
        text: "\uf078"
        color: "#E0E1E2"
        font.family: main.fontAwesome
        font.pixelSize: 20
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
    }

    contentItem: Text {
        anchors.fill: parent
        anchors.leftMargin: 14
        text: root.displayText
        color: "#E0E1E2"
        font.family: "Ubuntu"
        font.pixelSize: 14
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 102
        implicitHeight: parent.height
        radius: 5
        color: root.down ? Qt.darker(root.comboboxColor, 1.2) : root.comboboxColor
        layer.enabled: root.hovered || root.down
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            interactive: false
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "#F3F4F5"
            radius: 5
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}
