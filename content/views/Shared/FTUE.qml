import QtQuick

// Stand-in for the first-run tutorial until it lands: created by the page
// area, it runs no steps.
QtObject {
    objectName: "FTUEStandin"
}
