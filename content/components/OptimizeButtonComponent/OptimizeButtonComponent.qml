import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The wide "Ready to optimize?" banner button, with a red glint sweeping
// along its frame. A click (ignored while the first-run tutorial runs)
// calls optimizeClicked() of the document that holds the button, then
// opens the games library.
Button {
    id: optimizeGameButton

    property bool isHomePage: false
    property bool movingGradientAnimation: true
    // A hidden button (the bar showing recent apps) runs no glint, nor one
    // that nobody looks at: it would redraw the window on every frame.
    readonly property bool glintRunning: movingGradientAnimation && visible && UserActivity.attended
    property url backgroundImage: "qrc:/qt/qml/corvane/content/assets/images/communityServers/"
        + (isHomePage ? (hovered ? "home_hover.png" : "home.png")
                      : (hovered ? "connections_hover" : "connections")
                        + (main.resizeAspectRatio < 1 ? "_min.png" : ".png"))

    hoverEnabled: true

    // A glint stopped because nobody looks ends its sweep at once: its stops
    // go to the frame's right edge, where they show nothing. Stopped by its
    // own switch or with the button hidden, it stays where it stands.
    function endSweep(stop, position) {
        if (movingGradientAnimation && visible)
            stop.position = position
    }

    onClicked: {
        if (main.isTutorialRunning)
            return
        optimizeClicked()
        pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
    }

    background: Rectangle {
        id: gradientBorder
        objectName: "gradientBorder"
        radius: 6

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                id: glintStart
                objectName: "glintStart"
                color: "transparent"
                position: 0
                NumberAnimation on position {
                    from: -0.5; to: 1; duration: 3000; loops: Animation.Infinite
                    running: optimizeGameButton.glintRunning
                    onStopped: optimizeGameButton.endSweep(glintStart, 1)
                }
            }
            GradientStop {
                id: glintRed
                objectName: "glintRed"
                color: "#F52929"
                position: 0.5
                NumberAnimation on position {
                    from: -0.5; to: 1.5; duration: 3000; loops: Animation.Infinite
                    running: optimizeGameButton.glintRunning
                    onStopped: optimizeGameButton.endSweep(glintRed, 1.5)
                }
            }
            GradientStop {
                id: glintEnd
                objectName: "glintEnd"
                color: "transparent"
                position: 1
                NumberAnimation on position {
                    from: 0; to: 2; duration: 3000; loops: Animation.Infinite
                    running: optimizeGameButton.glintRunning
                    onStopped: optimizeGameButton.endSweep(glintEnd, 2)
                }
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        id: buttonBackground
        objectName: "buttonBackground"
        anchors.centerIn: parent
        width: optimizeGameButton.movingGradientAnimation
               ? optimizeGameButton.width - 4 * gradientBorder.border.width : optimizeGameButton.width
        height: optimizeGameButton.movingGradientAnimation
                ? optimizeGameButton.height - 4 * gradientBorder.border.width : optimizeGameButton.height
        radius: 6
        color: optimizeGameButton.hovered ? "#111317" : "#242933"
        border.color: optimizeGameButton.hovered ? "#111317" : "#242933"
        border.width: 1

        // A hidden button loads no picture either: it is large.
        Image {
            id: backgroundImageElement
            objectName: "backgroundImageElement"
            anchors.fill: parent
            anchors.margins: buttonBackground.border.width
            source: optimizeGameButton.visible ? optimizeGameButton.backgroundImage : ""
            fillMode: Image.PreserveAspectCrop
            opacity: optimizeGameButton.hovered ? 0.9 : 1
            layer.enabled: true
            layer.effect: OpacityMaskComponent {
                maskSource: mask
            }
        }

        Rectangle {
            id: mask
            anchors.fill: backgroundImageElement
            radius: 6
            visible: false
            layer.enabled: true
            layer.smooth: enabled
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: rocketIcon
                objectName: "rocketIcon"
                text: "\ue027"
                font.family: main.fontAwesome
                font.pixelSize: 26
                color: "#555C68"
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter
            }

            ColumnLayout {
                objectName: "textColumn"
                spacing: 8
                Layout.leftMargin: 16
                Layout.alignment: Qt.AlignVCenter
                // The room the icon and the add label leave; its single-line
                // texts alone would cap it at their own width.
                Layout.fillWidth: true
                Layout.maximumWidth: Number.POSITIVE_INFINITY

                Text {
                    text: qsTr("Ready to optimize?")
                    font.pixelSize: 16
                    font.weight: 600
                    color: "#EBECED"
                }

                Text {
                    text: qsTr("Add a game or app and ensure the best connection route.")
                    font.pixelSize: 14
                    color: "#878D97"
                }
            }

            Rectangle {
                id: addButton
                objectName: "addButton"
                color: "transparent"
                radius: 4
                Layout.rightMargin: 24
                Layout.preferredHeight: 40
                Layout.preferredWidth: addButtonText.contentWidth + addButtonIcon.contentWidth + 40

                RowLayout {
                    id: addButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8

                    Text {
                        id: addButtonIcon
                        text: "+"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        font.weight: 700
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: addButtonText
                        text: qsTr("Add")
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
        }
    }
}
