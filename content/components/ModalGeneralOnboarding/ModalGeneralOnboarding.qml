import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import corvane

// The first-run survey the main window shows in place of every page while
// the onboarding state is NotShown: three full-window pages (welcome,
// catalogue, the question with six answers). "Login" stores the answers and
// marks the survey done; "Create account" stores them and opens the web
// sign-up page, leaving the state as it was. Either way the survey closes
// and the login page follows. The answers are sent by the login form after
// the next sign-in, from the JSON text saveSurveyData() stores.
Rectangle {
    id: root

    // The answers as the analytics event's properties, in this order.
    function saveSurveyData() {
        AppController.generalOnboardingSurvey = JSON.stringify({
            lowFPS: lowFPSButton.checked,
            optimizeServerRoutes: optimizeServerRoutesButton.checked,
            slowPerformance: slowPerformanceButton.checked,
            highPing: highPingButton.checked,
            lowestLatency: lowestLatencyButton.checked,
            unstableConnection: unstableConnectionButton.checked
        })
    }

    readonly property real ratio: main.resizeAspectRatio
    readonly property string language: AppController.applicationLanguage
    readonly property bool chinese: language === "zh_CN" || language === "zh_TW"

    anchors.fill: parent
    color: "transparent"
    clip: true

    // The window's value of Main.OnboardingState.SurveyDone.
    readonly property int surveyDone: 1

    // The pages' masks: the window's rounded corners.
    Rectangle {
        id: firstPageMask
        width: firstPageRoot.width
        height: firstPageRoot.height
        radius: main.radiusWindow
        visible: false
    }
    Rectangle {
        id: secondPageMask
        width: secondPageRoot.width
        height: secondPageRoot.height
        radius: main.radiusWindow
        visible: false
    }
    Rectangle {
        id: thirdPageMask
        width: thirdPageRoot.width
        height: thirdPageRoot.height
        radius: main.radiusWindow
        visible: false
    }

    StackLayout {
        id: onboardingStackLayout
        objectName: "onboardingStackLayout"
        anchors.fill: parent
        clip: true
        currentIndex: 0

        Image {
            id: firstPageRoot
            objectName: "firstPageRoot"
            source: "qrc:/qt/qml/corvane/content/assets/images/generalOnboarding/firstPage.png"
            layer.enabled: true
            layer.effect: OpacityMask { maskSource: firstPageMask }

            ComboBoxLocale {
                id: languageComboBox
                objectName: "languageComboBox"
                width: 180
                height: 48
                anchors.left: parent.left
                anchors.leftMargin: 100 * root.ratio
                anchors.top: parent.top
                anchors.topMargin: 60 * root.ratio
                comboboxColor: "#0B0C0F"
            }

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0

                Row {
                    Layout.alignment: Qt.AlignCenter

                    Text {
                        objectName: "headlineYour"
                        text: qsTr("YOUR ")
                        color: "#EBECED"
                        font.family: "Organetto Light Ext"
                        font.weight: 200
                        font.pixelSize: 34 * root.ratio
                    }
                    Text {
                        objectName: "headlineGameplay"
                        text: qsTr("GAMEPLAY")
                        visible: root.language !== "ru_RU" && !root.chinese
                        color: "#EBECED"
                        font.family: "Organetto Bold Ext"
                        font.weight: 200
                        font.pixelSize: 34 * root.ratio
                    }
                    Text {
                        objectName: "headlineExperience"
                        text: qsTr(" EXPERIENCE")
                        visible: root.language !== "ru_RU" && !root.chinese
                        color: "#EBECED"
                        font.family: "Organetto Light Ext"
                        font.weight: 200
                        font.pixelSize: 34 * root.ratio
                    }
                }

                Text {
                    objectName: "headlineOptimized"
                    Layout.alignment: Qt.AlignCenter
                    text: qsTr("OPTIMIZED")
                    color: "#EBECED"
                    font.family: "Organetto-RegularExt"
                    font.weight: 400
                    font.pixelSize: (root.language === "ru_RU" ? 70 : 120) * root.ratio
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56 * root.ratio
                }

                Text {
                    Layout.alignment: Qt.AlignCenter
                    text: qsTr("Our <b>AI-optimized technology</b> ensures a stable connection.")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 400
                    font.pixelSize: 24 * root.ratio
                }
            }

            Image {
                objectName: "logo"
                source: "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"
                width: 158 * root.ratio
                height: 36 * root.ratio
                anchors.left: parent.left
                anchors.leftMargin: 91 * root.ratio
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 83 * root.ratio
            }
        }

        Image {
            id: secondPageRoot
            objectName: "secondPageRoot"
            source: "qrc:/qt/qml/corvane/content/assets/images/generalOnboarding/secondPage.png"
            layer.enabled: true
            layer.effect: OpacityMask { maskSource: secondPageMask }

            ColumnLayout {
                anchors.left: parent.left
                anchors.leftMargin: 91 * root.ratio
                anchors.top: parent.top
                anchors.topMargin: 165.75 * root.ratio
                spacing: 0

                Text {
                    Layout.alignment: Qt.AlignLeft
                    text: qsTr("IT'S TIME TO TAKE YOUR\nCONNECTION TO THE")
                    color: "#EBECED"
                    font.family: "Organetto Light Ext"
                    font.weight: 200
                    font.pixelSize: 36 * root.ratio
                }
                Text {
                    objectName: "headlineNextLevel"
                    Layout.alignment: Qt.AlignLeft
                    text: qsTr("NEXT LEVEL!")
                    visible: !root.chinese
                    color: "#EBECED"
                    font.family: "Organetto Bold Ext"
                    font.weight: 200
                    font.pixelSize: 36 * root.ratio
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56 * root.ratio
                }
                Text {
                    Layout.alignment: Qt.AlignLeft
                    text: qsTr("There are <b>more than 2000 titles</b> for you <br>to play online with <b>quality</b> and<br>connection <b>speed</b>.")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 400
                    font.pixelSize: 24 * root.ratio
                }
            }
        }

        Image {
            id: thirdPageRoot
            objectName: "thirdPageRoot"
            source: "qrc:/qt/qml/corvane/content/assets/images/generalOnboarding/thirdPage.png"
            layer.enabled: true
            layer.effect: OpacityMask { maskSource: thirdPageMask }

            Text {
                objectName: "question"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 165.75 * root.ratio
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("WHY DID YOU PICK US TO LEVEL UP<br> YOUR GAMING <b>EXPERIENCE?</b>")
                color: "#EBECED"
                font.family: "Organetto Light Ext"
                font.weight: 400
                font.pixelSize: 36 * root.ratio
            }

            GridLayout {
                objectName: "answers"
                columns: 3
                rowSpacing: 32 * root.ratio
                columnSpacing: 32 * root.ratio
                width: 1024 * root.ratio
                height: 176 * root.ratio
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 314.5 * root.ratio

                ButtonPickupSelection {
                    id: lowFPSButton
                    objectName: "lowFPSButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Low FPS, laggy gameplay")
                }
                ButtonPickupSelection {
                    id: optimizeServerRoutesButton
                    objectName: "optimizeServerRoutesButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Can't optimize server routes")
                }
                ButtonPickupSelection {
                    id: slowPerformanceButton
                    objectName: "slowPerformanceButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("System slowing down performance")
                }
                ButtonPickupSelection {
                    id: highPingButton
                    objectName: "highPingButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("High ping, slow response")
                }
                ButtonPickupSelection {
                    id: lowestLatencyButton
                    objectName: "lowestLatencyButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Hard to pick lowest latency server")
                }
                ButtonPickupSelection {
                    id: unstableConnectionButton
                    objectName: "unstableConnectionButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Unstable connection or fluctuations")
                }
            }
        }
    }

    RowLayout {
        objectName: "pageIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.ratio
        spacing: 14

        Repeater {
            model: 3

            Button {
                required property int index
                objectName: "pageBar" + index
                Layout.preferredWidth: 62 * root.ratio
                Layout.preferredHeight: 4 * root.ratio
                onClicked: onboardingStackLayout.currentIndex = index

                background: Rectangle {
                    radius: 1
                    color: onboardingStackLayout.currentIndex === index ? "#F52929" : "#EBECED"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    RowLayout {
        objectName: "buttonRow"
        layoutDirection: Qt.RightToLeft
        spacing: 24 * root.ratio
        height: 66 * root.ratio
        anchors.right: parent.right
        anchors.rightMargin: 91 * root.ratio
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.ratio

        Button {
            id: nextPageButton
            objectName: "nextPageButton"
            Layout.fillHeight: true
            Layout.preferredWidth: nextPageButtonText.width + nextPageButtonIcon.width + 42 * root.ratio + 20 * root.ratio
            onClicked: {
                if (onboardingStackLayout.currentIndex < 2) {
                    onboardingStackLayout.currentIndex += 1
                    return
                }
                root.saveSurveyData()
                AppController.generalOnboardingState = root.surveyDone
                modalGeneralOnboarding.active = false
            }

            background: Rectangle {
                radius: 4
                color: "#F52929"
                border.width: 1
                border.color: "#313741"
            }

            contentItem: Item {
                Row {
                    id: nextPageButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 21 * root.ratio
                    spacing: 20 * root.ratio

                    Text {
                        id: nextPageButtonText
                        objectName: "nextPageButtonText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: onboardingStackLayout.currentIndex < 2 ? qsTr("Next") : qsTr("Login")
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 24 * root.ratio
                    }
                    Text {
                        id: nextPageButtonIcon
                        objectName: "nextPageButtonIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        text: onboardingStackLayout.currentIndex < 2 ? "\uf061" : "\uf090"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.weight: 700
                        font.pixelSize: 24 * root.ratio
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Button {
            id: createAccountButton
            objectName: "createAccountButton"
            visible: onboardingStackLayout.currentIndex === 2
            Layout.fillHeight: true
            Layout.preferredWidth: createAccountButtonText.width + createAccountButtonIcon.width + 42 * root.ratio
                                   + 20 * root.ratio
            background: null
            onClicked: {
                root.saveSurveyData()
                AppController.generalOnboardingCreateAccountClicked = true
                AppController.openUrl(LinkGateway.webSiteUrl
                    + "/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=onboarding_register"
                    + "&utm_content=alwayson")
                modalGeneralOnboarding.active = false
            }

            contentItem: Item {
                Row {
                    id: createAccountButtonRowLayout
                    anchors.centerIn: parent
                    spacing: 20 * root.ratio

                    Text {
                        id: createAccountButtonText
                        objectName: "createAccountButtonText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Create account")
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 24 * root.ratio
                    }
                    Text {
                        id: createAccountButtonIcon
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf08e"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.weight: 700
                        font.pixelSize: 24 * root.ratio
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    MouseArea {
        objectName: "dragStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70 * root.ratio
        onClicked: forceActiveFocus()

        DragHandler {
            id: dragMainWindow
            target: null
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    WindowButtons {
        id: actionButtons
        anchors.top: parent.top
        anchors.topMargin: 26 * root.ratio
        anchors.right: parent.right
        anchors.rightMargin: 15
    }
}
