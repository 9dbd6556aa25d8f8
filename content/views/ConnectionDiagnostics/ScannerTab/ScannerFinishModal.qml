import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Shown once after the first scan: invites the user to share the result
// and offers its export (the scanner tab's save dialog). A click outside
// leaves it open; Escape or the close glyph closes it.
Popup {
    id: scannerFinishModal

    readonly property real ratio: resizeAspectRatio
    // How far the headline can move up under the line above it before their
    // glyphs meet.
    readonly property real headlinePullRoom: {
        const share = shareMetrics.tightBoundingRect(shareText.text)
        const caps = headlineMetrics.tightBoundingRect(headline.text)
        return shareMetrics.descent - (share.y + share.height) + headlineMetrics.ascent + caps.y
    }

    FontMetrics {
        id: shareMetrics
        font: shareText.font
    }

    FontMetrics {
        id: headlineMetrics
        font: headline.font
    }

    implicitWidth: 600 * ratio
    implicitHeight: 600 * ratio
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // Escape reaches only a popup with the keyboard focus.
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    enter: null
    exit: null

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    background: Rectangle {
        color: "#111317"
        radius: 8
        clip: true

        Image {
            id: bgImage
            objectName: "bgImage"
            anchors.fill: parent
            source: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/finishModalBanner.png"
            fillMode: Image.PreserveAspectCrop
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 45 * scannerFinishModal.ratio
                Layout.rightMargin: 45 * scannerFinishModal.ratio
                Layout.topMargin: 100 * scannerFinishModal.ratio
                Layout.bottomMargin: 40 * scannerFinishModal.ratio

                Text {
                    id: shareText
                    objectName: "shareText"
                    text: qsTr("Share on social media.")
                    color: "#EBECED"
                    font.pixelSize: 20 * scannerFinishModal.ratio
                    font.weight: 300
                    // The headline is pulled up under this line by 15 px, but
                    // only into the two lines' empty room (below this line's
                    // lowest glyph, above the headline's capitals), so that
                    // with any face's metrics no glyph covers another.
                    Layout.bottomMargin: -Math.max(0, Math.min(15 * scannerFinishModal.ratio,
                                                               scannerFinishModal.headlinePullRoom
                                                               - 2 * scannerFinishModal.ratio))
                }

                Text {
                    id: headline
                    objectName: "headline"
                    text: qsTr("SHOW IT OFF!")
                    color: "#FFFFFF"
                    font.family: "Organetto Bold Ext"
                    font.pixelSize: 46 * scannerFinishModal.ratio
                }

                ColumnLayout {
                    spacing: 12

                    Repeater {
                        model: [
                            [qsTr("Great stats?"), qsTr("Flex it!")],
                            [qsTr("Connection issues?"), qsTr("Let your friends know!")],
                            [qsTr("Unstable gameplay?"), qsTr("Optimize with Corvane!")]
                        ]

                        RowLayout {
                            required property var modelData
                            spacing: 4

                            Text {
                                objectName: "question"
                                text: "• " + parent.modelData[0]
                                color: "#EBECED"
                                font.pixelSize: 20 * scannerFinishModal.ratio
                                font.weight: Font.Light
                            }

                            Text {
                                objectName: "answer"
                                text: parent.modelData[1]
                                color: "#EBECED"
                                font.pixelSize: 20 * scannerFinishModal.ratio
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }

                Button {
                    id: exportResult
                    objectName: "exportResult"
                    Layout.topMargin: 35 * scannerFinishModal.ratio
                    Layout.preferredHeight: 44
                    Layout.preferredWidth: exportButtonRowLayout.implicitWidth + 36

                    onClicked: {
                        AppController.track("na_scanner_modal_click")
                        scannerTab.openSaveDialog()
                        scannerFinishModal.close()
                    }

                    background: Rectangle {
                        id: rectangleExport
                        objectName: "rectangleExport"
                        radius: 4
                        color: exportResult.hovered ? "#EC4046" : "#F52929"

                        RowLayout {
                            id: exportButtonRowLayout
                            anchors.fill: parent
                            anchors.topMargin: 10
                            anchors.bottomMargin: 10
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 8

                            Text {
                                objectName: "exportButtonIcon"
                                text: "\uf33d"
                                color: "#EBECED"
                                font.family: main.fontAwesome
                                font.pixelSize: 16
                                font.weight: 600
                                Layout.alignment: Qt.AlignCenter
                            }

                            Text {
                                objectName: "exportButtonText"
                                text: qsTr("Export result")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 600
                                Layout.alignment: Qt.AlignCenter
                            }
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                Item {
                    Layout.fillHeight: true
                }
            }
        }

        Text {
            objectName: "closeGlyph"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 20
            text: "\uf00d"
            color: "#EBECED"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(20 * scannerFinishModal.ratio, 16)

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    AppController.track("na_scanner_modal_close")
                    scannerFinishModal.close()
                }
            }
        }
    }
}
