// Caps on the bodies of the client's own fetches: a 100-MB answer (with and
// without its length announced) ends the request at the cap with its error,
// takes no more than the cap and a chunk from the reply, leaves the rest
// unread at the server, keeps the process's memory near where it was and
// is not asked again of the next endpoint; a body at the cap passes, one
// byte more does not; and each fetch (update check, remote configuration,
// messages, statistics, analytics) reports its cap as it reports a failure.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "client/app/corvane_app.h"
#include "client/core/build_literals.h"
#include "client/core/reply_limit.h"
#include "client/services/app_updater.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/services/service_literals.h"
#include "client/services/user_messages_receiver.h"
#include "client/services/ws_network_access_manager.h"
#include "tests/client/services/services_fixture.h"
#include "tests/resident_memory.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kFlood = 100u * 1024 * 1024;

PathReply flood(bool announced) {
    PathReply reply;
    reply.flood = kFlood;
    reply.no_length = !announced;
    return reply;
}

std::string path_of(const char* masked_path) {
    const std::string full = masked_path;
    return full.substr(0, full.find('?'));
}

}  // namespace

class ReplyLimitsTest : public QObject {
    Q_OBJECT
public:
    ReplyLimitsTest(std::shared_ptr<LogRecorder> log, TestCa& ca, EventServiceStandin& events)
        : log_(std::move(log)), ca_(ca), events_(events) {}

private slots:
    void init() { log_->clear(); }

    void aFloodStopsAtTheCap_data() {
        QTest::addColumn<bool>("announced");
        QTest::newRow("length announced") << true;
        QTest::newRow("length not announced") << false;
    }

    void aFloodStopsAtTheCap() {
        QFETCH(bool, announced);
        constexpr qint64 kCap = 1024 * 1024;
        Endpoints eps(ca_, 2);
        eps.set_all("/v1/big", flood(announced));
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        manager.reply_limit = kCap;
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        const std::size_t before = corvane_tests::resident_bytes();
        manager.get(QNetworkRequest(), QStringLiteral("/v1/big"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        auto* reply = finished.at(0).at(0).value<QNetworkReply*>();
        const ReplyLimit* limit = ReplyLimit::of(reply);
        QVERIFY(limit != nullptr);
        QVERIFY(limit->exceeded());
        QVERIFY2(limit->bytes_read() <= kCap + ReplyLimit::kChunk, qPrintable(QString::number(limit->bytes_read())));
        if (announced) {
            QCOMPARE(limit->bytes_read(), 0);  // refused on the header alone
        }
        const ReplyBody body = read_reply_body(reply, kCap);
        QVERIFY(body.too_large);
        QCOMPARE(body.error, QStringLiteral("The reply is larger than 1048576 bytes"));
        QVERIFY(body.body.isEmpty());
        // The same answer is not asked of the other endpoint.
        QCOMPARE(eps.requests_to("/v1/big"), std::size_t(1));
        QVERIFY(log_->contains("[Probe] Request failed: The reply is larger than 1048576 bytes"));
        QVERIFY(!log_->contains("[Probe] Success"));
        reply->deleteLater();
        // The server could hand over no more than the socket buffers hold.
        QTest::qWait(100);
        const std::size_t written = eps.list[0]->flood_bytes_written();
        QVERIFY2(written < kFlood / 4, qPrintable(QString::number(written)));
        if (!corvane_tests::kFreedMemoryStaysResident) {
            const std::size_t after = corvane_tests::resident_bytes();
            QVERIFY2(after < before + 32u * 1024 * 1024, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        }
    }

    void theCapItselfPasses_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("passes");
        for (bool announced : {true, false}) {
            const char* how = announced ? "announced" : "not announced";
            QTest::addRow("empty, %s", how) << 0 << announced << true;
            QTest::addRow("at the cap, %s", how) << 1000 << announced << true;
            QTest::addRow("a byte more, %s", how) << 1001 << announced << false;
        }
    }

    void theCapItselfPasses() {
        QFETCH(int, size);
        QFETCH(bool, announced);
        QFETCH(bool, passes);
        Endpoints eps(ca_, 1);
        PathReply answer = content(200, std::string(static_cast<std::size_t>(size), 'a'));
        answer.no_length = !announced;
        eps.set_all("/v1/small", answer);
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        manager.reply_limit = 1000;
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/small"));
        QTRY_COMPARE(finished.size(), 1);
        auto* reply = finished.at(0).at(0).value<QNetworkReply*>();
        const ReplyBody body = read_reply_body(reply, 1000);
        QCOMPARE(body.ok(), passes);
        QCOMPARE(body.too_large, !passes);
        if (passes) {
            QCOMPARE(body.body, QByteArray(size, 'a'));
        }
        reply->deleteLater();
    }

    // A reply no limit was attached to is still read no further than the cap.
    void anUnattachedReplyIsCappedWhenRead() {
        Endpoints eps(ca_, 1);
        eps.set_all("/v1/small", content(200, std::string(2000, 'b')));
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/small"));
        QTRY_COMPARE(finished.size(), 1);
        auto* reply = finished.at(0).at(0).value<QNetworkReply*>();
        QVERIFY(ReplyLimit::of(reply) == nullptr);
        const ReplyBody body = read_reply_body(reply, 1999);
        QVERIFY(body.too_large);
        QCOMPARE(body.error, QStringLiteral("The reply is larger than 1999 bytes"));
        reply->deleteLater();
    }

    // A reply that failed, between its error and its finished(), is left to
    // finish: a second error (the abort's) makes Qt warn. One still under
    // way is aborted, and finishes as cancelled.
    void aFailedReplyIsNotAbortedAgain() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("only be called once")));
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        bool finishedBeforeTheAbort = true;
        connect(reply, &QNetworkReply::errorOccurred, reply, [&] {
            finishedBeforeTheAbort = !finished.isEmpty();
            abort_running(reply);
        });
        QVERIFY(finished.wait(10000));
        QVERIFY(!finishedBeforeTheAbort);
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
        QCOMPARE(finished.size(), 1);
        delete reply;

        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QNetworkReply* running =
            manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()))));
        QSignalSpy runningFinished(running, &QNetworkReply::finished);
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
        abort_running(running);
        QCOMPARE(runningFinished.size(), 1);
        QCOMPARE(running->error(), QNetworkReply::OperationCanceledError);
        delete running;
    }

    void theUpdateCheckSaysItsCap() {
        Endpoints eps(ca_, 1);
        eps.list[0]->set_path_reply("/check_update", flood(false));
        QTemporaryDir temp;
        AppUpdater::Environment env;
        const auto port = static_cast<std::uint16_t>(eps.port(0));
        env.rank_endpoints = [port] { return std::vector<std::pair<std::string, std::uint16_t>>{{"localhost", port}}; };
        env.launch = [](const QString&, const QString&) { return false; };
        env.quit = [] {};
        env.service_domain = QStringLiteral("localhost");
        env.current_version = QStringLiteral("5.16.0");
        env.temp_root = temp.path();
        AppUpdater updater(nullptr, env);
        QSignalSpy checked(&updater, &AppUpdaterService::updates_checked);
        updater.check_for_updates();
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 20000);
        QVERIFY(!checked.at(0).at(0).value<std::optional<AppUpdate>>());
        QVERIFY(log_->contains("0 [AppUpdater] Cannot check updates: The reply is larger than 65536 bytes"));
    }

    void theRemoteConfigurationSaysItsCap() {
        Endpoints eps(ca_, 1);
        eps.list[0]->set_path_reply(path_of(masked::remote_config_path()), flood(true));
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(eps.port(0))}});
        RemoteConfig config(nullptr);
        QSignalSpy available(&config, &RemoteConfigService::remote_config_available);
        QSignalSpy failed(&config, &RemoteConfigService::remote_config_failed);
        config.fetch();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
        QCOMPARE(available.size(), 0);
        QVERIFY(!config.received());
        QVERIFY(log_->contains("0 [RemoteConfig] Fetch failed: The reply is larger than 1048576 bytes"));
    }

    void theMessagesSayTheirCap() {
        Endpoints eps(ca_, 1);
        eps.list[0]->set_path_reply(path_of(masked::messages_fetch_path()), flood(false));
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(eps.port(0))}});
        UserMessagesReceiver receiver(nullptr);
        QSignalSpy added(&receiver, &UserMessagesService::messageAdded);
        receiver.fetch_messages();
        QTRY_VERIFY_WITH_TIMEOUT(log_->contains("The reply is larger than 1048576 bytes"), 20000);
        QVERIFY(log_->contains("4 [UserMessage] Fetch failed: The reply is larger than 1048576 bytes"));
        QCOMPARE(added.size(), 0);
    }

    void theStatisticsSayTheirCap() {
        Endpoints eps(ca_, 1);
        eps.list[0]->set_path_reply(build_literals::stats_path().section(QLatin1Char('?'), 0, 0).toStdString(), flood(false));
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(eps.port(0))}});
        WsWebServiceGetter getter(QStringLiteral("Stats"), nullptr);
        getter.set_reply_limit(CorvaneApp::kStatsReplyLimit);
        QSignalSpy finished(&getter, &WebServiceGetter::finished);
        getter.get(QNetworkRequest(), build_literals::stats_path());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        auto* reply = finished.at(0).at(0).value<QNetworkReply*>();
        const ReplyBody body = read_reply_body(reply, CorvaneApp::kStatsReplyLimit);
        QCOMPARE(body.error, QStringLiteral("The reply is larger than 65536 bytes"));
        QVERIFY(ReplyLimit::of(reply)->bytes_read() <= CorvaneApp::kStatsReplyLimit + ReplyLimit::kChunk);
        reply->deleteLater();
    }

    void theAnalyticsSayTheirCapAndDoNotRetry() {
        auto s = MixpanelClient::default_settings();
        s.batch_path = QStringLiteral("/event.v1.EventService/AppEvents");
        s.login_key = QStringLiteral("login");
        s.token_key = QStringLiteral("token");
        s.session_key = QStringLiteral("session");
        s.content_type = "application/json";
        MixpanelClient::set_settings(s);
        MixpanelClient::Timings t;
        t.first_retry = 20ms;
        t.retry_limit = 1200ms;
        MixpanelClient::set_timings(t);
        const std::string path = s.batch_path.toStdString();
        events_.clear_path_replies();
        events_.set_path_reply(path, flood(false));
        const std::size_t before = events_.requests_to(path).size();
        MixpanelClient client(nullptr);
        QSignalSpy completed(&client, &AnalyticsService::events_send_completed);
        client.track("opened", {});
        client.send_events(0);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
        QVERIFY(log_->contains("1 [Analytics] request failed: code=200 response=The reply is larger than 65536 bytes"));
        QTest::qWait(100);
        QCOMPARE(events_.requests_to(path).size(), before + 1);
        events_.clear_path_replies();
    }

private:
    CorvaneApp* app() const { return CorvaneApp::instance(); }

    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    EventServiceStandin& events_;
};

int run_reply_limits_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, EventServiceStandin& events, int argc,
                           char** argv) {
    ReplyLimitsTest test(std::move(log), ca, events);
    return QTest::qExec(&test, argc, argv);
}

#include "reply_limits_test.moc"
