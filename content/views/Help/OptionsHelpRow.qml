import QtQuick
import QtQuick.Layouts
import corvane

// One card of the help page: an icon, the option's name and a hint. A click
// reports the choice, then opens the knowledge base ("FAQ") or the support
// tickets ("Chat") signed in through the portal, and any other option the
// community invite in the browser.
Rectangle {
    id: root

    property string iconSource: ""
    property string fontFamily: ""
    property string helperName: ""
    property string helperSubtext: ""
    property bool isHovered: false
    property string fallbackLinkTo: ""
    required property string nameInEvent

    function openSignedIn(page, campaign) {
        main.hideAuthSnackBar = false
        // No pricing marker on these paths.
        Scripts.openAuthenticatedUrl(Scripts.getDynamicPath(page, "Software_V5", "General", campaign, false),
                                     root.fallbackLinkTo)
    }

    function communityLink() {
        const base = LinkGateway.communityInviteUrl
        return base + (base.indexOf("?") < 0 ? "?" : "&")
                + "utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson"
    }

    function activate() {
        AppController.track("get_in_touch_option_selected", { button_name: root.nameInEvent })
        if (root.nameInEvent === "FAQ") {
            openSignedIn("knowledgebase", "stay_in_blog_post")
        } else if (root.nameInEvent === "Chat") {
            openSignedIn("supporttickets", "help_center_chat")
        } else {
            main.hideAuthSnackBar = true
            Qt.openUrlExternally(communityLink())
        }
    }

    color: root.isHovered ? "#191D24" : "#111317"
    radius: 8
    border.width: 1
    border.color: "#313741"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 74
            Layout.preferredHeight: 74
            Layout.topMargin: 42

            Text {
                id: textIcon
                objectName: "textIcon"
                anchors.centerIn: parent
                text: root.iconSource
                font.family: root.fontFamily
                font.pixelSize: 40
                color: "#E0E1E2"
            }
        }

        Item {
            Layout.alignment: Qt.AlignBottom
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24

            Text {
                id: optionTextName
                objectName: "optionTextName"
                width: parent.width
                text: root.helperName
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                leftPadding: 10
                rightPadding: 10
                font.pixelSize: 16
                font.weight: 600
                color: "#F5F5F6"
            }

            Text {
                objectName: "optionSubtext"
                anchors.top: optionTextName.bottom
                anchors.topMargin: 8
                width: parent.width
                text: root.helperSubtext
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                leftPadding: 10
                rightPadding: 10
                font.pixelSize: 14
                color: "#555C68"
            }
        }
    }

    MouseArea {
        objectName: "optionMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.isHovered = true
        onExited: root.isHovered = false
        onClicked: root.activate()
    }
}
