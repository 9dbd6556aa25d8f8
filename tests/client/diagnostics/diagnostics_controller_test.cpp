// The real-time monitoring controller: its edge table, the stored custom
// servers and endpoint across a restart, and its log.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "client/core/disk_storage.h"
#include "client/diagnostics/diagnostics_controller.h"
#include "tests/client/diagnostics/diagnostics_doubles.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"

namespace corvane {
namespace {

using diagnostics_test::ScriptedLookup;
using diagnostics_test::ScriptedPinger;
using namespace std::chrono_literals;

// Drives a DiagnosticsController through its public calls and checks three outputs: the signals it
// emits, the text it writes to the settings, and its log lines. Each test builds its controller
// with make(), on a real DiskStorage in a temporary directory but with scripted lookups and
// probers, so no network is touched. Signals collect in events in order of emission. To tell a
// write from no write, a test puts this marker into the stored servers setting and looks whether
// it is still there after the call.
const QString kMarker = QStringLiteral("untouched");

// Controllers hold a raw pointer to storage and their connections capture the fixture, so a
// controller must be gone before either. Tests keep theirs in local variables, which end before
// the fixture's members do.
class MonitoringController : public ::testing::Test {
protected:
    // The log capture is installed before the storage opens, so that lines logged while opening
    // are caught too. Both scripted names fail with a fixed text, which the log test expects word
    // for word.
    void SetUp() override {
        log = routes_test::LogLines::install();
        open();
        lookup = std::make_shared<ScriptedLookup>();
        lookup->fail(QStringLiteral("bad.test"), QStringLiteral("Host not found"));
        lookup->fail(QStringLiteral("worse.test"), QStringLiteral("Host not found"));
    }

    // Also called in the middle of a test to imitate a restart: a fresh DiskStorage on the same
    // directory sees only what reached the disk.
    void open() {
        storage = std::make_unique<DiskStorage>();
        QString why;
        ASSERT_TRUE(storage->open(QDir(dir.path()), why)) << why.toStdString();
    }

    // The signals are connected once the constructor has returned, so events holds only what the
    // controller emits afterwards.
    std::unique_ptr<DiagnosticsController> make() {
        DiagnosticServer::Options o;
        o.lookup = lookup;
        // Nothing here scripts these probers, so they record their probes and report neither
        // success nor failure. A started server therefore adds no log line of its own on account
        // of a probe.
        o.pingerFactory = [](const QString&, QObject* parent) { return new ScriptedPinger(parent); };
        auto controller = std::make_unique<DiagnosticsController>(storage.get(), nullptr, o);
        QObject::connect(controller.get(), &DiagnosticsController::enabledChanged,
                         [this](bool v) { events.push_back(v ? "enabled" : "disabled"); });
        QObject::connect(controller.get(), &DiagnosticsController::awsEndpointChanged,
                         [this](const QString& v) { events.push_back("endpoint " + v.toStdString()); });
        return controller;
    }

    QString stored() { return storage->diagnostic_custom_servers.value().toString(); }
    // Writes to the setting directly, past the controller. The marker is not JSON, so it can't be
    // mistaken for a list the controller saved.
    void mark() { storage->diagnostic_custom_servers.set_value(kMarker); }

    // Declared before storage, hence destroyed after it: the directory is removed only once the
    // storage using it is closed.
    QTemporaryDir dir;
    std::unique_ptr<DiskStorage> storage;
    std::shared_ptr<ScriptedLookup> lookup;
    std::shared_ptr<routes_test::LogLines> log;
    std::vector<std::string> events;
};

TEST_F(MonitoringController, SwitchingMonitoring) {
    auto c = make();
    DiagnosticServer* server = c->addServer(QStringLiteral("10.0.0.1"), QStringLiteral("ICMP"), false);
    EXPECT_FALSE(server->isStarted());
    // Starts as true so that the check below also fails if no log line arrives at all.
    bool startedAtLine = true;
    QObject::connect(c.get(), &DiagnosticsController::logMessage, [&](const DiagnosticsLogLine* line) {
        startedAtLine = server->isStarted();
        events.push_back("line " + line->message().toStdString() + "|" + line->server().toStdString());
    });
    c->setEnabled(true);
    // The line announcing the start is emitted before the servers start, so it comes ahead of
    // anything they log.
    EXPECT_FALSE(startedAtLine);
    EXPECT_TRUE(server->isStarted());
    c->setEnabled(true);
    c->resetEnabled();
    EXPECT_FALSE(server->isStarted());
    c->setEnabled(false);
    c->resetEnabled();
    // Five calls leave only two transitions: setting the value already held, or resetting when
    // already off, emits no signal and logs nothing. Nothing follows the bar because these lines
    // belong to no server.
    EXPECT_EQ(events, (std::vector<std::string>{"enabled", "line Monitoring started|", "disabled",
                                                "line Monitoring stopped|"}));
    EXPECT_EQ(log->count("4 [Diagnostics] Monitoring started"), 1u);
}

TEST_F(MonitoringController, AddingServers) {
    auto c = make();
    mark();
    DiagnosticServer* plain = c->addServer(QStringLiteral("host.test"), QStringLiteral("TCP"), false);
    EXPECT_EQ(stored(), kMarker);
    // A host already in the table gives back its existing server. The new method and the custom
    // flag are ignored, and since nothing changed, nothing is saved.
    EXPECT_EQ(c->addServer(QStringLiteral("host.test"), QStringLiteral("UDP"), true), plain);
    EXPECT_EQ(plain->pingMethod(), QStringLiteral("TCP"));
    EXPECT_FALSE(plain->isCustom());
    EXPECT_EQ(stored(), kMarker);
    // Hosts are compared with regard to case, so this makes a second server.
    EXPECT_NE(c->addServer(QStringLiteral("Host.test"), QStringLiteral("TCP"), false), plain);
    c->addServer(QStringLiteral("a.test"), QStringLiteral("UDP"), true);
    c->addServer(QStringLiteral("b.test"), QStringLiteral("ICMP"), true);
    // Adding a custom server saves the whole custom list, replacing the marker. The two servers
    // added without the flag are left out of it.
    EXPECT_EQ(stored(), QStringLiteral(R"([{"host":"a.test","method":"UDP"},{"host":"b.test","method":"ICMP"}])"));
    EXPECT_EQ(c->getServers().size(), 4);
    // Added while monitoring runs: started at once.
    c->setEnabled(true);
    EXPECT_TRUE(c->addServer(QStringLiteral("c.test"), QStringLiteral("ICMP"), false)->isStarted());
}

TEST_F(MonitoringController, RemovingAndRenaming) {
    auto c = make();
    c->addServer(QStringLiteral("plain.test"), QStringLiteral("ICMP"), false);
    c->addServer(QStringLiteral("a.test"), QStringLiteral("ICMP"), true);
    c->addServer(QStringLiteral("b.test"), QStringLiteral("TCP"), true);
    // Set after the additions, because adding the custom servers has already written to the
    // setting.
    mark();
    EXPECT_FALSE(c->removeServer(QStringLiteral("none.test")));
    EXPECT_TRUE(c->removeServer(QStringLiteral("plain.test")));
    // Removing a server that isn't custom succeeds without a save, as the stored list would be the
    // same.
    EXPECT_EQ(stored(), kMarker);
    EXPECT_FALSE(c->changeServerHost(QStringLiteral("a.test"), QStringLiteral("a.test")));
    EXPECT_FALSE(c->changeServerHost(QStringLiteral("none.test"), QStringLiteral("x.test")));
    // A rename may not take a host that another entry already has, so hosts stay distinct through
    // this call.
    EXPECT_FALSE(c->changeServerHost(QStringLiteral("a.test"), QStringLiteral("b.test")));
    EXPECT_EQ(stored(), kMarker);
    EXPECT_TRUE(c->changeServerHost(QStringLiteral("a.test"), QStringLiteral("z.test")));
    // The renamed server keeps its place and its method; only the host differs in the saved text.
    EXPECT_EQ(stored(), QStringLiteral(R"([{"host":"z.test","method":"ICMP"},{"host":"b.test","method":"TCP"}])"));
    EXPECT_TRUE(c->removeServer(QStringLiteral("z.test")));
    EXPECT_EQ(stored(), QStringLiteral(R"([{"host":"b.test","method":"TCP"}])"));
    c->removeAllServers();
    EXPECT_TRUE(c->getServers().isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("[]"));
    mark();
    c->removeAllServers();
    // Unlike the refused calls above, clearing an already empty table still writes the empty list.
    EXPECT_EQ(stored(), QStringLiteral("[]"));
}

TEST_F(MonitoringController, CustomServersAndEndpointSurviveARestart) {
    {
        auto c = make();
        c->addServer(QStringLiteral("a.test"), QStringLiteral("UDP"), true);
        c->addServer(QStringLiteral("temp.test"), QStringLiteral("ICMP"), false);
        c->addServer(QStringLiteral("b.test"), QStringLiteral("TCP"), true);
        c->setAwsEndpoint(QStringLiteral("eu-west.example"));
        c->setAwsEndpoint(QStringLiteral("eu-west.example"));
        EXPECT_EQ(events, (std::vector<std::string>{"endpoint eu-west.example"}));
    }
    // The first controller ended with its scope, so nothing points to this storage any more.
    // Everything checked from here on has to come back from the directory.
    storage.reset();
    open();
    events.clear();
    auto c = make();
    const auto servers = c->getServers();
    // Three servers were added, but temp.test was not custom and so was not stored.
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers[0]->host(), QStringLiteral("a.test"));
    EXPECT_EQ(servers[0]->pingMethod(), QStringLiteral("UDP"));
    EXPECT_TRUE(servers[0]->isCustom());
    // The stored entry has only a host and a method; a restored server is enabled, yet stays
    // stopped while monitoring is off.
    EXPECT_TRUE(servers[0]->isEnabled());
    EXPECT_FALSE(servers[0]->isStarted());
    EXPECT_EQ(servers[1]->host(), QStringLiteral("b.test"));
    EXPECT_EQ(c->awsEndpoint(), QStringLiteral("eu-west.example"));
    EXPECT_TRUE(events.empty());  // reading it announces nothing
    c->resetAwsEndpoint();
    EXPECT_EQ(events, (std::vector<std::string>{"endpoint "}));
    // QString compares null and empty as equal, so either stored form passes.
    EXPECT_EQ(storage->diagnostic_aws_endpoint.value().toString(), QString());
}

TEST_F(MonitoringController, RestoringStoredServers) {
    struct Row {
        const char* stored;
        std::vector<std::string> restored;  // host/method
        bool warned;
    };
    // An entry without a usable host is skipped and the rest are kept; a missing method becomes
    // ICMP. Repeated hosts are restored as they stand, though addServer would refuse the second.
    // The fourth row has two bad entries, an empty host and the number 7, but expects one warning,
    // which quotes the whole stored text. Text that isn't a JSON array restores nothing and gives
    // no warning.
    const Row rows[] = {
        {R"([{"method":"TCP"},{"host":"ok.test","method":"UDP"}])", {"ok.test/UDP"}, true},
        {R"([{"host":"ok.test"}])", {"ok.test/ICMP"}, false},
        {R"([{"host":"twice.test"},{"host":"twice.test","method":"TCP"}])", {"twice.test/ICMP", "twice.test/TCP"}, false},
        {R"([{"host":""},7])", {}, true},
        {R"({"host":"obj.test"})", {}, false},
        {"not json", {}, false},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so that the count below covers this row's controller alone.
        log->clear();
        // Must come before make(), as the stored list is read when the controller is built.
        storage->diagnostic_custom_servers.set_value(QByteArray(row.stored));
        auto c = make();
        std::vector<std::string> restored;
        for (const auto* server : c->getServers()) {
            restored.push_back(server->host().toStdString() + "/" + server->pingMethod().toStdString());
        }
        EXPECT_EQ(restored, row.restored) << row.stored;
        EXPECT_EQ(log->count(std::string("1 [Diagnostics] Invalid JSON: ") + row.stored), row.warned ? 1u : 0u)
            << row.stored;
    }
    // With a host stored twice, the calls act on the first one.
    storage->diagnostic_custom_servers.set_value(QByteArray(R"([{"host":"twice.test"},{"host":"twice.test"}])"));
    auto c = make();
    DiagnosticServer* first = c->getServers()[0];
    EXPECT_EQ(c->addServer(QStringLiteral("twice.test"), QStringLiteral("TCP"), true), first);
    EXPECT_TRUE(c->changeServerHost(QStringLiteral("twice.test"), QStringLiteral("renamed.test")));
    EXPECT_EQ(first->host(), QStringLiteral("renamed.test"));
    EXPECT_EQ(c->getServers()[1]->host(), QStringLiteral("twice.test"));
}

TEST_F(MonitoringController, LogLinesCarryTheHostOfTheirTime) {
    auto c = make();
    c->addServer(QStringLiteral("bad.test"), QStringLiteral("ICMP"), false);
    std::vector<std::string> order;
    QObject::connect(c.get(), &DiagnosticsController::logMessage, [&](const DiagnosticsLogLine* line) {
        order.push_back("message " + std::to_string(c->log().size()) + " " + line->server().toStdString());
    });
    QObject::connect(c.get(), &DiagnosticsController::logChanged, [&](const QList<DiagnosticsLogLine*>& lines) {
        order.push_back("changed " + std::to_string(lines.size()));
    });
    c->setEnabled(true);
    // The scripted lookup answers on a later turn of the event loop, so the loop has to run. The
    // two lines are the start of monitoring and the failed lookup of bad.test.
    ASSERT_TRUE(corvane_test::run_until([&] { return c->log().size() == 2; }, 2s));
    // Renaming while monitoring runs leads to a lookup of the new host, whose failure is the third
    // line.
    c->changeServerHost(QStringLiteral("bad.test"), QStringLiteral("worse.test"));
    ASSERT_TRUE(corvane_test::run_until([&] { return c->log().size() == 3; }, 2s));
    const auto lines = c->log();
    // Read after the rename, this shows that a line keeps the host it was logged with and doesn't
    // ask the server for its current one.
    EXPECT_EQ(lines[1]->server(), QStringLiteral("bad.test"));
    EXPECT_EQ(lines[1]->message(), QStringLiteral("Cannot resolve bad.test: Host not found"));
    EXPECT_EQ(lines[2]->server(), QStringLiteral("worse.test"));
    // The new line is signalled before it is in the list; the list follows.
    EXPECT_EQ(order, (std::vector<std::string>{"message 0 ", "changed 1", "message 1 bad.test", "changed 2",
                                               "message 2 worse.test", "changed 3"}));
    // Checks the shape only, with two spaces between date and time, since the actual time differs
    // on each run.
    const QRegularExpression format(QStringLiteral(R"(^\d\d/\d\d/\d{4}  \d\d:\d\d:\d\d$)"));
    EXPECT_TRUE(format.match(lines[0]->time()).hasMatch()) << lines[0]->time().toStdString();
    // As children of the controller, the lines are deleted with it at the latest, so pointers
    // taken from log() must not outlive it.
    EXPECT_EQ(lines[0]->parent(), c.get());
}

}  // namespace
}  // namespace corvane
