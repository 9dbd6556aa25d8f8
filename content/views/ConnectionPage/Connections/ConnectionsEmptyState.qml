import QtQuick
import corvane

// What the connections page shows while no app is enabled for optimization:
// the empty-state block, 100 high, with a link that starts the tutorial.
Rectangle {
    id: root

    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    color: "#111317"
    radius: 4

    EmptyStateComponent {
        objectName: "emptyState"
        anchors.centerIn: parent
        height: 100
        iconSource: "\uf8dd"
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}
