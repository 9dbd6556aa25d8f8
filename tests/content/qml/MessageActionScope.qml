import QtQuick
import corvane 1.0

// A component that imports the script library and offers the two
// functions message actions look for by name, as the home page and the
// notifications dialog do.
Item {
    property var tutorialModalCalls: 0
    property var appInfo: ({})

    function showInitialTutorialModal() {
        tutorialModalCalls += 1
    }

    function getPageParameters(appId) {
        return appInfo[appId]
    }

    function handle(action) {
        Scripts.handleUserMessagesAction(action)
    }
}
