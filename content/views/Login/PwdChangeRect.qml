import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The card a user passes when the service marked the account's password as
// temporary: the new password twice, the five rules shown live, and the
// change sent to the portal API. On success the start goes on as after an
// ordinary sign-in with what the sign-in card handed over on
// `loginFormRect`; on any failure the card comes back with its error box.
Rectangle {
    id: formRectangle

    // A request that gets no answer in this time counts as failed.
    property int requestTimeoutMs: 30000

    // The 30 characters that count as symbols.
    readonly property string symbols: "!@#$%^&*()_+-=[]{};':\"\\|,.<>/?"

    function meetsRule(row, password) {
        switch (row) {
        case 1:
            return password.length >= 8
        case 2:
            return /[0-9]/.test(password)
        case 3:
            for (let i = 0; i < password.length; ++i) {
                if (symbols.indexOf(password[i]) >= 0)
                    return true
            }
            return false
        case 4:
            return /[a-z]/.test(password)
        case 5:
            return /[A-Z]/.test(password)
        }
        return false
    }

    function allRulesMet(password) {
        for (let row = 1; row <= 5; ++row) {
            if (!meetsRule(row, password))
                return false
        }
        return true
    }

    function failChange() {
        requestTimer.stop()
        loginScreen.isLoading = false
        pwdChangeRect.visible = true
        errorRectangleItem.visible = true
    }

    function submit() {
        console.debug("Requesting password change")
        passwordRequirementsColumn.visible = false
        const oldPassword = loginFormRect.oldPassword
        const newPassword = textFieldNewPassword.text
        pwdChangeRect.visible = false
        loginScreen.isLoading = true

        // The token goes only to the portal API's own address.
        const address = LinkGateway.portalRequestUrl(AppController.getPortalApiUrl(), "/auth/change-password")
        if (address === "") {
            failChange()
            return
        }
        const request = new XMLHttpRequest()
        let finished = false
        const finish = function () {
            if (finished)
                return false
            finished = true
            requestTimer.stop()
            return true
        }
        request.open("POST", address)
        request.setRequestHeader("Authorization", "Bearer " + ProfileController.authToken)
        request.setRequestHeader("Content-Type", "application/json")
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE || !finish())
                return
            console.debug("XHR request completed with status: " + request.status)
            if (request.status === 201) {
                console.debug("Password change successful")
                LoginController.updateCredentials(loginFormRect.email, newPassword, loginFormRect.rememberCredentials)
                loginFormRect.clearError()
                loginScreen.isLoading = true
                NetworkMapController.startNetworkMap(true, loginFormRect.networkMapInitialData)
            } else {
                console.debug(request.responseText)
                console.debug("Password change failed with status: " + request.status)
                formRectangle.failChange()
            }
        }
        request.onerror = function () {
            if (!finish())
                return
            console.debug("XHR request encountered an error")
            formRectangle.failChange()
        }
        requestTimer.onTimedOut = function () {
            if (!finish())
                return
            console.debug("XHR request timed out")
            request.abort()
            formRectangle.failChange()
        }
        requestTimer.restart()
        request.send(JSON.stringify({ oldPassword: oldPassword, newPassword: newPassword }))
    }

    color: "#0B0C0F"
    radius: 6
    Layout.preferredWidth: 380 * resizeAspectRatio
    Layout.preferredHeight: resizeAspectRatio === 1 ? 572 : 472
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    Timer {
        id: requestTimer
        objectName: "requestTimer"
        property var onTimedOut: null
        interval: formRectangle.requestTimeoutMs
        repeat: false
        onTriggered: {
            if (typeof onTimedOut === "function")
                onTimedOut()
        }
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: 35 * resizeAspectRatio
        spacing: 16 * resizeAspectRatio

        Image {
            id: imageLogo
            source: "../../assets/images/logo-corvane.png"
            sourceSize.width: 134 * resizeAspectRatio
            sourceSize.height: 28 * resizeAspectRatio
            fillMode: Image.PreserveAspectCrop
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            text: qsTr("Reset your password")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.bold: true
            font.pixelSize: 18 * resizeAspectRatio
            Layout.topMargin: 16 * resizeAspectRatio
        }

        Text {
            text: qsTr("The password you received is temporary. We ask that you reset it now.")
            color: "#95999D"
            wrapMode: Text.WordWrap
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            Layout.fillWidth: true
        }

        TextField {
            id: textFieldNewPassword
            objectName: "textFieldNewPassword"
            Layout.fillWidth: true
            Layout.minimumHeight: 48 * resizeAspectRatio
            verticalAlignment: TextInput.AlignVCenter
            rightPadding: showHideToolButton.width + 16 * resizeAspectRatio + 8
            echoMode: showHideToolButton.checked ? TextInput.Normal : TextInput.Password
            color: "white"
            placeholderText: qsTr("New password")
            placeholderTextColor: "#555C68"
            font.family: "Ubuntu"
            font.styleName: "Regular"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            background: Rectangle {
                color: "#191D24"
                radius: 6
                border.color: "#191D24"
            }

            Text {
                id: showHideToolButton
                objectName: "showHideToolButton"
                property bool checked: false
                anchors.right: parent.right
                anchors.rightMargin: 16 * resizeAspectRatio
                anchors.verticalCenter: parent.verticalCenter
                text: checked ? "\uf06e" : "\uf070"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 16 * resizeAspectRatio

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: showHideToolButton.checked = !showHideToolButton.checked
                }
            }
        }

        TextField {
            id: textFieldConfirmNewPassword
            objectName: "textFieldConfirmNewPassword"
            Layout.fillWidth: true
            Layout.minimumHeight: 48 * resizeAspectRatio
            verticalAlignment: TextInput.AlignVCenter
            rightPadding: showHideConfirmPwd.width + 16 * resizeAspectRatio + 8
            echoMode: showHideConfirmPwd.checked ? TextInput.Normal : TextInput.Password
            color: "white"
            placeholderText: qsTr("Confirm new password")
            placeholderTextColor: "#555C68"
            font.family: "Ubuntu"
            font.styleName: "Regular"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            background: Rectangle {
                color: "#191D24"
                radius: 6
                border.color: "#191D24"
            }

            Text {
                id: showHideConfirmPwd
                objectName: "showHideConfirmPwd"
                property bool checked: false
                anchors.right: parent.right
                anchors.rightMargin: 16 * resizeAspectRatio
                anchors.verticalCenter: parent.verticalCenter
                text: checked ? "\uf06e" : "\uf070"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 16 * resizeAspectRatio

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: showHideConfirmPwd.checked = !showHideConfirmPwd.checked
                }
            }
        }

        ColumnLayout {
            id: passwordRequirementsColumn
            objectName: "passwordRequirementsColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            Text {
                text: qsTr("Your password must include:")
                color: "#95999D"
                wrapMode: Text.WordWrap
                font.family: "Ubuntu"
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                Layout.fillWidth: true
            }

            Repeater {
                id: rulesRepeater
                objectName: "rulesRepeater"
                model: [qsTr("At least 8 characters"), qsTr("At least a number"), qsTr("At least a symbol"),
                        qsTr("At least a lowercase letter"), qsTr("At least an uppercase letter")]

                RowLayout {
                    id: ruleRow
                    objectName: "ruleRow" + (index + 1)
                    required property int index
                    required property string modelData
                    readonly property bool met: formRectangle.meetsRule(index + 1, textFieldNewPassword.text)

                    Layout.fillWidth: true
                    Layout.preferredHeight: index === 0 ? 16 : 16 * resizeAspectRatio
                    Layout.maximumHeight: Layout.preferredHeight
                    Layout.topMargin: index === 0 ? 6 : 0

                    Text {
                        objectName: "ruleGlyph"
                        text: ruleRow.met ? "\uf00c" : "\ue59b"
                        color: ruleRow.met ? "#22EBA3" : "#EB8322"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    }

                    Text {
                        text: ruleRow.modelData
                        color: "#FFFFFF"
                        font.family: "Ubuntu"
                        font.bold: true
                        font.pixelSize: 12
                    }
                }
            }
        }

        Item {
            id: errorRectangleItem
            objectName: "errorRectangleItem"
            visible: false
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            Rectangle {
                id: errorRectangle
                anchors.fill: parent
                radius: 4
                color: Qt.rgba(235 / 255, 131 / 255, 34 / 255, 0.1)

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12

                    Text {
                        text: "\uf06a"
                        color: "#EB8322"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        objectName: "errorMessage"
                        text: qsTr("<b>Oops, something went wrong!</b> Please try again, and if the issue persists, contact support.")
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                        color: "#EB8322"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 400
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }

        Button {
            id: buttonLogin
            objectName: "buttonLogin"
            Layout.fillWidth: true
            Layout.minimumHeight: 40 * resizeAspectRatio
            Layout.bottomMargin: 20 * resizeAspectRatio
            hoverEnabled: true
            enabled: formRectangle.allRulesMet(textFieldNewPassword.text)
                     && textFieldConfirmNewPassword.text === textFieldNewPassword.text

            contentItem: Text {
                text: qsTr("Confirm and Login")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: buttonLogin.enabled ? "#FFFFFF" : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
            }

            background: Rectangle {
                id: buttonLoginRectangle
                radius: 6
                color: buttonLogin.enabled ? "#F52929" : "#242933"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: formRectangle.submit()
        }

        ColumnLayout {
            id: animRoot
            objectName: "animRoot"
            visible: loginScreen.isLoading
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item { Layout.fillHeight: true }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 10

                Image {
                    id: loadingLogo
                    source: "../../assets/images/loading-red-circle.png"
                    anchors.centerIn: parent
                    smooth: true

                    RotationAnimation on rotation {
                        id: rotationAnimation
                        from: 0
                        to: 360
                        duration: 4500
                        loops: Animation.Infinite
                        running: animRoot.visible && UserActivity.shown
                    }
                }

                Label {
                    id: percentageLabel
                    anchors.centerIn: parent
                    text: LoginController.loginProgress + "%"
                    color: "#FFFFFF"
                    font.pixelSize: 14
                    font.weight: 600
                }

                Label {
                    id: textLoading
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
}
