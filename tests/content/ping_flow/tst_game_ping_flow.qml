import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import Rig 1.0
import "../qml"

// A game ping check as a user makes it, against the real controller and
// loopback peers: the empty tab, the picker with the games that offer
// game pings, the continents of the chosen game, Continue, the modal
// following the real check, "View results", and the new analyzer page
// whose tab and history show the result.
HarnessTestCase {
    id: test
    name: "GamePingFlow"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    // The page loader's part: each navigation makes its page anew with the
    // data as initial values; the page on top asked again changes nothing.
    property var page: null
    property var pages: []

    Connections {
        target: main

        function onHarnessCallsChanged() {
            const last = main.harnessCalls[main.harnessCalls.length - 1]
            if (!last || last.name !== "navigate")
                return
            const source = last.args[0]
            const name = last.args[1]
            const data = last.args[2]
            if (test.page && test.page.objectName === name)
                return
            const component = Qt.createComponent("qrc:/qt/qml/corvane/content/" + source.replace(/^\.\.\/content\//, ""))
            verify(component.status === Component.Ready, component.errorString())
            const old = test.page
            test.page = component.createObject(main.pagesLoader, data || {})
            test.pages = test.pages.concat([name])
            if (old)
                old.destroy()
        }
    }

    function part(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(main.contentItem)
        verify(Harness.saveScreenshot(main.contentItem, "GamePingFlow-" + state))
    }

    function test_checkAGame() {
        OnBoardingController.skipShowOnboardingCarousel = true
        main.currentTabIndexDiagnosticsPage = 2
        compare(GamesPingController.getHistory(), [])
        pagesLoader.navigate("views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", null, true)
        verify(test.page)
        let tab = part(test.page, "PingMonitoring")
        verify(tab.isEmptyState)

        // The picker lists the game that offers game pings, and only it.
        mouseClick(part(tab, "openLibraryButton"))
        const loader = part(test.page, "libraryPopup")
        tryCompare(loader.item, "opened", true)
        const grid = part(loader.item.contentItem, "gamesRepeater")
        tryCompare(grid, "count", 1)
        // The grid makes its tiles once it is laid out.
        tryVerify(() => grid.itemAtIndex(0) !== null)
        compare(findChild(grid.itemAtIndex(0), "modelNameText").text, "Loopback Arena")
        screenshot("picker")
        mouseClick(grid.itemAtIndex(0))
        tryCompare(test, "pages", ["Diagnostics", "ContinentSelection"])
        verify(!main.overlay)

        // Its continents, from the data centres' cities.
        const selection = test.page
        compare(selection.appId, 501)
        compare(selection.gameName, "Loopback Arena")
        const list = part(selection, "regionListView")
        tryCompare(list, "count", 2)
        tryVerify(() => list.itemAtIndex(1) !== null)
        compare(findChild(list.itemAtIndex(0), "regionName").text, "North America")
        compare(findChild(list.itemAtIndex(0), "locationText").text, "Ashburn")
        compare(findChild(list.itemAtIndex(1), "regionName").text, "Europe")
        compare(findChild(list.itemAtIndex(1), "locationText").text.split(", ").sort(), ["Frankfurt", "Paris"])
        mouseClick(part(selection, "selectAllCheckbox"))
        screenshot("continents")

        // Continue: the modal follows the real check to its end.
        mouseClick(part(selection, "buttonContinue"))
        const modal = part(selection, "pingGameModal").item
        tryCompare(modal, "opened", true)
        verify(!modal.hasError)
        tryCompare(modal, "progress", 1, 10000)
        verify(!part(modal.footer, "viewResultsButton").enabled || modal.isPingFinished)
        tryCompare(modal, "isPingFinished", true, 5000)
        compare(Rig.tcpCount(), 5)
        compare(Rig.udpCount(), 5)
        compare(modal.appId, 501)
        compare(modal.servers.map(s => s.city), ["Ashburn", "Frankfurt", "Paris"])
        screenshot("modal-completed")
        mouseClick(part(modal.footer, "viewResultsButton"))

        // A new analyzer page: the result first in the tab, and the history.
        tryCompare(test, "pages", ["Diagnostics", "ContinentSelection", "Diagnostics"])
        compare(test.page.appId, 501)
        compare(test.page.isPingMonitoringEmpty, false)
        tab = part(test.page, "PingMonitoring")
        verify(!tab.isEmptyState)
        compare(tab.gameName, "Loopback Arena")
        // Ascending averages; the silent server's 0 can tie with the TCP
        // listener's, so the order of those two is open.
        const averages = tab.servers.map(s => s.avgPing)
        compare(averages, averages.slice().sort((a, b) => a - b))
        const silent = tab.servers.find(s => s.city === "Paris")
        compare([silent.maxPing, silent.minPing, silent.avgPing], [0, 0, 0])
        // Answers of 0 ms are answers: the record tells them from silence.
        compare(silent.replied, false)
        for (const city of ["Ashburn", "Frankfurt"])
            compare(tab.servers.find(s => s.city === city).replied, true, city)
        verify(tab.servers.indexOf(silent) < 2, "the silent server sorts before any slower one")
        // The echo answers 4 ms late; a loopback TCP connection may take
        // under a millisecond, which the result keeps as 0.
        verify(tab.servers.find(s => s.city === "Frankfurt").minPing > 0, "the echo answered")
        compare(Object.keys(tab.groupedServers).sort(), ["Europe", "North America"])
        screenshot("result")
        mouseClick(part(tab, "viewHistoryButton"))
        const history = part(test.page, "historyPopup")
        tryCompare(history.item, "opened", true)
        const rows = part(history.item.contentItem, "historyListView")
        compare(rows.count, 1)
        compare(findChild(rows.itemAtIndex(0), "gameNameText").text, Scripts.escapeText("Loopback Arena"))
        history.item.close()
        tryCompare(history, "active", false)

        // The application heard the user's steps.
        const events = Rig.events()
        for (const expected of ["pfg_choosegame_click", "pfg_selectedgame_click:501", "pfg_continue_click",
                                "pfg_pinghistory_click"])
            verify(events.indexOf(expected) >= 0, expected + " in " + events)
        compare(GamesPingController.getHistory().length, 1)
    }
}
