import QtQuick
import corvane

// Stand-in for the help page until it lands: the page that the
// multi-internet error modal's support link leads to.
Corvane_Page {
    objectName: "HelpStandin"

    content: Text {
        text: "Help: not built yet"
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 16
    }
}
