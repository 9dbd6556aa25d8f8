import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// A titled strip of app cards with arrows that step it by one card width.
// The card's lines depend on the carousel's type; a click opens the app's
// game page ("latestAdded" also reports the click). App names come from
// the catalogue and are shown as typed.
Item {
    id: dynamicCarousel

    property var listViewModel: []
    property int itemDelegateWidth: 0
    property int itemDelegateHeight: 0
    property string carouselTitle: ""
    property string carouselType: ""
    property bool isErrorMode: false

    readonly property alias carousel: carousel

    function openGamePage(row) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage",
                             { "appId": row.id, "gameName": row.name, "gameIcon": row.icon, "category": row.category })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "carouselTitle"
            text: dynamicCarousel.carouselTitle
            textFormat: Text.PlainText
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 24
        }

        // The rows share what the column has: sizes taken from the column
        // itself were read before it laid out the error view in their place.
        RowLayout {
            objectName: "stripRow"
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !dynamicCarousel.isErrorMode

            ListView {
                id: carousel
                objectName: "carousel"
                orientation: ListView.Horizontal
                clip: true
                spacing: 19
                Layout.fillWidth: true
                Layout.preferredHeight: dynamicCarousel.itemDelegateHeight
                model: dynamicCarousel.listViewModel

                delegate: Rectangle {
                    id: carouselDelegate
                    required property int index
                    required property var model
                    // A list model's roles, or the element of a plain list.
                    readonly property var row: model.modelData !== null && typeof model.modelData === "object"
                                               ? model.modelData : model

                    objectName: "carouselCard"
                    width: dynamicCarousel.itemDelegateWidth
                    height: ListView.view.height
                    color: "#111317"
                    radius: 6

                    MouseArea {
                        objectName: "cardMouseArea"
                        anchors.fill: parent
                        onClicked: {
                            if (dynamicCarousel.carouselType === "latestAdded")
                                AppController.trackApp("home_latestaddedapp_click", carouselDelegate.row.id)
                            carousel.currentIndex = carouselDelegate.index
                            dynamicCarousel.openGamePage(carouselDelegate.row)
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 15
                        visible: dynamicCarousel.carouselType !== "gameplays"

                        AppIcon {
                            id: gameImage
                            objectName: "gameImage"
                            iconSource: carouselDelegate.row.icon === null || carouselDelegate.row.icon === undefined
                                        ? "" : carouselDelegate.row.icon
                            fillMode: Image.PreserveAspectFit
                            Layout.preferredWidth: 70 * resizeAspectRatio
                            Layout.preferredHeight: 60 * resizeAspectRatio
                            Layout.alignment: Qt.AlignVCenter
                        }

                        ColumnLayout {
                            Layout.alignment: Qt.AlignVCenter

                            Text {
                                objectName: "gameName"
                                text: carouselDelegate.row.name === undefined || carouselDelegate.row.name === null
                                      ? "" : carouselDelegate.row.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: "#C6C8CB"
                                font.weight: 600
                                font.pixelSize: 18 * resizeAspectRatio
                                Layout.preferredWidth: dynamicCarousel.itemDelegateWidth * 0.6 * resizeAspectRatio
                            }

                            Text {
                                id: buttonPlay
                                objectName: "buttonPlay"
                                visible: dynamicCarousel.carouselType === "mostPlayed"
                                text: qsTr("Play")
                                color: "#878D97"
                                font.weight: 600
                                font.pixelSize: 14
                                Layout.alignment: Qt.AlignVCenter

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: dynamicCarousel.openGamePage(carouselDelegate.row)
                                }

                                Text {
                                    anchors.left: parent.right
                                    anchors.leftMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "\uf054"
                                    color: "#EBECED"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                                }
                            }

                            Text {
                                id: gameCategory
                                objectName: "gameCategory"
                                visible: dynamicCarousel.carouselType === "latestAdded"
                                text: Scripts.getCategoryText(carouselDelegate.row.category)
                                textFormat: Text.PlainText
                                color: "#878D97"
                                font.weight: 600
                                font.pixelSize: 14 * resizeAspectRatio
                                Layout.alignment: Qt.AlignVCenter
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            objectName: "arrowsRow"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                id: leftArrow
                objectName: "leftArrow"
                enabled: carousel.contentX > 0
                text: "\uf177"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                color: enabled ? "#EBECED" : "#242933"

                MouseArea {
                    anchors.fill: parent
                    enabled: leftArrow.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: carousel.contentX = Math.max(0, carousel.contentX - dynamicCarousel.itemDelegateWidth)
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                id: rightArrow
                objectName: "rightArrow"
                enabled: carousel.contentX < carousel.contentWidth - carousel.width
                text: "\uf178"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                color: enabled ? "#EBECED" : "#242933"

                MouseArea {
                    anchors.fill: parent
                    enabled: rightArrow.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: carousel.contentX = Math.min(carousel.contentX + dynamicCarousel.itemDelegateWidth,
                                                            carousel.contentWidth - carousel.width)
                }
            }
        }

        Error {
            objectName: "carouselError"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignCenter
            visible: dynamicCarousel.isErrorMode
        }
    }
}
