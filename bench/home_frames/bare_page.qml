import QtQuick
import QtQuick.Layouts
import corvane

// The benchmark's baseline page: the page frame around an empty column as
// tall as the home page's.
Corvane_Page {
    property real columnHeight: 0

    content: ColumnLayout {
        width: parent.width
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: columnHeight
        }
    }
}
