import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Rigs 1.0

// The rating pop-over in the real main window's Loader, its report posted
// over verified TLS to the event-service stand-in: the paths that open it
// or drop a request, collapsing and expanding, the rating choice, the
// comment and its limit, "Don't show again", one report with the exact
// body, and what each outcome (200, 500, a stall, a refused port) leaves:
// only a 2xx answer marks the connection rated and closes, also after the
// user closed the pop-over in flight.
HarnessTestCase {
    id: test
    name: "PopOverCSAT"

    Component {
        id: mainComponent
        Main {}
    }

    property var main: null

    readonly property string reportPath: "/event.v1.EventService/ConnectionCsatReport"

    function init() {
        AppController.applicationWindowSize = 0
        AppController.generalOnboardingState = 1
        AppController.dontShowCsat = false
        AppController.eventServiceHost = EventServiceRig.address
        ProfileController.userId = "4242"
        ProfileController.authToken = "token-7"
        ProfileController.sessionId = "session-9"
        EventServiceRig.reply(200)
        main = createTemporaryObject(mainComponent, test)
        verify(main)
        tryVerify(() => findChild(main.contentItem, "pagesLoader").status === Loader.Ready)
    }

    function cleanup() {
        AppController.clearCalls()
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
        AppController.dontShowCsat = false
        EventServiceRig.reply(200)
    }

    function host() {
        return findChild(main.contentItem, "popOverCSAT")
    }

    function open(expanded) {
        main.openPopOverCSAT("1007", "Fortress", "image://appicon/12", expanded)
        const loader = host()
        verify(loader.active)
        tryVerify(() => loader.item !== null)
        const pop = loader.item
        pop.reportTimeout = 500
        // The slide-in done, where the pointer can reach it.
        tryCompare(findChild(pop, "headerBar"), "y", 0)
        waitForRendering(main.contentItem)
        return pop
    }

    function part(pop, name) {
        const found = findChild(pop, name)
        verify(found, name)
        return found
    }

    function reports() {
        return EventServiceRig.requests().filter(request => request.target === reportPath)
    }

    function rate(pop, index) {
        mouseClick(part(pop, "rateEmojiButton" + index))
    }

    function test_requestsThatAreDropped_data() {
        return [
            { tag: "don't show again", dontShow: true, opens: false },
            { tag: "window dimmed", overlay: true, opens: false },
            { tag: "error dialog up", errorDialog: true, opens: false },
            { tag: "plain request", opens: true }
        ]
    }

    function test_requestsThatAreDropped(row) {
        AppController.dontShowCsat = row.dontShow === true
        main.overlay = row.overlay === true
        if (row.errorDialog)
            Harness.raiseServiceDialog("Proxy error", "No packet redirection methods available", "", "OK", false)
        ErrorInterface.displayCsat("1007", "Fortress", "image://appicon/12")
        compare(host().openCSAT, row.opens)
        if (row.opens) {
            compare(host().connectionId, "1007")
            verify(host().expanded)
        }
        main.overlay = false
        Harness.clearServiceDialogAnswers()
    }

    function test_secondRequestKeepsTheFirst() {
        open(true)
        ErrorInterface.displayCsat("2002", "Raiders", "image://appicon/14")
        compare(host().connectionId, "1007")
        compare(host().appName, "Fortress")
    }

    function test_collapseAndExpand() {
        const pop = open(false)
        compare(pop.width, 430)
        compare(part(pop, "headerBar").height, 72)
        compare(part(pop, "body").height, 0)
        compare(part(pop, "chevron").rotation, 0)
        verify(!part(pop, "bodyContent").visible)
        mouseClick(part(pop, "headerMouseArea"))
        verify(host().expanded)
        tryCompare(part(pop, "body"), "height", 283)
        tryCompare(part(pop, "chevron"), "rotation", 180)
        compare(pop.spacing, -10)
        mouseClick(part(pop, "headerMouseArea"))
        tryCompare(part(pop, "body"), "height", 0)
        verify(!part(pop, "bodyContent").visible)
    }

    function test_ratingChoice() {
        const pop = open(true)
        const group = part(pop, "evaluationButtons")
        const send = part(pop, "sendButton")
        verify(!send.enabled, "no rating yet")
        rate(pop, 2)
        verify(send.enabled)
        rate(pop, 0)
        rate(pop, 0)
        verify(part(pop, "rateEmojiButton0").checked, "clicking the chosen one keeps it")
        verify(!part(pop, "rateEmojiButton2").checked)
        compare(findChild(part(pop, "rateEmojiButton0"), "face").source,
                "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/bad_selected.png")
    }

    function test_commentLimit() {
        const pop = open(true)
        const button = part(pop, "addCommentButton")
        const field = part(pop, "feedbackText")
        const counter = part(pop, "letterCount")
        mouseClick(button)
        verify(pop.commentFieldOpen)
        tryCompare(part(pop, "body"), "height", 368)
        compare(part(pop, "commentText").text, "Remove comment")
        field.insert(0, "x".repeat(250))
        compare(field.text, "x".repeat(200), "a paste keeps what fits")
        compare(counter.text, "200/200")
        field.text = "a".repeat(150)
        field.cursorPosition = 10
        field.insert(10, "b".repeat(100))
        compare(field.length, 200)
        compare(field.text, "a".repeat(10) + "b".repeat(50) + "a".repeat(140))
        mouseClick(button)
        verify(!pop.commentFieldOpen)
        compare(field.text, "", "closing drops the text")
        tryCompare(counter, "opacity", 0)
        verify(counter.height > 0, "the counter keeps its line")
        mouseClick(button)
        compare(counter.text, "0/200")
        verify(part(pop, "innerPlaceholderText").visible)
    }

    function test_closeStoresNothing() {
        const before = reports().length
        AppController.dontShowCsat = true
        const pop = open(true)
        mouseClick(part(pop, "checkboxComponent"))
        verify(part(pop, "checkboxComponent").checked)
        mouseClick(part(pop, "closeButton"))
        verify(!host().openCSAT)
        verify(!host().active)
        compare(AppController.dontShowCsat, true)
        verify(!host().answered)
        wait(100)
        compare(reports().length, before, "nothing is sent")
    }

    function test_submitPostsOneReport() {
        const before = reports().length
        AppController.dontShowCsat = true
        const pop = open(true)
        rate(pop, 2)
        mouseClick(part(pop, "addCommentButton"))
        part(pop, "feedbackText").insert(0, "Smooth \"ride\"")
        const send = part(pop, "sendButton")
        mouseClick(send)
        verify(!send.enabled, "one report at a time")
        compare(AppController.dontShowCsat, false, "an unticked box writes false")
        mouseClick(send)
        tryCompare(host(), "openCSAT", false)
        compare(reports().length, before + 1)
        const report = reports()[reports().length - 1]
        compare(report.method, "POST")
        // Qt's request names the text's character set after the type.
        verify(report.contentType.startsWith("application/json"), report.contentType)
        compare(report.body, "{\"session\":{\"user_id\":\"4242\",\"authentication_token\":\"token-7\","
                + "\"authentication_session_id\":\"session-9\"},\"connection_id\":\"1007\",\"score\":3,"
                + "\"feedback\":\"Smooth \\\"ride\\\"\"}")
        verify(host().answered)
        compare(host().chosenRating, 3)
    }

    function test_closedCommentSendsNoFeedback() {
        const pop = open(true)
        rate(pop, 0)
        mouseClick(part(pop, "addCommentButton"))
        part(pop, "feedbackText").insert(0, "typed, then dropped")
        mouseClick(part(pop, "addCommentButton"))
        mouseClick(part(pop, "checkboxComponent"))
        mouseClick(part(pop, "sendButton"))
        tryCompare(host(), "openCSAT", false)
        const report = JSON.parse(reports()[reports().length - 1].body)
        compare(report.feedback, "")
        compare(report.score, 1)
        compare(AppController.dontShowCsat, true)
        compare(host().chosenRating, 1)
    }

    function test_failuresKeepThePopOver_data() {
        return [
            { tag: "500", setup: () => EventServiceRig.reply(500) },
            { tag: "stall", setup: () => EventServiceRig.stall() },
            { tag: "refused", setup: () => { AppController.eventServiceHost = EventServiceRig.refusingAddress() } }
        ]
    }

    function test_failuresKeepThePopOver(row) {
        row.setup()
        const pop = open(true)
        rate(pop, 1)
        const send = part(pop, "sendButton")
        mouseClick(send)
        verify(!send.enabled)
        tryCompare(send, "enabled", true, 5000)
        verify(host().openCSAT, "the pop-over stays")
        verify(!host().answered)
        compare(host().chosenRating, 0)
        // A second try once the service answers.
        AppController.eventServiceHost = EventServiceRig.address
        EventServiceRig.reply(200)
        mouseClick(send)
        tryCompare(host(), "openCSAT", false)
        verify(host().answered)
        compare(host().chosenRating, 2)
    }

    function test_answerAfterCloseStillCounts() {
        EventServiceRig.replyAfter(200, 300)
        const pop = open(true)
        rate(pop, 2)
        mouseClick(part(pop, "sendButton"))
        mouseClick(part(pop, "closeButton"))
        verify(!host().active)
        verify(!host().answered)
        tryCompare(host(), "answered", true, 5000)
        compare(host().chosenRating, 3)
    }

    function test_blurGivesAFreshPopOver() {
        const pop = open(true)
        rate(pop, 2)
        main.blur = true
        verify(!host().active)
        main.blur = false
        tryVerify(() => host().item !== null)
        const fresh = host().item
        verify(!findChild(fresh, "rateEmojiButton2").checked)
        verify(host().expanded)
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

    function test_bodySwallowsClicks() {
        const pop = open(true)
        tryCompare(part(pop, "body"), "height", 283)
        const target = createTemporaryObject(clickTarget, host().parent)
        const inside = part(pop, "body").mapToItem(main.contentItem, 10, 250)
        mouseClick(main.contentItem, inside.x, inside.y)
        mouseWheel(main.contentItem, inside.x, inside.y, 0, -120)
        compare(target.clicks, 0)
        compare(target.wheels, 0)
        mouseClick(main.contentItem, 20, 20)
        compare(target.clicks, 1, "beside the pop-over the page gets the click")
        verify(host().openCSAT)
    }
}
