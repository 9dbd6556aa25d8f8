import QtQuick

// Stand-in for the sidebar until the navigation chrome lands: it offers the
// sidebar's surface (its `state` and the `iconClicked` signal) and a plain
// list of the pages that exist so far, so that they can be reached. The
// main window opens an entry as the sidebar would.
Rectangle {
    id: sidebarStandin
    objectName: "SidebarStandin"
    state: "open"
    color: "#111317"

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    states: [
        State { name: "open" },
        State { name: "close" }
    ]

    // One entry a line: label, page document, event name, page name.
    readonly property var entries: [
        ["Traffic Shaper", "views/TrafficShaper/TrafficShaper.qml", "traffic_shaper", "TrafficShaper"],
        ["General Settings", "views/GeneralSettings/GeneralSettings.qml", "settings", "GeneralSettings"],
        ["Help Center", "views/Help/Help.qml", "help", "Help"],
        ["Profile", "views/Profile/Profile.qml", "profile", "Profile"]
    ]

    Column {
        anchors.fill: parent
        anchors.topMargin: 24
        anchors.leftMargin: 16
        spacing: 4

        Repeater {
            model: sidebarStandin.entries

            Text {
                required property var modelData
                objectName: "sidebarStandinEntry_" + modelData[3]
                width: parent.width - 16
                height: 32
                text: modelData[0]
                color: entryHover.hovered ? "#EBECED" : "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight

                HoverHandler {
                    id: entryHover
                    cursorShape: Qt.PointingHandCursor
                }

                TapHandler {
                    onTapped: sidebarStandin.iconClicked(modelData[1], modelData[2], modelData[3])
                }
            }
        }
    }
}
