import QtQuick
import QtQuick.Layouts
import corvane

// The home page's bar of recent apps: the connections bar in its home-page
// form, reporting route configuration and the optimize button to the
// usage analytics, with an error block below its rows.
ConnectionBarStandin {
    id: recentApps

    property bool isErrorMode: false

    objectName: "step1"
    isHomePage: true
    spacing: 0
    Layout.fillWidth: true

    onConfigureRoutesClicked: appId => AppController.trackApp("home_recentapp_routeconfig", appId)
    onOptimizeClicked: AppController.track("home_recentapp_optimize")

    Error {
        // Sized from the bar's rows without itself, so the size is not circular.
        Layout.preferredWidth: recentApps.width
        Layout.preferredHeight: 120 * resizeAspectRatio
        Layout.alignment: Qt.AlignCenter
        visible: recentApps.isErrorMode
    }
}
