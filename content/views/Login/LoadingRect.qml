import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import corvane

// The sign-in page's loading panel: the logo, a turning ring with the
// sign-in percentage and the status line (the update check or the sign-in
// step). Placed only inside the sign-in page, whose `loginScreen` it reads.
Rectangle {
    id: formRectangle

    color: "#0B0C0F"
    radius: 6
    Layout.preferredWidth: 380 * resizeAspectRatio
    Layout.preferredHeight: 422 * resizeAspectRatio
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    ColumnLayout {
        id: animRoot
        anchors.fill: parent
        anchors.margins: 35 * resizeAspectRatio

        Image {
            id: imageLogo
            source: "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"
            sourceSize.width: 134 * resizeAspectRatio
            sourceSize.height: 28 * resizeAspectRatio
            fillMode: Image.PreserveAspectCrop
            Layout.alignment: Qt.AlignHCenter
        }

        Item { Layout.fillHeight: true }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 10

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                source: "qrc:/qt/qml/corvane/content/assets/images/loading-red-circle.png"
                smooth: true
                anchors.centerIn: parent

                RotationAnimation on rotation {
                    id: rotationAnimation
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    direction: RotationAnimation.Numerical
                    running: animRoot.visible && UserActivity.shown
                }
            }

            Label {
                id: percentageLabel
                objectName: "percentageLabel"
                anchors.centerIn: parent
                text: LoginController.loginProgress + "%"
                color: "#FFFFFF"
                font.pixelSize: 14
                font.weight: 600
            }

            Label {
                id: textLoading
                objectName: "textLoading"
                anchors.horizontalCenter: loadingLogo.horizontalCenter
                anchors.top: loadingLogo.bottom
                anchors.topMargin: 15 * resizeAspectRatio
                text: loginScreen.needsUpdate ? qsTr("Looking for updates... ") : LoginController.loginStatus + "..."
                color: "#F5F5F6"
                font.pixelSize: 18 * resizeAspectRatio
                font.weight: 600
            }
        }

        Item { Layout.fillHeight: true }
    }
}
