#pragma once
// The connection scanner behind the scanner pages: runs the chosen tests one
// after another in a fixed order (DNS, ping, speed test, MTR), tells QML
// which test runs and what each produced, builds one report of the run and
// keeps the last 20 reports in the settings store.
//
// Given to QML by name at the root context. Threads: GUI thread.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace corvane {

struct Account;
class DiagnosticTest;
class DiskStorage;

class ScannerController : public QObject {
    Q_OBJECT
    Q_PROPERTY(Test currentTest READ currentTest NOTIFY currentTestChanged)
    Q_PROPERTY(int speedtestState READ speedtestState NOTIFY speedtestStateChanged)
public:
    enum class Test { NoTest = 0, Dns = 1, Ping = 2, Speedtest = 3, Mtr = 4 };
    Q_ENUM(Test)

    static constexpr int kHistoryLength = 20;

    // Where the scanner reads and writes, asked at each use: the settings
    // store and the signed-in account (empty while nobody is).
    struct Context {
        std::function<DiskStorage*()> storage;
        std::function<std::shared_ptr<Account>()> account;
    };

    // Makes the test of a kind for one run, as a child of `parent`. The
    // default makes the real tests with the build's host names.
    using TestFactory = std::function<DiagnosticTest*(Test kind, QObject* parent)>;
    static DiagnosticTest* makeTest(Test kind, QObject* parent);

    explicit ScannerController(Context context, QObject* parent = nullptr, TestFactory factory = makeTest);
    ~ScannerController() override;

    Test currentTest() const { return currentTest_; }
    int speedtestState() const { return speedtestState_; }

    Q_INVOKABLE QJsonArray getHistory() const;
    Q_INVOKABLE bool start(bool dns, bool ping, bool speedtest, bool mtr);
    Q_INVOKABLE void stop();

    // "dns", "ping", "speedtest", "mtr"; "no-test" for NoTest, "" otherwise.
    static QString testName(Test test);

    // Registers the metatype "ScannerController::Test".
    static void registerMetaTypes();

signals:
    void currentTestChanged(corvane::ScannerController::Test value);
    void speedtestStateChanged(int value);
    void testDone(corvane::ScannerController::Test test, QJsonObject result);
    void errorOccurred(corvane::ScannerController::Test test, QString error);
    void finished(QJsonObject report);

private:
    using Clock = std::chrono::steady_clock;

    struct TestEntry {
        Test kind = Test::NoTest;
        DiagnosticTest* test = nullptr;
    };

    void addTest(Test kind, DiagnosticTest* test);
    void runNext();
    void recordTestResult(const QJsonObject& result);
    void reset();
    void saveToHistory(const QJsonObject& report);
    void onError(Test test, const QString& error);

    Context context_;
    TestFactory factory_;
    Test currentTest_ = Test::NoTest;
    int speedtestState_ = 0;
    QList<TestEntry> tests;
    int currentIndex = 0;
    QJsonArray results;
    QString errorText;
    Clock::time_point scanStart;
    Clock::time_point testStart;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::ScannerController::Test)
