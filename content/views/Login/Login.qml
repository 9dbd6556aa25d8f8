import QtQuick
import QtQuick.Layouts
import "../../components/ComboBoxLocale"
import "../../components/WindowButtons"

// The page the client opens on and returns to after a sign-out: the
// background with the language picker, the window buttons, the headline and,
// on the right, the sign-in card, the password-change card or the loading
// panel. Two flags choose the right-hand panel; the cards assign them during
// a sign-in, which ends the page's following of the main window.
Item {
    id: loginScreen
    objectName: "loginScreen"

    property bool needsUpdate: main.needsUpdate
    property bool isLoading: main.autoLoginEnabled

    width: main.width
    height: main.height

    MouseArea {
        id: topStrip
        objectName: "topStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70 * resizeAspectRatio
        onClicked: topStrip.forceActiveFocus()

        DragHandler {
            id: dragMainWindow
            target: null
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    Image {
        id: bgImageLogin
        objectName: "bgImageLogin"
        anchors.fill: parent
        // Cropped and rounded to the window once, off the GUI thread: a
        // masked layer would cost two offscreen passes and a shader in the
        // first frame and the shader again in every frame after it.
        source: "image://rounded/" + main.radiusWindow + "/qt/qml/corvane/content/assets/images/login/bg-image-login.png"
        sourceSize.width: loginScreen.width
        sourceSize.height: loginScreen.height
        fillMode: Image.PreserveAspectCrop
        clip: true

        ComboBoxLocale {
            id: languageComboBox
            objectName: "languageComboBox"
            width: 180
            height: 48
            comboboxColor: "#0B0C0F"
            anchors.left: parent.left
            anchors.leftMargin: 100 * resizeAspectRatio
            anchors.top: parent.top
            anchors.topMargin: 60 * resizeAspectRatio
        }
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        anchors.top: parent.top
        anchors.topMargin: 26 * resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 15
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 60 * resizeAspectRatio
        spacing: 15 * resizeAspectRatio

        ColumnLayout {
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 100 * resizeAspectRatio
            Layout.preferredWidth: 400 * resizeAspectRatio
            spacing: 10 * resizeAspectRatio

            Image {
                id: bgInfosImage
                source: "qrc:/qt/qml/corvane/content/assets/images/login/login-button-bg.svg"
                Layout.preferredWidth: 256 * resizeAspectRatio
                Layout.preferredHeight: 55 * resizeAspectRatio
                Layout.topMargin: 20 * resizeAspectRatio
            }

            ColumnLayout {
                id: headline
                spacing: 0
                Layout.topMargin: 20 * resizeAspectRatio
                Layout.bottomMargin: 40 * resizeAspectRatio

                Text {
                    text: qsTr("AN AI-POWERED")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 800
                    Layout.fillWidth: true
                    Layout.preferredWidth: headline.width
                }

                Text {
                    text: qsTr("GAME OPTIMIZATION")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 800
                }

                Text {
                    text: qsTr("PLATFORM")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 300
                }
            }

            Image {
                id: bgInfosMultipath
                source: "qrc:/qt/qml/corvane/content/assets/images/login/login-multi-info-bg.svg"
                Layout.preferredWidth: 503 * resizeAspectRatio
                Layout.preferredHeight: 120 * resizeAspectRatio
                Layout.topMargin: 40 * resizeAspectRatio
            }

            Image {
                id: bgInfosBottom
                source: "qrc:/qt/qml/corvane/content/assets/images/login/login-bottom-info-bg.svg"
                Layout.preferredWidth: 647 * resizeAspectRatio
                Layout.preferredHeight: 70 * resizeAspectRatio
                Layout.topMargin: 28 * resizeAspectRatio
            }
        }

        LoginFormRect {
            id: loginFormRect
            objectName: "loginFormRect"

            // What a sign-in that must change its password hands over to the
            // password-change card.
            property bool rememberCredentials
            property string email
            property string oldPassword
            property var networkMapInitialData

            visible: !loginScreen.isLoading
        }

        PwdChangeRect {
            id: pwdChangeRect
            objectName: "pwdChangeRect"
            visible: false
        }

        LoadingRect {
            id: loadingRect
            objectName: "loadingRect"
            visible: loginScreen.isLoading
        }
    }
}
