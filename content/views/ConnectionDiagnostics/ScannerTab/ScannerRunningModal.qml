import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Speedtest 1.0
import corvane

// Runs one scan and follows it: opening starts the scan with the tests the
// host loader (`scannerRunningModal`) names; a progress bar over the chosen
// steps, a turning ring with the step's glyph, its title and a detail line
// that cycles through the step's texts (or shows the speed test's live
// phase). At the end "View results", or "Close" after a failure; "Cancel"
// stops the scan at any step but the last.
Dialog {
    id: root

    property int stepIndex: 0
    property bool scannerFailed: false
    property var scannerStepsModel: buildSteps(scannerRunningModal.dnsTest, scannerRunningModal.pingTest,
                                               scannerRunningModal.speedTest, scannerRunningModal.mtrTest,
                                               AppController.applicationLanguage)
    property var filteredSteps: scannerStepsModel.filter(step => step.checked)
    readonly property int lastStep: filteredSteps.length - 1
    readonly property var currentStep: filteredSteps[Math.min(stepIndex, lastStep)]

    signal viewResultsClicked()

    // The steps in the order the scanner runs the tests, then the end. The
    // language is an argument so that the texts are made again when it
    // changes.
    function buildSteps(dns, ping, speed, mtr, language) {
        const details = texts => texts.map(text => ({ text: text }))
        return [
            { step: "", icon: "", iconSvg: "/qt/qml/corvane/content/assets/images/icons/pointer-globe.svg",
              info: qsTr("Verifying DNS Resolution"), checked: dns,
              infoDetails: details([qsTr("Checking DNS server response time..."),
                                    qsTr("Measuring average DNS resolution speed..."),
                                    qsTr("Assessing server location...")]) },
            { step: "", icon: "\uf6ff", info: qsTr("Checking Protocol Latency"), checked: ping,
              infoDetails: details([qsTr("Measuring jitter to assess data transmission..."),
                                    qsTr("Checking average latency for each protocol..."),
                                    qsTr("Tracking packet transmission rates..."),
                                    qsTr("Measuring packet loss to detect connection...")]) },
            { step: "", icon: "\uf626", info: qsTr("Measuring Connection Performance"), checked: speed,
              infoDetails: details([qsTr("Measuring bufferbloat ..."),
                                    qsTr("Checking latency under no load, download, and upload..."),
                                    qsTr("Analyzing performance for browsing, calls, and gaming..."),
                                    qsTr("Measuring download speed for data transfer..."),
                                    qsTr("Verifying upload speed...")]) },
            { step: "", icon: "\ue5df", info: qsTr("Analyzing Data Routing"), checked: mtr,
              infoDetails: details([qsTr("Measuring each route's latency..."),
                                    qsTr("Tracking packet loss at each hop..."),
                                    qsTr("Monitoring sent and received data..."),
                                    qsTr("Evaluating response times..."),
                                    qsTr("Identifying routes with high latency...")]) },
            { step: "", icon: "\uf59c", info: qsTr("Scanner completed"), checked: true,
              infoDetails: details([qsTr("Check out your results now")]) }
        ]
    }

    // The fill of the progress track `trackWidth` wide: the middle of the
    // current step's cell, the whole track on the last step.
    function fillWidth(trackWidth) {
        const n = filteredSteps.length
        const cells = repeater.count > 0 ? repeater.count : n
        if (stepIndex >= lastStep)
            return trackWidth
        return trackWidth / n * (stepIndex + 1) - (trackWidth / cells) / 2
    }

    function showFirstDetail() {
        infoDetails.text = filteredSteps[Math.min(stepIndex, lastStep)].infoDetails[0].text
    }

    width: 580
    height: 350
    anchors.centerIn: parent
    padding: 0
    closePolicy: Popup.NoAutoClose

    onStepIndexChanged: showFirstDetail()

    onOpened: ScannerController.start(scannerRunningModal.dnsTest, scannerRunningModal.pingTest,
                                      scannerRunningModal.speedTest, scannerRunningModal.mtrTest)

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    Timer {
        id: infoDetailsTimer
        objectName: "infoDetailsTimer"

        property int textIndex: 0

        interval: 2000
        repeat: true
        running: !root.scannerFailed

        onTriggered: {
            textIndex += 1
            if (root.stepIndex >= root.lastStep) {
                stop()
                return
            }
            const texts = root.currentStep.infoDetails
            if (textIndex >= texts.length)
                textIndex = 0
            infoDetails.text = texts[textIndex].text
        }
    }

    Connections {
        target: ScannerController

        function onTestDone(test, result) {
            if (!result.result || Object.keys(result.result).length === 0)
                return
            root.stepIndex += 1
            infoDetailsTimer.restart()
            infoDetailsTimer.textIndex = 0
        }

        function onErrorOccurred(test, error) {
            root.scannerFailed = true
            infoDetails.text = error
        }

        function onFinished(report) {
            root.stepIndex = root.lastStep
        }

        function onSpeedtestStateChanged(state) {
            switch (state) {
            case Speedtest.FetchConfig:
                infoDetailsTimer.stop()
                infoDetails.text = qsTr("Fetching configuration...")
                break
            case Speedtest.FetchServers:
                infoDetails.text = qsTr("Fetching servers list...")
                break
            case Speedtest.FindBestServer:
                infoDetails.text = qsTr("Selecting best server based on ping...")
                break
            case Speedtest.BufferbloatPreTest:
                infoDetails.text = qsTr("Starting bufferbloat test...")
                break
            case Speedtest.DownloadPreTest:
                infoDetails.text = qsTr("Starting download test...")
                break
            case Speedtest.DownloadTest:
                infoDetails.text = qsTr("Testing download speed...")
                break
            case Speedtest.UploadPreTest:
                infoDetails.text = qsTr("Starting upload test...")
                break
            case Speedtest.UploadTest:
                infoDetails.text = qsTr("Testing upload speed...")
                break
            case Speedtest.Done:
                infoDetailsTimer.start()
                break
            default:
                break
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Item {
            objectName: "progressBand"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.alignment: Qt.AlignHCenter

            Rectangle {
                id: track
                objectName: "track"
                width: 440
                height: 12
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 3 / 2
                radius: height / 2
                color: "#242933"

                Rectangle {
                    id: fill
                    objectName: "fill"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    radius: height / 2
                    width: root.fillWidth(track.width)
                    color: root.scannerFailed ? "#555C68" : "#F52929"

                    Behavior on width {
                        NumberAnimation { duration: 200 }
                    }

                    Rectangle {
                        objectName: "knob"
                        anchors.right: parent.right
                        anchors.rightMargin: 1.5
                        anchors.verticalCenter: parent.verticalCenter
                        width: track.height * 0.75
                        height: width
                        radius: width / 2
                        color: root.scannerFailed ? "#878D97" : "#EBECED"
                    }
                }

                Row {
                    objectName: "stepLabels"
                    anchors.top: parent.bottom
                    anchors.topMargin: 8
                    width: parent.width
                    height: 10

                    Repeater {
                        id: repeater
                        model: root.filteredSteps

                        Rectangle {
                            required property var modelData
                            color: "transparent"
                            width: track.width / repeater.count
                            height: parent.height

                            Text {
                                id: stepLabel
                                width: parent.width
                                text: parent.modelData.step
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 700
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight

                                HoverHandler {
                                    id: stepToolTipHover
                                    enabled: stepLabel.truncated
                                    cursorShape: Qt.PointingHandCursor
                                }

                                CorvaneToolTip {
                                    title: stepLabel.text
                                    visible: stepToolTipHover.hovered
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#242933"
        }

        Item {
            objectName: "iconArea"
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.topMargin: 27
            Layout.alignment: Qt.AlignHCenter

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                anchors.centerIn: parent
                smooth: true
                source: root.scannerFailed || root.stepIndex >= root.lastStep
                        ? "qrc:/qt/qml/corvane/content/assets/images/loading-gray-fail.png"
                        : "qrc:/qt/qml/corvane/content/assets/images/loading-red-circle.png"

                RotationAnimation on rotation {
                    id: rotationAnimation
                    objectName: "rotationAnimation"
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    running: !root.scannerFailed && root.stepIndex < root.lastStep && UserActivity.shown
                }
            }

            Text {
                objectName: "stepGlyph"
                anchors.centerIn: parent
                text: root.scannerFailed ? "\ue36a" : root.currentStep.icon
                color: "#878D97"
                font.family: main.fontAwesome
                font.pixelSize: 27
                font.weight: 600
            }

            Loader {
                objectName: "stepImageLoader"
                anchors.centerIn: parent
                active: root.currentStep.icon === ""

                sourceComponent: ToolButton {
                    enabled: false
                    hoverEnabled: false
                    padding: 0
                    icon.source: root.currentStep.iconSvg
                    icon.color: "#878D97"
                    icon.width: 27
                    icon.height: 27
                    background: null
                }
            }
        }

        Text {
            objectName: "stepTitle"
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.currentStep.info
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 700
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 19
        }

        Text {
            id: infoDetails
            objectName: "infoDetails"
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.currentStep.infoDetails[0].text
            textFormat: Text.PlainText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            Layout.preferredHeight: 60
            Layout.topMargin: 8
            Layout.bottomMargin: 17
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#242933"
        }

        RowLayout {
            id: contentRow
            objectName: "contentRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            spacing: 16

            Item {
                Layout.fillWidth: true
            }

            ToolButton {
                id: cancelButton
                objectName: "cancelButton"
                visible: root.stepIndex < root.lastStep
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.contentWidth + 28
                Layout.alignment: Qt.AlignVCenter

                // The scanner tab shows what the stopped run leaves (its
                // results so far, or the newest stored ones).
                onClicked: {
                    root.scannerFailed = true
                    ScannerController.stop()
                    root.close()
                    AppController.track("na_scanner_cancelresults_click")
                }

                contentItem: Text {
                    id: cancelButtonText
                    objectName: "cancelButtonText"
                    text: qsTr("Cancel")
                    color: !cancelButton.enabled ? "#313741" : cancelButtonHoverHandler.hovered ? "#EBECED" : "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: 8
                    rightPadding: 8
                }

                background: Rectangle {
                    radius: 8
                    color: cancelButton.enabled && cancelButtonHoverHandler.hovered ? "#242933" : "transparent"
                }

                HoverHandler {
                    id: cancelButtonHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }
            }

            ToolButton {
                id: viewResultsButton
                objectName: "viewResultsButton"
                enabled: root.stepIndex >= root.lastStep
                Layout.preferredHeight: 44
                Layout.preferredWidth: viewResultsButtonText.contentWidth + 38
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter

                onClicked: {
                    root.viewResultsClicked()
                    root.close()
                    AppController.track("na_scanner_viewresults_click")
                }

                contentItem: Text {
                    id: viewResultsButtonText
                    objectName: "viewResultsButtonText"
                    text: root.scannerFailed ? qsTr("Close") : qsTr("View results")
                    color: "#EBECED"
                    opacity: viewResultsButton.enabled ? 1 : 0.15
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: 8
                    rightPadding: 8
                }

                background: Rectangle {
                    objectName: "viewResultsBackground"
                    radius: 8
                    color: !viewResultsButton.enabled ? "#242933" : viewResultsHoverHandler.hovered ? "#EC4046" : "#F52929"
                    opacity: viewResultsButton.pressed ? 0.4 : 1

                    Behavior on opacity {
                        NumberAnimation { duration: 100 }
                    }
                }

                HoverHandler {
                    id: viewResultsHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
