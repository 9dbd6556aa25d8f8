import QtQuick
import corvane

// Stand-in for the sidebar until the navigation chrome lands: it offers the
// sidebar's surface (its `state` and the `iconClicked` signal) and, of its
// entries, only those of pages that exist: the network analyzer.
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
}
