import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The sign-in card: e-mail and password with their checks, "Keep me logged
// in", the web site's links, the "Login" button and the Return key, the
// failure banner, and the Discord sign-in with its confirmation warning. It
// reacts to every sign-in the login controller runs (this card, Discord or
// the automatic one) and lives in the sign-in page, whose `loginScreen`,
// `loginFormRect` and `pwdChangeRect` it reaches by name.
Rectangle {
    id: formRectangle

    // LoginController.LoginFailureReason by value.
    readonly property var failureReason: ({
        TokenNotFound: 0, EmailNotApproved: 2, EmailConfirmationRequired: 3,
        SocialAccountEmailRequired: 4, CbtNotAllowed: 5, InternalError: 6, Other: 7
    })

    function validateEmail(email) {
        errorLoginRectangle.visible = false
        if (email === "")
            return false
        return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email)
    }

    function validatePassword(password) {
        errorLoginRectangle.visible = false
        return password.length > 0
    }

    // The refusal the error banner shows ({reason, message}, or null); its
    // text is a binding, so that a language switch rewrites it.
    property var shownFailure: null

    function clearError() {
        shownFailure = null
        errorLoginRectangle.visible = false
    }

    function showDiscordWarning() {
        errorLoginRectangle.visible = false
        discordWarningRectangle.visible = true
        textFieldEmailRectangle.border.color = "#191D24"
        textFieldPasswordRectangle.border.color = "#191D24"
    }

    // The sign-in name as the service knows it: a phone number goes with its
    // calling code.
    function identifier() {
        return textFieldEmail.isPhone ? comboBoxDDI.currentText + "." + textFieldEmail.text : textFieldEmail.text
    }

    function webSiteHost() {
        const match = /^[a-z]+:\/\/([^/:?#]+)/i.exec(LinkGateway.webSiteUrl)
        return match ? match[1] : LinkGateway.webSiteUrl
    }

    function failureText(errcode, message) {
        switch (errcode) {
        case failureReason.TokenNotFound:
            return qsTr("Invalid email or password")
        case failureReason.EmailNotApproved:
            return qsTr("Please login at %1 to activate your account").arg(webSiteHost())
        case failureReason.EmailConfirmationRequired:
            return qsTr("Please confirm your email")
        case failureReason.CbtNotAllowed:
            return qsTr("You cannot participate in this closed beta test")
        case failureReason.Other:
            if (message === "username invalid-email")
                return qsTr("Invalid email or password")
            return message
        case failureReason.InternalError:
            return qsTr("Internal error: ") + message
        default:
            return qsTr("Unknown error: ") + errcode
        }
    }

    color: "#0B0C0F"
    radius: 6
    Layout.preferredWidth: resizeAspectRatio === 1 ? 380 : 330
    // Always the height with the error banner: the banner's place is kept
    // while it is hidden, so the sign-in button stays where it was when a
    // refusal's text goes away.
    Layout.preferredHeight: 560 * resizeAspectRatio
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    Keys.onReturnPressed: {
        if (textFieldEmail.validateEmailField() && textFieldPassword.validatePasswordField())
            LoginController.startLogin(formRectangle.identifier(), textFieldPassword.text, rememberCredentials.checked)
    }

    Connections {
        target: LoginController

        function onLoginStarted() {
            formRectangle.clearError()
            loginScreen.isLoading = true
        }
    }

    ColumnLayout {
        id: form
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

        ColumnLayout {
            id: credentials
            objectName: "credentials"
            spacing: 0
            visible: !loginScreen.isLoading
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 20 * resizeAspectRatio

            RowLayout {
                Layout.fillWidth: true
                Layout.minimumHeight: 48 * resizeAspectRatio

                TextField {
                    id: textFieldEmail
                    objectName: "textFieldEmail"

                    property bool isPhone: false
                    // "empty", "invalid" or "": a kind, so that the text
                    // follows a language switch.
                    property string errorKind: ""
                    readonly property string errorMessage: errorKind === "empty" ? qsTr("Email cannot be empty")
                                                           : errorKind === "invalid" ? qsTr("Please enter a valid Email")
                                                           : ""

                    function validateEmailField() {
                        if (isPhone)
                            return true
                        if (text === "") {
                            errorKind = "empty"
                            textFieldEmailRectangle.border.color = "#EC4046"
                            return false
                        }
                        if (!formRectangle.validateEmail(text)) {
                            errorKind = "invalid"
                            textFieldEmailRectangle.border.color = "#EC4046"
                            return false
                        }
                        errorKind = ""
                        textFieldEmailRectangle.border.color = "#191D24"
                        return true
                    }

                    Layout.fillWidth: true
                    Layout.preferredHeight: 48 * resizeAspectRatio
                    leftPadding: 15
                    verticalAlignment: TextInput.AlignVCenter
                    color: "white"
                    placeholderText: qsTr("Enter email")
                    placeholderTextColor: "#555C68"
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    hoverEnabled: true
                    KeyNavigation.tab: textFieldPassword

                    background: Rectangle {
                        id: textFieldEmailRectangle
                        objectName: "textFieldEmailRectangle"
                        color: "#191D24"
                        radius: 4
                        border.width: 1
                        border.color: "#191D24"
                    }

                    onTextChanged: {
                        let filtered
                        if (isPhone) {
                            textFieldEmailRectangle.border.color = "#191D24"
                            errorKind = ""
                            filtered = text.trim().replace(/\D/g, "")
                        } else {
                            filtered = text.trim().replace(/\s/g, "")
                        }
                        if (filtered !== text)
                            text = filtered
                    }
                    onEditingFinished: validateEmailField()

                    ComboBoxDDI {
                        id: comboBoxDDI
                        visible: textFieldEmail.isPhone
                        width: textFieldEmail.isPhone ? 102 : 0
                        height: textFieldEmail.height - 4
                        opacity: width === 102 ? 1 : 0
                        comboboxColor: "#191D24"
                        activeFocusOnTab: false
                        anchors.right: parent.right
                        anchors.rightMargin: 1
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            // Each field's error line has its place whether it shows or not:
            // shown or hidden, it moves nothing below it (the Login button
            // stays where a click expects it), and with both fields empty
            // the two lines each have their own room.
            Item {
                objectName: "errorSlotEmail"
                Layout.fillWidth: true
                Layout.preferredHeight: 18
                Layout.minimumHeight: 18
                Layout.topMargin: 4 * resizeAspectRatio

                Label {
                    id: errorLabelEmail
                    objectName: "errorLabelEmail"
                    text: textFieldEmail.errorMessage
                    visible: text !== ""
                    color: "#EC4046"
                    font.pixelSize: 12
                    width: parent.width
                    height: parent.height
                    elide: Text.ElideRight
                }
            }

            TextField {
                id: textFieldPassword
                objectName: "textFieldPassword"

                property bool isEmpty: false
                readonly property string errorMessage: isEmpty ? qsTr("Password cannot be empty") : ""

                function validatePasswordField() {
                    if (text === "") {
                        isEmpty = true
                        textFieldPasswordRectangle.border.color = "#EC4046"
                        return false
                    }
                    isEmpty = false
                    textFieldPasswordRectangle.border.color = "#191D24"
                    return true
                }

                Layout.fillWidth: true
                Layout.minimumHeight: 48 * resizeAspectRatio
                Layout.topMargin: 8 * resizeAspectRatio
                leftPadding: 15
                rightPadding: showHideToolButton.width + 15
                verticalAlignment: TextInput.AlignVCenter
                echoMode: showHideToolButton.checked ? TextInput.Normal : TextInput.Password
                color: "white"
                placeholderText: qsTr("Enter password")
                placeholderTextColor: "#555C68"
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                hoverEnabled: false

                background: Rectangle {
                    id: textFieldPasswordRectangle
                    objectName: "textFieldPasswordRectangle"
                    color: "#191D24"
                    radius: 4
                    border.width: 1
                    border.color: "#191D24"
                }

                onEditingFinished: validatePasswordField()

                Text {
                    id: showHideToolButton
                    objectName: "showHideToolButton"

                    property bool checked: false

                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                    text: checked ? "\uf06e" : "\uf070"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 10)

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: showHideToolButton.checked = !showHideToolButton.checked
                    }
                }
            }

            Item {
                objectName: "errorSlotPassword"
                Layout.fillWidth: true
                Layout.preferredHeight: 18 * resizeAspectRatio
                Layout.minimumHeight: 18 * resizeAspectRatio
                Layout.topMargin: 4 * resizeAspectRatio

                Label {
                    id: errorLabelPassword
                    objectName: "errorLabelPassword"
                    text: textFieldPassword.errorMessage
                    visible: text !== ""
                    color: "#EC4046"
                    font.pixelSize: 12
                    width: parent.width
                    height: parent.height
                    elide: Text.ElideRight
                }
            }

            // Its two texts shrink a little rather than widen the card's
            // column: a longer translation (Russian's) at the small size
            // would push the fields out to the card's edge.
            RowLayout {
                objectName: "rememberRow"
                Layout.fillWidth: true
                Layout.topMargin: 8 * resizeAspectRatio
                spacing: 8 * resizeAspectRatio

                CheckBox {
                    id: rememberCredentials
                    objectName: "rememberCredentials"
                    checked: true
                    contentItem: null
                    Layout.preferredWidth: 24 * resizeAspectRatio
                    Layout.preferredHeight: 24 * resizeAspectRatio
                    Layout.topMargin: resizeAspectRatio === 1 ? 3 : 2

                    indicator: Rectangle {
                        objectName: "rememberIndicator"
                        width: 18 * resizeAspectRatio
                        height: width
                        radius: 3 * resizeAspectRatio
                        anchors.centerIn: parent
                        border.width: 1
                        color: !rememberCredentials.enabled ? "#313741"
                                                            : rememberCredentials.checked ? "#4EEFB5" : "transparent"
                        border.color: !rememberCredentials.enabled ? "#313741"
                                                                   : rememberCredentials.checked ? "#4EEFB5" : "#555c68"

                        Text {
                            anchors.centerIn: parent
                            visible: rememberCredentials.checked
                            text: "\uf00c"
                            color: "#000000"
                            font.family: main.fontAwesome
                            font.pixelSize: 14 * resizeAspectRatio
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rememberCredentials.checked = !rememberCredentials.checked
                    }
                }

                Text {
                    objectName: "keepMeLoggedIn"
                    text: qsTr("Keep me logged in")
                    color: "#EBECED"
                    font.pixelSize: 12
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                }

                Item { Layout.fillWidth: true }

                Label {
                    id: labelForgotPassword
                    objectName: "labelForgotPassword"
                    text: qsTr("Forgot password?")
                    color: mouseAreaForgotPassword.containsMouse ? "#EBECED" : "#555C68"
                    font.bold: true
                    font.styleName: "Bold"
                    font.pixelSize: 12
                    font.underline: true
                    font.capitalization: Font.MixedCase
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignRight
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Layout.alignment: Qt.AlignRight

                    MouseArea {
                        id: mouseAreaForgotPassword
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: AppController.openUrl(LinkGateway.webSiteUrl
                            + "/password/reset?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_password&utm_content=alwayson")
                    }
                }
            }

            Item {
                objectName: "errorLoginSlot"
                // The Discord warning takes the banner's place.
                visible: !discordWarningRectangle.visible
                Layout.fillWidth: true
                Layout.topMargin: 16 * resizeAspectRatio
                Layout.preferredHeight: 44 * resizeAspectRatio

                Rectangle {
                    id: errorLoginRectangle
                    objectName: "errorLoginRectangle"
                    visible: false
                    anchors.fill: parent
                    color: "#471616"
                    border.width: 1
                    border.color: "#621010"
                    radius: 4

                    Text {
                        id: iconLoginError
                        anchors.left: parent.left
                        anchors.leftMargin: 16 * resizeAspectRatio
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf06a"
                        color: "#EC4046"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(14 * resizeAspectRatio, 10)
                    }

                    Text {
                        id: errorLoginText
                        objectName: "errorLoginText"
                        text: formRectangle.shownFailure
                              ? formRectangle.failureText(formRectangle.shownFailure.reason,
                                                          formRectangle.shownFailure.message)
                              : ""
                        // The service's own texts can hold markup: shown as they are.
                        textFormat: Text.PlainText
                        anchors.left: iconLoginError.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.85
                        wrapMode: Text.WordWrap
                        color: "#FFFFFF"
                        font.family: "Ubuntu"
                        font.pixelSize: 12 * resizeAspectRatio
                        opacity: buttonLogin.enabled ? 1 : 0.4
                    }
                }
            }

            Rectangle {
                id: discordWarningRectangle
                objectName: "discordWarningRectangle"
                visible: false
                Layout.fillWidth: true
                Layout.topMargin: 16 * resizeAspectRatio
                Layout.preferredHeight: 72 * resizeAspectRatio
                color: "#1A4083FF"
                border.width: 1
                border.color: "transparent"
                radius: 4

                Text {
                    id: iconLoginDiscordInfo
                    anchors.left: parent.left
                    anchors.leftMargin: 16 * resizeAspectRatio
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uf05a"
                    color: "#4083FF"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 10)
                }

                Text {
                    id: infoDiscordLoginText
                    objectName: "infoDiscordLoginText"
                    anchors.left: iconLoginDiscordInfo.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.85
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    color: "#4083FF"
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    lineHeight: 1.3
                    text: qsTr("<font color='#4083FF'><style><b>Your Discord login requires confirmation!</b>")
                          + " <a href='" + LinkGateway.webSiteUrl + "/login'>" + qsTr("Go to Corvane portal")
                          + "</a></style></font>"
                    onLinkActivated: link => Scripts.openCheckedUrl(link)

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: infoDiscordLoginText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }

            Button {
                id: buttonLogin
                objectName: "buttonLogin"

                function validateFields() {
                    return textFieldEmail.validateEmailField() && textFieldPassword.validatePasswordField()
                }

                Layout.fillWidth: true
                Layout.minimumHeight: 44 * resizeAspectRatio
                Layout.topMargin: 24 * resizeAspectRatio
                enabled: textFieldEmail.text !== "" && textFieldPassword.text !== "" && validateFields()

                contentItem: Text {
                    text: qsTr("Login")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 16 * resizeAspectRatio
                    color: buttonLogin.enabled ? "#FFFFFF" : "#EBECED"
                    opacity: buttonLogin.enabled ? 1 : 0.4
                }

                background: Rectangle {
                    id: buttonLoginRectangle
                    objectName: "buttonLoginRectangle"
                    radius: 4
                    color: !buttonLogin.enabled ? "#242933" : buttonLoginHover.hovered ? "#EC4046" : "#F52929"
                    Behavior on color {
                        ColorAnimation { duration: 50; easing.type: Easing.Linear }
                    }
                }

                HoverHandler {
                    id: buttonLoginHover
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: LoginController.startLogin(formRectangle.identifier(), textFieldPassword.text,
                                                      rememberCredentials.checked)

                Connections {
                    target: LoginController

                    function onLoginSuccessful(initialData) {
                        if (ProfileController.passwordChangeRequired && textFieldPassword.text !== "") {
                            loginFormRect.rememberCredentials = rememberCredentials.checked
                            loginFormRect.email = formRectangle.identifier()
                            loginFormRect.oldPassword = textFieldPassword.text
                            loginScreen.isLoading = false
                            loginFormRect.visible = false
                            pwdChangeRect.visible = true
                            loginFormRect.networkMapInitialData = initialData
                        } else {
                            NetworkMapController.startNetworkMap(true, initialData)
                        }
                    }

                    function onLoginFailed(errcode, message) {
                        const reason = Number(errcode)
                        loginScreen.isLoading = false
                        errorLoginRectangle.visible = true
                        discordWarningRectangle.visible = false
                        textFieldEmailRectangle.border.color = "#EC4046"
                        textFieldPasswordRectangle.border.color = "#EC4046"
                        if (reason === formRectangle.failureReason.SocialAccountEmailRequired
                                || (reason === formRectangle.failureReason.Other && message === "Email already taken")) {
                            formRectangle.showDiscordWarning()
                            formRectangle.shownFailure = null
                        } else {
                            formRectangle.shownFailure = { reason: reason, message: message }
                        }
                    }

                    function onStartNetworkMapAfterLogin() {
                        pagesLoader.navigate("../content/views/LoadingScreen/LoadingScreen.qml", "LoadingScreen",
                                             { isLogin: true })
                        if (AppController.generalOnboardingState === Main.OnboardingState.SurveyDone) {
                            if (AppController.generalOnboardingCreateAccountClicked)
                                AppController.track("general_onboarding_create_account")
                            let answers = {}
                            try {
                                answers = JSON.parse(AppController.generalOnboardingSurvey)
                            } catch (error) {
                                console.warn("Onboarding survey answers are not JSON: " + error)
                            }
                            AppController.track("general_onboarding_answer", answers)
                            AppController.generalOnboardingSurvey = ""
                            AppController.generalOnboardingState = Main.OnboardingState.SurveySent
                        }
                    }

                    function onLoggedOut(credentials_flushed, about_to_quit) {
                        if (about_to_quit)
                            return
                        main.isLogged = false
                        if (credentials_flushed) {
                            textFieldEmail.clear()
                            textFieldPassword.clear()
                        }
                    }
                }
            }

            Text {
                objectName: "orSeparator"
                text: qsTr("OR")
                color: "#878D97"
                font.family: "Ubuntu"
                font.bold: true
                font.pixelSize: 12
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12 * resizeAspectRatio
            }

            Button {
                id: buttonDiscordLogin
                objectName: "buttonDiscordLogin"
                Layout.fillWidth: true
                Layout.minimumHeight: 44 * resizeAspectRatio
                Layout.topMargin: 12 * resizeAspectRatio

                background: Rectangle {
                    radius: 4
                    color: buttonDiscordLogin.pressed ? "#444C9D" : discordLoginHover.hovered ? "#717CF4" : "#5865F2"
                    Behavior on color {
                        ColorAnimation { duration: 50; easing.type: Easing.Linear }
                    }
                }

                contentItem: RowLayout {
                    spacing: 10 * resizeAspectRatio

                    Item { Layout.fillWidth: true }

                    Text {
                        text: "\uf392"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: 18 * resizeAspectRatio
                    }

                    Text {
                        text: qsTr("Continue with Discord")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.bold: true
                        font.pixelSize: 16 * resizeAspectRatio
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Item { Layout.fillWidth: true }
                }

                HoverHandler {
                    id: discordLoginHover
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: LoginController.startDiscordAuth()
            }

            Item { Layout.fillHeight: true }

            RowLayout {
                Layout.preferredWidth: form.width
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 32 * resizeAspectRatio

                Item { Layout.fillWidth: true }

                Label {
                    text: qsTr("Don't have an account?")
                    color: "#C6C8CB"
                }

                Label {
                    id: labelCreateAccount
                    objectName: "labelCreateAccount"
                    text: qsTr("Register")
                    color: mouseAreaCreateAccount.containsMouse ? "#EC4046" : "#555C68"
                    font.family: "Ubuntu"
                    font.styleName: "Bold"
                    font.pixelSize: 12
                    font.underline: true

                    MouseArea {
                        id: mouseAreaCreateAccount
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: AppController.openUrl(LinkGateway.webSiteUrl
                            + "/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_register&utm_content=alwayson")
                    }
                }

                Item { Layout.fillWidth: true }
            }
        }
    }
}
