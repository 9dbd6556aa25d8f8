// Alerts: arrival from the core I/O thread before and after the main screen
// is shown, their order and the time filter, the read time handed back to
// the core library, and the scripts (a table): contents, titles, errors with
// their line, an endless loop cut by the watchdog, no engine extensions.

#include <QSignalSpy>
#include <QTest>

#include <thread>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/services/alerts_receiver.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

// The timestamps passed to record_mark, in call order. It is a global because record_mark is
// installed as a plain function pointer and can carry no state of its own.
std::vector<std::int64_t> g_marked;

int record_mark(std::int64_t timestamp) {
    g_marked.push_back(timestamp);
    return 0;
}

// Returns once the call on the other thread has ended, so successive calls arrive in the order
// written. The alert itself may still be undelivered then, which is why the tests wait for its
// effect.
void arrive(std::int64_t timestamp, const std::string& script) {
    // As the core library calls it: on its own thread, bytes without a NUL.
    std::thread([timestamp, script] { AlertsReceiver::on_alert_received(timestamp, script.data(), script.size()); })
        .join();
}

}  // namespace

class AlertsTest : public QObject {
    Q_OBJECT
public:
    explicit AlertsTest(std::shared_ptr<LogRecorder> log) : log_(std::move(log)) {}

private slots:
    // Runs once, before the tests. The mark function and the time limit are static settings, so
    // they also hold for the receivers that the tests build themselves. The account's id, country,
    // email and city are the values expected by the row that reads the user.
    void initTestCase() {
        AlertsReceiver::set_mark_as_read(&record_mark);
        // An endless row runs its script twice, in evaluate_alert and in process_alert, so it
        // takes about 600 ms with this limit.
        AlertsReceiver::set_script_time_limit(std::chrono::milliseconds(300));
        auto account = std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}, QStringLiteral("BR")});
        account->email = QStringLiteral("ana@example.invalid");
        account->city = QStringLiteral("Recife");
        app()->setAccount(account);
    }

    // Runs before each test and each data row, so the log counts below cover one row alone.
    void init() { log_->clear(); }

    void alertsWaitForTheMainScreenAndComeInTimeOrder() {
        auto* receiver = qobject_cast<AlertsReceiver*>(app()->alertsReceiver());
        QVERIFY(receiver != nullptr);
        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        arrive(100, "alert.content = 'first'");
        arrive(200, "alert.content = 'second'; alert.title = 'T'");
        // Lets the event loop run, so that zero toasts means held back and not merely undelivered.
        QTest::qWait(50);
        QCOMPARE(toasts.size(), 0);  // held back

        g_marked.clear();
        emit app()->mainScreenShown();
        QCOMPARE(g_marked, std::vector<std::int64_t>{0});  // taken before the waiting ones ran
        // Checked without a wait: the held scripts run inside the emission of mainScreenShown. The
        // toast's arguments are title, content and kind, and the title is empty when the script
        // sets none.
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("first"));
        QCOMPARE(toasts.at(0).at(0).toString(), QString());
        QCOMPARE(toasts.at(0).at(2).toString(), QStringLiteral("info"));
        QCOMPARE(toasts.at(1).at(0).toString(), QStringLiteral("T"));

        // Shown now: an alert is processed as it comes; an older one is not.
        arrive(300, "alert.content = 'third'");
        QTRY_COMPARE(toasts.size(), 3);
        // 250 arrives last but is older than 300, the last alert processed. The log line shows
        // that it was handled; only after that does the unchanged toast count prove anything.
        arrive(250, "alert.content = 'late'");
        QTRY_VERIFY(log_->count("4 Ignore alert due to timestamp: (") == 1);
        QCOMPARE(toasts.size(), 3);
        arrive(400, "");  // an empty script changes nothing
        // An empty script leaves nothing to wait for, hence a fixed time. The last alert time must
        // then still be 300, not 400.
        QTest::qWait(30);
        QCOMPARE(receiver->last_alert_time().toSecsSinceEpoch(), qint64(300));

        emit app()->mainScreenShown();
        QCOMPARE(g_marked.back(), std::int64_t(300));
    }

    // Calls process_alert directly on a receiver of its own, so neither the thread change nor the
    // wait for the main screen plays a part, and the results can be checked at once.
    void aNewerAlertWinsOverAnOlderOneThatComesLater() {
        AlertsReceiver receiver(nullptr);
        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        receiver.process_alert("alert.content = 'b'", 200);
        receiver.process_alert("alert.content = 'a'", 100);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("b"));
        QVERIFY(log_->contains("4 Ignore alert due to timestamp: ("));
    }

    void scripts_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("error");  // a prefix; empty: success
        QTest::newRow("content at top level") << "alert.content = 'hi'" << "" << "hi" << "";
        QTest::newRow("a function expression reads the user")
            << "(function () { alert.title = user.city; alert.content = user.email + ' ' + user.id + ' ' + "
               "user.country_code + ' ' + user.has_isp_contract; })"
            << "Recife" << "ana@example.invalid 42 BR false" << "";
        QTest::newRow("only a title") << "alert.title = 'x'" << "x" << "" << "";
        // The null is turned into the text "null", which is not empty and so is shown as a toast.
        QTest::newRow("a null member") << "alert.content = null" << "" << "null" << "";
        // typeof gives "undefined" for a name that does not exist instead of throwing, so the
        // missing extensions show up as plain content.
        QTest::newRow("no extensions") << "alert.content = typeof console + ' ' + typeof Qt + ' ' + typeof print"
                                       << "" << "undefined undefined undefined" << "";
        QTest::newRow("syntax error on line 3") << "var a = 1;\nvar b = 2;\nvar c = ;\n" << "" << ""
                                                << "Line 3: SyntaxError: ";
        QTest::newRow("exception at top level") << "\nthrow new Error('boom')" << "" << "" << "Line 2: Error: boom)";
        QTest::newRow("the call throws") << "(function () { throw new Error('late'); })" << "" << ""
                                         << "Bad call result: Error: late";
        // A thrown value of any kind fails the alert, after the content was set too.
        QTest::newRow("a text thrown at top level") << "alert.content = 'set';\nthrow 'x'" << "" << ""
                                                     << "Line 2: x)";
        // 0, undefined and null are all false in a condition, so these rows fail if a throw is
        // recognised by testing the thrown value.
        QTest::newRow("a number thrown at top level") << "throw 0" << "" << "" << "Line 1: 0)";
        QTest::newRow("undefined thrown at top level") << "alert.content = 'set'; throw undefined" << "" << ""
                                                       << "Line 1: undefined)";
        QTest::newRow("the call throws a text") << "(function () { alert.content = 'set'; throw 'late'; })" << ""
                                                << "" << "Bad call result: late";
        QTest::newRow("the call throws null") << "(function () { throw null; })" << "" << ""
                                              << "Bad call result: null";
        // What the function returns is ignored, object or not; the content it set counts.
        QTest::newRow("the call returns an array") << "(function () { alert.content = 'ok'; return [1]; })" << ""
                                                   << "ok" << "";
        QTest::newRow("an endless loop is cut") << "for (;;) {}" << "" << "" << "Script interrupted";
        QTest::newRow("an endless call is cut") << "(function () { while (true) {} })" << "" << ""
                                                << "Script interrupted";
    }

    void scripts() {
        QFETCH(QString, script);
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QString, error);
        AlertsReceiver receiver(nullptr);
        const AlertEvaluation result = receiver.evaluate_alert(script);
        // For rows that fail, title and content are expected empty, so what a script set before it
        // threw must be dropped from the result.
        QVERIFY2(error.isEmpty() ? result.error.isEmpty() : result.error.startsWith(error), qPrintable(result.error));
        if (error.startsWith("Line ")) QVERIFY(result.error.endsWith(')'));
        QCOMPARE(result.title, title);
        QCOMPARE(result.content, content);

        // Through processing: a toast only for content without an error.
        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        // The receiver is new in each row, so the same timestamp is never older than one it has
        // already processed.
        receiver.process_alert(script, 1000);
        QCOMPARE(toasts.size(), error.isEmpty() && !content.isEmpty() ? 1 : 0);
        // Both calls together log an error once. For rows without an error the text searched for
        // is the bare prefix, so no evaluation error at all may be logged.
        QCOMPARE(log_->count("0 Cannot evaluate alert: " + error.toStdString()), std::size_t(error.isEmpty() ? 0 : 1));
    }

    void withoutAnAccountNothingIsShownOrLogged() {
        const auto account = app()->account();
        app()->setAccount(nullptr);
        AlertsReceiver receiver(nullptr);
        const AlertEvaluation result = receiver.evaluate_alert("throw 1");
        // Restored before the checks, because a failed QCOMPARE returns from the test and would
        // leave the later ones without an account. Had the script run, its throw would have set an
        // error.
        app()->setAccount(account);
        QCOMPARE(result.error, QString());
        QCOMPARE(result.content, QString());
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
    std::shared_ptr<LogRecorder> log_;
};

int run_alerts_tests(std::shared_ptr<LogRecorder> log, int argc, char** argv) {
    AlertsTest test(std::move(log));
    return QTest::qExec(&test, argc, argv);
}

#include "alerts_test.moc"
