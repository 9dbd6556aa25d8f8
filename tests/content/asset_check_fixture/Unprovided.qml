import QtQuick

// Uses a family, an icon and a flag that no asset provides.
Text {
    font.family: "Missing Family"
    text: "\ue0a3"
    property string flag: "assets/images/flags/XQ.png"
}
