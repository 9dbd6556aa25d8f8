import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The multi-internet error modal as the page opens it: dimmed and centred,
// closed by its glyph and Escape only, the support link's colours and
// navigation, the texts' wrap at 533 pixels; and, in the real main window,
// the two page paths of the multi-internet files each loading the module's
// page.
HarnessTestCase {
    id: test
    name: "MultiInternetErrorModal"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    Item {
        id: area
        width: 1100
        height: 760
    }

    Component {
        id: pageComponent
        MultiInternet {}
    }

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        MultiInternetController.reset()
        AppController.nfsdkAvailable = false
        AppController.divertDriver = ""
        main.overlay = false
        main.harnessCalls = []
    }

    function cleanup() {
        AppController.nfsdkAvailable = true
        AppController.divertDriver = "nfsdk"
        AppController.generalOnboardingState = 0
        AppController.applicationWindowSize = -1
    }

    // The modal as the blocked panel's link makes it.
    function openModal() {
        const page = createTemporaryObject(pageComponent, area)
        findChild(page, "blockedState").linkActivatedAction()
        const loader = findChild(page, "modalMultiInternet")
        verify(loader.active)
        const modal = loader.item
        tryCompare(modal, "opened", true)
        return { page: page, loader: loader, modal: modal }
    }

    function part(modal, name) {
        const found = findChild(modal.background, name)
        verify(found, name)
        return found
    }

    function test_opensDimmedAndCentred() {
        const opened = openModal()
        verify(main.overlay)
        const modal = opened.modal
        compare(modal.width, 581)
        const centre = modal.contentItem.mapToItem(opened.page, 0, 0)
        const background = modal.background.mapToItem(opened.page, modal.background.width / 2,
                                                      modal.background.height / 2)
        fuzzyCompare(background.x, opened.page.width / 2, 1)
        fuzzyCompare(background.y, opened.page.height / 2, 1)
        compare(modal.closePolicy, Popup.CloseOnEscape)
    }

    function test_glyphClosesAndTheLoaderUnloads() {
        const opened = openModal()
        mouseClick(part(opened.modal, "closeArea"))
        tryCompare(opened.loader, "active", false)
        verify(!main.overlay)
        // A second opening makes a fresh dialog.
        findChild(opened.page, "blockedState").linkActivatedAction()
        tryCompare(opened.loader.item, "opened", true)
        verify(opened.loader.item !== opened.modal)
        verify(main.overlay)
    }

    function test_escapeCloses() {
        const opened = openModal()
        tryVerify(() => opened.modal.activeFocus, 1000, "the dialog takes the keyboard as it opens")
        keyClick(Qt.Key_Escape)
        tryCompare(opened.loader, "active", false)
        verify(!main.overlay)
    }

    function test_outsideDoesNotClose() {
        const opened = openModal()
        mouseClick(test, 5, 5)
        wait(50)
        verify(opened.modal.opened)
        verify(main.overlay)
    }

    function test_supportLink() {
        const opened = openModal()
        const link = part(opened.modal, "supportLink")
        compare(link.color, Qt.color("#FFFFFF"))
        verify(link.font.underline)
        mouseMove(link, link.width / 2, link.height / 2)
        tryCompare(link, "color", Qt.color("#EC4046"))
        mouseMove(test, 1, 1)
        tryCompare(link, "color", Qt.color("#FFFFFF"))
        let overlayAtNavigate = null
        main.harnessCallsChanged.connect(() => {
            if (overlayAtNavigate === null)
                overlayAtNavigate = main.overlay
        })
        mouseClick(link)
        compare(main.harnessCalls, [{ name: "navigate", args: ["../content/views/Help/Help.qml", "Help", null, false] }])
        compare(overlayAtNavigate, true, "navigates first")
        verify(!main.overlay, "then the cover goes")
        verify(opened.modal.opened, "the dialog goes with the page")
    }

    function test_texts() {
        const modal = openModal().modal
        compare(part(modal, "titleText").text, "Why is this feature unavailable?")
        compare(part(modal, "leadText").text, "Something on your system is preventing Corvane from running it.")
        const items = []
        for (const name of ["causeText", "remedyText"]) {
            const column = part(modal, name).parent
            for (let i = 0; i < column.children.length; ++i) {
                if (column.children[i].objectName === name)
                    items.push(column.children[i].text)
            }
        }
        // Advice that applies on Linux, where the packet driver is what is missing.
        compare(items, ["• The packet driver is not set up: Corvane's data folder has no system/devices/nfcorvan entry",
                        "• Corvane lacks the network administration capability (CAP_NET_ADMIN) it needs to set the driver up",
                        "• iptables or its NFQUEUE target is not available",
                        "• Create the entry system/devices/nfcorvan in Corvane's data folder",
                        "• Run Corvane as root in a network namespace of its own, for example with ip netns exec",
                        "• Start Corvane with --logging and read the NetFilter lines of client.log"])
        for (const text of items)
            verify(!/Windows|administrator|PC/.test(text), text)
        compare(part(modal, "supportLead").text, "• If the error persists, please")
        compare(part(modal, "supportLink").text, "contact our support")
    }

    function test_wrapsAt533AndGrows() {
        const modal = openModal().modal
        const layout = part(modal, "contentLayout")
        const lead = part(modal, "leadText")
        compare(layout.width, 533)
        compare(lead.width, 533)
        compare(modal.height, layout.implicitHeight + 121)
        const before = modal.height
        const lines = lead.lineCount
        lead.text = "A longer explanation, as a translation may give, that takes more than one line of the body. ".repeat(3)
        tryVerify(() => lead.lineCount > lines)
        compare(lead.width, 533, "it wraps, it does not widen")
        tryVerify(() => modal.height > before && modal.height === layout.implicitHeight + 121)
        const row = part(modal, "supportRow")
        compare(part(modal, "supportLead").lineCount, 1)
        compare(part(modal, "supportLink").lineCount, 1)
        compare(part(modal, "supportLink").y, part(modal, "supportLead").y, "the last row stays on one line")
    }

    // A cause or remedy that wraps takes the height of its lines: the next
    // one starts below it, the support row below the last remedy.
    function test_wrappedItemsDoNotOverlap() {
        const modal = openModal().modal
        waitForRendering(modal.background)
        let wrapped = 0
        for (const name of ["causeText", "remedyText"]) {
            const column = part(modal, name).parent
            let bottom = -1
            for (let i = 0; i < column.children.length; ++i) {
                const item = column.children[i]
                if (item.objectName !== name && item.objectName !== "supportRow")
                    continue
                if (item.objectName === name) {
                    if (item.lineCount > 1)
                        ++wrapped
                    fuzzyCompare(item.height, item.contentHeight, 1, item.text)
                }
                verify(item.y >= bottom, item.objectName + " " + (item.text || "") + " starts at " + item.y
                       + ", inside the item above it (to " + bottom + ")")
                bottom = item.y + item.height
            }
        }
        verify(wrapped > 0, "some lines wrap at this width")
    }

    // The page paths the multi-internet files navigate with load the
    // module's pages in the real main window's page loader.
    function test_pagePathsLoadTheModulesPages_data() {
        return [
            { tag: "general settings from the notice", page: "", pageName: "GeneralSettings" },
            { tag: "help from the error modal", page: "helpPage", pageName: "Help" }
        ]
    }

    function test_pagePathsLoadTheModulesPages(row) {
        AppController.applicationWindowSize = 0
        AppController.generalOnboardingState = 1
        AppController.divertDriver = row.pageName === "GeneralSettings" ? "winpkf" : ""
        AppController.nfsdkAvailable = row.pageName === "GeneralSettings"
        const window = createTemporaryObject(mainComponent, test)
        verify(window)
        const pages = findChild(window.contentItem, "pagesLoader")
        tryCompare(pages, "status", Loader.Ready)
        pages.navigate("views/MultiInternet/MultiInternet.qml", "MultiInternet", null, true)
        tryCompare(pages, "status", Loader.Ready)
        const page = pages.item
        compare(page.objectName, "MultiInternet")
        if (row.pageName === "GeneralSettings") {
            const notice = findChild(page, "ndisInfoText")
            verify(notice && notice.visible)
            notice.linkActivated("settings")
        } else {
            findChild(page, "blockedState").linkActivatedAction()
            const loader = findChild(page, "modalMultiInternet")
            tryCompare(loader.item, "opened", true)
            mouseClick(findChild(loader.item.background, "supportLink"))
        }
        tryCompare(pages, "currentPage", row.pageName)
        tryCompare(pages, "status", Loader.Ready)
        compare(pages.item.objectName, row.page)
        compare(pages.source, "qrc:/qt/qml/corvane/content/views/" + row.pageName + "/" + row.pageName + ".qml")
        if (row.pageName === "GeneralSettings")
            verify(pages.item.scrollToPacketsRedirection)
        verify(!window.overlay)
        window.hide()
    }
}
