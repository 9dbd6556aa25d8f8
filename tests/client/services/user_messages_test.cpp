// User messages against loopback hosts (the web-service endpoint and the
// event service): the fetch with the interface language and the token,
// messages added, updated and removed, expiry on an injected clock, both
// notifications, the shown batch, and the seen ids kept in the store.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"
#include "client/services/service_literals.h"
#include "client/services/user_messages_receiver.h"
#include "client/services/ws_network_access_manager.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

using namespace std::chrono_literals;

// A fixed "now": second 1,800,000,000 and 800 ms.
constexpr qint64 kNowSeconds = 1800000000;
constexpr qint64 kNowTicks = kNowSeconds * 10000000 + 8000000;

std::string fetch_path() {
    const std::string full = masked::messages_fetch_path();
    return full.substr(0, full.find('?'));
}

std::string reply_of(const QJsonArray& data) {
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject message(qint64 id, qint64 timestamp, QJsonValue expiration = QJsonValue::Undefined) {
    QJsonObject m{{"id", id}, {"timestamp", timestamp}, {"title", QStringLiteral("m%1").arg(id)}};
    if (!expiration.isUndefined()) m.insert("expiration_timestamp", expiration);
    return m;
}

QJsonObject body_of(const EventRequest& request) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

}  // namespace

class UserMessagesTest : public QObject {
    Q_OBJECT
public:
    UserMessagesTest(std::shared_ptr<LogRecorder> log, TestCa& ca, EventServiceStandin& events)
        : log_(std::move(log)), ca_(ca), events_(events) {}

private slots:
    void initTestCase() {
        UserMessagesReceiver::Timings t;
        t.poll = 60000ms;
        t.shown_batch = 200ms;
        t.now_ticks = [] { return kNowTicks; };
        UserMessagesReceiver::set_timings(t);
        app()->storage()->language_code.set_value(QStringLiteral("pt_BR"));
    }

    void init() { log_->clear(); }

    void messagesComeGoAndExpire() {
        Endpoints ws(ca_, 1);
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(ws.port(0))}});
        const QJsonArray first{message(1, 10),
                               message(2, 20, kNowSeconds + 1),  // 200 ms left on the clock
                               message(3, 30, kNowSeconds),      // this very second: expired
                               QJsonObject{{"id", "4"}, {"timestamp", 40}},
                               message(5, 50, kNowSeconds + 30 * 86400),
                               QJsonValue(7)};
        ws.list[0]->set_path_reply(fetch_path(), content(200, reply_of(first)));
        const std::size_t received_before = events_.requests_to(masked::messages_received_path()).size();

        UserMessagesReceiver receiver(nullptr);
        QSignalSpy added(&receiver, &UserMessagesService::messageAdded);
        QSignalSpy updated(&receiver, &UserMessagesService::messageUpdated);
        QSignalSpy removed(&receiver, &UserMessagesService::messageRemoved);
        QTest::qWait(20);
        QCOMPARE(ws.list[0]->requests().size(), std::size_t(0));  // nothing before the main screen
        emit app()->mainScreenShown();
        QTRY_COMPARE(added.size(), 3);
        const auto request = ws.list[0]->requests().front();
        QCOMPARE(request.target, std::string(masked::messages_fetch_path()) + "pt-BR");
        QCOMPARE(request.header(masked::messages_token_header()),
                 std::optional<std::string>(std::string(masked::messages_token_prefix()) + "token-42"));
        QCOMPARE(request.header(masked::messages_fixed_header()), std::optional<std::string>(masked::messages_fixed_value()));
        QCOMPARE(added.at(0).at(0).toLongLong(), 1);
        QCOMPARE(added.at(0).at(1).toJsonObject().value("title").toString(), QStringLiteral("m1"));
        QCOMPARE(added.at(1).at(0).toLongLong(), 2);
        QCOMPARE(added.at(2).at(0).toLongLong(), 5);
        QVERIFY(log_->contains("1 [UserMessage] Ignore expired message: "));
        QVERIFY(log_->contains("1 [UserMessage] Invalid message: {\"id\":\"4\",\"timestamp\":40}"));
        QVERIFY(log_->contains("3 [UserMessage] Not setting an expiration timer for message #5, interval too large"));
        QVERIFY(receiver.has_expiry_timer(2));
        QVERIFY(!receiver.has_expiry_timer(5));

        // The received notification lists every valid element, the expired one too.
        QTRY_COMPARE(events_.requests_to(masked::messages_received_path()).size(), received_before + 1);
        const QJsonObject notice = body_of(events_.requests_to(masked::messages_received_path()).back());
        QCOMPARE(notice.value("session").toObject(),
                 (QJsonObject{{QString::fromUtf8(masked::messages_token_key()), "token-42"}}));
        QCOMPARE(notice.value("items").toArray().size(), 4);
        QCOMPARE(notice.value("items").toArray().at(2).toObject(), (QJsonObject{{"message_id", 3}, {"timestamp", 30}}));
        const auto notice_request = events_.requests_to(masked::messages_received_path()).back();
        QCOMPARE(notice_request.header(masked::messages_notify_header()),
                 std::optional<std::string>(masked::messages_fixed_value()));

        // Message 2 expires on its timer.
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(0).toLongLong(), 2);
        QVERIFY(log_->contains("4 [UserMessage] Message expired: #2"));

        // Next reply: 1 changed, 5 the same, 6 new but seen before.
        receiver.mark_seen(6);
        ws.list[0]->set_path_reply(fetch_path(), content(200, reply_of({message(1, 11), message(5, 50, kNowSeconds + 30 * 86400),
                                                                        message(6, 60)})));
        emit app()->mainScreenShown();
        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).toLongLong(), 1);
        QCOMPARE(added.size(), 3);  // 6 entered silently
        QVERIFY(receiver.holds(6));

        // Shown marks within the batch time make one notification.
        const std::size_t shown_before = events_.requests_to(masked::messages_shown_path()).size();
        receiver.mark_shown(5);
        receiver.mark_shown(1);
        receiver.mark_shown(5);
        receiver.mark_shown(99);  // not held
        QTRY_COMPARE(events_.requests_to(masked::messages_shown_path()).size(), shown_before + 1);
        const QJsonArray shown = body_of(events_.requests_to(masked::messages_shown_path()).back()).value("items").toArray();
        QCOMPARE(shown.size(), 2);
        QVERIFY(log_->contains("4 [UserMessage] Notify 2 messages shown"));

        // Seen ids are stored while current.
        receiver.mark_seen(1);
        receiver.mark_seen(1234);  // not current: kept in memory, not stored
        const QJsonArray stored =
            QJsonDocument::fromJson(app()->storage()->seen_user_message_ids.value().toString().toUtf8()).array();
        QVERIFY(stored.contains(1) && stored.contains(6) && !stored.contains(1234));
        UserMessagesReceiver next(nullptr);
        QSignalSpy next_added(&next, &UserMessagesService::messageAdded);
        emit app()->mainScreenShown();  // both receivers fetch
        QTRY_COMPARE(next_added.size(), 1);  // 5 only: 1 and 6 are seen
        QCOMPARE(next_added.at(0).at(0).toLongLong(), 5);

        // An empty list removes everything held and still notifies.
        const std::size_t before = events_.requests_to(masked::messages_received_path()).size();
        removed.clear();
        ws.list[0]->set_path_reply(fetch_path(), content(200, reply_of({})));
        receiver.fetch_messages();
        QTRY_COMPARE(removed.size(), 3);
        QTRY_VERIFY(events_.requests_to(masked::messages_received_path()).size() >= before + 1);
    }

    void badRepliesChangeNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        QTest::newRow("not an object") << QByteArray("[1,2]") << "1 [UserMessage] Invalid reply";
        QTest::newRow("no data array") << QByteArray("{\"data\":{}}") << "1 [UserMessage] Invalid reply format";
        QTest::newRow("HTTP error") << QByteArray() << "4 [UserMessage] Fetch failed: ";
    }

    void badRepliesChangeNothing() {
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        Endpoints ws(ca_, 1);
        app()->setWebServiceEndpoints({{"localhost", static_cast<std::uint16_t>(ws.port(0))}});
        ws.list[0]->set_path_reply(fetch_path(), content(200, reply_of({message(77, 10)})));
        WsNetworkAccessManager::Timings quick;
        quick.deadline = 300ms;
        WsNetworkAccessManager::set_default_timings(quick);
        UserMessagesReceiver receiver(nullptr);
        WsNetworkAccessManager::set_default_timings({});
        QSignalSpy added(&receiver, &UserMessagesService::messageAdded);
        QSignalSpy removed(&receiver, &UserMessagesService::messageRemoved);
        receiver.fetch_messages();
        QTRY_COMPARE(added.size(), 1);
        ws.list[0]->set_path_reply(fetch_path(), body.isEmpty() ? content(404, "gone") : content(200, body.toStdString()));
        receiver.fetch_messages();
        QTRY_VERIFY2(log_->contains(line.toStdString()), qPrintable(line));
        QCOMPARE(removed.size(), 0);
        QVERIFY(receiver.holds(77));
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    EventServiceStandin& events_;
};

int run_user_messages_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, EventServiceStandin& events, int argc,
                            char** argv) {
    UserMessagesTest test(std::move(log), ca, events);
    return QTest::qExec(&test, argc, argv);
}

#include "user_messages_test.moc"
