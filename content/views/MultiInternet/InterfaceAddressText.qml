import QtQuick
import corvane

// An address on an interface's card, or, when the interface has none, what
// it supports instead, in light grey italics. With `elideWithTip` a cut
// address shows a pointing hand and a tool tip with the whole text.
// `known` false says that the address is not known yet rather than missing:
// an empty line then, since neither fallback would be true.
Text {
    id: addressText

    property string address: ""
    property string fallback: ""
    property bool elideWithTip: false
    property bool known: true

    text: address !== "" ? Scripts.escapeText(address) : known ? fallback : ""
    maximumLineCount: 1
    elide: elideWithTip ? Text.ElideRight : Text.ElideNone
    font.pixelSize: 14
    font.weight: address !== "" ? 400 : 300
    font.italic: address === ""
    color: address !== "" ? "#EBECED" : "#555C68"

    MouseArea {
        id: addressArea
        objectName: "detailArea"
        anchors.fill: parent
        enabled: addressText.elideWithTip
        hoverEnabled: true
        cursorShape: addressText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    CorvaneToolTip {
        objectName: "detailToolTip"
        title: Scripts.escapeText(addressText.address !== "" ? addressText.address : addressText.fallback)
        visible: addressText.elideWithTip && addressArea.containsMouse && addressText.truncated
    }
}
