import QtQuick
import corvane

// One route of the diagram: a thin line with the route's relay servers
// (one or two) and the pings of its hops placed on it. The diagram stacks
// the rows and draws the user's computer and the destination.
Rectangle {
    id: routeComponent

    property bool isMultiBridge: false
    property string bsPing: ""
    property string bsName: ""
    property string bsRoute: ""
    property string bsRegion: ""
    property string bs2Ping: ""
    property string bs2Name: ""
    property string bs2Route: ""
    property string bs2Region: ""
    property string fsPing: ""

    readonly property real factor: resizeAspectRatioDiagram
    // One width for all three labels: a long final hop ("Auto" translated
    // into a long word) widens them all.
    readonly property real pingWidth: (fsPing.length > 7 ? 70 : 50) * factor
    readonly property real outerMargin: isMultiBridge ? 30 * factor : 0.13 * width

    implicitHeight: 1
    implicitWidth: parent ? 1.5 * parent.width : 0
    color: "#313741"

    PingComponent {
        id: pingLeftSide
        objectName: "pingLeftSide"
        ping: routeComponent.bsPing
        width: routeComponent.pingWidth
        height: 28
        anchors.right: serverComponent.left
        anchors.rightMargin: routeComponent.outerMargin
        anchors.verticalCenter: parent.verticalCenter
    }

    Loader {
        id: pingMiddleBridgeLoader
        objectName: "pingMiddleBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.centerIn: parent
        width: routeComponent.pingWidth
        height: 28
        sourceComponent: PingComponent {
            objectName: "pingMiddleBridge"
            ping: routeComponent.bs2Ping
            width: routeComponent.pingWidth
            height: 28
        }
    }

    PingComponent {
        id: pingRightSide
        objectName: "pingRightSide"
        ping: routeComponent.fsPing
        width: routeComponent.pingWidth
        height: 28
        anchors.left: routeComponent.isMultiBridge ? serverBridgeLoader.right : serverComponent.right
        anchors.leftMargin: routeComponent.outerMargin
        anchors.verticalCenter: parent.verticalCenter
    }

    ServerComponent {
        id: serverComponent
        objectName: "serverComponent"
        bsName: routeComponent.bsName
        bsRoute: routeComponent.bsRoute
        bsRegion: routeComponent.bsRegion
        width: 148 * routeComponent.factor
        height: 78 * routeComponent.factor
        anchors.centerIn: routeComponent.isMultiBridge ? undefined : parent
        anchors.right: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.left : undefined
        anchors.rightMargin: routeComponent.isMultiBridge ? 30 * routeComponent.factor : 0
        anchors.verticalCenter: routeComponent.isMultiBridge ? parent.verticalCenter : undefined
    }

    Loader {
        id: serverBridgeLoader
        objectName: "serverBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        width: 148 * routeComponent.factor
        height: 78 * routeComponent.factor
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.right : undefined
        anchors.leftMargin: routeComponent.isMultiBridge ? 30 * routeComponent.factor : 0
        sourceComponent: ServerComponent {
            objectName: "serverBridge"
            bsName: routeComponent.bs2Name
            bsRoute: routeComponent.bs2Route
            bsRegion: routeComponent.bs2Region
        }
    }
}
