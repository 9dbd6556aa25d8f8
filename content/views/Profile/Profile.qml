import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The signed-in user's page: "More Details" opens the account area on the
// web site, "Log Out" signs out after a confirmation. The "My data" card
// shows the account's e-mail address, internet provider and country with
// its flag, and the affiliate link (or the button that activates one).
// What the service sent is shown as typed: plain text in the card, escaped
// in the tooltip that guesses its format.
Corvane_Page {
    id: profileScreen

    property string affiliateId: ProfileController.affiliateId
    // Texts compared: only the exact "0" means no affiliate number.
    property bool isAffiliateLinkActive: ProfileController.affiliateId !== "0"
    // The width of each column of the data card: the page less the frame's
    // margins (36 each side), the card's (24 each side) and the row's
    // spacing, halved. Read from the page, whose width the content never
    // changes.
    readonly property real columnWidth: (profileScreen.width - 72 - 48 - 5) / 2

    // The flag of a two-letter upper-case country code, or nothing: the code
    // comes from the service and must not choose any other path.
    function flagSource(code) {
        return /^[A-Z]{2}$/.test(code) ? "qrc:/qt/qml/corvane/content/assets/images/flags/" + code + ".png" : ""
    }

    title: qsTr("Profile")
    headerImage: "Profile.png"
    scrollEnabled: false

    headerButtons: RowLayout {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        Button {
            id: moreDetailsButton
            objectName: "moreDetailsButton"
            Layout.preferredWidth: moreDetailsButtonText.contentWidth + moreDetailsButtonIcon.contentWidth + 40
                                   + moreDetailsButton.spacing
            Layout.preferredHeight: 44

            background: Rectangle {
                objectName: "moreDetailsBackground"
                radius: 4
                color: buttonMoreDetailsMouseArea.containsMouse ? "#191D24" : "transparent"
                opacity: buttonMoreDetailsMouseArea.pressed ? 0.6 : 1

                RowLayout {
                    id: moreDetailsButtonRowLayout
                    anchors.fill: parent
                    spacing: 8

                    Text {
                        id: moreDetailsButtonText
                        objectName: "moreDetailsButtonText"
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                        Layout.alignment: Qt.AlignCenter
                        text: qsTr("More Details")
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 16
                        color: buttonMoreDetailsMouseArea.containsMouse ? "#EBECED" : "#878D97"
                    }

                    Text {
                        id: moreDetailsButtonIcon
                        objectName: "moreDetailsButtonIcon"
                        Layout.rightMargin: 14
                        Layout.alignment: Qt.AlignCenter
                        text: "\uf08e"
                        font.family: main.fontAwesome
                        font.pixelSize: 18
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: buttonMoreDetailsMouseArea.containsMouse ? "#EBECED" : "#878D97"
                    }
                }
            }

            MouseArea {
                id: buttonMoreDetailsMouseArea
                objectName: "buttonMoreDetailsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Scripts.openAuthenticatedUrl("/auth/sso?path=clientarea",
                                                        LinkGateway.webSiteUrl + "/clientarea")
            }
        }

        Button {
            id: logoutButton
            objectName: "logoutButton"
            Layout.preferredWidth: logoutButtonText.contentWidth + logoutButtonIcon.contentWidth + 40
                                   + logoutButton.spacing
            Layout.fillHeight: true
            Layout.rightMargin: 5

            background: Rectangle {
                objectName: "logoutBackground"
                radius: 4
                color: buttonLogOutMouseArea.containsMouse ? "#191D24" : "transparent"
                opacity: buttonLogOutMouseArea.pressed ? 0.6 : 1
                border.color: "#313741"

                RowLayout {
                    id: logoutButtonRowLayout
                    anchors.fill: parent
                    spacing: 8

                    Text {
                        id: logoutButtonText
                        objectName: "logoutButtonText"
                        Layout.leftMargin: 14
                        Layout.rightMargin: 8
                        Layout.alignment: Qt.AlignCenter
                        text: qsTr("Log Out")
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 16
                        color: "#EBECED"
                    }

                    Text {
                        id: logoutButtonIcon
                        objectName: "logoutButtonIcon"
                        Layout.rightMargin: 14
                        Layout.alignment: Qt.AlignCenter
                        text: "\uf08b"
                        font.family: main.fontAwesome
                        font.pixelSize: 18
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: "#EBECED"
                    }
                }
            }

            MouseArea {
                id: buttonLogOutMouseArea
                objectName: "buttonLogOutMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }
        }
    }

    content: RowLayout {
        id: mainRow
        objectName: "mainRow"
        width: parent.width
        spacing: 24

        Rectangle {
            objectName: "myDataCard"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredHeight: 254
            color: "#111317"
            radius: 10

            Text {
                id: myDataText
                anchors.top: parent.top
                anchors.topMargin: 28
                anchors.left: parent.left
                anchors.leftMargin: 24
                text: qsTr("My data")
                color: "#FFFFFF"
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: 18
            }

            RowLayout {
                id: myDataRow
                objectName: "myDataRow"
                anchors.top: myDataText.bottom
                anchors.topMargin: 24
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.right: parent.right
                anchors.rightMargin: 24

                // Equal shares of the row (half of the page's body less
                // the card's margins and the row's spacing each).
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: profileScreen.columnWidth
                    Layout.fillHeight: true
                    spacing: 24

                    ColumnLayout {
                        id: emailBlock
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 0

                        FieldLabel {
                            text: qsTr("Email")
                        }

                        Text {
                            id: emailText
                            objectName: "emailText"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                            text: ProfileController.email
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 14

                            // The whole address, for one longer than 30 UTF-16
                            // units, whether or not it is cut.
                            readonly property bool isLong: emailText.text.length > 30

                            MouseArea {
                                id: emailTextMouseArea
                                objectName: "emailTextMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: emailText.isLong ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }

                            CorvaneToolTip {
                                objectName: "emailToolTip"
                                title: Scripts.escapeText(emailText.text)
                                visible: emailTextMouseArea.containsMouse && emailText.isLong
                            }
                        }
                    }

                    ColumnLayout {
                        id: providerBlock
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56
                        Layout.alignment: Qt.AlignTop
                        spacing: 6

                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: providerLabel.height

                            FieldLabel {
                                id: providerLabel
                                width: Math.min(0.8 * providerBlock.width, implicitWidth)
                                text: qsTr("Internet Provider")
                                wrapMode: Text.WordWrap
                            }
                        }

                        // The name wraps within half of myDataRow. (Held in an
                        // item: a layout that sized the text itself would
                        // keep its unwrapped width.)
                        Item {
                            Layout.fillWidth: true
                            Layout.preferredHeight: providerText.height

                            FieldValue {
                                id: providerText
                                objectName: "providerText"
                                width: Math.min(0.5 * myDataRow.width, implicitWidth)
                                text: ProfileController.internetProvider
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: profileScreen.columnWidth
                    Layout.fillHeight: true
                    spacing: 24

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56
                        Layout.alignment: Qt.AlignTop
                        spacing: 6

                        FieldLabel {
                            text: qsTr("Country")
                        }

                        FieldValue {
                            id: countryText
                            objectName: "countryText"
                            Layout.leftMargin: 22
                            text: ProfileController.countryName

                            Image {
                                id: countryImage
                                objectName: "countryImage"
                                width: 17
                                height: 17
                                anchors.right: parent.left
                                anchors.rightMargin: 5
                                anchors.top: parent.top
                                source: profileScreen.flagSource(ProfileController.country)
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "affiliateSection"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 72
                        spacing: 6

                        Row {
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                            spacing: 8

                            Text {
                                id: referralText
                                text: qsTr("My affiliate link")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.weight: 400
                                font.pixelSize: 14
                            }
                        }

                        Button {
                            id: activateButton
                            objectName: "activateButton"
                            visible: !profileScreen.isAffiliateLinkActive
                            Layout.preferredWidth: 244 * main.resizeAspectRatio
                            Layout.preferredHeight: 44
                            Layout.topMargin: 5

                            background: Rectangle {
                                color: "#F52929"
                                radius: 5
                                border.color: "transparent"
                            }

                            contentItem: Item {
                                RowLayout {
                                    anchors.centerIn: parent
                                    spacing: 8

                                    Text {
                                        Layout.alignment: Qt.AlignVCenter
                                        text: qsTr("Activate")
                                        color: "#FFFFFF"
                                        font.pixelSize: 14
                                        font.weight: 600
                                    }

                                    Text {
                                        Layout.alignment: Qt.AlignVCenter
                                        Layout.topMargin: 2
                                        text: "\uf35d"
                                        color: "#FFFFFF"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 14
                                    }
                                }
                            }

                            MouseArea {
                                objectName: "activateMouseArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: Scripts.openAuthenticatedUrl("/auth/sso?path=affiliates",
                                                                        LinkGateway.webSiteUrl + "/affiliates")
                            }
                        }

                        Rectangle {
                            id: referralLinkButton
                            objectName: "referralLinkButton"
                            visible: profileScreen.isAffiliateLinkActive
                            Layout.preferredWidth: 220
                            Layout.preferredHeight: 40
                            radius: 4
                            color: referralLinkButtonHover.containsMouse ? "#212630" : "#191D24"

                            MouseArea {
                                id: referralLinkButtonHover
                                objectName: "referralLinkButtonHover"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    copyTextMemberGetMember.text = referralLinkText.text
                                    copyTextMemberGetMember.selectAll()
                                    copyTextMemberGetMember.copy()
                                    main.showToast(qsTr("Link copied to clipboard"), "success", 4, true)
                                }
                            }

                            TextEdit {
                                id: copyTextMemberGetMember
                                visible: false
                                text: referralLinkText.text
                            }

                            RowLayout {
                                anchors.fill: parent

                                Text {
                                    id: referralLinkText
                                    objectName: "referralLinkText"
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignVCenter
                                    text: LinkGateway.webSiteUrl + "/aff.php?aff=" + profileScreen.affiliateId
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    leftPadding: 10
                                    color: "#C6C8CB"
                                    font.family: "Ubuntu"
                                    font.bold: true
                                    font.pixelSize: 14

                                    CorvaneToolTip {
                                        objectName: "referralToolTip"
                                        title: Scripts.escapeText(referralLinkText.text)
                                        visible: referralLinkButtonHover.containsMouse
                                    }
                                }

                                Rectangle {
                                    id: lineSeparator
                                    Layout.preferredWidth: 1
                                    Layout.fillHeight: true
                                    Layout.alignment: Qt.AlignVCenter
                                    color: "#111317"
                                }

                                Text {
                                    id: copyIcon
                                    Layout.preferredWidth: 40
                                    Layout.alignment: Qt.AlignVCenter
                                    text: "\uf0c5 "
                                    horizontalAlignment: Text.AlignHCenter
                                    color: "#EBECED"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component FieldLabel: Text {
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        color: "#878D97"
        font.family: "Ubuntu"
        font.weight: 400
        font.pixelSize: 14
    }

    // A value the service sent, shown as typed.
    component FieldValue: Text {
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        textFormat: Text.PlainText
        color: "#EBECED"
        font.family: "Ubuntu"
        font.weight: 600
        font.pixelSize: 14
    }

    ModalComponent {
        id: dialog
        objectName: "logoutDialog"
        headerText: qsTr("Log out")
        bodyText: qsTr(" Are you sure you want to log out? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        controller: LoginController
        onOpenedChanged: main.overlay = dialog.opened
        onLeftButtonClicked: dialog.close()
        onRightButtonClicked: {
            dialog.close()
            LoginController.logout(true)
        }
    }
}
