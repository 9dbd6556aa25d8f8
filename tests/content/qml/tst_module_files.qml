import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// Every file of the module, created in each state its behaviour names, at
// both scale factors, without a single warning. Under Xvfb each state is
// also saved as build/screenshots/<Type>-<state>-<factor>.png.
HarnessTestCase {
    id: test
    name: "ModuleFiles"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias navbarLoader: main.navbarLoader

    // What the recent-apps bar gives the optimize button.
    function optimizeClicked() {}

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: appIconComponent
        AppIcon {}
    }

    Component {
        id: consoleComponent
        ConsoleLog {}
    }

    readonly property string moduleRoot: "qrc:/qt/qml/corvane/content/"

    // The module's files this table creates; a file added to the module
    // needs its rows here.
    readonly property var coveredFiles: ["Root", "LayersManager", "Scripts", "LocationHelper", "AppIcon", "ConsoleLog",
        "AsyncChangeHandler", "BlurComponent", "CardComponent", "CheckBoxComponent", "ChipComponent",
        "ComboBoxComponent", "ComboBoxDDI", "ComboBoxFilterServers", "ComboBoxLocale", "ComboBoxWindowSize",
        "Corvane_Page", "EmptyStateComponent", "LoadComponent", "OpacityMaskComponent", "OptimizeButtonComponent",
        "PaginationComponent", "CorvaneToolTip", "Triangle", "WindowButtons", "MenuSeparatorCustom",
        // Their states are in tst_modal_feedback_files.qml.
        "ModalComponent", "ToggleSwitch", "GeneralModalComponent", "ModalComponentSetRoutesConfirmation",
        "ButtonPickupSelection", "ModalGeneralOnboarding", "ModalRegionRemovedComponent", "NotificationsComponent",
        "ToastMessageComponent", "ToastMessageAutoHideComponent", "SnackBarComponent", "StatusTag",
        // The holder of the home page's optimize pictures: tst_optimize_button.qml.
        "OptimizeButtonPictures",
        // The main window and the stand-ins it places: tst_main_window.qml.
        "Main", "BlurredCopy", "FTUE", "Login", "HomePage",
        // The first-run tutorial, its tab, start modal, feature tour and
        // settings card: tutorial/.
        "FTUESteps", "FTUEEffect", "FTUEStartModal", "FTUETooltip", "DiscordModal", "DefaultSettingsDelegate",
        // The connections page, the navigation chrome, the shared dialogs and
        // the stand-in pages they open: tst_chrome_files.qml.
        "ConnectionPage", "ConnectionBar", "CardsConnectionDelegate", "Connection", "ConnectionsClosed",
        "ConnectionsEmptyState", "ConnectionsWaitingConnection", "ConnectionDetails", "ConnectionDetailsCard",
        "PingChart", "RouteDetails", "Navbar", "Sidebar", "SidebarModelDelegate", "HeaderSettings", "Warning",
        "ModalOverlay", "ModalProxyDisabled", "ISPModal", "PopOverCSAT", "RequestGamePage",
        // The sign-in page's panels and the network-map screen: tst_login_screens.qml.
        "LoadingRect", "LoginFormRect", "PwdChangeRect", "LoadingScreen",
        // tst_resizible_component.qml.
        "ResizibleComponent",
        // The charts, their legend and time-frame selector: tst_rtt_charts.qml.
        "CustomComboboxPingChart", "CustomLegend", "PingDetailsRttChart", "RttChart",
        // The multi-internet page and the network analyzer: tst_network_pages_files.qml.
        "MultiInternet", "InterfacesPopup", "InterfaceDetailText", "InterfaceAddressText", "MultiInternetErrorModal",
        "Diagnostics", "HistoryPopup", "ModalOnboarding", "DescriptionLeftOnboarding", "StackRightOnboarding",
        // The analyzer's real-time and game ping tabs with what they open:
        // tst_analyzer_tabs_files.qml.
        "RealTimeMonitoringTab", "ServerCardComponent", "LogsPopup", "ComboBoxAmazonServer", "AmazonServersListModel",
        "CustomComboboxChart", "CustomComboboxServerProtocol", "ButtonSelectServer", "PingMonitoring",
        "ContinentSelection", "GamesRepeaterComponent", "PingGameModal", "LibraryPopup",
        // The scanner tab and its results page: tst_scanner_tab.qml, tst_scanner_flow.qml, tst_scanner_results.qml.
        "ScannerTab", "ScannerRunningModal", "ScannerFinishModal", "ScannerHistoryPopup", "ScannerSelection",
        "ScannerCard", "DetailsPopup", "ResultsPage", "CardTitleBar", "CanvasChart", "LastResultInfos",
        "ResultsLoadingAnimation",
        // The community servers page: tst_community_servers.qml.
        "CommunityServers", "CommunityServerCard",
        // The region selection page and its parts: region_selection/.
        "RegionSelection", "CardServerSelection", "DropDownFAQ", "FAQButton", "ModalWhatsTheDifference",
        "ServersDropdown", "WarningRoute",
        // The games library, its menu and the process table: games_library/.
        "GamesLibrary", "SideMenu", "TasksTable",
        // The traffic shaper, profile, settings and help pages: settings_pages/.
        "TrafficShaper", "TrafficShaperModel", "Exceptions", "Profile", "GeneralSettings", "Corvane_ConfigLine",
        "Help", "OptionsHelpRow",
        // The PC-boost page and its parts: tst_performance_boost.qml.
        "PerformanceBoost", "PerformanceBoostButton", "PerformanceBoostButtonsRow", "SystemTweaksTab",
        "RamCleanerTab", "RamStatusCard", "RamCleanerErrorModal", "AddAppDrawer",
        // The in-game HUD: tst_overlay_hud.qml.
        "OverlayHud",
        // The game page, its parts and the route diagram: game_page/.
        "GamePage", "GamePageHeader", "AdvancedConfigurationPopUp", "ComboboxRoutes", "DiagramPage", "Diagram",
        "DiagramShape",
        "PingComponent", "RouteComponent", "ServerComponent",
        // The home page, its blocks and cards: home_page/.
        "Error", "BannerCarousel", "DynamicCarousel", "AboutCorvane", "HelpCenter", "News", "RecentApps",
        "LastSessionData", "HardwareInfoCard", "RAMInfoCard",
    ]


    function test_everyModuleFileHasRows() {
        const qmldir = Harness.readResource(":/qt/qml/corvane/qmldir")
        verify(qmldir.length > 0)
        const files = []
        for (const line of qmldir.split("\n")) {
            const match = /^(?:singleton\s+)?(\w+)\s+[\d.]+\s+content\/\S+\.(?:qml|js)$/.exec(line.trim())
            if (match)
                files.push(match[1])
        }
        verify(files.length > 0)
        compare(files.filter(name => coveredFiles.indexOf(name) < 0), [])
    }

    function test_scriptLibraries() {
        for (const name of ["formatBytesWithSpeed", "formatLargeNumbers", "formatTime", "formatTimestampWithLocale",
                            "getCurrentDateTime", "getLocalizedOrdinalLabel", "getCategories", "getCurrentPage",
                            "getPageName", "getRegion", "getFlickableHeight", "getDynamicPath",
                            "openAuthenticatedUrl", "handleUserMessagesAction", "escapeText"])
            compare(typeof Scripts[name], "function", "Scripts." + name)
        for (const name of ["codeToContinentName", "getContinent", "getCountryName", "hasFlag"])
            compare(typeof LocationHelper[name], "function", "LocationHelper." + name)
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    // The same rows at both factors.
    function atBothFactors(rows) {
        const all = []
        for (const factor of [1, 0.75]) {
            for (const row of rows)
                all.push(Object.assign({}, row, { tag: row.tag + " " + factor, factor: factor }))
        }
        return all
    }

    function init() {
        AppIconsController.cached = ["image://appicon/12"]
    }

    function test_appIcon_data() {
        return atBothFactors([
            { tag: "default", state: "default", source: "image://appicon/7" },
            { tag: "icon", state: "icon", source: "image://appicon/12" },
            { tag: "failed", state: "failed", source: "image://appicon/404", warning: /Failed to get image from provider/ }
        ])
    }

    function test_appIcon(row) {
        main.resizeAspectRatio = row.factor
        if (row.warning) {
            AppIconsController.cached = [row.source]
            ignoreWarning(row.warning)
        }
        const icon = createTemporaryObject(appIconComponent, main.contentItem, {
            iconSource: row.source, width: 92 * row.factor, height: 92 * row.factor, x: 40, y: 40 })
        tryCompare(icon, "status", Image.Ready)
        screenshot(icon, "AppIcon", row.state)
    }

    function test_consoleLog_data() {
        return atBothFactors([
            { tag: "empty", state: "empty", lines: [] },
            { tag: "lines", state: "lines", lines: [
                "<font color=''>[info] Route found</font>",
                "<font color='orange'>[warning] Relay answered late</font>",
                "<font color='red'>[critical] Driver failed</font>"] }
        ])
    }

    function test_consoleLog(row) {
        main.resizeAspectRatio = row.factor
        const console = createTemporaryObject(consoleComponent, null)
        for (const line of row.lines)
            AppController.newLogLine(line)
        verify(console.visible)
        screenshot(console.contentItem, "ConsoleLog", row.state)
    }

    // The controls, each in the states its behaviour names. A row gives
    // the component, the properties it is created with and what opens it.
    Component {
        id: asyncSwitch
        Switch {
            property bool spinner: false
            AsyncChangeHandler {
                id: handler
                anchors.fill: parent
                controller: FpsBoostController
                propertyVar: "testValue"
                loadIndicator.visible: parent.spinner
            }
        }
    }
    Component { id: blurCover; BlurComponent { statusText: "Closing Corvane"; statusProgress: "Step 2 of 3" } }
    Component {
        id: card
        CardComponent {
            width: 320; height: 220; headerText: "Statistics"; dotColor: "#22EBA3"; colorRectangle: "#111317"
        }
    }
    Component { id: checkBox; CheckBoxComponent {} }
    Component { id: chip; ChipComponent { text: "Europe" } }
    Component {
        id: comboBox
        ComboBoxComponent {
            width: 300; checkedColor: "#191D24"; textRole: "label"; valueRole: "id"; selectedId: "fra"
            model: [{ id: "auto", label: "Automatic" }, { id: "fra", label: "Frankfurt" }]
        }
    }
    Component { id: comboDdi; ComboBoxDDI {} }
    Component {
        id: comboFilter
        ComboBoxFilterServers {
            textRole: "label"; valueRole: "id"; selectedId: "ping"
            model: [{ id: "ping", label: "Ping" }, { id: "name", label: "Name" }]
        }
    }
    Component { id: comboLocale; ComboBoxLocale { width: 220 } }
    Component { id: comboWindowSize; ComboBoxWindowSize { width: 250 * resizeAspectRatio; height: 48 * resizeAspectRatio } }
    Component {
        id: page
        Item {
            property alias frame: frame
            width: 900; height: 500
            Corvane_Page {
                id: frame
                content: Rectangle { width: parent ? parent.width : 0; height: 200; color: "#191D24" }
            }
        }
    }
    Component {
        id: emptyState
        EmptyStateComponent {
            width: 500; iconSource: "\uf8da"; noResultText: "No scanner run yet"
            textNotFound: "Run scanner to analyze your connection without Corvane. Data will appear."
            auxTextNotFound: "Ready to start? <a href=\"#\">Run scanner</a>"
        }
    }
    Component { id: loadRing; LoadComponent { width: 200; height: 200; auxText: "Loading..." } }
    Component {
        id: maskedPicture
        Item {
            width: 200; height: 100
            Image {
                id: picture
                anchors.fill: parent
                source: "qrc:/qt/qml/corvane/content/assets/images/pageHeros/1440x810/Library.png"
                layer.enabled: true
                layer.effect: OpacityMaskComponent { maskSource: pictureMask }
            }
            Rectangle { id: pictureMask; anchors.fill: parent; radius: 6; visible: false; layer.enabled: true }
        }
    }
    Component { id: optimizeButton; OptimizeButtonComponent { width: 900; height: 80 } }
    Component { id: pager; PaginationComponent { width: 650; height: 40; totalPages: 12; maxDisplayedPages: 5; currentPage: 1 } }
    Component { id: toolTip; Item { property alias tip: tip; width: 40; height: 20; CorvaneToolTip { id: tip; title: "Route"; visible: true } } }
    Component { id: triangle; Triangle { width: 60; height: 60 } }
    Component { id: windowButtons; WindowButtons {} }
    Component { id: separator; MenuSeparatorCustom { width: 300 } }

    function test_controls_data() {
        return atBothFactors([
            { tag: "AsyncChangeHandler idle", type: "AsyncChangeHandler", state: "idle", component: asyncSwitch },
            { tag: "AsyncChangeHandler spinner", type: "AsyncChangeHandler", state: "spinner", component: asyncSwitch,
              props: { spinner: true } },
            { tag: "BlurComponent running", type: "BlurComponent", state: "running", component: blurCover, open: "dialog" },
            { tag: "BlurComponent completed", type: "BlurComponent", state: "completed", component: blurCover,
              props: { isCompleted: true }, open: "dialog" },
            { tag: "CardComponent empty", type: "CardComponent", state: "empty", component: card },
            { tag: "CardComponent rows", type: "CardComponent", state: "rows", component: card,
              props: { cardData: [{ key: "Ping", value: 42 }, { key: "Loss", value: "0 %" }] } },
            { tag: "CardComponent log", type: "CardComponent", state: "log", component: card,
              props: { isLogCard: true, cardData: [{ value: "Route found over the Frankfurt relay after three tries" }] } },
            { tag: "CheckBoxComponent unchecked", type: "CheckBoxComponent", state: "unchecked", component: checkBox },
            { tag: "CheckBoxComponent checked", type: "CheckBoxComponent", state: "checked", component: checkBox,
              props: { checked: true } },
            { tag: "CheckBoxComponent section", type: "CheckBoxComponent", state: "section", component: checkBox,
              props: { checked: true, sectionType: true } },
            { tag: "ChipComponent idle", type: "ChipComponent", state: "idle", component: chip },
            { tag: "ChipComponent selected", type: "ChipComponent", state: "selected", component: chip,
              props: { isSelected: true } },
            { tag: "ComboBoxComponent closed", type: "ComboBoxComponent", state: "closed", component: comboBox },
            { tag: "ComboBoxComponent caption", type: "ComboBoxComponent", state: "caption", component: comboBox,
              props: { topText: "Server" } },
            { tag: "ComboBoxComponent open", type: "ComboBoxComponent", state: "open", component: comboBox, open: "popup" },
            { tag: "ComboBoxDDI closed", type: "ComboBoxDDI", state: "closed", component: comboDdi },
            { tag: "ComboBoxDDI open", type: "ComboBoxDDI", state: "open", component: comboDdi, open: "popup" },
            { tag: "ComboBoxFilterServers closed", type: "ComboBoxFilterServers", state: "closed", component: comboFilter },
            { tag: "ComboBoxFilterServers open", type: "ComboBoxFilterServers", state: "open", component: comboFilter,
              open: "popup" },
            { tag: "ComboBoxLocale closed", type: "ComboBoxLocale", state: "closed", component: comboLocale },
            { tag: "ComboBoxLocale open", type: "ComboBoxLocale", state: "open", component: comboLocale, open: "popup" },
            { tag: "ComboBoxWindowSize none", type: "ComboBoxWindowSize", state: "none", component: comboWindowSize },
            { tag: "ComboBoxWindowSize stored", type: "ComboBoxWindowSize", state: "stored", component: comboWindowSize,
              windowSize: 1 },
            { tag: "ComboBoxWindowSize open", type: "ComboBoxWindowSize", state: "open", component: comboWindowSize,
              windowSize: 0, open: "popup" },
            { tag: "Corvane_Page plain", type: "Corvane_Page", state: "plain", component: page },
            { tag: "Corvane_Page banner", type: "Corvane_Page", state: "banner", component: page,
              frame: { title: "Library", headerImage: "Library.png", newFeature: true } },
            { tag: "Corvane_Page subpage", type: "Corvane_Page", state: "subpage", component: page,
              frame: { title: "Fortress", headerImage: "Connections.png", isSubpage: true,
                       subpageGameIcon: "image://appicon/12" } },
            { tag: "Corvane_Page still", type: "Corvane_Page", state: "still", component: page,
              frame: { title: "Profile", headerImage: "Profile.png", scrollEnabled: false, isTransparent: true } },
            { tag: "EmptyStateComponent default", type: "EmptyStateComponent", state: "default", component: emptyState },
            { tag: "LoadComponent shown", type: "LoadComponent", state: "shown", component: loadRing },
            { tag: "OpacityMaskComponent rounded", type: "OpacityMaskComponent", state: "rounded", component: maskedPicture },
            { tag: "OptimizeButtonComponent connections", type: "OptimizeButtonComponent", state: "connections",
              component: optimizeButton },
            { tag: "OptimizeButtonComponent home", type: "OptimizeButtonComponent", state: "home",
              component: optimizeButton, props: { isHomePage: true } },
            { tag: "PaginationComponent first", type: "PaginationComponent", state: "first", component: pager },
            { tag: "PaginationComponent middle", type: "PaginationComponent", state: "middle", component: pager,
              props: { currentPage: 7, startIndex: 5 } },
            { tag: "CorvaneToolTip title", type: "CorvaneToolTip", state: "title", component: toolTip },
            { tag: "CorvaneToolTip full", type: "CorvaneToolTip", state: "full", component: toolTip,
              tip: { description: "Picked by the lowest ping", isNewFeature: true, extraInfo: "<b>Relay</b> in Frankfurt" } },
            { tag: "Triangle filled", type: "Triangle", state: "filled", component: triangle },
            { tag: "Triangle outline", type: "Triangle", state: "outline", component: triangle, props: { fill: false } },
            { tag: "WindowButtons shown", type: "WindowButtons", state: "shown", component: windowButtons },
            { tag: "MenuSeparatorCustom shown", type: "MenuSeparatorCustom", state: "shown", component: separator }
        ])
    }

    function test_controls(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationWindowSize = row.windowSize === undefined ? -1 : row.windowSize
        FpsBoostController.testValue = true
        const control = createTemporaryObject(row.component, main.contentItem,
                                              Object.assign({ x: 40, y: 40 }, row.props || {}))
        verify(control, row.tag)
        if (row.frame)
            Object.assign(control.frame, row.frame)
        if (row.tip)
            Object.assign(control.tip, row.tip)
        if (row.open === "popup") {
            control.popup.open()
            tryCompare(control.popup, "opened", true)
        } else if (row.open === "dialog") {
            control.open()
            tryCompare(control, "opened", true)
        }
        screenshot(main.contentItem, row.type, row.state)
        if (row.open === "popup")
            control.popup.close()
        FpsBoostController.resetTestValue()
        AppController.applicationWindowSize = -1
    }

    function test_root_data() {
        return atBothFactors([{ tag: "started" }])
    }

    function test_root(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationWindowSize = row.factor === 1 ? 0 : 1
        AppController.generalOnboardingState = 1
        const component = Qt.createComponent(moduleRoot + "Root.qml")
        compare(component.status, Component.Ready, component.errorString())
        const root = createTemporaryObject(component, null)
        verify(root)
        const window = findChild(root, "main")
        verify(window)
        screenshot(window.contentItem, "Root", "started")
        window.hide()
        AppController.generalOnboardingState = 0
        AppController.applicationWindowSize = -1
    }

    // The real main window in its covers; its own behaviour is in
    // tst_main_window.qml.
    function test_mainWindow_data() {
        return atBothFactors([{ tag: "started" }, { tag: "signed-in" }, { tag: "blurred" }, { tag: "dimmed" }])
    }

    function test_mainWindow(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationWindowSize = row.factor === 1 ? 0 : 1
        AppController.generalOnboardingState = 1
        const component = Qt.createComponent(moduleRoot + "Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, null)
        verify(window)
        if (row.tag !== "started") {
            window.isLogged = true
            window.isNetworkmapFinished = true
        }
        window.blur = row.tag === "blurred"
        window.overlay = row.tag === "dimmed"
        screenshot(window.contentItem, "Main", row.tag.split(" ")[0])
        window.blur = false
        window.overlay = false
        AppController.generalOnboardingState = 0
        AppController.applicationWindowSize = -1
    }

    // The opacity mask's baked shader keeps the source where the mask is
    // opaque; drawn only where a real renderer runs.
    Component {
        id: maskedSquare
        Item {
            width: 100
            height: 50
            Rectangle { id: red; anchors.fill: parent; color: "#ff0000"; layer.enabled: true; visible: false }
            Item {
                id: mask
                anchors.fill: parent
                layer.enabled: true
                visible: false
                Rectangle { width: 50; height: 50; color: "black" }
            }
            ShaderEffect {
                anchors.fill: parent
                property var source: red
                property var maskSource: mask
                fragmentShader: "qrc:/qt/qml/corvane/shaders/opacitymask.frag.qsb"
            }
        }
    }

    function test_opacityMaskShader() {
        verify(Harness.resourceExists(":/qt/qml/corvane/shaders/opacitymask.frag.qsb"))
        if (Harness.platform !== "xcb")
            skip("shader effects draw only under a real renderer (Xvfb run)")
        main.resizeAspectRatio = 1
        const square = createTemporaryObject(maskedSquare, main.contentItem, { x: 300, y: 300 })
        waitForRendering(square)
        const inside = square.mapToItem(main.contentItem, 25, 25)
        const outside = square.mapToItem(main.contentItem, 75, 25)
        compare(Harness.pixelColor(square, inside.x, inside.y), "#ffff0000")
        compare(Harness.pixelColor(square, outside.x, outside.y), "#ff0b0c0f")
    }

    function test_licencesShipWithTheAssets() {
        for (const file of ["ubuntu-font-licence.txt", "unbounded-ofl.txt", "fontawesome-free.txt",
                            "famfamfam-flag-png.txt"])
            verify(Harness.resourceExists(":/qt/qml/corvane/content/licences/" + file), file)
    }

    function test_layersManager() {
        const component = Qt.createComponent(moduleRoot + "LayersManager.qml")
        compare(component.status, Component.Ready, component.errorString())
    }
}
