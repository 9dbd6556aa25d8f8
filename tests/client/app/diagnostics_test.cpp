#include "client/app/diagnostics.h"
#include "client/log/log.h"
#include "tests/standins/diagnostics_server.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace corvane;

namespace {

using namespace std::chrono_literals;

// Headless stand-in for the message boxes: waits for the connect task (or
// gives up at once, like a user pressing Cancel) and records the errors.
struct RecordingUi : Diagnostics::Ui {
    // Held by both the Link and the RecordingUi, since the latter is handed over to Diagnostics
    // and the test has no other way to reach it. The mutex covers errors reported from another
    // thread while a test reads the lists.
    struct Shared {
        std::mutex mutex;
        std::vector<std::string> connect_errors;
        std::vector<std::string> send_errors;
    };
    explicit RecordingUi(std::shared_ptr<Shared> shared, bool cancel = false) : shared(std::move(shared)), cancel(cancel) {}
    // Returning while the task is still running is what a press of Cancel looks like to connect().
    void wait_for_connect(const QFuture<void>& task) override {
        if (cancel) {
            std::this_thread::sleep_for(200ms);  // let the task block on the greeting
            return;
        }
        // waitForFinished is not const, so it needs a copy; copies of a QFuture share one state,
        // and waiting on either is the same.
        QFuture<void> copy = task;
        copy.waitForFinished();
    }
    void show_connect_error(const QString& text) override {
        std::lock_guard lock(shared->mutex);
        shared->connect_errors.push_back(text.toStdString());
    }
    void show_send_error(const QString& text) override {
        std::lock_guard lock(shared->mutex);
        shared->send_errors.push_back(text.toStdString());
    }
    std::shared_ptr<Shared> shared;
    bool cancel;
};

// Takes the protocol word from the client itself, so the cases vary nothing but what follows it.
std::string greeting(const std::string& tail) {
    return Diagnostics::protocol_word() + tail;
}

struct Link {
    // Must stay declared before diagnostics: members are initialized in this order, and the
    // constructor passes ui on to the RecordingUi.
    std::shared_ptr<RecordingUi::Shared> ui = std::make_shared<RecordingUi::Shared>();
    std::shared_ptr<Diagnostics> diagnostics;
    explicit Link(bool cancel = false)
        : diagnostics(std::make_shared<Diagnostics>(std::make_unique<RecordingUi>(ui, cancel))) {}
    // Returns a copy made under the lock, so callers can inspect it while further errors arrive.
    std::vector<std::string> connect_errors() {
        std::lock_guard lock(ui->mutex);
        return ui->connect_errors;
    }
    std::vector<std::string> send_errors() {
        std::lock_guard lock(ui->mutex);
        return ui->send_errors;
    }
};

TEST(DiagnosticsAddress, SplitsAtTheLastColonWithDefaults) {
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(Diagnostics::split_address("myhost:12345"), P("myhost", "12345"));
    // Splitting at the last colon leaves an IPv6 host whole: "::1:10451" gives "::1" and "10451".
    EXPECT_EQ(Diagnostics::split_address("::1:10451"), P("::1", "10451"));
    // Without a colon the text is the port, not the host; an empty part falls back to localhost or
    // 10450.
    EXPECT_EQ(Diagnostics::split_address("12345"), P("localhost", "12345"));
    EXPECT_EQ(Diagnostics::split_address("myhost:"), P("myhost", "10450"));
    EXPECT_EQ(Diagnostics::split_address(":"), P("localhost", "10450"));
    EXPECT_EQ(Diagnostics::split_address(""), P("localhost", "10450"));
}

TEST(DiagnosticsHandshake, GreetingVariants) {
    struct Case {
        std::string greeting;
        std::string answer;       // empty: no answer expected
        bool connected;
        // Empty for a case that fails means that some text must be shown, whatever its wording.
        std::string error_start;  // the connection-error box text
    } cases[] = {
        {greeting(" v1\n"), "OK\n", true, ""},
        {greeting("-v1 extra\n"), "OK\n", true, ""},
        {greeting(" v2\n"), "KO\n", false, "A protocol error has occurred. Ensure to use a compatible server"},
        {greeting("\n"), "KO\n", false, "A protocol error has occurred. Ensure to use a compatible server"},
        {"WRONGWORD v1\n", "KO\n", false, "A protocol error has occurred. Ensure to use a compatible server"},
        {std::string(40, 'x') + "\n", "", false, ""},  // too long: a connect error, no answer
    };
    // A fresh server and Link for each case, so the error count starts at zero.
    for (const auto& c : cases) {
        DiagnosticsServer server({c.greeting});
        Link link;
        EXPECT_EQ(link.diagnostics->connect(server.address()), c.connected) << c.greeting;
        if (!c.answer.empty()) {
            EXPECT_EQ(server.wait_for_answer(), c.answer) << c.greeting;
        }
        const auto errors = link.connect_errors();
        if (c.connected) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.greeting;
            if (!c.error_start.empty()) EXPECT_EQ(errors[0], c.error_start);
            else EXPECT_FALSE(errors[0].empty());
        }
    }
}

TEST(DiagnosticsHandshake, ProtocolErrorIsLogged) {
    struct Recorder : Log::Writer {
        std::vector<std::string> lines;
        // Puts the level straight before the message, so level 0 gives "0Diagnostics protocol
        // error".
        void write(int level, const std::string& m) override { lines.push_back(std::to_string(level) + m); }
    };
    auto recorder = std::make_shared<Recorder>();
    Log::create()->add_writer(recorder);
    DiagnosticsServer server({greeting(" v2\n")});
    Link link;
    EXPECT_FALSE(link.diagnostics->connect(server.address()));
    // Takes the recorder out of the global log before its lines are compared; the local shared_ptr
    // keeps it alive.
    Log::reset_for_tests();
    EXPECT_EQ(recorder->lines, std::vector<std::string>{"0Diagnostics protocol error"});
}

TEST(DiagnosticsHandshake, RefusedConnectionAndCancelledSilentServer) {
    Link refused;
    // Port 1 on loopback: nothing listens there.
    EXPECT_FALSE(refused.diagnostics->connect("127.0.0.1:1"));
    ASSERT_EQ(refused.connect_errors().size(), 1u);

    // A server that never greets must not hang the start once the user cancels.
    DiagnosticsServer silent({""});
    Link cancelled(/*cancel=*/true);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(cancelled.diagnostics->connect(silent.address()));
    // The UI gives up after 200 ms, so a connect that takes 5 s or more is still waiting for the
    // silent server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(cancelled.connect_errors().size(), 1u);
}

TEST(DiagnosticsFrames, SequenceTypesAndPayloadsArriveIntact) {
    DiagnosticsServer server({greeting(" v1\n")});
    Link link;
    ASSERT_TRUE(link.diagnostics->connect(server.address()));
    // The address is useless on purpose: with the link up, connect must return true without trying
    // it.
    EXPECT_TRUE(link.diagnostics->connect("ignored:1"));  // already up

    // Milliseconds since the Unix epoch, as a lower bound for the time stamp in the frames.
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    link.diagnostics->enqueue("status", "running");
    link.diagnostics->write(Log::Warning, "Restart proxy");
    // Warning becomes the letter W in front of the bar; a level without a letter becomes "?".
    link.diagnostics->write(7, "odd");
    link.diagnostics->enqueue("dns_cache_clear", "");
    // Line breaks and bars within a payload must not split the frame.
    link.diagnostics->enqueue("log", "I|a|b\nc|");

    const auto frames = server.wait_for_frames(5);
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_TRUE(server.protocol_error().empty());
    const std::pair<std::string, std::string> expected[] = {
        {"status", "running"}, {"log", "W|Restart proxy"}, {"log", "?|odd"}, {"dns_cache_clear", ""},
        {"log", "I|a|b\nc|"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(frames[i].sequence, i);
        EXPECT_EQ(frames[i].type, expected[i].first);
        EXPECT_EQ(frames[i].payload, expected[i].second);
        EXPECT_GE(frames[i].time_ms, before);
    }
}

TEST(DiagnosticsFrames, FullQueueDropsAndTheSequenceShowsTheGap) {
    DiagnosticsServer server({greeting(" v1\n"), /*read_frames=*/false});
    Link link;
    ASSERT_TRUE(link.diagnostics->connect(server.address()));
    const std::string big(16 * 1024, 'x');
    // 2000 frames of 16 KiB are 31.25 MiB, meant to be more than the queue and the socket buffers
    // take while the server does not read.
    constexpr std::uint64_t kSent = 2000;
    for (std::uint64_t i = 0; i < kSent; ++i) {
        link.diagnostics->enqueue("log", big);
    }
    server.start_reading();
    // Everything that was not dropped arrives, then the marker.
    std::this_thread::sleep_for(200ms);
    link.diagnostics->enqueue("status", "marker");
    std::vector<DiagnosticsServer::Frame> frames;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        frames = server.wait_for_frames(1, 50ms);
        if (!frames.empty() && frames.back().type == "status") break;
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().type, "status");
    // The burst uses numbers 0 to 1999, so the marker has 2000 even though frames were lost: a
    // dropped frame consumes its number, and the receiver sees the gap.
    EXPECT_EQ(frames.back().sequence, kSent);
    EXPECT_LT(frames.size(), kSent + 1);  // some were dropped
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_LT(frames[i - 1].sequence, frames[i].sequence);
}

TEST(DiagnosticsFrames, ServerThatClosesShowsOneErrorAndTheClientGoesOn) {
    DiagnosticsServer server({greeting(" v1\n"), true, /*close_after_handshake=*/true});
    Link link;
    ASSERT_TRUE(link.diagnostics->connect(server.address()));
    ASSERT_EQ(server.wait_for_answer(), "OK\n");
    // The first writes to a socket the peer has closed can still succeed, so probes go on until
    // the error shows, for about 5 s at most.
    for (int i = 0; i < 500 && link.send_errors().empty(); ++i) {
        link.diagnostics->enqueue("log", "I|probe");
        std::this_thread::sleep_for(10ms);
    }
    // Sending after the failure must neither block nor report again; the pause leaves time for a
    // second error to appear.
    for (int i = 0; i < 20; ++i) link.diagnostics->enqueue("log", "I|after");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(link.send_errors().size(), 1u);
}

TEST(DiagnosticsInstance, WithoutALinkNothingExistsAndSendsAreFree) {
    // With no instance set, both forms of send must simply return.
    Diagnostics::set_instance_for_tests(nullptr);
    EXPECT_FALSE(Diagnostics::is_connected());
    Diagnostics::send("status", "running");
    Diagnostics::send("start", QJsonObject{{"a", 1}});
    EXPECT_FALSE(Diagnostics::is_connected());
}

TEST(DiagnosticsInstance, StaticSendsReachTheLinkWithCompactJson) {
    DiagnosticsServer server({greeting(" v1\n")});
    Link link;
    ASSERT_TRUE(link.diagnostics->connect(server.address()));
    Diagnostics::set_instance_for_tests(link.diagnostics);
    EXPECT_TRUE(Diagnostics::is_connected());

    // QJsonObject keeps its keys sorted, so "concurrency" comes first in the payload although it
    // is given last.
    Diagnostics::send("start", QJsonObject{{"version", "5.16.0"}, {"os", "Debian GNU/Linux 12 (x86_64)"},
                                           {"concurrency", 8}});
    Diagnostics::send("network_adapters", QJsonArray{});
    Diagnostics::send("status", QStringLiteral("r\u00e9seau"));
    Diagnostics::send("dns_cache_clear", "");
    const auto frames = server.wait_for_frames(4);
    // Cleared before the assertion below, which would leave the function on failure and hand the
    // instance to a later test.
    Diagnostics::set_instance_for_tests(nullptr);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].payload, "{\"concurrency\":8,\"os\":\"Debian GNU/Linux 12 (x86_64)\",\"version\":\"5.16.0\"}");
    EXPECT_EQ(frames[1].payload, "[]");
    // Text travels as UTF-8: the one character U+00E9 becomes the two bytes C3 A9.
    EXPECT_EQ(frames[2].payload, "r\xc3\xa9seau");
    EXPECT_EQ(frames[3].type, "dns_cache_clear");
}

}  // namespace
