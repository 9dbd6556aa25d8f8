import QtQuick
import corvane

// Stand-in for the general settings page until it lands: the page that
// the multi-internet page's notice leads to, with the property that link
// sets.
Corvane_Page {
    objectName: "GeneralSettingsStandin"

    property bool scrollToPacketsRedirection: false

    content: Text {
        text: "General settings: not built yet"
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 16
    }
}
