import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The card of one recent app in the connection bar: the app's icon, name
// and route choice, a switch that enables or disables the app, a cross that
// takes it off the recent apps, and a click on the icon or the name that
// opens its game page. Every change goes through RecentAppsController,
// whose new list makes the bar build all its cards again (only when the
// list differs: the same list keeps the cards on screen). Names come from
// the service and are shown as plain text.
Rectangle {
    id: listViewDelegate

    required property var modelData

    readonly property var entry: modelData || ({})
    readonly property int appId: entry.id === undefined ? 0 : entry.id
    readonly property string appName: entry.name || ""
    property bool isDiscordApp: entry.id === 106
    property var routeType: ({
        "auto": qsTr("Automatic"),
        "manual": qsTr("Manual"),
        "community_server": qsTr("Community Server")
    })

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    function openGamePage() {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
            appId: listViewDelegate.appId,
            gameName: listViewDelegate.appName,
            gameIcon: listViewDelegate.entry.icon || "",
            category: Scripts.getCategoryText(listViewDelegate.entry.category)
        })
    }

    function settingUpRoutesGamePage(id) {
        listViewDelegate.configureRoutesClicked(id)
        listViewDelegate.openGamePage()
    }

    // A successful call of RecentAppsController makes the bar build new
    // cards and retires this one: what runs after such a call reaches the
    // card's parts through references taken before it.

    // The switch's variant: a refusal sets the switch off and leads to the
    // game page, where the app's route is set up.
    function toggleAppFromSwitch(id, isToggleChecked) {
        const card = listViewDelegate
        const toggle = toggleSwitchSetting
        if (!RecentAppsController.setAppEnabled(id, isToggleChecked)) {
            toggle.checked = false
            card.openGamePage()
        }
    }

    // The close glyph's variant: a refusal only sets the switch off.
    function toggleAppFromClose(id, toggleSwitch) {
        if (!RecentAppsController.setAppEnabled(id, false))
            toggleSwitch.checked = false
    }

    function removeCard(appId) {
        const card = listViewDelegate
        const toggle = toggleSwitchSetting
        const fade = exitAnim
        const recent = RecentAppsController
        const analytics = AppController
        card.toggleAppFromClose(appId, toggle)
        if (toggle.checked) {
            recent.removeApp(appId)
            card.visible = false
        } else {
            fade.start()
        }
        analytics.trackApp("home_recentapp_deleteapp", appId)
    }

    // The user's request for `checked`; the switch's own changes of value
    // (its first one, its return to the entry's) are no requests.
    function onSwitchChanged(checked) {
        const card = listViewDelegate
        const id = card.appId
        if (checked !== card.entry.enabled) {
            card.appToggled(id, checked)
            AppController.trackApp("app_enabled", id, { enabled: checked, page: Scripts.getCurrentPage() })
        }
        if (!checked && main.isAppActive(card.appName)) {
            const toggle = toggleSwitchSetting
            modalDisconnectionWarningDialog.active = true
            modalDisconnectionWarningDialog.item.acceptCb = function () {
                card.toggleAppFromSwitch(id, false)
            }
            modalDisconnectionWarningDialog.item.rejectCb = function () {
                toggle.checked = true
            }
            return
        }
        card.toggleAppFromSwitch(id, checked)
    }

    function onCloseClicked() {
        const card = listViewDelegate
        const appId = card.appId
        if (main.isAppActive(card.appName)) {
            modalDisconnectionWarningDialog.active = true
            modalDisconnectionWarningDialog.item.acceptCb = function () {
                card.removeCard(appId)
            }
            return
        }
        card.removeCard(appId)
    }

    color: externalMouseArea.containsMouse ? "#191D24" : "#111317"
    radius: 6

    Loader {
        objectName: "discordBackground"
        anchors.fill: parent
        active: listViewDelegate.isDiscordApp
        visible: active

        sourceComponent: Image {
            objectName: "discordPicture"
            fillMode: Image.PreserveAspectFit
            source: externalMouseArea.containsMouse
                    ? "qrc:/qt/qml/corvane/content/assets/images/connectionsDiscordBackgroundHovered.png"
                    : "qrc:/qt/qml/corvane/content/assets/images/connectionsDiscordBackground.png"
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: leftBlock
            objectName: "leftBlock"
            Layout.fillHeight: true
            Layout.preferredWidth: 0.73 * listViewDelegate.width

            MouseArea {
                id: externalMouseArea
                objectName: "externalMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.appId)
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Rectangle {
                    id: iconContainer
                    objectName: "iconContainer"
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 60
                    Layout.leftMargin: 20
                    color: "transparent"
                    radius: 4
                    clip: true
                    layer.enabled: true
                    layer.effect: OpacityMaskComponent {
                        maskSource: mask
                    }

                    AppIcon {
                        id: gameImage
                        objectName: "gameImage"
                        anchors.centerIn: parent
                        width: 0.85 * parent.width
                        height: parent.height
                        iconSource: listViewDelegate.entry.icon || ""
                    }

                    MouseArea {
                        id: appIconMouseArea
                        objectName: "appIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: listViewDelegate.settingUpRoutesGamePage(listViewDelegate.appId)

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    // The name's tooltip is made only while the pointer is
                    // on the icon.
                    Loader {
                        objectName: "iconToolTipLoader"
                        active: appIconMouseArea.containsMouse

                        sourceComponent: CorvaneToolTip {
                            objectName: "iconToolTip"
                            parent: iconContainer
                            title: Scripts.escapeText(listViewDelegate.appName)
                            visible: true
                        }
                    }

                    Rectangle {
                        id: mask
                        anchors.fill: parent
                        radius: 6
                        visible: false
                        layer.enabled: true
                        layer.smooth: true
                    }
                }

                ColumnLayout {
                    objectName: "textColumn"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 0.6 * listViewDelegate.height
                    spacing: 0

                    Text {
                        id: tcxt
                        objectName: "appNameText"
                        text: listViewDelegate.appName
                        textFormat: Text.PlainText
                        color: "#F5F5F6"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.preferredWidth: 140
                        Layout.leftMargin: 7
                        Layout.rightMargin: 5
                        Layout.alignment: Qt.AlignLeft
                    }

                    Text {
                        objectName: "routeText"
                        text: listViewDelegate.routeType[listViewDelegate.entry.routeSelection] || ""
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: 400
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        Layout.leftMargin: 7
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        // The column's width, which ends before the switch;
                        // not its own text's, which would squeeze the icon.
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                    }
                }
            }
        }

        ToggleSwitch {
            id: toggleSwitchSetting
            objectName: "toggleSwitchSetting"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 24
            Layout.preferredWidth: indicator.width
            Layout.preferredHeight: indicator.height
            disableAutoToggle: true
            // After a user's toggle the switch returns to what the app is:
            // on while the warning asks, off after a refused enable.
            isChecked: listViewDelegate.entry.enabled === true
            checked: listViewDelegate.entry.enabled === true
            enabled: AppController.proxyRunning
            // Each toggle asks for the opposite of what the app is.
            onChange: listViewDelegate.onSwitchChanged(!isChecked)
        }
    }

    Text {
        id: closeButton
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 8
        anchors.rightMargin: 8
        text: "\uf00d"
        font.family: main.fontAwesome
        font.pixelSize: 20
        color: closeMouseArea.containsMouse ? "#EBECED" : "#878D97"

        MouseArea {
            id: closeMouseArea
            objectName: "closeMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            propagateComposedEvents: false
            cursorShape: Qt.PointingHandCursor
            onClicked: listViewDelegate.onCloseClicked()
        }
    }

    SequentialAnimation {
        id: exitAnim
        objectName: "exitAnim"
        running: false

        NumberAnimation { target: listViewDelegate; property: "opacity"; to: 0; duration: 300 }
        NumberAnimation { target: listViewDelegate; property: "scale"; to: 0.9; duration: 300 }

        onStopped: {
            const card = listViewDelegate
            RecentAppsController.removeApp(card.appId)
            card.visible = false
        }
    }
}
