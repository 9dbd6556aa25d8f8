import QtQuick
import QtQuick.Layouts
import corvane

// One server of the route diagram: its name and a two-character region tag
// over a band with the route kind and the logo (or a glyph). Names come
// from the service and show as plain text; a shortened text shows in full,
// escaped, in a tooltip.
Rectangle {
    id: serverComponent

    property string bsName: ""
    property string bsRoute: ""
    property string bsRegion: ""
    property string borderColor: "#22EBA3"
    property string icon: ""

    readonly property real factor: resizeAspectRatioDiagram

    implicitWidth: 148 * factor
    implicitHeight: 78
    color: "#111317"
    radius: 4
    border.width: 2
    border.color: borderColor

    RowLayout {
        width: serverComponent.width
        height: serverComponent.height / 2

        Text {
            id: bsNameText
            objectName: "bsNameText"
            textFormat: Text.PlainText
            text: serverComponent.bsName
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 8
            Layout.fillWidth: true
            elide: Text.ElideRight
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * serverComponent.factor, 12)
            font.capitalization: Font.Capitalize

            HoverHandler {
                id: serverNameHoverHandler
                enabled: bsNameText.truncated
                cursorShape: Qt.PointingHandCursor
            }

            // Made only while shown: a diagram holds many boxes.
            Loader {
                objectName: "nameToolTipLoader"
                active: serverNameHoverHandler.hovered && bsNameText.truncated
                sourceComponent: CorvaneToolTip {
                    objectName: "nameToolTip"
                    visible: true
                    title: Scripts.escapeText(bsNameText.text)
                }
            }
        }

        Text {
            id: bsRegionText
            objectName: "bsRegionText"
            textFormat: Text.PlainText
            text: serverComponent.bsRegion.substring(0, 2)
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 2
            Layout.preferredWidth: serverComponent.width / 6
            color: "#555C68"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(12 * serverComponent.factor, 10)
            font.capitalization: Font.Capitalize

            HoverHandler {
                id: bsRegionHoverHandler
                enabled: serverComponent.bsRegion.length > bsRegionText.text.length
                cursorShape: Qt.PointingHandCursor
            }

            Loader {
                objectName: "regionToolTipLoader"
                active: bsRegionHoverHandler.hovered && bsRegionText.text.length < serverComponent.bsRegion.length
                sourceComponent: CorvaneToolTip {
                    objectName: "regionToolTip"
                    visible: true
                    title: Scripts.escapeText(serverComponent.bsRegion)
                }
            }
        }
    }

    Rectangle {
        id: band
        color: "#191d24"
        radius: 0
        height: serverComponent.height / 2
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2

        RowLayout {
            anchors.fill: parent

            Text {
                id: bsRouteText
                objectName: "bsRouteText"
                textFormat: Text.PlainText
                text: serverComponent.bsRoute
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 8
                Layout.fillWidth: true
                elide: Text.ElideRight
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: Math.max(14 * serverComponent.factor, 12)
                font.capitalization: Font.Capitalize

                HoverHandler {
                    id: bsRouteHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                Loader {
                    objectName: "routeToolTipLoader"
                    active: bsRouteHoverHandler.hovered && bsRouteText.truncated
                    sourceComponent: CorvaneToolTip {
                        objectName: "routeToolTip"
                        visible: true
                        title: Scripts.escapeText(bsRouteText.text)
                    }
                }
            }

            Loader {
                objectName: "logoLoader"
                active: serverComponent.icon === ""
                visible: active
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 8 * serverComponent.factor
                Layout.preferredWidth: Math.max(15 * serverComponent.factor, 13)
                Layout.preferredHeight: Math.max(15 * serverComponent.factor, 13)
                sourceComponent: Image {
                    source: "../../../../assets/images/icons/logo.svg"
                    sourceSize: Qt.size(width, height)
                }
            }

            Loader {
                objectName: "glyphLoader"
                active: serverComponent.icon !== ""
                visible: active
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 2
                Layout.preferredWidth: band.width / 6
                sourceComponent: Text {
                    text: serverComponent.icon
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(14 * serverComponent.factor, 10)
                }
            }
        }
    }
}
