import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The PC-boost page, its two tabs, the RAM status card and the error modal
// against the fakes of FpsBoostController and RamOptimizer, at both scale
// factors. Under Xvfb each named state is saved as
// build/screenshots/<Type>-<state>-<factor>.png.
HarnessTestCase {
    id: test
    name: "PerformanceBoost"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    readonly property var tweakKeys: ["disableWinPerfCounters", "maxGamesPriority", "minSystemPriority",
        "disableEnergyEffEthernet", "disableGameBar", "disableCoreParking", "disableNtfsLastAccess",
        "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan"]
    readonly property var restartKeys: ["disableWinPerfCounters", "disableCoreParking", "disableNtfsLastAccess"]

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Component {
        id: pageComponent
        Item {
            property alias page: page
            width: main.contentItem.width
            height: main.contentItem.height
            PerformanceBoost {
                id: page
            }
        }
    }

    // A host as the RAM cleaner tab is for its cards: the shared flag and
    // a second card.
    Component {
        id: cardHost
        Item {
            id: host
            property bool isCleaning: false
            property alias first: first
            property alias second: second
            width: 900
            height: 420
            RamStatusCard { id: first; objectName: "first"; x: 20; y: 20; width: 860; height: 188 }
            RamStatusCard { id: second; objectName: "second"; x: 20; y: 228; width: 860; height: 188 }
        }
    }

    // The profile row alone in a band of a chosen width.
    Component {
        id: rowHost
        Item {
            property alias row: row
            height: 92
            PerformanceBoostButtonsRow {
                id: row
            }
        }
    }

    Component {
        id: errorModalComponent
        RamCleanerErrorModal {
            anchors.centerIn: parent
        }
    }

    function init() {
        main.overlay = false
        main.resizeAspectRatio = 1
        main.toastCalls = []
        AppController.applicationLanguage = "en_US"
        while (FpsBoostController.completeWrite()) {}
        for (const key of tweakKeys)
            FpsBoostController.preset(key, false)
        FpsBoostController.energyEffEthernetSupported = true
        FpsBoostController.gameBarAvailable = true
        FpsBoostController.superFetchAvailable = true
        FpsBoostController.powerConfigAvailable = true
        FpsBoostController.clearCalls()
        RamOptimizer.available = true
        RamOptimizer.ramUsed = 0
        RamOptimizer.ramTotal = 0
        RamOptimizer.ramOptimizationNeeded = false
        RamOptimizer.setEntries([])
        RamOptimizer.clearCalls()
        AppController.clearCalls()
    }

    function makePage(factor) {
        main.resizeAspectRatio = factor || 1
        const holder = createTemporaryObject(pageComponent, main.contentItem)
        verify(holder)
        const tweaks = child(holder.page, "systemTweaksTab")
        tryVerify(() => tweaks.implicitHeight > 0 && child(holder.page, "stack").height === tweaks.implicitHeight,
                  2000, "the page is laid out")
        waitForItemPolished(child(tweaks, "gridLayout"))
        return holder.page
    }

    // Scrolls the page's body so that `item` is in view.
    function reveal(page, item) {
        const y = item.mapToItem(page.flickable.contentItem, 0, 0).y
        page.flickable.contentY = Math.max(0, Math.min(y - 100, page.flickable.contentHeight - page.flickable.height))
        waitForItemPolished(page)
    }

    function child(parent, name) {
        const found = findChild(parent, name)
        verify(found, "no " + name)
        return found
    }

    function calls(recorder, name) {
        return recorder.calls.filter(call => call.name === name).map(call => call.args)
    }

    function entries(n) {
        const list = []
        for (let i = 0; i < n; ++i)
            list.push({ path: "/opt/games/game" + i + "/bin/Game" + i + ".exe", name: i % 2 ? "" : "Game " + i })
        return list
    }

    function showTab(page, index) {
        const button = child(page, "tabButton" + index)
        mousePress(button, button.width / 2, button.height / 2)
        compare(child(page, "bar").currentIndex, index, "selected on press")
        mouseRelease(button, button.width / 2, button.height / 2)
        const tab = child(page, index === 0 ? "systemTweaksTab" : "ramCleanerTab")
        tryVerify(() => tab.visible && tab.implicitHeight > 0 && child(page, "stack").height === tab.implicitHeight,
                  2000, "the shown tab is laid out")
    }

    // --- the page --------------------------------------------------------

    function test_tabButtons_data() {
        return [
            { tag: "1", factor: 1, height: 44, radius: 8, pixelSize: 16, extra: 32 },
            { tag: "0.75", factor: 0.75, height: 33, radius: 6, pixelSize: 14, extra: 24 }
        ]
    }

    function test_tabButtons(row) {
        const page = makePage(row.factor)
        for (const index of [0, 1]) {
            const button = child(page, "tabButton" + index)
            const label = child(button, "label")
            compare(button.height, row.height)
            compare(button.background.radius, row.radius)
            compare(label.font.pixelSize, row.pixelSize)
            compare(button.width, label.implicitWidth + row.extra)
            compare(label.color, index === 0 ? Qt.color("#EBECED") : Qt.color("#878D97"))
        }
        compare(child(page, "bar").currentIndex, 0, "the page opens on System tweaks")
        compare(child(page, "modalRamCleaner").active, false)
        compare(child(page, "addAppDrawer").active, false)
        screenshot(page, "PerformanceBoost", "tweaks")
        showTab(page, 1)
        compare(child(page, "stack").currentIndex, 1)
        compare(child(child(page, "tabButton1"), "label").color, Qt.color("#EBECED"))
        screenshot(page, "PerformanceBoost", "ram")
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    // Escape as the user presses it on `popup`: the window active, the
    // popup holding the focus.
    function pressEscape(popup) {
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the window is active")
        tryVerify(() => popup.activeFocus, 2000, "the popup has the focus")
        keyClick(Qt.Key_Escape)
    }

    // Waits until `item` is laid out with a size, so that clicks reach it.
    function settle(item) {
        tryVerify(() => item.width > 0 && item.height > 0, 2000, "laid out")
        waitForItemPolished(item)
    }

    // The stack is as tall as the shown tab; scrolling turns on exactly
    // when the body needs more than the page's height.
    function test_stackFollowsTabAndScrollRule() {
        RamOptimizer.setEntries(entries(1))
        const page = makePage(1)
        const stack = child(page, "stack")
        const tweaks = child(page, "systemTweaksTab")
        const ram = child(page, "ramCleanerTab")
        const root = child(page, "containerRoot")
        const rule = () => root.height + 44 * main.resizeAspectRatio + 24 + 72 > page.height
        tryCompare(stack, "height", tweaks.implicitHeight)
        compare(page.scrollEnabled, rule())
        showTab(page, 1)
        tryCompare(ram, "implicitHeight", 425)
        tryCompare(stack, "height", 425)
        compare(page.scrollEnabled, rule())
        RamOptimizer.setEntries(entries(12))
        tryCompare(stack, "height", 377 + 48 * 12)
        compare(page.scrollEnabled, true)
        page.flickable.contentY = 200
        RamOptimizer.setEntries([])
        tryCompare(stack, "height", 540)
        compare(page.scrollEnabled, rule())
        if (!page.scrollEnabled)
            compare(page.flickable.contentY, 0, "a change of the scroll rule shows the body from its top")
    }

    // Each popup is made on demand and gone after it closes; the cover
    // ends off.
    function test_errorModalLoader() {
        RamOptimizer.available = false
        const page = makePage(1)
        showTab(page, 1)
        const loader = child(page, "modalRamCleaner")
        for (let round = 0; round < 2; ++round) {
            child(page, "blockedState").linkActivatedAction()
            compare(loader.active, true)
            tryCompare(loader.item, "opened", true)
            compare(main.overlay, true)
            if (round === 0)
                screenshot(page, "RamCleanerErrorModal", "open")
            pressEscape(loader.item)
            tryCompare(loader, "active", false)
            compare(main.overlay, false)
        }
        compare(calls(AppController, "track").filter(args => args[0] === "ram_cleaner_error_info_click").length, 2)
    }

    // --- the profile row ---------------------------------------------------

    function test_profileRowLooks() {
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        const row = child(tab, "buttonsRow")
        const buttons = [child(row, "defaultButton"), child(row, "highPerformanceButton"), child(row, "customButton")]
        const flags = ["isDefaultButtonSelected", "isHighPerformanceButtonSelected", "isCustomButtonSelected"]
        for (const on of [[false, false, false], [true, false, false], [false, true, true]]) {
            for (let i = 0; i < 3; ++i)
                tab[flags[i]] = on[i]
            for (let i = 0; i < 3; ++i) {
                compare(buttons[i].background.border.color, on[i] ? Qt.color("#22EBA3") : Qt.color("transparent"))
                compare(child(buttons[i], "label").color, on[i] ? Qt.color("#EBECED") : Qt.color("#878D97"))
                compare(buttons[i].background.color, Qt.color("#191D24"))
                compare(buttons[i].height, 44)
            }
        }
        // Hovering: the unselected button darkens, the selected one keeps its fill.
        mouseMove(buttons[0], buttons[0].width / 2, buttons[0].height / 2)
        tryCompare(buttons[0].background, "color", Qt.color("#242933"))
        mouseMove(buttons[1], buttons[1].width / 2, buttons[1].height / 2)
        tryCompare(buttons[0].background, "color", Qt.color("#191D24"))
        compare(buttons[1].background.color, Qt.color("#191D24"))
    }

    function test_headingWidth_data() {
        return [
            { tag: "en 1", language: "en_US", factor: 1, width: 400 },
            { tag: "en 0.75", language: "en_US", factor: 0.75, width: 400 },
            { tag: "ru 1", language: "ru_RU", factor: 1, width: 400 },
            { tag: "ru 0.75", language: "ru_RU", factor: 0.75, least: 240 }
        ]
    }

    function test_headingWidth(row) {
        AppController.applicationLanguage = row.language
        const page = makePage(row.factor)
        const heading = child(page, "heading")
        if (row.width)
            tryCompare(heading, "width", row.width)
        else
            tryVerify(() => heading.width >= row.least, 2000, "at least " + row.least + ": " + heading.width)
        verify(!heading.truncated, heading.text + " in " + heading.width)
    }

    // At the small scale the heading asks for 400 in English and at least
    // 240 in Russian; it takes its whole line where the buttons leave the
    // room for it. A narrower band never squeezes it below that: it wraps
    // in the band's height instead, whole.
    function test_headingInANarrowBand_data() {
        const rows = []
        for (const band of [2000, 700, 300])
            rows.push({ tag: "en " + band, language: "en_US", band: band, heading: 400, lines: 1 })
        rows.push({ tag: "ru 2000", language: "ru_RU", band: 2000, heading: "whole line", lines: 1 })
        rows.push({ tag: "ru 700", language: "ru_RU", band: 700, heading: 240, lines: 3 })
        rows.push({ tag: "ru 300", language: "ru_RU", band: 300, heading: 240, lines: 3 })
        return rows
    }

    function test_headingInANarrowBand(row) {
        AppController.applicationLanguage = row.language
        main.resizeAspectRatio = 0.75
        const host = createTemporaryObject(rowHost, main.contentItem, { width: row.band })
        const heading = child(host.row, "heading")
        waitForItemPolished(host.row)
        compare(heading.width, row.heading === "whole line" ? Math.ceil(heading.implicitWidth) : row.heading)
        compare(heading.lineCount, row.lines)
        verify(!heading.truncated)
        verify(heading.y >= 0 && heading.y + heading.height <= host.height, "inside the band: " + heading.y
               + " + " + heading.height)
    }

    // A heading that even its three lines cannot hold is elided, and its
    // tooltip gives it in full while the pointer is over it; a whole one
    // needs none.
    function test_headingTooltipWhenCut() {
        AppController.applicationLanguage = "ru_RU"
        main.resizeAspectRatio = 0.75
        const host = createTemporaryObject(rowHost, main.contentItem, { width: 300 })
        const heading = child(host.row, "heading")
        const tip = child(heading, "headingToolTip")
        waitForItemPolished(host.row)
        const whole = heading.text
        heading.text = "Улучшение производительности системы, сети, памяти и игр на этом компьютере"
        tryVerify(() => heading.truncated)
        mouseMove(heading, 5, heading.height / 2)
        tryCompare(tip, "visible", true)
        compare(tip.title, heading.text)
        heading.text = whole
        tryCompare(tip, "visible", false)
        verify(!heading.truncated)
        mouseMove(main.contentItem, main.contentItem.width - 2, main.contentItem.height - 2)
        tryCompare(tip, "visible", false)
    }

    // "Custom" writes the tab's three flags, default off, custom on, high
    // off, in that order, and nothing else; a second click changes nothing.
    function test_customButtonWrites() {
        FpsBoostController.preset("maxGamesPriority", true)
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        tab.isDefaultButtonSelected = true
        tab.isHighPerformanceButtonSelected = true
        tab.isCustomButtonSelected = false
        const writes = []
        const flags = ["isDefaultButtonSelected", "isCustomButtonSelected", "isHighPerformanceButtonSelected"]
        const notes = flags.map(flag => () => writes.push(flag + "=" + tab[flag]))
        for (let i = 0; i < flags.length; ++i)
            tab[flags[i] + "Changed"].connect(notes[i])
        FpsBoostController.clearCalls()
        AppController.clearCalls()
        const button = child(tab, "customButton")
        for (let click = 0; click < 2; ++click) {
            mouseClick(button)
            compare(writes, ["isDefaultButtonSelected=false", "isCustomButtonSelected=true",
                             "isHighPerformanceButtonSelected=false"])
        }
        for (let i = 0; i < flags.length; ++i)
            tab[flags[i] + "Changed"].disconnect(notes[i])
        compare(["write", "reset", "asyncSetProperty", "restartComputer"].map(name => FpsBoostController.callCount(name)),
                [0, 0, 0, 0], "no tweak is written or reset")
        compare(AppController.callCount("track"), 0, "no event")
        compare(child(tab, "dialogNetworkConfirmation").visible, false)
        compare(main.toastCalls.length, 0)
        compare(main.overlay, false)
        compare(button.isSelected, true)
        compare(child(tab, "defaultButton").isSelected, false)
        compare(child(tab, "highPerformanceButton").isSelected, false)
        compare(tab.modalRestartComputer, false)
    }

    // --- the system tweaks tab ----------------------------------------------

    function test_selectionAtCreation_data() {
        return [
            { tag: "all off", on: [], expect: "default" },
            { tag: "all on", on: tweakKeys, expect: "high" },
            { tag: "mixed", on: ["maxGamesPriority"], expect: "custom" },
            { tag: "all permitted on, unavailable off", on: tweakKeys.filter(key => key !== "disableGameBar"),
              gameBar: false, expect: "high" },
            { tag: "none permitted", on: ["maxGamesPriority"], nonePermitted: true, expect: "default" }
        ]
    }

    function test_selectionAtCreation(row) {
        for (const key of row.on)
            FpsBoostController.preset(key, true)
        if (row.gameBar === false)
            FpsBoostController.gameBarAvailable = false
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        if (row.nonePermitted) {
            // A permitted list left empty by the machine: the all-off test
            // comes first.
            tab.cardsModel = tab.cardsModel.map(card => Object.assign({}, card, { checkPermission: false }))
            tab.updateSettingsStatus()
        }
        compare(tab.isDefaultButtonSelected, row.expect === "default")
        compare(tab.isHighPerformanceButtonSelected, row.expect === "high")
        compare(tab.isCustomButtonSelected, row.expect === "custom")
        verify(FpsBoostController.callCount("checkEnergyEfficientEthernet") >= 1)
        if (row.tag === "all off" || row.tag === "all on" || row.tag === "mixed")
            screenshot(tab, "SystemTweaksTab", row.expect)
    }

    // Only a profile that turns network power-saving off on an adapter that
    // offers it asks first; the question promises no connection restart.
    function test_networkConfirmation_data() {
        return [
            { tag: "high, EEE already off", action: "high", eee: true, dialog: false },
            { tag: "default, EEE on", action: "default", eee: false, dialog: false },
            { tag: "high, EEE on", action: "high", eee: false, dialog: true },
            { tag: "default, EEE off", action: "default", eee: true, dialog: false },
            { tag: "high, EEE on, card unavailable", action: "high", eee: false, dialog: false, unsupported: true }
        ]
    }

    function test_networkConfirmation(row) {
        FpsBoostController.preset("disableEnergyEffEthernet", row.eee)
        FpsBoostController.preset("maxGamesPriority", true)
        if (row.unsupported)
            FpsBoostController.energyEffEthernetSupported = false
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        compare(tab.isCustomButtonSelected, true)
        const dialog = child(tab, "dialogNetworkConfirmation")
        const button = child(tab, row.action === "high" ? "highPerformanceButton" : "defaultButton")
        mouseClick(button)
        compare(tab.actionType, row.action)
        if (!row.dialog) {
            compare(dialog.opened, false)
            compare(tab.isHighPerformanceButtonSelected, row.action === "high")
            compare(tab.isDefaultButtonSelected, row.action === "default")
            return
        }
        tryCompare(dialog, "opened", true)
        compare(main.overlay, true)
        compare([dialog.headerText, dialog.bodyText, dialog.subBodyText, dialog.buttonLeftText, dialog.buttonRightText],
                ["Network power-saving",
                 "This turns off power-saving on the network adapters of Corvane's Windows settings model. This system's network connection is not interrupted.",
                 "Do you want to continue?", "Cancel", "Yes, turn it off"])
        screenshot(page, "SystemTweaksTab", "network-dialog")
        // Cancel: nothing written, the selection stays.
        FpsBoostController.clearCalls()
        dialog.leftButtonClicked()
        tryCompare(dialog, "opened", false)
        compare(main.overlay, false)
        compare(FpsBoostController.callCount("write") + FpsBoostController.callCount("reset"), 0)
        compare(tab.isCustomButtonSelected, true)
        compare(tab.actionType, row.action, "the requested profile is kept after Cancel")
        // Yes: the profile applies.
        mouseClick(button)
        tryCompare(dialog, "opened", true)
        dialog.rightButtonClicked()
        tryCompare(dialog, "opened", false)
        compare(tab.isHighPerformanceButtonSelected, row.action === "high")
        compare(tab.isDefaultButtonSelected, row.action === "default")
        compare(tab.isCustomButtonSelected, false)
    }

    // "High performance" writes every permitted card that is off, in list
    // order; "Default" resets every permitted card that is on.
    function test_profilesWriteInListOrder() {
        FpsBoostController.preset("disableEnergyEffEthernet", true)
        FpsBoostController.preset("disableCoreParking", true)
        FpsBoostController.preset("minSystemPriority", true)
        FpsBoostController.superFetchAvailable = false
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        FpsBoostController.clearCalls()
        tab.showNetworkDialog("high")
        const written = calls(FpsBoostController, "write").map(args => args[0])
        compare(written, tweakKeys.filter(key => ["disableEnergyEffEthernet", "disableCoreParking", "minSystemPriority",
                                                  "disableSuperFetch"].indexOf(key) < 0))
        verify(calls(FpsBoostController, "write").every(args => args[1] === true))
        compare(FpsBoostController.disableSuperFetch, false, "an unavailable card is left alone")
        compare(tab.isHighPerformanceButtonSelected, true)
        FpsBoostController.clearCalls()
        FpsBoostController.preset("disableSuperFetch", true)
        tab.execActionBasedOnType("default")
        compare(calls(FpsBoostController, "reset").map(args => "reset" + args[0]),
                tweakKeys.filter(key => key !== "disableSuperFetch").map(key => "reset" + key))
        compare(FpsBoostController.callCount("write"), 0)
        compare(FpsBoostController.disableSuperFetch, true)
        compare(tab.isDefaultButtonSelected, true)
    }

    // The restart flag follows the cards a profile changes; each rise shows
    // one toast, which offers no restart: the client does not restart the
    // machine.
    function test_restartToast() {
        FpsBoostController.preset("disableEnergyEffEthernet", true)
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        tab.showNetworkDialog("high")
        compare(tab.modalRestartComputer, true)
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage,
                 toast.auxMessage, toast.customIcon],
                ["Restart your computer to apply the changes.", "info", 0, false, "",
                 "After restarting, you will be able to enable the in-game overlay.", "\uf06a"])
        verify(!toast.onButtonClick, "no button, no action")
        compare(FpsBoostController.callCount("restartComputer"), 0)
        screenshot(page, "SystemTweaksTab", "high")
        // Applied again with every restart card on: no restart needed, no toast.
        tab.showNetworkDialog("high")
        compare(tab.modalRestartComputer, false)
        compare(main.toastCalls.length, 1)
        // "Default" turns restart cards off: one toast again.
        FpsBoostController.preset("disableEnergyEffEthernet", false)
        tab.showNetworkDialog("default")
        compare(tab.modalRestartComputer, true)
        compare(main.toastCalls.length, 2)
        // A "Default" touching no restart card clears the flag silently.
        FpsBoostController.preset("maxGamesPriority", true)
        tab.showNetworkDialog("default")
        compare(tab.modalRestartComputer, false)
        compare(main.toastCalls.length, 2)
    }

    // A switch click: the event with the asked state, "Custom", the restart
    // flag for restart cards (one toast per rise); the write is the switch's.
    function test_switchClick() {
        FpsBoostController.preset("maxGamesPriority", true)
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        tab.isDefaultButtonSelected = true
        tab.isCustomButtonSelected = false
        const gamesCard = child(tab, "card_maxGamesPriority")
        mouseClick(gamesCard.toggle)
        compare(AppController.lastArgs("track"), ["fpsboost_systemservicesdeprioritization_toggle", { enabled: false }])
        compare([tab.isDefaultButtonSelected, tab.isHighPerformanceButtonSelected, tab.isCustomButtonSelected],
                [false, false, true])
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["maxGamesPriority", false])
        compare(tab.modalRestartComputer, false)
        compare(main.toastCalls.length, 0)
        const parkingCard = child(tab, "card_disableCoreParking")
        for (let i = 0; i < 2; ++i) {
            mouseClick(parkingCard.toggle)
            compare(AppController.lastArgs("track"), ["fpsboost_coreparking_toggle", { enabled: true }])
        }
        compare(tab.modalRestartComputer, true)
        compare(main.toastCalls.length, 1, "one toast per rise of the flag")
        screenshot(page, "SystemTweaksTab", "restart-toast")
        while (FpsBoostController.completeWrite()) {}
        tryCompare(gamesCard.toggle, "checked", false)
    }

    // The network power-saving switch asks first only when it is turned on
    // (it is enabled only where an adapter offers the tweak); turning it
    // off writes at once.
    function test_networkSwitchAsksOnlyToTurnItOn() {
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        const toggle = child(tab, "card_disableEnergyEffEthernet").toggle
        reveal(page, toggle)
        const dialog = findChild(toggle, "dialogConfirmation")
        verify(dialog, "asks while off")
        compare([dialog.headerText, dialog.bodyText, dialog.subBodyText, dialog.buttonRightText],
                ["Network power-saving",
                 "This turns off power-saving on the network adapters of Corvane's Windows settings model. This system's network connection is not interrupted.",
                 "Do you want to continue?", "Yes, turn it off"])
        mouseClick(toggle, 10, toggle.height / 2)
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, "rightButton"))
        tryCompare(dialog, "visible", false)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["disableEnergyEffEthernet", true])
        verify(FpsBoostController.completeWrite())
        tryCompare(toggle, "checked", true)

        // On: no question to turn it off again.
        compare(toggle.confirmationMessage, "")
        FpsBoostController.clearCalls()
        mouseClick(toggle, 10, toggle.height / 2)
        compare(FpsBoostController.lastArgs("asyncSetProperty"), ["disableEnergyEffEthernet", false])
        verify(!findChild(toggle, "dialogConfirmation") || !findChild(toggle, "dialogConfirmation").opened)

        // Unavailable: disabled, and nothing to ask.
        FpsBoostController.energyEffEthernetSupported = false
        const unavailable = child(tab, "card_disableEnergyEffEthernet").toggle
        compare(unavailable.enabled, false)
        compare(unavailable.confirmationMessage, "")
    }

    // One line says what the tweaks act on here; it is part of the tab's
    // height.
    function test_modelNote() {
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        const note = child(tab, "modelNote")
        verify(note.visible)
        compare(note.text, "On Linux these tweaks change Corvane's Windows settings model, not this system; process priorities and memory figures are real.")
        compare(note.width, child(tab, "gridLayout").width)
        verify(note.y > child(tab, "buttonsRow").parent.y, "below the profile band")
        compare(tab.implicitHeight, child(tab, "gridLayout").implicitHeight)
        screenshot(tab, "SystemTweaksTab", "model-note")
    }

    function test_cardLooks_data() {
        return [
            { tag: "1", factor: 1, columns: 3 },
            { tag: "0.75", factor: 0.75, columns: 2 }
        ]
    }

    function test_cardLooks(row) {
        FpsBoostController.gameBarAvailable = false
        FpsBoostController.preset("disableGameBar", true)
        const page = makePage(row.factor)
        const tab = child(page, "systemTweaksTab")
        compare(child(tab, "gridLayout").columns, row.columns)
        const unavailable = child(tab, "card_disableGameBar")
        compare(unavailable.toggle.enabled, false)
        compare(unavailable.toggle.checked, false, "an unavailable card shows off")
        const info = child(unavailable, "settingInfo")
        verify(info.visible)
        reveal(page, info)
        compare(info.color, Qt.color("#EB8322"))
        mouseMove(info, info.width / 2, info.height / 2)
        const tip = child(info, "settingInfoToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, "Feature unavailable")
        screenshot(tab, "SystemTweaksTab", "unavailable-card")
        const restart = child(tab, "card_disableNtfsLastAccess")
        const restartInfo = child(restart, "settingInfo")
        compare(restartInfo.color, Qt.color("#4083FF"))
        reveal(page, restartInfo)
        mouseMove(restartInfo, restartInfo.width / 2, restartInfo.height / 2)
        tryCompare(child(restartInfo, "settingInfoToolTip"), "visible", true)
        compare(child(restartInfo, "settingInfoToolTip").title, "You will need to restart your computer")
        screenshot(tab, "SystemTweaksTab", "restart-card")
        compare(child(child(tab, "card_maxGamesPriority"), "settingInfo").visible, false)
    }

    // The drawback dialog: 150 high for texts beyond two lines, else 130,
    // and taller where the text needs it, with room under its last line; it
    // covers the window while open and closes by its glyph or Escape.
    function test_cardDialog_data() {
        return [
            { tag: "three lines", text: "A drawback. ".repeat(18), height: 150 },
            { tag: "long text", text: "A drawback. ".repeat(60), height: 0 },
            { tag: "short text", text: "Short.", height: 130 }
        ]
    }

    function test_cardDialog(row) {
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        const card = child(tab, "card_maxGamesPriority")
        card.dialog.subBodyText = row.text
        settle(child(card, "warningText"))
        mouseClick(child(card, "warningText"))
        tryCompare(card.dialog, "opened", true)
        compare(main.overlay, true)
        if (row.height > 0)
            compare(card.dialog.height, row.height)
        else
            verify(card.dialog.height > 150)
        const text = card.dialog.dialogSubBodyText
        const textBottom = text.mapToItem(card.dialog.contentItem.parent, 0, text.height).y
        verify(card.dialog.height - textBottom >= 8, "room under the text: " + (card.dialog.height - textBottom))
        compare(card.dialog.width, 667)
        if (row.height === 150)
            screenshot(page, "SystemTweaksTab", "card-dialog")
        pressEscape(card.dialog)
        tryCompare(card.dialog, "opened", false)
        compare(main.overlay, false)
    }

    // A description of one line or two leaves the card's title where it is.
    function test_titlesStayPutWhateverTheDescription() {
        const page = makePage(1)
        const tab = child(page, "systemTweaksTab")
        const one = child(tab, "card_maxGamesPriority")
        const two = child(tab, "card_disableWinPerfCounters")
        one.auxTextLabel.text = "One line."
        two.auxTextLabel.text = "A description long enough to take two lines of this card, whatever its width. ".repeat(2)
        tryCompare(two.auxTextLabel, "lineCount", 2)
        tryCompare(one.auxTextLabel, "lineCount", 1)
        waitForRendering(tab)
        compare(two.mainTextLabel.y, one.mainTextLabel.y)
    }

    function test_elidedTitleTooltip() {
        const page = makePage(0.75)
        const tab = child(page, "systemTweaksTab")
        const card = child(tab, "card_disableWinPerfCounters")
        const title = card.mainTextLabel
        const tip = child(title, "mainTextToolTip")
        title.text = "A title far too long to fit on a single line of this card, however wide the window is made"
        tryVerify(() => title.truncated, 2000, "elided")
        mouseMove(title, 5, title.height / 2)
        tryCompare(tip, "visible", true)
        compare(tip.title, card.modelData.mainText)
        mouseMove(page, 1, page.height - 2)
        tryCompare(tip, "visible", false)
        const fitting = child(tab, "card_maxGamesPriority").auxTextLabel
        verify(!fitting.truncated)
        mouseMove(fitting, 5, fitting.height / 2)
        wait(50)
        compare(child(fitting, "auxTextToolTip").visible, false)
    }

    // --- the RAM cleaner tab ------------------------------------------------

    function test_ramTabHeights_data() {
        return [
            { tag: "empty", n: 0, card: 328, tab: 540 },
            { tag: "1 entry", n: 1, card: 213, tab: 425 },
            { tag: "6 entries", n: 6, card: 165 + 48 * 6, tab: 377 + 48 * 6 }
        ]
    }

    function test_ramTabHeights(row) {
        RamOptimizer.setEntries(entries(row.n))
        RamOptimizer.ramUsed = 7680
        RamOptimizer.ramTotal = 16301
        for (const factor of [1, 0.75]) {
            const page = makePage(factor)
            showTab(page, 1)
            const tab = child(page, "ramCleanerTab")
            tryCompare(child(tab, "allowListCard"), "height", row.card)
            tryCompare(tab, "implicitHeight", row.tab)
            compare(child(tab, "emptyAllowList").visible, row.n === 0)
            compare(child(tab, "tableHeader").visible, row.n > 0)
            screenshot(page, "RamCleanerTab", row.n === 0 ? "empty" : row.n + "-entries")
        }
    }

    function test_ramTabBlocked() {
        RamOptimizer.available = false
        const page = makePage(1)
        showTab(page, 1)
        const tab = child(page, "ramCleanerTab")
        verify(child(tab, "blockedCard").visible)
        compare(child(tab, "blockedCard").height, 492)
        compare(child(tab, "mainColumn").visible, false)
        compare(calls(AppController, "track"), [["ram_cleaner_error_displayed", {}]])
        wait(1300)
        compare(RamOptimizer.callCount("updateStats"), 0)
        screenshot(page, "RamCleanerTab", "blocked")
    }

    function test_firstRefreshAfterOneSecond() {
        const page = makePage(1)
        wait(700)
        compare(RamOptimizer.callCount("updateStats"), 0)
        tryVerify(() => RamOptimizer.callCount("updateStats") >= 1, 1000)
        compare(calls(AppController, "track").length, 0)
    }

    // Removing a row: the snack bar first, with the name as typed, then the
    // removal of that one path.
    function test_removeEntry() {
        RamOptimizer.setEntries([{ path: "/opt/x/<b>Bold</b> & Co.exe", name: "<b>Bold</b> & Co" }])
        const page = makePage(1)
        showTab(page, 1)
        const tab = child(page, "ramCleanerTab")
        const row = child(tab, "allowListRow")
        compare(child(row, "nameText").text, "<b>Bold</b> & Co")
        compare(child(row, "nameText").textFormat, Text.PlainText)
        compare(child(row, "pathText").textFormat, Text.PlainText)
        let order = []
        const spy = (name, args) => { if (name === "removeExceptions") order.push(main.toastCalls.length) }
        RamOptimizer.called.connect(spy)
        mouseClick(child(row, "deleteButton"))
        RamOptimizer.called.disconnect(spy)
        compare(order, [1], "the snack bar comes before the removal")
        compare(RamOptimizer.lastArgs("removeExceptions"), [["/opt/x/<b>Bold</b> & Co.exe"]])
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage],
                ["Allow list updated!", "success", 5, true, ""])
        compare(toast.auxMessage, Scripts.escapeText("<b>Bold</b> & Co") + " was removed.")
        tryCompare(child(tab, "emptyAllowList"), "visible", true)
        compare(child(tab, "allowListCard").height, 328)
    }

    function test_addAppControlsOpenDrawer() {
        const page = makePage(1)
        showTab(page, 1)
        const tab = child(page, "ramCleanerTab")
        const loader = child(page, "addAppDrawer")
        // The drawer's own behaviour has its tests; here only the Loader.
        loader.sourceComponent = null
        mouseClick(child(tab, "addAppButton"))
        compare(loader.active, true)
        loader.active = false
        child(tab, "emptyAllowList").linkActivatedAction()
        compare(loader.active, true)
        loader.active = false
    }

    // The clean-up popup lifts a second card over the cover: Escape and
    // presses outside leave it, the end of the clean-up closes it.
    function test_cleaningPopup() {
        RamOptimizer.ramUsed = 7680
        RamOptimizer.ramTotal = 16301
        const page = makePage(1)
        showTab(page, 1)
        const tab = child(page, "ramCleanerTab")
        const popup = child(tab, "ramCleanerPopup")
        const card = child(tab, "ramStatusCard")
        settle(child(card, "cleanButton"))
        mouseClick(child(card, "cleanButton"))
        compare(tab.isCleaning, true)
        compare(main.overlay, true)
        tryCompare(popup, "opened", true)
        main.requestActivate()
        keyClick(Qt.Key_Escape)
        mouseClick(page, 5, page.height - 5)
        compare(popup.visible, true)
        screenshot(page, "RamCleanerTab", "cleaning")
        RamOptimizer.ramOptimizationDone(true, 2048)
        compare(tab.isCleaning, false)
        tryCompare(popup, "visible", false)
        compare(main.overlay, false)
        compare(main.toastCalls.length, 2, "each card shows the end")
    }

    // --- the RAM status card ------------------------------------------------

    function test_gigabytes_data() {
        return [
            { tag: "7680 of 16301", used: 7680, total: 16301, texts: ["7.5 GB", "8.4 GB", "16 GB total"] },
            { tag: "256 of 1536, halves up", used: 256, total: 1536, texts: ["0.3 GB", "1.3 GB", "2 GB total"] },
            { tag: "full", used: 8192, total: 8192, texts: ["8.0 GB", "0.0 GB", "8 GB total"] },
            { tag: "before any figure", used: 0, total: 0, texts: ["0.0 GB", "0.0 GB", "0 GB total"] }
        ]
    }

    function test_gigabytes(row) {
        AppController.applicationLanguage = "ru_RU"
        const host = createTemporaryObject(cardHost, main.contentItem)
        RamOptimizer.ramUsed = row.used
        RamOptimizer.ramTotal = row.total
        // The number is written the same in every language: "." and no grouping.
        verify(child(host.first, "usedText").text.indexOf(row.texts[0].split(" ")[0]) === 0,
               child(host.first, "usedText").text)
        AppController.applicationLanguage = "en_US"
        compare([child(host.first, "usedText").text, child(host.first, "freeText").text,
                 child(host.first, "totalText").text], row.texts)
        const bar = child(host.first, "progressBar")
        const track = child(host.first, "track")
        const expected = row.total > 0 ? track.width * row.used / row.total : 0
        tryCompare(bar, "width", expected)
        if (row.total === 0)
            screenshot(host.first, "RamStatusCard", "before-figures")
    }

    // The bar grows over 500 ms when the figures arrive.
    function test_barAnimates() {
        const host = createTemporaryObject(cardHost, main.contentItem)
        const bar = child(host.first, "progressBar")
        compare(bar.width, 0)
        RamOptimizer.ramTotal = 16000
        RamOptimizer.ramUsed = 8000
        wait(150)
        verify(bar.width > 0 && bar.width < child(host.first, "track").width / 2, "still growing: " + bar.width)
        tryCompare(bar, "width", child(host.first, "track").width / 2, 1000)
        screenshot(host.first, "RamStatusCard", "idle")
        RamOptimizer.ramOptimizationNeeded = true
        verify(child(host.first, "badge").visible)
        screenshot(host.first, "RamStatusCard", "badge")
    }

    function test_cleanAndCancel() {
        RamOptimizer.ramUsed = 4000
        RamOptimizer.ramTotal = 8000
        const host = createTemporaryObject(cardHost, main.contentItem)
        const clean = child(host.first, "cleanButton")
        compare(clean.background.color, Qt.color("#F52929"))
        compare(child(host.first, "sweep").visible, false)
        compare(child(host.first, "cancelButton").visible, false)
        mouseClick(clean)
        compare(AppController.lastArgs("track"), ["ram_cleaner_used", {}])
        compare(RamOptimizer.callCount("optimizeRam"), 1)
        compare(host.isCleaning, true)
        compare(main.overlay, true)
        for (const card of [host.first, host.second]) {
            compare(child(card, "cleanButton").enabled, false)
            compare(child(card, "cleanButton").background.color, Qt.color("#242933"))
            compare(child(card, "cleanLabel").color, Qt.color("#878D97"))
            compare(child(card, "broom").opacity, 0.5)
            verify(child(card, "sweep").visible)
            verify(child(card, "cancelButton").visible)
        }
        screenshot(host.first, "RamStatusCard", "cleaning")
        mouseClick(child(host.second, "cancelButton"))
        compare(RamOptimizer.callCount("abortOptimization"), 1)
        compare(host.isCleaning, false)
        compare(main.overlay, false)
        compare(main.toastCalls.length, 0, "a cancelled clean-up reports nothing")
        compare(child(host.first, "sweep").visible, false)
    }

    function test_endOfCleanUp_data() {
        return [
            { tag: "success", success: true, mb: 1536,
              toast: ["Memory cleaned successfully", "success", 5, true, "", "1.5 GB of RAM is now free."] },
            { tag: "a small saving in megabytes", success: true, mb: 40,
              toast: ["Memory cleaned successfully", "success", 5, true, "", "40 MB of RAM is now free."] },
            { tag: "just under a gigabyte", success: true, mb: 1023,
              toast: ["Memory cleaned successfully", "success", 5, true, "", "1023 MB of RAM is now free."] },
            { tag: "one gigabyte", success: true, mb: 1024,
              toast: ["Memory cleaned successfully", "success", 5, true, "", "1.0 GB of RAM is now free."] },
            { tag: "failure says so", success: false, mb: 0,
              toast: ["Memory could not be cleaned", "error", 5, true, "", "No memory could be freed on this system."] }
        ]
    }

    function test_endOfCleanUp(row) {
        const host = createTemporaryObject(cardHost, main.contentItem)
        host.isCleaning = true
        main.overlay = true
        RamOptimizer.ramOptimizationDone(row.success, row.mb)
        compare(main.toastCalls.length, 2, "two cards, two calls")
        for (const toast of main.toastCalls)
            compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar,
                     toast.buttonMessage, toast.auxMessage], row.toast)
        compare(host.isCleaning, false)
        compare(main.overlay, false)
    }

    // --- the error modal ------------------------------------------------------

    function test_errorModal() {
        for (const factor of [1, 0.75]) {
            main.resizeAspectRatio = factor
            main.overlay = false
            const modal = createTemporaryObject(errorModalComponent, main.contentItem)
            tryCompare(modal, "opened", true)
            compare(main.overlay, true)
            compare(modal.width, 581)
            compare(modal.height, child(modal.background, "contentLayout").implicitHeight + 121)
            const spy = createTemporaryObject(signalSpyComponent, test, { target: modal, signalName: "closed" })
            mouseClick(main.contentItem, 3, 3)
            wait(50)
            compare(modal.opened, true, "a press outside leaves it open")
            screenshot(modal.background, "RamCleanerErrorModal", "open")
            if (factor === 1)
                pressEscape(modal)
            else
                mouseClick(child(modal.background, "closeGlyph"))
            tryCompare(spy, "count", 1)
            compare(main.overlay, false)
        }
    }

    // Torn down while open (its page went first): the cover goes with it.
    function test_errorModalDestroyedWhileOpen() {
        const modal = errorModalComponent.createObject(main.contentItem)
        tryCompare(modal, "opened", true)
        compare(main.overlay, true)
        modal.destroy()
        tryCompare(main, "overlay", false)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
