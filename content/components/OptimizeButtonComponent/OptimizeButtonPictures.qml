import QtQuick

// Keeps the home page's optimize-button pictures decoded while it exists;
// the main window holds one for the program's life. Each picture is 5160 px
// wide, more than Qt keeps of pictures no item shows, so without a holder
// every visit of the home page, and every hover of its button, decodes the
// PNG again (about 40 ms). The holder asks for exactly what the button asks
// (same address, same fill mode), so the button's request is served from
// Qt's picture cache. The first load runs off the window's thread.
Item {
    id: holder

    readonly property string folder: "qrc:/qt/qml/corvane/content/assets/images/communityServers/"
    readonly property var sources: [folder + "home.png", folder + "home_hover.png"]

    visible: false

    Repeater {
        model: holder.sources

        Image {
            required property string modelData
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            source: modelData
        }
    }
}
