import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import corvane 1.0
import Harness 1.0

// The shared pieces and dialogs as their hosts use them: the settings
// header (e-mail row only for "profile", shown as typed), the warning box
// and the separator line at both factors, the performance-counters modal
// (Cancel, Escape, "Take me there", its animation per language), the
// proxy-disabled modal (its calls in order, success only when both steps
// worked, the route flags) and the ISP partner modal (once per page when
// flagged, behind the notifications dialog, back in its step, the reveal,
// "Claim", the logo only over https).
HarnessTestCase {
    id: test
    name: "SharedDialogs"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1300
    height: 900
    visible: true

    HarnessMain {
        id: main
        visible: false
    }

    // The notifications dialog of the main window, as the ISP modal reads it.
    Item {
        id: notificationsDialog
        visible: false
    }

    function init() {
        main.resizeAspectRatio = 1
        main.harnessCalls = []
        main.toastCalls = []
        main.overlay = false
        main.resetRouteSettings = true
        main.continentSetted = true
        notificationsDialog.visible = false
        AppController.applicationLanguage = "en_US"
        AppController.startProxyAnswer = true
        AppController.proxyRunning = false
        GamePageController.applyRoutesAnswer = true
        ProfileController.ispContractUpdated = false
        ProfileController.ispContractImageUrl = ""
        ProfileController.email = ""
    }

    function cleanup() {
        AppController.clearCalls()
        GamePageController.clearCalls()
        ProfileController.clearCalls()
        AppController.startProxyAnswer = false
        AppController.proxyRunning = false
        AppController.applicationLanguage = "en_US"
    }

    // ---- Header, warning box, separator ----

    Component {
        id: headerComponent
        HeaderSettings {
            width: 1000
            sourceImage: "qrc:/qt/qml/corvane/content/assets/images/pageHeros/1440x810/Profile.png"
            pageTitle: "Profile"
            pageDescription: "Your account"
        }
    }

    function test_headerEmailRow_data() {
        return [
            { tag: "profile", page: "profile", shown: true },
            { tag: "other page", page: "settings", shown: false },
            { tag: "capitalised", page: "Profile", shown: false },
            { tag: "empty", page: "", shown: false }
        ]
    }

    function test_headerEmailRow(row) {
        ProfileController.email = "<b>me</b>@corvane.test"
        const header = createTemporaryObject(headerComponent, test, { page: row.page })
        compare(findChild(header, "emailRow").visible, row.shown)
        const label = findChild(header, "emailLabel")
        compare(label.text, "<b>me</b>@corvane.test")
        compare(label.textFormat, Text.PlainText)
        compare(header.implicitHeight, 195)
        compare(findChild(header, "titleLabel").text, "Profile")
    }

    function test_headerScales_data() {
        return [{ tag: "large", factor: 1, margin: 44 }, { tag: "small", factor: 0.75, margin: 33 }]
    }

    function test_headerScales(row) {
        main.resizeAspectRatio = row.factor
        const header = createTemporaryObject(headerComponent, test, { page: "profile" })
        const title = findChild(header, "titleRow")
        compare(title.x, row.margin)
        compare(title.height, 195 * 2 / 3 * row.factor)
        compare(findChild(header, "descriptionLabel").font.pixelSize, 14)
    }

    Component {
        id: headerWithoutPicture
        HeaderSettings {
            width: 1000
            pageTitle: "Settings"
        }
    }

    function test_headerWithoutPicture() {
        const header = createTemporaryObject(headerWithoutPicture, test)
        compare(header.implicitHeight, 0)
        compare(findChild(header, "titleRow").height, 0)
    }

    Component {
        id: headerWithItems
        HeaderSettings {
            width: 1000
            sourceImage: "qrc:/qt/qml/corvane/content/assets/images/pageHeros/1440x810/Profile.png"
            pageTitle: "Profile"
            imageBackGround: Rectangle {
                objectName: "extra"
                width: 100
                height: 100
                color: "red"
            }
        }
    }

    function test_headerItemsLieUnderTheTitle() {
        const header = createTemporaryObject(headerWithItems, test)
        const picture = findChild(header, "imageBackGround")
        const extra = findChild(header, "extra")
        verify(extra && extra.parent === picture)
        verify(findChild(header, "titleRow").z > extra.z)
        verify(findChild(header, "titleRow").visible, "the header's own rows stay")
    }

    Component {
        id: warningComponent
        Warning {
            messageText: "Something to know"
        }
    }

    function test_warningDefaults_data() {
        return [{ tag: "large", factor: 1, width: 300, height: 70 }, { tag: "small", factor: 0.75, width: 225,
                                                                      height: 52.5 }]
    }

    function test_warningDefaults(row) {
        main.resizeAspectRatio = row.factor
        const box = createTemporaryObject(warningComponent, test)
        compare(box.width, row.width)
        compare(box.height, row.height)
        compare(box.color, Qt.color("#FFCC00"))
        compare(box.radius, 4)
        compare(box.border.color, Qt.color("transparent"))
        compare(findChild(box, "warningMessage").text, "Something to know")
        compare(findChild(box, "warningMessage").font.pixelSize, 14)
        verify(findChild(box, "warningIcon").font.pixelSize >= 10)
    }

    function test_warningWithoutIconKeepsItsCell() {
        const box = createTemporaryObject(warningComponent, test, { iconWidth: 24, iconHeight: 24,
                                                                    borderColor: "#212630" })
        compare(findChild(box, "warningMessage").x, 15 + 24 + 10)
        compare(box.border.color, Qt.color("#212630"))
    }

    Component {
        id: separatorColumn
        ColumnLayout {
            width: 400
            MenuSeparatorCustom {
                objectName: "line"
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: separatorRow
        RowLayout {
            height: 40
            MenuSeparatorCustom {
                objectName: "line"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    Component {
        id: looseSeparator
        MenuSeparatorCustom {}
    }

    function test_separator_data() {
        return [
            { tag: "column 1", factor: 1, component: separatorColumn, width: 400, height: 1 },
            { tag: "column 0.75", factor: 0.75, component: separatorColumn, width: 400, height: 1 },
            { tag: "row", factor: 1, component: separatorRow, width: 1, height: 20, y: 10 },
            { tag: "loose", factor: 1, component: looseSeparator, width: 0, height: 1 }
        ]
    }

    function test_separator(row) {
        main.resizeAspectRatio = row.factor
        const holder = createTemporaryObject(row.component, test)
        const line = findChild(holder, "line") || holder
        compare(line.width, row.width)
        compare(line.height, row.height)
        compare(line.color, Qt.color("#242933"))
        if (row.y !== undefined)
            compare(line.y, row.y)
    }

    // ---- Performance-counters modal ----

    Component {
        id: overlayHost
        Loader {
            id: overlayLoader
            active: false
            visible: active
            sourceComponent: ModalOverlay {
                Component.onCompleted: open()
                onOpenedChanged: main.overlay = opened
                onClosed: overlayLoader.active = false
            }
        }
    }

    function openOverlay() {
        const host = createTemporaryObject(overlayHost, test)
        host.active = true
        tryCompare(host.item, "opened", true)
        verify(main.overlay)
        return host
    }

    function footerButton(dialog, name) {
        const button = findChild(dialog.footer, name)
        verify(button, name)
        return button
    }

    function test_overlayCancelAndEscape_data() {
        return [{ tag: "cancel" }, { tag: "escape" }]
    }

    function test_overlayCancelAndEscape(row) {
        const host = openOverlay()
        const dialog = host.item
        compare(findChild(dialog.header, "dialogHeaderText").text, "Apply in-game overlay")
        compare(findChild(dialog.contentItem, "dialogBodyText").text,
                "\"Turn off Windows performance counters\u201d is currently enabled")
        verify(footerButton(dialog, "rightButton").activeFocus, "Take me there holds the focus")
        if (row.tag === "cancel")
            mouseClick(footerButton(dialog, "leftButton"))
        else
            keyClick(Qt.Key_Escape)
        tryCompare(host, "active", false)
        verify(!main.overlay)
        compare(main.harnessCalls.length, 0)
    }

    function test_overlayOutsideClickKeepsIt() {
        const host = openOverlay()
        mouseClick(test, 5, 5)
        verify(host.active && host.item.opened)
        keyClick(Qt.Key_Escape)
        tryCompare(host, "active", false)
    }

    function test_overlayTakesTheUserThere() {
        const host = openOverlay()
        mouseClick(footerButton(host.item, "rightButton"))
        verify(!main.overlay)
        compare(main.harnessCalls.map(call => call.name), ["navigate"])
        compare(main.harnessCalls[0].args, ["views/PerformanceBoost/PerformanceBoost.qml", "PerformanceBoost", null,
                                            true])
    }

    function test_overlayAnimation_data() {
        return [
            { tag: "en_US", language: "en_US", frames: 38 },
            { tag: "pt_BR", language: "pt_BR", frames: 37 },
            { tag: "es_ES", language: "es_ES", frames: 33 },
            { tag: "ru_RU", language: "ru_RU", frames: 43 },
            { tag: "zh_CN", language: "zh_CN", frames: 41 },
            { tag: "zh_TW", language: "zh_TW", frames: 51 },
            { tag: "vi_VN has none", language: "vi_VN", frames: 0 }
        ]
    }

    function test_overlayAnimation(row) {
        AppController.applicationLanguage = row.language
        const host = openOverlay()
        const animation = findChild(host.item.contentItem, "animation")
        if (row.frames === 0) {
            compare(animation.source, "")
            compare(animation.height, 104, "the empty cell keeps its place")
        } else {
            compare(animation.source, "qrc:/qt/qml/corvane/content/assets/images/modalOverlay/DisableWPC_"
                    + row.language + ".gif")
            tryCompare(animation, "status", AnimatedImage.Ready)
            compare(animation.frameCount, row.frames)
            verify(animation.playing)
        }
        keyClick(Qt.Key_Escape)
        tryCompare(host, "active", false)
    }

    // ---- Proxy-disabled modal ----

    Component {
        id: proxyHost
        Loader {
            id: proxyLoader
            active: false
            visible: active
            sourceComponent: ModalProxyDisabled {
                Component.onCompleted: open()
                onOpenedChanged: main.overlay = opened
                onClosed: proxyLoader.active = false
            }
        }
    }

    function openProxyModal() {
        const host = createTemporaryObject(proxyHost, test)
        host.active = true
        tryCompare(host.item, "opened", true)
        return host
    }

    // The calls of one click, in order, as the harness recorded them.
    function sequence() {
        const steps = []
        for (const call of AppController.calls)
            steps.push(call.name)
        for (const call of GamePageController.calls)
            steps.push(call.name)
        return steps
    }

    function test_proxyModalEnablesAndApplies_data() {
        return [
            { tag: "both work", start: true, apply: true, toast: "Routes applied successfully!", severity: "success",
              flags: false },
            { tag: "start fails: nothing stored", start: false, apply: true, toast: null, flags: true },
            { tag: "routes fail", start: true, apply: false, toast: "Routes could not be applied", severity: "error",
              flags: true }
        ]
    }

    function test_proxyModalEnablesAndApplies(row) {
        AppController.startProxyAnswer = row.start
        GamePageController.applyRoutesAnswer = row.apply
        const host = openProxyModal()
        const dialog = host.item
        let overlayAtStart = null
        const watch = function (name) {
            if (name === "startProxy")
                overlayAtStart = main.overlay
        }
        AppController.called.connect(watch)
        let applyAfterStart = false
        const watchApply = function (name) {
            if (name === "applyRoutes")
                applyAfterStart = AppController.callCount("startProxy") === 1
        }
        GamePageController.called.connect(watchApply)
        mouseClick(footerButton(dialog, "rightButton"))
        AppController.called.disconnect(watch)
        GamePageController.called.disconnect(watchApply)
        compare(overlayAtStart, false, "the dimming goes first")
        compare(AppController.callCount("startProxy"), 1)
        compare(AppController.callCount("stopProxy"), 0)
        // A proxy that did not start leaves the route choice unsaved, as the
        // page still shows it.
        compare(GamePageController.callCount("applyRoutes"), row.start ? 1 : 0)
        if (row.start)
            verify(applyAfterStart, "the routes after the start")
        if (row.toast === null) {
            compare(main.toastCalls.length, 0, "a failed start shows the application's own dialog")
        } else {
            compare(main.toastCalls.length, 1)
            compare(main.toastCalls[0].contentString, row.toast)
            compare(main.toastCalls[0].severity, row.severity)
            compare(main.toastCalls[0].autohideTimeoutSec, 5)
            compare(main.toastCalls[0].isSnackBar, true)
            if (row.severity === "success")
                compare(main.toastCalls[0].auxMessage, "Start the game and enjoy a stable connection.")
        }
        compare(main.resetRouteSettings, row.flags)
        compare(main.continentSetted, row.flags)
        tryCompare(host, "active", false)
        verify(!main.overlay)
    }

    function test_proxyModalCancelAndEscape_data() {
        return [{ tag: "cancel" }, { tag: "escape" }]
    }

    function test_proxyModalCancelAndEscape(row) {
        const host = openProxyModal()
        verify(main.overlay)
        verify(footerButton(host.item, "rightButton").activeFocus)
        if (row.tag === "cancel")
            mouseClick(footerButton(host.item, "leftButton"))
        else
            keyClick(Qt.Key_Escape)
        tryCompare(host, "active", false)
        compare(AppController.callCount("startProxy") + AppController.callCount("stopProxy"), 0)
        compare(GamePageController.callCount("applyRoutes"), 0)
        compare(main.toastCalls.length, 0)
        verify(!main.overlay)
    }

    function test_proxyModalLayout() {
        const host = openProxyModal()
        const dialog = host.item
        compare(dialog.width, 500)
        compare(dialog.height, 387)
        const animation = findChild(dialog.contentItem, "animation")
        compare(animation.width, 452)
        compare(animation.height, 139)
        tryCompare(animation, "status", AnimatedImage.Ready)
        compare(animation.frameCount, 53)
        const left = footerButton(dialog, "leftButton")
        compare(left.width, findChild(dialog.footer, "cancelButtonText").width + 28)
        compare(left.height, 44)
        mouseMove(left, 5, 5)
        tryCompare(left.background, "color", Qt.color("#242933"))
        compare(findChild(dialog.footer, "cancelButtonText").color, Qt.color("#EBECED"))
        keyClick(Qt.Key_Escape)
        tryCompare(host, "active", false)
    }

    // ---- ISP partner modal ----

    Component {
        id: ispPage
        Item {
            property alias modal: modal
            anchors.fill: parent
            ISPModal {
                id: modal
                controller: ProfileController
            }
        }
    }

    function test_ispShowsOnlyWhenFlaggedAtCreation() {
        const page = createTemporaryObject(ispPage, test)
        verify(!page.modal.visible)
        ProfileController.ispContractUpdated = true
        verify(!page.modal.visible, "read once, when the page makes it")
        const second = createTemporaryObject(ispPage, test)
        tryCompare(second.modal, "opened", true)
    }

    function test_ispStepsAsideForNotifications() {
        ProfileController.ispContractUpdated = true
        notificationsDialog.visible = true
        const page = createTemporaryObject(ispPage, test)
        verify(!page.modal.visible)
        notificationsDialog.visible = false
        tryCompare(page.modal, "opened", true)
        const blink = findChild(page.modal.contentItem, "blinkAnimation")
        verify(blink.running)
        // Revealed, then hidden and shown again: back in the same step.
        mouseClick(findChild(page.modal.contentItem, "findOutMouseArea"))
        tryVerify(() => findChild(page.modal.contentItem, "claimButton").visible)
        notificationsDialog.visible = true
        tryCompare(page.modal, "opened", false)
        notificationsDialog.visible = false
        tryCompare(page.modal, "opened", true)
        verify(findChild(page.modal.contentItem, "claimButton").visible)
        verify(!findChild(page.modal.contentItem, "findOutButton").visible)
    }

    function test_ispRevealAndClaim() {
        ProfileController.ispContractUpdated = true
        ProfileController.ispContractImageUrl = Harness.pictures.baseUrl + "/square.png"
        const page = createTemporaryObject(ispPage, test)
        const modal = page.modal
        tryCompare(modal, "opened", true)
        const content = modal.contentItem
        verify(findChild(content, "initialBadgeISP").visible)
        verify(!findChild(content, "logoISP").visible)
        keyClick(Qt.Key_Escape)
        verify(modal.opened, "Escape does nothing")
        mouseClick(findChild(content, "findOutMouseArea"))
        mouseClick(findChild(content, "findOutMouseArea"))
        tryVerify(() => findChild(content, "claimButton").visible)
        verify(findChild(content, "badgeISP").visible)
        verify(findChild(content, "logoISP").visible)
        verify(findChild(content, "bodyFirstLine").visible)
        verify(!findChild(content, "initialBadgeISP").visible)
        verify(!findChild(content, "upperSpacer").visible)
        compare(String(findChild(content, "logoISP").source), Harness.pictures.baseUrl + "/square.png")
        tryCompare(findChild(content, "logoISP"), "status", Image.Ready, 5000, "over verified TLS")
        tryCompare(findChild(content, "claimButton"), "opacity", 1)
        ProfileController.clearCalls()
        mouseClick(findChild(content, "confirmationMouseArea"))
        compare(ProfileController.calls.map(call => call.args[0]), [false])
        tryCompare(modal, "opened", false)
        // The notifications dialog coming and going does not bring it back.
        notificationsDialog.visible = true
        notificationsDialog.visible = false
        wait(50)
        verify(!modal.visible, "it stays closed on the page")
    }

    function test_ispLogoOnlyOverHttps_data() {
        const https = Harness.pictures.baseUrl + "/square.png"
        return [
            { tag: "https", url: https, source: https },
            { tag: "HTTPS", url: https.replace("https:", "HTTPS:"), source: https.replace("https:", "HTTPS:") },
            { tag: "http", url: https.replace("https:", "http:"), source: "" },
            { tag: "file", url: "file:///etc/passwd", source: "" },
            { tag: "relative", url: "logo.png", source: "" },
            { tag: "empty", url: "", source: "" }
        ]
    }

    function test_ispLogoOnlyOverHttps(row) {
        ProfileController.ispContractImageUrl = row.url
        const page = createTemporaryObject(ispPage, test)
        const logo = findChild(page.modal.contentItem, "logoISP")
        compare(String(logo.source).toLowerCase(), row.source.toLowerCase())
    }

    function test_ispSizes_data() {
        return [
            { tag: "large", factor: 1, height: 408, title: 30, line: 14, button: 16 },
            { tag: "small", factor: 0.75, height: 306, title: 28, line: 12, button: 14 }
        ]
    }

    function test_ispSizes(row) {
        main.resizeAspectRatio = row.factor
        ProfileController.ispContractUpdated = true
        const page = createTemporaryObject(ispPage, test)
        const modal = page.modal
        tryCompare(modal, "opened", true)
        compare(modal.height, row.height)
        const content = modal.contentItem
        compare(findChild(content, "title").font.pixelSize, row.title)
        compare(findChild(content, "bodyFirstLine").font.pixelSize, row.line)
        const titles = findChild(content, "title").implicitWidth + findChild(content, "paintedTitle").implicitWidth
        verify(modal.width >= titles + 60 * row.factor, "wide enough for the two titles")
        const button = findChild(content, "findOutButton")
        compare(button.contentItem.font.pixelSize, row.button)
        mouseMove(findChild(content, "findOutMouseArea"), 5, 5)
        tryCompare(button.background, "color", Qt.color("#EC4046"))
    }
}
