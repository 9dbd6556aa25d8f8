import QtQuick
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
    readonly property var coveredFiles: ["Root", "LayersManager", "Scripts", "LocationHelper", "AppIcon", "ConsoleLog"]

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
        for (const name of ["codeToContinentName", "getContinent", "getCountryName"])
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

    function test_root_data() {
        return atBothFactors([{ tag: "started" }])
    }

    function test_root(row) {
        main.resizeAspectRatio = row.factor
        const component = Qt.createComponent(moduleRoot + "Root.qml")
        compare(component.status, Component.Ready, component.errorString())
        const root = createTemporaryObject(component, null)
        verify(root)
        screenshot(root.mainWindow.contentItem, "Root", "started")
        root.mainWindow.close()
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
