#include "client/apps/proxy_rules.h"
#include "client/apps/rules_text.h"
#include "client/log/log.h"
#include "tests/client/apps/test_datacenters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace corvane;

namespace {

using boost::asio::ip::make_address;

std::string join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

std::string ports(const std::vector<PortRangeEntry>& entries) {
    std::vector<std::string> parts;
    for (const auto& e : entries) {
        std::string part = std::to_string(e.first);
        if (e.last != e.first) part += "-" + std::to_string(e.last);
        for (auto port : e.excluded) part += "\\" + std::to_string(port);
        parts.push_back(part);
    }
    return "[" + join(parts, ",") + "]";
}

// Every field of a record that differs from its initial value, in a compact
// form: "T2 -v4 proto=17 bridges=udp:2 remote_ports=[3074]".
std::string describe(const ProxyRule& r) {
    std::vector<std::string> parts{"T" + std::to_string(static_cast<int>(r.type))};
    if (!r.ipv4) parts.push_back("-v4");
    if (!r.ipv6) parts.push_back("-v6");
    if (r.has_protocol || r.protocol != 0) parts.push_back("proto=" + std::to_string(r.protocol));
    if (r.all_remote_dcs) parts.push_back("all_dcs");
    if (r.off) parts.push_back("off");
    if (r.cdn) parts.push_back("cdn");
    if (r.dns) parts.push_back("dns");
    if (r.launcher) parts.push_back(r.launcher_enabled ? "launcher(enabled)" : "launcher");
    if (!r.launcher && r.launcher_enabled) parts.push_back("stray-launcher-enabled");
    std::vector<std::string> bridges;
    if (r.bridge_protocols & ProxyRule::TcpBridge) bridges.push_back("tcp:" + std::to_string(r.tcp_bridge_count));
    if (r.bridge_protocols & ProxyRule::UdpBridge) bridges.push_back("udp:" + std::to_string(r.udp_bridge_count));
    if (r.bridge_protocols & ProxyRule::IcmpBridge) bridges.push_back("icmp:" + std::to_string(r.icmp_bridge_count));
    if (!bridges.empty()) parts.push_back("bridges=" + join(bridges, ","));
    if (!r.files.empty()) {
        std::vector<std::string> files;
        for (const auto& mask : r.files) files.push_back(rules_text::to_utf8(mask.text()));
        parts.push_back("files=[" + join(files, ",") + "]");
    }
    if (r.domain_names) parts.push_back("domains=[" + join(*r.domain_names, ",") + "]");
    if (r.remote_ip_ranges) parts.push_back(r.remote_ip_ranges->empty() ? "ips=empty" : "ips");
    if (!r.remote_dcs.empty()) {
        std::vector<std::string> ids;
        for (const auto& dc : r.remote_dcs) ids.push_back(std::to_string(dc->id.value));
        parts.push_back("dcs=[" + join(ids, ",") + "]");
    }
    if (!r.remote_ports.empty()) parts.push_back("remote_ports=" + ports(r.remote_ports));
    if (r.local_ports) parts.push_back("local_ports=" + ports(*r.local_ports));
    if (r.duration) parts.push_back("duration=" + std::to_string(*r.duration));
    if (r.ds_name) parts.push_back("name=" + *r.ds_name);
    if (r.ds_alias) parts.push_back("alias=" + *r.ds_alias);
    if (r.numbers) {
        const auto& n = *r.numbers;
        std::vector<std::string> numbers;
        if (n.has_tcp_bridges) numbers.push_back("tb=" + std::to_string(n.tcp_bridges));
        if (n.has_udp_bridges) numbers.push_back("ub=" + std::to_string(n.udp_bridges));
        if (n.has_tcp_connection_routes)
            numbers.push_back("tcr=" + std::to_string(n.tcp_connection_routes.first) + "/" +
                              std::to_string(n.tcp_connection_routes.second));
        if (n.has_udp_connection_routes)
            numbers.push_back("ucr=" + std::to_string(n.udp_connection_routes.first) + "/" +
                              std::to_string(n.udp_connection_routes.second));
        if (n.icmp_bridges) numbers.push_back("icmp=" + std::to_string(*n.icmp_bridges));
        if (n.semi_auto_fs) numbers.push_back(std::string("semi=") + (*n.semi_auto_fs ? "true" : "false"));
        parts.push_back("numbers{" + join(numbers, " ") + "}");
    }
    if (r.redirect) parts.push_back("redirect=" + r.redirect->source + ">" + r.redirect->destination);
    if (r.messages) parts.push_back("messages=[" + join(*r.messages, ";") + "]");
    return join(parts, " ");
}

// The records of a text, " | " between them, or the exception's kind and text.
std::string outcome(const std::string& utf8_text, std::shared_ptr<Datacenters> catalog) {
    try {
        const auto rules = kv_list::parse(rules_text::from_utf8(utf8_text), std::move(catalog));
        std::vector<std::string> records;
        for (const auto& rule : *rules) records.push_back(describe(*rule));
        return join(records, " | ");
    } catch (const std::invalid_argument& e) {
        return std::string("invalid_argument: ") + e.what();
    } catch (const std::logic_error& e) {
        return std::string("logic_error: ") + e.what();
    } catch (const std::runtime_error& e) {
        return std::string("runtime_error: ") + e.what();
    }
}

struct Case {
    const char* text;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.text;
}

// Each rules text with its records (or its exact error). The catalogue holds
// datacenters 7 and 8.
const Case kCases[] = {
    // Text, comments, case
    {"", ""},
    {"  \n\t// only a comment\r\n// and another", ""},
    {"PROXIFY { FILE: Game.EXE; }", "T2 files=[game.exe]"},
    {"proxify { file: a.exe; } // x", "T2 files=[a.exe]"},
    {"proxify { file: a.exe // b.exe\n; }", "T2 files=[a.exe]"},
    {"pass { file: a.exe; } // trailing } junk\npass {}", "T4 files=[a.exe] | T4"},
    {"$1", "invalid_argument: Cannot parse token: $"},
    {"pass { duration: 1h30m; }", "T4 duration=1800"},
    {"pass { remote_port: 80s; }", "invalid_argument: Cannot parse token: 80s"},
    {"pass { remote_port: 80x; }", "invalid_argument: Cannot parse token: x"},

    // Statement headers
    {"proxify tcp udp {}", "invalid_argument: Protocol has been already defined"},
    {"pass ipv4 ipv6 {}", "invalid_argument: IP version has been already defined"},
    {"drop udp {}", "T3 proto=17"},
    {"logerror ipv4 tcp {}", "T7 -v6 proto=6"},
    {"forceregion {}", "T8"},
    {"pass tcp", "T4 proto=6"},
    {"pass tcp }", "T4 proto=6"},
    {"pass tcp proxify {}", "invalid_argument: Cannot parse token: proxify"},
    {"pass {", "T4"},
    {"proxify via 2 tcp and 3 udp {}", "T2 bridges=tcp:2,udp:3"},
    {"proxify via 2 tcp via 3 udp {}", "invalid_argument: Number of bridges has been already defined"},
    {"proxify via 2 quic {}", "invalid_argument: Unknown bridge protocol: quic"},
    {"proxify via 300 tcp {}", "invalid_argument: Cannot convert to 8-bit unsigned"},
    {"proxify via 1 tcp and 4 tcp {}", "T2 bridges=tcp:4"},
    {"proxify via tcp {}", "invalid_argument: Cannot parse token: tcp"},
    {"proxify 2 tcp {}", "invalid_argument: Cannot parse token: 2"},
    {"proxify udp ipv6 via 2 udp and 1 icmp { remote_port: 3074; }",
     "T2 -v4 proto=17 bridges=udp:2,icmp:1 remote_ports=[3074]"},
    {"define { a: x; } pass {}", "T1 | T4"},
    {"define tcp {}", "invalid_argument: Cannot parse token: tcp"},

    // Attributes
    {"[cdn][dns] proxify {}", "T2 cdn dns"},
    {"[cdn dns] proxify {}", "invalid_argument: Cannot parse token: dns"},
    {"[launcher enabled] pass {}", "T4 launcher(enabled)"},
    {"[launcher] pass {}", "T4 launcher"},
    {"[off][off] pass {}", "T4 off"},
    {"[] pass {}", "T4"},
    {"[bogus] pass {}", "invalid_argument: Cannot parse token: bogus"},
    {"[cdn][cdn] pass {}", "logic_error: The rule already has attribute `cdn`"},
    {"[dns][dns] pass {}", "logic_error: The rule already has attribute `dns`"},
    {"[launcher][launcher enabled] pass {}", "logic_error: The rule already has attribute `launcher`"},
    {"[cdn] pass {} pass {}", "T4 cdn | T4"},
    {"pass {} [cdn]", "T4 | T9 cdn messages=[Attribute list without rule]"},

    // redirect
    {"redirect a.example to b.example;", "T5 redirect=a.example>b.example"},
    {"[dns] redirect a.example to 192.0.2.1;", "T5 dns redirect=a.example>192.0.2.1"},
    {"redirect x.to to y;", "T5 redirect=x.to>y"},
    {"redirect a.example to ;", "invalid_argument: Destination domain name is not defined"},
    {"redirect ;", "invalid_argument: Source domain name is not defined"},
    {"redirect a.example\r\nto b.example;", "T5 redirect=a.example>b.example"},
    {"redirect a.example\nto b.example;", "invalid_argument: Destination domain name is not defined"},
    {"redirect *.a-b.example to {$x};", "T5 redirect=*.a-b.example>{$x}"},

    // Unknown statements and keys
    {"foo {}", "T9 messages=[Unknown rule: foo]"},
    {"[cdn] foo {}", "T9 messages=[Unknown rule: foo]"},
    {"foo { a: b; } proxify {}", "T9 messages=[Unknown rule: foo] | T2"},
    {"foo { x { } y }", "T9 messages=[Unknown rule: foo] | T9 messages=[Unknown rule: y]"},
    {"proxify { file: a.exe; } }", "invalid_argument: Cannot parse token: }"},
    {"pass { colour: red; }", "T4 messages=[Unknown key: colour]"},
    {"pass { colour: $undefined [x]; size: 1; }", "T4 messages=[Unknown key: colour;Unknown key: size]"},
    {"pass { file }", "invalid_argument: Cannot parse token: }"},

    // Variables
    {"define { games: a.exe, b.exe; } proxify { file: $games; }", "T1 | T2 files=[a.exe,b.exe]"},
    {"proxify { file: $games; } define { games: a.exe; }", "runtime_error: Variable `$games` is undefined"},
    {"define { x: a; } define { x: b; } pass { file: $x; }", "T1 | T1 | T4 files=[a,b]"},
    {"define { x: a: b; }", "invalid_argument: Cannot parse token: :"},
    {"define { exe game.exe; } pass { file: $exe; }", "T1 | T4 files=[game.exe]"},
    {"define { x: a,, b; } pass { file: $x; }", "T1 | T4 files=[a,b]"},
    {"define { x: a; ; }", "invalid_argument: Cannot parse token: ;"},
    {"define { x: a; y: pre$x post; } pass { file: $y; }", "T1 | T4 files=[a,post]"},
    {"define { x: a; x: $x; } pass { file: $x; }", "T1 | T4 files=[a,a]"},
    {"define { x: my\\ game.exe; } pass { file: $x; }", "T1 | T4 files=[my game.exe]"},
    {"define { x: $y; }", "runtime_error: Variable `$y` is undefined"},

    // file, domain_name, name, alias
    {"pass { file: Game.exe, launcher*.exe; }", "T4 files=[game.exe,launcher*.exe]"},
    {"pass { file: *.exe, a*b*c; }", "logic_error: Multiple asterisk (*) is not supported: a*b*c"},
    {"pass { file: a.exe; file: b.exe; }", "T4 files=[b.exe]"},
    {"pass { domain_name: a.example; domain_name: b.example; }", "T4 domains=[a.example,b.example]"},
    {"pass { file: a.exe,; }", "T4 files=[a.exe,]"},
    {"pass { file: ; }", "T4 files=[]"},
    {"pass { file: my\\ game.exe; }", "T4 files=[my game.exe]"},
    {"pass { file: my\\xgame.exe; }", "T4 files=[my xgame.exe]"},
    {"pass { file: game-x64.exe, a:b, (x)[y]{z}; }", "T4 files=[game-x64.exe,a:b,(x)[y]{z}]"},
    {"define { g: a.exe, b.exe; } pass { file: x$g; }", "T1 | T4 files=[a.exe,b.exe]"},
    {"define { g: a.exe, b.exe; } pass { file: $g.old; }", "T1 | T4 files=[a.exe,b.exe.old]"},
    {"forceregion { name: eu_west, second; alias: EU; }", "T8 name=eu_west alias=eu"},
    {"forceregion { name: a; name: b; }", "T8 name=b"},

    // remote_dc
    {"pass { remote_dc: all; }", "T4 all_dcs"},
    {"pass { remote_dc: eu; }", "invalid_argument: Bad datacenter ID: eu"},
    {"pass { remote_dc: 1-2; }", "invalid_argument: Cannot parse token: -"},
    {"pass { remote_dc: 7, 7; }", "T4 dcs=[7,7]"},
    {"pass { remote_dc: 7 8; }", "T4 dcs=[7,8]"},
    {"pass { remote_dc: all, 7; remote_dc: 8; }", "T4 dcs=[8]"},
    {"pass { remote_dc: 4294967296; }", "invalid_argument: Bad datacenter ID: 4294967296"},
    {"define { dcs: 7, all; } pass { remote_dc: $dcs; }", "T1 | T4 all_dcs dcs=[7]"},

    // remote_ip
    {"pass { remote_ip: 10.0.0.0/8, 192.168.1.1, 2001:db8::/32; }", "T4 ips"},
    {"pass { remote_ip: 10.0.0.0/33; }", "invalid_argument: Bad IP-range: 10.0.0.0/33"},
    {"pass { remote_ip: 10.0.0.1-10.0.0.9; }", "invalid_argument: Cannot parse token: -"},
    {"pass { remote_ip: ; }", "T4 ips=empty"},
    {"pass { remote_ip: 10.0.0.0/x; }", "invalid_argument: Bad IP-range: 10.0.0.0/x"},

    // remote_port, local_port
    {"pass { remote_port: 80, 443, 27000-27100 except (27050, 27051), from 50000, to 1023; }",
     "T4 remote_ports=[80,443,27000-27100\\27050\\27051,50000-65535,0-1023]"},
    {"pass { remote_port: 70000; }", "invalid_argument: Cannot convert port to 16-bit unsigned"},
    {"pass { remote_port: ; }", "invalid_argument: Cannot parse token: ;"},
    {"pass { remote_port: 80,; }", "invalid_argument: Cannot parse token: ;"},
    {"pass { remote_port: 80 except 81; }", "invalid_argument: Cannot parse token: except"},
    {"pass { remote_port: 90-80; }", "T4 remote_ports=[90-80]"},
    {"pass { remote_port: 1-9 except 5; }", "T4 remote_ports=[1-9\\5]"},
    {"pass { remote_port: 1-9 except (5; }", "invalid_argument: Cannot parse token: ;"},
    {"pass { remote_port: $p; }", "invalid_argument: Cannot parse token: $p"},
    {"pass { local_port: 5000-5010 except 5005; remote_port: 1; local_port: 6000; }",
     "T4 remote_ports=[1] local_ports=[5000-5010\\5005,6000]"},

    // bridges and routes
    {"default { tcp_bridges: 2; udp_bridges: 1; }", "T0 numbers{tb=2 ub=1}"},
    {"default { tcp_bridges: 2 3; }", "invalid_argument: Number of bridge has been already defined"},
    {"default { tcp_bridges: 2; tcp_bridges: 3; }",
     "logic_error: Allow only one default value for number of TCP bridges"},
    {"default { udp_bridges: 2; udp_bridges: 3; }",
     "logic_error: Allow only one default value for number of UDP bridges"},
    {"default { icmp_bridges: 1; icmp_bridges: 2; }", "T0 numbers{icmp=2}"},
    {"default { tcp_bridges: 256; }", "invalid_argument: Cannot convert to 8-bit unsigned"},
    // No count given: the item leaves the numbers alone.
    {"default { tcp_bridges: ; }", "T0"},
    {"default { tcp_bridges: ; tcp_bridges: 4; }", "T0 numbers{tb=4}"},
    {"default { tcp_connection_routes: 2 tcp, 1 udp; }", "T0 numbers{tcr=2/1}"},
    {"default { udp_connection_routes: 3 udp; }", "T0 numbers{ucr=0/3}"},
    {"default { tcp_connection_routes: tcp; }", "invalid_argument: Number of bridges has not been defined"},
    {"default { tcp_connection_routes: 2 icmp; }", "invalid_argument: Unknown protocol"},
    {"default { tcp_connection_routes: ; }", "logic_error: No connection routes defined"},
    {"default { tcp_connection_routes: 2 tcp, 3 tcp; }", "T0 numbers{tcr=3/0}"},
    {"default { tcp_connection_routes: 2 tcp, 3 tcp, 1 udp; }",
     "invalid_argument: Number of bridges has been already defined"},
    {"default { tcp_connection_routes: 1 tcp; tcp_connection_routes: 2 tcp; }",
     "logic_error: TCP connection routes has been already defined"},
    {"default { udp_connection_routes: 1 tcp; udp_connection_routes: 2 tcp; }",
     "logic_error: UDP connection routes has been already defined"},
    {"default { semi_auto_fs: true; }", "T0 numbers{semi=true}"},
    {"default { semi_auto_fs: yes; }", "invalid_argument: Invalid boolean value: yes"},
    {"default { semi_auto_fs: ; }", "T0 numbers{semi=false}"},
    {"default { semi_auto_fs: true; semi_auto_fs: false; }", "T0 numbers{semi=false}"},

    // duration, logconnection
    {"pass { duration: 90s; }", "T4 duration=90"},
    {"pass { duration: 5m; }", "T4 duration=300"},
    {"pass { duration: 2h; }", "T4 duration=7200"},
    {"pass { duration: 5m 10s; }", "T4 duration=10"},
    {"pass { duration: 4294967295h; }", "T4 duration=15461882262000"},
    {"pass { duration: 4294967296s; }", "invalid_argument: Cannot convert to 32-bit unsigned"},
    {"pass { duration: 30; }", "invalid_argument: Cannot parse token: 30"},
    {"pass { duration: ; }", "logic_error: No duration to export"},
    {"logconnection { file: a.exe; }", "invalid_argument: Rule logconnection must have duration"},
    {"logconnection { duration: 1h; }", "T6 duration=3600"},
};

class ProxyRulesParse : public ::testing::TestWithParam<Case> {};

TEST_P(ProxyRulesParse, GivesRecordsOrError) {
    const Case& c = GetParam();
    EXPECT_EQ(outcome(c.text, make_datacenters({7, 8})), c.expected) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ProxyRulesParse, ::testing::ValuesIn(kCases));

TEST(ProxyRules, RemoteIpPrefixesAreStoredByFamily) {
    const auto rules = kv_list::parse(u"pass { remote_ip: 10.0.0.0/8, 192.168.1.1, 2001:db8::/32; }", nullptr);
    ASSERT_EQ(rules->size(), 1u);
    const auto& set = *(*rules)[0]->remote_ip_ranges;
    EXPECT_TRUE(set.find(make_address("10.200.0.1"), nullptr));
    EXPECT_TRUE(set.find(make_address("192.168.1.1"), nullptr));
    EXPECT_FALSE(set.find(make_address("192.168.1.2"), nullptr));
    EXPECT_TRUE(set.find(make_address("2001:db8:1::1"), nullptr));
    EXPECT_FALSE(set.find(make_address("::ffff:10.0.0.1"), nullptr));
}

TEST(ProxyRules, LaterRemoteIpItemReplacesEarlierAndVariablesAddPrefixes) {
    const auto rules = kv_list::parse(
        u"define { nets: 10.0.0.0/8, 172.16.0.0/12; } "
        u"pass { remote_ip: 1.1.1.1; remote_ip: 192.0.2.0/24, $nets; }",
        nullptr);
    const auto& set = *(*rules)[1]->remote_ip_ranges;
    EXPECT_FALSE(set.find(make_address("1.1.1.1"), nullptr));
    EXPECT_TRUE(set.find(make_address("192.0.2.9"), nullptr));
    EXPECT_TRUE(set.find(make_address("10.1.1.1"), nullptr));
    EXPECT_TRUE(set.find(make_address("172.31.0.1"), nullptr));
}

class DatacenterLookup : public ::testing::Test {
protected:
    struct Recorder : Log::Writer {
        void write(int level, const std::string& message) override {
            lines.push_back(std::to_string(level) + ":" + message);
        }
        std::vector<std::string> lines;
    };
    void SetUp() override {
        recorder = std::make_shared<Recorder>();
        Log::create()->add_writer(recorder);
    }
    void TearDown() override { Log::reset_for_tests(); }
    std::shared_ptr<Recorder> recorder;
};

TEST_F(DatacenterLookup, UnknownIdIsLoggedAndSkipped) {
    EXPECT_EQ(outcome("pass { remote_dc: 7, 9; }", make_datacenters({9})), "T4 dcs=[9]");
    EXPECT_EQ(recorder->lines, std::vector<std::string>{"0:Datacenter #7 not found"});
}

TEST_F(DatacenterLookup, AllWorksWithAnEmptyCatalogue) {
    EXPECT_EQ(outcome("pass { remote_dc: all; }", make_datacenters({})), "T4 all_dcs");
    EXPECT_EQ(outcome("pass { remote_dc: all; }", nullptr), "T4 all_dcs");
    EXPECT_TRUE(recorder->lines.empty());
}

TEST_F(DatacenterLookup, IdWithoutCatalogueIsAnError) {
    EXPECT_EQ(outcome("pass { remote_dc: 7; }", nullptr), "logic_error: Datacenterts is undefined");
}

TEST(ProxyRules, MasksMatchLowerCasedProcessNames) {
    const auto rules = kv_list::parse(u"proxify { file: Launcher*.EXE, ÉLITE.exe; }", nullptr);
    const auto& files = (*rules)[0]->files;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].matches(u"launcher-x64.exe"));
    EXPECT_FALSE(files[0].matches(u"Launcher-x64.exe"));
    // Lower-casing is not limited to ASCII.
    EXPECT_TRUE(files[1].matches(u"élite.exe"));
}

TEST(ProxyRules, TotalBridgesAndTypeNames) {
    const auto rules = kv_list::parse(u"proxify udp ipv6 via 2 udp and 1 icmp {} proxify via 200 tcp and 100 udp {}",
                                      nullptr);
    EXPECT_EQ(ProxyRule::total_bridges(*(*rules)[0]), 3u);
    EXPECT_EQ(ProxyRule::total_bridges(*(*rules)[1]), 300u);
    EXPECT_EQ(ProxyRule::total_bridges(ProxyRule{}), 0u);

    const std::pair<RuleType, const char*> names[] = {
        {RuleType::Default, "default"}, {RuleType::Define, "define"},     {RuleType::Proxify, "proxify"},
        {RuleType::Drop, "drop"},       {RuleType::Pass, "pass"},         {RuleType::Redirect, "redirect"},
        {RuleType::LogConnection, "log_conn"}, {RuleType::LogError, "log_err"},
        {RuleType::ForceRegion, "unknown"},    {RuleType::Unknown, "unknown"},
    };
    for (const auto& [type, name] : names) {
        EXPECT_STREQ(ProxyRule::type_name(type), name);
    }
}

TEST(ProxyRules, NonAsciiTokensReachErrorsAsUtf8) {
    EXPECT_EQ(outcome("pass { remote_port: Ünï; }", nullptr), "invalid_argument: Cannot parse token: ü");
    EXPECT_EQ(outcome("pass { semi_auto_fs: true; } é", nullptr), "invalid_argument: Cannot parse token: é");
}

// Error texts quote at most the first 64 characters of a token, then mark the
// cut with the token's length; a 5-million-character token gives a short
// message, where it used to be copied whole into the message, the log and the
// message box.
TEST(ProxyRules, LongTokensAreCutInErrorTexts) {
    const std::string a100(100, 'a');
    const std::string cut = std::string(64, 'a') + "... (100 characters)";
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"[" + a100 + "] pass {}", "invalid_argument: Cannot parse token: " + cut},
        {a100 + " {}", "T9 messages=[Unknown rule: " + cut + "]"},
        {"pass { " + a100 + ": 1; }", "T4 messages=[Unknown key: " + cut + "]"},
        {"proxify { file: $" + a100 + "; }",
         "runtime_error: Variable `$" + std::string(63, 'a') + "... (101 characters)` is undefined"},
        {"proxify via 2 " + a100 + " {}", "invalid_argument: Unknown bridge protocol: " + cut},
        {"pass { remote_dc: " + a100 + "; }", "invalid_argument: Bad datacenter ID: " + cut},
        {"pass { remote_ip: 10.0.0.0/" + a100 + "; }",
         "invalid_argument: Bad IP-range: 10.0.0.0/" + std::string(55, 'a') + "... (109 characters)"},
        {"default { semi_auto_fs: " + a100 + "; }", "invalid_argument: Invalid boolean value: " + cut},
        // Up to the limit a token is quoted whole, as before.
        {"[" + std::string(64, 'b') + "] pass {}", "invalid_argument: Cannot parse token: " + std::string(64, 'b')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome(c.text, make_datacenters({7, 8})), c.expected) << c.text.substr(0, 40);
    }

    // A surrogate pair at the cut goes whole.
    EXPECT_EQ(rules_text::excerpt(std::u16string(63, u'c') + u"\U0001F600c"),
              std::string(63, 'c') + "... (66 characters)");
    EXPECT_EQ(rules_text::excerpt(std::u16string(62, u'c') + u"\U0001F600c"),
              std::string(62, 'c') + "\xF0\x9F\x98\x80... (65 characters)");

    const std::string huge(5'000'000, 'a');
    const std::string message = outcome(huge + " {}", nullptr);
    EXPECT_EQ(message, "T9 messages=[Unknown rule: " + std::string(64, 'a') + "... (5000000 characters)]");
}

// A text that multiplies itself through variables must end with an error,
// not exhaust memory: each "x: $x;" doubles x.
TEST(ProxyRules, SelfMultiplyingVariablesHitTheBudget) {
    std::u16string text = u"define { x: a; ";
    for (int i = 0; i < 64; ++i) text += u"x: $x; ";
    text += u"}";
    try {
        kv_list::parse(text, nullptr);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Variables expand to too many values");
    }

    // Many uses of a long list are bounded the same way.
    std::u16string uses = u"define { v: ";
    for (int i = 0; i < 2000; ++i) uses += u"value" + rules_text::from_utf8(std::to_string(i)) + u",";
    uses += u"; } pass { file: ";
    for (int i = 0; i < 2000; ++i) uses += u"$v,";
    uses += u"; }";
    EXPECT_THROW(kv_list::parse(uses, nullptr), std::runtime_error);
}

}  // namespace
