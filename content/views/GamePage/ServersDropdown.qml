import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The searchable panel in which the user picks where a game's traffic goes:
// "auto" lists the world, continents or regions, "manual" the continents and
// then their final servers, "community" the game's community servers. A
// stack shows the first level (0), a continent's final servers (1) or a
// continent's regions (2). The choice leaves as serverSelectionChanged();
// the page that places the panel applies it. The three panels of a page
// share the final-server controller, whose continent and text filter each
// of them moves.
//
// Names come from the service and are shown as plain text.
Item {
    id: root

    property var controller: GamePageController.fsSelectionController
    property string serverType: ""
    property var continents: availableFsRegionsContinents
                             ? continentFiltered
                             : (controller && controller.continents ? controller.continents : [])
    property var availableFsRegionsContinents
    property var continentFiltered
    property var modelFilterRegions
    property bool isSearchingMode: false
    property bool isEmptyState: false
    property var mockedContinentsModel: [
        { label: qsTr("North America"), regionCode: "NA" },
        { label: qsTr("Europe"), regionCode: "EU" },
        { label: qsTr("Asia"), regionCode: "AS" },
        { label: qsTr("South America"), regionCode: "SA" },
        { label: qsTr("Africa"), regionCode: "AF" },
        { label: qsTr("Oceania"), regionCode: "OC" }
    ]

    signal serverSelectionChanged(var serverName, var serverId, var stayOnCurrentView)
    signal hoverStateChanged(bool isHovered, string regionCode)

    implicitWidth: childrenRect.width

    // Back to the first level; the search stays as it is.
    function goToContinents() {
        if (controller === null || controller === undefined)
            return
        controller.selectedContinent = ""
        stack.currentIndex = 0
    }

    function getRegionName(name, regionCode) {
        const result = !name || GamePageController.groupRegionsByContinent
                ? LocationHelper.codeToContinentName(regionCode) : name
        return result ? result : ""
    }

    function getRegionText() {
        if (GamePageController.regionSelectionAvailable && GamePageController.availableFsRegions.length > 0
                && serverType === "auto")
            return qsTr("CUSTOM REGIONS")
        if (serverType === "auto")
            return qsTr("REGIONS")
        return qsTr("SERVERS")
    }

    // Leaves search mode and returns to the first level; the typed text and
    // the entries of the last search stay.
    function resetSearchForAServer() {
        if (controller)
            controller.serversFilter = ""
        stack.currentIndex = 0
        if (controller)
            controller.selectedContinent = ""
        isSearchingMode = false
        isEmptyState = false
    }

    function search(text) {
        const input = text.toLowerCase()
        if (text.length > 50) {
            textFieldSearchRoutes.text = text.substring(0, 50)
            return
        }
        if (text.length === 0) {
            if (serverType === "community")
                continents = GamePageController.communityServers
            else if (serverType === "auto")
                continents = continentFiltered
            resetSearchForAServer()
            return
        }
        isSearchingMode = true
        switch (serverType) {
        case "community":
            continents = GamePageController.communityServers.filter(
                        entry => String(entry.name === undefined ? "" : entry.name).toLowerCase().indexOf(input) >= 0)
            isEmptyState = continents.length === 0
            break
        case "auto":
            continents = (continentFiltered ? continentFiltered : []).filter(
                        entry => getRegionName("", entry.regionCode).toLowerCase().indexOf(input) >= 0)
            isEmptyState = continents.length === 0
            // The results are a first-level list: a search typed inside a
            // continent's regions brings them into view.
            stack.currentIndex = 0
            break
        case "manual":
            if (controller)
                controller.serversFilter = text
            stack.currentIndex = 1
            modelFilterRegions = []
            isEmptyState = serversListView.count === 0
            break
        }
    }

    function continentClicked(entry) {
        if (serverType === "community") {
            GamePageController.communityServerId = entry.id
            root.serverSelectionChanged(entry.name, entry.id, false)
            return
        }
        GamePageController.communityServerId = 0
        const chosenId = entry.id === "WD" ? "" : entry.id
        const chosenCode = entry.regionCode === "WD" ? "" : entry.regionCode
        if (serverType === "auto"
                && ((!GamePageController.groupRegionsByContinent && availableFsRegionsContinents) || !entry.name)) {
            root.serverSelectionChanged(entry.name ? entry.name : "", chosenId, false)
            return
        }
        if (!controller)
            return
        if (serverType === "auto" && availableFsRegionsContinents) {
            controller.selectedContinent = chosenCode
            modelFilterRegions = availableFsRegionsContinents.filter(
                        region => String(region.regionCode).indexOf(entry.regionCode) >= 0)
            stack.currentIndex = 2
        } else {
            controller.selectedContinent = chosenCode
            stack.currentIndex = 1
        }
    }

    // A flag picture only for the codes the module has one for, so that an
    // unknown code leaves the slot empty.
    function flagSource(countryCode) {
        return LocationHelper.hasFlag(countryCode)
                ? "qrc:/qt/qml/corvane/content/assets/images/flags/" + countryCode + ".png" : ""
    }

    onVisibleChanged: resetSearchForAServer()

    Component.onCompleted: {
        if (main.isTutorialRunning)
            continentsListView.model = mockedContinentsModel
    }

    Rectangle {
        id: serversRectangleRoot
        width: root.width
        height: root.height
        color: "#111317"
        radius: 6

        ColumnLayout {
            id: panelColumn
            anchors.fill: parent
            spacing: 0

            TextField {
                id: textFieldSearchRoutes
                objectName: "textFieldSearchRoutes"
                text: ""
                verticalAlignment: Text.AlignVCenter
                Layout.margins: 12
                Layout.fillWidth: true
                implicitHeight: 44
                color: "#ffffff"
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: 14
                placeholderText: root.serverType === "auto" ? qsTr("Search for a region") : qsTr("Search for a server")
                placeholderTextColor: "#555C68"
                leftPadding: searchIconButton.width
                onTextChanged: root.search(text)

                Behavior on implicitWidth {
                    NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                }

                background: Rectangle {
                    id: textFieldSearchRoutesRectangle
                    color: "#191D24"
                    radius: 6
                    border.color: "#191D24"
                }

                Text {
                    id: searchIconButton
                    text: "\uf002"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#EBECED"
                    width: 40
                    height: 40
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: 10 * resizeAspectRatio
                    anchors.topMargin: 12
                }
            }

            Item {
                id: header
                objectName: "header"
                Layout.preferredHeight: 48
                Layout.fillWidth: true
                Layout.bottomMargin: -10

                RowLayout {
                    anchors.fill: parent
                    spacing: 0

                    Text {
                        id: chevronTextIcon
                        objectName: "chevronTextIcon"
                        visible: stack.currentIndex > 0 && !root.isSearchingMode
                        text: "\uf053"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(18 * resizeAspectRatio, 14)
                        color: "#EBECED"
                        Layout.leftMargin: 20

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.goToContinents()
                        }
                    }

                    Label {
                        objectName: "headerTitle"
                        visible: !root.isSearchingMode
                        text: stack.currentIndex > 0
                              ? LocationHelper.codeToContinentName(root.controller ? root.controller.selectedContinent
                                                                                   : undefined)
                              : root.getRegionText()
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        color: "#878D97"
                        verticalAlignment: Text.AlignVCenter
                        Layout.leftMargin: stack.currentIndex === 1 ? 13 : 20
                        Layout.preferredWidth: header.width - (chevronTextIcon.width + 10)
                        Layout.bottomMargin: 5
                    }

                    Label {
                        objectName: "resultsLabel"
                        visible: root.isSearchingMode
                        text: qsTr("RESULTS")
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        color: "#878D97"
                        verticalAlignment: Text.AlignVCenter
                        Layout.leftMargin: 20
                        Layout.preferredWidth: header.width - (chevronTextIcon.width + 10)
                        Layout.bottomMargin: 5
                    }
                }

                MouseArea {
                    objectName: "headerMouseArea"
                    anchors.fill: parent
                    onClicked: root.goToContinents()

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            EmptyStateComponent {
                id: emptyState
                objectName: "emptyState"
                visible: root.isEmptyState && root.isSearchingMode
                Layout.preferredHeight: 125
                Layout.preferredWidth: panelColumn.width
                Layout.alignment: Qt.AlignHCenter
                iconSource: ""
                noResultText: qsTr("No results")
                // The typed text goes into rich text: escaped, it shows as typed.
                textNotFound: qsTr("We could not find \"%1\".").arg(Scripts.escapeText(textFieldSearchRoutes.text))
                auxTextNotFound: qsTr("Not what you hoped for? <a href=\"#\"> Help Center </a>")
                onLinkActivatedAction: pagesLoader.navigate("views/Help/Help.qml", "Help")
            }

            StackLayout {
                id: stack
                objectName: "stack"
                currentIndex: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                ListView {
                    id: continentsListView
                    objectName: "continentsListView"
                    clip: true
                    model: main.isTutorialRunning ? root.mockedContinentsModel : root.continents

                    ScrollBar.vertical: ScrollBar {
                        width: 10
                        policy: continentsListView.contentHeight > continentsListView.height
                                ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    delegate: Rectangle {
                        id: rectContinent
                        objectName: "rectContinent"

                        readonly property var entry: modelData
                        readonly property bool isCommunity: root.serverType === "community"
                        readonly property string regionCode: entry.regionCode === undefined ? "" : entry.regionCode

                        width: serversRectangleRoot.width
                        height: 45
                        color: mouseareaContinent.containsMouse ? "#212630" : "transparent"

                        RowLayout {
                            id: continentRow
                            anchors.fill: parent
                            anchors.leftMargin: rectContinent.isCommunity ? 16 : 0

                            Label {
                                id: labelContinent
                                objectName: "labelContinent"
                                textFormat: Text.PlainText
                                text: rectContinent.isCommunity
                                      ? (rectContinent.entry.name === undefined ? "" : rectContinent.entry.name)
                                      : root.getRegionName(rectContinent.entry.name, rectContinent.regionCode)
                                color: "#E0E1E2"
                                font.pixelSize: 14
                                font.weight: 400
                                Layout.bottomMargin: 2
                                Layout.leftMargin: rectContinent.isCommunity ? 38 : 16
                                Layout.preferredWidth: rectContinent.regionCode === "WD"
                                                       ? labelContinent.paintedWidth + 10
                                                       : continentRow.width * (resizeAspectRatio < 1 ? 0.22 : 0.17)

                                Loader {
                                    id: providerImageLoader
                                    objectName: "providerImageLoader"
                                    active: rectContinent.isCommunity
                                    visible: active
                                    anchors.right: labelContinent.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: labelContinent.verticalCenter
                                    sourceComponent: Image {
                                        objectName: "providerImage"
                                        width: 30
                                        height: 30
                                        fillMode: Image.PreserveAspectFit
                                        // The address comes from the service: only a secure one is fetched.
                                        // While the list is torn down the row can be gone before this.
                                        source: rectContinent && rectContinent.entry
                                                && /^https:\/\//i.test(String(rectContinent.entry.providerImage))
                                                ? rectContinent.entry.providerImage : ""
                                    }
                                }

                                Loader {
                                    objectName: "labelRecommended"
                                    active: rectContinent.regionCode === "WD"
                                    visible: active
                                    anchors.left: labelContinent.right
                                    anchors.verticalCenter: labelContinent.verticalCenter
                                    sourceComponent: Label {
                                        text: qsTr("(Recommended)")
                                        color: "#878D97"
                                        font.pixelSize: 14
                                        font.weight: 400
                                    }
                                }
                            }

                            Item {
                                Layout.fillWidth: true
                            }

                            Loader {
                                objectName: "pingLoader"
                                active: rectContinent.isCommunity
                                visible: active
                                Layout.alignment: Qt.AlignRight
                                Layout.rightMargin: 16
                                sourceComponent: Label {
                                    text: (!rectContinent || !rectContinent.entry
                                           || rectContinent.entry.ping === undefined
                                           ? 0 : rectContinent.entry.ping) + " ms"
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 12
                                    font.weight: 400
                                }
                            }

                            Loader {
                                objectName: "chevronContinent"
                                active: root.serverType === "manual"
                                        || (!!rectContinent.entry.name && GamePageController.groupRegionsByContinent
                                            && !rectContinent.isCommunity)
                                visible: active
                                Layout.alignment: Qt.AlignRight
                                Layout.rightMargin: 16
                                sourceComponent: Text {
                                    text: "\uf054"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Math.max(18 * resizeAspectRatio, 14)
                                    color: "#EBECED"
                                }
                            }
                        }

                        MouseArea {
                            id: mouseareaContinent
                            objectName: "mouseareaContinent"
                            anchors.fill: parent
                            anchors.bottomMargin: 2
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onContainsMouseChanged: root.hoverStateChanged(containsMouse, rectContinent.regionCode)
                            onClicked: root.continentClicked(rectContinent.entry)
                        }
                    }
                }

                ListView {
                    id: serversListView
                    objectName: "serversListView"
                    clip: true
                    // Rows are made as they come into view: a filter that
                    // shrinks the list while rows beyond it were still being
                    // made ahead would cancel them.
                    cacheBuffer: 0
                    model: root.controller && root.controller.servers ? root.controller.servers : []
                    onCountChanged: root.isEmptyState = root.isSearchingMode && count === 0

                    ScrollBar.vertical: ScrollBar {
                        id: verticalScrollBar
                        objectName: "verticalScrollBar"
                        width: 10
                        policy: serversListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    delegate: Rectangle {
                        id: serverRow
                        objectName: "serverRow"

                        readonly property string display: model.display
                        readonly property int serverId: model.id
                        readonly property string ping: model.ping
                        readonly property string countryCode: model.countryCode
                        readonly property bool isUpdatePingButton: model.isUpdatePingButton

                        width: serversRectangleRoot.width
                        height: 48
                        color: "transparent"

                        RowLayout {
                            width: serversListView.width
                            height: 48
                            spacing: 8

                            Rectangle {
                                color: "transparent"
                                radius: 50
                                Layout.preferredWidth: 17
                                Layout.preferredHeight: 17
                                Layout.leftMargin: 20

                                Image {
                                    id: gameImage
                                    objectName: "gameImage"
                                    anchors.fill: parent
                                    source: root.flagSource(serverRow.countryCode)
                                }
                            }

                            Label {
                                id: labelServers
                                objectName: "labelServers"
                                textFormat: Text.PlainText
                                text: serverRow.display
                                color: "#E0E1E2"
                                Layout.fillWidth: true
                                font.pixelSize: 14
                                font.weight: 400
                            }

                            Label {
                                id: labelPing
                                objectName: "labelPing"
                                text: serverRow.isUpdatePingButton
                                      ? qsTr("Update ping")
                                      : (serverRow.ping !== "-" ? qsTr("%1 ms").arg(serverRow.ping) : "-")
                                color: "#878D97"
                                Layout.alignment: Qt.AlignRight
                                Layout.leftMargin: 5
                                Layout.preferredWidth: serverRow.isUpdatePingButton ? 85 : 50
                                Layout.rightMargin: serverRow.isUpdatePingButton
                                                    && AppController.applicationLanguage === "ru_RU" ? 30 : 0
                                font.pixelSize: 12
                                font.weight: 400
                                font.underline: serverRow.isUpdatePingButton
                            }
                        }

                        MouseArea {
                            id: mouseAreaServers
                            objectName: "mouseAreaServers"
                            anchors.fill: parent
                            hoverEnabled: true
                            // The row's enabled state is the one its ancestors give it.
                            cursorShape: serverRow.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            onEntered: serverRow.color = "#212630"
                            onExited: serverRow.color = "transparent"
                            onClicked: {
                                if (!serverRow.enabled)
                                    return
                                root.serverSelectionChanged(serverRow.display, serverRow.serverId,
                                                            serverRow.isUpdatePingButton)
                            }
                        }
                    }
                }

                ListView {
                    id: availableFsRegionsContinentsListView
                    objectName: "availableFsRegionsContinentsListView"
                    clip: true
                    model: root.modelFilterRegions
                    onCountChanged: root.isEmptyState = root.isSearchingMode && count === 0

                    ScrollBar.vertical: ScrollBar {
                        width: 10
                        policy: availableFsRegionsContinentsListView.count > 5 ? ScrollBar.AlwaysOn
                                                                               : ScrollBar.AsNeeded
                    }

                    delegate: Rectangle {
                        id: regionRow
                        objectName: "regionRow"

                        readonly property var region: modelData

                        width: serversRectangleRoot.width
                        height: 48
                        color: "transparent"

                        RowLayout {
                            width: availableFsRegionsContinentsListView.width
                            height: 48
                            spacing: 8

                            Label {
                                objectName: "labelRegion"
                                textFormat: Text.PlainText
                                text: regionRow.region.name === undefined ? "" : regionRow.region.name
                                color: "#E0E1E2"
                                Layout.fillWidth: true
                                Layout.leftMargin: 20
                                font.pixelSize: 14
                                font.weight: 400
                            }
                        }

                        MouseArea {
                            objectName: "mouseAreaRegion"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: regionRow.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            onEntered: regionRow.color = "#212630"
                            onExited: regionRow.color = "transparent"
                            onClicked: {
                                if (!regionRow.enabled)
                                    return
                                root.serverSelectionChanged(regionRow.region.name, regionRow.region.id, false)
                            }
                        }
                    }
                }
            }
        }
    }
}
