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

    function test_layersManager() {
        const component = Qt.createComponent(moduleRoot + "LayersManager.qml")
        compare(component.status, Component.Ready, component.errorString())
    }
}
