import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Standins 1.0
import "../qml"

// The real sign-in against the stand-ins, typed with key events: each
// refusal account, the temporary password through the portal, a normal
// sign-in whose loading screen shows the network map over the stand-in
// bridges up to the home page, a Discord sign-in through the provider
// stand-in, and the service stopped mid-start.
HarnessTestCase {
    id: test
    name: "SignInFlow"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias tray: main.tray

    HarnessMain {
        id: main
        resizeAspectRatio: 1
        property bool isNetworkmapFinished: false
    }

    Component {
        id: loginComponent
        Login {}
    }

    Component {
        id: loadingScreenComponent
        LoadingScreen {}
    }

    property var loadingScreen: null
    // The loading screen's percentages while it was shown.
    property var percentages: []

    // The page loader's part: the loading screen replaces the page when the
    // sign-in card navigates to it.
    Connections {
        target: main
        function onHarnessCallsChanged() {
            const last = main.harnessCalls[main.harnessCalls.length - 1]
            if (last && last.name === "navigate" && last.args[1] === "LoadingScreen" && !test.loadingScreen)
                test.loadingScreen = loadingScreenComponent.createObject(main.contentItem, last.args[2])
        }
    }

    Connections {
        target: NetworkMapController
        function onProgressChanged() {
            if (test.loadingScreen)
                test.percentages = test.percentages.concat([findChild(test.loadingScreen, "percentageLabel").text])
        }
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "SignInFlow-" + state))
    }

    function navigations(page) {
        return main.harnessCalls.filter(call => call.name === "navigate" && call.args[1] === page).length
    }

    function navigationArgs(page) {
        const calls = main.harnessCalls.filter(call => call.name === "navigate" && call.args[1] === page)
        verify(calls.length > 0, page)
        return calls[calls.length - 1].args[2]
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        for (const character of text)
            keyClick(character)
    }

    function signIn(email, password) {
        main.autoLoginEnabled = false
        const page = createTemporaryObject(loginComponent, main.contentItem)
        typeInto(child(page, "textFieldEmail"), email)
        typeInto(child(page, "textFieldPassword"), password)
        child(page, "textFieldPassword").forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(page.isLoading, "the loading panel shows at once")
        return page
    }

    function signOut() {
        if (loadingScreen) {
            loadingScreen.destroy()
            loadingScreen = null
        }
        let done = false
        const seen = function () { done = true }
        LoginController.loggedOut.connect(seen)
        LoginController.logout(true)
        tryVerify(() => done, 30000)
        LoginController.loggedOut.disconnect(seen)
    }

    // As in the demo's data directory: nothing is redirected at start (no
    // packet driver here), and every continent is measured.
    function initTestCase() {
        GeneralSettingsController.activateWhenStart = false
        GeneralSettingsController.smartOptimization = false
    }

    function init() {
        // Key events go to the window with the focus.
        main.requestActivate()
        tryVerify(() => main.active)
        main.harnessCalls = []
        percentages = []
    }

    function test_1_refusals_data() {
        return [
            { tag: "wrong password", email: "demo@corvane.test", password: "wrong",
              text: "Invalid email or password" },
            { tag: "unknown address", email: "nobody@corvane.test", password: "corvane-demo",
              text: "Invalid email or password" },
            { tag: "token not found", email: "not-found@corvane.test", password: "corvane-demo",
              text: "Invalid email or password" },
            { tag: "not approved", email: "not-approved@corvane.test", password: "corvane-demo",
              text: /^Please login at .* to activate your account$/ },
            { tag: "closed beta", email: "closed-beta@corvane.test", password: "corvane-demo",
              text: "{64016CC4-2950-4AC1-BB76-2418671A2A18}" },
            { tag: "unknown code", email: "unauthorized@corvane.test", password: "corvane-demo",
              text: "WS send unknown authentication code" }
        ]
    }

    function test_1_refusals(row) {
        const page = signIn(row.email, row.password)
        tryVerify(() => !page.isLoading, 60000)
        verify(child(page, "errorLoginRectangle").visible)
        const text = child(page, "errorLoginText").text
        if (row.text instanceof RegExp)
            verify(row.text.test(text), text)
        else
            compare(text, row.text)
        compare(String(child(page, "textFieldEmailRectangle").border.color), "#ec4046")
        compare(child(page, "textFieldEmail").text, row.email)
        compare(child(page, "textFieldPassword").text, row.password)
        compare(NetworkMapController.isNetworkMapStarted(), false)
        screenshot(page, "refused-" + row.tag.replace(/ /g, "-"))
    }

    function test_2_temporaryPasswordIsChanged() {
        Standins.portal.accountToken = "demo-portal-token"
        Standins.portal.accountPassword = "Temp0rary!"
        const page = signIn("temporary@corvane.test", "Temp0rary!")
        const pwd = child(page, "pwdChangeRect")
        tryVerify(() => pwd.visible, 60000)
        verify(!page.isLoading)
        typeInto(child(pwd, "textFieldNewPassword"), "N3w-Passw0rd")
        typeInto(child(pwd, "textFieldConfirmNewPassword"), "N3w-Passw0r")
        verify(!child(pwd, "buttonLogin").enabled, "a mismatch keeps the button off")
        keyClick("d")
        verify(child(pwd, "buttonLogin").enabled)
        mouseClick(child(pwd, "buttonLogin"))
        tryVerify(() => navigations("LoadingScreen") === 1, 60000)
        compare(Standins.portal.accountPassword, "N3w-Passw0rd")
        tryVerify(() => navigations("HomePage") === 1, 120000)
        signOut()
    }

    function test_3_demoAccountReachesTheHomePage() {
        // The first-run survey was answered before this sign-in.
        AppController.generalOnboardingState = 1
        AppController.generalOnboardingSurvey = "{\"role\":\"player\"}"
        const page = signIn("demo@corvane.test", "corvane-demo")
        tryVerify(() => navigations("LoadingScreen") === 1, 60000)
        compare(AppController.generalOnboardingState, 2, "the survey is sent once")
        compare(AppController.generalOnboardingSurvey, "")
        // The sign-in opens the screen as its own instance; the run may end
        // (and hand over to the home page) before this line is reached.
        compare(navigationArgs("LoadingScreen").isLogin, true)
        tryVerify(() => child(loadingScreen, "statusLabel").text !== "", 10000)
        screenshot(loadingScreen, "loading-screen")
        tryVerify(() => navigations("HomePage") === 1, 120000)
        verify(main.isLogged)
        verify(main.isSidebarNavbarVisible)
        verify(!loadingScreen.isLogin)
        compare(child(loadingScreen, "percentageLabel").text, NetworkMapController.progress + "%")
        verify(percentages.length > 0, "the percentage followed the run")
        signOut()
        const again = createTemporaryObject(loginComponent, main.contentItem, { isLoading: false })
        verify(child(again, "loginFormRect").visible)
    }

    function test_4_discordSignIn() {
        main.autoLoginEnabled = false
        const page = createTemporaryObject(loginComponent, main.contentItem)
        mouseClick(child(page, "buttonDiscordLogin"))
        tryVerify(() => navigations("LoadingScreen") === 1, 60000)
        compare(ProfileController.email, "discord-user@corvane.test")
        tryVerify(() => navigations("HomePage") === 1, 120000)
        signOut()
    }

    function test_5_serviceStoppedMidStart() {
        const page = signIn("demo@corvane.test", "corvane-demo")
        Standins.stopService()
        tryVerify(() => !page.isLoading, 120000)
        verify(child(page, "errorLoginRectangle").visible)
        verify(/^Internal error: /.test(child(page, "errorLoginText").text), child(page, "errorLoginText").text)
        compare(child(page, "textFieldEmail").text, "demo@corvane.test")
    }
}
