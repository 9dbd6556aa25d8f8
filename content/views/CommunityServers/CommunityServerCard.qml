import QtQuick
import QtQuick.Controls.Basic
import CommunityServersModel 1.0
import corvane

// One community server on the community servers page: its picture with the
// favourite heart, name and status, game, provider and web site, and the
// way into its app's game page ("Optimize server", or "Configure" once it is
// the app's optimized server). An optimized server glows green.
Item {
    id: card
    objectName: "serverCard"

    required property var model
    required property int index
    required property var serversModel

    readonly property string defaultPicture: "qrc:/qt/qml/corvane/content/assets/images/communityServers/default_server.png"
    readonly property string productLogo: "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"

    // Pictures come only from the service's secure host or the module's
    // resources; anything else is treated as a picture that failed to load.
    function pictureSource(url, fallback) {
        const text = url ? String(url) : ""
        return text.startsWith("https://") || text.startsWith("qrc:/") ? text : fallback
    }

    function openGamePage(buttonStatus) {
        AppController.trackApp("click_cs_optimize_game", model.appId, {
            server_name: model.name,
            server_id: model.id,
            button_status: buttonStatus
        })
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
            appId: model.appId,
            gameName: model.appName,
            gameIcon: model.appIcon,
            category: model.appCategory,
            communityServerId: model.id
        })
    }

    width: 300
    height: 374

    // A picture that failed is replaced by the default until the card is
    // to show another one: a search refills the cards in view with other
    // rows, and a view hands cards that scroll out to the rows coming in.
    Component.onCompleted: {
        imgCard.source = imgCard.wanted
        providerLogo.source = providerLogo.wanted
    }

    Rectangle {
        id: blurredBorder
        objectName: "blurredBorder"
        width: card.model.optimized ? card.width + 1 : 0
        height: card.model.optimized ? card.height + 1 : 0
        visible: card.model.optimized
        color: "#22EBA3"
        radius: 8
    }

    // The blur is a tree of a dozen offscreen passes; only the card of an
    // optimized server has one, so that cards made while typing a search
    // do not build it for nothing.
    Loader {
        id: blurBorderEffectLoader
        anchors.fill: blurredBorder
        active: blurredBorder.visible
        sourceComponent: BlurredCopy {
            id: blurBorderEffect
            objectName: "blurBorderEffect"
            source: blurredBorder
            transparentBorder: true
            blurEnabled: true
            blur: 1
            blurMax: 14
        }
    }

    Rectangle {
        id: content
        objectName: "content"
        anchors.fill: parent
        color: "#111317"
        radius: 8
        border.width: blurredBorder.visible ? 1 : 0
        border.color: blurredBorder.visible ? "#22EBA3" : "transparent"

        // Top down: the picture, the name and game 24 below it; bottom up:
        // the action 40 high, the provider and web site 24 above it.
        Item {
            id: textContainer
            anchors.fill: parent
            anchors.margins: 24

            Image {
                id: imgCard
                objectName: "imgCard"
                readonly property string wanted: card.pictureSource(card.model.image, card.defaultPicture)
                sourceSize: Qt.size(277, 144)
                fillMode: Image.PreserveAspectCrop
                clip: true
                width: Math.min(parent.width, 277)
                height: Math.min(implicitHeight, 144)
                anchors.horizontalCenter: parent.horizontalCenter

                onWantedChanged: source = wanted
                onStatusChanged: {
                    if (status === Image.Error)
                        source = card.defaultPicture
                }

                Rectangle {
                    id: gradientOverlay
                    anchors.fill: parent
                    opacity: 0.8
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0) }
                        GradientStop { position: 1; color: "#000000" }
                    }
                }

                // The rounded corners: a frame in the card's colour over
                // the picture's corners. A mask would render every card's
                // picture offscreen again on each search key.
                Rectangle {
                    objectName: "pictureCorners"
                    anchors.fill: parent
                    anchors.margins: -4
                    radius: 8
                    color: "transparent"
                    border.width: 4
                    border.color: content.color
                }

                Text {
                    id: favoritesIcon
                    objectName: "favoritesIcon"
                    text: "\uf004"
                    font.pixelSize: 20
                    font.family: card.model.favorite ? main.fontAwesome : main.fontAwesomeClassicRegular
                    color: card.model.favorite ? "#F52929" : "#878D97"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: 10
                    anchors.topMargin: 8

                    MouseArea {
                        id: favoritesIconMouseArea
                        objectName: "favoritesIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            const row = card.serversModel.index(card.index, 0)
                            const marked = card.serversModel.data(row, CommunityServersModel.Favorite)
                            card.serversModel.setData(row, !marked, CommunityServersModel.Favorite)
                        }
                    }
                }
            }

            Column {
                spacing: 8
                width: parent.width
                anchors.top: imgCard.bottom
                anchors.topMargin: 24

                // The name, cut short before the status on its right.
                Item {
                    width: parent.width
                    height: Math.max(titleText.height, statusTag.height)

                    Text {
                        id: titleText
                        objectName: "titleText"
                        text: card.model.name
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.bold: true
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                        anchors.left: parent.left
                        anchors.right: statusTag.left
                        anchors.rightMargin: 5
                        y: Math.ceil((parent.height - height) / 2)

                        readonly property bool isLong: text.length > 25

                        MouseArea {
                            id: titleTextMouseArea
                            objectName: "titleTextMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: titleText.isLong ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onContainsMouseChanged: if (containsMouse) titleToolTipLoader.active = true
                        }

                        // Made at the first hover: a search makes and lays
                        // out cards on every key, and a hidden popup is
                        // laid out all the same.
                        Loader {
                            id: titleToolTipLoader
                            active: false
                            sourceComponent: CorvaneToolTip {
                                objectName: "titleToolTip"
                                parent: titleText
                                title: Scripts.escapeText(titleText.text)
                                visible: titleTextMouseArea.containsMouse && titleText.isLong
                            }
                        }
                    }

                    StatusTag {
                        id: statusTag
                        objectName: "statusTag"
                        status: card.model.optimized ? "optimized" : card.model.online ? "available" : "unavailable"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Text {
                    id: gameName
                    objectName: "gameName"
                    text: card.model.gameName
                    textFormat: Text.PlainText
                    color: "#878D97"
                    font.pixelSize: 14

                    Text {
                        id: moreInfoIcon
                        objectName: "moreInfoIcon"
                        visible: false
                        text: "\uf05a"
                        color: "#313741"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        anchors.left: parent.right
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter

                        MouseArea {
                            id: mouseAreaMoreInfoButton
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onContainsMouseChanged: if (containsMouse) moreInfoToolTipLoader.active = true
                        }

                        Loader {
                            id: moreInfoToolTipLoader
                            active: false
                            sourceComponent: CorvaneToolTip {
                                parent: moreInfoIcon
                                title: Scripts.escapeText(card.model.gameDescription)
                                visible: mouseAreaMoreInfoButton.containsMouse
                            }
                        }
                    }
                }
            }

            Row {
                spacing: 8
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 64

                Image {
                    id: providerLogo
                    objectName: "providerLogo"
                    anchors.verticalCenter: parent.verticalCenter
                    height: 16
                    sourceSize.height: 16
                    fillMode: Image.PreserveAspectFit
                    readonly property string wanted: card.pictureSource(card.model.providerImage, card.productLogo)

                    onWantedChanged: source = wanted
                    onStatusChanged: {
                        if (status === Image.Error)
                            source = card.productLogo
                    }
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 14
                    color: "#242933"
                }

                AbstractButton {
                    id: websiteButton
                    objectName: "websiteButton"
                    anchors.verticalCenter: parent.verticalCenter
                    height: 18
                    width: websiteButtonText.width + icon.width + 16
                    padding: 0

                    // Only web addresses leave the program, through the
                    // application's checked opener.
                    onClicked: AppController.openUrl(card.model.website)

                    // The 16 pixels beyond the label: 6 more between its
                    // two parts, the rest on either side.
                    contentItem: Row {
                        leftPadding: 6
                        spacing: 10

                        Text {
                            id: websiteButtonText
                            text: qsTr("Official website")
                            color: websiteButton.hovered ? "#EBECED" : "#878D97"
                            font.pixelSize: 12
                            font.weight: 600
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Text {
                            id: icon
                            text: "\uf08e"
                            color: websiteButton.hovered ? "#EBECED" : "#878D97"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            AbstractButton {
                id: optimizeRoutesButton
                objectName: "optimizeRoutesButton"
                enabled: card.model.online
                visible: !card.model.optimized
                width: parent.width
                height: 40
                anchors.bottom: parent.bottom

                onClicked: card.openGamePage("optimize")

                // No content item: the label is drawn on the background.
                background: Rectangle {
                    objectName: "optimizeBackground"
                    radius: 4
                    color: !optimizeRoutesButton.enabled ? "#242933" : optimizeButtonHover.hovered ? "#EC4046" : "#F52929"
                    opacity: optimizeRoutesButton.enabled && optimizeRoutesButton.pressed ? 0.6 : 1

                    Row {
                        anchors.centerIn: parent
                        spacing: 5

                        Text {
                            id: optimizeRouteToolButtonText
                            objectName: "optimizeRouteToolButtonText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Optimize server")
                            color: optimizeRoutesButton.enabled ? "#EBECED" : "#74777e"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 600
                        }

                        Text {
                            id: optimizeRouteIconButton
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\ue027"
                            color: optimizeRoutesButton.enabled ? "#EBECED" : "#74777e"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                        }
                    }

                    HoverHandler {
                        id: optimizeButtonHover
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            // Only an optimized server's card has it.
            Loader {
                active: card.model.optimized
                visible: active
                width: parent.width
                height: 40
                anchors.bottom: parent.bottom

                sourceComponent: AbstractButton {
                    id: configureRoutesButton
                    objectName: "configureRoutesButton"

                    horizontalPadding: 8
                    verticalPadding: 6

                    onClicked: card.openGamePage("configure")

                    contentItem: Item {
                        Text {
                            id: configureRouteToolButtonText
                            objectName: "configureRouteToolButtonText"
                            text: qsTr("Configure")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 600
                            anchors.left: parent.left
                            anchors.leftMargin: 80
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Text {
                            id: configureRouteIconButton
                            text: "\ue3d6"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                            anchors.left: configureRouteToolButtonText.right
                            anchors.leftMargin: 10
                            anchors.verticalCenter: configureRouteToolButtonText.verticalCenter
                        }
                    }

                    background: Rectangle {
                        objectName: "configureBackground"
                        radius: 4
                        color: configureButtonHover.hovered ? "#242933" : "#191D24"
                        opacity: configureRoutesButton.enabled && configureRoutesButton.pressed ? 0.6 : 1
                    }

                    HoverHandler {
                        id: configureButtonHover
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
