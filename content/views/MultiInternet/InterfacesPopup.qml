import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The side panel in which the user ranks the multi-internet interfaces: a
// card per interface with a drop-down of positions. A position is held by
// one interface at most; "Save changes" is offered only for a complete,
// duplicate-free order that differs from the one at opening. Unsaved
// choices die with the panel.
Popup {
    id: interfacesPopup
    objectName: "InterfacesPopup"

    property var interfacesData: MultiInternetController ? MultiInternetController.networkInterfacesModel : []
    property var orderOptions: {
        const options = []
        const count = interfacesData ? interfacesData.length : 0
        for (let n = 1; n <= count; ++n)
            options.push({ "label": Scripts.getLocalizedOrdinalLabel(n), "value": n })
        return options
    }

    signal requestPrimaryConfirmation()

    function validateSaveButton() {
        const entries = interfacesData || []
        const allChosen = entries.every(entry => entry.priority > 0)
        const distinct = new Set(entries.map(entry => entry.priority)).size === entries.length
        const changed = entries.some(entry => entry.priority !== entry._originalOrder)
        saveButton.enabled = allChosen && distinct && changed
    }

    // The array assigned to itself: every reader (options, rows, indexes,
    // shown texts) re-evaluates from the edited entries. From the first
    // call on the list no longer follows the controller, so its updates
    // cannot overwrite unsaved choices.
    function refreshEntries() {
        listView.forceLayout()
        interfacesData = interfacesData
    }

    function choose(row, selectedValue) {
        const entries = interfacesData
        if (entries[row].priority === selectedValue)
            return
        entries[row].priority = selectedValue
        for (let i = 0; i < entries.length; ++i) {
            if (i !== row && entries[i].priority === selectedValue)
                entries[i].priority = 0
        }
        listView.forceLayout()
        validateSaveButton()
        interfacesData = entries
    }

    function save() {
        const priorities = {}
        for (const entry of interfacesData) {
            if (entry.macAddress && entry.priority > 0)
                priorities[entry.macAddress] = entry.priority
        }
        if (MultiInternetController.setNetworkInterfacesPriorities(priorities)) {
            main.showToast(qsTr("Network priority set!"), "success", 5, true, "",
                           qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
            close()
        } else {
            main.showToast(qsTr("Failed to set network priority!"), "error", 5, true, "",
                           qsTr("Please check your configuration and try again."))
        }
    }

    width: 609
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    onVisibleChanged: {
        if (!visible)
            return
        for (const entry of interfacesData || [])
            entry._originalOrder = entry.priority
        validateSaveButton()
    }

    onClosed: {
        for (const entry of interfacesData || [])
            entry.priority = entry._originalOrder
        saveButton.enabled = false
        refreshEntries()
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width - interfacesPopup.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: interfacesPopup.parent ? interfacesPopup.parent.width - interfacesPopup.width : 0
            to: interfacesPopup.parent ? interfacesPopup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    background: Rectangle {
        color: "#111317"
        radius: 20
    }

    Connections {
        target: MultiInternetController

        function onIpAddressRenewNeededChanged(needed) {
            if (!needed)
                return
            interfacesPopup.close()
            interfacesPopup.requestPrimaryConfirmation()
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.preferredHeight: 36
            Layout.margins: 24
            Layout.leftMargin: 20

            Text {
                text: qsTr("Set network priority order")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                Layout.alignment: Qt.AlignVCenter
            }
        }

        ListView {
            id: listView
            objectName: "listView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 0
            interactive: true
            spacing: 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: interfacesPopup.interfacesData ? interfacesPopup.interfacesData.slice() : []

            ScrollBar.vertical: ScrollBar {
                objectName: "listScrollBar"
                policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                horizontalPadding: 2
                background: null

                contentItem: Rectangle {
                    implicitWidth: 8
                    radius: 20
                    color: flickableScrollHover.hovered ? "#878D97" : "#191D24"

                    Behavior on color {
                        ColorAnimation { duration: 150 }
                    }

                    HoverHandler {
                        id: flickableScrollHover
                    }
                }
            }

            delegate: Rectangle {
                id: row
                objectName: "interfaceRow"

                required property int index
                readonly property var entry: interfacesPopup.interfacesData[index]

                width: listView.width - 24
                height: 188
                radius: 8
                color: "transparent"
                border.color: "#242933"
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 4

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop

                        InterfaceDetailText {
                            objectName: "interfaceNameText"
                            raw: row.entry.name
                            color: "#EBECED"
                            font.pixelSize: 16
                            font.weight: Font.Bold
                            Layout.fillWidth: true
                            Layout.bottomMargin: 12
                        }

                        InterfaceDetailText {
                            objectName: "deviceText"
                            raw: row.entry.device
                            color: "#878D97"
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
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
                                raw: row.entry.isp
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
                                address: row.entry.ipv4
                                fallback: qsTr("Supports only IPv6")
                            }

                            Text {
                                text: qsTr("Public IPv4:")
                                color: "#878D97"
                                font.pixelSize: 14
                            }

                            InterfaceAddressText {
                                objectName: "publicIpText"
                                address: row.entry.publicIPv4
                                fallback: qsTr("Supports only IPv6")
                                // Only a public IPv6 seen says that IPv4 is missing.
                                known: row.entry.publicIPv6 !== ""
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
                                address: row.entry.publicIPv6
                                fallback: qsTr("Supports only IPv4")
                                known: row.entry.publicIPv4 !== ""
                            }
                        }
                    }

                    ComboBoxComponent {
                        id: combo
                        objectName: "combo"

                        readonly property int chosenPosition: {
                            const priority = row.entry.priority
                            if (!(priority > 0))
                                return -1
                            return interfacesPopup.orderOptions.findIndex(option => option.value === priority)
                        }

                        model: interfacesPopup.orderOptions
                        textRole: "label"
                        checkedColor: "#191D24"
                        currentIndex: chosenPosition
                        Layout.preferredWidth: 105
                        Layout.alignment: Qt.AlignTop

                        // A pick of the user; what the index binding itself does
                        // would change nothing (the entry already has that
                        // position), and the drop-down's own resets while the
                        // rows are rebuilt are no picks.
                        onActivated: index => {
                            if (index >= 0)
                                interfacesPopup.choose(row.index, interfacesPopup.orderOptions[index].value)
                        }

                        contentItem: Text {
                            objectName: "comboText"
                            text: combo.chosenPosition >= 0 ? interfacesPopup.orderOptions[combo.chosenPosition].label
                                                            : "Select"
                            color: "#EBECED"
                            font.pixelSize: 14
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            leftPadding: 15
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "divider"
            color: "#242933"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: 16
        }

        RowLayout {
            spacing: 16
            Layout.alignment: Qt.AlignRight
            Layout.preferredHeight: 78

            ToolButton {
                id: cancelButton
                objectName: "cancelButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.implicitWidth + 28
                Layout.alignment: Qt.AlignVCenter

                onClicked: interfacesPopup.close()

                background: Rectangle {
                    color: "transparent"
                    radius: 6
                }

                contentItem: Text {
                    id: cancelButtonText
                    text: qsTr("Cancel")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: cancelButton.enabled ? 1 : 0.4
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            ToolButton {
                id: saveButton
                objectName: "saveButton"
                Layout.preferredHeight: 44
                Layout.preferredWidth: saveButtonText.implicitWidth + 38
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: 24

                background: Rectangle {
                    objectName: "saveBackground"
                    radius: 6
                    color: saveButton.enabled ? "#F52929" : "#242933"
                    opacity: saveButton.pressed ? 0.4 : 1

                    Behavior on opacity {
                        NumberAnimation { duration: 100 }
                    }
                }

                contentItem: Text {
                    id: saveButtonText
                    text: qsTr("Save changes")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: saveButton.enabled ? 1 : 0.4
                }

                MouseArea {
                    id: saveButtonMouseArea
                    objectName: "saveButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: interfacesPopup.save()
                }

                CorvaneToolTip {
                    objectName: "saveToolTip"
                    title: qsTr("Select a priority for each network.")
                    visible: saveButtonMouseArea.containsMouse
                }
            }
        }
    }
}
