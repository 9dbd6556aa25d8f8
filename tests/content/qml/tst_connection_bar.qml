import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The connection bar and its app cards against the recent apps' fake: how
// many cards show at each factor, each rebuilt card forwarded once, the
// heading on the home page, the add card; a card's switch (signal and
// event before the warning, its answers, a refused enable leading to the
// game page), its close glyph (at once, after a fade, once only), its route
// clicks, its texts and pictures, with names shown as plain text.
HarnessTestCase {
    id: test
    name: "ConnectionBar"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias sidebar: main.sidebar
    property alias modalDisconnectionWarningDialog: main.modalDisconnectionWarningDialog

    width: 1500
    height: 900
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: barComponent
        ConnectionBar {
            width: 1300
        }
    }

    SignalSpy { id: toggledSpy; signalName: "appToggled" }
    SignalSpy { id: routesSpy; signalName: "configureRoutesClicked" }
    SignalSpy { id: optimizeSpy; signalName: "optimizeClicked" }

    function entry(id, name, enabled, routeSelection) {
        return { id: id, name: name, category: "Game", routeSelection: routeSelection === undefined ? "auto"
                                                                                                  : routeSelection,
                 icon: "image://appicon/" + id, enabled: enabled }
    }

    function recent(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(entry(100 + i, "Game " + i, i % 2 === 0))
        return list
    }

    function init() {
        main.resizeAspectRatio = 1
        main.animateFactor = false
        main.harnessCalls = []
        main.isTutorialRunning = false
        main.pagesLoader.currentPage = "ConnectionPage"
        ConnectionsRig.setApps([{ id: 12, name: "Fortress", enabled: true }, { id: 106, name: "Chat" }])
        RecentAppsController.reset()
        AppController.proxyRunning = true
        AppIconsController.cached = ["image://appicon/12", "image://appicon/106"]
    }

    function cleanup() {
        ConnectionsRig.reset()
        RecentAppsController.reset()
        AppController.clearCalls()
        AppController.proxyRunning = false
        main.modalDisconnectionWarningDialog.active = false
        main.overlay = false
    }

    function makeBar(properties) {
        const bar = createTemporaryObject(barComponent, test, properties || {})
        for (const spy of [toggledSpy, routesSpy, optimizeSpy]) {
            spy.clear()
            spy.target = bar
        }
        return bar
    }

    function cards(bar) {
        const repeater = findChild(bar, "repeaterBar")
        const list = []
        for (let i = 0; i < repeater.count; ++i)
            list.push(repeater.itemAt(i))
        return list
    }

    function part(card, name) {
        const found = findChild(card, name)
        verify(found, name)
        return found
    }

    // The arguments of a spy's `index`th signal, as an array.
    function args(spy, index) {
        return Array.prototype.slice.call(spy.signalArguments[index])
    }

    function trackCalls(event) {
        return AppController.calls.filter(call => call.name === "trackApp" && call.args[0] === event)
    }

    // (recent apps, factor) -> cards shown, optimize button
    function test_cardsShown_data() {
        return [
            { tag: "none", count: 0, factor: 1, cards: 0, optimize: true },
            { tag: "one", count: 1, factor: 1, cards: 1, optimize: false },
            { tag: "eight at full size", count: 8, factor: 1, cards: 7, optimize: false },
            { tag: "six at 0.75", count: 6, factor: 0.75, cards: 5, optimize: false }
        ]
    }

    function test_cardsShown(row) {
        main.resizeAspectRatio = row.factor
        RecentAppsController.recentApps = recent(row.count)
        const bar = makeBar()
        compare(cards(bar).length, row.cards)
        compare(part(bar, "optmizeButton").visible, row.optimize)
        compare(part(bar, "flowList").visible, !row.optimize)
        compare(part(bar, "headingRow").visible, false, "no heading on the connections page")
        if (!row.optimize) {
            const add = part(bar, "addCard")
            compare(add.width, 301)
            compare(add.height, 90)
            compare(cards(bar)[0].width, 301)
            compare(cards(bar)[0].height, 90)
            if (row.cards === 1)
                compare(add.y, cards(bar)[0].y, "one card and the add card share a line")
        }
    }

    function test_fiveCardsWhileTheFactorAnimates() {
        main.resizeAspectRatio = 0.75
        RecentAppsController.recentApps = recent(8)
        const bar = makeBar()
        compare(cards(bar).length, 5)
        main.animateFactor = true
        main.resizeAspectRatio = 1
        tryVerify(() => main.resizeAspectRatio > 0.75 && main.resizeAspectRatio < 1)
        compare(cards(bar).length, 5)
        tryCompare(main, "resizeAspectRatio", 1)
        compare(cards(bar).length, 7)
    }

    function test_eachRebuiltCardIsForwardedOnce() {
        RecentAppsController.recentApps = recent(2)
        const bar = makeBar()
        cards(bar)[0].appToggled(42, false)
        compare(toggledSpy.count, 1)
        compare(args(toggledSpy, 0), [42, false])
        cards(bar)[1].configureRoutesClicked(7)
        cards(bar)[1].optimizeClicked()
        compare(routesSpy.count, 1)
        compare(optimizeSpy.count, 1)
        RecentAppsController.recentApps = recent(3)
        for (const card of cards(bar))
            card.appToggled(card.modelData.id, true)
        compare(toggledSpy.count, 4, "each new card once")
    }

    function test_homePageHeading() {
        RecentAppsController.recentApps = recent(1)
        const bar = makeBar({ isHomePage: true })
        verify(part(bar, "headingRow").visible)
        mouseClick(part(bar, "goToConnectionsButton"))
        compare(main.harnessCalls[0].args, ["views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", null, true])
    }

    function test_optimizeButton() {
        const bar = makeBar({ isHomePage: true })
        const button = part(bar, "optmizeButton")
        verify(button.isHomePage)
        main.isTutorialRunning = true
        mouseClick(button)
        compare(optimizeSpy.count, 0)
        compare(main.harnessCalls.length, 0, "nothing while the tutorial runs")
        main.isTutorialRunning = false
        mouseClick(button)
        compare(optimizeSpy.count, 1)
        compare(main.harnessCalls[0].args, ["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null,
                                            false])
    }

    function test_addCard() {
        RecentAppsController.recentApps = recent(1)
        const bar = makeBar()
        const add = part(bar, "addCard")
        compare(add.border.color, "#242933")
        verify(part(add, "addCircle").visible && !part(add, "addRow").visible)
        mouseMove(add, 20, 20)
        tryCompare(add, "color", "#111317")
        compare(add.border.color, "#00000000")
        verify(!part(add, "addCircle").visible && part(add, "addRow").visible)
        mouseClick(add)
        compare(main.harnessCalls[0].args, ["../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null,
                                            false])
        mouseMove(test, 5, 5)
        tryCompare(add, "color", "#00000000")
    }

    // ---- One card ----

    function oneCard(item) {
        RecentAppsController.recentApps = [item]
        const bar = makeBar()
        return { bar: bar, card: cards(bar)[0] }
    }

    function clickSwitch(card) {
        const toggle = part(card, "toggleSwitchSetting")
        mouseClick(toggle, toggle.width / 2, toggle.height / 2)
        return toggle
    }

    function test_routeLine_data() {
        return [
            { tag: "auto", selection: "auto", text: "Automatic" },
            { tag: "manual", selection: "manual", text: "Manual" },
            { tag: "community", selection: "community_server", text: "Community Server" },
            { tag: "none", selection: "", text: "" },
            { tag: "unknown", selection: "elsewhere", text: "" }
        ]
    }

    function test_routeLine(row) {
        const parts = oneCard(entry(12, "Fortress", true, row.selection))
        compare(part(parts.card, "routeText").text, row.text)
    }

    function test_missingFields() {
        const parts = oneCard({ id: 12 })
        compare(part(parts.card, "appNameText").text, "")
        compare(part(parts.card, "gameImage").iconSource, "")
        verify(!part(parts.card, "toggleSwitchSetting").checked)
        compare(part(parts.card, "routeText").text, "")
    }

    function test_nameIsPlainText() {
        const parts = oneCard(entry(12, "<b>Fortress</b> & Co", true))
        const name = part(parts.card, "appNameText")
        compare(name.text, "<b>Fortress</b> & Co")
        compare(name.textFormat, Text.PlainText)
        mouseMove(part(parts.card, "appIconMouseArea"), 10, 10)
        tryVerify(() => findChild(parts.card, "iconToolTip"))
        compare(part(parts.card, "iconToolTip").title, "<span>&lt;b&gt;Fortress&lt;/b&gt; &amp; Co</span>")
    }

    function test_longNameEndsWithAnEllipsis() {
        const parts = oneCard(entry(12, "The Extraordinarily Long Name Of A Game That Never Ends Anywhere", true))
        const name = part(parts.card, "appNameText")
        compare(name.lineCount, 2)
        verify(name.truncated)
    }

    // A new list while the bar is shown makes its cards again: in each, the
    // left block keeps its share of the card, and the icon, the texts and
    // the switch stay inside it, the texts clear of the switch and of each
    // other, at both factors.
    function test_cardsLaidOutWhenTheListChangesWhileShown_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_cardsLaidOutWhenTheListChangesWhileShown(row) {
        main.resizeAspectRatio = row.factor
        RecentAppsController.recentApps = recent(2)
        const bar = makeBar()
        waitForRendering(bar)
        RecentAppsController.recentApps = [
            entry(12, "The Extraordinarily Long Name Of A Game That Never Ends Anywhere", true, "community_server"),
            entry(106, "Chat", false, "manual"),
            entry(107, "Arena", true, "auto")
        ]
        tryVerify(() => cards(bar).length === 3 && cards(bar).every(card => card && card.appId !== 100))
        for (const card of cards(bar)) {
            waitForItemPolished(part(card, "textColumn"))
            waitForRendering(card)
            const inCard = item => {
                const at = item.mapToItem(card, 0, 0)
                return { left: at.x, top: at.y, right: at.x + item.width, bottom: at.y + item.height }
            }
            fuzzyCompare(part(card, "leftBlock").width, 0.73 * card.width, 0.5, card.appName)
            const toggle = inCard(part(card, "toggleSwitchSetting"))
            const name = inCard(part(card, "appNameText"))
            const route = inCard(part(card, "routeText"))
            const boxes = { icon: inCard(part(card, "iconContainer")), name: name, route: route, toggle: toggle }
            for (const key in boxes) {
                const b = boxes[key]
                verify(b.left >= 0 && b.top >= 0 && b.right <= card.width && b.bottom <= card.height,
                       card.appName + ": " + key + " inside the card: " + JSON.stringify(b))
            }
            verify(name.right <= toggle.left && route.right <= toggle.left, card.appName + ": texts clear of the switch "
                   + JSON.stringify([name, route, toggle]))
            verify(route.top >= name.bottom, card.appName + ": the route under the name")
            compare(card.width - toggle.right, 24, card.appName + ": the switch's margin")
        }
    }

    function test_discordBackground_data() {
        return [
            { tag: "app 106", id: 106, shown: true },
            { tag: "other app", id: 12, shown: false }
        ]
    }

    function test_discordBackground(row) {
        const parts = oneCard(entry(row.id, "Chat", true))
        const loader = part(parts.card, "discordBackground")
        compare(loader.active, row.shown)
        if (!row.shown)
            return
        const base = "qrc:/qt/qml/corvane/content/assets/images/"
        compare(loader.item.source, base + "connectionsDiscordBackground.png")
        mouseMove(part(parts.card, "toggleSwitchSetting"), 2, 2)
        compare(loader.item.source, base + "connectionsDiscordBackground.png", "not over the switch")
        mouseMove(part(parts.card, "externalMouseArea"), 100, 10)
        tryCompare(loader.item, "source", base + "connectionsDiscordBackgroundHovered.png")
        compare(parts.card.color, "#191d24")
        mouseMove(part(parts.card, "closeButton"), 2, 2)
        tryCompare(loader.item, "source", base + "connectionsDiscordBackground.png")
    }

    function test_switchOffWithoutConnections() {
        const parts = oneCard(entry(12, "Fortress", true))
        clickSwitch(parts.card)
        compare(toggledSpy.count, 1)
        compare(args(toggledSpy, 0), [12, false])
        const events = trackCalls("app_enabled")
        compare(events.length, 1)
        compare(events[0].args[1], 12)
        compare(events[0].args[2], { enabled: false, page: "connections" })
        compare(RecentAppsController.callCount("setAppEnabled", [12, false]), 1)
        compare(RecentAppsController.callCount("setAppEnabled", [12, true]), 0, "nothing enables it again")
        verify(!main.modalDisconnectionWarningDialog.active)
        const rebuilt = cards(parts.bar)[0]
        verify(rebuilt !== parts.card)
        verify(!part(rebuilt, "toggleSwitchSetting").checked, "the new card shows the switch off")
    }

    function test_switchOffWithConnectionsAsksFirst_data() {
        return [
            { tag: "yes", answer: "leftButton", disables: 1 },
            { tag: "no", answer: "rightButton", disables: 0 }
        ]
    }

    function test_switchOffWithConnectionsAsksFirst(row) {
        ConnectionsRig.openConnection(12)
        const parts = oneCard(entry(12, "Fortress", true))
        const toggle = clickSwitch(parts.card)
        const warning = main.modalDisconnectionWarningDialog
        verify(warning.active)
        tryCompare(warning.item, "opened", true)
        compare(toggledSpy.count, 1, "the signal goes out before the answer")
        compare(trackCalls("app_enabled").length, 1, "and so does the event")
        verify(toggle.checked, "the switch shows on while the user decides")
        compare(RecentAppsController.callCount("setAppEnabled", [12, false]), 0)
        mouseClick(findChild(warning.item.footer, row.answer))
        tryCompare(warning, "active", false)
        compare(RecentAppsController.callCount("setAppEnabled", [12, false]), row.disables)
        compare(toggledSpy.count, 1)
        compare(trackCalls("app_enabled").length, 1, "nothing more is sent")
        if (row.disables === 0)
            verify(part(cards(parts.bar)[0], "toggleSwitchSetting").checked)
    }

    function test_refusedEnableOpensTheGamePage() {
        RecentAppsController.enableAnswers = { "12": false }
        const parts = oneCard(entry(12, "Fortress", false))
        const toggle = clickSwitch(parts.card)
        compare(toggledSpy.count, 1)
        compare(args(toggledSpy, 0), [12, true])
        compare(RecentAppsController.callCount("setAppEnabled", [12, true]), 1)
        verify(!toggle.checked, "the switch goes back off")
        const navigations = main.harnessCalls.filter(call => call.name === "navigate")
        compare(navigations.length, 1)
        compare(navigations[0].args, ["../content/views/GamePage/GamePage.qml", "GamePage",
                                      { appId: 12, gameName: "Fortress", gameIcon: "image://appicon/12",
                                        category: "Game" }, false])
    }

    function test_enableWaitingForItsPing() {
        RecentAppsController.heldBack = [12]
        const parts = oneCard(entry(12, "Fortress", false))
        clickSwitch(parts.card)
        compare(RecentAppsController.callCount("setAppEnabled", [12, true]), 1)
        verify(!part(cards(parts.bar)[0], "toggleSwitchSetting").checked, "the new card shows it off until then")
        compare(main.harnessCalls.filter(call => call.name === "navigate").length, 0)
    }

    function test_switchNeedsTheProxy() {
        AppController.proxyRunning = false
        const parts = oneCard(entry(12, "Fortress", true))
        const toggle = clickSwitch(parts.card)
        verify(!toggle.enabled)
        verify(toggle.checked)
        compare(toggledSpy.count, 0)
        compare(RecentAppsController.calls.length, 0)
        mouseClick(part(parts.card, "appIconMouseArea"))
        compare(routesSpy.count, 1, "the icon still works")
    }

    function test_closeEnabledAppAtOnce() {
        const parts = oneCard(entry(12, "Fortress", true))
        mouseClick(part(parts.card, "closeButton"))
        compare(RecentAppsController.callCount("setAppEnabled", [12, false]), 1)
        compare(RecentAppsController.callCount("removeApp", [12]), 1)
        verify(!parts.card.visible, "hidden at once")
        compare(trackCalls("home_recentapp_deleteapp").map(call => call.args[1]), [12])
    }

    function test_closeDisabledAppFadesOnce() {
        const parts = oneCard(entry(12, "Fortress", false))
        const card = parts.card
        mouseClick(part(card, "closeButton"))
        verify(part(card, "exitAnim").running)
        compare(RecentAppsController.callCount("removeApp"), 0, "not before the fade")
        tryVerify(() => card.opacity < 1)
        mouseClick(part(card, "closeButton"))
        compare(trackCalls("home_recentapp_deleteapp").length, 2, "each click reports")
        verify(part(card, "exitAnim").running, "the fade goes on")
        tryVerify(() => card.opacity === 0 && card.scale < 1, 2000, "faded, then shrinking")
        compare(RecentAppsController.callCount("removeApp"), 0)
        tryVerify(() => RecentAppsController.callCount("removeApp", [12]) === 1, 2000)
        wait(100)
        compare(RecentAppsController.callCount("removeApp"), 1, "removed once")
        compare(cards(parts.bar).length, 0)
    }

    function test_closeWithConnectionsAsksFirst_data() {
        return [
            { tag: "yes", answer: "leftButton", removals: 1 },
            { tag: "no", answer: "rightButton", removals: 0 }
        ]
    }

    function test_closeWithConnectionsAsksFirst(row) {
        ConnectionsRig.openConnection(12)
        const parts = oneCard(entry(12, "Fortress", true))
        mouseClick(part(parts.card, "closeButton"))
        const warning = main.modalDisconnectionWarningDialog
        verify(warning.active)
        tryCompare(warning.item, "opened", true)
        compare(RecentAppsController.calls.length, 0)
        mouseClick(findChild(warning.item.footer, row.answer))
        tryCompare(warning, "active", false)
        compare(RecentAppsController.callCount("removeApp", [12]), row.removals)
        compare(trackCalls("home_recentapp_deleteapp").length, row.removals)
    }

    // The game page's category is text: an app without one gives it empty.
    function test_routeClicks_data() {
        return [
            { tag: "icon", area: "appIconMouseArea", category: "Game", given: "Game" },
            { tag: "name", area: "externalMouseArea", category: "Game", given: "Game" },
            { tag: "other category", area: "externalMouseArea", category: "Shooter", given: "Shooter" },
            { tag: "no category", area: "externalMouseArea", category: undefined, given: "" }
        ]
    }

    function test_routeClicks(row) {
        const app = entry(12, "Fortress", true)
        app.category = row.category
        const parts = oneCard(app)
        mouseClick(part(parts.card, row.area), 30, 30)
        compare(routesSpy.count, 1)
        compare(args(routesSpy, 0), [12])
        compare(main.harnessCalls.filter(call => call.name === "navigate")[0].args,
                ["../content/views/GamePage/GamePage.qml", "GamePage",
                 { appId: 12, gameName: "Fortress", gameIcon: "image://appicon/12", category: row.given }, false])
    }

    function test_iconTooltip() {
        const parts = oneCard(entry(12, "Fortress", true))
        verify(!findChild(parts.card, "iconToolTip"), "no tooltip before the pointer comes")
        mouseMove(part(parts.card, "appIconMouseArea"), 10, 10)
        tryVerify(() => findChild(parts.card, "iconToolTip"))
        const tip = part(parts.card, "iconToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, "<span>Fortress</span>")
        mouseMove(parts.card, 200, 80)
        tryVerify(() => !findChild(parts.card, "iconToolTip"), 2000, "the tooltip goes with the pointer")
    }
}
