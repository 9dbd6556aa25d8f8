import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// The in-app log window of the debug option: the log lines as they are
// written, newest at the bottom. It keeps the last `maxLines` lines; each
// line is appended to the shown text, so a line costs the same however many
// came before it.
Window {
    id: consoleLog

    property bool shown: false
    readonly property int maxLines: 10000

    objectName: "console"
    title: "Log Window"
    width: 800
    height: 600
    visible: true
    color: "#1e1e1e"

    ScrollView {
        anchors.fill: parent

        TextArea {
            id: logList

            // Every line kept, oldest first.
            property var logModel: []
            // How many characters of the document each kept line takes,
            // so the oldest can be cut without parsing the text again.
            property var lineSpans: []

            readOnly: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            font.family: "Courier New"
            font.pixelSize: 13
            color: "#f4f4f4"
            background: Rectangle {
                color: "transparent"
            }

            function appendLine(line) {
                const before = length
                append(line)
                // The first line has no separator in front of it; cutting it
                // takes the separator of the line after it.
                lineSpans.push(logModel.length === 0 ? length - before + 1 : length - before)
                logModel.push(line)
                if (logModel.length > consoleLog.maxLines) {
                    logModel.shift()
                    remove(0, lineSpans.shift())
                }
                cursorPosition = length
            }

            Connections {
                target: AppController

                function onNewLogLine(line) {
                    if (!consoleLog.shown) {
                        consoleLog.show()
                        consoleLog.shown = true
                    }
                    logList.appendLine(line)
                }
            }
        }
    }
}
