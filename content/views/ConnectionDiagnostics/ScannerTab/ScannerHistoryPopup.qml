import QtQuick
import corvane

// Stand-in for the scanner history panel until the scanner pages land: the
// panel's frame and the signal with which a choice reaches the page.
SidePanelStandin {
    objectName: "ScannerHistoryPopupStandin"

    signal requestLoadHistory(int index)

    title: qsTr("Scanner history")
}
