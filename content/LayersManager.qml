pragma Singleton
import QtQuick

// The z values of the interface's fixed layers: every file stacks its items
// against these numbers.
QtObject {
    readonly property int sidebarNavbarZ: 10
    readonly property int alertZ: 20
    readonly property int popupZ: 30
    readonly property int coverZ: 40
    readonly property int appBorderZ: 100
}
