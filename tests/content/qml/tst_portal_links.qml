import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0

// Portal links and message actions against the loopback portal: every
// outcome of an authenticated link opens exactly one address, and only
// addresses the link gateway allows.
HarnessTestCase {
    id: test
    name: "PortalLinks"

    property alias pagesLoader: main.pagesLoader
    readonly property var portal: Harness.portal
    readonly property string fallBack: "https://www.corvane.invalid/knowledge-base?y=1"

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: scopeComponent
        MessageActionScope {}
    }

    SignalSpy {
        id: requests
        target: portal
        signalName: "requestReceived"
    }

    function init() {
        AppController.clearCalls()
        AppController.portalApiUrl = portal.baseUrl + "/api"
        ProfileController.authToken = "token-123"
        portal.clearRequests()
        portal.mode = "url"
        portal.replyUrl = "https://portal.corvane.invalid/session/abc"
        requests.clear()
        main.toastCalls = []
        main.harnessCalls = []
        main.hideAuthSnackBar = false
        main.timeoutTimer.interval = 10000
        main.pagesLoader.pageStack = []
    }

    function opened() {
        const urls = []
        for (const call of AppController.calls) {
            if (call.name === "openUrl")
                urls.push(call.args[0])
        }
        return urls
    }

    // Waits until something opened, then a little longer so that a
    // second, wrong open would show.
    function waitForOpen() {
        tryVerify(() => opened().length > 0, 5000)
        wait(50)
        return opened()
    }

    function test_getDynamicPath_data() {
        return [
            { tag: "plain", args: ["knowledgebase", "a", "b", "c"],
              path: "/auth/sso?path=knowledgebase%3Futm_source%3Da%26utm_medium%3Db%26utm_campaign%3Dc" },
            { tag: "pricing loaded", args: ["pricing", "a", "b", "c", true],
              path: "/auth/sso?path=pricing%3Futm_source%3Da%26utm_medium%3Db%26utm_campaign%3Dc%26pricing_loaded%3D1" },
            { tag: "promotion code encoded", args: ["pricing", "a", "b", "c", false, "A B&C"],
              path: "/auth/sso?path=pricing%3Futm_source%3Da%26utm_medium%3Db%26utm_campaign%3Dc%26promocode%3DA%20B%26C" },
            { tag: "both", args: ["p", "a", "b", "c", 1, "X"],
              path: "/auth/sso?path=p%3Futm_source%3Da%26utm_medium%3Db%26utm_campaign%3Dc%26promocode%3DX%26pricing_loaded%3D1" }
        ]
    }

    function test_getDynamicPath(row) {
        compare(Scripts.getDynamicPath.apply(null, row.args), row.path)
    }

    function test_authenticatedLinkOutcomes_data() {
        return [
            { tag: "portal gives an address", mode: "url", opens: "https://portal.corvane.invalid/session/abc" },
            { tag: "reply is not JSON", mode: "text", opens: fallBack },
            { tag: "portal fails with 500", mode: "error", opens: fallBack },
            { tag: "portal address on a foreign host", mode: "url", reply: "https://evil.invalid/phish",
              opens: fallBack },
            { tag: "portal address over plain http", mode: "url", reply: "http://portal.corvane.invalid/x",
              opens: fallBack },
            { tag: "no answer before the time-out", mode: "silent", timeout: 300, opens: fallBack },
            { tag: "portal unreachable", mode: "url", base: "https://localhost:1/api", opens: fallBack }
        ]
    }

    function test_authenticatedLinkOutcomes(row) {
        portal.mode = row.mode
        if (row.reply)
            portal.replyUrl = row.reply
        if (row.timeout)
            main.timeoutTimer.interval = row.timeout
        if (row.base)
            AppController.portalApiUrl = row.base
        Scripts.openAuthenticatedUrl("/auth/sso?path=x", fallBack)
        verify(main.timeoutTimer.running)
        compare(waitForOpen(), [row.opens])
        verify(!main.timeoutTimer.running)
        if (row.base)
            return
        compare(portal.requests.length, 1)
        const request = portal.requests[0]
        compare(request.method, "POST")
        compare(request.path, "/api/auth/sso?path=x")
        compare(request.headers["authorization"], "Bearer token-123")
        compare(request.headers["accept"], "application/json")
    }

    function test_snackbarLinkEndsTheRequest() {
        portal.mode = "silent"
        Scripts.openAuthenticatedUrl("/auth/sso?path=x", fallBack)
        requests.wait(5000)
        // What the snackbar does when its link is activated.
        main.timeoutTimer.stop()
        main.xmlHttpRequest.abort()
        compare(waitForOpen(), [fallBack])
    }

    function test_snackbarTellsWhatHappens() {
        Scripts.openAuthenticatedUrl("/auth/sso?path=x", "https://www.corvane.invalid/a?b=\"<c>\"")
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar,
                 toast.buttonMessage, toast.customIcon],
                ["Authenticating your access", "success", 10, true, "", "\uf08e"])
        compare(toast.auxMessage, "Please wait or <a href=\"https://www.corvane.invalid/a?b=&quot;&lt;c&gt;&quot;\">"
                                  + " proceed without auto-login </a>")
        waitForOpen()
    }

    function test_hiddenSnackbar() {
        main.hideAuthSnackBar = true
        Scripts.openAuthenticatedUrl("/auth/sso?path=x", fallBack)
        waitForOpen()
        compare(main.toastCalls.length, 0)
    }

    // A path that would carry the token to another host is refused before
    // any request: only the plain link opens.
    function test_pathLeavingThePortalHost_data() {
        return [
            { tag: "user info", path: "@evil.invalid/steal" },
            { tag: "longer host name", path: ".evil.invalid/steal" },
            { tag: "other port", path: "0/steal" }
        ]
    }

    function test_pathLeavingThePortalHost(row) {
        AppController.portalApiUrl = portal.baseUrl
        Scripts.openAuthenticatedUrl(row.path, fallBack)
        compare(opened(), [fallBack])
        wait(100)
        compare(portal.requests.length, 0)
    }

    function test_openUrlAction_data() {
        return [
            { tag: "plain link", action: { type: "open_url", url: "https://www.corvane.invalid/news" },
              opens: ["https://www.corvane.invalid/news"] },
            { tag: "foreign host dropped", action: { type: "open_url", url: "https://evil.invalid/" }, opens: [] },
            { tag: "plain http dropped", action: { type: "open_url", url: "http://www.corvane.invalid/" }, opens: [] },
            { tag: "other scheme dropped", action: { type: "open_url", url: "file:///etc/passwd" }, opens: [] },
            { tag: "look-alike host dropped", action: { type: "open_url", url: "https://corvane.invalid.evil.invalid/" },
              opens: [] },
            { tag: "user info dropped", action: { type: "open_url", url: "https://www.corvane.invalid@evil.invalid/" },
              opens: [] }
        ]
    }

    function test_openUrlAction(row) {
        Scripts.handleUserMessagesAction(row.action)
        compare(opened(), row.opens)
    }

    function test_authenticatedAction() {
        Scripts.handleUserMessagesAction({ type: "open_url", authenticated_path: "/auth/sso?path=x",
                                           url: "https://www.corvane.invalid/page?y=1" })
        compare(waitForOpen(), ["https://portal.corvane.invalid/session/abc"])
        compare(portal.requests[0].path, "/api/auth/sso?path=x%3Fy%3D1")
        compare(main.toastCalls[0].auxMessage.indexOf("https://www.corvane.invalid/page?y=1") > 0, true)
    }

    function test_events_data() {
        return [
            { tag: "event with parameters", action: { event: "banner_click", event_params: { id: 4 }, type: "no_action" },
              tracked: [["banner_click", { id: 4 }]] },
            { tag: "event without parameters", action: { event: "banner_click", type: "no_action" },
              tracked: [["banner_click", {}]] },
            { tag: "null parameters", action: { event: "e", event_params: null, type: "no_action" },
              tracked: [["e", {}]] },
            { tag: "no event", action: { type: "no_action" }, tracked: [] }
        ]
    }

    function test_events(row) {
        Scripts.handleUserMessagesAction(row.action)
        const tracked = AppController.calls.filter(call => call.name === "track").map(call => call.args)
        compare(tracked, row.tracked)
    }

    function test_startTutorial() {
        Scripts.handleUserMessagesAction({ type: "start_tutorial", tutorial: "main" })
        compare(main.harnessCalls.map(call => call.name), ["startTutorial"])
        Scripts.handleUserMessagesAction({ type: "start_tutorial", tutorial: "fps" })
        compare(main.harnessCalls.length, 1)

        const scope = createTemporaryObject(scopeComponent, test)
        scope.handle({ type: "start_tutorial", tutorial: "main" })
        compare(scope.tutorialModalCalls, 1)
        compare(main.harnessCalls.length, 1)
    }

    function test_switchPage() {
        Scripts.handleUserMessagesAction({ type: "switch_page", page: "Help", page_params: { tab: 2 } })
        compare(main.harnessCalls.length, 1)
        compare(main.harnessCalls[0].args, ["views/Help/Help.qml", "Help", { tab: 2 }, false])

        // A game's page data comes from the catalogue, in any component.
        GamePageController.appInfos = { "12": { appId: 12, gameName: "Game" } }
        Scripts.handleUserMessagesAction({ type: "switch_page", page: "GamePage", page_params: { appId: 12 } })
        compare(main.harnessCalls[1].args, ["views/GamePage/GamePage.qml", "GamePage", { appId: 12, gameName: "Game" },
                                            false])
        GamePageController.appInfos = {}
    }

    function test_refusedActions_data() {
        return [
            { tag: "page outside the page table", action: { type: "switch_page", page: "../../evil", page_params: {} },
              warning: "Refused switch to unknown page: ../../evil" },
            { tag: "unknown type", action: { type: "launch_rocket" }, warning: "Unknown action type: launch_rocket" }
        ]
    }

    function test_refusedActions(row) {
        ignoreWarning(row.warning)
        Scripts.handleUserMessagesAction(row.action)
        compare(main.harnessCalls.length, 0)
        compare(opened(), [])
    }
}
