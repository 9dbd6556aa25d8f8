import QtQuick
import corvane

// One line of an interface's card that comes from the system or the
// service (its name, adapter or provider): elided at the right, and while
// it is cut, a pointing hand and a tool tip with the whole text. Markup in
// the text shows as typed.
Text {
    id: detailText

    property string raw: ""

    text: Scripts.escapeText(raw)
    maximumLineCount: 1
    elide: Text.ElideRight

    MouseArea {
        id: detailArea
        objectName: "detailArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: detailText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    CorvaneToolTip {
        objectName: "detailToolTip"
        title: Scripts.escapeText(detailText.raw)
        visible: detailArea.containsMouse && detailText.truncated
    }
}
