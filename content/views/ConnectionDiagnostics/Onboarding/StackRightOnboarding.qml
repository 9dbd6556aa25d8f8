import QtQuick
import QtQuick.Layouts
import corvane

// The onboarding's pages: an illustration in the interface language (the
// English one for a language without its own) over two short lines with
// bright words.
StackLayout {
    id: stack

    // The languages the illustrations are drawn in: those of the picker.
    readonly property var pictureLanguages: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN"]
    readonly property string pictureLanguage: pictureLanguages.includes(AppController.applicationLanguage)
                                              ? AppController.applicationLanguage : "en_US"

    property var networkAnalyzerData: [
        { "subject": "get_to_know_",
          "textAux": [qsTr("See how <font color='#EBECED'> your connection </font> performs <font color='#EBECED'>without Corvane.</font>"),
                      qsTr("Move forward to <font color='#EBECED'>discover </font> the issues <font color='#EBECED'>we can help you </font> identify with our <font color='#EBECED'>three powerful tools </font> for <font color='#EBECED'>free.</font>")] },
        { "subject": "scanner_",
          "textAux": [qsTr("Not sure what's <font color='#EBECED'>slowing down</font> your <font color='#EBECED'>internet?</font>"),
                      qsTr("Lost in <font color='#EBECED'>technical details </font>trying to <font color='#EBECED'>understand your connection</font>?")] },
        { "subject": "real_time_",
          "textAux": [qsTr("Can your <font color='#EBECED'>internet </font> plan <font color='#EBECED'>keep up with your\u00a0gaming </font>?"),
                      qsTr("Not sure <font color='#EBECED'>what affects </font> your connection <font color='#EBECED'> in different\u00a0activities</font>?")] },
        { "subject": "ping_check_",
          "textAux": [qsTr("Tired of <font color='#EBECED'>joining servers </font> only <font color='#EBECED'>to find the ping high later </font>?"),
                      qsTr("Trying <font color='#EBECED'>multiple servers </font> just to find the <font color='#EBECED'>best ping </font>?")] }
    ]

    function changePage(index) {
        currentIndex = index
    }

    currentIndex: 0

    Repeater {
        model: stack.networkAnalyzerData

        // A page as large as the stack. The stack's own size never follows
        // its pages (their wrapped lines grow with the width they get),
        // so the column sits in a plain item.
        Item {
            id: page
            objectName: "onboardingPage" + index

            required property var modelData
            required property int index

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: 30 * main.resizeAspectRatio

                Image {
                    objectName: "illustration"
                    source: "qrc:/qt/qml/corvane/content/assets/images/diagnosticOnboarding/" + page.modelData.subject
                            + stack.pictureLanguage + ".png"
                    fillMode: Image.PreserveAspectFit
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: page.width
                    Layout.preferredHeight: 237 * main.resizeAspectRatio
                }

                Repeater {
                    model: page.modelData.textAux

                    Text {
                        id: line
                        objectName: "pageLine"

                        required property string modelData

                        text: modelData
                        textFormat: Text.StyledText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: Math.max(16 * main.resizeAspectRatio, 14)
                        wrapMode: Text.WordWrap
                        Layout.leftMargin: 30
                        Layout.preferredWidth: 0.76 * page.width
                        Layout.alignment: Qt.AlignTop

                        Rectangle {
                            objectName: "bullet"
                            width: 4
                            height: 4
                            radius: 10
                            color: line.color
                            anchors.right: parent.left
                            anchors.rightMargin: 5
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
