import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A pill naming one monitored server, with the colour of its chart series
// as a dot. Checkable; its look follows the checked state alone. It wants
// as much width as its name needs (`buttonWidth`); its user sizes it.
T.Button {
    id: root

    property string serverName: ""
    property var indicatorColor
    property alias buttonWidth: background.calculatedWidth

    checkable: true
    hoverEnabled: true
    contentItem: null

    HoverHandler {
        id: hoverHandler
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        id: background
        objectName: "background"

        // Two spacings (not one) and both margins: 12 × s more than the
        // content needs. Natural widths, since the button's width follows it.
        property int calculatedWidth: rootText.implicitWidth + indicator.implicitWidth + 2 * rowLayout.spacing
                                      + 18 * resizeAspectRatio

        radius: 6
        color: root.checked ? "#191D24" : "transparent"

        RowLayout {
            id: rowLayout
            anchors.fill: parent
            anchors.leftMargin: 10 * resizeAspectRatio
            anchors.rightMargin: 8 * resizeAspectRatio
            spacing: 12 * resizeAspectRatio

            Text {
                id: rootText
                objectName: "rootText"
                text: root.serverName
                textFormat: Text.PlainText
                font.family: "Ubuntu"
                font.weight: 700
                font.pixelSize: 14 * resizeAspectRatio
                color: root.checked ? "#EBECED" : "#878D97"
                elide: Text.ElideRight
                clip: true
                Layout.maximumWidth: rowLayout.width - 3 * indicator.width
                Layout.alignment: Qt.AlignCenter
            }

            Rectangle {
                id: indicator
                objectName: "indicator"
                implicitWidth: 8
                implicitHeight: 8
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: width
                color: root.indicatorColor === undefined ? "transparent" : root.indicatorColor
            }
        }
    }
}
