import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The general settings: a usage card (language, window size, six switches
// and hardware monitoring) and a route card (accuracy, ping protocols, five
// switches, the packet redirection method and the Windows network reset).
// Each card's "Restore default" asks first and then resets its settings;
// the network reset asks first and then hands over to the controller,
// whose progress the main window shows; the page's snack bar follows its
// end. Opened with `scrollToPacketsRedirection`, the page glides once to
// its bottom.
Corvane_Page {
    id: generalSettingsScreen

    property var controller: GeneralSettingsController
    property bool scrollToPacketsRedirection: false
    // A network reset asked for here and not ended yet: its snack bar waits
    // for the controller's word that the commands have run, as the window's
    // status dialog does.
    property bool networkResetPending: false

    // The usage card's switch rows, in order.
    readonly property var usageSettings: [
        { text: qsTr("Start automatically with Windows"),
          auxText: qsTr("Corvane will start automatically with Windows"),
          key: "startAutomatically", isToggle: true, checkPermission: true, restartComputer: false,
          mixpanelEvent: "toggle_start_with_windows" },
        { text: qsTr("Activate when starting Corvane"),
          auxText: qsTr("Corvane will be activated automatically when started"),
          key: "activateWhenStart", isToggle: true, checkPermission: true, restartComputer: false,
          mixpanelEvent: "toggle_activate_on_corvane" },
        { text: qsTr("Minimize Corvane to tray on close"),
          auxText: qsTr("When I click close, Corvane will be running in the background in the tray"),
          key: "minimizeCorvane", isToggle: true, checkPermission: true, restartComputer: false,
          mixpanelEvent: "toggle_minimize_to_tray" },
        { text: qsTr("Display a notification when an application is connected via Corvane"),
          auxText: qsTr("When an application, which has an active route in Corvane, is started, a notification will be displayed via Windows"),
          key: "displayNotification", isToggle: true, checkPermission: true, restartComputer: false,
          mixpanelEvent: "toggle_notification_on_application" },
        { text: qsTr("Hot Keys"),
          auxText: qsTr("Decreases response time between keyboard keys through operating system settings."),
          key: "quickKeys", isToggle: true, checkPermission: true, restartComputer: false,
          mixpanelEvent: "toggle_keyboard_response" },
        { text: qsTr("Shortcut to stop all connections"),
          auxText: qsTr("When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted"),
          key: "hotkeyToStop", isToggle: true, checkPermission: true, restartComputer: false,
          mixpanelEvent: "toggle_shortcut_stop_connections" }
    ]

    // The keys of a card's switch rows: the usage list, or the route
    // card's list model.
    function switchKeys(usage) {
        const keys = []
        if (usage) {
            for (const entry of generalSettingsScreen.usageSettings)
                keys.push(entry.key)
        } else {
            const model = routeSettingsRepeater.model
            for (let i = 0; i < model.count; ++i)
                keys.push(model.get(i).key)
        }
        return keys
    }

    // Resets one card's settings: the route choices at once, each switch
    // through a background write whose spinner the dialog's footer carries.
    function restoreDefaults(usage, dialog) {
        if (!usage) {
            GeneralSettingsController.accuracyInRoute = undefined
            GeneralSettingsController.upperProtocolForRoutes = undefined
            GeneralSettingsController.lowerProtocolForRoutes = undefined
        }
        const handler = dialog.footerRectangle.asyncChangeHandler
        for (const key of switchKeys(usage)) {
            handler.loadIndicator.visible = true
            handler.propertyVar = key
            GeneralSettingsController.asyncSetProperty(key, undefined, dialog.footerRectangle)
        }
        main.showToast(qsTr("Settings restored!"), "success", 5, true, "",
                       usage ? qsTr("Usage settings have been restored to default.")
                             : qsTr("Route settings have been restored to default."))
    }

    function openRestoreDialog(usage) {
        modalRestoreDefaultSettings.isUsageSettings = usage
        modalRestoreDefaultSettings.active = true
    }

    title: qsTr("General Settings")
    headerImage: "GeneralSettings.png"
    scrollEnabled: true

    Connections {
        target: GeneralSettingsController
        enabled: generalSettingsScreen.networkResetPending

        function onNetworkResetSuccess() {
            generalSettingsScreen.networkResetPending = false
            main.showToast(qsTr("Settings reset!"), "success", 5, true, "",
                           qsTr("Route settings have been restored to default."))
        }

        function onNetworkResetError(error) {
            generalSettingsScreen.networkResetPending = false
        }
    }

    Component.onCompleted: {
        if (generalSettingsScreen.scrollToPacketsRedirection)
            Qt.callLater(() => scrollTimer.start())
    }

    content: ColumnLayout {
        id: contentColumn
        objectName: "contentColumn"
        width: parent.width
        spacing: 32

        Rectangle {
            id: firstContentRect
            objectName: "firstContentRect"
            Layout.fillWidth: true
            Layout.preferredHeight: usageSettingsColumn.implicitHeight
            color: "#111317"
            radius: 8

            ColumnLayout {
                id: usageSettingsColumn
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96

                    CardTitle {
                        text: qsTr("Usage settings")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    CardButton {
                        id: buttonResetConfigs
                        objectName: "buttonResetConfigs"
                        label: qsTr("Restore default")
                        onClicked: generalSettingsScreen.openRestoreDialog(true)
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    Layout.maximumHeight: 96

                    RowTitle {
                        text: qsTr("Interface Language")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ComboBoxLocale {
                        id: languageComboBox
                        objectName: "languageComboBox"
                        Layout.preferredWidth: 292 * resizeAspectRatio
                        Layout.preferredHeight: 48
                        Layout.alignment: Qt.AlignVCenter
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    Layout.maximumHeight: 96

                    RowTitle {
                        text: qsTr("Window Size")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ComboBoxWindowSize {
                        id: windowSizeComboBox
                        objectName: "windowSizeComboBox"
                        Layout.preferredWidth: 292 * resizeAspectRatio
                        Layout.preferredHeight: 48
                        Layout.alignment: Qt.AlignVCenter
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                Repeater {
                    id: usageSettingsRepeater
                    objectName: "usageSettingsRepeater"
                    model: generalSettingsScreen.usageSettings

                    delegate: Corvane_ConfigLine {
                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredHeight: 96
                        title: modelData.text
                        // Without a tray, close quits whatever the switch says.
                        auxText: modelData.key === "minimizeCorvane" && !main.trayAvailable
                                 ? qsTr("No system tray on this desktop: closing the window quits Corvane")
                                 : modelData.auxText
                        isToggle: modelData.isToggle
                        key: modelData.key
                        checkPermission: modelData.checkPermission
                        restartComputer: modelData.restartComputer
                        isLastItem: modelData.key === "hotkeyToStop"
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                RowLayout {
                    id: sysMonRowLayout
                    objectName: "sysMonRowLayout"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96
                    // As the setting rows above it, so the texts line up.
                    spacing: 10

                    ToggleSwitch {
                        id: sysMonToggleSwitch
                        objectName: "sysMonToggleSwitch"
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 24
                        checked: SysMonController.enabled
                        onChange: {
                            SysMonController.enabled = sysMonToggleSwitch.checked
                            AppController.track("toggle_hardware_monitoring",
                                                { state: sysMonToggleSwitch.checked ? "enabled" : "disabled" })
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 5

                        Text {
                            id: titleText
                            objectName: "sysMonTitleText"
                            Layout.fillWidth: true
                            text: qsTr("Hardware data monitoring")
                            elide: Text.ElideRight
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.bold: true
                        }

                        Text {
                            id: auxText
                            Layout.fillWidth: true
                            text: qsTr("Tracks your system's CPU, GPU and RAM performance in real-time. If disabled, you won't be able to use the overlay feature.")
                            wrapMode: Text.WordWrap
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.bold: true
                        }
                    }
                }
            }
        }

        Rectangle {
            id: secondContentRect
            objectName: "secondContentRect"
            Layout.fillWidth: true
            Layout.preferredHeight: routeSettingsColumn.implicitHeight
            color: "#111317"
            radius: 8

            ColumnLayout {
                id: routeSettingsColumn
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96

                    CardTitle {
                        text: qsTr("Route settings")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    CardButton {
                        id: buttonResetNetworkConfigs
                        objectName: "buttonResetNetworkConfigs"
                        label: qsTr("Restore default")
                        onClicked: generalSettingsScreen.openRestoreDialog(false)
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    Layout.maximumHeight: 96

                    RowTitle {
                        text: qsTr("Accuracy in route optimization")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ChoiceBox {
                        id: accuracyComboBox
                        objectName: "accuracyComboBox"
                        model: [{ id: "low", label: qsTr("Low") },
                                { id: "medium", label: qsTr("Medium") },
                                { id: "high", label: qsTr("High") }]
                        selectedId: GeneralSettingsController !== null ? GeneralSettingsController.accuracyInRoute : ""
                        onPicked: value => GeneralSettingsController.accuracyInRoute = value
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    Layout.maximumHeight: 96
                    spacing: 24

                    RowTitle {
                        text: qsTr("Protocols for routes analysis")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ChoiceBox {
                        id: protocolComboBox
                        objectName: "protocolComboBox"
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        topText: qsTr("Network protocol")
                        model: [{ id: "auto", label: qsTr("Automatic") },
                                { id: "icmp", label: qsTr("ICMP") },
                                { id: "tcp", label: qsTr("TCP") },
                                { id: "udp", label: qsTr("UDP") },
                                { id: "tcp_udp", label: qsTr("UDP/TCP") }]
                        selectedId: GeneralSettingsController !== null
                                    ? GeneralSettingsController.upperProtocolForRoutes : ""
                        onPicked: value => {
                            GeneralSettingsController.upperProtocolForRoutes = value
                            AppController.track("routes_check", { method: value })
                        }
                    }

                    ChoiceBox {
                        id: ipVersionComboBox
                        objectName: "ipVersionComboBox"
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                        topText: qsTr("IP version")
                        model: [{ id: "auto", label: qsTr("Automatic") },
                                { id: "ipv4", label: qsTr("IPv4") },
                                { id: "ipv4_and_ipv6", label: qsTr("IPv4/IPv6") }]
                        selectedId: GeneralSettingsController !== null
                                    ? GeneralSettingsController.lowerProtocolForRoutes : ""
                        onPicked: value => GeneralSettingsController.lowerProtocolForRoutes = value
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                Repeater {
                    id: routeSettingsRepeater
                    objectName: "routeSettingsRepeater"

                    model: ListModel {
                        ListElement {
                            text: qsTr("Real-time optimization")
                            auxText: qsTr("Calculates in real time which are the best routes for your connection. Ensures that the best route is being used")
                            isToggle: true
                            key: "realTimeOptimization"
                            checkPermission: true
                            restartComputer: false
                        }
                        ListElement {
                            text: qsTr("Smart optimization")
                            auxText: qsTr("Analyze only the routes that can be efficient for your connection")
                            isToggle: true
                            key: "smartOptimization"
                            checkPermission: true
                            restartComputer: false
                        }
                        ListElement {
                            text: qsTr("Enable high priority QoS")
                            auxText: qsTr("By activating QoS, applications that are using Corvane will have better performance due to traffic control")
                            isToggle: true
                            key: "enableHighPriorityQoS"
                            checkPermission: true
                            restartComputer: false
                        }
                        ListElement {
                            text: qsTr("Allow dual routes")
                            auxText: qsTr("Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information")
                            isToggle: true
                            key: "allowDualRoutes"
                            checkPermission: true
                            restartComputer: false
                        }
                        ListElement {
                            text: qsTr("Enable high UDP ports")
                            auxText: qsTr("Use high UDP ports, useful in NAT/Firewall environments")
                            isToggle: true
                            key: "enableHighUdpPorts"
                            checkPermission: true
                            restartComputer: false
                        }
                    }

                    // A list model of several roles offers no `modelData`:
                    // each row takes the roles by name.
                    delegate: Corvane_ConfigLine {
                        required property string text
                        required auxText
                        required isToggle
                        required key
                        required checkPermission
                        required restartComputer

                        Layout.fillWidth: true
                        Layout.preferredHeight: 96
                        title: text
                        isLastItem: false
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    Layout.maximumHeight: 96

                    RowTitle {
                        text: qsTr("Packets redirection method")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ChoiceBox {
                        id: packetsComboBox
                        objectName: "packetsComboBox"

                        property var redirectionMethodsModel: [
                            { id: "auto", label: qsTr("Automatic (Recommended)") },
                            { id: "winpkf", label: qsTr("Legacy - NDIS") },
                            { id: "nfsdk", label: qsTr("Beta - WFP") }
                        ]

                        // The Russian labels need a little more room in the
                        // small window.
                        Layout.preferredWidth: 292 * (AppController.applicationLanguage === "ru_RU"
                                                      && resizeAspectRatio < 1
                                                      ? resizeAspectRatio + 0.02 : resizeAspectRatio)
                        model: redirectionMethodsModel
                        // A method the controller refuses (its driver is not
                        // there) leaves the setting, and so the box, as it was.
                        selectedId: GeneralSettingsController !== null
                                    ? GeneralSettingsController.packetRedirectionMethod : "auto"
                        onPicked: value => {
                            GeneralSettingsController.packetRedirectionMethod = value
                            AppController.track("settings_routes_pktsredir", { method: value })
                        }
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    Layout.maximumHeight: 96

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 5

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Windows network settings")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.bold: true
                        }

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("This option resets Network Shell and IPConfig settings back to default.")
                            elide: Text.ElideRight
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.bold: true
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    CardButton {
                        id: rowResetNetworkButton
                        objectName: "rowResetNetworkButton"
                        label: qsTr("Reset network settings")
                        onClicked: modalResetNetworkSettings.active = true
                    }
                }
            }
        }
    }

    component CardTitle: Text {
        Layout.alignment: Qt.AlignVCenter
        color: "#FFFFFF"
        font.pixelSize: 18
        font.weight: 600
    }

    component RowTitle: Text {
        Layout.alignment: Qt.AlignVCenter
        wrapMode: Text.WordWrap
        color: "#FFFFFF"
        font.family: "Ubuntu"
        font.pixelSize: 16
        font.styleName: "Bold"
    }

    component CardButton: Button {
        id: cardButton

        property string label: ""

        Layout.preferredWidth: buttonText.implicitWidth + 28
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignVCenter

        background: Rectangle {
            color: "transparent"
            radius: 4
            border.color: "#313741"
        }

        contentItem: Text {
            id: buttonText
            text: cardButton.label
            color: "#FFFFFF"
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    // A choice whose rows carry a text code (`id`) and its label.
    component ChoiceBox: ComboBoxComponent {
        Layout.preferredWidth: 292 * resizeAspectRatio
        Layout.preferredHeight: 48
        Layout.alignment: Qt.AlignVCenter
        textRole: "label"
        valueRole: "id"
        checkedColor: "#191D24"
    }

    Timer {
        id: scrollTimer
        objectName: "scrollTimer"
        interval: 500
        repeat: false
        running: false
        onTriggered: {
            scrollAnimation.to = generalSettingsScreen.flickable.contentHeight
                    - generalSettingsScreen.flickable.height
            scrollAnimation.start()
        }
    }

    NumberAnimation {
        id: scrollAnimation
        objectName: "scrollAnimation"
        target: generalSettingsScreen.flickable
        property: "contentY"
        duration: 600
        easing.type: Easing.InOutQuad
    }

    Loader {
        id: modalRestoreDefaultSettings
        objectName: "modalRestoreDefaultSettings"

        property bool isUsageSettings: true
        property string settingType: isUsageSettings ? qsTr("usage") : qsTr("route")

        active: false
        visible: active

        sourceComponent: ModalComponent {
            id: dialogSettings
            objectName: "dialogSettings"
            headerText: qsTr("Restore %1 settings").arg(modalRestoreDefaultSettings.settingType)
            bodyText: qsTr("Are you sure you want to restore the %1 settings?").arg(
                          modalRestoreDefaultSettings.settingType)
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, restore")
            width: 500
            Component.onCompleted: dialogSettings.open()
            onOpenedChanged: main.overlay = dialogSettings.opened
            onClosed: modalRestoreDefaultSettings.active = false
            onLeftButtonClicked: dialogSettings.close()
            onRightButtonClicked: {
                generalSettingsScreen.restoreDefaults(modalRestoreDefaultSettings.isUsageSettings, dialogSettings)
                dialogSettings.close()
            }
        }
    }

    Loader {
        id: modalResetNetworkSettings
        objectName: "modalResetNetworkSettings"
        active: false
        visible: active

        sourceComponent: ModalComponent {
            id: dialogNetwork
            objectName: "dialogNetwork"
            headerText: qsTr("Reset network settings")
            bodyText: qsTr("Your internet connection will be temporarily restarted to apply these changes. ")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            width: 500
            isLeftButtonFocused: false
            focus: true
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: dialogNetwork.open()
            onOpenedChanged: main.overlay = dialogNetwork.opened
            onClosed: modalResetNetworkSettings.active = false
            onLeftButtonClicked: dialogNetwork.close()
            onRightButtonClicked: {
                dialogNetwork.close()
                AppController.track("reset_network_click")
                generalSettingsScreen.networkResetPending = true
                GeneralSettingsController.resetNetwork()
            }
        }
    }
}
