import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
import Qt.labs.platform 1.1 as Platform
import corvane
import "Scripts.js" as Scripts

// The frameless main window: fonts, frame, tray icon and shortcuts, the page
// area with its stack, the network-map screen, the global dialogs, toasts,
// snackbar and rating pop-over, and the blur, dimming and progress covers.
// Every file of the module reaches it by the id `main`.
ApplicationWindow {
    id: main
    objectName: "main"

    enum OnboardingState {
        NotShown = 0,
        SurveyDone = 1,
        SurveySent = 2
    }

    property bool blur: false
    property bool overlay: false
    property bool isToastVisible: false
    property bool isToastAutoHideVisible: false
    property bool isSnackBarComponentVisible: false
    property bool isLogged: LoginController.isDevMode()
    property bool isSidebarNavbarVisible: true
    readonly property bool isUiVisible: isLogged && isSidebarNavbarVisible
    property int mainMinimumWidth: 720
    // The page's own minimum width, which navigation sets.
    property int pageMinimumWidth: mainMinimumWidth
    // The smallest window the pages' layouts hold: the window's own size at
    // its scale (1440 x 810, or 1080 x 607 small). Narrower, the connections
    // table lost columns and the real-time cards their names; the window
    // never gets smaller, whatever a page allows.
    readonly property int smallestWidth: Math.ceil(1440 * resizeAspectRatio)
    readonly property int smallestHeight: Math.floor(810 * resizeAspectRatio)
    property var toastMessage: toastMessage
    property bool isTutorialStarted: OnBoardingController.isOnboardingInProgress
    property bool isTutorialRunning: false
    property bool isAnimationRunning: pagesLoader.progress < 1
    property bool bannerCarouselVisible: true
    property bool resetRouteSettings: false
    property bool continentSetted: false
    property int onboardingStep: 0
    property int radiusWindow: 20
    property string ispName: ProfileController.ispContractName
    property var serversUnavailable: []
    property string sidebarState: sidebar.state
    property bool userClosedBanner: false
    property bool isNetworkmapFinished: false
    property real resizeAspectRatio: AppController.applicationWindowSize === -1
                                     ? (Screen.width < 1920 ? 0.75 : 1)
                                     : (AppController.applicationWindowSize === 0 ? 1 : 0.75)
    property real resizeAspectRatioDiagram: AppController.applicationWindowSize === -1
                                            ? (Screen.width < 1920 ? 0.85 : 1)
                                            : (AppController.applicationWindowSize === 0 ? 1 : 0.85)
    property int notificationsLength: 0
    property int finalServerId: 0
    property bool autoLoginEnabled: true
    property bool needsUpdate: false
    property var xmlHttpRequest: undefined
    property bool hideAuthSnackBar: false
    property int currentTabIndexDiagnosticsPage: 0
    property bool pendingAsiaAutomaticFSDialog: false
    // The rating request that waits for the dialog in front to close.
    property var pendingCsat: null
    readonly property bool csatHeldBack: main.overlay || main.modalDialog.active

    property alias modalDialog: modalDialogForErrorInterface
    property alias fontAwesome: fontAwesomeLoader.name
    property alias fontAwesomeBrandsRegular: fontAwesomeBrandsRegular.name
    property alias fontAwesomeClassicRegular: fontAwesomeClassicRegular.name
    property alias fontAwesomeCustomCorvane: fontAwesomeCustomCorvane.name
    property alias timeoutTimer: timeoutTimer

    // The notice styles by severity: main colour, background, icon glyph.
    readonly property var toastStyles: ({
        "success": { color: "#22EBA3", background: "#0C211D", icon: "\uf00c" },
        "warning": { color: "#EED80E", background: "#22210F", icon: "\uf06a" },
        "error": { color: "#EB8322", background: "#211810", icon: "\uf057" },
        "info": { color: "#4083FF", background: "#101826", icon: "\uf06a" }
    })

    signal updateOnBoardingDisableButton(bool newValue)

    onCsatHeldBackChanged: showPendingCsat()

    Behavior on resizeAspectRatio {
        NumberAnimation { duration: 100 }
    }

    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    visible: true
    title: "Corvane"
    width: 1440 * resizeAspectRatio
    height: width * 9 / 16
    minimumWidth: Math.max(pageMinimumWidth, smallestWidth)
    minimumHeight: smallestHeight

    // Whether the desktop shows a system tray: without one, close quits.
    readonly property bool trayAvailable: tray.available

    // Hidden to the tray; where the desktop has no tray the window is
    // minimized instead, so that it can still be reached.
    function hideToTray() {
        if (tray.available)
            main.hide()
        else
            main.showMinimized()
    }

    function makeXMLHttpRequest() {
        main.xmlHttpRequest = new XMLHttpRequest()
        return main.xmlHttpRequest
    }

    function closeToasts() {
        main.isToastAutoHideVisible = false
        toastMessageAutoHide.active = false
        main.isToastVisible = false
        toastMessage.active = false
        main.isSnackBarComponentVisible = false
    }

    function startTutorial() {
        closeToasts()
        if (!main.isTutorialStarted)
            OnBoardingController.step = 0
        pagesLoader.createFTUE()
    }

    function isAppActive(name) {
        for (let row = 0; row < connectionsModel.rowCount(); ++row) {
            if (connectionsModel.data(connectionsModel.index(row, 0)) === name)
                return true
        }
        return false
    }

    function showModalRegionRemovedComponent() {
        if (main.serversUnavailable.length === 0)
            return
        const next = main.serversUnavailable[0]
        modalRegionRemovedDialog.appName = next.appName
        modalRegionRemovedDialog.category = next.appCategory
        modalRegionRemovedDialog.appId = next.appId
        modalRegionRemovedDialog.countryCode = next.countryCode
        modalRegionRemovedDialog.server = next.server
        main.serversUnavailable = main.serversUnavailable.slice(1)
        modalRegionRemovedDialog.active = true
    }

    function openRateLimitUrl() {
        AppController.openUrl(LinkGateway.webSiteUrl + "/knowledge-base/3")
    }

    function showPendingCsat() {
        if (main.pendingCsat === null || main.csatHeldBack)
            return
        const request = main.pendingCsat
        main.pendingCsat = null
        if (!AppController.dontShowCsat)
            main.openPopOverCSAT(request.connectionId, request.appName, request.appIcon, true)
    }

    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
        if (popOverCSAT.visible)
            return
        popOverCSAT.connectionId = connectionId
        popOverCSAT.appIcon = appIcon
        popOverCSAT.appName = appName
        popOverCSAT.expanded = expanded
        popOverCSAT.openCSAT = true
    }

    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick) {
        const timeout = autohideTimeoutSec === undefined ? 0 : autohideTimeoutSec
        const snack = isSnackBar === undefined ? false : isSnackBar
        const button = buttonMessage === undefined ? "" : buttonMessage
        const aux = auxMessage === undefined ? "" : auxMessage
        const custom = customIcon === undefined ? "" : customIcon
        const onClick = onButtonClick === undefined ? null : onButtonClick
        const style = main.toastStyles[severity] !== undefined ? main.toastStyles[severity] : main.toastStyles["info"]
        const icon = custom !== "" ? custom : style.icon

        toastMessage.active = false
        toastMessageAutoHide.active = false
        main.isToastVisible = false
        main.isToastAutoHideVisible = false
        main.isSnackBarComponentVisible = false

        if (snack) {
            main.isSnackBarComponentVisible = true
            snackBarComponent.message = contentString
            snackBarComponent.buttonMessage = button
            snackBarComponent.iconSource = icon
            snackBarComponent.autohideTimeoutSec = timeout
            snackBarComponent.severity = severity === undefined ? "" : severity
            snackBarComponent.auxMessage = aux
        } else if (timeout > 0) {
            main.isToastAutoHideVisible = true
            toastMessageAutoHide.message = contentString
            toastMessageAutoHide.buttonMessage = button
            toastMessageAutoHide.iconSource = icon
            toastMessageAutoHide.color = style.background
            toastMessageAutoHide.borderColor = style.color
            toastMessageAutoHide.iconColor = style.color
            toastMessageAutoHide.autohideTimeoutSec = timeout
            toastMessageAutoHide.severity = severity === undefined ? "" : severity
            toastMessageAutoHide.opacity = 1
            toastMessageAutoHide.auxMessage = aux
            toastMessageAutoHide.buttonClicked = onClick
            toastMessageAutoHide.active = true
        } else {
            main.isToastVisible = true
            toastMessage.message = contentString
            toastMessage.buttonMessage = button
            toastMessage.iconSource = icon
            toastMessage.color = style.background
            toastMessage.borderColor = style.color
            toastMessage.iconColor = style.color
            toastMessage.auxMessage = aux
            toastMessage.buttonClicked = onClick
            toastMessage.active = true
        }
    }

    // A dialog that the progress cover gives way to is up.
    function isDialogUp() {
        return modalDialogForAsiaAutomaticFSDialog.active || modalDialogForErrorInterface.active
    }

    Component.onCompleted: {
        if (LoginController.shouldStartMinimized())
            hideToTray()
        if (AppController.applicationWindowSize === -1)
            AppController.applicationWindowSize = resizeAspectRatio === 1 ? 0 : 1
        if (LoginController.isDevMode())
            LoginController.mainScreenShown()
    }

    // Closing hides to the tray only where there is one: without it a
    // hidden or minimized window could not come back (a desktop without a
    // window manager does not even minimize), so close quits.
    onClosing: close => {
        close.accepted = false
        if (GeneralSettingsController.minimizeCorvane && tray.available)
            main.hide()
        else
            LoginController.onCloseRequested()
    }

    FontLoader { id: ubuntuFont; source: "fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeCustomCorvane; source: "fonts/Font-Awesome-Custom-Corvane.otf" }
    FontLoader { source: "fonts/Ubuntu-Light.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "fonts/Font-Awesome-Classic-Pro-Solid.otf" }
    FontLoader { id: fontAwesomeClassicRegular; source: "fonts/Font-Awesome-Classic-Pro-Regular.otf" }
    FontLoader { id: fontAwesomeBrandsRegular; source: "fonts/Font-Awesome-Classic-Brands-Regular.otf" }
    FontLoader { source: "fonts/Organetto-LightExt.ttf" }
    FontLoader { source: "fonts/Organetto-BoldExt.ttf" }
    FontLoader { source: "fonts/Organetto-RegularExt.ttf" }
    FontLoader { source: "fonts/Organetto-UltraBoldExt.ttf" }

    OptimizeButtonPictures {}

    Shortcut {
        sequence: "Ctrl+W"
        enabled: LoginController.isDevMode()
        onActivated: {
            if (main.resizeAspectRatio === 1) {
                main.resizeAspectRatio = 0.75
                AppController.applicationWindowSize = 1
            } else {
                main.resizeAspectRatio = 1
                AppController.applicationWindowSize = 0
            }
        }
    }

    Shortcut {
        sequence: "Ctrl+O"
        enabled: LoginController.isDevMode()
        onActivated: {
            if (!hud.visible)
                hud.show()
            else
                hud.hide()
        }
    }

    Connections {
        target: AppController

        // What the user chose stays on screen; only this line says it was not kept.
        function onSettingWriteFailed() {
            main.showToast(qsTr("Your change could not be saved"), "error", 5, true)
        }
    }

    Connections {
        target: GeneralSettingsController

        function onNetworkResetProgress(step) {
            if (!modalResetNetworkStatus.active)
                modalResetNetworkStatus.active = true
            modalResetNetworkStatus.bodyText = qsTr("Reset is in progress, please wait")
            modalResetNetworkStatus.buttonLeftText = qsTr("Cancel")
            modalResetNetworkStatus.buttonRightText = ""
            modalResetNetworkStatus.isLeftButtonFocused = true
        }

        function onNetworkResetSuccess() {
            modalResetNetworkStatus.bodyText =
                    qsTr("Network configuration has been reset. Restart the computer to complete the process.")
            modalResetNetworkStatus.buttonLeftText = ""
            modalResetNetworkStatus.buttonRightText = qsTr("OK")
            modalResetNetworkStatus.isLeftButtonFocused = false
            if (!modalResetNetworkStatus.active)
                modalResetNetworkStatus.active = true
        }
    }

    Loader {
        id: modalResetNetworkStatus
        objectName: "modalResetNetworkStatus"

        property string bodyText: ""
        property string buttonLeftText: ""
        property string buttonRightText: ""
        property bool isLeftButtonFocused: false

        active: false
        visible: active
        sourceComponent: ModalComponent {
            headerText: qsTr("Reset network configuration")
            bodyText: modalResetNetworkStatus.bodyText
            buttonLeftText: modalResetNetworkStatus.buttonLeftText
            buttonRightText: modalResetNetworkStatus.buttonRightText
            isLeftButtonFocused: modalResetNetworkStatus.isLeftButtonFocused
            isRightButtonFocused: !modalResetNetworkStatus.isLeftButtonFocused
            focus: true
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: {
                main.blur = true
                open()
            }
            onLeftButtonClicked: {
                GeneralSettingsController.stopResetNetwork()
                close()
            }
            onRightButtonClicked: close()
            onOpenedChanged: {
                if (!blurComponent.active)
                    main.blur = opened
            }
            onClosed: modalResetNetworkStatus.active = false
        }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: "#0B0C0F"
        radius: main.radiusWindow
        clip: true

        Rectangle {
            id: clientGreyBorder
            anchors.centerIn: parent
            anchors.fill: parent
            z: LayersManager.appBorderZ
            radius: main.radiusWindow
            color: "transparent"
            border.width: 1
            border.color: "#212630"
        }

        Loader {
            id: dialogConfirmation
            objectName: "dialogConfirmation"

            property var nextPageSource
            property var nextPageName

            active: false
            sourceComponent: ModalComponentSetRoutesConfirmation {
                Component.onCompleted: open()
                onLeftButtonClicked: close()
                onRightButtonSetRoutesClicked: {
                    main.continentSetted = false
                    main.resetRouteSettings = false
                    close()
                    pagesLoader.navigate(dialogConfirmation.nextPageSource, dialogConfirmation.nextPageName)
                }
                onClosed: dialogConfirmation.active = false
            }
        }

        Loader {
            id: popOverCSAT
            objectName: "popOverCSAT"

            property var connectionId
            property var appName
            property string appIcon: ""
            property bool openCSAT: false
            property bool expanded: false
            property bool answered: false
            property int chosenRating: 0

            active: openCSAT && !main.blur
            visible: active
            z: LayersManager.popupZ
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.margins: 32 * resizeAspectRatio
            sourceComponent: PopOverCSAT {}
        }

        RowLayout {
            id: rowLayoutMain
            objectName: "rowLayoutMain"
            anchors.fill: parent
            spacing: 0
            clip: true
            visible: !main.blur

            Sidebar {
                id: sidebar
                visible: main.isUiVisible
                z: LayersManager.sidebarNavbarZ
                Layout.fillHeight: true
                Layout.preferredWidth: (sidebar.state === "close" ? 76 : 220) * resizeAspectRatio
                Behavior on Layout.preferredWidth {
                    NumberAnimation { duration: 200 }
                }
                onIconClicked: (qmlDocument, nameInEvent, stackPage) => {
                    pagesLoader.navigate(qmlDocument, stackPage, null, true)
                }
            }

            ColumnLayout {
                spacing: 0
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    id: navbarLoader
            objectName: "navbarLoader"
                    Layout.fillWidth: true
                    Layout.preferredHeight: main.isUiVisible ? 70 * resizeAspectRatio : 0
                    Layout.leftMargin: 10
                    z: LayersManager.sidebarNavbarZ
                    active: main.isNetworkmapFinished || LoginController.isDevMode()
                    visible: active
                    sourceComponent: Component {
                        Navbar {
                            id: navbar
                        }
                    }
                }

                Loader {
                    id: modalGeneralOnboarding
            objectName: "modalGeneralOnboarding"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    z: LayersManager.coverZ
                    active: AppController.generalOnboardingState === Main.OnboardingState.NotShown
                    visible: active
                    sourceComponent: ModalGeneralOnboarding {}
                }

                Loader {
                    id: pagesLoader
            objectName: "pagesLoader"

                    property var pageStack: [{ pageSource: "views/Login/Login.qml", pageName: "Login" }]
                    property string currentPage: ""
                    property var ftueInstance: null

                    function topEntry() {
                        return pageStack[pageStack.length - 1]
                    }

                    function navigate(pageSource, pageName, data, popLast) {
                        if (data === undefined)
                            data = null
                        if (popLast === undefined)
                            popLast = false
                        if (typeof pageName !== "string")
                            console.error("navigate(" + pageSource + ") invoked with invalid pageName argument")

                        if (pageName === topEntry().pageName && pageName !== "GamePage")
                            return
                        if (pageName === "GamePage" && topEntry().data && topEntry().pageName !== "Diagnostics") {
                            // Only an app named on both sides is the same app:
                            // the tutorial's pages carry none.
                            if (data && data.appId !== undefined && data.appId === topEntry().data.appId)
                                return
                            pageStack = pageStack.slice(0, pageStack.length - 1)
                        }
                        if ((currentPage === "GamePage" || currentPage === "RegionSelection")
                                && main.resetRouteSettings && pageName !== "RegionSelection") {
                            dialogConfirmation.nextPageSource = pageSource
                            dialogConfirmation.nextPageName = pageName
                            dialogConfirmation.active = true
                            return
                        }
                        let stack = pageStack.slice()
                        if (popLast) {
                            while (stack.length > 2)
                                stack.pop()
                        }
                        if (pageName !== "GamePage" && pageName !== "RegionSelection" && pageName !== "LoadingScreen"
                                && main.serversUnavailable.length > 0)
                            timerServerUnavailable.start()
                        stack.push({ pageSource: pageSource, pageName: pageName, data: data })
                        pageStack = stack
                        GamePageController.fsSelectionController.serversFilter = ""
                        if (currentPage !== "GamePage" && currentPage !== "RegionSelection") {
                            GamePageController.appId = -1
                            main.resetRouteSettings = false
                        }
                        setSource(pageSource, data === null ? {} : data)

                        switch (pageName) {
                        case "Profile":
                        case "MultiInternet":
                        case "GeneralSettings":
                        case "TrafficShaper":
                        case "PerformanceBoost":
                            main.pageMinimumWidth = 950
                            break
                        case "HomePage":
                            main.pageMinimumWidth = 810
                            if (main.pendingAsiaAutomaticFSDialog) {
                                main.pendingAsiaAutomaticFSDialog = false
                                blurComponent.active = false
                                main.blur = true
                                modalDialogForAsiaAutomaticFSDialog.active = true
                            }
                            break
                        case "GamePage":
                            main.pageMinimumWidth = 1000
                            GamePageController.appId = pagesLoader.item.appId
                            break
                        case "RegionSelection":
                            GamePageController.appId = pagesLoader.item.appId
                            break
                        default:
                            main.pageMinimumWidth = main.mainMinimumWidth
                        }
                    }

                    // Pages with a back action are never the bottom entry;
                    // a call on a one-entry stack is a caller's mistake.
                    function goBack() {
                        if (pageStack.length < 2) {
                            console.info("goBack() ignored: no page below " + topEntry().pageName)
                            return
                        }
                        pageStack = pageStack.slice(0, pageStack.length - 1)
                        const entry = topEntry()
                        const properties = entry.pageName === "Diagnostics" || !entry.data ? {} : entry.data
                        setSource(entry.pageSource, properties)
                    }

                    function onLoggedOut() {
                        main.pendingCsat = null
                        const entry = { pageSource: "views/Login/Login.qml", pageName: "Login", data: { isLoading: false } }
                        pageStack = [entry]
                        main.isSidebarNavbarVisible = false
                        setSource(entry.pageSource, entry.data)
                    }

                    function createFTUE() {
                        const component = Qt.createComponent("./views/Shared/FTUE.qml")
                        if (component.status === Component.Ready) {
                            ftueInstance = component.createObject(pagesLoader)
                            if (ftueInstance === null)
                                console.error("Error creating FTUE instance")
                        } else if (component.status === Component.Error) {
                            console.error("Error loading FTUE component:", component.errorString())
                        } else {
                            console.error("Component status:", component.status)
                        }
                    }

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: !modalGeneralOnboarding.active
                    visible: active
                    source: "views/Login/Login.qml"

                    onSourceChanged: {
                        currentPage = topEntry().pageName
                        // For the log's reader (the idle bench checks what its clicks opened).
                        console.debug("Page shown: " + currentPage)
                        if (currentPage !== "Login")
                            animationEntered.start()
                    }

                    NumberAnimation {
                        id: animationEntered
                        target: pagesLoader
                        property: "x"
                        from: main.width
                        to: 0
                        duration: 200
                        easing.type: Easing.OutCubic
                    }

                    Connections {
                        target: LoginController

                        function onLoggedOut(credsFlushed, aboutToQuit) {
                            // Quitting: the window goes in a moment, so the
                            // sign-in page is not built (nor flashed) first.
                            if (aboutToQuit)
                                return
                            pagesLoader.onLoggedOut()
                            main.isToastVisible = false
                            main.isToastAutoHideVisible = false
                            toastMessage.active = false
                            toastMessageAutoHide.active = false
                        }

                        function onAppStarted() {
                            main.autoLoginEnabled = !LoginController.isDevMode() && LoginController.hasSavedCredentials()
                                    && LoginController.startAutoLogin()
                        }

                        function onCheckUpdates(done) {
                            main.autoLoginEnabled = !done
                            main.needsUpdate = !done
                        }
                    }

                    Loader {
                        id: tooltip
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: 40
                        z: LayersManager.popupZ
                        visible: active
                        active: pagesLoader.currentPage !== "Login"
                                && (!OnBoardingController.isOnboardingCompleted
                                    || OnBoardingController.isOnboardingInProgress)
                                && pagesLoader.currentPage !== "LoadingScreen" && !main.isTutorialRunning
                        sourceComponent: FTUETooltip {}
                    }

                    QtObject {
                        id: settings
                        property real spacing: 10
                    }
                }
            }
        }

        Loader {
            id: overlayLoader
            objectName: "overlayLoader"
            anchors.fill: rowLayoutMain
            active: main.overlay
            visible: active
            z: LayersManager.coverZ
            sourceComponent: Rectangle {
                id: overlay
                objectName: "overlay"
                color: "#0B0C0F"
                opacity: 0.7
                width: main.width
                height: main.height
                z: LayersManager.coverZ
                radius: main.radiusWindow

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: 3
                    acceptedButtons: Qt.AllButtons
                    onClicked: mouse => mouse.accepted = true
                    onWheel: wheel => wheel.accepted = true
                }
            }
        }

        Loader {
            id: multiEffectLoader
            objectName: "multiEffectLoader"
            anchors.fill: rowLayoutMain
            active: main.blur
            sourceComponent: BlurredCopy {
                objectName: "blurredCopy"
                source: rowLayoutMain
                blurEnabled: main.blur
                blurMax: main.blur ? 70 : 0
                blur: 1
                clip: true
                layer.enabled: true
                layer.effect: OpacityMaskComponent {
                    maskSource: fastBlurMask
                }

                Rectangle {
                    id: fastBlurMask
                    anchors.fill: parent
                    visible: false
                    radius: 20
                    layer.enabled: true
                    layer.smooth: true
                }
            }
        }

        Platform.SystemTrayIcon {
            id: tray
            objectName: "tray"
            visible: available
            icon.source: "qrc:/qt/qml/corvane/content/assets/images/icons/logo.svg"
            tooltip: "Corvane"
            menu: Platform.Menu {
                id: contextMenu

                Platform.MenuItem {
                    text: qsTr("Restore Window")
                    onTriggered: main.show()
                }

                Platform.MenuItem {
                    text: qsTr("Quit")
                    onTriggered: {
                        if (AppController.proxyRunning)
                            main.show()
                        LoginController.onCloseRequested()
                    }
                }
            }

            onActivated: reason => {
                if (reason === Platform.SystemTrayIcon.DoubleClick)
                    main.show()
            }
            onMessageClicked: {
                main.show()
                main.raise()
                main.requestActivate()
            }
        }

        Loader {
            id: blurComponent
            objectName: "blurComponent"

            property string statusText: qsTr("Checking for Updates...")
            property string statusProgress: "(958KB/12MB)"
            property bool isCompleted: true

            active: false
            sourceComponent: BlurComponent {
                statusText: blurComponent.statusText
                statusProgress: blurComponent.statusProgress
                isCompleted: blurComponent.isCompleted
                z: LayersManager.coverZ
                Component.onCompleted: open()
                Component.onDestruction: close()
                onOpenedChanged: {
                    if (main.isDialogUp())
                        main.blur = true
                    else
                        main.blur = opened
                }
            }
        }

        Loader {
            id: modalDialogForErrorInterface

            property string headerText: ""
            property string bodyText: ""
            property string buttonLeftText: ""
            property string buttonRightText: ""
            property bool isLeftButtonFocused: false

            active: false
            z: LayersManager.popupZ
            sourceComponent: ModalComponent {
                // Above the pop-ups opened after it, such as the tutorial's
                // step dialog, which opens right after a start that failed.
                z: 1
                headerText: modalDialogForErrorInterface.headerText
                bodyText: modalDialogForErrorInterface.bodyText
                buttonLeftText: modalDialogForErrorInterface.buttonLeftText
                buttonRightText: modalDialogForErrorInterface.buttonRightText
                isLeftButtonFocused: modalDialogForErrorInterface.isLeftButtonFocused
                isRightButtonFocused: !modalDialogForErrorInterface.isLeftButtonFocused
                Component.onCompleted: {
                    main.overlay = true
                    open()
                }
                onLeftButtonClicked: {
                    ErrorInterface.leftButtonClicked()
                    close()
                }
                onRightButtonClicked: {
                    ErrorInterface.rightButtonClicked()
                    close()
                }
                onOpenedChanged: {
                    if (!blurComponent.active)
                        main.overlay = opened
                }
                onClosed: {
                    modalDialogForErrorInterface.active = false
                    ErrorInterface.dismissed()
                }
            }
        }

        Loader {
            id: modalDialogForAsiaAutomaticFSDialog
            objectName: "modalDialogForAsiaAutomaticFSDialog"

            property string headerText: ""
            property string bodyText: ""
            property string buttonLeftText: ""
            property string buttonRightText: ""
            property bool isLeftButtonFocused: false
            property bool isRightButtonFocused: false

            active: false
            z: LayersManager.popupZ
            onActiveChanged: main.blur = active
            sourceComponent: ModalComponent {
                headerText: modalDialogForAsiaAutomaticFSDialog.headerText
                bodyText: modalDialogForAsiaAutomaticFSDialog.bodyText
                buttonLeftText: modalDialogForAsiaAutomaticFSDialog.buttonLeftText
                buttonRightText: modalDialogForAsiaAutomaticFSDialog.buttonRightText
                isLeftButtonFocused: modalDialogForAsiaAutomaticFSDialog.isLeftButtonFocused
                isRightButtonFocused: modalDialogForAsiaAutomaticFSDialog.isRightButtonFocused
                dialogWidth: 517
                Component.onCompleted: {
                    blurComponent.active = false
                    main.blur = true
                    open()
                }
                onLeftButtonClicked: {
                    AppController.migrateAppsFromAsiaToOceania()
                    close()
                }
                onRightButtonClicked: close()
                onOpenedChanged: main.blur = opened
                onClosed: {
                    modalDialogForAsiaAutomaticFSDialog.active = false
                    main.blur = false
                }
            }
        }

        Loader {
            id: modalDisconnectionWarningDialog
            objectName: "modalDisconnectionWarningDialog"
            active: false
            sourceComponent: ModalComponent {
                property var acceptCb
                property var rejectCb

                headerText: qsTr("Warning")
                bodyText: qsTr("Network connections of proxied application will be closed.\n\nContinue?")
                buttonLeftText: qsTr("Yes")
                buttonRightText: qsTr("No")
                isLeftButtonFocused: true
                isRightButtonFocused: false
                focus: true
                closePolicy: Popup.NoAutoClose
                Component.onCompleted: open()
                onLeftButtonClicked: {
                    if (typeof acceptCb === "function")
                        acceptCb()
                    close()
                }
                onRightButtonClicked: {
                    if (typeof rejectCb === "function")
                        rejectCb()
                    close()
                }
                onRejected: {
                    if (typeof rejectCb === "function")
                        rejectCb()
                }
                onOpenedChanged: {
                    if (!blurComponent.active)
                        main.overlay = opened
                    if (!opened) {
                        acceptCb = undefined
                        rejectCb = undefined
                    }
                }
                onClosed: modalDisconnectionWarningDialog.active = false
            }
        }

        Loader {
            id: modalRegionRemovedDialog
            objectName: "modalRegionRemovedDialog"

            property string appName: ""
            property string category: ""
            property int appId: 0
            property string server: ""
            property string countryCode: ""

            active: false
            sourceComponent: ModalRegionRemovedComponent {
                appName: modalRegionRemovedDialog.appName
                category: modalRegionRemovedDialog.category
                appId: modalRegionRemovedDialog.appId
                server: modalRegionRemovedDialog.server
                countryCode: modalRegionRemovedDialog.countryCode
                Component.onCompleted: open()
                onOpenedChanged: {
                    main.resetRouteSettings = false
                    main.overlay = opened
                    if (!opened) {
                        GamePageController.appId = modalRegionRemovedDialog.appId
                        GamePageController.resetSettings()
                        GamePageController.appId = -1
                    }
                }
                onButtonClose: {
                    close()
                    const page = pagesLoader.currentPage
                    if (page !== "HomePage")
                        pagesLoader.navigate("views/HomePage/HomePage.qml", "HomePage")
                    if (page !== "GamePage" && page !== "RegionSelection" && main.serversUnavailable.length > 0)
                        main.showModalRegionRemovedComponent()
                }
                onClosed: modalRegionRemovedDialog.active = false
            }
        }

        Loader {
            id: modalDialogForReuseDetected
            objectName: "modalDialogForReuseDetected"
            active: false
            sourceComponent: ModalComponent {
                headerText: qsTr("This account just logged in on a different device")
                bodyText: "<font color='#EBECED'><b>"
                          + qsTr("You can log in to only one device at a time with the same account.")
                          + "</b><br><br>"
                          + qsTr("If you share a subscription with other members, use your own account. If you have none, ask the subscription's owner to register one for you.")
                          + " <a href='" + LinkGateway.webSiteUrl + "/knowledgebase/1214/" + "'>"
                          + qsTr("See more here") + "</a></font>"
                buttonRightText: qsTr("Ok, close")
                dialogWidth: 581
                Component.onCompleted: open()
                onRightButtonClicked: close()
                onOpenedChanged: main.blur = opened
                onClosed: modalDialogForReuseDetected.active = false
            }
        }

        Loader {
            id: toastMessage
            objectName: "toastMessage"

            property string message: ""
            property string buttonMessage: ""
            property string iconSource: ""
            property string color: ""
            property string borderColor: ""
            property string iconColor: ""
            property string auxMessage: ""
            property var buttonClicked: null

            active: false
            anchors.top: parent.top
            anchors.topMargin: 0.1 * parent.height
            anchors.left: parent.left
            anchors.leftMargin: sidebar.width + 36
            anchors.right: parent.right
            anchors.rightMargin: 36
            height: 84 * resizeAspectRatio
            z: LayersManager.alertZ
            sourceComponent: ToastMessageComponent {
                color: toastMessage.color
                borderColor: toastMessage.borderColor
                iconColor: toastMessage.iconColor
                auxMessage: toastMessage.auxMessage
                visible: pagesLoader.currentPage !== "Login" && pagesLoader.currentPage !== "LoadingScreen"
                         && main.isToastVisible && !main.blur
                onButtonClose: {
                    main.isToastVisible = false
                    toastMessage.active = false
                }
                onButtonAction: {
                    if (typeof toastMessage.buttonClicked === "function")
                        toastMessage.buttonClicked()
                }
            }
        }

        Loader {
            id: toastMessageAutoHide
            objectName: "toastMessageAutoHide"

            property string message: ""
            property string buttonMessage: ""
            property string severity: ""
            property string iconSource: ""
            property string color: ""
            property string borderColor: ""
            property string iconColor: ""
            property string auxMessage: ""
            property int autohideTimeoutSec: 0
            property var buttonClicked: null

            active: false
            anchors.top: parent.top
            anchors.topMargin: 0.1 * parent.height
            anchors.left: parent.left
            anchors.leftMargin: sidebar.width + 36
            anchors.right: parent.right
            anchors.rightMargin: 36
            height: 84 * resizeAspectRatio
            z: LayersManager.alertZ
            sourceComponent: ToastMessageAutoHideComponent {
                color: toastMessageAutoHide.color
                borderColor: toastMessageAutoHide.borderColor
                iconColor: toastMessageAutoHide.iconColor
                auxMessage: toastMessageAutoHide.auxMessage
                visible: opacity > 0
                onButtonClose: {
                    main.isToastAutoHideVisible = false
                    toastMessageAutoHide.active = false
                }
                onButtonAction: {
                    if (typeof toastMessageAutoHide.buttonClicked === "function")
                        toastMessageAutoHide.buttonClicked()
                }
            }
        }

        Loader {
            id: snackBarComponent
            objectName: "snackBarComponent"

            property string message: ""
            property string iconSource: ""
            property string severity: ""
            property string buttonMessage: ""
            property string auxMessage: ""
            property int autohideTimeoutSec: 0

            active: main.isSnackBarComponentVisible
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.1 * parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            z: LayersManager.alertZ
            sourceComponent: SnackBarComponent {
                width: 313
                color: "#191D24"
                onButtonClose: main.isSnackBarComponentVisible = false
            }
        }

        Loader {
            id: networkMapScreen
            objectName: "networkMapScreen"
            anchors.fill: parent
            z: LayersManager.coverZ
            active: main.isUiVisible
            visible: false
            sourceComponent: LoadingScreen {
                isLogin: false
            }
        }
    }

    Timer {
        id: timeoutTimer
        interval: 10000
        repeat: false
        onTriggered: main.xmlHttpRequest.abort()
    }

    Timer {
        id: timerNetworkMapShow
        interval: 50
        repeat: false
        triggeredOnStart: false
        onTriggered: networkMapScreen.visible = true
    }

    Timer {
        id: timerServerUnavailable
        interval: 50
        repeat: false
        triggeredOnStart: false
        onTriggered: main.showModalRegionRemovedComponent()
    }

    Connections {
        target: NetworkMapController

        function onNetworkMapStarted() {
            if (pagesLoader.currentPage !== "Login")
                timerNetworkMapShow.start()
        }

        function onNetworkMapCompleted(success) {
            networkMapScreen.visible = false
            timerNetworkMapShow.stop()
            if (pagesLoader.currentPage !== "GamePage" && pagesLoader.currentPage !== "RegionSelection"
                    && main.serversUnavailable.length > 0)
                timerServerUnavailable.start()
        }

        function onRateLimitError() {
            main.showToast(qsTr("Could not discover network by using all available methods"), "error", 0, false,
                           qsTr("Get in touch"), qsTr("Corvane may work improperly. Please contact the support."),
                           "\uf06a", main.openRateLimitUrl)
        }
    }

    NotificationsComponent {
        id: notificationsDialog
    }

    // Texts from the back end are shown as typed (markup and all), with
    // their line breaks.
    Connections {
        id: connectionsMessage
        target: ErrorInterface

        function onDisplayDialog(titleString, contentString, severity, buttonLeftText, buttonRightText,
                                 isLeftButtonFocused) {
            modalDialogForErrorInterface.headerText = Scripts.escapeText(titleString)
            modalDialogForErrorInterface.bodyText = Scripts.escapeText(contentString)
            modalDialogForErrorInterface.buttonLeftText = buttonLeftText
            modalDialogForErrorInterface.buttonRightText = buttonLeftText === "" && buttonRightText === ""
                    ? "OK" : buttonRightText
            modalDialogForErrorInterface.isLeftButtonFocused = isLeftButtonFocused
            blurComponent.active = false
            main.overlay = true
            modalDialogForErrorInterface.active = true
        }

        function onDisplayAsiaAutomaticFSDialog() {
            modalDialogForAsiaAutomaticFSDialog.headerText = "<font style='font-weight: bold; font-size: 18px;'>"
                    + qsTr("Connection rules have been updated") + "</font>"
            modalDialogForAsiaAutomaticFSDialog.bodyText =
                    "<font color='#FFFFFF' style='font-weight: bold; font-size: 16px;'>"
                    + qsTr("We have updated our network regions for Asia and Oceania.") + "</font><br><br>"
                    + qsTr("With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?")
            modalDialogForAsiaAutomaticFSDialog.buttonLeftText = qsTr("Change to Oceania")
            modalDialogForAsiaAutomaticFSDialog.buttonRightText = qsTr("Keep Asia")
            if (pagesLoader.currentPage === "HomePage") {
                blurComponent.active = false
                main.blur = true
                modalDialogForAsiaAutomaticFSDialog.active = true
            } else {
                main.pendingAsiaAutomaticFSDialog = true
            }
        }

        function onReuseDetected() {
            modalDialogForReuseDetected.active = true
        }

        function onDisplayToast(title, message, severity) {
            main.showToast(Scripts.escapeText(title), severity, 0, false, "", Scripts.escapeText(message))
        }

        function onDisplaySnackbar(title, message, severity) {
            main.showToast(Scripts.escapeText(title), severity, 5, true, "", Scripts.escapeText(message))
        }

        // A desktop without a system tray gets the notice in the window's
        // own snackbar rather than nowhere.
        function onDisplayNotification(title, message, severity) {
            if (tray.available)
                tray.showMessage(title, message)
            else
                main.showToast(Scripts.escapeText(title), severity, 5, true, "", Scripts.escapeText(message))
        }

        // The client asks once per game in 48 hours: a request that comes
        // while a dialog is up waits for it to close rather than be lost.
        function onDisplayCsat(connectionId, appName, appIcon) {
            main.pendingCsat = { connectionId: connectionId, appName: appName, appIcon: appIcon }
            main.showPendingCsat()
        }

        function onDisplayFsRemoved(appId, appName, appCategory, server, countryCode) {
            main.serversUnavailable = main.serversUnavailable.concat([{
                appId: appId, appName: appName, appCategory: appCategory, server: server, countryCode: countryCode
            }])
        }
    }

    Connections {
        target: BlurInterface

        function onDisplayBlur(initialStatusText, initialStatusProgress) {
            if (main.isDialogUp()) {
                main.overlay = true
                return
            }
            blurComponent.statusText = initialStatusText
            blurComponent.statusProgress = initialStatusProgress
            blurComponent.isCompleted = false
            blurComponent.active = true
        }

        function onUpdateProgress(newStatusProgress, isFinished) {
            if (isFinished) {
                blurComponent.isCompleted = true
                if (!main.isDialogUp())
                    main.overlay = false
            }
            blurComponent.statusProgress = newStatusProgress
        }

        function onHideBlur() {
            if (!main.isDialogUp())
                blurComponent.active = false
        }
    }
}
