import QtQuick
import QtQuick.Layouts
import corvane

// The three views of the connections area kept alive side by side, one shown
// at a time: the empty state while no app is enabled, the waiting state
// while the enabled apps have no connection yet, else the table. Unlike the
// page's loaders, the table keeps its state while another view is shown.
StackLayout {
    id: connectionsStackLayout

    property var model: connectionsModel

    currentIndex: !AppController.hasEnabledApps ? 0 : connectionsModel.connectionsModelEmpty ? 1 : 2

    ConnectionsEmptyState {
        objectName: "connectionsEmptyState"
        Layout.alignment: Qt.AlignCenter
    }

    ConnectionsWaitingConnection {
        objectName: "connectionsWaitingConnection"
        Layout.alignment: Qt.AlignCenter
    }

    ConnectionsClosed {
        objectName: "connectionsClosed"
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
    }
}
