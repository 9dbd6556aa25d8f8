import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel 1.0
import corvane

// The games library: every app the service knows, enabled ones first, in a
// grid narrowed by a search text (names and tags) and a category, with an
// index of initial letters and a way to ask for a missing game. The page's
// own apps model holds the search and the category; its letter positions
// are rebuilt only when the grid is made, when the search text changes and
// on every click in the category menu.
//
// App names come from the service and are shown as plain text.
Corvane_Page {
    id: gamesLibraryScreen

    property bool searchNotFound: false
    property bool isTutorialActive: main.isTutorialStarted && main.isTutorialRunning
    // Passed by the first-run tutorial to every page it opens.
    property bool showDisconnectGame: false
    property bool selectManual: false
    property bool selectAutomatic: false

    readonly property var letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
        "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]

    title: qsTr("Library")
    headerImage: "Library.png"
    scrollEnabled: false

    function searchStatus() {
        searchNotFound = appsModel.rowCount() === 0 && textFieldSearchLibrary.text.length > 0
    }

    // The display name of a category key; a key outside the known six
    // shows as it is.
    function categoryName(key) {
        const name = Scripts.getCategories(key)
        return name === undefined ? key : name
    }

    function openGamePage(appId, name, icon, category) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage",
                             { appId: appId, gameName: name, gameIcon: icon, category: categoryName(category) })
    }

    function openRequestPage() {
        pagesLoader.navigate("../content/views/Shared/RequestGamePage.qml", "RequestGamePage")
    }

    AppsModel {
        id: appsModel
        sortRole: AppsModel.Enabled
    }

    Connections {
        target: appsModel

        function onFilterChanged(value) {
            gamesLibraryScreen.searchStatus()
        }

        function onCategoryChanged(value) {
            if (value === "")
                textFieldSearchLibrary.text = ""
            gamesLibraryScreen.searchStatus()
        }
    }

    headerButtons: Button {
        id: buttonRequest
        objectName: "buttonRequest"
        height: 44
        width: implicitContentWidth + 28
        anchors.right: parent ? parent.right : undefined
        onClicked: {
            AppController.track("game_request_initiated")
            gamesLibraryScreen.openRequestPage()
        }

        contentItem: Text {
            text: qsTr("Request game")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            id: buttonRequestRectangle
            objectName: "buttonRequestRectangle"
            radius: 4
            border.width: 1
            border.color: "transparent"
            color: requestGameButtonHoverHandler.hovered ? "#242933" : "#191D24"
        }

        HoverHandler {
            id: requestGameButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }
    }

    // The frame places the body below its header; the body takes the rest
    // of the page's height, so that the grid scrolls by itself.
    content: ColumnLayout {
        id: gamesLibraryContent
        objectName: "gamesLibraryContent"
        width: parent ? parent.width : 0
        height: Math.max(0, gamesLibraryScreen.height - (parent && parent.parent ? parent.y + parent.parent.y : 0) - 36)
        spacing: 0

        RowLayout {
            id: rootLibraryContainerRow
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 32 * resizeAspectRatio

            ColumnLayout {
                Layout.preferredWidth: 170 * resizeAspectRatio
                Layout.minimumWidth: 170 * resizeAspectRatio
                Layout.maximumWidth: 170 * resizeAspectRatio
                Layout.fillHeight: true
                spacing: 40 * resizeAspectRatio

                SideMenu {
                    id: sideMenuLibrary
                    Layout.fillWidth: true
                }

                Item {
                    Layout.fillHeight: true
                }
            }

            ColumnLayout {
                id: mainLibraryColumn
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    spacing: 14
                    Layout.fillWidth: true

                    TextField {
                        id: textFieldSearchLibrary
                        objectName: "textFieldSearchLibrary"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        color: "#ffffff"
                        font.family: "Ubuntu"
                        font.styleName: "Regular"
                        font.pixelSize: 14
                        verticalAlignment: Text.AlignVCenter
                        placeholderText: qsTr("Search for a game, category or theme")
                        placeholderTextColor: "#555C68"
                        enabled: !main.isTutorialRunning
                        leftPadding: 1.5 * searchIconText.width
                        onTextChanged: {
                            if (text.length > 50) {
                                text = text.substring(0, 50)
                                return
                            }
                            appsModel.filter = text
                            appsModel.filterSearchTags = true
                            appsModel.updateAlphabeticalIndexes()
                        }

                        Behavior on implicitWidth {
                            NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                        }

                        background: Rectangle {
                            id: textFieldSearchLibraryRectangle
                            color: "#191D24"
                            border.color: "#191D24"
                            radius: 6
                        }

                        Text {
                            id: searchIconText
                            text: "\uf002"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: 18
                            width: 24
                            height: parent.height
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.leftMargin: 10 * resizeAspectRatio
                            anchors.topMargin: 13
                        }
                    }
                }

                Rectangle {
                    objectName: "notFoundPanel"
                    visible: gamesLibraryScreen.searchNotFound
                    color: "#111317"
                    radius: 10
                    Layout.preferredWidth: textFieldSearchLibrary.width
                    Layout.preferredHeight: resizeAspectRatio < 1 ? 200 : 220

                    EmptyStateComponent {
                        objectName: "notFoundState"
                        anchors.centerIn: parent
                        width: parent.width
                        height: 0.6 * parent.height
                        visible: gamesLibraryScreen.searchNotFound
                        iconSource: "\uf002"
                        noResultText: qsTr("No results")
                        // The typed text goes into rich text: escaped, it shows as typed.
                        textNotFound: qsTr("We could not find \"%1\".")
                                      .arg(Scripts.escapeText(textFieldSearchLibrary.text))
                        auxTextNotFound: qsTr("Did not find what you wanted? <a href=\"#\"> Request Game </a>")
                        onLinkActivatedAction: gamesLibraryScreen.openRequestPage()
                    }
                }

                RowLayout {
                    id: lowerRow
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 16 * resizeAspectRatio

                    Rectangle {
                        id: gameModelImageColumnTutorial
                        objectName: "step2"
                        color: "transparent"
                        radius: 8
                        visible: gamesLibraryScreen.isTutorialActive
                        Layout.preferredWidth: 130
                        Layout.preferredHeight: 130
                        Layout.alignment: Qt.AlignTop

                        Image {
                            id: gameImageTutorial
                            objectName: "gameImageTutorial"
                            source: "qrc:/qt/qml/corvane/content/assets/images/default-game-icon.png"
                            width: 53 * resizeAspectRatio
                            height: width
                            anchors.top: parent.top
                            anchors.topMargin: 12
                            anchors.horizontalCenter: parent.horizontalCenter

                            Text {
                                id: modelNameTextTutorial
                                objectName: "modelNameTextTutorial"
                                text: "Tutorial Game"
                                font.pixelSize: 14
                                color: "#878D97"
                                width: gameModelImageColumnTutorial.width
                                anchors.top: parent.bottom
                                anchors.topMargin: 10
                                anchors.horizontalCenter: parent.horizontalCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter
                            }
                        }

                        MouseArea {
                            id: appMouseAreaTutorial
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                        }

                        Text {
                            id: threeDotsButtonTutorial
                            text: "\uf142"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                            color: "#EBECED"
                            anchors.top: parent.top
                            anchors.topMargin: 15
                            anchors.right: parent.right
                            anchors.rightMargin: 15
                        }
                    }

                    GridView {
                        id: gamesRepeater
                        objectName: "gamesRepeater"

                        property string lastLoadedLetter: ""

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        cellWidth: 130
                        cellHeight: 130
                        clip: true
                        // Cards are made as they come into view: a search that
                        // shrinks the grid while cards beyond it were still
                        // being made ahead would cancel them.
                        cacheBuffer: 0
                        // A search moves many rows at once: their cards are
                        // handed to other rows rather than made anew.
                        reuseItems: true
                        model: gamesLibraryScreen.isTutorialActive ? [] : appsModel
                        Component.onCompleted: appsModel.updateAlphabeticalIndexes()

                        ScrollBar.vertical: ScrollBar {
                            policy: ScrollBar.AsNeeded
                        }

                        delegate: Rectangle {
                            id: gameModelImageColumn
                            objectName: "gameCard_" + appId

                            readonly property int appId: model.id
                            readonly property string appName: model.name
                            readonly property string appCategory: model.category
                            readonly property string appIcon: model.icon
                            readonly property bool appEnabled: model.enabled
                            readonly property string categoryName: gamesLibraryScreen.categoryName(appCategory)
                            property bool menuOpened: false
                            property int yoff: Math.round(y - gamesRepeater.contentY)
                            property bool isFullyVisible: yoff > gamesRepeater.y + gamesRepeater.height - 260
                                                          && yoff < gamesRepeater.y + gamesRepeater.height - 130

                            function openGamePage() {
                                gamesLibraryScreen.openGamePage(appId, appName, appIcon, appCategory)
                            }

                            width: 130
                            height: 130
                            radius: 8
                            color: threeDotsMousearea.containsMouse || menuOpened
                                   ? "#111317" : (appMouseArea.containsMouse ? "#212630" : "transparent")

                            // A card handed to another row starts closed.
                            GridView.onPooled: {
                                menuLoader.active = false
                                menuOpened = false
                            }

                            // While the user flicks, the last row in full view moves
                            // the index to its letter; enabled apps never do.
                            onIsFullyVisibleChanged: {
                                if (!gamesRepeater.flicking)
                                    return
                                const letter = appName.length > 0 ? appName.charAt(0).toUpperCase() : ""
                                if (letter !== gamesRepeater.lastLoadedLetter && !appEnabled) {
                                    gamesRepeater.lastLoadedLetter = letter
                                    alphabeticalIndexListView.updateCurrentLetterIndex(letter)
                                }
                            }

                            AppIcon {
                                id: gameImage
                                objectName: "gameImage"
                                iconSource: gameModelImageColumn.appIcon
                                width: 53 * resizeAspectRatio
                                height: width
                                anchors.top: parent.top
                                anchors.topMargin: 12
                                anchors.horizontalCenter: parent.horizontalCenter

                                Rectangle {
                                    objectName: "enabledBadge"
                                    visible: gameModelImageColumn.appEnabled
                                    width: 16 * resizeAspectRatio
                                    height: width
                                    radius: width / 2
                                    color: "#4EEFB5"
                                    border.width: 2
                                    border.color: "#000000"
                                    anchors.top: parent.top
                                    anchors.right: parent.right
                                    anchors.topMargin: -5
                                    anchors.rightMargin: -5
                                }

                                Text {
                                    id: modelNameText
                                    objectName: "modelNameText"
                                    textFormat: Text.PlainText
                                    text: gameModelImageColumn.appName
                                    color: "#878D97"
                                    font.pixelSize: 14
                                    width: gameModelImageColumn.width
                                    anchors.top: parent.bottom
                                    anchors.topMargin: 10
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignHCenter
                                }
                            }

                            MouseArea {
                                id: appMouseArea
                                objectName: "appMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    if (!main.isTutorialRunning && !gameModelImageColumn.menuOpened)
                                        gameModelImageColumn.openGamePage()
                                    gameModelImageColumn.menuOpened = false
                                }
                            }

                            Rectangle {
                                objectName: "threeDotsBox"
                                width: 10
                                height: 15
                                color: "transparent"
                                anchors.top: parent.top
                                anchors.right: parent.right
                                anchors.topMargin: 15
                                anchors.rightMargin: 15

                                Text {
                                    id: threeDotsButton
                                    objectName: "threeDotsButton"
                                    text: "\uf142"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                                    anchors.centerIn: parent
                                    color: rectThreeDotsMousearea.containsMouse ? "#ec4046" : "#EBECED"

                                    MouseArea {
                                        id: threeDotsMousearea
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }

                                MouseArea {
                                    id: rectThreeDotsMousearea
                                    objectName: "rectThreeDotsMousearea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        menuLoader.active = true
                                        menuLoader.item.popup()
                                        gameModelImageColumn.menuOpened = true
                                    }
                                }
                            }

                            // Made on its first use: most cards never open theirs, and
                            // a card is made for each row that comes into view.
                            Loader {
                                id: menuLoader
                                active: false
                                sourceComponent: menuComponent
                            }

                            Component {
                                id: menuComponent

                                Menu {
                                    id: menuThreeDots
                                    objectName: "menuThreeDots"
                                    onClosed: gameModelImageColumn.menuOpened = false

                                    background: Rectangle {
                                        implicitWidth: appText.text.length < 15 ? 170 : 9 * appText.text.length
                                        color: "#191D24"
                                        radius: 6
                                    }

                                    MenuItem {
                                        id: controlDisconnect
                                        objectName: "controlDisconnect"
                                        height: gameModelImageColumn.appEnabled ? 48 : 0
                                        clip: true
                                        onClicked: {
                                            model.enabled = false
                                            menuThreeDots.close()
                                        }

                                        background: Rectangle {
                                            id: viewMoreRectangle
                                            width: controlDisconnect.width
                                            height: controlDisconnect.height
                                            radius: 6
                                            color: "#191D24"

                                            RowLayout {
                                                anchors.fill: parent
                                                spacing: 0

                                                Text {
                                                    id: appText
                                                    objectName: "appText"
                                                    text: qsTr("Disable %1").arg(gameModelImageColumn.categoryName)
                                                    color: "#E0E1E2"
                                                    font.pixelSize: 14
                                                    Layout.fillWidth: true
                                                    Layout.leftMargin: 20
                                                    Layout.alignment: Qt.AlignVCenter
                                                }
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                hoverEnabled: true
                                                cursorShape: Qt.PointingHandCursor
                                                acceptedButtons: Qt.NoButton
                                                onEntered: viewMoreRectangle.color = "#2A2D35"
                                                onExited: viewMoreRectangle.color = "#191D24"
                                            }
                                        }
                                    }

                                    MenuItem {
                                        id: configureItem
                                        objectName: "configureItem"
                                        height: 48
                                        onClicked: {
                                            if (!main.isTutorialRunning)
                                                gameModelImageColumn.openGamePage()
                                            menuThreeDots.close()
                                            gameModelImageColumn.menuOpened = false
                                        }

                                        background: Rectangle {
                                            id: deleteRecentRectangle
                                            width: configureItem.width
                                            height: 48
                                            radius: 6
                                            color: "#191D24"

                                            RowLayout {
                                                anchors.fill: parent
                                                spacing: 0

                                                Text {
                                                    text: qsTr("Configure")
                                                    color: "#E0E1E2"
                                                    font.pixelSize: 14
                                                    Layout.leftMargin: 20
                                                    Layout.alignment: Qt.AlignVCenter
                                                }
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                hoverEnabled: true
                                                cursorShape: Qt.PointingHandCursor
                                                acceptedButtons: Qt.NoButton
                                                onEntered: deleteRecentRectangle.color = "#2A2D35"
                                                onExited: deleteRecentRectangle.color = "#191D24"
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        id: alphabeticalIndexColumn
                        spacing: 0
                        Layout.preferredWidth: 12
                        Layout.fillHeight: true

                        Item {
                            Layout.fillHeight: true
                        }

                        ListView {
                            id: alphabeticalIndexListView
                            objectName: "alphabeticalIndexListView"

                            // "#" for anything ordered before "A"; no entry for what
                            // is not one of the 26 capitals.
                            function updateCurrentLetterIndex(letter) {
                                if (letter < "A")
                                    currentIndex = 0
                                else
                                    currentIndex = gamesLibraryScreen.letters.indexOf(letter)
                            }

                            visible: !gamesLibraryScreen.searchNotFound
                            model: gamesLibraryScreen.letters
                            currentIndex: 0
                            spacing: 2 * resizeAspectRatio
                            cacheBuffer: 0
                            highlightFollowsCurrentItem: true
                            Layout.minimumHeight: contentHeight
                            Layout.maximumHeight: contentHeight
                            Layout.preferredWidth: 20
                            Layout.alignment: Qt.AlignHCenter

                            highlight: Rectangle {
                                color: "#555C68"
                                radius: alphabeticalIndexListView.width / 2
                            }

                            delegate: Text {
                                id: letterText
                                objectName: "letter_" + modelData

                                readonly property bool current: ListView.isCurrentItem

                                text: modelData
                                width: alphabeticalIndexListView.width
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: current ? 18 * resizeAspectRatio : Math.max(14 * resizeAspectRatio, 12)
                                height: (font.pixelSize + 4) * resizeAspectRatio
                                color: indexMouseArea.containsMouse ? "#EC4046" : (current ? "#EBECED" : "#555C68")

                                MouseArea {
                                    id: indexMouseArea
                                    objectName: "indexMouseArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        alphabeticalIndexListView.currentIndex = index
                                        gamesRepeater.positionViewAtIndex(appsModel.getAlphabeticalIndex(modelData),
                                                                          GridView.Beginning)
                                    }
                                }
                            }
                        }

                        Item {
                            Layout.fillHeight: true
                        }
                    }
                }
            }
        }
    }
}
