import QtQuick

// Stand-in for the home page until it lands: an empty page with the
// function that the banner carousel reaches by name.
Item {
    objectName: "HomePageStandin"

    function showInitialTutorialModal() {
        main.startTutorial()
    }
}
