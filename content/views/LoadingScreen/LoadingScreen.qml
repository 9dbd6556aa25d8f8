import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Window
import QtQuick.Layouts
import corvane
import "../Shared"
import "../../components/WindowButtons"

// The full-window screen shown while the network map is built: the turning
// ring with the measured share and the controller's status, the progress
// bar and the continents, greyed as a run leaves them out. The sign-in
// instance (`isLogin`) finishes the sign-in when the first run completes;
// the main window's overlay instance only shows later runs. Every pointer
// input but the window buttons is swallowed while it shows.
Rectangle {
    id: loadingScreen
    objectName: "loadingScreen"

    property bool isLogin: false
    property var defaultContinents: [
        { bit: 1, label: qsTr("North America"), active: true },
        { bit: 2, label: qsTr("South America"), active: true },
        { bit: 4, label: qsTr("Europe"), active: true },
        { bit: 8, label: qsTr("Asia"), active: true },
        { bit: 16, label: qsTr("Africa"), active: true },
        { bit: 32, label: qsTr("Oceania"), active: true }
    ]

    readonly property bool hasNetworkMap: typeof NetworkMapController !== "undefined" && NetworkMapController !== null
    readonly property bool hasMultiInternet: typeof MultiInternetController !== "undefined"
                                             && MultiInternetController !== null

    function enabledInterfaces() {
        return hasMultiInternet ? MultiInternetController.getEnabledInterfaces() : []
    }

    width: main.width
    height: main.height
    color: "#0B0C0F"
    border.color: "#212630"
    border.width: 1
    radius: main.radiusWindow

    onVisibleChanged: {
        if (visible)
            loaderMultiInternetAdapters.multiInternetInterfaces = enabledInterfaces()
    }

    MouseArea {
        id: topStrip
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
        onClicked: topStrip.forceActiveFocus()
        onReleased: dragMainWindow.enabled = true

        DragHandler {
            id: dragMainWindow
            target: null
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    Image {
        id: bgLoadingImage
        source: "qrc:/qt/qml/corvane/content/assets/images/loading-bday.png"
        fillMode: Image.PreserveAspectFit
        x: 0
        y: 0
        height: loadingScreen.height
        width: height * 16 / 9

        ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: resizeAspectRatio < 1 ? 35 : 127
            spacing: 0

            RowLayout {
                id: headerLogoRow
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                Layout.alignment: Qt.AlignHCenter
                spacing: 0

                Image {
                    id: corvaneLogo
                    source: "../../assets/images/logo-corvane.png"
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: 32
                }
            }

            MenuSeparatorCustom {
                objectName: "separator"
                Layout.fillWidth: true
            }

            Label {
                objectName: "title"
                text: qsTr("Analyzing routes")
                color: "#fefef6"
                font.pixelSize: 30
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: resizeAspectRatio < 1 ? 21 : 120
            }

            Rectangle {
                color: "transparent"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Image {
                    id: loadingLogo
                    objectName: "loadingLogo"
                    source: "../../assets/images/red-loader.png"
                    anchors.centerIn: parent
                    smooth: true
                    transformOrigin: Item.Center

                    RotationAnimation on rotation {
                        id: rotationAnimation
                        from: 0
                        to: 360
                        duration: 4500
                        loops: Animation.Infinite
                        direction: RotationAnimation.Numerical
                        running: loadingScreen.visible && UserActivity.shown
                    }
                }

                ColumnLayout {
                    anchors.horizontalCenter: loadingLogo.horizontalCenter
                    anchors.verticalCenter: loadingLogo.verticalCenter
                    spacing: 0

                    Label {
                        id: percentageLabel
                        objectName: "percentageLabel"
                        property int percentage: loadingScreen.hasNetworkMap ? NetworkMapController.progress : 0
                        text: percentage + "%"
                        color: "#EC4046"
                        font.pixelSize: 44
                        font.weight: 600
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                    }

                    Connections {
                        target: loadingScreen.hasNetworkMap ? NetworkMapController : null

                        function onNetworkMapCompleted(success) {
                            if (!loadingScreen.isLogin)
                                return
                            if (GeneralSettingsController.activateWhenStart)
                                AppController.startProxy()
                            main.isLogged = true
                            if (OnBoardingController.firstOnboardingCarouselUsage)
                                OnBoardingController.firstOnboardingCarouselUsage = false
                            main.isNetworkmapFinished = true
                            pagesLoader.navigate("views/HomePage/HomePage.qml", "HomePage")
                            LoginController.mainScreenShown()
                            main.isSidebarNavbarVisible = true
                            loadingScreen.isLogin = false
                            if (main.visibility === Window.Minimized)
                                timerSystemTrayNotification.start()
                        }

                        function onContinentDefined(continent) {
                            if (!GeneralSettingsController.smartOptimization)
                                return
                            for (const record of loadingScreen.defaultContinents) {
                                if ((record.bit & continent) === 0)
                                    record.active = false
                            }
                            continentsRepeater.model = loadingScreen.defaultContinents
                        }
                    }

                    Label {
                        objectName: "statusLabel"
                        text: loadingScreen.hasNetworkMap ? NetworkMapController.status : ""
                        color: "#F5F5F6"
                        font.pixelSize: 14
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter | Qt.AlignBottom
                    }
                }
            }

            Loader {
                id: loaderMultiInternetAdapters
                objectName: "loaderMultiInternetAdapters"
                property var multiInternetInterfaces: loadingScreen.enabledInterfaces()
                active: multiInternetInterfaces.length > 0 && loadingScreen.hasMultiInternet
                        && MultiInternetController.enableMultiInternet === true
                visible: active
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 35

                sourceComponent: RowLayout {
                    spacing: 24

                    Repeater {
                        model: loaderMultiInternetAdapters.multiInternetInterfaces

                        Label {
                            required property int index
                            required property var modelData
                            text: modelData
                            color: "#EBECED"
                            font.pixelSize: 14
                            font.weight: 600

                            Rectangle {
                                objectName: "interfaceSeparator"
                                width: 1
                                height: 22
                                color: "#242933"
                                anchors.left: parent.right
                                anchors.leftMargin: 12
                                anchors.top: parent.top
                                visible: index !== loaderMultiInternetAdapters.multiInternetInterfaces.length - 1
                            }
                        }
                    }
                }
            }

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                from: 0
                to: 100
                value: loadingScreen.hasNetworkMap ? NetworkMapController.progress + 1 : 0
                Layout.preferredWidth: 800
                Layout.preferredHeight: 12
                Layout.alignment: Qt.AlignHCenter

                Behavior on value {
                    NumberAnimation { duration: 100 }
                }

                background: Rectangle {
                    implicitWidth: 200
                    implicitHeight: 4
                    color: "#313741"
                    radius: 6
                }

                contentItem: Item {
                    Rectangle {
                        id: progressFill
                        objectName: "progressFill"
                        implicitHeight: progressBar.height
                        height: progressBar.height
                        width: progressBar.visualPosition * progressBar.width
                        radius: 6
                        color: "#EC4046"

                        Rectangle {
                            width: 10
                            height: parent.height * 0.8
                            radius: 50
                            color: "#EBECED"
                            anchors.right: parent.right
                            anchors.rightMargin: 3
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            RowLayout {
                spacing: 47
                Layout.topMargin: 29
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    id: continentsRepeater
                    objectName: "continentsRepeater"
                    model: loadingScreen.defaultContinents

                    Label {
                        required property var modelData
                        objectName: "continent_" + modelData.bit
                        text: modelData.label
                        color: modelData.active ? "#EBECED" : "#878D97"
                        font.pixelSize: 14
                        font.weight: 500

                        Rectangle {
                            objectName: "continentDot"
                            width: 14
                            height: 14
                            radius: 14
                            color: modelData.active ? "#EC4046" : "#313741"
                            anchors.right: parent.left
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            Timer {
                id: timerSystemTrayNotification
                objectName: "timerSystemTrayNotification"
                interval: 5000
                repeat: false
                onTriggered: {
                    const count = main.notificationsLength
                    if (count <= 0)
                        return
                    const word = count > 1 ? qsTr("messages") : qsTr("message")
                    tray.showMessage(qsTr("There is a new message for you"), qsTr("%1 new %2").arg(count).arg(word))
                }
            }
        }
    }

    MouseArea {
        id: blockerMouseArea
        objectName: "blockerMouseArea"
        anchors.fill: parent
        visible: loadingScreen.visible
        enabled: loadingScreen.visible
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        propagateComposedEvents: false
        onClicked: mouse => mouse.accepted = true
        onWheel: wheel => wheel.accepted = true
    }

    WindowButtons {
        id: actionButtons
        anchors.top: parent.top
        anchors.topMargin: 26 * resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 15
        z: LayersManager.appBorderZ
    }
}
