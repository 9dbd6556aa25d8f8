import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0
import RunState 1.0
import "../qml"

// The PC-boost page with the real controllers on the run's own system model
// and settings store: the two profiles change the registry, the services,
// the stored priorities and the active power scheme as the cards say (read
// back from the model and the store), "Clean" empties a running child's
// working set and shows the snack bar, and the drawer puts that child's
// executable path on the allow list, after which a clean-up leaves it alone.
HarnessTestCase {
    id: test
    name: "BoostFlow"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    readonly property string schemes: "SYSTEM\\CurrentControlSet\\Control\\Power\\User\\PowerSchemes"
    readonly property string parking: "SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings"
        + "\\54533251-82be-4824-96c1-47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583"
    readonly property string gameDvr: "Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR"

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

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function screenshot(item, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, "BoostFlow-" + state))
    }

    function stored(table, name) {
        return RunState.sqlite("SELECT value FROM " + table + " WHERE name = '" + name + "';")
    }

    function activeScheme() {
        return RunState.registryString(false, schemes, "ActivePowerScheme")
    }

    // Whether the system shows a card's tweak in effect, read from the model
    // and the store; undefined where the state is the host's own.
    function inEffect(key) {
        switch (key) {
        case "disableWinPerfCounters":
            return RunState.registryDword(false, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib",
                                          "Disable Performance Counters") === 1
        case "maxGamesPriority":
            return stored("fps_boost__integer", "prioritize_games") === "1"
        case "minSystemPriority":
            return stored("fps_boost__integer", "deprioritize_system") === "1"
        case "disableGameBar":
            return RunState.registryDword(true, gameDvr, "AppCaptureEnabled") === 0
                && RunState.registryDword(true, gameDvr, "HistoricalCaptureEnabled") === 0
        case "disableCoreParking":
            return RunState.registryDword(false, parking, "ValueMax") === 0
        case "disableNtfsLastAccess":
            return RunState.registryDword(false, "SYSTEM\\CurrentControlSet\\Control\\FileSystem",
                                          "NtfsDisableLastAccessUpdate") === 1
        case "disableSuperFetch":
            return RunState.service("SysMain") === "4 stopped"
        case "disableWindowsSearch":
            return RunState.service("WSearch") === "4 stopped"
        case "enableUltimatePerfPlan":
            return RunState.registryString(false, schemes + "\\" + activeScheme(), "FriendlyName")
                === "Ultimate Performance (Corvane)"
        }
        return undefined
    }

    function makePage() {
        const holder = createTemporaryObject(pageComponent, main.contentItem)
        verify(holder)
        const tweaks = child(holder.page, "systemTweaksTab")
        tryVerify(() => tweaks.implicitHeight > 0, 2000, "the page is laid out")
        return holder.page
    }

    function showRamTab(page) {
        const button = child(page, "tabButton1")
        mousePress(button, 5, 5)
        mouseRelease(button, 5, 5)
        const tab = child(page, "ramCleanerTab")
        tryVerify(() => tab.visible && tab.implicitHeight > 0)
        return tab
    }

    // Applies a profile from its button, confirming the network restart
    // where the tab asks for it.
    function applyProfile(tab, buttonName) {
        mouseClick(child(tab, buttonName))
        const dialog = child(tab, "dialogNetworkConfirmation")
        if (dialog.visible) {
            tryCompare(dialog, "opened", true)
            dialog.rightButtonClicked()
            tryCompare(dialog, "opened", false)
        }
    }

    function init() {
        main.requestActivate()
        tryVerify(() => main.active)
        main.overlay = false
        main.toastCalls = []
    }

    function test_1_profilesChangeTheSystem() {
        const page = makePage()
        const tab = child(page, "systemTweaksTab")
        compare(tab.isDefaultButtonSelected, true, "a fresh system is on the default profile")
        const balanced = activeScheme()
        verify(balanced.length > 0, "the model has an active power scheme")
        const parkingBefore = RunState.registryDword(false, parking, "ValueMax")
        compare(parkingBefore, 100)
        compare(RunState.service("SysMain"), "2 running")
        for (const card of tab.cardsModel)
            compare(inEffect(card.key) || false, false, card.key + " is off before")

        applyProfile(tab, "highPerformanceButton")
        compare(tab.isHighPerformanceButtonSelected, true)
        compare(tab.isDefaultButtonSelected, false)
        // Network power-saving follows the host's own adapters: left out.
        const permitted = tab.cardsModel.filter(card => card.checkPermission && card.key !== "disableEnergyEffEthernet")
            .map(card => card.key)
        for (const key of ["disableWinPerfCounters", "maxGamesPriority", "minSystemPriority", "disableCoreParking",
                           "disableNtfsLastAccess", "disableWindowsSearch"])
            verify(permitted.includes(key), key + " is offered on every machine")
        for (const key of permitted) {
            tryVerify(() => FpsBoostController[key] === true, 10000, key + " reads on")
            if (inEffect(key) !== undefined)
                tryVerify(() => inEffect(key) === true, 10000, key + " is in effect in the system")
        }
        verify(activeScheme() !== balanced || !permitted.includes("enableUltimatePerfPlan"))
        const restarts = main.toastCalls.filter(call => call.contentString === "Restart your computer to apply the changes.")
        compare(restarts.length, 1, "the restart cards were switched on")
        screenshot(page, "high")

        applyProfile(tab, "defaultButton")
        compare(tab.isDefaultButtonSelected, true)
        compare(tab.isHighPerformanceButtonSelected, false)
        for (const key of permitted) {
            tryVerify(() => FpsBoostController[key] === false, 10000, key + " reads off")
            if (inEffect(key) !== undefined)
                tryVerify(() => inEffect(key) === false, 10000, key + " is undone in the system")
        }
        compare(activeScheme(), balanced, "the saved power scheme is active again")
        compare(RunState.registryDword(false, parking, "ValueMax"), parkingBefore)
        if (permitted.includes("disableSuperFetch"))
            tryVerify(() => RunState.service("SysMain") === "2 running", 10000, "SuperFetch runs again")
        tryVerify(() => RunState.service("WSearch").endsWith(" running") && RunState.service("WSearch")[0] === "2",
                  10000, "the search service starts automatically again")
        const journal = RunState.journal().join("\n")
        verify(journal.includes("NTFS last-access behaviour set to 1"), journal)
        verify(journal.includes("NTFS last-access behaviour set to 0"), journal)
    }

    function test_2_cleanAndAllowList() {
        if (!RamOptimizer.isAvailable())
            skip("the RAM cleaner needs root of the machine (CAP_SYS_NICE, CAP_SYS_ADMIN)")
        const helper = RunState.startChild("BoostFlowHelper.exe")
        verify(helper.endsWith("/BoostFlowHelper.exe"), helper)
        const pid = RunState.lastChildPid()
        verify(RunState.residentMiB(pid) >= 30, "the child's file pages are resident")
        const page = makePage()
        const tab = showRamTab(page)
        const card = child(tab, "ramStatusCard")
        tryVerify(() => RamOptimizer.ramTotal > 0, 3000, "the first figures arrive")

        // Read just before the click: on a machine short of memory the
        // kernel may already have taken some of the child's pages.
        const residentBefore = RunState.residentMiB(pid)
        mouseClick(child(card, "cleanButton"))
        compare(tab.isCleaning, true)
        // The tab's two status cards (its own and the popup's) each ask for
        // the snack bar; the window shows one.
        tryVerify(() => main.toastCalls.length === 2, 30000, "the clean-up ends")
        // The child's 32 MiB are paged out: a success that says, in
        // megabytes, what it freed.
        for (const toast of main.toastCalls) {
            compare([toast.contentString, toast.severity, toast.isSnackBar],
                    ["Memory cleaned successfully", "success", true])
            verify(/^\d+ MB of RAM is now free\.$/.test(toast.auxMessage), toast.auxMessage)
        }
        compare(tab.isCleaning, false)
        tryCompare(child(tab, "ramCleanerPopup"), "opened", false)
        compare(main.overlay, false)
        const residentAfter = RunState.residentMiB(pid)
        verify(residentAfter < 8, "the child's pages were paged out: " + residentAfter + " MiB")
        const log = RunState.logLines("[RamCleanup] Completed: success=1, ")
        compare(log.length, 1)
        // The saving is the child's pages that the clean-up paged out, in
        // megabytes: at most what it held, and most of what it lost (the
        // kernel may take a few more meanwhile).
        const saved = Number(/success=1, (\d+) MB saved/.exec(log[0])[1])
        verify(saved <= residentBefore + 1 && saved >= (residentBefore - residentAfter) / 2,
               log[0] + " (the child held " + residentBefore + " MiB, then " + residentAfter + ")")
        compare(main.toastCalls[0].auxMessage, saved + " MB of RAM is now free.")
        compare(RunState.cleanUpRequests().length, 3, "the system-wide requests went to the stand-in")
        screenshot(page, "cleaned")

        // The drawer lists the running child; its path goes to the store.
        main.toastCalls = []
        mouseClick(child(tab, "addAppButton"))
        const loader = child(page, "addAppDrawer")
        tryCompare(loader.item, "opened", true)
        const drawer = loader.item
        const list = child(drawer.contentItem, "processListView")
        let row = null
        tryVerify(() => {
            for (let i = 0; i < list.count && row === null; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const item = list.itemAtIndex(i)
                if (item && item.process.includes("BoostFlowHelper.exe"))
                    row = item
            }
            return row !== null
        }, 5000, "the child is listed")
        waitForRendering(list)
        screenshot(drawer.contentItem, "drawer-running")
        mouseClick(child(row, "checkbox"))
        compare(ProcessPicker.numSelected, 1)
        mouseClick(child(drawer.contentItem, "confirmButton"))
        tryCompare(loader, "active", false)
        const allowed = JSON.parse(stored("ram_optimizer__text", "exceptions_json"))
        compare(allowed.map(entry => entry.path), [helper])
        compare(RamOptimizer.exceptions.length, 1)
        const rows = child(tab, "allowListRows")
        tryCompare(rows, "count", 1)
        compare(main.toastCalls.length, 1)
        compare(main.toastCalls[0].auxMessage, "1 App added in allow list.")

        // A clean-up leaves the allowed program alone; with nothing else in
        // its reach it frees nothing, and says so.
        verify(RunState.touchLastChild())
        verify(RunState.residentMiB(pid) >= 30)
        main.toastCalls = []
        mouseClick(child(card, "cleanButton"))
        tryVerify(() => main.toastCalls.length === 2, 30000, "the second clean-up ends")
        verify(RunState.residentMiB(pid) >= 30, "the allowed child is left alone")
        for (const toast of main.toastCalls) {
            compare([toast.contentString, toast.severity, toast.auxMessage],
                    ["Memory could not be cleaned", "error", "No memory could be freed on this system."])
        }
        screenshot(page, "nothing-freed")
    }
}
