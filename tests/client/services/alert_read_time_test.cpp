// The alerts' read time end to end: the application object's core library
// signs in to the web-service stand-in (a program of its own); an alert
// that came before the main screen was shown is released when it is shown,
// the next showing hands its time to the core library, and the library's
// next server-events request carries that time to the stand-in.

#include <QSignalSpy>
#include <QTest>

#include <thread>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/services/alerts_receiver.h"
#include "libcorvane/api/start.h"
#include "libcorvane/webservice/server_events.h"
#include "tests/client/services/services_fixture.h"
#include "tests/standins/webservice/standin_process.h"

using namespace corvane;
using corvane::app_test::LogRecorder;

namespace {

struct SignInOutcome {
    std::optional<std::string> error;
};

SignInOutcome* g_outcome = nullptr;

}  // namespace

class AlertReadTimeTest : public QObject {
    Q_OBJECT
public:
    AlertReadTimeTest(std::shared_ptr<LogRecorder> log, corvane::standins::StandinProcess& standin, std::string email,
                      std::string password)
        : log_(std::move(log)), standin_(standin), email_(std::move(email)), password_(std::move(password)) {}

private:
    CorvaneApp* app() { return CorvaneApp::instance(); }

    // The read times the stand-in received so far, as it prints them.
    QStringList read_times() {
        standin_.write("read-times\n");
        while (standin_.waitForReadyRead(5000)) {
            while (standin_.canReadLine()) {
                const QString line = QString::fromUtf8(standin_.readLine()).trimmed();
                if (line.startsWith(QStringLiteral("read-times"))) {
                    return line.mid(10).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                }
            }
        }
        return {QStringLiteral("no answer")};
    }

private slots:
    void theNextServerEventsRequestCarriesTheReadTime() {
        auto base = app()->clientBase();
        QVERIFY(base);
        SignInOutcome outcome;
        g_outcome = &outcome;
        auto options = std::make_shared<libcorvane::StartupOptions>(base->io_context());
        options->email = email_;
        options->credential.emplace<libcorvane::kPlainPassword>(password_);
        options->language = "en_US";
        options->client_version = "5.16.0";
        options->os_version = "Debian 12";
        options->on_completed = [](const libcorvane::Error& e, CORVANE_USER_DATA) {
            const std::string text = e ? std::string(e.message()) : std::string();
            CorvaneApp::postToMainThread(CorvaneApp::instance(), [text] {
                if (g_outcome != nullptr) g_outcome->error = text;
            });
        };
        libcorvane::Error immediate;
        base->post_and_wait([&] { immediate = corvane_start(options); });
        QVERIFY2(!immediate, immediate.message());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.error.has_value(), 30000);
        g_outcome = nullptr;
        QVERIFY2(outcome.error->empty(), outcome.error->c_str());

        auto* receiver = qobject_cast<AlertsReceiver*>(app()->alertsReceiver());
        QVERIFY(receiver != nullptr);
        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        const std::string script = "alert.content = 'Maintenance tonight'";
        std::thread([&script] { AlertsReceiver::on_alert_received(1700000123, script.data(), script.size()); }).join();
        // The first showing releases the waiting alert (no alert was read
        // before it); the next one reports the read alert's time.
        emit app()->mainScreenShown();
        QTRY_COMPARE(toasts.size(), 1);
        emit app()->mainScreenShown();

        int polled = -1;
        base->post_and_wait([&] { polled = corvane_webservice_get_server_events(); });
        QCOMPARE(polled, 0);
        // The poll after the main screen was shown carries the alert's time.
        const auto last_read_time = [this] {
            const QStringList times = read_times();
            return times.isEmpty() ? QString() : times.last();
        };
        QTRY_COMPARE_WITH_TIMEOUT(last_read_time(), QStringLiteral("1700000123"), 15000);
    }

private:
    std::shared_ptr<LogRecorder> log_;
    corvane::standins::StandinProcess& standin_;
    std::string email_;
    std::string password_;
};

int run_alert_read_time_tests(std::shared_ptr<LogRecorder> log, corvane::standins::StandinProcess& standin,
                              const std::string& email, const std::string& password, int argc, char** argv) {
    AlertReadTimeTest test(std::move(log), standin, email, password);
    return QTest::qExec(&test, argc, argv);
}

#include "alert_read_time_test.moc"
