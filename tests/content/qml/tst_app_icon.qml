import QtQuick
import QtTest
import corvane 1.0

// The icon hands its source and itself to the icon controller once
// created, and falls back to the default icon when an image fails.
HarnessTestCase {
    id: test
    name: "AppIcon"

    readonly property string defaultIcon: "qrc:/qt/qml/corvane/content/assets/images/default-game-icon.png"
    readonly property string flag: "qrc:/qt/qml/corvane/content/assets/images/flags/DE.png"

    Component {
        id: iconComponent
        AppIcon {}
    }

    function init() {
        AppIconsController.clearCalls()
        AppIconsController.cached = []
    }

    function test_cachedIconShowsAtOnce() {
        AppIconsController.cached = ["image://appicon/42"]
        const icon = createTemporaryObject(iconComponent, test, { iconSource: "image://appicon/42" })
        compare(AppIconsController.callCount("load"), 1)
        compare(AppIconsController.lastArgs("load")[0], "image://appicon/42")
        verify(AppIconsController.lastArgs("load")[1] === icon)
        compare(icon.source, "image://appicon/42")
        tryCompare(icon, "status", Image.Ready)
        compare(icon.implicitWidth, 64)
    }

    function test_uncachedIconWaitsForTheDownload() {
        const icon = createTemporaryObject(iconComponent, test, { iconSource: "image://appicon/7" })
        compare(icon.source, defaultIcon)
        compare(icon.status, Image.Ready)
        compare(icon.width, 92)
        compare(icon.fillMode, Image.PreserveAspectFit)
        compare(icon.implicitWidth, 72)
        AppIconsController.deliver("image://appicon/7")
        compare(icon.source, "image://appicon/7")
        tryCompare(icon, "status", Image.Ready)
        compare(icon.implicitWidth, 64)
    }

    function test_iconThatFailsToLoadShowsTheDefault() {
        AppIconsController.cached = ["image://appicon/404"]
        ignoreWarning(/.*Failed to get image from provider: image:\/\/appicon\/404/)
        const icon = createTemporaryObject(iconComponent, test, { iconSource: "image://appicon/404" })
        tryCompare(icon, "source", defaultIcon)
        tryCompare(icon, "status", Image.Ready)
        compare(icon.implicitWidth, 72)
    }

    function test_changesBeforeCompletionLoadOnceWithTheLastValue() {
        const icon = createTemporaryObject(iconComponent, test, { iconSource: flag })
        compare(AppIconsController.callCount("load"), 1)
        verify(icon.componentLoaded)
        verify(icon.loadIconAfterComponentLoad)
        AppIconsController.clearCalls()
        icon.iconSource = "qrc:/qt/qml/corvane/content/assets/images/flags/FR.png"
        icon.iconSource = flag
        compare(AppIconsController.callCount("load"), 2)
    }

    // An app without an icon address shows the default icon, also after
    // it showed another one.
    function test_emptySourceShowsTheDefault() {
        const icon = createTemporaryObject(iconComponent, test, { iconSource: "" })
        compare(icon.source, defaultIcon)
        icon.iconSource = flag
        compare(icon.source, flag)
        icon.iconSource = ""
        compare(icon.source, defaultIcon)
        tryCompare(icon, "status", Image.Ready)
    }

    function test_nonAppIconSourceShowsThatImage() {
        const icon = createTemporaryObject(iconComponent, test, { iconSource: flag })
        compare(icon.source, flag)
        tryCompare(icon, "status", Image.Ready)
        compare(icon.implicitWidth, 16)
    }

    function test_brokenImageFallsBackToTheDefault() {
        const icon = createTemporaryObject(iconComponent, test, { iconSource: "image://appicon/9" })
        ignoreWarning(/.*missing\.png.*/)
        icon.source = "qrc:/qt/qml/corvane/content/assets/images/missing.png"
        tryCompare(icon, "source", defaultIcon)
        compare(icon.status, Image.Ready)
    }
}
