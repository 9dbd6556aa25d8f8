import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Basic
import corvane

// The memory in use as a bar and in gigabytes, with "Clean" and "Cancel".
// It shares the host's `isCleaning` flag (reached by name) and covers the
// window while a clean-up runs; the host keeps a second card above the
// cover so that "Cancel" stays usable.
Rectangle {
    id: ramStatusCard

    color: "#111317"
    radius: 8

    // Gigabytes from mebibytes, halves rounded up, "." as separator whatever
    // the language.
    function gigabytes(mebibytes, decimals) {
        const scale = Math.pow(10, decimals)
        return (Math.floor(mebibytes / 1024 * scale + 0.5) / scale).toFixed(decimals)
    }

    // The second line of a successful clean-up: whole megabytes under a
    // gigabyte, where one decimal of a gigabyte would read "0.0 GB".
    function savedText(mebibytes) {
        if (mebibytes < 1024)
            return qsTr("%1 MB of RAM is now free.").arg(Math.round(mebibytes))
        return qsTr("%1 GB of RAM is now free.").arg(ramStatusCard.gigabytes(mebibytes, 1))
    }

    Connections {
        target: RamOptimizer

        // A clean-up that freed nothing says so: it is not a success.
        function onRamOptimizationDone(success, mbSaved) {
            if (success)
                main.showToast(qsTr("Memory cleaned successfully"), "success", 5, true, "",
                               ramStatusCard.savedText(mbSaved))
            else
                main.showToast(qsTr("Memory could not be cleaned"), "error", 5, true, "",
                               qsTr("No memory could be freed on this system."))
            isCleaning = false
            main.overlay = false
        }
    }

    ColumnLayout {
        id: ramStatusColumn
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                text: qsTr("RAM cleaner")
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 700
                color: "#EBECED"
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                id: helpIcon
                objectName: "helpIcon"
                text: "\uf059"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: helpIconHoverHandler.hovered ? "#555C68" : "#313741"
                Layout.alignment: Qt.AlignVCenter

                HoverHandler {
                    id: helpIconHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                CorvaneToolTip {
                    objectName: "helpToolTip"
                    visible: helpIconHoverHandler.hovered
                    title: qsTr("Boost system performance by clearing unnecessary memory.<br>Useful after extended use or when multiple apps are running.")
                }
            }

            Rectangle {
                id: badge
                objectName: "badge"
                visible: RamOptimizer.ramOptimizationNeeded
                radius: 4
                color: "#1AEDD80D"
                Layout.preferredHeight: 24
                Layout.preferredWidth: statusRow.implicitWidth + 16
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignVCenter

                Row {
                    id: statusRow
                    anchors.centerIn: parent
                    spacing: 4

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf06a"
                        font.family: main.fontAwesome
                        font.pixelSize: 12
                        color: "#EDD80D"
                    }

                    Text {
                        id: statusText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Needs cleaning")
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        color: "#EDD80D"
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: cancelButton
                objectName: "cancelButton"
                visible: isCleaning
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonContent.implicitWidth + 28
                Layout.alignment: Qt.AlignVCenter

                contentItem: Text {
                    id: cancelButtonContent
                    text: qsTr("Cancel")
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 500
                    color: "#EBECED"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: 4
                    border.width: 1
                    border.color: "#313741"
                    color: cancelButtonHoverHandler.hovered ? "#191D24" : "transparent"
                }

                HoverHandler {
                    id: cancelButtonHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: {
                    RamOptimizer.abortOptimization()
                    isCleaning = false
                    main.overlay = false
                }
            }

            Button {
                id: cleanButton
                objectName: "cleanButton"
                enabled: !isCleaning
                Layout.preferredHeight: 44
                Layout.preferredWidth: cleanButtonContent.implicitWidth + 28
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignVCenter

                contentItem: Item {
                    implicitWidth: cleanButtonContent.implicitWidth
                    implicitHeight: cleanButtonContent.implicitHeight

                    RowLayout {
                        id: cleanButtonContent
                        anchors.centerIn: parent
                        spacing: 8

                        Image {
                            objectName: "broom"
                            source: "qrc:/qt/qml/corvane/content/assets/images/icons/broom-wide-circle-bolt.svg"
                            sourceSize: Qt.size(24, 24)
                            opacity: isCleaning ? 0.5 : 1
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            Layout.leftMargin: 4
                        }

                        Text {
                            objectName: "cleanLabel"
                            text: qsTr("Clean")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                            color: isCleaning ? "#878D97" : "#EBECED"
                        }
                    }
                }

                background: Rectangle {
                    objectName: "cleanBackground"
                    radius: 4
                    color: isCleaning ? "#242933" : cleanButtonHoverHandler.hovered ? "#EC4046" : "#F52929"
                }

                HoverHandler {
                    id: cleanButtonHoverHandler
                    enabled: !isCleaning
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: {
                    AppController.track("ram_cleaner_used")
                    if (!isCleaning) {
                        isCleaning = true
                        RamOptimizer.optimizeRam()
                        main.overlay = true
                    }
                }
            }
        }

        Rectangle {
            id: track
            objectName: "track"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            radius: 4
            color: "#191D24"

            Rectangle {
                id: progressBar
                objectName: "progressBar"
                anchors.left: parent.left
                height: parent.height
                radius: 4
                clip: true
                // Before the first figures the quotient is undefined and the
                // bar keeps the width it had.
                property real fraction: RamOptimizer.ramUsed / RamOptimizer.ramTotal
                property real shownFraction: 0
                function follow() {
                    if (isFinite(fraction))
                        shownFraction = fraction
                }
                onFractionChanged: follow()
                Component.onCompleted: follow()
                width: track.width * shownFraction

                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(64 / 255, 131 / 255, 1, 0.25) }
                    GradientStop { position: 1; color: Qt.rgba(64 / 255, 131 / 255, 1, 0.5) }
                }

                Behavior on width {
                    NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                }

                Rectangle {
                    id: sweep
                    objectName: "sweep"
                    visible: isCleaning
                    width: progressBar.width / 3
                    height: progressBar.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: Qt.rgba(64 / 255, 131 / 255, 1, 0.5) }
                        GradientStop { position: 1; color: "transparent" }
                    }

                    NumberAnimation on x {
                        id: sweepAnimation
                        running: isCleaning && UserActivity.shown
                        loops: Animation.Infinite
                        from: ramStatusCard.parent ? ramStatusCard.parent.width : 0
                        to: -(ramStatusCard.parent ? ramStatusCard.parent.width : 0) / 3
                        duration: 1000
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Rectangle {
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                radius: 4
                color: "#4083FF"
            }
            Text {
                text: qsTr("Used")
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 700
                color: "#EBECED"
                Layout.leftMargin: 4
            }
            Text {
                objectName: "usedText"
                text: qsTr("%1 GB").arg(ramStatusCard.gigabytes(RamOptimizer.ramUsed, 1))
                font.family: "Ubuntu"
                font.pixelSize: 14
                color: "#878D97"
                Layout.leftMargin: 4
            }
            Item {
                Layout.preferredWidth: 16
            }
            Rectangle {
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: 5
                Layout.rightMargin: 5
                radius: 4
                color: "#191D24"
                border.width: 1
                border.color: "#313741"
            }
            Text {
                text: qsTr("Free")
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 700
                color: "#EBECED"
                Layout.leftMargin: 4
            }
            Text {
                objectName: "freeText"
                text: qsTr("%1 GB").arg(ramStatusCard.gigabytes(RamOptimizer.ramTotal - RamOptimizer.ramUsed, 1))
                font.family: "Ubuntu"
                font.pixelSize: 14
                color: "#878D97"
                Layout.leftMargin: 4
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "totalText"
                text: qsTr("%1 GB total").arg(ramStatusCard.gigabytes(RamOptimizer.ramTotal, 0))
                font.family: "Ubuntu"
                font.pixelSize: 14
                color: "#878D97"
            }
        }
    }
}
