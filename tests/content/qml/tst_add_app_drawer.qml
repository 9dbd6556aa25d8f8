import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// The add-app drawer as the PC-boost page opens it, over the fixture rows
// of the process picker's fake, at both scale factors. Under Xvfb each
// named state is saved as build/screenshots/AddAppDrawer-<state>-<factor>.png.
HarnessTestCase {
    id: test
    name: "AddAppDrawer"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    readonly property var running: [
        { path: "/opt/games/tl/TL.exe", name: "Throne League", process: "TL.exe" },
        { path: "/usr/lib/chat/Chat.exe", name: "", process: "Chat.exe" },
        { path: "/opt/tools/<b>Bold</b> & Co.exe", name: "<b>Bold</b> & Co", process: "<i>x</i>.exe" },
        { path: "/opt/tools/Kept.exe", name: "Kept", process: "Kept.exe" }
    ]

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

    // A window without `overlay`: the drawer must leave it alone.
    QtObject {
        id: bareMain
        property real height: 600
        property string fontAwesome: main.fontAwesome
        function showToast() {}
    }

    Component {
        id: bareDrawer
        AddAppDrawer {}
    }

    function init() {
        main.overlay = false
        main.resizeAspectRatio = 1
        main.toastCalls = []
        ProcessPickerFake.setFixture(running)
        ProcessPickerFake.clearCalls()
        RamOptimizer.available = true
        RamOptimizer.setEntries([{ path: "/opt/tools/Kept.exe", name: "Kept" },
                                 { path: "/opt/tools/kept.exe", name: "kept" }])
        RamOptimizer.clearCalls()
        AppController.clearCalls()
    }

    function screenshot(item, type, state) {
        if (Harness.platform !== "xcb")
            return
        waitForRendering(item)
        verify(Harness.saveScreenshot(item, type + "-" + state + "-" + main.resizeAspectRatio),
               "screenshot of " + type + " " + state)
    }

    function child(parent, name) {
        const found = findChild(parent, name)
        verify(found, "no " + name)
        return found
    }

    function pickerCalls(name) {
        return ProcessPickerFake.calls.filter(call => call.name === name).map(call => call.args)
    }

    // Opens the drawer from the RAM cleaner tab's button.
    function openDrawer(factor) {
        main.resizeAspectRatio = factor || 1
        tryCompare(main.contentItem, "width", 1440 * main.resizeAspectRatio)
        const holder = createTemporaryObject(pageComponent, main.contentItem)
        const page = holder.page
        const tab = child(page, "tabButton1")
        mousePress(tab, 5, 5)
        mouseRelease(tab, 5, 5)
        mouseClick(child(page, "addAppButton"))
        const loader = child(page, "addAppDrawer")
        compare(loader.active, true)
        tryCompare(loader.item, "opened", true)
        return { page: page, loader: loader, drawer: loader.item }
    }

    function rows(drawer) {
        const list = child(drawer.contentItem, "processListView")
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }

    function showBrowseTab(drawer) {
        mouseClick(child(drawer.contentItem, "browseTab"))
        compare(drawer.isRunningProcessTab, false)
    }

    function test_openAndPlace_data() {
        return [{ tag: "1", factor: 1 }, { tag: "0.75", factor: 0.75 }]
    }

    function test_openAndPlace(row) {
        const opened = openDrawer(row.factor)
        const drawer = opened.drawer
        compare(pickerCalls("startMonitor"), [[["/opt/tools/Kept.exe", "/opt/tools/kept.exe"]]])
        compare(main.overlay, true)
        compare(drawer.width, 688)
        compare(drawer.height, main.height)
        tryCompare(drawer, "x", opened.loader.width - 688)
        compare(drawer.isRunningProcessTab, true)
        tryCompare(child(drawer.contentItem, "processListView"), "count", 3)
        // Names from executables are shown as typed.
        const bold = rows(drawer)[2]
        compare(child(bold, "processNameText").text, "<b>Bold</b> & Co")
        compare(child(bold, "processNameText").textFormat, Text.PlainText)
        compare(child(bold, "processText").text, "(<i>x</i>.exe)")
        compare(child(rows(drawer)[1], "processNameText").text, "", "no product name: empty")
        compare(child(drawer.contentItem, "confirmButton").enabled, false)
        screenshot(drawer.contentItem, "AddAppDrawer", "running")
        showBrowseTab(drawer)
        screenshot(drawer.contentItem, "AddAppDrawer", "browse")
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the window is active")
        tryVerify(() => drawer.activeFocus, 2000, "the drawer has the focus")
        keyClick(Qt.Key_Escape)
        tryCompare(opened.loader, "active", false)
        compare(main.overlay, false)
        compare(pickerCalls("stopMonitor").length, 1, "destruction stops the monitor")
    }

    // Ticks go through the model; the confirm button follows the count;
    // confirming records, adds, then shows the snack bar.
    function test_confirmRunning_data() {
        return [
            { tag: "two apps", tick: [0, 1], paths: ["/opt/games/tl/TL.exe", "/usr/lib/chat/Chat.exe"],
              aux: "2 Apps added in allow list." },
            { tag: "one app", tick: [2], paths: ["/opt/tools/<b>Bold</b> & Co.exe"], aux: "1 App added in allow list." }
        ]
    }

    function test_confirmRunning(row) {
        const opened = openDrawer(1)
        const drawer = opened.drawer
        tryCompare(child(drawer.contentItem, "processListView"), "count", 3)
        for (const index of row.tick)
            mouseClick(child(rows(drawer)[index], "checkbox"))
        compare(ProcessPicker.numSelected, row.tick.length)
        verify(child(drawer.contentItem, "confirmButton").enabled)
        const order = []
        const note = name => order.push(name)
        AppController.called.connect(note)
        RamOptimizer.called.connect(note)
        mouseClick(child(drawer.contentItem, "confirmButton"))
        AppController.called.disconnect(note)
        RamOptimizer.called.disconnect(note)
        compare(order, ["track", "addExceptions"])
        compare(AppController.lastArgs("track"), ["ram_cleaner_allow_list", { selection: "running_process" }])
        compare(RamOptimizer.lastArgs("addExceptions"), [row.paths])
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage,
                 toast.auxMessage], ["Allow list updated!", "success", 5, true, "", row.aux])
        tryCompare(opened.loader, "active", false)
        compare(main.overlay, false)
    }

    // Files to choose from: Windows programs, a Linux program (execute
    // right, no extension), a link to it, a plain text file.
    function programsFolder() {
        const folder = Harness.newFolder()
        for (const name of ["GAME.EXE", "One.exe", "Two.exe", "one.exe", "My Game.exe", "notes.txt", "tool",
                            "<i>A & B.exe", "C.exe", "Last.exe"])
            verify(Harness.writeFile(folder + "/" + name, "x"), name)
        verify(Harness.setExecutable(folder + "/tool", true))
        verify(Harness.makeLink(folder + "/tool", folder + "/latest"))
        return folder
    }

    // Drops: programs only (a Windows ".exe" in any case, or a file with the
    // execute right), in drop order, each path once, letter case kept and
    // telling paths apart, by the path the process list gives: the URL
    // decoded, its links resolved.
    function test_drops_data() {
        return [
            { tag: "capital extension", drops: [["GAME.EXE"]], files: ["GAME.EXE"] },
            { tag: "two of three", drops: [["One.exe", "notes.txt", "Two.exe"]], files: ["One.exe", "Two.exe"] },
            { tag: "twice in one drop", drops: [["One.exe", "One.exe"]], files: ["One.exe"] },
            { tag: "twice in two drops", drops: [["One.exe"], ["One.exe"]], files: ["One.exe"] },
            { tag: "case differs", drops: [["One.exe"], ["one.exe"]], files: ["One.exe", "one.exe"] },
            { tag: "a Linux program", drops: [["tool"]], files: ["tool"] },
            { tag: "a link to it", drops: [["latest"], ["tool"]], files: ["tool"] },
            { tag: "blank decoded", drops: [["My%20Game.exe"]], files: ["My Game.exe"] },
            { tag: "no program", drops: [["notes.txt"]], files: [], refused: true },
            { tag: "no such file", drops: [["Gone.exe"]], files: [], refused: true }
        ]
    }

    function test_drops(row) {
        const folder = programsFolder()
        const opened = openDrawer(1)
        const drawer = opened.drawer
        showBrowseTab(drawer)
        const zone = child(drawer.contentItem, "dropZone")
        for (const names of row.drops) {
            const urls = names.map(name => "file://" + folder + "/" + name)
            Harness.dragUrls(zone, urls, "enter")
            compare(zone.border.color, row.refused ? Qt.color("#232529") : Qt.color("#22EB9C"))
            if (!row.refused && row.tag === "two of three")
                screenshot(drawer.contentItem, "AddAppDrawer", "drop-highlight")
            Harness.dragUrls(zone, urls, "leave")
            compare(zone.border.color, Qt.color("#232529"))
            Harness.dragUrls(zone, urls, "drop")
            compare(zone.color, Qt.color("transparent"))
        }
        compare(drawer.selectedFilePaths, row.files.map(name => folder + "/" + name))
        compare(child(drawer.contentItem, "selectedFilesColumn").visible, row.files.length > 0)
        compare(child(drawer.contentItem, "confirmButton").enabled, row.files.length > 0)
        if (row.tag === "two of three")
            screenshot(drawer.contentItem, "AddAppDrawer", "files")
    }

    // A file chosen in the dialog goes through the same test; one that
    // does not run is refused with a message and nothing is added.
    function test_chosenFile() {
        const folder = programsFolder()
        const opened = openDrawer(1)
        const drawer = opened.drawer
        showBrowseTab(drawer)
        drawer.addChosenFile("file://" + folder + "/tool")
        compare(drawer.selectedFilePaths, [folder + "/tool"])
        drawer.addChosenFile("file://" + folder + "/notes.txt")
        compare(drawer.selectedFilePaths, [folder + "/tool"])
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.auxMessage],
                ["Not a program", "error", folder + "/notes.txt cannot be run, so it cannot go on the allow list."])
    }

    // Only the active tab's selection goes out; removing the last card
    // disables the button; closing forgets everything.
    function test_activeTabAndRemoval() {
        let opened = openDrawer(1)
        let drawer = opened.drawer
        tryCompare(child(drawer.contentItem, "processListView"), "count", 3)
        mouseClick(child(rows(drawer)[0], "checkbox"))
        showBrowseTab(drawer)
        compare(child(drawer.contentItem, "confirmButton").enabled, false, "the browse tab has nothing yet")
        const folder = programsFolder()
        Harness.dragUrls(child(drawer.contentItem, "dropZone"),
                         ["file://" + folder + "/<i>A & B.exe", "file://" + folder + "/C.exe"], "drop")
        compare(drawer.selectedFilePaths.length, 2)
        const column = child(drawer.contentItem, "selectedFilesColumn")
        tryCompare(column, "height", 88 * 2 - 8)
        waitForItemPolished(column)
        const card = findChild(drawer.contentItem, "fileCard")
        const kept = drawer.selectedFilePaths.filter(path => path !== card.filePath)
        // The path as the URL's text gives it, its last part as the name, both plain text.
        compare(child(card, "filePathText").text, card.filePath)
        compare(child(card, "fileNameText").text, card.filePath.split("/").pop())
        compare(child(card, "fileNameText").textFormat, Text.PlainText)
        compare(child(card, "filePathText").textFormat, Text.PlainText)
        mouseClick(child(card, "removeButton"))
        compare(drawer.selectedFilePaths, kept)
        mouseClick(child(drawer.contentItem, "confirmButton"))
        compare(RamOptimizer.lastArgs("addExceptions"), [kept])
        compare(AppController.lastArgs("track"), ["ram_cleaner_allow_list", { selection: "browser_file" }])
        tryCompare(opened.loader, "active", false)
        // A new drawer starts on the running tab with nothing chosen.
        const addButton = child(opened.page, "addAppButton")
        mouseClick(addButton)
        tryCompare(opened.loader.item, "opened", true)
        drawer = opened.loader.item
        compare(drawer.isRunningProcessTab, true)
        compare(drawer.selectedFilePaths, [])
        compare(ProcessPicker.numSelected, 0)
        showBrowseTab(drawer)
        Harness.dragUrls(child(drawer.contentItem, "dropZone"), ["file://" + folder + "/Last.exe"], "drop")
        mouseClick(child(findChild(drawer.contentItem, "fileCard"), "removeButton"))
        compare(child(drawer.contentItem, "selectedFilesColumn").visible, false)
        compare(child(drawer.contentItem, "confirmButton").enabled, false)
        mouseClick(child(drawer.contentItem, "cancelButton"))
        tryCompare(opened.loader, "active", false)
        compare(main.overlay, false)
    }

    function test_noOverlayWhenWindowHasNone() {
        const drawer = Harness.createInContext(bareDrawer, main.contentItem, {}, { main: bareMain })
        drawer.open()
        tryCompare(drawer, "opened", true)
        drawer.close()
        tryCompare(drawer, "visible", false)
        verify(bareMain.overlay === undefined)
        drawer.destroy()
    }
}
