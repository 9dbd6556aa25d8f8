import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// One card of a settings list, drawn from the list's entry (`model`, at
// `index`): a title, an optional action guarded by a confirmation (reset
// the card's settings, or clear the traffic shaper's exceptions) and the
// card's rows, taken from the template map (`view.model`) under the
// entry's `buttonToken`. The owning page names its list `view` (with the
// general settings controller as `view.controller`) and, for the traffic
// shaper card, provides `textFieldSearchDownload` and
// `textFieldSearchUpload`. The exposed child lists take the page's own
// items.
Rectangle {
    id: defaultSettingsModelDelegate

    property bool isMultiInternetToggleEnabled: false
    property var modelTemplate: view.model
    property bool needsRestart: false
    property bool isToggleVisible: true
    property bool isCheckBoxVisible: false
    property bool isLoadingConnections: false
    property var controller
    property string currentPage: ""

    property alias rowLayoutTitle: rowLayoutTitle.children
    property alias columnLayoutTitle: columnLayoutTitle.children
    property alias exceptionsRow: exceptionsRow.children
    property alias columnComboboxGeneralSettings: columnComboboxGeneralSettings.children
    property alias columnTrafficShaperSpeedLimits: columnTrafficShaperSpeedLimits.children
    property alias columnRepeaterModel: columnRepeaterModel.children
    property alias rowResetNetworkButton: rowResetNetworkButton.children

    readonly property real r: resizeAspectRatio
    readonly property var rows: modelTemplate && model.buttonToken !== undefined
                                ? (modelTemplate[model.buttonToken] || []) : []

    signal multiInternetInterfaceToggled(string key, bool value)

    // A stored combination as text: the modifiers, then the key (F1 to F35
    // by name, any other key by its character).
    function hotKeyText(v) {
        if (!v)
            return ""
        let text = ""
        if (v & Qt.ShiftModifier)
            text += "SHIFT+"
        if (v & Qt.ControlModifier)
            text += "CTRL+"
        if (v & Qt.AltModifier)
            text += "ALT+"
        if (v & Qt.MetaModifier)
            text += "WIN+"
        const key = v & 0x01FFFFFF
        if (key >= Qt.Key_F1 && key <= Qt.Key_F35)
            text += "F" + (key - Qt.Key_F1 + 1)
        else
            text += String.fromCharCode(v & 255)
        return text
    }

    function confirm() {
        if (model.page === "trafficShaper") {
            if (model.buttonToken === "clearExceptions") {
                const exceptions = TrafficShaperController.exceptions
                for (let i = 0; i < exceptions.length; ++i)
                    TrafficShaperController.removeException(0)
            } else {
                controller.downloadSpeed = undefined
                controller.uploadSpeed = undefined
                textFieldSearchDownload.text = ""
                textFieldSearchUpload.text = ""
            }
            dialog.close()
            return
        }
        const handler = dialog.footerRectangle.asyncChangeHandler
        for (let i = 0; i < rows.length; ++i) {
            handler.loadIndicator.visible = true
            handler.propertyVar = rows[i].key
            controller.asyncSetProperty(rows[i].key, undefined, dialog.footerRectangle)
            if (i + 1 === rows.length)
                dialog.close()
        }
        if (model.page === "generalSettings") {
            controller.accuracyInRoute = undefined
            controller.upperProtocolForRoutes = undefined
            controller.lowerProtocolForRoutes = undefined
        }
    }

    color: "#111317"
    radius: 5
    implicitHeight: model.height
    width: parent ? parent.width : model.width

    BlurComponent {
        id: reloadProxy
        objectName: "reloadProxy"
        statusText: qsTr("Restarting Proxy")
    }

    ColumnLayout {
        id: cardColumn
        anchors.fill: parent

        RowLayout {
            id: rowLayoutTitle
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: cardColumn.width
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 40 * defaultSettingsModelDelegate.r

            ColumnLayout {
                id: columnLayoutTitle
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    Text {
                        objectName: "cardTitle"
                        text: model.name
                        color: "#FFFFFF"
                        wrapMode: Text.WordWrap
                        font.family: "Ubuntu"
                        font.styleName: "Bold"
                        font.pixelSize: 30 * defaultSettingsModelDelegate.r
                        font.capitalization: Font.Capitalize
                        Layout.alignment: Qt.AlignLeft
                        Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                        Layout.fillWidth: true
                    }

                    Button {
                        id: titleButton
                        objectName: "titleButton"
                        text: model.buttonTitle !== undefined ? model.buttonTitle : ""
                        visible: text.length > 0
                        leftPadding: 15 * defaultSettingsModelDelegate.r
                        rightPadding: 15 * defaultSettingsModelDelegate.r
                        topPadding: 10 * defaultSettingsModelDelegate.r
                        bottomPadding: 10 * defaultSettingsModelDelegate.r
                        hoverEnabled: false
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                        font.bold: true
                        font.pointSize: 10

                        contentItem: Text {
                            text: titleButton.text
                            font: titleButton.font
                            color: "#878D97"
                        }

                        background: Rectangle {
                            color: "transparent"
                            radius: 4
                            border.width: 1
                            border.color: "#212630"
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        onClicked: dialog.open()
                    }

                    ModalComponent {
                        id: dialog
                        objectName: "dialog"
                        headerText: model.buttonToken === "clearExceptions" ? qsTr("Clear Exceptions")
                                                                           : qsTr("Reset Settings")
                        bodyText: model.buttonToken === "clearExceptions"
                                  ? qsTr(" Are you sure you want to clear those exceptions? ")
                                  : qsTr("Are you sure you want to reset the settings?")
                        buttonLeftText: qsTr("Cancel")
                        buttonRightText: qsTr("Confirm")
                        controller: defaultSettingsModelDelegate.controller
                        onOpenedChanged: main.overlay = opened
                        onLeftButtonClicked: close()
                        onRightButtonClicked: defaultSettingsModelDelegate.confirm()
                    }
                }

                RowLayout {
                    id: exceptionsRow
                    property var generalModel: model
                }

                ColumnLayout {
                    id: columnComboboxGeneralSettings
                }

                ColumnLayout {
                    id: columnTrafficShaperSpeedLimits
                }
            }
        }

        ColumnLayout {
            id: columnRepeaterModel
            property var modelColumn: model
            readonly property bool generalFirstCard: index === 0 && model.page === "generalSettings"
            Layout.preferredWidth: cardColumn.width
            Layout.preferredHeight: cardColumn.height
            Layout.topMargin: 35 * defaultSettingsModelDelegate.r

            RowLayout {
                objectName: "languageRow"
                visible: columnRepeaterModel.generalFirstCard
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 40 * defaultSettingsModelDelegate.r

                Text {
                    text: qsTr("Interface Language")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.family: "Ubuntu"
                    font.styleName: "Bold"
                    font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                    Layout.topMargin: 24 * defaultSettingsModelDelegate.r
                }

                Item { Layout.fillWidth: true }

                ComboBoxLocale {
                    id: languageComboBox
                    Layout.preferredWidth: 130
                    Layout.preferredHeight: 48
                    Layout.rightMargin: 39
                    Layout.topMargin: 24
                }
            }

            MenuSeparatorCustom {
                visible: columnRepeaterModel.generalFirstCard
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                Layout.topMargin: 20 * defaultSettingsModelDelegate.r
            }

            RowLayout {
                objectName: "windowSizeRow"
                visible: columnRepeaterModel.generalFirstCard
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 40 * defaultSettingsModelDelegate.r

                Text {
                    text: qsTr("Window Size")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.family: "Ubuntu"
                    font.styleName: "Bold"
                    font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                    Layout.topMargin: 24 * defaultSettingsModelDelegate.r
                }

                Item { Layout.fillWidth: true }

                ComboBoxWindowSize {
                    id: windowSizeComboBox
                    Layout.preferredWidth: 200 * defaultSettingsModelDelegate.r
                    Layout.preferredHeight: 48 * defaultSettingsModelDelegate.r
                    Layout.rightMargin: 39 * defaultSettingsModelDelegate.r
                    Layout.topMargin: 24 * defaultSettingsModelDelegate.r
                }
            }

            MenuSeparatorCustom {
                visible: columnRepeaterModel.generalFirstCard
                Layout.fillWidth: true
                Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                Layout.topMargin: 20 * defaultSettingsModelDelegate.r
            }

            Repeater {
                id: repeaterModel
                objectName: "repeaterModel"
                model: defaultSettingsModelDelegate.isLoadingConnections ? 0 : defaultSettingsModelDelegate.rows

                delegate: ColumnLayout {
                    id: columnRepeaterChildren

                    required property var modelData
                    required property int index
                    readonly property bool dimmed: defaultSettingsModelDelegate.currentPage === "MultiInternet"
                                                   && !checkBoxComponent.enabled
                    readonly property bool available: modelData.checkPermission === true

                    objectName: "settingRow" + index
                    height: 84
                    Layout.fillWidth: true

                    RowLayout {
                        id: rowRepeaterChildren
                        Layout.fillWidth: true
                        Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                        Layout.rightMargin: 40 * defaultSettingsModelDelegate.r

                        ToggleSwitch {
                            id: toggleSwitchSetting
                            objectName: "toggleSwitchSetting"
                            controller: defaultSettingsModelDelegate.controller
                            propertyAsyncHandler: columnRepeaterChildren.modelData.key
                            message: ""
                            visible: defaultSettingsModelDelegate.isToggleVisible
                                     && columnRepeaterChildren.modelData.isToggle === true
                            isChecked: columnRepeaterChildren.available && defaultSettingsModelDelegate.controller
                                       ? !!defaultSettingsModelDelegate.controller[columnRepeaterChildren.modelData.key]
                                       : false
                            enabled: columnRepeaterChildren.available
                            onChange: {
                                const event = columnRepeaterChildren.modelData.mixpanelEvent
                                if (event)
                                    AppController.track(event, { enabled: !toggleSwitchSetting.isChecked })
                            }
                        }

                        CheckBoxComponent {
                            id: checkBoxComponent
                            objectName: "checkBoxComponent"
                            autoToggle: false
                            enabled: defaultSettingsModelDelegate.isMultiInternetToggleEnabled
                            checked: columnRepeaterChildren.modelData.enable === true
                            visible: defaultSettingsModelDelegate.isCheckBoxVisible
                            onClickedImpl: value => {
                                checked = value
                                defaultSettingsModelDelegate.multiInternetInterfaceToggled(
                                            columnRepeaterChildren.modelData.key, value)
                            }
                        }

                        Text {
                            objectName: "rowTitle"
                            text: columnRepeaterChildren.modelData.text
                            color: "#FFFFFF"
                            wrapMode: Text.WordWrap
                            opacity: columnRepeaterChildren.dimmed ? 0.4 : 1
                            Layout.fillWidth: true
                            Layout.topMargin: 10 * defaultSettingsModelDelegate.r
                            font.family: "Ubuntu"
                            font.styleName: "Bold"
                            font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                        }

                        ComboBoxComponent {
                            id: packetsComboBox
                            objectName: "packetsComboBox"
                            property var redirectionMethodsModel: [
                                { id: "auto", label: qsTr("Automatic (Recommended)") },
                                { id: "winpkf", label: qsTr("Legacy - NDIS") },
                                { id: "nfsdk", label: qsTr("Beta - WFP") }
                            ]
                            visible: columnRepeaterChildren.modelData.key === "packetRedirectionMethod"
                            model: redirectionMethodsModel
                            textRole: "label"
                            valueRole: "id"
                            selectedId: view.controller && view.controller.packetRedirectionMethod
                                        ? view.controller.packetRedirectionMethod : "auto"
                            controller: view.controller
                            checkedColor: "#191D24"
                            topText: ""
                            Layout.minimumWidth: 150
                            Layout.preferredWidth: 10 * currentText.length
                            Layout.rightMargin: defaultSettingsModelDelegate.width / 100
                            onPicked: value => {
                                view.controller.packetRedirectionMethod = value
                                reloadProxy.open()
                                reloadProxy.close()
                                AppController.track("settings_routes_pktsredir", { method: value })
                            }
                        }

                        TextField {
                            id: hotkeyTextField
                            objectName: "hotkeyTextField"
                            property string hotKey: view.controller
                                                    ? defaultSettingsModelDelegate.hotKeyText(
                                                          view.controller.hotkeyToStopAllConnections)
                                                    : ""
                            visible: columnRepeaterChildren.modelData.key === "hotkeyToStop"
                            text: hotKey
                            placeholderText: qsTr("Select a key")
                            placeholderTextColor: "#555C68"
                            color: "#ffffff"
                            hoverEnabled: true
                            font.family: "Ubuntu"
                            font.styleName: "Regular"
                            font.pixelSize: 14
                            Layout.alignment: Qt.AlignVCenter
                            Layout.rightMargin: 10 * defaultSettingsModelDelegate.r
                            Layout.preferredHeight: 40 * defaultSettingsModelDelegate.r
                            Layout.preferredWidth: 200 * defaultSettingsModelDelegate.r

                            background: Rectangle {
                                id: textFieldSearchNavbarRectangle
                                color: "#191D24"
                                radius: 6
                                border.color: "#191D24"
                                implicitWidth: 100 * defaultSettingsModelDelegate.r
                                implicitHeight: 24 * defaultSettingsModelDelegate.r
                            }

                            Keys.onReleased: event => {
                                switch (event.key) {
                                case Qt.Key_Shift:
                                case Qt.Key_Control:
                                case Qt.Key_Alt:
                                case Qt.Key_AltGr:
                                case Qt.Key_Meta:
                                    return
                                }
                                if (event.key > 255 && (event.key < Qt.Key_F1 || event.key > Qt.Key_F35))
                                    return
                                const v = event.key | event.modifiers
                                text = defaultSettingsModelDelegate.hotKeyText(v)
                                view.controller.hotkeyToStopAllConnections = v
                            }
                        }

                        Text {
                            objectName: "exclamationMarkButton"
                            text: "\uf06a"
                            font.family: main.fontAwesome
                            font.pixelSize: 14 * defaultSettingsModelDelegate.r
                            Layout.preferredWidth: 14
                            Layout.preferredHeight: 14
                            color: !columnRepeaterChildren.available ? "#EC4046" : "#555C68"
                            visible: !columnRepeaterChildren.available
                                     || columnRepeaterChildren.modelData.restartComputer === true
                        }

                        Text {
                            objectName: "exclamationText"
                            text: !columnRepeaterChildren.available ? qsTr("Functionality unavailable")
                                                                    : qsTr("You will have to restart your computer")
                            color: "#555C68"
                            wrapMode: Text.WordWrap
                            font.family: "Ubuntu"
                            font.styleName: "Bold"
                            font.pixelSize: 12
                            Layout.alignment: Qt.AlignRight
                            Layout.rightMargin: 20 * defaultSettingsModelDelegate.r
                            visible: !columnRepeaterChildren.available
                                     || columnRepeaterChildren.modelData.restartComputer === true
                        }
                    }

                    Text {
                        objectName: "rowDescription"
                        text: defaultSettingsModelDelegate.rows[columnRepeaterChildren.index]
                              ? defaultSettingsModelDelegate.rows[columnRepeaterChildren.index].auxText || "" : ""
                        color: "#555C68"
                        wrapMode: Text.WordWrap
                        opacity: columnRepeaterChildren.dimmed ? 0.4 : 1
                        Layout.fillWidth: true
                        Layout.leftMargin: defaultSettingsModelDelegate.currentPage === "MultiInternet"
                                           ? 54 * defaultSettingsModelDelegate.r
                                           : toggleSwitchSetting.width + rowRepeaterChildren.spacing
                                             + 30 * defaultSettingsModelDelegate.r
                        Layout.bottomMargin: text.length === 0 ? 0 : 25
                        Layout.rightMargin: 40 * defaultSettingsModelDelegate.r
                        font.family: "Ubuntu"
                        font.styleName: "Bold"
                        font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.r, 14)
                    }

                    MenuSeparatorCustom {
                        objectName: "rowSeparator"
                        visible: columnRepeaterChildren.index + 1 !== defaultSettingsModelDelegate.rows.length
                                 && columnRepeaterModel.modelColumn.page !== "profile"
                        Layout.fillWidth: true
                        Layout.leftMargin: 30 * defaultSettingsModelDelegate.r
                        Layout.rightMargin: 30 * defaultSettingsModelDelegate.r
                    }
                }
            }

            RowLayout {
                id: rowResetNetworkButton
                objectName: "rowResetNetworkButton"
                visible: index === 1
                Layout.fillWidth: true
            }
        }
    }
}
