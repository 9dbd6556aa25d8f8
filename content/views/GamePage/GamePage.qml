import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The page on which the user sets up one game: its route choice and state
// in a header card, the route diagram or an empty state saying why there
// is none, and the actions that apply, reset, re-optimize or turn off the
// game's routes. Everything shown follows GamePageController and the
// window's route flags by binding; the page keeps only a few flags of its
// own (tutorial substitute, re-optimization request, reset guard).
//
// Names that come from the service (servers, regions, community servers)
// are shown as plain text; tooltips get them escaped.
Corvane_Page {
    id: gamePageItem

    property int appId: -1
    property string gameName: main.isTutorialRunning ? "Tutorial Game" : ""
    property string gameIcon: main.isTutorialRunning
                              ? "qrc:/qt/qml/corvane/content/assets/images/default-game-icon.png" : ""
    property string category: ""
    property int communityServerId: 0
    property bool isConnected: main.isTutorialRunning ? showDisconnectGame : GamePageController.appEnabled
    property bool showDisableButton: isConnected && !main.resetRouteSettings
    property bool isRouteSelected: main.isTutorialRunning ? showDisconnectGame : GamePageController.hasRoute
    property int fakeSessionTime: 4320
    property bool showDisconnectGame: false
    property bool selectAutomatic: false
    property bool selectManual: false
    property bool isOptimizeRoutesNetworkMap: false
    property var automaticServerData: GamePageController.autoFsContinent
    property var manualServerData: GamePageController.fsName
    property bool isAutoSelection: GamePageController.automaticFs
    property bool movingGradientAnimation: main.resetRouteSettings || !showDisableButton
    // The apply button's glint sweeps while someone looks; left alone, its
    // stops go at once to where a sweep ends, and the window draws no more.
    readonly property bool glintRunning: movingGradientAnimation && UserActivity.attended

    function endSweep(stop, position) {
        if (movingGradientAnimation)
            stop.position = position
    }
    property bool routeSet: GamePageController.routes !== undefined && GamePageController.routes.length > 0
    property bool enableApplyButton: {
        if (main.isTutorialRunning)
            return true
        const choice = GamePageController.autoFsContinent !== "" || GamePageController.fsName !== ""
                       || (isAutoSelection && GamePageController.autoFsContinent === "" && diagram.visible)
        return GamePageController.canApplyRoutes && choice && routeSet
    }
    property bool showEmptyState: !GamePageController.canApplyRoutes
                                  && (GamePageController.autoFsContinent !== "" || GamePageController.fsName !== "")
    property bool preventCsPreselection: false
    property var communityServers: GamePageController.communityServers
    property var regions: [
        { source: "world", regionName: qsTr("All regions"), regionCode: "" },
        { source: "africa", regionName: qsTr("Africa"), regionCode: "AF" },
        { source: "asia", regionName: qsTr("Asia"), regionCode: "AS" },
        { source: "northA", regionName: qsTr("North America"), regionCode: "NA" },
        { source: "southA", regionName: qsTr("South America"), regionCode: "SA" },
        { source: "europa", regionName: qsTr("Europe"), regionCode: "EU" },
        { source: "oceania", regionName: qsTr("Oceania"), regionCode: "OC" }
    ]

    readonly property real factor: main.resizeAspectRatio

    // The display name of a continent code; undefined for a code outside
    // the table.
    function getContinentName(continent) {
        for (let i = 0; i < regions.length; ++i) {
            if (regions[i].regionCode === continent)
                return regions[i].regionName
        }
        return undefined
    }

    function communityServerName(id) {
        const servers = communityServers || []
        for (let i = 0; i < servers.length; ++i) {
            if (servers[i].id == id)
                return servers[i].name
        }
        return undefined
    }

    // A lookup that finds nothing (a continent code outside the table, a
    // community server missing from the list) asks for a choice instead of
    // showing an empty label.
    function updateRouteText() {
        const choose = qsTr("Choose a region or server")
        const orChoose = name => (name === undefined || name === null || name === "") ? choose : name
        if (main.isTutorialRunning)
            return choose
        if (manualServerData !== "" && !isAutoSelection)
            return manualServerData
        if (GamePageController.autoFsRegion !== 0 && GamePageController.regionSelectionAvailable)
            return Scripts.getRegion("name") || ""
        if (automaticServerData !== "" && isAutoSelection)
            return orChoose(getContinentName(automaticServerData))
        if (GamePageController.communityServerId > 0)
            return orChoose(communityServerName(GamePageController.communityServerId))
        if (!diagram.visible)
            return choose
        if (isAutoSelection)
            return orChoose(getContinentName(GamePageController.autoFsContinent))
        return choose
    }

    function onUpdateOnBoardingDisableButton(newValue) {
        if (newValue !== null && newValue !== undefined)
            showDisconnectGame = newValue
    }

    function applyRoutes() {
        if (main.isTutorialRunning)
            return
        if (!AppController.proxyRunning) {
            modalProxyDisabled.active = true
            return
        }
        // What the event reports is read before applying: applying may
        // reload the controller's choice.
        const continent = GamePageController.autoFsContinent
        const serverName = GamePageController.fsName
        main.resetRouteSettings = false
        main.continentSetted = false
        GamePageController.applyRoutes()
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        main.showToast(qsTr("Routes applied successfully!"), "success", 5, true, "",
                       qsTr("Start the game and enjoy a stable connection."))
        if (isAutoSelection)
            AppController.trackApp("gamepage_autoroutes_applied", appId,
                                   { continent: continent === "" ? "World" : continent })
        else
            AppController.trackApp("gamepage_manualroutes_applied", appId,
                                   { fs_id: main.finalServerId, fs_name: serverName })
    }

    function resetSettings() {
        modalConfirmation.close()
        preventCsPreselection = true
        GamePageController.resetSettings()
        main.continentSetted = false
        main.resetRouteSettings = false
        GamePageController.toggleApp(false)
        showDisableButton = false
        headerCard.popup.resetComboBoxValues()
        main.showToast(qsTr("Settings reset sucessfully."), "success", 5, true)
        AppController.trackApp("gamepage_resetconfig_click", appId, {})
    }

    function disableRoutes() {
        GamePageController.toggleApp(false)
        showDisableButton = false
        main.showToast(qsTr("Routes disabled successfully."), "success", 5, true)
    }

    title: gameName
    headerImage: "Connections.png"
    isSubpage: true
    subpageGameIcon: gameIcon
    scrollEnabled: containerRoot.height + 40 > (parent ? parent.height : 0)

    onBackButtonClicked: {
        if (main.resetRouteSettings)
            dialogConfirmation.open()
        else
            pagesLoader.goBack()
    }

    Component.onCompleted: {
        GamePageController.recheckIPv6Availability()
        main.updateOnBoardingDisableButton.connect(gamePageItem.onUpdateOnBoardingDisableButton)
    }
    Component.onDestruction: main.updateOnBoardingDisableButton.disconnect(gamePageItem.onUpdateOnBoardingDisableButton)

    Loader {
        id: modalOverlay
        objectName: "modalOverlay"
        active: false
        visible: active
        sourceComponent: ModalOverlay {
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onClosed: modalOverlay.active = false
        }
    }

    Loader {
        id: modalProxyDisabled
        objectName: "modalProxyDisabled"
        active: false
        visible: active
        sourceComponent: ModalProxyDisabled {
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onClosed: modalProxyDisabled.active = false
        }
    }

    ModalComponent {
        id: modalConfirmation
        objectName: "modalConfirmation"
        width: 500
        headerText: qsTr("Reset app settings")
        bodyText: qsTr("This will reset the route settings for this application, clearing any applied routes and advanced configurations.")
        subBodyText: qsTr("Do you want to continue? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        onOpenedChanged: main.overlay = opened
        onLeftButtonClicked: modalConfirmation.close()
        onRightButtonClicked: gamePageItem.resetSettings()
    }

    ModalComponentSetRoutesConfirmation {
        id: dialogConfirmation
        objectName: "dialogConfirmation"
        width: 500
        onLeftButtonClicked: dialogConfirmation.close()
        onRightButtonSetRoutesClicked: {
            main.continentSetted = false
            main.resetRouteSettings = false
            dialogConfirmation.close()
            pagesLoader.goBack()
        }
    }

    headerButtons: RowLayout {
        id: headerRowLayout
        objectName: "headerRowLayout"
        anchors.right: parent ? parent.right : undefined

        Button {
            id: buttonResetConfigs
            objectName: "buttonResetConfigs"
            Layout.preferredWidth: resetConfigsText.width + 30
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 11
            Layout.topMargin: 5
            onClicked: modalConfirmation.open()

            background: Rectangle {
                id: rectangleResetConfigs
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonResetConfigs.hovered ? "#191D24" : "transparent"
                Behavior on color { ColorAnimation { duration: 100 } }
            }

            contentItem: Item {
                Text {
                    id: resetConfigsText
                    text: qsTr("Reset settings")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 500
                    anchors.centerIn: parent
                }
            }

            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }

        Button {
            id: applyRoutesButton
            objectName: "step7"
            enabled: gamePageItem.enableApplyButton
            Layout.preferredHeight: 44
            Layout.preferredWidth: applyRouteIconButton.width + applyRouteToolButtonText.width + 36
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 5
            onClicked: gamePageItem.applyRoutes()

            contentItem: Item {
                Text {
                    id: applyRouteIconButton
                    text: "\uf04b"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    font.weight: 500
                    color: "#EBECED"
                    opacity: applyRoutesButton.enabled ? 1 : 0.4
                    x: 15 - applyRoutesButton.leftPadding
                    anchors.verticalCenter: parent.verticalCenter

                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }

                Text {
                    id: applyRouteToolButtonText
                    objectName: "applyRouteToolButtonText"
                    text: qsTr("Apply routes")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 500
                    color: "#EBECED"
                    opacity: applyRoutesButton.enabled ? 1 : 0.4
                    anchors.left: applyRouteIconButton.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            background: Rectangle {
                id: gradientBorder
                objectName: "gradientBorder"
                radius: 4
                border.width: 1
                border.color: "transparent"

                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        id: stop1
                        position: 0
                        color: applyRoutesButton.enabled ? "#A10A0B" : "#242933"
                        NumberAnimation on position {
                            running: gamePageItem.glintRunning
                            from: -0.5; to: 1; duration: 1000; loops: Animation.Infinite
                            onStopped: gamePageItem.endSweep(stop1, 1)
                        }
                    }
                    GradientStop {
                        id: stop2
                        position: 0.5
                        color: applyRoutesButton.enabled ? "#EEBACD" : "#242933"
                        NumberAnimation on position {
                            running: gamePageItem.glintRunning
                            from: -0.5; to: 1.5; duration: 1000; loops: Animation.Infinite
                            onStopped: gamePageItem.endSweep(stop2, 1.5)
                        }
                    }
                    GradientStop {
                        id: stop3
                        position: 1
                        color: applyRoutesButton.enabled ? "#A10A0B" : "#242933"
                        NumberAnimation on position {
                            running: gamePageItem.glintRunning
                            from: 0; to: 2; duration: 1000; loops: Animation.Infinite
                            onStopped: gamePageItem.endSweep(stop3, 2)
                        }
                    }
                }

                Rectangle {
                    id: innerRectGradient
                    objectName: "innerRectGradient"
                    anchors.centerIn: parent
                    width: gamePageItem.movingGradientAnimation ? parent.width - 4 * border.width : parent.width
                    height: gamePageItem.movingGradientAnimation ? parent.height - 4 * border.width : parent.height
                    border.width: 1
                    border.color: "transparent"
                    radius: gradientBorder.radius - gradientBorder.border.width
                    color: !applyRoutesButton.enabled ? "#242933"
                                                      : applyRoutesButton.hovered ? "#EC4046" : "#F52929"
                    Behavior on color { ColorAnimation { duration: 100 } }
                }
            }

            HoverHandler {
                id: applyRoutesButtonHoverHandler
                cursorShape: Qt.PointingHandCursor
            }

            CorvaneToolTip {
                objectName: "applyToolTip"
                title: qsTr("Choose a region or server first.")
                visible: applyRoutesButtonHoverHandler.hovered
                         && (!applyRoutesButton.enabled || !GamePageController.canApplyRoutes)
            }
        }
    }

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 0

        GamePageHeader {
            id: headerCard
            page: gamePageItem
            diagramVisible: diagram.visible
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            Layout.topMargin: 5
            Layout.bottomMargin: 24
            Layout.alignment: Qt.AlignTop
        }

        Item {
            id: mainlyRect
            objectName: "mainlyRect"

            property bool isCorvaneOn: AppController.proxyRunning

            Layout.fillWidth: true
            Layout.preferredHeight: diagram.visible ? diagram.height
                                                    : emptyRectangle.visible ? emptyRectangle.height : 0
            Layout.bottomMargin: 40

            ColumnLayout {
                id: columnLayoutGamePage
                width: mainlyRect.width
                height: mainlyRect.height
                spacing: 0

                DiagramPage {
                    id: diagram
                    objectName: "diagram"
                    appId: gamePageItem.appId
                    gameName: gamePageItem.gameName
                    gameIcon: gamePageItem.gameIcon
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredHeight: implicitHeight
                    visible: {
                        if (GamePageController.communityServerId > 0)
                            return true
                        if (gamePageItem.showEmptyState)
                            return false
                        return (main.isTutorialRunning && gamePageItem.showDisconnectGame)
                               || (gamePageItem.isRouteSelected && mainlyRect.isCorvaneOn)
                               || (gamePageItem.manualServerData !== "" && !gamePageItem.isAutoSelection)
                               || (gamePageItem.automaticServerData !== "" && gamePageItem.isAutoSelection)
                               || main.continentSetted
                               || (GamePageController.fsAvailable && GamePageController.hasRoute)
                    }
                }

                Rectangle {
                    id: emptyRectangle
                    objectName: "emptyRectangle"

                    property real resizeAspectRatioEmptyState: main.resizeAspectRatio < 1 ? 0.535 : 1
                    property bool isNoRouteSelected: !gamePageItem.showDisableButton

                    color: "#111317"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 402 * resizeAspectRatioEmptyState
                    height: 402 * resizeAspectRatioEmptyState
                    visible: !diagram.visible && (gamePageItem.showEmptyState || isNoRouteSelected
                                                  || GamePageController.serverUnavailable)

                    EmptyStateComponent {
                        id: emptyStateServerUnavailable
                        objectName: "emptyStateServerUnavailable"
                        width: parent.width
                        anchors.centerIn: parent
                        visible: GamePageController.serverUnavailable
                        iconSource: "\ue250"
                        noResultText: qsTr("Server unavaliable")
                        textNotFound: qsTr("Select another server to improve gameplay")
                        auxTextNotFound: qsTr("Not what you hoped for? <a href=\"#\"> Help Center </a>")
                        onLinkActivatedAction: pagesLoader.navigate("views/Help/Help.qml", "Help")
                    }

                    EmptyStateComponent {
                        id: emptyStateNoRouteSelected
                        objectName: "emptyStateNoRouteSelected"
                        width: parent.width
                        anchors.centerIn: parent
                        visible: emptyRectangle.isNoRouteSelected && !emptyStateServerUnavailable.visible
                        iconSource: "\uf0ac"
                        noResultText: qsTr("No game route yet")
                        textNotFound: qsTr("Select route to improve gameplay. Diagram will appear.")
                        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
                        onLinkActivatedAction: main.startTutorial()
                    }
                }
            }
        }
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapCompleted(success) {
            if (gamePageItem.isOptimizeRoutesNetworkMap && success)
                main.showToast(qsTr("Successfully optimized routes."), "success", 5, true)
            gamePageItem.isOptimizeRoutesNetworkMap = false
        }
    }

    Connections {
        id: preSelectCommunityServer
        objectName: "preSelectCommunityServer"
        target: GamePageController
        function onFsInfoLoaded() {
            if (gamePageItem.communityServerId > 0 && !gamePageItem.preventCsPreselection) {
                if (GamePageController.communityServerId !== gamePageItem.communityServerId) {
                    GamePageController.communityServerId = gamePageItem.communityServerId
                    main.resetRouteSettings = true
                }
                preSelectCommunityServer.enabled = false
            }
            gamePageItem.preventCsPreselection = false
        }
    }
}
