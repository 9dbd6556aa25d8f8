import QtQuick

// The frameless main window's own minimise and close glyphs. Each click
// makes its window call first and then records the analytics event.
Row {
    id: actionButtons

    spacing: 25

    Text {
        id: minimizeIcon
        objectName: "minimizeIcon"
        text: "\uf2d1"
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: Math.max(20 * main.resizeAspectRatio, 16)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                main.showMinimized()
                AppController.track("topbar_minimize_client")
            }
        }
    }

    Text {
        id: closeIcon
        objectName: "closeIcon"
        text: "\uf00d"
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: Math.max(30 * main.resizeAspectRatio, 24)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                main.close()
                AppController.track("topbar_close_client")
            }
        }
    }
}
