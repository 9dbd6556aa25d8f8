// Web requests with endpoint fail-over against the loopback stand-in: the
// order of attempts and waits for one to three failing endpoints (HTTP 500,
// a dead endpoint, a stalled one), the deadline falling in a wait and in an
// attempt, `no_retry`, a manager without endpoints, and the request tracker
// following those replies.

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <map>

#include "client/services/request_tracker.h"
#include "client/services/ws_network_access_manager.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

using namespace std::chrono_literals;

WsNetworkAccessManager::Timings fast(std::chrono::milliseconds deadline = 20s,
                                     std::chrono::milliseconds transfer = 5000ms) {
    WsNetworkAccessManager::Timings t;
    t.deadline = deadline;
    t.back_off_unit = 10ms;
    t.transfer_timeout = transfer;
    return t;
}

}  // namespace

class WebRequestsTest : public QObject {
    Q_OBJECT
public:
    WebRequestsTest(std::shared_ptr<LogRecorder> log, TestCa& ca) : log_(std::move(log)), ca_(ca) {}

private slots:
    void init() { log_->clear(); }

    void aFirstAttemptThatSucceedsEndsTheRequest() {
        Endpoints eps(ca_, 2);
        eps.set_all("/v1/thing", content(200, "hello"));
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        QSignalSpy created(&manager, &WsNetworkAccessManager::replyCreated);
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/thing?a=1"));
        QTRY_COMPARE(finished.size(), 1);
        auto* reply = finished.at(0).at(0).value<QNetworkReply*>();
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.at(0).at(0).value<QNetworkReply*>(), reply);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("hello"));
        QCOMPARE(reply->url().toString(), eps.url(0) + QStringLiteral("/v1/thing?a=1"));
        // The attempt's line names the base URL only.
        QVERIFY(log_->contains("4 [Probe] GET to " + eps.url(0).toStdString()));
        QVERIFY(log_->contains("4 [Probe] Success"));
        QCOMPARE(eps.requests_to("/v1/thing"), std::size_t(1));
        reply->deleteLater();
        // Nothing fires later: the deadline timer went with the request.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
    }

    void failingEndpointsAreTriedInTurnWithGrowingWaits_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        const QStringList three{"A", "B", "w1", "C", "A", "B", "w2", "C", "A", "B", "w4", "C"};
        const QStringList two{"A", "w1", "B", "A", "w2", "B", "A", "w4", "B"};
        const QStringList one{"A", "w1", "A", "w2", "A", "w4", "A", "w8", "A", "w8", "A"};
        for (const char* fault : {"500", "dead", "stalled"}) {
            QTest::addRow("%s, three", fault) << fault << 3 << three;
            QTest::addRow("%s, two", fault) << fault << 2 << two;
            QTest::addRow("%s, one", fault) << fault << 1 << one;
        }
    }

    void failingEndpointsAreTriedInTurnWithGrowingWaits() {
        QFETCH(QString, fault);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        Endpoints eps(ca_, count);
        for (int i = 0; i < count; ++i) {
            if (fault == "500") {
                eps.list[i]->set_path_reply("/v1/thing", content(500, "boom"));
            } else if (fault == "dead") {
                eps.kill(i);
            } else {
                PathReply stall;
                stall.stall = true;
                eps.list[i]->set_path_reply("/v1/thing", stall);
            }
        }
        std::map<std::string, QString> names;
        for (int i = 0; i < count; ++i) names["4 [Probe] GET to " + eps.url(i).toStdString()] = QString(QChar('A' + i));
        auto manager = std::make_unique<WsNetworkAccessManager>("Probe", nullptr);
        manager->endpoints = eps.urls();
        manager->timings = fast(20s, 100ms);
        QSignalSpy finished(manager.get(), &WsNetworkAccessManager::finished);
        manager->get(QNetworkRequest(), QStringLiteral("/v1/thing"));

        auto events = [&] {
            QStringList out;
            for (const std::string& line : log_->lines()) {
                if (auto it = names.find(line); it != names.end()) {
                    out << it->second;
                } else if (line.rfind("4 [Probe] Retry in ", 0) == 0) {
                    out << "w" + QString::fromStdString(line.substr(19, line.find(' ', 19) - 19));
                }
            }
            return out;
        };
        QTRY_VERIFY_WITH_TIMEOUT(events().size() >= expected.size(), 15000);
        QCOMPARE(events().mid(0, expected.size()), expected);
        QCOMPARE(finished.size(), 0);
        QVERIFY(log_->count("4 [Probe] Request failed: ") >= std::size_t(count));
        // Destroying the manager drops the request without a word.
        manager.reset();
        QCOMPARE(finished.size(), 0);
    }

    void theDeadlineInAWaitEndsWithATimeoutReply_data() {
        QTest::addColumn<bool>("post");
        QTest::newRow("GET") << false;
        QTest::newRow("POST") << true;
    }

    void theDeadlineInAWaitEndsWithATimeoutReply() {
        QFETCH(bool, post);
        Endpoints eps(ca_, 1);
        eps.set_all("/v1/thing", content(500, "boom"));
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        manager.timings = fast(400ms);
        manager.timings.back_off_unit = 5s;  // the first wait outlasts the deadline
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        if (post) {
            QNetworkRequest json;
            json.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            manager.post(json, QStringLiteral("/v1/thing"), "{}");
        } else {
            manager.get(QNetworkRequest(), QStringLiteral("/v1/thing"));
        }
        QTRY_COMPARE(finished.size(), 1);
        auto* reply = finished.at(0).at(0).value<QNetworkReply*>();
        QCOMPARE(reply->error(), QNetworkReply::TimeoutError);
        QCOMPARE(reply->errorString(), QStringLiteral("Max retry time exceeded, request aborted"));
        QCOMPARE(reply->operation(),
                 post ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation);
        QCOMPARE(reply->url().toString(), eps.url(0) + "/v1/thing");
        QVERIFY(log_->contains("4 [Probe] Timed out"));
        QVERIFY(log_->contains("4 [Probe] Max retry time exceeded, request aborted"));
        QCOMPARE(eps.requests_to("/v1/thing"), std::size_t(1));
        reply->deleteLater();
    }

    void theDeadlineInAnAttemptEndsWithThatAttemptAborted() {
        Endpoints eps(ca_, 1);
        PathReply stall;
        stall.stall = true;
        eps.set_all("/v1/thing", stall);
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        manager.timings = fast(400ms);
        QSignalSpy created(&manager, &WsNetworkAccessManager::replyCreated);
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/thing"));
        QTRY_COMPARE(finished.size(), 1);
        auto* reply = finished.at(0).at(0).value<QNetworkReply*>();
        QCOMPARE(reply, created.at(0).at(0).value<QNetworkReply*>());
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(log_->contains("4 [Probe] Max retry time exceeded, abort"));
        reply->deleteLater();
    }

    void noRetryPassesTheFirstReplyOnWhateverItsError() {
        Endpoints eps(ca_, 2);
        eps.set_all("/v1/thing", content(500, "boom"));
        WsNetworkAccessManager manager("[AppUpdater]", nullptr);
        manager.endpoints = eps.urls();
        manager.no_retry = true;
        QSignalSpy created(&manager, &WsNetworkAccessManager::replyCreated);
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/thing"));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(created.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<QNetworkReply*>()->error(), QNetworkReply::InternalServerError);
        QVERIFY(log_->contains("4 [[AppUpdater]] Success"));
        QCOMPARE(log_->count("Retry in"), std::size_t(0));
        QCOMPARE(eps.requests_to("/v1/thing"), std::size_t(1));
    }

    void aNewRequestStartsAtTheFirstEndpointAndRequestsRunApart() {
        Endpoints eps(ca_, 2);
        eps.set_all("/v1/ok", content(200, "ok"));
        eps.kill(0);
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        manager.timings = fast();
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/ok"));
        manager.get(QNetworkRequest(), QStringLiteral("/v1/ok"));
        QTRY_COMPARE(finished.size(), 2);
        for (const auto& args : finished) {
            QCOMPARE(args.at(0).value<QNetworkReply*>()->error(), QNetworkReply::NoError);
        }
        // Each request went A (dead), then B: two attempts on A in all.
        QCOMPARE(log_->count("4 [Probe] GET to " + eps.url(0).toStdString()), std::size_t(2));
        QCOMPARE(log_->count("4 [Probe] GET to " + eps.url(1).toStdString()), std::size_t(2));
    }

    void withoutEndpointsNothingStartsAndTheGetterReportsAFailure() {
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints.clear();
        QSignalSpy created(&manager, &WsNetworkAccessManager::replyCreated);
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        try {
            manager.get(QNetworkRequest(), QStringLiteral("/x"));
            QFAIL("no exception");
        } catch (const std::logic_error& e) {
            QCOMPARE(std::string(e.what()), std::string("WS Endpoints not defined"));
        }
        QVERIFY_THROWS_EXCEPTION(std::logic_error, manager.post(QNetworkRequest(), QStringLiteral("/x"), "{}"));
        QCOMPARE(created.size() + finished.size(), 0);

        WsWebServiceGetter getter(QStringLiteral("Stats"), nullptr);
        getter.manager()->endpoints.clear();
        QSignalSpy got(&getter, &WebServiceGetter::finished);
        getter.get(QNetworkRequest(), QStringLiteral("/v1/stats"));
        QCOMPARE(got.size(), 0);  // on a later turn of the loop
        QTRY_COMPARE(got.size(), 1);
        auto* reply = got.at(0).at(0).value<QNetworkReply*>();
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QCOMPARE(reply->errorString(), QStringLiteral("WS Endpoints not defined"));
    }

    // ---- The request tracker on the same replies ----

    void theTrackerFollowsASuccessfulReplyToTheEnd() {
        Endpoints eps(ca_, 1);
        eps.set_all("/v1/thing", content(200, std::string(5000, 'b')));
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        QList<int> states;
        std::vector<std::pair<std::string, std::string>> props;
        connect(&manager, &WsNetworkAccessManager::replyCreated, this, [&](QNetworkReply* reply) {
            auto* tracker = new RequestTracker(reply, "Tracked");
            connect(tracker, &RequestTracker::stateChanged, this, [&](RequestTracker::State s) { states << s; });
            connect(reply, &QNetworkReply::finished, this, [&, tracker] { tracker->to_props(props); });
        });
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/thing"));
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(states.contains(RequestTracker::tls_established));
        QCOMPARE(states.last(), int(RequestTracker::response_received));
        QList<int> sorted = states;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(states, sorted);  // only forward
        QVERIFY(log_->contains("4 [Tracked] state: response_received (5000 / 5000 B)"));
        const decltype(props) expected{
            {"state", "response_received"}, {"bytes_received", "5000"}, {"bytes_tot", "5000"}, {"http_status", "200"}};
        QCOMPARE(props, expected);
    }

    void theTrackerDescribesFailedReplies() {
        Endpoints eps(ca_, 1);
        eps.set_all("/v1/thing", content(503, "busy"));
        WsNetworkAccessManager manager("Probe", nullptr);
        manager.endpoints = eps.urls();
        manager.no_retry = true;
        std::vector<std::pair<std::string, std::string>> props;
        connect(&manager, &WsNetworkAccessManager::replyCreated, this, [&](QNetworkReply* reply) {
            auto* tracker = new RequestTracker(reply, "Tracked");
            connect(reply, &QNetworkReply::finished, this, [&, tracker] { tracker->to_props(props); });
        });
        QSignalSpy finished(&manager, &WsNetworkAccessManager::finished);
        manager.get(QNetworkRequest(), QStringLiteral("/v1/thing"));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(props.size(), std::size_t(6));
        QCOMPARE(props[0], std::make_pair(std::string("state"), std::string("response_received")));
        QCOMPARE(props[3], std::make_pair(std::string("http_status"), std::string("503")));
        QCOMPARE(props[4], std::make_pair(std::string("error"),
                                          std::to_string(int(QNetworkReply::ServiceUnavailableError))));
        QCOMPARE(props[5].first, std::string("error_str"));

        // A reply that never reached a server has no HTTP status.
        props.clear();
        eps.kill(0);
        // A new manager: the old one would reuse its kept-alive connection.
        WsNetworkAccessManager fresh("Probe", nullptr);
        fresh.endpoints = eps.urls();
        fresh.no_retry = true;
        connect(&fresh, &WsNetworkAccessManager::replyCreated, this, [&](QNetworkReply* reply) {
            auto* tracker = new RequestTracker(reply, "Tracked");
            connect(reply, &QNetworkReply::finished, this, [&, tracker] { tracker->to_props(props); });
        });
        QSignalSpy ended(&fresh, &WsNetworkAccessManager::finished);
        fresh.get(QNetworkRequest(), QStringLiteral("/v1/thing"));
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(props.size(), std::size_t(5));
        QCOMPARE(props[3].first, std::string("error"));
        QCOMPARE(props[4].first, std::string("error_str"));
    }

private:
    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
};

int run_web_requests_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv) {
    (void)log;
    WebRequestsTest test(log, ca);
    return QTest::qExec(&test, argc, argv);
}

#include "web_requests_test.moc"
