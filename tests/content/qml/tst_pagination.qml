import QtQuick
import QtTest
import corvane 1.0

// The pager's window of page buttons through the 12-page walk-through, its
// ellipses and spacing by window width, its dim and disabled ends.
HarnessTestCase {
    id: test
    name: "PaginationComponent"

    HarnessMain {
        id: main
    }

    Component {
        id: pagerComponent
        PaginationComponent {
            x: 20
            y: 40
            width: 650
            height: 40
            totalPages: 12
            maxDisplayedPages: 5
            currentPage: 1
        }
    }

    function init() {
        main.resizeAspectRatio = 1
        main.width = Qt.binding(() => 1440 * main.resizeAspectRatio)
    }

    function cleanupTestCase() {
        main.width = Qt.binding(() => 1440 * main.resizeAspectRatio)
    }

    // Page numbers of the buttons shown, and which ellipses show.
    function shown(pager) {
        const buttons = findChild(pager, "pageButtons")
        const pages = []
        for (let i = 0; i < buttons.count; ++i)
            pages.push(buttons.itemAt(i).page)
        return { pages: pages, first: findChild(pager, "firstEllipsis").visible,
                 last: findChild(pager, "lastEllipsis").visible, current: pager.currentPage }
    }

    function range(from, to) {
        const pages = []
        for (let page = from; page <= to; ++page)
            pages.push(page)
        return pages
    }

    function click(pager, name) {
        mouseClick(findChild(pager, name))
    }

    function test_walkThrough() {
        const pager = createTemporaryObject(pagerComponent, main.contentItem)
        waitForRendering(pager)
        const steps = [
            [null, 1, range(1, 5), false, true],
            ["nextButton", 2, range(1, 5), false, true],
            ["nextButton", 3, range(1, 5), false, true],
            ["nextButton", 4, range(1, 5), false, true],
            ["nextButton", 5, range(1, 5), false, true],
            ["nextButton", 6, range(6, 10), true, true],
            ["nextButton", 7, range(6, 10), true, true],
            ["nextButton", 8, range(6, 10), true, true],
            ["nextButton", 9, range(8, 12), true, false],
            ["previousButton", 8, range(8, 12), true, false],
            ["previousButton", 7, range(7, 11), true, true],
            ["firstEllipsis", 1, range(1, 5), false, true],
            ["lastEllipsis", 12, range(8, 12), true, false]
        ]
        for (const [action, current, pages, first, last] of steps) {
            if (action)
                click(pager, action)
            compare(shown(pager), { pages: pages, first: first, last: last, current: current },
                    "after " + action + " to " + current)
        }
    }

    // A page button selects its page without moving the window; the
    // current one is disabled.
    function test_pageButton() {
        const pager = createTemporaryObject(pagerComponent, main.contentItem)
        const buttons = findChild(pager, "pageButtons")
        waitForRendering(pager)
        mouseClick(buttons.itemAt(4))
        compare(pager.currentPage, 5)
        compare(pager.startIndex, 0)
        verify(!buttons.itemAt(4).enabled)
        compare(buttons.itemAt(4).background.color, Qt.color("#EC4046"))
        mouseClick(buttons.itemAt(4))
        compare(pager.currentPage, 5)
    }

    // The arrow glyphs step once, like their buttons.
    function test_arrowGlyphs() {
        const pager = createTemporaryObject(pagerComponent, main.contentItem)
        waitForRendering(pager)
        mouseClick(findChild(pager, "nextArrow"))
        compare(pager.currentPage, 2)
        mouseClick(findChild(pager, "previousArrow"))
        compare(pager.currentPage, 1)
        mouseClick(findChild(pager, "previousArrow"))
        compare(pager.currentPage, 1, "inert while Previous is disabled")
    }

    function test_ends_data() {
        return [
            { tag: "nothing to page", props: { totalPages: 0, currentPage: 0 }, buttons: 0, prevEnabled: false,
              nextEnabled: false, prevDim: false, nextDim: true },
            { tag: "first page", props: {}, buttons: 5, prevEnabled: false, nextEnabled: true, prevDim: true,
              nextDim: false },
            { tag: "last page", props: { currentPage: 12 }, buttons: 5, prevEnabled: true, nextEnabled: false,
              prevDim: false, nextDim: true },
            { tag: "no room for buttons", props: { maxDisplayedPages: 0 }, buttons: 0, prevEnabled: false,
              nextEnabled: true, prevDim: true, nextDim: false },
            { tag: "all pages fit", props: { totalPages: 4 }, buttons: 4, prevEnabled: false, nextEnabled: true,
              prevDim: true, nextDim: false }
        ]
    }

    function test_ends(row) {
        const pager = createTemporaryObject(pagerComponent, main.contentItem, row.props)
        compare(findChild(pager, "pageButtons").count, row.buttons)
        compare(findChild(pager, "previousButton").enabled, row.prevEnabled)
        compare(findChild(pager, "nextButton").enabled, row.nextEnabled)
        compare(findChild(pager, "previousLabel").color, Qt.color(row.prevDim ? "#313741" : "#EBECED"))
        compare(findChild(pager, "nextLabel").color, Qt.color(row.nextDim ? "#313741" : "#EBECED"))
        if (row.props.totalPages === 4) {
            verify(!pager.showEllipsis)
            for (let i = 0; i < 3; ++i)
                click(pager, "nextButton")
            compare(pager.startIndex, 0)
        }
    }

    function test_windowWidth_data() {
        return [
            { tag: "narrow", width: 700, ellipsis: false, spacing: 15 },
            { tag: "exactly 800", width: 800, ellipsis: true, spacing: 15 },
            { tag: "wide", width: 1440, ellipsis: true, spacing: 25 }
        ]
    }

    function test_windowWidth(row) {
        main.width = row.width
        const pager = createTemporaryObject(pagerComponent, main.contentItem)
        tryCompare(findChild(pager, "pageRow"), "spacing", row.spacing)
        compare(findChild(pager, "lastEllipsis").visible, row.ellipsis)
    }

    // Set from outside, the page is not brought into view.
    function test_outsidePageIsNotBroughtIntoView() {
        const pager = createTemporaryObject(pagerComponent, main.contentItem, { currentPage: 8 })
        compare(shown(pager).pages, range(1, 5))
        pager.updateStartIndex()
        compare(shown(pager).pages, range(8, 12))
    }

    function test_arrowSizes_data() {
        return [
            { tag: "factor 1", factor: 1, previous: 22, next: 16 },
            { tag: "factor 0.75", factor: 0.75, previous: 17, next: 14 }
        ]
    }

    // Pixel sizes are whole numbers: 22 x 0.75 shows as 17.
    function test_arrowSizes(row) {
        main.resizeAspectRatio = row.factor
        const pager = createTemporaryObject(pagerComponent, main.contentItem)
        compare(findChild(pager, "previousArrow").font.pixelSize, row.previous)
        compare(findChild(pager, "nextArrow").font.pixelSize, row.next)
    }
}
