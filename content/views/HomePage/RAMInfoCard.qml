import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import corvane

// The memory load: a bar filled in proportion to it and three figures in
// gigabytes (in use, available, total). The gigabytes are shares of the
// rounded total, so "In use" and "Available" add up to the total shown. The
// panel takes its width from the hardware strip `flickableHardwareInfo`.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property int hardwareTotal: 0
    property int hardwareUsed: 0

    // One decimal with exact halves rounded up, in whole tenths: binary
    // fractions would round 1.25 down.
    function tenths(gigabytes, percent) {
        const scaled = gigabytes * percent   // hundredths of a gigabyte
        const rounded = Math.floor((scaled + 5) / 10)
        return Math.floor(rounded / 10) + "." + (rounded % 10)
    }

    function updateDisplay() {
        const total = Math.round(hardwareTotal / 1024)
        usedGBText.text = qsTr("%1 GB").arg(tenths(total, hardwareUsage))
        availableGBText.text = qsTr("%1 GB").arg(tenths(total, 100 - hardwareUsage))
        inUseDisplay.text = qsTr("%1%").arg(Math.round(hardwareUsage))
        availableDisplay.text = qsTr("%1%").arg(100 - hardwareUsage)
        totalDisplay.text = qsTr("%1 GB").arg(total)
        progressBar.value = hardwareUsage / 100
        updateProgressBar()
    }

    function updateProgressBar() {
        // The control sizes its content item itself; the fill inside it is ours.
        progressFill.width = progressBar.width * progressBar.value
    }

    Component.onCompleted: updateDisplay()
    onHardwareUsageChanged: updateDisplay()
    onHardwareTotalChanged: updateDisplay()
    onHardwareUsedChanged: updateDisplay()
    onWidthChanged: updateProgressBar()

    Rectangle {
        id: rectangleRootCircularComponent
        objectName: "rectangleRootCircularComponent"
        width: 0.315 * flickableHardwareInfo.width
        height: 200
        color: "#111317"
        radius: 10

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 0

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.topMargin: 10
                Layout.preferredHeight: 5
                value: hardwareData.hardwareUsage / 100
                // The fill follows a resize of the bar itself too.
                onWidthChanged: hardwareData.updateProgressBar()

                background: Rectangle {
                    color: "#2D2F36"
                    radius: height / 2
                }

                contentItem: Item {
                    Rectangle {
                        id: progressFill
                        objectName: "progressFill"
                        width: 0
                        height: parent.height
                        radius: height / 2
                        color: "#3A57BA"
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 30
                spacing: 0

                ColumnLayout {
                    Layout.preferredWidth: 95
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0

                    Text { id: usedGBText; objectName: "usedGBText"; Layout.alignment: Qt.AlignCenter; color: "#878D97"; font.pixelSize: 12 }
                    Text {
                        id: inUseDisplay
                        objectName: "inUseDisplay"
                        Layout.alignment: Qt.AlignCenter
                        Layout.topMargin: 2
                        Layout.bottomMargin: 4
                        color: "#FFFFFF"
                        font.pixelSize: 24
                        font.weight: 700
                    }
                    Text { Layout.alignment: Qt.AlignCenter; text: qsTr("In use"); color: "#878D97"; font.pixelSize: 12; font.weight: 600 }
                }

                Rectangle { Layout.preferredWidth: 1; Layout.preferredHeight: 77; Layout.alignment: Qt.AlignVCenter; color: "#191D24" }

                ColumnLayout {
                    Layout.preferredWidth: 95
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0

                    Text { id: availableGBText; objectName: "availableGBText"; Layout.alignment: Qt.AlignCenter; color: "#878D97"; font.pixelSize: 12 }
                    Text {
                        id: availableDisplay
                        objectName: "availableDisplay"
                        Layout.alignment: Qt.AlignCenter
                        Layout.topMargin: 2
                        Layout.bottomMargin: 4
                        color: "#FFFFFF"
                        font.pixelSize: 24
                        font.weight: 700
                    }
                    Text { Layout.alignment: Qt.AlignCenter; text: qsTr("Available"); color: "#878D97"; font.pixelSize: 12; font.weight: 600 }
                }

                Rectangle { Layout.preferredWidth: 1; Layout.preferredHeight: 77; Layout.alignment: Qt.AlignVCenter; color: "#191D24" }

                ColumnLayout {
                    Layout.preferredWidth: 95
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0

                    Text { id: blankspace; Layout.alignment: Qt.AlignCenter; color: "#878D97"; font.pixelSize: 12 }
                    Text {
                        id: totalDisplay
                        objectName: "totalDisplay"
                        Layout.alignment: Qt.AlignCenter
                        Layout.topMargin: 2
                        Layout.bottomMargin: 4
                        color: "#FFFFFF"
                        font.pixelSize: 24
                        font.weight: 700
                    }
                    Text { Layout.alignment: Qt.AlignCenter; text: qsTr("Total"); color: "#878D97"; font.pixelSize: 12; font.weight: 600 }
                }
            }

            Text {
                objectName: "memoryName"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 11
                Layout.bottomMargin: 10
                text: hardwareData.hardwareName
                textFormat: Text.PlainText
                color: "#C6C8CB"
                font.pixelSize: 14
            }
        }
    }
}
