import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// One row of the general settings: a switch over the settings controller's
// boolean property named `key`, its title and hint, and a separator under
// it. The row of the stop-all-connections shortcut also shows the key
// combination and captures a new one from the keyboard.
//
// The page gives each row its list entry as `modelData`; a row whose entry
// names an analytics event reports each change of its switch once the row
// has settled.
ColumnLayout {
    id: configLine

    property string title: ""
    property string auxText: ""
    property bool isToggle: false
    property string key: ""
    property bool checkPermission: false
    property bool restartComputer: false
    property bool isLastItem: false

    // The label of a key combination in Qt's form (key code in the low 25
    // bits, modifier flags above): the modifiers in a fixed order, then F1
    // to F35 by number or the key's Latin-1 character.
    function hotKeyLabel(value) {
        let label = ""
        if (value & Qt.ShiftModifier)
            label += "SHIFT+"
        if (value & Qt.ControlModifier)
            label += "CTRL+"
        if (value & Qt.AltModifier)
            label += "ALT+"
        if (value & Qt.MetaModifier)
            label += "WIN+"
        const key = value & 0x1FFFFFF
        if (key >= Qt.Key_F1 && key <= Qt.Key_F35)
            return label + "F" + (key - Qt.Key_F1 + 1)
        return label + String.fromCharCode(value & 0xFF)
    }

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 10

        ToggleSwitch {
            id: toggleSwitch
            objectName: "toggleSwitch"

            // Analytics stay quiet until the row's bindings have settled.
            property bool __initialized: false

            Layout.alignment: Qt.AlignTop
            Layout.topMargin: -5
            visible: configLine.isToggle
            controller: GeneralSettingsController
            propertyAsyncHandler: configLine.key
            isChecked: configLine.checkPermission && GeneralSettingsController !== null
                       && GeneralSettingsController[configLine.key] === true
            enabled: configLine.checkPermission

            Component.onCompleted: Qt.callLater(() => toggleSwitch.__initialized = true)

            onCheckedChanged: {
                if (!toggleSwitch.__initialized)
                    return
                const event = typeof modelData === "object" && modelData !== null ? modelData.mixpanelEvent : undefined
                if (event)
                    AppController.track(event, { state: toggleSwitch.isChecked ? "enabled" : "disabled" })
            }
        }

        ColumnLayout {
            id: columnLayoutConfig
            Layout.fillWidth: true
            // Its height follows its texts as they wrap: a page that is
            // narrow for a moment while it is made (the hint wrapped a word
            // a line) must not leave the row that tall, with the hot-key
            // field pushed into the next row.
            Layout.maximumHeight: implicitHeight
            spacing: 5

            Text {
                objectName: "titleText"
                Layout.fillWidth: true
                text: configLine.title
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.bold: true
                color: "#EBECED"
            }

            Text {
                id: auxTextItem
                objectName: "auxTextItem"
                Layout.fillWidth: true
                text: configLine.auxText
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.bold: true
                color: "#878D97"
                wrapMode: Text.WordWrap
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Loader {
            id: hotKeyLoader
            objectName: "hotKeyLoader"
            active: configLine.key === "hotkeyToStop"
            visible: active
            Layout.preferredWidth: 292 * resizeAspectRatio
            Layout.preferredHeight: 48
            Layout.leftMargin: 24
            Layout.alignment: Qt.AlignVCenter

            sourceComponent: TextField {
                id: hotKeyField
                objectName: "hotKeyField"

                property string hotKey: GeneralSettingsController !== null
                                        ? configLine.hotKeyLabel(GeneralSettingsController.hotkeyToStopAllConnections)
                                        : ""

                text: hotKeyField.hotKey
                placeholderText: qsTr("Select a key")
                placeholderTextColor: "#555C68"
                hoverEnabled: true
                color: "#ffffff"
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: 14
                leftPadding: 10
                verticalAlignment: TextInput.AlignVCenter

                background: Rectangle {
                    implicitWidth: 100
                    implicitHeight: 24
                    radius: 6
                    color: "#191D24"
                    border.color: "#191D24"
                }

                // A combination is taken at the release of its main key,
                // with the modifiers held then; keys beyond Latin-1 other
                // than F1 to F35 are not taken.
                Keys.onReleased: event => {
                    const key = event.key
                    if (key === Qt.Key_Shift || key === Qt.Key_Control || key === Qt.Key_Alt
                            || key === Qt.Key_AltGr || key === Qt.Key_Meta)
                        return
                    if (key > 255 && (key < Qt.Key_F1 || key > Qt.Key_F35))
                        return
                    const value = key | event.modifiers
                    hotKeyField.text = configLine.hotKeyLabel(value)
                    GeneralSettingsController.hotkeyToStopAllConnections = value
                }
            }
        }
    }

    MenuSeparatorCustom {
        Layout.fillWidth: true
        visible: !configLine.isLastItem
    }
}
