import QtQuick
import corvane

// The ping of one hop of a route: the text as the diagram receives it, with
// the unit appended unless the final server is chosen automatically (the
// controller then sends "Auto").
Rectangle {
    id: pingComponent

    property string ping: ""
    property string pingText: GamePageController.automaticFs ? "" : qsTr(" ms")

    implicitWidth: 60 * resizeAspectRatioDiagram
    implicitHeight: 28
    color: "#111317"
    radius: 6
    border.width: 2
    border.color: "#313741"

    Text {
        objectName: "pingLabel"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: pingComponent.ping + pingComponent.pingText
        color: "#C6C8CB"
        font.family: "Ubuntu"
        font.pixelSize: Math.max(12 * resizeAspectRatioDiagram, 10)
        wrapMode: Text.WordWrap
    }
}
