import QtQuick

// Stand-in for the ISP partner reward modal until the shared dialogs land:
// it takes its controller and never shows.
Item {
    objectName: "ISPModalStandin"
    property var controller
    visible: false
}
