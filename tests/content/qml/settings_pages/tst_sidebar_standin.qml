import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0
import ".."

// The sidebar's stand-in in the real main window: each of its entries opens
// its page as the sidebar does (popping the stack down to two entries), and
// the page loads without a warning.
HarnessTestCase {
    id: test
    name: "SidebarStandin"

    readonly property string page: Qt.resolvedUrl("../fixtures/pages/TestPage.qml")

    Component {
        id: mainComponent
        Main {}
    }

    function cleanup() {
        AppController.clearCalls()
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
    }

    function test_entriesOpenTheirPages_data() {
        return [
            { tag: "traffic shaper", name: "TrafficShaper", width: 950 },
            { tag: "general settings", name: "GeneralSettings", width: 950 },
            { tag: "help", name: "Help", width: 720 },
            { tag: "profile", name: "Profile", width: 950 },
            { tag: "community servers", name: "CommunityServers", width: 720 }
        ]
    }

    function test_entriesOpenTheirPages(row) {
        AppController.applicationWindowSize = 0
        AppController.generalOnboardingState = 1
        const main = createTemporaryObject(mainComponent, test)
        verify(main)
        const area = findChild(main.contentItem, "pagesLoader")
        tryVerify(() => area.status === Loader.Ready)
        area.navigate(test.page, "LoadingScreen")
        area.navigate(test.page, "HomePage")
        area.navigate(test.page, "GamePage", { appId: 5 })
        main.isLogged = true

        const sidebar = findChild(main.contentItem, "SidebarStandin")
        verify(sidebar.visible)
        const entry = findChild(sidebar, "sidebarStandinEntry_" + row.name)
        verify(entry, row.name)
        waitForRendering(sidebar)
        mouseClick(entry)
        tryVerify(() => area.status === Loader.Ready)
        compare(area.currentPage, row.name)
        compare(area.pageStack.map(e => e.pageName), ["Login", "LoadingScreen", row.name])
        const document = "views/" + row.name + "/" + row.name + ".qml"
        verify(area.source.toString().endsWith(document), area.source + " is " + document)
        compare(main.minimumWidth, row.width)
    }
}
