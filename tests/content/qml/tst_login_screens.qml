import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import corvane 1.0
import Harness 1.0

// The sign-in page, its cards and loading panel, and the network-map screen
// against the fakes: the page's states, the field checks, every sign-in
// result, the password change against the loopback portal, and the
// loading screen's bar, continents and end of run. Under Xvfb the states
// are also saved to build/screenshots/.
HarnessTestCase {
    id: test
    name: "LoginScreens"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias tray: main.tray

    readonly property var portal: Harness.portal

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

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, state + "-" + main.resizeAspectRatio), "screenshot of " + state)
    }

    function makeLogin(properties) {
        const page = createTemporaryObject(loginComponent, main.contentItem, properties || {})
        verify(page)
        return page
    }

    // A page showing its sign-in card.
    function formPage() {
        main.autoLoginEnabled = false
        return makeLogin()
    }

    // Key events for ASCII characters; others (which Qt Test has no key
    // for) are inserted at the cursor as an input method would.
    function typeInto(field, text) {
        field.forceActiveFocus()
        for (const character of text) {
            if (character.charCodeAt(0) < 128)
                keyClick(character)
            else
                field.insert(field.cursorPosition, character)
        }
    }

    function init() {
        // Key events go to the window with the focus.
        main.requestActivate()
        tryVerify(() => main.active)
        main.resizeAspectRatio = 1
        AppController.applicationLanguage = "en_US"
        main.autoLoginEnabled = true
        main.needsUpdate = false
        main.isLogged = true
        main.harnessCalls = []
        main.isSidebarNavbarVisible = false
        main.isNetworkmapFinished = false
        main.notificationsLength = 0
        main.pagesLoader.pageStack = []
        LoginController.clearCalls()
        LoginController.loginProgress = 0
        LoginController.loginStatus = ""
        LoginController.loginAccepted = true
        ProfileController.passwordChangeRequired = false
        ProfileController.authToken = ""
        NetworkMapController.clearCalls()
        NetworkMapController.progress = 0
        NetworkMapController.status = ""
        AppController.clearCalls()
        AppController.generalOnboardingState = 0
        AppController.generalOnboardingSurvey = ""
        AppController.generalOnboardingCreateAccountClicked = false
        GeneralSettingsController.activateWhenStart = false
        GeneralSettingsController.smartOptimization = true
        OnBoardingController.clearCalls()
        OnBoardingController.firstOnboardingCarouselUsage = true
        OnBoardingController.clearCalls()
        portal.clearRequests()
        portal.mode = "url"
        portal.accountToken = "portal-token"
        portal.accountPassword = "Temp0rary!"
        AppController.portalApiUrl = portal.baseUrl
    }

    // --- The page's states ---------------------------------------------

    function test_pageStates_data() {
        return [
            { tag: "waiting at start", auto: true, update: false, panel: "loadingRect", status: "...", percent: "0%" },
            { tag: "looking for updates", auto: true, update: true, panel: "loadingRect",
              status: "Looking for updates... ", percent: "0%", progress: 0 },
            { tag: "form after the update check", auto: false, update: false, panel: "loginFormRect" },
            { tag: "signing in automatically", auto: true, update: false, panel: "loadingRect",
              status: "Logging in...", percent: "45%", progress: 45, loginStatus: "Logging in" },
            { tag: "re-created after sign-out", auto: true, update: false, initial: { isLoading: false },
              panel: "loginFormRect" }
        ]
    }

    function test_pageStates(row) {
        main.autoLoginEnabled = row.auto
        main.needsUpdate = row.update
        if (row.progress !== undefined)
            LoginController.loginProgress = row.progress
        if (row.loginStatus !== undefined)
            LoginController.loginStatus = row.loginStatus
        const page = makeLogin(row.initial)
        for (const name of ["loginFormRect", "pwdChangeRect", "loadingRect"])
            compare(child(page, name).visible, name === row.panel, name)
        if (row.status !== undefined) {
            compare(child(page, "textLoading").text, row.status)
            compare(child(page, "percentageLabel").text, row.percent)
        }
        screenshot(page, "Login-" + row.tag.replace(/ /g, "-"))
    }

    function test_formAssignmentEndsFollowingTheWindow() {
        const page = formPage()
        LoginController.loginStarted()
        verify(page.isLoading)
        verify(child(page, "loadingRect").visible)
        main.autoLoginEnabled = false
        verify(page.isLoading, "the page keeps the assigned value")
        main.needsUpdate = true
        compare(child(page, "textLoading").text, "Looking for updates... ")
    }

    function test_sizesAtBothFactors_data() {
        return [
            { tag: "factor 1", factor: 1, cardWidth: 380, ruleHeight: 16, pwdHeight: 572 },
            { tag: "factor 0.75", factor: 0.75, cardWidth: 330, ruleHeight: 12, pwdHeight: 472 }
        ]
    }

    function test_sizesAtBothFactors(row) {
        main.resizeAspectRatio = row.factor
        const page = formPage()
        const card = child(page, "loginFormRect")
        compare(card.width, row.cardWidth)
        compare(card.height, 560 * row.factor, "with room for the error banner")
        compare(card.mapToItem(page, card.width, 0).x, page.width - 100)
        compare(child(page, "languageComboBox").width, 180)
        compare(child(page, "languageComboBox").height, 48)
        compare(child(page, "actionButtons").anchors.rightMargin, 15)
        verify(!child(page, "textFieldEmail").validateEmailField())
        verify(!child(page, "textFieldPassword").validatePasswordField())
        verify(child(page, "errorLabelEmail").visible)
        verify(child(page, "errorLabelPassword").visible)
        screenshot(page, "Login-form")
        // The other two panels in the same place.
        card.visible = false
        const pwd = child(page, "pwdChangeRect")
        pwd.visible = true
        tryCompare(pwd, "width", 380 * row.factor)
        tryCompare(pwd, "height", row.pwdHeight)
        compare(pwd.mapToItem(page, pwd.width, 0).x, page.width - 100)
        compare(child(pwd, "ruleRow1").height, 16)
        compare(child(pwd, "ruleRow2").height, row.ruleHeight)
        pwd.visible = false
        page.isLoading = true
        const loading = child(page, "loadingRect")
        tryCompare(loading, "height", 422 * row.factor)
        tryCompare(loading, "width", 380 * row.factor)
        compare(child(page, "loadingLogo").width, 56)
    }

    // Both fields left empty: both error lines read, each under its own
    // field and clear of the next, at both sizes and in English and
    // Russian; the Login button stays where it was before the checks.
    function test_bothFieldErrorsRead_data() {
        const rows = []
        for (const language of ["en_US", "ru_RU"]) {
            for (const factor of [1, 0.75])
                rows.push({ tag: language + " " + factor, language: language, factor: factor })
        }
        return rows
    }

    function test_bothFieldErrorsRead(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        const page = formPage()
        const email = child(page, "textFieldEmail")
        const password = child(page, "textFieldPassword")
        const emailError = child(page, "errorLabelEmail")
        const passwordError = child(page, "errorLabelPassword")
        const button = child(page, "buttonLogin")
        const card = child(page, "loginFormRect")
        waitForItemPolished(child(page, "credentials"))
        waitForRendering(page)
        // Read within the card, whose height is fixed: on a real screen the
        // window may still be easing to the new size here.
        const before = button.mapToItem(card, 0, 0)
        const cardHeight = card.height
        verify(!email.validateEmailField())
        verify(!password.validatePasswordField())
        waitForItemPolished(emailError.parent)
        waitForRendering(page)
        verify(emailError.visible && passwordError.visible)
        const box = item => { const at = item.mapToItem(page, 0, 0); return { top: at.y, bottom: at.y + item.height } }
        const lineBox = label => {
            const at = label.mapToItem(page, 0, 0)
            return { top: at.y, bottom: at.y + Math.max(label.height, label.contentHeight) }
        }
        const e = lineBox(emailError), p = lineBox(passwordError)
        verify(e.top >= box(email).bottom, "the e-mail's error under its field: " + JSON.stringify([e, box(email)]))
        verify(e.bottom <= box(password).top, "the e-mail's error above the password: "
                                              + JSON.stringify([e, box(password)]))
        verify(p.top >= box(password).bottom, "the password's error under its field: "
                                              + JSON.stringify([p, box(password)]))
        verify(p.bottom <= box(child(page, "rememberCredentials")).top, "the password's error above the next row")
        verify(!emailError.truncated && !passwordError.truncated, "both lines whole")
        const after = button.mapToItem(card, 0, 0)
        compare(after.y, before.y, "the Login button stays")
        compare(card.height, cardHeight, "the card keeps its height, so it is not centred again")
        screenshot(page, "Login-both-errors-" + row.language)
    }

    // The "Keep me logged in / Forgot password?" row fits the card: in
    // Russian at the small size it was wider and pushed the fields out to
    // 5 px from the card's edge. Its texts shrink a little instead, whole in
    // their own places, and the Login button stays put while a refusal comes
    // and goes.
    function test_rememberRowKeepsTheMargins_data() {
        return test_bothFieldErrorsRead_data()
    }

    function test_rememberRowKeepsTheMargins(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        const page = formPage()
        const card = child(page, "loginFormRect")
        const margin = 35 * row.factor
        waitForItemPolished(child(page, "credentials"))
        waitForItemPolished(child(page, "rememberRow"))
        waitForRendering(page)
        screenshot(page, "Login-remember-row-" + row.language)
        for (const name of ["textFieldEmail", "textFieldPassword", "buttonLogin", "rememberRow"]) {
            const item = child(page, name)
            const left = item.mapToItem(card, 0, 0).x
            fuzzyCompare(left, margin, 0.5, name + " from the card's left")
            fuzzyCompare(card.width - (left + item.width), margin, 0.5, name + " from the card's right")
        }
        const keep = child(page, "keepMeLoggedIn")
        const forgot = child(page, "labelForgotPassword")
        for (const text of [keep, forgot]) {
            verify(!text.truncated, text.text)
            verify(text.contentWidth <= text.width + 0.5, text.text + ": " + text.contentWidth + " in " + text.width)
        }
        verify(keep.mapToItem(card, keep.width, 0).x <= forgot.mapToItem(card, 0, 0).x, "the two texts apart")
        const rowItem = child(page, "rememberRow")
        for (const text of [keep, forgot]) {
            const top = text.mapToItem(rowItem, 0, 0).y
            verify(top >= -0.5 && top + text.contentHeight <= rowItem.height + 0.5,
                   text.text + " inside its row: " + top + " + " + text.contentHeight + " of " + rowItem.height)
        }

        const button = child(page, "buttonLogin")
        const before = button.mapToItem(card, 0, 0).y
        child(page, "textFieldEmail").text = "player@example.test"
        child(page, "textFieldPassword").text = "secret"
        LoginController.loginStarted()
        LoginController.loginFailed(0, "")
        waitForItemPolished(child(page, "credentials"))
        verify(child(page, "errorLoginRectangle").visible)
        compare(button.mapToItem(card, 0, 0).y, before, "the Login button with the refusal")
        LoginController.loginStarted()
        page.isLoading = false
        waitForItemPolished(child(page, "credentials"))
        verify(!child(page, "errorLoginRectangle").visible)
        compare(button.mapToItem(card, 0, 0).y, before, "the Login button once the refusal has gone")
    }

    function test_dragOnTheStripMovesTheWindow() {
        const page = formPage()
        const strip = child(page, "topStrip")
        const email = child(page, "textFieldEmail")
        email.forceActiveFocus()
        mouseClick(strip, 600, 20)
        verify(!email.activeFocus)
        mouseDrag(strip, 600, 20, 80, 10)
        compare(main.harnessCalls.filter(call => call.name === "startSystemMove").length, 1)
    }

    // --- The sign-in card's checks ---------------------------------------

    function test_emailRule_data() {
        return [
            { tag: "no full stop after the at sign", email: "player@example", valid: false },
            { tag: "two at signs", email: "player@exa@mple.test", valid: false },
            { tag: "ends in the at sign", email: "player@", valid: false },
            { tag: "full stop right after the at sign", email: "player@.test", valid: false },
            { tag: "full stop last", email: "player@example.", valid: false },
            { tag: "plain address", email: "player@example.test", valid: true },
            { tag: "full stops inside the runs", email: "first.last@mail.example.test", valid: true },
            { tag: "a further full stop at the end", email: "player@example.test.", valid: true }
        ]
    }

    function test_emailRule(row) {
        const page = formPage()
        const card = child(page, "loginFormRect")
        const email = child(page, "textFieldEmail")
        email.text = row.email
        compare(card.validateEmail(row.email), row.valid)
        compare(email.validateEmailField(), row.valid)
        compare(child(page, "errorLabelEmail").text, row.valid ? "" : "Please enter a valid Email")
        compare(String(child(page, "textFieldEmailRectangle").border.color), row.valid ? "#191d24" : "#ec4046")
    }

    function test_whiteSpaceNeverStays() {
        const page = formPage()
        const email = child(page, "textFieldEmail")
        typeInto(email, " pla yer@example.test ")
        compare(email.text, "player@example.test")
        email.text = "\t  pasted@example.test  \n"
        compare(email.text, "pasted@example.test")
    }

    function test_checksOnEditingFinishedAndWhileTyping() {
        const page = formPage()
        const email = child(page, "textFieldEmail")
        const password = child(page, "textFieldPassword")
        const banner = child(page, "errorLoginRectangle")
        const button = child(page, "buttonLogin")
        // A failed sign-in shows the banner; an empty e-mail check keeps it.
        LoginController.loginFailed(0, "")
        verify(banner.visible)
        email.forceActiveFocus()
        password.forceActiveFocus()
        compare(child(page, "errorLabelEmail").text, "Email cannot be empty")
        verify(banner.visible)
        tryCompare(child(page, "loginFormRect"), "height", 560)
        waitForRendering(page)
        const buttonAt = () => button.mapToItem(page, 0, 0)
        const withBanner = buttonAt()
        // While the password is empty, an invalid e-mail shows nothing new.
        email.forceActiveFocus()
        typeInto(email, "bad")
        compare(child(page, "errorLabelEmail").text, "Email cannot be empty")
        verify(!button.enabled)
        // Once both hold text every keystroke checks again.
        typeInto(password, "   ")
        compare(child(page, "errorLabelEmail").text, "Please enter a valid Email")
        verify(!banner.visible)
        waitForRendering(page)
        compare(child(page, "loginFormRect").height, 560, "the card keeps the banner's room")
        // The e-mail's own error line is there in both states: only the
        // banner went away, and the button stays where a click expects it.
        compare(buttonAt().y, withBanner.y)
        compare(buttonAt().x, withBanner.x)
        verify(!button.enabled)
        email.forceActiveFocus()
        typeInto(email, "@example.test")
        compare(child(page, "errorLabelEmail").text, "")
        compare(child(page, "errorLabelPassword").text, "", "blanks are a password")
        verify(button.enabled)
        password.text = ""
        password.forceActiveFocus()
        email.forceActiveFocus()
        compare(child(page, "errorLabelPassword").text, "Password cannot be empty")
        verify(!button.enabled)
    }

    function test_returnKey_data() {
        return [
            { tag: "empty e-mail", email: "", password: "secret", starts: 0, message: "Email cannot be empty" },
            { tag: "malformed e-mail", email: "player@x", password: "secret", starts: 0,
              message: "Please enter a valid Email" },
            { tag: "empty password", email: "player@example.test", password: "", starts: 0, message: "" },
            { tag: "both good", email: "player@example.test", password: "secret", starts: 1, message: "" }
        ]
    }

    function test_returnKey(row) {
        const page = formPage()
        const email = child(page, "textFieldEmail")
        const password = child(page, "textFieldPassword")
        email.text = row.email
        password.text = row.password
        password.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(LoginController.callCount("startLogin"), row.starts)
        compare(child(page, "errorLabelEmail").text, row.message)
        if (row.starts)
            compare(LoginController.lastArgs("startLogin"), [row.email, row.password, true])
    }

    function test_buttonShowHideAndRemember() {
        const page = formPage()
        const password = child(page, "textFieldPassword")
        const eye = child(page, "showHideToolButton")
        compare(password.echoMode, TextInput.Password)
        compare(eye.text, "\uf070")
        mouseClick(eye)
        compare(password.echoMode, TextInput.Normal)
        compare(eye.text, "\uf06e")
        const remember = child(page, "rememberCredentials")
        verify(remember.checked)
        mouseClick(child(page, "keepMeLoggedIn"))
        verify(remember.checked, "the words do not change the box")
        mouseClick(remember)
        verify(!remember.checked)
        typeInto(child(page, "textFieldEmail"), "player@example.test")
        typeInto(password, "secret")
        mouseClick(child(page, "buttonLogin"))
        compare(LoginController.lastArgs("startLogin"), ["player@example.test", "secret", false])
        verify(page.isLoading)
    }

    function test_links() {
        const page = formPage()
        mouseClick(child(page, "labelForgotPassword"))
        mouseClick(child(page, "labelCreateAccount"))
        const opened = AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0])
        compare(opened.length, 2)
        verify(opened[0].endsWith("/password/reset?utm_source=Software_V5&utm_medium=Login"
                                  + "&utm_campaign=button_password&utm_content=alwayson"), opened[0])
        verify(opened[1].endsWith("/register?utm_source=Software_V5&utm_medium=Login"
                                  + "&utm_campaign=button_register&utm_content=alwayson"), opened[1])
    }

    // --- Sign-in results ---------------------------------------------------

    function test_failures_data() {
        return [
            { tag: "token not found", reason: 0, message: "{0421372F}", text: "Invalid email or password" },
            { tag: "e-mail not approved", reason: 2, message: "x", text: /^Please login at .+ to activate your account$/ },
            { tag: "confirmation required", reason: 3, message: "x", text: "Please confirm your email" },
            { tag: "closed beta", reason: 5, message: "x", text: "You cannot participate in this closed beta test" },
            { tag: "invalid e-mail", reason: 7, message: "username invalid-email", text: "Invalid email or password" },
            { tag: "service text", reason: 7, message: "Authentication server changed. Please re-enter email and password.",
              text: "Authentication server changed. Please re-enter email and password." },
            { tag: "markup shows literally", reason: 7, message: "<b>bold</b> <a href='https://x.test'>x</a>",
              text: "<b>bold</b> <a href='https://x.test'>x</a>" },
            { tag: "internal error", reason: 6, message: "No login method available",
              text: "Internal error: No login method available" },
            { tag: "unknown reason", reason: 42, message: "x", text: "Unknown error: 42" },
            { tag: "social e-mail required", reason: 4, message: "x", discord: true },
            { tag: "e-mail already taken", reason: 7, message: "Email already taken", discord: true }
        ]
    }

    function test_failures(row) {
        const page = formPage()
        const email = child(page, "textFieldEmail")
        const password = child(page, "textFieldPassword")
        email.text = "player@example.test"
        password.text = "secret"
        LoginController.loginStarted()
        verify(page.isLoading)
        LoginController.loginFailed(row.reason, row.message)
        verify(!page.isLoading)
        verify(child(page, "loginFormRect").visible)
        compare(email.text, "player@example.test")
        compare(password.text, "secret")
        const banner = child(page, "errorLoginRectangle")
        const warning = child(page, "discordWarningRectangle")
        const text = child(page, "errorLoginText")
        compare(text.textFormat, Text.PlainText)
        compare(banner.visible, !row.discord)
        compare(warning.visible, !!row.discord)
        compare(String(child(page, "textFieldEmailRectangle").border.color), row.discord ? "#191d24" : "#ec4046")
        compare(String(child(page, "textFieldPasswordRectangle").border.color), row.discord ? "#191d24" : "#ec4046")
        if (row.discord) {
            compare(text.text, "")
            verify(child(page, "infoDiscordLoginText").text.indexOf("/login'>") > 0)
        } else if (row.text instanceof RegExp) {
            verify(row.text.test(text.text), text.text)
        } else {
            compare(text.text, row.text)
        }
        screenshot(page, "Login-failure-" + row.tag.replace(/ /g, "-"))
        // A later ordinary failure takes the warning away again.
        LoginController.loginFailed(0, "")
        verify(!warning.visible)
        verify(banner.visible)
    }

    function test_discordButtonAndLink() {
        const page = formPage()
        mouseClick(child(page, "buttonDiscordLogin"))
        compare(LoginController.callCount("startDiscordAuth"), 1)
        verify(!page.isLoading, "the browser step changes nothing on the card")
        LoginController.loginFailed(4, "")
        const text = child(page, "infoDiscordLoginText")
        text.linkActivated(LinkGateway.webSiteUrl + "/login")
        const opened = AppController.calls.filter(call => call.name === "openUrl")
        compare(opened.length, LinkGateway.isAllowedUrl(LinkGateway.webSiteUrl + "/login") ? 1 : 0)
    }

    function test_successStartsTheMapOrHandsOver_data() {
        return [
            { tag: "ordinary", required: false, password: "secret", handOver: false },
            { tag: "temporary password", required: true, password: "Temp0rary!", handOver: true },
            { tag: "temporary password without a typed one", required: true, password: "", handOver: false }
        ]
    }

    function test_successStartsTheMapOrHandsOver(row) {
        const page = formPage()
        child(page, "textFieldEmail").text = "player@example.test"
        child(page, "textFieldPassword").text = row.password
        ProfileController.passwordChangeRequired = row.required
        LoginController.loginStarted()
        const data = { marker: "initial-data" }
        LoginController.loginSuccessful(data)
        const card = child(page, "loginFormRect")
        const pwd = child(page, "pwdChangeRect")
        compare(pwd.visible, row.handOver)
        compare(card.visible, false)
        compare(page.isLoading, !row.handOver)
        compare(NetworkMapController.callCount("startNetworkMap"), row.handOver ? 0 : 1)
        if (row.handOver) {
            compare(card.email, "player@example.test")
            compare(card.oldPassword, row.password)
            compare(card.rememberCredentials, true)
            compare(card.networkMapInitialData.marker, "initial-data")
        } else {
            compare(NetworkMapController.lastArgs("startNetworkMap")[0], true)
        }
    }

    function test_startNetworkMapAfterLogin_data() {
        return [
            { tag: "no survey", state: 0, events: [], stateAfter: 0 },
            { tag: "survey sent already", state: 2, events: [], stateAfter: 2 },
            { tag: "survey done", state: 1, survey: "{\"role\":\"player\"}", events: ["general_onboarding_answer"],
              stateAfter: 2 },
            { tag: "survey done after create account", state: 1, survey: "{\"role\":\"player\"}", clicked: true,
              events: ["general_onboarding_create_account", "general_onboarding_answer"], stateAfter: 2 }
        ]
    }

    function test_startNetworkMapAfterLogin(row) {
        const page = formPage()
        AppController.generalOnboardingState = row.state
        AppController.generalOnboardingSurvey = row.survey || ""
        AppController.generalOnboardingCreateAccountClicked = !!row.clicked
        LoginController.startNetworkMapAfterLogin()
        const navigation = main.harnessCalls.filter(call => call.name === "navigate")
        compare(navigation.length, 1)
        compare(navigation[0].args[0], "../content/views/LoadingScreen/LoadingScreen.qml")
        compare(navigation[0].args[1], "LoadingScreen")
        compare(navigation[0].args[2], { isLogin: true })
        const tracked = AppController.calls.filter(call => call.name === "track")
        compare(tracked.map(call => call.args[0]), row.events)
        if (row.survey)
            compare(tracked[tracked.length - 1].args[1], { role: "player" })
        compare(AppController.generalOnboardingState, row.stateAfter)
        if (row.state === 1)
            compare(AppController.generalOnboardingSurvey, "")
    }

    function test_loggedOut_data() {
        return [
            { tag: "credentials flushed", flushed: true, quitting: false, empty: true, logged: false },
            { tag: "credentials kept", flushed: false, quitting: false, empty: false, logged: false },
            { tag: "about to quit", flushed: true, quitting: true, empty: false, logged: true }
        ]
    }

    function test_loggedOut(row) {
        const page = formPage()
        const email = child(page, "textFieldEmail")
        const password = child(page, "textFieldPassword")
        email.text = "player@example.test"
        password.text = "secret"
        LoginController.loggedOut(row.flushed, row.quitting)
        compare(email.text === "" && password.text === "", row.empty)
        compare(main.isLogged, row.logged)
    }

    // --- The password-change card -------------------------------------------

    function pwdPage(password) {
        const page = formPage()
        child(page, "textFieldEmail").text = "temp@example.test"
        child(page, "textFieldPassword").text = password === undefined ? "Temp0rary!" : password
        ProfileController.passwordChangeRequired = true
        ProfileController.authToken = "portal-token"
        LoginController.loginStarted()
        LoginController.loginSuccessful({ marker: "kept" })
        verify(child(page, "pwdChangeRect").visible)
        return page
    }

    function test_passwordRules_data() {
        return [
            { tag: "empty", text: "", met: [false, false, false, false, false] },
            { tag: "all five", text: "Abcdef1!", met: [true, true, true, true, true] },
            { tag: "seven characters", text: "Abcde1!", met: [false, true, true, true, true] },
            { tag: "tilde is no symbol", text: "Abcdef1~", met: [true, true, false, true, true] },
            { tag: "backtick is no symbol", text: "Abcdef1`", met: [true, true, false, true, true] },
            { tag: "blank is no symbol", text: "Abcdef1 ", met: [true, true, false, true, true] },
            { tag: "minus", text: "Abcdef1-", met: [true, true, true, true, true] },
            { tag: "backslash", text: "Abcdef1\\", met: [true, true, true, true, true] },
            { tag: "vertical bar", text: "Abcdef1|", met: [true, true, true, true, true] },
            { tag: "accents are no letters", text: "ÉéÀàüñ1!", met: [true, true, true, false, false] },
            { tag: "lower case only", text: "abcdefgh", met: [true, false, false, true, false] },
            { tag: "upper case only", text: "ABCDEFGH", met: [true, false, false, false, true] }
        ]
    }

    function test_passwordRules(row) {
        const page = pwdPage()
        const pwd = child(page, "pwdChangeRect")
        const field = child(pwd, "textFieldNewPassword")
        const confirm = child(pwd, "textFieldConfirmNewPassword")
        typeInto(field, row.text)
        compare(field.text, row.text)
        for (let i = 0; i < 5; ++i) {
            const glyph = child(child(pwd, "ruleRow" + (i + 1)), "ruleGlyph")
            compare(glyph.text, row.met[i] ? "\uf00c" : "\ue59b", "rule " + (i + 1))
            compare(String(glyph.color), row.met[i] ? "#22eba3" : "#eb8322", "rule " + (i + 1))
        }
        const button = child(pwd, "buttonLogin")
        verify(!button.enabled, "nothing confirmed yet")
        typeInto(confirm, row.text)
        compare(button.enabled, row.met.every(met => met))
    }

    function test_confirmationMustMatch() {
        const page = pwdPage()
        const pwd = child(page, "pwdChangeRect")
        child(pwd, "textFieldNewPassword").text = "Abcdef1!"
        const confirm = child(pwd, "textFieldConfirmNewPassword")
        confirm.text = "abcdef1!"
        verify(!child(pwd, "buttonLogin").enabled)
        confirm.text = "Abcdef1! "
        verify(!child(pwd, "buttonLogin").enabled)
        confirm.text = "Abcdef1!"
        verify(child(pwd, "buttonLogin").enabled)
        child(pwd, "textFieldNewPassword").text = "Abcdefg1"
        child(pwd, "textFieldConfirmNewPassword").text = "Abcdefg1"
        screenshot(page, "Login-password-rules-partly-met")
    }

    function submitNewPassword(page, password) {
        const pwd = child(page, "pwdChangeRect")
        child(pwd, "textFieldNewPassword").text = password
        child(pwd, "textFieldConfirmNewPassword").text = password
        mouseClick(child(pwd, "buttonLogin"))
        return pwd
    }

    function test_passwordChangeAccepted() {
        const page = pwdPage()
        const pwd = submitNewPassword(page, "N3w-Passw0rd")
        verify(!pwd.visible)
        verify(page.isLoading)
        verify(child(page, "loadingRect").visible)
        verify(!child(pwd, "passwordRequirementsColumn").visible)
        tryVerify(() => LoginController.callCount("updateCredentials") === 1, 10000)
        compare(LoginController.lastArgs("updateCredentials"), ["temp@example.test", "N3w-Passw0rd", true])
        compare(NetworkMapController.callCount("startNetworkMap"), 1)
        compare(NetworkMapController.lastArgs("startNetworkMap")[1].marker, "kept")
        verify(page.isLoading)
        verify(!child(page, "pwdChangeRect").visible)
        compare(portal.requests.length, 1)
        const request = portal.requests[0]
        compare(request.method, "POST")
        compare(request.path, "/auth/change-password")
        compare(request.headers["authorization"], "Bearer portal-token")
        verify(request.headers["content-type"].startsWith("application/json"), request.headers["content-type"])
        compare(request.body, "{\"oldPassword\":\"Temp0rary!\",\"newPassword\":\"N3w-Passw0rd\"}")
    }

    function test_passwordChangeFails_data() {
        return [
            { tag: "200 is no success", mode: "ok200" },
            { tag: "500", mode: "error" },
            { tag: "wrong old password gives 400", mode: "url", oldPassword: "not-the-one" },
            { tag: "refused connection", mode: "url", base: "https://localhost:1" },
            { tag: "stalled", mode: "silent", timeout: 300 },
            { tag: "address leaving https", mode: "url", base: "http://localhost:1" }
        ]
    }

    function test_passwordChangeFails(row) {
        portal.mode = row.mode
        if (row.base)
            AppController.portalApiUrl = row.base
        const page = pwdPage(row.oldPassword)
        const pwd = child(page, "pwdChangeRect")
        if (row.timeout)
            pwd.requestTimeoutMs = row.timeout
        const eye = child(pwd, "showHideToolButton")
        mouseClick(eye)
        submitNewPassword(page, "N3w-Passw0rd")
        tryVerify(() => pwd.visible, 10000)
        verify(!page.isLoading)
        verify(child(pwd, "errorRectangleItem").visible)
        verify(!child(pwd, "passwordRequirementsColumn").visible)
        verify(eye.checked, "the show/hide choice survives")
        compare(child(pwd, "textFieldNewPassword").text, "N3w-Passw0rd")
        compare(LoginController.callCount("updateCredentials"), 0)
        compare(NetworkMapController.callCount("startNetworkMap"), 0)
        verify(!child(page, "loginFormRect").visible, "no way back to the sign-in card")
        screenshot(page, "Login-password-error")
        // Editing keeps the box and the hidden list.
        child(pwd, "textFieldNewPassword").text = "Other-Passw0rd"
        verify(child(pwd, "errorRectangleItem").visible)
        verify(!child(pwd, "passwordRequirementsColumn").visible)
    }

    // --- The loading screen ---------------------------------------------------

    function makeScreen(properties) {
        const screen = createTemporaryObject(loadingScreenComponent, main.contentItem, properties || {})
        verify(screen)
        return screen
    }

    function test_percentageAndBar_data() {
        return [
            { tag: "0", progress: 0, label: "0%", bar: 1 },
            { tag: "50", progress: 50, label: "50%", bar: 51 },
            { tag: "99", progress: 99, label: "99%", bar: 100 },
            { tag: "100", progress: 100, label: "100%", bar: 100 }
        ]
    }

    function test_percentageAndBar(row) {
        NetworkMapController.progress = row.progress
        NetworkMapController.status = "Initialization"
        const screen = makeScreen({ isLogin: true })
        compare(child(screen, "percentageLabel").text, row.label)
        const bar = child(screen, "progressBar")
        tryCompare(bar, "visualPosition", row.bar / 100)
        compare(child(screen, "statusLabel").text, "Initialization")
        tryCompare(child(screen, "progressFill"), "width", bar.width * row.bar / 100)
        if (row.progress === 50)
            screenshot(screen, "LoadingScreen-mid-run")
    }

    function test_absentController() {
        const screen = Harness.createInContext(loadingScreenComponent, main.contentItem, {},
                                               { NetworkMapController: null })
        verify(screen)
        compare(child(screen, "percentageLabel").text, "0%")
        compare(child(screen, "statusLabel").text, "")
        compare(child(screen, "progressBar").visualPosition, 0)
        screen.destroy()
    }

    function continentColours(screen) {
        const result = []
        for (const bit of [1, 2, 4, 8, 16, 32])
            result.push(String(child(screen, "continent_" + bit).color) === "#ebeced")
        return result
    }

    function test_continents_data() {
        return [
            { tag: "5 keeps North America and Europe", smart: true, runs: [5],
              active: [true, false, true, false, false, false] },
            { tag: "a later 63 greys nothing back", smart: true, runs: [5, 63],
              active: [true, false, true, false, false, false] },
            { tag: "0 greys all", smart: true, runs: [0], active: [false, false, false, false, false, false] },
            { tag: "smart optimization off", smart: false, runs: [5], active: [true, true, true, true, true, true] }
        ]
    }

    function test_continents(row) {
        GeneralSettingsController.smartOptimization = row.smart
        const screen = makeScreen()
        for (const continent of row.runs)
            NetworkMapController.continentDefined(continent)
        compare(continentColours(screen), row.active)
        const europeDot = child(child(screen, "continent_4"), "continentDot")
        compare(String(europeDot.color), row.active[2] ? "#ec4046" : "#313741")
    }

    function test_endOfRun_data() {
        return [
            { tag: "sign-in instance", login: true, success: true, acts: true, activate: true, first: true },
            { tag: "failed run ends alike", login: true, success: false, acts: true, activate: false, first: false },
            { tag: "overlay instance", login: false, success: true, acts: false, activate: true, first: true }
        ]
    }

    function test_endOfRun(row) {
        GeneralSettingsController.activateWhenStart = row.activate
        OnBoardingController.firstOnboardingCarouselUsage = row.first
        OnBoardingController.clearCalls()
        main.isLogged = false
        const screen = makeScreen({ isLogin: row.login })
        NetworkMapController.networkMapCompleted(row.success)
        compare(AppController.callCount("startProxy"), row.acts && row.activate ? 1 : 0)
        compare(main.isLogged, row.acts)
        compare(main.isNetworkmapFinished, row.acts)
        compare(main.isSidebarNavbarVisible, row.acts)
        compare(OnBoardingController.callCount("setfirstOnboardingCarouselUsage"), row.acts && row.first ? 1 : 0)
        compare(LoginController.callCount("mainScreenShown"), row.acts ? 1 : 0)
        const navigation = main.harnessCalls.filter(call => call.name === "navigate")
        compare(navigation.length, row.acts ? 1 : 0)
        if (row.acts) {
            compare(navigation[0].args.slice(0, 3), ["views/HomePage/HomePage.qml", "HomePage", null])
            verify(!screen.isLogin)
        }
        compare(child(screen, "timerSystemTrayNotification").running, false, "the window is not minimised")
    }

    function test_trayReminder_data() {
        return [
            { tag: "none", count: 0, message: null },
            { tag: "one", count: 1, message: "1 new message" },
            { tag: "four", count: 4, message: "4 new messages" }
        ]
    }

    function test_trayReminder(row) {
        main.notificationsLength = row.count
        const screen = makeScreen()
        child(screen, "timerSystemTrayNotification").triggered()
        const shown = main.harnessCalls.filter(call => call.name === "tray.showMessage")
        compare(shown.length, row.message === null ? 0 : 1)
        if (row.message !== null)
            compare(shown[0].args.slice(0, 2), ["There is a new message for you", row.message])
    }

    // Multi internet is off in the harness (no interface model): the row
    // stays away and takes no room.
    function test_interfaceNamesHiddenWhileMultiInternetIsOff() {
        const screen = makeScreen()
        const loader = child(screen, "loaderMultiInternetAdapters")
        verify(!loader.active)
        verify(!loader.visible)
        compare(loader.height, 0)
    }

    function test_inputBlockedButWindowButtons() {
        const underneath = createTemporaryObject(clickCounter, main.contentItem)
        const screen = makeScreen()
        mouseClick(screen, screen.width / 2, screen.height / 2)
        mouseWheel(screen, screen.width / 2, screen.height / 2, 0, -120)
        compare(underneath.clicks, 0)
        verify(child(screen, "blockerMouseArea").enabled)
        mouseClick(findChild(screen, "minimizeIcon"))
        compare(main.harnessCalls.filter(call => call.name === "showMinimized").length, 1)
    }

    Component {
        id: clickCounter
        MouseArea {
            property int clicks: 0
            anchors.fill: parent
            onClicked: clicks++
            onWheel: wheel => clicks++
        }
    }

    function test_layoutAtBothFactors_data() {
        return [
            { tag: "factor 1", factor: 1, bottom: 127, title: 120 },
            { tag: "factor 0.75", factor: 0.75, bottom: 35, title: 21 }
        ]
    }

    function test_layoutAtBothFactors(row) {
        main.resizeAspectRatio = row.factor
        NetworkMapController.progress = 37
        NetworkMapController.status = "Analyzed 12 of 40 routes"
        const screen = makeScreen({ isLogin: true })
        const title = child(screen, "title")
        const separator = child(screen, "separator")
        compare(title.y - (separator.y + separator.height), row.title)
        const column = title.parent
        compare(column.parent.height - column.height, row.bottom)
        screenshot(screen, "LoadingScreen")
    }
}
