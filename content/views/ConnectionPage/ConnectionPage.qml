import QtQuick
import QtQuick.Layouts
import corvane

// The "Connections" page: the bar of recent apps above exactly one of three
// views, chosen from two facts: no app enabled gives the empty state; apps
// enabled but no connection yet gives the waiting state; otherwise the table
// of open connections. It does no work of its own: everything follows the
// controllers and the connections model by binding.
Corvane_Page {
    id: connectionPage

    // Passed by the first-run tutorial to every page it opens; unread here.
    property bool showDisconnectGame: false
    property bool selectManual: false
    property bool selectAutomatic: false

    title: qsTr("Connections")
    headerImage: "Connections.png"
    scrollEnabled: containerRoot.height + 100 > (connectionPage.parent ? connectionPage.parent.height : 0)

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"

        // The height of the empty and waiting views: what the bar above
        // leaves of the area (it grows with its rows of cards).
        function calculatePreferredHeight() {
            const count = RecentAppsController.recentApps.length
            return 487 - (count === 0 ? 0 : 10) - (count < 4 ? 0 : 114)
        }

        width: parent ? parent.width : 0
        spacing: 24

        ConnectionBar {
            id: connectionBar
            objectName: "step1"
            isHomePage: false
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
        }

        Loader {
            id: connectionsEmptyState
            objectName: "connectionsEmptyState"
            active: !AppController.hasEnabledApps
            visible: active
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            sourceComponent: ConnectionsEmptyState {}
        }

        Loader {
            id: connectionsWaitingConnection
            objectName: "connectionsWaitingConnection"
            active: !connectionsEmptyState.active && connectionsModel.connectionsModelEmpty
            visible: active
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            sourceComponent: ConnectionsWaitingConnection {}
        }

        Loader {
            id: connectionsClosed
            objectName: "connectionsClosed"
            active: !connectionsEmptyState.active && !connectionsWaitingConnection.active
            visible: active
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            sourceComponent: ConnectionsClosed {
                viewport: connectionPage.flickable
            }
        }
    }
}
