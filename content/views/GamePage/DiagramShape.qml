import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import corvane

// A game's routes drawn as one picture of stroked paths: the user on the
// left, one row per route with its relay servers and hop pings, the
// destination and the game's picture on the right, and corner lines that
// fan the middle out to the other rows. Every row covers the whole shape and
// places its own content by its index; the origin, the destination, the
// middle line and the corner lines show in the middle row only. The route
// lines are one ShapePath whose segments are made when the model changes
// and follow every size through bindings.
Shape {
    id: shapeElement

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""
    property var model
    // Set once any route passes two relay servers; never cleared.
    property bool isMultiBridge: false

    implicitWidth: parent ? 1.6 * parent.width : 0
    implicitHeight: 275

    // The dot at a line's end: a ring around a filled centre.
    component LineDot: Rectangle {
        property real innerMargin: 3

        width: 15
        height: 15
        radius: 50
        color: "#111317"
        border.width: 1
        border.color: "#313741"

        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.innerMargin
            radius: 4
            color: parent.border.color
        }
    }

    Repeater {
        model: shapeElement.model

        delegate: Item {
            id: repeaterItem
            objectName: "repeaterItem"

            required property var modelData
            required property int index

            readonly property real s: resizeAspectRatio
            readonly property bool isMiddleRow: Math.floor(shapePath.half) === index
            readonly property real centerLine: shapePath.startY + shapePath.ySpacing * index
            // A second relay server exactly when the entry names one.
            property bool isMultiBridge: modelData && modelData.bs2Name ? true : false
            property real positionSideBoxes: shapePath.isEven ? 1.3 : 0.6
            property real centerPositionSideBoxes: centerLine - invisibleRect.height * positionSideBoxes
            // The height of the four corner lines.
            readonly property real curveHeight: shapePath.isEven
                                                ? shapePath.ySpacing * 0.5 * index
                                                  + shapePath.ySpacing * 0.5 * (index - 1)
                                                : shapePath.ySpacing * 0.98 * index

            function member(name) {
                const value = modelData ? modelData[name] : undefined
                return value === undefined || value === null ? "" : String(value)
            }

            x: 0
            y: 0
            width: parent ? parent.width : 0
            height: parent ? 1.75 * parent.height : 0

            onIsMultiBridgeChanged: {
                if (isMultiBridge)
                    shapeElement.isMultiBridge = true
            }
            Component.onCompleted: {
                if (isMultiBridge)
                    shapeElement.isMultiBridge = true
            }

            // The origin: the user's picture and location.
            Rectangle {
                id: rectOriginInfo
                objectName: "rectOriginInfo"
                width: 0.15 * repeaterItem.width
                height: repeaterItem.height
                anchors.right: rectMiddleLine.left
                anchors.rightMargin: -0.3 * width
                y: 0
                z: 3
                color: "transparent"

                Rectangle {
                    id: rectImage
                    objectName: "rectImage"
                    visible: repeaterItem.isMiddleRow
                    x: 0
                    y: 1.1 * repeaterItem.centerPositionSideBoxes
                    width: 70 * repeaterItem.s
                    height: width
                    radius: 40 * repeaterItem.s
                    color: "#4EEFB5"

                    Image {
                        id: gameImage
                        anchors.fill: parent
                        anchors.margins: 1
                        source: "qrc:/qt/qml/corvane/content/assets/images/profile-pic-diagram.png"
                    }
                }

                Label {
                    id: labelInitialPoint
                    objectName: "labelInitialPoint"
                    visible: repeaterItem.isMiddleRow
                    anchors.top: rectImage.bottom
                    anchors.topMargin: 15 * repeaterItem.s
                    anchors.horizontalCenter: rectImage.horizontalCenter
                    width: shapeElement.isMultiBridge ? (main.sidebarState === "open" ? 80 : 135 * repeaterItem.s)
                                                      : (main.sidebarState === "open" ? 190 : 170)
                    // The user's city comes from the service: never markup.
                    textFormat: Text.PlainText
                    text: GamePageController.userLocation
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(14 * repeaterItem.s, 12)
                    font.capitalization: Font.Capitalize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                }
            }

            // The destination: the final server, the separator and the game's picture.
            Rectangle {
                id: rectDestinyTransparent
                objectName: "rectDestinyTransparent"
                width: 0.1 * repeaterItem.width
                height: 0.2 * repeaterItem.height
                anchors.left: rectMiddleLine.right
                anchors.leftMargin: (shapeElement.isMultiBridge ? 2.7 : 0.4) * width
                y: 0
                z: 3
                radius: 4
                color: "transparent"

                Rectangle {
                    id: rectDestiny
                    objectName: "rectDestiny"
                    visible: repeaterItem.isMiddleRow
                    x: 0
                    y: repeaterItem.centerPositionSideBoxes
                    width: 148 * repeaterItem.s
                    height: 78 * repeaterItem.s
                    radius: 4
                    color: "#191d24"

                    Rectangle {
                        id: destinationTop
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 2
                        height: parent.height / 2
                        radius: 4
                        color: "#111317"

                        RowLayout {
                            anchors.centerIn: parent
                            width: parent.width
                            height: parent.height / 2

                            Text {
                                objectName: "destinationName"
                                textFormat: Text.PlainText
                                text: GamePageController.automaticFs ? qsTr("Auto") : GamePageController.fsName
                                elide: Text.ElideRight
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: Math.max(14 * repeaterItem.s, 12)
                                font.capitalization: Font.Capitalize
                                Layout.fillWidth: true
                                Layout.leftMargin: 8
                                Layout.alignment: Qt.AlignLeft
                            }

                            Text {
                                objectName: "destinationContinent"
                                textFormat: Text.PlainText
                                text: GamePageController.automaticFs ? "" : GamePageController.fsContinent
                                elide: Text.ElideRight
                                color: "#555C68"
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                font.capitalization: Font.Capitalize
                                Layout.preferredWidth: destinationTop.width / 6
                                Layout.rightMargin: 2
                                Layout.alignment: Qt.AlignRight
                            }
                        }
                    }

                    RowLayout {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height / 2

                        Text {
                            text: qsTr("Destination")
                            elide: Text.ElideRight
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: Math.max(14 * repeaterItem.s, 12)
                            font.capitalization: Font.Capitalize
                            Layout.fillWidth: true
                            Layout.leftMargin: 15 * repeaterItem.s
                            Layout.alignment: Qt.AlignLeft
                        }

                        Text {
                            text: "\uf233"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(14 * repeaterItem.s, 10)
                            Layout.rightMargin: 5
                            Layout.alignment: Qt.AlignRight
                        }
                    }
                }

                Rectangle {
                    id: rectangleSeparatorDestinyGamePicture
                    objectName: "rectangleSeparatorDestinyGamePicture"
                    visible: repeaterItem.isMiddleRow
                    height: 2
                    width: 0.1 * rectDestinyTransparent.width
                    y: rectDestiny.y + rectDestiny.height / 2
                    anchors.left: rectDestiny.right
                    anchors.leftMargin: 1.8 * width
                    color: "#313741"

                    Repeater {
                        model: 2

                        LineDot {
                            required property int index

                            width: 15 * repeaterItem.s
                            height: 15 * repeaterItem.s
                            radius: 50 * repeaterItem.s
                            anchors.left: index % 2 === 0 ? parent.right : undefined
                            anchors.right: index % 2 === 0 ? undefined : parent.left
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                Rectangle {
                    objectName: "gamePicture"
                    visible: repeaterItem.isMiddleRow
                    y: repeaterItem.centerPositionSideBoxes
                    width: 76 * repeaterItem.s
                    height: 72 * repeaterItem.s
                    anchors.left: rectangleSeparatorDestinyGamePicture.right
                    anchors.leftMargin: 0.3 * width
                    radius: 4
                    color: "#313741"
                    border.width: 2
                    border.color: "#242933"

                    Rectangle {
                        id: gamePictureBacking
                        anchors.fill: parent
                        anchors.margins: 5
                        radius: 4
                        color: "#212630"

                        AppIcon {
                            id: gameImageDestiny
                            anchors.centerIn: parent
                            width: gamePictureBacking.width
                            height: gamePictureBacking.height
                            iconSource: shapeElement.gameIcon
                        }
                    }
                }
            }

            Rectangle {
                id: rectMiddleLine
                objectName: "rectMiddleLine"
                visible: repeaterItem.isMiddleRow
                x: shapePath.startXPosition - 0.2 * repeaterItem.width
                y: repeaterItem.centerLine - height / 2
                width: 0.46 * repeaterItem.width
                height: 2
                color: shapePath.isEven ? "transparent" : "#313741"
            }

            // Each corner line is a bordered rectangle whose cover hides all
            // but two sides and the rounded corner between them.
            Rectangle {
                id: leftBottomCurveLine
                objectName: "leftBottomCurveLine"
                visible: repeaterItem.isMiddleRow
                z: 2
                width: 0.056 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.left: repeaterItem.left
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: (shapePath.isEven ? -57 : -3) * repeaterItem.s
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                Rectangle {
                    width: 1.5 * parent.width
                    height: parent.height
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    radius: 15
                    color: "#111317"
                }

                LineDot {
                    objectName: "startDot"
                    z: 2
                    width: 15 * repeaterItem.s
                    height: 15 * repeaterItem.s
                    radius: 50 * repeaterItem.s
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -9
                    anchors.left: parent.left
                    anchors.leftMargin: repeaterItem.index === 0 ? 20 : 0
                }
            }

            Rectangle {
                id: leftTopCurveLine
                objectName: "leftTopCurveLine"
                visible: repeaterItem.isMiddleRow
                z: 0
                width: 0.056 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.left: repeaterItem.left
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -3 * repeaterItem.s
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                Rectangle {
                    width: 1.5 * parent.width
                    height: parent.height
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    radius: 15
                    color: "#111317"
                }
            }

            Rectangle {
                id: rigthBottomCurveLine
                objectName: "rigthBottomCurveLine"
                visible: repeaterItem.isMiddleRow
                z: 2
                width: 0.03 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: (shapeElement.isMultiBridge ? 0.123 : 0.127) * shapeElement.width
                anchors.top: rectMiddleLine.bottom
                anchors.topMargin: (shapePath.isEven ? -57 : -3) * repeaterItem.s
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                Rectangle {
                    width: 1.5 * parent.width
                    height: parent.height
                    anchors.top: parent.top
                    anchors.topMargin: 2
                    anchors.left: parent.left
                    anchors.leftMargin: 2
                    radius: 15
                    color: "#111317"
                }

                LineDot {
                    objectName: "endDot"
                    z: 3
                    width: 15 * repeaterItem.s
                    height: 15 * repeaterItem.s
                    radius: 50 * repeaterItem.s
                    anchors.bottom: parent.top
                    anchors.bottomMargin: -9 * repeaterItem.s
                    anchors.right: parent.right
                    innerMargin: 3 * repeaterItem.s
                }
            }

            Rectangle {
                id: rigthTopCurveLine
                objectName: "rigthTopCurveLine"
                visible: repeaterItem.isMiddleRow
                z: 0
                width: 0.03 * repeaterItem.width
                height: repeaterItem.curveHeight
                anchors.right: rectDestinyTransparent.right
                anchors.rightMargin: (shapeElement.isMultiBridge ? 0.123 : 0.127) * shapeElement.width
                anchors.bottom: leftBottomCurveLine.top
                anchors.bottomMargin: -3 * repeaterItem.s
                color: "transparent"
                radius: 15
                border.width: 2
                border.color: "#313741"

                Rectangle {
                    width: 1.5 * parent.width
                    height: parent.height
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    anchors.left: parent.left
                    anchors.leftMargin: 2
                    radius: 15
                    color: "#111317"
                }
            }

            // The relay band, centred on the route's line: one relay server
            // box, or two with the ping between them. Filled, it hides the
            // route line behind the two boxes.
            Rectangle {
                id: invisibleRect
                objectName: "invisibleRect"
                width: (shapeElement.isMultiBridge ? 2 : 0.9) * shapePath.startXPosition
                height: 78 * repeaterItem.s
                x: shapePath.startXPosition - 50
                y: repeaterItem.centerLine - height * 0.5
                color: repeaterItem.isMultiBridge ? "#111317" : "transparent"

                RowLayout {
                    id: relayLayout
                    objectName: "relayLayout"
                    height: invisibleRect.height
                    anchors.left: invisibleRect.left
                    anchors.right: invisibleRect.right
                    // Five per cent of the layout's own width on each side:
                    // the band less both margins is 1.1 layout widths.
                    anchors.leftMargin: 0.05 * invisibleRect.width / 1.1
                    anchors.rightMargin: 0.05 * invisibleRect.width / 1.1

                    Rectangle {
                        id: mainlyRec
                        objectName: "mainlyRec"
                        Layout.preferredWidth: 148 * repeaterItem.s
                        Layout.preferredHeight: relayLayout.height
                        Layout.alignment: Qt.AlignHCenter
                        color: "#111317"
                        radius: 4
                        border.width: 2
                        border.color: "#22EBA3"

                        // With one relay server: a gap and a dot on each side.
                        Repeater {
                            model: 2

                            Rectangle {
                                id: connector
                                objectName: "mainlyRecConnector"
                                required property int index

                                visible: !repeaterItem.isMultiBridge
                                width: 0.15 * mainlyRec.width
                                height: mainlyRec.height
                                anchors.right: index % 2 === 0 ? mainlyRec.left : undefined
                                anchors.left: index % 2 === 0 ? undefined : mainlyRec.right
                                color: "#111317"

                                LineDot {
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: connector.index % 2 === 0 ? connector.left : undefined
                                    anchors.left: connector.index % 2 === 0 ? undefined : connector.right
                                }
                            }
                        }

                        Rectangle {
                            id: rectangleImageLogo
                            objectName: "rectangleImageLogo"
                            width: 20 * repeaterItem.s
                            height: 20 * repeaterItem.s
                            color: "#212630"
                            radius: 4
                            anchors.bottom: mainlyRec.top
                            anchors.bottomMargin: -width / 2
                            anchors.left: mainlyRec.left
                            anchors.leftMargin: width / 2

                            Image {
                                width: 0.85 * rectangleImageLogo.width
                                height: rectangleImageLogo.height
                                anchors.centerIn: parent
                                sourceSize: Qt.size(width, height)
                                source: "../../assets/images/icons/logo.svg"
                            }

                            MouseArea {
                                id: imageLogoButtonMouseArea
                                objectName: "imageLogoButtonMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                            }

                            // Made only while shown: every row has its own.
                            Loader {
                                objectName: "logoToolTipLoader"
                                active: imageLogoButtonMouseArea.containsMouse
                                sourceComponent: CorvaneToolTip {
                                    objectName: "logoToolTip"
                                    title: qsTr("Corvane Server")
                                    visible: true
                                }
                            }
                        }

                        RowLayout {
                            width: mainlyRec.width
                            height: mainlyRec.height / 2

                            Text {
                                objectName: "bsNameText"
                                textFormat: Text.PlainText
                                text: repeaterItem.member("bsName")
                                color: "#EBECED"
                                elide: Text.ElideRight
                                font.family: "Ubuntu"
                                font.pixelSize: Math.max(14 * repeaterItem.s, 12)
                                font.capitalization: Font.Capitalize
                                Layout.alignment: Qt.AlignLeft
                                Layout.leftMargin: 8
                                Layout.fillWidth: true
                            }

                            Text {
                                objectName: "bsRegionText"
                                textFormat: Text.PlainText
                                text: repeaterItem.member("bsRegion")
                                color: "#555C68"
                                elide: Text.ElideRight
                                font.family: "Ubuntu"
                                font.pixelSize: Math.max(12 * repeaterItem.s, 10)
                                font.capitalization: Font.Capitalize
                                Layout.alignment: Qt.AlignRight
                                Layout.rightMargin: 2
                                Layout.preferredWidth: mainlyRec.width / 6
                            }
                        }

                        Rectangle {
                            height: mainlyRec.height / 2
                            anchors.bottom: mainlyRec.bottom
                            anchors.left: mainlyRec.left
                            anchors.right: mainlyRec.right
                            anchors.margins: 2
                            radius: 4
                            color: "#191d24"

                            Text {
                                objectName: "bsRouteText"
                                textFormat: Text.PlainText
                                text: repeaterItem.member("bsRoute")
                                color: "#878D97"
                                elide: Text.ElideRight
                                width: parent.width
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: parent.left
                                anchors.leftMargin: 8
                                font.family: "Ubuntu"
                                font.pixelSize: Math.max(14 * repeaterItem.s, 12)
                                font.capitalization: Font.Capitalize
                            }
                        }
                    }

                    Rectangle {
                        id: pingMiddleBridge
                        objectName: "pingMiddleBridge"
                        visible: repeaterItem.isMultiBridge
                        Layout.preferredWidth: 0.25 * relayLayout.width
                        Layout.preferredHeight: mainlyRec.height
                        color: "transparent"
                        radius: 4

                        Rectangle {
                            id: middleLineBridge
                            objectName: "middleLineBridge"
                            width: pingMiddleBridge.width
                            height: 2
                            anchors.centerIn: parent
                            color: "#313741"

                            Rectangle {
                                objectName: "middlePing"
                                width: 60 * repeaterItem.s
                                height: 0.4 * pingMiddleBridge.height
                                anchors.centerIn: parent
                                color: "#111317"
                                radius: 6
                                border.width: 2
                                border.color: "#313741"

                                Text {
                                    objectName: "middlePingText"
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: repeaterItem.member("bs2Ping")
                                    color: "#C6C8CB"
                                    wrapMode: Text.WordWrap
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                }
                            }

                            Repeater {
                                model: 2

                                LineDot {
                                    required property int index

                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.left: index % 2 === 0 ? parent.left : undefined
                                    anchors.right: index % 2 === 0 ? undefined : parent.right
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: bridgeRec
                        objectName: "bridgeRec"
                        visible: repeaterItem.isMultiBridge
                        Layout.preferredWidth: mainlyRec.width
                        Layout.preferredHeight: mainlyRec.height
                        color: "#111317"
                        radius: 4
                        border.width: 2
                        border.color: "#22EBA3"

                        Rectangle {
                            id: rectangleBridgeImageLogo
                            objectName: "rectangleBridgeImageLogo"
                            width: 20
                            height: 20
                            color: "#212630"
                            radius: 4
                            anchors.bottom: bridgeRec.top
                            anchors.bottomMargin: -width / 2
                            anchors.left: bridgeRec.left
                            anchors.leftMargin: width / 2

                            Image {
                                width: 0.85 * rectangleBridgeImageLogo.width
                                height: rectangleBridgeImageLogo.height
                                anchors.centerIn: parent
                                sourceSize: Qt.size(width, height)
                                source: "../../assets/images/icons/logo.svg"
                            }

                            MouseArea {
                                id: imageLogoBridgeButtonMouseArea
                                objectName: "imageLogoBridgeButtonMouseArea"
                                anchors.fill: parent
                                hoverEnabled: true
                            }

                            // Made only while shown: every row has its own.
                            Loader {
                                objectName: "bridgeLogoToolTipLoader"
                                active: imageLogoBridgeButtonMouseArea.containsMouse
                                sourceComponent: CorvaneToolTip {
                                    objectName: "bridgeLogoToolTip"
                                    title: qsTr("Corvane Server")
                                    visible: true
                                }
                            }
                        }

                        RowLayout {
                            width: bridgeRec.width
                            height: bridgeRec.height / 2

                            Text {
                                objectName: "bs2NameText"
                                textFormat: Text.PlainText
                                text: repeaterItem.member("bs2Name")
                                color: "#EBECED"
                                elide: Text.ElideRight
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.capitalization: Font.Capitalize
                                Layout.alignment: Qt.AlignLeft
                                Layout.leftMargin: 8
                                Layout.fillWidth: true
                            }

                            Text {
                                objectName: "bs2RegionText"
                                textFormat: Text.PlainText
                                text: repeaterItem.member("bs2Region")
                                color: "#555C68"
                                elide: Text.ElideRight
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                font.capitalization: Font.Capitalize
                                Layout.alignment: Qt.AlignRight
                                Layout.rightMargin: 2
                                Layout.preferredWidth: bridgeRec.width / 6
                            }
                        }

                        Rectangle {
                            height: bridgeRec.height / 2
                            anchors.bottom: bridgeRec.bottom
                            anchors.left: bridgeRec.left
                            anchors.right: bridgeRec.right
                            anchors.margins: 2
                            radius: 4
                            color: "#191d24"

                            Text {
                                objectName: "bs2RouteText"
                                textFormat: Text.PlainText
                                text: repeaterItem.member("bs2Route")
                                color: "#878D97"
                                elide: Text.ElideRight
                                width: parent.width
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: parent.left
                                anchors.leftMargin: 8
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.capitalization: Font.Capitalize
                            }
                        }
                    }
                }
            }

            // The first hop's ping, left of the relay band.
            Rectangle {
                id: pingLeftSide
                objectName: "pingLeftSide"
                width: (50 + repeaterItem.member("bsPing").length * 2.5) * repeaterItem.s
                height: repeaterItem.height / 15
                y: repeaterItem.centerLine - height / 2
                anchors.right: invisibleRect.left
                anchors.rightMargin: 0.03 * repeaterItem.width
                color: "#111317"
                radius: 6
                border.width: 2
                border.color: "#313741"

                Text {
                    id: textPingLeftSide
                    objectName: "textPingLeftSide"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: repeaterItem.member("bsPing")
                    color: "#C6C8CB"
                    wrapMode: Text.WordWrap
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(13 * repeaterItem.s, 12)
                }

                LineDot {
                    objectName: "pingLeftDot"
                    visible: repeaterItem.isMultiBridge
                    anchors.left: parent.right
                    anchors.leftMargin: 0.09 * shapePath.startXPosition
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            // The last hop's ping, right of the relay band.
            Rectangle {
                id: pingRightSide
                objectName: "pingRightSide"
                width: (50 + repeaterItem.member("fsPing").length * 2.5) * repeaterItem.s
                height: repeaterItem.height / 15
                y: repeaterItem.centerLine - height / 2
                anchors.left: invisibleRect.right
                anchors.leftMargin: 15
                color: "#111317"
                radius: 6
                border.width: 2
                border.color: "#313741"

                Text {
                    objectName: "textPingRightSide"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: repeaterItem.member("fsPing")
                    color: "#C6C8CB"
                    wrapMode: Text.WordWrap
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(13 * repeaterItem.s, 12)
                }

                LineDot {
                    objectName: "pingRightDot"
                    visible: repeaterItem.isMultiBridge
                    anchors.right: parent.left
                    anchors.rightMargin: 0.03 * shapePath.startXPosition
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Component {
        id: pathLineComponent
        PathLine {}
    }

    Component {
        id: pathMoveComponent
        PathMove {}
    }

    Component {
        id: pathQuadComponent
        PathQuad {}
    }

    // The route lines: per route a line along its row, a small curve at
    // each end bending towards the middle row, and the moves between them.
    ShapePath {
        id: shapePath
        objectName: "shapePath"

        // A ShapePath has no item of its own: the sizes are those of the
        // item that holds the shape.
        readonly property real holderWidth: shapeElement.parent ? shapeElement.parent.width : 0
        readonly property real holderHeight: shapeElement.parent ? shapeElement.parent.height : 0

        property var model: shapeElement.model
        property real repeaterCount: model && model.length !== undefined ? model.length : 0
        property bool isEven: repeaterCount % 2 == 0
        property real half: repeaterCount * 0.5
        property real customSize: holderWidth * 0.02
        property real startXPosition: holderWidth * 0.35
        property real ySpacing: 110 * resizeAspectRatio
        // Set once a route passes two relay servers; never cleared.
        property bool isMultiBridge: false
        // The segments the path holds: they follow every size through
        // their bindings and are made again only for a new model.
        property bool built: false

        strokeWidth: 2
        strokeColor: "#313741"
        fillColor: "transparent"
        startX: startXPosition - startXPosition * 0.7
        startY: holderHeight * 0.2 / ((repeaterCount + 1) * 2) - (repeaterCount + 1) * 10 + ySpacing

        onModelChanged: rebuild()
        Component.onCompleted: {
            if (!built)
                rebuild()
        }

        function rebuild() {
            built = true
            const previous = []
            for (let i = 0; i < pathElements.length; ++i)
                previous.push(pathElements[i])
            pathElements = []
            for (const element of previous)
                element.destroy()
            const list = shapeElement.model
            const count = list && typeof list === "object" && list.length !== undefined ? list.length : 0
            for (let i = 0; i < count; ++i) {
                const entry = list[i]
                if (entry && entry.bs2Name)
                    isMultiBridge = true
                drawInitialLine(entry, i, {
                    repeaterCount: repeaterCount,
                    isEven: isEven,
                    half: half,
                    index: i + 1,
                    customSize: Qt.binding(() => shapePath.customSize)
                })
            }
        }

        // The five segments of route `index`: its line, the right curve,
        // a move back to the start, the left curve and the move down to
        // the next route's line. Every coordinate is a binding.
        function drawInitialLine(element, index, objectParameters) {
            const path = shapePath
            const middle = () => !path.isEven && Math.round(path.half) === index + 1
            // How far the curves bend: down above the middle, up below it.
            const bend = () => {
                if (path.isEven)
                    return path.half > index ? path.customSize : -path.customSize
                if (middle())
                    return 0
                return path.half > index + 1 ? path.customSize : -path.customSize
            }
            const line = pathLineComponent.createObject(path, {
                relativeX: Qt.binding(() => path.startXPosition * (path.isMultiBridge ? 2.85 : 1.78)),
                relativeY: 0
            })
            const pathQuadRigth = pathQuadComponent.createObject(path, {
                relativeX: Qt.binding(() => path.customSize * 0.8),
                relativeY: Qt.binding(() => 0.8 * bend()),
                relativeControlX: Qt.binding(() => 0.8 * (middle() ? 0 : path.customSize)),
                relativeControlY: 0
            })
            const pathMove = pathMoveComponent.createObject(path, {
                x: Qt.binding(() => path.startX),
                relativeY: Qt.binding(() => -pathQuadRigth.relativeY * 1.03)
            })
            const pathQuadLeft = pathQuadComponent.createObject(path, {
                relativeX: Qt.binding(() => -path.customSize),
                relativeY: Qt.binding(() => 0.8 * bend()),
                relativeControlX: Qt.binding(() => 0.8 * (middle() ? 0 : -path.customSize)),
                relativeControlY: 0
            })
            const back = pathMoveComponent.createObject(path, {
                x: Qt.binding(() => path.startX),
                relativeY: Qt.binding(() => path.ySpacing - pathQuadRigth.relativeY - pathQuadLeft.relativeY
                                            - pathMove.relativeY)
            })
            for (const segment of [line, pathQuadRigth, pathMove, pathQuadLeft, back])
                path.pathElements.push(segment)
        }
    }
}
