import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A compact sort-and-filter choice. Beside the current row it keeps the
// row's identifier in `selectedId` (the field named by `valueRole`): the
// row follows `selectedId` at completion and on each change of it, and a
// choice writes the chosen row's identifier back (an assignment, replacing
// a page's binding) before a page's own onActivated handler runs.
ComboBox {
    id: root

    property color checkedColor: "#191D24"
    property string selectedId: ""

    function syncIndex() {
        if (valueRole !== "" && creation.completed)
            currentIndex = indexOfValue(selectedId)
    }

    width: 120
    height: 44
    font.family: "Ubuntu"
    font.pixelSize: 16
    indicator: null

    // Until completion the page's properties may arrive in any order; the
    // completion handler matches `selectedId` once they are all set.
    QtObject {
        id: creation
        property bool completed: false
    }

    Component.onCompleted: {
        creation.completed = true
        syncIndex()
    }
    onSelectedIdChanged: syncIndex()
    onActivated: {
        if (valueRole === "")
            return
        const record = model ? model[currentIndex] : undefined
        if (record !== undefined && record !== null && record[valueRole] !== undefined)
            selectedId = record[valueRole]
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Item {
        Text {
            id: icon
            objectName: "icon"
            text: "\uf884"
            font.family: main.fontAwesome
            font.pixelSize: 16
            color: "#EBECED"
            verticalAlignment: Text.AlignVCenter
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            objectName: "choiceText"
            text: root.displayText
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 700
            color: "#EBECED"
            elide: Text.ElideRight
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        width: parent.width
        implicitHeight: root.height
        radius: 5
        color: root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        layer.enabled: root.hovered | root.down
    }

    popup: Popup {
        y: root.height + 8
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            interactive: false
            clip: true
            implicitHeight: contentHeight
            currentIndex: root.highlightedIndex
            model: root.popup.visible ? root.delegateModel : null

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "transparent"
            radius: 5
            clip: true
            layer.enabled: root.hovered | root.down
        }
    }

    delegate: ItemDelegate {
        id: row

        required property var modelData
        required property int index

        width: root.width

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: RowLayout {
            Text {
                text: root.textRole !== "" ? row.modelData[root.textRole] : row.modelData
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 600
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                Layout.alignment: Qt.AlignLeft
            }

            Text {
                objectName: "checkMark"
                text: "\uf00c"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: "#EBECED"
                visible: row.index === root.currentIndex
            }
        }

        background: Rectangle {
            width: parent.width
            height: parent.height
            color: root.highlightedIndex === row.index ? "#242933" : root.checkedColor
        }
    }
}
