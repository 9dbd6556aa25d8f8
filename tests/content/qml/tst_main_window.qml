import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The real main window against the fakes: scale factor, start and close,
// the page area's stack rules, the service dialogs, toasts and rating
// requests, the covers and the removed-region queue.
HarnessTestCase {
    id: test
    name: "MainWindow"

    readonly property string page: Qt.resolvedUrl("fixtures/pages/TestPage.qml")

    Component {
        id: mainComponent
        Main {}
    }

    function makeMain(windowSize) {
        AppController.applicationWindowSize = windowSize === undefined ? 0 : windowSize
        // The first-run survey is done: the page area shows.
        AppController.generalOnboardingState = 1
        const main = createTemporaryObject(mainComponent, test)
        verify(main)
        tryVerify(() => pages(main).status === Loader.Ready)
        return main
    }

    function pages(main) { return findChild(main.contentItem, "pagesLoader") }
    function loader(main, name) { return findChild(main.contentItem, name) }

    function cleanup() {
        AppController.clearCalls()
        LoginController.clearCalls()
        GamePageController.clearCalls()
        LoginController.devMode = false
        LoginController.startMinimized = false
        GeneralSettingsController.minimizeCorvane = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        AppController.dontShowCsat = false
        GamePageController.appId = -1
    }

    function test_scaleFactor_data() {
        return [
            { tag: "stored large", stored: 0, factor: 1, width: 1440, storedAfter: 0 },
            { tag: "stored small", stored: 1, factor: 0.75, width: 1080, storedAfter: 1 },
            { tag: "other stored value", stored: 7, factor: 0.75, width: 1080, storedAfter: 7 },
            // The offscreen screen is narrower than 1920 pixels.
            { tag: "first start", stored: -1, factor: 0.75, width: 1080, storedAfter: 1 }
        ]
    }

    function test_scaleFactor(row) {
        verify(Screen.width < 1920 || row.stored !== -1)
        const main = makeMain(row.stored)
        compare(main.resizeAspectRatio, row.factor)
        tryCompare(main, "width", row.width)
        compare(main.height, Math.floor(row.width * 9 / 16))
        compare(AppController.applicationWindowSize, row.storedAfter)
        compare(main.resizeAspectRatioDiagram, row.factor === 1 ? 1 : 0.85)
        compare(main.objectName, "main")
        compare(main.title, "Corvane")
    }

    // The window never gets smaller than its own size at its scale, where
    // every page's layout holds, whatever a page allows; a page that asks
    // for more gets it. A change of scale moves the minimum with the size.
    function test_smallestWindow_data() {
        return [
            { tag: "large, home page", stored: 0, page: "HomePage", width: 1440, height: 810 },
            { tag: "large, game page", stored: 0, page: "GamePage", width: 1440, height: 810 },
            { tag: "small, settings page", stored: 1, page: "Profile", width: 1080, height: 607 },
            { tag: "small, analyzer", stored: 1, page: "Diagnostics", width: 1080, height: 607 }
        ]
    }

    function test_smallestWindow(row) {
        const main = makeMain(row.stored)
        pages(main).navigate(test.page, row.page, { appId: 4 })
        compare([main.minimumWidth, main.minimumHeight], [row.width, row.height])
        verify(main.pageMinimumWidth < row.width, "the page's own is smaller")
        main.pageMinimumWidth = 1500
        compare(main.minimumWidth, 1500)
        main.pageMinimumWidth = 720
        AppController.applicationWindowSize = row.stored === 0 ? 1 : 0
        const other = row.stored === 0 ? [1080, 607] : [1440, 810]
        tryVerify(() => main.minimumWidth === other[0] && main.minimumHeight === other[1], 2000,
                  "follows the scale: " + main.minimumWidth + " x " + main.minimumHeight)
        tryCompare(main, "width", other[0])
    }

    function test_closingAsksToQuitOrHides_data() {
        return [
            { tag: "quit", minimize: false, quits: 1, visible: true },
            // Offscreen has no system tray: nothing to hide into, so close
            // quits as without the setting.
            { tag: "minimize setting without a tray", minimize: true, quits: 1, visible: true }
        ]
    }

    function test_closingAsksToQuitOrHides(row) {
        const main = makeMain()
        verify(!findChild(main, "tray").available)
        GeneralSettingsController.minimizeCorvane = row.minimize
        main.close()
        compare(LoginController.callCount("onCloseRequested"), row.quits)
        compare(main.visibility !== Window.Hidden && main.visibility !== Window.Minimized, row.visible)
    }

    function test_devModeReportsTheMainScreen() {
        LoginController.devMode = true
        const main = makeMain()
        compare(LoginController.callCount("mainScreenShown"), 1)
        verify(main.isLogged)
        verify(loader(main, "navbarLoader").active)
    }

    function test_surveyReplacesThePageArea() {
        const main = makeMain()
        AppController.generalOnboardingState = 0
        verify(loader(main, "modalGeneralOnboarding").active)
        verify(!pages(main).active)
        AppController.generalOnboardingState = 2
        tryVerify(() => pages(main).status === Loader.Ready)
        compare(pages(main).currentPage, "Login")
    }

    function test_startsOnTheLoginPage() {
        const main = makeMain()
        const area = pages(main)
        compare(area.currentPage, "Login")
        compare(area.pageStack.length, 1)
        compare(area.item.objectName, "loginScreen")
        verify(main.isAnimationRunning === false)
    }

    // (stack before, call) -> (stack names after, current page, minimum width)
    function test_navigate_data() {
        const home = ["Login", "LoadingScreen", "HomePage"]
        return [
            { tag: "same page does nothing", stack: home, call: ["HomePage"], names: home, width: 810 },
            { tag: "sidebar page trims to the third entry", stack: home.concat(["Help", "Connections"]),
              call: ["Profile", null, true], names: ["Login", "LoadingScreen", "Profile"], width: 950 },
            { tag: "game page pushes", stack: home, call: ["GamePage", { appId: 5 }],
              names: home.concat(["GamePage"]), width: 1000, appId: 5 },
            { tag: "same game does nothing", stack: home.concat([["GamePage", { appId: 5 }]]),
              call: ["GamePage", { appId: 5 }], names: home.concat(["GamePage"]), width: 1000, appId: 5 },
            { tag: "other game replaces", stack: home.concat([["GamePage", { appId: 5 }]]),
              call: ["GamePage", { appId: 6 }], names: home.concat(["GamePage"]), width: 1000, appId: 6 },
            { tag: "game over diagnostics stacks", stack: home.concat([["Diagnostics", { appId: 5 }]]),
              call: ["GamePage", { appId: 6 }], names: home.concat(["Diagnostics", "GamePage"]), width: 1000,
              appId: 6 },
            { tag: "other page gets the default width", stack: home, call: ["Help"],
              names: home.concat(["Help"]), width: 720 }
        ]
    }

    function test_navigate(row) {
        const main = makeMain()
        const area = pages(main)
        for (const entry of row.stack.slice(1)) {
            if (Array.isArray(entry))
                area.navigate(test.page, entry[0], entry[1])
            else
                area.navigate(test.page, entry)
        }
        const call = row.call
        area.navigate(test.page, call[0], call[1], call[2])
        compare(area.pageStack.map(e => e.pageName), row.names)
        compare(area.currentPage, row.names[row.names.length - 1])
        compare(main.pageMinimumWidth, row.width)
        compare(main.minimumWidth, Math.max(row.width, 1440), "never below the window's own size")
        if (row.appId !== undefined) {
            compare(GamePageController.appId, row.appId)
            compare(area.item.appId, row.appId)
        }
    }

    function test_unsavedRouteSettingsAskFirst() {
        const main = makeMain()
        const area = pages(main)
        area.navigate(test.page, "HomePage")
        area.navigate(test.page, "GamePage", { appId: 3 })
        main.resetRouteSettings = true
        area.navigate(test.page, "RegionSelection", { appId: 3 })
        compare(area.currentPage, "RegionSelection")
        area.navigate(test.page, "Profile", null, true)
        compare(area.currentPage, "RegionSelection")
        const confirmation = loader(main, "dialogConfirmation")
        verify(confirmation.active)
        compare(confirmation.nextPageName, "Profile")
        confirmation.item.rightButtonSetRoutesClicked()
        tryVerify(() => !confirmation.active)
        compare(area.currentPage, "Profile")
        verify(!main.resetRouteSettings)
        compare(area.pageStack.map(e => e.pageName), ["Login", "HomePage", "GamePage", "RegionSelection", "Profile"])
    }

    function test_goBack() {
        const main = makeMain()
        const area = pages(main)
        area.navigate(test.page, "HomePage")
        area.navigate(test.page, "Diagnostics", { appId: 9 })
        area.navigate(test.page, "GamePage", { appId: 2 })
        area.goBack()
        compare(area.currentPage, "Diagnostics")
        compare(area.item.appId, undefined)
        compare(main.pageMinimumWidth, 1000)
        area.goBack()
        area.goBack()
        compare(area.pageStack.length, 1)
        area.goBack()
        compare(area.pageStack.length, 1)
        compare(area.currentPage, "Login")
    }

    function test_invalidPageNameIsLoggedAndNavigates() {
        const main = makeMain()
        // Logged as an error (not a warning) on the console.
        ignoreWarning(/^navigate\(.*\) invoked with invalid pageName argument$/)
        pages(main).navigate(test.page, 42)
        compare(pages(main).pageStack.length, 2)
    }

    function test_signOutResetsTheStack() {
        const main = makeMain()
        const area = pages(main)
        area.navigate(test.page, "HomePage")
        main.showToast("kept", "info", 3, true)
        LoginController.loggedOut(false, false)
        compare(area.currentPage, "Login")
        compare(area.pageStack.length, 1)
        compare(area.item.isLoading, false)
        verify(!main.isSidebarNavbarVisible)
        verify(main.isSnackBarComponentVisible)
    }

    // The sign-out of a quit builds no sign-in page: the window goes.
    function test_signOutWhileQuittingKeepsThePage() {
        const main = makeMain()
        const area = pages(main)
        area.navigate(test.page, "HomePage")
        const page = area.item
        LoginController.loggedOut(false, true)
        compare(area.currentPage, "HomePage")
        compare(area.pageStack.length, 2)
        verify(area.item === page)
    }

    function test_startUpFlags() {
        const main = makeMain()
        LoginController.checkUpdates(false)
        verify(main.autoLoginEnabled && main.needsUpdate)
        LoginController.checkUpdates(true)
        verify(!main.autoLoginEnabled && !main.needsUpdate)
        LoginController.savedCredentials = false
        LoginController.appStarted()
        verify(!main.autoLoginEnabled)
        LoginController.savedCredentials = true
        LoginController.autoLoginStarts = true
        LoginController.appStarted()
        verify(main.autoLoginEnabled)
        LoginController.savedCredentials = false
        LoginController.autoLoginStarts = false
    }

    function test_networkMapScreen() {
        const main = makeMain()
        const area = pages(main)
        const screen = loader(main, "networkMapScreen")
        NetworkMapController.networkMapStarted()
        wait(80)
        verify(!screen.visible, "not on the login page")
        main.isLogged = true
        area.navigate(test.page, "HomePage")
        NetworkMapController.networkMapStarted()
        NetworkMapController.networkMapCompleted(true)
        wait(80)
        verify(!screen.visible, "completed within 50 ms")
        NetworkMapController.networkMapStarted()
        tryVerify(() => screen.visible)
        NetworkMapController.networkMapCompleted(true)
        verify(!screen.visible)
    }

    function test_serviceDialog() {
        const main = makeMain()
        ErrorInterface.displayDialog("<b>Title</b>", "line one\nline <img src='x'>", "error", "", "", false)
        const dialog = main.modalDialog
        verify(dialog.active)
        verify(main.overlay)
        compare(dialog.buttonRightText, "OK")
        compare(dialog.buttonLeftText, "")
        compare(dialog.headerText, "<span>&lt;b&gt;Title&lt;/b&gt;</span>")
        compare(dialog.bodyText, "<span>line one<br>line &lt;img src=&#39;x&#39;&gt;</span>")
        dialog.item.close()
        tryVerify(() => !dialog.active)
        verify(!main.overlay)
    }

    // Through the real ErrorInterface: one dialog at a time, a clicked button
    // reported before the dismissal, a close without a click reporting only
    // the dismissal.
    function test_serviceDialogsThroughTheBridge() {
        const main = makeMain()
        const dialog = main.modalDialog
        Harness.clearServiceDialogAnswers()
        Harness.raiseServiceDialog("first", "one", "Left", "Right", true)
        Harness.raiseServiceDialog("second", "two", "", "", false)
        Harness.raiseServiceDialog("third", "three", "Only left", "", false)
        verify(dialog.active)
        compare(dialog.headerText, "<span>first</span>")
        tryVerify(() => dialog.item && dialog.item.opened)
        dialog.item.leftButtonClicked()
        tryCompare(dialog, "headerText", "<span>second</span>")
        compare(Harness.serviceDialogAnswers(), ["first:left", "first:dismissed"])
        compare(dialog.buttonRightText, "OK")
        tryVerify(() => dialog.item && dialog.item.opened)
        // What Escape does to the dialog (its close policy closes it); the
        // test's key events reach the test's own window, not this one.
        compare(dialog.item.closePolicy, Popup.CloseOnEscape)
        dialog.item.close()
        tryCompare(dialog, "headerText", "<span>third</span>")
        compare(Harness.serviceDialogAnswers(), ["first:left", "first:dismissed", "second:dismissed"])
        compare(dialog.buttonLeftText, "Only left")
        compare(dialog.buttonRightText, "")
        tryVerify(() => dialog.item && dialog.item.opened)
        dialog.item.rightButtonClicked()
        tryVerify(() => !dialog.active)
        compare(Harness.serviceDialogAnswers().slice(3), ["third:right", "third:dismissed"])
        verify(!main.overlay)
    }

    Component {
        id: laterPopup
        // The tutorial's step dialog: default stacking, opened after the
        // service dialog (a start that failed opens the error first).
        Dialog {
            width: 240
            height: 120
            closePolicy: Popup.NoAutoClose
            background: Rectangle { color: "#ff00ff" }
        }
    }

    function test_serviceDialogStaysAboveLaterPopups() {
        const main = makeMain()
        ErrorInterface.displayDialog("Proxy error", "No packet redirection methods available", "error", "", "", false)
        const dialog = main.modalDialog
        tryVerify(() => dialog.item && dialog.item.opened)
        const overlay = dialog.item.parent
        // A point of the dialog's header, whose fill is plain.
        waitForRendering(overlay)
        const point = overlay.mapFromItem(dialog.item.background, 30, 8)
        const step = createTemporaryObject(laterPopup, test, { parent: overlay, x: point.x - 120, y: point.y - 60 })
        step.open()
        tryCompare(step, "opened", true)
        waitForRendering(overlay)
        const image = grabImage(overlay)
        compare(String(image.pixel(point.x, point.y)), "#111317", "the service dialog is drawn over the later one")
        step.close()
        dialog.item.close()
        tryVerify(() => !dialog.active)
    }

    function test_showToast_data() {
        return [
            { tag: "snackbar", args: ["Saved", "success", 4, true], snack: true, icon: "\uf00c" },
            { tag: "unknown severity is info", args: ["Hello", "other"], plain: true, icon: "\uf06a",
              color: "#101826", border: "#4083FF" },
            { tag: "auto-hiding", args: ["Bye", "error", 3], autoHide: true, icon: "\uf057", color: "#211810",
              border: "#EB8322" },
            { tag: "custom icon", args: ["Hi", "warning", 0, false, "", "", "\uf00d"], plain: true, icon: "\uf00d",
              color: "#22210F", border: "#EED80E" }
        ]
    }

    function test_showToast(row) {
        const main = makeMain()
        main.showToast("first", "info")
        main.showToast.apply(main, row.args)
        compare(main.isSnackBarComponentVisible, !!row.snack)
        compare(main.isToastVisible, !!row.plain)
        compare(main.isToastAutoHideVisible, !!row.autoHide)
        const host = row.snack ? loader(main, "snackBarComponent")
                               : loader(main, row.autoHide ? "toastMessageAutoHide" : "toastMessage")
        verify(host.active)
        compare(host.iconSource, row.icon)
        if (row.color !== undefined) {
            compare(host.color, row.color)
            compare(host.borderColor, row.border)
        }
        main.closeToasts()
        verify(!main.isSnackBarComponentVisible && !main.isToastVisible && !main.isToastAutoHideVisible)
    }

    // A setting the store refused (the shaper's real store here): the window
    // says so in one line of its snackbar, whatever page made the change.
    function test_refusedSettingWriteIsSaidInTheSnackbar() {
        const main = makeMain()
        TrafficShaperController.resetAll()
        TrafficShaperController.refuseWrites()
        TrafficShaperController.downloadSpeed = 5
        TrafficShaperController.resetAll()
        verify(main.isSnackBarComponentVisible)
        const host = loader(main, "snackBarComponent")
        tryVerify(() => host.status === Loader.Ready)
        compare(host.message, "Your change could not be saved")
        compare(host.severity, "error")
        compare(host.autohideTimeoutSec, 5)
    }

    // The back end's notices through the real ErrorInterface: a refused
    // proxy start after the first one, and a started game's notification
    // where no system tray exists (offscreen has none), both in the
    // window's snackbar, title first, message as the second line.
    function test_backEndNoticesReachTheSnackbar_data() {
        return [
            { tag: "snackbar", signal: "displaySnackbar",
              args: ["Proxy error", "No packet redirection methods available", "error"],
              message: "<span>Proxy error</span>", aux: "<span>No packet redirection methods available</span>" },
            { tag: "notification without a tray", signal: "displayNotification",
              args: ["Corvane", "Running: <Arena> (100)", "info"],
              message: "<span>Corvane</span>", aux: "<span>Running: &lt;Arena&gt; (100)</span>" }
        ]
    }

    function test_backEndNoticesReachTheSnackbar(row) {
        const main = makeMain()
        const tray = findChild(main, "tray")
        verify(tray, "the tray icon")
        verify(!tray.available)
        ErrorInterface[row.signal].apply(ErrorInterface, row.args)
        verify(main.isSnackBarComponentVisible)
        const host = loader(main, "snackBarComponent")
        tryVerify(() => host.status === Loader.Ready)
        compare(host.message, row.message)
        compare(host.auxMessage, row.aux)
        compare(host.severity, row.args[2])
        compare(host.autohideTimeoutSec, 5)
    }

    function test_toastButtonCallsItsFunction() {
        const main = makeMain()
        let pressed = 0
        main.showToast("Text", "error", 0, false, "Get in touch", "aux", "", () => ++pressed)
        const host = loader(main, "toastMessage")
        host.item.buttonAction()
        host.item.buttonAction()
        compare(pressed, 2)
        verify(host.active)
    }

    function test_rateLimitToast() {
        const main = makeMain()
        NetworkMapController.rateLimitError()
        verify(main.isToastVisible)
        const host = loader(main, "toastMessage")
        compare(host.message, "Could not discover network by using all available methods")
        compare(host.buttonMessage, "Get in touch")
        host.item.buttonAction()
        compare(AppController.callCount("openUrl"), 1)
        verify(AppController.lastArgs("openUrl")[0].endsWith("/knowledge-base/3"))
    }

    function test_ratingRequest() {
        const main = makeMain()
        const pop = loader(main, "popOverCSAT")
        AppController.dontShowCsat = true
        ErrorInterface.displayCsat(1, "Game", "image://appicon/7")
        verify(!pop.openCSAT)
        AppController.dontShowCsat = false
        ErrorInterface.displayCsat(1, "Game", "image://appicon/7")
        verify(pop.openCSAT && pop.visible)
        compare(pop.appIcon, "image://appicon/7")
        verify(pop.expanded)
        main.blur = true
        verify(!pop.active)
        main.blur = false
        verify(pop.active)
    }

    // The client asks once per game in 48 hours, whatever the page does with
    // the request: one that comes while a dialog is up waits for it to close.
    function test_ratingRequestWaitsForTheDialog_data() {
        return [
            { tag: "dimmed by a page's popup", raise: main => { main.overlay = true },
              lower: main => { main.overlay = false } },
            { tag: "service dialog", raise: main => {
                ErrorInterface.displayDialog("Proxy error", "text", "error", "", "", false)
                tryVerify(() => main.modalDialog.item && main.modalDialog.item.opened)
            }, lower: main => {
                main.modalDialog.item.close()
                tryVerify(() => !main.modalDialog.active)
            } }
        ]
    }

    function test_ratingRequestWaitsForTheDialog(row) {
        const main = makeMain()
        const pop = loader(main, "popOverCSAT")
        row.raise(main)
        ErrorInterface.displayCsat("conn-2", "Game", "image://appicon/9")
        verify(!pop.openCSAT)
        verify(!pop.visible)
        row.lower(main)
        tryVerify(() => pop.openCSAT && pop.visible, 2000, "the request comes once the dialog closes")
        compare(pop.connectionId, "conn-2")
        compare(pop.appIcon, "image://appicon/9")
        verify(pop.expanded)
        // Once shown it is no longer waiting: a later dialog leaves it alone.
        pop.openCSAT = false
        row.raise(main)
        row.lower(main)
        verify(!pop.openCSAT)

        // "Don't show again" ticked meanwhile: the waiting one is dropped.
        row.raise(main)
        ErrorInterface.displayCsat("conn-3", "Game", "image://appicon/9")
        AppController.dontShowCsat = true
        row.lower(main)
        verify(!pop.openCSAT)
        AppController.dontShowCsat = false

        // A sign-out drops it too: the next user never sees it.
        row.raise(main)
        ErrorInterface.displayCsat("conn-4", "Game", "image://appicon/9")
        LoginController.loggedOut(false, false)
        row.lower(main)
        verify(!pop.openCSAT)
    }

    Component {
        id: clickTarget
        MouseArea {
            property int clicks: 0
            property int wheels: 0
            anchors.fill: parent
            onClicked: ++clicks
            onWheel: ++wheels
        }
    }

    function test_overlaySwallowsClicks() {
        const main = makeMain()
        const target = createTemporaryObject(clickTarget, pages(main).item)
        const x = main.width / 2
        const y = main.height / 2
        mouseClick(main.contentItem, x, y)
        mouseWheel(main.contentItem, x, y, 0, -120)
        compare(target.clicks, 1)
        compare(target.wheels, 1)
        main.overlay = true
        const cover = loader(main, "overlayLoader")
        verify(cover.active && cover.item)
        compare(cover.item.opacity, 0.7)
        mouseClick(main.contentItem, x, y)
        mouseClick(main.contentItem, x, y, Qt.RightButton)
        mouseWheel(main.contentItem, x, y, 0, -120)
        compare(target.clicks, 1)
        compare(target.wheels, 1)
        main.overlay = false
        verify(!cover.active)
        mouseClick(main.contentItem, x, y)
        compare(target.clicks, 2)
    }

    function test_blurReplacesTheRow() {
        const main = makeMain()
        main.blur = true
        verify(!loader(main, "rowLayoutMain").visible)
        verify(loader(main, "multiEffectLoader").active)
        main.blur = false
        verify(loader(main, "rowLayoutMain").visible)
        verify(!loader(main, "multiEffectLoader").active)
    }

    // The window's own dark ground lies under its page area: a page frame
    // there paints no second fill of the same colour, and the area still
    // shows the ground; a transparent frame stays transparent.
    function test_pageFrameLeavesTheGroundToTheWindow() {
        const main = makeMain()
        const area = pages(main)
        area.navigate(Qt.resolvedUrl("fixtures/pages/FramePage.qml"), "Help")
        tryVerify(() => area.status === Loader.Ready && area.currentPage === "Help" && area.x === 0)
        const frame = area.item
        compare(frame.color, Qt.color("transparent"))
        compare(frame.radius, 20)
        const spot = frame.mapToItem(main.contentItem, frame.width / 2, frame.height - 40)
        waitForRendering(main.contentItem)
        compare(Harness.pixelColor(main.contentItem, Math.round(spot.x), Math.round(spot.y)), "#ff0b0c0f")
        frame.isTransparent = true
        compare(frame.color, Qt.color("transparent"))
    }

    function test_progressCover() {
        const main = makeMain()
        const cover = loader(main, "blurComponent")
        BlurInterface.displayBlur("Closing Corvane", "")
        verify(cover.active)
        compare(cover.statusText, "Closing Corvane")
        verify(!cover.isCompleted)
        tryVerify(() => main.blur)
        BlurInterface.updateProgress("1 / 2", false)
        compare(cover.statusProgress, "1 / 2")
        verify(!cover.isCompleted)
        BlurInterface.hideBlur()
        verify(!cover.active)
        tryVerify(() => !main.blur)
    }

    function test_removedRegionQueue() {
        const main = makeMain()
        const area = pages(main)
        area.navigate(test.page, "HomePage")
        ErrorInterface.displayFsRemoved(4, "Game", "FPS", "Frankfurt", "DE")
        ErrorInterface.displayFsRemoved(5, "Other", "MOBA", "Paris", "FR")
        compare(main.serversUnavailable.length, 2)
        const dialog = loader(main, "modalRegionRemovedDialog")
        verify(!dialog.active)
        NetworkMapController.networkMapCompleted(true)
        tryVerify(() => dialog.active)
        compare(dialog.appName, "Game")
        compare(main.serversUnavailable.length, 1)
        dialog.item.buttonClose()
        tryVerify(() => dialog.active && dialog.appName === "Other")
        compare(main.serversUnavailable.length, 0)
        dialog.item.buttonClose()
        tryVerify(() => !dialog.active)
        compare(GamePageController.callCount("resetSettings"), 2)
        compare(GamePageController.appId, -1)
    }
}
