import QtQuick

// The traffic shaper page's three sections by name, with the key of each
// section and of its button and the height the section takes. The page
// draws its sections itself; this list names them for whoever needs them.
ListModel {
    id: trafficShaperModel

    ListElement {
        name: qsTr("Enable Traffic Shaper")
        token: ""
        buttonTitle: ""
        buttonToken: ""
        page: "trafficShaper"
        height: 210
    }
    ListElement {
        name: qsTr("Speed limits for external connections")
        token: "speedLimitsForExternalConnections"
        buttonTitle: qsTr("Reset Settings")
        buttonToken: "reset"
        page: "trafficShaper"
        height: 330
    }
    ListElement {
        name: qsTr("Add Exceptions")
        token: "addExceptions"
        buttonTitle: qsTr("Clear")
        buttonToken: "clearExceptions"
        page: "trafficShaper"
        height: 600
    }
}
