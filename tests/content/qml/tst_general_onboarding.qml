import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The first-run survey in its host loader: page steps and bars, the stored
// answers byte for byte, "Login" and "Create account", the language
// bindings, the drag strip; and the answer buttons' toggling and looks.
HarnessTestCase {
    id: test
    name: "ModalGeneralOnboarding"

    HarnessMain {
        id: main
    }

    Loader {
        id: modalGeneralOnboarding
        parent: main.contentItem
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ModalGeneralOnboarding {}
        }
    }

    Component {
        id: answerComponent
        ButtonPickupSelection {
            x: 40
            y: 40
            width: 300
            height: 72
            buttonText: "Low FPS, laggy gameplay"
        }
    }

    readonly property string signUpQuery:
        "/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=onboarding_register&utm_content=alwayson"

    function init() {
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        AppController.applicationLanguage = "en_US"
        AppController.generalOnboardingState = 0
        AppController.generalOnboardingSurvey = ""
        AppController.generalOnboardingCreateAccountClicked = false
        AppController.clearCalls()
        LinkGateway.webSiteUrl = "https://www.corvane.invalid"
        modalGeneralOnboarding.active = true
        tryCompare(modalGeneralOnboarding, "status", Loader.Ready)
    }

    function cleanup() {
        modalGeneralOnboarding.active = false
        AppController.applicationLanguage = "en_US"
    }

    function survey() {
        return modalGeneralOnboarding.item
    }

    function child(name) {
        const found = findChild(survey(), name)
        verify(found, name)
        return found
    }

    function page() {
        return child("onboardingStackLayout").currentIndex
    }

    function test_pageSteps() {
        compare(page(), 0)
        compare(child("nextPageButtonText").text, "Next")
        compare(child("nextPageButtonIcon").text, "\uf061")
        verify(!child("createAccountButton").visible)
        mouseClick(child("nextPageButton"))
        compare(page(), 1)
        mouseClick(child("nextPageButton"))
        compare(page(), 2)
        compare(child("nextPageButtonText").text, "Login")
        compare(child("nextPageButtonIcon").text, "\uf090")
        verify(child("createAccountButton").visible)
        compare(AppController.generalOnboardingSurvey, "", "stepping saves nothing")

        mouseClick(child("lowFPSButton"))
        mouseClick(child("highPingButton"))
        mouseClick(child("pageBar0"))
        compare(page(), 0)
        compare(child("nextPageButtonText").text, "Next")
        verify(!child("createAccountButton").visible)
        mouseClick(child("pageBar2"))
        compare(page(), 2)
        verify(child("lowFPSButton").checked && child("highPingButton").checked, "answers survive page changes")
    }

    function test_barColours() {
        mouseClick(child("pageBar1"))
        compare(child("pageBar1").background.color, Qt.color("#F52929"))
        compare(child("pageBar0").background.color, Qt.color("#EBECED"))
    }

    function test_login_data() {
        return [
            { tag: "no answer", answers: [],
              text: '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,'
                    + '"lowestLatency":false,"unstableConnection":false}' },
            { tag: "three answers", answers: ["optimizeServerRoutesButton", "lowestLatencyButton", "unstableConnectionButton"],
              text: '{"lowFPS":false,"optimizeServerRoutes":true,"slowPerformance":false,"highPing":false,'
                    + '"lowestLatency":true,"unstableConnection":true}' },
            { tag: "every answer", answers: ["lowFPSButton", "optimizeServerRoutesButton", "slowPerformanceButton",
                                             "highPingButton", "lowestLatencyButton", "unstableConnectionButton"],
              text: '{"lowFPS":true,"optimizeServerRoutes":true,"slowPerformance":true,"highPing":true,'
                    + '"lowestLatency":true,"unstableConnection":true}' }
        ]
    }

    function test_login(row) {
        mouseClick(child("pageBar2"))
        for (const answer of row.answers)
            mouseClick(child(answer))
        mouseClick(child("nextPageButton"))
        compare(AppController.generalOnboardingSurvey, row.text)
        compare(AppController.generalOnboardingState, 1)
        verify(!modalGeneralOnboarding.active)
        compare(AppController.callCount("openUrl"), 0)
    }

    function test_createAccount_data() {
        return [
            { tag: "default site", site: "https://www.corvane.invalid" },
            { tag: "the site is a setting", site: "https://join.example.invalid" }
        ]
    }

    function test_createAccount(row) {
        LinkGateway.webSiteUrl = row.site
        mouseClick(child("pageBar2"))
        mouseClick(child("slowPerformanceButton"))
        mouseClick(child("createAccountButton"))
        compare(AppController.generalOnboardingSurvey,
                '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":true,"highPing":false,'
                + '"lowestLatency":false,"unstableConnection":false}')
        verify(AppController.generalOnboardingCreateAccountClicked)
        compare(AppController.lastArgs("openUrl"), [row.site + signUpQuery])
        compare(AppController.generalOnboardingState, 0, "the state stays NotShown")
        verify(!modalGeneralOnboarding.active)
    }

    function test_languageBindings_data() {
        return [
            { tag: "en_US", language: "en_US", rowTail: true, optimized: 120, nextLevel: true },
            { tag: "ru_RU", language: "ru_RU", rowTail: false, optimized: 70, nextLevel: true },
            { tag: "zh_CN", language: "zh_CN", rowTail: false, optimized: 120, nextLevel: false },
            { tag: "zh_TW", language: "zh_TW", rowTail: false, optimized: 120, nextLevel: false }
        ]
    }

    function test_languageBindings(row) {
        AppController.applicationLanguage = row.language
        compare(page(), 0)
        verify(child("headlineYour").visible)
        compare(child("headlineGameplay").visible, row.rowTail)
        compare(child("headlineExperience").visible, row.rowTail)
        compare(child("headlineOptimized").font.pixelSize, row.optimized)
        mouseClick(child("pageBar1"))
        compare(child("headlineNextLevel").visible, row.nextLevel)
    }

    // The display fonts resolve to the module's fonts, also the one named
    // by its file's name.
    function test_displayFonts() {
        compare(child("headlineOptimized").fontInfo.family, "Organetto Regular Ext")
        compare(child("headlineYour").fontInfo.family, "Organetto Light Ext")
        compare(child("headlineGameplay").fontInfo.family, "Organetto Bold Ext")
    }

    function test_smallWindow() {
        main.resizeAspectRatio = 0.75
        compare(child("buttonRow").height, 49.5)
        compare(child("languageComboBox").width, 180)
        compare(child("languageComboBox").height, 48)
        compare(child("pageIndicator").spacing, 14)
        compare(child("question").anchors.topMargin, 124.3125)
        compare(child("answers").width, 768)
    }

    // Each page's picture covers the whole window at both sizes, out to its
    // edges: no unlit band of the bare field beside the picture.
    function test_picturesFillThePages_data() {
        return [{ tag: "large window", factor: 1 }, { tag: "small window", factor: 0.75 }]
    }

    function test_picturesFillThePages(row) {
        main.resizeAspectRatio = row.factor
        tryCompare(main, "width", 1440 * row.factor)
        const stack = child("onboardingStackLayout")
        const names = ["firstPageRoot", "secondPageRoot", "thirdPageRoot"]
        for (let index = 0; index < names.length; ++index) {
            stack.currentIndex = index
            const page = child(names[index])
            tryCompare(page, "status", Image.Ready)
            compare(page.sourceSize, Qt.size(1440, 810), names[index])
            compare(Qt.rect(page.x, page.y, page.width, page.height), Qt.rect(0, 0, survey().width, survey().height),
                    names[index])
            // The pages' corner masks are drawn only where a real renderer
            // runs (the screenshot run under Xvfb).
            if (Harness.platform !== "xcb")
                continue
            waitForRendering(page)
            verify(Harness.saveScreenshot(page, "GeneralOnboarding-page" + index + "-" + row.factor))
            const image = grabImage(page)
            for (const y of [0.25, 0.5, 0.75]) {
                for (const x of [1, page.width - 2]) {
                    const at = Math.round(page.height * y)
                    verify(!Qt.colorEqual(image.pixel(x, at), "#0B0C0F"),
                           names[index] + " is bare at " + x + ", " + at)
                }
            }
        }
    }

    // A drag on the strip starts the window's move once; a click takes the
    // focus from the language picker.
    function test_dragStrip() {
        const strip = child("dragStrip")
        child("languageComboBox").forceActiveFocus()
        mouseClick(strip, 700, 20)
        verify(strip.focus, "the strip took the focus")
        verify(!child("languageComboBox").focus)
        compare(main.harnessCalls.length, 0)
        mouseDrag(strip, 700, 20, 80, 30)
        compare(main.harnessCalls.map(call => call.name), ["startSystemMove"])
    }

    function test_answerButton() {
        // Hover follows the platform's hint, which the offscreen platform
        // turns off.
        const answer = createTemporaryObject(answerComponent, main.contentItem, { hoverEnabled: true })
        const face = answer.background
        const label = answer.contentItem
        verify(!answer.checked)
        compare(face.color, Qt.color("#111317"))
        compare(face.border.color, Qt.color("#242933"))
        compare(label.color, Qt.color("#EBECED"))
        mouseMove(answer, 20, 20)
        tryCompare(answer, "hovered", true)
        mouseClick(answer)
        verify(answer.checked)
        compare(face.color, Qt.rgba(236 / 255, 64 / 255, 70 / 255, 0.1), "hovered")
        compare(label.color, Qt.color("#EC4046"))
        mouseMove(main.contentItem, 600, 500)
        tryCompare(answer, "hovered", false)
        compare(face.color, Qt.color("#111317"))
        compare(face.border.color, Qt.color("#EC4046"))
        compare(label.color, Qt.color("#EC4046"))
        mouseMove(answer, 20, 20)
        tryCompare(answer, "hovered", true)
        mouseClick(answer)
        mouseMove(main.contentItem, 600, 500)
        tryCompare(answer, "hovered", false)
        verify(!answer.checked)
        compare(face.border.color, Qt.color("#242933"))
        compare(label.color, Qt.color("#EBECED"))
        compare(face.radius, 8)
        compare(label.font.pixelSize, 16)
        main.resizeAspectRatio = 0.75
        compare(face.radius, 6)
        compare(label.font.pixelSize, 12)
        compare(face.border.width, 1)
        compare(label.leftPadding, 15)
    }
}
