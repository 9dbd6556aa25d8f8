import QtQuick
import corvane

// Stand-in for the sidebar until the navigation chrome lands: it offers the
// sidebar's surface (its `state` and the `iconClicked` signal) and a plain
// list of the pages that exist so far, so that they can be reached: the
// network analyzer's entry first, then the others. The main window opens an
// entry as the sidebar would.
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

    // The network analyzer's entry: the event first, then the page.
    Rectangle {
        id: networkAnalyzerEntry
        objectName: "networkAnalyzerEntry"
        x: 12 * resizeAspectRatio
        y: 96 * resizeAspectRatio
        width: parent.width - 24 * resizeAspectRatio
        height: 44 * resizeAspectRatio
        radius: 6
        color: networkAnalyzerArea.containsMouse ? "#242933" : "transparent"

        Text {
            id: networkAnalyzerIcon
            x: 14 * resizeAspectRatio
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf8da"
            font.family: main.fontAwesome
            font.pixelSize: 18 * resizeAspectRatio
            color: "#EBECED"
        }

        Text {
            objectName: "networkAnalyzerText"
            anchors.left: networkAnalyzerIcon.right
            anchors.leftMargin: 12 * resizeAspectRatio
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: sidebarStandin.state === "open"
            text: qsTr("Network Analyzer")
            elide: Text.ElideRight
            font.family: "Ubuntu"
            font.pixelSize: 14 * resizeAspectRatio
            font.weight: 500
            color: "#EBECED"
        }

        MouseArea {
            id: networkAnalyzerArea
            objectName: "networkAnalyzerArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                AppController.track("sidebar_network_analyzer_client")
                sidebarStandin.iconClicked("views/ConnectionDiagnostics/Diagnostics.qml",
                                           "sidebar_network_analyzer_client", "Diagnostics")
            }
        }
    }

    // One entry a line: label, page document, event name, page name.
    readonly property var entries: [
        ["Community Servers", "views/CommunityServers/CommunityServers.qml", "cs", "CommunityServers"],
        ["Traffic Shaper", "views/TrafficShaper/TrafficShaper.qml", "traffic_shaper", "TrafficShaper"],
        ["General Settings", "views/GeneralSettings/GeneralSettings.qml", "settings", "GeneralSettings"],
        ["Help Center", "views/Help/Help.qml", "help", "Help"],
        ["Profile", "views/Profile/Profile.qml", "profile", "Profile"]
    ]

    Column {
        anchors.fill: parent
        anchors.topMargin: 148 * resizeAspectRatio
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
