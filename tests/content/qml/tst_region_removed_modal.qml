import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0

// The region-removed modal: its rows for the inputs, the route selection
// navigating with the four data keys before it closes, the close glyph and
// Escape, sizes at both factors, and names shown as plain text.
HarnessTestCase {
    id: test
    name: "ModalRegionRemovedComponent"

    property alias pagesLoader: main.pagesLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    // Key events go to the test's own window: what takes keys lives there.
    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
    }

    property var events: []

    Component {
        id: modalComponent
        ModalRegionRemovedComponent {
            focus: true
            onButtonClose: test.events = test.events.concat(["buttonClose"])
            onClosed: test.events = test.events.concat(["closed:" + main.harnessCalls.length])
        }
    }

    function init() {
        events = []
        main.harnessCalls = []
        main.resizeAspectRatio = 1
        AppIconsController.cached = ["image://appicon/12"]
    }

    function openModal(properties) {
        const modal = createTemporaryObject(modalComponent, test,
                                            Object.assign({ appName: "Fortress", category: "Game", appId: 12,
                                                            server: "Frankfurt #3", countryCode: "DE" },
                                                          properties || {}))
        modal.open()
        tryCompare(modal, "opened", true)
        return modal
    }

    function part(modal, name) {
        const found = findChild(modal.contentItem, name) || findChild(modal.footer, name)
                      || findChild(modal.header, name)
        verify(found, name)
        return found
    }

    function test_rows_data() {
        return [
            { tag: "icon and flag", props: {}, icon: true, flag: true },
            { tag: "appId 0 has no icon row", props: { appId: 0 }, icon: false, flag: true },
            { tag: "empty country code has no flag", props: { countryCode: "" }, icon: true, flag: false }
        ]
    }

    function test_rows(row) {
        const modal = openModal(row.props)
        const iconLoader = part(modal, "appIconLoader")
        compare(iconLoader.visible, row.icon)
        compare(iconLoader.active, row.icon)
        const flagLoader = part(modal, "flagLoader")
        compare(flagLoader.active, row.flag)
        compare(part(modal, "flagSlot").width, 17, "the flag's slot stays")
        const serverRow = part(modal, "serverRow")
        if (row.icon) {
            compare(iconLoader.item.width, 64)
            compare(iconLoader.item.source, "image://appicon/12")
            verify(serverRow.y > iconLoader.y)
        } else {
            verify(serverRow.y < part(modal, "dialogBodyText").y, "the server row comes first")
        }
        if (row.flag) {
            const flag = findChild(flagLoader.item, "countryIcon")
            compare(flag.source, "qrc:/qt/qml/corvane/content/assets/images/flags/DE.png")
            verify(!flag.visible)
            compare(findChild(flagLoader.item, "greyFlag").saturation, 0)
        }
        compare(part(modal, "labelServer").text, "Frankfurt #3")
        compare(part(modal, "dialogBodyText").text, "Server Unavaliable")
        compare(part(modal, "dialogBodyAuxText").text, "Choose another server to continue optmizing the Fortress")
        compare(modal.width, 312)
        compare(modal.height, 307)
    }

    function test_routeSelection_data() {
        return [
            { tag: "an app", props: {}, data: { appId: 12, gameIcon: "image://appicon/12", gameName: "Fortress",
                                                category: "Game" } },
            { tag: "appId 0", props: { appId: 0, appName: "" },
              data: { appId: 0, gameIcon: "image://appicon/0", gameName: "", category: "Game" } }
        ]
    }

    function test_routeSelection(row) {
        const modal = openModal(row.props)
        mouseClick(part(modal, "routeSelectionMouseArea"))
        tryCompare(modal, "visible", false)
        compare(main.harnessCalls.length, 1)
        compare(main.harnessCalls[0].args, ["../content/views/GamePage/GamePage.qml", "GamePage", row.data, false])
        compare(events, ["closed:1"], "navigates, then closes")
    }

    function test_closeGlyphAndEscape() {
        const modal = openModal()
        mouseClick(part(modal, "closeButton"))
        compare(events, ["buttonClose"])
        verify(modal.opened, "the owner closes it")
        mouseClick(test, 5, 5)
        verify(modal.opened, "a click outside leaves it open")
        modal.forceActiveFocus()
        tryVerify(() => modal.activeFocus, 1000, "the dialog has the keyboard")
        keyClick(Qt.Key_Escape)
        tryCompare(modal, "visible", false)
        compare(events, ["buttonClose", "closed:0"])
    }

    function test_sizes_data() {
        return [
            { tag: "factor 1", factor: 1, close: 20, glyph: 14, separator: 44 },
            { tag: "factor 0.75", factor: 0.75, close: 16, glyph: Math.round(10.5), separator: 33 }
        ]
    }

    function test_sizes(row) {
        main.resizeAspectRatio = row.factor
        const modal = openModal()
        compare(part(modal, "closeButton").font.pixelSize, row.close)
        compare(part(modal, "routeGlyph").font.pixelSize, row.glyph)
        compare(part(modal, "lineSeparator").height, row.separator)
        compare(part(modal, "routeSelection").height, 44)
        compare(part(modal, "routesConfigLabelText").width, 213.2)
    }

    function test_hover() {
        const modal = openModal()
        const button = part(modal, "routeSelection")
        compare(button.color, Qt.color("#191D24"))
        mouseMove(button, 20, 20)
        tryCompare(button, "color", Qt.color("#212630"))
        mouseMove(test, 5, 5)
        tryCompare(button, "color", Qt.color("#191D24"))
    }

    // Names from the service show as typed, markup included.
    function test_namesArePlainText() {
        const modal = openModal({ appName: "<b>Tom & Jerry</b>", server: "<i>Paris</i> &amp;" })
        const sentence = part(modal, "dialogBodyAuxText")
        const server = part(modal, "labelServer")
        compare(sentence.textFormat, Text.PlainText)
        compare(server.textFormat, Text.PlainText)
        compare(sentence.text, "Choose another server to continue optmizing the <b>Tom & Jerry</b>")
        compare(server.text, "<i>Paris</i> &amp;")
        verify(findChild(modal.contentItem, "dialogBodyAuxText").lineCount >= 1)
    }
}
