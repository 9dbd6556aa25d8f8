// The event service against the loopback HTTPS stand-in: the exact request
// of an Error event, what is logged for failures (an HTTP 500, a peer the
// test CA did not sign, a peer that never answers), and the statistics
// request of the application object.

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

#include <memory>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/core/build_literals.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"

using namespace corvane;

using namespace app_test;
using corvane::standins::EventRequest;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;

// QTest runs the private slots as test functions, in the order they are declared. They share one
// application, log and server, all made in main, so what a test changes there must be undone by
// init() or by the test itself.
class EventServiceTest : public QObject {
    Q_OBJECT
public:
    EventServiceTest(std::shared_ptr<TestServices> services, std::shared_ptr<LogRecorder> log, TestCa& ca,
                     EventServiceStandin& events)
        : services_(std::move(services)), log_(std::move(log)), ca_(ca), events_(events) {}

private slots:
    // QTest calls this before each test function. The server's list of requests is not cleared,
    // which is why the tests compare its size with an earlier count.
    void init() {
        log_->clear();
        events_.set_reply(200, "{}");
        events_.set_stalled(false);
    }

    void theErrorEventIsOneCompactPostWithTheSession() {
        const Account account{42, QStringLiteral("token-42"), "desk", {}};
        EventService service(&account, QStringLiteral("session-9"), app());
        QCOMPARE(service.host(), QString::fromStdString(events_.address()));
        QVERIFY(log_->contains("4 [EventService] Use address from CLI: " + events_.address()));

        const std::size_t before = events_.requests().size();
        service.sendError(QStringLiteral("Firewall blocks Proxy (nfsdk)"));
        // QTRY macros run the event loop until the condition holds or their time is up; the
        // asynchronous request needs that loop to get out at all.
        QTRY_COMPARE(events_.requests().size(), before + 1);
        const EventRequest request = events_.requests().back();
        QCOMPARE(request.method, std::string("POST"));
        QCOMPARE(request.target, std::string("/event.v1.EventService/Error"));
        QCOMPARE(request.header("Accept"), std::optional<std::string>("application/json"));
        QCOMPARE(request.header("Content-Type"), std::optional<std::string>("application/json"));
        // An empty optional: the header must be absent, not merely blank.
        QCOMPARE(request.header("Cookie"), std::optional<std::string>());
        // Compact JSON with sorted keys on both levels; the id is a number, while the token and
        // the session id are strings.
        QCOMPARE(request.body, std::string(R"js({"message":"Firewall blocks Proxy (nfsdk)","session":)js"
                                           R"js({"authentication_session_id":"session-9",)js"
                                           R"js("authentication_token":"token-42","user_id":42}})js"));
        QVERIFY(log_->contains("4 [EventService] Send error..."));
        // The length 2 is that of the "{}" reply set by init().
        QTRY_VERIFY(log_->contains("4 [EventService] Received HTTP 200: Content-Type=application/json, Content-Length=2"));
    }

    // The id is the service's signed number, as the profile shows it.
    void theSessionCarriesTheIdTheServiceSent() {
        // As an unsigned 32-bit number -7 is 4294967289; the session has to turn it back into -7.
        const Account account{static_cast<std::uint32_t>(-7), QStringLiteral("token"), "desk", {}};
        const EventService service(&account, QStringLiteral("session-9"), app());
        QCOMPARE(service.session().value(QStringLiteral("user_id")).toInteger(), -7);
    }

    void withoutAnAccountTheSessionIsEmpty() {
        EventService service(nullptr, QStringLiteral("session-9"), app());
        QVERIFY(log_->contains("0 [EventService] Account is not defined"));
        const std::size_t before = events_.requests().size();
        // Keys come out sorted, without blanks.
        service.postJson(QStringLiteral("/event.v1.EventService/AppConnReport"),
                         QJsonObject{{"session", service.session()}, {"is_conn_end", false}, {"app_id", 730}});
        QTRY_COMPARE(events_.requests().size(), before + 1);
        QCOMPARE(events_.requests().back().body, std::string(R"({"app_id":730,"is_conn_end":false,"session":{}})"));
    }

    void anHttp500IsLoggedWithItsBody() {
        events_.set_reply(500, R"({"error":"storage down"})");
        EventService service(nullptr, QString(), app());
        service.sendError(QStringLiteral("Bad driver version"));
        // Waiting for this line also shows that the reply has been dealt with, so the checks after
        // it look at a finished log.
        QTRY_VERIFY(log_->count("0 [EventService] Cannot send request: ") == 1);
        QVERIFY(log_->contains(R"(4 [EventService] HTTP content: {"error":"storage down"})"));
        QCOMPARE(log_->count("Received HTTP"), 0u);
    }

    // A peer decides how long its reply is: the log quotes only its start.
    void aLongErrorBodyIsQuotedOnlyInPart() {
        // 4 << 20 is 4194304 bytes, the size the log names after the first 64 characters.
        events_.set_reply(500, std::string(4 << 20, 'x'));
        EventService service(nullptr, QString(), app());
        service.sendError(QStringLiteral("Bad driver version"));
        QTRY_VERIFY(log_->count("0 [EventService] Cannot send request: ") == 1);
        QVERIFY(log_->contains("4 [EventService] HTTP content: " + std::string(64, 'x') + "... (4194304 bytes)"));
        // Sixty-five in a row would mean that more than the permitted start was quoted.
        QCOMPARE(log_->count(std::string(65, 'x')), 0u);
    }

    void aPeerOutsideTheTrustedCaIsRefused() {
        // A second authority that main never adds to the trusted ones, so its server certificate
        // cannot be verified.
        TestCa stranger("Another CA");
        EventServiceStandin impostor(stranger);
        const std::string configured = app()->cli().eventservice;
        app()->cli().eventservice = impostor.address();
        EventService service(nullptr, QString(), app());
        // The service has taken its address in the constructor, so the option can go back at once.
        // Leaving it changed would send the later tests to a server that is gone.
        app()->cli().eventservice = configured;

        service.sendError(QStringLiteral("WinpkFilter is not loaded"));
        QTRY_VERIFY(log_->count("0 [EventService] Cannot send request: ") == 1);
        // The refusal happens in the TLS handshake, before any HTTP is sent, so the server counts
        // a failed handshake and no request.
        QVERIFY(impostor.requests().empty());
        QVERIFY(impostor.failed_handshakes() >= 1);
    }

    void aSilentPeerMeetsTheTransferTimeout() {
        events_.set_stalled(true);
        EventService service(nullptr, QString(), app());
        // Short enough to expire well within the time the QTRY macros wait.
        service.setTransferTimeout(std::chrono::milliseconds(200));
        const std::size_t before = events_.requests().size();
        service.sendError(QStringLiteral("stalled"));
        QTRY_COMPARE(events_.requests().size(), before + 1);  // it arrived and was never answered
        QTRY_VERIFY(log_->count("0 [EventService] Cannot send request: ") == 1);
        // The request's own manager goes with it.
        QTRY_COMPARE(service.findChildren<QNetworkAccessManager*>().size(), 0);
    }

    void theStatisticsAreFetchedAndKept() {
        services_->stats_base_url = QStringLiteral("https://") + QString::fromStdString(events_.address());
        events_.set_reply(200, R"({"players":12})");
        // Counts the change signals over both requests: one after the good reply and still one
        // after the failed reply.
        QSignalSpy changed(app(), &CorvaneApp::corvaneStatsJsonChanged);
        app()->requestStats();
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(app()->statsJson(), QString(R"({"players":12})"));
        const EventRequest request = events_.requests().back();
        QCOMPARE(request.method, std::string("GET"));
        QCOMPARE(QString::fromStdString(request.target), build_literals::stats_path());
        for (const auto& [name, value] : build_literals::stats_headers()) {
            QCOMPARE(request.header(name.toStdString()), std::optional<std::string>(value.toStdString()));
        }

        // A failed reply keeps the earlier text and says nothing to QML.
        events_.set_reply(500, "{}");
        app()->requestStats();
        // A failure emits no signal, so the log line is what tells that the reply came in;
        // checking the kept text earlier would prove nothing.
        QTRY_VERIFY(log_->count("0 Cannot get corvane stats: ") == 1);
        QCOMPARE(app()->statsJson(), QString(R"({"players":12})"));
        QCOMPARE(changed.size(), 1);
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    std::shared_ptr<TestServices> services_;
    std::shared_ptr<LogRecorder> log_;
    // Both references point to locals of main, which are declared before the test object and so
    // outlive it.
    TestCa& ca_;
    EventServiceStandin& events_;
};

// The order matters. The server has to exist before the command line, which carries its address,
// and the application needs that command line. The test CA must be trusted and the services set
// before the first test connects.
int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    TestCa ca;
    EventServiceStandin events(ca);
    // Kept in a variable because the parser is given a pointer into it.
    const std::string option = "--eventservice=" + events.address();
    auto cli = parse_command_line({option.c_str()});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    corvane::standins::trust(ca);
    auto services = std::make_shared<TestServices>();
    app.setServices(services);
    EventServiceTest test(services, log, ca, events);
    const int result = QTest::qExec(&test, argc, argv);
    // Cleared while the application still exists; it is destroyed on return, and instance() must
    // not point to it then.
    CorvaneApp::set_instance(nullptr);
    return result;
}

#include "event_service_test.moc"
