import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import corvane 1.0
import Harness 1.0

// A language switch retranslates what is open at once: the real main window
// with its sidebar, top bar and the general settings page, and the sign-in
// page with its field errors and refusal banner. The test language "pseudo"
// (the English catalogue with every text lengthened in brackets) makes every
// catalogue text differ from its source; the switch through the settings
// page's picker then checks the same with the shipped Russian catalogue.
HarnessTestCase {
    id: test
    name: "LanguageSwitch"

    Component {
        id: mainComponent
        Main {}
    }

    // Source texts of the English catalogue (every text the interface asks
    // to translate).
    readonly property var sources: Harness.catalogue("en_US")

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function makeMain(logged) {
        LoginController.devMode = logged
        AppController.applicationWindowSize = 1
        AppController.generalOnboardingState = 1
        const main = createTemporaryObject(mainComponent, test)
        verify(main)
        const pages = child(main.contentItem, "pagesLoader")
        tryVerify(() => pages.status === Loader.Ready)
        return main
    }

    // Every visible text-showing item below `root`, with the text it shows
    // (a field's placeholder while it is empty).
    function shownTexts(root) {
        const found = []
        function walk(item) {
            if (!item || !item.visible || item.opacity === 0)
                return
            if (typeof item.text === "string" && item.font !== undefined && item.contentWidth !== undefined) {
                if (item.text !== "")
                    found.push({ item: item, text: item.text })
                else if (typeof item.placeholderText === "string" && item.placeholderText !== "")
                    found.push({ item: item, text: item.placeholderText, placeholder: true })
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return found
    }

    function now(entry) {
        return entry.placeholder ? entry.item.placeholderText : entry.item.text
    }

    // The catalogue texts among the shown ones: those a switch must change.
    function translatable(entries) {
        return entries.filter(entry => test.sources.hasOwnProperty(entry.text))
    }

    function describe(entries) {
        return entries.map(entry => (entry.item.objectName || "?") + ": \"" + entry.text + "\" -> \""
                                    + now(entry) + "\"").join("; ")
    }

    function init() {
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        AppController.unloadableLanguages = []
        AppController.clearCalls()
    }

    function cleanup() {
        AppController.applicationLanguage = "en_US"
        LoginController.devMode = false
        AppController.applicationWindowSize = -1
        AppController.generalOnboardingState = 0
    }

    function test_settingsPageChromeAndDialogsFollowTheSwitch() {
        const main = makeMain(true)
        const pages = child(main.contentItem, "pagesLoader")
        pages.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "GeneralSettings")
        waitForRendering(main.contentItem)
        const before = translatable(shownTexts(main.contentItem))
        // The page title, the usage card, the sidebar and the top bar.
        verify(before.length >= 20, describe(before))
        for (const label of ["General Settings", "Usage settings", "Interface Language", "Restore default"])
            verify(before.some(entry => entry.text === label), label)

        AppController.applicationLanguage = "pseudo"
        // Rows may be made anew: what shows now, not the items seen before.
        const stale = translatable(shownTexts(main.contentItem))
        verify(stale.length === 0, stale.length + " not retranslated: " + stale.map(entry => entry.text).join(" | "))
        const after = shownTexts(main.contentItem).filter(entry => /^\[[^]*\]$/.test(entry.text))
        verify(after.length >= before.length, after.length + " of " + before.length)

        // A dialog opened after the switch is in the new language too.
        child(main.contentItem, "buttonResetConfigs").clicked()
        const dialog = child(main.contentItem, "modalRestoreDefaultSettings")
        tryVerify(() => dialog.item && dialog.item.opened)
        const dialogTexts = translatable(shownTexts(dialog.item.contentItem))
        verify(dialogTexts.length === 0, "English in the dialog: " + describe(dialogTexts))
        dialog.item.close()
        tryCompare(dialog, "active", false)

        AppController.applicationLanguage = "en_US"
        const notBack = shownTexts(main.contentItem).filter(entry => /^\[[^]*\]$/.test(entry.text))
        verify(notBack.length === 0, "not back in English: " + notBack.map(entry => entry.text).join(" | "))
        compare(translatable(shownTexts(main.contentItem)).length, before.length)
    }

    // Through the page's own picker, with a shipped catalogue: every shown
    // text that the Russian catalogue translates shows its translation.
    function test_pickerSwitchesTheOpenPage() {
        const russian = Harness.catalogue("ru_RU")
        const main = makeMain(true)
        const pages = child(main.contentItem, "pagesLoader")
        pages.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "GeneralSettings")
        const before = translatable(shownTexts(main.contentItem))
        const box = child(pages.item, "languageComboBox")
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryVerify(() => list.count === 7 && list.itemAtIndex(3) !== null && list.height === list.contentHeight)
        mouseClick(list.itemAtIndex(3))
        tryCompare(box.popup, "visible", false)
        compare(AppController.applicationLanguage, "ru_RU")
        const stale = translatable(shownTexts(main.contentItem))
                      .filter(entry => russian.hasOwnProperty(entry.text) && !russian[entry.text].includes(entry.text))
        verify(before.length > 0)
        verify(stale.length === 0, "not retranslated: " + stale.map(entry => entry.text).join(" | "))
    }

    function test_signInErrorsFollowTheSwitch() {
        const main = makeMain(false)
        const pages = child(main.contentItem, "pagesLoader")
        tryCompare(pages, "currentPage", "Login")
        const page = pages.item
        // No saved sign-in: the card shows once the page stops waiting.
        page.isLoading = false
        const form = child(page, "loginFormRect")
        tryVerify(() => form.visible)
        const email = child(page, "textFieldEmail")
        const password = child(page, "textFieldPassword")
        email.text = "player@example.test"
        password.text = "secret"
        LoginController.loginStarted()
        LoginController.loginFailed(0, "")
        const banner = child(page, "errorLoginText")
        compare(banner.text, "Invalid email or password")
        compare(email.errorMessage, "")
        password.text = ""
        verify(!password.validatePasswordField())
        email.text = "not-an-address"
        verify(!email.validateEmailField())
        compare(email.errorMessage, "Please enter a valid Email")
        compare(password.errorMessage, "Password cannot be empty")

        AppController.applicationLanguage = "pseudo"
        for (const shown of [banner.text, email.errorMessage, password.errorMessage])
            verify(/^\[.*\]$/.test(shown), shown)

        AppController.applicationLanguage = "en_US"
        compare(banner.text, "Invalid email or password")
        compare(email.errorMessage, "Please enter a valid Email")
    }
}
