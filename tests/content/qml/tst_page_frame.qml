import QtQuick
import QtTest
import corvane 1.0

// The page frame's geometry with and without a banner, its header row,
// the scroll reset and scroll bar, and the banner folder by factor.
HarnessTestCase {
    id: test
    name: "Corvane_Page"

    property alias resizeAspectRatio: main.resizeAspectRatio
    property alias pagesLoader: main.pagesLoader

    HarnessMain {
        id: main
    }

    Item {
        id: area
        parent: main.contentItem
        width: 900
        height: 500
    }

    Component {
        id: pageComponent
        Corvane_Page {
            property real bodyHeight: 300
            content: Rectangle {
                width: parent ? parent.width : 0
                height: bodyHeight
                color: "#242933"
            }
        }
    }

    Component {
        id: buttonsComponent
        Rectangle {
            objectName: "pageButtons"
            width: 60
            height: 30
            anchors.right: parent ? parent.right : undefined
        }
    }

    SignalSpy {
        id: backSpy
        signalName: "backButtonClicked"
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function make(properties) {
        const page = createTemporaryObject(pageComponent, area, properties || {})
        waitForRendering(page)
        return page
    }

    function test_geometry_data() {
        return [
            { tag: "with a banner", title: "Library", h: 300, contentHeight: 44 + 32 + 300 + 50, bodyY: 112 },
            { tag: "without a banner", title: "", h: 300, contentHeight: 300 + 50, bodyY: 0 },
            { tag: "taller body with a banner", title: "Library", h: 900, contentHeight: 44 + 32 + 900 + 50, bodyY: 112 }
        ]
    }

    function test_geometry(row) {
        const page = make({ title: row.title, headerImage: "Library.png", bodyHeight: row.h })
        const body = findChild(page, "contentItem")
        compare(body.height, row.h + 50)
        compare(page.flickable.contentHeight, row.contentHeight)
        compare(body.mapToItem(page.flickable.contentItem, 0, 0).y, row.bodyY)
        compare(body.width, page.width - 72)
        compare(findChild(page, "heroLoader").active, row.title !== "")
        compare(findChild(page, "headerLoader").active, row.title !== "")
    }

    // No title: nothing of the header exists whatever else is set.
    function test_noTitleNoHeader() {
        const page = make({ isSubpage: true, subpageGameIcon: "image://appicon/7", newFeature: true,
                            headerButtons: createTemporaryObject(buttonsComponent, test) })
        verify(!findChild(page, "heroLoader").item)
        verify(!findChild(page, "headerLoader").item)
        verify(!findChild(page, "backArrowLoader"))
    }

    function test_headerRow_data() {
        return [
            { tag: "title only", props: {}, titleX: 0 },
            { tag: "back arrow", props: { isSubpage: true }, titleX: "arrow" },
            { tag: "game icon", props: { subpageGameIcon: "image://appicon/7" }, titleX: 24 + 40 + 16 },
            { tag: "new badge", props: { newFeature: true }, titleX: 0 }
        ]
    }

    function test_headerRow(row) {
        const page = make(Object.assign({ title: "Library", headerImage: "Library.png" }, row.props))
        const header = findChild(page, "headerLoader")
        tryVerify(() => header.item !== null)
        const title = findChild(header.item, "titleText")
        compare(title.font.pixelSize, 24)
        if (row.titleX === "arrow") {
            const arrow = findChild(header.item, "backArrowLoader")
            compare(title.x, arrow.width + 16)
            backSpy.target = page
            backSpy.clear()
            mouseClick(arrow.item)
            mouseClick(arrow.item)
            compare(backSpy.count, 2)
        } else {
            compare(title.x, row.titleX)
        }
        if (row.props.newFeature) {
            const badge = findChild(header.item, "newBadgeLoader")
            tryCompare(badge, "x", title.x + title.width + 16)
            compare(badge.height, 18)
            fuzzyCompare(badge.item.width, badge.item.children[0].width + 16, 1)
        }
    }

    function test_titleWithoutBanner() {
        const page = make({ title: "Library" })
        const hero = findChild(page, "heroLoader")
        compare(hero.height, 195)
        compare(hero.item.source, "")
        verify(findChild(page, "headerLoader").item)
    }

    function test_headerButtonsArePlaced() {
        const buttons = createTemporaryObject(buttonsComponent, test)
        const page = make({ title: "Library", headerButtons: buttons })
        const area = findChild(page, "headerButtonsItem")
        verify(buttons.parent === area)
        compare(area.height, 44)
    }

    // Any change of scrollEnabled returns to the top; the bar shows only
    // while scrolling is on, even when the content fits.
    function test_scrollReset() {
        const page = make({ title: "Library", bodyHeight: 1200 })
        const bar = findChild(page, "flickableScroll")
        verify(bar.visible)
        page.flickable.contentY = 400
        page.scrollEnabled = false
        compare(page.flickable.contentY, 0)
        verify(!page.flickable.interactive)
        verify(!bar.visible)
        page.flickable.contentY = 300
        page.scrollEnabled = true
        compare(page.flickable.contentY, 0)
        verify(bar.visible)
        page.bodyHeight = 10
        verify(bar.visible, "shown even when the content fits")
    }

    function test_banner_data() {
        return [
            { tag: "factor 1", factor: 1, folder: "1440x810", width: 1362 },
            { tag: "factor 0.75", factor: 0.75, folder: "1080x608", width: 1022 },
            { tag: "on the way to 1", factor: 0.99, folder: "1080x608", width: 1022 }
        ]
    }

    function test_banner(row) {
        main.resizeAspectRatio = row.factor
        const page = make({ title: "Library", headerImage: "Library.png" })
        const hero = findChild(page, "heroLoader")
        compare(hero.item.source, "qrc:/qt/qml/corvane/content/assets/images/pageHeros/" + row.folder + "/Library.png")
        tryCompare(hero.item, "status", Image.Ready)
        compare(hero.height, 195)
        compare(hero.width, page.width)
        compare(hero.item.sourceSize, Qt.size(page.width, 195))
    }

    // A banner that cannot load keeps its room and shows nothing.
    function test_missingBanner() {
        // Once when created, once more when its decoding size is set.
        ignoreWarning(/.*Cannot open: qrc:\/qt\/qml\/corvane\/content\/assets\/images\/pageHeros\/1440x810\/Nothing.png.*/)
        ignoreWarning(/.*Cannot open: qrc:\/qt\/qml\/corvane\/content\/assets\/images\/pageHeros\/1440x810\/Nothing.png.*/)
        const page = make({ title: "Library", headerImage: "Nothing.png" })
        const hero = findChild(page, "heroLoader")
        tryCompare(hero.item, "status", Image.Error)
        compare(hero.height, 195)
    }

    function test_transparent() {
        const page = make({ isTransparent: true })
        compare(page.color, Qt.color("transparent"))
        compare(page.radius, 20)
        verify(page.clip)
        page.isTransparent = false
        compare(page.color, Qt.color("#0B0C0F"))
    }
}
