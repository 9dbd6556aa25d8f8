import QtQuick
import QtQuick.Layouts
import corvane

// The help centre: a title and an invitation over the page's picture, and
// three cards side by side that lead to the knowledge base, the support
// chat and the community.
Image {
    id: mainImg
    objectName: "helpPage"

    source: "qrc:/qt/qml/corvane/content/assets/images/pageHeros/HelpCenter.png"

    ColumnLayout {
        anchors.fill: parent
        spacing: 30

        Item {
            objectName: "helpHeader"
            Layout.preferredHeight: 150
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter

            Text {
                id: centralText
                objectName: "centralText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                topPadding: 50
                bottomPadding: 16
                text: qsTr("Help Center")
                font.pixelSize: 24
                font.weight: 600
                color: "#FFFFFF"
            }

            Text {
                objectName: "subtitleText"
                anchors.top: centralText.bottom
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Need help? Get support through the channels below.")
                font.pixelSize: 16
                font.weight: 400
                color: "#878D97"
            }
        }

        RowLayout {
            id: optionsHelpRow
            objectName: "optionsHelpRow"
            Layout.alignment: Qt.AlignHCenter
            spacing: 24

            OptionsHelpRow {
                objectName: "faqOption"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 220
                helperName: qsTr("FAQ")
                helperSubtext: qsTr("Commom questions")
                iconSource: "?"
                fontFamily: main.fontAwesome
                nameInEvent: "FAQ"
                fallbackLinkTo: LinkGateway.webSiteUrl
                                + "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"
            }

            OptionsHelpRow {
                objectName: "chatOption"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 220
                helperName: qsTr("Chat")
                helperSubtext: qsTr("Talk to support")
                iconSource: "\uf4b6"
                fontFamily: main.fontAwesome
                nameInEvent: "Chat"
                fallbackLinkTo: LinkGateway.webSiteUrl
                                + "/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5"
            }

            OptionsHelpRow {
                objectName: "discordOption"
                Layout.preferredWidth: 200
                Layout.preferredHeight: 220
                helperName: qsTr("Discord")
                helperSubtext: qsTr("Join the community")
                iconSource: "\uf392"
                fontFamily: main.fontAwesomeBrandsRegular
                nameInEvent: "Discord"
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
