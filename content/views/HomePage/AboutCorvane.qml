import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// "About Corvane": four figure cards with the service's statistics (games
// added last month, games supported, connections this week, servers),
// shortened to "12K+" and the like. Until the statistics arrive, or when
// they cannot be read, the cards show their titles with no figure.
Item {
    id: aboutCorvane

    property bool isErrorMode: false
    property var aboutData: parseStats(AppController.corvaneStatsJson)
    property var aboutModel: {
        const data = aboutData
        const figure = field => data ? Scripts.formatLargeNumbers(data[field]) : ""
        return [
            { "key": "games_added_last_month", "title": qsTr("Games Added in the Last Month"),
              "value": figure("applicationCountOfAddedInLastMonth") },
            { "key": "total_games_supported", "title": qsTr("Total Games Supported"),
              "value": figure("totalNumberOfApplications") },
            { "key": "total_connections_this_week", "title": qsTr("Total Connections This Week"),
              "value": figure("connectionCountLastSevenDays") },
            { "key": "number_of_servers", "title": qsTr("Number of Servers"),
              "value": figure("totalNumberOfServices") }
        ]
    }

    // Bad statistics are logged once per text and read as none.
    function parseStats(text) {
        if (!text)
            return null
        try {
            const parsed = JSON.parse(text)
            return parsed !== null && typeof parsed === "object" ? parsed : null
        } catch (error) {
            console.warn("Invalid statistics: " + error.message)
            return null
        }
    }

    // No card is clickable; kept for a card that leads to the games library.
    function cardClicked(model) {
        AppController.track("home_aboutcorvane_click", { "clicked": model.key })
        pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null, true)
    }

    ColumnLayout {
        id: rootColumn
        anchors.fill: parent

        RowLayout {
            Text {
                objectName: "aboutTitle"
                text: qsTr("About Corvane")
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.styleName: "Bold"
                font.weight: 600
                font.pixelSize: 24
            }

            Item {
                Layout.fillWidth: true
            }
        }

        RowLayout {
            Layout.preferredWidth: rootColumn.width
            Layout.preferredHeight: rootColumn.height
            Layout.alignment: Qt.AlignVCenter
            spacing: 15
            visible: !aboutCorvane.isErrorMode

            Rectangle {
                Layout.preferredWidth: rootColumn.width
                Layout.preferredHeight: rootColumn.height
                Layout.alignment: Qt.AlignVCenter
                color: "transparent"

                ListView {
                    id: listView
                    objectName: "aboutList"
                    anchors.fill: parent
                    anchors.topMargin: 20 * resizeAspectRatio
                    orientation: ListView.Horizontal
                    interactive: false
                    spacing: 14 * resizeAspectRatio
                    model: aboutCorvane.aboutModel

                    delegate: Rectangle {
                        required property var modelData

                        objectName: "aboutCard_" + modelData.key
                        width: 0.242 * aboutCorvane.width
                        height: 193
                        radius: 16
                        color: "#111317"

                        Rectangle {
                            id: content
                            anchors.fill: parent
                            anchors.margins: 24
                            color: "transparent"

                            ColumnLayout {
                                id: columnroot

                                Text {
                                    objectName: "cardTitle"
                                    text: modelData.title
                                    wrapMode: Text.WordWrap
                                    color: "#878D97"
                                    font.weight: 400
                                    font.pixelSize: 18
                                    Layout.preferredWidth: content.width * 0.9
                                    Layout.preferredHeight: content.height / 2
                                }

                                Text {
                                    objectName: "cardFigure"
                                    text: modelData.value
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    color: "#FFFFFF"
                                    font.weight: 700
                                    font.pixelSize: 60
                                    Layout.preferredHeight: 90 * resizeAspectRatio
                                    Layout.alignment: Qt.AlignVCenter
                                }
                            }
                        }
                    }
                }
            }
        }

        Error {
            Layout.preferredWidth: rootColumn.width
            Layout.preferredHeight: rootColumn.height
            Layout.alignment: Qt.AlignCenter
            visible: aboutCorvane.isErrorMode
        }
    }
}
