import QtQuick

// The tutorial's script: one record per step, in order. `object` names the
// item the step points at on the page `screenUrl` (a path the page loader
// takes as it is), shown under the page loader's name for it, `pageName`,
// so the sidebar marks its entry; `position` the side of that item where
// the step's dialog opens.
Item {
    id: ftueSteps

    property var ftueStepsElements: [
        {
            object: "step1",
            text: qsTr("Manage your optimized connections"),
            auxText: qsTr("Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations."),
            screenUrl: "../content/views/ConnectionPage/ConnectionPage.qml",
            pageName: "ConnectionPage",
            position: "bottom"
        },
        {
            object: "step2",
            text: qsTr("Choose the game or app to optimize"),
            auxText: qsTr("When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize."),
            screenUrl: "../content/views/GamesLibrary/GamesLibrary.qml",
            pageName: "GamesLibrary",
            position: "right"
        },
        {
            object: "step3",
            text: qsTr("Select a region or server"),
            auxText: qsTr("This rule defines the Corvane routes used between you and the game server. Choose between automatic mode (recommended) or manual mode."),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            pageName: "GamePage",
            position: "bottom"
        },
        {
            object: "step4",
            text: qsTr("Select a route"),
            auxText: qsTr("In automatic mode, simply select your region, and we'll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed."),
            screenUrl: "../content/views/GamePage/RegionSelection.qml",
            pageName: "RegionSelection",
            position: "right"
        },
        {
            object: "step5",
            text: qsTr("What are advanced settings?"),
            auxText: qsTr("Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance."),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            pageName: "GamePage",
            position: "left"
        },
        {
            object: "step6",
            text: qsTr("Update Corvane routes if needed"),
            auxText: qsTr("Here, you can update all routes again. The same analysis and loading process performed after login will be repeated."),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            pageName: "GamePage",
            position: "bottom"
        },
        {
            object: "step7",
            text: qsTr("Ready to optimize"),
            auxText: qsTr("After selecting the application and route, click \"Apply Routes\" to optimize your connection. Now, just start your game and enjoy!"),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            pageName: "GamePage",
            position: "left"
        },
        {
            object: "step8",
            text: qsTr("If you want to stop optimization"),
            auxText: qsTr("You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider\u2019s default settings."),
            screenUrl: "../content/views/GamePage/GamePage.qml",
            pageName: "GamePage",
            position: "left"
        }
    ]
}
