import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Basic
import corvane

// The service's in-app messages, one at a time: a picture fetched from the
// message's URL, which may run an action when clicked; closing it without
// having acted runs its dismiss action. Messages arrive from the error
// bridge; the dialog keeps the ones it accepts in a queue and shows its
// head, and reports each shown picture and each close back to the bridge.
// Actions run through the module's action handler, and so through the
// link gateway. A picture address that is not https is treated as a picture
// that cannot load.
Dialog {
    id: dialog

    property string content: ""
    property string contentType: ""
    property bool isClickable: currentNotification !== null && currentNotification !== undefined
                               && Object.prototype.hasOwnProperty.call(currentNotification, "content_action")
                               && currentNotification.content_action !== "no_action"
    property bool userHasPerformedAction: false
    property var supportedContentTypes: ["image_url"]
    property var supportedTypes: ["dialog"]
    property var currentNotification: null
    property var notifications: []
    property bool isLoading: false
    property alias timerLoad: timerLoad

    function handleAction(action) {
        Scripts.handleUserMessagesAction(action)
        dialog.close()
    }

    function showNextNotification() {
        currentNotification = notifications[0]
        // A new message: a click on the last one does not hold back this
        // one's dismiss action.
        userHasPerformedAction = false
        content = ""
        dialog.open()
        showContent(currentNotification.content, currentNotification.content_type)
    }

    // Sets the picture to show; an address that is not https closes the
    // dialog as a picture that failed to load would.
    function showContent(url, type) {
        content = url === undefined || url === null ? "" : url
        contentType = type === undefined || type === null ? "" : type
        if (contentType === "image_url" && !/^https:\/\//i.test(content)) {
            isLoading = false
            dialog.close()
        }
    }

    function resize(image) {
        const factor = image.resizeAspect
        if (image.sourceSize.width > image.sourceSize.height) {
            dialog.width = 820 * factor
            dialog.height = 400 * factor
        } else {
            dialog.width = 600 * factor
            dialog.height = 600 * factor
        }
    }

    implicitWidth: 820
    implicitHeight: 400
    modal: true
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    onOpenedChanged: {
        main.overlay = opened
        isLoading = opened
        if (opened || currentNotification === null)
            return
        ErrorInterface.dontShowUserMessageAnymore(currentNotification.id)
        currentNotification = notifications.length > 0 ? notifications[0] : null
        if (currentNotification === null)
            return
        if (Object.prototype.hasOwnProperty.call(currentNotification, "dismiss_action") && !userHasPerformedAction)
            handleAction(currentNotification.dismiss_action)
        const rest = notifications.slice(1)
        notifications = rest
        currentNotification = null
        if (notifications.length > 0)
            showNextNotification()
    }

    // Above the popup's own item, which takes the presses of a modal popup,
    // so that the picture receives its clicks; the header stays on top.
    background: Rectangle {
        z: 1
        color: "#111317"
        radius: 6
        border.width: 1
        border.color: "#242933"

        Loader {
            objectName: "pictureLoader"
            anchors.fill: parent
            visible: dialog.contentType === "image_url"
            active: visible

            sourceComponent: Image {
                id: urlImage
                objectName: "urlImage"

                property real resizeAspect: resizeAspectRatio

                source: /^https:\/\//i.test(dialog.content) ? dialog.content : ""
                opacity: dialog.isLoading ? 0.3 : 1

                onStatusChanged: {
                    if (status === Image.Ready) {
                        ErrorInterface.notifyUserMessageShown(dialog.currentNotification.id)
                        dialog.resize(urlImage)
                    } else if (status === Image.Error) {
                        dialog.close()
                    }
                    dialog.isLoading = false
                }
                onResizeAspectChanged: {
                    if (status === Image.Ready)
                        dialog.resize(urlImage)
                }

                MouseArea {
                    objectName: "pictureArea"
                    anchors.fill: parent
                    cursorShape: dialog.isClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        dialog.userHasPerformedAction = true
                        const shown = dialog.currentNotification
                        if (shown && Object.prototype.hasOwnProperty.call(shown, "content_action"))
                            dialog.handleAction(shown.content_action)
                    }
                }
            }
        }

        LoadComponent {
            objectName: "loadingMark"
            anchors.fill: parent
            visible: dialog.isLoading
            auxText: qsTr("Loading...")
        }
    }

    header: Rectangle {
        id: headerRectangle
        z: 2
        width: dialog.width
        height: 20
        radius: 4
        color: "transparent"

        Text {
            id: closeButton
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10
            anchors.rightMargin: 10
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: 22 * resizeAspectRatio

            MouseArea {
                anchors.fill: parent
                onClicked: dialog.close()
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    Timer {
        id: timerLoad

        property bool isUpdate: false

        interval: 2000
        repeat: false
        triggeredOnStart: false
        onTriggered: {
            if (isUpdate) {
                if (dialog.currentNotification.content !== dialog.content
                        || dialog.currentNotification.content_type !== dialog.contentType)
                    dialog.showContent(dialog.currentNotification.content, dialog.currentNotification.content_type)
            } else {
                dialog.userHasPerformedAction = true
                dialog.close()
            }
            dialog.isLoading = false
        }
    }

    Connections {
        id: connectionsNotifications
        target: ErrorInterface

        function onUserMessageAdded(msg_id, msg) {
            if (dialog.supportedContentTypes.indexOf(msg.content_type) < 0
                    || dialog.supportedTypes.indexOf(msg.type) < 0)
                return
            dialog.notifications = dialog.notifications.concat([msg])
            main.notificationsLength = dialog.notifications.length
            const count = dialog.notifications.length
            if (main.visibility !== Window.Maximized && count > 0)
                tray.showMessage(qsTr("There is a new message for you"),
                                 qsTr("%1 new %2").arg(count).arg(count > 1 ? qsTr("messages") : qsTr("message")))
            if (!dialog.opened)
                dialog.showNextNotification()
        }

        function onUserMessageUpdated(msg_id, msg) {
            const index = dialog.notifications.findIndex(queued => queued.id === msg_id)
            if (index < 0)
                return
            if (dialog.currentNotification && dialog.currentNotification.id === msg_id) {
                dialog.isLoading = true
                dialog.currentNotification = msg
                timerLoad.isUpdate = true
                timerLoad.start()
            }
            const queue = dialog.notifications.slice()
            queue[index] = msg
            dialog.notifications = queue
        }

        function onUserMessageRemoved(msg_id) {
            const index = dialog.notifications.findIndex(queued => queued.id === msg_id)
            if (index < 0)
                return
            if (dialog.currentNotification && dialog.currentNotification.id === msg_id) {
                dialog.isLoading = true
                timerLoad.isUpdate = false
                timerLoad.start()
                return
            }
            const queue = dialog.notifications.slice()
            queue.splice(index, 1)
            dialog.notifications = queue
        }
    }
}
