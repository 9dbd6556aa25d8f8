import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A pager: Previous, a window of numbered page buttons with an ellipsis on
// each side that jumps to the first or last page, and Next. Pages count
// from 1; the handlers assign `currentPage` and `startIndex` directly.
// Nothing clamps a `currentPage` set from outside, and nothing moves the
// window until the next navigation.
Item {
    property int currentPage: 0
    property int totalPages: 0
    property int maxDisplayedPages: 0
    property bool showEllipsis: totalPages > maxDisplayedPages
    property int startIndex: 0

    function updateStartIndex() {
        if (currentPage > totalPages - maxDisplayedPages + 1)
            startIndex = Math.max(totalPages - maxDisplayedPages, 0)
        else if (currentPage > startIndex + maxDisplayedPages)
            startIndex = currentPage - 1
        else if (currentPage <= startIndex)
            startIndex = currentPage - 1
    }

    RowLayout {
        id: row

        // One step back or forward, by a button or its arrow glyph.
        function previous() {
            if (currentPage > 1) {
                currentPage = currentPage - 1
                updateStartIndex()
            }
        }

        function next() {
            if (currentPage < totalPages) {
                currentPage = currentPage + 1
                updateStartIndex()
            }
        }

        anchors.fill: parent
        spacing: 10

        Button {
            id: previousButton
            objectName: "previousButton"
            enabled: currentPage > 1
            Layout.alignment: Qt.AlignVCenter
            onClicked: row.previous()

            background: Rectangle {
                color: "transparent"
            }

            contentItem: RowLayout {
                spacing: 5

                Text {
                    objectName: "previousArrow"
                    text: "\uf060"
                    color: currentPage === 1 ? "#313741" : "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 22 * main.resizeAspectRatio
                    Layout.alignment: Qt.AlignVCenter

                    MouseArea {
                        anchors.fill: parent
                        enabled: previousButton.enabled
                        cursorShape: Qt.PointingHandCursor
                        onClicked: row.previous()
                    }
                }

                Text {
                    objectName: "previousLabel"
                    text: qsTr("Previous")
                    color: currentPage === 1 ? "#313741" : "#EBECED"
                    font.weight: 600
                    Layout.alignment: Qt.AlignVCenter
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: childrenRect.height
            Layout.alignment: Qt.AlignVCenter

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            RowLayout {
                objectName: "pageRow"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                spacing: Window.width <= 800 ? 15 : 25

                ToolButton {
                    objectName: "firstEllipsis"
                    visible: Window.width >= 800 && showEllipsis && startIndex > 0
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: {
                        currentPage = 1
                        updateStartIndex()
                    }

                    background: Rectangle {
                        color: "transparent"
                    }

                    contentItem: Text {
                        text: "..."
                        color: "#313741"
                        font.weight: 600
                    }
                }

                Repeater {
                    objectName: "pageButtons"
                    model: Math.min(totalPages - startIndex, maxDisplayedPages)

                    Button {
                        id: pageButtonContent

                        required property int index
                        readonly property int page: startIndex + index + 1

                        text: page
                        enabled: page !== currentPage
                        implicitWidth: 30
                        implicitHeight: 30
                        Layout.alignment: Qt.AlignVCenter
                        onClicked: currentPage = page

                        background: Rectangle {
                            id: paginationRectangleContent
                            implicitWidth: 30
                            implicitHeight: 30
                            radius: 4
                            color: pageButtonContent.page === currentPage ? "#EC4046" : "transparent"
                        }

                        contentItem: Item {
                            Text {
                                id: paginationNumberContent
                                anchors.centerIn: parent
                                text: pageButtonContent.page
                                color: pageButtonContent.page === currentPage ? "#EBECED" : "#313741"
                                font.weight: 600
                            }
                        }
                    }
                }

                ToolButton {
                    objectName: "lastEllipsis"
                    visible: Window.width >= 800 && showEllipsis && startIndex + maxDisplayedPages < totalPages
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: {
                        currentPage = totalPages
                        updateStartIndex()
                    }

                    background: Rectangle {
                        color: "transparent"
                    }

                    contentItem: Text {
                        text: "..."
                        color: "#313741"
                        font.weight: 600
                    }
                }
            }
        }

        Button {
            id: nextButton
            objectName: "nextButton"
            enabled: currentPage < totalPages
            Layout.alignment: Qt.AlignVCenter
            onClicked: row.next()

            background: Rectangle {
                color: "transparent"
            }

            contentItem: RowLayout {
                spacing: 5

                Text {
                    objectName: "nextLabel"
                    text: qsTr("Next")
                    color: currentPage === totalPages ? "#313741" : "#EBECED"
                    font.weight: 600
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    objectName: "nextArrow"
                    text: "\uf061"
                    color: currentPage === totalPages ? "#313741" : "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(16 * main.resizeAspectRatio, 14)
                    Layout.alignment: Qt.AlignVCenter

                    MouseArea {
                        anchors.fill: parent
                        enabled: nextButton.enabled
                        cursorShape: Qt.PointingHandCursor
                        onClicked: row.next()
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
