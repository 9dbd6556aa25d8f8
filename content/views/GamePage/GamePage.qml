import QtQuick
import corvane

// Stand-in for the game page until it lands: the page frame with the game's
// name and icon and a note that the page is not built yet. It takes the
// data every caller passes (the app and its texts) and the properties the
// first-run tutorial passes to every page it opens.
Corvane_Page {
    objectName: "GamePageStandin"

    property int appId: -1
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""
    property bool showDisconnectGame: false
    property bool selectManual: false
    property bool selectAutomatic: false

    title: gameName
    headerImage: "Library.png"
    isSubpage: true
    subpageGameIcon: gameIcon

    onBackButtonClicked: pagesLoader.goBack()

    content: Text {
        objectName: "notBuiltYet"
        text: qsTr("This page is not built yet.")
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 16
    }
}
