import QtQuick
import corvane 1.0

// A component that imports the script library and offers the function a
// "start_tutorial" action looks for by name, as the home page does.
Item {
    property var tutorialModalCalls: 0

    function showInitialTutorialModal() {
        tutorialModalCalls += 1
    }

    function handle(action) {
        Scripts.handleUserMessagesAction(action)
    }
}
