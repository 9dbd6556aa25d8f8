import QtQuick
import corvane

// Stand-in for the real-time monitoring log panel until the real-time tab
// lands: the panel's frame.
SidePanelStandin {
    objectName: "LogsPopupStandin"
    title: qsTr("Monitoring logs")
}
