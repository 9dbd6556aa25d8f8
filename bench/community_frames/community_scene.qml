import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel 1.0
import corvane

// The scenes of the community servers benchmark in a window of the large
// size: the community servers page as the program shows it, and a bare
// grid of plain cards over a QSortFilterProxyModel of the same rows
// (baselineServers, filtered through baselineFilter) in the same page
// frame, at the same place and of the same size as the page's cards.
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

            title: "Community Servers"
            headerImage: "CommunityServers.png"
            scrollEnabled: false

            content: ColumnLayout {
                width: parent ? parent.width : 0
                spacing: 24

                Rectangle {
                    color: "#111317"
                    radius: 8
                    Layout.fillWidth: true
                    Layout.preferredHeight: 92

                    TextField {
                        objectName: "baselineSearch"
                        anchors.right: parent.right
                        anchors.rightMargin: 140
                        anchors.verticalCenter: parent.verticalCenter
                        width: 320
                        height: 44
                        onTextChanged: baselineFilter.setText(text)
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                }

                // As tall as what the page's view shows of its cards.
                GridView {
                    id: grid

                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(0, baselinePage.height - 296)
                    cellWidth: 324
                    cellHeight: 398
                    cacheBuffer: 0
                    reuseItems: true
                    clip: true
                    model: baselineServers
                    // As the page's grid: no current card to follow.
                    currentIndex: -1
                    highlightFollowsCurrentItem: false

                    delegate: Rectangle {
                        objectName: "plainCard"

                        required property string display
                        required property string gameName

                        width: 300
                        height: 374
                        radius: 8
                        color: "#111317"

                        Image {
                            x: 24
                            y: 24
                            width: 252
                            height: 144
                            sourceSize: Qt.size(277, 144)
                            fillMode: Image.PreserveAspectCrop
                            source: "qrc:/qt/qml/corvane/content/assets/images/communityServers/default_server.png"
                        }

                        Text {
                            x: 24
                            y: 192
                            width: 252
                            text: parent.display
                            color: "#EBECED"
                            font.pixelSize: 16
                            font.bold: true
                            elide: Text.ElideRight
                        }

                        Text {
                            x: 24
                            y: 218
                            text: parent.gameName
                            color: "#878D97"
                            font.pixelSize: 14
                        }

                        Rectangle {
                            x: 24
                            y: 310
                            width: 252
                            height: 40
                            radius: 4
                            color: "#F52929"

                            Text {
                                anchors.centerIn: parent
                                text: "Optimize server"
                                color: "#EBECED"
                                font.pixelSize: 16
                                font.weight: 600
                            }
                        }
                    }
                }
            }
        }
    }
}
