import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The traffic shaper page: the switch in the header, then either an empty
// state (shaper off, or the packet-filter back end in use, which cannot
// shape) or the two cards: the download and upload limits with the
// slow-proxy option, and the programs that are never limited. Every value
// is the controller's; the page keeps nothing but what is on screen.
Corvane_Page {
    id: root

    // The back end is read once: a change shows the next time the page opens.
    readonly property bool isNDISActive: AppController.getDivertDriver() === "winpkf"

    // The number a limit field holds, read as a JavaScript parseInt does
    // (blanks, sign, "0x", up to the first non-digit); no number is 0.
    // Numbers past the int range are held at its ends, so that the
    // controller clamps them instead of receiving a wrapped value.
    function limitFromText(text) {
        const value = parseInt(text)
        if (isNaN(value))
            return 0
        return Math.max(-2147483648, Math.min(2147483647, value))
    }

    function applyLimits(downloadText, uploadText) {
        const failuresBefore = AppController.settingWriteFailures
        TrafficShaperController.downloadSpeed = limitFromText(downloadText)
        TrafficShaperController.uploadSpeed = limitFromText(uploadText)
        const download = TrafficShaperController.downloadSpeed
        const upload = TrafficShaperController.uploadSpeed
        if (download === 0 && upload === 0)
            return
        AppController.track("ts_connection_speed_limit_applied", { download_speed: download, upload_speed: upload })
        // A limit that was not stored is not applied: the window has said so.
        if (AppController.settingWriteFailures !== failuresBefore)
            return
        main.showToast(qsTr("Speed limit applied"), "success", 4, true)
    }

    function resetLimits() {
        AppController.track("ts_reset_settings_clicked")
        TrafficShaperController.resetDownloadSpeed()
        TrafficShaperController.resetUploadSpeed()
    }

    function switchShaper(value) {
        AppController.track("ts_enable_traffic_shaper_toggle", { enabled: value })
        TrafficShaperController.enabled = value
    }

    title: qsTr("Traffic Shaper")
    headerImage: "TrafficShaper.png"
    scrollEnabled: contentLayout.height > root.height - 64

    headerButtons: RowLayout {
        id: rootHeaderButtons
        objectName: "rootHeaderButtons"
        anchors.fill: parent
        height: 44
        spacing: 8

        Text {
            id: helpToolTipButton
            objectName: "helpToolTipButton"
            Layout.leftMargin: 12 * main.resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: 18 * main.resizeAspectRatio
            color: helpHover.hovered ? "#EBECED" : "#313741"

            HoverHandler {
                id: helpHover
                cursorShape: Qt.PointingHandCursor
            }

            CorvaneToolTip {
                objectName: "helpToolTip"
                title: qsTr("Limits speed for connections outside Corvane")
                visible: helpHover.hovered
            }
        }

        ToggleSwitch {
            id: trafficShaperToggle
            objectName: "trafficShaperToggle"
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignVCenter
            checked: TrafficShaperController.enabled && !root.isNDISActive
            enabled: !root.isNDISActive
            onChange: root.switchShaper(trafficShaperToggle.checked)
        }

        Item {
            Layout.fillWidth: true
        }
    }

    content: ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: parent.width
        spacing: 20

        Loader {
            id: emptyStateLoader
            objectName: "emptyStateLoader"
            active: !trafficShaperToggle.checked || root.isNDISActive
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: root.height - 44 - 20 - 85
            Layout.alignment: Qt.AlignHCenter

            sourceComponent: Rectangle {
                color: "#111317"
                radius: 8

                Loader {
                    id: emptyStateNDISLoader
                    objectName: "emptyStateNDISLoader"
                    anchors.centerIn: parent
                    width: parent.width
                    active: root.isNDISActive
                    visible: active

                    sourceComponent: EmptyStateComponent {
                        objectName: "ndisEmptyState"
                        height: 158
                        iconSource: "\uf883"
                        noResultText: qsTr("Traffic Shapper is not supported in NDIS mode")
                        textNotFound: qsTr("Switch to WFP mode in <a href=\"#\"> General settings </a> to use Traffic Shaper.")
                        onLinkActivatedAction: pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml",
                                                                    "GeneralSettings", null, true)
                    }
                }

                Loader {
                    objectName: "emptyStateDisabledLoader"
                    anchors.centerIn: parent
                    width: parent.width
                    active: !emptyStateNDISLoader.active && !trafficShaperToggle.checked
                    visible: active

                    sourceComponent: EmptyStateComponent {
                        objectName: "disabledEmptyState"
                        height: 158
                        iconSource: "\uf883"
                        noResultText: qsTr("Traffic shaper disabled")
                        textNotFound: qsTr("Limit your speed connections outside Corvane.")
                        auxTextNotFound: qsTr("This will not affect your route optimizations. <a href=\"#\"> Enable </a>")
                        onLinkActivatedAction: root.switchShaper(true)
                    }
                }
            }
        }

        Loader {
            id: trafficShaperContentLoader
            objectName: "trafficShaperContentLoader"
            active: trafficShaperToggle.checked
            visible: active
            Layout.fillWidth: true

            sourceComponent: ColumnLayout {
                spacing: 20

                Rectangle {
                    objectName: "limitsCard"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 96
                    color: "#111317"
                    radius: 8

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 8

                        LimitField {
                            id: textFieldSearchDownload
                            objectName: "textFieldSearchDownload"
                            caption: qsTr("Download limit (MB/s)")
                            text: TrafficShaperController.downloadSpeed === 0
                                  ? "" : String(TrafficShaperController.downloadSpeed)
                        }

                        LimitField {
                            id: textFieldSearchUpload
                            objectName: "textFieldSearchUpload"
                            Layout.leftMargin: 8
                            caption: qsTr("Upload limit (MB/s)")
                            text: TrafficShaperController.uploadSpeed === 0
                                  ? "" : String(TrafficShaperController.uploadSpeed)
                        }

                        CheckBoxComponent {
                            id: checkBoxLimitConnection
                            objectName: "checkBoxLimitConnection"
                            Layout.preferredHeight: 20
                            Layout.leftMargin: 16
                            Layout.topMargin: main.resizeAspectRatio < 1 ? 10 : 8
                            Layout.alignment: Qt.AlignVCenter
                            // The value when the card is made; clicks write it.
                            Component.onCompleted: checked = TrafficShaperController.throttleOnSlow
                            onClickedImpl: value => TrafficShaperController.throttleOnSlow = value
                        }

                        Text {
                            id: limitLabel
                            objectName: "limitLabel"
                            Layout.fillWidth: true
                            Layout.rightMargin: 12
                            Layout.alignment: Qt.AlignVCenter
                            text: qsTr("Limit only if my proxy is slow")
                            font.pixelSize: 14
                            font.weight: 600
                            color: "#EBECED"
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight

                            HoverHandler {
                                id: limitLabelHover
                                cursorShape: limitLabel.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }

                            CorvaneToolTip {
                                objectName: "limitLabelToolTip"
                                title: qsTr("Limit only if my proxy is slow")
                                visible: limitLabelHover.hovered && limitLabel.truncated
                            }
                        }

                        Button {
                            id: buttonResetConfigs
                            objectName: "buttonResetConfigs"
                            Layout.fillHeight: true
                            Layout.preferredWidth: resetText.implicitWidth + 28
                            onClicked: dialog.open()

                            background: Rectangle {
                                radius: 4
                                color: buttonResetConfigs.hovered ? "transparent" : "#191D24"
                                border.width: 1
                                border.color: "#212630"
                            }

                            contentItem: Text {
                                id: resetText
                                text: qsTr("Reset")
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 700
                                font.bold: true
                                color: "#EBECED"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }

                        Button {
                            id: buttonApplyConfigs
                            objectName: "buttonApplyConfigs"
                            Layout.fillHeight: true
                            Layout.leftMargin: 8
                            Layout.preferredWidth: applyText.implicitWidth + 28
                            onClicked: root.applyLimits(textFieldSearchDownload.text, textFieldSearchUpload.text)

                            background: Rectangle {
                                radius: 4
                                color: buttonApplyConfigs.hovered ? "#F52929" : "#C42121"
                            }

                            contentItem: Text {
                                id: applyText
                                text: qsTr("Apply")
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 700
                                font.bold: true
                                color: "#EBECED"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "exceptionsCard"
                    Layout.fillWidth: true
                    Layout.preferredHeight: main.resizeAspectRatio < 1 ? 296 : 473
                    color: "#111317"
                    radius: 8

                    Exceptions {
                        objectName: "exceptions"
                        width: parent.width
                        height: implicitHeight
                    }
                }
            }
        }
    }

    // A limit field in whole MB/s; its user binds `text` to the
    // controller's value (empty for no limit), so that each change signal,
    // also one that keeps the value, shows the stored limit again. The
    // caption names the field once it holds text.
    component LimitField: TextField {
        id: field

        property string caption: ""

        Layout.fillHeight: true
        Layout.preferredWidth: 180
        placeholderText: field.caption
        placeholderTextColor: "#555C68"
        color: "#ffffff"
        font.family: "Ubuntu"
        font.styleName: "Regular"
        font.pixelSize: 14
        verticalAlignment: TextInput.AlignVCenter

        background: Rectangle {
            color: "#191D24"
            radius: 6
        }

        HoverHandler {
            cursorShape: Qt.IBeamCursor
        }

        Text {
            objectName: "caption"
            visible: field.text !== ""
            anchors.top: parent.top
            anchors.topMargin: 4
            anchors.right: parent.right
            anchors.rightMargin: 8
            text: field.caption
            font.family: "Ubuntu"
            font.pixelSize: 12
            color: "#C6C8CB"
        }
    }

    ModalComponent {
        id: dialog
        objectName: "resetDialog"
        headerText: qsTr("Reset Settings")
        bodyText: qsTr("Are you sure you want to reset the settings?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        // Takes the keyboard when it opens, so that Escape closes it.
        focus: true
        onOpenedChanged: main.overlay = dialog.opened
        onLeftButtonClicked: dialog.close()
        onRightButtonClicked: {
            root.resetLimits()
            dialog.close()
        }
    }
}
