// The ping monitor and its ping-method detection with scripted pingers, a
// scripted gateway finder and scripted HTTP replies, on short intervals.

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QTcpServer>
#include <QTimer>
#include <QUdpSocket>
#include <QUrlQuery>

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "client/app/account.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/core/pinger.h"
#include "client/network/icmp_pinger.h"
#include "client/network/tcp_pinger.h"
#include "client/network/udp_pinger.h"
#include "client/platform/net/proxy_conn.h"
#include "client/program/network_gateway_finder.h"
#include "client/program/program_services.h"
#include "client/program/route_neighbours.h"
#include "client/routes/ping_figures.h"
#include "client/routes/ping_monitor.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/routes/ping_monitor_test.h"

using namespace corvane;
using namespace corvane::app_test;

namespace {

// Drives PingMonitor through its whole life with everything around it replaced: pingers, gateway
// finder, HTTP, clock and connection data. Scripted hands the monitor factories and keeps guarded
// pointers to what they make, so a test answers by making those objects emit their signals and
// then reads the uploaded reports and the log. Reports complete by themselves on the event loop,
// while detection lookups wait for the test. The last tests use the program's own environment
// against loopback sockets instead. The log recorder is shared by the tests and cleared before
// each one.
class ScriptedPinger : public Pinger {
public:
    ScriptedPinger(int protocol, std::uint16_t port, QObject* parent) : Pinger(parent), protocol(protocol), port(port) {}
    // Only records the request. No result follows by itself, so a ping stays open until the test
    // calls answer or lose, whatever the timeout says.
    void ping(const QHostAddress& host, std::chrono::milliseconds timeout) override {
        pings.push_back(host);
        last_timeout = timeout;
    }
    void answer(int rtt) { emit success(rtt); }
    void lose() { emit failed(QAbstractSocket::SocketTimeoutError); }

    const int protocol;
    const std::uint16_t port;
    std::vector<QHostAddress> pings;
    std::chrono::milliseconds last_timeout{0};
};

class ScriptedFinder : public GatewayFinderService {
public:
    using GatewayFinderService::GatewayFinderService;
    void find_default(const QString& h, std::uint16_t p, bool v6) override {
        host = h;
        port = p;
        allow_ipv6 = v6;
    }
    void succeed(const QString& address) { emit found(address); }
    void fail(const QString& error) { emit failed(error); }
    QString host;
    std::uint16_t port = 0;
    // Starts as true, the opposite of what the monitor is expected to pass, so the check for false
    // cannot succeed on an untouched default.
    bool allow_ipv6 = true;
};

// A reply the test finishes when it likes.
class ScriptedReply : public QNetworkReply {
public:
    ScriptedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QByteArray sent, QObject* parent)
        : QNetworkReply(parent), sent(std::move(sent)) {
        setOperation(op);
        setRequest(request);
        setUrl(request.url());
        // A QNetworkReply is a read-only device and has to be open before its body can be read.
        open(QIODevice::ReadOnly);
    }
    // Status, error and body are in place before finished is emitted, because receivers read them
    // inside that signal. Status 0 leaves the HTTP status attribute unset, as for a request that
    // got no response. A second call is ignored, so finished is emitted once at most.
    void complete(int status, const QByteArray& body, NetworkError error = NoError) {
        if (isFinished()) return;
        body_ = body;
        if (status != 0) setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (error != NoError) setError(error, QStringLiteral("scripted failure"));
        setFinished(true);
        emit finished();
    }
    // The callback comes first, since finished may lead the receiver to let go of the reply. As
    // with Qt's own replies, aborting an unfinished one also finishes it, with
    // OperationCanceledError.
    void abort() override {
        aborted = true;
        if (on_abort) on_abort();
        if (!isFinished()) complete(0, {}, OperationCanceledError);
    }
    // The unread part of the body plus whatever QIODevice has already buffered; leaving out the
    // second would hide bytes that were taken from readData but not yet handed to the reader.
    qint64 bytesAvailable() const override { return body_.size() - offset_ + QIODevice::bytesAvailable(); }
    QByteArray sent;
    bool aborted = false;
    std::function<void()> on_abort;  // told even when the reply is gone by the time the test looks

protected:
    qint64 readData(char* data, qint64 max) override {
        // Hands out no more than what is left: with a body of 10 bytes, 8 of them read and room
        // for 5, it copies 2. At the end it returns 0.
        const qint64 n = std::min<qint64>(max, body_.size() - offset_);
        std::memcpy(data, body_.constData() + offset_, static_cast<std::size_t>(n));
        offset_ += n;
        return n;
    }

private:
    QByteArray body_;
    qint64 offset_ = 0;
};

// Reports are answered at once from a list of statuses (200 when it runs
// out); ipfix lookups wait for the test.
class ScriptedNetwork : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    std::deque<int> report_statuses;
    // Guarded pointers, because the monitor may delete a reply at a time of its own choosing; the
    // entry then turns null and the size of the list still counts the lookups made.
    std::vector<QPointer<ScriptedReply>> lookups;
    int aborted_lookups = 0;
    std::vector<QByteArray> reports;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        // The body is read right away, while the caller's device is sure to be there. A GET has no
        // device, hence the check for null.
        auto* reply = new ScriptedReply(op, request, data ? data->readAll() : QByteArray(), this);
        if (op == PostOperation) {
            reports.push_back(reply->sent);
            int status = 200;
            if (!report_statuses.empty()) {
                status = report_statuses.front();
                report_statuses.pop_front();
            }
            // Finishing is put off to the event loop, so the caller has time to connect to the
            // reply it is about to receive. With the reply as context, the timer's call is dropped
            // if the reply is deleted first. No network error is set even for 500, so the monitor
            // must judge by the status.
            QTimer::singleShot(0, reply, [reply, status] { reply->complete(status, "{}"); });
        } else {
            reply->on_abort = [this] { ++aborted_lookups; };
            lookups.push_back(reply);
        }
        return reply;
    }
};

// The factories capture this object, so it has to outlive the monitor; the tests declare it first
// for that reason. The objects made belong to the parent the monitor passes, and only pointers are
// kept here.
struct Scripted {
    std::vector<QPointer<ScriptedPinger>> pingers;
    std::vector<QPointer<ScriptedFinder>> finders;
    ScriptedNetwork* network = nullptr;
    std::map<std::uint64_t, QHostAddress> destinations;
    std::map<std::uint64_t, std::optional<std::int32_t>> tunnel;
    // Ticks at ten million to the second. The extra 1234 must disappear when the report turns them
    // into seconds: the expected timestamp is 1700000000.
    std::int64_t now = 1'700'000'000LL * 10'000'000 + 1234;

    PingMonitor::Environment environment() {
        // Starts from the defaults and then overrides the parts that reach outside or take long,
        // so settings not named here keep their usual values.
        PingMonitor::Environment e = PingMonitor::Environment::defaults();
        e.pinger = [this](int protocol, std::uint16_t port, QObject* parent) -> Pinger* {
            auto* p = new ScriptedPinger(protocol, port, parent);
            pingers.push_back(p);
            return p;
        };
        e.gateway_finder = [this](QObject* parent) {
            auto* f = new ScriptedFinder(parent);
            finders.push_back(f);
            return f;
        };
        e.network = [this](QObject* parent) { return network = new ScriptedNetwork(parent); };
        // operator[] adds an entry for an id the test did not set, giving a null address here and
        // an empty ping in the next line. A test needs to fill in only what it cares about.
        e.destination = [this](const Connection& c) { return destinations[c.descriptor]; };
        e.last_ping = [this](const Connection& c) { return tunnel[c.descriptor]; };
        e.now_ticks = [this] { return now; };
        e.intervals.ping_period = std::chrono::hours(1);  // the test sends
        e.intervals.gateway_retry = std::chrono::milliseconds(20);
        e.intervals.upload_retry = std::chrono::milliseconds(5);
        e.intervals.detection_delay = std::chrono::milliseconds(5);
        // The longest of the detection intervals. Tests that want to see that nothing more happens
        // wait 100 or 150 ms, so that an attempt still running would have ended within the wait.
        e.intervals.attempt_limit = std::chrono::milliseconds(80);
        // The template already has a query, so the detection test can show that it is replaced and
        // not extended: the request must carry the ip parameter alone.
        e.ipfix_url_template = QStringLiteral("%1/v1/ipfix?old=1");
        e.report_url = QStringLiteral("https://monitor.example.invalid/report");
        e.public_host = QStringLiteral("probe.example.invalid");
        e.token_header = "X-Token";
        e.token_prefix = "Bearer ";
        return e;
    }

    // Pingers made for targets (the gateway pinger is the first).
    ScriptedPinger* last_pinger() const { return pingers.back(); }
};

std::shared_ptr<Connection> connection(std::uint64_t id) {
    return make_test_connection(nullptr, id);
}

// A body that is not a JSON object gives an empty object, so the checks on its values then fail
// instead of crashing.
QJsonObject json(const QByteArray& body) {
    return QJsonDocument::fromJson(body).object();
}

}  // namespace

class PingMonitorTest : public QObject {
    Q_OBJECT
public:
    explicit PingMonitorTest(std::shared_ptr<LogRecorder> log) : log_(std::move(log)) {}

private slots:
    // Qt Test calls this before each test function. Without it, counts of log lines would include
    // those of earlier tests.
    void init() { log_->clear(); }

    void figuresCountLossJitterAndSpikes() {
        struct Case {
            const char* name;
            std::vector<int> samples;
            int average, jitter, last;
            bool lost, spiked;
        };
        // Averages and jitters are cut to whole numbers. For 10, 10, 10, 40 the average is 70 / 4
        // = 17 and the jitter (0 + 0 + 30) / 3 = 10. A loss stays out of the average and breaks
        // the chain of differences. A zero does count in the average, as in 15 / 2 = 7, but gives
        // no difference. The samples 10, 20, 10, 20 have mean 15 and deviation 5, which puts the
        // spike limit at 15 + 3 * 5 + 3 = 33: 32 passes and 34 spikes.
        const Case cases[] = {
            {"a spike after three equal samples", {10, 10, 10, 40}, 17, 10, 40, false, true},
            {"no jitter term after a loss", {20, -1, 30}, 25, 0, 30, true, false},
            {"a zero starts no jitter term", {0, 15}, 7, 0, 15, false, false},
            {"jitter of the differences", {10, 20, 15}, 15, 7, 15, false, false},
            {"within three deviations and 3 ms", {10, 20, 10, 20, 32}, 18, 10, 32, false, false},
            {"just above", {10, 20, 10, 20, 34}, 18, 11, 34, false, true},
            {"a loss is the last sample", {5, -1}, 5, 0, -1, true, false},
            {"nothing", {}, 0, 0, -1, false, false},
        };
        for (const auto& c : cases) {
            PingFigures f;
            for (int s : c.samples) f.add(s);
            QVERIFY2(f.average() == c.average, c.name);
            QVERIFY2(f.jitter() == c.jitter, c.name);
            QVERIFY2(f.last == c.last, c.name);
            QVERIFY2(f.lost == c.lost, c.name);
            QVERIFY2(f.spiked == c.spiked, c.name);
        }
        // Once spiked, it stays so and the recent window no longer moves.
        PingFigures f;
        // The sample of 40 causes the spike. The ten calm samples after it would be enough to
        // alter a moving window, so an equal window shows that it is frozen.
        for (int s : {10, 10, 10, 40}) f.add(s);
        const auto window = f.recent;
        for (int s : {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}) f.add(s);
        QVERIFY(f.spiked);
        QVERIFY(f.recent == window);
    }

    void theGatewayIsFoundPingedAndSearchedAgainAfterFiveLosses() {
        Scripted s;
        PingMonitor monitor(nullptr, s.environment());
        // The constructor starts the first search by itself; nothing has been called on the
        // monitor yet.
        QCOMPARE(s.finders.size(), 1u);
        QCOMPARE(s.finders[0]->host, QStringLiteral("probe.example.invalid"));
        QCOMPARE(s.finders[0]->port, std::uint16_t(443));
        QVERIFY(!s.finders[0]->allow_ipv6);
        QVERIFY(log_->contains("4 [PingMonitor] Detecting gateway..."));
        // Failed searches repeat until one succeeds.
        s.finders[0]->fail("no route");
        QVERIFY(log_->contains("4 [PingMonitor] Detecting gateway failed: no route"));
        QTRY_COMPARE(s.finders.size(), 2u);
        s.finders[1]->succeed("192.0.2.1");
        QVERIFY(log_->contains("4 [PingMonitor] Gateway: 192.0.2.1"));
        ScriptedPinger* gateway = s.pingers.front();
        QCOMPARE(gateway->pings.size(), 1u);  // at once
        QCOMPARE(gateway->pings[0], QHostAddress("192.0.2.1"));
        QCOMPARE(gateway->last_timeout, std::chrono::milliseconds(500));

        // Eight losses in all, but split four and four by a success. Only losses in a row count,
        // so the search must not start before the next one, the fifth since the answer.
        for (int i = 0; i < 4; ++i) gateway->lose();
        gateway->answer(3);
        for (int i = 0; i < 4; ++i) gateway->lose();
        QCOMPARE(s.finders.size(), 2u);  // the success reset the count
        gateway->lose();
        QVERIFY(log_->contains("4 [PingMonitor] The gateway is not repling to pings"));
        QCOMPARE(s.finders.size(), 3u);
        // Seven more losses would be enough for another search if they were counted while one is
        // already running.
        for (int i = 0; i < 7; ++i) gateway->lose();  // not counted while searching
        QCOMPARE(s.finders.size(), 3u);
        // Once found, a failed search is not retried on its own.
        s.finders[2]->fail("timeout");
        QTest::qWait(60);
        // The wait covers three of the 20 ms retry intervals. Until the first gateway is found a
        // failed search is repeated, but now the monitor still has an address and leaves it at
        // one.
        QCOMPARE(s.finders.size(), 3u);
        QVERIFY(monitor.gatewayFigures().lost);
        // One answer of 3 among many losses: the losses set the lost flag but do not enter the
        // average.
        QCOMPARE(monitor.gatewayFigures().average(), 3);
    }

    void everyDirectResultGivesOneReport() {
        Scripted s;
        PingMonitor monitor(nullptr, s.environment());
        s.finders[0]->succeed("192.0.2.1");
        s.pingers.front()->answer(4);
        auto c = connection(7);
        // An empty measurement is different from a slow one: the report below must then leave out
        // proxy_rtt and state a loss for the proxy.
        s.tunnel[7] = std::nullopt;  // no tunnel measurement yet

        // Protocol 6 needs a port and 3 is not supported. Both are turned down with a log line and
        // a false result. Protocol 1 is accepted with port 0 in the later tests.
        QVERIFY(!monitor.startMonitoring(c, PingTarget{QHostAddress("198.51.100.7"), 6, 0}));
        QVERIFY(log_->contains("0 [PingMonitor #7] Port missing"));
        QVERIFY(!monitor.startMonitoring(c, PingTarget{QHostAddress("198.51.100.7"), 3, 80}));
        QVERIFY(log_->contains("0 [PingMonitor #7] Unknown protocol 3"));
        QVERIFY(monitor.startMonitoring(c, PingTarget{QHostAddress("198.51.100.7"), 17, 27015}));
        QVERIFY(log_->contains("4 [PingMonitor #7] Start monitoring"));
        ScriptedPinger* direct = s.last_pinger();
        QCOMPARE(direct->protocol, 17);
        QCOMPARE(direct->port, std::uint16_t(27015));
        QCOMPARE(direct->pings.size(), 1u);

        direct->answer(0);
        QTRY_COMPARE(s.network->reports.size(), 1u);
        QJsonObject r = json(s.network->reports[0]);
        QCOMPARE(r.value("timestamp").toInteger(), 1'700'000'000);
        // The zero still enters the figures, which shows in the next report: its average is (0 +
        // 15) / 2 = 7.
        QVERIFY(!r.contains("direct_rtt"));  // 0 is counted but not reported
        QCOMPARE(r.value("direct_packet_loss").toBool(), false);
        QVERIFY(!r.contains("proxy_rtt"));
        QCOMPARE(r.value("proxy_packet_loss").toBool(), true);
        QCOMPARE(r.value("gateway_rtt").toInt(), 4);
        QVERIFY(!r.contains("gateway_avg"));
        // The number of fields is fixed here, so a field that is added or that should have been
        // left out is noticed even though no check names it.
        QCOMPARE(r.size(), 13);

        s.tunnel[7] = 31;
        // Two results with no event loop in between must still give two reports, in this order,
        // and not be merged into one.
        direct->answer(15);
        direct->lose();
        QTRY_COMPARE(s.network->reports.size(), 3u);
        r = json(s.network->reports[1]);
        QCOMPARE(r.value("direct_rtt").toInt(), 15);
        QCOMPARE(r.value("direct_avg").toInt(), 7);
        // There are two samples but no jitter, because the first was zero and a zero starts no
        // difference.
        QCOMPARE(r.value("direct_jitter").toInt(), 0);
        QCOMPARE(r.value("proxy_rtt").toInt(), 31);
        r = json(s.network->reports[2]);
        QVERIFY(!r.contains("direct_rtt"));
        QCOMPARE(r.value("direct_packet_loss").toBool(), true);
        direct->answer(16);
        QTRY_COMPARE(s.network->reports.size(), 4u);
        // The latest ping succeeded, yet the loss is still reported: the flag stays set once a
        // ping has been lost.
        QCOMPARE(json(s.network->reports[3]).value("direct_packet_loss").toBool(), true);
        QTRY_VERIFY(log_->count("[PingMonitor #7] Report upload success") == 4);
    }

    void aFailedUploadIsTriedThreeTimes() {
        Scripted s;
        PingMonitor monitor(nullptr, s.environment());
        auto c = connection(8);
        QVERIFY(monitor.startMonitoring(c, PingTarget{QHostAddress("198.51.100.8"), 1, 0}));
        // The first report uses up the three 204 answers and is given up, so 204 is no success
        // here. The second gets 500 and then 200. That makes 3 + 2 = 5 uploads in total.
        s.network->report_statuses = {204, 204, 204, 500, 200};
        s.last_pinger()->answer(12);
        QTRY_VERIFY(log_->contains("0 [PingMonitor #8] Abort report upload"));
        QCOMPARE(s.network->reports.size(), 3u);
        // A retry sends the same bytes again. A body built anew for each attempt could have picked
        // up later figures.
        QCOMPARE(s.network->reports[2], s.network->reports[0]);
        QVERIFY(log_->contains("1 [PingMonitor #8] Report upload failed[204]: "));
        QVERIFY(log_->count(" - attempt 2") == 1);
        s.last_pinger()->answer(13);
        QTRY_VERIFY(log_->contains("4 [PingMonitor #8] Report upload success"));
        QCOMPARE(s.network->reports.size(), 5u);
    }

    void aConnectionThatIsGoneOrClosedIsNoLongerMonitored() {
        Scripted s;
        auto env = s.environment();
        env.intervals.ping_period = std::chrono::milliseconds(20);
        PingMonitor monitor(nullptr, env);
        // Closing a connection that was never monitored is ignored without a log line.
        monitor.onConnectionClosed(connection(9));
        QCOMPARE(log_->count("Connection closed"), 0u);

        auto c = connection(9);
        QVERIFY(monitor.startMonitoring(c, PingTarget{QHostAddress("198.51.100.9"), 1, 0}));
        QPointer<ScriptedPinger> pinger = s.last_pinger();
        QTRY_VERIFY(pinger->pings.size() >= 2);  // the clock pings each period
        // This drops the test's reference and is meant to end the connection. The monitor must
        // hold no owning reference of its own, or the connection would live on and be pinged for
        // good.
        c.reset();
        pinger->answer(10);  // before the next tick: no report
        QTest::qWait(10);
        QCOMPARE(s.network->reports.size(), 0u);
        // The end is noticed at the next 20 ms tick, not at the reset. This way out is silent,
        // unlike onConnectionClosed, which logs a line.
        QTRY_VERIFY(!monitor.monitors(9));
        QVERIFY(pinger.isNull() || pinger->pings.size() < 100);
        QCOMPARE(log_->count("Connection closed"), 0u);

        auto d = connection(10);
        QVERIFY(monitor.startMonitoring(d, PingTarget{QHostAddress("198.51.100.9"), 1, 0}));
        monitor.onConnectionClosed(d);
        QVERIFY(log_->contains("4 [PingMonitor #10] Connection closed, stop monitoring"));
        QVERIFY(!monitor.monitors(10));
    }

    void aSecondStartRetiresTheFirstPingerAndClock() {
        Scripted s;
        PingMonitor monitor(nullptr, s.environment());
        auto c = connection(11);
        QVERIFY(monitor.startMonitoring(c, PingTarget{QHostAddress("198.51.100.11"), 1, 0}));
        QPointer<ScriptedPinger> first = s.last_pinger();
        QVERIFY(monitor.startMonitoring(c, PingTarget{QHostAddress("198.51.100.12"), 6, 443}));
        ScriptedPinger* second = s.last_pinger();
        QVERIFY(first != second);
        // The old pinger may already be deleted or may still be waiting for the event loop. If it
        // is still there, its late answer must not turn into a report for the new target.
        if (first) first->answer(5);  // retired: reports nothing
        QTRY_VERIFY(first.isNull());
        QCOMPARE(s.network->reports.size(), 0u);
        QCOMPARE(second->pings.back(), QHostAddress("198.51.100.12"));
        second->answer(6);
        QTRY_COMPARE(s.network->reports.size(), 1u);
    }

    // ---- Detection ----

    void detectionDecidesByTheLookupAndTheProbe() {
        // Detection sends an HTTP lookup and an ICMP probe side by side. A usable lookup reply
        // decides the target. If the lookup fails, hangs or returns something unusable, an
        // answered probe makes the destination itself the target, with protocol 1. The two probe
        // flags set whether the probe answers before or after the lookup, since either order has
        // to work.
        struct Case {
            const char* name;
            bool probe_answers_first;
            int status;  // of the lookup; 0: never answered
            const char* body;
            bool probe_answers_after;
            // The monitored target, empty when none.
            const char* address;
            int protocol;
            const char* line;
        };
        const Case cases[] = {
            {"usable reply after the probe", true, 200,
             R"([{"datacenter":{"ipfix":"203.0.113.5","protocol":"ICMP"}},{"x":1}])", false, "203.0.113.5", 1,
             "4 [PingMonitor #%1] Ipfix reply received"},
            {"usable reply, silent probe", false, 200,
             R"([{"datacenter":{"ipfix":"2001:db8::5","protocol":"TCP","port":443}}])", false, "2001:db8::5", 6,
             "4 [PingMonitor #%1] Start monitoring"},
            {"lookup refused, then the probe", false, 401, "", true, "198.51.100.20", 1,
             "4 [PingMonitor #%1] Getting ipfix failed[401]: scripted failure"},
            {"lookup hangs, probe answered", true, 0, "", false, "198.51.100.20", 1,
             "4 [PingMonitor #%1] Using fallback ICMP method"},
            {"an object", true, 200, R"({"datacenter":{}})", false, "198.51.100.20", 1,
             "1 [PingMonitor #%1] Invalid ipfix JSON: {"},
            {"an empty array", true, 200, "[]", false, "198.51.100.20", 1, "4 [PingMonitor #%1] No ipfix in reply"},
            {"an empty element", true, 200, "[{}]", false, "198.51.100.20", 1,
             "1 [PingMonitor #%1] Invalid ipfix reply: ["},
            {"UDP without a port", true, 200, R"([{"datacenter":{"ipfix":"203.0.113.5","protocol":"UDP","port":0}}])",
             false, "198.51.100.20", 1, "1 [PingMonitor #%1] Invalid ipfix IP/port: ["},
            {"lower-case protocol", true, 200, R"([{"datacenter":{"ipfix":"203.0.113.5","protocol":"icmp"}}])", false,
             "198.51.100.20", 1, "1 [PingMonitor #%1] Invalid ipfix protocol: icmp"},
            {"bad address", false, 200, R"([{"datacenter":{"ipfix":"no.such","protocol":"ICMP"}}])", true,
             "198.51.100.20", 1, "1 [PingMonitor #%1] Invalid ipfix IP/port: ["},
        };
        std::uint64_t id = 100;
        for (const auto& c : cases) {
            log_->clear();
            Scripted s;
            PingMonitor monitor(nullptr, s.environment());
            // Each case takes a new id, from 101 upwards, so its log lines and its monitoring
            // cannot be confused with those of another case.
            auto conn = connection(++id);
            s.destinations[id] = QHostAddress("198.51.100.20");
            monitor.onConnectionCreated(conn);
            QTRY_COMPARE(s.network->lookups.size(), 1u);
            // The monitor may free the reply while a QTRY below spins the loop.
            const QPointer<ScriptedReply> lookup = s.network->lookups[0];
            const QUrl url = lookup->request().url();
            QCOMPARE(url.query(), QStringLiteral("ip=198.51.100.20"));
            QCOMPARE(url.path(), QStringLiteral("/v1/ipfix"));
            QCOMPARE(lookup->request().rawHeader("X-Token"), QByteArray("Bearer token-42"));
            QCOMPARE(lookup->request().rawHeader("Accept"), QByteArray("application/json"));
            // The probe is the newest pinger at this point. Later, back() is read again, because
            // the start of monitoring creates another one.
            ScriptedPinger* probe = s.pingers.back();
            QCOMPARE(probe->pings.at(0), QHostAddress("198.51.100.20"));
            QVERIFY(log_->contains(QString("4 [PingMonitor #%1] Detecting ping method - attempt 0").arg(id).toStdString()));

            if (c.probe_answers_first) probe->answer(9);
            if (c.status != 0 && lookup) {
                lookup->complete(c.status, c.body, c.status == 200 ? QNetworkReply::NoError
                                                                    : QNetworkReply::AuthenticationRequiredError);
            }
            if (c.probe_answers_after) probe->answer(9);
            QTRY_VERIFY2(monitor.monitors(id), c.name);
            const std::string line = QString(c.line).arg(id).toStdString();
            QVERIFY2(log_->contains(line), line.c_str());
            ScriptedPinger* direct = s.pingers.back();
            QVERIFY2(direct->pings.back() == QHostAddress(c.address), c.name);
            QVERIFY2(direct->protocol == c.protocol, c.name);
            // The hanging lookup is cancelled once the attempt is over. The count is kept on the
            // network object, as the reply itself may already have been deleted.
            if (c.status == 0) QTRY_VERIFY2(s.network->aborted_lookups == 1, c.name);
            // Longer than the 80 ms limit of an attempt, so a limit timer left running would have
            // fired by now and shown up as a second start.
            QTest::qWait(100);  // nothing starts a second monitoring
            QVERIFY2(log_->count("Start monitoring") == 1, c.name);
        }
    }

    void withoutAnyAnswerDetectionGivesUpAfterThreeAttempts() {
        Scripted s;
        PingMonitor monitor(nullptr, s.environment());
        auto conn = connection(200);
        s.destinations[200] = QHostAddress("198.51.100.30");
        monitor.onConnectionCreated(conn);
        // Three attempts of 80 ms need about a quarter of a second; the 3 seconds leave room for a
        // slow machine. Nothing answers here, neither lookup nor probe.
        QTRY_VERIFY_WITH_TIMEOUT(log_->contains("1 [PingMonitor #200] No ping method available"), 3000);
        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY(log_->contains("4 [PingMonitor #200] Detecting ping method - attempt " + std::to_string(attempt)));
        }
        QCOMPARE(s.network->lookups.size(), 3u);
        QVERIFY(!monitor.monitors(200));
    }

    void aConnectionGoneOrNoAccountStartsNoDetection() {
        Scripted s;
        PingMonitor monitor(nullptr, s.environment());
        auto conn = connection(300);
        monitor.onConnectionCreated(conn);
        // Detection waits 5 ms after the connection is created, so the connection is gone before
        // the first request could be sent.
        conn.reset();  // closed within the first second
        QTest::qWait(40);
        QCOMPARE(s.network->lookups.size(), 0u);

        const auto account = CorvaneApp::instance()->account();
        // The application object is shared with the other tests, so the account is saved above and
        // put back at the end of this part.
        CorvaneApp::instance()->setAccount(nullptr);
        auto other = connection(301);
        monitor.onConnectionCreated(other);
        QTest::qWait(40);
        QCOMPARE(s.network->lookups.size(), 0u);
        QCOMPARE(log_->count("Detecting ping method"), 0u);
        CorvaneApp::instance()->setAccount(account);

        // A lookup that answers once the connection is gone ends the try quietly.
        auto third = connection(302);
        monitor.onConnectionCreated(third);
        QTRY_COMPARE(s.network->lookups.size(), 1u);
        third.reset();
        s.network->lookups[0]->complete(200, R"([{"datacenter":{"ipfix":"203.0.113.5","protocol":"ICMP"}}])");
        // Almost twice the attempt limit, so a further attempt would have made a second lookup by
        // then.
        QTest::qWait(150);
        QCOMPARE(s.network->lookups.size(), 1u);
        QCOMPARE(log_->count("Ipfix reply received"), 0u);
    }

    // ---- The program's monitor ----

    // Each protocol gets the network tools' pinger, and it probes the port
    // it was made for: a loopback listener on that port sees the probe.
    void theProgramsPingersAreTheNetworkOnes() {
        const PingMonitor::Environment e = pingMonitorEnvironment();
        QObject owner;
        QVERIFY(qobject_cast<IcmpPinger*>(e.pinger(1, 0, &owner)) != nullptr);
        // An unsupported protocol number gives null and no default pinger, even with a valid port.
        QVERIFY(e.pinger(2, 80, &owner) == nullptr);

        QTcpServer tcp;
        QVERIFY(tcp.listen(QHostAddress::LocalHost));
        auto* tcp_pinger = qobject_cast<TcpPinger*>(e.pinger(6, tcp.serverPort(), &owner));
        QVERIFY(tcp_pinger != nullptr);
        QCOMPARE(tcp_pinger->parent(), &owner);
        // The spy is attached before the ping, as a connection over loopback could succeed very
        // quickly.
        QSignalSpy connected(tcp_pinger, &Pinger::success);
        tcp_pinger->ping(QHostAddress::LocalHost, std::chrono::seconds(5));
        QTRY_COMPARE(connected.size(), 1);

        QUdpSocket udp;
        QVERIFY(udp.bind(QHostAddress::LocalHost, 0));
        auto* bridge = qobject_cast<UdpBridgePinger*>(e.pinger(17, udp.localPort(), &owner));
        QVERIFY(bridge != nullptr);
        bridge->ping(QHostAddress::LocalHost, std::chrono::seconds(5));
        // The socket never replies, so the test looks at the arriving datagram and not at the
        // pinger's success signal. What counts is that the probe reached the port given to the
        // factory.
        QTRY_VERIFY(udp.hasPendingDatagrams());
        QCOMPARE(udp.receiveDatagram().data().size(), 12);
    }

    void theProgramsViewOfAConnection() {
        const PingMonitor::Environment e = pingMonitorEnvironment();
        struct Case {
            const char* destination;
            QHostAddress expected;
        };
        const Case cases[] = {
            {"198.51.100.7", QHostAddress("198.51.100.7")},
            {"::ffff:198.51.100.8", QHostAddress("198.51.100.8")},  // pinged as IPv4
            {"2001:db8::5", QHostAddress("2001:db8::5")},
        };
        for (const auto& c : cases) {
            auto conn = connection(400);
            const auto destination = boost::asio::ip::make_address(c.destination);
            // The source has to match the family of the parsed text. An IPv4-mapped destination
            // parses as IPv6, so it gets an IPv6 source although it is to be pinged as IPv4.
            const auto source = destination.is_v4() ? boost::asio::ip::make_address("10.0.0.2")
                                                    : boost::asio::ip::make_address("2001:db8::2");
            conn->set_flow(ProxyConn(17, 5000, 3478, source, destination));
            QVERIFY2(e.destination(*conn) == c.expected, c.destination);
            QCOMPARE(e.destination(*conn).protocol(), c.expected.protocol());
        }
        auto conn = connection(401);
        QCOMPARE(e.last_ping(*conn), std::nullopt);
        conn->addPingSample(42);
        conn->addPingSample(37);
        // After 42 and 37 the answer is the latest sample, not the average. Before the first
        // sample there is none, which is an empty value and not zero.
        QCOMPARE(e.last_ping(*conn), std::optional<std::int32_t>(37));
    }

    void theProgramsGatewayFinderPassesOnAFailure() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // Listening and closing again yields a port that was free a moment ago, so a connection to
        // it is refused and the finder has a failure to pass on.
        const std::uint16_t port = closed.serverPort();
        closed.close();
        NetworkGatewayFinder finder;
        QSignalSpy failed(&finder, &GatewayFinderService::failed);
        QSignalSpy found(&finder, &GatewayFinderService::found);
        finder.find_default(QStringLiteral("127.0.0.1"), port, false);
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!failed[0][0].toString().isEmpty());
        QCOMPARE(found.size(), 0);
    }

    // The factory's monitor pings a monitored connection's target with a
    // real TCP pinger at once, and stops when the connection closes.
    void theFactorysMonitorPingsAConnection() {
        QTcpServer target;
        QVERIFY(target.listen(QHostAddress::LocalHost));
        ProgramServices services;
        QObject owner;
        auto* monitor = qobject_cast<PingMonitor*>(services.createPingMonitor(&owner));
        QVERIFY(monitor != nullptr);
        auto conn = connection(500);
        QVERIFY(monitor->startMonitoring(conn, PingTarget{QHostAddress::LocalHost, 6, target.serverPort()}));
        QVERIFY(monitor->monitors(500));
        // The pinger is searched for among the monitor's children, which also shows that the
        // monitor owns it. One TcpPinger means that one target is being pinged.
        const auto pingers = monitor->findChildren<TcpPinger*>();
        QCOMPARE(pingers.size(), 1);
        QCOMPARE(pingers[0]->port(), target.serverPort());
        QTRY_VERIFY(target.hasPendingConnections());
        monitor->onConnectionClosed(conn);
        QVERIFY(!monitor->monitors(500));
    }

private:
    std::shared_ptr<LogRecorder> log_;
};

// qExec returns the number of failed tests, so 0 means success. The tests read the log through
// this recorder, so the caller has to pass the one that receives the program's log lines.
int runPingMonitorTests(int argc, char** argv, std::shared_ptr<LogRecorder> log) {
    PingMonitorTest test(std::move(log));
    return QTest::qExec(&test, argc, argv);
}

#include "ping_monitor_test.moc"
