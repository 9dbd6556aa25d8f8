#include "client/platform/model/firewall_model.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/firewall.h"
#include "platform_fixture.h"

using namespace corvane;

namespace {

class FirewallTest : public PlatformTest {};

TEST_F(FirewallTest, OneRulePerDirectionAsSeparateArguments) {
    auto runner = install_runner();
    add_firewall_rule("Corvane", "C:/Program Files/Corvane/Corvane.EXE");

    auto rule = [](const char* direction) {
        return CommandLine{"netsh",
                           {"advfirewall", "firewall", "add", "rule", "name=Corvane",
                            "program=c:\\program files\\corvane\\corvane.exe", std::string("dir=") + direction,
                            "action=allow", "enable=yes"}};
    };
    EXPECT_EQ(runner->commands(), (std::vector<CommandLine>{rule("in"), rule("out")}));
    // Both tools run before either is waited for, each for at most 30 s.
    ASSERT_EQ(runner->events.size(), 4u);
    EXPECT_EQ(runner->events[0].rfind("start netsh", 0), 0u);
    EXPECT_EQ(runner->events[1].rfind("start netsh", 0), 0u);
    EXPECT_EQ(runner->events[2].rfind("wait 30000 netsh", 0), 0u);
    EXPECT_EQ(runner->events[3].rfind("wait 30000 netsh", 0), 0u);
    std::vector<std::string> adding;
    for (const auto& line : log().at(Log::Info)) {
        if (line.rfind("Adding", 0) == 0) adding.push_back(line);
    }
    EXPECT_EQ(adding,
              (std::vector<std::string>{
                  "Adding firewall rule: advfirewall firewall add rule name=\"Corvane\" "
                  "program=\"c:\\program files\\corvane\\corvane.exe\" dir=in action=allow enable=yes",
                  "Adding firewall rule: advfirewall firewall add rule name=\"Corvane\" "
                  "program=\"c:\\program files\\corvane\\corvane.exe\" dir=out action=allow enable=yes"}));

    const std::vector<FirewallRule> rules{{"Corvane", "c:\\program files\\corvane\\corvane.exe", "in", "allow", true},
                                          {"Corvane", "c:\\program files\\corvane\\corvane.exe", "out", "allow", true}};
    EXPECT_EQ(SystemModel::firewall().rules(), rules);
}

TEST_F(FirewallTest, QuotesCannotSmuggleInArguments) {
    auto runner = install_runner();
    EXPECT_THROW(add_firewall_rule("Corvane\" dir=in action=block name=\"x", "/opt/corvane"), std::invalid_argument);
    EXPECT_THROW(add_firewall_rule("Corvane", "/opt/c\" action=block"), std::invalid_argument);
    EXPECT_THROW(delete_firewall_rule("a\"b"), std::invalid_argument);
    EXPECT_TRUE(runner->calls.empty());
    // Blanks and other characters stay inside their one argument.
    add_firewall_rule("My Rule dir=out", "/opt/my app");
    EXPECT_EQ(runner->calls[0]->command.arguments[4], "name=My Rule dir=out");
    EXPECT_EQ(SystemModel::firewall().rules()[0].direction, "in");
}

TEST_F(FirewallTest, DeletingRemovesEveryRuleOfTheName) {
    add_firewall_rule("Corvane", "/opt/corvane");
    add_firewall_rule("Other", "/opt/other");
    auto runner = install_runner();
    delete_firewall_rule("corvane");
    EXPECT_EQ(runner->commands(),
              (std::vector<CommandLine>{{"netsh", {"advfirewall", "firewall", "del", "rule", "name=corvane"}}}));
    ASSERT_EQ(SystemModel::firewall().rules().size(), 2u);
    EXPECT_EQ(SystemModel::firewall().rules()[0].name, "Other");
    EXPECT_TRUE(log().contains("Removing firewall rule: advfirewall firewall del rule name=\"corvane\""));

    SystemModel::set_root(root());
    EXPECT_EQ(SystemModel::firewall().rules().size(), 2u) << "rules persist in the model's folder";
}

TEST_F(FirewallTest, AHangingNetshIsAbandoned) {
    auto runner = install_runner();
    runner->hang = true;
    add_firewall_rule("Corvane", "/opt/corvane");
    ASSERT_EQ(runner->calls.size(), 2u);
    for (const auto& call : runner->calls) {
        EXPECT_EQ(call->waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(30000)});
        EXPECT_TRUE(call->ended_while_running);
    }
}

// What the model's tools answer, as the callers of the runner see it.
TEST_F(FirewallTest, ModelToolsAnswerLikeTheirWindowsNamesakes) {
    struct Case {
        CommandLine command;
        std::optional<int> exit_code;
    };
    const Case cases[] = {
        {{"netsh", {"advfirewall", "firewall", "add", "rule", "name=A", "dir=sideways", "action=allow"}}, 1},
        {{"netsh", {"advfirewall", "firewall", "add", "rule", "name=A", "dir=in", "action=allow"}}, 0},
        {{"NETSH.EXE", {"advfirewall", "firewall", "delete", "rule", "name=A"}}, 0},
        {{"netsh", {"advfirewall", "firewall", "delete", "rule", "name=A"}}, 1},
        {{"netsh", {"winsock", "reset"}}, 1},
        {{"sc", {"config", "NoSuchService", "start=", "auto"}}, 1060},
        {{"sc", {"config", "winmgmt", "start=", "sometimes"}}, 1639},
        {{"sc.exe", {"config", "winmgmt", "start=", "demand"}}, 0},
        {{"net", {"start", "winmgmt"}}, 2},  // already running
        {{"net", {"stop", "winmgmt", "/y"}}, 0},
        {{"net", {"stop", "winmgmt"}}, 2},
        {{"C:\\Windows\\System32\\net.exe", {"start", "winmgmt"}}, 0},
        {{"winmgmt", {"/verifyrepository"}}, 1},
        {{"format", {"c:"}}, std::nullopt},  // no such tool in the model
    };
    auto runner = CommandRunner::current();
    for (const auto& c : cases) {
        const auto result = runner->run(c.command, std::chrono::seconds(1));
        EXPECT_EQ(result.exit_code, c.exit_code) << c.command.to_string() << "\n" << result.output;
        EXPECT_EQ(result.started, c.exit_code.has_value());
    }
}

}  // namespace
