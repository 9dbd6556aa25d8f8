import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The interface priorities popup against the controller's fake: options
// and rows from the list, the position rules and the Save button, picks
// through the drop-downs, saving (accepted, refused, with a renewal
// notice), the reset on closing, the cards' texts and tool tips.
HarnessTestCase {
    id: test
    name: "InterfacesPopup"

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

    property var events: []

    Component {
        id: popupComponent
        InterfacesPopup {
            onRequestPrimaryConfirmation: test.events = test.events.concat(["requestPrimaryConfirmation"])
            onClosed: test.events = test.events.concat(["closed"])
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
        if (AppController.applicationLanguage !== "en_US")
            AppController.applicationLanguage = "en_US"
        main.resizeAspectRatio = 1
        main.toastCalls = []
        events = []
    }

    function openPopup(list) {
        MultiInternetController.publish(list)
        const popup = createTemporaryObject(popupComponent, area)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function rows(popup) {
        const view = findChild(popup.contentItem, "listView")
        const found = []
        for (let i = 0; i < view.count; ++i) {
            const row = view.itemAtIndex(i)
            verify(row, "row " + i)
            found.push(row)
        }
        return found
    }

    function combos(popup) {
        return rows(popup).map(row => findChild(row, "combo"))
    }

    function shownTexts(popup) {
        return rows(popup).map(row => findChild(row, "comboText").text)
    }

    function saveButton(popup) {
        return findChild(popup.contentItem, "saveButton")
    }

    // Picks `position` (1 up) in the drop-down of row `index` as the user
    // does: opens it and clicks the option.
    function pick(popup, index, position) {
        const combo = combos(popup)[index]
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        tryVerify(() => combo.popup.contentItem.itemAtIndex(position - 1) !== null, 1000, "option " + position)
        mouseClick(combo.popup.contentItem.itemAtIndex(position - 1))
        tryCompare(combo.popup, "visible", false)
    }

    function test_optionsAndRows_data() {
        return [
            { tag: "empty", count: 0, labels: [] },
            { tag: "one", count: 1, labels: ["1st"] },
            { tag: "three", count: 3, labels: ["1st", "2nd", "3rd"] }
        ]
    }

    function test_optionsAndRows(row) {
        const popup = openPopup(entries(row.count))
        compare(popup.orderOptions.map(option => option.label), row.labels)
        compare(popup.orderOptions.map(option => option.value), row.labels.map((label, i) => i + 1))
        compare(rows(popup).length, row.count)
        compare(shownTexts(popup), row.labels, "each row shows its own position")
        verify(!saveButton(popup).enabled, "nothing changed yet")
        compare(popup.width, 609)
        compare(popup.height, main.height)
    }

    function test_optionLabelsInAnotherLanguage() {
        AppController.applicationLanguage = "pt_BR"
        const popup = openPopup(entries(2))
        compare(popup.orderOptions.map(option => option.label), ["1º", "2º"])
    }

    function test_takenPositionLeavesTheOtherAtSelect() {
        const popup = openPopup(entries(3))
        pick(popup, 0, 2)
        compare(shownTexts(popup), ["2nd", "Select", "3rd"])
        compare(combos(popup).map(combo => combo.currentIndex), [1, -1, 2])
        verify(!saveButton(popup).enabled, "a position is missing")
        pick(popup, 1, 1)
        compare(shownTexts(popup), ["2nd", "1st", "3rd"])
        verify(saveButton(popup).enabled, "complete, distinct and changed")
        compare(popup.interfacesData.map(e => e.priority), [2, 1, 3])
    }

    function test_samePositionChangesNothing() {
        const popup = openPopup(entries(3))
        const before = popup.interfacesData
        pick(popup, 1, 2)
        compare(shownTexts(popup), ["1st", "2nd", "3rd"])
        verify(popup.interfacesData === before, "not even reassigned")
        verify(!saveButton(popup).enabled)
    }

    function test_backToTheOpeningOrderDisablesSave() {
        const popup = openPopup(entries(2))
        pick(popup, 0, 2)
        pick(popup, 1, 1)
        verify(saveButton(popup).enabled)
        pick(popup, 0, 1)
        pick(popup, 1, 2)
        compare(shownTexts(popup), ["1st", "2nd"])
        verify(!saveButton(popup).enabled)
    }

    function test_singleInterfaceCannotMove() {
        const popup = openPopup(entries(1))
        pick(popup, 0, 1)
        verify(!saveButton(popup).enabled)
    }

    function test_unrankedEntriesShowSelect_data() {
        return [
            { tag: "priority 0", priority: 0 },
            { tag: "no such option", priority: 7 },
            { tag: "negative", priority: -1 }
        ]
    }

    function test_unrankedEntriesShowSelect(row) {
        const popup = openPopup([entry(1), entry(2, { priority: row.priority })])
        compare(shownTexts(popup), ["1st", "Select"])
        compare(combos(popup)[1].currentIndex, -1)
        verify(!saveButton(popup).enabled)
    }

    // The rows are rebuilt from the edited entries after each pick: the
    // self-assignment reaches every reader.
    function test_rowsRefreshAfterAPick() {
        const popup = openPopup(entries(2))
        const firstRow = rows(popup)[1]
        popup.choose(0, 2)
        const secondRow = rows(popup)[1]
        verify(secondRow !== firstRow, "the row was rebuilt")
        compare(findChild(secondRow, "comboText").text, "Select")
    }

    function test_controllerUpdatesReachAnUntouchedPopupOnly() {
        const popup = openPopup(entries(2))
        MultiInternetController.publish(entries(3))
        compare(rows(popup).length, 3, "the list follows the controller until the first pick")
        pick(popup, 0, 2)
        MultiInternetController.publish(entries(1))
        compare(rows(popup).length, 3, "unsaved choices are not overwritten")
    }

    function test_save_data() {
        return [
            { tag: "accepted", accepted: true, renewal: false, open: false, events: ["closed"],
              toast: ["Network priority set!", "success", 5, true, "",
                      "Your connections have been prioritized as selected. Multi Internet is active."] },
            { tag: "refused", accepted: false, renewal: false, open: true, events: [],
              toast: ["Failed to set network priority!", "error", 5, true, "",
                      "Please check your configuration and try again."] },
            { tag: "accepted, new addresses needed", accepted: true, renewal: true, open: false,
              events: ["requestPrimaryConfirmation", "closed"],
              toast: ["Network priority set!", "success", 5, true, "",
                      "Your connections have been prioritized as selected. Multi Internet is active."] }
        ]
    }

    function test_save(row) {
        MultiInternetController.prioritiesAccepted = row.accepted
        MultiInternetController.renewalNeededOnSave = row.renewal
        const popup = openPopup([entry(1), entry(2), entry(3, { macAddress: "" })])
        pick(popup, 0, 2)
        pick(popup, 1, 1)
        let confirmationBeforeToast = null
        if (row.renewal)
            popup.requestPrimaryConfirmation.connect(() => confirmationBeforeToast = main.toastCalls.length === 0)
        mouseClick(findChild(popup.contentItem, "saveButtonMouseArea"))
        compare(MultiInternetController.recorder.lastArgs("setNetworkInterfacesPriorities"),
                [{ "02:00:00:00:00:01": 2, "02:00:00:00:00:02": 1 }], "entries without an address are left out")
        compare(main.toastCalls.length, 1)
        const toast = main.toastCalls[0]
        compare([toast.contentString, toast.severity, toast.autohideTimeoutSec, toast.isSnackBar, toast.buttonMessage,
                 toast.auxMessage], row.toast)
        if (row.renewal)
            compare(confirmationBeforeToast, true, "the confirmation is asked for within the save")
        tryCompare(popup, "visible", row.open)
        compare(events, row.events)
        if (row.open) {
            verify(saveButton(popup).enabled, "Save stays enabled")
            compare(shownTexts(popup), ["2nd", "1st", "3rd"], "the choices stay")
        }
    }

    function test_renewalNoticeFalseIsIgnored() {
        const popup = openPopup(entries(2))
        MultiInternetController.ipAddressRenewNeededChanged(false)
        verify(popup.opened)
        MultiInternetController.ipAddressRenewNeededChanged(true)
        tryCompare(popup, "visible", false)
        compare(events, ["requestPrimaryConfirmation", "closed"])
    }

    function test_choicesResetOnClose() {
        const popup = openPopup(entries(2))
        pick(popup, 0, 2)
        pick(popup, 1, 1)
        mouseClick(findChild(popup.contentItem, "cancelButton"))
        tryCompare(popup, "visible", false)
        compare(popup.interfacesData.map(e => e.priority), [1, 2])
        verify(!saveButton(popup).enabled)
        compare(MultiInternetController.recorder.callCount("setNetworkInterfacesPriorities"), 0)
    }

    function test_escapeAndOutsideDoNotClose() {
        const popup = openPopup(entries(2))
        mouseClick(test, 5, 5)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(popup.opened)
    }

    function test_addressFallbacks_data() {
        return [
            { tag: "no IPv4", values: { ipv4: "", publicIPv4: "" },
              texts: ["Supports only IPv6", "Supports only IPv6", "2001:db8::1"], missing: [true, true, false] },
            { tag: "no public IPv6", values: { publicIPv6: "" },
              texts: ["192.168.1.1", "203.0.113.1", "Supports only IPv4"], missing: [false, false, true] },
            { tag: "no public address known", values: { publicIPv4: "", publicIPv6: "" },
              texts: ["192.168.1.1", "", ""], missing: [false, true, true] }
        ]
    }

    function test_addressFallbacks(row) {
        const popup = openPopup([entry(1, row.values), entry(2)])
        const card = rows(popup)[0]
        const shown = ["ipv4Text", "publicIpText", "publicIPv6Text"].map(name => findChild(card, name))
        for (let i = 0; i < 3; ++i) {
            compare(plainOf(shown[i]), row.texts[i])
            compare(shown[i].font.italic, row.missing[i])
            compare(shown[i].font.weight, row.missing[i] ? 300 : 400)
            compare(shown[i].color, Qt.color(row.missing[i] ? "#555C68" : "#EBECED"))
        }
    }

    function test_longNameTooltip_data() {
        return [
            { tag: "fits", name: "Ethernet", cut: false },
            { tag: "too long", name: "Ethernet <adapter> & a very long name ".repeat(6), cut: true }
        ]
    }

    function test_longNameTooltip(row) {
        const popup = openPopup([entry(1, { name: row.name }), entry(2)])
        const text = findChild(rows(popup)[0], "interfaceNameText")
        compare(text.truncated, row.cut)
        mouseMove(text, 5, text.height / 2)
        tryCompare(findChild(text, "detailToolTip"), "visible", row.cut)
        compare(findChild(text, "detailArea").cursorShape, row.cut ? Qt.PointingHandCursor : Qt.ArrowCursor)
        mouseMove(test, 1, 1)
    }

    function test_namesShowAsTyped() {
        const typed = { name: "<b>Wi-Fi</b> & \"home\"", device: "Intel(R) <i>Wireless</i>-AC 9560",
                        isp: "Tom & Jerry's <a href='x'>ISP</a>" }
        const card = rows(openPopup([entry(1, typed), entry(2)]))[0]
        compare(plainOf(findChild(card, "interfaceNameText")), typed.name)
        compare(plainOf(findChild(card, "deviceText")), typed.device)
        compare(plainOf(findChild(card, "providerText")), typed.isp)
        compare(plainOf({ text: findChild(findChild(card, "providerText"), "detailToolTip").title }), typed.isp)
    }

    function test_scrollBarOnlyForALongList_data() {
        return [{ tag: "two", count: 2, on: false }, { tag: "eight", count: 8, on: true }]
    }

    function test_scrollBarOnlyForALongList(row) {
        const popup = openPopup(entries(row.count))
        const bar = findChild(popup.contentItem, "listScrollBar")
        compare(bar.policy, row.on ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
    }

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
