// The tweaks that run Windows tools: the SysMain and Windows Search services
// through sc and cmd, and NTFS last access through fsutil; first with
// scripted tools (what the tweak makes of each answer), then on the system
// model's own tools (a round trip that changes the model).

#include "tests/client/tuning/tuning_fixture.h"

#include "client/log/log.h"
#include "client/platform/model/command_runner.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/service_model.h"
#include "client/platform/model/system_model.h"
#include "client/tuning/ntfs_last_access.h"
#include "client/tuning/service_tweaks.h"

#include <gmock/gmock.h>

using namespace corvane;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class ToolTweaksTest : public TuningTest {};

// Builds a reply in the layout of sc queryex around one STATE text. The service name is SysMain
// whichever service is asked for, so the test below also shows that the verdict rests on the state
// and not on the name.
std::string state_output(const char* state) {
    return std::string("\nSERVICE_NAME: SysMain\n        TYPE               : 20  WIN32_SHARE_PROCESS\n"
                       "        STATE              : ") +
           state + "\n";
}

TEST_F(ToolTweaksTest, AServiceRunsWhenItsStateSaysRunningOrStarting) {
    struct Case {
        // The values are, in order: whether the tool starts, whether it ends before the time-out,
        // its exit code and its output.
        ScriptedAnswer answer;
        bool running;
    };
    // The row with two STATE lines expects false: STOP_PENDING outweighs a RUNNING in the same
    // output. The lower-case row fixes that the match is case-sensitive.
    const Case cases[] = {
        {{true, true, 0, state_output("4  RUNNING")}, true},
        {{true, true, 0, state_output("2  START_PENDING")}, true},
        {{true, true, 0, state_output("3  STOP_PENDING")}, false},
        {{true, true, 0, state_output("1  STOPPED")}, false},
        {{true, true, 0, state_output("4  RUNNING") + state_output("3  STOP_PENDING")}, false},
        {{true, true, 0, state_output("4  running")}, false},
        {{true, true, 1060, "[SC] EnumQueryServicesStatus:OpenService FAILED 1060:\n"}, false},
        {{true, true, 7, state_output("4  RUNNING")}, true},  // the exit code is not looked at
        {{true, false, 0, state_output("4  RUNNING")}, false},  // still running at the time-out
        {{false, true, 0, ""}, false},                          // sc cannot be started
    };
    for (const auto& c : cases) {
        // A new runner for each case starts with an empty command list, so the count of two below
        // belongs to this case alone.
        auto runner = install_scripted_runner();
        runner->answer("sc.exe", c.answer);
        EXPECT_EQ(superfetch_running(), c.running) << c.answer.output;
        EXPECT_EQ(windows_search_running(), c.running) << c.answer.output;
        const auto commands = runner->commands();
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[0], (CommandLine{"sc.exe", {"queryex", "SysMain"}}));
        EXPECT_EQ(commands[1], (CommandLine{"sc.exe", {"queryex", "WSearch"}}));
        // The thirty-second limit is compared only where the tool started.
        if (c.answer.starts) {
            EXPECT_THAT(runner->waits(), ElementsAre(std::chrono::milliseconds(30000), std::chrono::milliseconds(30000)));
        }
    }
}

// Disabling stops the service before it changes the start type. Enabling goes the other way round,
// because a service whose start type is disabled refuses to start (1058 in the sc test below). The
// two sc calls travel as one cmd command joined by "&&", so the second runs only if the first
// succeeded.
TEST_F(ToolTweaksTest, ServiceSwitchesRunTwoScCommandsThroughCmdAndLogTheStatus) {
    struct Case {
        bool superfetch;
        bool disable;
        ScriptedAnswer answer;
        std::vector<std::string> arguments;
        std::string line;
    };
    // The logged number is cmd's exit code when it ended, -1 when it was still running at the
    // time-out and -2 when it could not be started. The scripted exit code of 0 in the last two
    // rows does not show up in the line.
    const Case cases[] = {
        {true, true, {true, true, 0, ""},
         {"/C", "sc.exe", "stop", "SysMain", "&&", "sc.exe", "config", "SysMain", "start=disabled"},
         "Command to disabled SuperFetch returned 0"},
        {true, false, {true, true, 1058, ""},
         {"/C", "sc.exe", "config", "SysMain", "start=auto", "&&", "sc.exe", "start", "SysMain"},
         "Command to enabled SuperFetch returned 1058"},
        {false, false, {true, true, 5, ""},
         {"/C", "sc.exe", "config", "wsearch", "start=delayed-auto", "&&", "sc.exe", "start", "wsearch"},
         "Command to enabled Windows Search returned 5"},
        {false, true, {false, true, 0, ""},
         {"/C", "sc.exe", "stop", "wsearch", "&&", "sc.exe", "config", "wsearch", "start=disabled"},
         "Command to disabled Windows Search returned -2"},
        {true, true, {true, false, 0, ""},
         {"/C", "sc.exe", "stop", "SysMain", "&&", "sc.exe", "config", "SysMain", "start=disabled"},
         "Command to disabled SuperFetch returned -1"},
    };
    for (const auto& c : cases) {
        auto runner = install_scripted_runner();
        runner->answer("cmd.exe", c.answer);
        if (c.superfetch) {
            set_superfetch_disabled(c.disable);
        } else {
            set_windows_search_disabled(c.disable);
        }
        // This is an ASSERT because the next line reads element 0.
        ASSERT_EQ(runner->commands().size(), 1u);
        EXPECT_EQ(runner->commands()[0], (CommandLine{"cmd.exe", c.arguments}));
        // back() takes the newest Info line, so the status has to be the last thing the switch
        // logs at that level.
        EXPECT_EQ(log().at(Log::Info).back(), c.line);
    }
}

TEST_F(ToolTweaksTest, ServiceSwitchesActOnTheModelsServices) {
    auto& services = SystemModel::services();
    // These are the starting conditions. If the services were not running, the checks for
    // "stopped" below would pass without the switch having done anything.
    ASSERT_TRUE(services.is_running("SysMain")) << "a fresh model runs SysMain and Windows Search";
    ASSERT_TRUE(superfetch_running());
    ASSERT_TRUE(windows_search_running());

    set_superfetch_disabled(true);
    EXPECT_FALSE(superfetch_running());
    EXPECT_EQ(services.start_type("SysMain"), ServiceStartType::Disabled);
    EXPECT_EQ(log().at(Log::Info).back(), "Command to disabled SuperFetch returned 0");

    // Stopping a stopped service fails, and the second command does not run.
    services.set_start_type("SysMain", ServiceStartType::Manual);
    // The start type was put to Manual just before, so a config command that ran after the failed
    // stop would show up as Disabled.
    set_superfetch_disabled(true);
    EXPECT_EQ(log().at(Log::Info).back(), "Command to disabled SuperFetch returned 1062");
    EXPECT_EQ(services.start_type("SysMain"), ServiceStartType::Manual);

    // Goes from stopped and Manual to running and Automatic, which takes both halves of the
    // command line.
    set_superfetch_disabled(false);
    EXPECT_TRUE(superfetch_running());
    EXPECT_EQ(services.start_type("SysMain"), ServiceStartType::Automatic);

    set_windows_search_disabled(true);
    EXPECT_FALSE(windows_search_running());
    EXPECT_FALSE(services.is_running("WSearch")) << "service names compare without regard to case";
    // The superset match ignores order and further entries, as turning SuperFetch on again is a
    // change of the model too. Start type 4 is the Windows number for a disabled service.
    EXPECT_THAT(SystemModel::journal().entries(),
                testing::IsSupersetOf({"Service SysMain stopped", "Service SysMain start type set to 4",
                                       "Service wsearch stopped"}));
}

TEST_F(ToolTweaksTest, TheModelsCommandInterpreterRunsToolsNeverAShell) {
    auto runner = CommandRunner::current();
    struct Case {
        std::vector<std::string> arguments;
        int exit_code;
        const char* output_part;
    };
    // The second row joins a failing query to a stop of Winmgmt. The stop must not run, which the
    // check after the loop confirms by finding Winmgmt still running. A line ending in "&&" fails
    // as a whole with 255, and an unknown program gives 9009.
    const Case cases[] = {
        {{"/C", "sc.exe", "queryex", "Winmgmt"}, 0, "4  RUNNING"},
        {{"/C", "sc.exe", "queryex", "NoSuch", "&&", "sc.exe", "stop", "Winmgmt"}, 1060, "FAILED 1060"},
        {{"/C", "format", "c:"}, 9009, "'format' is not recognized"},
        {{"/C", "sc.exe", "queryex", "Winmgmt", "&&"}, 255, "&& was unexpected"},
        {{"/C", "sc.exe queryex Winmgmt"}, 9009, "is not recognized"},  // one element is one program name
        {{"/K", "sc.exe", "queryex", "Winmgmt"}, 1, "/C command lines only"},
    };
    for (const auto& c : cases) {
        const auto result = runner->run(CommandLine{"cmd.exe", c.arguments}, std::chrono::seconds(1));
        ASSERT_TRUE(result.started);
        EXPECT_EQ(result.exit_code, c.exit_code) << result.output;
        EXPECT_THAT(result.output, HasSubstr(c.output_part));
    }
    EXPECT_TRUE(SystemModel::services().is_running("Winmgmt")) << "the failed first command stopped the line";
}

TEST_F(ToolTweaksTest, ScAnswersTheStartTypeInEitherSpelling) {
    auto runner = CommandRunner::current();
    // Here "start=" and its value are two arguments; the next call passes them as one. The program
    // is also named without ".exe".
    EXPECT_EQ(runner->run({"sc", {"config", "WSearch", "start=", "demand"}}, std::chrono::seconds(1)).exit_code, 0);
    EXPECT_EQ(SystemModel::services().start_type("WSearch"), ServiceStartType::Manual);
    EXPECT_EQ(runner->run({"sc", {"config", "WSearch", "start=disabled"}}, std::chrono::seconds(1)).exit_code, 0);
    EXPECT_EQ(SystemModel::services().start_type("WSearch"), ServiceStartType::Disabled);
    // Depends on the call before it: the service was just set to Disabled, and starting it in that
    // state answers 1058.
    EXPECT_EQ(runner->run({"sc", {"start", "WSearch"}}, std::chrono::seconds(1)).exit_code, 1058);
    EXPECT_EQ(runner->run({"sc", {"config", "WSearch", "start=sometimes"}}, std::chrono::seconds(1)).exit_code, 1639);
}

// ---- NTFS last access ----

TEST_F(ToolTweaksTest, LastAccessIsDisabledOnlyWhenFsutilSaysOneAndNotZero) {
    struct Case {
        ScriptedAnswer answer;
        bool disabled;
    };
    // The text has to match with its blanks, so "DisableLastAccess=1" does not count, and a value
    // of 2 does not either. Output that holds both the 1 and the 0 line reads as not disabled.
    const Case cases[] = {
        {{true, true, 0, "DisableLastAccess = 1\n"}, true},
        {{true, true, 0, "DisableLastAccess = 0\n"}, false},
        {{true, true, 0, "DisableLastAccess = 1\nDisableLastAccess = 0\n"}, false},
        {{true, true, 0, "DisableLastAccess=1\n"}, false},
        {{true, true, 0, "DisableLastAccess = 2  (System Managed, Disabled)\n"}, false},
        {{true, false, 0, "DisableLastAccess = 1\n"}, false},
        {{false, true, 0, ""}, false},
    };
    for (const auto& c : cases) {
        auto runner = install_scripted_runner();
        runner->answer("fsutil.exe", c.answer);
        EXPECT_EQ(ntfs_last_access_disabled(), c.disabled) << c.answer.output;
        EXPECT_EQ(runner->commands().at(0), (CommandLine{"fsutil.exe", {"behavior", "query", "disableLastAccess"}}));
        // Enabled is the fallback: a tool that timed out or did not start logs the same line as a
        // real 0.
        EXPECT_EQ(log().at(Log::Info).back(),
                  std::string("NTFS Last Access Update: ") + (c.disabled ? "Disabled" : "Enabled"));
    }
}

TEST_F(ToolTweaksTest, SettingLastAccessSucceedsOnlyWhenTheRequestedValueIsEchoed) {
    struct Case {
        bool disable;
        ScriptedAnswer answer;
        bool result;
    };
    // Success is judged by the echoed value. Asking for 1 and reading back 0 is a failure even
    // with exit code 0, and the right echo does not help when the tool is still running at the
    // time-out.
    const Case cases[] = {
        {true, {true, true, 0, "DisableLastAccess = 1\n"}, true},
        {true, {true, true, 0, "DisableLastAccess = 0\n"}, false},
        {false, {true, true, 0, "DisableLastAccess = 0\n"}, true},
        {true, {true, true, 5, "Error:  Access is denied.\n"}, false},
        {true, {true, false, 0, "DisableLastAccess = 1\n"}, false},
    };
    for (const auto& c : cases) {
        auto runner = install_scripted_runner();
        runner->answer("fsutil.exe", c.answer);
        EXPECT_EQ(set_ntfs_last_access_disabled(c.disable), c.result) << c.answer.output;
        EXPECT_EQ(runner->commands().at(0),
                  (CommandLine{"fsutil.exe", {"behavior", "set", "disableLastAccess", c.disable ? "1" : "0"}}));
        EXPECT_EQ(runner->waits(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(30000)});
    }
}

TEST_F(ToolTweaksTest, LastAccessRoundTripsThroughTheModelsFsutil) {
    EXPECT_FALSE(ntfs_last_access_disabled());
    EXPECT_TRUE(set_ntfs_last_access_disabled(true));
    EXPECT_TRUE(ntfs_last_access_disabled());
    EXPECT_TRUE(set_ntfs_last_access_disabled(false));
    EXPECT_FALSE(ntfs_last_access_disabled());
    // ElementsAre wants exactly these two entries, so the three queries in between must leave no
    // trace in the journal.
    EXPECT_THAT(SystemModel::journal().entries(),
                ElementsAre("NTFS last-access behaviour set to 1", "NTFS last-access behaviour set to 0"));
}

}  // namespace
