import QtQuick

// A small pill that states a server's state in one word: "optimized",
// "available", or anything else shown as unavailable. It sizes itself to
// its text.
Rectangle {
    id: statusTag

    required property string status

    readonly property color tone: status === "optimized" ? "#22EBA3" : status === "available" ? "#4083FF" : "#878D97"

    width: textItem.contentWidth + 24
    height: 22
    radius: 4
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)

    Text {
        id: textItem
        objectName: "textItem"
        anchors.centerIn: parent
        text: statusTag.status === "optimized" ? qsTr("Optimized")
            : statusTag.status === "available" ? qsTr("Available") : qsTr("Unavailable")
        color: statusTag.tone
        font.family: "Ubuntu"
        font.pixelSize: 12
    }
}
