import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The main window's size: a pick sets the window's scale factor (an
// assignment, replacing the window's own binding), stores the row index
// and confirms with a snackbar. The box takes the stored size at completion
// and again whenever its width changes with the factor or its list is made anew.
ComboBox {
    id: root

    function takeStoredSize() {
        if (currentIndex !== AppController.applicationWindowSize)
            currentIndex = AppController.applicationWindowSize
    }

    model: [qsTr("Max. (1440 x 810)"), qsTr("Min. (1080 x 608)")]

    Component.onCompleted: takeStoredSize()
    onWidthChanged: takeStoredSize()
    // A language switch makes the list anew, which puts the box on its
    // first row.
    onModelChanged: takeStoredSize()

    onActivated: {
        // The pick, held before the factor changes: a width change it
        // causes at once (an unanimated factor) must not store the old
        // size in its place.
        const picked = currentIndex
        main.resizeAspectRatio = picked === 0 ? 1 : 0.75
        AppController.applicationWindowSize = picked
        main.showToast(qsTr("Window Size changed"), "success", 4, true)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    delegate: ItemDelegate {
        id: row

        required property string modelData
        required property int index

        width: root.width
        height: 48 * resizeAspectRatio

        background: Rectangle {
            width: parent.width
            height: parent.height
            color: root.currentIndex === row.index ? "#0A4631" : "#191D24"

            RowLayout {
                anchors.fill: parent

                Item {
                    Layout.preferredWidth: 14 * resizeAspectRatio
                }

                Text {
                    objectName: "rowText"
                    text: row.modelData
                    color: "#E0E1E2"
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    Layout.alignment: Qt.AlignVCenter
                    verticalAlignment: Text.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "checkMark"
                    text: "\uf00c"
                    color: "#17a271"
                    font.family: main.fontAwesome
                    font.pixelSize: 20
                    visible: root.currentIndex === row.index
                }

                Item {
                    Layout.minimumWidth: 14 * resizeAspectRatio
                }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    indicator: Text {
        objectName: "chevron"
        text: "\uf078"
        color: "#E0E1E2"
        font.family: main.fontAwesome
        font.pixelSize: 20 * resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 15 * resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
    }

    background: Rectangle {
        width: parent.width
        height: parent.height
        radius: 5
        color: root.down ? Qt.darker("#191D24", 1.2) : "#191D24"
    }

    contentItem: RowLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "leadingGlyph"
            text: "\uf854"
            color: "#E0E1E2"
            font.family: main.fontAwesome
            font.pixelSize: 20 * resizeAspectRatio
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: 14 * resizeAspectRatio
            Layout.preferredWidth: 20 * resizeAspectRatio
            Layout.preferredHeight: 20 * resizeAspectRatio
        }

        Item {
            Layout.preferredWidth: 14 * resizeAspectRatio
        }

        Text {
            objectName: "valueText"
            text: root.currentText.slice(-12)
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            elide: Text.ElideRight
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        }

        Item {
            Layout.fillWidth: true
        }
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        height: 48 * root.delegateModel.count * resizeAspectRatio
        padding: 0

        contentItem: ListView {
            anchors.fill: parent
            interactive: false
            clip: true
            model: root.delegateModel
            currentIndex: root.highlightedIndex
        }
    }
}
