import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import Qt.labs.platform 1.1 as Platform
import corvane 1.0
import Harness 1.0

// The real Root, its main window and HUD against the fakes, driven with
// real key and mouse events on the main window: the scale factor of the
// first start on the screen at hand, the tray icon's events, the developer
// shortcuts, Escape and the buttons of the global dialogs, a full resize
// drag, and (under a real X server) the blurred copy's pixels. ctest runs
// this file under Xvfb on screens 1920 and 1600 pixels wide.
HarnessTestCase {
    id: test
    name: "MainWindowLive"

    readonly property string moduleRoot: "qrc:/qt/qml/corvane/content/"
    readonly property string page: Qt.resolvedUrl("fixtures/pages/TestPage.qml")
    readonly property string contrastPage: Qt.resolvedUrl("fixtures/pages/ContrastPage.qml")

    property var rootComponent: Qt.createComponent(moduleRoot + "Root.qml")

    Component {
        id: handlesComponent
        ResizibleComponent {}
    }

    // A Root with the first-run survey done; the main window is shown and
    // active, so that key events reach it.
    function makeRoot(windowSize) {
        AppController.applicationWindowSize = windowSize === undefined ? 0 : windowSize
        AppController.generalOnboardingState = 1
        compare(rootComponent.status, Component.Ready, rootComponent.errorString())
        const root = createTemporaryObject(rootComponent, null)
        verify(root)
        const main = findChild(root, "main")
        verify(main)
        tryVerify(() => pages(main).status === Loader.Ready)
        activate(main)
        return root
    }

    function activate(main) {
        main.show()
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the main window is active")
    }

    function mainOf(root) { return findChild(root, "main") }
    function pages(main) { return findChild(main.contentItem, "pagesLoader") }
    function loader(main, name) { return findChild(main.contentItem, name) }

    function brightness(color) {
        // "#aarrggbb"
        const value = parseInt(color.substring(3), 16)
        return ((value >> 16) & 0xff) + ((value >> 8) & 0xff) + (value & 0xff)
    }

    function cleanup() {
        AppController.clearCalls()
        LoginController.clearCalls()
        GeneralSettingsController.clearCalls()
        GamePageController.clearCalls()
        LoginController.devMode = false
        LoginController.startMinimized = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        AppController.proxyRunning = false
        AppController.debugBannersOption = false
        AppController.resizeTarget = null
    }

    // The start-up: the two windows by their names, the main one shown; the
    // HUD hidden; the log console only with the debug-banners option.
    function test_rootWindows_data() {
        return [
            { tag: "plain", banners: false, minimized: false },
            { tag: "debug banners", banners: true, minimized: false },
            { tag: "minimized", banners: false, minimized: true }
        ]
    }

    function test_rootWindows(row) {
        AppController.debugBannersOption = row.banners
        LoginController.startMinimized = row.minimized
        AppController.applicationWindowSize = 0
        AppController.generalOnboardingState = 1
        const root = createTemporaryObject(rootComponent, null)
        verify(root)
        const main = mainOf(root)
        const hud = findChild(root, "hud")
        verify(main && hud)
        verify(main instanceof ApplicationWindow)
        verify(!hud.visible)
        const console = findChild(root, "consoleLogLoader")
        compare(console.active, row.banners)
        if (row.banners) {
            tryCompare(console, "status", Loader.Ready)
            compare(console.item.objectName, "console")
            console.item.close()
        }
        // With no system tray here a minimized start leaves the window
        // minimized rather than hidden, and Root does not show it.
        if (row.minimized)
            tryCompare(main, "visibility", Window.Minimized)
        else
            tryVerify(() => main.visible && main.visibility !== Window.Minimized)
    }

    // The first start stores the size the screen chose.
    function test_firstStartOnThisScreen() {
        const root = makeRoot(-1)
        const main = mainOf(root)
        const wide = Screen.width >= 1920
        compare(main.resizeAspectRatio, wide ? 1 : 0.75)
        tryCompare(main, "width", wide ? 1440 : 1080)
        compare(main.height, Math.floor(main.width * 9 / 16))
        compare(AppController.applicationWindowSize, wide ? 0 : 1)
        compare(main.resizeAspectRatioDiagram, wide ? 1 : 0.85)
        if (Harness.platform === "xcb")
            verify(Screen.width === 1920 || Screen.width === 1600, "Xvfb screen " + Screen.width)
    }

    function test_trayEvents() {
        const root = makeRoot()
        const main = mainOf(root)
        const tray = findChild(main, "tray")
        verify(tray)
        compare(tray.tooltip, "Corvane")
        compare(tray.visible, tray.available)
        compare(tray.menu.items.length, 2)
        compare(tray.menu.items[0].text, "Restore Window")
        compare(tray.menu.items[1].text, "Quit")

        main.hide()
        tray.activated(Platform.SystemTrayIcon.Trigger)
        tray.activated(Platform.SystemTrayIcon.Context)
        verify(!main.visible, "single clicks do nothing")
        tray.activated(Platform.SystemTrayIcon.DoubleClick)
        tryVerify(() => main.visible)

        main.hide()
        tray.menu.items[0].triggered()
        tryVerify(() => main.visible)

        main.hide()
        if (Harness.platform === "offscreen")
            ignoreWarning("This plugin does not support raise()")
        tray.messageClicked()
        tryVerify(() => main.visible && main.active, 5000, "a clicked notification shows and activates")

        // "Quit" while nothing is routed asks to quit from the tray.
        main.hide()
        tray.menu.items[1].triggered()
        compare(LoginController.callCount("onCloseRequested"), 1)
        verify(!main.visible)
        // While games are routed the window shows first.
        AppController.proxyRunning = true
        tray.menu.items[1].triggered()
        compare(LoginController.callCount("onCloseRequested"), 2)
        tryVerify(() => main.visible)
    }

    // Ctrl+W and Ctrl+O only in developer mode (read when the window is made).
    function test_developerShortcuts_data() {
        return [
            { tag: "developer mode", dev: true },
            { tag: "user mode", dev: false }
        ]
    }

    function test_developerShortcuts(row) {
        LoginController.devMode = row.dev
        const root = makeRoot(0)
        const main = mainOf(root)
        const hud = findChild(root, "hud")
        compare(main.resizeAspectRatio, 1)
        AppController.clearCalls()

        // The factor's change is animated over 100 ms.
        keyClick(Qt.Key_W, Qt.ControlModifier)
        compare(AppController.applicationWindowSize, row.dev ? 1 : 0)
        if (row.dev) {
            tryCompare(main, "resizeAspectRatio", 0.75)
            tryCompare(main, "width", 1080)
            keyClick(Qt.Key_W, Qt.ControlModifier)
            compare(AppController.applicationWindowSize, 0)
            tryCompare(main, "resizeAspectRatio", 1)
            tryCompare(main, "width", 1440)
        } else {
            wait(150)
            compare(main.resizeAspectRatio, 1)
            compare(AppController.callCount("setApplicationWindowSize"), 0)
        }

        keyClick(Qt.Key_O, Qt.ControlModifier)
        compare(hud.visible, row.dev)
        if (row.dev) {
            activate(main)
            keyClick(Qt.Key_O, Qt.ControlModifier)
            verify(!hud.visible)
        }
    }

    // Escape closes what its close policy lets it close, and nothing else.
    function test_escape_data() {
        return [
            { tag: "service dialog", raise: main => Harness.raiseServiceDialog("asked", "text", "", "", false),
              loader: "modalDialog", closes: true },
            { tag: "network reset", raise: main => GeneralSettingsController.networkResetProgress(1),
              loader: "modalResetNetworkStatus", closes: false },
            { tag: "disconnection warning",
              raise: main => { loader(main, "modalDisconnectionWarningDialog").active = true },
              loader: "modalDisconnectionWarningDialog", closes: false },
            { tag: "reuse", raise: main => ErrorInterface.reuseDetected(), loader: "modalDialogForReuseDetected",
              closes: true }
        ]
    }

    function test_escape(row) {
        const root = makeRoot()
        const main = mainOf(root)
        Harness.clearServiceDialogAnswers()
        row.raise(main)
        const dialog = row.loader === "modalDialog" ? main.modalDialog : loader(main, row.loader)
        verify(dialog.active)
        tryVerify(() => dialog.item && dialog.item.opened)
        activate(main)
        keyClick(Qt.Key_Escape)
        if (row.closes) {
            tryVerify(() => !dialog.active)
            verify(!main.blur && !main.overlay)
            if (row.loader === "modalDialog")
                compare(Harness.serviceDialogAnswers(), ["asked:dismissed"])
        } else {
            wait(50)
            verify(dialog.active && dialog.item.opened)
            dialog.item.close()
            tryVerify(() => !dialog.active)
        }
        // The window itself stays: Escape is not a close request.
        verify(main.visible)
        compare(LoginController.callCount("onCloseRequested"), 0)
    }

    function test_networkResetDialog() {
        const root = makeRoot()
        const main = mainOf(root)
        const dialog = loader(main, "modalResetNetworkStatus")
        GeneralSettingsController.networkResetProgress(0)
        verify(dialog.active)
        tryVerify(() => dialog.item && dialog.item.opened)
        compare(dialog.item.headerText, "Reset network configuration")
        compare(dialog.item.bodyText, "Reset is in progress, please wait")
        compare([dialog.item.buttonLeftText, dialog.item.buttonRightText], ["Cancel", ""])
        verify(dialog.item.isLeftButtonFocused && !dialog.item.isRightButtonFocused)
        compare(dialog.item.closePolicy, Popup.NoAutoClose)
        verify(main.blur)
        // A second progress signal keeps the same dialog.
        const first = dialog.item
        GeneralSettingsController.networkResetProgress(1)
        compare(dialog.item, first)
        dialog.item.leftButtonClicked()
        compare(GeneralSettingsController.callCount("stopResetNetwork"), 1)
        tryVerify(() => !dialog.active)
        tryVerify(() => !main.blur)

        // A second reset opens it again; success turns it into one "OK".
        GeneralSettingsController.networkResetProgress(0)
        tryVerify(() => dialog.item && dialog.item.opened)
        GeneralSettingsController.networkResetSuccess()
        compare(dialog.item.bodyText,
                "Network configuration has been reset. Restart the computer to complete the process.")
        compare([dialog.item.buttonLeftText, dialog.item.buttonRightText], ["", "OK"])
        verify(!dialog.item.isLeftButtonFocused && dialog.item.isRightButtonFocused)
        dialog.item.rightButtonClicked()
        tryVerify(() => !dialog.active)
        compare(GeneralSettingsController.callCount("stopResetNetwork"), 1)

        // Success alone (the progress missed) opens it too.
        GeneralSettingsController.networkResetSuccess()
        verify(dialog.active)
        tryVerify(() => dialog.item && dialog.item.opened)
        compare(dialog.item.buttonRightText, "OK")
        dialog.item.rightButtonClicked()
        tryVerify(() => !dialog.active && !main.blur)
    }

    function test_rulesUpdateDialog_data() {
        return [
            { tag: "change to Oceania", left: true, migrations: 1 },
            { tag: "keep Asia", left: false, migrations: 0 }
        ]
    }

    function test_rulesUpdateDialog(row) {
        const root = makeRoot()
        const main = mainOf(root)
        const area = pages(main)
        const dialog = loader(main, "modalDialogForAsiaAutomaticFSDialog")
        // On the login page it waits for the home page.
        ErrorInterface.displayAsiaAutomaticFSDialog()
        verify(!dialog.active)
        verify(main.pendingAsiaAutomaticFSDialog)
        area.navigate(test.page, "Help")
        verify(!dialog.active)
        area.navigate(test.page, "HomePage")
        verify(dialog.active)
        verify(!main.pendingAsiaAutomaticFSDialog)
        tryVerify(() => dialog.item && dialog.item.opened)
        verify(main.blur)
        compare(dialog.item.dialogWidth, 517)
        verify(dialog.item.headerText.indexOf("Connection rules have been updated") > 0)
        compare([dialog.item.buttonLeftText, dialog.item.buttonRightText], ["Change to Oceania", "Keep Asia"])
        if (row.left)
            dialog.item.leftButtonClicked()
        else
            dialog.item.rightButtonClicked()
        tryVerify(() => !dialog.active)
        verify(!main.blur)
        compare(AppController.callCount("migrateAppsFromAsiaToOceania"), row.migrations)

        // On the home page it shows at once, over a progress cover.
        BlurInterface.displayBlur("Working", "")
        verify(loader(main, "blurComponent").active)
        ErrorInterface.displayAsiaAutomaticFSDialog()
        verify(dialog.active)
        verify(!loader(main, "blurComponent").active)
        tryVerify(() => dialog.item && dialog.item.opened)
        dialog.item.rightButtonClicked()
        tryVerify(() => !dialog.active && !main.blur)
    }

    function test_disconnectionWarning_data() {
        return [
            { tag: "yes", button: "left", accepted: 1, rejected: 0, withReject: true },
            { tag: "no", button: "right", accepted: 0, rejected: 1, withReject: true },
            { tag: "no without a reject callback", button: "right", accepted: 0, rejected: 0, withReject: false }
        ]
    }

    function test_disconnectionWarning(row) {
        const root = makeRoot()
        const main = mainOf(root)
        const dialog = loader(main, "modalDisconnectionWarningDialog")
        let accepted = 0
        let rejected = 0
        dialog.active = true
        // Created and opened by the activation: the callbacks go in at once.
        verify(dialog.item)
        dialog.item.acceptCb = () => ++accepted
        if (row.withReject)
            dialog.item.rejectCb = () => ++rejected
        tryVerify(() => dialog.item.opened)
        verify(main.overlay)
        compare(dialog.item.headerText, "Warning")
        compare(dialog.item.bodyText, "Network connections of proxied application will be closed.\n\nContinue?")
        compare([dialog.item.buttonLeftText, dialog.item.buttonRightText], ["Yes", "No"])
        const item = dialog.item
        if (row.button === "left")
            item.leftButtonClicked()
        else
            item.rightButtonClicked()
        tryVerify(() => !dialog.active)
        verify(!main.overlay)
        compare(accepted, row.accepted)
        compare(rejected, row.rejected)
    }

    function test_reuseDialog() {
        const root = makeRoot()
        const main = mainOf(root)
        const dialog = loader(main, "modalDialogForReuseDetected")
        ErrorInterface.reuseDetected()
        verify(dialog.active)
        tryVerify(() => dialog.item && dialog.item.opened)
        verify(main.blur)
        const first = dialog.item
        ErrorInterface.reuseDetected()
        compare(dialog.item, first)
        compare(dialog.item.headerText, "This account just logged in on a different device")
        compare(dialog.item.dialogWidth, 581)
        compare([dialog.item.buttonLeftText, dialog.item.buttonRightText], ["", "Ok, close"])
        verify(dialog.item.bodyText.indexOf(LinkGateway.webSiteUrl + "/knowledgebase/1214/") > 0)
        verify(dialog.item.bodyText.indexOf("See more here") > 0)
        dialog.item.rightButtonClicked()
        tryVerify(() => !dialog.active)
        verify(!main.blur)
    }

    // The handles are not part of the window (no file of the module places
    // them); laid over its content they sit on its edges and corners, and a
    // drag with real mouse events resizes the window step by step.
    function test_fullResizeDrag() {
        const root = makeRoot(1)
        const main = mainOf(root)
        tryCompare(main, "width", 1080)
        main.minimumWidth = 720
        main.minimumHeight = 400
        verify(findChild(main.contentItem, "resizeTop") === null, "the window places no handles itself")
        const handles = Harness.createInContext(handlesComponent, main.contentItem, {}, { main: main })
        verify(handles)
        AppController.resizeTarget = main
        // The window's own rule (height = width x 9 / 16) would take the
        // height back after each step; sized directly, the window shows
        // what the drag alone does.
        main.width = main.width
        main.height = main.height

        // Where the handles sit: 5-pixel strips on the four edges, 10 x 10
        // squares over the strips' ends at the corners.
        const strip = (name, x, y, w, h) => {
            const item = findChild(handles, name)
            const at = item.mapToItem(main.contentItem, 0, 0)
            compare([at.x, at.y, item.width, item.height], [x, y, w, h], name)
        }
        strip("resizeTop", 0, 0, main.width, 5)
        strip("resizeBottom", 0, main.height - 5, main.width, 5)
        strip("resizeLeft", 0, 0, 5, main.height)
        strip("resizeRight", main.width - 5, 0, 5, main.height)

        // Bottom-right corner outward by 60 x 40 in four steps, 20 ms apart.
        const start = Qt.rect(main.x, main.y, main.width, main.height)
        let local = Qt.point(main.width - 3, main.height - 3)
        AppController.cursorPos = Qt.point(main.x + local.x, main.y + local.y)
        mousePress(main.contentItem, local.x, local.y)
        compare(AppController.lastArgs("setOverrideCursor"), [Qt.SizeFDiagCursor])
        for (let step = 1; step <= 4; ++step) {
            wait(20)
            const desktop = Qt.point(start.x + start.width - 3 + 15 * step, start.y + start.height - 3 + 10 * step)
            AppController.cursorPos = desktop
            mouseMove(main.contentItem, desktop.x - main.x, desktop.y - main.y, -1, Qt.LeftButton)
            tryCompare(main, "width", start.width + 15 * step)
            tryCompare(main, "height", start.height + 10 * step)
        }
        mouseRelease(main.contentItem, main.width - 3, main.height - 3)
        compare(AppController.callCount("restoreOverrideCursor"), 1)
        compare([main.x, main.y], [start.x, start.y])

        // Top-left corner inward by 30 x 20 in one step: the far edges stay.
        const grown = Qt.rect(main.x, main.y, main.width, main.height)
        AppController.cursorPos = Qt.point(grown.x + 3, grown.y + 3)
        wait(20)
        mousePress(main.contentItem, 3, 3)
        wait(20)
        AppController.cursorPos = Qt.point(grown.x + 33, grown.y + 23)
        mouseMove(main.contentItem, 33, 23, -1, Qt.LeftButton)
        tryCompare(main, "width", grown.width - 30)
        compare(main.height, grown.height - 20)
        compare([main.x, main.y], [grown.x + 30, grown.y + 20])
        compare(main.x + main.width, grown.x + grown.width)
        compare(main.y + main.height, grown.y + grown.height)
        mouseRelease(main.contentItem, 3, 3)

        // The edges follow the window's new size.
        tryCompare(main.contentItem, "width", main.width)
        tryCompare(main.contentItem, "height", main.height)
        strip("resizeRight", main.width - 5, 0, 5, main.height)
        strip("resizeBottom", 0, main.height - 5, main.width, 5)
        handles.destroy()
    }

    // The blurred copy of the page area: a sharp white square on the dark
    // page spreads over its edges; the window's grey border stays above it.
    function test_blurredCopyPixels() {
        if (Harness.platform !== "xcb")
            skip("pixels are read back under a real X server only")
        const root = makeRoot(0)
        const main = mainOf(root)
        const area = pages(main)
        area.navigate(test.contrastPage, "Help")
        tryCompare(area, "x", 0)
        const square = area.item.square
        const corner = square.mapToItem(main.contentItem, 0, 0)
        const inside = Qt.point(corner.x + 12, corner.y + square.height / 2)
        const outside = Qt.point(corner.x - 12, corner.y + square.height / 2)
        const middle = Qt.point(corner.x + square.width / 2, corner.y + square.height / 2)
        // The page's first frame may come after the slide has ended.
        waitForRendering(main.contentItem)
        tryVerify(() => Harness.pixelColor(main.contentItem, inside.x, inside.y) === "#ffffffff", 5000,
                  "the white square is drawn")
        const darkBefore = brightness(Harness.pixelColor(main.contentItem, outside.x, outside.y))
        const border = Harness.pixelColor(main.contentItem, main.width / 2, 0)
        verify(brightness(border) > darkBefore, "the grey border: " + border)
        verify(darkBefore < 60, "dark page before: " + darkBefore)

        main.blur = true
        const copy = findChild(main.contentItem, "blurredCopy")
        verify(copy)
        verify(!loader(main, "rowLayoutMain").visible)
        tryVerify(() => brightness(Harness.pixelColor(main.contentItem, outside.x, outside.y)) > darkBefore + 60,
                  5000, "white spreads over the edge")
        const insideAfter = brightness(Harness.pixelColor(main.contentItem, inside.x, inside.y))
        verify(insideAfter < 3 * 255 - 60, "the edge softens inside: " + insideAfter)
        verify(brightness(Harness.pixelColor(main.contentItem, middle.x, middle.y)) > insideAfter,
               "the middle of the square stays brightest")
        // The one-pixel grey border is drawn over the copy.
        compare(Harness.pixelColor(main.contentItem, main.width / 2, 0), border)
        Harness.saveScreenshot(main.contentItem, "Main-blurred-contrast")

        main.blur = false
        tryVerify(() => Harness.pixelColor(main.contentItem, inside.x, inside.y) === "#ffffffff", 5000,
                  "the sharp page is back")

        // The dimming cover darkens the page and stays under the border too.
        main.overlay = true
        tryVerify(() => brightness(Harness.pixelColor(main.contentItem, inside.x, inside.y)) < 3 * 255 / 2, 5000,
                  "the cover dims the page")
        compare(Harness.pixelColor(main.contentItem, main.width / 2, 0), border)
        main.overlay = false
    }
}
