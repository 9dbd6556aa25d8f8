import QtQuick
import corvane

// Stand-in for the profile page until it lands: the page frame with its title and a
// note that the page is not built yet. It takes the properties the
// first-run tutorial passes to every page it opens.
Corvane_Page {
    objectName: "ProfileStandin"

    property bool showDisconnectGame: false
    property bool selectManual: false
    property bool selectAutomatic: false

    title: qsTr("Profile")
    headerImage: "Profile.png"

    content: Text {
        objectName: "notBuiltYet"
        text: qsTr("This page is not built yet.")
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 16
    }
}
