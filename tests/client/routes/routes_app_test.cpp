// The parts of route monitoring that live beside the application object: the
// ping-protocol texts, the ping-rule monitor, the user ping report (posted to
// the event-service stand-in) and the ping task, whose core-library run is
// scripted here where the library cannot show the case.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/apps/app.h"
#include "client/core/thread_handoff.h"
#include "client/program/program_services.h"
#include "client/program/route_neighbours.h"
#include "client/program/ws_web_service_poster.h"
#include "client/routes/network_map.h"
#include "client/routes/rtt_samples.h"
#include "client/routes/ping_protocols.h"
#include "client/routes/ping_rule_monitor.h"
#include "client/routes/ping_task.h"
#include "client/routes/user_ping_report.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/catalog/app.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/routes/ping_monitor_test.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"

using namespace corvane;
using namespace corvane::app_test;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;
using Upper = libcorvane::UpperPingProtocols;
using Lower = libcorvane::LowerPingProtocols;

namespace corvane {
namespace {

// A reply with a given error and body, finished at once.
class CannedReply : public QNetworkReply {
public:
    // Opens the device, sets the error and marks the reply finished before anybody can connect to
    // it, so no signal of its own announces the end; RecordingPoster::answer() does that. Each
    // error carries the text "Connection refused", which the "failed request" row of
    // theReplyIsReadIntoARule looks for in the log.
    CannedReply(QNetworkReply::NetworkError error, QByteArray body, QObject* parent)
        : QNetworkReply(parent), body_(std::move(body)) {
        open(QIODevice::ReadOnly);
        setError(error, error == NoError ? QString() : QStringLiteral("Connection refused"));
        setFinished(true);
    }
    void abort() override {}
    // Adds what QIODevice itself has buffered to the unread rest of the body. Leaving out the base
    // class's share would under-report the data after a partial read.
    qint64 bytesAvailable() const override { return body_.size() - offset_ + QIODevice::bytesAvailable(); }

protected:
    // Copies at most the unread rest and moves the offset on. Once the body is used up, or when it
    // was empty, n is 0 and nothing is copied.
    qint64 readData(char* data, qint64 max) override {
        const qint64 n = std::min<qint64>(max, body_.size() - offset_);
        std::memcpy(data, body_.constData() + offset_, static_cast<std::size_t>(n));
        offset_ += n;
        return n;
    }

private:
    QByteArray body_;
    qint64 offset_ = 0;
};

// What one post() received, kept by value because the arguments are references that need not
// outlive the call.
struct PostedRule {
    QNetworkRequest request;
    QString path;
    QByteArray body;
};

// Sends nothing: it keeps what it was asked to post and waits until the test calls answer(). Each
// one adds itself to the caller's list, which is how a test reaches posters that the monitor
// creates and owns. The list holds plain pointers and is not told when a poster is destroyed, so
// use an entry just while its request is still open.
class RecordingPoster : public WebServicePoster {
public:
    RecordingPoster(std::vector<RecordingPoster*>& all, QObject* parent) : WebServicePoster(parent) {
        all.push_back(this);
    }
    void post(const QNetworkRequest& request, const QString& path, const QByteArray& body) override {
        posted = PostedRule{request, path, body};
    }
    // Plays the end of the request. The tests check the monitor's state on the next line, so they
    // rely on the connected slot running inside this emit and not later from the event loop.
    void answer(QNetworkReply::NetworkError error, const QByteArray& body) {
        emit finished(new CannedReply(error, body, nullptr));
    }
    // Empty until post() has been called; a second post() on the same poster would replace the
    // first.
    std::optional<PostedRule> posted;
};

// Lets a test declare connectivity changes itself, independent of the machine's network. The
// metered flag is a plain field, so set it before change(), because the monitor reads it when it
// builds the request.
class ScriptedNetwork : public NetworkStateSource {
public:
    using NetworkStateSource::NetworkStateSource;
    bool isMetered() const override { return metered; }
    void change(QNetworkInformation::Reachability r) { emit reachabilityChanged(r); }
    bool metered = false;
};

// A finished run's user datum and callbacks, as the library would keep them.
struct ScriptedRun {
    // A copy taken while the library function runs. It includes the callbacks and user_data, which
    // the tests call later through on_core().
    libcorvane::PingRoutesOptions options;
    // Copied separately, since the options hold just a pointer and a count for the bridge ids.
    std::vector<libcorvane::BridgeServerID> bridges;
    // Counts refused runs too, because it is raised before the refusal is returned.
    int calls = 0;
};

}  // namespace

class RoutesAppTest : public QObject {
    Q_OBJECT
public:
    RoutesAppTest(std::shared_ptr<LogRecorder> log, EventServiceStandin& events, DiskStorage& storage)
        : log_(std::move(log)), events_(events), storage_(storage) {}

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // Builds a monitor whose network and poster come from this class. The network factory stores
    // its object in network_, so a test can drive connectivity as soon as this returns. With
    // with_network false the factory yields null and the monitor works without network
    // information. The parent is the application, but each test deletes its monitor itself so that
    // it stops reacting before the next test.
    PingRuleMonitor* monitor(std::optional<PingRule> initial = std::nullopt, bool with_network = true) {
        PingRuleMonitor::Neighbours n;
        // Forgets the source of an earlier monitor, which was destroyed together with it.
        network_ = nullptr;
        if (with_network) {
            n.network = [this](QObject* parent) { return network_ = new ScriptedNetwork(parent); };
        } else {
            n.network = [](QObject*) -> NetworkStateSource* { return nullptr; };
        }
        n.poster = [this](const char*, QObject* parent) { return new RecordingPoster(posters_, parent); };
        n.path = QStringLiteral("/v1/ping-rule");
        return new PingRuleMonitor(initial, app(), n);
    }

    // The remote codes are static and shared by the whole process, so a value set in one test
    // would be visible in the next one.
    static void set_remote(Upper::Code upper, Lower::Code lower) {
        Upper::m_remote_protocols = upper;
        Lower::m_remote_protocols = lower;
    }

    std::size_t reports_posted() const {
        std::size_t n = 0;
        for (const auto& r : events_.requests()) n += r.target == UserPingReport::kPath ? 1 : 0;
        return n;
    }
    // Walks from the newest request backwards, because other requests may have arrived after the
    // report. Gives an empty object if no report was posted.
    QJsonObject last_report() const {
        const auto requests = events_.requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->target == UserPingReport::kPath) {
                return QJsonDocument::fromJson(QByteArray::fromStdString(it->body)).object();
            }
        }
        return {};
    }

    // A task over the application's host whose library run is scripted.
    PingTask* scripted_task(ScriptedRun& run, bool send_report, libcorvane::Error refusal = {}) {
        // The function captures run by reference, so run must outlive the task's start. A refusal
        // is returned before anything is recorded or called back. Otherwise the two "defined"
        // callbacks fire at once, inside start(): continents 4 | 8 arrive as 12, and the ranges as
        // 2 and 6. The later callbacks are left to the test.
        auto* task = new PingTask(app()->clientBase(), false, send_report, app(),
                                  [&run, refusal](const libcorvane::PingRoutesOptions* o) {
                                      ++run.calls;
                                      if (refusal) return refusal;
                                      run.options = *o;
                                      // With no bridges chosen the pointer is null and the count
                                      // 0, which makes an empty range and leaves run.bridges
                                      // empty.
                                      run.bridges.assign(o->bridge_ids, o->bridge_ids + o->bridge_count);
                                      o->on_continents_defined(4 | 8, o->user_data);
                                      o->on_ranges_defined(2, 6, o->streams, o->user_data);
                                      return libcorvane::Error();
                                  });
        return task;
    }

    // Calls into the run's callbacks on the core I/O thread, as the library does.
    void on_core(const std::function<void()>& work) { app()->clientBase()->post_and_wait(work); }

private slots:
    // Runs once before the tests. The core must have started and the account must be set before
    // afterLogin(); the user id 42, "token-42" and "session-9" reappear in the posted documents
    // that later tests compare.
    void initTestCase() {
        app()->init(&storage_);
        QTRY_VERIFY(app()->coreStarted());
        app()->setAccount(std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}}));
        app()->afterLogin(QStringLiteral("session-9"));
        QVERIFY(CorvaneApp::eventService() != nullptr);
    }

    // Runs before each test. The protocol codes are process-wide, so they are put back to "not
    // set" here; a test that leaves a user or remote code behind does not disturb the next one.
    // Old poster pointers are dropped as well, which lets tests count posters_ from 0.
    void init() {
        log_->clear();
        set_remote(Upper::kNotSet, Lower::kNotSet);
        Upper::m_user_protocols = Upper::kNotSet;
        Lower::m_user_protocols = Lower::kNotSet;
        posters_.clear();
    }

    // ---- Ping-protocol texts ----

    void pingProtocolTextsMatchExactly() {
        // The match is exact: "TCP" in capitals and "tcp " with a trailing blank both fall to 0,
        // the same code as "auto" and the empty text.
        const std::pair<const char*, int> upper[] = {{"icmp", 1}, {"tcp", 2}, {"udp", 3}, {"tcp_udp", 4},
                                                     {"auto", 0}, {"", 0},    {"TCP", 0}, {"tcp ", 0}};
        for (const auto& [text, code] : upper) QCOMPARE(int(upperPingProtocolFromString(text)), code);
        const std::pair<const char*, int> lower[] = {{"ipv4", 1}, {"ipv4_and_ipv6", 2}, {"auto", 0}, {"IPv4", 0}};
        for (const auto& [text, code] : lower) QCOMPARE(int(lowerPingProtocolFromString(text)), code);
        // Every upper code from 0 to 4 must survive the way to text and back. Code 0 travels as
        // "auto", which reads back as 0.
        for (int code = 0; code <= 4; ++code) {
            const auto c = static_cast<Upper::Code>(code);
            QCOMPARE(int(upperPingProtocolFromString(upperPingProtocolToString(c))), code);
        }
        QCOMPARE(upperPingProtocolToString(Upper::kNotSet), QStringLiteral("auto"));
        QCOMPARE(lowerPingProtocolToString(Lower::kIpv4AndIpv6), QStringLiteral("ipv4_and_ipv6"));
        // Writing is stricter than reading: an unknown text reads as 0, but an unknown code
        // throws. QFAIL leaves the test, so the catch block is reached just when the throw
        // happens.
        try {
            upperPingProtocolToString(static_cast<Upper::Code>(5));
            QFAIL("no throw");
        } catch (const std::logic_error& e) {
            QCOMPARE(std::string(e.what()), std::string("Cannot serialize unknown upper ping protocol"));
        }
        try {
            lowerPingProtocolToString(static_cast<Lower::Code>(5));
            QFAIL("no throw");
        } catch (const std::logic_error& e) {
            QCOMPARE(std::string(e.what()), std::string("Cannot serialize unknown lower ping protocol"));
        }
    }

    // The pair is upper code first, lower code second: "tcp_udp" and "ipv4" give (4, 1). A null
    // store, an erased value and a text in the wrong case all give 0 and no error.
    void theUsersChoiceIsReadFromTheStore() {
        QCOMPARE(readUserPingProtocols(nullptr), std::make_pair(0, 0));
        storage_.upper_ping_protocols.set_value(QStringLiteral("tcp_udp"));
        storage_.lower_ping_protocols.set_value(QStringLiteral("ipv4"));
        QCOMPARE(readUserPingProtocols(&storage_), std::make_pair(4, 1));
        storage_.upper_ping_protocols.set_value(QStringLiteral("UDP"));
        storage_.lower_ping_protocols.erase();
        QCOMPARE(readUserPingProtocols(&storage_), std::make_pair(0, 0));
        storage_.upper_ping_protocols.erase();
    }

    // ---- Ping rule ----

    void aRuleSetsTheRemoteCodesAndTheHeldValues() {
        // The rows run in order against a single monitor, so every row starts from what the
        // previous one left behind. Rows cannot be moved or removed without working out the
        // expected values of those after them.
        struct Case {
            const char* name;
            PingRule rule;
            bool applied;
            int upper, lower;  // remote codes afterwards
            std::optional<int> rate, min, max;
            const char* line;  // the log line, or an error line
        };
        // The rule's values stand in the order ICMP, TCP, UDP, IPv4, IPv6, continent flag, rate
        // limit, least threads, most threads. A refusal can be partial: "tcp over IPv6 only" fails
        // on the lower layer, yet the upper code has already moved from 4 to 2, while the lower
        // code 1, the limit 40 and the range 10..30 stay as they were.
        const Case cases[] = {
            {"tcp+udp over IPv4 with limits", {{}, true, true, true, {}, {}, 40, 10, 30}, true, 4, 1, 40, 10, 30,
             "4 Applied new ping rule: TCP/UDP/IPv4, rate limit is 40%, threads is 10..30"},
            {"icmp with udp", {true, {}, true, {}, {}, {}, 5, 1, 2}, false, 4, 1, 40, 10, 30,
             "0 Bad combination of upper layer ping protocols"},
            {"tcp over IPv6 only", {{}, true, {}, {}, true, {}, 7, 3, 4}, false, 2, 1, 40, 10, 30,
             "0 Bad combination of lower layer ping protocols."},
            // A negative limit would reach the library as a huge unsigned
            // share: refused, the held one stays, the rest applies.
            {"negative rate limit", {{}, true, {}, true, {}, {}, -5, 1, 2}, true, 2, 1, 40, 1, 2,
             "0 Ping rule's rate limit -5% is negative; keeping 40%"},
            {"no rate limit clears the held one", {{}, true, {}, true, {}, {}, {}, {}, {}}, true, 2, 1, {}, {}, {},
             "4 Applied new ping rule: TCP/IPv4"},
            {"the least 32-bit limit, none held",
             {{}, true, {}, true, {}, {}, std::numeric_limits<std::int32_t>::min(), {}, {}},
             true, 2, 1, {}, {}, {},
             "0 Ping rule's rate limit -2147483648% is negative; keeping none"},
            {"icmp false alone", {false, {}, {}, {}, {}, {}, {}, {}, {}}, true, 0, 0, {}, {}, {},
             "4 Applied new ping rule: Automatic/Automatic"},
            {"icmp, both families, min only", {true, {}, {}, true, true, {}, {}, 8, {}}, true, 1, 2, {}, 8, {},
             "4 Applied new ping rule: ICMP/IPv4/IPv6"},
            {"udp, continent flag", {{}, {}, true, true, false, true, 60, {}, {}}, true, 3, 1, 60, {}, {},
             "4 Applied new ping rule: UDP/IPv4, rate limit is 60%, ping bridges only in FS continent"},
        };
        auto* m = monitor();
        for (const auto& c : cases) {
            // Clearing here ties the expected line to this row; several rows log similar texts.
            log_->clear();
            QCOMPARE(m->applyPingRule(c.rule), c.applied);
            // QVERIFY2 carries the row's name into the failure message, which a QCOMPARE in a loop
            // would not show.
            QVERIFY2(Upper::m_remote_protocols == c.upper, c.name);
            QVERIFY2(Lower::m_remote_protocols == c.lower, c.name);
            QVERIFY2(m->rateLimit() == c.rate, c.name);
            QVERIFY2(m->threadsMin() == c.min, c.name);
            QVERIFY2(m->threadsMax() == c.max, c.name);
            QVERIFY2(log_->contains(c.line), c.name);
        }
        // Still looks at the last row's log, because the log is cleared before a row and not after
        // it. That row is the one that sets the continent flag.
        QVERIFY(log_->contains("1 Flag 'Ping bridges in FS continent only' is not processed yet due to unclear requirements"));
        delete m;
    }

    // Four monitors in turn. Without a network source the rule is ignored and the upper code stays
    // at the 0 that init() set; this has to come first, since the second monitor changes the
    // shared code to 2. Adding ICMP to TCP then makes a combination that is refused, and the last
    // monitor has no rule at all.
    void theInitialRuleIsAppliedOnlyWithNetworkInformation() {
        PingRule rule;
        rule.useTcp = true;
        auto* without = monitor(rule, false);
        QVERIFY(log_->contains("0 Ping rules will not be updated because network information is not available"));
        QCOMPARE(int(Upper::m_remote_protocols), 0);
        QVERIFY(!without->requestPingRule());
        QVERIFY(log_->contains("0 Network information is not available"));
        delete without;

        auto* with = monitor(rule);
        QCOMPARE(int(Upper::m_remote_protocols), 2);
        delete with;
        rule.useIcmp = true;
        auto* refused = monitor(rule);
        QVERIFY(log_->contains("0 Cannot apply initial ping rule"));
        delete refused;
        auto* none = monitor();
        QVERIFY(log_->contains("4 Initial ping rule is not defined"));
        delete none;
    }

    void everyChangeToOnlineAsksTheServiceForARule() {
        auto* m = monitor();
        // Set before the change to online, since the request's is_mobile_isp value and the log
        // line both follow it.
        network_->metered = true;
        network_->change(QNetworkInformation::Reachability::Local);
        QCOMPARE(posters_.size(), 0u);
        network_->change(QNetworkInformation::Reachability::Online);
        network_->change(QNetworkInformation::Reachability::Online);  // the first is still under way
        // Two changes to Online give two posters, although the first request has had no answer;
        // Local added none.
        QCOMPARE(posters_.size(), 2u);
        QVERIFY(log_->contains("4 Load ping rule for metered connection..."));
        // Safe to look into because no answer was given, so the first poster is still waiting for
        // one.
        const PostedRule& posted = *posters_[0]->posted;
        QCOMPARE(posted.path, QStringLiteral("/v1/ping-rule"));
        QCOMPARE(posted.request.rawHeader("Accept"), QByteArray("application/json"));
        QCOMPARE(posted.request.rawHeader("Content-Type"), QByteArray("application/json"));
        QCOMPARE(posted.body, QByteArray(R"({"authentication_token":"token-42","is_mobile_isp":true,"os":1})"));

        // Without an account nothing goes out.
        const auto account = app()->account();
        // Without an account there is no token to put in the body. The request must stop before a
        // poster is made, so the count stays at 2.
        app()->setAccount(nullptr);
        network_->change(QNetworkInformation::Reachability::Online);
        QCOMPARE(posters_.size(), 2u);
        QVERIFY(log_->contains("0 Account is not defined"));
        QVERIFY(log_->contains("0 Cannot request new ping rule"));
        // Later tests compare documents that carry this account's id and token, so it has to be
        // put back.
        app()->setAccount(account);
        delete m;
    }

    void theReplyIsReadIntoARule() {
        // Separates three outcomes: a rule that is applied, a reply that leaves the held values
        // alone, and a reset. A reply without "pingRule" changes nothing, whereas a null or empty
        // one clears codes and limits. Values of the wrong kind do not fail the reply: 12.5
        // becomes a limit of 0 and "yes" for useTcp counts as not set. A JSON array parses but is
        // still refused, because an object is needed.
        struct Case {
            const char* name;
            QNetworkReply::NetworkError error;
            const char* body;
            int upper, lower;
            std::optional<int> rate, min;
            const char* line;
        };
        // Each starts from TCP over IPv4 with a limit of 50 and threads 5..9.
        const Case cases[] = {
            {"a full rule", QNetworkReply::NoError,
             R"({"pingRule":{"useUdp":true,"useIpv4":true,"useIpv6":true,"rateLimit":30,"threadsMin":2,"threadsMax":4,"x":1}})",
             3, 2, 30, 2, "4 Applied new ping rule: UDP/IPv4/IPv6, rate limit is 30%, threads is 2..4"},
            {"no pingRule", QNetworkReply::NoError, R"({"other":1})", 2, 1, 50, 5,
             "4 Response does not contain a ping rule"},
            {"null rule resets", QNetworkReply::NoError, R"({"pingRule":null})", 0, 0, {}, {},
             "4 Applied new ping rule: Automatic/Automatic"},
            {"empty rule resets", QNetworkReply::NoError, R"({"pingRule":{}})", 0, 0, {}, {},
             "4 Applied new ping rule: Automatic/Automatic"},
            {"fractional limit", QNetworkReply::NoError, R"({"pingRule":{"rateLimit":12.5,"useTcp":"yes"}})", 0, 0, 0,
             {}, "4 Applied new ping rule: Automatic/Automatic, rate limit is 0%"},
            {"not an object", QNetworkReply::NoError, R"([1,2])", 2, 1, 50, 5,
             "0 Cannot parse received ping rule from JSON"},
            {"not JSON", QNetworkReply::NoError, "pingRule", 2, 1, 50, 5, "0 Cannot parse received ping rule from JSON"},
            {"failed request", QNetworkReply::ConnectionRefusedError, "", 2, 1, 50, 5,
             "0 Cannot get ping rule: Connection refused"},
            {"refused rule", QNetworkReply::NoError, R"({"pingRule":{"useIcmp":true,"useTcp":true}})", 2, 1, 50, 5,
             "0 Cannot apply ping rule"},
            {"negative limit", QNetworkReply::NoError, R"({"pingRule":{"useUdp":true,"rateLimit":-1,"threadsMin":3}})",
             3, 0, 50, 3, "0 Ping rule's rate limit -1% is negative; keeping 50%"},
        };
        // Unlike the table in aRuleSetsTheRemoteCodesAndTheHeldValues, each row here first applies
        // the same starting rule, so the rows do not depend on one another.
        auto* m = monitor();
        for (const auto& c : cases) {
            PingRule start;
            start.useTcp = true;
            start.useIpv4 = true;
            start.rateLimit = 50;
            start.threadsMin = 5;
            start.threadsMax = 9;
            QVERIFY(m->applyPingRule(start));
            // The starting rule logs its own "Applied new ping rule" line, which must not be taken
            // for the reply's.
            log_->clear();
            QVERIFY(m->requestPingRule());
            // The poster just created by requestPingRule(). Earlier entries belong to answered
            // requests and may already be destroyed, so the list must not be walked here.
            RecordingPoster* poster = posters_.back();
            // Turns null when the poster is destroyed, which can be checked without touching the
            // object.
            QPointer<RecordingPoster> alive(poster);
            poster->answer(c.error, c.body);
            QVERIFY2(Upper::m_remote_protocols == c.upper, c.name);
            QVERIFY2(Lower::m_remote_protocols == c.lower, c.name);
            QVERIFY2(m->rateLimit() == c.rate, c.name);
            QVERIFY2(m->threadsMin() == c.min, c.name);
            // Prints the whole log before the check below fails, since the check itself would just
            // name the row.
            if (!log_->contains(c.line)) {
                for (const auto& line : log_->lines()) qWarning("%s", line.c_str());
            }
            QVERIFY2(log_->contains(c.line), c.name);
            QTRY_VERIFY2(alive.isNull(), c.name);  // the request's poster goes with its reply
        }
        delete m;
    }

    // ---- User ping report ----

    void theReportDocumentAndItsPost() {
        // Uses add_sample(bridge, protocol, IP version, ping). Samples are grouped by bridge and
        // protocol, and the protocol is translated on the way: 2 is reported as 2, 4 as 3 and 8,
        // which is not known, as 0.
        const std::size_t before = reports_posted();
        auto* report = new UserPingReport(app());
        QVERIFY(!report->has_samples());
        report->body.insert("threads", 20);
        report->add_sample(7, 2, 4, 31);
        report->add_sample(7, 2, 6, 29);
        report->add_sample(7, 2, 4, 33);
        report->add_sample(7, 4, 4, 40);
        report->add_sample(9, 8, 6, 50);
        QVERIFY(report->has_samples());
        QSignalSpy finished(report, &UserPingReport::finished);
        // The report deletes itself once it has finished, so the pointer must not be used after
        // the event loop has run. The spy remains usable, because it keeps its own record of the
        // signal.
        connect(report, &UserPingReport::finished, report, &QObject::deleteLater);
        report->finalize_and_send(CorvaneApp::eventService());
        report->add_sample(7, 2, 4, 99);  // too late
        // Finalizing hands the samples over, so the report is empty again at once, and the late
        // sample is dropped and not kept for a second document.
        QVERIFY(!report->has_samples());
        // A second call is logged and ignored. The single log line and the single post further
        // down both depend on that.
        report->finalize_and_send(CorvaneApp::eventService());
        QCOMPARE(log_->count("0 [UserPingReport] Finalization has been already initiated"), 1u);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(events_.wait_for_requests(events_.requests().size(), std::chrono::seconds(1)));
        QTRY_COMPARE(reports_posted(), before + 1);
        // Gives a wrongly sent second report time to arrive; without the wait the next check could
        // pass too early.
        QTest::qWait(50);
        QCOMPARE(reports_posted(), before + 1);

        const QJsonObject doc = last_report();
        QCOMPARE(doc.value("threads").toInt(), 20);
        // No start_time was set on this report, so there is no duration to state.
        QVERIFY(!doc.contains("elapsed_seconds"));
        QCOMPARE(doc.value("session").toObject().value("user_id").toInt(), 42);
        QCOMPARE(doc.value("session").toObject().value("authentication_session_id").toString(), QString("session-9"));
        // A random UUID of version 4 in lower case and without braces: the third group starts with
        // 4 and the fourth with 8, 9, a or b.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(doc.value("networkmap_id").toString())
                    .hasMatch());
        QCOMPARE(doc.value("protocols").toArray(), (QJsonArray{2, 3}));
        // Keyed by bridge and protocol so that the order of the items does not matter. Within one
        // item the order does matter: the pings must come in the order they were added, 31, 29,
        // 33.
        std::map<std::pair<int, int>, QJsonArray> items;
        for (const auto& v : doc.value("items").toArray()) {
            const auto o = v.toObject();
            items[{o.value("bridge_id").toInt(), o.value("protocol").toInt()}] = o.value("pings2").toArray();
        }
        QCOMPARE(items.size(), 3u);
        const QJsonArray tcp = items[{7, 2}];
        QCOMPARE(tcp.size(), 3);
        QCOMPARE(tcp[0].toObject(), (QJsonObject{{"ip_version", 4}, {"ping", 31}}));
        QCOMPARE(tcp[1].toObject(), (QJsonObject{{"ip_version", 6}, {"ping", 29}}));
        QCOMPARE(tcp[2].toObject(), (QJsonObject{{"ip_version", 4}, {"ping", 33}}));
        QCOMPARE((items[{7, 3}].size()), 1);
        QCOMPARE((items[{9, 0}].size()), 1);  // an unknown protocol is 0 and not listed
    }

    // Both reports live on the stack without a parent, so the test must see them finish before it
    // leaves. Neither has a sample, yet both are posted, with empty lists: finalize_and_send()
    // does not hold back an empty report by itself.
    void reportsDifferInIdAndCountTheirSeconds() {
        const std::size_t before = reports_posted();
        UserPingReport a(nullptr), b(nullptr);
        // 2.5 seconds in the past must be reported as 2, because the fraction is cut off. The
        // remaining half second is the time the test has before the value would turn to 3.
        a.start_time = std::chrono::steady_clock::now() - std::chrono::milliseconds(2500);
        // The documents are made on a pool thread: they are taken here on
        // this thread, where the report's own handling of them runs too.
        QByteArray ja, jb;
        connect(&a, &UserPingReport::json_serialized, this, [&ja](const QByteArray& data) { ja = data; });
        connect(&b, &UserPingReport::json_serialized, this, [&jb](const QByteArray& data) { jb = data; });
        QSignalSpy fa(&a, &UserPingReport::finished), fb(&b, &UserPingReport::finished);
        a.finalize_and_send(CorvaneApp::eventService());
        b.finalize_and_send(CorvaneApp::eventService());
        QTRY_COMPARE(fa.size() + fb.size(), 2);
        QVERIFY(!ja.isEmpty() && !jb.isEmpty());
        // Both posts arrive before the next case counts the stand-in's requests.
        QTRY_COMPARE(reports_posted(), before + 2);
        const auto da = QJsonDocument::fromJson(ja).object();
        const auto db = QJsonDocument::fromJson(jb).object();
        QCOMPARE(da.value("elapsed_seconds").toInteger(), 2);
        QVERIFY(da.value("networkmap_id") != db.value("networkmap_id"));
        QCOMPARE(da.value("items").toArray(), QJsonArray());
        QCOMPARE(da.value("protocols").toArray(), QJsonArray());
    }

    void aReportDestroyedWhileSerializingPostsNothing() {
        const std::size_t before = reports_posted();
        // Hold every pool thread so the serialization waits in the queue.
        QThreadPool* pool = QThreadPool::globalInstance();
        std::promise<void> release;
        // A shared future, since every holding task waits on its own copy for the one release.
        std::shared_future<void> released = release.get_future().share();
        const int threads = pool->maxThreadCount();
        // The pool's queue orders each start, out of the thread sanitizer's sight.
        static char handoff;
        // One holder for each thread the pool may use. With fewer, a free thread could serialize
        // the report at once and the destructor would have nothing to wait for.
        for (int i = 0; i < threads; ++i) {
            std::function<void()> hold = [released] {
                CORVANE_HANDOFF_ACQUIRE(&handoff);
                released.wait();
            };
            // Must come before start(): it pairs with the acquire at the top of the holder and
            // tells the sanitizer that what was written here is visible there.
            CORVANE_HANDOFF_RELEASE(&handoff);
            pool->start(std::move(hold));
        }
        auto* report = new UserPingReport(nullptr);
        report->add_sample(1, 1, 4, 10);
        report->finalize_and_send(CorvaneApp::eventService());
        // The release has to come from another thread, because the delete below blocks this one
        // until the serialization has run. Releasing after the delete would hang the test; the 100
        // ms make it likely that the delete is already waiting.
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            release.set_value();
        });
        delete report;  // waits for the task
        // The thread uses the local promise by reference, so it must end before the test does.
        releaser.join();
        QVERIFY(log_->contains("0 [UserPingReport] Serialization is still in progress, wait for finished..."));
        QTest::qWait(100);
        QCOMPARE(reports_posted(), before);
    }

    // ---- Best routes of an app ----

    void anAppAsksForItsLargerRouteSumWithItsPreferences() {
        // For each connection kind the app uses, the TCP and UDP routes are added, and the larger
        // sum is wanted. In the third row that is max(1 + 1, 3 + 1) = 4; in the first the UDP sum
        // of 4 is ignored and 2 + 1 = 3 remains. An app that uses neither wants 0.
        struct Case {
            bool tcp, udp;
            unsigned tcp_conn_tcp, tcp_conn_udp, udp_conn_tcp, udp_conn_udp;
            std::uint64_t wanted;
        };
        const Case cases[] = {
            {true, false, 2, 1, 4, 0, 3},  // a TCP-only app ignores its UDP connections' routes
            {false, true, 2, 1, 1, 1, 2},
            {true, true, 1, 1, 3, 1, 4},
            {false, false, 2, 2, 2, 2, 0},
        };
        for (const auto& c : cases) {
            auto record = std::make_shared<libcorvane::App>();
            record->uses_tcp = c.tcp;
            record->uses_udp = c.udp;
            AppInfo info;
            info.catalogue_app = record;
            info.id = libcorvane::AppID{77};
            App app_(info, nullptr, nullptr);
            QVERIFY(app_.set_tcp_connection_routes(c.tcp_conn_tcp, c.tcp_conn_udp));
            QVERIFY(app_.set_udp_connection_routes(c.udp_conn_tcp, c.udp_conn_udp));
            QCOMPARE(NetworkMap::routes_wanted_for(app_), c.wanted);
        }

        auto record = std::make_shared<libcorvane::App>();
        record->uses_tcp = true;
        AppInfo info;
        info.catalogue_app = record;
        info.id = libcorvane::AppID{77};
        App game(info, nullptr, nullptr);
        QVERIFY(game.set_tcp_connection_routes(2, 1));
        game.set_prefer_ipv6_routes(true);
        CoreRouteQueries queries;
        // These locals are filled by the query function through references, so they are declared
        // before the map that calls it.
        std::optional<CoreRouteQueries::Target> target;
        libcorvane::GetBestInitialRoutesFlags flags{};
        std::size_t wanted = 0;
        libcorvane::Port port{};
        // Stands in for the library's query: it records the arguments and reports success without
        // adding a route, which is why the map's answer below is empty.
        queries.best_initial_routes = [&](const CoreRouteQueries::Target& t, libcorvane::FinalServerID,
                                          libcorvane::Port p, libcorvane::GetBestInitialRoutesFlags f, std::size_t n,
                                          libcorvane::BestInitialRoutesMap&) {
            target = t;
            flags = f;
            wanted = n;
            port = p;
            return libcorvane::Error();
        };
        NetworkMap map(app()->clientBase(), queries);
        QVERIFY(map.get_best_initial_routes_for_app(game, libcorvane::FinalServerID{10}, libcorvane::Port{50000}).empty());
        // The optional is tested first, since it stays empty if the query was not called. The
        // variant must hold the app's id and not another kind of target.
        QVERIFY(target && std::holds_alternative<libcorvane::AppID>(*target));
        QCOMPARE(std::get<libcorvane::AppID>(*target).value, 77u);
        QCOMPARE(wanted, std::size_t(3));
        QCOMPARE(port.value, std::uint16_t(50000));
        QCOMPARE(flags.prefer_local_bridges, std::uint8_t(0));
        QCOMPARE(flags.prefer_ipv6, std::uint8_t(1));
    }

    // ---- The program's factory ----

    // The program's poster carries the rule request to the web endpoints
    // (the stand-in, trusted through the test CA) and its answer back.
    void theProgramsPosterFetchesTheRule() {
        // The application's endpoints and the remote codes are shared with other tests, so they
        // are saved here and restored at the end.
        const auto saved_endpoints = app()->webServiceEndpoints();
        const auto saved_upper = Upper::m_remote_protocols.load();
        const auto saved_lower = Lower::m_remote_protocols.load();
        app()->setWebServiceEndpoints({{"127.0.0.1", events_.port()}});
        standins::PathReply rule;
        rule.body = R"({"pingRule":{"useUdp":true,"useIpv4":true,"rateLimit":20,"threadsMin":1,"threadsMax":3}})";
        events_.set_path_reply("/v1/ping-rule", rule);
        PingRuleMonitor::Neighbours n = pingRuleNeighbours();
        n.network = [this](QObject* parent) { return network_ = new ScriptedNetwork(parent); };
        auto* m = new PingRuleMonitor(std::nullopt, app(), n);
        const std::size_t before = events_.requests_to("/v1/ping-rule").size();
        network_->change(QNetworkInformation::Reachability::Online);
        // The answer comes over a socket, so the value has to be waited for. Once the limit is 20,
        // the reply has been applied.
        QTRY_COMPARE(m->rateLimit(), std::optional<std::int32_t>(20));
        QCOMPARE(m->threadsMax(), std::optional<std::int32_t>(3));
        QVERIFY(Upper::m_remote_protocols == 3);
        const auto requests = events_.requests_to("/v1/ping-rule");
        QCOMPARE(requests.size(), before + 1);
        QCOMPARE(requests.back().method, std::string("POST"));
        QCOMPARE(requests.back().header("Content-Type"), std::optional<std::string>("application/json"));
        QCOMPARE(requests.back().body,
                 std::string(R"({"authentication_token":"token-42","is_mobile_isp":false,"os":1})"));

        // With no endpoint known the request still ends, as a failure.
        app()->setWebServiceEndpoints({});
        log_->clear();
        QVERIFY(m->requestPingRule());
        QTRY_VERIFY(log_->contains("0 Cannot get ping rule: WS Endpoints not defined"));
        QCOMPARE(m->rateLimit(), std::optional<std::int32_t>(20));
        QCOMPARE(events_.requests_to("/v1/ping-rule").size(), before + 1);

        delete m;
        events_.clear_path_replies();
        std::vector<std::pair<std::string, std::uint16_t>> endpoints;
        // The getter gives URLs but the setter takes host and port pairs, so each saved URL is
        // split before it is restored.
        for (const QString& url : saved_endpoints) {
            const QUrl u(url);
            endpoints.emplace_back(u.host().toStdString(), static_cast<std::uint16_t>(u.port()));
        }
        app()->setWebServiceEndpoints(endpoints);
        Upper::m_remote_protocols = saved_upper;
        Lower::m_remote_protocols = saved_lower;
    }

    // The factory hands out general types, so the casts check which class was really made. The RTT
    // generator gets the application as its parent but is deleted here, so it does not stay alive
    // through the remaining tests.
    void theProgramMakesTheRouteObjects() {
        ProgramServices services;
        storage_.upper_ping_protocols.set_value(QStringLiteral("udp"));
        QCOMPARE(services.userPingProtocols(&storage_), std::make_pair(3, 0));
        storage_.upper_ping_protocols.erase();
        auto* samples = services.createRttSamples(app(), 2, true);
        QVERIFY(qobject_cast<RTT_SamplesGenerator*>(samples) != nullptr);
        QCOMPARE(samples->parent(), app());
        delete samples;
        const auto map = std::dynamic_pointer_cast<NetworkMap>(services.createNetworkMap());
        QVERIFY(map != nullptr);
        // The network map answers the application's host; with no route
        // pinging, no continent is defined and no estimate is given.
        RouteTable table;
        QVERIFY(!map->get_best_estimated_ping(table, libcorvane::FinalServerID{10}));
    }

    // ---- Ping task ----

    void theStreamCountFollowsProtocolAccuracyAndRule() {
        // One row gives the inputs of PingTask::plan() and the plan expected for them: streams,
        // experiments and pings per connection.
        struct Case {
            int protocol;
            std::optional<std::int64_t> accuracy;
            std::optional<std::int32_t> min, max;
            bool quick;
            std::uint64_t streams, experiments, per_connection;
        };
        // The stream count falls from a maximum at accuracy 0 to a minimum at 100, and accuracy
        // outside that range is clamped. For protocol 1 this is 60 down to 30: at 33 the drop is
        // 30 * 33 / 100 = 9 after rounding down, giving 51. A rule with both limits replaces the
        // range, so 10..30 at 50 gives 20; with one limit it is ignored. No accuracy gives 0
        // streams. The quick flag lowers protocol 1 from 3 experiments to 1.
        const Case cases[] = {
            {1, 50, {}, {}, false, 45, 3, 0},   {1, 0, {}, {}, false, 60, 3, 0},    {1, 100, {}, {}, false, 30, 3, 0},
            {1, 150, {}, {}, false, 30, 3, 0},  {1, -100, {}, {}, false, 60, 3, 0}, {1, 33, {}, {}, false, 51, 3, 0},
            {1, 50, {}, {}, true, 45, 1, 0},    {2, 50, {}, {}, true, 40, 1, 3},    {4, 50, {}, {}, false, 40, 1, 3},
            {3, 50, {}, {}, false, 15, 1, 3},   {3, 99, {}, {}, false, 11, 1, 3},   {3, 50, 10, 30, false, 20, 1, 3},
            {1, 0, 10, 30, false, 30, 3, 0},    {2, 100, 10, 30, false, 10, 1, 3},  {1, 50, 10, {}, false, 45, 3, 0},
            {1, {}, 10, 30, false, 0, 3, 0},    {2, {}, {}, {}, false, 0, 1, 3},
            // Sound arithmetic: no overflow, and a range that is reversed or
            // yields no stream falls back to the protocol row.
            {1, 3'000'000'000LL, {}, {}, false, 30, 3, 0},
            {1, 50, INT32_MIN, INT32_MAX, false, 45, 3, 0},
            {1, 50, 30, 10, false, 45, 3, 0},   {1, 50, -20, -5, false, 45, 3, 0},  {1, 100, 0, 4, false, 45 - 15, 3, 0},
        };
        for (const auto& c : cases) {
            const auto plan = PingTask::plan(c.protocol, c.accuracy, c.min, c.max, c.quick);
            QVERIFY(plan);
            const QString name = QStringLiteral("protocol %1, accuracy %2, rule %3..%4")
                                     .arg(c.protocol)
                                     .arg(c.accuracy ? QString::number(*c.accuracy) : "none")
                                     .arg(c.min ? QString::number(*c.min) : "-")
                                     .arg(c.max ? QString::number(*c.max) : "-");
            QVERIFY2(plan->streams == c.streams, qPrintable(name + " streams " + QString::number(plan->streams)));
            QVERIFY2(plan->experiments == c.experiments, qPrintable(name));
            QVERIFY2(plan->pings_per_connection == c.per_connection, qPrintable(name));
        }
        // No stream range exists for protocol 7, so there is no plan as soon as an accuracy asks
        // for a count.
        QVERIFY(!PingTask::plan(7, 50, {}, {}, false));
        QVERIFY(PingTask::plan(7, std::nullopt, {}, {}, false));  // no stream count to work out
    }

    void eachStartFailureSignalsDoneBeforeStartReturns() {
        ScriptedRun run;
        // The count is checked straight after start(), with no event loop in between, so a done
        // signal that was merely queued would fail the test. The helper takes ownership of the
        // task and deletes it.
        auto expect_failure = [&](PingTask* task, const char* line) {
            QSignalSpy done(task, &PingTask::done);
            QVERIFY(!task->start());
            QCOMPARE(done.size(), 1);
            QCOMPARE(done[0][0].toBool(), false);
            QVERIFY2(log_->contains(line), line);
            delete task;
        };
        // The task looks up the rule monitor through the application, so one has to be registered
        // before a start can get as far as the library call.
        auto* m = monitor();
        app()->setPingRuleMonitor(m);

        auto* orphan = scripted_task(run, false);
        {
            QSignalSpy done(orphan, &PingTask::done);
            CorvaneApp* self = app();
            // Takes the application away just for the call to start(). The result is stored and
            // the instance restored before any check, because a failing check returns from the
            // test and would leave later ones without an application.
            CorvaneApp::set_instance(nullptr);
            const bool started = orphan->start();
            CorvaneApp::set_instance(self);
            QVERIFY(!started);
            QCOMPARE(done.size(), 1);
            QVERIFY(log_->contains("0 Core application is not created"));
            delete orphan;
        }

        app()->setPingRuleMonitor(nullptr);
        expect_failure(scripted_task(run, false), "0 Remote rule updater is not created");
        app()->setPingRuleMonitor(m);

        // A code without a stream range, the case in which PingTask::plan() gives nothing.
        Upper::m_user_protocols = static_cast<Upper::Code>(7);
        expect_failure(scripted_task(run, false), "0 Cannot compute streams number because protocol is undefined");
        Upper::m_user_protocols = Upper::kNotSet;

        // The first case here to reach the library function. The refusal's text must appear in the
        // task's log line.
        expect_failure(scripted_task(run, false, libcorvane::Error("Too many pings per connection")),
                       "0 Cannot start network map update task: Too many pings per connection");
        QVERIFY(log_->contains("0 Posted function failed"));
        // The starts that failed earlier must not have reached the library function, so the
        // refused one is the single call.
        QCOMPARE(run.calls, 1);

        // A host that has stopped: nothing is posted.
        ClientBase::LibraryCalls calls = ClientBase::LibraryCalls::real();
        // Initializing, stopping and terminating are replaced by functions that report success, so
        // this second host leaves alone the core library that the application's host is using.
        calls.initialize = [](boost::asio::io_context&) { return 0; };
        calls.stop = [] { return 0; };
        calls.terminate = [] { return 0; };
        auto stopped = std::make_shared<ClientBase>(ClientBase::WebServiceCallbacks{}, calls);
        QVERIFY(stopped->init(std::string()));
        stopped->join();
        // The refused start above has already logged "Posted function failed". Without clearing,
        // the check below would be met by that old line.
        log_->clear();
        int tried = 0;
        expect_failure(new PingTask(stopped, false, false, app(),
                                    [&tried](const libcorvane::PingRoutesOptions*) { return ++tried, libcorvane::Error(); }),
                       "0 Posted function failed");
        QCOMPARE(tried, 0);
        // Detached before the delete, so the application is not left with a pointer to a destroyed
        // monitor.
        app()->setPingRuleMonitor(nullptr);
        delete m;
    }

    void aJobThatRunsAfterStartGaveUpStartsNoRun() {
        auto* m = monitor();
        app()->setPingRuleMonitor(m);
        ClientBase::LibraryCalls calls = ClientBase::LibraryCalls::real();
        calls.initialize = [](boost::asio::io_context&) { return 0; };
        calls.stop = [] { return 0; };
        calls.terminate = [] { return 0; };
        auto host = std::make_shared<ClientBase>(ClientBase::WebServiceCallbacks{}, calls);
        QVERIFY(host->init(std::string()));
        // Short compared with the 50 ms that lie between the beginning of the stop and the release
        // of the I/O thread below.
        host->set_wait_slice(std::chrono::milliseconds(10));
        // The core I/O thread is busy until the stop has begun.
        std::promise<void> release;
        auto released = release.get_future().share();
        // Occupies the I/O thread, so the job that start() posts is queued behind it and cannot
        // run while start() is waiting.
        boost::asio::post(host->io_context(), [released] { released.wait(); });
        // Atomic because the function would raise it on the core I/O thread while the test reads
        // it on this one.
        std::atomic<int> tried{0};
        auto* task = new PingTask(host, false, false, app(), [&tried](const libcorvane::PingRoutesOptions*) {
            ++tried;
            return libcorvane::Error();
        });
        // After 50 ms the stop begins, while start() is waiting for its job. After about 100 ms
        // the I/O thread is let go and may come to that job, by which time start() must have given
        // up.
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // A thread of its own, since host->join() waits for the I/O thread, which in turn
            // waits for this release. Setting the promise after the join would lock both up.
            std::thread releaser([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                release.set_value();
            });
            host->join();
            releaser.join();
        });
        QSignalSpy done(task, &PingTask::done);
        QVERIFY(!task->start());
        QCOMPARE(done.size(), 1);
        // Waits until the host has ended before the counter is read, so a job that ran late would
        // be seen in it.
        stopper.join();
        QCOMPARE(tried.load(), 0);
        delete task;
        app()->setPingRuleMonitor(nullptr);
        delete m;
    }

    // Goes through a successful run from the rule to the posted report. The accuracy of 99 with
    // UDP must lead to the 11 streams that the table in
    // theStreamCountFollowsProtocolAccuracyAndRule gives for protocol 3, and the rule's limit of
    // 35 must arrive as the library's threshold.
    void aScriptedRunSignalsInOrderAndSendsItsReport() {
        auto* m = monitor();
        PingRule rule;
        rule.rateLimit = 35;
        QVERIFY(m->applyPingRule(rule));
        app()->setPingRuleMonitor(m);
        Upper::m_user_protocols = Upper::kUdp;
        storage_.optimization_accuracy.set_value(99);
        const std::size_t before = reports_posted();

        ScriptedRun run;
        auto* task = scripted_task(run, true);
        // Bridges and continents are set on the task before start(), which passes them on to the
        // library.
        task->bridgeIds = {3, 5};
        task->options.continents = 4;
        QStringList order;
        connect(task, &PingTask::continent_defined, this, [&](CORVANE_CONTINENT c) { order << QString("continent %1").arg(c); });
        connect(task, &PingTask::ranges_defined, this, [&](int r, int e) { order << QString("ranges %1 %2").arg(r).arg(e); });
        connect(task, &PingTask::route_analyzed, this, [&](CORVANE_CONTINENT c) { order << QString("analyzed %1").arg(c); });
        connect(task, &PingTask::ping_limit_reached, this, [&] { order << "limit"; });
        connect(task, &PingTask::done, this, [&](bool ok) { order << QString("done %1").arg(ok); });
        QVERIFY(task->start());
        QVERIFY(order.isEmpty());  // posted while the GUI thread waited
        QCOMPARE(run.options.streams, 11u);
        QCOMPARE(run.options.experiments, 1u);
        QCOMPARE(run.options.pings_per_connection, 3u);
        QVERIFY(run.options.has_rate_limit_threshold);
        QCOMPARE(run.options.rate_limit_threshold, 35u);
        QCOMPARE(run.options.continents, std::uint8_t(4));
        QCOMPARE(run.bridges, (std::vector<libcorvane::BridgeServerID>{{3}, {5}}));
        QVERIFY(run.options.on_progress == nullptr);

        // A copy for the lambda, so the I/O thread works on its own options and not on the test's
        // variable.
        const auto o = run.options;
        // Plays the rest of the library's run. Measurements are added to the report and raise no
        // signal; the two analyzed routes and the end do.
        on_core([o] {
            o.on_ping_measured(libcorvane::BridgeServerID{3}, 4, 4, 21, o.user_data);
            o.on_route_analyzed(4, o.user_data);
            o.on_ping_measured(libcorvane::BridgeServerID{5}, 4, 6, 23, o.user_data);
            o.on_route_analyzed(8, o.user_data);
            CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC s;
            s.answered = 2;
            s.total = 2;
            o.on_done(0, &s, o.user_data);
        });
        QTRY_COMPARE(order.size(), 5);
        // The order of the callbacks must survive the change of thread: first the two signals
        // raised during start(), then those of the played run. "limit" must not appear.
        QCOMPARE(order, (QStringList{"continent 12", "ranges 2 6", "analyzed 4", "analyzed 8", "done 1"}));
        QVERIFY(log_->contains("4 NetworkMap task started"));
        QVERIFY(log_->contains("4 NetworkMap task done"));
        QTRY_COMPARE(reports_posted(), before + 1);
        const QJsonObject doc = last_report();
        // Expected true with the accuracy of 99, and false in
        // aLimitedRunEndsUnsuccessfulWithTheAttemptCounts, which runs at 100.
        QCOMPARE(doc.value("smart_optimization").toBool(), true);
        QCOMPARE(doc.value("threads").toInt(), 11);
        QCOMPARE(doc.value("pings_per_bridge").toInt(), 6);
        QCOMPARE(doc.value("ping_attempts__total").toInteger(), 2);
        QCOMPARE(doc.value("ping_attempts__success").toInteger(), 2);
        // s.limit_reached_after was left unset, so the report must not name a limit.
        QVERIFY(!doc.contains("ratelimit_at"));
        QCOMPARE(doc.value("items").toArray().size(), 2);
        // The samples were measured with protocol 4, which the report lists as 3.
        QCOMPARE(doc.value("protocols").toArray(), QJsonArray{3});
        delete task;
        // The next test expects 30 streams, which needs the accuracy back at 100.
        storage_.optimization_accuracy.set_value(100);
        app()->setPingRuleMonitor(nullptr);
        delete m;
    }

    // on_done arrives with code 0, yet the run must end as failed because the limit was reached
    // before. The measured sample and the counts, 3 answered of 30 with the limit after 4, are
    // still reported.
    void aLimitedRunEndsUnsuccessfulWithTheAttemptCounts() {
        auto* m = monitor();
        app()->setPingRuleMonitor(m);
        const std::size_t before = reports_posted();
        ScriptedRun run;
        auto* task = scripted_task(run, true);
        QStringList order;
        connect(task, &PingTask::ping_limit_reached, this, [&] { order << "limit"; });
        connect(task, &PingTask::done, this, [&](bool ok) { order << QString("done %1").arg(ok); });
        QVERIFY(task->start());
        QCOMPARE(run.options.streams, 30u);  // ICMP at the default accuracy of 100
        QCOMPARE(run.options.experiments, 3u);
        // The monitor holds no rate limit here, so none may be passed on; compare the run with a
        // limit of 35 above.
        QVERIFY(!run.options.has_rate_limit_threshold);
        // No bridge was chosen, and that reaches the library as a null pointer.
        QVERIFY(run.options.bridge_ids == nullptr);
        const auto o = run.options;
        on_core([o] {
            o.on_ping_measured(libcorvane::BridgeServerID{1}, 1, 4, 900, o.user_data);
            o.on_ping_limit_reached(o.user_data);
            CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC s;
            s.answered = 3;
            s.total = 30;
            s.limit_reached_after = 4;
            o.on_done(0, &s, o.user_data);
        });
        QTRY_COMPARE(order, (QStringList{"limit", "done 0"}));
        QVERIFY(task->pingLimitReached());
        QTRY_COMPARE(reports_posted(), before + 1);
        const QJsonObject doc = last_report();
        QCOMPARE(doc.value("smart_optimization").toBool(), false);
        QCOMPARE(doc.value("ping_attempts__total").toInteger(), 30);
        QCOMPARE(doc.value("ping_attempts__success").toInteger(), 3);
        QCOMPARE(doc.value("ratelimit_at").toInteger(), 4);
        delete task;

        // A library error: logged with its text, no report without samples.
        log_->clear();
        // A record of its own, so the second run's callbacks and user_data are not mixed up with
        // those of the first.
        ScriptedRun failing;
        auto* second = scripted_task(failing, true);
        QSignalSpy done(second, &PingTask::done);
        QVERIFY(second->start());
        const auto f = failing.options;
        on_core([f] {
            CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC s;
            f.on_done(17, &s, f.user_data);
        });
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done[0][0].toBool(), false);
        // The expected text is taken from the library itself, so the test does not depend on the
        // wording for code 17.
        QVERIFY(log_->contains(std::string("0 Task to update network map completed with error: ") +
                               corvane_error_to_string(17)));
        // The task was asked to report but has no sample. The wait lets a wrongly sent report show
        // up in the count.
        QTest::qWait(50);
        QCOMPARE(reports_posted(), before + 1);
        delete second;
        app()->setPingRuleMonitor(nullptr);
        delete m;
    }

    // The library still holds user_data after the task is gone, so what it points to must not
    // depend on the task's lifetime. The test has no check on the result: it passes if the
    // callbacks run through without touching the destroyed task, which a sanitizer would show.
    void aTaskDeletedDuringItsRunIsNotTouchedAgain() {
        auto* m = monitor();
        app()->setPingRuleMonitor(m);
        ScriptedRun run;
        auto* task = scripted_task(run, true);
        QSignalSpy done(task, &PingTask::done);
        QVERIFY(task->start());
        delete task;
        const auto o = run.options;
        on_core([o] {
            o.on_ping_measured(libcorvane::BridgeServerID{1}, 2, 4, 30, o.user_data);
            o.on_route_analyzed(4, o.user_data);
            CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC s;
            o.on_done(0, &s, o.user_data);
        });
        QTest::qWait(50);  // the posted work finds no task and is dropped
        app()->setPingRuleMonitor(nullptr);
        delete m;
    }

    // With reporting off, samples are still collected, but the report is not finalized and so does
    // not end by itself. It must remain a child of the task, so that deleting the task frees it.
    void aReportNeverFinalizedDiesWithItsTask() {
        auto* m = monitor();
        app()->setPingRuleMonitor(m);
        ScriptedRun run;
        auto* task = scripted_task(run, false);  // a run that does not report
        QVERIFY(task->start());
        // Turns null when the report is destroyed, which makes the check after the delete
        // possible.
        QPointer<UserPingReport> report = task->report();
        const auto o = run.options;
        QSignalSpy done(task, &PingTask::done);
        on_core([o] {
            o.on_ping_measured(libcorvane::BridgeServerID{1}, 2, 4, 30, o.user_data);
            CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC s;
            s.total = 1;
            o.on_done(0, &s, o.user_data);
        });
        QTRY_COMPARE(done.size(), 1);
        QVERIFY(report->has_samples());
        QCOMPARE(report->parent(), task);
        delete task;
        QVERIFY(report.isNull());
        app()->setPingRuleMonitor(nullptr);
        delete m;
    }

private:
    std::shared_ptr<LogRecorder> log_;
    EventServiceStandin& events_;
    DiskStorage& storage_;
    // Set by the network factory and owned by the monitor it was made for, so it is valid just
    // while that monitor lives.
    ScriptedNetwork* network_ = nullptr;
    // Filled by the posters themselves and not owning them; entries can outlive the posters they
    // point to.
    std::vector<RecordingPoster*> posters_;
};

}  // namespace corvane

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    TestCa ca;
    EventServiceStandin events(ca);
    // Kept in a named string because c_str() is passed on in the next line and must stay valid
    // during the parsing.
    const std::string option = "--eventservice=" + events.address();
    auto cli = parse_command_line({"--skip-update", option.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        // The tests and the code under test reach the application through this instance, so it is
        // set before anything else uses it.
        CorvaneApp::set_instance(&app);
        corvane::standins::trust(ca);
        app.setServices(std::make_shared<TestServices>());
        TempStorage store;
        corvane::RoutesAppTest test(log, events, store.storage);
        result = QTest::qExec(&test, argc, argv);
        // Combined with |= so that a failure in either run gives a result other than 0; a plain
        // assignment would lose the first run's failures.
        result |= runPingMonitorTests(argc, argv, log);
        // Logs out while the instance is still set and the store still exists; both go away right
        // after this.
        app.logoutUser(false);
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "routes_app_test.moc"
