import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// "Help Center": three cards (tutorials, support, the community server),
// each with a "Go to" link that starts the tutorial or opens the page in the
// browser, and reports which one was used.
ColumnLayout {
    id: helpCenter

    required property bool isErrorMode

    function withQuery(address, campaign) {
        return address + (address.indexOf("?") >= 0 ? "&" : "?") + "utm_source=Software_V5&utm_medium=General"
                + "&utm_campaign=" + campaign + "&utm_content=alwayson"
    }

    function helpCenterClicked(modelData) {
        if (modelData.key === "tutorials") {
            AppController.track("home_help_tutorialstart")
            main.startTutorial()
        } else {
            if (modelData.key === "support")
                AppController.track("home_help_support")
            else if (modelData.key === "discord")
                AppController.track("home_help_discord")
            AppController.openUrl(modelData.linkTo)
        }
        OnBoardingController.firstOnboardingCarouselUsage = false
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 300 * resizeAspectRatio
    Layout.topMargin: 15
    Layout.bottomMargin: 15 * resizeAspectRatio
    Layout.rightMargin: 30 * resizeAspectRatio
    spacing: 5

    Text {
        objectName: "helpTitle"
        text: qsTr("Help Center")
        color: "#E0E1E2"
        font.family: "Ubuntu"
        font.styleName: "Bold"
        font.weight: 600
        font.pixelSize: 24
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !helpCenter.isErrorMode

        ListView {
            id: listView
            objectName: "helpList"
            anchors.fill: parent
            anchors.topMargin: 20 * resizeAspectRatio
            orientation: ListView.Horizontal
            interactive: false
            spacing: 15 * resizeAspectRatio
            ScrollBar.horizontal: ScrollBar {
                policy: sidebar.state !== "close" ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            model: [
                { "card": "1", "key": "tutorials", "title": qsTr("Tutorials"),
                  "subtitle": qsTr("Discover tutorials to enhance your gaming experience."),
                  "icon": "\uf737", "linkTo": "startOnboarding", "font": main.fontAwesome },
                { "card": "2", "key": "support", "title": qsTr("Support"),
                  "subtitle": qsTr("Get the assistance you need from our dedicated support team."),
                  "icon": "\uf590", "linkTo": helpCenter.withQuery(LinkGateway.webSiteUrl + "/knowledgebase", "stay_in_blog_post"),
                  "font": main.fontAwesome },
                { "card": "3", "key": "discord", "title": qsTr("Discord"),
                  "subtitle": qsTr("Join our Discord server for real-time support and assistance from our gaming community."),
                  "icon": "\uf392", "linkTo": helpCenter.withQuery(LinkGateway.communityInviteUrl, "button_discord"),
                  "font": main.fontAwesomeBrandsRegular }
            ]

            delegate: Rectangle {
                id: card
                required property var modelData
                property bool linkHovered: mouseAreaHelpCenterText.containsMouse || mouseAreaHelpCenterIcon.containsMouse

                objectName: "helpCard_" + modelData.key
                width: 0.325 * listView.width
                height: 220 * resizeAspectRatio
                radius: 4
                color: "#111317"

                Rectangle {
                    id: content
                    anchors.fill: parent
                    anchors.rightMargin: 20 * resizeAspectRatio
                    anchors.bottomMargin: 20 * resizeAspectRatio
                    color: "transparent"

                    ColumnLayout {
                        id: columnroot
                        spacing: 0

                        Text {
                            Layout.leftMargin: 20 * resizeAspectRatio
                            Layout.topMargin: 15 * resizeAspectRatio
                            text: card.modelData.icon
                            color: "#EBECED"
                            font.family: card.modelData.font
                            font.pixelSize: 22 * resizeAspectRatio
                        }

                        Text {
                            Layout.leftMargin: 20 * resizeAspectRatio
                            Layout.topMargin: 24 * resizeAspectRatio
                            Layout.preferredWidth: content.width * 0.8 * resizeAspectRatio
                            text: card.modelData.title
                            wrapMode: Text.WordWrap
                            color: "#F5F5F6"
                            font.weight: 600
                            font.pixelSize: 18 * resizeAspectRatio
                        }

                        Text {
                            Layout.leftMargin: 20 * resizeAspectRatio
                            Layout.topMargin: 8 * resizeAspectRatio
                            Layout.preferredWidth: content.width * 0.97
                            Layout.preferredHeight: content.height * 0.2
                            text: card.modelData.subtitle
                            wrapMode: Text.WordWrap
                            color: "#878D97"
                            font.weight: 400
                            font.pixelSize: 14 * resizeAspectRatio
                        }

                        Text {
                            id: linkText
                            objectName: "goToLink"
                            Layout.leftMargin: 20 * resizeAspectRatio
                            Layout.topMargin: 35 * resizeAspectRatio
                            Layout.bottomMargin: 20 * resizeAspectRatio
                            topPadding: 5 * resizeAspectRatio
                            text: qsTr("Go to")
                            wrapMode: Text.WordWrap
                            color: card.linkHovered ? "#EC4046" : "#F5F5F6"
                            font.weight: 600
                            font.pixelSize: 14 * resizeAspectRatio

                            MouseArea {
                                id: mouseAreaHelpCenterText
                                objectName: "mouseAreaHelpCenterText"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: helpCenter.helpCenterClicked(card.modelData)
                            }

                            Text {
                                objectName: "goToIcon"
                                x: parent.width + 10 * resizeAspectRatio
                                y: 9 * resizeAspectRatio
                                width: 16
                                height: 16
                                text: "\uf08e"
                                color: card.linkHovered ? "#EC4046" : "#EBECED"
                                font.family: main.fontAwesome
                                font.pixelSize: 13 * resizeAspectRatio

                                MouseArea {
                                    id: mouseAreaHelpCenterIcon
                                    objectName: "mouseAreaHelpCenterIcon"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: helpCenter.helpCenterClicked(card.modelData)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Error {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter
        visible: helpCenter.isErrorMode
    }
}
