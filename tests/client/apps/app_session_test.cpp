// The App's optimization session: started by the first connection, paused by
// the last one's close, ended by the pause timer or by disabling the app.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <map>
#include <ostream>

#include "client/apps/app.h"
#include "tests/client/apps/apps_test_support.h"

using namespace corvane;

namespace corvane {
// "lost/packets" in a failure's text.
void PrintTo(const PacketCounts& counts, std::ostream* out) {
    *out << counts.lost << "/" << counts.packets;
}
}  // namespace corvane

using namespace apps_test;
using Events = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

const libcorvane::CommunityServerID kNoServer{0};

class AppSessionTest : public ::testing::Test {
public:
    void SetUp() override {
        log = LogCapture::install();
        app = std::make_unique<App>(AppBuilder(5, "Game").fs({7}).build(), nullptr, nullptr);
        app->set_clock([this] { return now; });
        app->set_static_fs(7);
        app->enable();
        seen = std::make_unique<SignalLog>(app.get());
    }
    void TearDown() override { Log::reset_for_tests(); }

    // Lets an armed timer of the app fire now instead of after its interval.
    static void fire(QTimer* timer) {
        ASSERT_TRUE(timer->isActive());
        timer->start(0);
        QElapsedTimer waited;
        waited.start();
        while (timer->isActive() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    // The pause's 20 s, and a finished session's wait for its connections.
    void fire_pause_timer() { fire(app->pause_timer); }
    void fire_session_end_timer() { fire(app->session_end_timer); }

    // A connection whose tunnel counts are counts[connection].
    void open(std::uint64_t connection, libcorvane::CommunityServerID cs_id = kNoServer) {
        app->on_connection_opened(cs_id, connection, [this, connection] { return counts[connection]; });
    }
    void close(std::uint64_t connection) { app->on_connection_closed(connection); }
    // A ping figure, without which a session hands nothing over.
    void ping() { app->add_connection_stats({40, 50, 70, 5}, std::nullopt); }

    std::vector<std::string> session_lines() {
        std::vector<std::string> out;
        for (const auto& line : log->lines()) {
            if (line.find("session") != std::string::npos || line.find("active connections") != std::string::npos) {
                out.push_back(line);
            }
        }
        return out;
    }

    FakeHost host;
    std::shared_ptr<LogCapture> log;
    std::chrono::steady_clock::time_point now{1000s};
    std::unique_ptr<App> app;
    std::unique_ptr<SignalLog> seen;
    std::map<std::uint64_t, PacketCounts> counts;
};

TEST_F(AppSessionTest, PausesAtTheLastCloseAndEndsWhenThePauseRunsOut) {
    open(1);
    open(2);
    now += 30s;
    app->add_connection_stats({40, 50, 70, 5}, QStringLiteral("conn-1"));
    close(1);
    EXPECT_FALSE(app->pause_timer->isActive());
    now += 10s;
    close(2);
    EXPECT_TRUE(app->pause_timer->isActive());
    EXPECT_EQ(app->pause_timer->interval(), App::kSessionPauseMs);
    EXPECT_TRUE(app->pause_timer->isSingleShot());
    EXPECT_EQ(seen->take(), Events{"session_started(0)"});

    now += 20s;
    fire_pause_timer();
    EXPECT_EQ(seen->take(), Events{"session_stopped"});
    EXPECT_FALSE(app->session_active());
    EXPECT_EQ(session_lines(), (std::vector<std::string>{
                                   "4:[App session] start: Game (#5)",
                                   "4:[App session] pause: Game (#5)",
                                   "4:App 5: no more active connections",
                                   "4:[App session] stop: Game (#5) - duration: 40 sec",
                               }));
    ASSERT_EQ(host.last_sessions.size(), 1u);
    const auto& data = host.last_sessions[0];
    EXPECT_EQ(data.app_id.value, 5u);
    EXPECT_EQ(data.connection_id, "conn-1");
    EXPECT_EQ(data.duration, 40);
    EXPECT_EQ(data.min_ping, 40);
    EXPECT_EQ(data.max_ping, 70);
    EXPECT_EQ(data.ping.count, 1u);
    EXPECT_EQ(data.ping.sum, 50);
    EXPECT_EQ(data.jitter.sum, 5);
}

// The loss is a share of all the session's packets: 100 of 1100 is 9 %,
// where an average of the two connections' percents would give 50 %.
TEST_F(AppSessionTest, TheSessionsPacketsAreSummedOverItsConnections) {
    open(1);
    ping();
    counts[1] = {1000, 1};
    close(1);
    // The next one comes within the pause: the same session.
    open(2);
    counts[2] = {100, 99};
    close(2);
    fire_pause_timer();
    ASSERT_EQ(host.last_sessions.size(), 1u);
    EXPECT_EQ(host.last_sessions[0].packets, (PacketCounts{1100, 100}));

    // A close of a connection never opened, and a connection of the
    // disabled app: the next session starts from none.
    counts[3] = {500, 500};
    close(3);
    app->disable();
    open(4);
    counts[4] = {300, 300};
    close(4);
    app->enable();
    open(5);
    ping();
    counts[5] = {20, 1};
    close(5);
    fire_pause_timer();
    ASSERT_EQ(host.last_sessions.size(), 2u);
    EXPECT_EQ(host.last_sessions[1].packets, (PacketCounts{20, 1}));
}

// Connections still open when a session ends: switching the game off
// closes them, and their final counts reach the app after the session
// stopped. Each counts once, for what it carried while the session ran.
TEST_F(AppSessionTest, ConnectionsStillOpenAtTheEndCountOnceForTheirPartOfTheSession) {
    struct Case {
        const char* name;
        std::function<void(AppSessionTest&)> play;
        std::vector<PacketCounts> sessions;  // as handed over, in order
    };
    const std::vector<Case> cases = {
        {"one open when the game is switched off: its final counts",
         [](AppSessionTest& t) {
             t.open(1);
             t.ping();
             t.counts[1] = {500, 100};
             t.app->disable();
             EXPECT_TRUE(t.host.last_sessions.empty()) << "handed over before the connection's close";
             t.counts[1] = {520, 110};  // the close gives up what was still unconfirmed
             t.close(1);
         },
         {{520, 110}}},
        {"one closed and one open when the game is switched off",
         [](AppSessionTest& t) {
             t.open(1);
             t.open(2);
             t.ping();
             t.counts[1] = {1000, 0};
             t.close(1);
             t.counts[2] = {1000, 200};
             t.app->disable();
             t.close(2);
         },
         {{2000, 200}}},
        {"one open across the end of a session, closed in the next",
         [](AppSessionTest& t) {
             t.open(1);
             t.ping();
             t.counts[1] = {300, 30};
             t.app->disable();
             t.app->enable();
             // The next session does not wait: the first gets what the
             // connection carried up to its end, and the next the rest.
             ASSERT_TRUE(t.app->start_session(kNoServer));
             t.ping();
             t.counts[1] = {800, 30};
             t.close(1);
             t.fire_pause_timer();
         },
         {{300, 30}, {500, 0}}},
        {"one open past the end that closes outside a session",
         [](AppSessionTest& t) {
             t.open(1);
             t.ping();
             t.counts[1] = {300, 30};
             t.app->disable();
             t.counts[1] = {310, 31};
             t.fire_session_end_timer();  // it stays open: what it carried at the end
             t.counts[1] = {400, 80};
             t.close(1);
             t.app->enable();
             t.open(2);
             t.ping();
             t.counts[2] = {100, 0};
             t.close(2);
             t.fire_pause_timer();
         },
         {{300, 30}, {100, 0}}},
        {"a clean one",
         [](AppSessionTest& t) {
             t.open(1);
             t.ping();
             t.counts[1] = {1000, 0};
             t.app->disable();
             t.close(1);
         },
         {{1000, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        counts.clear();
        host.last_sessions.clear();
        c.play(*this);
        std::vector<PacketCounts> handed;
        for (const auto& session : host.last_sessions) handed.push_back(session.packets);
        EXPECT_EQ(handed, c.sessions);
        EXPECT_FALSE(app->session_end_timer->isActive());
    }
}

TEST_F(AppSessionTest, AConnectionWithinThePauseResumesWithoutCountingThePause) {
    open(1, libcorvane::CommunityServerID{3});
    now += 5s;
    close(1);
    now += 15s;
    open(2, libcorvane::CommunityServerID{3});
    EXPECT_FALSE(app->pause_timer->isActive());
    now += 7s;
    EXPECT_EQ(app->session_duration(), 12);
    EXPECT_EQ(app->session_start(), now - 7s);
    EXPECT_EQ(seen->take(), (Events{"session_started(3)", "session_started(3)"}));
    EXPECT_TRUE(log->contains("4:[App session] resume: Game (#5)"));
}

TEST_F(AppSessionTest, ASessionWithoutFiguresHandsNothingOver) {
    open(1);
    app->add_connection_stats({10, 20, 0, 1}, std::nullopt);  // no maximum: not a figure
    now += 9s;
    close(1);
    fire_pause_timer();
    EXPECT_TRUE(host.last_sessions.empty());
    EXPECT_TRUE(log->contains("4:[App session] stop: Game (#5) - duration: 0 sec"));
}

TEST_F(AppSessionTest, MinimumZeroMeansNoneYet) {
    open(1);
    app->add_connection_stats({30, 30, 30, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->min_ping, 30);
    app->add_connection_stats({0, 30, 30, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->min_ping, 0);
    app->add_connection_stats({25, 30, 90, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->min_ping, 25);
    EXPECT_EQ(app->session_data()->max_ping, 90);
    EXPECT_EQ(app->session_data()->ping.count, 3u);

    // While paused, figures are not taken.
    close(1);
    app->add_connection_stats({1, 1, 500, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->max_ping, 90);
}

TEST_F(AppSessionTest, DisablingAPausedSessionStopsItOnce) {
    open(1);
    close(1);
    ASSERT_TRUE(app->pause_timer->isActive());
    app->disable();
    EXPECT_FALSE(app->pause_timer->isActive());
    EXPECT_EQ(seen->take(), (Events{"session_started(0)", "disabled", "session_stopped"}));
    app->stop_session();
    EXPECT_EQ(seen->take(), Events{});
}

TEST_F(AppSessionTest, ConnectionsKeepCountingOnADisabledApp) {
    close(9);  // never opened
    EXPECT_EQ(app->active_connections(), 0u);
    app->disable();
    seen->take();
    open(1);
    open(2);
    EXPECT_EQ(app->active_connections(), 2u);
    EXPECT_FALSE(app->session_active());

    // The next first connection after the count returned to 0 tries again.
    app->enable();
    close(1);
    open(3);
    EXPECT_FALSE(app->session_active());
    close(2);
    close(3);
    open(4);
    EXPECT_TRUE(app->session_active());
    EXPECT_EQ(seen->take(), (Events{"enabled", "session_started(0)"}));
}

}  // namespace
