import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import corvane

// A banner for the top of a settings or account page: a picture as wide as
// the header with the page's title and a wrapped description over its left
// half and, on the profile page, the account's e-mail address. The page
// supplies the picture and the texts; further items it assigns through
// `imageBackGround` lie over the picture, under the title. The e-mail is
// shown as plain text.
Item {
    id: headerComponent

    property string page: ""
    property string pageTitle: ""
    property string pageDescription: ""
    property alias sourceImage: imageBackGround.source
    property alias imageBackGround: imageBackGround.children

    implicitWidth: parent ? parent.width : 0
    implicitHeight: imageBackGround.height

    Image {
        id: imageBackGround
        objectName: "imageBackGround"
        width: headerComponent.width
        fillMode: Image.PreserveAspectCrop

        RowLayout {
            objectName: "emailRow"
            visible: headerComponent.page === "profile"
            width: imageBackGround.width * 0.8 * resizeAspectRatio
            height: imageBackGround.height * 2 / 3 * resizeAspectRatio
            anchors.horizontalCenter: parent.horizontalCenter

            Label {
                objectName: "emailLabel"
                text: ProfileController.email
                textFormat: Text.PlainText
                color: "#FFFFFF"
                font.family: "Ubuntu"
                font.styleName: "Bold"
                font.pixelSize: 30 * resizeAspectRatio
                Layout.alignment: Qt.AlignBottom
            }
        }

        RowLayout {
            id: titleRow
            objectName: "titleRow"
            z: LayersManager.alertZ
            anchors.left: parent.left
            anchors.leftMargin: 44 * resizeAspectRatio
            anchors.horizontalCenter: parent.horizontalCenter
            height: imageBackGround.height * 2 / 3 * resizeAspectRatio
            spacing: 20 * resizeAspectRatio

            ColumnLayout {
                spacing: 20 * resizeAspectRatio
                Layout.preferredWidth: (titleRow.width - titleRow.spacing) / 2
                Layout.alignment: Qt.AlignLeft

                Label {
                    objectName: "titleLabel"
                    text: headerComponent.pageTitle
                    color: "#FFFFFF"
                    font.family: "Ubuntu"
                    font.styleName: "Bold"
                    font.pixelSize: 30 * resizeAspectRatio
                }

                Label {
                    objectName: "descriptionLabel"
                    text: headerComponent.pageDescription
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}
