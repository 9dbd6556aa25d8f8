import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The advanced configuration pop-up and its route count selectors over the
// game page controller's fake: the rows each app shows, the pairing rule
// as the ordered writes the controller receives, the single-route warning,
// the selectors at their bounds and the sizes at both factors.
HarnessTestCase {
    id: test
    name: "AdvancedConfiguration"

    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    // What the pop-up's owner provides.
    MouseArea {
        id: mouseAreaAdvConfig
        width: 10
        height: 10
    }

    SignalSpy {
        id: ownerSpy
        target: mouseAreaAdvConfig
        signalName: "enabledChanged"
    }

    Timer {
        id: resetPreventionTimer
        interval: 50
        onTriggered: mouseAreaAdvConfig.enabled = true
    }

    Component {
        id: popupComponent
        AdvancedConfigurationPopUp {
            x: 300
            y: 100
        }
    }

    Component {
        id: selectorComponent
        ComboboxRoutes {
            minRoutes: 1
            maxRoutes: 3
        }
    }

    property var writes: []
    property bool logging: false

    Connections {
        target: GamePageController
        enabled: test.logging
        function onCalled(name, args) {
            test.writes.push(name + "=" + args[0])
        }
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function valueOr(value, fallback) {
        return value === undefined ? fallback : value
    }

    function makePopup(spec) {
        GamePageController.supportsTcp = valueOr(spec.tcp, true)
        GamePageController.supportsUdp = valueOr(spec.udp, true)
        GamePageController.routesConfigurable = valueOr(spec.configurable, true)
        GamePageController.numTcpRoutesForUdp = valueOr(spec.tcpForUdp, 0)
        GamePageController.numUdpRoutesForUdp = valueOr(spec.udpForUdp, 2)
        GamePageController.numTcpRoutesForTcp = valueOr(spec.tcpForTcp, 2)
        GamePageController.numUdpRoutesForTcp = valueOr(spec.udpForTcp, 0)
        GamePageController.ipv6RoutesAvailable = valueOr(spec.ipv6, false)
        GamePageController.downloadFromCorvaneCDNisAvailable = valueOr(spec.cdn, false)
        GamePageController.gameServers = valueOr(spec.gameServers, [])
        GamePageController.useSpecificGameServer = valueOr(spec.specific, false)
        GamePageController.selectedGameServerIndex = 0
        GamePageController.preferLocalRoutes = false
        GamePageController.preferIPv6Routes = false
        const popup = createTemporaryObject(popupComponent, main.contentItem)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        GamePageController.clearCalls()
        test.writes = []
        test.logging = true
        return popup
    }

    // The option rows made by the Repeater, by the property each shows.
    function optionRow(popup, propName) {
        const repeater = child(popup, "optionRepeater")
        for (let i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i).modelData.propName === propName)
                return repeater.itemAt(i)
        }
        verify(false, propName)
    }

    function init() {
        main.resizeAspectRatio = 1
        mouseAreaAdvConfig.enabled = true
        test.logging = false
        test.writes = []
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(main.contentItem)
        verify(Harness.saveScreenshot(main.contentItem, "AdvancedConfiguration-" + state + "-" + main.resizeAspectRatio))
    }

    // Which rows show for an app.
    function test_sections_data() {
        const rows = [
            { tag: "everything", spec: { ipv6: true, cdn: true, gameServers: ["EU (eu.example)", "NA (na.example)"] },
              ipv6: true, cdn: true, server: true, udp: true, tcp: true },
            { tag: "minimal", spec: { configurable: false }, ipv6: false, cdn: false, server: false, udp: false,
              tcp: false },
            { tag: "udp only", spec: { tcp: false }, ipv6: false, cdn: false, server: false, udp: true, tcp: false },
            { tag: "tcp only", spec: { udp: false }, ipv6: false, cdn: false, server: false, udp: false, tcp: true }
        ]
        const data = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                data.push(Object.assign({}, row, { tag: row.tag + " at " + factor, factor: factor,
                                                   name: row.tag.replace(/ /g, "-") }))
        }
        return data
    }

    function test_sections(data) {
        main.resizeAspectRatio = data.factor
        const popup = makePopup(data.spec)
        compare(popup.width, 360 * data.factor)
        verify(optionRow(popup, "preferLocalRoutes").visible)
        compare(optionRow(popup, "preferIPv6Routes").visible, data.ipv6)
        compare(child(popup, "cdnRow").visible, data.cdn)
        compare(child(popup, "specificServerRow").visible, data.server)
        compare(child(popup, "comboboxSpecificServer").visible, data.server)
        compare(child(popup, "comboboxSpecificServer").enabled, false)
        compare(child(popup, "udpHeader").visible, data.udp)
        compare(child(popup, "comboboxesUDP").visible, data.udp)
        compare(child(popup, "tcpHeader").visible, data.tcp)
        compare(child(popup, "comboboxesTCP").visible, data.tcp)
        // Each shown option row has its title and hint beside its switch,
        // across the rest of the pop-up's width.
        for (const propName of data.ipv6 ? ["preferLocalRoutes", "preferIPv6Routes"] : ["preferLocalRoutes"]) {
            const row = optionRow(popup, propName)
            const toggle = child(row, "sectionCheckBox")
            verify(row.width >= child(popup, "contentLayout").width, propName + " row across the pop-up")
            for (const name of ["titleOpt", "auxOpt"]) {
                const text = child(row, name)
                fuzzyCompare(text.width, row.width - toggle.width - 5 * data.factor, 1, propName + " " + name + " width")
                verify(text.contentWidth > 0, propName + " " + name + " shows its text")
            }
            verify(!child(row, "titleOpt").truncated, propName + " title whole")
        }
        const title = child(optionRow(popup, "preferLocalRoutes"), "titleOpt")
        compare(title.font.pixelSize, data.factor === 1 ? 16 : 12)
        compare(title.font.weight, data.factor === 1 ? 600 : 450)
        compare(child(popup, "tcpHeader").font.pixelSize, 14)
        compare(child(popup, "udpHeader").font.pixelSize, data.factor === 1 ? 14 : 12)
        compare(popup.height, child(popup, "contentLayout").height + 30 * data.factor)
        screenshot(popup, data.name)
    }

    // The pairing rule: the partner's write reaches the controller first;
    // a section never adds up to more than four.
    function test_pairingRule_data() {
        return [
            { tag: "2 + 2 raised to 3", spec: { tcpForUdp: 2, udpForUdp: 2 }, selector: "tcpRoutesForUdp", arrow: "up",
              writes: ["numUdpRoutesForUdp=1", "numTcpRoutesForUdp=3"], counts: { tcpRoutesForUdp: 3, udpRoutesForUdp: 1 } },
            { tag: "1 + 3 raised to 2", spec: { tcpForUdp: 1, udpForUdp: 3 }, selector: "tcpRoutesForUdp", arrow: "up",
              writes: ["numUdpRoutesForUdp=2", "numTcpRoutesForUdp=2"], counts: { tcpRoutesForUdp: 2, udpRoutesForUdp: 2 } },
            { tag: "4 + 0 raised to 1", spec: { tcpForTcp: 4, udpForTcp: 0 }, selector: "udpRoutesForTcp", arrow: "up",
              writes: ["numTcpRoutesForTcp=3", "numUdpRoutesForTcp=1"], counts: { tcpRoutesForTcp: 3, udpRoutesForTcp: 1 } },
            { tag: "within four", spec: { tcpForUdp: 1, udpForUdp: 2 }, selector: "udpRoutesForUdp", arrow: "up",
              writes: ["numUdpRoutesForUdp=3"], counts: { tcpRoutesForUdp: 1, udpRoutesForUdp: 3 } },
            { tag: "lowered", spec: { tcpForTcp: 2, udpForTcp: 1 }, selector: "tcpRoutesForTcp", arrow: "down",
              writes: ["numTcpRoutesForTcp=1"], counts: { tcpRoutesForTcp: 1, udpRoutesForTcp: 1 } },
            { tag: "at the upper bound", spec: { tcpForUdp: 3, udpForUdp: 1 }, selector: "tcpRoutesForUdp", arrow: "up",
              writes: [], counts: { tcpRoutesForUdp: 3, udpRoutesForUdp: 1 } },
            { tag: "at the lower bound", spec: { tcpForUdp: 0, udpForUdp: 1 }, selector: "udpRoutesForUdp", arrow: "down",
              writes: [], counts: { tcpRoutesForUdp: 0, udpRoutesForUdp: 1 } }
        ]
    }

    function test_pairingRule(data) {
        const popup = makePopup(data.spec)
        const selector = child(popup, data.selector)
        mouseClick(child(selector, data.arrow === "up" ? "upArrowArea" : "downArrowArea"))
        compare(test.writes, data.writes)
        for (const name in data.counts)
            compare(child(popup, name).countRoutes, data.counts[name], name)
    }

    // A section whose controller counts add up to one warns and gives its
    // selectors the amber border; raising a count hides both.
    function test_singleRouteWarning() {
        const popup = makePopup({ tcpForUdp: 0, udpForUdp: 1, tcpForTcp: 2, udpForTcp: 0 })
        const warning = child(popup, "rectangleWarningOneUDPRoute")
        verify(warning.visible)
        compare(String(child(popup, "tcpRoutesForUdp").borderColor), "#946B18")
        compare(String(child(popup, "udpRoutesForUdp").borderColor), "#946B18")
        verify(!child(popup, "rectangleWarningOneTCPRoute").visible)
        compare(String(child(popup, "tcpRoutesForTcp").borderColor), "transparent")
        screenshot(popup, "single-route")
        mouseClick(child(child(popup, "tcpRoutesForUdp"), "upArrowArea"))
        verify(!warning.visible)
        compare(String(child(popup, "udpRoutesForUdp").borderColor), "transparent")
    }

    function test_switchesWrite() {
        const popup = makePopup({ ipv6: true, cdn: true, gameServers: ["EU (a)", "NA (b)"] })
        mouseClick(child(optionRow(popup, "preferIPv6Routes"), "sectionCheckBox"))
        mouseClick(child(popup, "toggleCheckBoxDNS"))
        mouseClick(child(popup, "specificServerToggle"))
        verify(child(popup, "comboboxSpecificServer").enabled)
        child(popup, "comboboxSpecificServer").currentIndex = 1
        compare(test.writes, ["preferIPv6Routes=true", "downloadFromCorvaneCDN=true", "useSpecificGameServer=true",
                              "selectedGameServerIndex=1"])
    }

    // Closing (here by a press outside) disables the owner's button; its
    // timer gives it back.
    function test_closeDisablesOwnerButton() {
        const popup = makePopup({})
        ownerSpy.clear()
        mouseClick(main.contentItem, 5, 5)
        tryCompare(popup, "visible", false)
        // Disabled at once, given back by the timer.
        compare(ownerSpy.count >= 1, true)
        tryCompare(mouseAreaAdvConfig, "enabled", true)
        compare(ownerSpy.count, 2)
    }

    // The selector alone: one step per click within its bounds, a value
    // set outside them shown unchanged.
    function test_selectorBounds_data() {
        return [
            { tag: "up at max", min: 1, max: 3, count: 3, arrow: "up", after: 3, changes: 0 },
            { tag: "down at min", min: 1, max: 3, count: 1, arrow: "down", after: 1, changes: 0 },
            { tag: "min equals max up", min: 2, max: 2, count: 2, arrow: "up", after: 2, changes: 0 },
            { tag: "min equals max down", min: 2, max: 2, count: 2, arrow: "down", after: 2, changes: 0 },
            { tag: "above max, up", min: 1, max: 3, count: 5, arrow: "up", after: 5, changes: 0 },
            { tag: "above max, down", min: 1, max: 3, count: 5, arrow: "down", after: 4, changes: 1 },
            { tag: "below min, up", min: 1, max: 3, count: 0, arrow: "up", after: 1, changes: 1 },
            { tag: "below min, down", min: 1, max: 3, count: 0, arrow: "down", after: 0, changes: 0 },
            { tag: "step up", min: 0, max: 4, count: 2, arrow: "up", after: 3, changes: 1 }
        ]
    }

    SignalSpy {
        id: countSpy
        signalName: "countRoutesChanged"
    }

    function test_selectorBounds(data) {
        const selector = createTemporaryObject(selectorComponent, main.contentItem,
                                               { minRoutes: data.min, maxRoutes: data.max, countRoutes: data.count })
        countSpy.target = selector
        countSpy.clear()
        mouseClick(child(selector, data.arrow === "up" ? "upArrowArea" : "downArrowArea"))
        compare(selector.countRoutes, data.after)
        compare(countSpy.count, data.changes)
        compare(child(selector, "valueText").text, String(data.after))
    }

    function test_selectorSizes_data() {
        return [{ tag: "1", factor: 1, box: [155, 45], icon: 14, arrow: 8 },
                { tag: "0.75", factor: 0.75, box: [116.25, 33.75], icon: 12, arrow: 6 }]
    }

    function test_selectorSizes(data) {
        main.resizeAspectRatio = data.factor
        const selector = createTemporaryObject(selectorComponent, main.contentItem, { isTCP: true })
        const box = child(selector, "valueBox")
        waitForItemPolished(selector)
        compare([box.width, box.height], data.box)
        compare(child(selector, "helpIconTextButton").font.pixelSize, data.icon)
        compare(child(selector, "upArrow").font.pixelSize, data.arrow)
        compare(child(selector, "valueText").font.pixelSize, 14)
        compare(child(selector, "routesLabel").font.pixelSize, Math.round(14 * data.factor))
        mouseMove(child(selector, "helpIconTextButton"))
        const tip = child(selector, "helpToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, "TCP Protocol")
        mouseMove(main.contentItem, 5, 5)
        tryCompare(tip, "visible", false)
    }
}
