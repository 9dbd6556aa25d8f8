import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The analyzer's "Ping for games" tab: the newest stored game ping result
// (game, time of the check, provider) with its servers grouped by custom
// region or continent, searchable by city and sortable four ways; its
// title row leads to the history and to a new check. The history is read
// once, when the tab is made: a later check shows on a new page.
ColumnLayout {
    id: pingMonitoring
    objectName: "PingMonitoring"

    property bool isEmptyState: true
    property var servers: []
    property var originalServers: []
    property var groupedServers: servers ? groupServersByContinentRegion(servers) : ({})
    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    property int timestamp: 0
    property string appName: ""
    property string isp: ""
    property string localeName: AppController.applicationLanguage
    property var historyData: GamesPingController.getHistory().slice().reverse()

    signal viewHistoryClicked()

    // Server records folded into groups named by custom region, or by the
    // continent of the country for a record without one; groups and their
    // members keep the order of `servers`.
    function groupServersByContinentRegion(servers) {
        return servers.reduce((groups, server) => {
            const name = server.region !== undefined && server.region !== "" ? server.region
                                                                            : LocationHelper.getContinent(server.country)
            if (groups[name] === undefined)
                groups[name] = []
            groups[name].push(server)
            return groups
        }, {})
    }

    // Whether a server answered: its record says so; older records only
    // had a highest ping of 0 for none (and for answers under 1 ms).
    function answered(server) {
        return server.replied !== undefined ? server.replied === true : server.maxPing !== 0
    }

    function loadNewest(fromCompletion) {
        if (historyData && historyData.length > 0) {
            const newest = historyData[0]
            const list = newest.servers || []
            if (!fromCompletion)
                list.sort((a, b) => a.avgPing - b.avgPing)
            servers = list
            if (!fromCompletion)
                originalServers = servers.slice()
            appId = newest.appId
            gameName = newest.appName
            timestamp = newest.timestamp
            isp = newest.isp
            isEmptyState = servers.length === 0
        } else {
            servers = []
            isEmptyState = true
        }
    }

    spacing: 24

    onHistoryDataChanged: loadNewest(false)
    Component.onCompleted: loadNewest(true)

    TapHandler {
        onTapped: textFieldSearchLibrary.focus = false
    }

    // Title card.
    Rectangle {
        objectName: "titleCard"
        color: "#111317"
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: pingMonitoringText
                objectName: "pingMonitoringText"
                text: qsTr("Check the game's ping")
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                color: "#EBECED"
                Layout.leftMargin: 24

                Text {
                    id: helpToolTipButton
                    objectName: "helpToolTipButton"
                    anchors.left: parent.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#313741"

                    MouseArea {
                        id: helpToolTipButtonArea
                        objectName: "helpToolTipButtonArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }

                    CorvaneToolTip {
                        objectName: "helpToolTip"
                        title: qsTr("See the ping for multiple game servers based on the region you select.")
                        visible: helpToolTipButtonArea.containsMouse
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: viewHistoryButton
                objectName: "viewHistoryButton"
                enabled: !!pingMonitoring.historyData && pingMonitoring.historyData.length > 0
                hoverEnabled: true
                contentItem: null
                Layout.rightMargin: 16
                Layout.preferredHeight: 44
                Layout.preferredWidth: viewHistoryButtonText.contentWidth + 28

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    objectName: "viewHistoryBackground"
                    color: "transparent"
                    border.color: "#313741"
                    radius: 4
                    opacity: viewHistoryButton.enabled && viewHistoryButton.pressed ? 0.6 : 1

                    Rectangle {
                        objectName: "hoverFill"
                        anchors.fill: parent
                        z: parent.z - 1
                        color: "#242933"
                        border.color: "#313741"
                        radius: 8
                        opacity: viewHistoryButton.enabled && viewHistoryButton.hovered ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation { duration: 200 }
                        }
                    }

                    Text {
                        id: viewHistoryButtonText
                        objectName: "viewHistoryButtonText"
                        anchors.centerIn: parent
                        text: qsTr("View history")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: viewHistoryButton.enabled ? "#EBECED" : "#313741"
                    }
                }

                onClicked: {
                    pingMonitoring.viewHistoryClicked()
                    AppController.track("pfg_pinghistory_click")
                }
            }

            Rectangle {
                id: separator
                objectName: "separator"
                color: "#242933"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.rightMargin: 16
            }

            Button {
                id: openLibraryButton
                objectName: "openLibraryButton"
                contentItem: null
                Layout.rightMargin: 24
                Layout.preferredHeight: 44
                Layout.preferredWidth: openLibraryButtonText.contentWidth + 28

                HoverHandler {
                    id: hoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    objectName: "openLibraryBackground"
                    radius: 4
                    color: !openLibraryButton.enabled ? "#242933" : hoverHandler.hovered ? "#EC4046" : "#F52929"
                    opacity: openLibraryButton.enabled && openLibraryButton.pressed ? 0.6 : 1

                    Text {
                        id: openLibraryButtonText
                        objectName: "openLibraryButtonText"
                        anchors.centerIn: parent
                        text: qsTr("Choose a game to ping")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: openLibraryButton.enabled ? "#EBECED" : "#313741"
                    }
                }

                onClicked: {
                    AppController.track("pfg_choosegame_click")
                    main.overlay = true
                    libraryPopup.active = true
                }
            }
        }
    }

    // The last result. Its height comes from its column's own size, read
    // by this layout directly: through a row layout around the card, and
    // through childrenRect, a search that emptied the list and then filled
    // it again left the card at its empty height.
    Item {
        objectName: "resultBlock"
        visible: !pingMonitoring.isEmptyState
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: resultColumn.implicitHeight + 24

        Rectangle {
            id: lastResultTreeView
            objectName: "lastResultTreeView"
            color: "#111317"
            radius: 8
            clip: true
            anchors.fill: parent

            ColumnLayout {
                id: resultColumn
                objectName: "resultColumn"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: 0

                RowLayout {
                    objectName: "lastResultHeader"
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 15

                    Text {
                        text: qsTr("Last result")
                        font.family: "Ubuntu"
                        font.pixelSize: 18
                        font.weight: 600
                        color: "#EBECED"
                    }

                    Rectangle {
                        color: "#242933"
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        Layout.leftMargin: 6
                        Layout.rightMargin: 6
                    }

                    AppIcon {
                        id: gameImage
                        objectName: "gameImage"
                        // Before any check there is no game: no icon to ask for.
                        iconSource: pingMonitoring.appId > 0 ? "image://appicon/" + pingMonitoring.appId : ""
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24

                        HoverHandler {
                            id: gameImageHoverHandler
                            objectName: "gameImageHoverHandler"
                            cursorShape: gameNameText.visible ? Qt.ArrowCursor : Qt.PointingHandCursor
                        }

                        CorvaneToolTip {
                            objectName: "gameToolTip"
                            title: Scripts.escapeText(gameNameText.text)
                            visible: !gameNameText.visible && gameImageHoverHandler.hovered
                        }
                    }

                    Text {
                        id: gameNameText
                        objectName: "gameNameText"
                        text: pingMonitoring.gameName
                        textFormat: Text.PlainText
                        visible: main.resizeAspectRatio === 1
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 600
                        color: "#EBECED"
                    }

                    Text {
                        id: providerName
                        objectName: "providerName"
                        text: Scripts.formatTimestampWithLocale(pingMonitoring.timestamp, pingMonitoring.localeName)
                              + " (" + ProfileController.internetProvider + ")"
                        textFormat: Text.PlainText
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 400
                        color: "#878D97"
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.maximumWidth: 240

                        HoverHandler {
                            id: providerHoverHandler
                            objectName: "providerHoverHandler"
                            cursorShape: providerName.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        CorvaneToolTip {
                            objectName: "providerToolTip"
                            title: Scripts.escapeText(providerName.text)
                            visible: providerName.truncated && providerHoverHandler.hovered
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        spacing: 16

                        TextField {
                            id: textFieldSearchLibrary
                            objectName: "textFieldSearchLibrary"
                            hoverEnabled: true
                            placeholderText: qsTr("Search")
                            placeholderTextColor: "#555C68"
                            color: "#ffffff"
                            font.family: "Ubuntu"
                            font.styleName: "Regular"
                            font.pixelSize: 14
                            verticalAlignment: Text.AlignVCenter
                            leftPadding: searchIconText.width * 1.5
                            Layout.preferredWidth: 296
                            Layout.preferredHeight: 44

                            Behavior on implicitWidth {
                                NumberAnimation { duration: 130; easing.type: Easing.InOutQuad }
                            }

                            background: Rectangle {
                                id: textFieldSearchLibraryRectangle
                                objectName: "textFieldSearchLibraryRectangle"
                                radius: 6
                                color: textFieldSearchLibrary.hovered ? "#242933" : "#191D24"
                                border.width: 1
                                border.color: textFieldSearchLibrary.activeFocus ? "#555C68" : "#191D24"
                            }

                            Text {
                                id: searchIconText
                                objectName: "searchIconText"
                                text: "\uf002"
                                font.family: main.fontAwesome
                                font.pixelSize: 18
                                color: "#EBECED"
                                width: 24
                                height: textFieldSearchLibrary.height
                                anchors.left: parent.left
                                anchors.leftMargin: 10
                                anchors.top: parent.top
                                anchors.topMargin: 13
                            }

                            onTextChanged: {
                                if (text.length > 50) {
                                    text = text.substring(0, 50)
                                    return
                                }
                                const needle = text.toLowerCase()
                                pingMonitoring.servers = pingMonitoring.originalServers.filter(
                                            server => String(server.city || "").toLowerCase().includes(needle))
                            }
                        }

                        Rectangle {
                            id: sortButton
                            objectName: "sortButton"
                            radius: 4
                            border.width: 1
                            color: popupFilters.visible ? "#191D24"
                                                        : filterMouseArea.containsMouse ? "#313741" : "transparent"
                            border.color: popupFilters.visible ? "#191D24" : "#313741"
                            Layout.preferredWidth: 52
                            Layout.preferredHeight: 44

                            Text {
                                anchors.centerIn: parent
                                text: "\uf884"
                                font.family: main.fontAwesome
                                font.pixelSize: 14
                                color: "#EBECED"
                            }

                            MouseArea {
                                id: filterMouseArea
                                objectName: "filterMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    textFieldSearchLibrary.focus = false
                                    popupFilters.open()
                                }
                            }

                            Popup {
                                id: popupFilters
                                objectName: "popupFilters"

                                property real finalWidth: 0

                                x: -0.43 * sortButton.x
                                y: sortButton.y + sortButton.height + 8
                                padding: 0
                                // Takes the focus when open, so that Escape dismisses it.
                                focus: true

                                background: Rectangle {
                                    id: popupFiltersRectangle
                                    objectName: "popupFiltersRectangle"
                                    implicitHeight: 192
                                    implicitWidth: popupFilters.finalWidth + 30
                                    radius: 6
                                    color: "#191D24"
                                }

                                contentItem: ListView {
                                    id: listView
                                    objectName: "sortListView"
                                    implicitHeight: 192
                                    implicitWidth: popupFilters.finalWidth + 30
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    currentIndex: 0
                                    model: [{ "option": qsTr("Best servers"), "key": "best" },
                                            { "option": qsTr("Worst servers"), "key": "worst" },
                                            { "option": qsTr("Server region (A-Z)"), "key": "asc" },
                                            { "option": qsTr("Server region (Z-A)"), "key": "desc" }]

                                    ScrollBar.vertical: ScrollBar {
                                        policy: ScrollBar.AsNeeded
                                    }

                                    delegate: Rectangle {
                                        id: option
                                        objectName: "sortOption" + index

                                        required property var modelData
                                        required property int index

                                        width: popupFilters.finalWidth + 30
                                        height: 48
                                        radius: 6
                                        color: nameMouseArea.containsMouse ? "#242933" : "#191D24"

                                        Component.onCompleted: {
                                            if (modelDataName.implicitWidth + 40 > popupFilters.finalWidth)
                                                popupFilters.finalWidth = modelDataName.implicitWidth + 40
                                        }

                                        Text {
                                            id: modelDataName
                                            objectName: "modelDataName"
                                            anchors.left: parent.left
                                            anchors.leftMargin: 14
                                            anchors.right: parent.right
                                            anchors.rightMargin: 14
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: option.modelData.option
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            font.weight: 500
                                            color: "#EBECED"
                                        }

                                        Text {
                                            id: checkIcon
                                            objectName: "checkIcon"
                                            anchors.right: parent.right
                                            anchors.rightMargin: 10
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: "\uf00c"
                                            font.family: main.fontAwesome
                                            font.pixelSize: 14
                                            color: "#EBECED"
                                            visible: option.index === listView.currentIndex
                                        }

                                        MouseArea {
                                            id: nameMouseArea
                                            objectName: "nameMouseArea"
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: {
                                                const key = option.modelData.key
                                                function sortServers(a, b, key) {
                                                    switch (key) {
                                                    case "best": return a.avgPing - b.avgPing
                                                    case "worst": return b.avgPing - a.avgPing
                                                    case "asc": return String(a.city).localeCompare(String(b.city))
                                                    case "desc": return String(b.city).localeCompare(String(a.city))
                                                    default: return 0
                                                    }
                                                }
                                                pingMonitoring.servers = pingMonitoring.servers.slice().sort(
                                                            (a, b) => sortServers(a, b, key))
                                                listView.currentIndex = option.index
                                                popupFilters.close()
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // Column titles.
                RowLayout {
                    id: customHeader
                    objectName: "customHeader"
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.topMargin: 10
                    Layout.leftMargin: 34
                    Layout.rightMargin: 34

                    Repeater {
                        model: [qsTr("Servers"), qsTr("Higher ping"), qsTr("Lower ping"), qsTr("Average ping")]

                        Rectangle {
                            required property string modelData
                            required property int index

                            color: "transparent"
                            implicitHeight: 48
                            Layout.fillWidth: true

                            Text {
                                objectName: "columnTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: parent.index === 0 ? parent.left : undefined
                                anchors.right: parent.index === 0 ? undefined : parent.right
                                text: parent.modelData
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 600
                                color: "#878D97"
                            }
                        }
                    }
                }

                // One collapsible section per group.
                Repeater {
                    id: pingListView
                    objectName: "pingListView"
                    model: Object.keys(pingMonitoring.groupedServers)

                    ColumnLayout {
                        id: continentSection
                        objectName: "continentSection"

                        required property var modelData

                        property bool expanded: true
                        property var continent: modelData
                        property var displayServers: {
                            const group = pingMonitoring.groupedServers[continent] || []
                            const answering = group.filter(server => pingMonitoring.answered(server))
                            if (answering.length === 0 && group.length > 0)
                                answering.push({ "isUnresponsive": true })
                            return answering
                        }

                        spacing: 8
                        Layout.fillWidth: true

                        Rectangle {
                            objectName: "sectionHeader"
                            color: "#191D24"
                            radius: 6
                            Layout.fillWidth: true
                            Layout.preferredHeight: 40
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.bottomMargin: continentSection.expanded ? 0 : 8

                            RowLayout {
                                anchors.fill: parent

                                Text {
                                    objectName: "sectionTitle"
                                    text: continentSection.continent
                                    textFormat: Text.PlainText
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 600
                                    color: "#E0E1E2"
                                    Layout.leftMargin: 12
                                }

                                Rectangle {
                                    objectName: "countBadge"
                                    color: "#111317"
                                    border.width: 1
                                    border.color: "#242933"
                                    radius: 6
                                    Layout.preferredWidth: 22
                                    Layout.preferredHeight: 22
                                    Layout.leftMargin: 8
                                    Layout.alignment: Qt.AlignVCenter

                                    Text {
                                        objectName: "countText"
                                        anchors.centerIn: parent
                                        text: (pingMonitoring.groupedServers[continentSection.continent] || []).length
                                        font.family: "Ubuntu"
                                        font.pixelSize: 10
                                        font.weight: 600
                                        color: "#EBECED"
                                    }
                                }

                                Item {
                                    Layout.fillWidth: true
                                }

                                Text {
                                    objectName: "expandGlyph"
                                    text: continentSection.expanded ? "\uf077" : "\uf078"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 20
                                    color: "#E0E1E2"
                                    Layout.rightMargin: 24
                                }
                            }

                            MouseArea {
                                objectName: "sectionMouseArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: continentSection.expanded = !continentSection.expanded
                            }
                        }

                        ColumnLayout {
                            id: serverList
                            objectName: "serverList"
                            spacing: 0
                            visible: continentSection.expanded
                            Layout.fillWidth: true
                            Layout.bottomMargin: 10

                            Repeater {
                                model: continentSection.displayServers

                                Item {
                                    id: listViewServersDelegate
                                    objectName: "serverRow"

                                    required property var modelData

                                    property bool isUnresponsive: modelData.isUnresponsive === true
                                    readonly property color pingColor: modelData.avgPing <= 60 ? "#22EBA3"
                                                                     : modelData.avgPing <= 160 ? "#EED80E"
                                                                                                : "#EB8322"

                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 50

                                    RowLayout {
                                        objectName: "answeringRow"
                                        anchors.fill: parent
                                        spacing: 0
                                        visible: !listViewServersDelegate.isUnresponsive

                                        Image {
                                            id: imgFlag
                                            objectName: "imgFlag"
                                            source: listViewServersDelegate.modelData.country
                                                    ? "qrc:/qt/qml/corvane/content/assets/images/flags/"
                                                      + listViewServersDelegate.modelData.country + ".png"
                                                    : ""
                                            fillMode: Image.PreserveAspectFit
                                            Layout.preferredWidth: 16
                                            Layout.preferredHeight: 16
                                            Layout.leftMargin: 36
                                        }

                                        ColumnLayout {
                                            spacing: 2
                                            Layout.preferredWidth: 150
                                            Layout.leftMargin: main.resizeAspectRatio === 1 ? -18 : 5

                                            Text {
                                                objectName: "cityText"
                                                text: listViewServersDelegate.modelData.city || ""
                                                textFormat: Text.PlainText
                                                font.family: "Ubuntu"
                                                font.pixelSize: 14
                                                color: "#EBECED"
                                            }

                                            Text {
                                                objectName: "aliasText"
                                                text: listViewServersDelegate.modelData.alias || ""
                                                textFormat: Text.PlainText
                                                font.family: "Ubuntu"
                                                font.pixelSize: 12
                                                color: "#878D97"
                                            }
                                        }

                                        Text {
                                            objectName: "maxPingText"
                                            text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.maxPing)
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            color: "#EBECED"
                                            horizontalAlignment: Text.AlignRight
                                            Layout.preferredWidth: 193
                                            Layout.alignment: Qt.AlignRight
                                            Layout.leftMargin: 30
                                        }

                                        Text {
                                            objectName: "minPingText"
                                            text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.minPing)
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            color: "#EBECED"
                                            horizontalAlignment: Text.AlignRight
                                            Layout.preferredWidth: 193
                                            Layout.alignment: Qt.AlignRight
                                            Layout.leftMargin: 15
                                        }

                                        Item {
                                            Layout.preferredWidth: 193
                                            Layout.fillHeight: true
                                            Layout.alignment: Qt.AlignRight
                                            Layout.rightMargin: 50

                                            Text {
                                                id: textPing
                                                objectName: "textPing"
                                                anchors.right: parent.right
                                                anchors.rightMargin: 5
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.avgPing)
                                                font.family: "Ubuntu"
                                                font.pixelSize: 14
                                                horizontalAlignment: Text.AlignRight
                                                color: listViewServersDelegate.pingColor
                                            }

                                            Rectangle {
                                                id: pingDot
                                                objectName: "pingDot"
                                                width: 8
                                                height: 8
                                                radius: 4
                                                anchors.right: textPing.left
                                                anchors.rightMargin: 5
                                                anchors.verticalCenter: parent.verticalCenter
                                                color: listViewServersDelegate.pingColor
                                            }
                                        }
                                    }

                                    Loader {
                                        objectName: "unresponsiveLoader"
                                        anchors.fill: parent
                                        anchors.bottomMargin: 10
                                        active: listViewServersDelegate.isUnresponsive
                                        visible: active

                                        sourceComponent: RowLayout {
                                            spacing: 10

                                            Text {
                                                objectName: "warningGlyph"
                                                text: "\uf06a"
                                                font.family: main.fontAwesome
                                                font.pixelSize: 16
                                                color: "#EB8322"
                                                Layout.leftMargin: 36
                                            }

                                            ColumnLayout {
                                                spacing: 2
                                                Layout.preferredWidth: 150
                                                Layout.leftMargin: main.resizeAspectRatio === 1 ? -12 : 0

                                                Text {
                                                    objectName: "unresponsiveTitle"
                                                    text: qsTr("Server unresponsive")
                                                    font.family: "Ubuntu"
                                                    font.pixelSize: 14
                                                    font.weight: 600
                                                    color: "#EBECED"
                                                }

                                                Text {
                                                    objectName: "unresponsiveText"
                                                    text: qsTr("Server communication unavailable for this region")
                                                    font.family: "Ubuntu"
                                                    font.pixelSize: 12
                                                    color: "#878D97"
                                                }
                                            }

                                            Dash {
                                                Layout.leftMargin: 30
                                            }

                                            Item {
                                                Layout.preferredWidth: 50
                                            }

                                            Dash {
                                                Layout.leftMargin: 15
                                            }

                                            Item {
                                                Layout.preferredWidth: 50
                                            }

                                            Dash {
                                                Layout.rightMargin: 50
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Nothing stored yet.
    Rectangle {
        id: emptyState
        objectName: "emptyState"
        color: "#111317"
        radius: 8
        visible: pingMonitoring.isEmptyState
        Layout.fillWidth: true
        Layout.preferredHeight: resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStatePingMonitoring
            objectName: "emptyStatePingMonitoring"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("No ping checked yet")
            textNotFound: qsTr("Verify the game’s latency without Corvane. Data will appear here.")
            auxTextNotFound: qsTr("Want to test performance? <a href=\"#\">Choose a game to ping</a>")

            onLinkActivatedAction: {
                main.overlay = true
                libraryPopup.active = true
                AppController.track("pfg_choosegame_table_click")
            }
        }
    }

    component Dash: Text {
        objectName: "dash"
        text: "-"
        font.family: "Ubuntu"
        font.pixelSize: 14
        color: "#EBECED"
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: 193
    }
}
