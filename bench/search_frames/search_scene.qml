import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Basic
import corvane

// The scenes of the search benchmark in a window of the large size: the
// games library and the manual server list as the program shows them, and
// for each a plain view over a QSortFilterProxyModel of the same rows
// (baselineApps, baselineServers), filtered through baselineFilter; the
// library's plain grid also inside the library's page frame.
Window {
    id: main

    property string scene: "library"
    property real resizeAspectRatio: 1
    property int radiusWindow: 20
    property bool isTutorialRunning: false
    property bool isTutorialStarted: false
    property alias fontAwesome: fontAwesomeLoader.name
    property alias pagesLoader: pageArea

    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"

    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Solid.otf" }

    Item {
        id: pageArea

        function navigate(pageSource, pageName, data, popLast) {}
        function goBack() {}

        anchors.fill: parent

        Loader {
            anchors.fill: parent
            sourceComponent: main.scene === "library" ? library
                           : main.scene === "library-baseline" ? libraryBaseline
                           : main.scene === "library-framed-baseline" ? libraryFramedBaseline
                           : main.scene === "servers" ? servers : serversBaseline
        }
    }

    Component {
        id: library
        GamesLibrary {}
    }

    Component {
        id: servers
        Item {
            ServersDropdown {
                x: 36
                y: 112
                width: 640
                height: 591
                serverType: "manual"
            }
        }
    }

    // The plain grid inside the library's page frame (banner, title): what
    // the search costs beyond the frame's own drawing.
    Component {
        id: libraryFramedBaseline
        Corvane_Page {
            title: "Library"
            headerImage: "Library.png"
            scrollEnabled: false
            content: Loader {
                width: parent ? parent.width : 0
                height: 640
                sourceComponent: libraryBaseline
            }
        }
    }

    Component {
        id: libraryBaseline
        Item {
            TextField {
                objectName: "baselineSearch"
                x: 238
                y: 112
                width: 1100
                height: 44
                onTextChanged: baselineFilter.setText(text)
            }

            GridView {
                objectName: "baselineGrid"
                x: 238
                y: 172
                width: 1100
                height: 600
                cellWidth: 130
                cellHeight: 130
                clip: true
                model: baselineApps

                delegate: Rectangle {
                    width: 130
                    height: 130
                    radius: 8
                    color: "transparent"

                    Image {
                        id: icon
                        width: 53
                        height: 53
                        y: 12
                        anchors.horizontalCenter: parent.horizontalCenter
                        source: "qrc:/qt/qml/corvane/content/assets/images/default-game-icon.png"
                    }

                    Text {
                        anchors.top: icon.bottom
                        anchors.topMargin: 10
                        width: 130
                        text: model.display
                        color: "#878D97"
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }

    Component {
        id: serversBaseline
        Item {
            TextField {
                objectName: "baselineSearch"
                x: 48
                y: 124
                width: 616
                height: 44
                onTextChanged: baselineFilter.setText(text)
            }

            ListView {
                x: 36
                y: 210
                width: 640
                height: 490
                clip: true
                model: baselineServers

                delegate: Rectangle {
                    width: 640
                    height: 48
                    color: "transparent"

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 20
                        spacing: 8

                        Image {
                            width: 17
                            height: 17
                            source: "qrc:/qt/qml/corvane/content/assets/images/flags/" + model.decoration + ".png"
                        }

                        Label {
                            width: 500
                            text: model.display
                            color: "#E0E1E2"
                        }

                        Label {
                            text: "-"
                            color: "#878D97"
                        }
                    }
                }
            }
        }
    }
}
