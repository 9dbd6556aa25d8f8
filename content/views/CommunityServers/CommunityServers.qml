import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel 1.0
import StableRowsModel 1.0
import corvane

// The community game servers of the catalogue as cards: search by name or
// game, a genre row, a region filter (its button is built hidden), five
// orders and favourites that persist. The page's own model object holds
// the whole filter and sort state; each visit starts afresh, newest first.
Corvane_Page {
    id: communityServers
    objectName: "CommunityServers"

    property bool isEmptyState: false
    property var serverRegions: []
    property var gameGenres: [
        { key: "All", text: qsTr("All") },
        { key: "Adventure", text: qsTr("Adventure") },
        { key: "Arcade", text: qsTr("Arcade") },
        { key: "ARPG", text: qsTr("ARPG") },
        { key: "BattleRoyale", text: qsTr("Battle Royale") },
        { key: "Card", text: qsTr("Card") },
        { key: "CoOp", text: qsTr("Co-Op") },
        { key: "FPS", text: qsTr("FPS") },
        { key: "Fight", text: qsTr("Fight") },
        { key: "HackAndSlash", text: qsTr("Hack and Slash") },
        { key: "Horror", text: qsTr("Horror") },
        { key: "MMORPG", text: qsTr("MMORPG") },
        { key: "Moba", text: qsTr("Moba") },
        { key: "Racing", text: qsTr("Racing") },
        { key: "RPG", text: qsTr("RPG") },
        { key: "RTS", text: qsTr("RTS") },
        { key: "Sandbox", text: qsTr("Sandbox") },
        { key: "Shooter", text: qsTr("Shooter") },
        { key: "Simulation", text: qsTr("Simulation") },
        { key: "Soulslike", text: qsTr("Soulslike") },
        { key: "Sport", text: qsTr("Sport") },
        { key: "Strategy", text: qsTr("Strategy") },
        { key: "Survivor", text: qsTr("Survivor") },
        { key: "TowerDefense", text: qsTr("Tower Defense") },
        { key: "TCG", text: qsTr("TCG") },
        { key: "TPS", text: qsTr("TPS") },
        { key: "Turn", text: qsTr("Turn") },
        { key: "VR", text: qsTr("VR") }
    ]

    function smoothScroll(delta) {
        const target = Math.min(Math.max(carousel.contentX + delta, 0), carousel.contentWidth - carousel.width)
        scrollAnimation.to = target
        scrollAnimation.start()
    }

    // Each distinct region text of the listed servers, in their order; once
    // per page.
    function collectRegions() {
        const regions = []
        for (let i = 0; i < communityServersModel.rowCount(); ++i) {
            const region = communityServersModel.data(communityServersModel.index(i, 0), CommunityServersModel.Region)
            if (regions.indexOf(region) < 0)
                regions.push(region)
        }
        serverRegions = regions
    }

    title: qsTr("Community Servers")
    headerImage: "CommunityServers.png"
    newFeature: true
    isSubpage: false
    scrollEnabled: containerRoot.height > (parent ? parent.height : 0)
    radius: main.radiusWindow
    clip: true
    color: "#0B0C0F"
    headerButtons: howItWorksButton
    content: containerRoot

    Component.onCompleted: {
        if (LoginController.isDevMode())
            communityServersModel.loadMockedData()
        Qt.callLater(collectRegions)
    }

    CommunityServersModel {
        id: communityServersModel
        objectName: "communityServersModel"

        function updateEmptyState() {
            communityServers.isEmptyState = rowCount() === 0
        }

        Component.onCompleted: {
            updateEmptyState()
            sortRole = CommunityServersModel.CreatedAt
            sortAscending = false
        }
        onRowsInserted: updateEmptyState()
        onRowsRemoved: updateEmptyState()
        // The application refills its list as a whole.
        onModelReset: updateEmptyState()
        // The cards follow a new filter or order before the key's frame.
        onSearchChanged: cardRows.flush()
        onGenreChanged: cardRows.flush()
        onRegionsFilterChanged: cardRows.flush()
        onSortAscendingChanged: cardRows.flush()
        onSortRoleChanged: cardRows.flush()
    }

    // The cards' rows: a filter that narrows or widens the list refills the
    // cards shown rather than making them again.
    StableRowsModel {
        id: cardRows
        objectName: "cardRows"
        source: communityServersModel
    }

    Button {
        id: howItWorksButton
        objectName: "howItWorksButton"
        visible: false
        height: 44
        width: howItWorksButtonText.width + helpIconButton.width + 40

        contentItem: RowLayout {
            spacing: 10

            Text {
                id: howItWorksButtonText
                text: qsTr("How it works")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                Layout.leftMargin: 15
                Layout.alignment: Qt.AlignCenter
            }

            Text {
                id: helpIconButton
                text: "\uf059"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 14
                Layout.alignment: Qt.AlignCenter

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        background: Rectangle {
            color: "transparent"
            radius: 4
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: false
            cursorShape: Qt.PointingHandCursor
            onClicked: howItWorksButton.clicked()
        }
    }

    ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 24

        // --- Filter bar ---------------------------------------------------

        Rectangle {
            id: filterBar
            objectName: "filterBar"
            color: "#111317"
            radius: 8
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            RowLayout {
                id: filterRow
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

                Text {
                    text: qsTr("Explore and play")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 600
                }

                Text {
                    id: helpExploreButton
                    objectName: "helpExploreButton"
                    text: "\uf059"
                    color: "#313741"
                    font.family: main.fontAwesome
                    font.pixelSize: 16

                    MouseArea {
                        id: mouseAreaHelpExploreButton
                        objectName: "mouseAreaHelpExploreButton"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }

                    CorvaneToolTip {
                        objectName: "helpExploreToolTip"
                        title: qsTr("Play on the best community servers with free Corvane optimization, ensuring better network performance for private games.")
                        visible: mouseAreaHelpExploreButton.containsMouse
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                TextField {
                    id: textFieldSearch
                    objectName: "textFieldSearch"
                    color: "#ffffff"
                    placeholderText: qsTr("Search")
                    placeholderTextColor: "#555C68"
                    font.family: "Ubuntu"
                    font.styleName: "Regular"
                    font.pixelSize: 14
                    verticalAlignment: TextInput.AlignVCenter
                    leftPadding: searchIconText.width * 1.5
                    Layout.preferredWidth: 320
                    Layout.preferredHeight: 44

                    Behavior on implicitWidth {
                        NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                    }

                    onTextChanged: communityServersModel.search = text
                    onActiveFocusChanged: {
                        if (activeFocus)
                            AppController.track("click_cs_search")
                    }

                    background: Rectangle {
                        id: textFieldSearchRectangle
                        objectName: "textFieldSearchRectangle"
                        radius: 6
                        color: textFieldSearch.hovered ? "#242933" : "#191D24"
                        border.color: textFieldSearch.activeFocus ? "#555C68" : "#191D24"
                    }

                    Text {
                        id: searchIconText
                        text: "\uf002"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: 18
                        width: 24
                        height: textFieldSearch.height
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.leftMargin: 10
                        anchors.topMargin: 13
                    }
                }

                Rectangle {
                    id: separator
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                }

                Button {
                    id: filterButton
                    objectName: "filterButton"
                    visible: false
                    Layout.fillHeight: true
                    Layout.preferredWidth: filterButtonText.contentWidth + filterButtonIcon.contentWidth + 40
                    contentItem: Item {}

                    onClicked: filterPopup.visible ? filterPopup.close() : filterPopup.open()

                    background: Rectangle {
                        radius: 4
                        color: filterButton.enabled && filterButton.hovered ? "#242933" : "#191D24"
                        opacity: filterButton.enabled && filterButton.pressed ? 0.6 : 1

                        RowLayout {
                            id: filterButtonRowLayout
                            anchors.fill: parent
                            anchors.leftMargin: 20
                            anchors.rightMargin: 20
                            spacing: 8

                            Text {
                                id: filterButtonIcon
                                text: "\ue17c"
                                color: "#EBECED"
                                font.family: main.fontAwesome
                                font.pixelSize: 16
                                font.weight: 700
                                Layout.alignment: Qt.AlignCenter
                            }

                            Text {
                                id: filterButtonText
                                text: qsTr("Filter")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 700
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                Layout.alignment: Qt.AlignCenter
                            }
                        }
                    }

                    Rectangle {
                        objectName: "filterBadge"
                        width: 16
                        height: 16
                        radius: height / 2
                        color: "#F52929"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: -6
                        anchors.rightMargin: -6
                        visible: communityServersModel.regions.length > 0

                        Text {
                            anchors.centerIn: parent
                            text: communityServersModel.regions.length > 0 ? "1" : ""
                            color: "#EBECED"
                            font.pixelSize: 14
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                Popup {
                    id: filterPopup
                    objectName: "filterPopup"
                    width: 260
                    height: 330
                    x: filterButton.x
                    y: filterButton.y + filterButton.height + 8

                    background: Rectangle {
                        color: "#191D24"
                        radius: 8

                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 0

                            Text {
                                text: "Filter"
                                color: "#EBECED"
                                font.pixelSize: 16
                                font.bold: true
                                Layout.topMargin: 16
                                Layout.leftMargin: 24
                                Layout.bottomMargin: 16
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 30
                                Layout.leftMargin: 24
                                Layout.topMargin: 15

                                Text {
                                    text: "Region"
                                    color: "#EBECED"
                                    font.pixelSize: 14
                                    font.weight: 600
                                }
                            }

                            ColumnLayout {
                                spacing: 0
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop | Qt.AlignHCenter

                                Flow {
                                    id: regionsFlow
                                    objectName: "regionsFlow"

                                    property string region: ""

                                    spacing: 8
                                    Layout.preferredWidth: 220
                                    Layout.leftMargin: 24
                                    Layout.preferredHeight: childrenRect.height

                                    Repeater {
                                        model: communityServers.serverRegions

                                        ChipComponent {
                                            required property var modelData
                                            objectName: "regionChip"
                                            text: Scripts.escapeText(modelData)
                                            multiSelect: false
                                            isSelected: regionsFlow.region === modelData
                                            onClicked: regionsFlow.region = modelData
                                        }
                                    }
                                }
                            }

                            Item {
                                Layout.preferredHeight: 20
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            RowLayout {
                                id: filterActionButtons
                                spacing: 16
                                Layout.fillWidth: true
                                Layout.margins: 16

                                Item {
                                    Layout.fillWidth: true
                                }

                                Button {
                                    id: clearButton
                                    objectName: "clearButton"
                                    Layout.preferredWidth: clearButtonText.contentWidth + 40
                                    Layout.preferredHeight: 44
                                    contentItem: Item {}

                                    onClicked: {
                                        regionsFlow.region = ""
                                        communityServersModel.regions = []
                                        filterPopup.close()
                                    }

                                    background: Rectangle {
                                        radius: 4
                                        color: clearButton.hovered ? "#242933" : "transparent"

                                        Text {
                                            id: clearButtonText
                                            anchors.centerIn: parent
                                            text: qsTr("Clear")
                                            color: "#EBECED"
                                            font.pixelSize: 16
                                            font.weight: 600
                                        }
                                    }

                                    HoverHandler {
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }

                                Button {
                                    id: doneButton
                                    objectName: "doneButton"
                                    Layout.preferredWidth: doneButtonText.contentWidth + 28
                                    Layout.preferredHeight: 44
                                    contentItem: Item {}

                                    // With no region chosen there is nothing
                                    // to filter by: no region filter.
                                    onClicked: {
                                        communityServersModel.regions = regionsFlow.region === "" ? []
                                                                                                  : [regionsFlow.region]
                                        filterPopup.close()
                                    }

                                    background: Rectangle {
                                        radius: 4
                                        color: doneButtonHover.hovered ? "#EC4046" : "#F52929"
                                        opacity: doneButton.enabled && doneButton.pressed ? 0.6 : 1

                                        Text {
                                            id: doneButtonText
                                            anchors.centerIn: parent
                                            text: qsTr("Done")
                                            color: "#EBECED"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 16
                                            font.weight: 600
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                        }
                                    }

                                    HoverHandler {
                                        id: doneButtonHover
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                            }
                        }
                    }
                }

                Button {
                    id: sortButton
                    objectName: "sortButton"

                    property string selectedText: qsTr("Newest")

                    Layout.fillHeight: true
                    Layout.preferredWidth: sortButtonText.contentWidth + 70
                    contentItem: Item {}

                    onClicked: sortFilterPopup.visible ? sortFilterPopup.close() : sortFilterPopup.open()

                    background: Rectangle {
                        radius: 4
                        color: sortButton.enabled && sortButton.hovered ? "#242933" : "#191D24"
                        opacity: sortButton.enabled && sortButton.pressed ? 0.6 : 1

                        RowLayout {
                            id: sortButtonRowLayout
                            anchors.fill: parent
                            anchors.leftMargin: 20
                            anchors.rightMargin: 20
                            spacing: 8

                            Text {
                                id: sortButtonIcon
                                text: "\uf884"
                                color: "#EBECED"
                                font.family: main.fontAwesome
                                font.pixelSize: 16
                                font.weight: 700
                                Layout.alignment: Qt.AlignCenter
                            }

                            Text {
                                id: sortButtonText
                                objectName: "sortButtonText"
                                text: qsTr(sortButton.selectedText)
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 700
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                Layout.alignment: Qt.AlignCenter
                            }
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                Popup {
                    id: sortFilterPopup
                    objectName: "sortFilterPopup"
                    x: sortButton.x
                    y: sortButton.y + sortButton.height + 8
                    width: sortButton.width
                    height: 240

                    background: Rectangle {
                        id: popupFiltersRectangle
                        color: "#191D24"
                        radius: 4
                        clip: true

                        ListView {
                            id: listView
                            objectName: "sortListView"
                            anchors.fill: parent
                            clip: true
                            model: [
                                { id: "newest", name: qsTr("Newest"), role: CommunityServersModel.CreatedAt, ascending: false },
                                { id: "recent", name: qsTr("Recent"), role: CommunityServersModel.CreatedAt, ascending: true },
                                { id: "favorites", name: qsTr("Favorites"), role: CommunityServersModel.Favorite, ascending: false },
                                { id: "a-z", name: qsTr("A-Z"), role: CommunityServersModel.Name, ascending: true },
                                { id: "z-a", name: qsTr("Z-A"), role: CommunityServersModel.Name, ascending: false }
                            ]

                            ScrollBar.vertical: ScrollBar {
                                policy: ScrollBar.AsNeeded
                            }

                            delegate: Rectangle {
                                id: delegateFilter
                                objectName: "delegateFilter_" + modelData.id

                                required property var modelData

                                width: sortFilterPopup.width
                                height: 48
                                radius: 4
                                color: sortButtonMouseArea.containsMouse ? "#242933" : "#191D24"

                                Text {
                                    id: modelDataName
                                    text: delegateFilter.modelData.name
                                    color: "#EBECED"
                                    font.pixelSize: 14
                                    font.weight: 600
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.left: parent.left
                                    anchors.leftMargin: 14
                                }

                                Text {
                                    id: checkmarkIcon
                                    objectName: "checkmarkIcon"
                                    text: "\uf00c"
                                    color: "#EBECED"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: 14
                                    visible: delegateFilter.modelData.name === sortButton.selectedText
                                }

                                MouseArea {
                                    id: sortButtonMouseArea
                                    objectName: "sortButtonMouseArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        sortButton.selectedText = delegateFilter.modelData.name
                                        communityServersModel.sortRole = delegateFilter.modelData.role
                                        communityServersModel.sort(0, delegateFilter.modelData.ascending
                                                                   ? Qt.AscendingOrder : Qt.DescendingOrder)
                                        sortFilterPopup.close()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // --- Genre row and empty state --------------------------------------

        RowLayout {
            id: genderFilter
            objectName: "genderFilter"
            Layout.fillWidth: true

            Text {
                id: arrowText
                objectName: "arrowText"
                text: "\uf104"
                color: "#878D97"
                font.family: main.fontAwesome
                font.pixelSize: 20 * main.resizeAspectRatio
                visible: carousel.contentX > 0
                Layout.alignment: Qt.AlignCenter

                MouseArea {
                    id: mouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: communityServers.smoothScroll(-450)
                }
            }

            Flickable {
                id: carousel
                objectName: "carousel"
                contentWidth: chipRowLayout.width
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                Layout.fillWidth: true
                Layout.preferredHeight: 44

                NumberAnimation {
                    id: scrollAnimation
                    target: carousel
                    property: "contentX"
                    duration: 300
                    easing.type: Easing.InOutQuad
                }

                RowLayout {
                    id: chipRowLayout
                    objectName: "chipRowLayout"
                    height: 36
                    spacing: 16
                    anchors.verticalCenter: parent.verticalCenter

                    Repeater {
                        model: communityServers.gameGenres

                        ChipComponent {
                            id: genreChip

                            required property var modelData
                            required property int index
                            readonly property string filterValue: modelData.key === "All" ? "" : modelData.key

                            objectName: "genreChip_" + modelData.key
                            text: modelData.text
                            isSelected: communityServersModel.genre === filterValue
                            Layout.leftMargin: index === 0 ? 20 : 0

                            onClicked: {
                                communityServersModel.genre = genreChip.filterValue
                                AppController.track("click_cs_genre_filter", { genre: genreChip.modelData.key })
                            }
                        }
                    }
                }
            }

            Text {
                id: arrowTextright
                objectName: "arrowTextright"
                text: "\uf105"
                color: "#878D97"
                font.family: main.fontAwesome
                font.pixelSize: 20 * main.resizeAspectRatio
                visible: carousel.contentX + carousel.width < carousel.contentWidth
                Layout.alignment: Qt.AlignCenter

                MouseArea {
                    id: mouseArearight
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: communityServers.smoothScroll(450)
                }
            }
        }

        Rectangle {
            id: emptyState
            objectName: "emptyState"

            property real resizeAspectRatioEmptyState: main.resizeAspectRatio < 1 ? 0.535 : 1

            visible: communityServers.isEmptyState
            color: "#111317"
            radius: 8
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumHeight: 402 * resizeAspectRatioEmptyState
            Layout.minimumWidth: 1200 * resizeAspectRatioEmptyState

            EmptyStateComponent {
                objectName: "emptyStateComponent"
                anchors.centerIn: parent
                visible: emptyState.visible
                width: emptyState.width
                height: 165 * main.resizeAspectRatio
                iconSource: "\uf002"
                noResultText: qsTr("No results")
                textNotFound: qsTr("Nothing matched your search or filters.")
                auxTextNotFound: qsTr("Explore other options. <a href=\"#\">View all games</a>")

                onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml",
                                                            "GamesLibrary", null, true)
            }
        }

        // --- Server cards -----------------------------------------------------

        // A flow of cards 300 x 374, 24 apart, that scrolls with the page.
        // Only the cards within the page's view are made: a grid holds the
        // part of the flow that the view shows, and hands the cards of rows
        // that leave it to the rows that come in.
        Item {
            id: cardContainer
            objectName: "cardContainer"

            readonly property int cardWidth: 300
            readonly property int cardHeight: 374
            readonly property int spacing: 24
            readonly property int columns: Math.max(1, Math.floor((width + spacing) / (cardWidth + spacing)))
            readonly property int rows: Math.ceil(cardGrid.count / columns)

            // The grid over the part of the container that the page's view
            // shows, with the rows that lie there.
            function place() {
                const view = communityServers.flickable
                if (!view)
                    return
                const top = cardContainer.mapToItem(view.contentItem, 0, 0).y
                const shownTop = Math.max(0, view.contentY - top)
                const shownBottom = Math.min(height, view.contentY + view.height - top)
                const shown = Math.max(0, shownBottom - shownTop)
                cardGrid.y = shownTop
                cardGrid.height = shown
                if (cardGrid.contentY !== cardGrid.originY + shownTop)
                    cardGrid.contentY = cardGrid.originY + shownTop
            }

            visible: !communityServers.isEmptyState
            Layout.fillWidth: true
            Layout.preferredHeight: rows > 0 ? rows * (cardHeight + spacing) - spacing : 0

            onYChanged: place()
            onHeightChanged: place()
            Component.onCompleted: place()

            Connections {
                target: communityServers.flickable

                function onContentYChanged() { cardContainer.place() }
                function onHeightChanged() { cardContainer.place() }
                function onContentHeightChanged() { cardContainer.place() }
            }

            GridView {
                id: cardGrid
                objectName: "cardGrid"

                // The last card of a row has its spacing beyond the edge, so
                // that n cards fit in n x 300 + (n - 1) x 24.
                width: parent.width + cardContainer.spacing
                interactive: false
                cellWidth: cardContainer.cardWidth + cardContainer.spacing
                cellHeight: cardContainer.cardHeight + cardContainer.spacing
                cacheBuffer: 0
                reuseItems: true
                model: cardRows
                // No card is the current one: following one draws frames for
                // 150 ms after each search.
                currentIndex: -1
                highlightFollowsCurrentItem: false

                onContentYChanged: cardContainer.place()
                onOriginYChanged: cardContainer.place()
                onCountChanged: cardContainer.place()

                delegate: CommunityServerCard {
                    serversModel: communityServersModel
                }
            }
        }
    }
}
