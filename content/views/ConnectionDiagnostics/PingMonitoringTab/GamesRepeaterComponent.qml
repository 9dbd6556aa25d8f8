import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel 1.0
import corvane

// The game picker of the ping check: the games whose servers can be
// pinged (enabled games first, then by name), a search over names and
// tags, a category filter. Choosing a game opens the continent selection
// page for it over the analyzer, or switches the open selection page to
// it; either way the picker closes its panel itself.
Rectangle {
    id: gamesRepeaterComponent
    objectName: "GamesRepeaterComponent"

    property bool isTutorialActive: main.isTutorialStarted && main.isTutorialRunning
    property string pageName: "GamesLibrary"
    property bool searchNotFound: false
    // Computed once: the model's count notifies nothing.
    property bool noPingGamesAvailable: appsModelGames.rowCount() === 0
    property alias model: appsModelGames

    function searchStatus() {
        titlesNumber.numTitles = appsModelGames.rowCount()
        searchNotFound = titlesNumber.numTitles === 0 && textFieldSearchLibrary.text !== ""
    }

    // What the continent selection page receives as the game's category:
    // its display name, or the catalogue's own text when it has none.
    function categoryName(category) {
        const name = Scripts.getCategories(category)
        return name !== undefined ? name : String(category || "")
    }

    function closePanel() {
        libraryPopup.active = false
        main.overlay = false
    }

    color: "#111317"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    Layout.fillWidth: true
    Layout.fillHeight: true

    AppsModel {
        id: appsModelGames
        gamePingOnly: true
        sortRole: AppsModel.Enabled
    }

    Connections {
        target: appsModelGames

        function onFilterChanged(val) {
            gamesRepeaterComponent.searchStatus()
        }

        function onCategoryChanged(val) {
            if (val === "")
                textFieldSearchLibrary.text = ""
            gamesRepeaterComponent.searchStatus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 17

        RowLayout {
            id: headerLibraryRowLayout
            objectName: "headerLibraryRowLayout"
            Layout.fillWidth: true

            Text {
                text: qsTr("Library")
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                color: "#EBECED"
            }

            Label {
                id: titlesNumber
                objectName: "titlesNumber"

                property int numTitles: appsModelGames.rowCount()

                text: qsTr("%1 results").arg(numTitles)
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 600
                leftPadding: 16
                visible: !gamesRepeaterComponent.searchNotFound
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                id: closeIconButton
                objectName: "closeIconButton"

                property bool clicked: false

                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 20
                color: "#EBECED"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.topMargin: 10

                MouseArea {
                    objectName: "closeIconArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: gamesRepeaterComponent.closePanel()
                }
            }
        }

        RowLayout {
            id: searchLibraryRowLayout
            objectName: "searchLibraryRowLayout"
            spacing: 16
            Layout.fillWidth: true

            TextField {
                id: textFieldSearchLibrary
                objectName: "textFieldSearchLibrary"
                enabled: !gamesRepeaterComponent.noPingGamesAvailable
                placeholderText: qsTr("Search for a game")
                placeholderTextColor: "#555C68"
                color: "#ffffff"
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: 14
                verticalAlignment: Text.AlignVCenter
                leftPadding: searchIconText.width * 1.5
                Layout.fillWidth: true
                Layout.preferredHeight: 44

                Behavior on implicitWidth {
                    NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                }

                background: Rectangle {
                    id: textFieldSearchLibraryRectangle
                    objectName: "textFieldSearchLibraryRectangle"
                    radius: 6
                    color: "#191D24"
                    border.color: "#191D24"
                }

                Text {
                    id: searchIconText
                    objectName: "searchIconText"
                    text: "\uf002"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#EBECED"
                    width: 24
                    height: textFieldSearchLibrary.height
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.top: parent.top
                    anchors.topMargin: 13
                }

                onTextChanged: {
                    if (text.length > 50) {
                        text = text.substring(0, 50)
                        return
                    }
                    appsModelGames.filter = text
                    appsModelGames.filterSearchTags = true
                }
            }

            Rectangle {
                id: divider
                objectName: "divider"
                color: "#242933"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
            }

            Rectangle {
                id: sortButton
                objectName: "sortButton"
                radius: 4
                border.color: "#313741"
                color: popupFilters.visible ? "#313741" : filterMouseArea.containsMouse ? "#191D24" : "transparent"
                Layout.preferredWidth: 52
                Layout.preferredHeight: 44

                Text {
                    anchors.centerIn: parent
                    text: "\uf0dc"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    color: "#EBECED"
                }

                MouseArea {
                    id: filterMouseArea
                    objectName: "filterMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    enabled: !gamesRepeaterComponent.noPingGamesAvailable
                    onClicked: popupFilters.open()
                }
            }
        }

        Rectangle {
            id: listFrame
            objectName: "listFrame"
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: "#242933"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 7
            Layout.bottomMargin: 12

            GridView {
                id: gamesRepeater
                objectName: "gamesRepeater"
                anchors.fill: parent
                anchors.margins: 20
                cellWidth: 130
                cellHeight: 130
                clip: true
                model: appsModelGames

                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                delegate: Rectangle {
                    id: gameModelImageColumn
                    objectName: "gameTile"

                    // The row: id, name, icon and category of one app.
                    required property var model

                    width: 130
                    height: 130
                    radius: 8
                    color: appMouseArea.containsMouse ? "#212630" : "transparent"

                    AppIcon {
                        id: gameImage
                        objectName: "gameImage"
                        iconSource: gameModelImageColumn.model.icon
                        width: 53
                        height: width
                        anchors.top: parent.top
                        anchors.topMargin: 12
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    Text {
                        id: modelNameText
                        objectName: "modelNameText"
                        text: gameModelImageColumn.model.name
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        width: parent.width
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        anchors.top: gameImage.bottom
                        anchors.topMargin: 10
                        anchors.horizontalCenter: gameImage.horizontalCenter
                    }

                    MouseArea {
                        id: appMouseArea
                        objectName: "appMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            const row = gameModelImageColumn.model
                            const appId = row.id
                            const name = row.name
                            const icon = row.icon
                            const category = gamesRepeaterComponent.categoryName(row.category)
                            AppController.trackApp("pfg_selectedgame_click", appId)
                            if (pagesLoader.currentPage === "Diagnostics") {
                                pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                                                     "ContinentSelection",
                                                     { "appId": appId, "gameName": name, "gameIcon": icon,
                                                       "category": category })
                            } else {
                                continentSelection.appId = appId
                                continentSelection.gameName = name
                                continentSelection.gameIcon = icon
                                continentSelection.category = category
                            }
                            gamesRepeaterComponent.closePanel()
                        }
                    }
                }
            }

            Rectangle {
                objectName: "emptyStateFrame"
                color: "transparent"
                width: listFrame.width
                height: main.resizeAspectRatio < 1 ? 200 : 220
                anchors.centerIn: parent

                EmptyStateComponent {
                    objectName: "noMatchState"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    visible: gamesRepeaterComponent.searchNotFound
                    iconSource: "\uf002"
                    noResultText: qsTr("No results")
                    textNotFound: qsTr("We could not find \"%1\". The game may not be available for ping measurement right now.")
                                  .arg(Scripts.escapeText(textFieldSearchLibrary.text))
                    auxTextNotFound: ""
                }

                EmptyStateComponent {
                    objectName: "noPingState"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    visible: gamesRepeaterComponent.noPingGamesAvailable
                    iconSource: "\ue36a"
                    noResultText: qsTr("Ping measurement unavailable")
                    textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
                    auxTextNotFound: ""
                }
            }
        }
    }

    Rectangle {
        id: popupAnchor
        objectName: "popupAnchor"
        width: 1
        height: 1
        visible: false
        x: sortButton.x + sortButton.width - popupFiltersRectangle.width
        y: sortButton.y
    }

    Popup {
        id: popupFilters
        objectName: "popupFilters"

        property real finalWidth: 0

        x: popupAnchor.x
        y: sortButton.y + 125
        padding: 0

        background: Rectangle {
            id: popupFiltersRectangle
            objectName: "popupFiltersRectangle"
            color: "#191D24"
            radius: 6
            implicitHeight: 336
            implicitWidth: popupFilters.finalWidth + 30
        }

        contentItem: ListView {
            id: listView
            objectName: "categoryListView"
            implicitHeight: 336
            implicitWidth: popupFilters.finalWidth + 30
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: 0
            model: [{ "section": qsTr("Programs"), "option": qsTr("All programs"), "key": "" },
                    { "section": qsTr("Programs"), "option": qsTr("Games"), "key": "game" },
                    { "section": qsTr("Programs"), "option": qsTr("Browser"), "key": "browser" },
                    { "section": qsTr("Programs"), "option": qsTr("Voice"), "key": "voice" },
                    { "section": qsTr("Programs"), "option": qsTr("Launcher"), "key": "launcher" },
                    { "section": qsTr("Programs"), "option": qsTr("Streaming"), "key": "streaming" },
                    { "section": qsTr("Programs"), "option": qsTr("Emulator"), "key": "emulator" }]

            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            delegate: Rectangle {
                id: option
                objectName: "categoryOption" + index

                required property var modelData
                required property int index

                width: popupFilters.finalWidth + 30
                height: 48
                radius: 6
                color: nameMouseArea.containsMouse ? "#242933" : "#191D24"

                Component.onCompleted: {
                    if (modelDataName.implicitWidth + 40 > popupFilters.finalWidth)
                        popupFilters.finalWidth = modelDataName.implicitWidth + 40
                }

                Text {
                    id: modelDataName
                    objectName: "modelDataName"
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData.option
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    color: "#EBECED"
                }

                Text {
                    objectName: "checkIcon"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uf00c"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    color: "#EBECED"
                    visible: option.index === listView.currentIndex
                }

                MouseArea {
                    id: nameMouseArea
                    objectName: "nameMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        listView.currentIndex = option.index
                        appsModelGames.category = option.modelData.key
                        if (appsModelGames.category === "")
                            appsModelGames.filter = ""
                    }
                }
            }
        }
    }
}
