import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The feature tour over the home page: a hero picture, a greeting and six
// features as tiles whose description shows below the strip. It opens
// until the user has dismissed it once ("Close" or "See tutorial"; the
// flag is kept in the settings store); "See tutorial" then starts the
// first-run tutorial.
Dialog {
    id: discordModal

    property bool showDiscordModal: !AppController.discordModalShown
    property int selectedIndex: 0

    width: 633
    implicitHeight: content.implicitHeight + heroContainer.height
    modal: true
    visible: showDiscordModal
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: main.radiusWindow
    }

    Component.onCompleted: {
        if (showDiscordModal)
            AppController.track("discord_onboarding_modal_shown")
    }

    padding: 0

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    // The whole surface, clipped to the dialog: the picture, the greeting,
    // the tiles, the description and the buttons.
    Item {
        id: surface
        anchors.fill: parent
        clip: true

        Item {
            id: heroContainer
            width: parent.width
            height: 180
            anchors.top: parent.top
            clip: true

            Image {
                id: heroBG
                objectName: "heroBG"
                source: "qrc:/qt/qml/corvane/content/assets/images/discord/hero-discord.png"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                antialiasing: true
                layer.enabled: true
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }

                Rectangle {
                    id: mask
                    anchors.fill: parent
                    radius: 6
                    visible: false
                    layer.enabled: true
                    layer.smooth: true
                }
            }
        }

        Rectangle {
            id: topRadiusCover
            color: "#111317"
            width: parent.width
            height: 10
            anchors.top: heroContainer.bottom
            anchors.topMargin: -5
        }

        Rectangle {
            id: rectContent
            color: "#111317"
            radius: 8
            anchors.top: heroContainer.bottom
            anchors.topMargin: -5
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            ColumnLayout {
                id: content
                anchors.fill: parent
                spacing: 0

                Text {
                    id: textHero
                    objectName: "textHero"
                    text: qsTr("Ready to boost your experience?")
                    color: "#EBECED"
                    font.pixelSize: 16
                    font.weight: 600
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.topMargin: 24
                    Layout.bottomMargin: 8
                }

                Text {
                    text: qsTr("You're here thanks to our official partnership with Discord. With Corvane you have:")
                    color: "#878D97"
                    font.pixelSize: 14
                    font.weight: 400
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                }

                ListModel {
                    id: featuresModel

                    ListElement {
                        icon: "\uf8dd"
                        title: qsTr("AI Route Optimization")
                        description: qsTr("Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.")
                        baseStartColor: "#22252B"; baseEndColor: "#111317"
                        hoverStartColor: "#31191E"; hoverEndColor: "#111317"
                        selectedStartColor: "#31191E"; selectedEndColor: "#111317"
                        borderHoverColor: "#8F2D32"; borderBaseColor: "#555960"
                        eventPropName: "ai_routes"
                    }
                    ListElement {
                        icon: "\ue007"
                        useCustomFont: true
                        title: qsTr("Community Servers")
                        description: qsTr("Play on community-created private servers, using optimized routes between you and the game server.")
                        baseStartColor: "#22252B"; baseEndColor: "#111317"
                        hoverStartColor: "#31191E"; hoverEndColor: "#111317"
                        selectedStartColor: "#31191E"; selectedEndColor: "#111317"
                        borderHoverColor: "#8F2D32"; borderBaseColor: "#555960"
                        eventPropName: "community_servers"
                    }
                    ListElement {
                        icon: "\ue0fe"
                        title: qsTr("FPS\nBoost")
                        description: qsTr("With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.")
                        baseStartColor: "#22252B"; baseEndColor: "#111317"
                        hoverStartColor: "#13332C"; hoverEndColor: "#111317"
                        selectedStartColor: "#13332C"; selectedEndColor: "#111317"
                        borderHoverColor: "#1B8F67"; borderBaseColor: "#555960"
                        eventPropName: "fps_boost"
                    }
                    ListElement {
                        icon: "\uf8da"
                        title: qsTr("Network Analyzer")
                        description: qsTr("Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.")
                        baseStartColor: "#22252B"; baseEndColor: "#111317"
                        hoverStartColor: "#251537"; hoverEndColor: "#111317"
                        selectedStartColor: "#251537"; selectedEndColor: "#111317"
                        borderHoverColor: "#621C91"; borderBaseColor: "#555960"
                        eventPropName: "network_analyzer"
                    }
                    ListElement {
                        icon: "\ue685"
                        title: qsTr("Multi Internet")
                        description: qsTr("Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!")
                        baseStartColor: "#22252B"; baseEndColor: "#111317"
                        hoverStartColor: "#251537"; hoverEndColor: "#111317"
                        selectedStartColor: "#251537"; selectedEndColor: "#111317"
                        borderHoverColor: "#621C91"; borderBaseColor: "#555960"
                        eventPropName: "multi_internet"
                    }
                    ListElement {
                        icon: "\uf883"
                        title: qsTr("Traffic Shaper")
                        description: qsTr("Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.")
                        baseStartColor: "#22252B"; baseEndColor: "#111317"
                        hoverStartColor: "#251537"; hoverEndColor: "#111317"
                        selectedStartColor: "#251537"; selectedEndColor: "#111317"
                        borderHoverColor: "#621C91"; borderBaseColor: "#555960"
                        eventPropName: "traffic_shaper"
                    }
                }

                ListView {
                    id: iconList
                    objectName: "iconList"
                    model: featuresModel
                    orientation: ListView.Horizontal
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    currentIndex: discordModal.selectedIndex
                    highlightFollowsCurrentItem: true
                    highlightMoveDuration: 200
                    implicitHeight: contentItem.childrenRect.height
                    Layout.preferredWidth: featuresModel.count * 74 + (featuresModel.count - 1) * spacing
                    Layout.alignment: Qt.AlignCenter
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12

                    delegate: Item {
                        id: tile

                        required property int index
                        required property var model
                        readonly property bool hovered: iconMousearea.containsMouse
                        readonly property bool selected: index === discordModal.selectedIndex
                        property color gradStart: hovered ? model.hoverStartColor
                                                  : selected ? model.selectedStartColor : model.baseStartColor
                        property color gradEnd: hovered ? model.hoverEndColor
                                                : selected ? model.selectedEndColor : model.baseEndColor

                        objectName: "tile" + index
                        width: 74
                        implicitHeight: iconColumn.implicitHeight

                        Column {
                            id: iconColumn
                            spacing: 12
                            anchors.horizontalCenter: parent.horizontalCenter

                            Rectangle {
                                id: iconRect
                                objectName: "iconRect"
                                width: 36
                                height: 36
                                radius: 6
                                anchors.horizontalCenter: parent.horizontalCenter
                                color: "transparent"
                                border.width: 1
                                border.color: tile.hovered || tile.selected ? tile.model.borderHoverColor
                                                                           : tile.model.borderBaseColor
                                gradient: Gradient {
                                    GradientStop { position: 0; color: tile.gradStart }
                                    GradientStop { position: 1; color: tile.gradEnd }
                                }

                                Text {
                                    objectName: "glyph"
                                    anchors.centerIn: parent
                                    text: tile.model.icon
                                    font.family: tile.model.useCustomFont ? main.fontAwesomeCustomCorvane
                                                                          : main.fontAwesome
                                    font.pixelSize: 14
                                    color: tile.hovered || tile.selected ? "#EBECED" : "#878D97"
                                }

                                MouseArea {
                                    id: iconMousearea
                                    objectName: "iconMousearea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        discordModal.selectedIndex = tile.index
                                        AppController.track("discord_onboarding_icon_click",
                                                            { icon: tile.model.eventPropName })
                                    }
                                }
                            }

                            Text {
                                objectName: "tileTitle"
                                text: tile.model.title
                                width: iconRect.width + 20
                                wrapMode: Text.WordWrap
                                maximumLineCount: 3
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: 10
                                font.weight: 600
                                color: tile.selected ? "#EBECED" : "#878D97"
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "descriptionBox"
                    color: "#191D24"
                    radius: 4
                    implicitHeight: textDescription.height + 32
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 24

                    Text {
                        id: textDescription
                        objectName: "textDescription"
                        text: featuresModel.get(discordModal.selectedIndex).description
                        color: "#878D97"
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                RowLayout {
                    id: actionButtonsRow
                    Layout.preferredHeight: 76
                    Layout.fillWidth: true

                    Item { Layout.fillWidth: true }

                    Button {
                        id: cancelButton
                        objectName: "cancelButton"
                        leftPadding: 14
                        rightPadding: 14
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: cancelButtonText.width + 28
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.alignment: Qt.AlignVCenter

                        contentItem: Text {
                            id: cancelButtonText
                            objectName: "cancelButtonText"
                            text: qsTr("Close")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 600
                            color: "#878D97"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }

                        background: Rectangle {
                            radius: 6
                            color: cancelButton.hovered ? "#191D24" : "transparent"
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        onClicked: {
                            discordModal.close()
                            AppController.discordModalShown = true
                            AppController.track("discord_onboarding_close")
                        }
                    }

                    Button {
                        id: seeTutorial
                        objectName: "seeTutorial"
                        Layout.preferredHeight: 44
                        Layout.preferredWidth: seeTutorialText.width + 28
                        Layout.rightMargin: 24
                        Layout.alignment: Qt.AlignVCenter

                        background: Rectangle {
                            radius: 4
                            color: seeTutorial.hovered ? "#EC4046" : "#F52929"

                            Text {
                                id: seeTutorialText
                                objectName: "seeTutorialText"
                                anchors.centerIn: parent
                                text: qsTr("See tutorial")
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 600
                                color: "#EBECED"
                                width: contentWidth
                            }
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        onClicked: {
                            discordModal.close()
                            AppController.discordModalShown = true
                            AppController.track("discord_onboarding_see_tutorial")
                            main.overlay = false
                            main.startTutorial()
                        }
                    }
                }
            }
        }
    }
}
