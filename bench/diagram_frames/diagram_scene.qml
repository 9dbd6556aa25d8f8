import QtQuick
import QtQuick.Window
import corvane

// The route diagram benchmark's window: the route diagram (scene
// "diagram"), the route picture of stroked paths (scene "shape") or, as the
// baseline, a Repeater of as many plain Rectangles and Texts per route as
// one of them shows (scene "baseline"). The benchmark writes `routes`.
Window {
    id: main

    property string scene: "diagram"
    property var routes: []
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    property bool isTutorialRunning: false
    property string sidebarState: "open"
    property alias fontAwesome: fontAwesomeLoader.name

    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"

    FontLoader { source: "qrc:/qt/qml/corvane/content/fonts/Ubuntu-Regular.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "qrc:/qt/qml/corvane/content/fonts/Font-Awesome-Classic-Pro-Solid.otf" }

    Loader {
        anchors.fill: parent
        sourceComponent: main.scene === "diagram" ? diagram : main.scene === "shape" ? shape : baseline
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

    Component {
        id: shape
        Item {
            Item {
                x: 200
                y: 100
                width: 800
                height: 275
                DiagramShape {
                    model: main.routes
                }
            }
        }
    }

    // The baseline: per route as many plain Rectangles and Texts as the
    // measured scene shows per route (the benchmark counts them).
    property int rectanglesPerRoute: 10
    property int textsPerRoute: 10

    Component {
        id: baseline
        Column {
            x: 200
            y: 100
            spacing: 20
            Repeater {
                model: main.routes
                Flow {
                    required property var modelData
                    width: 1100
                    spacing: 4
                    Repeater {
                        model: main.rectanglesPerRoute
                        Rectangle {
                            width: 40
                            height: 24
                            radius: 4
                            color: "#111317"
                            border.color: "#313741"
                        }
                    }
                    Repeater {
                        model: main.textsPerRoute
                        Text {
                            color: "#EBECED"
                            text: modelData.bsName + " " + modelData.bsPing
                        }
                    }
                }
            }
        }
    }
}
