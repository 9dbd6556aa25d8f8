import QtQuick
import QtQuick.Layouts

// Stand-in for the connections page's bar of recent apps until it lands:
// its interface (home-page form, the three signals) and its heading, with
// no cards of its own.
ColumnLayout {
    id: connectionBar

    property bool isHomePage: false

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    Text {
        visible: connectionBar.isHomePage
        text: qsTr("Connections")
        color: "#E0E1E2"
        font.family: "Ubuntu"
        font.pixelSize: 24
        font.weight: 600
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 120 * resizeAspectRatio
    }
}
