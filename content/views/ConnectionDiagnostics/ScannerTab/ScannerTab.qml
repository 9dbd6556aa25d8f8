import QtQuick
import QtQuick.Layouts
import corvane

// Stand-in for the scanner tab until the scanner pages land: the members
// the network analyzer page uses, the state rule the tab applies when it is
// made (without a stored history: results only while a run starts) and a
// button that asks for the scanner history. A save request is only counted.
TabStandin {
    id: scannerTab
    objectName: "ScannerTabStandin"

    property int selectedHistoryIndex: 0
    // How often the page asked for the result's export.
    property int saveDialogRequests: 0

    signal viewHistoryClicked()

    function handleHistoryItemSelected(index) {
        selectedHistoryIndex = index
        scannerTabState = "resultsPage"
    }

    function openSaveDialog() {
        saveDialogRequests += 1
    }

    title: qsTr("Scanner")

    Component.onCompleted: scannerTabState = isScannerRunning ? "resultsPage" : "initialPage"

    Text {
        objectName: "viewHistoryButton"
        text: qsTr("View history")
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 16

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: scannerTab.viewHistoryClicked()
        }
    }
}
