import QtQuick
import QtQuick.Window
import QtQuick.Controls
import corvane

// The main window's public surface for tests of the files that reach the
// shell by the id `main`: every declared property, alias, signal, enum and
// function of the real window, plus the ids `pagesLoader`, `navbarLoader`,
// `sidebar` and `tray` that those files read. Functions record their calls
// instead of raising dialogs and toasts; `MainSurface.js` lists the surface
// and a test keeps this file equal to it.
ApplicationWindow {
    id: main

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
    property var toastMessage: toastMessageLoader
    property bool isTutorialStarted: OnBoardingController.isOnboardingInProgress
    property bool isTutorialRunning: false
    property bool isAnimationRunning: pageArea.progress < 1
    property bool bannerCarouselVisible: true
    property bool resetRouteSettings: false
    property bool continentSetted: false
    property int onboardingStep: 0
    property int radiusWindow: 20
    property string ispName: ProfileController.ispContractName
    property var serversUnavailable: []
    property string sidebarState: sidebarItem.state
    property bool userClosedBanner: false
    property bool isNetworkmapFinished: false
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    property int notificationsLength: 0
    property int finalServerId: 0
    property bool autoLoginEnabled: true
    property bool needsUpdate: false
    property var xmlHttpRequest: undefined
    property bool hideAuthSnackBar: false
    property int currentTabIndexDiagnosticsPage: 0
    property bool pendingAsiaAutomaticFSDialog: false

    property alias modalDialog: modalDialogForErrorInterface
    property alias fontAwesome: fontAwesomeLoader.name
    property alias fontAwesomeBrandsRegular: fontAwesomeBrandsRegular.name
    property alias fontAwesomeClassicRegular: fontAwesomeClassicRegular.name
    property alias fontAwesomeCustomCorvane: fontAwesomeCustomCorvane.name
    property alias timeoutTimer: timeoutTimer

    // The real window animates each change of its factor over 100 ms; the
    // harness does so only when a test asks for it.
    property bool animateFactor: false
    Behavior on resizeAspectRatio {
        enabled: main.animateFactor
        NumberAnimation { duration: 100 }
    }

    // What the recording functions below were called with, oldest first.
    property var toastCalls: []
    property var harnessCalls: []
    // The apps isAppActive answers true for (apps with live connections).
    property var activeApps: []
    // Offscreen and Xvfb have no system tray.
    property bool trayAvailable: false

    // The page area's ids, reachable by name from files placed in the window.
    property alias pagesLoader: pageArea
    property alias navbarLoader: navbarArea
    property alias sidebar: sidebarItem
    property alias tray: trayIcon
    property alias modalDisconnectionWarningDialog: disconnectionWarning
    property alias settings: settingsObject
    // Tests of the tutorial: startTutorial() also does what the real window
    // does (it still records the call), and the page area loads the pages
    // it is asked to show (relative to the real window's folder).
    property bool startsTutorial: false
    property bool loadsPages: false

    signal updateOnBoardingDisableButton(bool newValue)

    function recordCall(name, args) {
        harnessCalls = harnessCalls.concat([{ name: name, args: args }])
    }

    function makeXMLHttpRequest() {
        xmlHttpRequest = new XMLHttpRequest()
        return xmlHttpRequest
    }

    function closeToasts() { recordCall("closeToasts", []) }
    function startTutorial() {
        recordCall("startTutorial", [])
        if (!startsTutorial)
            return
        closeToasts()
        if (!isTutorialStarted)
            OnBoardingController.step = 0
        pageArea.createFTUE()
    }
    // As the real window asks: whether the app has connections listed.
    function isAppActive(name) {
        recordCall("isAppActive", [name])
        if (activeApps.indexOf(name) >= 0)
            return true
        for (let row = 0; row < connectionsModel.rowCount(); ++row) {
            if (connectionsModel.data(connectionsModel.index(row, 0)) === name)
                return true
        }
        return false
    }
    function showModalRegionRemovedComponent() { recordCall("showModalRegionRemovedComponent", []) }
    function openRateLimitUrl() { recordCall("openRateLimitUrl", []) }
    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
        recordCall("openPopOverCSAT", [connectionId, appName, appIcon, expanded])
    }
    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick) {
        toastCalls = toastCalls.concat([{
            contentString: contentString, severity: severity, autohideTimeoutSec: autohideTimeoutSec,
            isSnackBar: isSnackBar, buttonMessage: buttonMessage, auxMessage: auxMessage,
            customIcon: customIcon, onButtonClick: onButtonClick
        }])
    }

    // The window calls the module's files make, recorded instead of carried
    // out (the test's window stays where it is).
    function showMinimized() { recordCall("showMinimized", []) }
    function close() { recordCall("close", []) }
    // Xvfb has no window manager to move the window.
    function startSystemMove() { recordCall("startSystemMove", []); return true }

    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    title: "Corvane"
    width: 1440 * resizeAspectRatio
    height: width * 9 / 16
    visible: true

    FontLoader { id: ubuntuFont; source: "qrc:/qt/qml/corvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeCustomCorvane; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Custom-Corvane.otf" }
    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Ubuntu-Light.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Solid.otf" }
    FontLoader { id: fontAwesomeClassicRegular; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Regular.otf" }
    FontLoader { id: fontAwesomeBrandsRegular; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Brands-Regular.otf" }
    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Organetto-LightExt.ttf" }
    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Organetto-BoldExt.ttf" }
    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Organetto-RegularExt.ttf" }
    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Organetto-UltraBoldExt.ttf" }

    Rectangle {
        anchors.fill: parent
        color: "#0B0C0F"
        radius: main.radiusWindow
        clip: true

        Row {
            anchors.fill: parent

            Item {
                id: sidebarItem
                property string state: "open"
                signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)
                width: 220 * main.resizeAspectRatio
                height: parent.height
            }

            Column {
                width: parent.width - sidebarItem.width
                height: parent.height

                Loader {
                    id: navbarArea
                    width: parent.width
                }

                // The page area: a page stack with the real loader's calls;
                // each call is also recorded for the test.
                Loader {
                    id: pageArea

                    property var pageStack: []
                    property string currentPage: ""
                    property var ftueInstance: null

                    function navigate(pageSource, pageName, data, popLast) {
                        main.recordCall("navigate", [pageSource, pageName, data === undefined ? null : data,
                                                     popLast === undefined ? false : popLast])
                        pageStack = pageStack.concat([{ pageSource: pageSource, pageName: pageName, data: data }])
                        currentPage = pageName
                        if (main.loadsPages) {
                            const root = "qrc:/qt/qml/corvane/content/"
                            setSource(root + pageSource.replace(/^\.\.\/content\//, ""),
                                      data === undefined || data === null ? {} : data)
                        }
                    }

                    // As the real window's: a new tutorial engine per call.
                    function createFTUE() {
                        const component = Qt.createComponent("qrc:/qt/qml/corvane/content/views/Shared/FTUE.qml")
                        if (component.status === Component.Ready) {
                            ftueInstance = component.createObject(pageArea)
                            if (ftueInstance === null)
                                console.error("Error creating FTUE instance")
                        } else if (component.status === Component.Error) {
                            console.error("Error loading FTUE component:", component.errorString())
                        } else {
                            console.error("Component status:", component.status)
                        }
                    }

                    function goBack() {
                        main.recordCall("goBack", [])
                        if (pageStack.length > 1) {
                            pageStack = pageStack.slice(0, pageStack.length - 1)
                            currentPage = pageStack[pageStack.length - 1].pageName
                        }
                    }

                    width: parent.width
                    height: parent.height - navbarArea.height

                    QtObject {
                        id: settingsObject
                        property real spacing: 10
                    }
                }
            }
        }

        Loader {
            id: modalDialogForErrorInterface
            active: false
        }

        Loader {
            id: toastMessageLoader
            active: false
        }

        // The real window's warning before an app with connections is
        // disabled, as the window has it.
        Loader {
            id: disconnectionWarning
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
                onOpenedChanged: {
                    main.overlay = opened
                    if (!opened) {
                        acceptCb = undefined
                        rejectCb = undefined
                    }
                }
                onClosed: disconnectionWarning.active = false
            }
        }
    }

    // The tray icon's surface; the real one is a Qt.labs.platform
    // SystemTrayIcon, which has no platform to show on in tests.
    QtObject {
        id: trayIcon
        property bool visible: false
        function showMessage(title, message, icon, msecs) {
            main.recordCall("tray.showMessage", [title, message, icon, msecs])
        }
    }

    Timer {
        id: timeoutTimer
        interval: 10000
        repeat: false
        onTriggered: main.xmlHttpRequest.abort()
    }
}
