import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// Where the user decides how the game open on the game page reaches its
// final server: automatically (world, continent or region), by hand (one
// final server) or through one of the game's community servers. Cards on
// the left pick the kind, the middle column lists its servers, and the FAQ
// column (large window) or the header's dialog (small window) explain the
// three kinds.
//
// The page reads GamePageController once, when it is made; choosing a card
// writes nothing. Only a pick in a server list writes the choice into the
// controller and the window's route flags; the game page applies it.
Corvane_Page {
    id: regionSelection

    enum TypeSelectionEnum {
        Auto = 0,
        Manual = 1,
        Community = 2
    }

    property int appId: -1
    // The tutorial's game, as on the game page, unless the caller names one.
    property string gameName: main.isTutorialRunning ? "Tutorial Game" : ""
    property string category: ""
    // Passed by the first-run tutorial to every page it opens.
    property bool showDisconnectGame: false
    property bool selectAutomatic: false
    property bool selectManual: false

    property var availableFsRegions: GamePageController.availableFsRegions
    property var communityServers: GamePageController.communityServers
    property var regions: [
        { source: "world", regionName: qsTr("World"), regionCode: "" },
        { source: "africa", regionName: qsTr("Africa"), regionCode: "AF" },
        { source: "asia", regionName: qsTr("Asia"), regionCode: "AS" },
        { source: "northA", regionName: qsTr("North America"), regionCode: "NA" },
        { source: "southA", regionName: qsTr("South America"), regionCode: "SA" },
        { source: "europa", regionName: qsTr("Europe"), regionCode: "EU" },
        { source: "oceania", regionName: qsTr("Oceania"), regionCode: "OC" }
    ]
    property var filteredFsRegions: []
    property var continentFiltered: []
    property var faqTexts: ({
        auto: {
            title: qsTr("Automatic server selection"),
            primaryText: qsTr("Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally."),
            secondaryText: whenToUse(qsTr("For reduced latency and improved stability without needing to know the game server location."))
        },
        manual: {
            title: qsTr("Manual server selection"),
            primaryText: qsTr("You select the Corvane server closest to the game server to optimize your connection and potentially reduce latency."),
            secondaryText: whenToUse(qsTr("For reduced latency and improved stability, or to force a specific region by selecting a nearby server."))
        },
        community: {
            title: qsTr("Community server selection"),
            primaryText: qsTr("Corvane dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region."),
            secondaryText: whenToUse(qsTr("For reduced latency and improved stability when connecting to a Community server."))
        }
    })
    // Follows the controller until the page is complete; a plain value after.
    property var tabItems: initTabsState()

    title: qsTr("Select a route for %1").arg(gameName)
    headerImage: "Connections.png"
    isSubpage: true
    scrollEnabled: main.resizeAspectRatio < 1
    onBackButtonClicked: pagesLoader.goBack()

    function whenToUse(answer) {
        return "<font color='#EBECED'><b>" + qsTr("When to use it?") + "</b></font> " + answer
    }

    function getTabByType(type) {
        for (let i = 0; i < tabItems.length; ++i) {
            if (tabItems[i].type === type)
                return tabItems[i]
        }
        return null
    }

    function isTabSelected(type) {
        const tab = getTabByType(type)
        return tab ? tab.selected : false
    }

    function isTabVisible(type) {
        const tab = getTabByType(type)
        return tab ? tab.visible : false
    }

    // The entries are changed in place, which notifies nobody: the cards
    // and the lists' visibility are set again by hand.
    function setTabSelected(type, selected) {
        for (let i = 0; i < tabItems.length; ++i)
            tabItems[i].selected = tabItems[i].type === type ? selected : false
        tabsRepeater.model = []
        tabsRepeater.model = tabItems
        serversDropdownAuto.visible = isTabSelected("automatic")
        serversDropdown.visible = isTabSelected("manual")
        serversDropdownCommunity.visible = isTabSelected("community")
    }

    // Available kinds first, each group in natural order; fixes the entries.
    function sortTabItems() {
        const sorted = tabItems.slice()
        sorted.sort((a, b) => a.enabled !== b.enabled ? (a.enabled ? -1 : 1) : a.index - b.index)
        regionSelection.tabItems = sorted
        tabsRepeater.model = []
        tabsRepeater.model = tabItems
    }

    function initTabsState() {
        const fs = GamePageController.fsSelectionController
        const automaticAvailable = main.isTutorialRunning || GamePageController.continentSelectionAvailable
                || GamePageController.worldwideSelectionAvailable
        const automaticSelected = !main.isTutorialRunning && GamePageController.automaticFs
                && GamePageController.communityServerId === 0 && automaticAvailable
        const manualAvailable = !!fs && !!fs.continents && fs.continents.length > 0
        const manualSelected = manualAvailable && !GamePageController.automaticFs
                && GamePageController.communityServerId === 0
        const communityAvailable = !!communityServers && communityServers.length > 0
        const communitySelected = GamePageController.communityServerId > 0 || (!automaticSelected && !manualSelected)
        return [
            {
                // The type names stand in a disabled card's text, translated
                // there (qsTr of the type).
                type: QT_TR_NOOP("automatic"),
                title: qsTr("Automatic server selection"),
                auxText: qsTr("Choose the region you're going to play, and we will find our closest server."),
                selected: automaticSelected,
                enabled: automaticAvailable,
                visible: true,
                index: 0
            },
            {
                type: QT_TR_NOOP("manual"),
                title: qsTr("Manual server selection"),
                auxText: qsTr("Select one of our servers close to the server you're going to play."),
                selected: manualSelected,
                enabled: manualAvailable,
                visible: true,
                index: 1
            },
            {
                type: QT_TR_NOOP("community"),
                title: qsTr("Community server selection"),
                auxText: qsTr("Select one of those listed community servers that you want to connect."),
                selected: communitySelected,
                enabled: communityAvailable,
                visible: communityAvailable,
                index: 2
            }
        ]
    }

    function formatAvailableRegions() {
        const appRegions = GamePageController.availableFsRegions
        if (GamePageController.regionSelectionAvailable && appRegions && appRegions.length > 0) {
            const entries = []
            for (let i = 0; i < appRegions.length; ++i)
                entries.push({ regionCode: appRegions[i].continent, id: appRegions[i].id, name: appRegions[i].name })
            filteredFsRegions = entries
            const firstOf = code => entries.findIndex(other => other.regionCode === code)
            continentFiltered = entries.filter((entry, position) => firstOf(entry.regionCode) === position)
            return
        }
        const entries = []
        for (const region of regions) {
            const world = region.regionCode === ""
            if (world && !GamePageController.worldwideSelectionAvailable)
                continue
            entries.push({ regionCode: world ? "WD" : region.regionCode, id: world ? 0 : region.regionCode, name: "" })
        }
        filteredFsRegions = entries
        if (!GamePageController.continentSelectionAvailable)
            continentFiltered = entries.filter(entry => entry.regionCode === "WD")
        else
            continentFiltered = entries.filter(
                        entry => entry.regionCode === "WD" || GamePageController.isContinentAvailable(entry.regionCode))
    }

    function toggleDropdown(dropdownType) {
        const dropdowns = [[automaticDropdown, RegionSelection.TypeSelectionEnum.Auto],
                           [manualDropdown, RegionSelection.TypeSelectionEnum.Manual],
                           [communityDropdown, RegionSelection.TypeSelectionEnum.Community]]
        for (const [dropdown, type] of dropdowns) {
            if (dropdownType === type)
                dropdown.rectTextDropdown.visible = !dropdown.rectTextDropdown.visible
            else
                dropdown.rectTextDropdown.visible = false
        }
    }

    // Community servers by ascending ping; an entry without a numeric ping
    // goes last, in the controller's order.
    function sortedByPing(servers) {
        const numeric = entry => typeof entry.ping === "number" && isFinite(entry.ping)
        return (servers ? servers : []).map((entry, position) => ({ entry: entry, position: position }))
            .sort((a, b) => {
                if (numeric(a.entry) && numeric(b.entry) && a.entry.ping !== b.entry.ping)
                    return a.entry.ping - b.entry.ping
                if (numeric(a.entry) !== numeric(b.entry))
                    return numeric(a.entry) ? -1 : 1
                return a.position - b.position
            })
            .map(item => item.entry)
    }

    Component.onCompleted: {
        formatAvailableRegions()
        sortTabItems()
    }

    headerButtons: Item {
        id: whatsDifferenceHeader
        objectName: "whatsDifferenceHeader"
        visible: main.resizeAspectRatio < 1
        width: whatsDifferenceLabel.width + 40
        height: whatsDifferenceLabel.height + 4
        anchors.top: parent ? parent.top : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: 10

        Label {
            id: whatsDifferenceLabel
            text: qsTr("What's the difference?")
            color: "#EBECED"
            font.pixelSize: 18
            font.weight: 600
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Text {
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: 14
            color: "#EBECED"
            anchors.left: whatsDifferenceLabel.right
            anchors.leftMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 4
        }

        MouseArea {
            objectName: "whatsDifferenceMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: whatsTheDifferenceDialog.open()
        }

        ModalWhatsTheDifference {
            id: whatsTheDifferenceDialog
            objectName: "whatsTheDifferenceDialog"
            faqTexts: regionSelection.faqTexts
            onOpenedChanged: {
                main.overlay = opened
                if (!main.overlay)
                    main.isToastAutoHideVisible = false
            }
        }
    }

    content: RowLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 24

        ColumnLayout {
            id: tabSelection
            objectName: "step4"
            spacing: 24
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
            // Its cards fill it; it keeps its own width.
            Layout.fillWidth: false
            Layout.preferredWidth: 320 * main.resizeAspectRatio

            Repeater {
                id: tabsRepeater
                objectName: "tabsRepeater"
                model: regionSelection.tabItems

                delegate: CardServerSelection {
                    id: cardDelegate
                    objectName: "card_" + modelData.type
                    width: tabSelection.width
                    selected: modelData.selected
                    enabled: modelData.enabled
                    visible: modelData.visible
                    type: qsTr(modelData.type)
                    cardTitle: modelData.title
                    cardAuxText: modelData.auxText
                    onMouseAreaClicked: regionSelection.setTabSelected(modelData.type, true)
                }
            }
        }

        ColumnLayout {
            id: tabSelectionView
            objectName: "tabSelectionView"

            property real resizeAspectRatioServersDropdown: main.resizeAspectRatio < 1 ? 0.685 : 1

            spacing: 10
            Layout.fillWidth: false
            Layout.preferredWidth: 640 * main.resizeAspectRatio
            Layout.preferredHeight: 591 * resizeAspectRatioServersDropdown
            Layout.alignment: Qt.AlignTop

            ServersDropdown {
                id: serversDropdownAuto
                objectName: "serversDropdownAuto"
                serverType: "auto"
                visible: regionSelection.isTabSelected("automatic")
                availableFsRegionsContinents: regionSelection.filteredFsRegions
                continentFiltered: GamePageController.regionSelectionAvailable
                                   && GamePageController.availableFsRegions.length > 0
                                   && !GamePageController.groupRegionsByContinent
                                   ? regionSelection.filteredFsRegions : regionSelection.continentFiltered
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: tabSelectionView.height
                onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                    GamePageController.automaticFs = true
                    GamePageController.autoFsContinent = serverId
                    main.resetRouteSettings = true
                    GamePageController.setSelectedStaticFs(-1)
                    main.continentSetted = true
                    // A region is picked by its id; the world and continent
                    // entries an app with no regions shows carry a code, which
                    // is no region and leaves the app's region as it is.
                    if (GamePageController.regionSelectionAvailable && typeof serverId === "number")
                        GamePageController.autoFsRegion = serverId
                    if (!stayOnCurrentView)
                        pagesLoader.goBack()
                }
            }

            ServersDropdown {
                id: serversDropdown
                objectName: "serversDropdown"
                serverType: "manual"
                visible: regionSelection.isTabSelected("manual")
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: tabSelectionView.height - rectAttention.height - rectAttention.anchors.topMargin
                onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                    main.finalServerId = serverId
                    GamePageController.automaticFs = !regionSelection.isTabSelected("manual")
                    main.resetRouteSettings = true
                    GamePageController.setSelectedStaticFs(serverId)
                    GamePageController.autoFsContinent = ""
                    if (!stayOnCurrentView)
                        pagesLoader.goBack()
                }

                Rectangle {
                    id: rectAttention
                    objectName: "rectAttention"
                    width: serversDropdown.width
                    height: warningLabel.height + 27
                    color: "#2d2613"
                    radius: 4
                    anchors.top: serversDropdown.bottom
                    anchors.topMargin: 8

                    RowLayout {
                        anchors.fill: parent
                        spacing: 0

                        Text {
                            text: "\uf06a"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                            color: warningLabel.color
                            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                            Layout.leftMargin: 16
                            Layout.topMargin: 16
                        }

                        Label {
                            id: warningLabel
                            objectName: "warningLabel"
                            text: qsTr("<b>Attention.</b> To guarantee stability and reduce latency when manually selecting, you must choose the Corvane server closest to the game server, otherwise the service may lose efficiency.")
                            textFormat: Text.RichText
                            color: "#EED80E"
                            wrapMode: Text.WordWrap
                            rightPadding: 16
                            Layout.leftMargin: 16
                            Layout.fillWidth: true
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: 400
                        }
                    }
                }
            }

            ServersDropdown {
                id: serversDropdownCommunity
                objectName: "serversDropdownCommunity"
                serverType: "community"
                visible: regionSelection.isTabSelected("community")
                continents: regionSelection.sortedByPing(regionSelection.communityServers)
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: 534
                Component.onCompleted: GamePageController.updateCommunityServersPing()
                onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                    main.finalServerId = serverId
                    GamePageController.autoFsContinent = serverId
                    GamePageController.automaticFs = !regionSelection.isTabSelected("manual")
                    main.resetRouteSettings = true
                    if (!stayOnCurrentView)
                        pagesLoader.goBack()
                }
            }
        }

        Rectangle {
            id: rectangleFAQ
            objectName: "rectangleFAQ"
            color: "#111317"
            radius: 4
            visible: main.resizeAspectRatio === 1
            Layout.preferredWidth: 320
            Layout.preferredHeight: columnFAQ.implicitHeight + 60
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                id: columnFAQ
                anchors.fill: parent
                anchors.margins: 24 * main.resizeAspectRatio
                spacing: 0

                RowLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignTop

                    Text {
                        text: "\uf059"
                        font.family: main.fontAwesome
                        font.pixelSize: 14
                        color: "#555C68"
                    }

                    Label {
                        id: labelWhatsDifference
                        text: qsTr("What's the difference?")
                        color: "#FFFFFF"
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 500
                    }
                }

                DropDownFAQ {
                    id: automaticDropdown
                    objectName: "automaticDropdown"
                    title: qsTr("Automatic")
                    primaryText: regionSelection.faqTexts.auto.primaryText
                    secondaryText: regionSelection.faqTexts.auto.secondaryText
                    Layout.preferredWidth: 272
                    Layout.topMargin: 20
                    Layout.alignment: Qt.AlignTop
                    onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Auto)
                }

                DropDownFAQ {
                    id: manualDropdown
                    objectName: "manualDropdown"
                    title: qsTr("Manual")
                    primaryText: regionSelection.faqTexts.manual.primaryText
                    secondaryText: regionSelection.faqTexts.manual.secondaryText
                    Layout.preferredWidth: 272
                    Layout.topMargin: 20
                    Layout.alignment: Qt.AlignTop
                    onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Manual)
                }

                DropDownFAQ {
                    id: communityDropdown
                    objectName: "communityDropdown"
                    title: qsTr("Community")
                    primaryText: regionSelection.faqTexts.community.primaryText
                    secondaryText: regionSelection.faqTexts.community.secondaryText
                    visible: !!regionSelection.communityServers && regionSelection.communityServers.length > 0
                    Layout.preferredWidth: 272
                    Layout.topMargin: 20
                    Layout.alignment: Qt.AlignTop
                    onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Community)
                }

                Label {
                    id: labelFindOutMore
                    objectName: "labelFindOutMore"
                    text: qsTr("Find out more ") + "<font color='#EBECED'>" + "\n" + "<a href='"
                          + LinkGateway.webSiteUrl + "/knowledgebase'>" + qsTr("FAQ") + "</a>.</font>"
                    color: "#555C68"
                    wrapMode: Text.WordWrap
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 22
                    Layout.leftMargin: 2
                    Layout.preferredWidth: columnFAQ.width
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 400
                    font.bold: true
                    onLinkActivated: link => AppController.openUrl(link)

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: labelFindOutMore.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }
        }
    }
}
