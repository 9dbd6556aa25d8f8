import QtQuick
import QtQuick.Controls.Basic

// The general drop-down. In value mode (`valueRole` set) the page binds
// `selectedId` to its stored setting and handles `picked(value)`, where it
// writes the picked value back; the box shows `selectedId` at completion,
// on each change of it or of the entries (a language switch makes them
// anew) and after each pick, whatever the page's write made of it (taken,
// refused, changed later). The box never assigns
// `selectedId`, so the page's binding holds: a restore of defaults or a
// change from elsewhere reaches the box. In index mode the page drives
// `currentIndex` and handles `activated`.
ComboBox {
    id: root

    property color checkedColor: "transparent"
    property string topText: ""
    property var controller
    property string selectedId: ""

    // Value mode: the user picked the entry whose value is `value`.
    signal picked(string value)

    function syncIndex() {
        if (valueRole === "" || !creation.completed)
            return
        currentIndex = indexOfValue(selectedId)
    }

    height: 42 * resizeAspectRatio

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
    // New entries put the box back on the first one.
    onModelChanged: syncIndex()
    onActivated: {
        if (valueRole === "")
            return
        root.picked(model[currentIndex][valueRole])
        // A write the setting refused, or one that lands later, leaves
        // `selectedId` as it was meanwhile: the box shows that.
        syncIndex()
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        width: parent.width
        implicitHeight: parent.height
        radius: 5
        color: root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        layer.enabled: root.hovered || root.down

        Text {
            objectName: "caption"
            visible: root.topText !== ""
            text: root.topText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 10
            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.top: parent.top
            anchors.topMargin: 5
        }
    }

    contentItem: Item {
        height: root.background.height

        Text {
            objectName: "valueText"
            text: root.displayText
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: root.displayText.length < 20 ? 15 : 8
            anchors.top: root.topText !== "" ? parent.top : undefined
            anchors.topMargin: 20
        }
    }

    indicator: Text {
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: 20 * resizeAspectRatio
        color: "#E0E1E2"
        anchors.right: parent.right
        anchors.rightMargin: 15 * resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
    }

    delegate: ItemDelegate {
        id: entry

        required property var modelData
        required property int index

        width: root.width

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: Text {
            text: root.textRole !== "" ? entry.modelData[root.textRole] : entry.modelData
            color: root.highlightedIndex === entry.index ? "white" : "#E0E1E2"
            font.family: "Ubuntu"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            anchors.left: parent.left
            anchors.leftMargin: 15
        }

        background: Rectangle {
            width: parent.width
            height: parent.height
            color: root.checkedColor
        }
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            interactive: false
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            clip: true
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "transparent"
            radius: 5
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}
