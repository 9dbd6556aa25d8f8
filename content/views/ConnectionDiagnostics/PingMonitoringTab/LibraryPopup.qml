import QtQuick
import corvane

// Stand-in for the game picker panel of the game ping tab until that tab
// lands: the panel's frame.
SidePanelStandin {
    objectName: "LibraryPopupStandin"
    title: qsTr("Library")
}
