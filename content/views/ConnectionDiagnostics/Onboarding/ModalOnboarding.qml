import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The network analyzer's first-visit carousel: four pages (the analyzer and
// its three tools) with a list of them on the left and a footer that counts
// the pages and leads on. Only "I'll view it later" on the first page and
// "Got it!" on the last leave it; the last page's box decides whether it
// opens again by itself.
Dialog {
    id: dialog
    objectName: "ModalOnboarding"

    signal changeHintIconVisibility(bool value)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 720 * main.resizeAspectRatio
    height: 480 * main.resizeAspectRatio
    closePolicy: Popup.NoAutoClose
    padding: 0

    onOpenedChanged: main.overlay = opened

    background: Rectangle {
        color: "#111317"
        radius: 4

        RowLayout {
            id: row
            anchors.fill: parent
            spacing: 0

            DescriptionLeftOnboarding {
                id: descriptionLeftOnboarding
                objectName: "descriptionLeftOnboarding"
                stackIndex: 0
                Layout.preferredWidth: 0.29 * row.width
                Layout.fillHeight: true

                onChangePage: index => {
                    stackRightOnboarding.changePage(index)
                    descriptionLeftOnboarding.stackIndex = index
                }
            }

            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                StackRightOnboarding {
                    id: stackRightOnboarding
                    objectName: "stackRightOnboarding"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.bottomMargin: 15 * main.resizeAspectRatio

                    Text {
                        objectName: "counterText"
                        text: (stackRightOnboarding.currentIndex + 1) + "/4"
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                        Layout.fillWidth: true
                    }

                    Text {
                        objectName: "viewLaterText"
                        text: qsTr("I'll view it later")
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                        visible: stackRightOnboarding.currentIndex === 0

                        MouseArea {
                            objectName: "viewLaterArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                if (OnBoardingController.skipShowOnboardingCarousel)
                                    OnBoardingController.skipShowOnboardingCarousel = false
                                dialog.close()
                            }
                        }
                    }

                    Button {
                        id: nextButton
                        objectName: "nextButton"
                        Layout.preferredHeight: 44 * main.resizeAspectRatio
                        Layout.leftMargin: 15 * main.resizeAspectRatio
                        Layout.rightMargin: 15 * main.resizeAspectRatio
                        Layout.preferredWidth: nextButtonText.width + nextIconButton.width + 40 * main.resizeAspectRatio

                        onClicked: {
                            if (stackRightOnboarding.currentIndex === 3) {
                                const skip = descriptionLeftOnboarding.checkboxComponent.checked
                                if (skip !== OnBoardingController.skipShowOnboardingCarousel)
                                    OnBoardingController.skipShowOnboardingCarousel = skip
                                dialog.close()
                                if (OnBoardingController.firstOnboardingCarouselUsage)
                                    dialog.changeHintIconVisibility(true)
                            } else {
                                stackRightOnboarding.currentIndex += 1
                                descriptionLeftOnboarding.stackIndex = stackRightOnboarding.currentIndex
                            }
                        }

                        background: Rectangle {
                            color: "#F52929"
                            radius: 4
                        }

                        contentItem: Item {
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 10 * main.resizeAspectRatio

                                Text {
                                    id: nextButtonText
                                    objectName: "nextButtonText"
                                    text: stackRightOnboarding.currentIndex === 3 ? qsTr("Got it!") : qsTr("Next")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.weight: 600
                                    font.pixelSize: Math.max(16 * main.resizeAspectRatio, 12)
                                    Layout.alignment: Qt.AlignCenter
                                }

                                Text {
                                    id: nextIconButton
                                    objectName: "nextIconButton"
                                    text: stackRightOnboarding.currentIndex === 3 ? "\uf59c" : "\uf061"
                                    color: "#EBECED"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                                    Layout.alignment: Qt.AlignCenter
                                }
                            }
                        }

                        MouseArea {
                            objectName: "nextArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: nextButton.clicked()
                        }
                    }
                }
            }
        }
    }
}
