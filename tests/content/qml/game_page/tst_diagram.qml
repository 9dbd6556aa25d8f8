import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The route diagram over the game page controller's fake: the diagram with
// 0 to 4 routes of one and two relays, the destination's rules, the route
// rows, server boxes and ping labels, and the diagram page's header,
// interface box and estimated-ping box, at the diagram's factors 1 and
// 0.85 (screenshots under Xvfb).
HarnessTestCase {
    id: test
    name: "Diagram"

    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias resizeAspectRatioDiagram: main.resizeAspectRatioDiagram

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    // The game page as the diagram page reads it.
    Item {
        id: gamePageItem
        property bool isAutoSelection: GamePageController.automaticFs
    }

    Component {
        id: diagramComponent
        Diagram {
            x: 200
            y: 50
            width: 700
        }
    }

    Component {
        id: pageComponent
        DiagramPage {
            width: 1200
        }
    }

    Component {
        id: routeComponent
        RouteComponent {
            width: 600
            y: 100
        }
    }

    Component {
        id: serverComponent
        ServerComponent {
            x: 50
            y: 50
        }
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function route(i, two) {
        const r = { bsName: "relay-" + i, bsRoute: "IPv4 route", bsPing: String(10 + i), fsPing: String(40 + i),
                    bsRegion: "EU" }
        if (two)
            Object.assign(r, { bs2Name: "second-" + i, bs2Route: "IPv6 route", bs2Ping: "7", bs2Region: "NA" })
        return r
    }

    function routes(count, two) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(route(i, two))
        return list
    }

    function rows(diagram) {
        const repeater = child(diagram, "repeaterRoutes")
        const made = []
        for (let i = 0; i < repeater.count; ++i)
            made.push(repeater.itemAt(i))
        return made
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(main.contentItem, "Diagram-" + state + "-" + main.resizeAspectRatioDiagram))
    }

    function init() {
        main.resizeAspectRatioDiagram = 1
        main.isTutorialRunning = false
        main.isToastAutoHideVisible = true
        main.toastCalls = []
        GamePageController.resetChoice()
        GamePageController.regionSelectionAvailable = false
        GamePageController.availableFsRegions = [{ id: 7, name: "Europe <b>West</b>", continent: "EU" }]
        GamePageController.setFsNameForTest("")
        GamePageController.setFsContinentForTest("")
        GamePageController.routes = []
        GamePageController.userLocation = "são paulo <i>city</i>"
        GamePageController.lastEstimatedPing = 0
        GamePageController.networkInterfaceListIndex = 0
        GamePageController.updateRoutesPingAnswer = true
        MultiInternetController.enableMultiInternet = false
        MultiInternetController.setGamePageInterfaces([])
        GamePageController.clearCalls()
    }

    // Rows, frame and line colours for 0 to 4 routes of one or two relays.
    function test_diagramRoutes_data() {
        const data = []
        const frames = { 0: 0, 1: 0, 2: 118.8, 3: 214.5, 4: 440 * 0.76 }
        for (const factor of [1, 0.85]) {
            for (let n = 0; n <= 4; ++n) {
                for (const two of [false, true]) {
                    data.push({ tag: n + " routes, " + (two ? "two relays" : "one relay") + " at " + factor,
                                factor: factor, n: n, two: two, frame: frames[n] * factor,
                                name: n + "-" + (two ? "two" : "one") })
                }
            }
        }
        return data
    }

    function test_diagramRoutes(data) {
        main.resizeAspectRatioDiagram = data.factor
        const diagram = createTemporaryObject(diagramComponent, main.contentItem,
                                              { model: routes(data.n, data.two), height: 150 + 70 * data.n })
        const made = rows(diagram)
        compare(made.length, data.n)
        compare(child(diagram, "routesColumnLayout").height, data.n * 110 * data.factor)
        const frame = child(diagram, "borderRect")
        compare(frame.visible, data.n > 1)
        if (data.n > 1)
            fuzzyCompare(frame.height, data.frame, 1e-9)
        for (let i = 0; i < made.length; ++i) {
            const inner = i > 0 && i < made.length - 1
            verify(Qt.colorEqual(made[i].color, inner ? "#313741" : "transparent"), "line " + i)
            compare(made[i].isMultiBridge, data.two)
            compare(child(made[i], "serverBridgeLoader").active, data.two)
            compare(child(made[i], "pingMiddleBridgeLoader").active, data.two)
        }
        const destination = child(diagram, "destination")
        compare([destination.width, destination.height], [144 * data.factor, 78 * data.factor])
        compare(child(diagram, "rectServerCircle").width, 10 * data.factor)
        compare(child(diagram, "avatar").width, 70 * data.factor)
        screenshot(diagram, "routes-" + data.name)
    }

    // A second relay only with a non-empty bs2Name; missing members are
    // empty texts.
    function test_routeMembers() {
        const diagram = createTemporaryObject(diagramComponent, main.contentItem, {
            height: 300,
            model: [{ bsName: "a", bsRoute: "r", bsPing: "1", fsPing: "2", bs2Ping: "9", bs2Route: "x" },
                    { bsName: "b", bsRoute: "r", bsPing: "1", fsPing: "2", bs2Name: "" }]
        })
        const made = rows(diagram)
        for (const row of made) {
            verify(!row.isMultiBridge)
            compare(row.bsRegion, "")
        }
        compare(made[0].bs2Ping, "9")
    }

    // The destination: region, automatic or manual server; names literal.
    function test_destination_data() {
        return [
            { tag: "region known", regionSelection: true, region: 7, automatic: true,
              name: "Europe <b>West</b>", continent: "EU" },
            { tag: "region unknown", regionSelection: true, region: 9, automatic: true, name: "", continent: "" },
            { tag: "region selection, no region, automatic", regionSelection: true, region: 0, automatic: true,
              name: "Auto", continent: "" },
            { tag: "manual", regionSelection: false, region: 7, automatic: false, fsName: "Lyon <i>2</i>",
              fsContinent: "EU", name: "Lyon <i>2</i>", continent: "EU" }
        ]
    }

    function test_destination(data) {
        GamePageController.regionSelectionAvailable = data.regionSelection
        GamePageController.autoFsRegion = data.region
        GamePageController.automaticFs = data.automatic
        GamePageController.setFsNameForTest(data.fsName || "")
        GamePageController.setFsContinentForTest(data.fsContinent || "")
        const diagram = createTemporaryObject(diagramComponent, main.contentItem, { height: 150, model: [] })
        const destination = child(diagram, "destination")
        compare(destination.bsName, data.name)
        compare(destination.bsRegion, data.continent)
        compare(destination.bsRoute, "Destination")
        compare(child(destination, "bsNameText").textFormat, Text.PlainText)
        const location = child(diagram, "userLocation")
        compare(location.text, "são paulo <i>city</i>")
        compare(location.textFormat, Text.PlainText)
        compare(location.font.capitalization, Font.Capitalize)
    }

    // Label widths follow the final hop's length alone; one relay centres
    // its box, two sit 30 × s from the middle label.
    function test_routeRow_data() {
        return [
            { tag: "one relay, 7 characters", fsPing: "timeout", two: false, factor: 1, width: 50 },
            { tag: "one relay, 8 characters", fsPing: "Automata", two: false, factor: 1, width: 70 },
            { tag: "two relays at 0.85", fsPing: "12", two: true, factor: 0.85, width: 42.5 },
            { tag: "two relays, long", fsPing: "Automatic", two: true, factor: 1, width: 70 }
        ]
    }

    function test_routeRow(data) {
        main.resizeAspectRatioDiagram = data.factor
        const s = data.factor
        const row = createTemporaryObject(routeComponent, main.contentItem, {
            isMultiBridge: data.two, bsPing: "1", fsPing: data.fsPing, bs2Ping: "2", bsName: "a", bs2Name: "b"
        })
        const left = child(row, "pingLeftSide")
        const right = child(row, "pingRightSide")
        const box = child(row, "serverComponent")
        compare(left.width, data.width)
        compare(right.width, data.width)
        compare(left.height, 28)
        fuzzyCompare(box.width, 148 * s, 1e-9)
        fuzzyCompare(box.height, 78 * s, 1e-9)
        if (!data.two) {
            compare(box.x + box.width / 2, row.width / 2)
            fuzzyCompare(box.x - (left.x + left.width), 0.13 * row.width, 1e-6)
            fuzzyCompare(right.x - (box.x + box.width), 0.13 * row.width, 1e-6)
        } else {
            const middle = child(row, "pingMiddleBridgeLoader")
            const second = child(row, "serverBridgeLoader")
            fuzzyCompare(middle.x + middle.width / 2, row.width / 2, 1)
            fuzzyCompare(middle.x - (box.x + box.width), 30 * s, 1e-6)
            fuzzyCompare(second.x - (middle.x + middle.width), 30 * s, 1e-6)
            fuzzyCompare(right.x - (second.x + second.width), 30 * s, 1e-6)
            fuzzyCompare(box.x - (left.x + left.width), 30 * s, 1e-6)
            // Back to one relay: the middle label and the second box go.
            row.isMultiBridge = false
            verify(!middle.item)
            verify(!second.item)
            fuzzyCompare(box.x + box.width / 2, row.width / 2, 1)
        }
    }

    function test_pingSuffix_data() {
        return [
            { tag: "manual", automatic: false, ping: "36", text: "36 ms" },
            { tag: "timeout", automatic: false, ping: "timeout", text: "timeout ms" },
            { tag: "empty", automatic: false, ping: "", text: " ms" },
            { tag: "automatic", automatic: true, ping: "Auto", text: "Auto" }
        ]
    }

    function test_pingSuffix(data) {
        GamePageController.automaticFs = data.automatic
        const row = createTemporaryObject(routeComponent, main.contentItem, { fsPing: data.ping })
        const label = child(child(row, "pingRightSide"), "pingLabel")
        compare(label.text, data.text)
        GamePageController.automaticFs = !data.automatic
        verify(label.text !== data.text || data.ping === "")
    }

    // Server box: region tag, tooltips only on shortened texts, escaped;
    // the logo or a glyph.
    function test_serverBox_data() {
        return [
            { tag: "short texts", name: "dallas", region: "NA", route: "ipv4 route", tag2: "NA", nameTip: false,
              regionTip: false },
            { tag: "long region", name: "dallas", region: "North <b>America</b>", route: "r", tag2: "No",
              nameTip: false, regionTip: true },
            { tag: "long name", name: "a <b>very</b> long relay server name indeed", region: "", route: "r",
              tag2: "", nameTip: true, regionTip: false }
        ]
    }

    function test_serverBox(data) {
        const box = createTemporaryObject(serverComponent, main.contentItem,
                                          { bsName: data.name, bsRegion: data.region, bsRoute: data.route })
        waitForItemPolished(box)
        const name = child(box, "bsNameText")
        const region = child(box, "bsRegionText")
        compare(region.text, data.tag2)
        compare(name.text, data.name)
        compare(name.truncated, data.nameTip)
        // A tooltip is made only while it shows.
        const shown = (name) => {
            const loader = child(box, name + "Loader")
            return loader.item && loader.item.visible ? loader.item : null
        }
        mouseMove(name, 5, name.height / 2)
        tryCompare(child(box, "nameToolTipLoader"), "active", data.nameTip)
        if (data.nameTip) {
            tryVerify(() => shown("nameToolTip"))
            compare(shown("nameToolTip").title, Scripts.escapeText(data.name))
        }
        mouseMove(region, 2, region.height / 2)
        tryCompare(child(box, "regionToolTipLoader"), "active", data.regionTip)
        verify(!child(box, "nameToolTipLoader").active)
        if (data.regionTip) {
            tryVerify(() => shown("regionToolTip"))
            compare(shown("regionToolTip").title, Scripts.escapeText(data.region))
        }
        verify(child(box, "logoLoader").active)
        verify(!child(box, "glyphLoader").active)
        box.icon = "\uf0ac"
        verify(!child(box, "logoLoader").active)
        verify(child(box, "glyphLoader").active)
    }

    // Long texts that come while the box is shown take only the room the
    // region tag and the glyph or the logo leave: each keeps its size.
    function test_serverBoxLateTexts_data() {
        return [
            { tag: "glyph at 1", factor: 1, icon: "\uf0ac" },
            { tag: "logo at 1", factor: 1, icon: "" },
            { tag: "glyph at 0.85", factor: 0.85, icon: "\uf0ac" },
            { tag: "logo at 0.85", factor: 0.85, icon: "" }
        ]
    }

    function test_serverBoxLateTexts(data) {
        main.resizeAspectRatioDiagram = data.factor
        const box = createTemporaryObject(serverComponent, main.contentItem,
                                          { bsName: "dallas", bsRegion: "NA", bsRoute: "ipv4 route", icon: data.icon })
        waitForRendering(box)
        box.bsName = "a relay server with a name far longer than its box"
        box.bsRoute = "a route kind with a text far longer than its band"
        const name = child(box, "bsNameText")
        const route = child(box, "bsRouteText")
        tryVerify(() => name.truncated && route.truncated)
        waitForRendering(box)
        const inBox = item => {
            const at = item.mapToItem(box, 0, 0)
            return { left: at.x, right: at.x + item.width }
        }
        const region = child(box, "bsRegionText")
        fuzzyCompare(region.width, box.width / 6, 0.5, "the region tag keeps its sixth")
        const end = data.icon === "" ? child(box, "logoLoader") : child(box, "glyphLoader")
        if (data.icon === "") {
            compare(end.width, Math.max(15 * data.factor, 13), "the logo keeps its square")
            compare(end.height, end.width)
        } else {
            fuzzyCompare(end.width, (box.width - 4) / 6, 0.5, "the glyph keeps its sixth of the band")
        }
        verify(inBox(name).right <= inBox(region).left, "the name ends before the tag")
        verify(inBox(route).right <= inBox(end).left, "the route text ends before the logo or glyph")
        verify(inBox(region).right <= box.width && inBox(end).right <= box.width, "inside the box")
    }

    // A location that comes while the diagram is shown wraps at the
    // avatar's width: the user's column keeps its width and its place.
    function test_lateUserLocation_data() {
        return [{ tag: "at 1", factor: 1 }, { tag: "at 0.85", factor: 0.85 }]
    }

    function test_lateUserLocation(data) {
        main.resizeAspectRatioDiagram = data.factor
        GamePageController.userLocation = ""
        const diagram = createTemporaryObject(diagramComponent, main.contentItem, { height: 300, model: routes(1) })
        waitForRendering(diagram)
        GamePageController.userLocation = "São José dos Campos do Norte Grande - BR"
        const location = child(diagram, "userLocation")
        const column = child(diagram, "userColumn")
        tryVerify(() => location.lineCount > 1)
        waitForRendering(diagram)
        // The layout puts its items on whole pixels.
        fuzzyCompare(location.width, 70 * data.factor, 0.5)
        fuzzyCompare(column.width, 70 * data.factor, 0.5)
        fuzzyCompare(column.x + column.width, -10 * data.factor, 0.5, "10 × s left of the diagram")
    }

    function test_refresh_data() {
        return [
            { tag: "taken", answer: true, text: "Diagram updated successfully.", severity: "success" },
            { tag: "refused", answer: false, text: "Diagram updated failed. Try again", severity: "error" }
        ]
    }

    function test_refresh(data) {
        GamePageController.updateRoutesPingAnswer = data.answer
        const page = createTemporaryObject(pageComponent, main.contentItem)
        child(page, "updateDiagramButton").clicked()
        compare(GamePageController.callCount("updateRoutesPing"), 1)
        compare(main.isToastAutoHideVisible, false)
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar],
                [data.text, data.severity, 5, true])
    }

    // The interface row and box, and the estimated-ping box's title.
    function test_interfaces_data() {
        return [
            { tag: "multi internet off", on: false, automatic: false, names: ["All", "eth0", "wlan0"],
              row: false, title: "Estimated ping" },
            { tag: "automatic choice", on: true, automatic: true, names: ["All", "eth0", "wlan0"], row: false },
            { tag: "one interface", on: true, automatic: false, names: ["All", "eth0"], row: true, enabled: false,
              text: "eth0", title: "Estimated ping (eth0)" },
            { tag: "two interfaces", on: true, automatic: false, names: ["All", "eth0", "wlan<b>0</b>"], row: true,
              enabled: true, text: "All", title: "Estimated ping (All)" }
        ]
    }

    function test_interfaces(data) {
        main.resizeAspectRatioDiagram = 0.85
        MultiInternetController.setGamePageInterfaces(data.names)
        MultiInternetController.enableMultiInternet = data.on
        GamePageController.automaticFs = data.automatic
        GamePageController.lastEstimatedPing = 36
        const page = createTemporaryObject(pageComponent, main.contentItem, { y: 20 })
        compare(child(page, "interfaceRow").visible, data.row)
        compare(child(page, "estimatedPingBox").visible, !data.automatic)
        compare(child(page, "estimatedPingValue").text, "36")
        if (data.title)
            compare(child(page, "estimatedPingLabel").text, data.title)
        if (!data.row)
            return
        const box = child(page, "comboBoxNetworkInterface")
        compare(box.enabled, data.enabled)
        compare(child(box, "interfaceText").text, data.text)
        if (data.enabled) {
            mouseClick(box)
            const popup = box.popup
            tryCompare(popup, "opened", true)
            fuzzyCompare(popup.height, 48 * 0.85 * 3, 1e-9)
            screenshot(page, "interfaces-open")
            const list = popup.contentItem
            tryVerify(() => list.itemAtIndex(2) !== null)
            mouseClick(list.itemAtIndex(2))
            compare(GamePageController.lastArgs("networkInterfaceListIndex"), [2])
        }
    }

    function test_estimatedPing() {
        GamePageController.automaticFs = false
        const page = createTemporaryObject(pageComponent, main.contentItem)
        const box = child(page, "estimatedPingBox")
        verify(!box.visible)
        compare(child(page, "estimatedPingValue").text, "-")
        GamePageController.lastEstimatedPing = 52
        verify(box.visible)
        compare(child(page, "estimatedPingValue").text, "52")
        GamePageController.automaticFs = true
        verify(!box.visible)
    }

    // The tutorial shows two sample routes; its end brings the controller's back.
    function test_tutorialSample() {
        GamePageController.routes = routes(3, false)
        main.isTutorialRunning = true
        const page = createTemporaryObject(pageComponent, main.contentItem, { y: 20 })
        const diagram = child(page, "diagramRect")
        compare(diagram.height, 290)
        compare(rows(diagram)[0].bs2Name, "Oregon02")
        compare(rows(diagram)[1].isMultiBridge, false)
        screenshot(page, "tutorial")
        main.isTutorialRunning = false
        compare(diagram.height, 360)
        compare(page.implicitHeight, child(page, "rowLayoutDiagramHeader").height + 360)
        compare(diagram.x, 150)
    }
}
