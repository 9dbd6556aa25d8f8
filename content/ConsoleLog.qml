import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// The in-app log window of the debug option: the log lines as they are
// written, newest at the bottom. It keeps the last `maxLines` lines. Each
// line is appended to the shown text instead of rebuilding it. The text
// view walks all of its paragraphs on every change, so lines are grouped
// `linesPerBlock` to a paragraph (joined by line breaks, which look the
// same); the oldest lines are cut `trimLines` at a time, because a cut at
// the top makes the view lay out everything below again.
Window {
    id: consoleLog

    property bool shown: false
    readonly property int maxLines: 10000
    readonly property int trimLines: 1000
    readonly property int linesPerBlock: 20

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

            // Every line kept, oldest first: the last `maxLines` lines and
            // fewer than `trimLines` older ones.
            property var logModel: []
            // How many characters of the text each kept line takes, so the
            // oldest can be cut without parsing the text again.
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
                if (logModel.length % consoleLog.linesPerBlock === 0)
                    append(line)
                else
                    insert(length, "<br>" + line)
                // The first line has no separator in front of it; cutting it
                // takes the separator of the line after it.
                lineSpans.push(logModel.length === 0 ? length - before + 1 : length - before)
                logModel.push(line)
                if (logModel.length >= consoleLog.maxLines + consoleLog.trimLines) {
                    let cut = 0
                    for (const span of lineSpans.splice(0, consoleLog.trimLines))
                        cut += span
                    logModel.splice(0, consoleLog.trimLines)
                    remove(0, cut)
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
