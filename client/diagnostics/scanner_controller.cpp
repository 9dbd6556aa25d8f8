/*
 * Runs the chosen diagnostics one after another and gathers their results into one report. start()
 * creates the tests as a queue, and each test's finished signal records its result and starts the
 * next. The end of the queue, a failure or a call from outside all lead to stop(), which builds
 * the report, resets the run, saves the report to the history and then announces it. currentTest_
 * doubles as the running flag: any value but NoTest means a run is in progress.
 */
#include "client/diagnostics/scanner_controller.h"

#include <QDateTime>
#include <QJsonDocument>

#include "client/app/account.h"
#include "client/core/disk_storage.h"
#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/ping_test.h"
#include "client/diagnostics/speedtest.h"
#include "client/log/log.h"

namespace corvane {

namespace {

constexpr int kTestDurationMs = 5000;

}  // namespace

// The parent owns the new test. NoTest yields null, which start() skips.
DiagnosticTest* ScannerController::makeTest(Test kind, QObject* parent) {
    const QString domain = QStringLiteral(CORVANE_SCANNER_DNS_TEST_DOMAIN);
    const QString host = QStringLiteral(CORVANE_SCANNER_TEST_HOST);
    switch (kind) {
    case Test::Dns:
        return new DnsTest(domain, kTestDurationMs, parent);
    case Test::Ping:
        return new PingTest(host, kTestDurationMs, parent);
    case Test::Speedtest:
        return new Speedtest(10, 10, true, parent);
    case Test::Mtr:
        return new Mtr(host, kTestDurationMs, parent);
    case Test::NoTest:
        break;
    }
    return nullptr;
}

// Registers the enums under their scoped names, by which string-based connections and QML look
// them up. Repeating it is harmless, so the constructor can call it too.
void ScannerController::registerMetaTypes() {
    qRegisterMetaType<ScannerController::Test>("ScannerController::Test");
    qRegisterMetaType<Speedtest::State>("Speedtest::State");
}

ScannerController::ScannerController(Context context, QObject* parent, TestFactory factory)
    : QObject(parent), context_(std::move(context)), factory_(std::move(factory)) {
    registerMetaTypes();
    // The scanner listens to its own signal, so emitting errorOccurred during a run also ends that
    // run.
    connect(this, &ScannerController::errorOccurred, this, &ScannerController::onError);
}

ScannerController::~ScannerController() = default;

QString ScannerController::testName(Test test) {
    switch (test) {
    case Test::NoTest: return QStringLiteral("no-test");
    case Test::Dns: return QStringLiteral("dns");
    case Test::Ping: return QStringLiteral("ping");
    case Test::Speedtest: return QStringLiteral("speedtest");
    case Test::Mtr: return QStringLiteral("mtr");
    }
    // Reached only by a value outside the enumeration. The names above are written into the saved
    // reports, so changing one makes new entries differ from stored ones.
    return {};
}

// The tests run in the fixed order DNS, ping, speed test, route. Returns false without starting
// anything if none is chosen, a run is in progress or the factory made no test.
bool ScannerController::start(bool dns, bool ping, bool speedtest, bool mtr) {
    if (!dns && !ping && !speedtest && !mtr) {
        Log::error("[Scanner] No tests specified");
        return false;
    }
    if (currentTest_ != Test::NoTest) {
        Log::error("[Scanner] Already running");
        return false;
    }
    Log::debug("[Scanner] Start");
    scanStart = testStart = Clock::now();
    errorText.clear();
    const std::pair<bool, Test> chosen[] = {
        {dns, Test::Dns}, {ping, Test::Ping}, {speedtest, Test::Speedtest}, {mtr, Test::Mtr}};
    for (const auto& [wanted, kind] : chosen) {
        if (!wanted) {
            continue;
        }
        DiagnosticTest* test = factory_(kind, this);
        if (test == nullptr) {
            continue;
        }
        if (auto* speed = qobject_cast<Speedtest*>(test)) {
            connect(speed, &Speedtest::stateChanged, this, [this, speed] {
                const int value = static_cast<int>(speed->state());
                // The last value is remembered across runs, so a signal that repeats the same
                // state isn't passed on.
                if (value != speedtestState_) {
                    speedtestState_ = value;
                    emit speedtestStateChanged(value);
                }
            });
        }
        addTest(kind, test);
    }
    if (tests.isEmpty()) {
        return false;
    }
    runNext();
    return true;
}

void ScannerController::addTest(Test kind, DiagnosticTest* test) {
    // After the test's own handlers. A test that fails finishes without a
    // result inside its error handling, before the error signal reaches
    // anyone else: its text is at hand here already, so the report carries
    // it, and the scanner's own errorOccurred follows the report.
    connect(test, &DiagnosticTest::finished, this, [this, kind, test](DiagnosticTest::Result* result) {
        if (result != nullptr) {
            recordTestResult(result->toJson());
            runNext();
            return;
        }
        const QString error = test->errorText();
        if (!error.isEmpty()) {
            errorText = error;
        }
        // The failed test still gets an entry, with an empty result, and it must be added before
        // stop() copies the results into the report.
        recordTestResult(QJsonObject());
        // Comes before the signal below: with currentTest_ back at NoTest, onError() ignores the
        // error and no second report is made.
        stop();
        if (!error.isEmpty()) {
            emit errorOccurred(kind, error);
        }
    });
    tests.append({kind, test});
}

void ScannerController::runNext() {
    // currentIndex was already advanced by recordTestResult(), so moving past the last entry means
    // all tests are done.
    if (currentIndex >= tests.size()) {
        stop();
        return;
    }
    const TestEntry& entry = tests[currentIndex];
    if (entry.kind != currentTest_) {
        currentTest_ = entry.kind;
        emit currentTestChanged(currentTest_);
    }
    entry.test->start();
}

// Relies on currentTest_ still naming the finished test, so it must run before runNext() or
// stop(). Durations are measured from one result to the next: results at 5000 and 10200 ms after
// the start give 5000 and 5200.
void ScannerController::recordTestResult(const QJsonObject& result) {
    const auto now = Clock::now();
    const QJsonObject entry{
        {QStringLiteral("test"), testName(currentTest_)},
        {QStringLiteral("result"), result},
        {QStringLiteral("duration"),
         static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(now - testStart).count())},
    };
    emit testDone(currentTest_, entry);
    results.append(entry);
    testStart = now;
    ++currentIndex;
}

void ScannerController::stop() {
    // Makes a second call harmless, so a run yields one report even if several paths try to end
    // it.
    if (currentTest_ == Test::NoTest) {
        return;
    }
    const std::shared_ptr<Account> account = context_.account ? context_.account() : nullptr;
    Log::debug("[Scanner] Stopped");
    const auto now = Clock::now();
    const QJsonObject report{
        {QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch()},
        {QStringLiteral("duration"),
         static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(now - scanStart).count())},
        {QStringLiteral("isp"), account ? account->isp : QStringLiteral("Test ISP")},
        {QStringLiteral("ip"), account ? account->ip_address : QStringLiteral("1.2.3.4")},
        {QStringLiteral("city"), account ? account->city : QStringLiteral("Test city")},
        {QStringLiteral("country"), account ? account->country_name : QStringLiteral("Test country")},
        {QStringLiteral("tests"), results},
        {QStringLiteral("error"), errorText},
    };
    // The report had to be built first, because this clears the results and the error text. Since
    // it also ends the run before finished is emitted, a receiver that calls stop() gets an
    // immediate return.
    reset();
    saveToHistory(report);
    emit finished(report);
}

void ScannerController::reset() {
    for (const TestEntry& entry : std::exchange(tests, {})) {
        // A discarded test may still signal before its deletion; none of it
        // may reach this run's figures or a later run.
        disconnect(entry.test, nullptr, this, nullptr);
        // This can run inside the test's own finished signal, where deleting the sender directly
        // would destroy it while it is still emitting.
        entry.test->deleteLater();
    }
    errorText.clear();
    results = QJsonArray();
    if (currentTest_ != Test::NoTest) {
        currentTest_ = Test::NoTest;
        emit currentTestChanged(Test::NoTest);
    }
    currentIndex = 0;
}

void ScannerController::onError(Test, const QString& error) {
    // An error after the run ended belongs to no report.
    if (currentTest_ == Test::NoTest) {
        return;
    }
    // Set before stop(), which copies the text into the report and then clears it.
    errorText = error;
    stop();
}

// The history is stored as the text of a JSON array, oldest report first. No storage, no text and
// text that isn't an array all give an empty history, so the next save replaces unreadable data
// with a fresh list.
QJsonArray ScannerController::getHistory() const {
    DiskStorage* storage = context_.storage ? context_.storage() : nullptr;
    if (storage == nullptr) {
        return {};
    }
    const QString text = storage->diagnostic_scanner_result.value().toString();
    if (text.isEmpty()) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        Log::warning("[Scanner] Invalid history data");
        return {};
    }
    return document.array();
}

void ScannerController::saveToHistory(const QJsonObject& report) {
    DiskStorage* storage = context_.storage ? context_.storage() : nullptr;
    if (storage == nullptr) {
        return;
    }
    QJsonArray history = getHistory();
    // Dropping the oldest report before appending keeps a full history at the same length.
    if (history.size() >= kHistoryLength) {
        history.removeFirst();
    }
    history.append(report);
    storage->diagnostic_scanner_result.set_value(QJsonDocument(history).toJson(QJsonDocument::Compact));
}

}  // namespace corvane
