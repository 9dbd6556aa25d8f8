import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel 1.0
import corvane

// The page after the loading screen: recent apps, the banners beside the
// last session, the hardware strip (while monitoring is on and possible),
// the news, the service's figures, the latest games and the help center.
// It holds the system monitor while it exists and is the home page's way
// into the first-run tutorial.
Corvane_Page {
    id: homePage
    objectName: "homePage"

    // The page's apps, newest first, for the latest-games carousel; made with
    // what lies below the fold, since sorting 1,500 apps would delay the
    // page's first frame (null until then).
    property var games: belowFold.item ? belowFold.item.games : null
    property bool isErrorMode: false
    // Whether this page started the monitor: only then does it stop it, so
    // that a stop never ends a monitor someone else (the overlay) holds.
    property bool monitorStarted: false

    function showInitialTutorialModal() {
        if (!main.isTutorialStarted)
            ftueStartModal.active = true
        else
            main.startTutorial()
    }

    function openGeneralSettings() {
        AppController.track("home_hwinfo_gotogeneralsettings")
        pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", null, true)
    }

    // The page's share of the monitor, taken when made and given back when
    // gone; while the window is hidden in the tray nobody sees the figures,
    // so the page gives it back until the window shows again.
    function followMonitor() {
        if (UserActivity.shown && !monitorStarted && SysMonController.enabled) {
            SysMonController.start()
            monitorStarted = true
        } else if (!UserActivity.shown && monitorStarted) {
            SysMonController.stop()
            monitorStarted = false
        }
    }

    Component.onCompleted: {
        featureTour.active = !AppController.discordModalShown
        ispModal.active = ProfileController.ispContractUpdated === true
        followMonitor()
    }

    Component.onDestruction: {
        if (monitorStarted)
            SysMonController.stop()
    }

    // The monitor's figures as the hardware cards show them: each change
    // while someone uses the program, every 5 s once it idles, since each
    // change redraws the whole window; none while it is hidden.
    QtObject {
        id: hardwareFigures
        objectName: "hardwareFigures"

        property int cpuFreq: 0
        property int cpuUsage: 0
        property int gpuFreq: 0
        property int gpuUsage: 0
        property int ramUsage: 0
        property int ramTotal: 0
        property int ramUsed: 0

        function take() {
            cpuFreq = SysMonController.cpuFreq
            cpuUsage = SysMonController.cpuUsage
            gpuFreq = SysMonController.gpuFreq
            gpuUsage = SysMonController.gpuUsage
            ramUsage = SysMonController.ramUsage
            ramTotal = SysMonController.ramTotal
            ramUsed = SysMonController.ramUsed
        }

        Component.onCompleted: take()
    }

    Connections {
        target: SysMonController
        enabled: UserActivity.attended

        function onCpuFreqChanged() { hardwareFigures.take() }
        function onCpuUsageChanged() { hardwareFigures.take() }
        function onGpuFreqChanged() { hardwareFigures.take() }
        function onGpuUsageChanged() { hardwareFigures.take() }
        function onRamUsageChanged() { hardwareFigures.take() }
        function onRamTotalChanged() { hardwareFigures.take() }
        function onRamUsedChanged() { hardwareFigures.take() }
    }

    Connections {
        target: UserActivity

        function onAttendedChanged() { hardwareFigures.take() }
        function onShownChanged() { homePage.followMonitor() }
    }

    Timer {
        objectName: "idleFiguresTimer"
        interval: 5000
        repeat: true
        running: !UserActivity.attended && UserActivity.shown
        onTriggered: hardwareFigures.take()
    }

    // The partner offer is decided once, when the page is made; its dialog
    // is built only when there is one to show.
    Loader {
        id: ispModal
        objectName: "ispModalLoader"
        active: false
        sourceComponent: ISPModal {
            objectName: "ispModal"
            parent: homePage
            controller: ProfileController
        }
    }

    // The feature tour is made only for a user who has not dismissed it; once
    // made it stays for the page's life, as it closes itself.
    Loader {
        id: featureTour
        objectName: "featureTourLoader"
        active: false
        sourceComponent: DiscordModal {
            parent: homePage
        }
    }

    Loader {
        id: ftueStartModal
        objectName: "ftueStartModal"
        active: false
        visible: active
        sourceComponent: FTUEStartModal {}
    }

    content: ColumnLayout {
        id: containerRoot
        width: parent.width
        spacing: 0

        RecentApps {
            id: recentAppsBar
            Layout.preferredWidth: containerRoot.width
            Layout.topMargin: 36
            isErrorMode: false
        }

        RowLayout {
            objectName: "bannerRow"
            spacing: 24
            Layout.fillWidth: true
            Layout.preferredHeight: resizeAspectRatio < 1 ? 290 : 350
            Layout.topMargin: resizeAspectRatio < 1 ? 24 : 0
            Layout.bottomMargin: resizeAspectRatio < 1 ? 0 : 34

            BannerCarousel {
                id: bannerCarousel
                objectName: "bannerCarousel"
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.alignment: Qt.AlignVCenter
                isErrorMode: false
            }

            LastSessionData {
                id: lastSessionCard
                objectName: "lastSessionCard"
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.alignment: Qt.AlignVCenter
                isErrorMode: false
            }
        }

        // What lies below the fold is started once the window has drawn the
        // page and built in the frames after, so that a visit shows the page
        // without waiting for it.
        Loader {
            id: belowFold
            objectName: "belowFold"
            asynchronous: true
            active: false
            Layout.preferredWidth: containerRoot.width
            Layout.preferredHeight: item ? item.implicitHeight : 0

            function start() {
                active = true
            }

            // Started from the event loop, not inside the frame's signal:
            // where the window draws on this thread, a handler runs within
            // the frame that shows the page.
            Connections {
                target: belowFold.Window.window
                enabled: !belowFold.active
                function onFrameSwapped() {
                    Qt.callLater(belowFold.start)
                }
            }

            sourceComponent: ColumnLayout {
                readonly property alias games: appsModel

                spacing: 0

                AppsModel {
                    id: appsModel
                    sortRole: AppsModel.CreatedAt
                    sortAscending: false
                }

                ColumnLayout {
                    id: yourComputer
                    objectName: "yourComputer"
                    visible: SysMonController.enabled && SysMonController.available
                    Layout.preferredWidth: containerRoot.width
                    Layout.preferredHeight: 250
                    Layout.bottomMargin: 40

                    RowLayout {
                        Layout.bottomMargin: 30

                        Text {
                            text: qsTr("Hardware Information")
                            color: "#E0E1E2"
                            font.family: "Ubuntu"
                            font.styleName: "Bold"
                            font.weight: 600
                            font.pixelSize: 24
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Text {
                            id: settingsLink
                            objectName: "settingsLink"
                            text: qsTr("Go to General Settings")
                            color: "#878D97"
                            font.pixelSize: 14
                            font.weight: 600
                            Layout.alignment: Qt.AlignVCenter
                            Layout.rightMargin: 50

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: homePage.openGeneralSettings()
                            }

                            Text {
                                objectName: "settingsChevron"
                                anchors.left: parent.right
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: "\uf054"
                                color: "#EBECED"
                                font.family: main.fontAwesome
                                font.pixelSize: Math.max(16 * resizeAspectRatio, 12)

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: homePage.openGeneralSettings()
                                }
                            }
                        }
                    }

                    Flickable {
                        id: flickableHardwareInfo
                        objectName: "flickableHardwareInfo"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 400
                        boundsBehavior: Flickable.StopAtBounds
                        flickableDirection: Flickable.HorizontalFlick
                        contentWidth: rowLayout.width
                        contentHeight: rowLayout.height
                        interactive: false
                        ScrollBar.horizontal: ScrollBar {
                            policy: ScrollBar.AlwaysOff
                        }

                        RowLayout {
                            id: rowLayout
                            spacing: 2

                            HardwareInfoCard {
                                id: cpuInfoCard
                                objectName: "cpuInfoCard"
                                hardwareName: SysMonController.cpuName
                                hardwareFrequency: String(hardwareFigures.cpuFreq)
                                hardwareUsage: hardwareFigures.cpuUsage
                                hardwareType: "CPU"
                                Layout.preferredHeight: 400
                                Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                            }

                            HardwareInfoCard {
                                id: gpuInfoCard
                                objectName: "gpuInfoCard"
                                hardwareName: SysMonController.gpuName
                                hardwareFrequency: String(hardwareFigures.gpuFreq)
                                hardwareUsage: hardwareFigures.gpuUsage
                                hardwareType: "GPU"
                                Layout.preferredHeight: 400
                                Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                            }

                            RAMInfoCard {
                                id: ramInfoCard
                                objectName: "ramInfoCard"
                                hardwareName: SysMonController.ramName
                                hardwareUsage: hardwareFigures.ramUsage
                                hardwareTotal: hardwareFigures.ramTotal
                                hardwareUsed: hardwareFigures.ramUsed
                                Layout.preferredHeight: 400
                                Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                                Layout.rightMargin: 5
                            }
                        }

                        Error {
                            objectName: "hardwareError"
                            width: flickableHardwareInfo.width
                            height: flickableHardwareInfo.height
                            visible: homePage.isErrorMode
                        }
                    }
                }

                News {
                    id: newsSection
                    objectName: "newsSection"
                    Layout.fillWidth: true
                    Layout.preferredHeight: resizeAspectRatio < 1 ? 330 : 420
                    isErrorMode: false
                }

                AboutCorvane {
                    objectName: "aboutCorvane"
                    Layout.preferredHeight: 270
                    Layout.preferredWidth: containerRoot.width
                    Layout.topMargin: 30
                    Layout.bottomMargin: 20
                    isErrorMode: false
                }

                DynamicCarousel {
                    objectName: "latestGames"
                    Layout.preferredHeight: 190
                    Layout.fillWidth: true
                    Layout.rightMargin: 5
                    Layout.bottomMargin: 5
                    listViewModel: homePage.games
                    itemDelegateWidth: 285
                    itemDelegateHeight: 95
                    carouselTitle: qsTr("Latest added games")
                    carouselType: "latestAdded"
                    isErrorMode: false
                }

                HelpCenter {
                    objectName: "helpCenter"
                    isErrorMode: false
                }
            }
        }
    }
}
