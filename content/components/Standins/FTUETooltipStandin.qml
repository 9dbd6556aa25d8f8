import QtQuick

// Do-nothing stand-in for the tutorial's start tooltip until the first-run
// tutorial lands.
Item {
    objectName: "FTUETooltipStandin"
}
