import QtQuick
import QtQuick.Layouts
import QtTest
import corvane 1.0

// The optimize button: a click reaches the holder's optimizeClicked() and
// opens the games library unless the tutorial runs; its picture by page,
// hover and factor; its frame ring and glint; the places of its row's
// parts; the holder that keeps the home page's pictures decoded.
HarnessTestCase {
    id: test
    name: "OptimizeButtonComponent"

    property alias pagesLoader: main.pagesLoader
    property int optimizeCalls: 0

    // What the bar of recent apps provides to the button.
    function optimizeClicked() {
        optimizeCalls += 1
    }

    HarnessMain {
        id: main
    }

    Component {
        id: buttonComponent
        OptimizeButtonComponent {
            x: 20
            y: 40
            width: 900
            height: 80
        }
    }

    Component {
        id: holderComponent
        OptimizeButtonPictures {}
    }

    readonly property string pictures: "qrc:/qt/qml/corvane/content/assets/images/communityServers/"

    function init() {
        optimizeCalls = 0
        main.harnessCalls = []
        main.isTutorialRunning = false
        main.resizeAspectRatio = 1
        mouseMove(main.contentItem, 1, 1)
    }

    function navigations() {
        return main.harnessCalls.filter(call => call.name === "navigate")
    }

    function test_click_data() {
        return [
            { tag: "on the button", x: 300, y: 40 },
            { tag: "on the add label", x: 860, y: 40 }
        ]
    }

    function test_click(row) {
        const button = createTemporaryObject(buttonComponent, main.contentItem)
        main.isTutorialRunning = true
        mouseClick(button, row.x, row.y)
        compare(optimizeCalls, 0)
        compare(navigations(), [])
        main.isTutorialRunning = false
        mouseClick(button, row.x, row.y)
        compare(optimizeCalls, 1)
        compare(navigations(), [{ name: "navigate", args: ["../content/views/GamesLibrary/GamesLibrary.qml",
                                                             "GamesLibrary", null, false] }])
    }

    function test_picture_data() {
        return [
            { tag: "home", home: true, hover: false, factor: 0.75, picture: "home.png", opacity: 1 },
            { tag: "home hovered", home: true, hover: true, factor: 1, picture: "home_hover.png", opacity: 0.9 },
            { tag: "connections", home: false, hover: false, factor: 1, picture: "connections.png", opacity: 1 },
            { tag: "connections small", home: false, hover: false, factor: 0.75, picture: "connections_min.png",
              opacity: 1 },
            { tag: "connections hovered", home: false, hover: true, factor: 1, picture: "connections_hover.png",
              opacity: 0.9 },
            { tag: "connections hovered small", home: false, hover: true, factor: 0.75,
              picture: "connections_hover_min.png", opacity: 0.9 },
            { tag: "factor on its way to 1", home: false, hover: false, factor: 0.99, picture: "connections_min.png",
              opacity: 1 }
        ]
    }

    function test_picture(row) {
        main.resizeAspectRatio = row.factor
        const button = createTemporaryObject(buttonComponent, main.contentItem, { isHomePage: row.home })
        if (row.hover)
            mouseMove(button, 300, 40)
        tryCompare(button, "hovered", row.hover)
        compare(button.backgroundImage, pictures + row.picture)
        const image = findChild(button, "backgroundImageElement")
        tryCompare(image, "status", Image.Ready)
        compare(image.opacity, row.opacity)
        const inner = findChild(button, "buttonBackground")
        compare(inner.color, Qt.color(row.hover ? "#111317" : "#242933"))
    }

    function test_homePageSwitchSwapsThePicture() {
        const button = createTemporaryObject(buttonComponent, main.contentItem)
        compare(button.backgroundImage, pictures + "connections.png")
        button.isHomePage = true
        compare(button.backgroundImage, pictures + "home.png")
    }

    // The ring shows 2 pixels of the frame on each side while the glint
    // runs; without it the inner rectangle covers the frame.
    function test_frame() {
        const button = createTemporaryObject(buttonComponent, main.contentItem)
        const inner = findChild(button, "buttonBackground")
        const image = findChild(button, "backgroundImageElement")
        compare(inner.height, 76)
        compare(inner.width, 896)
        compare(image.height, 74)
        const red = findChild(button.background, "glintRed")
        tryVerify(() => red.position !== 0.5)
        button.movingGradientAnimation = false
        compare(inner.height, 80)
        const stopped = red.position
        wait(50)
        compare(red.position, stopped)
    }

    // The row at the bar's widths: the texts 16 px after the icon, which is
    // 24 px in, and the add label at its own width, 24 px from the end.
    function test_rowPlaces_data() {
        return [{ tag: "900 px", width: 900 }, { tag: "1300 px", width: 1300 }, { tag: "600 px", width: 600 }]
    }

    function test_rowPlaces(row) {
        const button = createTemporaryObject(buttonComponent, main.contentItem, { width: row.width })
        const inner = findChild(button, "buttonBackground")
        const icon = findChild(button, "rocketIcon")
        const column = findChild(button, "textColumn")
        const add = findChild(button, "addButton")
        waitForItemPolished(column.parent)
        const x = item => item.mapToItem(inner, 0, 0).x
        compare(x(icon), 24)
        compare(x(column), 24 + icon.width + 16)
        compare(add.width, add.Layout.preferredWidth)
        fuzzyCompare(inner.width - (x(add) + add.width), 24, 1)
        verify(x(column) + column.implicitWidth <= x(add), "the texts end before the add label")
    }

    // A hidden button (the bar shows recent apps) loads no picture and stops
    // its glint; shown again, it has both.
    function test_hiddenButtonIsIdle() {
        const button = createTemporaryObject(buttonComponent, main.contentItem, { visible: false })
        const image = findChild(button, "backgroundImageElement")
        const red = findChild(button.background, "glintRed")
        compare(image.status, Image.Null)
        const stopped = red.position
        wait(50)
        compare(red.position, stopped)
        button.visible = true
        tryCompare(image, "status", Image.Ready)
        compare(String(image.source), pictures + "connections.png")
        tryVerify(() => red.position !== stopped)
    }

    // The holder only helps while it asks for what the home page's button
    // shows, hovered or not: the same addresses with the same fill mode
    // (both are part of Qt's cache key).
    function test_holderKeepsTheHomePictures() {
        const holder = createTemporaryObject(holderComponent, main.contentItem)
        const button = createTemporaryObject(buttonComponent, main.contentItem, { isHomePage: true })
        const shown = findChild(button, "backgroundImageElement")
        const held = []
        for (let i = 0; i < holder.children.length; ++i) {
            const image = holder.children[i]
            if (image instanceof Image) {
                tryCompare(image, "status", Image.Ready)
                compare(image.fillMode, shown.fillMode)
                held.push(String(image.source))
            }
        }
        verify(!holder.visible)
        const wanted = [String(button.backgroundImage)]
        mouseMove(button, 300, 40)
        tryCompare(button, "hovered", true)
        wanted.push(String(button.backgroundImage))
        compare(held.sort(), wanted.sort())
    }
}
