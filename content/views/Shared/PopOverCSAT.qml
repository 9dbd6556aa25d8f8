import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The connection rating pop-over in the window's bottom-right corner: a
// header that expands and collapses the body, three ratings, an optional
// comment of up to 200 characters, "Don't show again", "Close" and
// "Submit". Submit stores the check box and posts the rating report over
// HTTPS to the event service; only a 2xx answer marks the connection rated
// on the host and closes, any other outcome (another status, no answer
// within `reportTimeout`, a failed connection) logs it and lets the user
// submit again. Its request state lives in the host Loader of the main
// window (`popOverCSAT`), which it reads and writes by name.
Column {
    id: root

    property bool commentFieldOpen: false
    // How long a report may go unanswered; tests shorten it.
    property int reportTimeout: 30000
    // Shared with the report's handlers, which may outlive the pop-over.
    property var life: ({ alive: true })

    // The report's JSON text: session, connection, score and comment.
    function reportBody(score) {
        return JSON.stringify({
            session: {
                user_id: String(ProfileController.userId),
                authentication_token: ProfileController.authToken,
                authentication_session_id: ProfileController.sessionId
            },
            connection_id: String(connectionId),
            score: score,
            feedback: feedbackText.text
        })
    }

    function submit() {
        AppController.dontShowCsat = checkboxComponent.checked
        sendButton.enabled = false
        const score = evaluationButtonsGroup.selectedButtonIndex + 1
        const body = root.reportBody(score)
        // The host outlives the pop-over: an answer that arrives after
        // Close still records the rating.
        const host = popOverCSAT
        const life = root.life
        const request = new XMLHttpRequest()
        let finished = false
        const fail = function (reason) {
            if (finished)
                return
            finished = true
            console.log("Request failed", reason)
            if (life.alive) {
                reportTimer.stop()
                sendButton.enabled = true
            }
        }
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE || finished)
                return
            console.log("Status Code:", request.status, request.statusText)
            if (request.status >= 200 && request.status < 300) {
                finished = true
                if (life.alive)
                    reportTimer.stop()
                console.log("Response:", request.responseText)
                host.answered = true
                host.chosenRating = score
                host.openCSAT = false
            } else {
                fail(request.status === 0 ? "no answer" : "status " + request.status)
            }
        }
        request.onerror = function () {
            fail("error")
        }
        reportTimer.request = request
        reportTimer.fail = fail
        reportTimer.restart()
        request.open("POST", "https://" + AppController.getEventService()
                     + "/event.v1.EventService/ConnectionCsatReport")
        request.setRequestHeader("Content-Type", "application/json")
        request.send(body)
    }

    width: 430
    spacing: expanded ? -10 : 0

    Component.onDestruction: life.alive = false

    Behavior on spacing {
        NumberAnimation { duration: 400 }
    }

    populate: Transition {
        NumberAnimation { property: "y"; from: main.height; duration: 200; easing.type: Easing.OutBounce }
    }

    Timer {
        id: reportTimer
        objectName: "reportTimer"

        property var request: null
        property var fail: null

        interval: root.reportTimeout
        repeat: false
        onTriggered: {
            if (typeof fail === "function")
                fail("timed out")
            if (request)
                request.abort()
        }
    }

    Rectangle {
        id: headerBar
        objectName: "headerBar"
        width: root.width
        height: 72
        radius: 6
        color: "#212630"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.1; color: "#212630" }
            GradientStop { position: 1.0; color: "#111317" }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 0

            Item {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignVCenter

                AppIcon {
                    objectName: "appIcon"
                    anchors.fill: parent
                    iconSource: appIcon
                }
            }

            Text {
                id: textRate
                text: qsTr("Rate your connection")
                color: "#FFFFFF"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 700
                wrapMode: Text.WordWrap
                Layout.preferredWidth: implicitWidth
                Layout.leftMargin: 12
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "chevron"
                text: "\uf077"
                font.family: main.fontAwesome
                font.pixelSize: 18
                color: "#EBECED"
                rotation: expanded ? 180 : 0
                Layout.alignment: Qt.AlignVCenter

                Behavior on rotation {
                    NumberAnimation { duration: 200 }
                }
            }
        }

        MouseArea {
            objectName: "headerMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: expanded = !expanded
        }
    }

    Rectangle {
        id: body
        objectName: "body"
        width: root.width
        radius: 6
        color: "#111317"
        gradient: Gradient {
            GradientStop { position: 0.1; color: "#111317" }
            GradientStop { position: 1.0; color: "#191D24" }
        }
        height: !expanded ? 0 : root.commentFieldOpen ? 368 : 283
        opacity: expanded ? 1 : 0
        clip: true

        Behavior on height {
            NumberAnimation { duration: 400; easing.type: Easing.OutBack }
        }
        Behavior on opacity {
            NumberAnimation { duration: 400 }
        }

        MouseArea {
            id: popoverMouseArea
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onClicked: mouse => mouse.accepted = true
            onWheel: wheel => wheel.accepted = true
        }

        Rectangle {
            width: parent.width
            height: 1
            color: "#313741"
            anchors.top: parent.top
        }

        ColumnLayout {
            objectName: "bodyContent"
            anchors.fill: parent
            anchors.topMargin: 24
            spacing: 0
            visible: body.height > 0

            Item {
                Layout.preferredHeight: 10
            }

            ButtonGroup {
                id: evaluationButtonsGroup
                property int selectedButtonIndex: 0
                exclusive: true
            }

            RowLayout {
                id: evaluationButtons
                objectName: "evaluationButtons"
                Layout.preferredHeight: 80
                Layout.fillWidth: true
                Layout.leftMargin: 50
                Layout.rightMargin: 50
                Layout.alignment: Qt.AlignHCenter
                spacing: 16

                Repeater {
                    model: ListModel {
                        ListElement {
                            btnText: qsTr("Bad")
                            imgDefault: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/bad.png"
                            imgHover: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/bad_hover.png"
                            imgSelected: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/bad_selected.png"
                        }
                        ListElement {
                            btnText: qsTr("Regular")
                            imgDefault: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/regular.png"
                            imgHover: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/regular_hover.png"
                            imgSelected: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/regular_selected.png"
                        }
                        ListElement {
                            btnText: qsTr("Great")
                            imgDefault: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/great.png"
                            imgHover: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/great_hover.png"
                            imgSelected: "qrc:/qt/qml/corvane/content/assets/images/popOverCSAT/great_selected.png"
                        }
                    }

                    delegate: ToolButton {
                        id: rateEmojiButton
                        required property int index
                        required property string btnText
                        required property string imgDefault
                        required property string imgHover
                        required property string imgSelected

                        objectName: "rateEmojiButton" + index
                        checkable: true
                        ButtonGroup.group: evaluationButtonsGroup
                        hoverEnabled: true
                        Layout.preferredHeight: 80
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignHCenter

                        onCheckedChanged: {
                            if (checked)
                                evaluationButtonsGroup.selectedButtonIndex = index
                        }

                        background: Rectangle {
                            color: "#212630"
                            radius: 6
                            opacity: rateEmojiButton.pressed ? 0.6
                                     : (rateEmojiButton.checked || rateEmojiButton.hovered) ? 1 : 0

                            Behavior on opacity {
                                NumberAnimation { duration: 50 }
                            }
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        contentItem: ColumnLayout {
                            spacing: 8

                            Image {
                                objectName: "face"
                                sourceSize: Qt.size(40, 40)
                                Layout.alignment: Qt.AlignHCenter
                                Layout.topMargin: 8
                                source: rateEmojiButton.checked ? rateEmojiButton.imgSelected
                                        : rateEmojiButton.hovered ? rateEmojiButton.imgHover
                                                                  : rateEmojiButton.imgDefault
                            }

                            Text {
                                text: rateEmojiButton.btnText
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 500
                                Layout.alignment: Qt.AlignHCenter
                                Layout.bottomMargin: 8
                            }
                        }
                    }
                }
            }

            Item {
                Layout.preferredHeight: 16
            }

            Flickable {
                id: csatTextAreaFlickable
                objectName: "csatTextAreaFlickable"
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                Layout.preferredHeight: root.commentFieldOpen ? 88 : 0
                clip: true

                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                TextArea.flickable: TextArea {
                    id: feedbackText
                    objectName: "feedbackText"
                    textFormat: TextEdit.PlainText
                    wrapMode: TextArea.Wrap
                    verticalAlignment: Text.AlignTop
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 8
                    bottomPadding: 8
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    clip: true

                    background: Rectangle {
                        color: "#0B0C0F"
                        radius: 6
                        border.width: 1
                        border.color: "#313741"
                    }

                    onTextChanged: {
                        if (length <= 200)
                            return
                        const excess = length - 200
                        const end = cursorPosition
                        remove(Math.max(0, end - excess), end)
                    }

                    Text {
                        id: innerPlaceholderText
                        objectName: "innerPlaceholderText"
                        text: qsTr("Help us understand your choice! Tell us your reasons. Your feedback is important!")
                        visible: feedbackText.text === "" && !feedbackText.activeFocus
                        anchors.fill: parent
                        anchors.leftMargin: feedbackText.leftPadding
                        anchors.rightMargin: feedbackText.rightPadding
                        anchors.topMargin: feedbackText.topPadding
                        anchors.bottomMargin: feedbackText.bottomPadding
                        color: "#555C68"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        lineHeight: 24
                        lineHeightMode: Text.FixedHeight
                        wrapMode: feedbackText.wrapMode
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignTop
                        clip: true
                    }
                }
            }

            Text {
                id: letterCount
                objectName: "letterCount"
                text: feedbackText.length + "/200"
                opacity: root.commentFieldOpen ? 1 : 0
                color: "#555C68"
                font.family: "Ubuntu"
                font.pixelSize: 12
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 32
                Layout.topMargin: 4

                Behavior on opacity {
                    NumberAnimation { duration: 200 }
                }
            }

            ToolButton {
                id: addCommentButton
                objectName: "addCommentButton"
                flat: true
                hoverEnabled: true
                Layout.preferredHeight: 32
                Layout.preferredWidth: commentIcon.width + commentText.width + 21
                Layout.leftMargin: 32
                Layout.topMargin: -8

                onClicked: {
                    feedbackText.clear()
                    root.commentFieldOpen = !root.commentFieldOpen
                }

                background: Rectangle {
                    color: "#212630"
                    radius: 6
                    opacity: addCommentButton.pressed ? 0.6 : addCommentButton.hovered ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation { duration: 50 }
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                contentItem: Item {
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 9
                        spacing: 10

                        Text {
                            id: commentIcon
                            text: root.commentFieldOpen ? "\uf1f8" : "\uf067"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: "#878D97"
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Text {
                            id: commentText
                            objectName: "commentText"
                            text: root.commentFieldOpen ? qsTr("Remove comment") : qsTr("Add comment")
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: 600
                            color: "#878D97"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            Item {
                Layout.preferredHeight: 16
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: "#313741"
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 72
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                spacing: 8

                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "checkboxComponent"
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    autoToggle: false
                    checked: false
                    textColor: "#878D97"
                    font.pixelSize: 14
                    onClickedImpl: checkboxComponent.checked = !checkboxComponent.checked

                    Text {
                        objectName: "dontShowAgainLabel"
                        text: qsTr("Don't show again")
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                        anchors.left: parent.right
                        anchors.leftMargin: 8
                        anchors.top: parent.top

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: checkboxComponent.checked = !checkboxComponent.checked
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: closeButton
                    objectName: "closeButton"
                    leftPadding: 14
                    rightPadding: 14
                    Layout.preferredHeight: 32
                    Layout.preferredWidth: closeButtonText.implicitWidth + 40
                    Layout.alignment: Qt.AlignRight
                    onClicked: popOverCSAT.openCSAT = false

                    background: Rectangle {
                        color: "transparent"
                        border.color: "#313741"
                        border.width: 1
                        radius: 6
                        opacity: closeButton.pressed ? 0.6 : 1
                    }

                    contentItem: Text {
                        id: closeButtonText
                        text: qsTr("Close")
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                Button {
                    id: sendButton
                    objectName: "sendButton"
                    leftPadding: 14
                    rightPadding: 14
                    enabled: evaluationButtonsGroup.checkedButton !== null
                    Layout.preferredHeight: 32
                    Layout.preferredWidth: closeButtonText.implicitWidth + 24
                    Layout.alignment: Qt.AlignRight
                    onClicked: root.submit()

                    background: Rectangle {
                        color: sendButton.enabled ? "#F52929" : "#242933"
                        radius: 6
                        opacity: sendButton.pressed ? 0.4 : 1

                        Behavior on opacity {
                            NumberAnimation { duration: 100 }
                        }
                    }

                    contentItem: Text {
                        id: sendButtonText
                        text: qsTr("Submit")
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        color: "#EBECED"
                        opacity: sendButton.enabled ? 1 : 0.4
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
