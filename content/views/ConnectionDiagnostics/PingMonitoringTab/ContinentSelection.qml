import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// Where the user chooses the continents (or the game's own regions) whose
// servers a game ping check measures, and starts the check: "Continue"
// opens the ping modal, then asks GamesPingController to start. "Change
// game" opens the game picker over this page.
Corvane_Page {
    id: continentSelection
    objectName: "ContinentSelection"

    property bool hasCustomRegions: GamesPingController.hasCustomRegions(appId)
    property var availableContinents: hasCustomRegions ? GamesPingController.getCustomRegions(appId)
                                                       : GamesPingController.getContinents(appId)
    property var filteredRegions: {
        if (!availableContinents)
            return []
        return availableContinents.map(entry => ({
            "region": hasCustomRegions ? entry.name : LocationHelper.codeToContinentName(entry.continent),
            "locations": (entry.cities || []).join(", "),
            "id": entry.id !== undefined && entry.id !== 0 ? entry.id : entry.continent
        }))
    }
    property int availableContinentsCount: filteredRegions ? filteredRegions.length : 0
    property int appId
    property string gameName
    property string gameIcon
    property string category
    property var servers: []
    property real pingProgress: 0
    property var pingResult
    property string pingDuration
    property string pingISP
    property var pingServers
    property int pingTimestamp
    property string appName
    property int timestamp
    property bool isEmptyStateContinents: availableContinentsCount === 0
    property bool isAnyCheckBoxChecked: false
    property bool hasSucessfullyPing: true

    title: qsTr("Where do you want to check the ping?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: false
    isSubpage: true
    headerButtons: headerButtonsRow
    content: contentColumn

    // A new list starts with nothing checked: the flag and the select-all
    // box go with the old one, or "Continue" would start with no row.
    onFilteredRegionsChanged: {
        isAnyCheckBoxChecked = false
        selectAllCheckbox.checked = false
    }

    onBackButtonClicked: pagesLoader.goBack()

    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        active: false
        visible: active
        width: parent.width
        height: parent.height

        sourceComponent: LibraryPopup {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                libraryPopup.active = false
                main.overlay = false
            }
        }
    }

    Loader {
        id: pingGameModal
        objectName: "pingGameModal"
        active: false
        visible: active
        anchors.fill: parent

        sourceComponent: PingGameModal {
            gameName: continentSelection.gameName
            gameIcon: continentSelection.gameIcon
            hasError: !continentSelection.hasSucessfullyPing

            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                pingGameModal.active = false
                main.overlay = false
            }
        }
    }

    RowLayout {
        id: headerButtonsRow
        objectName: "headerButtonsRow"
        height: 44

        Text {
            id: helpToolTipButton
            objectName: "helpToolTipButton"
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: 18
            color: "#313741"
            Layout.leftMargin: 12

            HoverHandler {
                id: helpToolTipButtonArea
                objectName: "helpToolTipButtonArea"
                cursorShape: Qt.PointingHandCursor
                onHoveredChanged: helpToolTipButton.color = hovered ? "#EBECED" : "#313741"
            }

            CorvaneToolTip {
                objectName: "helpToolTip"
                title: qsTr("Where do you want to check the ping?")
                description: qsTr("Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.")
                visible: helpToolTipButtonArea.hovered
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: buttonContinue
            objectName: "buttonContinue"
            enabled: continentSelection.isAnyCheckBoxChecked && !continentSelection.isEmptyStateContinents
            implicitWidth: textContinue.width + 50
            contentItem: null
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignRight

            HoverHandler {
                id: hoverHandler
                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                id: rectangleContinue
                objectName: "rectangleContinue"
                radius: 4
                color: !buttonContinue.enabled ? "#242933" : hoverHandler.hovered ? "#EC4046" : "#F52929"

                Text {
                    id: textContinue
                    objectName: "textContinue"
                    text: qsTr("Continue")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    anchors.left: parent.left
                    anchors.leftMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                }

                Text {
                    objectName: "continueGlyph"
                    text: "\uf061"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#EBECED"
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    anchors.left: textContinue.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            onClicked: {
                const selected = listView.getSelectedRegions()
                pingGameModal.active = true
                AppController.track("pfg_continue_click", { "region_name": selected.join(",") })
                if (continentSelection.hasCustomRegions)
                    continentSelection.hasSucessfullyPing = GamesPingController.pingCustomRegions(
                                continentSelection.appId, selected)
                else
                    continentSelection.hasSucessfullyPing = GamesPingController.pingContinents(
                                continentSelection.appId, selected)
            }
        }
    }

    ColumnLayout {
        id: contentColumn
        objectName: "contentColumn"
        width: parent ? parent.width : 0
        // The page does not scroll: the body fills what the frame leaves
        // below its header (36 + 44 + 32 above, 50 below the body).
        height: Math.max(0, continentSelection.flickable.height - 162)
        spacing: 24

        Rectangle {
            id: gameTitleRect
            objectName: "gameTitleRect"
            color: "#111317"
            radius: 8
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                AppIcon {
                    id: countryIcon
                    objectName: "countryIcon"
                    iconSource: continentSelection.gameIcon
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                }

                Text {
                    objectName: "gameNameText"
                    text: continentSelection.gameName
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                }

                Rectangle {
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                }

                Text {
                    objectName: "regionCountText"
                    text: qsTr("%1 available server regions").arg(continentSelection.availableContinentsCount)
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    Layout.alignment: Qt.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: buttonChangeGame
                    objectName: "buttonChangeGame"
                    leftPadding: 40
                    rightPadding: 20
                    implicitWidth: textChange.width + 40
                    contentItem: null
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignRight

                    background: Rectangle {
                        id: rectangleChangeGame
                        objectName: "rectangleChangeGame"
                        radius: 4
                        border.width: 1
                        border.color: "#313741"
                        color: buttonChangeGameMouseArea.containsMouse ? "#212630" : "transparent"

                        Text {
                            id: textChange
                            objectName: "textChange"
                            anchors.centerIn: parent
                            text: qsTr("Change game")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 600
                        }

                    }

                    // Above the button, which would take the clicks itself.
                    MouseArea {
                        id: buttonChangeGameMouseArea
                        objectName: "buttonChangeGameMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            libraryPopup.active = true
                            AppController.track("pfg_changegame_click")
                        }
                    }
                }
            }
        }

        Rectangle {
            id: regionsRect
            objectName: "regionsRect"
            color: "#111317"
            radius: 8
            visible: !continentSelection.isEmptyStateContinents
            Layout.fillWidth: true
            Layout.preferredHeight: continentSelection.availableContinentsCount === 1
                                    ? 55 + 44 : 40 + 44 * continentSelection.availableContinentsCount

            ColumnLayout {
                id: tableLayout
                objectName: "tableLayout"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 20
                spacing: 10

                Row {
                    objectName: "columnHeads"
                    spacing: 0
                    Layout.fillWidth: true

                    Rectangle {
                        color: "transparent"
                        width: parent.width / 2
                        height: parent.height
                        implicitHeight: Math.max(selectAllCheckbox.height, serverRegionLabel.implicitHeight)

                        CheckBoxComponent {
                            id: selectAllCheckbox
                            objectName: "selectAllCheckbox"
                            checked: false
                            width: 16
                            height: 16
                            rectWidth: 16
                            rectHeight: 16
                            indicatorText.font.pixelSize: 11
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            onClickedImpl: value => listView.setAllCheckBoxes(value)
                        }

                        Text {
                            id: serverRegionLabel
                            objectName: "serverRegionLabel"
                            text: qsTr("Server region")
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: 500
                            wrapMode: Text.WordWrap
                            anchors.left: selectAllCheckbox.right
                            anchors.leftMargin: 36 - selectAllCheckbox.width
                            anchors.verticalCenter: parent.verticalCenter

                            MouseArea {
                                objectName: "serverRegionLabelArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    selectAllCheckbox.checked = !selectAllCheckbox.checked
                                    selectAllCheckbox.clickedImpl(selectAllCheckbox.checked)
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "serverLocationsLabel"
                        text: qsTr("Server locations")
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                }

                ListView {
                    id: listView
                    objectName: "regionListView"

                    // Each walks the rows that exist as items; a row's box is
                    // the first child of its first child.
                    function boxes() {
                        const found = []
                        for (let i = 0; i < count; ++i) {
                            const row = itemAtIndex(i)
                            if (row)
                                found.push(row.children[0].children[0])
                        }
                        return found
                    }

                    function setAllCheckBoxes(checked) {
                        for (const box of boxes())
                            box.checked = checked
                        continentSelection.isAnyCheckBoxChecked = checked
                    }

                    function getSelectedRegions() {
                        return boxes().filter(box => box.checked).map(box => box.regionId)
                    }

                    function hasAnyCheckBoxChecked() {
                        return boxes().some(box => box.checked)
                    }

                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: continentSelection.filteredRegions
                    Layout.fillWidth: true
                    Layout.preferredHeight: tableLayout.height

                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                    }

                    delegate: Row {
                        id: regionRow
                        objectName: "regionRow"

                        required property var modelData

                        width: ListView.view ? ListView.view.width : 0
                        height: 36
                        spacing: 0

                        Rectangle {
                            color: "transparent"
                            width: regionRow.width / 2
                            height: regionRow.height

                            CheckBoxComponent {
                                id: continentCheckbox
                                objectName: "continentCheckbox"

                                property var regionId: regionRow.modelData.id

                                checked: false
                                width: 16
                                height: 16
                                rectWidth: 16
                                rectHeight: 16
                                indicatorText.font.pixelSize: 11
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                anchors.verticalCenter: parent.verticalCenter

                                onClickedImpl: value => {
                                    continentSelection.isAnyCheckBoxChecked = listView.hasAnyCheckBoxChecked()
                                    if (!continentCheckbox.checked && selectAllCheckbox.checked)
                                        selectAllCheckbox.checked = false
                                }
                            }

                            Text {
                                objectName: "regionName"
                                text: regionRow.modelData.region
                                textFormat: Text.PlainText
                                color: "#C6C8CB"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.bold: true
                                wrapMode: Text.WordWrap
                                anchors.left: continentCheckbox.right
                                anchors.leftMargin: 36 - continentCheckbox.width
                                anchors.verticalCenter: parent.verticalCenter

                                MouseArea {
                                    objectName: "regionNameArea"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        continentCheckbox.checked = !continentCheckbox.checked
                                        continentSelection.isAnyCheckBoxChecked = listView.hasAnyCheckBoxChecked()
                                    }
                                }
                            }
                        }

                        Text {
                            id: locationText
                            objectName: "locationText"
                            text: regionRow.modelData.locations
                            textFormat: Text.PlainText
                            color: "#C6C8CB"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.bold: true
                            width: regionRow.width / 2 * 0.95
                            elide: Text.ElideRight
                            anchors.verticalCenter: parent.verticalCenter

                            HoverHandler {
                                id: locationHoveHandler
                                objectName: "locationHoveHandler"
                                cursorShape: Qt.ArrowCursor
                            }

                            CorvaneToolTip {
                                objectName: "locationToolTip"
                                title: Scripts.escapeText(locationText.text)
                                visible: locationText.truncated && locationHoveHandler.hovered
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: root
            objectName: "emptyStateCard"
            color: "#111317"
            radius: 4
            visible: continentSelection.isEmptyStateContinents
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.preferredHeight: contentColumn.height * (resizeAspectRatio < 1 ? 0.63 : 0.74)

            EmptyStateComponent {
                anchors.centerIn: parent
                objectName: "emptyStateContinents"
                iconSource: "\ue36a"
                noResultText: qsTr("Ping measurement unavailable")
                textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
                auxTextNotFound: ""
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
