import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Basic
import corvane

// The PC-boost page: "System tweaks" and "RAM cleaner" as two tabs over one
// stack, and the two popups the RAM cleaner tab opens, each made on demand
// in its Loader and destroyed when it closes.
Corvane_Page {
    id: performanceBoost

    title: qsTr("PC boost")
    headerImage: "PerformanceBoost.png"
    scrollEnabled: containerRoot.height + 44 * resizeAspectRatio + 24 + 72 > performanceBoost.height

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 0

        TabBar {
            id: bar
            objectName: "bar"
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * resizeAspectRatio
            currentIndex: 0
            background: Item {}

            Repeater {
                model: [qsTr("System tweaks"), qsTr("RAM cleaner")]

                delegate: TabButton {
                    id: tabButton

                    required property string modelData
                    required property int index

                    objectName: "tabButton" + index
                    width: tabLabel.implicitWidth + 32 * resizeAspectRatio
                    height: 44 * resizeAspectRatio
                    padding: 0

                    contentItem: Text {
                        id: tabLabel
                        objectName: "label"
                        text: tabButton.modelData
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: tabButton.index === bar.currentIndex ? "#EBECED" : "#878D97"
                    }

                    background: Rectangle {
                        objectName: "background"
                        color: tabButton.index === bar.currentIndex ? "#111317" : "#0B0C0F"
                        radius: 8 * resizeAspectRatio

                        Rectangle {
                            width: parent.width
                            height: parent.height / 3
                            anchors.bottom: parent.bottom
                            color: parent.color
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    // Selected on press, not on release.
                    onPressedChanged: {
                        if (pressed && bar.currentIndex !== tabButton.index)
                            bar.currentIndex = tabButton.index
                    }
                }
            }
        }

        StackLayout {
            id: stack
            objectName: "stack"
            Layout.fillWidth: true
            Layout.preferredHeight: stack.currentIndex === 0 ? systemTweaksTab.implicitHeight
                                    : stack.currentIndex === 1 ? ramCleanerTab.implicitHeight : 0
            currentIndex: bar.currentIndex

            SystemTweaksTab {
                id: systemTweaksTab
                objectName: "systemTweaksTab"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 1
            }

            RamCleanerTab {
                id: ramCleanerTab
                objectName: "ramCleanerTab"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 0
            }
        }
    }

    Loader {
        id: modalRamCleaner
        objectName: "modalRamCleaner"
        active: false
        visible: active
        anchors.centerIn: parent

        sourceComponent: RamCleanerErrorModal {
            parent: modalRamCleaner
            anchors.centerIn: parent
            onClosed: modalRamCleaner.active = false
        }
    }

    Loader {
        id: addAppDrawer
        objectName: "addAppDrawer"
        active: false
        visible: active
        width: parent.width
        height: parent.height

        sourceComponent: AddAppDrawer {
            parent: addAppDrawer
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                main.overlay = false
                addAppDrawer.active = false
            }
        }
    }
}
