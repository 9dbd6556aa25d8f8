import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The dialogs, the survey, the toasts, the snackbar and the status tag in
// each state their behaviour names, at both factors, without a warning.
// Under Xvfb each state is saved as build/screenshots/<Type>-<state>-<factor>.png
// and the effects' pixels are read back: the survey's rounded page corners
// and the removed region's grey flag.
HarnessTestCase {
    id: test
    name: "ModalFeedbackFiles"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias tray: main.tray

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    // The hosts the toasts and the survey read by id.
    Item {
        id: toastMessage
        property string message: "Routes applied"
        property string auxMessage: "Fortress now goes through Frankfurt"
        property string buttonMessage: "Get in touch"
        property string iconSource: "\uf00c"
    }
    Item {
        id: toastMessageAutoHide
        property string message: "Memory cleaned"
        property string auxMessage: "1.2 GB freed"
        property string severity: "success"
        property string iconSource: "\uf00c"
        property string buttonMessage: ""
        property int autohideTimeoutSec: 0
    }
    Item {
        id: snackBarComponent
        property string message: "Language changed"
        property string iconSource: "\uf00c"
        property string severity: "success"
        property string buttonMessage: ""
        property string auxMessage: "English (EN-US)"
        property int autohideTimeoutSec: 0
    }
    Item {
        id: modalGeneralOnboarding
        property bool active: true
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    function atBothFactors(rows) {
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.tag + " " + factor, factor: factor }))
        }
        return all
    }

    Component {
        id: modal
        ModalComponent {
            headerText: "Reset settings"
            bodyText: "All settings return to their defaults. <a href=\"https://help.corvane.invalid/\">Learn more</a>"
            subBodyText: "This cannot be undone."
            buttonLeftText: "Cancel"
            buttonRightText: "Restore"
        }
    }
    Component { id: toggle; ToggleSwitch { message: "Start with the system" } }
    Component {
        id: generalModal
        GeneralModalComponent {
            image: "pageHeros/1440x810/Library.png"; mainText: "Tutorial finished"
            secondaryText: "You are ready to optimize your first game."; secondaryColor: "#878D97"
            buttonText: "Let's go"
        }
    }
    Component { id: setRoutes; ModalComponentSetRoutesConfirmation {} }
    Component { id: answer; ButtonPickupSelection { width: 320; height: 72; buttonText: "Low FPS, laggy gameplay" } }
    Component { id: survey; Item { width: main.width; height: main.height; ModalGeneralOnboarding { objectName: "survey" } } }
    Component { id: smallSurvey; Item { x: 100; y: 100; width: 720; height: 405; ModalGeneralOnboarding {} } }
    Component {
        id: regionRemoved
        ModalRegionRemovedComponent { appName: "Fortress"; category: "Game"; appId: 12; server: "Frankfurt #3"; countryCode: "DE" }
    }
    Component { id: notifications; NotificationsComponent {} }
    Component { id: toast; Item { width: 1100; height: 100; ToastMessageComponent { objectName: "toast" } } }
    Component { id: autoHide; Item { width: 1100; height: 100; ToastMessageAutoHideComponent { objectName: "toast" } } }
    Component { id: snackbar; SnackBarComponent {} }
    Component { id: tag; StatusTag { status: "optimized" } }

    function test_files_data() {
        return atBothFactors([
            { tag: "ModalComponent open", type: "ModalComponent", state: "open", component: modal, open: true },
            { tag: "ModalComponent close glyph", type: "ModalComponent", state: "closeglyph", component: modal,
              props: { isCloseButtonVisible: true, buttonLeftText: "" }, open: true },
            { tag: "ModalComponent spinner", type: "ModalComponent", state: "spinner", component: modal, open: true,
              spinner: true },
            { tag: "ToggleSwitch on", type: "ToggleSwitch", state: "on", component: toggle },
            { tag: "ToggleSwitch off", type: "ToggleSwitch", state: "off", component: toggle, props: { isChecked: false } },
            { tag: "ToggleSwitch disabled", type: "ToggleSwitch", state: "disabled", component: toggle,
              props: { enabled: false } },
            { tag: "ToggleSwitch spinner", type: "ToggleSwitch", state: "spinner", component: toggle,
              props: { controller: FpsBoostController, propertyAsyncHandler: "testValue" }, spinner: true },
            { tag: "ToggleSwitch confirmation", type: "ToggleSwitch", state: "confirmation", component: toggle,
              props: { controller: FpsBoostController, propertyAsyncHandler: "testValue",
                       confirmationMessage: "Your internet connection will be temporarily restarted.",
                       confirmationSubMessage: "Do you want to continue?" }, confirm: true },
            { tag: "GeneralModalComponent open", type: "GeneralModalComponent", state: "open", component: generalModal,
              open: true },
            { tag: "ModalComponentSetRoutesConfirmation open", type: "ModalComponentSetRoutesConfirmation",
              state: "open", component: setRoutes, open: true },
            { tag: "ButtonPickupSelection idle", type: "ButtonPickupSelection", state: "idle", component: answer },
            { tag: "ButtonPickupSelection checked", type: "ButtonPickupSelection", state: "checked", component: answer,
              props: { checked: true } },
            { tag: "ModalGeneralOnboarding welcome", type: "ModalGeneralOnboarding", state: "welcome", component: survey,
              page: 0 },
            { tag: "ModalGeneralOnboarding catalogue", type: "ModalGeneralOnboarding", state: "catalogue",
              component: survey, page: 1 },
            { tag: "ModalGeneralOnboarding survey", type: "ModalGeneralOnboarding", state: "survey", component: survey,
              page: 2 },
            { tag: "ModalRegionRemovedComponent open", type: "ModalRegionRemovedComponent", state: "open",
              component: regionRemoved, open: true },
            { tag: "ModalRegionRemovedComponent no icon", type: "ModalRegionRemovedComponent", state: "noicon",
              component: regionRemoved, props: { appId: 0, countryCode: "" }, open: true },
            { tag: "NotificationsComponent loading", type: "NotificationsComponent", state: "loading",
              component: notifications, message: "stall.png" },
            { tag: "NotificationsComponent picture", type: "NotificationsComponent", state: "picture",
              component: notifications, message: "landscape.png" },
            { tag: "ToastMessageComponent shown", type: "ToastMessageComponent", state: "shown", component: toast },
            { tag: "ToastMessageAutoHideComponent shown", type: "ToastMessageAutoHideComponent", state: "shown",
              component: autoHide },
            { tag: "SnackBarComponent shown", type: "SnackBarComponent", state: "shown", component: snackbar },
            { tag: "StatusTag optimized", type: "StatusTag", state: "optimized", component: tag },
            { tag: "StatusTag available", type: "StatusTag", state: "available", component: tag,
              props: { status: "available" } },
            { tag: "StatusTag unavailable", type: "StatusTag", state: "unavailable", component: tag,
              props: { status: "unavailable" } }
        ])
    }

    function test_files(row) {
        main.resizeAspectRatio = row.factor
        FpsBoostController.testValue = true
        AppIconsController.cached = ["image://appicon/12"]
        const control = createTemporaryObject(row.component, main.contentItem,
                                              Object.assign({ x: 40, y: 40 }, row.props || {}))
        verify(control, row.tag)
        if (row.open) {
            control.open()
            tryCompare(control, "opened", true)
        }
        if (row.spinner) {
            const handler = row.open ? control.footerRectangle.asyncChangeHandler
                                     : findChild(control, "AsyncChangeHandler")
            handler.loadIndicator.visible = true
        }
        if (row.confirm) {
            mouseClick(control, 10, control.height / 2)
            tryCompare(findChild(control, "dialogConfirmation"), "opened", true)
        }
        if (row.page !== undefined)
            findChild(control, "onboardingStackLayout").currentIndex = row.page
        if (row.message) {
            ErrorInterface.userMessageAdded(100, { id: 100, type: "dialog", content_type: "image_url",
                                                   content: Harness.pictures.baseUrl + "/" + row.message })
            if (row.message === "landscape.png")
                tryVerify(() => findChild(control.background, "urlImage").status === Image.Ready, 5000)
        }
        screenshot(main.contentItem, row.type, row.state)
        if (row.open || row.message)
            control.close()
        const dialog = row.confirm ? findChild(control, "dialogConfirmation") : null
        if (dialog)
            dialog.close()
        main.overlay = false
        FpsBoostController.resetTestValue()
    }

    // The survey's pages get the window's round corners from Qt5Compat's
    // OpacityMask: transparent at the corner, the page inside.
    function test_surveyCorners() {
        if (Harness.platform !== "xcb")
            skip("Qt5Compat effects draw only under a real renderer (Xvfb run)")
        main.resizeAspectRatio = 1
        const host = createTemporaryObject(smallSurvey, main.contentItem)
        const page = findChild(host, "firstPageRoot")
        waitForRendering(page)
        const corner = page.mapToItem(main.contentItem, 1, 1)
        const inside = page.mapToItem(main.contentItem, 40, 40)
        compare(Harness.pixelColor(main.contentItem, corner.x, corner.y), "#ff0b0c0f", "the window shows at the corner")
        verify(Harness.pixelColor(main.contentItem, inside.x, inside.y) !== "#ff0b0c0f", "the page shows inside")
    }

    // The welcome slide's logo is the program's mark as the sidebar draws it
    // (its light-blue route) beside the light name, not a blur.
    function test_surveyLogo() {
        if (Harness.platform !== "xcb")
            skip("pixels are read back only under a real renderer (Xvfb run)")
        main.resizeAspectRatio = 1
        const host = createTemporaryObject(survey, main.contentItem)
        const logo = findChild(host, "logo")
        verify(logo)
        tryCompare(logo, "status", Image.Ready)
        waitForRendering(logo)
        const at = logo.mapToItem(main.contentItem, 0, 0)
        const count = colour => Harness.countColor(main.contentItem, at.x, at.y, logo.width, logo.height, colour, 40)
        verify(count("#4FC3F7") > 20, "the mark's route: " + count("#4FC3F7"))
        verify(count("#EBECED") > 60, "the name: " + count("#EBECED"))
    }

    // The removed region's flag in grey: red, green and blue equal.
    function test_greyFlag() {
        if (Harness.platform !== "xcb")
            skip("Qt5Compat effects draw only under a real renderer (Xvfb run)")
        main.resizeAspectRatio = 1
        const dialog = createTemporaryObject(regionRemoved, main.contentItem, { countryCode: "DE" })
        dialog.open()
        tryCompare(dialog, "opened", true)
        const flag = findChild(dialog.contentItem, "greyFlag")
        waitForRendering(flag)
        let coloured = 0
        let drawn = 0
        for (let y = 2; y < 10; y += 3) {
            for (let x = 2; x < 16; x += 3) {
                const point = flag.mapToItem(main.contentItem, x, y)
                const pixel = Qt.color(Harness.pixelColor(main.contentItem, point.x, point.y))
                if (Math.abs(pixel.r - pixel.g) > 0.02 || Math.abs(pixel.g - pixel.b) > 0.02)
                    ++coloured
                if (pixel.r > 0.1 || pixel.g > 0.1)
                    ++drawn
            }
        }
        verify(drawn > 0, "the flag is drawn")
        compare(coloured, 0, "no colour in the flag")
        dialog.close()
    }
}
