import QtQuick
import QtQuick.Layouts
import corvane

// The band over the tweak cards: the heading on the left, the three profile
// buttons on the right. It only shows the selection its host (the system
// tweaks tab, reached as `systemTweaksTab`) binds and hands clicks back.
RowLayout {
    id: buttonsRow

    property bool isDefaultButtonSelected: false
    property bool isHighPerformanceButtonSelected: false
    property bool isCustomButtonSelected: false
    property var settingsItens

    anchors.fill: parent
    spacing: 0

    Text {
        id: systemPerformanceText
        objectName: "heading"
        text: qsTr("System performance enhancements")
        color: "#EBECED"
        font.family: "Ubuntu"
        font.styleName: "Bold"
        font.weight: 600
        font.pixelSize: 18
        // The band holds three lines: where the buttons leave too little
        // room for one (Russian at 1080), the heading wraps rather than
        // being cut to "Улучшение производител…".
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        Layout.alignment: Qt.AlignVCenter
        Layout.leftMargin: 30
        Layout.rightMargin: 24
        // 240 in Russian at the small scale, else 400; wider, up to its whole
        // line, where the buttons leave the room.
        Layout.preferredWidth: {
            const least = main.resizeAspectRatio < 1 && AppController.applicationLanguage === "ru_RU" ? 240 : 400
            const room = buttonsRow.width - Layout.leftMargin - Layout.rightMargin
                    - defaultButton.Layout.preferredWidth - defaultButton.Layout.leftMargin
                    - highPerformanceButton.Layout.preferredWidth - highPerformanceButton.Layout.leftMargin
                    - customButton.Layout.preferredWidth - customButton.Layout.leftMargin
                    - customButton.Layout.rightMargin
            return Math.max(least, Math.min(Math.ceil(implicitWidth), Math.floor(room)))
        }

        HoverHandler {
            id: systemPerformanceHoverHandler
        }

        CorvaneToolTip {
            objectName: "headingToolTip"
            title: systemPerformanceText.text
            description: ""
            // Only a cut heading needs it.
            visible: systemPerformanceHoverHandler.hovered && systemPerformanceText.truncated
        }
    }

    Item {
        id: itemPerformance
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
    }

    PerformanceBoostButton {
        id: defaultButton
        objectName: "defaultButton"
        buttonText: qsTr("Default")
        isSelected: buttonsRow.isDefaultButtonSelected
        Layout.alignment: Qt.AlignVCenter
        onButtonClicked: systemTweaksTab.showNetworkDialog("default")
    }

    PerformanceBoostButton {
        id: highPerformanceButton
        objectName: "highPerformanceButton"
        buttonText: qsTr("High performance")
        isSelected: buttonsRow.isHighPerformanceButtonSelected
        Layout.alignment: Qt.AlignVCenter
        Layout.leftMargin: 16
        onButtonClicked: systemTweaksTab.showNetworkDialog("high")
    }

    PerformanceBoostButton {
        id: customButton
        objectName: "customButton"
        buttonText: qsTr("Custom")
        isSelected: buttonsRow.isCustomButtonSelected
        Layout.alignment: Qt.AlignVCenter
        Layout.leftMargin: 16
        Layout.rightMargin: 35
        onButtonClicked: {
            systemTweaksTab.isDefaultButtonSelected = false
            systemTweaksTab.isCustomButtonSelected = true
            systemTweaksTab.isHighPerformanceButtonSelected = false
        }
    }
}
