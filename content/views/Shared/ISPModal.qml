import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The home page's pop-up that tells a signed-in user that their internet
// provider is a partner of the service, staged as a reward to unwrap: a
// blinking badge and "Open and find out"; the reveal shows the partner's
// badge, its logo and "Claim", which ends the offer. It decides once, when
// the page creates it, whether to show, steps aside while the
// notifications dialog is open, and stays closed on the page after
// "Claim". The partner's logo comes from the service and is loaded only
// over https.
Dialog {
    id: ispModal

    property var controller
    property bool showISPDialog: false

    // The logo's address as the service gave it, when it is an https one.
    function secureLogo(address) {
        const text = address === undefined || address === null ? "" : String(address)
        return /^https:\/\//i.test(text) ? text : ""
    }

    function reveal() {
        claimButton.visible = true
        badgeISP.visible = true
        logoISP.visible = true
        bodyFirstLine.visible = true
        findOutButton.visible = false
        initialBadgeISP.visible = false
        logoISPAnimation.start()
        claimButtonAnimation.start()
        badgeAnimation.start()
        bodyFirstLineAnimation.start()
    }

    function claim() {
        ispModal.controller.ispContractUpdated = false
        ispModal.showISPDialog = false
        ispModal.close()
    }

    width: Math.max(rowLayoutContentTitle.implicitWidth, 416 * resizeAspectRatio) + 60 * resizeAspectRatio
           + leftPadding + rightPadding
    height: 408 * resizeAspectRatio
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: !notificationsDialog.visible && showISPDialog
    anchors.centerIn: parent

    Component.onCompleted: {
        showISPDialog = ispModal.controller ? ispModal.controller.ispContractUpdated === true : false
    }

    onOpenedChanged: {
        if (opened && UserActivity.attended)
            blinkAnimation.start()
        else if (!opened)
            blinkAnimation.stop()
    }

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: main.radiusWindow
    }

    background: Rectangle {
        color: "#111317"
        border.color: "#191D24"
        radius: 8
        clip: true

        Image {
            id: modalBg
            anchors.fill: parent
            source: "qrc:/qt/qml/corvane/content/assets/images/isp/bg-modal-isp.png"
        }
    }

    contentItem: ColumnLayout {
        id: contentColumn
        spacing: 0

        RowLayout {
            id: rowLayoutContentTitle
            objectName: "rowLayoutContentTitle"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 0
            spacing: 0

            Item {
                Layout.fillWidth: true
            }

            Text {
                id: title
                objectName: "title"
                text: qsTr("You have received a ")
                color: "#FFFFFF"
                font.weight: 700
                font.pixelSize: Math.max(30 * resizeAspectRatio, 28)
                horizontalAlignment: Text.AlignHCenter
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 15 * resizeAspectRatio
            }

            Text {
                id: paintedTitle
                objectName: "paintedTitle"
                text: qsTr("Rare item!")
                color: "#22EBA3"
                font.weight: 700
                font.pixelSize: Math.max(30 * resizeAspectRatio, 28)
                horizontalAlignment: Text.AlignHCenter
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 15 * resizeAspectRatio
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Item {
            objectName: "upperSpacer"
            visible: !logoISP.visible
            Layout.preferredHeight: 40 * resizeAspectRatio
        }

        Image {
            id: badgeISP
            objectName: "badgeISP"
            source: "qrc:/qt/qml/corvane/content/assets/images/isp/isp-badge.png"
            visible: false
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 416 * resizeAspectRatio
            Layout.preferredHeight: 134 * resizeAspectRatio
        }

        Image {
            id: initialBadgeISP
            objectName: "initialBadgeISP"
            source: "qrc:/qt/qml/corvane/content/assets/images/isp/isp-bagde-initial.png"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 150 * resizeAspectRatio
            Layout.preferredHeight: 150 * resizeAspectRatio

            Image {
                id: backgroundInitialBadgeISP
                objectName: "backgroundInitialBadgeISP"
                source: "qrc:/qt/qml/corvane/content/assets/images/isp/background-initial.png"
                anchors.centerIn: parent

                // It blinks while someone looks; stopped, the badge shows at
                // full opacity.
                SequentialAnimation {
                    id: blinkAnimation
                    objectName: "blinkAnimation"
                    loops: Animation.Infinite
                    running: backgroundInitialBadgeISP.visible && UserActivity.attended
                    onStopped: backgroundInitialBadgeISP.opacity = 1

                    PropertyAnimation {
                        target: backgroundInitialBadgeISP
                        property: "opacity"
                        from: 1
                        to: 0
                        duration: 1000
                    }
                    PropertyAnimation {
                        target: backgroundInitialBadgeISP
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: 1000
                    }
                }
            }
        }

        Image {
            id: logoISP
            objectName: "logoISP"
            source: ispModal.controller ? ispModal.secureLogo(ispModal.controller.ispContractImageUrl) : ""
            visible: false
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        }

        PropertyAnimation {
            id: logoISPAnimation
            target: logoISP
            property: "opacity"
            from: 0
            to: 1
            duration: 500
        }

        PropertyAnimation {
            id: badgeAnimation
            target: badgeISP
            property: "opacity"
            from: 0
            to: 1
            duration: 500
        }

        PropertyAnimation {
            id: bodyFirstLineAnimation
            target: bodyFirstLine
            property: "opacity"
            from: 0
            to: 1
            duration: 500
        }

        Text {
            id: bodyFirstLine
            objectName: "bodyFirstLine"
            text: qsTr("is with you on the game!")
            color: "#E0E1E2"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            visible: false
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 20 * resizeAspectRatio
        }

        Item {
            objectName: "lowerSpacer"
            visible: !logoISP.visible
            Layout.preferredHeight: 40 * resizeAspectRatio
        }

        Item {
            objectName: "buttonBar"
            Layout.preferredWidth: contentColumn.width
            Layout.preferredHeight: 50 * resizeAspectRatio
            Layout.topMargin: 20

            RowLayout {
                width: parent.width
                height: parent.height

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: claimButton
                    objectName: "claimButton"
                    visible: false
                    opacity: 0
                    leftPadding: 20 * resizeAspectRatio
                    rightPadding: 20 * resizeAspectRatio
                    Layout.minimumWidth: 82 * resizeAspectRatio
                    Layout.preferredHeight: 48 * resizeAspectRatio

                    background: Rectangle {
                        radius: 4
                        color: confirmationMouseArea.containsMouse ? "#EC4046" : "#C42121"
                    }

                    contentItem: Text {
                        id: claimText
                        text: qsTr("Claim")
                        color: "#FBFBFB"
                        font.weight: 600
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    MouseArea {
                        id: confirmationMouseArea
                        objectName: "confirmationMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: ispModal.claim()
                    }
                }

                PropertyAnimation {
                    id: claimButtonAnimation
                    target: claimButton
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 500
                }

                Button {
                    id: findOutButton
                    objectName: "findOutButton"
                    opacity: 1
                    leftPadding: 20 * resizeAspectRatio
                    rightPadding: 20 * resizeAspectRatio
                    Layout.minimumWidth: 82 * resizeAspectRatio
                    Layout.preferredHeight: 48 * resizeAspectRatio

                    background: Rectangle {
                        radius: 4
                        color: findOutMouseArea.containsMouse ? "#EC4046" : "#C42121"
                    }

                    contentItem: Text {
                        id: findOutText
                        text: qsTr("Open and find out")
                        color: "#FBFBFB"
                        font.weight: 600
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    MouseArea {
                        id: findOutMouseArea
                        objectName: "findOutMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: findOutButtonAnimation.start()
                    }
                }

                PropertyAnimation {
                    id: findOutButtonAnimation
                    objectName: "findOutButtonAnimation"
                    target: findOutButton
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: 500
                    onFinished: ispModal.reveal()
                }

                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            objectName: "bottomSpacer"
            Layout.preferredWidth: contentColumn.width
            Layout.preferredHeight: 16 * resizeAspectRatio
        }
    }
}
