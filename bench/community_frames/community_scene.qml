import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Basic
import CommunityServersModel 1.0
import corvane

// The scenes of the community servers benchmark in a window of the large
// size: the community servers page as the program shows it, and the same
// cards in the same page frame over a plain ListModel that is rebuilt from
// a snapshot of the same rows on every keystroke.
Window {
    id: main

    property string scene: "page"
    property real resizeAspectRatio: 1
    property int radiusWindow: 20
    property bool isTutorialRunning: false
    property bool isTutorialStarted: false
    property alias fontAwesome: fontAwesomeLoader.name
    property alias fontAwesomeClassicRegular: fontAwesomeRegularLoader.name
    property alias pagesLoader: pageArea

    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"

    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Solid.otf" }
    FontLoader { id: fontAwesomeRegularLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Regular.otf" }

    Item {
        id: pageArea

        function navigate(pageSource, pageName, data, popLast) {}
        function goBack() {}

        x: 238
        width: parent.width - x
        height: parent.height

        Loader {
            anchors.fill: parent
            sourceComponent: main.scene === "page" ? page : baseline
        }
    }

    Component {
        id: page
        CommunityServers {}
    }

    Component {
        id: baseline

        Corvane_Page {
            id: baselinePage

            // Every row of the real list, read once.
            property var rows: []

            function rebuild(text) {
                const needle = text.toLowerCase()
                plain.clear()
                for (const row of rows) {
                    if (needle === "" || row.name.toLowerCase().indexOf(needle) >= 0
                            || row.gameName.toLowerCase().indexOf(needle) >= 0)
                        plain.append(row)
                }
            }

            title: "Community Servers"
            headerImage: "CommunityServers.png"
            scrollEnabled: true
            content: Column {
                width: parent ? parent.width : 0
                spacing: 24

                TextField {
                    objectName: "baselineSearch"
                    width: 320
                    height: 44
                    onTextChanged: baselinePage.rebuild(text)
                }

                Flow {
                    width: parent.width
                    spacing: 24

                    Repeater {
                        model: ListModel { id: plain }

                        CommunityServerCard {
                            serversModel: source
                        }
                    }
                }
            }

            CommunityServersModel {
                id: source
            }

            Component.onCompleted: {
                const M = CommunityServersModel
                const roles = { id: M.Id, name: M.Name, createdAt: M.CreatedAt, gameName: M.GameName,
                                gameDescription: M.GameDescription, category: M.Category, region: M.Region,
                                image: M.Image, appId: M.AppId, appName: M.AppName, appIcon: M.AppIcon,
                                appCategory: M.AppCategory, provider: M.Provider, providerImage: M.ProviderImage,
                                website: M.Website, online: M.Online, optimized: M.Optimized, favorite: M.Favorite }
                const all = []
                for (let i = 0; i < source.rowCount(); ++i) {
                    const row = {}
                    for (const role in roles) {
                        const value = source.data(source.index(i, 0), roles[role])
                        row[role] = value === undefined || value === null ? "" : value
                    }
                    all.push(row)
                }
                rows = all
                rebuild("")
            }
        }
    }
}
