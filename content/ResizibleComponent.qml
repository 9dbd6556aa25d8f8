import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs

// Eight invisible drag handles along the frameless main window's edges and
// corners. Each drag step measures how far the cursor moved on the desktop
// and asks the application controller to move and resize the main window's
// native window by that much, at most once every 16 ms.
Item {
    id: root

    property bool showHandles: false
    property rect prevPos: Qt.rect(0, 0, 0, 0)
    property real lastEvent: 0

    anchors.fill: parent

    function handlePress(cursorShape) {
        if (main.isTutorialRunning)
            return
        AppController.setOverrideCursor(cursorShape)
        const pos = AppController.getAbsCursorPos()
        prevPos = Qt.rect(pos.x, pos.y, 0, 0)
    }

    function handleRelease() {
        AppController.restoreOverrideCursor()
    }

    function handleMouseDrag(xmask, ymask, xmove, ymove) {
        if (main.isTutorialRunning)
            return
        const now = Date.now()
        if (now - lastEvent < 16)
            return
        lastEvent = now
        const pos = AppController.getAbsCursorPos()
        let dx = pos.x - prevPos.x
        let dy = pos.y - prevPos.y
        prevPos = Qt.rect(pos.x, pos.y, 0, 0)
        dx = dx * xmask
        dy = dy * ymask
        if (main.width - dx <= main.minimumWidth)
            dx = 0
        if (main.height - dy <= main.minimumHeight)
            dy = 0
        if (dx !== 0 || dy !== 0)
            AppController.resizeWindow(dx, dy, xmove, ymove)
    }

    MouseArea {
        id: resizeTop
        objectName: "resizeTop"
        height: 5
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        cursorShape: Qt.SizeVerCursor
        preventStealing: true
        onPressed: root.handlePress(cursorShape)
        onReleased: root.handleRelease()
        onMouseYChanged: root.handleMouseDrag(0, 1, false, true)

        Rectangle { anchors.fill: parent; color: "red"; visible: root.showHandles }
    }

    MouseArea {
        id: resizeBottom
        objectName: "resizeBottom"
        height: 5
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        cursorShape: Qt.SizeVerCursor
        preventStealing: true
        onPressed: root.handlePress(cursorShape)
        onReleased: root.handleRelease()
        onMouseYChanged: root.handleMouseDrag(0, -1, false, false)

        Rectangle { anchors.fill: parent; color: "red"; visible: root.showHandles }
    }

    MouseArea {
        id: resizeRight
        objectName: "resizeRight"
        width: 5
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        cursorShape: Qt.SizeHorCursor
        preventStealing: true
        onPressed: root.handlePress(cursorShape)
        onReleased: root.handleRelease()
        onMouseXChanged: root.handleMouseDrag(-1, 0, false, false)

        Rectangle { anchors.fill: parent; color: "red"; visible: root.showHandles }
    }

    MouseArea {
        id: resizeLeft
        objectName: "resizeLeft"
        width: 5
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        cursorShape: Qt.SizeHorCursor
        preventStealing: true
        onPressed: root.handlePress(cursorShape)
        onReleased: root.handleRelease()
        onMouseXChanged: root.handleMouseDrag(1, 0, true, false)

        Rectangle { anchors.fill: parent; color: "red"; visible: root.showHandles }
    }

    Repeater {
        model: 2

        MouseArea {
            required property int index
            property bool isLeft: index % 2 === 0

            objectName: isLeft ? "resizeTopLeft" : "resizeTopRight"
            height: resizeTop.height * 2
            width: height
            anchors.top: resizeTop.top
            anchors.left: isLeft ? resizeTop.left : undefined
            anchors.right: isLeft ? undefined : resizeTop.right
            cursorShape: isLeft ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
            preventStealing: true
            onPressed: root.handlePress(cursorShape)
            onReleased: root.handleRelease()
            onMouseXChanged: root.handleMouseDrag(isLeft ? 1 : -1, 1, isLeft, true)
            onMouseYChanged: root.handleMouseDrag(isLeft ? 1 : -1, 1, isLeft, true)

            Rectangle { anchors.fill: parent; color: "purple"; visible: root.showHandles }
        }
    }

    Repeater {
        model: 2

        MouseArea {
            required property int index
            property bool isLeft: index % 2 === 0

            objectName: isLeft ? "resizeBottomLeft" : "resizeBottomRight"
            height: resizeBottom.height * 2
            width: height
            anchors.bottom: resizeBottom.bottom
            anchors.left: isLeft ? resizeBottom.left : undefined
            anchors.right: isLeft ? undefined : resizeBottom.right
            cursorShape: isLeft ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor
            preventStealing: true
            onPressed: root.handlePress(cursorShape)
            onReleased: root.handleRelease()
            onMouseXChanged: root.handleMouseDrag(isLeft ? 1 : -1, -1, isLeft, false)
            onMouseYChanged: root.handleMouseDrag(isLeft ? 1 : -1, -1, isLeft, false)

            Rectangle { anchors.fill: parent; color: "purple"; visible: root.showHandles }
        }
    }
}
