import QtQuick
import QtQuick.Controls
import QtTest
import corvane 1.0
import Rig 1.0
import "../qml"

// The multi-internet page over the real controller and interface model in
// the client namespace: the power button starts discovery, both uplinks
// come as cards with their adapter names and the provider the lookup
// stand-in names, a saved order reaches the interface metrics, the
// confirmation renews the addresses and
// "Turn off" stops it all.
HarnessTestCase {
    id: test
    name: "MultiInternetNetns"

    property alias pagesLoader: main.pagesLoader
    property alias navbarLoader: main.navbarLoader
    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1200
    height: 800
    visible: true

    HarnessMain {
        id: main
        resizeAspectRatio: 1
    }

    Item {
        id: area
        width: 1100
        height: 760
    }

    Component {
        id: pageComponent
        MultiInternet {}
    }

    function cards(page) {
        const flow = findChild(page, "multiInternetContentLoader").item
        const found = []
        for (let i = 0; flow && i < flow.children.length; ++i) {
            if (flow.children[i].objectName === "interfaceCard")
                found.push(flow.children[i])
        }
        return found
    }

    function textOf(card, name) {
        return findChild(card, name).text.replace(/<\/?span>/g, "")
    }

    function pick(popup, index, position) {
        const view = findChild(popup.contentItem, "listView")
        const combo = findChild(view.itemAtIndex(index), "combo")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        tryVerify(() => combo.popup.contentItem.itemAtIndex(position - 1) !== null)
        mouseClick(combo.popup.contentItem.itemAtIndex(position - 1))
        tryCompare(combo.popup, "visible", false)
    }

    function test_endToEnd() {
        const page = createTemporaryObject(pageComponent, area)
        verify(page.isMultiInternetAvailable)
        verify(!page.isNDISActive)

        // The power button: discovery over both uplinks.
        mouseClick(findChild(findChild(page, "initialStateContentLoader").item, "powerButton"))
        verify(page.isLoadingConnections)
        verify(Rig.multiInternetEnabled())
        verify(Rig.discoveryRunning())
        tryCompare(page, "isLoadingConnections", false, 20000)
        tryCompare(page.multiInternetListModel, "length", 2)
        let shown = cards(page)
        compare(shown.length, 2)
        compare(shown.map(card => textOf(card, "interfaceNameText")), ["up1", "up2"])
        // The adapters under the namespace's own names, though this process
        // still sees the machine's /sys.
        compare(shown.map(card => textOf(card, "deviceText")), ["up1", "up2"])
        compare(shown.map(card => textOf(card, "providerText")), ["ISP One", "ISP Two"])
        compare(shown.map(card => textOf(card, "publicIpText")), ["10.71.1.2", "10.71.2.2"])
        compare(shown.map(card => findChild(card, "checkboxComp").checked), [true, true])

        // up2 first: the metrics follow, and a new first interface asks
        // for new addresses.
        mouseClick(findChild(page, "buttonAdvSettingsMouseArea"))
        const popup = findChild(page, "interfacesPopupItem").item
        tryCompare(popup, "opened", true)
        pick(popup, 1, 1)
        pick(popup, 0, 2)
        mouseClick(findChild(popup.contentItem, "saveButtonMouseArea"))
        compare(Rig.metric("up2"), 10)
        compare(Rig.metric("up1"), 11)
        compare(page.multiInternetListModel.map(e => e.name), ["up2", "up1"])
        const confirmation = findChild(page, "modalPrimaryConfirmationLoader")
        verify(confirmation.active)
        tryCompare(findChild(page, "interfacesPopupItem"), "active", false)
        tryCompare(confirmation.item, "opened", true)
        mouseClick(findChild(confirmation.item.footer, "rightButton"))
        tryVerify(() => Rig.journal().indexOf("ipconfig /renew") >= 0, 10000)
        const journal = Rig.journal()
        verify(journal.indexOf("ipconfig /release") >= 0)
        verify(journal.indexOf("ipconfig /release") < journal.indexOf("ipconfig /renew"))
        tryCompare(confirmation, "active", false)
        verify(!main.overlay)
        shown = cards(page)
        compare(shown.map(card => textOf(card, "interfaceNameText")), ["up2", "up1"])

        // "Turn off": multi internet off, the interfaces let go.
        mouseClick(findChild(page, "turnOffButtonMousearea"))
        verify(!Rig.multiInternetEnabled())
        verify(!page.multiInternetEnabled)
        compare(Rig.interfaceCount(), 0)
        verify(!Rig.discoveryRunning())
        verify(findChild(findChild(page, "initialStateContentLoader").item, "powerButton").visible)
    }
}
