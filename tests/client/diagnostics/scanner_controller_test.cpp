// The scanner controller over scripted tests (and one real speed test
// against the stand-in): runs and their order, what QML receives and in
// which order, the report and the stored history.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/app/account.h"
#include "client/core/disk_storage.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "tests/client/diagnostics/diagnostics_doubles.h"
#include "tests/client/diagnostics/standin_endpoints.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"
#include "tests/netns/netns_harness.h"
#include "tests/standins/speedtest/speedtest_server.h"

namespace corvane {
namespace {

using Kind = ScannerController::Test;
using namespace std::chrono_literals;

// A result whose JSON is whatever object the test stored, so a report entry can be compared
// without running a real diagnostic.
struct Json final : DiagnosticTest::Result {
    QJsonObject value;
    QJsonObject toJson() const override { return value; }
};

// A test that does what the scanner test script says once started: finish
// with a result, fail with a text, or keep running.
class ScriptedTest final : public DiagnosticTest {
public:
    enum class Plan { finish, fail, run };

    ScriptedTest(Kind kind, Plan plan, QObject* parent) : DiagnosticTest(parent), kind(kind), plan(plan) {
        // The object is never empty, which lets the testDone recorder tell a delivered result from
        // a missing one, and the number shows which test's result landed in which entry.
        record.value = {{QStringLiteral("kind"), static_cast<int>(kind)}};
    }

    Result* result() override { return &record; }
    // Emits in the caller's own call, with no event loop between, so a test can end a scripted
    // test at an exact moment, even after the controller has dropped it.
    void finishNow() { emit finished(&record); }

    Kind kind;
    Plan plan;
    QString failure = QStringLiteral("it broke");

protected:
    void onStart() override {
        if (plan == Plan::run) {
            // No timer is set, so this test stays running until finishNow() is called or it is
            // deleted.
            return;
        }
        // The outcome comes from the event loop, never from inside onStart(). With this as the
        // context object, deleting the test first cancels the pending call.
        QTimer::singleShot(0, this, [this] {
            if (plan == Plan::finish) {
                finishNow();
            } else {
                emit errorOccurred(failure);
            }
        });
    }

private:
    Json record;
};

class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = routes_test::LogLines::install();
        QString why;
        // A fatal failure in SetUp() keeps the test body from running on a storage that did not
        // open.
        ASSERT_TRUE(storage.open(QDir(dir.path()), why)) << why.toStdString();
    }

    std::unique_ptr<ScannerController> make() {
        // The controller gets functions, not values: a test can set account after make() and the
        // next run still sees it.
        ScannerController::Context context{[this] { return &storage; }, [this] { return account; }};
        auto scanner = std::make_unique<ScannerController>(context, nullptr, [this](Kind kind, QObject* parent) {
            // A kind without a plan finishes with a result. The plan is looked up when the
            // controller asks for the test, so it must be set before the start() that is meant to
            // use it.
            auto* test = new ScriptedTest(kind, plans.count(kind) ? plans[kind] : ScriptedTest::Plan::finish, parent);
            made.push_back(test);
            return static_cast<DiagnosticTest*>(test);
        });
        // The handlers write into one list, so comparing events checks the order across different
        // signals as well as the number of each.
        QObject::connect(scanner.get(), &ScannerController::currentTestChanged,
                         [this](Kind t) { events.push_back("current " + ScannerController::testName(t).toStdString()); });
        QObject::connect(scanner.get(), &ScannerController::testDone, [this](Kind t, const QJsonObject& entry) {
            // A test that failed is also announced as done, but with an empty result object; the
            // suffix keeps the two cases apart.
            events.push_back("done " + ScannerController::testName(t).toStdString() +
                             (entry.value("result").toObject().isEmpty() ? " empty" : " result"));
        });
        QObject::connect(scanner.get(), &ScannerController::finished, [this](const QJsonObject& report) {
            events.push_back("finished");
            // runEnds() watches the length of this list to see that a run is over.
            reports.push_back(report);
        });
        QObject::connect(scanner.get(), &ScannerController::errorOccurred, [this](Kind t, const QString& e) {
            events.push_back("error " + ScannerController::testName(t).toStdString() + " " + e.toStdString());
        });
        return scanner;
    }

    bool runEnds(std::chrono::milliseconds limit = 5s) {
        // Counts from the moment of the call, so an earlier run's report does not end the wait. A
        // report that was already delivered, as stop() does, would leave this waiting until the
        // limit; such tests look at reports directly.
        const std::size_t before = reports.size();
        return corvane_test::run_until([&] { return reports.size() > before; }, limit);
    }

    // Declared before storage and so destroyed after it: the database is closed before its
    // directory is removed.
    QTemporaryDir dir;
    DiskStorage storage;
    std::shared_ptr<Account> account;
    std::shared_ptr<routes_test::LogLines> log;
    std::map<Kind, ScriptedTest::Plan> plans;
    // In the order the controller asked for them. The pointers turn null when a test is deleted,
    // so a test can check both that it still lives and that it has gone.
    std::vector<QPointer<ScriptedTest>> made;
    std::vector<std::string> events;
    std::vector<QJsonObject> reports;
};

TEST_F(ScannerTest, RefusedStartsAndIdleStop) {
    auto scanner = make();
    EXPECT_FALSE(scanner->start(false, false, false, false));
    EXPECT_EQ(log->count("0 [Scanner] No tests specified"), 1u);
    scanner->stop();
    // Neither a refused start nor a stop without a run emits any of the recorded signals, so no
    // empty report appears.
    EXPECT_TRUE(events.empty());
    // A test that does not end keeps the controller busy, so the second start() below is certain
    // to meet a run in progress.
    plans[Kind::Dns] = ScriptedTest::Plan::run;
    ASSERT_TRUE(scanner->start(true, false, false, false));
    EXPECT_FALSE(scanner->start(false, true, false, false));
    EXPECT_EQ(log->count("0 [Scanner] Already running"), 1u);
    EXPECT_EQ(scanner->currentTest(), Kind::Dns);
    ASSERT_EQ(made.size(), 1u);
    // No event loop has run since start(), so the first test is started within that call.
    EXPECT_TRUE(made[0]->isStarted());
}

TEST_F(ScannerTest, RunsTheChosenTestsInTheFixedOrder) {
    auto scanner = make();
    ASSERT_TRUE(scanner->start(true, true, true, true));
    ASSERT_TRUE(runEnds());
    // The current test goes back to none before finished is emitted, so a handler of finished
    // already sees an idle scanner.
    EXPECT_EQ(events, (std::vector<std::string>{"current dns", "done dns result", "current ping", "done ping result",
                                                "current speedtest", "done speedtest result", "current mtr",
                                                "done mtr result", "current no-test", "finished"}));
    const QJsonObject report = reports.back();
    // QJsonObject gives its keys sorted, so this is an exact check: an additional key fails it as
    // well as a missing one.
    EXPECT_EQ(report.keys(), (QStringList{"city", "country", "duration", "error", "ip", "isp", "tests", "timestamp"}));
    const QJsonArray tests = report.value("tests").toArray();
    ASSERT_EQ(tests.size(), 4);
    const char* names[] = {"dns", "ping", "speedtest", "mtr"};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject entry = tests[i].toObject();
        EXPECT_EQ(entry.keys(), (QStringList{"duration", "result", "test"}));
        EXPECT_EQ(entry.value("test").toString(), QString::fromLatin1(names[i]));
        // The four kinds have the values 1 to 4 in running order: the entry at index 2 is the
        // speed test and carries 3.
        EXPECT_EQ(entry.value("result").toObject().value("kind").toInt(), i + 1);
        EXPECT_TRUE(entry.value("duration").isDouble());
    }
    // A missing key would read as an empty string too; the key check above rules that out.
    EXPECT_EQ(report.value("error").toString(), QString());
    // The timestamp is in whole seconds, and five of them are allowed for a slow machine.
    EXPECT_NEAR(report.value("timestamp").toDouble(), QDateTime::currentSecsSinceEpoch(), 5);
    EXPECT_EQ(scanner->getHistory().size(), 1);
    EXPECT_EQ(scanner->currentTest(), Kind::NoTest);
}

TEST_F(ScannerTest, AFailingTestEndsTheRunAndItsErrorComesLast) {
    plans[Kind::Ping] = ScriptedTest::Plan::fail;
    auto scanner = make();
    // Ping and route are chosen, so the failure comes with a test still waiting behind it.
    ASSERT_TRUE(scanner->start(false, true, false, true));
    ASSERT_TRUE(runEnds());
    // The wait above ends with the report, while the error is emitted after it. The extra time
    // lets the error arrive, and would also show a route test that was started by mistake.
    corvane_test::run_for(50ms);
    EXPECT_EQ(events, (std::vector<std::string>{"current ping", "done ping empty", "current no-test", "finished",
                                                "error ping it broke"}));
    const QJsonObject report = reports.back();
    EXPECT_EQ(report.value("error").toString(), QStringLiteral("it broke"));
    // The failed test keeps its entry in the report; the route test behind it gets none.
    EXPECT_EQ(report.value("tests").toArray().size(), 1);
    ASSERT_EQ(made.size(), 2u);  // the route test was made but never started
    // The next run's report does not inherit the text.
    plans.clear();
    ASSERT_TRUE(scanner->start(true, false, false, false));
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(reports.back().value("error").toString(), QString());
}

TEST_F(ScannerTest, StopReportsWhatFinishedAndDiscardsTheRunningTest) {
    plans[Kind::Ping] = ScriptedTest::Plan::run;
    auto scanner = make();
    ASSERT_TRUE(scanner->start(true, true, false, true));
    ASSERT_TRUE(corvane_test::run_until([&] { return scanner->currentTest() == Kind::Ping; }));
    // The tests are made up front in running order: DNS is at 0, ping at 1 and the route test at
    // 2.
    QPointer<ScriptedTest> running = made[1];
    scanner->stop();
    // Checked without running the event loop: stop() delivers the report before it returns.
    ASSERT_EQ(reports.size(), 1u);
    // DNS alone. Unlike a failed test, a stopped one leaves no entry.
    EXPECT_EQ(reports[0].value("tests").toArray().size(), 1);
    // A stopped run goes into the history like a completed one.
    EXPECT_EQ(scanner->getHistory().size(), 1);
    // A new run starts before the discarded test is gone; the old test's
    // late end must not count in it.
    plans[Kind::Dns] = ScriptedTest::Plan::run;
    ASSERT_TRUE(scanner->start(true, false, false, false));
    // The stopped test is deleted through the event loop, which has not run since, so it is still
    // there to emit.
    ASSERT_FALSE(running.isNull());
    running->finishNow();
    // Had the old signal counted, the new run would have moved on from its DNS test, which is
    // planned never to end.
    EXPECT_EQ(scanner->currentTest(), Kind::Dns);
    EXPECT_EQ(std::count(events.begin(), events.end(), "done ping result"), 0);
    // Delivers the pending deletions for all objects and no other events, so the new run does not
    // advance meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(running.isNull());  // deleted after the run
    scanner->stop();
    ASSERT_EQ(reports.size(), 2u);
    // Stopped before its one test ended: there is still a report, with an empty list.
    EXPECT_TRUE(reports[1].value("tests").toArray().isEmpty());
}

TEST_F(ScannerTest, HistoryKeepsTheLastTwenty) {
    QJsonArray history;
    // Fills the history to its limit with entries that can be told apart by their timestamps, 1
    // for the oldest.
    for (int i = 1; i <= 20; ++i) {
        history.append(QJsonObject{{"timestamp", i}});
    }
    storage.diagnostic_scanner_result.set_value(QJsonDocument(history).toJson(QJsonDocument::Compact));
    auto scanner = make();
    ASSERT_TRUE(scanner->start(true, false, false, false));
    ASSERT_TRUE(runEnds());
    const QJsonArray after = scanner->getHistory();
    ASSERT_EQ(after.size(), 20);
    // The new report makes 21 entries, so the one with timestamp 1 is dropped and 2 becomes the
    // oldest. New reports go at the end.
    EXPECT_EQ(after.first().toObject().value("timestamp").toInt(), 2);
    EXPECT_EQ(after.last().toObject(), reports.back());
}

TEST_F(ScannerTest, UnreadableHistoryIsEmpty) {
    auto scanner = make();
    EXPECT_TRUE(scanner->getHistory().isEmpty());
    // A value that was never written counts as an empty history and is not reported as invalid.
    EXPECT_EQ(log->count("Invalid history data"), 0u);
    // The first text is valid JSON but an object instead of an array, the second does not parse.
    // Each read logs one line, which makes two below.
    for (const char* text : {"{\"a\":1}", "not json at all"}) {
        storage.diagnostic_scanner_result.set_value(QByteArray(text));
        EXPECT_TRUE(scanner->getHistory().isEmpty());
    }
    EXPECT_EQ(log->count("1 [Scanner] Invalid history data"), 2u);
    ASSERT_TRUE(scanner->start(true, false, false, false));
    ASSERT_TRUE(runEnds());
    // The unreadable text does not block storing: the new report replaces it and is the single
    // entry.
    EXPECT_EQ(scanner->getHistory().size(), 1);
}

TEST_F(ScannerTest, AccountOrPlaceholders) {
    auto scanner = make();
    ASSERT_TRUE(scanner->start(true, false, false, false));
    ASSERT_TRUE(runEnds());
    // The account function returns null here, and the report is filled with fixed texts.
    EXPECT_EQ(reports.back().value("isp").toString(), QStringLiteral("Test ISP"));
    EXPECT_EQ(reports.back().value("ip").toString(), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(reports.back().value("city").toString(), QStringLiteral("Test city"));
    EXPECT_EQ(reports.back().value("country").toString(), QStringLiteral("Test country"));
    account = std::make_shared<Account>();
    account->isp = QStringLiteral("Fibra");
    account->ip_address = QStringLiteral("198.51.100.4");
    account->city = QStringLiteral("Porto");
    account->country_name = QStringLiteral("Portugal");
    // Differs from the country name on purpose: the report must carry the name, not the code.
    account->country_code = QStringLiteral("PT");
    // The same scanner is used again, which shows that the account is asked for anew in each run.
    ASSERT_TRUE(scanner->start(true, false, false, false));
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(reports.back().value("isp").toString(), QStringLiteral("Fibra"));
    EXPECT_EQ(reports.back().value("ip").toString(), QStringLiteral("198.51.100.4"));
    EXPECT_EQ(reports.back().value("city").toString(), QStringLiteral("Porto"));
    EXPECT_EQ(reports.back().value("country").toString(), QStringLiteral("Portugal"));
}

TEST_F(ScannerTest, TheStoredHistoryIsCompactJsonText) {
    if (!corvane_test::have_tool("sqlite3")) {
        GTEST_SKIP() << "sqlite3 is not installed";
    }
    auto scanner = make();
    ASSERT_TRUE(scanner->start(true, false, false, false));
    ASSERT_TRUE(runEnds());
    // A separate process reads the database while the storage is still open, so the report must
    // have reached the file and not just this object's memory.
    const std::string text = corvane_test::run_output(
        {"sqlite3", dir.filePath("storage.db").toStdString(),
         "SELECT value FROM internet_diagnostic__text WHERE name='scanner_result'"});
    // The tool ends its output with a line break that is not part of the value. Without trimming,
    // both checks below would fail.
    const QByteArray stored = QByteArray::fromStdString(text).trimmed();
    EXPECT_EQ(stored, QJsonDocument(scanner->getHistory()).toJson(QJsonDocument::Compact));
    EXPECT_FALSE(stored.contains('\n'));
}

TEST_F(ScannerTest, FollowsTheSpeedTestsPhases) {
    speedtest_standin::Options options;
    speedtest_standin::SpeedtestServer server(options);
    server.update([&](speedtest_standin::Options& o) { o.lists[0] = {server.server("1", "127.0.0.1")}; });
    server.set_latency_delay("127.0.0.1:" + std::to_string(server.port()), 3ms);
    auto lookup = std::make_shared<diagnostics_test::ScriptedLookup>();
    lookup->answer(QStringLiteral("127.0.0.1"), {QHostAddress::LocalHost});
    // Each timed window ends once it has what its figures need, however
    // long that takes on a busy machine: the baseline at once, a pre-test
    // once bytes came, a test once a sample of them was taken. The figures'
    // clock moves a millisecond at each reading, so that a window ended
    // right after its first bytes still has a length.
    using State = Speedtest::State;
    // Cleared when the controller deletes the test, so the polling loop below cannot reach a dead
    // object.
    QPointer<Speedtest> speed;
    // The open window's phase and the function that ends it. The speed test fills it at the start
    // of a window, the loop below empties it.
    std::optional<std::pair<State, std::function<void()>>> window;
    auto windowDone = [&] {
        // Requires an open window and a living speed test; the loop checks both before it calls
        // this.
        switch (window->first) {
        case State::DownloadPreTest:
        case State::UploadPreTest:
            return speed->windowBytes() > 0;
        case State::DownloadTest:
        case State::UploadTest: {
            // Kept in a local so that begin() and end() belong to the same list.
            const QList<float> samples = speed->windowSamples();
            return std::any_of(samples.begin(), samples.end(), [](float sample) { return sample > 0; });
        }
        default:
            return true;
        }
    };
    ScannerController::Context context{[this] { return &storage; }, [this] { return account; }};
    // The kind can be ignored, because the run below asks for the speed test alone.
    ScannerController scanner(context, nullptr, [&](Kind, QObject* parent) {
        auto* test = new Speedtest(1, 1, true, parent);
        test->setEndpoints(diagnostics_test::standinEndpoints(QString::fromStdString(server.base_url())));
        test->setWindowEnd([&](State phase, std::function<void()> end) { window.emplace(phase, std::move(end)); });
        // The lambda keeps its own time point: ten readings are 10 ms apart from first to last,
        // however long they really took.
        test->setClock([now = std::chrono::steady_clock::now()]() mutable { return now += 1ms; });
        test->setHostLookup(lookup);
        speed = test;
        return static_cast<DiagnosticTest*>(test);
    });
    std::vector<int> phases;
    QObject::connect(&scanner, &ScannerController::speedtestStateChanged, [&](int s) { phases.push_back(s); });
    QJsonObject report;
    QObject::connect(&scanner, &ScannerController::finished, [&](const QJsonObject& r) { report = r; });
    ASSERT_TRUE(scanner.start(false, false, true, false));
    // The limit only bounds a hung run.
    ASSERT_TRUE(corvane_test::run_until(
        [&] {
            if (window && speed && windowDone()) {
                auto end = std::move(window->second);
                // Emptied before end() is called, because end() may open the next window and store
                // it here. Clearing afterwards would lose that one and the run would hang.
                window.reset();
                end();
            }
            // The object stays empty until finished delivers a report, and a report has its keys
            // even when a test failed.
            return !report.isEmpty();
        },
        120s));
    // Each state is announced once and in rising order; a skipped or repeated one changes the
    // list.
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The last state stays readable after the run and is not set back.
    EXPECT_EQ(scanner.speedtestState(), 9);
    const QJsonObject result = report.value("tests").toArray()[0].toObject().value("result").toObject();
    EXPECT_TRUE(result.contains("bufferbloat"));
    EXPECT_GT(result.value("downloadSpeed").toDouble(), 0.0);
}

}  // namespace
}  // namespace corvane
