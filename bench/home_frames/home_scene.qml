import QtQuick
import QtQuick.Window
import corvane

// The home-page visit benchmark's window: the part of the main window's
// surface that the home page and its parts read, and a page loader whose
// navigate() loads a page as the window's does (synchronously, by URL).
Window {
    id: main

    property real resizeAspectRatio: 1
    property int radiusWindow: 20
    property bool overlay: false
    property bool isTutorialStarted: false
    property bool isTutorialRunning: false
    property bool isAnimationRunning: false
    property bool bannerCarouselVisible: true
    property alias fontAwesome: fontAwesomeLoader.name
    property alias fontAwesomeBrandsRegular: fontAwesomeBrandsLoader.name
    property alias pagesLoader: pages
    property alias sidebar: side
    property alias modalDisconnectionWarningDialog: disconnectionWarning

    function startTutorial() {}
    function isAppActive(name) { return false }
    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {}

    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"

    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Solid.otf" }
    FontLoader { id: fontAwesomeBrandsLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Brands-Regular.otf" }

    // As the main window: the home page's optimize pictures stay decoded.
    OptimizeButtonPictures {}

    QtObject {
        id: notificationsDialog
        property bool visible: false
    }

    QtObject {
        id: popOverCSAT
        property bool answered: false
        property int chosenRating: 0
    }

    Item {
        id: side
        property string state: "open"
        width: 220
        height: parent.height
    }

    Loader {
        id: disconnectionWarning
        active: false
    }

    Loader {
        id: pages
        objectName: "pagesLoader"

        property string currentPage: ""

        function navigate(pageSource, pageName, data, popLast) {
            currentPage = pageName
            setSource(pageSource, data ? data : {})
        }

        x: side.width
        width: parent.width - side.width
        height: parent.height
    }
}
