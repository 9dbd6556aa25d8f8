import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// "Last session data": the app, the duration and the ping, jitter and loss
// figures of the last finished session, with a "Rate connection" button or
// the rating already given; an empty state that leads to the games library
// while there is no session. App names are shown as typed.
Item {
    id: lastSession

    property bool isErrorMode: false
    property var session: AppController.lastSessionData

    readonly property bool compact: resizeAspectRatio < 1
    readonly property bool sessionAvailable: !!session && session.available
    // The card follows the session once all of it is in: the program says a
    // new session is there before it fills in its name and figures, and a
    // row laid out before its texts came kept the name it had first been
    // given room for, a few letters.
    property bool sessionShown: false
    onSessionAvailableChanged: sessionShownTimer.restart()
    Component.onCompleted: sessionShown = sessionAvailable

    Timer {
        id: sessionShownTimer
        interval: 0
        onTriggered: lastSession.sessionShown = lastSession.sessionAvailable
    }
    readonly property bool rateButtonVisible: !!session && session.connectionId !== "" && session.isGame
                                              && !popOverCSAT.answered
    readonly property bool ratingVisible: !!session && session.isGame && popOverCSAT.answered

    function face(name, position) {
        return "qrc:/qt/qml/corvane/content/assets/images/icons/" + name
                + (Number(popOverCSAT.chosenRating) === position ? "_selected.png" : "_gray.png")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: lastSession.compact ? 10 : 24

        Label {
            id: labelTitle
            text: qsTr("Last session data")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 24
        }

        Rectangle {
            id: fixedRectangle
            objectName: "fixedRectangle"
            Layout.fillWidth: true
            Layout.preferredHeight: 250 * resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
            color: "#111317"
            radius: 8
            visible: !lastSession.isErrorMode

            // Each of the two views is made only while it is the one shown.
            Loader {
                objectName: "sessionView"
                anchors.fill: parent
                active: lastSession.sessionShown
                visible: active

                sourceComponent: ColumnLayout {
                    spacing: 0

                    RowLayout {
                        id: sessionAppRow

                        // The room the box leaves the name beside the icon, the
                        // margins and the rate button with its text wrapped
                        // (or the rating).
                        readonly property real nameRoom: {
                            const beside = openPopOverCSATButton.visible
                                    ? wrappedButtonWidth + 48
                                    : popOverCSATVisualAnswer.visible ? popOverCSATVisualAnswer.implicitWidth + 48 : 0
                            return Math.floor(fixedRectangle.width - 24 - imgGameLastSession.Layout.preferredWidth - 36
                                              - beside - (beside > 0 ? 2 : 1) * spacing)
                        }
                        readonly property real nameWidth: Math.ceil(sessionAppName.implicitWidth)
                        readonly property real fullButtonWidth: openPopOverCSATButtonRow.implicitWidth
                                                                + openPopOverCSATButtonRow.anchors.leftMargin
                                                                + openPopOverCSATButtonRow.anchors.rightMargin
                        readonly property real wrappedButtonWidth: Math.min(fullButtonWidth, fullButtonWidth
                                                                            - openPopOverCSATButtonText.implicitWidth
                                                                            + openPopOverCSATButtonText.narrowestWidth)

                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        Layout.leftMargin: 24
                        Layout.topMargin: 15

                        AppIcon {
                            id: imgGameLastSession
                            objectName: "sessionAppIcon"
                            iconSource: lastSession.session && lastSession.session.appIcon ? lastSession.session.appIcon : ""
                            fillMode: Image.PreserveAspectFit
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            Layout.alignment: Qt.AlignVCenter
                        }

                        // Its own height, centred: a size hint bound to the
                        // row's height made the row invalidate itself while
                        // taking its size, and the row then missed the button
                        // showing before the next frame (a session arriving
                        // while the page is shown): the button stayed unplaced.
                        Label {
                            id: sessionAppName
                            objectName: "sessionAppName"
                            text: lastSession.session ? lastSession.session.appName : ""
                            textFormat: Text.PlainText
                            color: "#F5F5F6"
                            font.family: "Ubuntu"
                            font.styleName: "Bold"
                            font.weight: 500
                            font.pixelSize: 16
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            Layout.fillWidth: true
                            // Its whole width, or what the box leaves beside
                            // the icon and the rate button (its text wrapped)
                            // or the rating: a wider button (Russian) no longer
                            // squeezes a name to a few letters, and a name too
                            // long for its two lines there still shows what
                            // they hold.
                            Layout.minimumWidth: Math.min(sessionAppRow.nameWidth, sessionAppRow.nameRoom)
                            Layout.leftMargin: 12
                            Layout.rightMargin: 24
                            Layout.alignment: Qt.AlignVCenter
                        }

                        Rectangle {
                            id: openPopOverCSATButton
                            objectName: "openPopOverCSATButton"
                            radius: 4
                            border.width: 1
                            border.color: "#313741"
                            color: openPopOverCSATButtonMouseArea.containsMouse ? "#242933" : "transparent"
                            z: parent.z + 1
                            // From what the texts need, not from the widths the
                            // row inside hands them, which follow this width.
                            Layout.preferredWidth: sessionAppRow.fullButtonWidth
                            // Narrower where the name needs the room: its text
                            // wraps to two lines.
                            Layout.fillWidth: true
                            Layout.maximumWidth: Layout.preferredWidth
                            Layout.minimumWidth: sessionAppRow.wrappedButtonWidth
                            Layout.preferredHeight: 44
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.alignment: Qt.AlignVCenter
                            visible: lastSession.rateButtonVisible

                            RowLayout {
                                id: openPopOverCSATButtonRow
                                anchors.fill: parent
                                anchors.leftMargin: 14
                                anchors.rightMargin: 14
                                spacing: 0

                                Text {
                                    id: openPopOverCSATButtonIcon
                                    objectName: "openPopOverCSATButtonIcon"
                                    text: "\uf005"
                                    color: "#EBECED"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    Layout.alignment: Qt.AlignCenter
                                }

                                Text {
                                    id: openPopOverCSATButtonText
                                    objectName: "openPopOverCSATButtonText"

                                    // The width of the wider line at its best break
                                    // between words ("Avaliar" / "conexão": its
                                    // longest word alone was too narrow where a line
                                    // holds two). Read from its implicit width up,
                                    // so that a face loaded after the first layout
                                    // measures it again.
                                    readonly property real twoLineWidth: {
                                        const words = text.split(" ")
                                        let narrowest = implicitWidth
                                        for (let i = 1; i < words.length; ++i) {
                                            narrowest = Math.min(narrowest, Math.max(
                                                openPopOverCSATButtonMetrics.advanceWidth(words.slice(0, i).join(" ")),
                                                openPopOverCSATButtonMetrics.advanceWidth(words.slice(i).join(" "))))
                                        }
                                        return Math.ceil(narrowest) + 1
                                    }
                                    // Its narrowest width: that one, where its two
                                    // lines fit the button's height there (Vietnamese
                                    // lines are taller), else its one line.
                                    readonly property real narrowestWidth: openPopOverCSATButtonLines.lineCount <= 2
                                                                           && openPopOverCSATButtonLines.implicitHeight
                                                                              <= openPopOverCSATButton.Layout.preferredHeight
                                                                           ? twoLineWidth : implicitWidth

                                    text: qsTr("Rate connection")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.weight: 600
                                    font.pixelSize: 16
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.fillWidth: true
                                    // The button's height, so that two lines are
                                    // not elided to the one line's height.
                                    Layout.fillHeight: true
                                    Layout.leftMargin: 12
                                    Layout.alignment: Qt.AlignCenter

                                    FontMetrics {
                                        id: openPopOverCSATButtonMetrics
                                        font: openPopOverCSATButtonText.font
                                    }

                                    // The text wrapped at that width, as it draws.
                                    Text {
                                        id: openPopOverCSATButtonLines
                                        visible: false
                                        width: openPopOverCSATButtonText.twoLineWidth
                                        text: openPopOverCSATButtonText.text
                                        font: openPopOverCSATButtonText.font
                                        wrapMode: openPopOverCSATButtonText.wrapMode
                                    }
                                }
                            }

                            MouseArea {
                                id: openPopOverCSATButtonMouseArea
                                objectName: "openPopOverCSATButtonMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: main.openPopOverCSAT(lastSession.session.connectionId, lastSession.session.appName,
                                                                lastSession.session.appIcon, true)
                            }
                        }

                        RowLayout {
                            id: popOverCSATVisualAnswer
                            objectName: "popOverCSATVisualAnswer"
                            z: parent.z + 1
                            Layout.preferredWidth: openPopOverCSATButtonIcon.implicitWidth
                                                   + openPopOverCSATButtonText.implicitWidth + 36
                            Layout.preferredHeight: 44
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.alignment: Qt.AlignVCenter
                            visible: lastSession.ratingVisible

                            Image { objectName: "badFace"; Layout.alignment: Qt.AlignVCenter; sourceSize: Qt.size(28, 28); source: lastSession.face("bad", 1) }
                            Image { objectName: "regularFace"; Layout.alignment: Qt.AlignVCenter; sourceSize: Qt.size(28, 28); source: lastSession.face("regular", 2) }
                            Image { objectName: "greatFace"; Layout.alignment: Qt.AlignVCenter; sourceSize: Qt.size(28, 28); source: lastSession.face("great", 3) }
                        }
                    }

                    RowLayout {
                        spacing: 12
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                        Layout.leftMargin: 24
                        Layout.alignment: Qt.AlignVCenter

                        Label { text: qsTr("Duration"); color: "#878D97"; font.family: "Ubuntu"; font.weight: 400; font.pixelSize: 16; wrapMode: Text.WordWrap }
                        Label {
                            objectName: "durationValue"
                            text: lastSession.session ? lastSession.session.duration : ""
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 16
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.WordWrap
                        }
                    }

                    ColumnLayout {
                        spacing: lastSession.compact ? 8 : 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: 10

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 24

                            Repeater {
                                model: [qsTr("Lower ping"), qsTr("Average ping"), qsTr("Average Jitter"), qsTr("Packet loss")]

                                Label {
                                    required property string modelData
                                    text: modelData
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.weight: 600
                                    font.pixelSize: 14
                                    wrapMode: Text.WordWrap
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 140 * resizeAspectRatio
                                    Layout.alignment: Qt.AlignLeft
                                }
                            }
                        }

                        Rectangle {
                            objectName: "figuresDivider"
                            Layout.preferredHeight: 1
                            Layout.fillWidth: true
                            Layout.leftMargin: 24
                            Layout.rightMargin: 24
                            Layout.topMargin: 12
                            Layout.bottomMargin: 12
                            color: "#313741"
                            visible: resizeAspectRatio === 1
                        }

                        RowLayout {
                            objectName: "figureValues"
                            Layout.fillWidth: true
                            Layout.leftMargin: 24

                            Repeater {
                                model: lastSession.session ? [qsTr("%1 ms").arg(lastSession.session.minPing),
                                                              qsTr("%1 ms").arg(lastSession.session.avgPing),
                                                              qsTr("%1 ms").arg(lastSession.session.avgJitter),
                                                              lastSession.session.pktLossPerc + " %"] : []

                                Label {
                                    required property string modelData
                                    text: modelData
                                    color: "#C6C8CB"
                                    font.family: "Ubuntu"
                                    font.weight: 400
                                    font.pixelSize: 14
                                    wrapMode: Text.WordWrap
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 140 * resizeAspectRatio
                                    Layout.alignment: Qt.AlignLeft
                                }
                            }
                        }
                    }

                    Item {
                        Layout.preferredHeight: 24
                    }
                }
            }

            Rectangle {
                id: exceptionsRectangle
                objectName: "exceptionsRectangle"
                anchors.fill: parent
                color: "#111317"
                radius: 4
                visible: !lastSession.sessionShown

                Loader {
                    active: !lastSession.sessionShown
                    width: fixedRectangle.width
                    height: 0.6 * fixedRectangle.height
                    anchors.top: parent.top
                    anchors.topMargin: (fixedRectangle.height / 5) * resizeAspectRatio

                    sourceComponent: EmptyStateComponent {
                        iconSource: "\uf12a"
                        noResultText: qsTr("No connections yet")
                        textNotFound: qsTr("View data from your last session here and rate its quality.")
                        auxTextNotFound: qsTr("Ready to optimize? <a href=\"#\"> Add connection </a>")
                        onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
                    }
                }
            }
        }

        Error {
            Layout.fillWidth: true
            Layout.preferredHeight: 250 * resizeAspectRatio
            Layout.alignment: Qt.AlignCenter
            visible: lastSession.isErrorMode
        }
    }
}
