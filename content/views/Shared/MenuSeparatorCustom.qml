import QtQuick

// A one-pixel divider; its width comes from the layout that holds it.
Rectangle {
    color: "#242933"
    implicitHeight: 1
}
