import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import corvane

// The first tab of the PC-boost page: the profile band and one card per
// tweak of FpsBoostController. A card's switch writes its property itself
// (asynchronously); the profiles write every permitted card in list order on
// this thread.
//
// On Linux the Windows tweaks act on the client's model of the Windows
// settings: the tab says so, offers no restart of the machine (the client
// does not restart it) and asks about network power-saving only when that
// tweak is available and is being turned on, without promising a
// connection restart that does not happen.
Item {
    id: systemTweaksTab

    readonly property string networkQuestionTitle: qsTr("Network power-saving")
    readonly property string networkQuestionText: qsTr("This turns off power-saving on the network adapters of Corvane's Windows settings model. This system's network connection is not interrupted.")

    property bool isDefaultButtonSelected: true
    property bool isHighPerformanceButtonSelected: false
    property bool isCustomButtonSelected: false
    property bool modalRestartComputer: false
    property string actionType: "default"
    property var cardsModel: [
        {
            icon: "\uf2a8",
            mainText: qsTr("Turn off Windows performance counters"),
            auxText: qsTr("Disable Windows monitoring to free up CPU resources and improve game performance."),
            notRecommendedText: qsTr("If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC's performance, you might prefer to keep monitoring enabled."),
            mixpanelEvent: "fpsboost_winperfcounter_toggle",
            key: "disableWinPerfCounters",
            restartComputer: true,
            checkPermission: true
        },
        {
            icon: "\ue5b9",
            mainText: qsTr("Maximum performance for games"),
            auxText: qsTr("Prioritizes processing for the game, minimizing the impact of other programs."),
            notRecommendedText: qsTr("If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?"),
            mixpanelEvent: "fpsboost_systemservicesdeprioritization_toggle",
            key: "maxGamesPriority",
            restartComputer: false,
            checkPermission: true
        },
        {
            icon: "\ue479",
            mainText: qsTr("Minimum priority for background processes"),
            auxText: qsTr("Lowers the priority of background services and frees up more resources for the game."),
            notRecommendedText: qsTr("If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks."),
            mixpanelEvent: "fpsboost_gameprioritization_toggle",
            key: "minSystemPriority",
            restartComputer: false,
            checkPermission: true
        },
        {
            icon: "\uf690",
            mainText: qsTr("Turn off Network power-saving"),
            auxText: qsTr("Disables Network power-saving features to improve connection stability."),
            notRecommendedText: qsTr("If you're just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way."),
            mixpanelEvent: "fpsboost_energyefficientethernet_toggle",
            key: "disableEnergyEffEthernet",
            restartComputer: false,
            checkPermission: FpsBoostController.energyEffEthernetSupported
        },
        {
            icon: "\uf28d",
            mainText: qsTr("Turn off Game Bar background recordings"),
            auxText: qsTr("Disables automatic recordings and captures to free up resources and improve FPS."),
            notRecommendedText: qsTr("If you enjoy automatically capturing your best plays and don't want to miss any epic clips, you might prefer to keep this feature enabled."),
            mixpanelEvent: "fpsboost_gamebar_toggle",
            key: "disableGameBar",
            restartComputer: false,
            checkPermission: FpsBoostController.canDisableGameBar()
        },
        {
            icon: "\uf2db",
            mainText: qsTr("Keep all cores active"),
            auxText: qsTr("Keeps all CPU cores active to ensure maximum performance."),
            notRecommendedText: qsTr("If your goal is to save energy and you're playing something less demanding, you might not need all cores active all the time."),
            mixpanelEvent: "fpsboost_coreparking_toggle",
            key: "disableCoreParking",
            restartComputer: true,
            checkPermission: true
        },
        {
            icon: "\ue1e9",
            mainText: qsTr("Turn off NTFS Last Access Time stamp"),
            auxText: qsTr("Disables recent files logging to improve disk performance."),
            notRecommendedText: qsTr("If you use your PC for work with many files and need the access history for organization or backup, it's better to keep this enabled."),
            mixpanelEvent: "fpsboost_ntfslastaccess_toggle",
            key: "disableNtfsLastAccess",
            restartComputer: true,
            checkPermission: true
        },
        {
            icon: "\uf538",
            mainText: qsTr("Turn off SuperFetch"),
            auxText: qsTr("Disable SuperFetch to free up more RAM for the game."),
            notRecommendedText: qsTr("If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use."),
            mixpanelEvent: "fpsboost_superfetch_toggle",
            key: "disableSuperFetch",
            restartComputer: false,
            checkPermission: FpsBoostController.canDisableSuperFetch()
        },
        {
            icon: "\ue18b",
            mainText: qsTr("Turn off Windows file indexing"),
            auxText: qsTr("Disable Windows file indexing, freeing up the disk for other activities."),
            notRecommendedText: qsTr("If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled."),
            mixpanelEvent: "fpsboost_windowssearch_toggle",
            key: "disableWindowsSearch",
            restartComputer: false,
            checkPermission: true
        },
        {
            icon: "\uf376",
            mainText: qsTr("Ultimate performance mode"),
            auxText: qsTr("Enable Ultimate performance power plan."),
            notRecommendedText: qsTr("If you're using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life."),
            mixpanelEvent: "fpsboost_ultimatepowerplan_toggle",
            key: "enableUltimatePerfPlan",
            restartComputer: false,
            checkPermission: FpsBoostController.isPowerConfigAvailable()
        }
    ]

    // Asks first only when the profile turns network power-saving off on
    // an adapter that has it.
    function showNetworkDialog(actionType) {
        systemTweaksTab.actionType = actionType
        if (actionType === "high" && FpsBoostController.energyEffEthernetSupported
                && !FpsBoostController.disableEnergyEffEthernet)
            dialogNetworkConfirmation.open()
        else
            execActionBasedOnType(systemTweaksTab.actionType)
    }

    function execActionBasedOnType(actionType) {
        if (actionType === "default")
            switchDefaultPerformance()
        else if (actionType === "high")
            switchHighPerformance()
    }

    function switchHighPerformance() {
        let restart = false
        for (const card of cardsModel) {
            if (!card.checkPermission)
                continue
            const value = FpsBoostController[card.key]
            if (!restart)
                restart = !value && card.restartComputer
            if (!value)
                FpsBoostController[card.key] = true
        }
        isDefaultButtonSelected = false
        isCustomButtonSelected = false
        isHighPerformanceButtonSelected = true
        modalRestartComputer = restart
    }

    function switchDefaultPerformance() {
        let restart = false
        for (const card of cardsModel) {
            if (!card.checkPermission)
                continue
            const value = FpsBoostController[card.key]
            if (!restart)
                restart = value && card.restartComputer
            if (value)
                FpsBoostController["reset" + card.key.charAt(0).toUpperCase() + card.key.slice(1)]()
        }
        isDefaultButtonSelected = true
        isCustomButtonSelected = false
        isHighPerformanceButtonSelected = false
        modalRestartComputer = restart
    }

    function updateSettingsStatus() {
        FpsBoostController.checkEnergyEfficientEthernet()
        const permitted = cardsModel.filter(card => card.checkPermission)
        const allOff = permitted.every(card => !FpsBoostController[card.key])
        const allOn = permitted.every(card => FpsBoostController[card.key])
        isDefaultButtonSelected = allOff
        isHighPerformanceButtonSelected = !allOff && allOn
        isCustomButtonSelected = !allOff && !allOn
    }

    implicitHeight: gridLayout.implicitHeight

    onModalRestartComputerChanged: {
        if (!modalRestartComputer)
            return
        main.showToast(qsTr("Restart your computer to apply the changes."), "info", 0, false, "",
                       qsTr("After restarting, you will be able to enable the in-game overlay."), "\uf06a")
    }

    Component.onCompleted: updateSettingsStatus()

    ModalComponent {
        id: dialogNetworkConfirmation
        objectName: "dialogNetworkConfirmation"
        width: 500
        headerText: systemTweaksTab.networkQuestionTitle
        bodyText: systemTweaksTab.networkQuestionText
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, turn it off")
        isLeftButtonFocused: false
        focus: true
        closePolicy: Popup.NoAutoClose
        onLeftButtonClicked: dialogNetworkConfirmation.close()
        onRightButtonClicked: {
            systemTweaksTab.execActionBasedOnType(systemTweaksTab.actionType)
            dialogNetworkConfirmation.close()
        }
        onOpenedChanged: main.overlay = dialogNetworkConfirmation.opened
    }

    GridLayout {
        id: gridLayout
        objectName: "gridLayout"
        width: parent.width
        columns: main.resizeAspectRatio < 1 ? 2 : 3
        columnSpacing: 24
        rowSpacing: 24

        Rectangle {
            id: boostButtonsRect
            Layout.fillWidth: true
            Layout.columnSpan: gridLayout.columns
            Layout.preferredHeight: 92
            color: "#111317"
            radius: 8

            PerformanceBoostButtonsRow {
                id: buttonsRow
                objectName: "buttonsRow"
                isDefaultButtonSelected: systemTweaksTab.isDefaultButtonSelected
                isHighPerformanceButtonSelected: systemTweaksTab.isHighPerformanceButtonSelected
                isCustomButtonSelected: systemTweaksTab.isCustomButtonSelected
                settingsItens: systemTweaksTab.cardsModel
            }
        }

        Text {
            objectName: "modelNote"
            Layout.fillWidth: true
            Layout.columnSpan: gridLayout.columns
            text: qsTr("On Linux these tweaks change Corvane's Windows settings model, not this system; process priorities and memory figures are real.")
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        Repeater {
            id: gridView
            objectName: "gridView"
            model: systemTweaksTab.cardsModel

            delegate: Rectangle {
                id: card

                required property var modelData
                property alias toggle: toggle
                property alias dialog: dialog
                property alias mainTextLabel: mainTextLabel
                property alias auxTextLabel: auxTextLabel

                objectName: "card_" + modelData.key
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 218
                color: "#111317"
                radius: 6

                ColumnLayout {
                    id: cardColumn
                    anchors.fill: parent
                    spacing: 5

                    RowLayout {
                        Layout.preferredWidth: cardColumn.width
                        Layout.preferredHeight: cardColumn.height * 0.1
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 25
                        Layout.leftMargin: 20

                        Text {
                            objectName: "icon"
                            text: card.modelData.icon
                            font.family: main.fontAwesome
                            font.pixelSize: 32
                            color: "#878D97"
                            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        }

                        ToggleSwitch {
                            id: toggle
                            objectName: "toggle"
                            Layout.preferredHeight: 20
                            Layout.minimumWidth: 36
                            Layout.alignment: Qt.AlignRight | Qt.AlignTop
                            controller: FpsBoostController
                            propertyAsyncHandler: card.modelData.key
                            message: ""
                            isChecked: card.modelData.checkPermission ? FpsBoostController[card.modelData.key] : false
                            enabled: card.modelData.checkPermission
                            readonly property bool asks: card.modelData.key === "disableEnergyEffEthernet"
                                                         && card.modelData.checkPermission
                                                         && !FpsBoostController.disableEnergyEffEthernet
                            confirmationTitle: systemTweaksTab.networkQuestionTitle
                            confirmationAcceptText: qsTr("Yes, turn it off")
                            confirmationMessage: asks ? systemTweaksTab.networkQuestionText : ""
                            confirmationSubMessage: asks ? qsTr("Do you want to continue?") : ""
                            onChange: {
                                if (card.modelData.mixpanelEvent !== "")
                                    AppController.track(card.modelData.mixpanelEvent, { enabled: !toggle.isChecked })
                                systemTweaksTab.isDefaultButtonSelected = false
                                systemTweaksTab.isHighPerformanceButtonSelected = false
                                systemTweaksTab.isCustomButtonSelected = true
                                if (card.modelData.restartComputer)
                                    systemTweaksTab.modalRestartComputer = true
                            }

                            Text {
                                id: settingInfo
                                objectName: "settingInfo"
                                text: "\uf06a"
                                font.family: main.fontAwesome
                                font.pixelSize: 14
                                font.bold: true
                                color: card.modelData.restartComputer ? "#4083FF" : "#EB8322"
                                visible: card.modelData.restartComputer || !card.modelData.checkPermission
                                anchors.right: parent.left
                                anchors.rightMargin: 20
                                anchors.top: parent.top
                                anchors.topMargin: 1

                                HoverHandler {
                                    id: settingInfoHoverHandler
                                    cursorShape: Qt.PointingHandCursor
                                }

                                CorvaneToolTip {
                                    objectName: "settingInfoToolTip"
                                    visible: settingInfoHoverHandler.hovered
                                    title: card.modelData.restartComputer ? qsTr("You will need to restart your computer")
                                                                          : qsTr("Feature unavailable")
                                    description: ""
                                }
                            }
                        }
                    }

                    Text {
                        id: mainTextLabel
                        objectName: "mainTextLabel"
                        text: card.modelData.mainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.styleName: "Bold"
                        font.weight: 500
                        font.pixelSize: 16
                        maximumLineCount: 1
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignTop
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.leftMargin: 20
                        Layout.preferredWidth: cardColumn.width * 0.9

                        MouseArea {
                            id: mainTextMouseArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.ArrowCursor
                        }

                        CorvaneToolTip {
                            objectName: "mainTextToolTip"
                            title: card.modelData.mainText
                            visible: mainTextMouseArea.containsMouse && mainTextLabel.truncated
                        }
                    }

                    Text {
                        id: auxTextLabel
                        objectName: "auxTextLabel"
                        text: card.modelData.auxText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.styleName: "Bold"
                        font.weight: 400
                        font.pixelSize: 14
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignTop
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.leftMargin: 20
                        Layout.preferredWidth: cardColumn.width * 0.9

                        MouseArea {
                            id: auxTextMouseArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.ArrowCursor
                        }

                        CorvaneToolTip {
                            objectName: "auxTextToolTip"
                            title: card.modelData.auxText
                            visible: auxTextMouseArea.containsMouse && auxTextLabel.truncated
                        }
                    }

                    // Takes the card's spare height, so that the title and
                    // its description stay under the icon whether the
                    // description has one line or two; the layout spread it
                    // between the rows and moved the title up by ten pixels.
                    Item {
                        Layout.fillHeight: true
                    }

                    Text {
                        id: warningText
                        objectName: "warningText"
                        text: qsTr("Not recommended if...")
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        font.underline: true
                        wrapMode: Text.WordWrap
                        color: warningTextMouseArea.containsMouse ? "#EC4046" : "#EBECED"
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.leftMargin: 20
                        Layout.bottomMargin: 20

                        MouseArea {
                            id: warningTextMouseArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: dialog.open()
                        }
                    }
                }

                ModalComponent {
                    id: dialog
                    objectName: "dialog"
                    width: 667
                    // 130, or 150 beyond two lines, and never less than the
                    // header and the wrapped text with its margins need: a
                    // longer text ran past the dialog's edge. No buttons, so
                    // no footer.
                    height: Math.max(dialog.dialogSubBodyText.lineCount > 2 ? 150 : 130,
                                     dialog.header.height + dialog.dialogSubBodyText.Layout.topMargin
                                     + dialog.dialogSubBodyText.implicitHeight
                                     + dialog.dialogSubBodyText.Layout.bottomMargin)
                    headerText: qsTr("Not recommended if...")
                    subBodyText: card.modelData.notRecommendedText
                    isCloseButtonVisible: true
                    // Escape reaches a popup that has the focus.
                    focus: true
                    buttonLeftText: ""
                    buttonRightText: ""
                    onOpenedChanged: main.overlay = dialog.opened
                }
            }
        }
    }
}
