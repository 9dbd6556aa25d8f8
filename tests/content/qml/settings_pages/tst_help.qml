import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The help page and its option cards: texts, sizes at both factors, the
// hover colour, and each card's click: the event first, then the signed-in
// knowledge base or support tickets (with the notice), or the community
// invite in the browser (without it). Under Xvfb the states are saved to
// build/screenshots/.
HarnessTestCase {
    id: test
    name: "HelpPage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    readonly property var portal: Harness.portal

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pageComponent
        Help {
            width: main.contentItem.width
            height: main.contentItem.height
        }
    }

    Component {
        id: optionComponent
        OptionsHelpRow {
            width: 200
            height: 220
            helperName: "Other"
            nameInEvent: "faq"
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
        verify(Harness.saveScreenshot(item, state + "-" + main.resizeAspectRatio), "screenshot of " + state)
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, main.contentItem)
        verify(page)
        waitForRendering(page)
        return page
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.resizeAspectRatio = 1
        main.toastCalls = []
        main.hideAuthSnackBar = true
        AppController.clearCalls()
        ProfileController.authToken = "portal-token"
        portal.clearRequests()
        portal.mode = "url"
        portal.replyUrl = "https://portal.corvane.invalid/session/help"
        AppController.portalApiUrl = portal.baseUrl + "/api"
        Harness.clearOpenedUrls()
    }

    function test_texts_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_texts(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage()
        compare(String(page.source), "qrc:/qt/qml/corvane/content/assets/images/pageHeros/HelpCenter.png")
        compare(page.status, Image.Ready)
        compare(child(page, "centralText").text, "Help Center")
        compare(child(page, "subtitleText").text, "Need help? Get support through the channels below.")
        compare(child(page, "helpHeader").height, 150)
        const cards = [child(page, "faqOption"), child(page, "chatOption"), child(page, "discordOption")]
        compare(cards.map(card => card.helperName), ["FAQ", "Chat", "Discord"])
        compare(cards.map(card => card.helperSubtext), ["Commom questions", "Talk to support", "Join the community"])
        compare(cards.map(card => card.iconSource), ["?", "\uf4b6", "\uf392"])
        compare(cards.map(card => card.fontFamily), [main.fontAwesome, main.fontAwesome, main.fontAwesomeBrandsRegular])
        compare(cards.map(card => card.nameInEvent), ["FAQ", "Chat", "Discord"])
        compare(cards[2].fallbackLinkTo, "", "the community card has no fallback")
        for (const card of cards) {
            compare(card.width, 200, "sizes do not follow the factor")
            compare(card.height, 220)
        }
        compare(cards[1].x - cards[0].x, 224)
        screenshot(page, "Help-page")
    }

    // The page's picture is lit out to the page's sides at both sizes: no
    // bare band of its field left and right.
    function test_heroReachesTheSides_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_heroReachesTheSides(row) {
        main.resizeAspectRatio = row.factor
        tryCompare(main, "width", 1440 * row.factor)
        const page = makePage()
        compare(page.sourceSize, Qt.size(1440, 810))
        screenshot(page, "Help-hero")
        const image = grabImage(page)
        for (const y of [0.25, 0.5, 0.75]) {
            for (const x of [1, page.width - 2]) {
                const at = Math.round(page.height * y)
                verify(!Qt.colorEqual(image.pixel(x, at), "#0B0C0F"), "bare at " + x + ", " + at)
            }
        }
    }

    function test_hoverColour_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_hoverColour(row) {
        main.resizeAspectRatio = row.factor
        const page = makePage()
        const card = child(page, "chatOption")
        compare(card.color, Qt.color("#111317"))
        mouseMove(card, card.width / 2, card.height / 2)
        tryVerify(() => card.isHovered)
        compare(card.color, Qt.color("#191D24"))
        screenshot(page, "Help-hovered")
        mouseMove(page, 5, page.height - 5)
        tryVerify(() => !card.isHovered)
        compare(card.color, Qt.color("#111317"))
    }

    function test_signedInCards_data() {
        return [
            { tag: "FAQ", card: "faqOption", page: "knowledgebase", campaign: "stay_in_blog_post",
              fallback: "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson" },
            { tag: "Chat", card: "chatOption", page: "supporttickets", campaign: "help_center_chat",
              fallback: "/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5" }
        ]
    }

    function test_signedInCards(row) {
        const page = makePage()
        const card = child(page, row.card)
        compare(card.fallbackLinkTo, LinkGateway.webSiteUrl + row.fallback)
        let requestsAtEvent = -1
        const watch = (name, args) => {
            if (name === "track")
                requestsAtEvent = main.toastCalls.length
        }
        AppController.called.connect(watch)
        mouseClick(card)
        AppController.called.disconnect(watch)
        compare(requestsAtEvent, 0, "the event comes first")
        compare(AppController.calls[0], { name: "track", args: ["get_in_touch_option_selected", { button_name: row.tag }] })
        verify(!main.hideAuthSnackBar)
        compare(main.toastCalls.length, 1, "the notice shows")
        compare(main.toastCalls[0].contentString, "Authenticating your access")
        tryVerify(() => AppController.callCount("openUrl") === 1, 5000)
        compare(portal.requests.length, 1)
        compare(portal.requests[0].path, "/api/auth/sso?path=" + row.page + "%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3D" + row.campaign)
        compare(AppController.lastArgs("openUrl"), ["https://portal.corvane.invalid/session/help"])
        compare(Harness.openedUrls(), [])
    }

    function test_signedInFallback() {
        portal.mode = "error"
        const page = makePage()
        mouseClick(child(page, "faqOption"))
        tryVerify(() => AppController.callCount("openUrl") === 1, 5000)
        compare(AppController.lastArgs("openUrl"), [child(page, "faqOption").fallbackLinkTo])
    }

    function test_communityCards_data() {
        return [
            { tag: "Discord", name: "Discord" },
            { tag: "empty name", name: "" },
            { tag: "lower-case faq", name: "faq" },
            { tag: "CHAT", name: "CHAT" }
        ]
    }

    function test_communityCards(row) {
        main.hideAuthSnackBar = false
        const card = createTemporaryObject(optionComponent, main.contentItem, { nameInEvent: row.name })
        mouseClick(card)
        compare(AppController.calls, [{ name: "track", args: ["get_in_touch_option_selected", { button_name: row.name }] }])
        verify(main.hideAuthSnackBar)
        compare(Harness.openedUrls(), [LinkGateway.communityInviteUrl
            + "?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson"])
        compare(main.toastCalls, [])
        compare(portal.requests.length, 0)
    }
}
