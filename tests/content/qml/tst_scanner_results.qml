import QtQuick
import QtTest
import corvane 1.0
import "fixtures/scanner/Records.js" as Records

// The scanner's results page and its card components: what each card shows
// in each phase of a run, the page's intake of the scanner's signals and of
// the stored history, and the figures, grades, levels and markers the cards
// draw from the records.
HarnessTestCase {
    id: test
    name: "ScannerResults"

    property alias resizeAspectRatio: main.resizeAspectRatio

    width: 1400
    height: 900
    visible: true

    HarnessMain {
        id: main
    }

    // The network analyzer page as the results page sees it by name.
    Component {
        id: hostComponent

        Item {
            id: diagnosticsPage

            property string scannerTabState: "resultsPage"
            property int timestamp: 0
            property string isp: ""
            property bool isSaving: false
            property bool running: false
            property alias page: resultsPage

            width: 1300
            height: 3000

            ResultsPage {
                id: resultsPage
                scannerRunning: diagnosticsPage.running
            }
        }
    }

    Component {
        id: titleBarComponent
        CardTitleBar {
            width: 500
            cardTitle: "Download"
            tooltipTitle: "Download"
            tooltipInfoText: "How fast"
            cardCategory: "Performance"
        }
    }

    Component {
        id: gradientComponent
        Rectangle {
            property alias sweep: fill.enabled
            width: 200
            height: 50
            gradient: ResultsLoadingAnimation {
                id: fill
                enabled: false
            }
        }
    }

    Component {
        id: chartComponent
        CanvasChart {
            width: 200
            height: 100
            lineColor: "rgba(159, 34, 235, 1)"
            shadowColorStart: "rgba(159, 34, 235, 0.5)"
            shadowColorEnd: "rgba(159, 34, 235, 0)"
            dataPoints: []
        }
    }

    function init() {
        ScannerController.reset()
        main.resizeAspectRatio = 1
        AppController.applicationLanguage = "en_US"
        ProfileController.setAccount("Fibra Rapida", "PT", "Portugal")
        ProfileController.ipAddress = "198.51.100.4"
    }

    function makeHost(properties) {
        const host = createTemporaryObject(hostComponent, test, properties || {})
        verify(host)
        return host
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // What the layout of the cards reads for each card: shown, shimmering,
    // with content.
    function cardState(page, name) {
        const card = part(page, name)
        const loaders = { lastResult: "lastResultLoader", activityPerformance: "activityPerformanceLoader",
                          networkLatency: "networkLatencyLoader", bufferBloatGrade: "bufferBloatGradeLoader",
                          download: "downloadLoader", upload: "uploadLoader", udp: "udpLoader", tcp: "tcpLoader",
                          icmp: "icmpLoader", mtrStatisticsRow: "innerLoader", dnsServerStatusRow: "dnsServerStatusLoader" }
        const loader = findChild(card, loaders[name])
        return [card.visible, card.gradient ? card.gradient.enabled : false, loader ? loader.active : false]
    }

    function load(page, records) {
        for (const key of Object.keys(records)) {
            const names = { dns: ["dnsJsonData", "dnsResultsLoaded"], ping: ["pingJsonData", "pingResultsLoaded"],
                            speedtest: ["speedTestJsonData", "speedTestResultsLoaded"],
                            mtr: ["mtrJsonData", "mtrResultsLoaded"] }[key]
            page[names[0]] = records[key]
            page[names[1]] = true
        }
    }

    // --- Cards by phase ------------------------------------------------

    function test_phases_data() {
        const off = [false, false, false]
        // visible, shimmering, content
        return [
            { tag: "run starting", running: true, records: {},
              cards: { lastResult: [true, true, false], activityPerformance: [true, true, false],
                       networkLatency: [false, false, false], bufferBloatGrade: [true, true, false],
                       download: [true, true, false], upload: [true, true, false], udp: [true, true, false],
                       tcp: [false, true, false], icmp: [false, true, false],
                       mtrStatisticsRow: [true, true, false], dnsServerStatusRow: [true, true, false] } },
            { tag: "run going on, DNS and ping done", running: true, records: { dns: Records.dns(), ping: Records.ping() },
              cards: { lastResult: [true, true, false], activityPerformance: [true, true, false],
                       networkLatency: [false, false, false], bufferBloatGrade: [true, true, false],
                       download: [true, true, false], udp: [true, true, true], tcp: [true, false, true],
                       icmp: [true, false, true], mtrStatisticsRow: [true, true, false],
                       dnsServerStatusRow: [true, false, true] } },
            { tag: "run going on, speed test done", running: true, records: { speedtest: Records.speed() },
              cards: { lastResult: [true, true, false], activityPerformance: [true, true, false],
                       networkLatency: [true, false, true], bufferBloatGrade: [true, true, true],
                       download: [true, true, true], upload: [true, true, true] } },
            { tag: "run finished, DNS only", running: false, records: { dns: Records.dns() },
              cards: { lastResult: [true, false, true], activityPerformance: off, networkLatency: off,
                       bufferBloatGrade: off, download: [false, true, false],
                       udp: [false, true, false], mtrStatisticsRow: [false, true, false],
                       dnsServerStatusRow: [true, false, true] } },
            { tag: "stored run, all tests", running: false,
              records: { dns: Records.dns(), ping: Records.ping(), speedtest: Records.speed(), mtr: Records.mtr() },
              cards: { lastResult: [true, false, true], activityPerformance: [true, false, true],
                       networkLatency: [true, false, true], bufferBloatGrade: [true, false, true],
                       download: [true, false, true], upload: [true, false, true], udp: [true, false, true],
                       tcp: [true, false, true], icmp: [true, false, true], mtrStatisticsRow: [true, false, true],
                       dnsServerStatusRow: [true, false, true] } },
            { tag: "no run, nothing stored", running: false, records: {},
              cards: { lastResult: [true, true, false], activityPerformance: [false, true, false],
                       download: [false, true, false], udp: [false, true, false],
                       mtrStatisticsRow: [false, true, false], dnsServerStatusRow: [false, true, false] } }
        ]
    }

    function test_phases(row) {
        const host = makeHost({ running: row.running })
        load(host.page, row.records)
        for (const name of Object.keys(row.cards)) {
            const state = cardState(host.page, name)
            // A hidden card's fill does not matter.
            if (!row.cards[name][0])
                compare([state[0], state[2]], [false, false], name)
            else
                compare(state, row.cards[name], name)
        }
        const containers = { networkBufferbloatContainer: !!row.records.speedtest || row.running,
                             protocolLatencyContainer: !!row.records.ping || row.running }
        for (const name of Object.keys(containers))
            compare(part(host.page, name).visible, containers[name], name)
        compare(part(host.page, "exportHeaderLoader").active, false)
    }

    function test_bufferbloatCardTakesTheLeftSlotAlone() {
        const host = makeHost({ running: true })
        const grade = part(host.page, "bufferBloatGrade")
        compare(grade.x, 0, "the latency card is hidden")
        load(host.page, { speedtest: Records.speed() })
        tryCompare(grade, "x", part(host.page, "networkLatency").width + 18)
        compare(part(host.page, "networkLatency").width, part(host.page, "networkBufferbloatContainer").width * 0.5 - 9)
    }

    function test_widths_data() {
        return [{ tag: "large window", factor: 1 }, { tag: "small window", factor: 0.75 }]
    }

    function test_widths(row) {
        main.resizeAspectRatio = row.factor
        const host = makeHost({ running: true })
        const page = host.page
        const half = row.factor < 1 ? page.width : page.width * 0.5 - 12
        for (const name of ["activityPerformance", "networkBufferbloatContainer", "download", "upload"])
            compare(part(page, name).width, half, name)
        for (const name of ["lastResult", "protocolLatencyContainer", "mtrStatisticsRow", "dnsServerStatusRow"])
            compare(part(page, name).width, page.width, name)
        const activity = part(page, "activityPerformance")
        const latency = part(page, "networkBufferbloatContainer")
        compare(latency.y === activity.y, row.factor === 1, "side by side on a large window only")
        const udp = part(page, "udp")
        compare(udp.width, (part(page, "protocolLatencyContainer").width - 36) / 3)
    }

    // --- Signals of the scanner ------------------------------------------

    function test_aRunFillsTheCardsTestByTest() {
        ScannerController.history = [Records.fullReport(1700000000)]
        const host = makeHost({ running: true })
        const page = host.page
        verify(ScannerController.start(true, true, true, false))
        ScannerController.completeTest(Records.dns())
        verify(page.dnsResultsLoaded)
        compare(page.dnsJsonData.systemDnsSpeedPerc, 100)
        ScannerController.completeTest({})
        verify(!page.pingResultsLoaded, "a test without a result changes nothing")
        compare(ScannerController.currentTest, 0, "and ends the run")
        verify(!page.scannerRunning)
        compare(page.historyData.length, 2, "history read again")
        compare(page.historyData[0].tests.length, 2, "the newest run first")
        compare(host.timestamp, page.historyData[0].timestamp, "handed to the analyzer page")
        compare(host.isp, "Test ISP")
        verify(page.dnsResultsLoaded, "the run's data stays")
        // A late signal of the ended run is ignored.
        ScannerController.testDone(2, { test: "ping", result: Records.ping(), duration: 1 })
        verify(!page.pingResultsLoaded)
    }

    function test_testDoneOnlyForKnownTestsWithAResult_data() {
        return [
            { tag: "dns", record: { test: "dns", result: { servers: [] } }, flag: "dnsResultsLoaded" },
            { tag: "mtr", record: { test: "mtr", result: { hops: [] } }, flag: "mtrResultsLoaded" },
            { tag: "empty result", record: { test: "ping", result: {} }, flag: null },
            { tag: "unknown test", record: { test: "Ping", result: { icmp: {} } }, flag: null },
            { tag: "no result", record: { test: "speedtest" }, flag: null }
        ]
    }

    function test_testDoneOnlyForKnownTestsWithAResult(row) {
        const host = makeHost({ running: true })
        ScannerController.testDone(1, row.record)
        const flags = ["dnsResultsLoaded", "pingResultsLoaded", "speedTestResultsLoaded", "mtrResultsLoaded"]
        compare(flags.filter(flag => host.page[flag]), row.flag ? [row.flag] : [])
    }

    // A failing test ends the run: finished, then the error. The tests that
    // ended before it keep their cards beside a notice of the failed one; a
    // run that brought nothing sends the tab back to its start.
    function test_aFailure_data() {
        return [
            { tag: "the first test fails", tests: [true, true, false, false], done: [],
              error: "DNS resolution is not working, check your DNS configuration",
              loaded: [false, false, false, false], state: "initialPage", notice: "" },
            { tag: "the route after DNS", tests: [true, false, false, true], done: [Records.dns()],
              error: "No route to the test server", loaded: [true, false, false, false], state: "resultsPage",
              notice: "Data routing test failed" },
            { tag: "the speed test after DNS and ping", tests: [true, true, true, false],
              done: [Records.dns(), Records.ping()], error: "No data transferred during the upload test",
              loaded: [true, true, false, false], state: "resultsPage", notice: "Connection performance test failed" }
        ]
    }

    function test_aFailure(row) {
        const host = makeHost({ running: true })
        const page = host.page
        const order = []
        const onFinished = () => order.push("finished:" + page.historyData.length)
        const onError = () => order.push("error")
        ScannerController.finished.connect(onFinished)
        ScannerController.errorOccurred.connect(onError)
        verify(ScannerController.start(row.tests[0], row.tests[1], row.tests[2], row.tests[3]))
        for (const record of row.done)
            ScannerController.completeTest(record)
        ScannerController.failTest(row.error)
        ScannerController.finished.disconnect(onFinished)
        ScannerController.errorOccurred.disconnect(onError)
        compare(order, ["finished:1", "error"])
        compare([page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded, page.mtrResultsLoaded],
                row.loaded)
        verify(!page.scannerRunning)
        compare(host.scannerTabState, row.state)
        compare(page.historyData[0].error, row.error, "the failed run is stored first")
        const notice = part(page, "failedTestNotice")
        compare(notice.visible, row.notice !== "")
        if (row.notice === "") {
            compare([page.dnsJsonData, page.pingJsonData, page.speedTestJsonData, page.mtrJsonData],
                    [undefined, undefined, undefined, undefined])
            return
        }
        compare(part(notice, "failedTestTitle").text, row.notice)
        compare(part(notice, "failedTestText").text, row.error)
        compare(cardState(page, "dnsServerStatusRow"), [true, false, true], "what finished stays shown")
        compare(cardState(page, "lastResult"), [true, false, true])
        compare(part(page, "download").visible, false, "no speed card without its figures")
    }

    // A stored failed run shows the same notice; a run without an error
    // shows none.
    function test_aStoredFailureIsMarked() {
        const failed = Records.report(1700000100, [["dns", Records.dns()], ["speedtest", {}]],
                                      { error: "The upload pre-test failed" })
        const plain = Records.report(1700000000, [["dns", Records.dns()], ["ping", {}]])
        ScannerController.history = [plain, failed]
        const host = makeHost()
        const page = host.page
        page.loadHistoryByIndex(0)
        const notice = part(page, "failedTestNotice")
        verify(notice.visible)
        compare(part(notice, "failedTestTitle").text, "Connection performance test failed")
        compare(part(notice, "failedTestText").text, "The upload pre-test failed")
        page.loadHistoryByIndex(1)
        verify(!notice.visible)
        page.loadHistoryByIndex(0)
        page.clearResults()
        verify(!notice.visible, "cleared with the results")
    }

    // --- The stored history ---------------------------------------------

    function test_findLastSuccessfulIndex_data() {
        const full = Records.fullReport(1700000300)
        const broken = Records.report(1700000200, [["dns", Records.dns()], ["ping", {}]])
        const noTests = Records.report(1700000100, [])
        delete noTests.tests
        return [
            { tag: "newest complete", stored: [broken, full], index: 0 },
            { tag: "newest has an empty result", stored: [full, broken], index: 1 },
            { tag: "none complete", stored: [broken, broken], index: -1 },
            { tag: "a report without tests is complete", stored: [noTests, broken], index: 1 },
            { tag: "error text not consulted", stored: [Records.report(1, [["dns", Records.dns()]], { error: "x" })], index: 0 },
            { tag: "empty history", stored: [], index: -1 }
        ]
    }

    function test_findLastSuccessfulIndex(row) {
        ScannerController.history = row.stored
        const host = makeHost()
        compare(host.page.findLastSuccessfulIndex(), row.index)
    }

    function test_completionLoad_data() {
        const full = Records.fullReport(1700000000)
        const dnsOnly = Records.report(1700000100, [["dns", Records.dns()]])
        const broken = Records.report(1700000200, [["dns", Records.dns()], ["ping", {}]])
        return [
            { tag: "newest complete", stored: [full, dnsOnly], flags: [true, false, false, false] },
            { tag: "newest broken: the newest complete", stored: [full, dnsOnly, broken], flags: [true, false, false, false] },
            { tag: "none complete: the one at the index, empty result loaded", stored: [broken],
              flags: [true, true, false, false] },
            { tag: "running: nothing", stored: [full], running: true, flags: [false, false, false, false] },
            { tag: "nothing stored", stored: [], flags: [false, false, false, false] }
        ]
    }

    function test_completionLoad(row) {
        ScannerController.history = row.stored
        const host = makeHost({ running: !!row.running })
        const page = host.page
        compare([page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded, page.mtrResultsLoaded],
                row.flags)
        compare(page.resultIndex, 0)
        compare(page.lastHistoryData === null, row.stored.length === 0)
        compare(page.resultsLoaded, row.stored.length > 0)
    }

    function test_loadHistoryByIndex() {
        const newest = Records.report(1700000300, [["dns", Records.dns()], ["mtr", Records.mtr()]])
        const middle = Records.report(1700000200, [["ping", Records.ping()], ["speedtest", Records.speed()]])
        const noTests = Records.report(1700000100, [])
        delete noTests.tests
        ScannerController.history = [noTests, middle, newest]
        const host = makeHost()
        const page = host.page
        const flags = () => [page.dnsResultsLoaded, page.pingResultsLoaded, page.speedTestResultsLoaded,
                             page.mtrResultsLoaded]
        compare(flags(), [true, false, false, true])
        page.resultIndex = 1
        compare(flags(), [false, true, true, false])
        compare(page.selectedHistory.timestamp, 1700000200)
        page.loadHistoryByIndex(7)
        compare(flags(), [false, true, true, false], "no report there: unchanged")
        page.loadHistoryByIndex(2)
        compare(flags(), [false, false, false, false], "a report without tests clears every card")
        // The same index again loads nothing anew.
        page.resultIndex = 0
        page.dnsJsonData = undefined
        page.resultIndex = 0
        compare(page.dnsJsonData, undefined)
    }

    function test_header_data() {
        return [
            { tag: "last result", index: 0, title: "Last result" },
            { tag: "from history", index: 1, title: "Result from history" },
            { tag: "no report at the index", index: 5, title: "Result from history", now: true },
            { tag: "zero time stamp", index: 2, title: "Result from history", now: true }
        ]
    }

    function test_header(row) {
        ScannerController.history = [Records.report(0, [["dns", Records.dns()]]),
                                     Records.report(1700000100, [["dns", Records.dns()]]),
                                     Records.report(1700000200, [["dns", Records.dns()]])]
        const host = makeHost()
        host.page.resultIndex = row.index
        host.page.dnsResultsLoaded = true
        compare(part(host.page, "resultTitle").text, row.title)
        const date = part(host.page, "resultDate").text
        if (row.now) {
            const today = Scripts.getCurrentDateTime().split(" - ")[0]
            compare(date.split(" - ")[0], today)
        } else {
            compare(date, Scripts.formatTimestampWithLocale(host.page.historyData[row.index].timestamp, "en_US"))
        }
    }

    function test_identityMaskedWhileSaving() {
        ProfileController.setAccount("<b>Fibra</b> & Co", "PT", "Portugal")
        const host = makeHost()
        load(host.page, { dns: Records.dns() })
        const values = () => ["providerInfo", "addressInfo", "locationInfo"].map(
                             name => findChild(part(host.page, name), "valueText"))
        compare(values().map(v => v.text), ["<b>Fibra</b> & Co", "198.51.100.4", "Portugal"])
        compare(values()[0].textFormat, Text.PlainText, "shown as typed")
        host.isSaving = true
        compare(values().map(v => v.text), ["****", "***.*.***.*", "********** - ******"])
        verify(part(host.page, "exportHeaderLoader").active)
        tryCompare(part(host.page, "lastResult"), "y", 86 + 24, 1000, "the export header comes first")
        host.isSaving = false
        compare(values()[2].text, "Portugal")
        verify(!part(host.page, "exportHeaderLoader").active)
    }

    function test_pageWithoutATabNeverMasks() {
        const page = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/corvane/content/views/ConnectionDiagnostics/ScannerTab/ResultsPage.qml"), test)
        verify(page)
        verify(!page.saving)
        compare(findChild(page, "exportHeaderLoader").active, false)
    }

    // --- Activities and grades -------------------------------------------

    function speedRecord(down, up, noload, load, grade) {
        const record = Records.speed()
        record.downloadSpeed = down
        record.uploadSpeed = up
        record.bufferbloat.noloadRtt = noload
        record.bufferbloat.downloadRtt = load
        if (grade !== undefined)
            record.bufferbloat.grade = grade
        return record
    }

    function test_activityMarks_data() {
        // Marks per activity (web, audio, 4k, video, gaming): ideal column,
        // then load column. "v" is the check mark.
        return [
            { tag: "all good", record: [100, 50, 10, 20], ideal: "vvvvv", load: "vvvvv" },
            { tag: "download exactly 2", record: [2, 50, 10, 20], ideal: "!v!!!", load: "!v!!!" },
            { tag: "upload exactly 0.1", record: [100, 0.1, 10, 20], ideal: "!!v!!", load: "!!v!!" },
            { tag: "download exactly 25", record: [25, 50, 10, 20], ideal: "vv!vv", load: "vv!vv" },
            { tag: "download 25.1", record: [25.1, 50, 10, 20], ideal: "vvvvv", load: "vvvvv" },
            { tag: "latency 399", record: [100, 50, 399, 399], ideal: "vvvv!", load: "vvvv!" },
            { tag: "latency 400", record: [100, 50, 400, 400], ideal: "v!!!!", load: "v!!!!" },
            { tag: "latency 500", record: [100, 50, 500, 500], ideal: "!!!!!", load: "!!!!!" },
            { tag: "gaming 39 idle, 40 loaded", record: [11, 4, 39, 40], ideal: "vv!!v", load: "vv!!!" },
            { tag: "upload latency does not count", record: [100, 50, 10, 20], upload: 2000, ideal: "vvvvv", load: "vvvvv" },
            // Games talk UDP: a UDP check without any answer fails gaming.
            { tag: "UDP check unanswered", record: [100, 50, 10, 20], udp: [10, 0], ideal: "vvvv!", load: "vvvv!" },
            { tag: "UDP check partly answered", record: [100, 50, 10, 20], udp: [10, 3], ideal: "vvvvv", load: "vvvvv" },
            { tag: "UDP check sent nothing", record: [100, 50, 10, 20], udp: [0, 0], ideal: "vvvvv", load: "vvvvv" }
        ]
    }

    function test_activityMarks(row) {
        const record = speedRecord(row.record[0], row.record[1], row.record[2], row.record[3])
        if (row.upload)
            record.bufferbloat.uploadRtt = row.upload
        const host = makeHost()
        const records = { speedtest: record }
        if (row.udp) {
            records.ping = Records.ping()
            records.ping.udp.sent = row.udp[0]
            records.ping.udp.received = row.udp[1]
        }
        load(host.page, records)
        const item = part(host.page, "activityPerformanceItem")
        const keys = ["Web browsing", "Audio calls", "4k video streaming", "Video conferencing", "Low latency gaming"]
        const marks = underLoad => keys.map(key => item.getIcon(key, underLoad) === "\uf00c" ? "v" : item.getIcon(key, underLoad)).join("")
        compare(marks(false), row.ideal, "ideal")
        compare(marks(true), row.load, "load")
        compare(item.getIcon("Chess", false), undefined)
        // The cells follow the marks, in their colours.
        const loadColumn = part(host.page, "activityColumn_load")
        const loadCells = []
        for (let i = 0; i < loadColumn.children.length; ++i) {
            if (loadColumn.children[i].objectName === "activityCell")
                loadCells.push(loadColumn.children[i])
        }
        compare(loadCells.length, 5)
        compare(loadCells.map(cell => cell.text === "\uf00c" ? "v" : cell.text).join(""), row.load)
        for (const cell of loadCells)
            compare(cell.color, Qt.color(cell.text === "\uf00c" ? "#22EBA3" : "#EB8322"))
    }

    // The three columns keep apart, their headings and the activity names
    // inside them, on a narrow window, in longer languages and in the
    // exported picture; a wide card keeps its shares.
    function test_activityColumnsKeepApart_data() {
        return [
            { tag: "wide", width: 1300, factor: 1, language: "en_US", shares: [0.36, 0.32, 0.32] },
            { tag: "window of 1080, large factor", width: 788, factor: 1, language: "en_US" },
            { tag: "window of 900", width: 608, factor: 1, language: "en_US" },
            { tag: "window of 1080, small factor", width: 843, factor: 0.75, language: "en_US" },
            { tag: "longer texts", width: 788, factor: 1, language: "pseudo" },
            { tag: "Russian", width: 788, factor: 1, language: "ru_RU" },
            { tag: "exported", width: 788, factor: 1, language: "pseudo", saving: true }
        ]
    }

    function test_activityColumnsKeepApart(row) {
        main.resizeAspectRatio = row.factor
        AppController.applicationLanguage = row.language
        const host = makeHost({ width: row.width, isSaving: !!row.saving })
        load(host.page, { speedtest: Records.speed() })
        const item = part(host.page, "activityPerformanceItem")
        waitForItemPolished(item)
        const columns = ["names", "ideal", "load"].map(name => part(host.page, "activityColumn_" + name))
        const rowWidth = columns[0].parent.width
        tryVerify(() => columns[2].x > columns[1].x && columns[1].x > 0, 1000, "placed")
        for (const column of columns)
            waitForItemPolished(column)
        let x = 0
        for (const column of columns) {
            verify(column.x >= x - 0.5, column.objectName + " after the one before")
            x = column.x + column.width
            for (let i = 0; i < column.children.length; ++i) {
                const text = column.children[i]
                if (text.objectName !== "activityHeading" && text.objectName !== "activityCell")
                    continue
                verify(text.x + text.leftPadding + text.contentWidth <= column.width - text.rightPadding + 0.5,
                       column.objectName + ": '" + text.text + "' inside its column")
                if (text.objectName === "activityHeading")
                    verify(text.lineCount <= 2)
            }
        }
        verify(x <= rowWidth + 0.5, "inside the card")
        if (row.shares) {
            for (let i = 0; i < 3; ++i)
                fuzzyCompare(columns[i].width, rowWidth * row.shares[i], 0.5)
        }
    }

    function test_activityWithoutBufferbloat() {
        const record = Records.speed()
        delete record.bufferbloat
        const host = makeHost()
        load(host.page, { speedtest: record })
        const item = part(host.page, "activityPerformanceItem")
        compare(item.getIcon("Web browsing", false), undefined)
        const count = column => {
            const c = part(host.page, column)
            let n = 0
            for (let i = 0; i < c.children.length; ++i)
                n += c.children[i].objectName === "activityCell" ? 1 : 0
            return n
        }
        compare([count("activityColumn_names"), count("activityColumn_ideal"), count("activityColumn_load")], [5, 0, 0])
        // No badge and blank latencies instead of a grade.
        compare(part(host.page, "gradeBadge").visible, false)
        compare(part(host.page, "latencyValue_noloadRtt").text, "")
        compare(findChild(part(host.page, "download"), "pingText").text, "")
        compare(findChild(part(host.page, "download"), "speedText").text, "93.46 Mb/s")
    }

    function test_gradeBadge_data() {
        const path = "qrc:/qt/qml/corvane/content/assets/images/diagnostics/"
        return [
            { tag: "A+", grade: "A+", image: path + "gradeAplus.svg" },
            { tag: "A", grade: "A", image: path + "gradeA.svg" },
            { tag: "B", grade: "B", image: path + "gradeB.svg" },
            { tag: "C", grade: "C", image: path + "gradeC.svg" },
            { tag: "D", grade: "D", image: path + "gradeD.svg" },
            { tag: "F", grade: "F", image: path + "gradeF.svg" },
            { tag: "E", grade: "E", image: "" },
            { tag: "lower case", grade: "a", image: "" },
            { tag: "empty (invalid measurement)", grade: "", image: "" }
        ]
    }

    function test_gradeBadge(row) {
        const host = makeHost()
        load(host.page, { speedtest: speedRecord(100, 50, 10, 20, row.grade) })
        const badge = part(host.page, "gradeBadge")
        compare(badge.source.toString(), row.image)
        compare(badge.visible, row.image !== "")
        if (row.image !== "")
            tryCompare(badge, "status", Image.Ready)
    }

    // --- Figures -----------------------------------------------------------

    function test_speedFigures_data() {
        return [
            { tag: "recorded", change: r => r, texts: ["93.46 Mb/s", "112.50 MB", "48.00 ms", "3.27 ms"],
              upload: ["19.87 Mb/s", "24.25 MB", "61.00 ms", "4.10 ms"] },
            { tag: "zero and whole numbers", change: r => { r.downloadSpeed = 0; r.downloadVolume = 12; return r },
              texts: ["0.00 Mb/s", "12.00 MB", "48.00 ms", "3.27 ms"] },
            { tag: "missing keys", change: r => { delete r.downloadSpeed; delete r.downloadVolume; return r },
              texts: ["", "", "48.00 ms", "3.27 ms"] }
        ]
    }

    function test_speedFigures(row) {
        const host = makeHost()
        load(host.page, { speedtest: row.change(Records.speed()) })
        const texts = card => ["speedText", "volumeText", "pingText", "jitterText"].map(
                          name => findChild(part(host.page, card), name).text)
        compare(texts("download"), row.texts)
        if (row.upload)
            compare(texts("upload"), row.upload)
        // The latency card writes the same integers as they come.
        compare(part(host.page, "latencyValue_downloadRtt").text, "48 ms")
        compare(part(host.page, "latencyValue_noloadRtt").font.weight, 500)
        compare(part(host.page, "latencyValue_uploadRtt").font.weight, 700)
    }

    // An upload that kept failing ends early with what went through: its
    // card says the figures may be partial.
    function test_partialUpload_data() {
        return [
            { tag: "complete", change: r => r, note: false },
            { tag: "partial upload", change: r => { r.uploadPartial = true; return r }, note: true }
        ]
    }

    function test_partialUpload(row) {
        const host = makeHost()
        load(host.page, { speedtest: row.change(Records.speed()) })
        const note = part(part(host.page, "upload"), "partialNote")
        compare(note.visible, row.note)
        compare(note.text, "Results may be partial")
        verify(!part(part(host.page, "download"), "partialNote").visible, "the download is whole")
    }

    function test_latencyCardWritesIntegersAsTheyCome() {
        const record = speedRecord(100, 50, 0, 1250)
        const host = makeHost()
        load(host.page, { speedtest: record })
        compare(part(host.page, "latencyValue_noloadRtt").text, "0 ms")
        compare(part(host.page, "latencyValue_downloadRtt").text, "1250 ms")
    }

    function test_protocolCards_data() {
        return [
            { tag: "recorded", change: r => r, speed: true,
              udp: ["0.00 ms", "-", "10", "0", "100.00 %"], tcp: ["2.50 ms", "23.00 ms", "10", "9", "10.00 %"],
              icmp: ["1.53 ms", "12.00 ms", "10", "10", "0.00 %"] },
            { tag: "no speed test: UDP with its packet row too", change: r => r, speed: false,
              udp: ["0.00 ms", "-", "10", "0", "100.00 %"] },
            { tag: "stored empty result", change: r => ({}), speed: true,
              udp: ["", "", "", "", ""], tcp: ["", "", "", "", ""] }
        ]
    }

    function test_protocolCards(row) {
        const host = makeHost()
        const records = { ping: row.change(Records.ping()) }
        if (row.speed)
            records.speedtest = Records.speed()
        load(host.page, records)
        for (const name of ["udp", "tcp", "icmp"]) {
            if (!row[name])
                continue
            const card = part(host.page, name)
            compare(["jitterText", "latencyText", "sentText", "receivedText", "lossText"].map(n => findChild(card, n).text),
                    row[name], name)
            verify(findChild(card, "packetsRow").visible, name + " packet row")
        }
    }

    function test_bars_data() {
        const empty = "qrc:/qt/qml/corvane/content/assets/images/diagnostics/packetLossEmptyBar.svg"
        const filled = "qrc:/qt/qml/corvane/content/assets/images/diagnostics/packetLossFilledBar.svg"
        return [
            // 0 ms is an answer from close by; -1 a lost probe.
            { tag: "lost, zero, answered", samples: [-1, 0, 5, 12], bars: [filled, empty, empty, empty] },
            { tag: "none", samples: [], bars: [] }
        ]
    }

    function test_bars(row) {
        const record = Records.ping()
        record.icmp.samples = row.samples
        const host = makeHost()
        load(host.page, { ping: record })
        const strip = findChild(part(host.page, "icmp"), "barRow")
        const bars = []
        for (let i = 0; i < strip.children.length; ++i) {
            if (strip.children[i].objectName === "bar")
                bars.push(strip.children[i].source.toString())
        }
        compare(bars, row.bars)
    }

    // --- Route ---------------------------------------------------------------

    function hop(rtt, error, sent, recv, host) {
        return { host: host === undefined ? "hop.test" : host, ip: "10.0.0.1", rtt: rtt, minRtt: rtt, maxRtt: rtt,
                 lastRtt: rtt, sent: sent === undefined ? 10 : sent, recv: recv === undefined ? 10 : recv,
                 error: error || 0 }
    }

    function cells(card, name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(card)
        return found
    }

    function test_latencyLevels_data() {
        return [
            { tag: "no answer", rtt: 0, recv: 0, label: "Timeout", color: "#242933", opacity: 1 },
            { tag: "0 ms", rtt: 0, label: "Low", color: "#22EBA3", opacity: 0.1 },
            { tag: "1", rtt: 1, label: "Low", color: "#22EBA3", opacity: 0.1 },
            { tag: "50", rtt: 50, label: "Low", color: "#22EBA3", opacity: 0.1 },
            { tag: "51", rtt: 51, label: "Medium", color: "#EED80E", opacity: 0.1 },
            { tag: "100", rtt: 100, label: "Medium", color: "#EED80E", opacity: 0.1 },
            { tag: "101", rtt: 101, label: "High", color: "#EB8322", opacity: 0.1 },
            { tag: "10000", rtt: 10000, label: "High", color: "#EB8322", opacity: 0.1 }
        ]
    }

    function test_latencyLevels(row) {
        const host = makeHost()
        load(host.page, { mtr: { hops: [hop(row.rtt, row.recv === 0 ? 2 : 0, 10, row.recv)] } })
        const card = part(host.page, "mtrStatisticsRow")
        const text = cells(card, "latencyText")[0]
        const pill = cells(card, "latencyIndicator")[0]
        compare(text.text, row.label)
        compare(pill.color, Qt.color(row.color))
        compare(pill.opacity, row.opacity)
        compare(text.opacity, 1, "the label is not dimmed with the pill")
        compare(pill.width, text.width + 16)
    }

    function test_hopCells_data() {
        return [
            { tag: "4 sent, 3 answered", hop: hop(23, 0, 4, 3), host: "hop.test", cells: ["25.00 %", "4 B", "3 B", "23 ms", "23 ms", "23 ms", "23 ms"] },
            { tag: "all answered", hop: hop(5, 0, 3, 3), host: "hop.test", cells: ["0.00 %", "3 B", "3 B", "5 ms", "5 ms", "5 ms", "5 ms"] },
            { tag: "no reply", hop: hop(0, 2, 3, 0, ""), host: "\u2014", cells: ["100.00 %", "3 B", "0 B", "-", "-", "-", "-"] },
            { tag: "answers of 0 ms", hop: hop(0, 0, 3, 3), host: "hop.test", cells: ["0.00 %", "3 B", "3 B", "0 ms", "0 ms", "0 ms", "0 ms"] },
            { tag: "unreachable keeps its figures", hop: hop(40, 3, 5, 4, "gw.test"), host: "\u2014",
              cells: ["20.00 %", "5 B", "4 B", "40 ms", "40 ms", "40 ms", "40 ms"] },
            { tag: "waiting shows its host", hop: hop(0, 1, 1, 0, "wait.test"), host: "wait.test",
              cells: ["100.00 %", "1 B", "0 B", "-", "-", "-", "-"] },
            { tag: "nothing sent", hop: hop(0, 2, 0, 0, ""), host: "\u2014", cells: ["", "0 B", "0 B", "-", "-", "-", "-"] },
            { tag: "markup in a name", hop: hop(7, 0, 1, 1, "<b>r1</b>.test"), host: "<b>r1</b>.test",
              cells: ["0.00 %", "1 B", "1 B", "7 ms", "7 ms", "7 ms", "7 ms"] }
        ]
    }

    function test_hopCells(row) {
        const host = makeHost()
        load(host.page, { mtr: { hops: [row.hop] } })
        const card = part(host.page, "mtrStatisticsRow")
        const hostText = cells(card, "hostText")[0]
        compare(hostText.text, row.host)
        compare(hostText.textFormat, Text.PlainText)
        compare(cells(card, "figureCell").map(cell => cell.text), row.cells)
    }

    function test_mtrHeightFollowsItsContent_data() {
        return [{ tag: "factor 1", factor: 1 }, { tag: "factor 0.75", factor: 0.75 }]
    }

    function test_mtrHeightFollowsItsContent(row) {
        main.resizeAspectRatio = row.factor
        const many = []
        for (let i = 0; i < 12; ++i)
            many.push(hop(i * 10))
        const host = makeHost({ running: true })
        const card = part(host.page, "mtrStatisticsRow")
        compare(card.height, 100)
        load(host.page, { mtr: { hops: many } })
        const expected = hops => 20 * row.factor + 16 + (48 + 1 + hops * 40) + 2 * 24
        tryCompare(card, "height", expected(12))
        const content = findChild(card, "innerLoader").item
        host.page.mtrJsonData = { hops: many.slice(0, 5) }
        verify(findChild(card, "innerLoader").item === content, "the content stays")
        tryCompare(card, "height", expected(5))
        host.page.mtrJsonData = {}
        tryCompare(card, "height", expected(0))
        compare(part(host.page, "hostColumn").width, row.factor < 1 ? 160 : 244)
        compare(part(host.page, "latencyColumn").width, 135)
        fuzzyCompare(part(host.page, "figureColumn0").width,
                     (part(host.page, "mtrDataTable").width - (row.factor < 1 ? 160 : 244) - 135) / 7, 1)
        host.page.mtrJsonData = undefined
        compare(card.height, 100)
    }

    function test_longHostName() {
        const host = makeHost()
        load(host.page, { mtr: { hops: [hop(3, 0, 1, 1, "a-very-long-reverse-lookup-name-of-a-router.backbone.example.net"),
                                        hop(3, 0, 1, 1, "short.test")] } })
        const hosts = cells(part(host.page, "mtrStatisticsRow"), "hostText")
        tryVerify(() => hosts[0].truncated)
        verify(!hosts[1].truncated)
        compare(hosts.map(h => findChild(h, "hostToolTipHover").enabled), [true, false])
        mouseMove(hosts[0], 10, 10)
        const tip = findChild(hosts[0], "hostToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, Scripts.escapeText(hosts[0].text))
    }

    // --- DNS server ----------------------------------------------------------

    function test_dnsMarker_data() {
        const path = "qrc:/qt/qml/corvane/content/assets/images/diagnostics/"
        return [
            { tag: "0", perc: 0, image: path + "unresponsiveIndicator.svg" },
            { tag: "32", perc: 32, image: path + "unresponsiveIndicator.svg" },
            { tag: "33", perc: 33, image: path + "slowestIndicator.svg" },
            { tag: "50", perc: 50, image: path + "slowestIndicator.svg" },
            { tag: "65", perc: 65, image: path + "slowestIndicator.svg" },
            { tag: "66", perc: 66, image: path + "fastestIndicator.svg" },
            { tag: "100", perc: 100, image: path + "fastestIndicator.svg" }
        ]
    }

    function test_dnsMarker(row) {
        const record = Records.dns()
        record.systemDnsSpeedPerc = row.perc
        const host = makeHost()
        load(host.page, { dns: record })
        const bar = part(host.page, "speedBar")
        const marker = part(host.page, "marker")
        compare(marker.source.toString(), row.image)
        compare(marker.x, -10 + bar.width * row.perc / 100)
        compare(marker.y, -4)
        verify(marker.visible)
    }

    function test_dnsCells_data() {
        return [
            { tag: "recorded, system server first", change: r => r,
              texts: ["10.53.0.53", "Local DNS server", "1.20 ms", "Local Network"] },
            { tag: "the entry at the system's index", change: r => { r.systemDnsIndex = 4; return r },
              texts: ["9.9.9.9", "Quad9", "12.35 ms", "Switzerland (Quad9)"] },
            { tag: "unknown public server, as typed", change: r => {
                  r.servers[0].description = ""
                  r.servers[0].location = "<i>Unknown</i>"
                  r.servers[0].rtt = 8
                  return r
              }, texts: ["10.53.0.53", "", "8.00 ms", "<i>Unknown</i>"] },
            { tag: "stored empty result: blank, no marker", change: r => ({}), texts: ["", "", "", ""], noMarker: true }
        ]
    }

    function test_dnsCells(row) {
        const host = makeHost()
        load(host.page, { dns: row.change(Records.dns()) })
        const card = part(host.page, "dnsServerStatusRow")
        compare(["serverText", "descriptionText", "responseText", "locationText"].map(n => findChild(card, n).text),
                row.texts)
        compare(findChild(card, "locationText").textFormat, Text.PlainText)
        compare(part(host.page, "marker").visible, !row.noMarker)
        compare(card.height, 240)
        compare(part(host.page, "dnsStatusBar").height, 56)
    }

    // --- Components ----------------------------------------------------------

    function test_titleBarFloors_data() {
        return [
            { tag: "factor 1", factor: 1, sizes: [16, 18, 14], height: 20, pill: 24, extra: 32 },
            { tag: "factor 0.75", factor: 0.75, sizes: [14, 16, 12], height: 15, pill: 18, extra: 24 }
        ]
    }

    function test_titleBarFloors(row) {
        main.resizeAspectRatio = row.factor
        const bar = createTemporaryObject(titleBarComponent, test)
        compare([part(bar, "titleText").font.pixelSize, part(bar, "cardInfoText").font.pixelSize,
                 part(bar, "categoryText").font.pixelSize], row.sizes)
        compare(bar.implicitHeight, row.height)
        compare(part(bar, "categoryRect").height, row.pill)
        compare(part(bar, "categoryRect").width, part(bar, "categoryText").width + row.extra)
    }

    function test_titleBarElidesALongTitle() {
        const bar = createTemporaryObject(titleBarComponent, test, { cardTitle: "A title far too long for the room that the row leaves it between its glyph and its pill" })
        const title = part(bar, "titleText")
        tryVerify(() => title.truncated)
        const pill = part(bar, "categoryRect")
        fuzzyCompare(pill.x + pill.width, bar.width, 0.5, "the pill stays at the right end")
        const tip = part(bar, "cardInfoToolTip")
        verify(!tip.visible)
        mouseMove(part(bar, "cardInfoText"), 4, 4)
        tryCompare(tip, "visible", true)
        compare(part(bar, "cardInfoText").color, Qt.color("#EBECED"))
        compare([tip.title, tip.description, tip.extraInfo], ["Download", "How fast", ""])
    }

    function test_lastResultInfosFloors_data() {
        return [{ tag: "factor 1", factor: 1, icon: 20, text: 14 }, { tag: "factor 0.75", factor: 0.75, icon: 18, text: 12 }]
    }

    function test_lastResultInfosFloors(row) {
        main.resizeAspectRatio = row.factor
        const host = makeHost()
        load(host.page, { dns: Records.dns() })
        const block = part(host.page, "locationInfo")
        compare([part(block, "iconText").font.pixelSize, part(block, "titleText").font.pixelSize,
                 part(block, "valueText").font.pixelSize], [row.icon, row.text, row.text])
    }

    function test_sweep() {
        const card = createTemporaryObject(gradientComponent, test)
        const stops = card.gradient.stops
        const positions = () => [stops[0].position, stops[1].position, stops[2].position]
        const colors = () => [stops[0].color, stops[1].color, stops[2].color]
        compare(positions(), [0, 0, 0])
        compare(colors(), [Qt.color("#111317"), Qt.color("#111317"), Qt.color("#111317")])
        card.sweep = true
        compare(stops[1].color, Qt.color("#313741"))
        // Each second the three stops move together: the leading one runs
        // twice the card ahead of where the trailing one started.
        tryVerify(() => stops[2].position > 0.5 && stops[2].position < 2, 2000)
        const at = positions()
        verify(Math.abs((at[0] + 0.5) / 1.5 - (at[2] / 2)) < 0.05, "in step: " + at)
        card.sweep = false
        compare(positions(), [0, 0, 0], "at rest at once")
        compare(colors(), [Qt.color("#111317"), Qt.color("#111317"), Qt.color("#111317")])
        wait(50)
        compare(positions(), [0, 0, 0], "and it stays there")
        card.sweep = true
        verify(stops[2].position < 0.2, "a new sweep starts at the left")
    }

    // A card's sweep runs only while that card is shown and waits for data:
    // a hidden card that sweeps keeps the whole window drawing.
    function test_onlyShownCardsSweep_data() {
        return [
            { tag: "stored run without MTR and speed test", running: false,
              records: { dns: Records.dns(), ping: Records.ping() } },
            { tag: "stored run, DNS only", running: false, records: { dns: Records.dns() } },
            { tag: "nothing stored", running: false, records: {} },
            { tag: "run going on", running: true, records: { dns: Records.dns() } },
            { tag: "run going on, page hidden", running: true, records: {}, hidden: true }
        ]
    }

    function test_onlyShownCardsSweep(row) {
        const host = makeHost({ running: row.running, visible: !row.hidden })
        load(host.page, row.records)
        const names = ["lastResult", "activityPerformance", "bufferBloatGrade", "download", "upload", "udp", "tcp",
                       "icmp", "mtrStatisticsRow", "dnsServerStatusRow"]
        const atRest = card => {
            const stops = card.gradient.stops
            return stops[0].position === 0 && stops[1].position === 0.5 && stops[2].position === 1
        }
        let sweeping = 0
        for (const name of names) {
            const card = part(host.page, name)
            const expected = card.visible && card.gradient.enabled
            compare(card.gradient.sweeping, expected, name)
            if (expected)
                ++sweeping
        }
        // The stops themselves: a sweep that runs moves them off their
        // resting places at once.
        wait(100)
        for (const name of names) {
            const card = part(host.page, name)
            if (!card.visible && card.gradient.enabled)
                verify(atRest(card), name + " hidden, at rest")
            else if (card.gradient.sweeping)
                verify(!atRest(card), name + " shown, sweeping")
        }
        compare(sweeping > 0, !row.hidden && (row.running || Object.keys(row.records).length === 0),
                "a card sweeps only while a run waits for data or nothing is stored")
        if (row.hidden) {
            host.visible = true
            verify(part(host.page, "mtrStatisticsRow").gradient.sweeping, "shown, the waiting cards sweep")
        }
    }

    function test_chartPoints_data() {
        return [
            { tag: "empty", values: [], points: [] },
            { tag: "one point: nothing", values: [42], points: [] },
            { tag: "flat", values: [5, 5, 5], points: [[0, 50], [100, 50], [200, 50]] },
            { tag: "two points", values: [3, 9], points: [[0, 100], [200, 0]] },
            { tag: "shape only", values: [-10, 0, 10], points: [[0, 100], [100, 50], [200, 0]] }
        ]
    }

    function test_chartPoints(row) {
        const chart = createTemporaryObject(chartComponent, test)
        compare(chart.chartPoints(row.values, chart.width, chart.height).map(p => [p.x, p.y]), row.points)
    }
}
