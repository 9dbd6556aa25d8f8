// The analytics client against the event-service stand-in (batches) and a
// loopback ingestion host (the direct send): the batch body, the 50-event
// and timer flushes, retries with doubling waits and then the discard, the
// answers 429, 500 and 204, the deadline cases, missing login data, the
// events tracked while a sender waits; and the direct send's pin, body and
// time limit.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/services/mixpanel_client.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

using namespace std::chrono_literals;

// A body that is not a JSON object gives an empty object, so the caller's comparison fails on the
// missing values.
QJsonObject body_of(const EventRequest& request) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

}  // namespace

class AnalyticsTest : public QObject {
    Q_OBJECT
public:
    AnalyticsTest(std::shared_ptr<LogRecorder> log, TestCa& ca, EventServiceStandin& events)
        : log_(std::move(log)), ca_(ca), events_(events) {}

private slots:
    // Runs once, so a test that changes the static settings or timings has to put them back. The
    // login key names an object in the batch body, and the token and session keys name its
    // members.
    void initTestCase() {
        CorvaneApp::instance()->setAccount(
            std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}, {}}));
        auto s = MixpanelClient::default_settings();
        s.batch_path = QStringLiteral("/event.v1.EventService/AppEvents");
        s.login_key = QStringLiteral("login");
        s.token_key = QStringLiteral("token");
        s.session_key = QStringLiteral("session");
        s.content_type = "application/json";
        MixpanelClient::set_settings(s);
        // The program's waits, shortened. A deadline counts in deadline_unit, so send_events(5)
        // allows 500 ms; the tests that wait 600 ms to see a deadline pass rely on this.
        MixpanelClient::Timings t;
        t.batch_interval = 150ms;
        t.first_retry = 20ms;
        t.retry_limit = 1200ms;  // sixty times the first wait, as in the program
        t.deadline_unit = 100ms;
        t.direct_timeout = 300ms;
        MixpanelClient::set_timings(t);
    }

    void init() {
        log_->clear();
        events_.clear_path_replies();
        events_.set_reply(200, "{}");
        events_.set_stalled(false);
        before_ = events_.requests_to(kPath).size();
    }

    void theFiftiethEventPostsTheBatchAtOnce() {
        MixpanelClient client(nullptr);
        client.add_common_prop("$os", "Linux 64-bit");
        client.add_common_prop("client_version", "5.16.0");
        QSignalSpy completed(&client, &AnalyticsService::events_send_completed);
        for (int i = 0; i < 50; ++i) {
            // The key "k" is given twice on purpose: the later value must win, as the check of
            // event 7 shows. Numbers are passed as text and stay text in the body.
            client.track("opened", {{"n", std::to_string(i)}, {"k", "first"}, {"k", "later"}});
        }
        // A batch that has been posted but not answered still counts as pending; only the answer
        // ends that.
        QVERIFY(client.has_pending_events());
        QTRY_COMPARE(posts().size(), std::size_t(1));
        const auto request = posts().front();
        QCOMPARE(request.header("Content-Type"), std::optional<std::string>("application/json"));
        const QJsonObject body = body_of(request);
        QCOMPARE(body.value("login").toObject(),
                 (QJsonObject{{"token", "token-42"}, {"session", "session-7"}}));
        const QJsonArray events = body.value("app_events").toArray();
        QCOMPARE(events.size(), 50);
        QCOMPARE(events.at(7).toObject().value("name").toString(), QStringLiteral("opened"));
        QCOMPARE(events.at(7).toObject().value("props").toObject(), (QJsonObject{{"n", "7"}, {"k", "later"}}));
        // The bound tells milliseconds since the epoch from seconds, which would be near 1.7e9.
        QVERIFY(events.at(7).toObject().value("timestamp").toDouble() > 1.6e12);
        QCOMPARE(body.value("app_events_common_props").toObject(),
                 (QJsonObject{{"$os", "Linux 64-bit"}, {"client_version", "5.16.0"}}));
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(log_->contains("4 [Analytics] sending 50 events"));
        QVERIFY(log_->contains("4 [Analytics] send ok"));
        QVERIFY(!client.has_pending_events());

        // The 51st starts a new batch that its own timer posts.
        client.track("closed", {});
        // Well inside the 150 ms batch interval, so the single event must still be waiting; the
        // post that follows is the timer's.
        QTest::qWait(50);
        QCOMPARE(posts().size(), std::size_t(1));
        QTRY_COMPARE(posts().size(), std::size_t(2));
        QCOMPARE(body_of(posts().back()).value("app_events").toArray().size(), 1);
        QTRY_COMPARE(completed.size(), 2);
    }

    void answers_data() {
        QTest::addColumn<QList<int>>("statuses");  // in turn; the last repeats
        QTest::addColumn<int>("postCount");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("204 counts as sent") << QList<int>{204} << 1 << QStringList{"4 [Analytics] send ok"};
        // A rate limit is final: there is one post and no retry, unlike for a 500.
        QTest::newRow("429 drops the batch") << QList<int>{429} << 1 << QStringList{"4 [Analytics] rate limiting hit"};
        // In "[500 - 401]" the first number is the HTTP status and the second is Qt's own error
        // value, QNetworkReply::InternalServerError, not a second status.
        QTest::newRow("500, then 200")
            << QList<int>{500, 200} << 2
            << QStringList{"1 [Analytics] request failed[500 - 401]: ",
                           "1 [Analytics] request failed: code=500 response=boom",
                           "4 [Analytics] retry send in 2 seconds", "4 [Analytics] send ok"};
        // The waits double from 20 ms: 20, 40, 80, 160, 320 and 640, six retries after the first
        // post. They add up to 1260 ms and the next would be 1280 ms, both over the 1200 ms limit,
        // so the seventh failure discards the batch. The seconds in the log lines, 2 to 64, are
        // not the waits used here.
        QTest::newRow("always 500: seven posts, then discarded")
            << QList<int>{500} << 7
            << QStringList{"4 [Analytics] retry send in 2 seconds", "4 [Analytics] retry send in 4 seconds",
                           "4 [Analytics] retry send in 8 seconds", "4 [Analytics] retry send in 16 seconds",
                           "4 [Analytics] retry send in 32 seconds", "4 [Analytics] retry send in 64 seconds",
                           "1 [Analytics] retry timeout expired, discarding events"};
        // The redirect is not followed, since the log reports the 302 itself, and it is not
        // retried either: the batch is given up after one post.
        QTest::newRow("302 without a network error is finished")
            << QList<int>{302} << 1 << QStringList{"1 [Analytics] request failed: code=302 response="};
    }

    void answers() {
        QFETCH(QList<int>, statuses);
        QFETCH(int, postCount);
        QFETCH(QStringList, lines);
        std::vector<PathReply> replies;
        for (int status : statuses) {
            PathReply reply = content(static_cast<unsigned>(status), status == 500 ? "boom" : "");
            if (status == 302) reply.headers = {{"Location", "https://localhost:1/elsewhere"}};
            replies.push_back(reply);
        }
        events_.set_path_replies(kPath, replies);
        auto client = std::make_unique<MixpanelClient>(nullptr);
        QSignalSpy completed(client.get(), &AnalyticsService::events_send_completed);
        client->track("opened", {});
        client->send_events(0);
        // Checked before the event loop runs again: send_events puts the batch in flight within
        // the call.
        QCOMPARE(client->sends_in_flight(), 1);
        // The signal means that nothing is pending any more, not that the events were delivered;
        // the rows for 429 and for the discarded batch get it as well. The row that fails
        // throughout needs over a second for its waits alone.
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        QCOMPARE(client->sends_in_flight(), 0);
        QCOMPARE(posts().size(), std::size_t(postCount));
        // A retry carries the very bytes of the first post.
        for (const auto& post : posts()) QCOMPARE(post.body, posts().front().body);
        for (const QString& line : lines) QVERIFY2(log_->contains(line.toStdString()), qPrintable(line));
        QCOMPARE(log_->count("retry send in"), std::size_t(std::max(0, postCount - 1)));
        QVERIFY(log_->contains("4 [Analytics] events send completed"));
        // Nothing more happens afterwards.
        QTest::qWait(100);
        QCOMPARE(posts().size(), std::size_t(postCount));
    }

    void aDeadlineThatIsMetStopsItsTimer() {
        MixpanelClient client(nullptr);
        QSignalSpy completed(&client, &AnalyticsService::events_send_completed);
        // With nothing queued, in flight or tracked afterwards, no signal comes, neither at once
        // nor when the 500 ms are over. A caller that waits for the signal must therefore know
        // that there is something to send.
        client.send_events(5);  // nothing queued: no signal
        QTest::qWait(600);
        QCOMPARE(completed.size(), 0);
        client.track("logged_out", {{"total_connections", "3"}});
        client.send_events(5);
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(!client.send_deadline_reached());
        QTest::qWait(600);  // past the deadline: no second signal
        QCOMPARE(completed.size(), 1);
        QVERIFY(!client.send_deadline_reached());
    }

    // The deadline passes at 100 ms, while the first answer takes 300 ms and is a 500. The sender
    // is released by then, but the batch is not dropped: it is retried 20 ms after the failure and
    // the second post succeeds. That late success is logged in words of its own and must not
    // signal again.
    void aDeadlineThatPassesFirstSignalsOnce() {
        PathReply slow = content(500, "boom");
        slow.latency = 300ms;
        events_.set_path_replies(kPath, {slow, content(200, "")});
        MixpanelClient client(nullptr);
        QSignalSpy completed(&client, &AnalyticsService::events_send_completed);
        client.track("logged_out", {});
        client.send_events(1);  // 100 ms here, while the first post waits
        QTRY_VERIFY(client.send_deadline_reached());
        QCOMPARE(completed.size(), 1);
        QVERIFY(client.has_pending_events());
        QVERIFY(log_->contains("4 [Analytics] send deadline reached"));
        QTRY_VERIFY(!client.has_pending_events());
        QVERIFY(log_->contains("4 [Analytics] events send completed after deadline"));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(posts().size(), std::size_t(2));
    }

    // Without an account the login part of the body cannot be filled, so queued events are dropped
    // instead of kept for later. A waiting sender must still get its signal, or it would wait for
    // events that no longer exist.
    void withoutLoginDataTheQueueIsDroppedAndTheSenderReleased() {
        auto account = CorvaneApp::instance()->account();
        CorvaneApp::instance()->setAccount(nullptr);
        MixpanelClient client(nullptr);
        QSignalSpy completed(&client, &AnalyticsService::events_send_completed);
        client.track("opened", {});
        client.send_events(5);
        QVERIFY(log_->contains("0 [Analytics] missing login data"));
        QVERIFY(!client.has_pending_events());
        // Nothing is left: said once, from the event loop rather than
        // inside the sender's call, and the deadline no longer runs.
        QCOMPARE(completed.size(), 0);
        QTRY_COMPARE(completed.size(), 1);
        // Longer than the 500 ms deadline, which must have been stopped when the queue was
        // dropped.
        QTest::qWait(600);
        QCOMPARE(completed.size(), 1);
        QVERIFY(!log_->contains("[Analytics] send deadline reached"));
        // Tracked while the sender waited, still without login data: dropped
        // at once, and said again.
        client.send_events(5);
        client.track("closed", {});
        QTRY_COMPARE(completed.size(), 2);
        QCOMPARE(log_->count("[Analytics] missing login data"), std::size_t(2));

        CorvaneApp::instance()->setAccount(account);
        // The next event starts a new batch, posted by its timer.
        client.track("opened", {});
        // Exactly one post since the test began: neither dropped event was ever sent, and the same
        // client works again once the account is back.
        QTRY_COMPARE(posts().size(), std::size_t(1));
        QTRY_COMPARE(completed.size(), 3);
    }

    // A sender that waits (a deadline runs) gets the events tracked
    // meanwhile sent at once, not after the batch interval; without a
    // waiter they wait for their batch as usual.
    void eventsTrackedWhileASenderWaitsGoOutAtOnce() {
        const auto saved = MixpanelClient::timings();
        auto t = saved;
        // With a 60 s interval the batch timer cannot be what sends the events, and 5 units of 3 s
        // make a 15 s deadline that is far off while the checks run. A post seen here can only
        // come from the waiting sender.
        t.batch_interval = 60s;
        t.deadline_unit = 3s;
        MixpanelClient::set_timings(t);
        PathReply slow = content(200, "{}");
        // Keeps the first batch unanswered while the second event is tracked.
        slow.latency = 200ms;
        events_.set_path_replies(kPath, {slow, content(200, "{}")});
        MixpanelClient client(nullptr);
        QSignalSpy completed(&client, &AnalyticsService::events_send_completed);

        client.track("logged_out", {});
        client.send_events(5);
        client.track("topbar_close_client", {});  // while the batch is out
        // One signal covers both posts: the event tracked meanwhile extends the wait instead of
        // ending it with the first batch.
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(!client.send_deadline_reached());
        QCOMPARE(posts().size(), std::size_t(2));
        QCOMPARE(body_of(posts()[1]).value("app_events").toArray().at(0).toObject().value("name").toString(),
                 QStringLiteral("topbar_close_client"));

        // With nothing in flight either.
        client.send_events(5);
        client.track("late", {});
        QTRY_COMPARE(completed.size(), 2);
        QCOMPARE(posts().size(), std::size_t(3));

        // Nobody waits any more: the batch timer decides.
        client.track("later", {});
        // Twice the usual 150 ms interval, but far below the 60 s set above, so the event must
        // still be queued.
        QTest::qWait(300);
        QCOMPARE(posts().size(), std::size_t(3));
        QVERIFY(client.has_pending_events());
        MixpanelClient::set_timings(saved);
    }

    // Asked while the only batch is out and nothing is queued, a deadline
    // still bounds the wait: a host that never answers does not hold the
    // sender longer.
    void aDeadlineBoundsABatchAlreadyInFlight() {
        events_.set_stalled(true);
        MixpanelClient client(nullptr);
        QSignalSpy completed(&client, &AnalyticsService::events_send_completed);
        client.track("opened", {});
        client.send_events(0);
        QTRY_COMPARE(posts().size(), std::size_t(1));
        // Nothing is queued, yet the batch in flight is enough for the 200 ms deadline to run.
        // When it passes, the sender is released while the batch stays pending.
        client.send_events(2);
        QTRY_VERIFY(client.send_deadline_reached());
        QCOMPARE(completed.size(), 1);
        QVERIFY(client.has_pending_events());
        QVERIFY(log_->contains("4 [Analytics] send deadline reached"));
    }

    // All rows answer with status 200, so success depends on the body being exactly "1". The
    // unpinned row has that body too, which leaves the certificate as its only reason to fail.
    void directSend_data() {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("pinned, answers 1") << true << "1" << false << true;
        QTest::newRow("pinned, other body") << true << "0" << false << false;
        QTest::newRow("pinned, empty body") << true << "" << false << false;
        QTest::newRow("unpinned certificate") << false << "1" << false << false;
        QTest::newRow("no answer in time") << true << "1" << true << false;
    }

    // Each row has its own ingestion host and a newly issued certificate, so the pin is computed
    // anew and no request of another row can be counted.
    void directSend() {
        QFETCH(bool, pinned);
        QFETCH(QString, body);
        QFETCH(bool, stall);
        QFETCH(bool, succeeds);
        const IssuedCertificate certificate = ca_.issue_localhost();
        EventServiceStandin ingestion(certificate);
        PathReply reply = content(200, body.toStdString());
        reply.stall = stall;
        ingestion.set_path_reply("/track", reply);
        auto s = MixpanelClient::settings();
        const auto saved = s;
        s.direct_url = QStringLiteral("https://localhost:%1/track").arg(ingestion.port());
        s.project_token = QStringLiteral("project-1");
        s.device_id = QStringLiteral("dev-9");
        const auto leaf = QSslCertificate(QByteArray::fromStdString(certificate.certificate_pem));
        // The pin is the SHA-256 digest of the whole certificate, not of its key. The wrong pin is
        // also 32 bytes long, so it fails by its value and not by its length.
        s.direct_pins = {pinned ? leaf.digest(QCryptographicHash::Sha256) : QByteArray(32, '\x5a')};
        MixpanelClient::set_settings(s);

        // send_direct blocks until it has the answer or the time limit passes, and returns the
        // outcome. The caller's "token" is there to be overridden: the body must carry the project
        // token instead.
        const bool sent = MixpanelClient::send_direct("qml_module_load_failed", {{"token", "caller"}, {"k", "v"}});
        // Put back before the first check, since a failed QCOMPARE leaves the test at once and the
        // settings are static.
        MixpanelClient::set_settings(saved);
        QCOMPARE(sent, succeeds);
        QVERIFY(log_->contains(succeeds ? "4 [Analytics] pre-login send successful"
                                        : "1 [Analytics] pre-login send failed"));
        if (!pinned) {
            QVERIFY(log_->contains("0 [Analytics] invalid certificate"));
            // The request never left.
            QTest::qWait(50);
            // The certificate is refused before the request is written, so the host sees no event
            // data at all.
            QCOMPARE(ingestion.requests().size(), std::size_t(0));
            return;
        }
        // The rows with another body and with no answer get here too: their request did arrive,
        // and only the outcome differs.
        QTRY_COMPARE(ingestion.requests().size(), std::size_t(1));
        const auto request = ingestion.requests().front();
        const QJsonArray array = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).array();
        QCOMPARE(array.size(), 1);
        QCOMPARE(array.at(0).toObject().value("event").toString(), QStringLiteral("qml_module_load_failed"));
        const QJsonObject props = array.at(0).toObject().value("properties").toObject();
        QCOMPARE(props.value("token").toString(), QStringLiteral("project-1"));
        QCOMPARE(props.value("k").toString(), QStringLiteral("v"));
        QCOMPARE(props.value("distinct_id").toString(), QStringLiteral("error-dev-9"));
        // The form of a random (version 4) UUID in lower case without braces: the third group
        // starts with 4 and the fourth with 8, 9, a or b.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(props.value("session_id").toString())
                    .hasMatch());
        const QString insert = props.value("$insert_id").toString();
        // The id is a number, a dash and the event's time: "12-1700000000" must go with a time of
        // 1700000000. The time passes through qint64 because JSON gives a double, whose default
        // text form would be rounded.
        QCOMPARE(insert.section('-', 1), QString::number(qint64(props.value("time").toDouble())));
        QVERIFY(insert.section('-', 0, 0).toInt() >= 0);
    }

private:
    // Must equal the batch_path set in initTestCase, or the replies set for this path and the
    // posts counted on it would miss the client's requests.
    static constexpr const char* kPath = "/event.v1.EventService/AppEvents";

    std::vector<EventRequest> posts() const {
        auto all = events_.requests_to(kPath);
        return {all.begin() + static_cast<std::ptrdiff_t>(before_), all.end()};
    }

    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    EventServiceStandin& events_;
    std::size_t before_ = 0;
};

// Needs a CorvaneApp instance to exist already, since the tests set their account on it. The
// result is zero only if no test failed.
int run_analytics_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, EventServiceStandin& events, int argc,
                        char** argv) {
    AnalyticsTest test(std::move(log), ca, events);
    return QTest::qExec(&test, argc, argv);
}

#include "analytics_test.moc"
