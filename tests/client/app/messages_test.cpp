// The dialog bridge's queue and callbacks, the application object's error,
// information and notification messages, and the texts of the status and
// of the memory report.

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <thread>

#include "client/app/app_status.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/core/memory_usage.h"
#include "tests/client/app/app_services_double.h"

using namespace corvane;

using namespace app_test;

class MessagesTest : public QObject {
    Q_OBJECT
public:
    explicit MessagesTest(std::shared_ptr<LogRecorder> log) : log_(std::move(log)) {}

private slots:
    void init() { log_->clear(); }

    void sevenDialogsShowOneQueueFiveAndDropOneLater() {
        auto* errors = ErrorInterface::instance();
        QSignalSpy dialogs(errors, &ErrorInterface::displayDialog);
        std::vector<QPointer<DialogCallback>> callbacks;
        std::vector<std::unique_ptr<QSignalSpy>> shown, dismissed;
        for (int i = 0; i < 7; ++i) {
            callbacks.emplace_back(errors->showDialog(QString("t%1").arg(i), "m", 3));
            shown.push_back(std::make_unique<QSignalSpy>(callbacks.back().data(), &DialogCallback::shown));
            dismissed.push_back(std::make_unique<QSignalSpy>(callbacks.back().data(), &DialogCallback::dismissed));
        }
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(log_->lines(), std::vector<std::string>{"0 Max number of queued dialogs reached, discarding t6 - m"});
        // The dropped one hears `dismissed` only once the loop turns, and
        // never `shown`; then it is gone.
        QCOMPARE(dismissed[6]->size(), 0);
        QTRY_COMPARE(dismissed[6]->size(), 1);
        QCOMPARE(shown[6]->size(), 0);
        QTRY_VERIFY(callbacks[6].isNull());

        // The first is dismissed: the next appears at once, with its `shown`.
        errors->dismissed();
        QCOMPARE(dismissed[0]->size(), 1);
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[1][0].toString(), QString("t1"));
        QCOMPARE(shown[1]->size(), 1);
        QTRY_VERIFY(callbacks[0].isNull());
        for (int i = 2; i <= 5; ++i) QCOMPARE(shown[i]->size(), 0);

        for (int i = 1; i <= 5; ++i) errors->dismissed();
        QCOMPARE(dialogs.size(), 6);
        QCOMPARE(shown[5]->size(), 1);
        // Idle again: dismissing nothing does nothing.
        errors->dismissed();
        QCOMPARE(dialogs.size(), 6);
    }

    void buttonsAnswerTheCurrentDialogOnly() {
        auto* errors = ErrorInterface::instance();
        QSignalSpy dialogs(errors, &ErrorInterface::displayDialog);
        auto* question = errors->showDialog("Restart needed", "now?", 1, "Cancel", "Restart", true);
        auto* next = errors->showDialog("Later", "m", 0);
        QCOMPARE(dialogs[0], (QVariantList{"Restart needed", "now?", "info", "Cancel", "Restart", true}));
        QSignalSpy right(question, &DialogCallback::rightButtonClicked);
        QSignalSpy left(question, &DialogCallback::leftButtonClicked);
        QSignalSpy next_right(next, &DialogCallback::rightButtonClicked);
        errors->rightButtonClicked();
        errors->rightButtonClicked();
        QCOMPARE(right.size(), 2);
        QCOMPARE(left.size(), 0);
        QCOMPARE(dialogs.size(), 1);  // the next waits for `dismissed`
        errors->dismissed();
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[1][2].toString(), QString("success"));
        errors->rightButtonClicked();
        QCOMPARE(next_right.size(), 1);
        errors->dismissed();
        // No dialog: the buttons reach nobody.
        errors->leftButtonClicked();
        QCOMPARE(left.size(), 0);
    }

    void severityNames_data() {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "success";
        QTest::newRow("1") << 1 << "info";
        QTest::newRow("2") << 2 << "warning";
        QTest::newRow("3") << 3 << "error";
        QTest::newRow("9") << 9 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void severityNames() {
        QFETCH(int, severity);
        QFETCH(QString, name);
        QCOMPARE(ErrorInterface::severityName(severity), name);
    }

    void theThreeMessages() {
        auto* errors = ErrorInterface::instance();
        QSignalSpy dialogs(errors, &ErrorInterface::displayDialog);
        QSignalSpy notes(errors, &ErrorInterface::displayNotification);

        QVERIFY(app()->showError("Proxy error", "No driver") != nullptr);
        QVERIFY(app()->showInfo("Windows Update Settings", "Switched off") != nullptr);  // queued behind
        app()->showNotification("Arena", "Running", 1);
        app()->showNotification("Odd", "Severity", 7);
        QCOMPARE(log_->lines(), (std::vector<std::string>{"0 Error: Proxy error - No driver",
                                                          "3 Info: Windows Update Settings - Switched off",
                                                          "3 Notification [info]: Arena - Running",
                                                          "3 Notification []: Odd - Severity"}));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0], (QVariantList{"Proxy error", "No driver", "error", "", "", false}));
        errors->dismissed();
        QCOMPARE(dialogs[1], (QVariantList{"Windows Update Settings", "Switched off", "info", "", "", false}));
        errors->dismissed();
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes[0], (QVariantList{"Arena", "Running", "info"}));
        QCOMPARE(notes[1][2].toString(), QString());

        // From another thread: logged there, shown on the GUI thread.
        log_->clear();
        DialogCallback* returned = reinterpret_cast<DialogCallback*>(1);
        std::thread([&] { returned = app()->showError("Proxy error", "From the I/O thread"); }).join();
        QCOMPARE(returned, nullptr);
        QCOMPARE(log_->lines(), std::vector<std::string>{"0 Error: Proxy error - From the I/O thread"});
        QTRY_COMPARE(dialogs.size(), 3);
        QCOMPARE(dialogs[2][1].toString(), QString("From the I/O thread"));
        errors->dismissed();

        // Without a login the user-message calls are ignored.
        errors->notifyUserMessageShown(3);
        errors->dontShowUserMessageAnymore(3);
    }

    void statusNames() {
        const char* names[] = {"initialized", "started", "login", "loading_apps", "discover_network_interfaces",
                               "network_map", "waiting_remote_config", "running", "do_logout", "logout", "unknown"};
        for (int value = 0; value <= 10; ++value) {
            QCOMPARE(app_status_name(static_cast<AppStatus>(value)), names[value]);
        }
        QCOMPARE(app_status_name(static_cast<AppStatus>(-1)), "unknown");
    }

    void memorySizes_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << quint64(1000) << "0.977 KB";
        QTest::newRow("kilobytes") << quint64(1536) << "1.50 KB";
        QTest::newRow("megabytes") << quint64(1536 * 1024) << "1.50 MB";
        QTest::newRow("gigabytes") << quint64(3) * 1073741824 << "3.00 GB";
    }
    void memorySizes() {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(memory_size_text(bytes)), text);
    }

    void memoryReportComparesWithThePreviousSample() {
        QCOMPARE(memory_difference_text(1000, 3048), std::string(" (+2.00 KB)"));
        QCOMPARE(memory_difference_text(1100, 1000), std::string(" (-0.098 KB)"));
        QCOMPARE(memory_difference_text(0, 3 * 1048576), std::string(" (+3.00 MB)"));
        QCOMPARE(memory_difference_text(5, 5), std::string());
        QCOMPARE(page_fault_difference_text(10, 15), std::string(" (+5)"));
        QCOMPARE(page_fault_difference_text(15, 10), std::string(" (-5)"));

        ProcessMemoryCounters now;
        now.page_fault_count = 12;
        now.working_set = 2048;
        now.peak_working_set = 4096;
        const std::string report = memory_usage_report({}, now);
        QVERIFY(report.rfind("Memory usage: 2.00 KB\n  PageFaultCount             : 12 (+12)\n"
                             "  PeakWorkingSetSize         : 4.00 KB (+4.00 KB)\n"
                             "  WorkingSetSize             : 2.00 KB (+2.00 KB)\n"
                             "  QuotaPeakPagedPoolUsage    : 0.000 KB\n", 0) == 0);
        QVERIFY(read_process_memory_counters().has_value());
        QVERIFY(read_process_memory_counters()->working_set > 0);
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
    std::shared_ptr<LogRecorder> log_;
};

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    auto cli = parse_command_line({});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    MessagesTest test(log);
    const int result = QTest::qExec(&test, argc, argv);
    CorvaneApp::set_instance(nullptr);
    return result;
}

#include "messages_test.moc"
