import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The profile page against the fakes: the affiliate number's two states,
// the header buttons, the sign-out dialog, the data card with its e-mail
// tooltip, flag and wrapping, service text shown as typed, and the
// affiliate link's copy. Under Xvfb the states are saved to
// build/screenshots/.
HarnessTestCase {
    id: test
    name: "ProfilePage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    readonly property var portal: Harness.portal

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pageComponent
        Profile {}
    }

    Component {
        id: plainText
        Text { font.family: "Ubuntu"; font.weight: 600; font.pixelSize: 14; textFormat: Text.PlainText }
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

    function makePage() {
        const page = createTemporaryObject(pageComponent, main.contentItem)
        verify(page)
        // The frame's layouts settle on the first frame.
        waitForRendering(page)
        return page
    }

    function logouts() {
        return LoginController.calls.filter(call => call.name === "logout").map(call => call.args)
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.resizeAspectRatio = 1
        main.overlay = false
        main.toastCalls = []
        main.hideAuthSnackBar = true
        LoginController.clearCalls()
        AppController.clearCalls()
        ProfileController.email = "player@corvane.test"
        ProfileController.affiliateId = "0"
        ProfileController.authToken = "portal-token"
        ProfileController.setAccount("Fibra Rápida", "BR", "Brazil")
        portal.clearRequests()
        portal.mode = "url"
        portal.replyUrl = "https://portal.corvane.invalid/session/abc"
        AppController.portalApiUrl = portal.baseUrl + "/api"
        Harness.setClipboardText("")
    }

    // --- States -------------------------------------------------------

    function test_affiliateStates_data() {
        const rows = []
        for (const factor of [1, 0.75]) {
            rows.push({ tag: "no number " + factor, factor: factor, id: "0", active: false, width: 244 * factor })
            rows.push({ tag: "number " + factor, factor: factor, id: "12345", active: true })
            rows.push({ tag: "double zero " + factor, factor: factor, id: "00", active: true })
        }
        return rows
    }

    function test_affiliateStates(row) {
        main.resizeAspectRatio = row.factor
        ProfileController.affiliateId = row.id
        const page = makePage()
        compare(page.isAffiliateLinkActive, row.active)
        compare(page.affiliateId, row.id)
        compare(child(page, "activateButton").visible, !row.active)
        compare(child(page, "referralLinkButton").visible, row.active)
        if (row.active) {
            compare(child(page, "referralLinkText").text, LinkGateway.webSiteUrl + "/aff.php?aff=" + row.id)
        } else {
            compare(child(page, "activateButton").width, row.width)
            compare(child(page, "activateButton").height, 44)
        }
        screenshot(page, "Profile-" + (row.active ? "affiliate-link" : "activate"))
    }

    function test_affiliateNumberArrivingSwitchesTheSection() {
        const page = makePage()
        verify(child(page, "activateButton").visible)
        ProfileController.affiliateId = "777"
        verify(!child(page, "activateButton").visible)
        verify(child(page, "referralLinkButton").visible)
        compare(child(page, "referralLinkText").text, LinkGateway.webSiteUrl + "/aff.php?aff=777")
    }

    // --- Header buttons ---------------------------------------------------

    function test_hoverColours_data() {
        return [
            { tag: "More Details", button: "moreDetailsButton", background: "moreDetailsBackground",
              texts: ["moreDetailsButtonText", "moreDetailsButtonIcon"], idle: "#878d97", hovered: "#ebeced" },
            { tag: "Log Out", button: "logoutButton", background: "logoutBackground",
              texts: ["logoutButtonText", "logoutButtonIcon"], idle: "#ebeced", hovered: "#ebeced" }
        ]
    }

    function test_hoverColours(row) {
        const page = makePage()
        const button = child(page, row.button)
        const background = child(page, row.background)
        mouseMove(page, 5, page.height - 5)
        compare(background.color, Qt.rgba(0, 0, 0, 0))
        for (const name of row.texts)
            compare(String(child(page, name).color), row.idle, name)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(background, "color", Qt.color("#191D24"))
        for (const name of row.texts)
            compare(String(child(page, name).color), row.hovered, name)
        mouseMove(page, 5, page.height - 5)
        tryCompare(background, "color", Qt.rgba(0, 0, 0, 0))
    }

    function test_buttonsAreRightAlignedAndFollowTheirLabels() {
        const page = makePage()
        const more = child(page, "moreDetailsButton")
        const logout = child(page, "logoutButton")
        const text = child(page, "moreDetailsButtonText")
        compare(more.width, text.contentWidth + child(page, "moreDetailsButtonIcon").contentWidth + 40 + more.spacing)
        const area = logout.parent.parent
        // Once the frame's header row has its width: the area ends at the
        // page's right margin.
        tryVerify(() => Math.abs(area.mapToItem(page, area.width, 0).x - (page.width - 36)) < 0.5)
        fuzzyCompare(logout.mapToItem(area, logout.width, 0).x, area.width - 5, 0.5)
        fuzzyCompare(more.mapToItem(area, more.width, 0).x, logout.mapToItem(area, 0, 0).x - 16, 0.5)
        const before = more.mapToItem(area, 0, 0).x
        text.text = "More Details about your account"
        tryVerify(() => more.mapToItem(area, 0, 0).x < before, 1000, "a longer label moves the button left")
    }

    function test_moreDetailsOpensTheAccountArea() {
        const page = makePage()
        for (const round of [1, 2]) {
            mouseClick(child(page, "moreDetailsButton"))
            tryVerify(() => AppController.callCount("openUrl") === round, 5000, "each click opens")
        }
        compare(portal.requests.length, 2, "one portal request per click")
        compare(portal.requests[0].path, "/api/auth/sso?path=clientarea")
        compare(portal.requests[0].headers["authorization"], "Bearer portal-token")
        compare(AppController.lastArgs("openUrl"), ["https://portal.corvane.invalid/session/abc"])
        compare(AppController.callCount("track"), 0)
        compare(main.harnessCalls.filter(call => call.name === "navigate"), [])
    }

    function test_activateOpensTheAffiliatePage() {
        portal.mode = "error"
        const page = makePage()
        mouseClick(child(page, "activateButton"))
        tryVerify(() => AppController.callCount("openUrl") === 1, 5000)
        compare(portal.requests[0].path, "/api/auth/sso?path=affiliates")
        compare(AppController.lastArgs("openUrl"), [LinkGateway.webSiteUrl + "/affiliates"])
    }

    // --- Sign-out -------------------------------------------------------

    function openLogout(page) {
        mouseClick(child(page, "logoutButton"))
        const dialog = child(page, "logoutDialog")
        tryVerify(() => dialog.opened)
        verify(main.overlay)
        compare(child(dialog, "dialogHeaderText").text, "Log out")
        compare(child(dialog, "dialogBodyText").text, " Are you sure you want to log out? ")
        return dialog
    }

    function test_signOutKeptSignedIn_data() {
        return [
            { tag: "Cancel", answer: (dialog, page) => mouseClick(child(dialog, "leftButton")), closes: true },
            { tag: "Escape", answer: (dialog, page) => {
                dialog.forceActiveFocus()
                keyClick(Qt.Key_Escape)
            }, closes: true },
            { tag: "press outside", answer: (dialog, page) => mouseClick(page, 10, page.height - 10), closes: false }
        ]
    }

    function test_signOutKeptSignedIn(row) {
        const page = makePage()
        const dialog = openLogout(page)
        row.answer(dialog, page)
        if (row.closes) {
            tryVerify(() => !dialog.visible)
            verify(!main.overlay)
        } else {
            wait(50)
            verify(dialog.opened, "the dialog stays open")
            verify(main.overlay)
            dialog.close()
        }
        compare(logouts(), [])
    }

    // The tooltip and the dialog at both factors, without a warning.
    function test_overlaysAtBothFactors_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_overlaysAtBothFactors(row) {
        main.resizeAspectRatio = row.factor
        ProfileController.email = "a.rather.long.address.for.a.player@corvane.test"
        ProfileController.affiliateId = "12345"
        const page = makePage()
        const area = child(page, "emailTextMouseArea")
        mouseMove(area, 2, area.height / 2)
        tryVerify(() => child(page, "emailToolTip").visible)
        screenshot(page, "Profile-email-tooltip")
        mouseMove(page, 5, page.height - 5)
        tryVerify(() => !child(page, "emailToolTip").visible)
        const dialog = openLogout(page)
        screenshot(page, "Profile-sign-out-dialog")
        mouseClick(child(dialog, "leftButton"))
        tryVerify(() => !dialog.visible)
        compare(logouts(), [])
    }

    function test_signOutConfirmed() {
        const page = makePage()
        const dialog = openLogout(page)
        let overlayAtLogout = null
        const watch = (name, args) => {
            if (name === "logout")
                overlayAtLogout = main.overlay
        }
        LoginController.called.connect(watch)
        mouseClick(child(dialog, "rightButton"))
        LoginController.called.disconnect(watch)
        compare(overlayAtLogout, false, "the dialog closes before the sign-out")
        compare(logouts(), [[true]])
        tryVerify(() => !dialog.visible)
        compare(main.harnessCalls.filter(call => call.name === "navigate"), [], "the page navigates nowhere")
    }

    // --- The data card ----------------------------------------------------

    function test_emailToolTip_data() {
        return [
            { tag: "30 units", email: "a".repeat(17) + "@corvane.test", tip: false },
            { tag: "31 units", email: "a".repeat(18) + "@corvane.test", tip: true },
            { tag: "non-BMP character counts twice", email: "\u{1F3AE}" + "a".repeat(16) + "@corvane.test", tip: true },
            { tag: "empty", email: "", tip: false }
        ]
    }

    function test_emailToolTip(row) {
        ProfileController.email = row.email
        compare(row.email.length, row.tag === "empty" ? 0 : row.tag === "30 units" ? 30 : 31)
        const page = makePage()
        const text = child(page, "emailText")
        const area = child(page, "emailTextMouseArea")
        const tip = child(page, "emailToolTip")
        compare(area.cursorShape, row.tip ? Qt.PointingHandCursor : Qt.ArrowCursor)
        mouseMove(area, 2, area.height / 2)
        tryVerify(() => area.containsMouse)
        if (row.tip) {
            tryVerify(() => tip.visible)
            compare(child(tip, "titleText").text, Scripts.escapeText(row.email))
        } else {
            wait(20)
            verify(!tip.visible)
        }
        mouseMove(page, 5, page.height - 5)
        tryVerify(() => !tip.visible)
    }

    function test_emailFollowsItsSignal() {
        const page = makePage()
        ProfileController.email = "another@corvane.test"
        compare(child(page, "emailText").text, "another@corvane.test")
    }

    function test_providerAndCountryAreReadOnce() {
        const page = makePage()
        ProfileController.setAccount("Other ISP", "US", "United States")
        compare(child(page, "providerText").text, "Fibra Rápida")
        compare(child(page, "countryText").text, "Brazil")
        const again = makePage()
        compare(child(again, "providerText").text, "Other ISP")
        compare(child(again, "countryText").text, "United States")
    }

    function test_flag_data() {
        return [
            { tag: "BR", code: "BR", source: "qrc:/qt/qml/corvane/content/assets/images/flags/BR.png" },
            { tag: "empty", code: "", source: "" },
            { tag: "lower case", code: "br", source: "" },
            { tag: "a path", code: "../../../Main.qml#", source: "" },
            { tag: "three letters", code: "BRA", source: "" }
        ]
    }

    function test_flag(row) {
        ProfileController.setAccount("Fibra", row.code, "Brazil")
        const page = makePage()
        const flag = child(page, "countryImage")
        const name = child(page, "countryText")
        compare(String(flag.source), row.source)
        compare(flag.width, 17)
        compare(flag.height, 17)
        compare(flag.x, -22, "5 to the left of the name")
        compare(flag.y, 0)
        compare(name.mapToItem(name.parent, 0, 0).x, 22, "the name keeps its margin")
        if (row.source !== "")
            tryCompare(flag, "status", Image.Ready)
        else
            compare(flag.status, Image.Null)
    }

    function test_providerWraps() {
        ProfileController.setAccount("Companhia Brasileira de Telecomunicações e Serviços de Internet por Fibra "
                                     + "Óptica e Rádio das Regiões Norte, Nordeste e Centro-Oeste do País", "BR", "Brazil")
        const page = makePage()
        const provider = child(page, "providerText")
        const row = child(page, "myDataRow")
        verify(provider.width <= 0.5 * row.width, provider.width + " within half of " + row.width)
        verify(provider.lineCount > 1)
        verify(provider.contentHeight > child(page, "countryText").contentHeight)
    }

    // What the service sent shows as typed, in the card and in the tooltip.
    function test_serviceTextShowsAsTyped() {
        const typed = "<b>me</b>&you@corvane.test.example.long"
        ProfileController.email = typed
        ProfileController.setAccount("<b>Fast</b> & Co", "BR", "<i>Bra</i>&zil")
        const page = makePage()
        for (const [name, value] of [["emailText", typed], ["providerText", "<b>Fast</b> & Co"],
                                     ["countryText", "<i>Bra</i>&zil"]]) {
            const text = child(page, name)
            compare(text.text, value)
            const reference = createTemporaryObject(plainText, test, { text: value })
            compare(text.implicitWidth, reference.implicitWidth, name + " drawn as typed")
        }
        const area = child(page, "emailTextMouseArea")
        mouseMove(area, 2, area.height / 2)
        const tip = child(page, "emailToolTip")
        tryVerify(() => tip.visible)
        const title = child(tip, "titleText")
        const reference = createTemporaryObject(plainText, test, { text: typed, "font.bold": true,
                                                                    "font.weight": 700 })
        compare(title.paintedWidth, reference.paintedWidth, "the tooltip shows the address as typed")
    }

    // --- The affiliate link -----------------------------------------------

    function test_linkCopiesEveryClick() {
        ProfileController.affiliateId = "12345"
        const page = makePage()
        const box = child(page, "referralLinkButton")
        const link = LinkGateway.webSiteUrl + "/aff.php?aff=12345"
        mouseClick(box, box.width - 10, box.height / 2)
        compare(Harness.clipboardText(), link, "a click on the copy icon copies the whole link")
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar],
                ["Link copied to clipboard", "success", 4, true])
        compare(toast.buttonMessage, undefined, "no further arguments")
        Harness.setClipboardText("")
        mouseClick(box, 20, box.height / 2)
        compare(Harness.clipboardText(), link)
        compare(main.toastCalls.length, 2, "one notice per click")
        compare(AppController.callCount("track"), 0)
    }

    function test_longLinkIsElidedButCopiedWhole() {
        ProfileController.affiliateId = "1234567890123456789012345678901234567890"
        const page = makePage()
        const text = child(page, "referralLinkText")
        verify(text.truncated)
        const box = child(page, "referralLinkButton")
        mouseMove(box, box.width / 2, box.height / 2)
        const tip = child(page, "referralToolTip")
        tryVerify(() => tip.visible)
        compare(box.color, Qt.color("#212630"))
        compare(child(tip, "titleText").text, Scripts.escapeText(text.text))
        screenshot(page, "Profile-affiliate-tooltip")
        mouseClick(box)
        compare(Harness.clipboardText(), LinkGateway.webSiteUrl + "/aff.php?aff=1234567890123456789012345678901234567890")
        mouseMove(page, 5, page.height - 5)
        tryVerify(() => !tip.visible)
        compare(box.color, Qt.color("#191D24"))
    }
}
