import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Rig 1.0
import "../qml"

// The real-time tab over the real diagnostics controller in the namespace
// harness: the four cards measure their hosts (the Internet host and the
// cloud regions held by "far", the router as gateway, a UDP host with its
// knobs), a late answer shows as a spike in the log, a region change
// starts the cloud card's figures again, and the user's host comes back on
// a page made anew.
HarnessTestCase {
    id: test
    name: "RealTimeNetns"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: analyzerComponent
        Diagnostics {}
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    // The analyzer with the Internet entry pointed at the host "far" holds.
    function openPage() {
        OnBoardingController.skipShowOnboardingCarousel = true
        main.currentTabIndexDiagnosticsPage = 1
        const servers = [
            { serverName: "Internet", color: "#EB229B", server: Rig.internetHost, pingMethod: "ICMP", visible: true },
            { serverName: "Gateway", color: "#22EBDF", server: "gateway", pingMethod: "ICMP", visible: true },
            { serverName: "Amazon AWS", color: "#9F22EB", server: "amazonaws", pingMethod: "ICMP", visible: true }
        ]
        const page = createTemporaryObject(analyzerComponent, main.pagesLoader, { serverData: servers })
        verify(page)
        return page
    }

    function server(host) {
        return DiagnosticsController.getServers().find(s => s.host === host)
    }

    // The loss rate a card shows.
    function lossRate(card) {
        const column = findChild(card, "leftFigures")
        let rate = ""
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].objectName === "figureRow")
                rate = column.children[i].value
        }
        return rate
    }

    function logMessages() {
        return DiagnosticsController.log.map(line => line.server + ": " + line.message)
    }

    function test_1_cardsMeasure() {
        verify(Rig.silence("13.52.0.10", true))
        const page = openPage()
        const cloudCard = part(page, "cloudCard")
        const toggle = part(page, "serverMonitoringSwitch")
        mouseClick(toggle, 10, toggle.height / 2)
        verify(DiagnosticsController.enabled)
        compare(DiagnosticsController.awsEndpoint, "13.52.0.10")
        // The Internet host and the gateway answer; the silenced region loses.
        const internet = server(Rig.internetHost)
        tryVerify(() => internet.lostPackets === 0 && internet.packetLossPerc === 0 && logMessages().length > 0, 8000 * Harness.timeScale)
        tryVerify(() => logMessages().indexOf("gateway: Gateway: " + Rig.gateway) >= 0, 8000 * Harness.timeScale)
        const cloud = server("13.52.0.10")
        tryVerify(() => cloud.lostPackets >= 2, 8000 * Harness.timeScale)
        tryVerify(() => lossRate(cloudCard) === "100.00 %", 3000 * Harness.timeScale)
        // A user's host over UDP, 5 ms away.
        mouseClick(part(page, "addServerRectangleButton"))
        verify(part(page, "addServerDataRectangle").visible)
        // The form is placed before its button takes a click.
        waitForItemPolished(part(page, "serversCardLayout"))
        waitForRendering(page)
        const box = part(page, "serverProtocolCombobox")
        box.currentIndex = 1
        part(page, "serverIPTextField").text = Rig.udpHost
        // The host's caption comes with the text and moves the button down:
        // a click pressed before that layout lands and released after it
        // misses the button.
        const addButton = part(page, "addServerButton")
        tryVerify(() => addButton.enabled)
        waitForRendering(page)
        mouseClick(addButton)
        const custom = server(Rig.udpHost)
        compare(custom.pingMethod, "UDP")
        tryVerify(() => custom.maxPing >= 5, 8000 * Harness.timeScale)
        const card = part(page, "userCard")
        tryVerify(() => part(card, "serverCardContainer").visible)
        verify(part(page, "serverButton3").visible)
        // A late answer is a spike, and the log shows it.
        tryVerify(() => custom.lastPing >= 5 && Rig.queries() >= 5, 8000 * Harness.timeScale)
        Rig.setLatency(120)
        tryVerify(() => logMessages().some(m => m.startsWith(Rig.udpHost + ": Spike detected (")), 8000 * Harness.timeScale)
        Rig.setLatency(5)
        mouseClick(part(page, "viewLogsButton"))
        const popup = part(page, "logsPopup").item
        tryCompare(popup, "opened", true)
        const list = part(popup.contentItem, "statisticsListView")
        let spikeRow = null
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (row && findChild(row, "messageText").text.startsWith("Spike detected ("))
                spikeRow = row
        }
        verify(spikeRow, "a spike row")
        compare(findChild(spikeRow, "serverNameText").text, Rig.udpHost)
        popup.close()
        tryCompare(part(page, "logsPopup"), "active", false)

        // Another region: the same server object starts its figures again.
        const picker = part(page, "amazonServersCombobox")
        mouseClick(part(picker, "mouseArea"))
        tryCompare(picker.popup, "opened", true)
        tryVerify(() => picker.popup.contentItem.itemAtIndex(3) !== null)
        mouseClick(picker.popup.contentItem.itemAtIndex(3))
        compare(DiagnosticsController.awsEndpoint, "3.120.0.10")
        compare(cloud.host, "3.120.0.10")
        compare(cloud.lostPackets, 0)
        compare(cloud.packetLossPerc, 0)
        // Nothing has come back from the new region yet.
        compare(lossRate(part(page, "cloudCard")), "-")
        verify(Rig.silence("13.52.0.10", false))
    }

    function test_2_customHostComesBack() {
        // The controller kept the user's host; a new page restores it.
        const page = openPage()
        compare(page.serverData.length, 4)
        compare(page.serverData[3].server, Rig.udpHost)
        compare(page.serverData[3].pingMethod, "UDP")
        verify(part(page, "userServerCardLoader").active)
        verify(!part(page, "addServerRectangle").visible)
        compare(part(page, "cloudCardLoader").amazonServersCurrentIndex, 3)
        // It goes with its delete button, and the controller forgets it.
        mouseClick(part(part(page, "userCard"), "deleteServerButtonMouseArea"))
        compare(server(Rig.udpHost), undefined)
        verify(part(page, "addServerRectangle").visible)
    }
}
