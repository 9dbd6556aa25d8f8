// The App's optimization session: started by the first connection, paused by
// the last one's close, ended by the pause timer or by disabling the app.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "client/apps/app.h"
#include "tests/client/apps/apps_test_support.h"

using namespace corvane;

using namespace apps_test;
using Events = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

const libcorvane::CommunityServerID kNoServer{0};

class AppSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = LogCapture::install();
        app = std::make_unique<App>(AppBuilder(5, "Game").fs({7}).build(), nullptr, nullptr);
        app->set_clock([this] { return now; });
        app->set_static_fs(7);
        app->enable();
        seen = std::make_unique<SignalLog>(app.get());
    }
    void TearDown() override { Log::reset_for_tests(); }

    // Lets the armed pause timer fire now instead of after its 20 s.
    void fire_pause_timer() {
        ASSERT_TRUE(app->pause_timer->isActive());
        app->pause_timer->start(0);
        QElapsedTimer waited;
        waited.start();
        while (app->pause_timer->isActive() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }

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
};

TEST_F(AppSessionTest, PausesAtTheLastCloseAndEndsWhenThePauseRunsOut) {
    app->on_connection_opened(kNoServer);
    app->on_connection_opened(kNoServer);
    now += 30s;
    app->add_connection_stats({40, 50, 70, 5}, QStringLiteral("conn-1"));
    app->on_connection_closed(0, 0);
    EXPECT_FALSE(app->pause_timer->isActive());
    now += 10s;
    app->on_connection_closed(0, 0);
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
    app->on_connection_opened(kNoServer);
    app->add_connection_stats({40, 50, 70, 5}, std::nullopt);
    app->on_connection_closed(1000, 1);
    // The next one comes within the pause: the same session.
    app->on_connection_opened(kNoServer);
    app->on_connection_closed(100, 99);
    fire_pause_timer();
    ASSERT_EQ(host.last_sessions.size(), 1u);
    EXPECT_EQ(host.last_sessions[0].data_packets, 1100u);
    EXPECT_EQ(host.last_sessions[0].lost_packets, 100u);

    // Closes outside a session, then the next session: it starts from none.
    app->on_connection_closed(500, 500);
    app->disable();
    app->on_connection_opened(kNoServer);
    app->on_connection_closed(300, 300);
    app->enable();
    app->on_connection_opened(kNoServer);
    app->add_connection_stats({40, 50, 70, 5}, std::nullopt);
    app->on_connection_closed(20, 1);
    fire_pause_timer();
    ASSERT_EQ(host.last_sessions.size(), 2u);
    EXPECT_EQ(host.last_sessions[1].data_packets, 20u);
    EXPECT_EQ(host.last_sessions[1].lost_packets, 1u);
}

TEST_F(AppSessionTest, AConnectionWithinThePauseResumesWithoutCountingThePause) {
    app->on_connection_opened(libcorvane::CommunityServerID{3});
    now += 5s;
    app->on_connection_closed(0, 0);
    now += 15s;
    app->on_connection_opened(libcorvane::CommunityServerID{3});
    EXPECT_FALSE(app->pause_timer->isActive());
    now += 7s;
    EXPECT_EQ(app->session_duration(), 12);
    EXPECT_EQ(app->session_start(), now - 7s);
    EXPECT_EQ(seen->take(), (Events{"session_started(3)", "session_started(3)"}));
    EXPECT_TRUE(log->contains("4:[App session] resume: Game (#5)"));
}

TEST_F(AppSessionTest, ASessionWithoutFiguresHandsNothingOver) {
    app->on_connection_opened(kNoServer);
    app->add_connection_stats({10, 20, 0, 1}, std::nullopt);  // no maximum: not a figure
    now += 9s;
    app->on_connection_closed(0, 0);
    fire_pause_timer();
    EXPECT_TRUE(host.last_sessions.empty());
    EXPECT_TRUE(log->contains("4:[App session] stop: Game (#5) - duration: 0 sec"));
}

TEST_F(AppSessionTest, MinimumZeroMeansNoneYet) {
    app->on_connection_opened(kNoServer);
    app->add_connection_stats({30, 30, 30, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->min_ping, 30);
    app->add_connection_stats({0, 30, 30, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->min_ping, 0);
    app->add_connection_stats({25, 30, 90, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->min_ping, 25);
    EXPECT_EQ(app->session_data()->max_ping, 90);
    EXPECT_EQ(app->session_data()->ping.count, 3u);

    // While paused, figures are not taken.
    app->on_connection_closed(0, 0);
    app->add_connection_stats({1, 1, 500, 0}, std::nullopt);
    EXPECT_EQ(app->session_data()->max_ping, 90);
}

TEST_F(AppSessionTest, DisablingAPausedSessionStopsItOnce) {
    app->on_connection_opened(kNoServer);
    app->on_connection_closed(0, 0);
    ASSERT_TRUE(app->pause_timer->isActive());
    app->disable();
    EXPECT_FALSE(app->pause_timer->isActive());
    EXPECT_EQ(seen->take(), (Events{"session_started(0)", "disabled", "session_stopped"}));
    app->stop_session();
    EXPECT_EQ(seen->take(), Events{});
}

TEST_F(AppSessionTest, ConnectionsKeepCountingOnADisabledApp) {
    app->on_connection_closed(0, 0);
    EXPECT_EQ(app->active_connections, 0u);
    app->disable();
    seen->take();
    app->on_connection_opened(kNoServer);
    app->on_connection_opened(kNoServer);
    EXPECT_EQ(app->active_connections, 2u);
    EXPECT_FALSE(app->session_active());

    // The next first connection after the count returned to 0 tries again.
    app->enable();
    app->on_connection_closed(0, 0);
    app->on_connection_opened(kNoServer);
    EXPECT_FALSE(app->session_active());
    app->on_connection_closed(0, 0);
    app->on_connection_closed(0, 0);
    app->on_connection_opened(kNoServer);
    EXPECT_TRUE(app->session_active());
    EXPECT_EQ(seen->take(), (Events{"enabled", "session_started(0)"}));
}

}  // namespace
