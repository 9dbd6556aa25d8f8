import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The route picture made of stroked paths, over the game page controller's
// fake: 0 to 4 routes of one and two relays at the factors 1 and 0.75, the
// path's segments and their live bindings, the two-relay layout that stays
// once set, the middle row with its corner lines, the relay boxes and ping
// labels, names shown literally, and the stroke of one route read back from
// the window's pixels (Xvfb).
HarnessTestCase {
    id: test
    name: "DiagramShape"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    // The item that holds the shape: its size is the path's W and H. The
    // origin lies left of it; the corner lines' covers match the fill.
    Component {
        id: holderComponent
        Rectangle {
            property alias shape: shapeItem
            x: 180
            y: 20
            width: 1000
            height: 280
            color: "#111317"
            DiagramShape {
                id: shapeItem
            }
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

    function make(model, properties) {
        const holder = createTemporaryObject(holderComponent, main.contentItem, properties || {})
        holder.shape.model = model
        waitForItemPolished(holder.shape)
        return holder
    }

    // The rows in model order.
    function rows(shape) {
        return Array.from(shape.children).filter(item => item.objectName === "repeaterItem")
                .sort((a, b) => a.index - b.index)
    }

    function segments(shape) {
        const path = child(shape, "shapePath")
        const list = []
        for (let i = 0; i < path.pathElements.length; ++i)
            list.push(path.pathElements[i])
        return list
    }

    function kind(element) {
        return String(element).replace(/^QQuick(\w+)\(.*$/, "$1")
    }

    function screenshot(state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(main.contentItem)
        verify(Harness.saveScreenshot(main.contentItem, "DiagramShape-" + state + "-" + main.resizeAspectRatio))
    }

    function init() {
        main.resizeAspectRatio = 1
        main.sidebar.state = "open"
        GamePageController.resetChoice()
        GamePageController.automaticFs = false
        GamePageController.setFsNameForTest("Frankfurt 2")
        GamePageController.setFsContinentForTest("EU")
        GamePageController.userLocation = "berlin - DE"
    }

    // Every state loads without a warning; the rows, the middle row and
    // what shows in it.
    function test_states_data() {
        const data = []
        for (const factor of [1, 0.75]) {
            for (let n = 0; n <= 4; ++n) {
                for (const two of [false, true]) {
                    if (n === 0 && two)
                        continue
                    data.push({ tag: n + " routes, " + (two ? "two relays" : "one relay") + " at " + factor,
                                factor: factor, n: n, two: two, name: n + "-" + (two ? "two" : "one") })
                }
            }
        }
        return data
    }

    function test_states(data) {
        main.resizeAspectRatio = data.factor
        const holder = make(routes(data.n, data.two))
        const shape = holder.shape
        const made = rows(shape)
        compare(made.length, data.n)
        compare(segments(shape).length, 5 * data.n)
        compare(shape.isMultiBridge, data.two)
        compare([shape.implicitWidth, shape.implicitHeight], [1600, 275])
        const middle = Math.floor(data.n / 2)
        for (const row of made) {
            const inMiddle = row.index === middle
            compare(row.positionSideBoxes, data.n % 2 === 0 ? 1.3 : 0.6)
            compare([row.width, row.height], [shape.width, 1.75 * shape.height])
            for (const name of ["rectImage", "labelInitialPoint", "rectDestiny", "rectangleSeparatorDestinyGamePicture",
                                "gamePicture", "rectMiddleLine", "leftBottomCurveLine", "leftTopCurveLine",
                                "rigthBottomCurveLine", "rigthTopCurveLine"])
                compare(child(row, name).visible, inMiddle, name + " in row " + row.index)
            verify(child(row, "rectOriginInfo").visible)
            verify(child(row, "invisibleRect").visible)
            const relays = child(row, "invisibleRect")
            fuzzyCompare(relays.height, 78 * data.factor, 1e-9)
            fuzzyCompare(relays.y + relays.height / 2, child(shape, "shapePath").startY
                         + 110 * data.factor * row.index, 1e-9)
        }
        if (data.n > 0) {
            const row = made[middle]
            fuzzyCompare(row.centerPositionSideBoxes, child(shape, "shapePath").startY + 110 * data.factor * middle
                         - 78 * data.factor * row.positionSideBoxes, 1e-9)
            fuzzyCompare(child(row, "rectDestiny").y, row.centerPositionSideBoxes, 1e-9)
            fuzzyCompare(child(row, "rectImage").y, 1.1 * row.centerPositionSideBoxes, 1e-9)
            verify(Qt.colorEqual(child(row, "rectMiddleLine").color, data.n % 2 === 0 ? "transparent" : "#313741"))
        }
        screenshot("routes-" + data.name)
    }

    // The segments of each route with the values of their bindings: W 1000,
    // H 280, s 1; then a route through two relays lengthens every line.
    function test_pathSegments_data() {
        // How each route's curves bend: +1 down, -1 up, 0 straight.
        return [
            { tag: "one route", bends: [0] },
            { tag: "two routes", bends: [1, -1] },
            { tag: "three routes", bends: [1, 0, -1] },
            { tag: "four routes", bends: [1, 1, -1, -1] }
        ]
    }

    function test_pathSegments(data) {
        const n = data.bends.length
        const holder = make(routes(n, false))
        const path = child(holder.shape, "shapePath")
        compare([path.customSize, path.startXPosition, path.startX, path.ySpacing], [20, 350, 105, 110])
        fuzzyCompare(path.startY, 280 * 0.2 / ((n + 1) * 2) - (n + 1) * 10 + 110, 1e-9)
        compare([path.isEven, path.half], [n % 2 === 0, n / 2])
        const check = (lineLength) => {
            const made = segments(holder.shape)
            let kinds = []
            for (let i = 0; i < n; ++i)
                kinds = kinds.concat(["PathLine", "PathQuad", "PathMove", "PathQuad", "PathMove"])
            compare(made.map(kind), kinds)
            for (let i = 0; i < n; ++i) {
                const bend = 0.8 * 20 * data.bends[i]
                const control = data.bends[i] === 0 ? 0 : 16
                const [line, right, move, left, back] = made.slice(5 * i, 5 * i + 5)
                const at = "route " + i
                fuzzyCompare(line.relativeX, lineLength, 1e-9, at)
                compare(line.relativeY, 0, at)
                compare([right.relativeX, right.relativeY, right.relativeControlX, right.relativeControlY],
                        [16, bend, control, 0], at)
                compare(move.x, 105, at)
                fuzzyCompare(move.relativeY, -1.03 * bend, 1e-9, at)
                compare([left.relativeX, left.relativeY, left.relativeControlX, left.relativeControlY],
                        [-20, bend, -control, 0], at)
                compare(back.x, 105, at)
                // The closing move ends on the next route's line.
                fuzzyCompare(right.relativeY + move.relativeY + left.relativeY + back.relativeY, 110, 1e-9, at)
            }
        }
        check(350 * 1.78)
        verify(!path.isMultiBridge)
        // Only the last route passes two relays: every line, the earlier
        // ones too, takes the longer length.
        const mixed = routes(n, false)
        mixed[n - 1] = route(n - 1, true)
        holder.shape.model = mixed
        verify(path.isMultiBridge)
        check(350 * 2.85)
    }

    // A resize and a new factor move the same segments; nothing is made again.
    function test_resizeKeepsSegments() {
        const holder = make(routes(3, false))
        const before = segments(holder.shape)
        holder.width = 800
        holder.height = 300
        main.resizeAspectRatio = 0.75
        const after = segments(holder.shape)
        compare(after.length, before.length)
        for (let i = 0; i < after.length; ++i)
            verify(after[i] === before[i], "segment " + i)
        const path = child(holder.shape, "shapePath")
        compare([path.customSize, path.startXPosition, path.ySpacing], [16, 280, 82.5])
        fuzzyCompare(after[0].relativeX, 280 * 1.78, 1e-9)
        compare(after[1].relativeY, 0.8 * 16)
        fuzzyCompare(after[5 + 1].relativeY + after[5 + 2].relativeY + after[5 + 3].relativeY + after[5 + 4].relativeY,
                     82.5, 1e-9)
        fuzzyCompare(path.startY, 300 * 0.2 / 8 - 40 + 82.5, 1e-9)
    }

    // Once a route passes two relays the layout stays wide, after a new
    // model too; an empty model or none draws nothing.
    function test_twoRelayLayoutStays() {
        const holder = make([route(0, false), route(1, true)])
        const shape = holder.shape
        const path = child(shape, "shapePath")
        verify(shape.isMultiBridge)
        const check = () => {
            const made = rows(shape)
            for (const row of made) {
                fuzzyCompare(child(row, "invisibleRect").width, 2 * path.startXPosition, 1e-9)
                const destination = child(row, "rectDestinyTransparent")
                fuzzyCompare(destination.x - (child(row, "rectMiddleLine").x + child(row, "rectMiddleLine").width),
                             2.7 * destination.width, 1e-9)
                const curve = child(row, "rigthBottomCurveLine")
                fuzzyCompare(destination.x + destination.width - (curve.x + curve.width), 0.123 * shape.width, 1e-9)
            }
        }
        check()
        // One row passes one relay: its band stays clear and shows one box.
        const single = rows(shape)[0]
        verify(Qt.colorEqual(child(single, "invisibleRect").color, "transparent"))
        verify(Qt.colorEqual(child(rows(shape)[1], "invisibleRect").color, "#111317"))
        verify(!child(single, "bridgeRec").visible)
        shape.model = routes(3, false)
        verify(shape.isMultiBridge)
        verify(path.isMultiBridge)
        compare(rows(shape).length, 3)
        check()
        fuzzyCompare(segments(shape)[0].relativeX, 350 * 2.85, 1e-9)
        shape.model = []
        compare(rows(shape).length, 0)
        compare(segments(shape).length, 0)
        verify(shape.isMultiBridge)
        shape.model = undefined
        compare(segments(shape).length, 0)
        compare([path.isEven, path.half], [true, 0])
    }

    // The single-relay layout's gaps, and the location label's width by
    // layout and sidebar.
    function test_layoutWidths_data() {
        return [
            { tag: "one relay, sidebar open", two: false, sidebar: "open", label: 190 },
            { tag: "one relay, sidebar closed", two: false, sidebar: "close", label: 170 },
            { tag: "two relays, sidebar open", two: true, sidebar: "open", label: 80 },
            { tag: "two relays, sidebar closed", two: true, sidebar: "close", label: 135 },
            { tag: "two relays, sidebar closed at 0.75", two: true, sidebar: "close", label: 135 * 0.75,
              factor: 0.75 }
        ]
    }

    function test_layoutWidths(data) {
        main.resizeAspectRatio = data.factor || 1
        main.sidebar.state = data.sidebar
        const holder = make(routes(1, data.two))
        const row = rows(holder.shape)[0]
        compare(child(row, "labelInitialPoint").width, data.label)
        const line = child(row, "rectMiddleLine")
        const destination = child(row, "rectDestinyTransparent")
        fuzzyCompare(line.x, 350 - 0.2 * 1600, 1e-9)
        fuzzyCompare(line.width, 0.46 * 1600, 1e-9)
        fuzzyCompare(destination.x - (line.x + line.width), (data.two ? 2.7 : 0.4) * 160, 1e-9)
        const origin = child(row, "rectOriginInfo")
        fuzzyCompare(origin.x, line.x - 0.105 * 1600, 1e-9)
        fuzzyCompare(child(row, "invisibleRect").width, (data.two ? 2 : 0.9) * 350, 1e-9)
        fuzzyCompare(child(row, "invisibleRect").x, 300, 1e-9)
    }

    // The corner lines: their height by the route count and the dots'
    // places.
    function test_cornerLines_data() {
        return [
            { tag: "one route", n: 1, height: 0, top: -3 },
            { tag: "two routes", n: 2, height: 55, top: -57 },
            { tag: "three routes", n: 3, height: 0.98 * 110, top: -3 },
            { tag: "four routes", n: 4, height: 1.5 * 110, top: -57 }
        ]
    }

    function test_cornerLines(data) {
        const holder = make(routes(data.n, false))
        const row = rows(holder.shape)[Math.floor(data.n / 2)]
        const line = child(row, "rectMiddleLine")
        for (const name of ["leftBottomCurveLine", "leftTopCurveLine", "rigthBottomCurveLine", "rigthTopCurveLine"])
            fuzzyCompare(child(row, name).height, data.height, 1e-9, name)
        const bottom = child(row, "leftBottomCurveLine")
        fuzzyCompare(bottom.y, line.y + line.height + data.top, 1e-9)
        fuzzyCompare(child(row, "leftTopCurveLine").y + data.height, bottom.y + 3, 1e-9)
        fuzzyCompare(child(row, "rigthTopCurveLine").y, child(row, "leftTopCurveLine").y, 1e-9)
        compare(child(row, "leftBottomCurveLine").width, 0.056 * 1600)
        compare(child(row, "rigthBottomCurveLine").width, 0.03 * 1600)
        // The start dot moves 20 to the right in the first row only.
        const dot = child(row, "startDot")
        compare(dot.x, row.index === 0 ? 20 : 0)
        compare(dot.y + dot.height, 9)
        const end = child(row, "endDot")
        compare(end.x + end.width, child(row, "rigthBottomCurveLine").width)
    }

    // Ping labels grow with their text; the relay boxes by factor.
    function test_relayBoxesAndPings_data() {
        return [
            { tag: "at 1", factor: 1, short: 55, long: 67.5, pingFont: 13, box: 148, badge: 20, nameFont: 14,
              regionFont: 12, middle: 60 },
            { tag: "at 0.75", factor: 0.75, short: 41.25, long: 50.625, pingFont: 12, box: 111, badge: 15,
              nameFont: 12, regionFont: 10, middle: 45 }
        ]
    }

    function test_relayBoxesAndPings(data) {
        main.resizeAspectRatio = data.factor
        const entry = route(0, true)
        entry.bsPing = "12"
        entry.fsPing = "timeout"
        const holder = make([entry])
        const row = rows(holder.shape)[0]
        const left = child(row, "pingLeftSide")
        const right = child(row, "pingRightSide")
        compare([left.width, right.width], [data.short, data.long])
        compare(child(left, "textPingLeftSide").font.pixelSize, data.pingFont)
        fuzzyCompare(left.height, 1.75 * 275 / 15, 1e-9)
        const band = child(row, "invisibleRect")
        fuzzyCompare(band.x - (left.x + left.width), 0.03 * 1600, 1e-9)
        fuzzyCompare(right.x - (band.x + band.width), 15, 1e-9)
        fuzzyCompare(left.y + left.height / 2, band.y + band.height / 2, 1e-9)
        verify(child(row, "pingLeftDot").visible)
        verify(child(row, "pingRightDot").visible)
        const first = child(row, "mainlyRec")
        const second = child(row, "bridgeRec")
        compare([first.width, second.width], [data.box, data.box])
        compare(child(first, "rectangleImageLogo").width, data.badge)
        compare(child(second, "rectangleBridgeImageLogo").width, 20)
        compare(child(first, "bsNameText").font.pixelSize, data.nameFont)
        compare(child(first, "bsRegionText").font.pixelSize, data.regionFont)
        compare(child(first, "bsRouteText").font.pixelSize, data.nameFont)
        compare([child(second, "bs2NameText").font.pixelSize, child(second, "bs2RegionText").font.pixelSize,
                 child(second, "bs2RouteText").font.pixelSize], [14, 12, 14])
        compare(child(row, "middlePing").width, data.middle)
        compare(child(row, "middlePingText").text, "7")
        verify(child(row, "pingMiddleBridge").visible)
        // The relay layout keeps 5 % of its own width on each side.
        const layout = child(row, "relayLayout")
        fuzzyCompare(layout.x, 0.05 * layout.width, 1e-9)
        fuzzyCompare(band.width - (layout.x + layout.width), 0.05 * layout.width, 1e-9)
        // One relay: the box with a gap and a dot each side, no middle ping
        // and no dots on the labels.
        holder.shape.model = [route(0, false)]
        const single = rows(holder.shape)[0]
        verify(!child(single, "pingMiddleBridge").visible)
        verify(!child(single, "bridgeRec").visible)
        verify(!child(single, "pingLeftDot").visible)
        verify(!child(single, "pingRightDot").visible)
        verify(child(single, "mainlyRecConnector").visible)
    }

    // Missing second-relay members are empty; names, regions, routes, the
    // destination and the user's location holding markup show literally.
    function test_literalTexts() {
        GamePageController.setFsNameForTest("lyon <i>2</i>")
        GamePageController.setFsContinentForTest("<b>EU</b>")
        GamePageController.userLocation = "são paulo <i>city</i> - BR"
        const holder = make([{ bsName: "dallas <b>95</b>", bsRegion: "<u>NA</u>", bsRoute: "IPv4 route",
                               bsPing: "12", fsPing: "30", bs2Name: "oregon <s>02</s>" }])
        const row = rows(holder.shape)[0]
        const texts = {
            bsNameText: "dallas <b>95</b>", bsRegionText: "<u>NA</u>", bsRouteText: "IPv4 route",
            bs2NameText: "oregon <s>02</s>", bs2RegionText: "", bs2RouteText: "", middlePingText: "",
            destinationName: "lyon <i>2</i>", destinationContinent: "<b>EU</b>",
            labelInitialPoint: "são paulo <i>city</i> - BR"
        }
        for (const name in texts) {
            const item = child(row, name)
            compare(item.text, texts[name], name)
            compare(item.textFormat, Text.PlainText, name)
        }
        for (const name of ["bsNameText", "bsRouteText", "destinationName", "labelInitialPoint"])
            compare(child(row, name).font.capitalization, Font.Capitalize, name)
        // Automatic choice: "Auto" and no continent.
        GamePageController.automaticFs = true
        compare(child(row, "destinationName").text, "Auto")
        compare(child(row, "destinationContinent").text, "")
        GamePageController.userLocation = ""
        compare(child(row, "labelInitialPoint").text, "")
        screenshot("literal")
    }

    // The logo badges' tooltip follows the pointer.
    function test_logoTooltips() {
        const holder = make([route(0, true)])
        const row = rows(holder.shape)[0]
        for (const [badge, tip] of [["rectangleImageLogo", "logoToolTip"],
                                    ["rectangleBridgeImageLogo", "bridgeLogoToolTip"]]) {
            const loader = child(row, tip + "Loader")
            verify(!loader.item)
            mouseMove(child(row, badge), 5, 5)
            tryVerify(() => loader.item && loader.item.visible)
            compare(loader.item.objectName, tip)
            compare(loader.item.title, "Corvane Server")
            mouseMove(main.contentItem, 5, 5)
            tryVerify(() => !loader.item)
        }
    }

    // One route is one straight stroke from the left curve's end to the
    // right one's, read from the window with the rows hidden.
    function test_oneRouteStroke() {
        if (Harness.platform !== "xcb")
            skip("the stroke's pixels are read under a real renderer (Xvfb run)")
        const holder = make(routes(1, false))
        for (const row of rows(holder.shape))
            row.visible = false
        waitForRendering(holder)
        const origin = holder.mapToItem(null, 0, 0)
        const x = Math.round(origin.x)
        const y = Math.round(origin.y)
        // startY = 280 × 0.2 ÷ 4 − 20 + 110 = 104; the stroke runs from
        // 105 − 20 to 105 + 623 + 16.
        const total = Harness.countColor(holder, x, y, 1000, 280, "#313741", 8)
        const band = Harness.countColor(holder, x, y + 101, 1000, 6, "#313741", 8)
        compare(total, band, "no stroke off the route's line")
        verify(band >= 2 * 650, "a stroke along the whole line: " + band)
        for (const column of [86, 104, 106, 400, 727, 729, 742])
            verify(Harness.countColor(holder, x + column, y + 101, 1, 6, "#313741", 8) >= 1, "stroke at " + column)
        for (const column of [80, 750])
            compare(Harness.countColor(holder, x + column, y + 101, 1, 6, "#313741", 8), 0, "no stroke at " + column)
        verify(Harness.saveScreenshot(main.contentItem, "DiagramShape-stroke-1"))
    }
}
