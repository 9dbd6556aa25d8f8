/*
 * Feeds argument lists to the command-line parser and checks which options it counts as set, which
 * texts it stores and how it words its errors. parse() wraps a single run: it clears the parser's
 * static state, builds an argv, and returns either the options found or the message of the
 * exception. The tables cover shortened names, stray words, Qt's own options and the checks on
 * hosts and ports. Options that end the process are run in a child process by the death tests.
 */
#include "client/core/command_line_interface.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace corvane;

namespace {

// parse() asks for the options in this order, so the expected `set` lists follow it and not the
// order of the arguments: "--diag ... --logging" yields logging first. An option missing here
// would go unnoticed by the tests.
const char* const kAllOptions[] = {
    "help", "version", "logging", "print-memory-usage", "minimized", "skip-update", "bs-to-use",
    "use-server-git-branch", "add-server-git-branch", "dont-ignore-19216800", "dev", "ws", "eventservice",
    "portalapi", "verify-proxy-rule", "verify-proxy-rules-from-ws", "log-to-console", "proxify-tools",
    "diagnostics", "enable-ping-monitoring", "debug-banners"};

// When the constructor throws, `error` holds the message and the other two members stay empty.
struct Parsed {
    std::vector<std::string> set;
    std::map<std::string, std::string> values;
    std::optional<std::string> error;
};

Parsed parse(std::vector<std::string> args) {
    // is_set() is static and answers from state shared by the whole process, so an option given in
    // an earlier test would still count without this.
    CommandLineInterface::reset_for_tests();
    std::vector<const char*> argv{"Corvane"};
    // The pointers lead into `args`, this function's own copy, which must not change until the
    // parser is done with them.
    for (const auto& a : args) argv.push_back(a.c_str());
    Parsed result;
    try {
        CommandLineInterface cli(int(argv.size()), argv.data());
        for (const char* option : kAllOptions) {
            if (CommandLineInterface::is_set(option)) result.set.push_back(option);
        }
        const std::pair<const char*, const std::string*> texts[] = {
            {"bs-to-use", &cli.bs_to_use}, {"ws", &cli.ws},
            {"eventservice", &cli.eventservice}, {"portalapi", &cli.portalapi},
            {"verify-proxy-rule", &cli.verify_proxy_rule}, {"proxify-tools", &cli.proxify_tools},
            {"diagnostics", &cli.diagnostics}, {"use-server-git-branch", &cli.use_server_git_branch},
            {"add-server-git-branch", &cli.add_server_git_branch}};
        for (const auto& [name, value] : texts) {
            // Empty texts are left out, so a bare "--diagnostics" shows up in `set` but has no
            // entry in `values`.
            if (!value->empty()) result.values[name] = *value;
        }
    } catch (const std::runtime_error& e) {
        // Only std::runtime_error counts as a parse failure; an exception of another type leaves
        // parse() and fails the test.
        result.error = e.what();
    }
    return result;
}

using Strings = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

// Each row holds the arguments, the options then set and the texts then stored. Texts are kept as
// written: "1,2,,3" keeps its empty item, as splitting is not done at this stage.
TEST(CommandLineInterface, ParsesAsTheOptionTableSays) {
    struct Case {
        Strings args;
        Strings set;
        Values values;
    } cases[] = {
        {{}, {}, {}},
        {{"--diagnostics"}, {"diagnostics"}, {}},
        {{"--diagnostics=::1:10451"}, {"diagnostics"}, {{"diagnostics", "::1:10451"}}},
        // A separate word after an implicit-value option is a stray word.
        {{"--diagnostics", "myhost:1"}, {"diagnostics"}, {}},
        {{"--diag", "myhost:1", "--logging"}, {"logging", "diagnostics"}, {}},
        {{"--skip"}, {"skip-update"}, {}},
        {{"--logging", "stray"}, {"logging"}, {}},
        // Qt's own options are Qt's, with one dash or two, their value
        // after '=' or as the next word.
        {{"-platform", "offscreen", "--logging", "--style=Fusion", "-reverse", "--qwindowtitle", "T",
          "-qmljsdebugger=port:1234"},
         {"logging"},
         {}},
        // After "--" everything is a stray word.
        {{"--logging", "--", "--foo", "-x"}, {"logging"}, {}},
        {{"--logging", "--log-to-console", "--debug-banners"}, {"logging", "log-to-console", "debug-banners"}, {}},
        {{"--ws", "10.0.0.1", "--bs-to-use=1,2,,3", "--portalapi", "portal:8443"},
         {"bs-to-use", "ws", "portalapi"},
         {{"ws", "10.0.0.1"}, {"bs-to-use", "1,2,,3"}, {"portalapi", "portal:8443"}}},
        {{"--verify-proxy-rule", "/tmp/rules.txt", "--proxify-tools", "fs-1", "--eventservice=1.2.3.4:80",
          "--use-server-git-branch", "a,b", "--add-server-git-branch", "c"},
         {"use-server-git-branch", "add-server-git-branch", "eventservice", "verify-proxy-rule", "proxify-tools"},
         {{"verify-proxy-rule", "/tmp/rules.txt"}, {"proxify-tools", "fs-1"}, {"eventservice", "1.2.3.4:80"},
          {"use-server-git-branch", "a,b"}, {"add-server-git-branch", "c"}}},
        {{"--minimized", "--print-memory-usage", "--dont-ignore-19216800", "--dev", "--verify-proxy-rules-from-ws",
          "--enable-ping-monitoring"},
         {"print-memory-usage", "minimized", "dont-ignore-19216800", "dev", "verify-proxy-rules-from-ws",
          "enable-ping-monitoring"},
         {}},
    };
    for (const auto& c : cases) {
        const auto result = parse(c.args);
        const std::string label = c.args.empty() ? "<none>" : c.args.front();
        // The message is read only when the assertion fails, which is when there is one.
        ASSERT_FALSE(result.error) << label << ": " << *result.error;
        EXPECT_EQ(result.set, c.set) << label;
        EXPECT_EQ(result.values, c.values) << label;
    }
}

TEST(CommandLineInterface, ParseFailuresCarryThePrefix) {
    const Strings failing[] = {
        {"--ws"},         // value missing at the end
        {"--logging=1"},  // value given to a flag
        {"--log"},        // ambiguous prefix
        {"--logging", "--logging"},
        // An address whose port the service could not be reached at.
        {"--ws=localhost:99999"},
        {"--ws=localhost:0"},
        {"--ws=localhost:-443"},
        {"--ws=localhost:https"},
        {"--ws=localhost:"},
        {"--ws", ":443"},
        {"--eventservice=192.0.2.1:65536"},
        {"--portalapi=portal:99999"},
        {"--portalapi=portal:0"},
        {"--diagnostics=99999"},
        {"--diagnostics=myhost:65536"},
        {"--diagnostics=myhost:port"},
        {"--ws=[::1"},
        {"--ws=[::1]8443"},
        {"--ws=[]:443"},
        {"--ws=[::1]:99999"},
    };
    for (const auto& args : failing) {
        const auto result = parse(args);
        ASSERT_TRUE(result.error) << args[0];
        // rfind() with position 0 can match only at the start, so this tests for a prefix without
        // searching the whole text.
        EXPECT_EQ(result.error->rfind("Failed to parse command-line arguments: ", 0), 0u) << *result.error;
    }
    // The message quotes the faulty port alone, not the whole address.
    EXPECT_EQ(*parse({"--ws=localhost:99999"}).error,
              "Failed to parse command-line arguments: the option '--ws' needs a port from 1 to 65535, not '99999'");
    EXPECT_EQ(*parse({"--portalapi=portal:99999"}).error,
              "Failed to parse command-line arguments: the option '--portalapi' needs a port from 1 to 65535, not "
              "'99999'");
    EXPECT_EQ(*parse({"--diagnostics=localhost:99999"}).error,
              "Failed to parse command-line arguments: the option '--diagnostics' needs a port from 1 to 65535, not "
              "'99999'");
    // Options that are not declared, typos above all, are named; a word
    // that looks like an option of Qt's but is not one is no exception.
    const std::pair<Strings, const char*> unknown[] = {
        {{"--wss=localhost:1"}, "--wss"},
        {{"--logging", "--foo"}, "--foo"},
        {{"-ws=localhost"}, "-ws"},
        {{"-x", "--logging"}, "-x"},
        {{"-platformx", "offscreen"}, "-platformx"},
    };
    // The name is quoted as typed, with its dashes but without its value: "-ws=localhost" is
    // reported as '-ws', not taken for "--ws".
    for (const auto& [args, name] : unknown) {
        const auto result = parse(args);
        ASSERT_TRUE(result.error) << args[0];
        EXPECT_EQ(*result.error,
                  std::string("Failed to parse command-line arguments: unrecognised option '") + name + "'");
    }
    // A host that is no host name, IPv4 address or bracketed IPv6 address.
    const std::string long_label(64, 'a');
    // The loop adds ten characters at a time and stops at 260; with "test" that makes 264, above
    // the 253 a host name may have. Its labels have nine characters at most, so only the total
    // length is at fault.
    std::string long_name;
    while (long_name.size() < 254) long_name += "abcdefghi.";
    long_name += "test";
    for (const std::string& host :
         {std::string("-1"), std::string("local host"), std::string("host\xff"), std::string("a..b"),
          std::string(".a"), std::string("a-.b"), std::string("ws_1"), long_label + ".test", long_name,
          std::string(131000, 'a'), std::string("256.1.1.1"), std::string("1.2.3"), std::string("[not-v6]"),
          std::string("[192.0.2.1]")}) {
        for (const char* option : {"ws", "eventservice", "portalapi"}) {
            const auto result = parse({std::string("--") + option + "=" + host + ":443"});
            // Shortened because one of the hosts is 131000 characters long.
            ASSERT_TRUE(result.error) << option << "=" << host.substr(0, 40);
            EXPECT_NE(result.error->find(std::string("the option '--") + option +
                                         "' needs a host name, an IPv4 address or an IPv6 address in brackets"),
                      std::string::npos)
                << *result.error;
        }
    }
    // An IPv6 address without brackets is told apart from a bad port.
    EXPECT_EQ(*parse({"--ws=::1:8443"}).error,
              "Failed to parse command-line arguments: the option '--ws' holds more than one ':'; write an IPv6 "
              "address in brackets, as in '[::1:8443]:443'");
}

// Covers both ends of the port range, 1 and 65535, and addresses with no port at all. The text
// comes back unchanged: "0443" keeps its leading zero.
TEST(CommandLineInterface, AddressesWithinThePortRangeAreKept) {
    for (const char* value :
         {"localhost:1", "localhost:65535", "192.0.2.7", "ws.example.test:0443", "[::1]:8443", "[2001:db8::7]",
          "ws-1.example.test", "1x.example.test:8443", "[::ffff:192.0.2.1]:443"}) {
        const auto result = parse({std::string("--ws=") + value, std::string("--eventservice=") + value,
                                   std::string("--portalapi=") + value});
        ASSERT_FALSE(result.error) << value << ": " << *result.error;
        EXPECT_EQ(result.values.at("ws"), value);
        EXPECT_EQ(result.values.at("eventservice"), value);
        EXPECT_EQ(result.values.at("portalapi"), value);
    }
    // The diagnostics link: "[host:]port", either part left out.
    for (const char* value : {"10450", "myhost:10450", "::1:10451", "myhost:"}) {
        // The rules are looser here than for "--ws": an IPv6 address needs no brackets, and
        // "myhost:" with nothing after the colon is accepted.
        const auto result = parse({std::string("--diagnostics=") + value});
        ASSERT_FALSE(result.error) << value << ": " << *result.error;
    }
}

TEST(CommandLineInterface, IsSetNeedsTheFullName) {
    // The result is not needed; the call is made for the static state it leaves behind, which the
    // checks below read.
    parse({"--skip"});
    EXPECT_TRUE(CommandLineInterface::is_set("skip-update"));
    // A shortened name works on the command line only. In code it would quietly read as not set.
    EXPECT_FALSE(CommandLineInterface::is_set("skip"));
    EXPECT_FALSE(CommandLineInterface::logging_enabled());
}

TEST(CommandLineInterfaceDeath, VersionPrintsAndExitsWithZero) {
    // The statement runs in a child process, so its exit does not end the test run. The empty
    // pattern accepts whatever is written to stderr, and the printed text is not checked.
    EXPECT_EXIT(parse({"--logging", "--version"}), ::testing::ExitedWithCode(0), "");
}

// The same address without "--help" is a parse error, in which case parse() would return and the
// expectation would fail.
TEST(CommandLineInterfaceDeath, HelpPrintsTheOptionsAndExitsWithZero) {
    // Before the addresses are checked: a bad one beside it still gets the list.
    EXPECT_EXIT(parse({"--help", "--ws=localhost:99999"}), ::testing::ExitedWithCode(0), "");
}

}  // namespace
