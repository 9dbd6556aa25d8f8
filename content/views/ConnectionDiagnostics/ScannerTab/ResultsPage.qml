import QtQuick
import QtQuick.Layouts
import Mtr 1.0
import corvane

// One scanner run as a flow of cards: the run's header, activities, latency
// and bufferbloat grade, download and upload, protocol latency, the route
// and the DNS server. It shows the run going on (each test's card fills in
// as the scanner reports it, shimmering while it waits) or a stored run of
// the history. While the scanner tab exports it as a picture (`isSaving` of
// the tab) it adds a branded header and masks the user's identity.
Flow {
    id: rootItem
    objectName: "ResultsPage"

    property var dnsJsonData
    property var pingJsonData
    property var speedTestJsonData
    property var mtrJsonData
    property var historyData: ScannerController.getHistory().slice().reverse()
    readonly property var lastHistoryData: historyData.length > 0 ? historyData[0] : null
    property int resultIndex: 0
    readonly property var selectedHistory: historyData[resultIndex]
    property bool scannerRunning: false
    readonly property bool resultsLoaded: lastHistoryData !== null
    property bool dnsResultsLoaded: false
    property bool pingResultsLoaded: false
    property bool speedTestResultsLoaded: false
    property bool mtrResultsLoaded: false
    // The test that ended the run shown with an error ("" when none did),
    // and that error's text.
    property string failedTest: ""
    property string failureText: ""
    readonly property bool hasResults: dnsResultsLoaded || pingResultsLoaded || speedTestResultsLoaded
                                       || mtrResultsLoaded
    // The tab runs this page's completion step itself, before its own (see
    // ScannerTab): the loads then come in a fixed order.
    property bool loadsOnCompletion: true

    // The scanner's run ended and the page has taken its report in (the
    // history holds it first).
    signal runFinished()

    // A page that no scanner tab holds finds no `isSaving` and never masks.
    readonly property bool saving: typeof isSaving !== "undefined" && !!isSaving
    readonly property real halfWidth: main.resizeAspectRatio < 1 ? width : width * 0.5 - spacing / 2
    readonly property var testKeys: [
        { name: "dns", data: "dnsJsonData", flag: "dnsResultsLoaded" },
        { name: "ping", data: "pingJsonData", flag: "pingResultsLoaded" },
        { name: "speedtest", data: "speedTestJsonData", flag: "speedTestResultsLoaded" },
        { name: "mtr", data: "mtrJsonData", flag: "mtrResultsLoaded" }
    ]

    function updateHistory() {
        historyData = ScannerController.getHistory().slice().reverse()
    }

    function clearResults() {
        dnsJsonData = undefined
        pingJsonData = undefined
        speedTestJsonData = undefined
        mtrJsonData = undefined
        dnsResultsLoaded = false
        pingResultsLoaded = false
        speedTestResultsLoaded = false
        mtrResultsLoaded = false
        failedTest = ""
        failureText = ""
    }

    // The test of `report` that failed: its last test without a result,
    // when the report carries an error.
    function markFailure(report) {
        const tests = report && report.error ? (report.tests || []) : []
        const failed = tests.slice().reverse().find(entry => entry && !hasKeys(entry.result))
        failedTest = failed ? failed.test : ""
        failureText = failed ? report.error : ""
    }

    function extractTest(tests, name) {
        const found = (tests || []).find(entry => entry && entry.test === name)
        return found ? found.result : undefined
    }

    // A report without `tests` clears every card; an index without a report
    // changes nothing.
    function loadHistoryByIndex(index) {
        const report = historyData[index]
        if (!report)
            return
        for (const key of testKeys) {
            rootItem[key.data] = extractTest(report.tests, key.name)
            rootItem[key.flag] = rootItem[key.data] !== undefined
        }
        markFailure(report)
    }

    function isComplete(report) {
        for (const entry of (report.tests || [])) {
            if (!entry.result || Object.keys(entry.result).length === 0)
                return false
        }
        return true
    }

    function findLastSuccessfulIndex() {
        return historyData.findIndex(report => isComplete(report))
    }

    function completionLoad() {
        if (scannerRunning || historyData.length === 0)
            return
        const index = findLastSuccessfulIndex()
        loadHistoryByIndex(index >= 0 ? index : resultIndex)
    }

    function setTabState(value) {
        if (typeof diagnosticsPage !== "undefined" && diagnosticsPage)
            diagnosticsPage.scannerTabState = value
    }

    function hasKeys(value) {
        return !!value && typeof value === "object" && Object.keys(value).length > 0
    }

    // Figures of the results: two decimals with a point whatever the
    // locale; a missing figure is an empty text.
    function twoDecimals(value) {
        return value === undefined || value === null || isNaN(Number(value)) ? "" : Number(value).toFixed(2)
    }

    function unit(pattern, value) {
        const text = twoDecimals(value)
        return text === "" ? "" : pattern.arg(text)
    }

    // A figure of answers: "-" when none came (0 ms is an answer).
    function answeredUnit(pattern, value, answers) {
        return answers === 0 ? "-" : unit(pattern, value)
    }

    function hopFigure(hop, value) {
        return hop.recv === 0 ? "-" : qsTr("%1 ms").arg(value)
    }

    width: parent ? parent.width : 0
    spacing: 24

    onResultIndexChanged: loadHistoryByIndex(resultIndex)

    Component.onCompleted: {
        if (loadsOnCompletion)
            completionLoad()
    }
    Component.onDestruction: setTabState("initialPage")

    Connections {
        target: ScannerController

        function onTestDone(test, result) {
            if (!rootItem.scannerRunning || !result)
                return
            const key = rootItem.testKeys.find(entry => entry.name === result.test)
            if (!key || !rootItem.hasKeys(result.result))
                return
            rootItem[key.data] = result.result
            rootItem[key.flag] = true
        }

        // The tests that ended before the failure keep their cards (the
        // failure is marked by `finished`); a run that brought nothing, and
        // no stored run in its place (the tab's choice at `runFinished`),
        // sends the tab back to its start.
        function onErrorOccurred(test, error) {
            rootItem.scannerRunning = false
            if (rootItem.hasResults)
                return
            rootItem.clearResults()
            rootItem.setTabState("initialPage")
        }

        function onFinished(result) {
            rootItem.scannerRunning = false
            if (typeof diagnosticsPage !== "undefined" && diagnosticsPage && result) {
                diagnosticsPage.timestamp = result.timestamp || 0
                diagnosticsPage.isp = result.isp || ""
            }
            rootItem.updateHistory()
            rootItem.markFailure(result)
            rootItem.runFinished()
        }
    }

    // --- Export header ---------------------------------------------------

    Loader {
        id: exportHeaderLoader
        objectName: "exportHeaderLoader"
        active: rootItem.saving
        visible: active
        width: rootItem.width
        height: 86

        sourceComponent: Rectangle {
            id: exportHeader
            objectName: "exportHeader"
            color: "#111317"
            radius: 8

            RowLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

                Text {
                    text: qsTr("Network analyzer")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 700
                    font.pixelSize: 26
                }

                Text {
                    text: qsTr("Connection diagnostic")
                    color: "#555C68"
                    font.family: "Ubuntu"
                    font.weight: 700
                    font.pixelSize: 18
                }

                Item {
                    Layout.fillWidth: true
                }

                Image {
                    source: "qrc:/qt/qml/corvane/content/assets/images/logo-corvane.png"
                    Layout.preferredWidth: 136
                    Layout.preferredHeight: 32
                }
            }
        }
    }

    // --- Header card -----------------------------------------------------

    Rectangle {
        id: lastResult
        objectName: "lastResult"

        readonly property bool resultsLoaded: (rootItem.dnsResultsLoaded || rootItem.pingResultsLoaded
                                               || rootItem.speedTestResultsLoaded || rootItem.mtrResultsLoaded)
                                              && !rootItem.scannerRunning

        width: rootItem.width
        height: 136
        radius: 8
        gradient: ResultsLoadingAnimation {
            enabled: !lastResult.resultsLoaded || rootItem.scannerRunning
            shown: lastResult.visible
        }

        Loader {
            id: lastResultLoader
            objectName: "lastResultLoader"
            anchors.fill: parent
            active: lastResult.resultsLoaded

            sourceComponent: Item {
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 15

                    Row {
                        spacing: 16
                        Layout.leftMargin: 5

                        Text {
                            id: resultTitle
                            objectName: "resultTitle"
                            text: rootItem.resultIndex === 0 ? qsTr("Last result") : qsTr("Result from history")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 16
                        }

                        Rectangle {
                            width: 1
                            height: resultTitle.height
                            color: "#878d97"
                        }

                        Text {
                            objectName: "resultDate"
                            text: rootItem.selectedHistory && rootItem.selectedHistory.timestamp
                                  ? Scripts.formatTimestampWithLocale(rootItem.selectedHistory.timestamp,
                                                                      AppController.applicationLanguage)
                                  : Scripts.getCurrentDateTime()
                            color: "#878d97"
                            font.family: "Ubuntu"
                            font.weight: 500
                            font.pixelSize: 16
                        }
                    }

                    RowLayout {
                        spacing: 16
                        Layout.fillWidth: true

                        LastResultInfos {
                            objectName: "providerInfo"
                            icon: "\ue67d"
                            title: qsTr("Internet Provider")
                            value: rootItem.saving ? "****" : ProfileController.internetProvider
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        LastResultInfos {
                            objectName: "addressInfo"
                            icon: "\ue012"
                            title: qsTr("IP address")
                            value: rootItem.saving ? "***.*.***.*" : ProfileController.ipAddress
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        LastResultInfos {
                            objectName: "locationInfo"
                            icon: "\uf5a0"
                            title: qsTr("User location")
                            value: rootItem.saving ? "********** - ******" : ProfileController.countryName
                        }
                    }
                }
            }
        }
    }

    // --- Failed test ------------------------------------------------------

    // The test that ended the run with an error; the cards of the tests
    // before it stay.
    Rectangle {
        id: failedTestNotice
        objectName: "failedTestNotice"

        readonly property var titles: ({
            "dns": qsTr("DNS resolution test failed"),
            "ping": qsTr("Protocol latency test failed"),
            "speedtest": qsTr("Connection performance test failed"),
            "mtr": qsTr("Data routing test failed")
        })

        width: rootItem.width
        height: 88
        radius: 8
        color: "#111317"
        visible: rootItem.failedTest !== "" && !rootItem.scannerRunning

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Text {
                text: "\ue36a"
                color: "#F52929"
                font.family: main.fontAwesome
                font.weight: 600
                font.pixelSize: 24
                Layout.alignment: Qt.AlignVCenter
            }

            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true

                Text {
                    objectName: "failedTestTitle"
                    text: failedTestNotice.titles[rootItem.failedTest] || ""
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.weight: 700
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "failedTestText"
                    text: rootItem.failureText
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.weight: 400
                    font.pixelSize: 14
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }

    // --- Activity card ---------------------------------------------------

    Rectangle {
        id: activityPerformance
        objectName: "activityPerformance"

        readonly property bool resultsLoaded: rootItem.speedTestResultsLoaded && !rootItem.scannerRunning

        width: rootItem.halfWidth
        height: 336
        radius: 8
        visible: rootItem.speedTestResultsLoaded || rootItem.scannerRunning
        gradient: ResultsLoadingAnimation {
            enabled: !activityPerformance.resultsLoaded || rootItem.scannerRunning
            shown: activityPerformance.visible
        }

        Loader {
            id: activityPerformanceLoader
            objectName: "activityPerformanceLoader"
            anchors.fill: parent
            active: activityPerformance.resultsLoaded

            sourceComponent: Item {
                id: activityPerformanceItem
                objectName: "activityPerformanceItem"

                // English keys for the needs table; the name column shows
                // their translations.
                readonly property var activityKeys: [QT_TR_NOOP("Web browsing"), QT_TR_NOOP("Audio calls"),
                    QT_TR_NOOP("4k video streaming"), QT_TR_NOOP("Video conferencing"),
                    QT_TR_NOOP("Low latency gaming")]
                readonly property bool hasBufferbloat: !!rootItem.speedTestJsonData
                                                       && !!rootItem.speedTestJsonData.bufferbloat

                // The check mark when the measured speeds and latency meet
                // the activity's needs (every bound strict), "!" when not;
                // nothing without a bufferbloat measurement. The load column
                // uses the latency measured while downloading. Games talk
                // UDP: where the run's UDP check had no answer at all,
                // gaming fails whatever the speeds.
                function getIcon(activity, underLoad) {
                    const record = rootItem.speedTestJsonData
                    if (!record || !record.bufferbloat)
                        return undefined
                    const udp = rootItem.pingJsonData ? rootItem.pingJsonData.udp : undefined
                    if (activity === "Low latency gaming" && udp && udp.sent > 0 && udp.received === 0)
                        return "!"
                    const down = record.downloadSpeed
                    const up = record.uploadSpeed
                    const latency = underLoad ? record.bufferbloat.downloadRtt : record.bufferbloat.noloadRtt
                    const needs = {
                        "Web browsing": [2, 0.1, 500],
                        "Audio calls": [0.1, 0.1, 400],
                        "4k video streaming": [25, undefined, 400],
                        "Video conferencing": [10, 5, 400],
                        "Low latency gaming": [10, 3, 40]
                    }
                    if (!needs.hasOwnProperty(activity))
                        return undefined
                    const [minDown, minUp, maxLatency] = needs[activity]
                    const passes = down > minDown && (minUp === undefined || up > minUp) && latency < maxLatency
                    return passes ? "\uf00c" : "!"
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24

                    CardTitleBar {
                        cardTitle: qsTr("Activity")
                        tooltipTitle: qsTr("Activity")
                        tooltipInfoText: qsTr("Shows how your connection performs across various activities even during heavy network usage.")
                        cardCategory: qsTr("Performance")
                        tooltipExtraText: "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i><br><br>" + [
                            [qsTr("Web browsing"), qsTr("Download: > 2 Mb/s | Upload: > 100 Kb/s | Latency: &lt; 500 ms")],
                            [qsTr("Audio calls"), qsTr("Download: > 100 Kb/s | Upload: > 100 Kb/s | Latency (95th percentile): &lt; 400 ms")],
                            [qsTr("4K video streaming"), qsTr("Download: > 25 Mb/s | Latency (95th percentile): &lt; 400 ms")],
                            [qsTr("Video conferencing"), qsTr("Download: > 10 Mb/s | Upload: > 5 Mb/s | Latency (95th percentile): &lt; 400 ms")],
                            [qsTr("Low latency gaming"), qsTr("Download: > 10 Mb/s | Upload: > 3 Mb/s | Latency (95th percentile): &lt; 40 ms")]
                        ].map(line => "<span style='font-weight: 700;'>" + line[0] + "</span>: " + line[1]).join("<br><br>")
                    }

                    Row {
                        id: activityRow

                        readonly property var names: [qsTr("Web browsing"), qsTr("Audio calls"),
                            qsTr("4k video streaming"), qsTr("Video conferencing"), qsTr("Low latency gaming")]
                        // On a narrow card the names take the width they need,
                        // up to half the row, and the marks share the rest: a
                        // name never runs under a mark.
                        readonly property real namesWidth: {
                            let widest = 0
                            for (const name of names)
                                widest = Math.max(widest, nameMetrics.advanceWidth(name))
                            return Math.min(Math.max(rowWidth * 0.36, widest + cellGap), rowWidth * 0.5)
                        }
                        // The card's width, which the anchors set.
                        readonly property real rowWidth: parent.width
                        // Between a text and the next column.
                        readonly property real cellGap: 8

                        spacing: 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: 16
                        Layout.bottomMargin: 8

                        FontMetrics {
                            id: nameMetrics
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                        }

                        Repeater {
                            model: [
                                { heading: qsTr("Activity"), column: "names" },
                                { heading: qsTr("Under ideal conditions"), column: "ideal" },
                                { heading: qsTr("Under load conditions"), column: "load" }
                            ]

                            ColumnLayout {
                                id: activityColumn
                                objectName: "activityColumn_" + modelData.column

                                required property var modelData
                                readonly property real columnWidth: modelData.column === "names"
                                    ? activityRow.namesWidth : (activityRow.rowWidth - activityRow.namesWidth) / 2

                                spacing: 0
                                width: columnWidth

                                Text {
                                    objectName: "activityHeading"
                                    text: activityColumn.modelData.heading
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    verticalAlignment: Text.AlignVCenter
                                    horizontalAlignment: Text.AlignLeft
                                    // Longer translations take a second line; a
                                    // word longer than the column breaks.
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    rightPadding: activityRow.cellGap
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 48
                                }

                                Rectangle {
                                    color: "#313741"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 1
                                }

                                Repeater {
                                    model: activityColumn.modelData.column === "names"
                                           ? activityRow.names
                                           : activityPerformanceItem.hasBufferbloat
                                             ? activityPerformanceItem.activityKeys : []

                                    Text {
                                        required property var modelData
                                        readonly property bool isName: activityColumn.modelData.column === "names"
                                        readonly property var mark: isName ? undefined
                                            : activityPerformanceItem.getIcon(modelData,
                                                                              activityColumn.modelData.column === "load")

                                        objectName: "activityCell"
                                        text: isName ? qsTr(modelData) : (mark === undefined ? "" : mark)
                                        color: isName ? "#C6C8CB" : mark === "\uf00c" ? "#22EBA3" : "#EB8322"
                                        font.family: isName ? "Ubuntu" : main.fontAwesome
                                        font.pixelSize: isName ? 14 : 16
                                        opacity: isName ? 1 : 0.9
                                        elide: Text.ElideRight
                                        rightPadding: isName ? activityRow.cellGap : 0
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.fillWidth: true
                                        Layout.preferredHeight: 40
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // --- Latency and bufferbloat grade -------------------------------------

    Item {
        id: networkBufferbloatContainer
        objectName: "networkBufferbloatContainer"
        width: rootItem.halfWidth
        height: 336
        visible: rootItem.speedTestResultsLoaded || rootItem.scannerRunning

        Row {
            id: cardRow
            anchors.fill: parent
            spacing: 18

            Rectangle {
                id: networkLatency
                objectName: "networkLatency"
                width: cardRow.width * 0.5 - 9
                height: cardRow.height
                radius: 8
                color: "#111317"
                visible: rootItem.speedTestResultsLoaded

                Loader {
                    id: networkLatencyLoader
                    objectName: "networkLatencyLoader"
                    anchors.fill: parent
                    active: rootItem.speedTestResultsLoaded

                    sourceComponent: Item {
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 24
                            spacing: 43.3
                            clip: true

                            CardTitleBar {
                                cardTitle: qsTr("Latency")
                                tooltipTitle: qsTr("Latency")
                                tooltipInfoText: qsTr("Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.")
                                cardCategory: qsTr("Performance")
                            }

                            Repeater {
                                model: [
                                    { glyph: "\uf476", label: qsTr("No load"), key: "noloadRtt", weight: 500 },
                                    { glyph: "\uf475", label: qsTr("Under load (Download)"), key: "downloadRtt", weight: 700 },
                                    { glyph: "\uf475", label: qsTr("Under load (Upload)"), key: "uploadRtt", weight: 700 }
                                ]

                                RowLayout {
                                    id: latencyRow

                                    required property var modelData

                                    spacing: 6

                                    Text {
                                        text: latencyRow.modelData.glyph
                                        color: "#313741"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 18
                                        font.bold: true
                                        Layout.alignment: Qt.AlignTop
                                    }

                                    ColumnLayout {
                                        spacing: 8
                                        Layout.fillWidth: true

                                        Text {
                                            text: latencyRow.modelData.label
                                            color: "#878d97"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 12
                                            font.weight: 400
                                        }

                                        // Integer latencies as they come; a
                                        // result without a bufferbloat
                                        // measurement leaves them blank.
                                        Text {
                                            objectName: "latencyValue_" + latencyRow.modelData.key
                                            text: {
                                                const record = rootItem.speedTestJsonData
                                                if (!record || !record.bufferbloat
                                                        || record.bufferbloat[latencyRow.modelData.key] === undefined)
                                                    return ""
                                                return qsTr("%1 ms").arg(String(record.bufferbloat[latencyRow.modelData.key]))
                                            }
                                            color: "#ebeced"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 12
                                            font.weight: latencyRow.modelData.weight
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: bufferBloatGrade
                objectName: "bufferBloatGrade"
                width: cardRow.width * 0.5 - 9
                height: cardRow.height
                radius: 8
                gradient: ResultsLoadingAnimation {
                    enabled: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
                    shown: bufferBloatGrade.visible
                }

                Loader {
                    id: bufferBloatGradeLoader
                    objectName: "bufferBloatGradeLoader"
                    anchors.fill: parent
                    active: rootItem.speedTestResultsLoaded
                    visible: active

                    sourceComponent: Item {
                        ColumnLayout {
                            id: bufferBloatGradeResults
                            objectName: "bufferBloatGradeResults"
                            anchors.fill: parent
                            anchors.margins: 24
                            spacing: 55
                            clip: true
                            visible: rootItem.speedTestResultsLoaded

                            ListModel {
                                id: bufferBloatGrades
                                objectName: "bufferBloatGrades"

                                // The row of the measured grade; -1 (no
                                // badge) without a measurement or for a
                                // grade that is empty or unknown.
                                property int gradeIndex: {
                                    const record = rootItem.speedTestJsonData
                                    if (!record || !record.bufferbloat)
                                        return -1
                                    for (let i = 0; i < count; ++i) {
                                        if (get(i).grade === record.bufferbloat.grade)
                                            return i
                                    }
                                    return -1
                                }

                                ListElement { grade: "A+"; image: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/gradeAplus.svg" }
                                ListElement { grade: "A"; image: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/gradeA.svg" }
                                ListElement { grade: "B"; image: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/gradeB.svg" }
                                ListElement { grade: "C"; image: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/gradeC.svg" }
                                ListElement { grade: "D"; image: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/gradeD.svg" }
                                ListElement { grade: "F"; image: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/gradeF.svg" }
                            }

                            CardTitleBar {
                                cardTitle: qsTr("Bufferbloat")
                                tooltipTitle: qsTr("Bufferbloat")
                                tooltipInfoText: qsTr("Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.")
                                cardCategory: qsTr("Performance")
                                tooltipExtraText: "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i><br><br>" + [
                                    [qsTr("A+"), qsTr("Latency increase &lt; 5 ms")],
                                    [qsTr("A"), qsTr("Latency increase &lt; 30 ms")],
                                    [qsTr("B"), qsTr("Latency increase &lt; 60 ms")],
                                    [qsTr("C"), qsTr("Latency increase &lt; 200 ms")],
                                    [qsTr("D"), qsTr("Latency increase &lt; 400 ms")],
                                    [qsTr("F"), qsTr("Latency increase >= 400 ms")]
                                ].map(line => "<b style='font-weight: 700;'>" + line[0] + "</b>: " + line[1]).join("<br><br>")
                            }

                            Image {
                                objectName: "gradeBadge"
                                visible: bufferBloatGrades.gradeIndex >= 0
                                source: bufferBloatGrades.gradeIndex >= 0
                                        ? bufferBloatGrades.get(bufferBloatGrades.gradeIndex).image : ""
                                sourceSize: Qt.size(160, 160)
                                smooth: true
                                fillMode: Image.PreserveAspectFit
                                Layout.fillWidth: true
                            }

                            Item {
                                Layout.fillHeight: true
                            }
                        }
                    }
                }
            }
        }
    }

    // --- Download and upload -------------------------------------------------

    component SpeedCard: Rectangle {
        id: speedCard

        required property string cardTitle
        required property string tooltipInfoText
        required property string speedKey
        required property string volumeKey
        required property string samplesKey
        required property string rttKey
        required property string jitterKey
        required property string colorRgb
        // Whether this card's figures may be partial (a key of the record
        // set by the speed test; "" for none).
        property string partialKey: ""

        width: rootItem.halfWidth
        height: 240
        radius: 8
        visible: rootItem.speedTestResultsLoaded || rootItem.scannerRunning
        gradient: ResultsLoadingAnimation {
            enabled: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
            shown: speedCard.visible
        }

        Loader {
            objectName: speedCard.objectName + "Loader"
            anchors.fill: parent
            active: rootItem.speedTestResultsLoaded
            visible: active

            sourceComponent: Item {
                id: speedContent

                readonly property var record: rootItem.speedTestJsonData
                readonly property var bufferbloat: record ? record.bufferbloat : undefined

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16
                    visible: rootItem.speedTestResultsLoaded

                    CardTitleBar {
                        cardTitle: speedCard.cardTitle
                        tooltipTitle: speedCard.cardTitle
                        tooltipInfoText: speedCard.tooltipInfoText
                        cardCategory: qsTr("Performance")
                    }

                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        Text {
                            objectName: "speedText"
                            text: speedContent.record ? rootItem.unit(qsTr("%1 Mb/s"), speedContent.record[speedCard.speedKey]) : ""
                            color: "#ebeced"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 12
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }

                        Text {
                            objectName: "partialNote"
                            visible: speedCard.partialKey !== "" && !!speedContent.record
                                     && speedContent.record[speedCard.partialKey] === true
                            text: qsTr("Results may be partial")
                            color: "#878d97"
                            font.family: "Ubuntu"
                            font.weight: 500
                            font.pixelSize: 12
                        }
                    }

                    CanvasChart {
                        objectName: "chart"
                        lineColor: "rgba(" + speedCard.colorRgb + ", 1)"
                        shadowColorStart: "rgba(" + speedCard.colorRgb + ", 0.5)"
                        shadowColorEnd: "rgba(" + speedCard.colorRgb + ", 0)"
                        dataPoints: speedContent.record && speedContent.record[speedCard.samplesKey]
                                    ? speedContent.record[speedCard.samplesKey] : []
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }

                    RowLayout {
                        Layout.fillWidth: true

                        Text {
                            text: qsTr("Data Used:")
                            color: "#878d97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 12
                        }

                        Text {
                            objectName: "volumeText"
                            text: speedContent.record ? rootItem.unit(qsTr("%1 MB"), speedContent.record[speedCard.volumeKey]) : ""
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 12
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Text {
                            text: qsTr("Average Ping:")
                            color: "#878d97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 12
                        }

                        Text {
                            objectName: "pingText"
                            text: speedContent.bufferbloat ? rootItem.unit(qsTr("%1 ms"), speedContent.bufferbloat[speedCard.rttKey]) : ""
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 12
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Text {
                            text: qsTr("Jitter:")
                            color: "#878d97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 12
                        }

                        Text {
                            objectName: "jitterText"
                            text: speedContent.bufferbloat ? rootItem.unit(qsTr("%1 ms"), speedContent.bufferbloat[speedCard.jitterKey]) : ""
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }

    SpeedCard {
        id: download
        objectName: "download"
        cardTitle: qsTr("Download")
        tooltipInfoText: qsTr("The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.")
        speedKey: "downloadSpeed"
        volumeKey: "downloadVolume"
        samplesKey: "downloadSamples"
        rttKey: "downloadRtt"
        jitterKey: "downloadJitter"
        colorRgb: "159, 34, 235"
    }

    SpeedCard {
        id: upload
        objectName: "upload"
        cardTitle: qsTr("Upload")
        tooltipInfoText: qsTr("The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.")
        speedKey: "uploadSpeed"
        volumeKey: "uploadVolume"
        samplesKey: "uploadSamples"
        rttKey: "uploadRtt"
        jitterKey: "uploadJitter"
        colorRgb: "235, 34, 155"
        partialKey: "uploadPartial"
    }

    // --- Protocol latency ----------------------------------------------------

    component ProtocolCard: Rectangle {
        id: protocolCard

        required property string protocol
        required property string cardTitle
        required property string tooltipTitle
        required property string tooltipInfoText
        required property bool shimmer

        readonly property var record: rootItem.pingJsonData ? rootItem.pingJsonData[protocol] : undefined

        width: (protocolRow.width - 2 * 18) / 3
        height: protocolRow.height
        radius: 8
        gradient: ResultsLoadingAnimation {
            enabled: protocolCard.shimmer
            shown: protocolCard.visible
        }

        Loader {
            objectName: protocolCard.protocol + "Loader"
            anchors.fill: parent
            active: rootItem.pingResultsLoaded

            sourceComponent: Item {
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 0
                    visible: rootItem.pingResultsLoaded

                    CardTitleBar {
                        cardTitle: protocolCard.cardTitle
                        tooltipTitle: protocolCard.tooltipTitle
                        tooltipInfoText: protocolCard.tooltipInfoText
                        cardCategory: qsTr("Protocol")
                    }

                    Text {
                        text: qsTr("Jitter")
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.weight: 400
                        font.pixelSize: 12
                        verticalAlignment: Text.AlignVCenter
                        Layout.preferredHeight: 24
                        Layout.topMargin: 16
                    }

                    Text {
                        objectName: "jitterText"
                        text: protocolCard.record ? rootItem.unit(qsTr("%1 ms"), protocolCard.record.jitter) : ""
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.preferredHeight: 24
                    }

                    Text {
                        text: qsTr("Average latency")
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.weight: 400
                        font.pixelSize: 12
                        verticalAlignment: Text.AlignVCenter
                        Layout.preferredHeight: 24
                        Layout.topMargin: 16
                    }

                    Text {
                        objectName: "latencyText"
                        text: protocolCard.record ? rootItem.answeredUnit(qsTr("%1 ms"), protocolCard.record.rtt,
                                                                          protocolCard.record.received) : ""
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.preferredHeight: 24
                    }

                    RowLayout {
                        spacing: 8
                        Layout.topMargin: 16

                        Text {
                            text: qsTr("Packet")
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 12
                            verticalAlignment: Text.AlignVCenter
                            Layout.preferredHeight: 24
                        }

                        Text {
                            id: packetInfoText
                            objectName: protocolCard.protocol + "PacketInfoText"
                            text: "\uf059"
                            color: "#313741"
                            font.family: main.fontAwesome
                            font.pixelSize: 18
                            font.bold: true

                            HoverHandler {
                                id: packetInfoTextToolTipHover
                                objectName: protocolCard.protocol + "PacketInfoTextToolTipHover"
                                onHoveredChanged: {
                                    cursorShape = Qt.PointingHandCursor
                                    packetInfoText.color = hovered ? "#EBECED" : "#313741"
                                }
                            }

                            CorvaneToolTip {
                                title: qsTr("Number of packets sent and received.")
                                visible: packetInfoTextToolTipHover.hovered
                            }
                        }
                    }

                    RowLayout {
                        objectName: "packetsRow"
                        spacing: 8

                        Text {
                            text: "\uf062"
                            color: "#878D97"
                            font.family: main.fontAwesome
                            font.pixelSize: 12
                            font.weight: 400
                        }

                        Text {
                            objectName: "sentText"
                            text: protocolCard.record && protocolCard.record.sent !== undefined
                                  ? String(protocolCard.record.sent) : ""
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 12
                            verticalAlignment: Text.AlignVCenter
                            Layout.preferredHeight: 24
                        }

                        Text {
                            text: "\uf063"
                            color: "#878D97"
                            font.family: main.fontAwesome
                            font.pixelSize: 12
                            font.weight: 400
                        }

                        Text {
                            objectName: "receivedText"
                            text: protocolCard.record && protocolCard.record.received !== undefined
                                  ? String(protocolCard.record.received) : ""
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 12
                            verticalAlignment: Text.AlignVCenter
                            Layout.preferredHeight: 24
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 16

                        Text {
                            text: qsTr("Packet loss")
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 14
                            verticalAlignment: Text.AlignVCenter
                            Layout.preferredHeight: 24
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Text {
                            objectName: "lossText"
                            text: protocolCard.record ? rootItem.unit(qsTr("%1 %"), protocolCard.record.packetLossPerc) : ""
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 14
                            verticalAlignment: Text.AlignVCenter
                            Layout.preferredHeight: 24
                        }
                    }

                    RowLayout {
                        objectName: "barRow"
                        spacing: 4
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: 8
                        Layout.bottomMargin: 8

                        Repeater {
                            model: protocolCard.record && protocolCard.record.samples ? protocolCard.record.samples : []

                            Image {
                                required property var modelData
                                objectName: "bar"
                                // -1 is a lost probe; 0 ms an answer from close by.
                                source: modelData >= 0
                                        ? "qrc:/qt/qml/corvane/content/assets/images/diagnostics/packetLossEmptyBar.svg"
                                        : "qrc:/qt/qml/corvane/content/assets/images/diagnostics/packetLossFilledBar.svg"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 44
                                Layout.alignment: Qt.AlignVCenter
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: protocolLatencyContainer
        objectName: "protocolLatencyContainer"
        width: rootItem.width
        height: 372
        visible: rootItem.pingResultsLoaded || rootItem.scannerRunning

        Row {
            id: protocolRow
            anchors.fill: parent
            spacing: 18
            visible: rootItem.pingResultsLoaded || rootItem.scannerRunning

            ProtocolCard {
                id: udp
                objectName: "udp"
                protocol: "udp"
                cardTitle: qsTr("UDP")
                tooltipTitle: qsTr("UDP (User Datagram Protocol)")
                tooltipInfoText: qsTr("UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It's great for activities that need speed and can handle small losses, like online gaming and live streaming.")
                visible: rootItem.pingResultsLoaded || rootItem.scannerRunning
                shimmer: !rootItem.pingResultsLoaded || rootItem.scannerRunning
            }

            ProtocolCard {
                id: tcp
                objectName: "tcp"
                protocol: "tcp"
                cardTitle: qsTr("TCP")
                tooltipTitle: qsTr("TCP (Transmission Control Protocol)")
                tooltipInfoText: qsTr("TCP ensures all data arrives safely and in the correct order. It's more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.")
                visible: rootItem.pingResultsLoaded
                shimmer: !rootItem.pingResultsLoaded
            }

            ProtocolCard {
                id: icmp
                objectName: "icmp"
                protocol: "icmp"
                cardTitle: qsTr("ICMP")
                tooltipTitle: qsTr("ICMP (Internet Control Message Protocol)")
                tooltipInfoText: qsTr("ICMP is a protocol used to check the status of the network, like when you 'ping' to test your connection. It's not used to transmit data like UDP and TCP but helps diagnose network issues.")
                visible: rootItem.pingResultsLoaded
                shimmer: !rootItem.pingResultsLoaded
            }
        }
    }

    // --- MTR hops ------------------------------------------------------------

    Rectangle {
        id: mtrStatisticsRow
        objectName: "mtrStatisticsRow"

        readonly property bool resultsLoaded: rootItem.mtrJsonData !== undefined

        width: rootItem.width
        height: resultsLoaded && innerLoader.item ? innerLoader.item.contentHeight : 100
        radius: 8
        visible: rootItem.mtrResultsLoaded || rootItem.scannerRunning
        gradient: ResultsLoadingAnimation {
            enabled: !mtrStatisticsRow.resultsLoaded
            shown: mtrStatisticsRow.visible
        }

        Loader {
            id: innerLoader
            objectName: "innerLoader"
            anchors.fill: parent
            active: mtrStatisticsRow.resultsLoaded

            sourceComponent: Item {
                id: mtrContent

                // The title bar, the spacing, the table (header, line and a
                // row per hop) and both margins.
                readonly property real contentHeight: mtrCardTitleBar.implicitHeight + 16 + 48 + 1 + 40 * hops.length + 2 * 24
                readonly property var hops: rootItem.mtrJsonData && rootItem.mtrJsonData.hops
                                            ? rootItem.mtrJsonData.hops : []
                readonly property real hostWidth: main.resizeAspectRatio < 1 ? 160 : 244

                ColumnLayout {
                    id: contentColumn
                    objectName: "contentColumn"
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    CardTitleBar {
                        id: mtrCardTitleBar
                        objectName: "mtrCardTitleBar"
                        cardTitle: qsTr("MTR statistics")
                        tooltipTitle: qsTr("MTR statistics")
                        tooltipInfoText: qsTr("Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.")
                        cardCategory: qsTr("Routing")
                    }

                    RowLayout {
                        id: mtrDataTable
                        objectName: "mtrDataTable"
                        spacing: 0
                        Layout.fillWidth: true

                        ColumnLayout {
                            id: hostColumn
                            objectName: "hostColumn"
                            spacing: 0
                            Layout.preferredWidth: mtrContent.hostWidth
                            Layout.minimumWidth: mtrContent.hostWidth
                            Layout.maximumWidth: mtrContent.hostWidth
                            Layout.alignment: Qt.AlignTop

                            Text {
                                text: qsTr("Host")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 700
                                verticalAlignment: Text.AlignVCenter
                                Layout.fillWidth: true
                                Layout.preferredHeight: 48
                            }

                            Rectangle {
                                color: "#313741"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 1
                            }

                            Repeater {
                                model: mtrContent.hops

                                Text {
                                    id: hostText
                                    objectName: "hostText"

                                    required property var modelData

                                    text: modelData.error === Mtr.Unreacheable || modelData.error === Mtr.NoReply
                                          ? "\u2014" : (modelData.host !== undefined ? String(modelData.host) : "")
                                    textFormat: Text.PlainText
                                    color: "#C6C8CB"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    elide: Text.ElideRight
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 40

                                    HoverHandler {
                                        id: hostToolTipHover
                                        objectName: "hostToolTipHover"
                                        enabled: hostText.truncated
                                        cursorShape: Qt.PointingHandCursor
                                    }

                                    CorvaneToolTip {
                                        objectName: "hostToolTip"
                                        title: Scripts.escapeText(hostText.text)
                                        visible: hostText.truncated && hostToolTipHover.hovered
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            id: latencyColumn
                            objectName: "latencyColumn"
                            spacing: 0
                            Layout.preferredWidth: 135
                            Layout.minimumWidth: 135
                            Layout.maximumWidth: 135
                            Layout.alignment: Qt.AlignTop

                            RowLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                Layout.preferredHeight: 48

                                Text {
                                    text: qsTr("Latency")
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 700
                                    verticalAlignment: Text.AlignVCenter
                                }

                                Text {
                                    id: mtrLatencyInfo
                                    objectName: "mtrLatencyInfo"
                                    text: "\uf059"
                                    color: "#313741"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 18
                                    font.bold: true

                                    HoverHandler {
                                        id: mtrLatencyInfoToolTipHover
                                        objectName: "mtrLatencyInfoToolTipHover"
                                        onHoveredChanged: {
                                            if (hovered)
                                                cursorShape = Qt.PointingHandCursor
                                            mtrLatencyInfo.color = hovered ? "#EBECED" : "#313741"
                                        }
                                    }

                                    CorvaneToolTip {
                                        title: qsTr("Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.")
                                        visible: mtrLatencyInfoToolTipHover.hovered
                                    }
                                }

                                Item {
                                    Layout.fillWidth: true
                                }
                            }

                            Rectangle {
                                color: "#313741"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 1
                            }

                            Repeater {
                                model: mtrContent.hops

                                Rectangle {
                                    id: latencyCell
                                    objectName: "latencyCell"

                                    required property var modelData
                                    property var latencyLevels: [
                                        { max: 0, label: qsTr("Timeout"), color: "#242933", textColor: "#878D97", opacity: 1 },
                                        { max: 50, label: qsTr("Low"), color: "#22EBA3", textColor: "#22EBA3", opacity: 0.1 },
                                        { max: 100, label: qsTr("Medium"), color: "#EED80E", textColor: "#EED80E", opacity: 0.1 },
                                        { max: 9999, label: qsTr("High"), color: "#EB8322", textColor: "#EB8322", opacity: 0.1 }
                                    ]
                                    property var latency: getLatencyInfo(modelData)

                                    function getLatencyInfo(hop) {
                                        if (hop.recv === 0)
                                            return latencyLevels[0]
                                        const rtt = hop.rtt
                                        for (let i = 1; i < latencyLevels.length; ++i) {
                                            if (rtt <= latencyLevels[i].max)
                                                return latencyLevels[i]
                                        }
                                        return latencyLevels[latencyLevels.length - 1]
                                    }

                                    color: "transparent"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 40

                                    Rectangle {
                                        id: latencyIndicator
                                        objectName: "latencyIndicator"
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: latencyText.width + 16
                                        height: latencyText.height + 4
                                        radius: height / 2
                                        color: latencyCell.latency.color
                                        opacity: latencyCell.latency.opacity
                                    }

                                    Text {
                                        id: latencyText
                                        objectName: "latencyText"
                                        anchors.centerIn: latencyIndicator
                                        text: latencyCell.latency.label
                                        color: latencyCell.latency.textColor
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 500
                                    }
                                }
                            }
                        }

                        Repeater {
                            model: [
                                { header: qsTr("Loss"), cell: hop => hop.sent > 0
                                      ? qsTr("%1 %").arg((100 - hop.recv / hop.sent * 100).toFixed(2)) : "" },
                                { header: qsTr("Sent"), cell: hop => qsTr("%1 B").arg(hop.sent) },
                                { header: qsTr("Received"), cell: hop => qsTr("%1 B").arg(hop.recv) },
                                { header: qsTr("Best"), cell: hop => rootItem.hopFigure(hop, hop.minRtt) },
                                { header: qsTr("Average"), cell: hop => rootItem.hopFigure(hop, hop.rtt) },
                                { header: qsTr("Worst"), cell: hop => rootItem.hopFigure(hop, hop.maxRtt) },
                                { header: qsTr("Last"), cell: hop => rootItem.hopFigure(hop, hop.lastRtt) }
                            ]

                            ColumnLayout {
                                id: figureColumn
                                objectName: "figureColumn" + index

                                required property var modelData
                                required property int index

                                // The seven share the rest of the width equally.
                                spacing: 0
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.alignment: Qt.AlignTop

                                Text {
                                    text: figureColumn.modelData.header
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 700
                                    verticalAlignment: Text.AlignVCenter
                                    // Longer translations take a second line.
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 48
                                }

                                Rectangle {
                                    color: "#313741"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 1
                                }

                                Repeater {
                                    model: mtrContent.hops

                                    Text {
                                        required property var modelData
                                        objectName: "figureCell"
                                        text: figureColumn.modelData.cell(modelData)
                                        color: "#C6C8CB"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.fillWidth: true
                                        Layout.preferredHeight: 40
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // --- DNS server ------------------------------------------------------------

    Rectangle {
        id: dnsServerStatusRow
        objectName: "dnsServerStatusRow"

        readonly property bool resultsLoaded: rootItem.dnsJsonData !== undefined

        width: rootItem.width
        height: 240
        radius: 8
        visible: rootItem.dnsResultsLoaded || rootItem.scannerRunning
        gradient: ResultsLoadingAnimation {
            enabled: !dnsServerStatusRow.resultsLoaded
            shown: dnsServerStatusRow.visible
        }

        Loader {
            id: dnsServerStatusLoader
            objectName: "dnsServerStatusLoader"
            anchors.fill: parent
            active: dnsServerStatusRow.resultsLoaded

            sourceComponent: Item {
                id: dnsContent

                readonly property var record: rootItem.dnsJsonData
                // The system's own server; none in a stored empty result.
                readonly property var server: record && record.servers ? record.servers[record.systemDnsIndex] : undefined
                readonly property var speedPerc: record && typeof record.systemDnsSpeedPerc === "number"
                                                 ? record.systemDnsSpeedPerc : undefined

                function field(name) {
                    return server && server[name] !== undefined && server[name] !== null ? String(server[name]) : ""
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 14

                    CardTitleBar {
                        cardTitle: qsTr("DNS server status")
                        tooltipTitle: qsTr("DNS server status")
                        tooltipInfoText: qsTr("DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it's working properly and at a good speed.")
                        cardCategory: qsTr("DNS")
                    }

                    RowLayout {
                        id: dnsTable
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: 8
                        Layout.bottomMargin: 8

                        Repeater {
                            model: [
                                { header: qsTr("Server"), name: "serverText", value: () => dnsContent.field("address") },
                                { header: qsTr("Description"), name: "descriptionText", value: () => dnsContent.field("description") },
                                { header: qsTr("Average response"), name: "responseText",
                                  value: () => dnsContent.server ? rootItem.unit(qsTr("%1 ms"), dnsContent.server.rtt) : "" },
                                { header: qsTr("Location"), name: "locationText", value: () => dnsContent.field("location"),
                                  last: true }
                            ]

                            ColumnLayout {
                                id: dnsColumn

                                required property var modelData

                                spacing: 0
                                clip: true
                                Layout.fillWidth: !modelData.last
                                Layout.fillHeight: true
                                Layout.preferredWidth: modelData.last
                                    ? Math.min(200, Math.max(dnsHeader.implicitWidth, dnsValue.implicitWidth)) : 1

                                Text {
                                    id: dnsHeader
                                    text: dnsColumn.modelData.header
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 700
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 40
                                    Layout.maximumHeight: 40
                                }

                                Rectangle {
                                    color: "#313741"
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 1
                                    Layout.minimumHeight: 1
                                }

                                Text {
                                    id: dnsValue
                                    objectName: dnsColumn.modelData.name
                                    text: dnsColumn.modelData.value()
                                    textFormat: Text.PlainText
                                    color: "#C6C8CB"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    Layout.maximumHeight: 40
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        id: dnsStatusBar
                        objectName: "dnsStatusBar"
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.preferredHeight: 56
                        Layout.minimumHeight: 56
                        Layout.maximumHeight: 56

                        Image {
                            id: speedBar
                            objectName: "speedBar"
                            source: "qrc:/qt/qml/corvane/content/assets/images/diagnostics/dnsStatusGradientBar.svg"
                            fillMode: Image.Stretch
                            Layout.fillWidth: true
                            Layout.preferredHeight: 20

                            Image {
                                objectName: "marker"
                                visible: dnsContent.speedPerc !== undefined
                                sourceSize: Qt.size(15, 9)
                                y: -4
                                x: visible ? -10 + speedBar.width * dnsContent.speedPerc / 100 : 0
                                source: !visible ? ""
                                        : dnsContent.speedPerc < 33
                                          ? "qrc:/qt/qml/corvane/content/assets/images/diagnostics/unresponsiveIndicator.svg"
                                          : dnsContent.speedPerc < 66
                                            ? "qrc:/qt/qml/corvane/content/assets/images/diagnostics/slowestIndicator.svg"
                                            : "qrc:/qt/qml/corvane/content/assets/images/diagnostics/fastestIndicator.svg"
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Text {
                                anchors.left: parent.left
                                height: 24
                                text: qsTr("Unresponsive")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 700
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                height: 24
                                text: qsTr("Slowest")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 700
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                anchors.right: parent.right
                                height: 24
                                text: qsTr("Fastest")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 700
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }
            }
        }
    }
}
