import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import corvane

// One square button of the sidebar: an icon glyph (or, with an empty text,
// the logo picture) whose background darkens under the pointer, a red bar
// and tint while the page it leads to is shown, a badge for a new feature
// and a tooltip with its name. It only emits clicked(); the sidebar
// decides what a click does. It lives in the sidebar's file and reaches
// the sidebar by the id `sideBarItem`.
Rectangle {
    id: button

    required property string image
    required property string text
    required property int leftMargin
    property var subPages: []
    property bool hovered: true
    property bool isLogo: text === ""
    property bool isNewFeature: false
    property bool networkMapRunning: false

    readonly property bool isCurrent: subPages.indexOf(pagesLoader.currentPage) >= 0

    signal clicked()

    state: "middle"
    radius: 10
    color: buttonMouseArea.containsMouse && !isLogo ? "#1C2026" : "transparent"

    Behavior on color {
        ColorAnimation { duration: 200 }
    }

    states: [
        State {
            name: "middle"
            PropertyChanges {
                target: button
                Layout.leftMargin: Math.ceil((sideBarItem.width - 50) / 2)
                Layout.preferredWidth: 50
            }
        },
        State {
            name: "left"
            PropertyChanges {
                target: button
                Layout.leftMargin: button.leftMargin
                Layout.preferredWidth: sideBarItem.width * 0.91
            }
        }
    ]

    transitions: [
        Transition {
            from: "middle"
            to: "left"
            NumberAnimation { duration: 0 }
        },
        Transition {
            from: "left"
            to: "middle"
            NumberAnimation { duration: 0 }
        }
    ]

    Loader {
        objectName: "newFeatureBadge"
        active: button.isNewFeature
        visible: active
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: -5
        anchors.rightMargin: -5

        sourceComponent: Image {
            width: 20
            height: 20
            source: "qrc:/qt/qml/corvane/content/assets/images/newfeatureicon.png"
            fillMode: Image.PreserveAspectFit
        }
    }

    Rectangle {
        objectName: "currentBar"
        width: 5 * resizeAspectRatio
        height: button.height * 0.6
        radius: 4
        color: button.isCurrent ? "#ec4046" : "transparent"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.left
        anchors.rightMargin: sideBarItem.state === "close" ? (resizeAspectRatio < 1 ? 0.25 : 9) : 6
    }

    Loader {
        objectName: "logoLoader"
        active: button.isLogo
        visible: active
        width: 28
        anchors.centerIn: parent

        sourceComponent: Image {
            objectName: "logo"
            width: 28
            anchors.centerIn: parent
            source: button.image
            fillMode: Image.PreserveAspectFit
        }
    }

    Rectangle {
        objectName: "currentTint"
        width: button.width * 0.8
        height: button.height * 0.8
        radius: 4
        opacity: 0.1
        color: button.isCurrent ? "#ec4046" : "transparent"
        anchors.centerIn: parent
    }

    Text {
        id: textIcon
        objectName: "textIcon"
        visible: !button.isLogo
        text: button.image
        color: button.isCurrent ? "#ec4046" : "#ffffff"
        anchors.centerIn: parent
        font.family: button.text === qsTr("Community servers") ? main.fontAwesomeCustomCorvane : main.fontAwesome
        font.pixelSize: Math.max(16 * resizeAspectRatio, 13)
    }

    MouseArea {
        id: buttonMouseArea
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: button.hovered
        onClicked: button.clicked()

        HoverHandler {
            cursorShape: button.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    // Beside the button, towards the page: above it, as tooltips go by
    // default, the first row's tooltip lay over the logo.
    CorvaneToolTip {
        objectName: "toolTip"
        x: button.width + 8
        y: (button.height - height) / 2
        title: button.text
        isNewFeature: button.isNewFeature
        visible: buttonMouseArea.containsMouse && !button.isLogo && !main.overlay && !button.networkMapRunning
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapStarted() { button.networkMapRunning = true }
        function onNetworkMapCompleted(success) { button.networkMapRunning = false }
    }
}
