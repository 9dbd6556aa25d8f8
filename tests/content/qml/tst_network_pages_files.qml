import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The multi-internet page and the network analyzer, with their popups and
// modals, created in the page area of the main window in each named state,
// at both scale factors, without a warning. Under Xvfb each state is saved
// as build/screenshots/<Type>-<state>-<factor>.png.
HarnessTestCase {
    id: test
    name: "NetworkPagesFiles"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: multiInternetComponent
        MultiInternet {}
    }

    Component {
        id: diagnosticsComponent
        Diagnostics {}
    }

    Component {
        id: historyComponent
        HistoryPopup {}
    }

    Component {
        id: onboardingComponent
        ModalOnboarding {}
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    function atBothFactors(rows) {
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.tag + " " + factor, factor: factor }))
        }
        return all
    }

    function entry(n, overrides) {
        return Object.assign({ index: n, name: ["Ethernet", "Wi-Fi", "USB tethering"][(n - 1) % 3],
                               device: ["Realtek PCIe GbE Family Controller", "Intel(R) Wi-Fi 6 AX201 160MHz",
                                        "Remote NDIS based Internet Sharing Device"][(n - 1) % 3],
                               macAddress: "02:00:00:00:00:0" + n, enabled: n !== 3,
                               isp: ["Fibre Networks Ltd", "Metro Wireless", "Mobile Carrier"][(n - 1) % 3],
                               ipv4: n === 3 ? "" : "192.168." + n + ".20", ipv6: "",
                               publicIPv4: n === 3 ? "" : "203.0.113." + (10 + n),
                               publicIPv6: n === 2 ? "" : "2001:db8:" + n + "::20", metric: 10 + n, priority: n },
                             overrides || {})
    }

    function entries(count) {
        const list = []
        for (let n = 1; n <= count; ++n)
            list.push(entry(n))
        return list
    }

    function init() {
        MultiInternetController.reset()
        AppController.divertDriver = "nfsdk"
        AppController.nfsdkAvailable = true
        AppController.scannerModalShownFlag = true
        OnBoardingController.skipShowOnboardingCarousel = true
        OnBoardingController.firstOnboardingCarouselUsage = false
        AppIconsController.cached = ["image://appicon/11", "image://appicon/12", "image://appicon/13"]
        main.currentTabIndexDiagnosticsPage = 0
        main.overlay = false
    }

    // The files covered here (tst_module_files.qml lists them).
    readonly property var coveredFiles: ["MultiInternet", "InterfacesPopup", "InterfaceDetailText",
        "InterfaceAddressText", "MultiInternetErrorModal", "Diagnostics", "HistoryPopup", "ModalOnboarding",
        "DescriptionLeftOnboarding", "StackRightOnboarding"]

    function test_multiInternet_data() {
        return atBothFactors([
            { tag: "off", state: "off", on: false },
            { tag: "identifying", state: "identifying", on: true, loading: true },
            { tag: "on with 0", state: "on-0", on: true, count: 0 },
            { tag: "on with 1", state: "on-1", on: true, count: 1 },
            { tag: "on with 2", state: "on-2", on: true, count: 2 },
            { tag: "on with 3", state: "on-3", on: true, count: 3 },
            { tag: "NDIS notice", state: "ndis", on: false, driver: "winpkf" },
            { tag: "blocked", state: "blocked", on: false, available: false },
            { tag: "blocked while loading", state: "blocked-loading", on: true, available: false, loading: true },
            { tag: "error modal", state: "error-modal", on: false, available: false, errorModal: true }
        ])
    }

    function test_multiInternet(row) {
        main.resizeAspectRatio = row.factor
        AppController.divertDriver = row.driver || "nfsdk"
        AppController.nfsdkAvailable = row.available !== false
        MultiInternetController.enableMultiInternet = row.on
        const page = createTemporaryObject(multiInternetComponent, main.pagesLoader)
        verify(page)
        if (row.count !== undefined)
            MultiInternetController.publish(entries(row.count))
        page.isLoadingConnections = !!row.loading
        if (row.errorModal) {
            findChild(page, "blockedState").linkActivatedAction()
            tryCompare(findChild(page, "modalMultiInternet").item, "opened", true)
        }
        screenshot(main.contentItem, row.errorModal ? "MultiInternetErrorModal" : "MultiInternet", row.state)
        if (row.errorModal) {
            findChild(page, "modalMultiInternet").item.close()
            tryCompare(findChild(page, "modalMultiInternet"), "active", false)
        }
    }

    function test_interfacesPopup_data() {
        return atBothFactors([
            { tag: "0 interfaces", state: "0", count: 0 },
            { tag: "1 interface", state: "1", count: 1 },
            { tag: "3 interfaces", state: "3", count: 3 }
        ])
    }

    function test_interfacesPopup(row) {
        main.resizeAspectRatio = row.factor
        MultiInternetController.enableMultiInternet = true
        const page = createTemporaryObject(multiInternetComponent, main.pagesLoader)
        MultiInternetController.publish(entries(row.count))
        page.isLoadingConnections = false
        const loader = findChild(page, "interfacesPopupItem")
        loader.active = true
        tryCompare(loader.item, "opened", true)
        screenshot(main.contentItem, "InterfacesPopup", row.state)
        loader.item.close()
        tryCompare(loader, "active", false)
    }

    function test_analyzer_data() {
        return atBothFactors([
            { tag: "scanner tab", state: "scanner", tab: 0 },
            { tag: "real-time tab", state: "real-time", tab: 1 },
            { tag: "ping tab", state: "ping", tab: 2 },
            { tag: "with onboarding", state: "onboarding", tab: 0, onboarding: true },
            { tag: "running modal", state: "running-modal", tab: 0,
              data: { dnsTest: true, pingTest: true, speedTest: true, mtrTest: false, scannerTabState: "resultsPage",
                      isScannerRunning: true } },
            { tag: "finish modal", state: "finish-modal", tab: 0, finishModal: true },
            { tag: "export button", state: "export-button", tab: 0, exportButton: true }
        ])
    }

    function test_analyzer(row) {
        main.resizeAspectRatio = row.factor
        main.currentTabIndexDiagnosticsPage = row.tab
        OnBoardingController.skipShowOnboardingCarousel = !row.onboarding
        OnBoardingController.diagnosticsOnboardingShown = false
        const page = createTemporaryObject(diagnosticsComponent, main.pagesLoader, row.data || {})
        verify(page)
        if (row.onboarding)
            tryCompare(findChild(page, "modalOnboarding").item, "opened", true)
        if (row.data)
            tryCompare(findChild(page, "scannerRunningModal").item, "opened", true)
        if (row.finishModal) {
            page.showScannerFinishModal = true
            tryCompare(findChild(page, "scannerFinishModalLoader").item, "opened", true)
        }
        if (row.exportButton) {
            findChild(page, "stack").children[0].cardHeight = 2400
            page.scannerTabState = "resultsPage"
            tryVerify(() => page.flickable.contentHeight > page.flickable.height + 300)
            page.flickable.contentY = 300
            verify(findChild(page, "saveScannerResultToFile").active)
        }
        screenshot(main.contentItem, "Diagnostics", row.state)
        if (row.onboarding) {
            findChild(page, "modalOnboarding").item.close()
            tryCompare(findChild(page, "modalOnboarding"), "active", false)
        }
        if (row.data) {
            findChild(page, "scannerRunningModal").item.close()
            tryCompare(findChild(page, "scannerRunningModal"), "active", false)
        }
        if (row.finishModal) {
            findChild(page, "scannerFinishModalLoader").item.close()
            tryCompare(findChild(page, "scannerFinishModalLoader"), "active", false)
        }
    }

    function test_history_data() {
        const many = []
        for (let i = 0; i < 24; ++i)
            many.push({ timestamp: 1700000000 + 3600 * i, appId: 11 + i % 3,
                        appName: ["Fortress Arena", "Sky Racers", "Dungeon Legends Online"][i % 3],
                        isp: i % 4 === 0 ? "A provider with a particularly long and descriptive company name, Ltd." : "ISP One",
                        duration: 6000, servers: [] })
        return atBothFactors([
            { tag: "empty", state: "empty", history: [] },
            { tag: "long", state: "long", history: many }
        ])
    }

    function test_history(row) {
        main.resizeAspectRatio = row.factor
        GamesPingController.history = row.history
        const popup = createTemporaryObject(historyComponent, main.pagesLoader)
        popup.open()
        tryCompare(popup, "opened", true)
        screenshot(main.contentItem, "HistoryPopup", row.state)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function test_onboarding_data() {
        return atBothFactors([
            { tag: "page 1", state: "page-1", page: 0 },
            { tag: "page 2", state: "page-2", page: 1 },
            { tag: "page 3", state: "page-3", page: 2 },
            { tag: "page 4", state: "page-4", page: 3 }
        ])
    }

    function test_onboarding(row) {
        main.resizeAspectRatio = row.factor
        const modal = createTemporaryObject(onboardingComponent, main.pagesLoader)
        modal.open()
        tryCompare(modal, "opened", true)
        const left = findChild(modal.background, "descriptionLeftOnboarding")
        left.changePage(row.page)
        compare(findChild(modal.background, "counterText").text, (row.page + 1) + "/4")
        screenshot(main.contentItem, "ModalOnboarding", row.state)
        modal.close()
        tryCompare(modal, "visible", false)
    }
}
