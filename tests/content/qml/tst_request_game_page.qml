import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.platform as Platform
import corvane 1.0
import Harness 1.0
import Rigs 1.0

// The game request page over the real GameRequestController, the flows
// reported from a rig thread: when the request button is enabled, the
// monitoring and server switches, the search, the proposed file name in
// 24- and 12-hour locales, the dialog's folder, and saving: the chosen file
// URL made a local path, a non-file URL saving nothing, and the event sent
// once per save, also after a failed one.
HarnessTestCase {
    id: test
    name: "RequestGamePage"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1400
    height: 1000
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    Component {
        id: pageComponent
        Item {
            property alias page: requestPage
            width: 1300
            height: 900
            RequestGamePage {
                id: requestPage
            }
        }
    }

    function init() {
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        GameRequestRig.reset()
    }

    function cleanup() {
        GameRequestRig.reset()
        GameRequestRig.setDefaultLocale("")
        AppController.clearCalls()
    }

    function makePage() {
        return createTemporaryObject(pageComponent, test).page
    }

    function part(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    function flip(toggle) {
        mouseClick(toggle, 10, toggle.height / 2)
    }

    function tickFirstRow() {
        const table = GameRequestController.sourceModel
        table.setData(table.index(0, 0), true, Qt.CheckStateRole)
    }

    function feedTwoProcesses() {
        GameRequestRig.reportFlows([{ process: "fortress.exe", pid: 501, out: 3, in: 2 },
                                    { process: "<b>launcher</b>", pid: 502, remotePort: 443, out: 1 }])
        tryVerify(() => GameRequestController.sourceModel.rowCount() === 2)
    }

    function test_requestButtonFollowsTheInputs() {
        const page = makePage()
        const button = part(page, "buttonRequest")
        const monitoring = part(page, "monitoringActivity")
        const name = part(page, "textFieldOfficialName")
        const serverToggle = part(page, "officialServerToggle")
        const server = part(page, "textFieldUnofficialServerName")
        verify(!button.enabled)
        compare(button.background.color, Qt.color("#242933"))
        compare(button.contentItem.opacity, 0.15)

        name.text = "Fortress"
        verify(!button.enabled, "monitoring off")
        flip(monitoring)
        verify(GameRequestController.enabled)
        verify(!button.enabled, "nothing ticked")
        feedTwoProcesses()
        tickFirstRow()
        verify(button.enabled)
        compare(button.background.color, Qt.color("#F52929"))
        compare(button.contentItem.opacity, 1)

        name.text = "   "
        verify(button.enabled, "blanks count as a name")
        name.text = ""
        verify(!button.enabled)
        name.text = "Fortress"

        verify(!server.enabled)
        flip(serverToggle)
        verify(server.enabled)
        verify(!button.enabled, "the server switch on with no server name")
        server.text = "EU #3"
        verify(button.enabled)
        flip(serverToggle)
        compare(server.text, "", "switching it off drops the name")
        verify(!server.enabled)
        verify(button.enabled)

        const table = GameRequestController.sourceModel
        table.setData(table.index(0, 0), false, Qt.CheckStateRole)
        verify(!button.enabled, "the last tick gone")
        tickFirstRow()
        flip(monitoring)
        verify(!GameRequestController.enabled)
        compare(table.rowCount(), 0, "monitoring off empties the table")
        verify(!button.enabled)
        flip(monitoring)
        feedTwoProcesses()
        compare(table.numCheckedItems, 0, "nothing ticked after monitoring comes back")
        verify(!button.enabled)
    }

    function test_pageShowsTheControllersState() {
        GameRequestController.enabled = true
        GameRequestController.filter = "fort"
        const page = makePage()
        verify(part(page, "monitoringActivity").checked, "monitoring left on shows on")
        compare(part(page, "textFieldSearchGame").text, "")
        compare(GameRequestController.filter, "fort", "the old filter stays until the field is edited")
        part(page, "textFieldSearchGame").text = "launch"
        compare(GameRequestController.filter, "launch")
        compare(part(page, "taskTable").filter, "launch")
        page.backButtonClicked()
        compare(main.harnessCalls.map(call => call.name), ["goBack"])
        verify(GameRequestController.enabled, "leaving does not stop monitoring")
    }

    function test_proposedName_data() {
        // 7 January 2025, 14:04:05.042 UTC: 15:04:05.042 in Berlin (TZ of the run).
        const when = new Date(Date.UTC(2025, 0, 7, 14, 4, 5, 42))
        return [
            { tag: "24-hour locale", locale: "de_DE", when: when, name: "corvane_request__2025_01_07__15_04_05_042" },
            { tag: "12-hour locale", locale: "en_US", when: when,
              name: "corvane_request__2025_01_07__3_04_05 _042" }
        ]
    }

    function test_proposedName(row) {
        GameRequestRig.setDefaultLocale(row.locale)
        const page = makePage()
        const dialog = part(page, "fileDialog")
        compare(dialog.getFileSaveName(row.when), row.name)
    }

    function test_dialogSettings() {
        const page = makePage()
        const dialog = part(page, "fileDialog")
        compare(dialog.title, "Save request")
        compare(dialog.acceptLabel, "Save")
        compare(dialog.nameFilters, ["ZIP Files (*.zip)"])
        verify(/corvane_request__\d{4}_\d\d_\d\d__/.test(String(dialog.currentFile)), String(dialog.currentFile))
        const desktops = Platform.StandardPaths.standardLocations(Platform.StandardPaths.DesktopLocation)
        verify(desktops.length > 0)
        compare(String(dialog.currentFolder), String(desktops[0]))
    }

    // Prepares a request that may be saved: monitoring on, one process
    // ticked, the official name typed.
    function readyPage() {
        const page = makePage()
        flip(part(page, "monitoringActivity"))
        feedTwoProcesses()
        tickFirstRow()
        part(page, "textFieldOfficialName").text = "Fortress <Remastered>"
        verify(part(page, "buttonRequest").enabled)
        return page
    }

    function accept(page, url) {
        const dialog = part(page, "fileDialog")
        dialog.currentFile = url
        dialog.accepted()
        return dialog
    }

    function events() {
        return AppController.calls.filter(call => call.name === "track" && call.args[0] === "game_request_completed")
    }

    function test_savesAtTheLocalPath() {
        const page = readyPage()
        const path = GameRequestRig.folder + "/my request #1.zip"
        const url = "file://" + encodeURI(GameRequestRig.folder) + "/my%20request%20%231.zip"
        const dialog = accept(page, url)
        compare(dialog.path, path)
        verify(GameRequestRig.fileSize(path) > 0, "the archive is written there")
        compare(events().length, 1)
        compare(events()[0].args[1], { app_name: "Fortress <Remastered>", is_unofficial_game_server: false })
        compare(GameRequestRig.errors, [])
    }

    function test_nonFileUrlSavesNothing_data() {
        return [
            { tag: "web address", url: "https://example.com/request.zip" },
            { tag: "another host", url: "file://fileserver/share/request.zip" },
            { tag: "no file named", url: "file:///" }
        ]
    }

    function test_nonFileUrlSavesNothing(row) {
        const page = readyPage()
        const dialog = accept(page, row.url)
        compare(dialog.path, "")
        compare(events().length, 0)
        compare(GameRequestRig.fileSize("/request.zip"), -1)
    }

    function test_failedSaveStillReportsOnce() {
        const page = readyPage()
        flip(part(page, "officialServerToggle"))
        part(page, "textFieldUnofficialServerName").text = "EU #3"
        accept(page, "file://" + GameRequestRig.folder + "/missing/folder/request.zip")
        verify(GameRequestRig.errors.length > 0, "the controller reports the failure")
        compare(events().length, 1)
        compare(events()[0].args[1], { app_name: "Fortress <Remastered>", is_unofficial_game_server: true })
        verify(part(page, "buttonRequest").enabled, "the page stays as it was")
        compare(part(page, "textFieldOfficialName").text, "Fortress <Remastered>")
    }
}
