import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The multi-internet page against the controller's fake: header buttons per
// state, the refresh toast, the analytics counts, "Turn off", the popup and
// confirmation with the window's cover, leaving; the body's blocks by state,
// the cards' switches, spinner, widths, ranks and addresses, and texts from
// the system and the service shown as typed.
HarnessTestCase {
    id: test
    name: "MultiInternetPage"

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

    // The calls of the page to both controllers, in the order they came.
    property var journal: []

    Connections {
        target: AppController
        function onCalled(name, args) {
            // What the back end is only asked: not an action of the page.
            if (name === "getDivertDriver")
                return
            test.journal = test.journal.concat([name === "track" ? "track " + args[0] + " " + JSON.stringify(args[1])
                                                                 : "AppController." + name])
        }
    }

    Connections {
        target: MultiInternetController.recorder
        function onCalled(name, args) {
            test.journal = test.journal.concat([args.length > 0 ? name + " " + JSON.stringify(args) : name])
        }
    }

    function entry(n, overrides) {
        return Object.assign({ index: n, name: "Ethernet " + n, device: "Realtek PCIe GbE Family Controller #" + n,
                               macAddress: "02:00:00:00:00:0" + n, enabled: true, isp: "Provider " + n,
                               ipv4: "192.168.1." + n, ipv6: "", publicIPv4: "203.0.113." + n,
                               publicIPv6: "2001:db8::" + n, metric: 10 + n, priority: n }, overrides || {})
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
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        AppController.clearCalls()
        main.resizeAspectRatio = 1
        main.overlay = false
        main.toastCalls = []
        main.harnessCalls = []
        journal = []
    }

    // The page as a visit makes it: the controller's switch and the back
    // end as given, then the list the controller reports (when given).
    function openPage(options) {
        options = options || {}
        if (options.driver !== undefined)
            AppController.divertDriver = options.driver
        if (options.available !== undefined)
            AppController.nfsdkAvailable = options.available
        MultiInternetController.enableMultiInternet = !!options.on
        const page = createTemporaryObject(pageComponent, area)
        verify(page)
        if (options.list !== undefined)
            MultiInternetController.publish(options.list)
        // The run a page switched on asks for ends.
        if (options.on)
            MultiInternetController.finished()
        if (options.loading !== undefined)
            page.isLoadingConnections = options.loading
        journal = []
        MultiInternetController.recorder.clearCalls()
        return page
    }

    function part(page, name) {
        const found = findChild(page, name)
        verify(found, name)
        return found
    }

    function headerButtons(page) {
        return { help: part(page, "helpIconText").visible, turnOff: part(page, "turnOffButton").visible,
                 refresh: part(page, "buttonRefreshNetwork").visible, advanced: part(page, "buttonAdvSettings").visible }
    }

    function cards(page) {
        const loader = part(page, "multiInternetContentLoader")
        if (!loader.item)
            return []
        const found = []
        for (let i = 0; i < loader.item.children.length; ++i) {
            if (loader.item.children[i].objectName === "interfaceCard")
                found.push(loader.item.children[i])
        }
        return found
    }

    // --- Frame, header and dialogs --------------------------------------

    function test_headerButtonsPerState_data() {
        return [
            { tag: "off", on: false, loading: false, shown: false },
            { tag: "identifying", on: true, loading: true, shown: false },
            { tag: "on", on: true, loading: false, shown: true },
            { tag: "off while loading", on: false, loading: true, shown: false }
        ]
    }

    function test_headerButtonsPerState(row) {
        const page = openPage({ on: row.on, list: entries(2), loading: row.loading })
        compare(headerButtons(page), { help: true, turnOff: row.shown, refresh: row.shown, advanced: row.shown })
    }

    function test_creationWhileOnRestartsDiscovery_data() {
        return [
            { tag: "on", on: true, loading: true, calls: ["enableMultiInternet [true]", "restartInterfacesDiscovery"] },
            { tag: "off", on: false, loading: false, calls: ["enableMultiInternet [false]"] }
        ]
    }

    function test_creationWhileOnRestartsDiscovery(row) {
        journal = []
        MultiInternetController.enableMultiInternet = row.on
        const page = createTemporaryObject(pageComponent, area)
        compare(page.isLoadingConnections, row.loading)
        compare(journal, row.calls)
        compare(page.multiInternetListModel, [], "a fresh page shows no list until the controller reports")
    }

    function test_advancedSettingsNeedsTwoInterfaces_data() {
        return [
            { tag: "none", count: 0, enabled: false },
            { tag: "one", count: 1, enabled: false },
            { tag: "two", count: 2, enabled: true },
            { tag: "three", count: 3, enabled: true }
        ]
    }

    function test_advancedSettingsNeedsTwoInterfaces(row) {
        const page = openPage({ on: true, list: entries(row.count) })
        const button = part(page, "buttonAdvSettings")
        const area = part(page, "buttonAdvSettingsMouseArea")
        compare(button.enabled, row.enabled)
        compare(part(page, "advSettingsGlyph").color, Qt.color(row.enabled ? "#EBECED" : "#313741"))
        mouseMove(area, area.width / 2, area.height / 2)
        tryCompare(part(page, "rectangleAdvSettings"), "color", Qt.color(row.enabled ? "#191D24" : "transparent"))
        compare(part(page, "advSettingsToolTip").visible, row.enabled)
        mouseClick(area)
        compare(part(page, "interfacesPopupItem").active, row.enabled)
        mouseMove(test, 1, 1)
    }

    function test_helpToolTipInEveryState_data() {
        return [{ tag: "off", on: false }, { tag: "on", on: true }, { tag: "identifying", on: true, loading: true }]
    }

    function test_helpToolTipInEveryState(row) {
        const page = openPage({ on: row.on, list: entries(2), loading: row.loading })
        const icon = part(page, "helpIconText")
        verify(!part(page, "helpToolTip").visible)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryCompare(part(page, "helpToolTip"), "visible", true)
        mouseMove(test, 1, 1)
        tryCompare(part(page, "helpToolTip"), "visible", false)
    }

    function test_refreshToastOncePerClick() {
        const page = openPage({ on: true, list: entries(2) })
        MultiInternetController.finished()
        compare(main.toastCalls.length, 0, "a run the page did not ask for shows nothing")
        mouseClick(part(page, "buttonRefreshNetworkMouseArea"))
        verify(page.isLoadingConnections)
        verify(page.shouldShowRefreshToast)
        compare(headerButtons(page).refresh, false, "the buttons hide while identifying")
        MultiInternetController.finished()
        verify(!page.isLoadingConnections)
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage,
                 toast.auxMessage],
                ["Networks refreshed", "success", 5, true, "",
                 "All available networks for Multi Internet have been listed."])
        MultiInternetController.finished()
        compare(main.toastCalls.length, 1, "a later run shows none")
    }

    // With no usable interface the panel says so, and so does a refresh.
    function test_noUsableInterface() {
        const page = openPage({ on: true, list: [] })
        const state = part(page, "noInterfaceState")
        verify(state.visible)
        compare(state.noResultText, "No usable network interface found")
        mouseClick(part(page, "buttonRefreshNetworkMouseArea"))
        verify(!state.visible, "hidden while identifying")
        MultiInternetController.publish([])
        MultiInternetController.finished()
        verify(state.visible)
        compare(main.toastCalls.length, 1)
        compare([main.toastCalls[0].contentString, main.toastCalls[0].severity, main.toastCalls[0].auxMessage],
                ["Networks refreshed", "warning", "No usable network interface was found."])
        // Once one is found, the cards replace it.
        mouseClick(part(page, "buttonRefreshNetworkMouseArea"))
        MultiInternetController.publish(entries(1))
        MultiInternetController.finished()
        verify(!state.visible)
        compare(cards(page).length, 1)
        compare(main.toastCalls[1].severity, "success")
    }

    function test_trackEnabledInterfacesCount_data() {
        return [
            { tag: "none listed", list: [], calls: [] },
            { tag: "one listed", list: [entry(1)], calls: [] },
            { tag: "three listed, two enabled", list: [entry(1), entry(2, { enabled: false }), entry(3)],
              calls: ["track multi_internet_network {\"active_networks\":2}"] },
            { tag: "three listed, none enabled",
              list: [entry(1, { enabled: false }), entry(2, { enabled: false }), entry(3, { enabled: false })],
              calls: ["track multi_internet_network {\"active_networks\":0}"] }
        ]
    }

    function test_trackEnabledInterfacesCount(row) {
        const page = openPage({ on: true, list: row.list })
        page.trackEnabledInterfacesCount()
        compare(journal, row.calls)
    }

    function test_turnOffOrder() {
        const page = openPage({ on: true, list: entries(2) })
        mouseClick(part(page, "turnOffButtonMousearea"))
        // The cards go as the switch turns off, and their teardown stops
        // discovery too, before the button's own stop.
        compare(journal, ["track multi_internet_used {\"status\":false}", "enableMultiInternet [false]",
                          "stopInterfacesDiscovery", "stopInterfacesDiscovery"])
        verify(!page.multiInternetEnabled)
        compare(headerButtons(page), { help: true, turnOff: false, refresh: false, advanced: false })
    }

    function test_turnOffWhileIdentifying() {
        const page = openPage({ on: true, list: entries(2), loading: true })
        part(page, "turnOffButton").clicked()
        verify(!page.isLoadingConnections)
        compare(journal[journal.length - 1], "stopInterfacesDiscovery")
    }

    function test_isNDISActive_data() {
        return [
            { tag: "winpkf", driver: "winpkf", ndis: true },
            { tag: "nfsdk", driver: "nfsdk", ndis: false },
            { tag: "no driver", driver: "", ndis: false },
            { tag: "upper case", driver: "WINPKF", ndis: false }
        ]
    }

    function test_isNDISActive(row) {
        compare(openPage({ driver: row.driver }).isNDISActive, row.ndis)
    }

    function openPopup(page) {
        mouseClick(part(page, "buttonAdvSettingsMouseArea"))
        const loader = part(page, "interfacesPopupItem")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        verify(main.overlay)
        return loader.item
    }

    // Gives the first interface the second position and the second the
    // first, through the rows' drop-downs.
    function swapFirstTwo(popup) {
        const list = popup.interfacesData
        popup.choose(0, 2)
        popup.choose(1, 1)
        verify(findChild(popup.contentItem, "saveButton").enabled)
    }

    function test_popupCloseWithoutConfirmation() {
        const page = openPage({ on: true, list: entries(3) })
        page.isLoadingConnections = false
        const popup = openPopup(page)
        mouseClick(findChild(popup.contentItem, "cancelButton"))
        tryCompare(part(page, "interfacesPopupItem"), "active", false)
        verify(!main.overlay)
        verify(!page.isLoadingConnections)
        compare(journal, ["stopInterfacesDiscovery"])
    }

    function test_popupCloseKeepsCoverForConfirmation() {
        const page = openPage({ on: true, list: entries(3) })
        MultiInternetController.renewalNeededOnSave = true
        const popup = openPopup(page)
        swapFirstTwo(popup)
        mouseClick(findChild(popup.contentItem, "saveButtonMouseArea"))
        const confirmationLoader = part(page, "modalPrimaryConfirmationLoader")
        verify(confirmationLoader.active, "requested while the popup is closing")
        tryCompare(part(page, "interfacesPopupItem"), "active", false)
        verify(main.overlay, "the confirmation keeps the cover")
        const confirmation = confirmationLoader.item
        tryCompare(confirmation, "opened", true)
        mouseClick(findChild(confirmation.footer, "leftButton"))
        tryCompare(confirmationLoader, "active", false)
        verify(!main.overlay)
    }

    function openConfirmation(page) {
        const loader = part(page, "modalPrimaryConfirmationLoader")
        loader.active = true
        tryCompare(loader.item, "opened", true)
        verify(main.overlay)
        return loader.item
    }

    function test_confirmationTexts() {
        const page = openPage({ on: true, list: entries(2) })
        const dialog = openConfirmation(page)
        compare(dialog.width, 545)
        compare(dialog.headerText, "Network priorities changed")
        compare(dialog.bodyText, "Your internet will briefly disconnect for the changes to take effect.\n"
                + "If you choose not to apply now, the settings will take effect the next time you restart your PC.")
        compare(dialog.subBodyText, "Do you want to continue?")
        compare(dialog.buttonLeftText, "I\u2019ll do it later")
        compare(dialog.buttonRightText, "Yes, restart connections")
        tryVerify(() => findChild(dialog.footer, "rightButton").activeFocus, 1000, "the right button has the keyboard")
    }

    function test_confirmationButtons_data() {
        return [
            { tag: "later", button: "leftButton", calls: [] },
            { tag: "restart", button: "rightButton", calls: ["renewIpAddresses"] }
        ]
    }

    function test_confirmationButtons(row) {
        const page = openPage({ on: true, list: entries(2) })
        const dialog = openConfirmation(page)
        let callsAtToast = -1
        mouseClick(findChild(dialog.footer, row.button))
        compare(journal, row.calls)
        compare(main.toastCalls.length, 1, "the same toast after either button")
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage,
                 toast.auxMessage],
                ["Network priority set!", "success", 5, true, "",
                 "Your connections have been prioritized as selected. Multi Internet is active."])
        tryCompare(part(page, "modalPrimaryConfirmationLoader"), "active", false)
        verify(!main.overlay)
    }

    function test_confirmationIgnoresEscapeAndOutside() {
        const page = openPage({ on: true, list: entries(2) })
        const dialog = openConfirmation(page)
        mouseClick(test, 5, 5)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(dialog.opened)
        verify(part(page, "modalPrimaryConfirmationLoader").active)
    }

    function test_leavingStopsDiscovery() {
        const page = openPage({ on: false })
        page.destroy()
        tryVerify(() => journal.indexOf("stopInterfacesDiscovery") >= 0)
    }

    // --- Body: activation panel, cards, blocked panel --------------------

    function blocks(page) {
        const panel = part(page, "initialStateContentLoader")
        const power = panel.item ? findChild(panel.item, "powerButtonLoader") : null
        return { panel: panel.visible, power: !!power && power.visible,
                 cards: part(page, "multiInternetContentLoader").visible,
                 blocked: part(page, "blockedPanel").visible }
    }

    function test_blocks_data() {
        // A available, L loading, E enabled, N NDIS, n entries.
        return [
            { tag: "A, off: power button", A: true, L: false, E: false, N: false, n: 2,
              shown: { panel: true, power: true, cards: false, blocked: false } },
            { tag: "A, off, NDIS: power button", A: true, L: false, E: false, N: true, n: 0,
              shown: { panel: true, power: true, cards: false, blocked: false } },
            { tag: "A, L, E: spinner", A: true, L: true, E: true, N: false, n: 2,
              shown: { panel: true, power: true, cards: false, blocked: false } },
            { tag: "A, L, E, N: greyed button", A: true, L: true, E: true, N: true, n: 2,
              shown: { panel: true, power: true, cards: false, blocked: false } },
            { tag: "A, E, n: cards", A: true, L: false, E: true, N: false, n: 2,
              shown: { panel: false, power: false, cards: true, blocked: false } },
            { tag: "A, E, no entries: panel saying so", A: true, L: false, E: true, N: false, n: 0,
              shown: { panel: true, power: false, cards: false, blocked: false } },
            { tag: "A, E, N, n: empty panel and cards", A: true, L: false, E: true, N: true, n: 2,
              shown: { panel: true, power: false, cards: true, blocked: false } },
            { tag: "not A, no entries: blocked", A: false, L: false, E: false, N: false, n: 0,
              shown: { panel: false, power: false, cards: false, blocked: true } },
            { tag: "not A, L: nothing", A: false, L: true, E: true, N: false, n: 0,
              shown: { panel: false, power: false, cards: false, blocked: false } },
            { tag: "not A, n: nothing", A: false, L: false, E: true, N: false, n: 2,
              shown: { panel: false, power: false, cards: false, blocked: false } }
        ]
    }

    function test_blocks(row) {
        const page = openPage({ available: row.A, on: row.E, driver: row.N ? "winpkf" : "nfsdk", list: entries(row.n),
                                loading: row.L })
        compare(blocks(page), row.shown)
        compare(cards(page).length, row.shown.cards ? row.n : 0)
    }

    function powerParts(page) {
        const column = findChild(part(page, "initialStateContentLoader").item, "powerButtonLoader").item
        const get = name => {
            const found = findChild(column, name)
            verify(found, name)
            return found
        }
        return { button: get("powerButton"), glyph: get("powerGlyph"), spinner: get("spinner"),
                 area: get("turnOnButtonMousearea"), title: get("activationTitle"), subtitle: get("activationSubtitle"),
                 notice: get("ndisInfoText"), spinnerImage: get("spinnerImage"), timer: get("spinTimer") }
    }

    function test_activationTexts_data() {
        return [
            { tag: "off", on: false, loading: false, ndis: false, title: "Click to turn on Multi Internet",
              subtitle: "Use simultaneous connections. Ideal for users with more than one provider.", notice: false },
            { tag: "identifying", on: true, loading: true, ndis: false, title: "Identifying connections",
              subtitle: "This will only take a few seconds... ", notice: false },
            { tag: "NDIS", on: false, loading: false, ndis: true,
              title: "Multi internet is not supported in \u201cLegacy - NDIS", subtitle: "", notice: true }
        ]
    }

    function test_activationTexts(row) {
        const page = openPage({ on: row.on, loading: row.loading, driver: row.ndis ? "winpkf" : "nfsdk" })
        const parts = powerParts(page)
        compare(parts.title.text, row.title)
        compare(parts.subtitle.visible, row.subtitle !== "")
        if (row.subtitle !== "")
            compare(parts.subtitle.text, row.subtitle)
        compare(parts.notice.visible, row.notice)
    }

    function test_ndisLook() {
        const page = openPage({ driver: "winpkf" })
        const parts = powerParts(page)
        compare(parts.button.border.color, Qt.color("#191D24"))
        compare(parts.button.gradient.stops[0].color, Qt.color("#191D24"))
        compare(parts.button.gradient.stops[1].color, Qt.color("#191D24"))
        compare(parts.glyph.color, Qt.color("#313741"))
        verify(!parts.area.enabled)
        compare(parts.area.cursorShape, Qt.ArrowCursor)
        mouseClick(parts.button)
        compare(journal, [], "a click does nothing")
        verify(!page.isLoadingConnections)
    }

    function test_powerButtonHover() {
        const page = openPage({ on: false })
        const parts = powerParts(page)
        compare(parts.button.gradient.stops[0].color, Qt.color("#2d2d2d"))
        compare(parts.area.cursorShape, Qt.PointingHandCursor)
        mouseMove(parts.button, 52, 52)
        tryCompare(parts.button.gradient.stops[0], "color", Qt.color("#393939"))
        compare(parts.button.gradient.stops[1].color, Qt.color("#292929"))
        mouseMove(test, 1, 1)
    }

    function test_turnOnSequence() {
        const page = openPage({ on: false, list: [] })
        let loadingWhenSwitched = null
        MultiInternetController.enableMultiInternetChanged.connect(() => loadingWhenSwitched = page.isLoadingConnections)
        mouseClick(powerParts(page).button)
        compare(loadingWhenSwitched, true, "the loading state comes first")
        compare(journal, ["enableMultiInternet [true]", "track multi_internet_used {\"status\":true}"])
        verify(page.isLoadingConnections)
        const parts = powerParts(page)
        verify(parts.spinner.visible)
        verify(!parts.glyph.visible)
        verify(!parts.area.enabled, "no second click while identifying")
    }

    function test_turnOnWhenTheControllerRefuses() {
        const page = openPage({ on: false })
        // A controller that leaves its switch off: the event says so.
        MultiInternetController.enableMultiInternetChanged.connect(() => MultiInternetController.enableMultiInternet = false)
        mouseClick(powerParts(page).button)
        compare(journal[journal.length - 1], "track multi_internet_used {\"status\":false}")
    }

    function test_spinnerSteps() {
        const page = openPage({ on: true, loading: true })
        const parts = powerParts(page)
        verify(parts.spinner.visible)
        verify(parts.timer.running)
        compare(parts.timer.interval, 100)
        for (let tick = 1; tick <= 9; ++tick) {
            parts.timer.triggered()
            compare(parts.spinnerImage.rotation, (tick % 9) * 40, "tick " + tick)
        }
        compare(parts.spinner.step, 0)
    }

    function test_spinnerOnlyWhileIdentifying_data() {
        return [
            { tag: "identifying", on: true, loading: true, ndis: false, spinner: true },
            { tag: "NDIS while identifying", on: true, loading: true, ndis: true, spinner: false },
            { tag: "off", on: false, loading: false, ndis: false, spinner: false },
            { tag: "off while loading", on: false, loading: true, ndis: false, spinner: false }
        ]
    }

    function test_spinnerOnlyWhileIdentifying(row) {
        const parts = powerParts(openPage({ on: row.on, loading: row.loading, driver: row.ndis ? "winpkf" : "nfsdk" }))
        compare(parts.spinner.visible, row.spinner)
        compare(parts.glyph.visible, !row.spinner)
        compare(parts.timer.running, row.spinner)
    }

    function test_ndisLink_data() {
        return [
            { tag: "settings", link: "settings",
              calls: [{ name: "navigate", args: ["views/GeneralSettings/GeneralSettings.qml", "GeneralSettings",
                                                 { scrollToPacketsRedirection: true }, null] }] },
            { tag: "another link", link: "elsewhere", calls: [] }
        ]
    }

    function test_ndisLink(row) {
        const notice = powerParts(openPage({ driver: "winpkf" })).notice
        verify(notice.text.indexOf("<a href=\"settings\">Packets redirection method</a>") > 0)
        notice.linkActivated(row.link)
        compare(main.harnessCalls, row.calls)
    }

    function test_ndisLinkColour() {
        const notice = powerParts(openPage({ driver: "winpkf" })).notice
        compare(notice.linkColor, Qt.color("#ffffff"))
        const link = notice.text.indexOf("Packets")
        // Hover over the link: the text lays it out on its one line.
        for (let x = 0; x < notice.width && notice.hoveredLink === ""; x += 4)
            mouseMove(notice, x, notice.height / 2)
        compare(notice.hoveredLink, "settings")
        compare(notice.linkColor, Qt.color("#EC4046"))
        compare(findChild(notice, "ndisLinkCursorArea").cursorShape, Qt.PointingHandCursor)
        mouseMove(test, 1, 1)
        tryCompare(notice, "linkColor", Qt.color("#ffffff"))
    }

    function test_blockedPanel_data() {
        return [{ tag: "large window", factor: 1, height: 589 }, { tag: "small window", factor: 0.75, height: 410 }]
    }

    function test_blockedPanel(row) {
        main.resizeAspectRatio = row.factor
        const page = openPage({ available: false })
        const panel = part(page, "blockedPanel")
        compare(panel.height, row.height)
        const state = part(page, "blockedState")
        compare(state.noResultText, "This feature is blocked on your system")
        compare(state.textNotFound, "Corvane couldn't access the system resources needed to run it.")
        state.linkActivatedAction()
        const loader = part(page, "modalMultiInternet")
        verify(loader.active)
        tryCompare(loader.item, "opened", true)
        verify(main.overlay)
        loader.item.close()
        tryCompare(loader, "active", false)
        verify(!main.overlay)
    }

    function test_checkBoxRule_data() {
        return [
            { tag: "one interface, enabled", list: [entry(1)], enabled: [false] },
            { tag: "one interface, disabled", list: [entry(1, { enabled: false })], enabled: [false] },
            { tag: "two, one enabled", list: [entry(1), entry(2, { enabled: false })], enabled: [false, true] },
            { tag: "two, both enabled", list: [entry(1), entry(2)], enabled: [true, true] },
            { tag: "three, one enabled", list: [entry(1, { enabled: false }), entry(2), entry(3, { enabled: false })],
              enabled: [true, false, true] }
        ]
    }

    function test_checkBoxRule(row) {
        const shown = cards(openPage({ on: true, list: row.list }))
        compare(shown.map(card => findChild(card, "checkboxComp").enabled), row.enabled)
        compare(shown.map(card => findChild(card, "checkboxComp").checked), row.list.map(e => e.enabled))
    }

    function test_checkBoxColours_data() {
        return [
            { tag: "enabled and checked", list: [entry(1), entry(2)], card: 0, fill: "#22EBA3", border: "#22EBA3",
              glyph: "#000000", glyphShown: true },
            { tag: "enabled, not checked", list: [entry(1), entry(2, { enabled: false })], card: 1, fill: "transparent",
              border: "#878D97", glyphShown: false },
            { tag: "disabled and checked", list: [entry(1), entry(2, { enabled: false })], card: 0, fill: "#191D24",
              border: "#313741", glyph: "#313741", glyphShown: true },
            { tag: "disabled, not checked", list: [entry(1, { enabled: false })], card: 0, fill: "#191D24",
              border: "#313741", glyphShown: false }
        ]
    }

    function test_checkBoxColours(row) {
        const card = cards(openPage({ on: true, list: row.list }))[row.card]
        const indicator = findChild(card, "checkIndicator")
        compare(indicator.color, Qt.color(row.fill))
        compare(indicator.border.color, Qt.color(row.border))
        const glyph = findChild(card, "checkGlyph")
        compare(glyph.visible, row.glyphShown)
        if (row.glyphShown)
            compare(glyph.color, Qt.color(row.glyph))
    }

    function test_checkBoxClick_data() {
        return [
            { tag: "uncheck one of two", list: [entry(1), entry(2)], card: 1,
              calls: ["enableNetworkInterface [\"02:00:00:00:00:02\",false]",
                      "track multi_internet_network {\"active_networks\":1}"] },
            { tag: "check the third", list: [entry(1), entry(2), entry(3, { enabled: false })], card: 2,
              calls: ["enableNetworkInterface [\"02:00:00:00:00:03\",true]",
                      "track multi_internet_network {\"active_networks\":3}"] }
        ]
    }

    function test_checkBoxClick(row) {
        const page = openPage({ on: true, list: row.list })
        mouseClick(findChild(cards(page)[row.card], "checkboxComp"))
        compare(journal, row.calls)
        compare(cards(page).length, row.list.length, "the cards are rebuilt from the new list")
    }

    function test_cardWidths_data() {
        return [{ tag: "one", count: 1 }, { tag: "two", count: 2 }, { tag: "three", count: 3 }]
    }

    function test_cardWidths(row) {
        const page = openPage({ on: true, list: entries(row.count) })
        const loader = part(page, "multiInternetContentLoader")
        tryCompare(loader, "width", part(page, "contentLayout").width)
        const flow = loader.item
        compare(flow.width, loader.width)
        const shown = cards(page)
        compare(shown.length, row.count)
        for (const card of shown) {
            compare(card.width, row.count > 1 ? flow.width / 2 - 12 : flow.width)
            const layout = findChild(card, "rowLayout")
            compare(layout.width, row.count > 1 ? card.width - 48 : card.width)
            compare(findChild(card, "priorityTag").visible, row.count > 1)
            tryCompare(card, "height", layout.implicitHeight + 48)
        }
        if (row.count > 1) {
            tryCompare(shown[1], "x", shown[0].width + 24, 1000, "two cards share a row")
            compare(shown[1].y, shown[0].y)
        }
        if (row.count > 2) {
            compare(shown[2].x, 0)
            verify(shown[2].y > shown[0].y)
        }
        const box = part(page, "attentionBox")
        compare(box.width, flow.width)
        const last = shown[shown.length - 1]
        tryCompare(box, "y", last.y + last.height + 24, 1000, "the attention box starts a row of its own")
        compare(box.x, 0)
    }

    function test_attentionText() {
        const page = openPage({ on: true, list: entries(2) })
        compare(part(page, "warningText").text,
                "<b>Attention:</b><br><br>"
                + "• To ensure connection stability, you need at least two active internet services selected.<br>"
                + "• You can also select only the specific network interfaces that you want to use.<br>"
                + "• Using a single internet service will not provide improved stability.<br>"
                + "• All selected network interfaces will consume data.")
    }

    function test_rankOrdinals_data() {
        return [
            { tag: "en_US", language: "en_US", ranks: [1, 2, 3, 4, 11, 12, 13, 21, 0],
              texts: ["1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", ""] },
            { tag: "pt_BR through the translator", language: "pt_BR", ranks: [1, 2, 0], texts: ["1º", "2º", ""] }
        ]
    }

    function test_rankOrdinals(row) {
        AppController.applicationLanguage = row.language
        const list = row.ranks.map((rank, i) => entry(i + 1, { priority: rank }))
        const shown = cards(openPage({ on: true, list: list }))
        compare(shown.map(card => findChild(card, "textPriority").text), row.texts)
        verify(findChild(shown[shown.length - 1], "priorityTag").visible, "a rank of 0 keeps its tag")
    }

    function test_addressFallbacks_data() {
        return [
            { tag: "all addresses", values: { ipv4: "10.0.0.2", publicIPv4: "198.51.100.7", publicIPv6: "2001:db8::7" },
              texts: ["10.0.0.2", "198.51.100.7", "2001:db8::7"], missing: [false, false, false] },
            { tag: "IPv6 only", values: { ipv4: "", publicIPv4: "", publicIPv6: "2001:db8::7" },
              texts: ["Supports only IPv6", "Supports only IPv6", "2001:db8::7"], missing: [true, true, false] },
            { tag: "IPv4 only", values: { ipv4: "10.0.0.2", publicIPv4: "198.51.100.7", publicIPv6: "" },
              texts: ["10.0.0.2", "198.51.100.7", "Supports only IPv4"], missing: [false, false, true] },
            // No lookup has answered: neither "only" would be true.
            { tag: "no public address known", values: { ipv4: "10.0.0.2", publicIPv4: "", publicIPv6: "" },
              texts: ["10.0.0.2", "", ""], missing: [false, true, true] }
        ]
    }

    function test_addressFallbacks(row) {
        const card = cards(openPage({ on: true, list: [entry(1, row.values), entry(2)] }))[0]
        const shown = ["ipv4Text", "publicIpText", "publicIPv6Text"].map(name => findChild(card, name))
        for (let i = 0; i < 3; ++i) {
            compare(plainOf(shown[i]), row.texts[i])
            compare(shown[i].font.italic, row.missing[i])
            compare(shown[i].font.weight, row.missing[i] ? 300 : 400)
            compare(shown[i].color, Qt.color(row.missing[i] ? "#555C68" : "#EBECED"))
        }
    }

    function test_oneStopBeforeRefreshRestart() {
        const page = openPage({ on: true, list: entries(2) })
        verify(part(page, "multiInternetContentLoader").active)
        mouseClick(part(page, "buttonRefreshNetworkMouseArea"))
        compare(journal, ["stopInterfacesDiscovery", "restartInterfacesDiscovery"])
        verify(!part(page, "multiInternetContentLoader").active)
    }

    // Texts from the system and the service show as typed: markup is text.
    function test_namesShowAsTyped() {
        const typed = { name: "<b>Wi-Fi</b> & \"home\"", device: "Intel(R) <i>Wireless</i>-AC 9560",
                        isp: "Tom & Jerry's <a href='x'>ISP</a>" }
        const card = cards(openPage({ on: true, list: [entry(1, typed), entry(2)] }))[0]
        compare(plainOf(findChild(card, "interfaceNameText")), typed.name)
        compare(plainOf(findChild(card, "deviceText")), typed.device)
        compare(plainOf(findChild(card, "providerText")), typed.isp)
    }

    function test_longNameTooltip_data() {
        return [
            { tag: "fits", name: "Ethernet", cut: false },
            { tag: "too long", name: "Ethernet adapter with a <very> long name ".repeat(6), cut: true }
        ]
    }

    function test_longNameTooltip(row) {
        const card = cards(openPage({ on: true, list: [entry(1, { name: row.name }), entry(2)] }))[0]
        const text = findChild(card, "interfaceNameText")
        compare(text.truncated, row.cut)
        mouseMove(text, 5, text.height / 2)
        const tip = findChild(text, "detailToolTip")
        tryCompare(tip, "visible", row.cut)
        compare(findChild(text, "detailArea").cursorShape, row.cut ? Qt.PointingHandCursor : Qt.ArrowCursor)
        compare(plainOf({ text: tip.title, textFormat: Text.AutoText }), row.name)
        mouseMove(test, 1, 1)
    }

    // What a label shows: a TextEdit of the same text in the same format
    // gives the document's plain text.
    Component {
        id: plainReader
        TextEdit {}
    }

    function plainOf(textItem) {
        const reader = createTemporaryObject(plainReader, test, {
            textFormat: textItem.textFormat === Text.PlainText ? TextEdit.PlainText : TextEdit.AutoText,
            text: textItem.text })
        return reader.getText(0, reader.length)
    }
}
