import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The game page's header card. The first line: "Server" with its help, the
// in-game overlay switch (for apps the overlay supports), the session timer
// and the turn-off button. The second line: the route-selection button
// with the route label and its mode badge, then the server-unavailable
// badge, "Redirect login", "Re-optimize" and "Advanced settings" with its
// pop-up. The card reads the page (`page`) for its state and writes back
// only the page's `showDisableButton` and `isOptimizeRoutesNetworkMap`.
Rectangle {
    id: headerCard

    required property var page
    property bool diagramVisible: false
    property alias popup: popupAdvConfigs
    readonly property real factor: main.resizeAspectRatio

    color: "#111317"
    radius: 4

    function sessionTimeText() {
        if (main.isTutorialRunning && page.showDisconnectGame)
            return Qt.formatDateTime(new Date(page.fakeSessionTime * 1000), "mm:ss")
        return GamePageController.appSessionTime
    }

    function disableButtonClicked() {
        if (main.isTutorialRunning)
            return
        if (main.isAppActive(page.gameName)) {
            modalDisconnectionWarningDialog.active = true
            modalDisconnectionWarningDialog.item.acceptCb = () => headerCard.page.disableRoutes()
            return
        }
        page.disableRoutes()
    }

    function overlaySwitchChanged(toggle) {
        AppController.track("TL_overlay_click", { enabled: toggle.checked })
        if (!toggle.checked) {
            GamePageController.overlayEnabled = false
            return
        }
        if (!SysMonController.available) {
            toggle.checked = false
            modalOverlay.active = true
            return
        }
        GamePageController.overlayEnabled = true
    }

    ColumnLayout {
        id: columnHeader
        objectName: "columnHeader"
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        RowLayout {
            id: firstLineHeader
            objectName: "firstLineHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            spacing: 8

            Label {
                text: qsTr("Server")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.bold: true
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                id: helpIconText
                text: "\uf059"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: helpIconTextHoverHandler.hovered ? "#EBECED" : "#313741"
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: helpIconTextHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                CorvaneToolTip {
                    visible: helpIconTextHoverHandler.hovered
                    title: qsTr("Choose the continent or region closest to the game server for best performance.")
                }
            }

            Item { Layout.fillWidth: true }

            ToggleSwitch {
                id: overlaySwitch
                objectName: "overlaySwitch"
                visible: GamePageController.supportsOverlay
                Layout.preferredWidth: 40 * headerCard.factor
                Layout.preferredHeight: 20 * headerCard.factor
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                isChecked: GamePageController.overlayEnabled && SysMonController.available
                // The first shown state follows the page's build; from the
                // next turn of the event loop on it is the controller's flag
                // as a plain value that only the user and the handler change.
                Component.onCompleted: Qt.callLater(() => { overlaySwitch.checked = GamePageController.overlayEnabled })
                onChange: headerCard.overlaySwitchChanged(overlaySwitch)
            }

            Text {
                objectName: "overlayCaption"
                text: "Overlay"
                color: "#F5F5F6"
                font.family: "Ubuntu"
                font.weight: 700
                font.pixelSize: Math.max(14 * headerCard.factor, 12)
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                visible: GamePageController.supportsOverlay
            }

            Rectangle {
                objectName: "betaBadge"
                visible: GamePageController.supportsOverlay
                Layout.preferredHeight: 24 * headerCard.factor
                Layout.preferredWidth: betaLabel.width + 20 * headerCard.factor
                Layout.leftMargin: 4
                radius: height / 2
                color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)

                Text {
                    id: betaLabel
                    text: "Beta"
                    color: "#4083FF"
                    font.family: "Ubuntu"
                    font.bold: true
                    font.weight: 700
                    font.pixelSize: Math.max(14 * headerCard.factor, 12)
                    anchors.centerIn: parent
                }
            }

            Text {
                id: overlayInfo
                objectName: "overlayInfo"
                text: "\uf059"
                font.family: main.fontAwesome
                font.bold: true
                font.pixelSize: Math.max(18 * headerCard.factor, 16)
                color: overlayInfoHoverHandler.hovered ? "#EBECED" : "#313741"
                Layout.leftMargin: 4
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                visible: GamePageController.supportsOverlay

                CorvaneToolTip {
                    visible: overlayInfoHoverHandler.hovered
                    title: qsTr("Show connection and hardware performance data")
                    description: qsTr("Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.")
                }

                HoverHandler {
                    id: overlayInfoHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Rectangle {
                id: timerButton
                objectName: "timerButton"
                Layout.preferredWidth: 84
                Layout.preferredHeight: 44
                Layout.leftMargin: 24
                Layout.rightMargin: -7
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                color: "#191D24"
                radius: 4
                visible: GamePageController.appSessionTime !== ""

                Text {
                    id: greenDot
                    text: "\uf111"
                    font.family: main.fontAwesome
                    font.pixelSize: 6
                    color: "#22EBA3"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                }

                Text {
                    id: textTimer
                    objectName: "textTimer"
                    text: headerCard.sessionTimeText()
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 500
                    font.pixelSize: 14
                    anchors.left: greenDot.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                }

                HoverHandler { cursorShape: Qt.ArrowCursor }
            }

            Rectangle {
                id: backgroundDisableRectangle
                objectName: "step8"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                radius: 4
                color: disableButtonMouseArea.containsMouse ? "#212630" : "#191D24"
                visible: main.isTutorialRunning || headerCard.page.showDisableButton

                Text {
                    text: "\uf011"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    color: "#EBECED"
                    anchors.centerIn: parent
                }

                MouseArea {
                    id: disableButtonMouseArea
                    objectName: "disableButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: headerCard.disableButtonClicked()
                }

                CorvaneToolTip {
                    visible: disableButtonMouseArea.containsMouse
                    title: qsTr("Disables the optimization setting. May cause disconnection.")
                }
            }
        }

        // The second row lays itself out: inside the column, its own
        // layout is left to the column, which in Qt 6.4 does not lay it
        // out again when only a button in it asks for a new width.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            implicitWidth: secondLineHeader.implicitWidth

            RowLayout {
                id: secondLineHeader
                objectName: "secondLineHeader"
                anchors.fill: parent
                spacing: 16

                Button {
                    id: routeSelection
                    objectName: "step3"
                    hoverEnabled: true
                    Layout.preferredHeight: 44
                    // From the contents' own widths, not the ones the inner row
                    // hands out, which follow this width.
                    Layout.preferredWidth: routeSelectionIcon.implicitWidth
                                           + Math.min(routesConfigLabelText.implicitWidth,
                                                      routesConfigLabelText.Layout.maximumWidth)
                                           + (automaticRectangleLabel.visible ? automaticRectangleLabel.Layout.preferredWidth : 0) + 44
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: pagesLoader.navigate("views/GamePage/RegionSelection.qml", "RegionSelection", {
                        appId: headerCard.page.appId,
                        gameName: headerCard.page.gameName,
                        category: headerCard.page.category
                    })

                    background: Rectangle {
                        radius: 4
                        color: routeSelection.hovered ? "#212630" : "#191D24"

                        RowLayout {
                            id: routeSelectionContent
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 8

                            Text {
                                id: routeSelectionIcon
                                text: "\uf0ac"
                                font.family: main.fontAwesome
                                font.pixelSize: 16
                                color: "#EBECED"
                                Layout.alignment: Qt.AlignVCenter
                            }

                            Text {
                                id: routesConfigLabelText
                                objectName: "routesConfigLabelText"

                                property var secondLineElemSum: redirectLoginText.width + optimizeroutesButton.width
                                                                + advancedConfigurationsButton.width
                                // What the row leaves the label beside the other
                                // controls' own widths (not the ones the row hands
                                // out, which follow the label).
                                readonly property real room: {
                                    const shown = [routeSelection, buttonServerUnavailable, toggleButton,
                                                   redirectLoginText, redirectLoginSeparator, optimizeroutesButton,
                                                   advancedConfigurationsButton].filter(item => item.visible)
                                    // A spacing after each control but the last, and one
                                    // beside the filler between the two groups. The row
                                    // gives a text control its width in whole pixels.
                                    let used = shown.length * secondLineHeader.spacing
                                            + routeSelectionIcon.implicitWidth + 44
                                            + (automaticRectangleLabel.visible ? automaticRectangleLabel.Layout.preferredWidth : 0)
                                    if (buttonServerUnavailable.visible)
                                        used += Math.ceil(buttonServerUnavailable.implicitWidth)
                                    if (toggleButton.visible)
                                        used += toggleButton.Layout.preferredWidth + toggleButton.Layout.rightMargin
                                    if (redirectLoginText.visible)
                                        used += Math.ceil(redirectLoginText.implicitWidth)
                                    if (redirectLoginSeparator.visible)
                                        used += redirectLoginSeparator.Layout.preferredWidth
                                    used += optimizeroutesButton.Layout.preferredWidth + Math.ceil(advancedConfigurationsButton.implicitWidth)
                                    return Math.floor(secondLineHeader.width - used)
                                }

                                // Names of servers, regions and community servers
                                // come from the service: never markup.
                                textFormat: Text.PlainText
                                text: headerCard.page.updateRouteText()
                                font.family: "Ubuntu"
                                font.bold: true
                                font.pixelSize: 16
                                color: "#EBECED"
                                elide: Text.ElideRight
                                Layout.alignment: Qt.AlignVCenter
                                // Cut short where the second row is crowded, but
                                // never shorter than the room the row has left.
                                Layout.maximumWidth: headerCard.factor < 1 && secondLineElemSum > 530
                                                     ? Math.max(automaticRectangleLabel.visible ? 77 : 150, room)
                                                     : Number.POSITIVE_INFINITY
                            }

                            Rectangle {
                                id: automaticRectangleLabel
                                objectName: "automaticRectangleLabel"
                                color: "#0B0C0F"
                                radius: 5
                                Layout.preferredHeight: 26
                                Layout.preferredWidth: visible ? automaticLabel.implicitWidth + 12 : 0
                                Layout.alignment: Qt.AlignVCenter
                                visible: !main.isTutorialRunning
                                         && (headerCard.page.isAutoSelection || GamePageController.communityServerId > 0)
                                         && headerCard.diagramVisible

                                Label {
                                    id: automaticLabel
                                    objectName: "automaticLabel"
                                    text: GamePageController.communityServerId > 0 ? qsTr("Community") : qsTr("Automatic")
                                    font.family: "Ubuntu"
                                    font.bold: true
                                    font.pixelSize: 12
                                    color: "#EBECED"
                                    anchors.centerIn: parent
                                }
                            }
                        }
                    }

                    HoverHandler {
                        id: routeSelectionHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }

                    CorvaneToolTip {
                        objectName: "routeSelectionToolTip"
                        visible: routeSelectionHoverHandler.hovered && routesConfigLabelText.truncated
                        title: Scripts.escapeText(routesConfigLabelText.text)
                    }
                }

                Button {
                    id: buttonServerUnavailable
                    objectName: "buttonServerUnavailable"
                    visible: GamePageController.serverUnavailable
                    horizontalPadding: 14
                    verticalPadding: 10
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop

                    background: Rectangle {
                        color: "#311a1e"
                        radius: 4
                    }

                    contentItem: Row {
                        spacing: 8

                        Text {
                            id: serverUnavailableIcon
                            text: "\ue250"
                            font.family: main.fontAwesome
                            color: "#EC4046"
                            font.pixelSize: 14
                            anchors.verticalCenter: parent.verticalCenter

                            MouseArea {
                                id: toolButtonServerUnavailable
                                objectName: "toolButtonServerUnavailable"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                            }

                            CorvaneToolTip {
                                objectName: "serverUnavailableToolTip"
                                title: qsTr("Server Unavailable")
                                visible: toolButtonServerUnavailable.containsMouse && headerCard.factor < 1
                            }
                        }

                        Text {
                            id: textEmptyState
                            objectName: "textEmptyState"
                            text: qsTr("Server unavailable")
                            color: "#EC4046"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.bold: true
                            visible: headerCard.factor === 1
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                Item { Layout.fillWidth: true }

                ToggleSwitch {
                    id: toggleButton
                    objectName: "toggleButton"
                    visible: GamePageController.proxifyLauncherAvailable
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 20
                    Layout.rightMargin: -6
                    Layout.alignment: Qt.AlignVCenter
                    isChecked: GamePageController.proxifyLauncher
                    onCheckedChanged: GamePageController.proxifyLauncher = checked
                }

                Text {
                    id: redirectLoginText
                    objectName: "redirectLoginText"
                    text: qsTr("Redirect login")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.bold: true
                    Layout.alignment: Qt.AlignVCenter
                    visible: GamePageController.proxifyLauncherAvailable
                }

                MenuSeparatorCustom {
                    id: redirectLoginSeparator
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                    visible: GamePageController.proxifyLauncherAvailable
                }

                Button {
                    id: optimizeroutesButton
                    objectName: "step6"
                    enabled: headerCard.diagramVisible || main.isTutorialRunning
                    opacity: enabled ? 1 : 0.5
                    Layout.preferredWidth: optimizeContent.implicitWidth + 28
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: dialogOptimize.open()

                    HoverHandler { cursorShape: Qt.PointingHandCursor }

                    background: Rectangle {
                        radius: 4
                        border.width: 1
                        border.color: "#313741"
                        color: optimizeroutesButton.enabled && optimizeroutesButton.hovered ? "#313741" : "transparent"
                        Behavior on color { ColorAnimation { duration: 100 } }

                        Row {
                            id: optimizeContent
                            anchors.centerIn: parent
                            spacing: 8

                            Image {
                                id: toolButtonOptimize
                                source: "qrc:/qt/qml/corvane/content/assets/images/icons/arrows-rotate-gear.svg"
                                width: 24
                                height: 24
                                sourceSize: Qt.size(24, 24)
                                opacity: optimizeroutesButton.enabled ? 1 : 0.4
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Text {
                                objectName: "optimizeText"
                                text: qsTr("Re-optimize")
                                color: optimizeroutesButton.enabled ? "#EBECED" : "#313741"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.bold: true
                                font.weight: 600
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }

                    contentItem: Item {}
                }

                Rectangle {
                    id: advancedConfigurationsButton
                    objectName: "step5"
                    implicitWidth: rowAdvancedCongigurations.implicitWidth + 28
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    radius: 4
                    border.width: 1
                    border.color: "#313741"
                    color: mouseAreaAdvConfig.containsMouse ? "#242933" : "transparent"
                    Behavior on color { ColorAnimation { duration: 100 } }

                    MouseArea {
                        id: mouseAreaAdvConfig
                        objectName: "mouseAreaAdvConfig"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (!main.isTutorialRunning)
                                popupAdvConfigs.openClosePopUp()
                        }
                    }

                    Row {
                        id: rowAdvancedCongigurations
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        anchors.topMargin: 12
                        anchors.bottomMargin: 12
                        spacing: 16

                        Text {
                            text: "\uf085"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: "#EBECED"
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Text {
                            id: labelTextAdvConfig
                            text: qsTr("Advanced settings")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.bold: true
                            font.weight: 500
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                ModalComponent {
                    id: dialogOptimize
                    objectName: "dialogOptimize"
                    width: 500
                    headerText: qsTr("Re-optimize all routes")
                    bodyText: qsTr("Do you really want to optimize all routes again? This action may take a few seconds.")
                    buttonLeftText: qsTr("Cancel")
                    buttonRightText: qsTr("Yes, re-optimize")
                    onOpenedChanged: {
                        main.overlay = opened
                        if (!main.blur)
                            main.isToastAutoHideVisible = false
                    }
                    onLeftButtonClicked: dialogOptimize.close()
                    onRightButtonClicked: {
                        headerCard.page.isOptimizeRoutesNetworkMap = true
                        GamePageController.optimizeRoutes()
                        dialogOptimize.close()
                    }
                }

                AdvancedConfigurationPopUp {
                    id: popupAdvConfigs
                    objectName: "popupAdvConfigs"
                    x: advancedConfigurationsButton.x + advancedConfigurationsButton.width - width
                    y: advancedConfigurationsButton.y + advancedConfigurationsButton.height + 5 * headerCard.factor

                    Timer {
                        id: resetPreventionTimer
                        interval: 50
                        repeat: false
                        onTriggered: {
                            mouseAreaAdvConfig.enabled = true
                            resetPreventionTimer.stop()
                        }
                    }
                }
            }
        }
    }
}
