import QtQuick
import QtTest
import corvane 1.0
import Harness 1.0
import "MainSurface.js" as MainSurface

// The harness itself: its main window offers the real window's surface, its
// fonts load, and its fakes behave as the tests rely on.
HarnessTestCase {
    id: test
    name: "Harness"

    HarnessMain {
        id: main
        visible: false
    }

    function test_mainSurface() {
        for (const name of MainSurface.properties)
            verify(name in main, "property " + name)
        for (const name of MainSurface.functions)
            compare(typeof main[name], "function", "function " + name)
        for (const name of MainSurface.ids)
            verify(main[name] !== undefined && main[name] !== null, "id " + name)
        for (const name in MainSurface.initialValues)
            compare(main[name], MainSurface.initialValues[name], name)
        compare(main.serversUnavailable.length, 0)
        compare(main.timeoutTimer.interval, 10000)
        verify(!main.timeoutTimer.repeat)
        compare(HarnessMain.NotShown, 0)
        compare(HarnessMain.SurveyDone, 1)
        compare(HarnessMain.SurveySent, 2)
        compare(HarnessMain.OnboardingState.SurveyDone, 1)
    }

    // The real window declares the same surface. It joins the module with
    // the main window's own work; until then there is nothing to compare.
    function test_realMainDeclaresTheSameSurface() {
        const path = ":/qt/qml/corvane/content/Main.qml"
        if (!Harness.resourceExists(path))
            skip("the module has no Main.qml yet")
        const source = Harness.readResource(path)
        const declared = name => new RegExp("(property\\s+[\\w<>.]+\\s+" + name + "\\s*:|property\\s+[\\w<>.]+\\s+"
                                            + name + "\\s*$|function\\s+" + name + "\\s*\\(|signal\\s+" + name
                                            + "\\b)", "m").test(source)
        for (const name of MainSurface.properties.concat(MainSurface.functions)) {
            if (name in MainSurface.windowMembers)
                continue
            verify(declared(name), "Main.qml declares " + name)
        }
        for (const name of MainSurface.ids)
            verify(new RegExp("id:\\s*" + name + "\\b").test(source), "Main.qml has the id " + name)
    }

    function test_makeXMLHttpRequestKeepsTheRequest() {
        const first = main.makeXMLHttpRequest()
        verify(main.xmlHttpRequest === first)
        const second = main.makeXMLHttpRequest()
        verify(main.xmlHttpRequest === second)
        verify(first !== second)
    }

    Component {
        id: familyProbe
        Text { text: "Ag" }
    }

    function test_fontsLoad_data() {
        return [
            { tag: "solid icons", family: () => main.fontAwesome, expected: "Corvane Icons Solid" },
            { tag: "regular icons", family: () => main.fontAwesomeClassicRegular, expected: "Corvane Icons Regular" },
            { tag: "brand icons", family: () => main.fontAwesomeBrandsRegular, expected: "Corvane Icons Brands" },
            { tag: "custom icons", family: () => main.fontAwesomeCustomCorvane, expected: "Corvane Icons Custom" },
            { tag: "text", family: () => "Ubuntu", expected: "Ubuntu" },
            { tag: "display light", family: () => "Organetto Light Ext", expected: "Organetto Light Ext" },
            { tag: "display regular", family: () => "Organetto Regular Ext", expected: "Organetto Regular Ext" },
            { tag: "display regular by its other name", family: () => "Organetto-RegularExt",
              expected: "Organetto Regular Ext" },
            { tag: "display bold", family: () => "Organetto Bold Ext", expected: "Organetto Bold Ext" },
            { tag: "display ultra-bold", family: () => "Organetto UltraBold Ext", expected: "Organetto UltraBold Ext" }
        ]
    }

    function test_fontsLoad(row) {
        tryCompare(main, "fontAwesome", "Corvane Icons Solid")
        const probe = createTemporaryObject(familyProbe, test, { "font.family": row.family() })
        compare(probe.fontInfo.family, row.expected)
    }

    // The light text face is the light weight of "Ubuntu", not a family of
    // its own.
    function test_ubuntuWeights() {
        tryCompare(main, "fontAwesome", "Corvane Icons Solid")
        const regular = createTemporaryObject(familyProbe, test, { "font.family": "Ubuntu" })
        const light = createTemporaryObject(familyProbe, test, { "font.family": "Ubuntu", "font.weight": Font.Light })
        compare(regular.fontInfo.family, "Ubuntu")
        compare(light.fontInfo.family, "Ubuntu")
        compare(regular.fontInfo.styleName, "Regular")
        compare(light.fontInfo.styleName, "Light")
    }

    Component {
        id: asyncItem
        Item {
            enabled: false
            Item {
                objectName: "AsyncChangeHandler"
                property Item loadIndicator: Item {}
            }
        }
    }

    // Writes complete when the test says; when the last one finishes every
    // item that asked meanwhile is enabled and its indicator hidden.
    function test_asyncWritesCompleteOnRequest() {
        const first = createTemporaryObject(asyncItem, test)
        const second = createTemporaryObject(asyncItem, test)
        const indicator = second.children[0].loadIndicator
        GeneralSettingsController.asyncSetProperty("minimizeCorvane", true, first)
        GeneralSettingsController.asyncSetProperty("minimizeCorvane", false, second)
        compare(GeneralSettingsController.pendingWrites, 2)
        verify(!GeneralSettingsController.minimizeCorvane)
        verify(GeneralSettingsController.completeWrite())
        verify(GeneralSettingsController.minimizeCorvane)
        verify(!first.enabled)
        verify(GeneralSettingsController.completeWrite())
        verify(!GeneralSettingsController.minimizeCorvane)
        verify(second.enabled)
        verify(!indicator.visible)
        verify(first.enabled)
        verify(!GeneralSettingsController.completeWrite())
        compare(GeneralSettingsController.callCount("asyncSetProperty"), 2)
    }

    // A write whose item is gone still counts down, so the next item's
    // completion restores it.
    function test_asyncWriteOfADestroyedItemStillCountsDown() {
        const gone = createTemporaryObject(asyncItem, test)
        GeneralSettingsController.asyncSetProperty("minimizeCorvane", true, gone)
        gone.destroy()
        wait(0)
        const kept = createTemporaryObject(asyncItem, test)
        GeneralSettingsController.asyncSetProperty("minimizeCorvane", false, kept)
        verify(GeneralSettingsController.completeWrite())
        verify(!kept.enabled)
        verify(GeneralSettingsController.completeWrite())
        verify(kept.enabled)
        GeneralSettingsController.clearCalls()
    }

    function test_languageSwitchIsReal() {
        AppController.applicationLanguage = "es_ES"
        compare(AppController.applicationLanguage, "es_ES")
        AppController.applicationLanguage = "xx_XX"
        compare(AppController.applicationLanguage, "es_ES")
        AppController.applicationLanguage = "en_US"
    }
}
