import QtQuick
import QtQuick.Layouts
import corvane

// Stand-in for the real-time monitoring tab until it lands: a card naming
// the servers of the page's list that the tab will monitor.
TabStandin {
    objectName: "RealTimeMonitoringTabStandin"
    title: qsTr("Real-time monitoring")

    Flow {
        spacing: 16
        Layout.fillWidth: true

        Repeater {
            model: serverData

            Text {
                required property var modelData
                text: "● " + Scripts.escapeText(modelData.serverName)
                color: modelData.color
                font.family: "Ubuntu"
                font.pixelSize: 14
            }
        }
    }
}
