import QtQuick
import QtQuick.Layouts
import corvane

// A processor's load as a round gauge: the arc runs clockwise over 270
// degrees from the lower left and turns from green to orange to red as the
// load crosses 40 % and 70 %; the frequency above, the name below. The panel
// takes its width from the hardware strip `flickableHardwareInfo`.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property string hardwareFrequency: ""
    property string hardwareType: ""
    property bool hideFrequency: false

    function getColorBasedOnUsageAndType(usage, type) {
        if (type !== "CPU" && type !== "GPU")
            return "transparent"
        if (usage <= 40)
            return "#22EBA3"
        if (usage <= 70)
            return "#FF800B"
        return "#EC4046"
    }

    onHardwareUsageChanged: canvas.requestPaint()
    onHardwareTypeChanged: canvas.requestPaint()

    Rectangle {
        id: rectangleRootCircularComponent
        objectName: "rectangleRootCircularComponent"
        width: 0.318 * flickableHardwareInfo.width
        height: 200
        color: "#111317"
        radius: 10

        RowLayout {
            width: 185
            height: 24
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 5

            Text {
                objectName: "frequencyText"
                Layout.alignment: Qt.AlignHCenter
                visible: !hardwareData.hideFrequency
                text: qsTr("%1%2MHz").arg(hardwareData.hardwareFrequency).arg(" ")
                textFormat: Text.PlainText
                color: "#878D97"
                font.pixelSize: 14
                font.weight: 600
            }
        }

        Rectangle {
            id: circularProgressBar
            objectName: "circularProgressBar"
            width: 110
            height: 110
            anchors.centerIn: parent
            color: "#191D24"
            radius: width / 2
            border.width: 1
            border.color: "#191D24"

            Canvas {
                id: canvas
                objectName: "gaugeCanvas"
                anchors.fill: parent

                onPaint: {
                    const context = getContext("2d")
                    const centreX = width / 2
                    const centreY = height / 2
                    const radius = Math.min(centreX, centreY) - 5
                    const startAngle = 3 * Math.PI / 4
                    const endAngle = startAngle + (hardwareData.hardwareUsage / 100) * 1.5 * Math.PI
                    context.beginPath()
                    context.arc(centreX, centreY, radius, 0, 2 * Math.PI, false)
                    context.lineWidth = 10
                    context.strokeStyle = "#191D24"
                    context.stroke()
                    context.beginPath()
                    context.arc(centreX, centreY, radius, startAngle, endAngle, false)
                    context.lineWidth = 6
                    context.strokeStyle = hardwareData.getColorBasedOnUsageAndType(hardwareData.hardwareUsage,
                                                                                  hardwareData.hardwareType)
                    context.lineCap = "round"
                    context.stroke()
                }
            }

            Rectangle {
                id: gradientOverlay
                width: parent.width
                height: parent.height
                anchors.centerIn: parent
                radius: width / 2
                opacity: 1
                gradient: Gradient {
                    GradientStop { position: 0; color: "#00191D24" }
                    GradientStop { position: 0.8; color: "#191D24" }
                    GradientStop { position: 1; color: "#191D24" }
                }
            }

            Rectangle {
                id: circularInnerBar
                width: 93
                height: 93
                anchors.centerIn: parent
                color: "#111317"
                radius: width / 2
                border.width: 2
                border.color: "#111317"
            }
        }

        Item {
            id: textsContainer
            width: circularProgressBar.width
            height: circularProgressBar.height
            anchors.centerIn: circularProgressBar

            Text {
                id: percentage
                objectName: "percentage"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 35
                text: hardwareData.hardwareUsage + "%"
                color: "#FFFFFF"
                font.family: "Ubuntu"
                font.pixelSize: 24
                font.weight: 700

                Text {
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Use")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    font.weight: 600
                }
            }
        }

        Item {
            id: hardwareNameText
            width: circularProgressBar.width
            height: circularProgressBar.height
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: textsContainer.bottom
            anchors.topMargin: 6

            Text {
                objectName: "hardwareName"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                text: hardwareData.hardwareName !== "" ? hardwareData.hardwareName : hardwareData.hardwareType
                textFormat: Text.PlainText
                color: "#C6C8CB"
                font.pixelSize: 14
                font.weight: 400
            }
        }
    }
}
