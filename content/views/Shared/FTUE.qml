import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The first-run tutorial: made by the page area each time the tutorial is
// started, it walks the steps of FTUESteps over the real pages. For each
// step it shows the step's page, finds the step's item by its object name,
// frames it with `markRectangle`, lets the cover darken the rest and keeps
// the step dialog open beside it. The step lives in OnBoardingController,
// so a tutorial put off (or interrupted by a restart) resumes where it was.
// The engine destroys itself when the tutorial ends or is put off.
Item {
    id: topItem

    property var items: ftueSteps.ftueStepsElements
    // Follows the stored step until the engine first moves; from then on
    // the engine sets it and stores every new value.
    property int currentIndex: OnBoardingController.step !== null && OnBoardingController.step !== undefined
                               ? OnBoardingController.step : 0
    property Item currentObject: null
    property int retryDelay: 200
    property string currentScreenUrl: ""
    property var props: ({})
    property bool isChineseLanguageAtStepSevenWithLowResolution: AppController.applicationLanguage === "zh_CN"
                                                                 && currentIndex === 6
                                                                 && main.resizeAspectRatio < 1

    anchors.fill: parent
    z: parent ? parent.z + 1 : 1

    function startTutorial() {
        if (items.length === 0)
            return
        checkAndResetStep()
        currentObject = null
        currentScreenUrl = items[currentIndex].screenUrl
        updateCurrentObject()
        updateTabSelection()
        if (!AppController.proxyRunning)
            AppController.startProxy()
        pagesLoader.navigate(currentScreenUrl, items[currentIndex].pageName, props)
        main.isTutorialRunning = true
        OnBoardingController.isOnboardingInProgress = true
        messageDialog.open()
        currentObject = findChildrenWithRetry(pagesLoader.item, items[currentIndex].object)
        markRectangle.update()
    }

    function move(delta) {
        currentIndex = currentIndex + delta
        checkAndResetStep()
        if (items[currentIndex].screenUrl !== currentScreenUrl) {
            currentScreenUrl = items[currentIndex].screenUrl
            // The set of the step being left: it is chosen anew below.
            pagesLoader.navigate(currentScreenUrl, items[currentIndex].pageName, props)
        }
        OnBoardingController.step = currentIndex
        updateTabSelection()
        currentObject = findChildrenWithRetry(pagesLoader.item, items[currentIndex].object)
    }

    function incrementIndex() {
        move(1)
    }

    function decrementIndex() {
        move(-1)
    }

    function finishTutorial() {
        OnBoardingController.isOnboardingCompleted = true
        currentObject = null
        currentIndex = 0
        main.isTutorialRunning = false
        // Closing destroys the engine once control is back in the event
        // loop, so the steps below still run.
        messageDialog.close()
        OnBoardingController.isOnboardingInProgress = false
        resetScreenUrl()
        if (!AppController.proxyRunning)
            AppController.startProxy()
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        topItem.destroy()
    }

    function finishLater() {
        main.isTutorialRunning = false
        messageDialog.close()
        currentObject = null
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        if (!AppController.proxyRunning)
            AppController.startProxy()
    }

    function checkAndResetStep() {
        if (currentIndex >= items.length) {
            currentIndex = items.length - 1
            OnBoardingController.step = currentIndex
        } else if (currentIndex < 0) {
            currentIndex = 0
            OnBoardingController.step = currentIndex
        }
    }

    function resetScreenUrl() {
        if (items.length === 0)
            return
        currentIndex = 0
        checkAndResetStep()
        currentScreenUrl = items[0].screenUrl
    }

    function updateTabSelection() {
        if (currentIndex >= 4)
            topItem.props = { selectAutomatic: false, selectManual: true, showDisconnectGame: true }
        else
            topItem.props = { selectAutomatic: true, selectManual: false, showDisconnectGame: false }
    }

    function updateCurrentObject() {
        const found = findChildrenWithRetry(pagesLoader.item, items[currentIndex].object)
        if (found) {
            currentObject = found
            markRectangle.update()
        }
    }

    // Depth first, pre-order, over the items' visual children. Every item
    // whose subtree lacks the name tells the game page to show its
    // connected look (it is the page's cue that the tutorial searches it).
    function findChildren(parent, objectName) {
        if (!parent || !parent.children)
            return null
        if (parent.objectName === objectName)
            return parent
        for (let i = 0; i < parent.children.length; ++i) {
            const found = findChildren(parent.children[i], objectName)
            if (found)
                return found
        }
        updateDisconnectValue()
        return null
    }

    // A failed search is repeated once, `retryDelay` ms later: pages can
    // build the step's item a moment after they are shown.
    function findChildrenWithRetry(parent, objectName, retry) {
        if (retry === undefined)
            retry = true
        const found = findChildren(parent, objectName)
        if (!found && retry && !retryTimer.running)
            retryTimer.start()
        return found
    }

    function updateDisconnectValue() {
        main.updateOnBoardingDisableButton(true)
    }

    function placeMark() {
        const page = pagesLoader.item
        if (!page)
            return
        const s = settings.spacing
        let x = 0
        let y = 0
        if (currentObject && currentObject.parent) {
            const p = page.mapFromItem(currentObject.parent, currentObject.x, currentObject.y)
            x = p.x - s / 2
            y = p.y - s / 2
        }
        markRectangle.x = x < 0 ? 0 : x
        markRectangle.y = y < 0 ? 0 : y
        markRectangle.width = currentObject ? currentObject.width + s : 0
        markRectangle.height = currentObject ? currentObject.height + s : 0
    }

    // Each change of the current item places the mark once, when control
    // is back in the event loop; the placement reads the item then.
    onCurrentObjectChanged: {
        if (!currentObject || !currentObject.parent)
            return
        placementTimer.restart()
        settlePlacementTimer.restart()
    }

    Component.onCompleted: startTutorial()

    FTUEEffect {
        id: ftueEffect
        objectName: "ftueEffect"
        targetItem: markRectangle
        visible: main.isTutorialRunning
    }

    FTUESteps {
        id: ftueSteps
    }

    Connections {
        target: topItem

        function onCurrentObjectChanged() {
            markRectangle.update()
        }
    }

    Timer {
        id: retryTimer
        objectName: "retryTimer"
        interval: topItem.retryDelay
        repeat: false
        running: false
        onTriggered: {
            topItem.currentObject = topItem.findChildrenWithRetry(pagesLoader.item,
                                                                   topItem.items[topItem.currentIndex].object, false)
            markRectangle.update()
            running = false
        }
    }

    // A page just shown can still move its items for a moment (rows that
    // fill in as the page takes the tutorial's connected look): the mark
    // is placed once more a little later, so it frames the item where it
    // comes to rest.
    Timer {
        id: settlePlacementTimer
        objectName: "settlePlacementTimer"
        interval: 250
        repeat: false
        onTriggered: topItem.placeMark()
    }

    Timer {
        id: placementTimer
        objectName: "placementTimer"
        interval: 0
        repeat: false
        onTriggered: topItem.placeMark()
    }

    Rectangle {
        id: markRectangle
        objectName: "markRectangle"
        color: "transparent"
        radius: 6
        border.width: 1
        border.color: "#22EBA3"
        z: LayersManager.alertZ
    }

    Dialog {
        id: messageDialog
        objectName: "messageDialog"

        readonly property var step: topItem.items.length > 0 ? topItem.items[topItem.currentIndex] : null
        readonly property int stepCount: topItem.items.length
        readonly property real animationDuration: markRectangle.x !== 0 ? 500 : 0

        width: 326
        x: step && step.position === "left" ? markRectangle.x - width - 10
           : step && step.position === "right" ? markRectangle.x + markRectangle.width + 10
           : markRectangle.x
        y: step && step.position === "top" ? markRectangle.y - height - 10
           : step && step.position === "bottom" ? markRectangle.y + markRectangle.height + 10
           : markRectangle.y
        topPadding: 15
        bottomPadding: 15
        leftPadding: 15
        rightPadding: 15
        contentHeight: columnLayout.height
        closePolicy: Popup.NoAutoClose

        background: Rectangle {
            color: "#161A22"
            radius: 8
            border.width: 1
            border.color: "#212630"
        }

        Behavior on x {
            NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic }
        }
        Behavior on y {
            NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic }
        }
        Behavior on width {
            NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic }
        }
        Behavior on height {
            NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic }
        }

        onOpened: markRectangle.update()
        onClosed: topItem.destroy()

        ColumnLayout {
            id: columnLayout
            objectName: "columnLayout"
            width: parent.width
            spacing: messageDialog.step && messageDialog.step.auxText.length !== 0 ? 10 : 0

            RowLayout {
                Layout.preferredWidth: columnLayout.width

                Label {
                    objectName: "titleLabel"
                    text: messageDialog.step ? messageDialog.step.text : ""
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    color: "#FFFFFF"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 600
                }
            }

            Label {
                objectName: "explanationLabel"
                text: messageDialog.step ? messageDialog.step.auxText : ""
                Layout.preferredWidth: topItem.isChineseLanguageAtStepSevenWithLowResolution ? 240 : 290
                wrapMode: Text.WordWrap
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
            }

            Rectangle {
                color: "transparent"
                Layout.preferredWidth: columnLayout.width
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignHCenter

                RowLayout {
                    id: buttonBar
                    objectName: "buttonBar"
                    anchors.fill: parent
                    spacing: topItem.isChineseLanguageAtStepSevenWithLowResolution || !previousContainer.visible
                             ? 5 : 15

                    Rectangle {
                        id: previousContainer
                        objectName: "previousContainer"
                        property bool isHovered: false
                        visible: topItem.currentIndex > 0
                        color: "transparent"
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 20
                        Layout.alignment: Qt.AlignLeft

                        Text {
                            id: backIcon
                            objectName: "backIcon"
                            anchors.left: parent.left
                            text: "\uf060"
                            color: previousContainer.isHovered ? "#EC4046" : "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(22 * main.resizeAspectRatio, 18)

                            Label {
                                id: labelPrevious
                                objectName: "labelPrevious"
                                anchors.left: parent.right
                                anchors.leftMargin: 5
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Back")
                                color: previousContainer.isHovered ? "#EC4046" : "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                font.weight: Font.Bold
                            }
                        }

                        MouseArea {
                            id: previousContainerMousearea
                            objectName: "previousContainerMousearea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onEntered: previousContainer.isHovered = true
                            onExited: previousContainer.isHovered = false
                            onClicked: topItem.decrementIndex()
                        }
                    }

                    Item {
                        id: stepperRectangle
                        objectName: "stepperRectangle"
                        Layout.preferredWidth: 140
                        Layout.topMargin: -7
                        Layout.alignment: Qt.AlignRight

                        ProgressBar {
                            id: progressStep
                            objectName: "progressStep"
                            width: parent.width
                            anchors.right: parent.right
                            value: messageDialog.stepCount > 0
                                   ? (topItem.currentIndex + 1) / messageDialog.stepCount : 0

                            background: Rectangle {
                                implicitHeight: 5
                                color: "#212630"
                                radius: 3
                            }

                            contentItem: Item {
                                implicitWidth: 200
                                implicitHeight: 4

                                Rectangle {
                                    objectName: "progressFill"
                                    width: progressStep.visualPosition * parent.width
                                    height: parent.height
                                    radius: 2
                                    color: topItem.currentIndex === messageDialog.stepCount - 1 ? "#22EBA3" : "#F52929"
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: nextContainer
                        objectName: "nextContainer"
                        property bool isHovered: false
                        visible: topItem.currentIndex < messageDialog.stepCount - 1
                        color: "transparent"
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 20
                        Layout.rightMargin: 10 * main.resizeAspectRatio
                        Layout.alignment: Qt.AlignRight

                        Label {
                            id: labelNext
                            objectName: "labelNext"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Next")
                            color: nextContainer.isHovered ? "#EC4046" : "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 12
                            font.weight: Font.Bold
                        }

                        Text {
                            id: toolButtonNext
                            objectName: "toolButtonNext"
                            anchors.left: labelNext.right
                            anchors.leftMargin: 5
                            anchors.verticalCenter: labelNext.verticalCenter
                            text: "\uf060"
                            rotation: 180
                            color: nextContainer.isHovered ? "#EC4046" : "#E0E1E2"
                            font.family: main.fontAwesome
                            font.pixelSize: 22 * main.resizeAspectRatio
                        }

                        MouseArea {
                            id: nextContainerMousearea
                            objectName: "nextContainerMousearea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onEntered: nextContainer.isHovered = true
                            onExited: nextContainer.isHovered = false
                            onClicked: topItem.incrementIndex()
                        }
                    }

                    Rectangle {
                        id: concludeContainer
                        objectName: "concludeContainer"
                        property bool isHovered: false
                        visible: topItem.currentIndex === messageDialog.stepCount - 1
                        color: "transparent"
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: 20
                        Layout.rightMargin: 10
                        Layout.alignment: Qt.AlignRight

                        Label {
                            id: labelconclude
                            objectName: "labelconclude"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Conclude")
                            color: concludeContainer.isHovered ? "#EC4046" : "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 12
                            font.weight: Font.Bold
                        }

                        Text {
                            objectName: "concludeArrow"
                            anchors.left: labelconclude.right
                            anchors.leftMargin: 5
                            anchors.verticalCenter: labelconclude.verticalCenter
                            text: "\uf060"
                            rotation: 180
                            color: concludeContainer.isHovered ? "#EC4046" : "#E0E1E2"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(22 * main.resizeAspectRatio, 18)
                        }

                        MouseArea {
                            id: concludeContainerMousearea
                            objectName: "concludeContainerMousearea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onEntered: concludeContainer.isHovered = true
                            onExited: concludeContainer.isHovered = false
                            onClicked: topItem.finishTutorial()
                        }
                    }
                }
            }

            Row {
                objectName: "linkRow"
                spacing: 10
                visible: topItem.currentIndex < messageDialog.stepCount - 1
                Layout.alignment: Qt.AlignLeft

                Label {
                    objectName: "labelSkip"
                    text: qsTr("<u>Skip</u>")
                    color: labelSkipMouseArea.containsMouse ? "#EC4046" : "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 600

                    MouseArea {
                        id: labelSkipMouseArea
                        objectName: "labelSkipMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: topItem.finishTutorial()
                    }
                }

                Label {
                    objectName: "labelFinishLater"
                    text: qsTr("<u>Continue later</u>")
                    color: mouseAreaFinishLater.containsMouse ? "#EC4046" : "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 600

                    MouseArea {
                        id: mouseAreaFinishLater
                        objectName: "mouseAreaFinishLater"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: topItem.finishLater()
                    }
                }
            }
        }
    }
}
