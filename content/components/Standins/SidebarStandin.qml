import QtQuick

// Do-nothing stand-in for the sidebar until the navigation chrome lands: it
// offers the sidebar's surface (its `state` and the `iconClicked` signal)
// and draws an empty column.
Rectangle {
    objectName: "SidebarStandin"
    state: "open"
    color: "#111317"

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    states: [
        State { name: "open" },
        State { name: "close" }
    ]
}
