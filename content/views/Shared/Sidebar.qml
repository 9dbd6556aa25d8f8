import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import corvane

// The menu column at the window's left edge: the logo, one button per main
// page, the profile button and the client's version. A click reports its
// analytics event and emits iconClicked with the page to open; the holder
// navigates. While the first-run tutorial runs a cover swallows the clicks.
Rectangle {
    id: sideBarItem

    // How long each step of the menu's re-arrangement waits; tests shorten it.
    property alias stepInterval: timerSidebar.interval

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    color: "#111317"
    radius: main.radiusWindow
    z: LayersManager.sidebarNavbarZ
    state: "close"

    states: [
        State { name: "close" },
        State { name: "open" }
    ]

    transitions: [
        Transition {
            from: "open"
            to: "close"
            ScriptAction { script: timerSidebar.restart() }
        },
        Transition {
            from: "close"
            to: "open"
            ScriptAction { script: timerSidebar.restart() }
        }
    ]

    onStateChanged: timerSidebar.index = 0

    Timer {
        id: timerSidebar
        objectName: "timerSidebar"

        property int index: 0

        interval: 9
        repeat: false
        running: false

        onTriggered: {
            const item = columnItems.itemAt(index)
            if (item)
                item.state = sideBarItem.state === "open" ? "left" : "middle"
            index += 1
            if (index !== 8)
                timerSidebar.start()
        }
    }

    ColumnLayout {
        id: buttonColumn
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: logoRow
            objectName: "logoRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 70 * resizeAspectRatio

            SidebarModelDelegate {
                id: logo
                objectName: "logo"
                text: ""
                image: "../../assets/images/icons/logo.svg"
                hovered: false
                leftMargin: 10
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                Layout.alignment: Qt.AlignCenter
            }
        }

        Item {
            Layout.preferredHeight: 10 * resizeAspectRatio
        }

        // Glyphs of main.fontAwesome, but for Community servers, whose glyph
        // the menu item draws in main.fontAwesomeCustomCorvane.
        Repeater {
            id: columnItems
            objectName: "columnItems"

            model: [
                { image: "\uf015", nameInEvent: "home", text: qsTr("Home"), subPages: ["HomePage"],
                  stackPage: "HomePage", qmlDocument: "views/HomePage/HomePage.qml", isNewFeature: false,
                  visible: true, mixpanelEvent: "sidebar_home_client" },
                { image: "\uf8dd", nameInEvent: "connections", text: qsTr("Connections"),
                  subPages: ["ConnectionPage", "GamePage", "RegionSelection", "ConnectionDetails"],
                  stackPage: "ConnectionPage", qmlDocument: "views/ConnectionPage/ConnectionPage.qml",
                  isNewFeature: false, visible: true, mixpanelEvent: "sidebar_connections_client" },
                { image: "\ue196", nameInEvent: "library", text: qsTr("Library"),
                  subPages: ["GamesLibrary", "RequestGamePage"], stackPage: "GamesLibrary",
                  qmlDocument: "views/GamesLibrary/GamesLibrary.qml", isNewFeature: false, visible: true,
                  mixpanelEvent: "sidebar_library_client" },
                { image: "\ue007", nameInEvent: "community_servers", text: qsTr("Community servers"),
                  subPages: ["CommunityServers"], stackPage: "CommunityServers",
                  qmlDocument: "views/CommunityServers/CommunityServers.qml", isNewFeature: true,
                  visible: AppController.numCommunityServers > 0, mixpanelEvent: "sidebar_cs_click" },
                { image: "\uf8da", nameInEvent: "diagnostics", text: qsTr("Network Analyzer"),
                  subPages: ["Diagnostics"], stackPage: "Diagnostics",
                  qmlDocument: "views/ConnectionDiagnostics/Diagnostics.qml", isNewFeature: false, visible: true,
                  mixpanelEvent: "sidebar_network_analyzer_client" },
                { image: "\ue0fe", nameInEvent: "performance_boost", text: qsTr("PC Boost"),
                  subPages: ["PerformanceBoost"], stackPage: "PerformanceBoost",
                  qmlDocument: "views/PerformanceBoost/PerformanceBoost.qml", isNewFeature: true, visible: true,
                  mixpanelEvent: "sidebar_fps_boost_client" },
                { image: "\ue685", nameInEvent: "multi_internet", text: qsTr("Multi internet"),
                  subPages: ["MultiInternet"], stackPage: "MultiInternet",
                  qmlDocument: "views/MultiInternet/MultiInternet.qml", isNewFeature: false, visible: true,
                  mixpanelEvent: "sidebar_multi_internet_client" },
                { image: "\uf883", nameInEvent: "traffic_shaper", text: qsTr("Traffic Shaper"),
                  subPages: ["TrafficShaper"], stackPage: "TrafficShaper",
                  qmlDocument: "views/TrafficShaper/TrafficShaper.qml", isNewFeature: false, visible: true,
                  mixpanelEvent: "sidebar_traffic_shaper_client" },
                { image: "\uf013", nameInEvent: "settings", text: qsTr("General Settings"),
                  subPages: ["GeneralSettings"], stackPage: "GeneralSettings",
                  qmlDocument: "views/GeneralSettings/GeneralSettings.qml", isNewFeature: false, visible: true,
                  mixpanelEvent: "sidebar_config_client" },
                { image: "\uf059", nameInEvent: "help", text: qsTr("Help Center"), subPages: ["Help"],
                  stackPage: "Help", qmlDocument: "views/Help/Help.qml", isNewFeature: false, visible: true,
                  mixpanelEvent: "sidebar_help_center_client" }
            ]

            delegate: SidebarModelDelegate {
                required property int index
                required property var modelData

                image: modelData.image
                text: modelData.text
                subPages: modelData.subPages
                isNewFeature: modelData.isNewFeature
                visible: modelData.visible
                leftMargin: 10
                state: sideBarItem.state === "open" ? "left" : "middle"
                Layout.preferredWidth: 50 * resizeAspectRatio
                Layout.preferredHeight: 50 * resizeAspectRatio
                Layout.bottomMargin: 3
                Layout.rightMargin: index === 0 ? 100 : 0
                Layout.alignment: Qt.AlignLeft

                onClicked: {
                    if (typeof modelData.mixpanelEvent === "string" && modelData.mixpanelEvent !== "")
                        AppController.track(modelData.mixpanelEvent)
                    sideBarItem.iconClicked(modelData.qmlDocument, modelData.nameInEvent, modelData.stackPage)
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        SidebarModelDelegate {
            objectName: "profileItem"
            image: "\uf007"
            text: qsTr("Profile")
            subPages: ["Profile"]
            leftMargin: 10
            state: "middle"
            Layout.alignment: Qt.AlignLeft
            Layout.preferredWidth: 50 * resizeAspectRatio
            Layout.preferredHeight: 50 * resizeAspectRatio
            Layout.bottomMargin: resizeAspectRatio === 1 ? 20 : 0

            onClicked: {
                AppController.track("sidebar_profile_client")
                sideBarItem.iconClicked("views/Profile/Profile.qml", "profile", "Profile")
            }
        }

        Text {
            id: title
            objectName: "versionLabel"
            text: "v%1".arg(BuildInfo.getCorvaneVersion())
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 13 * resizeAspectRatio
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 18 * resizeAspectRatio
            Layout.rightMargin: 18 * resizeAspectRatio
            Layout.bottomMargin: 40
        }
    }

    Rectangle {
        id: sidebarBackground
        objectName: "sidebarBackground"
        visible: main.isTutorialStarted && main.isTutorialRunning
        anchors.fill: buttonColumn
        color: "#0B0C0F"
        opacity: 0.85
        radius: main.radiusWindow

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: mouse => mouse.accepted = true
        }
    }
}
