import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel 1.0
import corvane

// The bar across the top of the content area: the surface that moves the
// frameless window, the proxy switch ("Corvane ON"/"Corvane OFF", which
// only follows AppController.proxyRunning), the game search with its
// results pop-up, and the window buttons. While the first-run tutorial
// runs a shade swallows its clicks. Game names and the typed text are shown
// as plain text.
Rectangle {
    id: navbarComponent

    property string searchedText: ""
    property bool gameIsNotFound: false
    property bool isProxyRunning: AppController.proxyRunning

    // The game page with the route pages' data of one search result. The
    // search is done with then, as the cross ends it; later, since the row
    // that asked is one of the results that clearing takes away.
    function openGame(appId, gameName, gameIcon, gameCategory) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
            appId: appId,
            gameName: gameName,
            gameIcon: gameIcon,
            category: Scripts.getCategoryText(gameCategory)
        })
        Qt.callLater(navbarComponent.endSearch)
    }

    function endSearch() {
        closeIconButton.visible = false
        textFieldSearchNavbar.text = ""
        textFieldSearchNavbar.focus = false
    }

    color: main.isUiVisible ? "#111317" : "transparent"
    visible: main.isUiVisible
    radius: main.radiusWindow

    AppsModel {
        id: appsModel
    }

    MouseArea {
        id: dragSurface
        objectName: "dragSurface"
        anchors.fill: parent
        onClicked: forceActiveFocus()

        DragHandler {
            id: dragMainWindow
            target: null
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 15
    }

    RowLayout {
        id: rootLayout
        spacing: 16 * resizeAspectRatio
        width: parent.width - actionButtons.width
        height: parent.height

        RowLayout {
            visible: main.isUiVisible
            spacing: 0
            Layout.preferredWidth: implicitWidth
            Layout.rightMargin: 16
            Layout.fillHeight: true

            ToggleSwitch {
                id: proxySwitch
                objectName: "proxySwitch"
                Layout.leftMargin: 25
                Layout.rightMargin: 25
                isChecked: navbarComponent.isProxyRunning
                disableAutoToggle: true
                message: checked ? qsTr("Corvane ON") : qsTr("Corvane OFF")
                onChange: {
                    if (!navbarComponent.isProxyRunning) {
                        AppController.startProxy()
                    } else if (pagesLoader.currentPage === "RegionSelection") {
                        AppController.stopProxy()
                        pagesLoader.goBack()
                    } else {
                        AppController.stopProxy()
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            ColumnLayout {
                id: columnPopupSearch
                objectName: "columnPopupSearch"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: resizeAspectRatio !== 1 ? 5 : (sidebar.state === "open" ? 10 : 30 * resizeAspectRatio)

                TextField {
                    id: textFieldSearchNavbar
                    objectName: "textFieldSearchNavbar"

                    placeholderText: qsTr("Search")
                    placeholderTextColor: "#555C68"
                    color: "#ffffff"
                    font.family: "Ubuntu"
                    font.styleName: "Regular"
                    font.pixelSize: 14
                    verticalAlignment: TextInput.AlignVCenter
                    hoverEnabled: true
                    leftPadding: searchIconButton.width + 5
                    rightPadding: closeIconButton.width + 10
                    Layout.preferredHeight: 40 * resizeAspectRatio
                    Layout.preferredWidth: 300 * resizeAspectRatio
                    Layout.alignment: Qt.AlignVCenter

                    Behavior on Layout.preferredWidth {
                        NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                    }

                    background: Rectangle {
                        id: textFieldSearchNavbarRectangle
                        radius: 6
                        implicitWidth: 100
                        implicitHeight: 24
                        color: "#191D24"
                        border.color: "#191D24"
                    }

                    onTextChanged: {
                        if (text.length > 50) {
                            text = text.substring(0, 50)
                            return
                        }
                        navbarComponent.searchedText = text
                        appsModel.filter = navbarComponent.searchedText
                        navbarComponent.gameIsNotFound = appsModel.rowCount() === 0
                        if (text.trim() === "") {
                            popupSearchGame.close()
                            closeIconButton.visible = false
                        } else {
                            popupSearchGame.open()
                            popupSearchGame.y = textFieldSearchNavbar.height + 10
                            closeIconButton.visible = true
                        }
                    }

                    onFocusChanged: {
                        if (focus)
                            AppController.track("topbar_search_client")
                    }

                    onActiveFocusChanged: {
                        if (!activeFocus) {
                            closeIconButton.visible = false
                            text = ""
                        }
                    }

                    Text {
                        id: searchIconButton
                        objectName: "searchIconButton"
                        text: "\uf002"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                        width: 40
                        height: 40
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.leftMargin: 10 * resizeAspectRatio
                        anchors.topMargin: 10 * resizeAspectRatio

                        MouseArea {
                            id: iconSearchMouseArea
                            objectName: "iconSearchMouseArea"
                            anchors.fill: parent
                            hoverEnabled: false
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                closeIconButton.visible = true
                                textFieldSearchNavbar.forceActiveFocus()
                            }
                        }
                    }

                    Text {
                        id: closeIconButton
                        objectName: "closeIconButton"
                        text: "\uf00d"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.rightMargin: 10 * resizeAspectRatio
                        anchors.topMargin: 10 * resizeAspectRatio
                        visible: textFieldSearchNavbar.activeFocus || navbarComponent.searchedText !== ""

                        MouseArea {
                            objectName: "closeIconMouseArea"
                            anchors.fill: parent
                            hoverEnabled: false
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                closeIconButton.visible = false
                                textFieldSearchNavbar.text = ""
                                textFieldSearchNavbar.focus = false
                            }
                        }
                    }
                }

                Popup {
                    id: popupSearchGame
                    objectName: "popupSearchGame"
                    x: 0
                    width: columnPopupSearch.width
                    // As tall as its rows, up to 250; the not-found notice
                    // keeps the whole height.
                    height: navbarComponent.gameIsNotFound
                            ? 250 : Math.min(250, listView.count * 48 + topPadding + bottomPadding)
                    closePolicy: Popup.NoAutoClose

                    background: Rectangle {
                        color: "#191D24"
                        radius: 6
                        width: popupSearchGame.width
                        height: popupSearchGame.height
                    }

                    contentItem: Rectangle {
                        id: rectanglePopup
                        color: "transparent"
                        width: parent ? parent.width : 0

                        EmptyStateComponent {
                            objectName: "notFoundState"
                            z: 10
                            anchors.centerIn: parent
                            anchors.margins: 30
                            visible: navbarComponent.gameIsNotFound
                            iconSource: "\uf002"
                            noResultText: qsTr("No results")
                            textNotFound: qsTr("We could not find \"%1\".").arg(Scripts.escapeText(navbarComponent.searchedText))
                            auxTextNotFound: qsTr("Did not find what you wanted? <br> <a href=\"#\"> Request Game </a>")
                            onLinkActivatedAction: {
                                pagesLoader.navigate("../content/views/Shared/RequestGamePage.qml", "RequestGamePage")
                                popupSearchGame.close()
                                Qt.callLater(navbarComponent.endSearch)
                            }
                        }

                        ListView {
                            id: listView
                            objectName: "searchResults"
                            model: appsModel
                            width: parent.width
                            height: navbarComponent.gameIsNotFound ? parent.height - 36 * resizeAspectRatio : parent.height
                            clip: true

                            onCountChanged: {
                                if (appsModel.rowCount() > 0)
                                    listView.positionViewAtIndex(0, ListView.Beginning)
                            }

                            ScrollBar.vertical: ScrollBar {
                                id: verticalScrollBar
                                objectName: "verticalScrollBar"
                                policy: listView.count > 4 * resizeAspectRatio ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                                snapMode: ScrollBar.SnapAlways
                            }

                            delegate: Rectangle {
                                id: resultRow
                                required property var model

                                width: popupSearchGame.width
                                height: 48
                                color: navGameSearchMouseArea.containsMouse ? "#212630" : "transparent"

                                MouseArea {
                                    id: navGameSearchMouseArea
                                    objectName: "navGameSearchMouseArea"

                                    property int appId: resultRow.model.id
                                    property string gameName: resultRow.model.name
                                    property string gameIcon: resultRow.model.icon
                                    property string gameCategory: resultRow.model.category

                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor

                                    onClicked: {
                                        if (main.resetRouteSettings)
                                            dialogConfirmation.open()
                                        else
                                            navbarComponent.openGame(appId, gameName, gameIcon, gameCategory)
                                        popupSearchGame.close()
                                    }

                                    ModalComponentSetRoutesConfirmation {
                                        id: dialogConfirmation
                                        objectName: "dialogConfirmation"
                                        onRightButtonSetRoutesClicked: {
                                            main.resetRouteSettings = false
                                            main.continentSetted = false
                                            dialogConfirmation.close()
                                            navbarComponent.openGame(navGameSearchMouseArea.appId,
                                                                     navGameSearchMouseArea.gameName,
                                                                     navGameSearchMouseArea.gameIcon,
                                                                     navGameSearchMouseArea.gameCategory)
                                        }
                                        onLeftButtonClicked: dialogConfirmation.close()
                                    }
                                }

                                AppIcon {
                                    id: appGameIcon
                                    width: 20
                                    height: 20
                                    iconSource: resultRow.model.icon
                                    visible: !navbarComponent.gameIsNotFound
                                    anchors.left: parent.left
                                    anchors.top: parent.top
                                    anchors.leftMargin: 14
                                    anchors.topMargin: 14
                                }

                                Text {
                                    id: listViewText
                                    objectName: "listViewText"
                                    text: resultRow.model.name
                                    textFormat: Text.PlainText
                                    color: "#E0E1E2"
                                    font.pixelSize: 14
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    width: resizeAspectRatio < 1 ? 0.75 * resultRow.width : resultRow.width
                                    visible: !navbarComponent.gameIsNotFound
                                    anchors.left: appGameIcon.right
                                    anchors.top: parent.top
                                    anchors.leftMargin: 8
                                    anchors.topMargin: 14
                                }
                            }
                        }
                    }
                }
            }

            Item {
                objectName: "languageSpacer"
                Layout.preferredWidth: 30
                visible: resizeAspectRatio !== 1 && sidebar.state === "open"
                         && AppController.applicationLanguage === "ru_RU"
            }
        }
    }

    Rectangle {
        id: sidebarBackground
        objectName: "tutorialShade"
        anchors.fill: navbarComponent
        color: "#0B0C0F"
        opacity: 0.85
        radius: main.radiusWindow
        visible: main.isTutorialStarted && main.isTutorialRunning

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: mouse => mouse.accepted = true
        }
    }
}
