import QtQuick
import QtQuick.Window
import corvane

// The route diagram benchmark's window: the route diagram (scene
// "diagram") or, as the baseline, a Repeater of as many plain Rectangles
// and Texts as the diagram draws per route (scene "baseline"). The
// benchmark writes `routes`.
Window {
    id: main

    property string scene: "diagram"
    property var routes: []
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    property bool isTutorialRunning: false
    property alias fontAwesome: fontAwesomeLoader.name

    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"

    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Solid.otf" }

    Loader {
        anchors.fill: parent
        sourceComponent: main.scene === "diagram" ? diagram : baseline
    }

    Component {
        id: diagram
        Item {
            Diagram {
                x: 200
                y: 100
                width: 800
                height: 150 + 70 * main.routes.length
                model: main.routes
            }
        }
    }

    // Per route as many items as a row of two relays: the line, three ping
    // boxes with their texts and two server boxes with their five texts.
    Component {
        id: baseline
        Column {
            x: 200
            y: 100
            spacing: 40
            Repeater {
                model: main.routes
                Row {
                    required property var modelData
                    spacing: 10
                    Repeater {
                        model: 5
                        Rectangle {
                            width: 110
                            height: 60
                            color: "#111317"
                            border.color: "#313741"
                            Text {
                                anchors.centerIn: parent
                                color: "#EBECED"
                                text: modelData.bsName + " " + modelData.bsPing + " " + modelData.fsPing
                            }
                        }
                    }
                }
            }
        }
    }
}
