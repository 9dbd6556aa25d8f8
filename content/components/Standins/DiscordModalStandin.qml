import QtQuick

// Stand-in for the partner-community welcome modal until the tutorial
// lands: it never decides to show.
Item {
    objectName: "DiscordModalStandin"
    visible: false
}
