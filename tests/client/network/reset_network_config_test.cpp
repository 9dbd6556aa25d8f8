// Network configuration reset: the thirteen commands through the recording
// runner onto the model, and scripted command endings.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <map>
#include <memory>

#include "client/network/reset_network_config.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// Checks the order of the reset commands with a runner that records them, and the handling of
// failures and stops with one that scripts how each command ends. The sequence advances from the
// event loop, so the tests turn the loop until the expected signals are counted, then often a
// little longer to catch unwanted ones. Step numbers in signals count from 0, while command
// numbers in the scripts and error texts count from 1.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

// How each command (by its number from 1) ends; unlisted ones exit with 0.
struct Ending {
    // kUnstartable makes start() return null, kCrash ends without an exit code, and kHang is never
    // reported as ended. The code below is used with kExit alone.
    enum Kind { kExit, kCrash, kUnstartable, kHang } kind = kExit;
    int code = 0;
};

// Picks the ending by how many commands were started so far, this one included. The count is never
// reset, so a second run on the same runner continues the numbering instead of replaying the
// script.
class ScriptedRunner : public CommandRunner {
public:
    explicit ScriptedRunner(std::map<int, Ending> script) : script_(std::move(script)) {}

    std::unique_ptr<RunningCommand> start(const CommandLine& command) override {
        started.push_back(command);
        const auto found = script_.find(static_cast<int>(started.size()));
        const Ending ending = found == script_.end() ? Ending{} : found->second;
        if (ending.kind == Ending::kUnstartable) {
            return nullptr;
        }
        // The command gets a pointer to the runner's counter, so the runner must outlive its
        // commands. The tests ensure it by holding the runner in a shared pointer declared before
        // the reset object.
        return std::make_unique<Command>(ending, &ended);
    }

    std::vector<CommandLine> started;
    int ended = 0;

private:
    class Command : public RunningCommand {
    public:
        Command(Ending ending, int* ended) : ending_(ending), ended_(ended) {}
        // Counts destroyed commands, whether they had finished or not; this is how a test sees
        // that a hanging command was dropped.
        ~Command() override { ++*ended_; }
        // Answers at once without waiting, so a hanging command costs the tests no real time per
        // poll.
        bool wait_for(std::chrono::milliseconds) override { return ending_.kind != Ending::kHang; }
        // No value means that the command did not exit normally, which is how a crash differs from
        // any exit code, negative ones included.
        std::optional<int> exit_code() const override {
            return ending_.kind == Ending::kExit ? std::optional<int>(ending_.code) : std::nullopt;
        }
        std::string output() const override { return {}; }

    private:
        Ending ending_;
        int* ended_;
    };
    std::map<int, Ending> script_;
};

class ResetNetworkConfigTest : public PlatformTest {};

// Takes the first argument of each recorded signal, which is the step number.
std::vector<int> steps_of(const QSignalSpy& spy) {
    std::vector<int> steps;
    for (const auto& args : spy) {
        steps.push_back(args.at(0).toInt());
    }
    return steps;
}

// Both ends are included: range(0, 12) gives thirteen numbers, one for each command.
std::vector<int> range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) {
        r.push_back(i);
    }
    return r;
}

TEST_F(ResetNetworkConfigTest, RunsTheThirteenCommandsInOrderOnTheModel) {
    // The reset object below is given no runner, so the recording one has to be installed before
    // it is used.
    auto runner = install_runner();
    ResetNetworkConfig reset;
    QSignalSpy steps(&reset, &ResetNetworkConfig::step_changed);
    QSignalSpy done(&reset, &ResetNetworkConfig::success);
    QSignalSpy errors(&reset, &ResetNetworkConfig::error);
    reset.start();
    reset.start();  // ignored while running
    ASSERT_TRUE(corvane_test::run_until([&] { return done.count() == 1; }));
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(steps_of(steps), range(0, 12));
    const std::vector<std::string> expected = {
        "ipconfig /release", "ipconfig /renew", "ipconfig /flushdns", "netsh winsock reset",
        "netsh int 6to4 reset", "netsh int ip reset", "netsh int ipv4 reset", "netsh int ipv6 reset",
        "netsh int httpstunnel reset", "netsh int isatap reset", "netsh int portproxy reset",
        "netsh int tcp reset", "netsh int teredo reset"};
    EXPECT_EQ(runner->command_texts(), expected);
    // The model records them and touches nothing on the host.
    EXPECT_EQ(SystemModel::journal().entries(), expected);
    EXPECT_TRUE(log().contains("[ResetNetworkConfig] netsh int ip reset"));
    EXPECT_TRUE(log().contains("[ResetNetworkConfig] done"));

    // Completed: stop does nothing, start runs everything again.
    reset.stop();
    EXPECT_FALSE(log().contains("[ResetNetworkConfig] stop called"));
    // Only the steps are cleared; the success count goes on, so the second run is awaited as 2.
    steps.clear();
    reset.start();
    ASSERT_TRUE(corvane_test::run_until([&] { return done.count() == 2; }));
    EXPECT_EQ(steps_of(steps), range(0, 12));
}

TEST_F(ResetNetworkConfigTest, HowACommandEndsDecidesWhetherTheSequenceGoesOn) {
    struct Case {
        const char* name;
        std::map<int, Ending> script;
        int failed_command;  // 0: the sequence completes
    };
    // A positive exit code does not stop the sequence, while a negative one, a crash or a failed
    // start does. The script key is the command number, so key 4 fails after three good commands.
    const Case cases[] = {
        {"exit code 1 goes on", {{2, {Ending::kExit, 1}}}, 0},
        {"crash of the fourth", {{4, {Ending::kCrash}}}, 4},
        {"negative exit code", {{1, {Ending::kExit, -1}}}, 1},
        {"cannot be started", {{13, {Ending::kUnstartable}}}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto runner = std::make_shared<ScriptedRunner>(c.script);
        ResetNetworkConfig reset(nullptr, runner);
        reset.setPollInterval(1ms);
        QSignalSpy steps(&reset, &ResetNetworkConfig::step_changed);
        QSignalSpy done(&reset, &ResetNetworkConfig::success);
        QSignalSpy errors(&reset, &ResetNetworkConfig::error);
        reset.start();
        ASSERT_TRUE(corvane_test::run_until([&] { return done.count() + errors.count() == 1; }));
        // Gives a sequence that wrongly went on after its error time to start another command,
        // which the counts below would then show.
        corvane_test::run_for(20ms);
        if (c.failed_command == 0) {
            EXPECT_EQ(done.count(), 1);
            EXPECT_EQ(runner->started.size(), 13u);
        } else {
            ASSERT_EQ(errors.count(), 1);
            const QString text = QStringLiteral("command #%1 failed").arg(c.failed_command);
            EXPECT_EQ(errors.at(0).at(0).toString(), text);
            EXPECT_TRUE(log().contains(text.toStdString()));
            // The failing command's own step is announced too: failure of command 4 gives steps 0
            // to 3. This holds even for command 13, which cannot be started, so the step does not
            // depend on a successful start.
            EXPECT_EQ(steps_of(steps), range(0, c.failed_command - 1));
            EXPECT_EQ(runner->started.size(), static_cast<std::size_t>(c.failed_command));
            EXPECT_FALSE(reset.running());
        }
    }
}

TEST_F(ResetNetworkConfigTest, StopEndsTheCommandSilentlyAndStartWorksAgain) {
    ResetNetworkConfig idle;
    idle.stop();
    idle.stop();
    std::size_t stops = 0;
    for (const auto& line : log().lines()) {
        stops += line.text == "[ResetNetworkConfig] stop called" ? 1 : 0;
    }
    // On an object that was never started, the first stop is logged and the second finds nothing
    // left to stop. After a completed run even the first one is silent.
    EXPECT_EQ(stops, 1u);

    auto runner = std::make_shared<ScriptedRunner>(std::map<int, Ending>{{3, {Ending::kHang}}});
    ResetNetworkConfig reset(nullptr, runner);
    reset.setPollInterval(1ms);
    QSignalSpy steps(&reset, &ResetNetworkConfig::step_changed);
    QSignalSpy done(&reset, &ResetNetworkConfig::success);
    QSignalSpy errors(&reset, &ResetNetworkConfig::error);
    reset.start();
    // The third step signal belongs to the hanging command; the extra 20 ms let it be polled
    // several times without ending.
    ASSERT_TRUE(corvane_test::run_until([&] { return steps.count() == 3; }));
    corvane_test::run_for(20ms);
    reset.stop();
    // Two finished commands and the hanging one. No event loop runs between the stop and this
    // check, so stop() itself must have destroyed it.
    EXPECT_EQ(runner->ended, 3);  // the hanging command was ended
    corvane_test::run_for(20ms);
    // A stop is neither success nor error, so neither signal may come, not even late.
    EXPECT_EQ(done.count() + errors.count(), 0);
    EXPECT_FALSE(reset.running());
    // The runner's script hangs only the third start; the new run completes.
    steps.clear();
    // The new run's commands are starts 4 to 16 on this runner, so the entry for start 3 is not
    // met again.
    reset.start();
    ASSERT_TRUE(corvane_test::run_until([&] { return done.count() == 1; }));
    EXPECT_EQ(steps_of(steps), range(0, 12));
}

}  // namespace
