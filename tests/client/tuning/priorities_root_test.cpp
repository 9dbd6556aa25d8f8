// Process priorities on real children of the test, never on the host's
// other processes: sleepers copied under the executable names the tweaker
// looks for, and a game. Raising a priority needs CAP_SYS_NICE, so these
// run as root (label root) and skip without it; what ps reports is the
// judge.

#include "tests/client/app/app_services_double.h"
#include "tests/client/qt_core_environment.h"
#include "tests/client/tuning/tuning_fixture.h"

#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/log/log.h"
#include "client/platform/process/privileges.h"
#include "client/tuning/process_tweaker.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace corvane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

// The nice value ps reports for the process.
int ps_nice(pid_t pid) {
    const auto command = "ps -o ni= -p " + std::to_string(pid);
    FILE* out = ::popen(command.c_str(), "r");
    int nice = 99;
    if (out != nullptr) {
        if (std::fscanf(out, "%d", &nice) != 1) nice = 99;
        ::pclose(out);
    }
    return nice;
}

class PrioritiesTest : public TuningTest {
protected:
    void SetUp() override {
        TuningTest::SetUp();
        if (::geteuid() != 0) {
            GTEST_SKIP() << "raising priorities needs root";
        }
        // Executables others may run, for the other user's child.
        ::chmod(folder_.path().toLocal8Bit().constData(), 0755);
        tweaker_ = std::make_unique<ProcessTweaker>(&store_.storage, nullptr);
    }

    std::filesystem::path folder() const { return folder_.path().toStdString(); }
    void set_switches(bool games, bool system) {
        store_.storage.prioritize_games.set_value(games);
        store_.storage.deprioritize_system.set_value(system);
    }

    app_test::TempStorage store_;
    QTemporaryDir folder_;
    std::unique_ptr<ProcessTweaker> tweaker_;
    App game_{app_test::game_app_info(1518, QStringLiteral("Game")), nullptr, nullptr};
    App program_{AppInfo{}, nullptr, nullptr};
};

TEST_F(PrioritiesTest, AGameIsRaisedWhileItHasConnectionsAndPutBackAfter) {
    set_switches(true, false);
    NamedSleeper game(folder(), "game");
    ASSERT_EQ(ps_nice(game.pid()), 0);
    tweaker_->on_first_app_connection_created(app_test::make_test_connection(&game_, 1, game.pid()));
    EXPECT_EQ(ps_nice(game.pid()), -10);
    EXPECT_TRUE(tweaker_->has_saved_priority(game.pid()));
    EXPECT_TRUE(log().contains("Priority of process " + std::to_string(game.pid()) + " is set to high"));

    // Turning the switch off since does not keep the game high.
    set_switches(false, false);
    tweaker_->on_last_app_connection_closed(game.pid());
    EXPECT_EQ(ps_nice(game.pid()), 0);
    EXPECT_EQ(tweaker_->saved_priority_count(), 0u);
    EXPECT_TRUE(log().contains("Priority of process " + std::to_string(game.pid()) + " was reverted to original value"));
}

TEST_F(PrioritiesTest, OnlyGamesAtNormalWithTheSwitchOnAreRaised) {
    NamedSleeper already_high(folder(), "high", 0, -10);
    NamedSleeper program(folder(), "program");
    NamedSleeper idle_game(folder(), "idle", 0, 19);

    set_switches(false, false);
    tweaker_->on_first_app_connection_created(app_test::make_test_connection(&game_, 1, idle_game.pid()));
    tweaker_->on_first_app_connection_created(app_test::make_test_connection(&program_, 2, program.pid()));
    EXPECT_THAT(lines_starting(Log::Debug, "Process "),
                ElementsAre("Process " + std::to_string(program.pid()) + " is not a game, so priority won't be changed"));
    EXPECT_EQ(ps_nice(idle_game.pid()), 19) << "the switch is off";

    set_switches(true, false);
    tweaker_->on_first_app_connection_created(app_test::make_test_connection(&game_, 3, already_high.pid()));
    EXPECT_TRUE(log().contains("Priority of process " + std::to_string(already_high.pid()) + " is already high"));
    tweaker_->on_last_app_connection_closed(already_high.pid());
    EXPECT_EQ(ps_nice(already_high.pid()), -10) << "never raised by us, never reverted";

    tweaker_->on_first_app_connection_created(app_test::make_test_connection(&game_, 4, idle_game.pid()));
    EXPECT_EQ(ps_nice(idle_game.pid()), -10);
    tweaker_->on_last_app_connection_closed(idle_game.pid());
    EXPECT_EQ(ps_nice(idle_game.pid()), 19) << "back to its own class";
    EXPECT_THAT(log().at(Log::Error), IsEmpty());
}

TEST_F(PrioritiesTest, AGameThatEndedIsNotRevertedNorIsItsSuccessor) {
    set_switches(true, false);
    NamedSleeper game(folder(), "game");
    const auto pid = game.pid();
    tweaker_->on_first_app_connection_created(app_test::make_test_connection(&game_, 1, pid));
    ASSERT_TRUE(tweaker_->has_saved_priority(pid));
    game.end();
    tweaker_->on_last_app_connection_closed(pid);
    EXPECT_FALSE(tweaker_->has_saved_priority(pid));
    EXPECT_THAT(log().at(Log::Error),
                ElementsAre("Cannot open process " + std::to_string(pid) + " with access rights 512 (error 87)"));
    tweaker_->on_last_app_connection_closed(pid);
    EXPECT_EQ(log().at(Log::Error).size(), 1u) << "the revert is tried once";
}

TEST_F(PrioritiesTest, ThePassLowersListedProgramsByExecutableName) {
    NamedSleeper indexer(folder(), "SearchIndexer.exe");
    NamedSleeper defender(folder(), "MSMPENG.EXE");
    NamedSleeper near_name(folder(), "searchindexer2.exe");
    NamedSleeper backup(folder(), "core.exe.bak");
    NamedSleeper already_idle(folder(), "onedrive.exe", 0, 19);
    // A Windows program run by Wine goes by its Windows image name.
    NamedSleeper under_wine(folder() / "wine", "wine64-preloader", 0, 0, "C:\\Windows\\System32\\MsMpEng.exe");

    set_switches(false, false);
    tweaker_->decrease_system_services_priorities();
    EXPECT_EQ(ps_nice(indexer.pid()), 0) << "switch off: the pass does nothing";

    set_switches(false, true);
    tweaker_->decrease_system_services_priorities();
    EXPECT_EQ(ps_nice(indexer.pid()), 19);
    EXPECT_EQ(ps_nice(defender.pid()), 19);
    EXPECT_EQ(ps_nice(near_name.pid()), 0);
    EXPECT_EQ(ps_nice(backup.pid()), 0);
    EXPECT_EQ(ps_nice(under_wine.pid()), 19);
    EXPECT_TRUE(log().contains("Priority of process " + std::to_string(indexer.pid()) +
                               " (searchindexer.exe) has been decreased to IDLE"));
    EXPECT_TRUE(log().contains("Priority of process " + std::to_string(defender.pid()) +
                               " (msmpeng.exe) has been decreased to IDLE"));
    EXPECT_EQ(lines_starting(Log::Info, "Priority of process " + std::to_string(already_idle.pid())).size(), 0u)
        << "a process already at IDLE gets no line";

    // Raised again meanwhile: the next pass lowers it again.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(indexer.pid()), 0);
    tweaker_->decrease_system_services_priorities();
    EXPECT_EQ(ps_nice(indexer.pid()), 19);
}

TEST_F(PrioritiesTest, AnotherUsersProcessWithoutTheCapabilityIsReportedOnce) {
    set_switches(false, true);
    NamedSleeper others(folder(), "tiworker.exe", 65534);
    ASSERT_EQ(ps_nice(others.pid()), 0);
    ASSERT_TRUE(enable_privilege(L"SeIncreaseBasePriorityPrivilege", false));
    tweaker_->decrease_system_services_priorities();
    tweaker_->decrease_system_services_priorities();
    ASSERT_TRUE(enable_privilege(L"SeIncreaseBasePriorityPrivilege", true));
    EXPECT_THAT(log().at(Log::Error),
                ElementsAre("Access to process " + std::to_string(others.pid()) + " (tiworker.exe) is denied"));
    EXPECT_TRUE(tweaker_->access_denied(others.pid()));
    EXPECT_EQ(ps_nice(others.pid()), 0);
    tweaker_->decrease_system_services_priorities();
    EXPECT_EQ(ps_nice(others.pid()), 0) << "its id stays skipped";
}

TEST_F(PrioritiesTest, TheFirstPassComesWithTheTimersFirstTick) {
    tweaker_->start();
    tweaker_->start();
    const auto timers = tweaker_->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1u) << "a second start makes no second timer";
    EXPECT_EQ(timers[0]->interval(), 15000);
    EXPECT_TRUE(timers[0]->isActive());
}

}  // namespace
