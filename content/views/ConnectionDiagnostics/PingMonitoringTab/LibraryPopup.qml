import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The side panel in which the user picks the game for a ping check: a
// frame sliding in from the right around the games repeater, which holds
// everything else and closes the panel itself after a choice.
Popup {
    id: libraryPopupRoot
    objectName: "LibraryPopup"

    width: 609
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0
    // Takes the focus when open, so that Escape closes it at once.
    focus: true

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: libraryPopupRoot.parent ? libraryPopupRoot.parent.width : 0
            to: libraryPopupRoot.parent ? libraryPopupRoot.parent.width - libraryPopupRoot.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: libraryPopupRoot.parent ? libraryPopupRoot.parent.width - libraryPopupRoot.width : 0
            to: libraryPopupRoot.parent ? libraryPopupRoot.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        color: "#111317"
        radius: 20 * resizeAspectRatio
    }

    onClosed: main.overlay = false

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 13

            GamesRepeaterComponent {
                id: gamesRepeaterComponentInstance
            }
        }
    }
}
