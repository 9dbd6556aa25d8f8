import QtQuick
import corvane

// What the connections page shows while apps are enabled but none of them
// has a connection yet: the empty-state block at its own height, with a
// link that starts the tutorial.
Rectangle {
    id: root

    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    color: "#111317"
    radius: 4

    EmptyStateComponent {
        objectName: "emptyState"
        anchors.centerIn: parent
        iconSource: "\ue099"
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}
