// The diagnostic test frame: its sequences as one table, each row a script
// run against a small test with a scripted host lookup, and the events and
// log lines it must produce, in order.

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QJsonObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/diagnostics/diagnostic_test.h"
#include "tests/client/diagnostics/diagnostics_doubles.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"

namespace corvane {
namespace {

using diagnostics_test::ScriptedLookup;
using namespace std::chrono_literals;

// Drives DiagnosticTest through starts, stops, time limits and host lookups, and compares what
// happened with a table. A row's script acts on a FrameProbe, whose hooks and callbacks append to
// the same vector as the receivers of its signals, so the order between them is checked as well as
// their presence. Host names are answered by a scripted lookup, and the event loop runs on after
// the script so that timers fire and late events show up. The choice among several addresses is
// also tested directly, without a running test.
struct Record final : DiagnosticTest::Result {
    QJsonObject toJson() const override { return {{QStringLiteral("ok"), true}}; }
};

// A test whose work and result the table row scripts; every event goes to
// one list.
class FrameProbe final : public DiagnosticTest {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the probe.
    explicit FrameProbe(std::vector<std::string>& events) : events(events) {}

    Result* result() override {
        events.push_back("result()");
        if (resultError) {
            // The error goes out before the null return, so the frame hears of it while still
            // inside its call to result(). The row result_reports_error expects this to give one
            // finished signal, not a second one for the null.
            emit errorOccurred(QStringLiteral("bad result"));
            return nullptr;
        }
        // Points to a member, so the result is valid only while the probe lives.
        return &record;
    }

    void resolve(const QString& host, bool reportErrors) {
        resolveHost(host, [this](const QHostAddress& a) { events.push_back("callback " + a.toString().toStdString()); },
                    reportErrors);
    }
    // ms is the lead before the time limit, not a delay from now.
    void beforeDeadline(int ms) {
        runBeforeDeadline(ms, [this] { events.push_back("fn"); });
    }
    // Emits the signal directly and so goes around result(): rows that use it expect no "result()"
    // event.
    void finishNow() { emit finished(&record); }

    // Runs inside start(), through onStart(), so a script has to set it before starting.
    std::function<void(FrameProbe&)> work;
    bool resultError = false;

protected:
    void onStart() override {
        events.push_back("onStart");
        if (work) {
            work(*this);
        }
    }

private:
    std::vector<std::string>& events;
    Record record;
};

struct FrameCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // In milliseconds; 0 means no time limit, and the test then ends only when something stops it.
    int duration;
    // Runs after construction (and does the start itself).
    std::function<void(FrameProbe&, ScriptedLookup&)> script;
    // Compared whole: an extra, missing or misplaced event fails the row.
    std::vector<std::string> events;
    std::vector<std::string> log = {};   // lines that must appear (substrings)
    std::vector<std::string> noLog = {};  // lines that must not
};

class FrameTable : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTable, RunsItsSequence) {
    const FrameCase& c = GetParam();
    auto log = routes_test::LogLines::install();
    std::vector<std::string> events;
    auto lookup = std::make_shared<ScriptedLookup>();
    // An IPv6 address comes first here, so taking simply the first answer would be noticed.
    lookup->answer(QStringLiteral("v4.test"), {QHostAddress("fd00::1"), QHostAddress("10.0.0.1"), QHostAddress("10.0.0.2")});
    lookup->answer(QStringLiteral("v6.test"), {QHostAddress("fd00::1"), QHostAddress("fd00::2")});
    lookup->answer(QStringLiteral("empty.test"), {});
    lookup->fail(QStringLiteral("bad.test"), QStringLiteral("Host not found"));
    // Stays unanswered until a script releases it, which leaves a lookup pending for as long as a
    // row needs.
    lookup->hold(QStringLiteral("slow.test"));
    auto test = std::make_unique<FrameProbe>(events);
    test->setHostLookup(lookup);
    test->setDuration(c.duration);
    // Connected after the probe is constructed. Qt calls receivers in the order they were
    // connected, so the frame's own handling of an error comes first and "finished null" is
    // recorded ahead of the error's text.
    QObject::connect(test.get(), &DiagnosticTest::errorOccurred, [&](const QString& e) {
        events.push_back("error " + e.toStdString());
    });
    QObject::connect(test.get(), &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        events.push_back(r != nullptr ? "finished result" : "finished null");
    });
    c.script(*test, *lookup);
    // Whatever the script started runs out (limits in the table are short).
    corvane_test::run_for(std::chrono::milliseconds(c.duration > 0 ? c.duration + 150 : 150));
    EXPECT_EQ(events, c.events);
    for (const auto& line : c.log) {
        // Exactly once: a message logged twice fails as well.
        EXPECT_EQ(log->count(line), 1u) << line;
    }
    for (const auto& line : c.noLog) {
        // The entries of noLog leave out the leading digit, so as substrings they match whichever
        // digit the line carries.
        EXPECT_EQ(log->count(line), 0u) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FrameTable,
    ::testing::Values(
        FrameCase{"double_start", 50, [](FrameProbe& t, ScriptedLookup&) { t.start(); t.start(); },
                  {"onStart", "result()", "finished result"}, {"0 Test already started"}},
        FrameCase{"start_after_finish", 30,
                  [](FrameProbe& t, ScriptedLookup&) {
                      t.start();
                      corvane_test::run_until([&] { return t.isStopped(); }, 2s);
                      // Starting a finished test does nothing: there is no second onStart, and not
                      // even the message that a double start logs.
                      t.start();
                  },
                  {"onStart", "result()", "finished result"}, {}, {"Test already started"}},
        FrameCase{"stop_unstarted", 0, [](FrameProbe& t, ScriptedLookup&) { t.stop(); }, {}, {"0 Test not started"}},
        FrameCase{"stop_twice", 0, [](FrameProbe& t, ScriptedLookup&) { t.start(); t.stop(); t.stop(); },
                  {"onStart", "result()", "finished result"}},
        FrameCase{"late_set_duration", 40, [](FrameProbe& t, ScriptedLookup&) { t.start(); t.setDuration(5000); },
                  {"onStart", "result()", "finished result"}, {"0 Cannot set duration: test already started"}},
        FrameCase{"before_deadline_with_limit", 300,
                  [](FrameProbe& t, ScriptedLookup&) {
                      // Due 300 - 200 = 100 ms after the start, well ahead of the finish.
                      t.work = [](FrameProbe& p) { p.beforeDeadline(200); };
                      t.start();
                  },
                  {"onStart", "fn", "result()", "finished result"}},
        FrameCase{"before_deadline_later_than_limit", 100,
                  [](FrameProbe& t, ScriptedLookup&) {
                      // The lead is longer than the whole limit, so the due moment has already
                      // passed. The function must still run, not be dropped.
                      t.work = [](FrameProbe& p) { p.beforeDeadline(1000); };
                      t.start();
                  },
                  {"onStart", "fn", "result()", "finished result"}},
        FrameCase{"before_deadline_without_limit", 0,
                  [](FrameProbe& t, ScriptedLookup&) {
                      // Without a limit there is no moment to count back from: the function is not
                      // run, a line is logged, and the test goes on unfinished.
                      t.work = [](FrameProbe& p) { p.beforeDeadline(10); };
                      t.start();
                  },
                  {"onStart"}, {"1 No deadline set"}},
        FrameCase{"before_deadline_after_finish", 500,
                  [](FrameProbe& t, ScriptedLookup&) {
                      t.work = [](FrameProbe& p) {
                          // Due at 500 - 100 = 400 ms, but the test stops at once. The table waits
                          // 650 ms, so a timer that survived the stop would add "fn".
                          p.beforeDeadline(100);
                          p.stop();
                      };
                      t.start();
                  },
                  {"onStart", "result()", "finished result"}},
        FrameCase{"literal_address", 100,
                  [](FrameProbe& t, ScriptedLookup& l) {
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("10.1.2.3"), true); p.resolve(QStringLiteral("fd00::7"), true); };
                      t.start();
                      // Address literals of both families reach the callback without the lookup
                      // being asked.
                      EXPECT_TRUE(l.calls.empty());
                  },
                  {"onStart", "callback 10.1.2.3", "callback fd00::7", "result()", "finished result"},
                  {},
                  {"Resolving host"}},
        FrameCase{"lookup_prefers_first_ipv4", 100,
                  [](FrameProbe& t, ScriptedLookup&) {
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("v4.test"), true); };
                      t.start();
                  },
                  {"onStart", "callback 10.0.0.1", "result()", "finished result"},
                  {"3 Resolving host v4.test...", "3 Resolved v4.test to 10.0.0.1: "}},
        FrameCase{"lookup_takes_last_ipv6", 100,
                  [](FrameProbe& t, ScriptedLookup&) {
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("v6.test"), true); };
                      t.start();
                  },
                  {"onStart", "callback fd00::2", "result()", "finished result"}},
        FrameCase{"lookup_error_reported", 200,
                  [](FrameProbe& t, ScriptedLookup&) {
                      // A reported failure ends the test with a null result, and result() is not
                      // called.
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("bad.test"), true); };
                      t.start();
                  },
                  // The frame finishes inside its own error handling; later
                  // receivers of the error hear of it afterwards.
                  {"onStart", "finished null", "error Host bad.test lookup failed: Host not found"},
                  {"0 Host bad.test lookup failed: Host not found"}},
        FrameCase{"lookup_error_not_reported", 100,
                  [](FrameProbe& t, ScriptedLookup&) {
                      // Unreported, the same failure is only logged: the callback is not run, and
                      // the test lasts until its limit and gives its normal result.
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("bad.test"), false); };
                      t.start();
                  },
                  {"onStart", "result()", "finished result"},
                  {"0 Host bad.test lookup failed: Host not found"}},
        FrameCase{"lookup_without_addresses", 200,
                  [](FrameProbe& t, ScriptedLookup&) {
                      // An answer with no addresses is treated differently from a failed lookup:
                      // it ends the test with null although errors are not to be reported, and no
                      // error signal is expected.
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("empty.test"), false); };
                      t.start();
                  },
                  {"onStart", "finished null"}, {"0 Host empty.test lookup failed: no addresses found"}},
        FrameCase{"timeout_with_reported_lookup", 60,
                  [](FrameProbe& t, ScriptedLookup& l) {
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("slow.test"), true); };
                      t.start();
                      // The abort happens when the 60 ms limit runs out, so the check below has to
                      // wait for the stop.
                      corvane_test::run_until([&] { return t.isStopped(); }, 2s);
                      EXPECT_EQ(l.aborted.size(), 1u);
                      l.release(QStringLiteral("slow.test"));  // too late: dropped
                  },
                  {"onStart", "finished null", "error DNS resolution timed out"}},
        FrameCase{"timeout_with_silent_lookup", 60,
                  [](FrameProbe& t, ScriptedLookup& l) {
                      // With reporting off, running out of time during a lookup is an ordinary
                      // finish: the lookup is aborted, but result() is still asked and no error is
                      // emitted.
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("slow.test"), false); };
                      t.start();
                      corvane_test::run_until([&] { return t.isStopped(); }, 2s);
                      EXPECT_EQ(l.aborted.size(), 1u);
                  },
                  {"onStart", "result()", "finished result"}},
        FrameCase{"result_reports_error", 0,
                  [](FrameProbe& t, ScriptedLookup&) {
                      t.resultError = true;
                      t.start();
                      t.stop();
                  },
                  {"onStart", "result()", "finished null", "error bad result"}, {"0 bad result"}},
        FrameCase{"finish_with_lookup_pending", 0,
                  [](FrameProbe& t, ScriptedLookup& l) {
                      t.work = [](FrameProbe& p) { p.resolve(QStringLiteral("slow.test"), true); };
                      t.start();
                      // Only the finished signal is emitted here, so the frame must react to its
                      // own signal to abort the pending lookup.
                      t.finishNow();
                      EXPECT_EQ(l.aborted.size(), 1u);
                      // The answer arrives after the finish; a "callback" event here would mean
                      // that the frame still listened.
                      l.release(QStringLiteral("slow.test"));
                  },
                  {"onStart", "finished result"}},
        FrameCase{"resolve_after_finish", 0,
                  [](FrameProbe& t, ScriptedLookup& l) {
                      t.start();
                      t.finishNow();
                      // Refused before the lookup is asked, with a log line in place of a callback
                      // or an error.
                      t.resolve(QStringLiteral("v4.test"), true);
                      EXPECT_TRUE(l.calls.empty());
                  },
                  {"onStart", "finished result"}, {"1 Test stopped, refusing to resolve host"}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(FrameAddressChoice, TakesTheFirstIpv4ElseTheLastIpv6) {
    const QHostAddress v4a("10.0.0.1"), v4b("10.0.0.2"), v6a("fd00::1"), v6b("fd00::2");
    EXPECT_EQ(DiagnosticTest::chooseAddress({v6a, v4a, v4b}), v4a);
    EXPECT_EQ(DiagnosticTest::chooseAddress({v6a, v6b}), v6b);
    // Any IPv4 address wins over IPv6, even from the last place.
    EXPECT_EQ(DiagnosticTest::chooseAddress({v6a, v6b, v4b}), v4b);
    // An empty list gives a null address, which callers have to check for.
    EXPECT_TRUE(DiagnosticTest::chooseAddress({}).isNull());
}

}  // namespace
}  // namespace corvane
