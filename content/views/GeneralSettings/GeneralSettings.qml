import QtQuick
import corvane

// Stand-in for the general settings page until it lands: the page frame with its title and a
// note that the page is not built yet. It takes the properties the
// first-run tutorial passes to every page it opens, and the one the
// multi-internet page's notice sets.
Corvane_Page {
    objectName: "GeneralSettingsStandin"

    property bool showDisconnectGame: false
    property bool selectManual: false
    property bool selectAutomatic: false
    property bool scrollToPacketsRedirection: false

    title: qsTr("General Settings")
    headerImage: "GeneralSettings.png"

    content: Text {
        objectName: "notBuiltYet"
        text: qsTr("This page is not built yet.")
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 16
    }
}
