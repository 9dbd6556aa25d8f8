import QtQuick
import QtTest
import corvane 1.0

// The log window: visible from the start, lines appended as rich text, the
// last 10,000 kept, and a window the user closed stays closed.
HarnessTestCase {
    id: test
    name: "ConsoleLog"

    Component {
        id: consoleComponent
        ConsoleLog {}
    }

    function logList(console) {
        // ScrollView -> its flickable content -> the TextArea
        const view = console.contentItem.children[0]
        return view.contentChildren[0]
    }

    function plainText(console) {
        const list = logList(console)
        return list.getText(0, list.length)
    }

    function test_windowIdentity() {
        const console = createTemporaryObject(consoleComponent, null)
        compare(console.objectName, "console")
        compare(console.title, "Log Window")
        compare([console.width, console.height], [800, 600])
        verify(console.visible)
        verify(!console.shown)
        compare(logList(console).font.family, "Courier New")
    }

    function test_linesAreAppendedAsRichText() {
        const console = createTemporaryObject(consoleComponent, null)
        AppController.newLogLine("<font color='orange'>[warning] disk almost full</font>")
        verify(console.shown)
        AppController.newLogLine("<font color='red'>[critical] <b>driver</b> failed</font>")
        AppController.newLogLine("<font color=''>[info] started</font>")
        const list = logList(console)
        compare(list.logModel.length, 3)
        compare(plainText(console).split(/[\u2028\u2029]/),
                ["[warning] disk almost full", "[critical] driver failed", "[info] started"])
        verify(list.text.indexOf("color:#ffa500") >= 0, "orange line")
        verify(list.text.indexOf("color:#ff0000") >= 0, "red line")
        verify(list.text.indexOf("font-weight") >= 0, "the line's own markup shows as markup")
        compare(list.cursorPosition, list.length)
    }

    function test_closedWindowStaysClosed() {
        const console = createTemporaryObject(consoleComponent, null)
        AppController.newLogLine("first")
        console.close()
        verify(!console.visible)
        AppController.newLogLine("second")
        verify(!console.visible)
        compare(logList(console).logModel, ["first", "second"])
    }

    function test_closedBeforeTheFirstLineShowsAgain() {
        const console = createTemporaryObject(consoleComponent, null)
        console.close()
        AppController.newLogLine("first")
        verify(console.visible)
        verify(console.shown)
    }

    // The last maxLines lines always stay; older ones go trimLines at a
    // time, from the text and from the model alike.
    function test_keepsTheLastLines() {
        const console = createTemporaryObject(consoleComponent, null)
        const total = console.maxLines + console.trimLines + 25
        for (let i = 0; i < total; ++i)
            AppController.newLogLine("<font color=''>[info] line " + i + "</font>")
        const list = logList(console)
        compare(list.logModel.length, console.maxLines + 25)
        compare(list.logModel[0], "<font color=''>[info] line " + console.trimLines + "</font>")
        const lines = plainText(console).split(/[\u2028\u2029]/)
        compare(lines.length, console.maxLines + 25)
        compare(lines[0], "[info] line " + console.trimLines)
        compare(lines[lines.length - 1], "[info] line " + (total - 1))
        compare(list.cursorPosition, list.length)
    }
}
