import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The multi-internet page: switches multi internet on and off, shows the
// interfaces that reach the Internet as cards (each with its own switch and
// rank) and leads to the priorities popup. The interface list is the one
// the controller last reported: a fresh page shows none until the
// controller's next report (the page asks for one when multi internet is
// already on). Each popup and dialog is built afresh in its loader and
// destroyed once closed.
Corvane_Page {
    id: root
    objectName: "MultiInternet"

    property bool isLoadingConnections: false
    property bool multiInternetEnabled: !!(MultiInternetController && MultiInternetController.enableMultiInternet)
    // Read once: the page is built anew on each visit.
    property bool isNDISActive: AppController.getDivertDriver() === "winpkf"
    property var multiInternetListModel: []
    property bool shouldShowRefreshToast: false
    property bool isMultiInternetAvailable: AppController.isNfsdkAvailable()
    property int activeInterfaces: multiInternetListModel.filter(entry => entry.enabled === true).length

    function trackEnabledInterfacesCount() {
        if (multiInternetListModel.length > 1)
            AppController.track("multi_internet_network", { "active_networks": root.activeInterfaces })
    }

    function showSuccessToast(title, description) {
        main.showToast(title, "success", 5, true, "", description)
    }

    function stopDiscovery() {
        if (MultiInternetController && MultiInternetController.stopInterfacesDiscovery)
            MultiInternetController.stopInterfacesDiscovery()
    }

    title: qsTr("Multi Internet")
    headerImage: "MultiInternet.png"
    scrollEnabled: contentLayout.height + 24 > (root.parent ? root.parent.height : 0)
    headerButtons: headerRow
    content: contentLayout

    Component.onCompleted: {
        if (multiInternetEnabled) {
            isLoadingConnections = true
            MultiInternetController.restartInterfacesDiscovery()
        }
    }
    Component.onDestruction: stopDiscovery()

    Loader {
        id: modalPrimaryConfirmationLoader
        objectName: "modalPrimaryConfirmationLoader"
        width: parent.width
        height: parent.height
        active: false
        visible: active

        sourceComponent: ModalComponent {
            id: primaryChangedConfirmation
            objectName: "primaryChangedConfirmation"
            width: 545
            headerText: qsTr("Network priorities changed")
            bodyText: qsTr("Your internet will briefly disconnect for the changes to take effect.\nIf you choose not to apply now, the settings will take effect the next time you restart your PC.")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("I’ll do it later")
            buttonRightText: qsTr("Yes, restart connections")
            isLeftButtonFocused: false
            focus: true
            closePolicy: Popup.NoAutoClose

            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onLeftButtonClicked: {
                root.showSuccessToast(qsTr("Network priority set!"),
                                      qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
                close()
            }
            onRightButtonClicked: {
                MultiInternetController.renewIpAddresses()
                root.showSuccessToast(qsTr("Network priority set!"),
                                      qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
                close()
            }
            onClosed: {
                main.overlay = false
                modalPrimaryConfirmationLoader.active = false
            }
        }
    }

    Loader {
        id: interfacesPopupItem
        objectName: "interfacesPopupItem"
        width: parent.width
        height: parent.height
        active: false
        visible: active

        sourceComponent: InterfacesPopup {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onRequestPrimaryConfirmation: modalPrimaryConfirmationLoader.active = true
            onClosed: {
                interfacesPopupItem.active = false
                root.isLoadingConnections = false
                MultiInternetController.stopInterfacesDiscovery()
                // The confirmation keeps the cover for itself.
                if (!modalPrimaryConfirmationLoader.active)
                    main.overlay = false
            }
        }
    }

    Loader {
        id: modalMultiInternet
        objectName: "modalMultiInternet"
        anchors.centerIn: parent
        active: false
        visible: active

        sourceComponent: MultiInternetErrorModal {
            anchors.centerIn: parent
            onClosed: modalMultiInternet.active = false
        }
    }

    Connections {
        target: MultiInternetController

        function onNetworkInterfacesModelChanged(value) {
            root.multiInternetListModel = value
        }

        function onFinished() {
            root.isLoadingConnections = false
            if (root.shouldShowRefreshToast) {
                root.shouldShowRefreshToast = false
                // The list arrives before the end of the run.
                if (root.multiInternetListModel.length === 0)
                    main.showToast(qsTr("Networks refreshed"), "warning", 5, true, "",
                                   qsTr("No usable network interface was found."))
                else
                    root.showSuccessToast(qsTr("Networks refreshed"),
                                          qsTr("All available networks for Multi Internet have been listed."))
            }
        }
    }

    RowLayout {
        id: headerRow
        objectName: "headerRow"
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        height: 44
        spacing: 0

        Text {
            id: helpIconText
            objectName: "helpIconText"
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: 16
            color: "#313741"
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 10

            MouseArea {
                id: toolButtonServerButtonMouseArea
                objectName: "toolButtonServerButtonMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }

            CorvaneToolTip {
                objectName: "helpToolTip"
                title: qsTr("Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                visible: toolButtonServerButtonMouseArea.containsMouse
            }
        }

        Button {
            id: turnOffButton
            objectName: "turnOffButton"
            padding: 12
            spacing: 8
            visible: root.multiInternetEnabled && !root.isLoadingConnections
            Layout.leftMargin: 24

            onClicked: {
                AppController.track("multi_internet_used", { "status": false })
                MultiInternetController.enableMultiInternet = false
                root.isLoadingConnections = false
                MultiInternetController.stopInterfacesDiscovery()
            }

            background: Rectangle {
                objectName: "turnOffBackground"
                radius: height / 2
                border.width: 2
                border.color: "#3B3B3B"
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: turnOffButtonMousearea.containsMouse ? "#292929" : "#242424"
                    }
                    GradientStop {
                        position: 1
                        color: turnOffButtonMousearea.containsMouse ? "#393939" : "#2d2d2d"
                    }
                }
            }

            contentItem: Item {
                implicitWidth: turnOffRow.implicitWidth + 10
                implicitHeight: turnOffRow.implicitHeight + 10

                RowLayout {
                    id: turnOffRow
                    anchors.centerIn: parent
                    spacing: turnOffButton.spacing

                    Text {
                        text: qsTr("Turn off")
                        color: "#EBECED"
                        font.pixelSize: 12
                        font.weight: 600
                    }

                    Label {
                        text: "\uf011"
                        font.family: main.fontAwesome
                        font.pixelSize: 15
                        color: "#EBECED"
                    }
                }
            }

            MouseArea {
                id: turnOffButtonMousearea
                objectName: "turnOffButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: turnOffButton.clicked()
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: buttonRefreshNetwork
            objectName: "buttonRefreshNetwork"
            visible: root.multiInternetEnabled && !root.isLoadingConnections
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 11

            onClicked: {
                root.isLoadingConnections = true
                root.shouldShowRefreshToast = true
                MultiInternetController.restartInterfacesDiscovery()
            }

            contentItem: Item {}

            background: Rectangle {
                id: rectangleRefreshNetwork
                objectName: "rectangleRefreshNetwork"
                implicitWidth: rowContent.implicitWidth + 20
                implicitHeight: 44
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonRefreshNetworkMouseArea.containsMouse ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation { duration: 100 }
                }

                RowLayout {
                    id: rowContent
                    anchors.centerIn: parent
                    spacing: 8

                    Label {
                        text: "\ue630"
                        font.family: main.fontAwesome
                        font.pixelSize: 15
                        color: "#EBECED"
                        Layout.leftMargin: 6
                    }

                    Text {
                        id: refreshNetworkText
                        objectName: "refreshNetworkText"
                        text: qsTr("Refresh networks")
                        padding: 6
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.weight: 500
                        font.family: "Ubuntu"
                    }
                }
            }

            MouseArea {
                id: buttonRefreshNetworkMouseArea
                objectName: "buttonRefreshNetworkMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: buttonRefreshNetwork.clicked()
            }

            CorvaneToolTip {
                objectName: "refreshToolTip"
                title: qsTr("See if any new networks are available.")
                visible: buttonRefreshNetworkMouseArea.containsMouse
            }
        }

        Button {
            id: buttonAdvSettings
            objectName: "buttonAdvSettings"
            implicitWidth: 52
            implicitHeight: 44
            enabled: root.multiInternetListModel.length > 1
            visible: root.multiInternetEnabled && !root.isLoadingConnections
            Layout.alignment: Qt.AlignRight

            onClicked: interfacesPopupItem.active = true

            contentItem: Item {}

            background: Rectangle {
                id: rectangleAdvSettings
                objectName: "rectangleAdvSettings"
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonAdvSettingsMouseArea.containsMouse && buttonAdvSettings.enabled ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation { duration: 100 }
                }

                Label {
                    objectName: "advSettingsGlyph"
                    anchors.centerIn: parent
                    text: "\uf085"
                    font.family: main.fontAwesome
                    font.pixelSize: 15
                    color: buttonAdvSettings.enabled ? "#EBECED" : "#313741"
                }
            }

            MouseArea {
                id: buttonAdvSettingsMouseArea
                objectName: "buttonAdvSettingsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                enabled: buttonAdvSettings.enabled
                onClicked: buttonAdvSettings.clicked()
            }

            CorvaneToolTip {
                objectName: "advSettingsToolTip"
                title: qsTr("Advanced settings")
                visible: buttonAdvSettingsMouseArea.containsMouse
            }
        }
    }

    ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: parent ? parent.width : 0
        spacing: 24

        Loader {
            id: initialStateContentLoader
            objectName: "initialStateContentLoader"
            Layout.fillWidth: true
            Layout.preferredHeight: root.height - headerRow.height - contentLayout.spacing - 72
            Layout.alignment: Qt.AlignCenter
            active: root.isMultiInternetAvailable
                    && (root.isLoadingConnections || !root.multiInternetEnabled || root.isNDISActive
                        || root.multiInternetListModel.length === 0)
            visible: active

            sourceComponent: Rectangle {
                id: panel
                objectName: "activationPanel"
                color: "#111317"
                radius: 8

                // Switched on and done looking, without one interface that
                // reaches the internet.
                EmptyStateComponent {
                    objectName: "noInterfaceState"
                    anchors.centerIn: parent
                    width: parent.width - 48
                    visible: root.multiInternetEnabled && !root.isLoadingConnections && !root.isNDISActive
                             && root.multiInternetListModel.length === 0
                    iconSource: "\uf1eb"
                    noResultText: qsTr("No usable network interface found")
                    textNotFound: qsTr("None of this computer's network connections reaches the internet. Connect one and refresh the networks.")
                }

                Loader {
                    id: powerButtonLoader
                    objectName: "powerButtonLoader"
                    anchors.centerIn: parent
                    active: !root.multiInternetEnabled || root.isLoadingConnections
                    visible: active

                    sourceComponent: ColumnLayout {
                        height: 158
                        spacing: 0

                        Rectangle {
                            id: powerButton
                            objectName: "powerButton"
                            Layout.preferredWidth: 104
                            Layout.preferredHeight: 104
                            Layout.alignment: Qt.AlignCenter
                            radius: Layout.preferredWidth / 2
                            border.width: 1
                            border.color: root.isNDISActive ? "#191D24" : "#3B3B3B"
                            gradient: Gradient {
                                GradientStop {
                                    position: 0
                                    color: root.isNDISActive ? "#191D24"
                                           : turnOnButtonMousearea.containsMouse ? "#393939" : "#2d2d2d"
                                }
                                GradientStop {
                                    position: 1
                                    color: root.isNDISActive ? "#191D24"
                                           : turnOnButtonMousearea.containsMouse ? "#292929" : "#242424"
                                }
                            }

                            Text {
                                objectName: "powerGlyph"
                                anchors.centerIn: parent
                                text: "\uf011"
                                font.family: main.fontAwesome
                                font.pixelSize: 28
                                color: turnOnButtonMousearea.enabled ? "#EBECED" : "#313741"
                                visible: !spinner.visible
                            }

                            Item {
                                id: spinner
                                objectName: "spinner"

                                property int step: 0
                                property int totalSteps: 9
                                property real angleStep: 360 / totalSteps

                                width: 50
                                height: 50
                                anchors.centerIn: parent
                                visible: root.isLoadingConnections && root.multiInternetEnabled && !root.isNDISActive

                                Timer {
                                    id: spinTimer
                                    objectName: "spinTimer"
                                    interval: 100
                                    repeat: true
                                    running: spinner.visible && UserActivity.shown
                                    onTriggered: {
                                        spinner.step = (spinner.step + 1) % spinner.totalSteps
                                        spinnerImage.rotation = spinner.step * spinner.angleStep
                                    }
                                }

                                Image {
                                    id: spinnerImage
                                    objectName: "spinnerImage"
                                    source: "qrc:/qt/qml/corvane/content/assets/images/spinner-dots.png"
                                    width: 50
                                    height: 50
                                    smooth: true
                                    transformOrigin: Item.Center
                                    anchors.centerIn: parent
                                }
                            }

                            MouseArea {
                                id: turnOnButtonMousearea
                                objectName: "turnOnButtonMousearea"
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: !root.isLoadingConnections && !root.isNDISActive
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: {
                                    if (root.isNDISActive)
                                        return
                                    root.isLoadingConnections = true
                                    MultiInternetController.enableMultiInternet = true
                                    AppController.track("multi_internet_used", { "status": root.multiInternetEnabled })
                                }
                            }
                        }

                        Text {
                            objectName: "activationTitle"
                            text: root.isNDISActive ? qsTr("Multi internet is not supported in “Legacy - NDIS")
                                  : root.isLoadingConnections && root.multiInternetEnabled ? qsTr("Identifying connections")
                                  : qsTr("Click to turn on Multi Internet")
                            color: "#EBECED"
                            font.pixelSize: 16
                            font.weight: 600
                            Layout.preferredHeight: 24
                            Layout.topMargin: 10
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                        }

                        Text {
                            objectName: "activationSubtitle"
                            text: root.isLoadingConnections && root.multiInternetEnabled
                                  ? qsTr("This will only take a few seconds... ")
                                  : qsTr("Use simultaneous connections. Ideal for users with more than one provider.")
                            color: "#878D97"
                            font.pixelSize: 14
                            font.weight: 400
                            visible: !root.isNDISActive
                            Layout.preferredHeight: 16
                            Layout.topMargin: 10
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                        }

                        Text {
                            id: ndisInfoText
                            objectName: "ndisInfoText"
                            text: qsTr("Switch to “Beta - WFP” in <a href=\"settings\">Packets redirection method</a> (General settings) to use Multi Internet.")
                            textFormat: Text.StyledText
                            color: "#878D97"
                            linkColor: hoveredLink !== "" ? "#EC4046" : "#ffffff"
                            font.pixelSize: 14
                            font.weight: 400
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            visible: root.isNDISActive
                            Layout.preferredWidth: Math.min(implicitWidth, panel.width - 48)
                            Layout.preferredHeight: 16
                            Layout.topMargin: 10
                            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop

                            onLinkActivated: link => {
                                if (link === "settings")
                                    pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings",
                                                         { "scrollToPacketsRedirection": true }, null)
                            }

                            MouseArea {
                                objectName: "ndisLinkCursorArea"
                                anchors.fill: parent
                                acceptedButtons: Qt.NoButton
                                hoverEnabled: true
                                cursorShape: ndisInfoText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }
                    }
                }
            }
        }

        Loader {
            id: multiInternetContentLoader
            objectName: "multiInternetContentLoader"
            Layout.fillWidth: true
            active: root.isMultiInternetAvailable && root.multiInternetListModel.length > 0
                    && root.multiInternetEnabled && !root.isLoadingConnections
            visible: active

            sourceComponent: Flow {
                id: view
                objectName: "interfaceCards"
                flow: Flow.LeftToRight
                spacing: 24

                // Runs as the cards go away, before whatever made them go
                // carries on (a refresh restarts discovery after this stop).
                Component.onDestruction: root.stopDiscovery()

                Repeater {
                    model: root.multiInternetListModel

                    Rectangle {
                        id: card
                        objectName: "interfaceCard"

                        required property var modelData
                        required property int index
                        readonly property bool several: root.multiInternetListModel.length > 1

                        color: "#111317"
                        radius: 8
                        border.width: 1
                        border.color: "#242933"
                        width: several ? view.width / 2 - 12 : view.width
                        implicitHeight: rowLayout.implicitHeight + 48
                        height: implicitHeight

                        RowLayout {
                            id: rowLayout
                            objectName: "rowLayout"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.margins: 24
                            width: card.several ? card.width - 48 : card.width
                            spacing: 16

                            CheckBoxComponent {
                                id: checkboxComp
                                objectName: "checkboxComp"

                                property var rootContext: root

                                rectWidth: 24
                                rectHeight: 24
                                checked: card.modelData.enabled
                                enabled: card.several && !(checked && root.activeInterfaces < 2)
                                Layout.rightMargin: 12
                                Layout.alignment: Qt.AlignTop

                                onClickedImpl: value => {
                                    MultiInternetController.enableNetworkInterface(card.modelData.macAddress, value)
                                    rootContext.trackEnabledInterfacesCount()
                                }

                                indicator: Rectangle {
                                    objectName: "checkIndicator"
                                    implicitWidth: 24
                                    implicitHeight: 24
                                    radius: 4
                                    border.width: 1
                                    color: !checkboxComp.enabled ? "#191D24"
                                           : checkboxComp.checked ? "#22EBA3" : "transparent"
                                    border.color: !checkboxComp.enabled ? "#313741"
                                                  : checkboxComp.checked ? "#22EBA3" : "#878D97"

                                    Text {
                                        objectName: "checkGlyph"
                                        anchors.centerIn: parent
                                        text: "\uf00c"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 15 * resizeAspectRatio
                                        visible: checkboxComp.checked
                                        color: checkboxComp.enabled ? "#000000" : "#313741"
                                    }
                                }
                            }

                            ColumnLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop

                                InterfaceDetailText {
                                    objectName: "interfaceNameText"
                                    raw: card.modelData.name
                                    color: "#EBECED"
                                    font.pixelSize: 16
                                    font.weight: 600
                                    Layout.fillWidth: true
                                    Layout.bottomMargin: 12
                                }

                                InterfaceDetailText {
                                    objectName: "deviceText"
                                    raw: card.modelData.device
                                    color: "#878D97"
                                    font.pixelSize: 14
                                    font.weight: 600
                                    Layout.fillWidth: true
                                }

                                RowLayout {
                                    spacing: 4
                                    Layout.fillWidth: true

                                    Text {
                                        text: qsTr("Provider:")
                                        color: "#878D97"
                                        font.pixelSize: 14
                                    }

                                    InterfaceDetailText {
                                        objectName: "providerText"
                                        raw: card.modelData.isp
                                        color: "#EBECED"
                                        font.pixelSize: 14
                                        Layout.fillWidth: true
                                    }
                                }

                                RowLayout {
                                    spacing: 8
                                    Layout.fillWidth: true

                                    Text {
                                        text: qsTr("Interface IPv4:")
                                        color: "#878D97"
                                        font.pixelSize: 14
                                    }

                                    InterfaceAddressText {
                                        objectName: "ipv4Text"
                                        address: card.modelData.ipv4
                                        fallback: qsTr("Supports only IPv6")
                                        Layout.fillWidth: true
                                    }
                                }

                                RowLayout {
                                    spacing: 8
                                    Layout.fillWidth: true

                                    Text {
                                        text: qsTr("Public IPv4:")
                                        color: "#878D97"
                                        font.pixelSize: 14
                                    }

                                    InterfaceAddressText {
                                        objectName: "publicIpText"
                                        address: card.modelData.publicIPv4
                                        fallback: qsTr("Supports only IPv6")
                                        // Only a public IPv6 seen says that IPv4 is missing.
                                        known: card.modelData.publicIPv6 !== ""
                                        elideWithTip: true
                                        Layout.fillWidth: true
                                    }
                                }

                                RowLayout {
                                    spacing: 4

                                    Text {
                                        text: qsTr("Public IPv6:")
                                        color: "#878D97"
                                        font.pixelSize: 14
                                    }

                                    InterfaceAddressText {
                                        objectName: "publicIPv6Text"
                                        address: card.modelData.publicIPv6
                                        fallback: qsTr("Supports only IPv4")
                                        known: card.modelData.publicIPv4 !== ""
                                    }
                                }
                            }

                            Item {
                                objectName: "rankColumn"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.minimumWidth: 30
                                Layout.alignment: Qt.AlignTop

                                Rectangle {
                                    id: priorityTag
                                    objectName: "priorityTag"
                                    width: 33
                                    height: 22
                                    anchors.right: parent.right
                                    radius: 4
                                    color: "transparent"
                                    border.width: 1
                                    border.color: "#313741"
                                    visible: card.several

                                    Text {
                                        id: textPriority
                                        objectName: "textPriority"
                                        anchors.centerIn: parent
                                        text: Scripts.getLocalizedOrdinalLabel(card.modelData.priority)
                                        color: "#878D97"
                                        font.pixelSize: 12
                                        font.weight: 400
                                    }
                                }
                            }
                        }
                    }
                }

                Item {
                    objectName: "attentionBox"
                    width: view.width
                    height: warningLayout.implicitHeight + 32

                    Rectangle {
                        id: warningRectangle
                        anchors.fill: parent
                        color: "#4083FF"
                        opacity: 0.1
                        radius: 4
                    }

                    RowLayout {
                        id: warningLayout
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 10

                        Text {
                            text: "\uf06a"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: "#4083FF"
                            Layout.alignment: Qt.AlignTop
                        }

                        Text {
                            id: warningText
                            objectName: "warningText"
                            text: "<b>" + qsTr("Attention:") + "</b><br><br>"
                                  + ["• " + qsTr("To ensure connection stability, you need at least two active internet services selected."),
                                     "• " + qsTr("You can also select only the specific network interfaces that you want to use."),
                                     "• " + qsTr("Using a single internet service will not provide improved stability."),
                                     "• " + qsTr("All selected network interfaces will consume data.")].join("<br>")
                            wrapMode: Text.WordWrap
                            color: "#4083FF"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "blockedPanel"
            color: "#111317"
            radius: 8
            Layout.fillWidth: true
            Layout.preferredHeight: resizeAspectRatio < 1 ? 410 : 589
            visible: !root.isMultiInternetAvailable && !root.isLoadingConnections
                     && root.multiInternetListModel.length === 0

            EmptyStateComponent {
                objectName: "blockedState"
                anchors.centerIn: parent
                width: parent.width - 48
                iconSource: "\uf05e"
                noResultText: qsTr("This feature is blocked on your system")
                textNotFound: qsTr("Corvane couldn't access the system resources needed to run it.")
                auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
                onLinkActivatedAction: modalMultiInternet.active = true
            }
        }
    }
}
