import QtQuick
import corvane

// Stand-in for the help page until it lands: the page frame with its title and a
// note that the page is not built yet. It takes the properties the
// first-run tutorial passes to every page it opens; the multi-internet
// error modal's support link leads here too.
Corvane_Page {
    objectName: "HelpStandin"

    property bool showDisconnectGame: false
    property bool selectManual: false
    property bool selectAutomatic: false

    title: qsTr("Help Center")

    content: Text {
        objectName: "notBuiltYet"
        text: qsTr("This page is not built yet.")
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 16
    }
}
