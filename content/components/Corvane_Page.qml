import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The frame of every main page: a dark rounded area with one vertical
// scroll area holding, when the page has a title, a hero banner with the
// header row (back arrow, game icon, title, "New" badge, the page's header
// controls) over it, then the page's body (`content`). Objects a page
// declares directly inside the frame stay above the scroll area, unscrolled.
Rectangle {
    id: root

    property string title: ""
    property string headerImage: ""
    property bool newFeature: false
    property bool scrollEnabled: true
    property var headerButtons: null
    property bool isSubpage: false
    property bool isTransparent: false
    property string subpageGameIcon: ""
    // Room kept free under the scroll area, for a control the page floats
    // there: the body never scrolls under it.
    property real bottomInset: 0

    property alias content: contentItem.data
    property alias flickable: flickable

    signal backButtonClicked()

    anchors.fill: parent
    // In the window's page area the window's own background, of the same
    // colour, lies under the frame: there the frame paints no fill of its
    // own. A software renderer blends every pixel of a fill at each frame,
    // a second full-window pass for a page whose figures change each second.
    color: isTransparent || (typeof pagesLoader !== "undefined" && parent === pagesLoader)
           ? "transparent" : Qt.rgba(11 / 255, 12 / 255, 15 / 255, 1)
    radius: main.radiusWindow
    clip: true

    onScrollEnabledChanged: flickable.contentY = 0

    Flickable {
        id: flickable

        anchors.fill: parent
        anchors.bottomMargin: root.bottomInset
        contentWidth: parent.width
        contentHeight: columnLayout.height
        interactive: root.scrollEnabled
        clip: true

        ScrollBar.vertical: ScrollBar {
            id: flickableScroll
            objectName: "flickableScroll"
            policy: root.scrollEnabled ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            horizontalPadding: 13
            background: null

            contentItem: Rectangle {
                implicitWidth: 8
                radius: 20
                color: flickableScrollHover.hovered ? "#878D97" : "#191D24"

                Behavior on color {
                    ColorAnimation { duration: 150 }
                }

                HoverHandler {
                    id: flickableScrollHover
                }
            }
        }

        Loader {
            id: heroLoader
            objectName: "heroLoader"
            active: root.title !== ""
            visible: active
            anchors.top: parent.top
            width: parent.width
            height: active ? 195 : 0

            sourceComponent: Image {
                id: heroImage
                objectName: "heroImage"
                // No picture named: the banner stays empty (and nothing is
                // asked of the folder itself).
                source: root.headerImage === "" ? ""
                        : "qrc:/qt/qml/corvane/content/assets/images/pageHeros/"
                          + (resizeAspectRatio < 1 ? "1080x608" : "1440x810") + "/" + root.headerImage
                sourceSize: Qt.size(root.width, 195)
            }
        }

        ColumnLayout {
            id: columnLayout

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 36
            anchors.rightMargin: 36
            anchors.topMargin: heroLoader.active ? 36 : 0
            spacing: 32

            Loader {
                objectName: "headerLoader"
                active: heroLoader.active
                visible: active
                Layout.fillWidth: true

                sourceComponent: RowLayout {
                    height: 44
                    spacing: 0

                    Loader {
                        objectName: "backArrowLoader"
                        active: root.isSubpage
                        visible: active
                        Layout.rightMargin: 16

                        sourceComponent: Text {
                            text: "\uf060"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            color: "#EBECED"

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.backButtonClicked()
                            }
                        }
                    }

                    Loader {
                        objectName: "gameIconLoader"
                        active: !!root.subpageGameIcon
                        visible: active
                        Layout.leftMargin: 24
                        Layout.rightMargin: 16

                        sourceComponent: AppIcon {
                            iconSource: root.subpageGameIcon
                            width: 40
                            height: 40
                        }
                    }

                    Text {
                        id: titleText
                        objectName: "titleText"
                        // Titles can hold an app's name: shown as typed.
                        text: root.title
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 24
                        font.bold: true
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Loader {
                        objectName: "newBadgeLoader"
                        active: root.newFeature
                        visible: active
                        Layout.alignment: Qt.AlignVCenter
                        Layout.preferredHeight: 18
                        Layout.leftMargin: 16

                        sourceComponent: Rectangle {
                            // The loader in the layout takes its item's
                            // implicit width.
                            implicitWidth: newFeatureText.width + 16
                            width: newFeatureText.width + 16
                            radius: 8
                            color: "#243c3e"

                            Text {
                                id: newFeatureText
                                anchors.centerIn: parent
                                text: qsTr("New")
                                font.pixelSize: 14
                                font.bold: true
                                color: "#22EBA3"
                            }
                        }
                    }

                    Item {
                        id: headerButtonsItem
                        objectName: "headerButtonsItem"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignVCenter
                        data: root.headerButtons
                    }
                }
            }

            Item {
                id: contentItem
                objectName: "contentItem"
                Layout.fillWidth: true
                implicitHeight: childrenRect.height + 50
                Layout.preferredHeight: implicitHeight
            }
        }
    }
}
