import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The compact drop-down of the real-time chart's header (metric, time
// frame). The model is an array of { label, value }; the closed control
// draws the current label, a divider and a chevron in its background, and
// wants as much width as they need (`comboBoxWidth`).
ComboBox {
    id: root

    property alias comboBoxWidth: background.calculatedWidth
    // The row chosen last, by the user or by the tab: a language switch makes
    // the list anew, which would put the box back on its first row while the
    // chart keeps what was chosen.
    property int chosenIndex: 0

    onActivated: index => chosenIndex = index
    onModelChanged: {
        if (chosenIndex < count && currentIndex !== chosenIndex)
            currentIndex = chosenIndex
    }

    hoverEnabled: true
    textRole: "label"
    valueRole: "value"
    indicator: null
    contentItem: null

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        id: background
        objectName: "background"

        // The label's and the chevron's natural widths: the control's own
        // width follows this number, so it must not depend on it.
        property int calculatedWidth: textCombo.implicitWidth + indicator.implicitWidth + 36 * resizeAspectRatio

        radius: 5
        color: root.enabled && root.hovered ? "#242933" : "#191D24"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14 * resizeAspectRatio
            anchors.rightMargin: 8 * resizeAspectRatio

            Text {
                id: textCombo
                objectName: "textCombo"
                text: root.displayText
                textFormat: Text.PlainText
                font.family: "Ubuntu"
                font.pixelSize: 14
                color: root.enabled ? "#EBECED" : "#878D97"
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                // The wanted width keeps 36 × s for margins, spacings and
                // divider, which falls a pixel or two short at the smallest window
                // (s = 0.75) once the fraction is dropped: the label takes
                // that pixel from the right margin rather than being elided.
                Layout.minimumWidth: implicitWidth
                Layout.alignment: Qt.AlignCenter
            }

            Rectangle {
                objectName: "divider"
                color: "#111317"
                Layout.minimumWidth: 1
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignCenter
            }

            Text {
                id: indicator
                objectName: "indicator"
                text: "\uf078"
                font.family: main.fontAwesome
                font.pixelSize: 14 * resizeAspectRatio
                color: root.enabled ? "#EBECED" : "#878D97"
                Layout.alignment: Qt.AlignCenter
            }
        }
    }

    delegate: ItemDelegate {
        id: entry

        required property var modelData
        required property int index

        width: root.width
        height: 40 * resizeAspectRatio

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        padding: 0

        contentItem: Text {
            objectName: "entryText"
            leftPadding: 15 * resizeAspectRatio
            text: entry.modelData.label
            textFormat: Text.PlainText
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.weight: 400
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            width: entry.width
            height: entry.height
            color: entry.index === root.highlightedIndex ? "#212630" : "#191D24"
        }
    }

    popup: Popup {
        y: root.height + 6 * resizeAspectRatio
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            interactive: false
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "#191D24"
            radius: 8 * resizeAspectRatio
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}
