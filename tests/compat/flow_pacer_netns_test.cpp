// The pacer's tables and queue in a namespace of the test's own: what start
// puts in, stop takes out again, in the namespace start ran in whichever
// thread stops; a failed start leaves nothing behind; the queue rule takes
// whichever way the kernel has; the queue's sets follow the contexts'
// limits; an attached connection's conntrack mark gets the context's bits
// and keeps another program's. Needs root, and nft to look at the tables;
// skips without them.

#include "compat/flowpacer/flow_pacer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sched.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

#include "compat/flowpacer/pacer_rules.h"
#include "compat/nftables/nft_table.h"
#include "compat/nftables/queue_rule.h"
#include "tests/client/divert/eventually.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/run_in_netns.h"
#include "tests/netns/scoped_netns.h"

using corvane::flowpacer::Flow;
using corvane::flowpacer::FlowPacer;
using corvane::flowpacer::PacerOptions;
using corvane_test::run_in_netns;

namespace {

class FlowPacerNetnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("nft")) {
            GTEST_SKIP() << "needs root and nft";
        }
        ns_ = std::make_unique<corvane_test::ScopedNetns>(true);
        ASSERT_TRUE(ns_->entered());
        fd_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd_, 0);
    }
    void TearDown() override {
        corvane::nftables::set_refused_queue_ways(0);
        corvane::nftables::set_refused_table_ownership(false);
        ns_.reset();
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    std::string nft_output(const std::vector<std::string>& argv) {
        std::vector<std::string> command{"nft"};
        command.insert(command.end(), argv.begin(), argv.end());
        return corvane_test::run_output(command);
    }
    // The family's table with the queue rule, and its two chains at their
    // hooks, which are there once a context has had a limit each way.
    bool installed(const std::string& family, const std::string& table = "corvane-pacer") {
        const std::string rules = nft_output({"list", "table", family, table});
        // nft names -140 after the mangle priority, and shows the xtables
        // target as the statement it stands for.
        return rules.find("hook output priority -190;") != std::string::npos &&
               rules.find("hook input priority mangle + 10;") != std::string::npos && queued(rules);
    }
    // The queue rule as nft shows it, either way.
    static bool queued(const std::string& rules) {
        return rules.find("queue num 7417 bypass") != std::string::npos ||
               rules.find("queue flags bypass to 7417") != std::string::npos;
    }
    bool table_exists(const std::string& family, const std::string& table = "corvane-pacer") {
        return run_in_netns(fd_, {"nft", "list", "table", family, table}) == 0;
    }
    std::string elements(const std::string& family, const std::string& set) {
        const std::string text = nft_output({"list", "set", family, "corvane-pacer", set});
        const auto at = text.find("elements = {");
        return at == std::string::npos ? "" : text.substr(at + 12, text.find('}', at) - at - 12);
    }
    int nft(const std::string& script) { return run_in_netns(fd_, {"nft", "-f", "-"}, nullptr, &script); }

    std::unique_ptr<corvane_test::ScopedNetns> ns_;
    int fd_ = -1;
};

TEST_F(FlowPacerNetnsTest, StopTakesTheTablesOutOfTheStartNamespaceFromAnyThread) {
    FlowPacer pacer;
    ASSERT_TRUE(pacer.add(1000, 1000));
    ASSERT_TRUE(pacer.start()) << pacer.error();
    EXPECT_TRUE(installed("ip"));
    EXPECT_TRUE(installed("ip6"));
    // A second start is a no-op.
    EXPECT_TRUE(pacer.start());

    // Stopped from a thread in the namespace the test process started in.
    std::thread([&] { pacer.stop(); }).join();
    EXPECT_FALSE(pacer.running());
    EXPECT_FALSE(table_exists("ip"));
    EXPECT_FALSE(table_exists("ip6"));
    pacer.stop();

    // A table a crashed run left, with a chain that would drop what leaves,
    // is replaced, not doubled.
    ASSERT_EQ(nft("table ip corvane-pacer {\n chain out { type filter hook output priority -190; policy drop; }\n}\n"),
              0);
    ASSERT_TRUE(pacer.start()) << pacer.error();
    EXPECT_TRUE(installed("ip"));
    EXPECT_EQ(nft_output({"list", "table", "ip", "corvane-pacer"}).find("policy drop"), std::string::npos);
    pacer.stop();
    EXPECT_FALSE(table_exists("ip"));
}

TEST_F(FlowPacerNetnsTest, FailedStartsSayWhyAndLeaveNothingBehind) {
    FlowPacer first;
    ASSERT_TRUE(first.add(1000, 1000));
    ASSERT_TRUE(first.start()) << first.error();

    // The queue is taken in this namespace.
    PacerOptions busy;
    busy.table = "corvane-pacer-2";
    FlowPacer second(busy);
    EXPECT_FALSE(second.start());
    EXPECT_NE(second.error().find("bind queue 7417"), std::string::npos) << second.error();
    EXPECT_FALSE(table_exists("ip", "corvane-pacer-2"));
    EXPECT_TRUE(installed("ip"));
    first.stop();

    // The kernel refuses the table's name: nothing stays, and the queue is
    // free again.
    PacerOptions bad;
    bad.table = std::string(300, 'x');
    FlowPacer refused(bad);
    EXPECT_FALSE(refused.start());
    EXPECT_NE(refused.error().find("nf_tables"), std::string::npos) << refused.error();
    EXPECT_FALSE(refused.running());
    FlowPacer again;
    EXPECT_TRUE(again.start()) << again.error();

    PacerOptions no_bits;
    no_bits.mark_mask = 0;
    FlowPacer unmarked(no_bits);
    EXPECT_FALSE(unmarked.start());
}

// The pacer needs no program of the system's: with the program folders
// hidden in a mount namespace of a child of the test, its pacer starts and
// puts its tables in all the same.
TEST_F(FlowPacerNetnsTest, StartsWithoutTheNftProgram) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(out[0]);
        std::string said = "no mount namespace";
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tmpfs", "/usr/sbin", "tmpfs", 0, nullptr) == 0 &&
            ::mount("tmpfs", "/usr/bin", "tmpfs", 0, nullptr) == 0 && ::setenv("PATH", "/usr/bin", 1) == 0) {
            FlowPacer pacer;
            said = pacer.start() ? "started" : pacer.error();
            // Told while the pacer runs, which it does until the test ends it.
            said += "\n";
            [[maybe_unused]] const auto n = ::write(out[1], said.data(), said.size());
            for (;;) ::pause();
        }
        said += "\n";
        [[maybe_unused]] const auto n = ::write(out[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string said;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') said += c;
    const bool there = table_exists("ip") && table_exists("ip6");
    ::kill(child, SIGKILL);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(said, "started");
    EXPECT_TRUE(there) << "the pacer's tables are not there";
}

// The queue rule is nf_tables' own queue statement where the kernel takes
// it, else the xtables NFQUEUE target, as the driver's: either way the
// pacer starts and paces. A kernel that takes neither is told with both
// named, and nothing of the pacer's is left behind.
TEST_F(FlowPacerNetnsTest, PacerQueueRuleTakesWhicheverWayTheKernelHasAndNamesBothWhenItHasNeither) {
    struct Case {
        const char* name;
        unsigned refused;
        bool starts;
    };
    const Case cases[] = {
        {"whichever way the kernel takes", 0, true},
        {"the queue statement refused", corvane::nftables::kQueueStatement, true},
        {"the xtables target refused", corvane::nftables::kQueueTarget, true},
        {"both refused", corvane::nftables::kQueueStatement | corvane::nftables::kQueueTarget, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        corvane::nftables::set_refused_queue_ways(c.refused);
        FlowPacer pacer;
        const auto context = pacer.add(1000, 1000);
        ASSERT_TRUE(context);
        if (!c.starts) {
            EXPECT_FALSE(pacer.start());
            for (const char* named : {"queue statement", "nft_queue", "NFQUEUE target", "xt_NFQUEUE"}) {
                EXPECT_NE(pacer.error().find(named), std::string::npos) << named << " is not named: " << pacer.error();
            }
            EXPECT_FALSE(table_exists("ip"));
            EXPECT_FALSE(table_exists("ip6"));
            continue;
        }
        // Some kernel must take the way that is left: this one takes one of
        // the two, which the first case shows.
        const bool started = pacer.start();
        if (!started && c.refused != 0) {
            EXPECT_NE(pacer.error().find("the queue rule"), std::string::npos) << pacer.error();
            continue;
        }
        ASSERT_TRUE(started) << pacer.error();
        EXPECT_TRUE(installed("ip"));
        EXPECT_TRUE(installed("ip6"));
        pacer.stop();
    }
}

// The pacer's tables are its own where the kernel gives tables owners: a
// firewall reload (a flush of the whole ruleset) leaves them with the
// limits' sets and chains, another program cannot delete them, and the
// pacer's restore finds nothing to put back. Where the kernel gives no
// owners, the flush takes them, and restore puts them back with the limits.
TEST_F(FlowPacerNetnsTest, ReloadKeepsTheTablesOrRestorePutsThemBack) {
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "tables of its own" : "tables of no owner's");
        corvane::nftables::set_refused_table_ownership(!owned);
        FlowPacer pacer;
        ASSERT_TRUE(pacer.add(1000, 2000));
        ASSERT_TRUE(pacer.start()) << pacer.error();
        const std::string before = nft_output({"list", "table", "ip", "corvane-pacer"});
        ASSERT_EQ(corvane_test::run({"nft", "flush", "ruleset"}), 0);
        EXPECT_EQ(table_exists("ip"), owned);
        EXPECT_EQ(table_exists("ip6"), owned);
        if (owned) {
            EXPECT_NE(corvane_test::run({"nft", "delete", "table", "ip6", "corvane-pacer"}), 0)
                << "another program deleted the pacer's table";
        }
        bool put_back = false;
        EXPECT_TRUE(pacer.restore(put_back)) << pacer.error();
        EXPECT_EQ(put_back, !owned);
        EXPECT_EQ(nft_output({"list", "table", "ip", "corvane-pacer"}), before);
        EXPECT_TRUE(installed("ip6"));
        EXPECT_EQ(elements("ip6", "limited_out"), " 0x00010000 ");
        pacer.stop();
        EXPECT_FALSE(table_exists("ip"));
        EXPECT_FALSE(table_exists("ip6"));
    }
}

// Only the packets of a context with a limit in their direction go to the
// queue, and until a limit is set that way the pacer has no chain at that
// hook: a context without one costs its connections nothing, nor does a
// pacer that never had one the namespace's traffic. Once there, a hook's
// chain stays while the limits change and go, as the kernel drops every
// packet queued in the namespace when one goes.
TEST_F(FlowPacerNetnsTest, TheQueuesChainsAndSetsFollowTheContextsLimits) {
    const auto hooked = [&](const std::string& family, const char* hook) {
        return nft_output({"list", "table", family, "corvane-pacer"}).find(std::string("hook ") + hook) !=
               std::string::npos;
    };
    FlowPacer pacer;
    const auto early = pacer.add(1000, 0);  // before the start
    ASSERT_TRUE(early);
    ASSERT_TRUE(pacer.start()) << pacer.error();
    for (const std::string family : {"ip", "ip6"}) {
        EXPECT_TRUE(hooked(family, "input")) << family;
        EXPECT_FALSE(hooked(family, "output")) << family;
    }
    const auto late = pacer.add(0, 2000);
    ASSERT_TRUE(late);
    for (const std::string family : {"ip", "ip6"}) {
        EXPECT_EQ(elements(family, "limited_in"), " 0x00010000 ") << family;
        EXPECT_EQ(elements(family, "limited_out"), " 0x00020000 ") << family;
        EXPECT_TRUE(installed(family)) << family;
    }
    ASSERT_TRUE(pacer.modify(*early, 0, 0));
    ASSERT_TRUE(pacer.modify(*late, 3000, 4000));
    EXPECT_EQ(elements("ip", "limited_in"), " 0x00020000 ");
    EXPECT_EQ(elements("ip6", "limited_out"), " 0x00020000 ");
    ASSERT_TRUE(pacer.remove(*late));
    EXPECT_EQ(elements("ip", "limited_in"), "");
    EXPECT_EQ(elements("ip6", "limited_out"), "");
    for (const std::string family : {"ip", "ip6"}) {
        EXPECT_TRUE(installed(family)) << family;
    }
    pacer.stop();
}

// A UDP flow over loopback (tracked, never queued) as another program
// marks its connection (bit 0x4) in a chain of its own: once attached, its
// packets' conntrack mark carries the context's bits and that bit; once
// attached to none, that bit alone. A connection not there yet gets its
// bits once connection tracking files it.
TEST_F(FlowPacerNetnsTest, AttachingWritesTheContextsBitsAndKeepsTheOthers) {
    ASSERT_EQ(corvane_test::run({"ip", "link", "set", "lo", "up"}), 0);
    ASSERT_EQ(nft("table ip theirs {\n"
                  " chain out { type filter hook output priority 10; policy accept;\n"
                  "  udp dport 7301 ct mark set ct mark or 0x4\n"
                  "  udp dport 7301 ct mark 0x00010004 counter\n"
                  "  udp dport 7301 ct mark 0x4 counter\n }\n}\n"),
              0);
    const auto counters = [&] {
        std::istringstream text(nft_output({"list", "chain", "ip", "theirs", "out"}));
        std::vector<long> packets;
        for (std::string word; text >> word;) {
            if (word == "packets" && text >> word) packets.push_back(std::atol(word.c_str()));
        }
        return packets;
    };
    FlowPacer pacer;
    ASSERT_TRUE(pacer.start()) << pacer.error();
    const auto context = pacer.add(0, 0);
    ASSERT_TRUE(context);

    const int receiver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(7301);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in from = to;
    from.sin_port = htons(7300);
    ASSERT_EQ(::bind(receiver, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    ASSERT_EQ(::bind(sender, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
    Flow flow;
    flow.protocol = IPPROTO_UDP;
    std::memcpy(flow.local.data(), &from.sin_addr, 4);
    std::memcpy(flow.remote.data(), &to.sin_addr, 4);
    flow.local_port = from.sin_port;
    flow.remote_port = to.sin_port;
    const auto send = [&] {
        return ::sendto(sender, "x", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 1;
    };

    // Attached before its first packet: the entry comes after.
    pacer.attach(flow, *context);
    ASSERT_TRUE(send());
    EXPECT_TRUE(corvane::divert_test::eventually([&] {
        send();
        return counters().at(0) > 0;
    })) << "the connection never got the context's bits";
    pacer.attach(flow, 0);
    EXPECT_TRUE(corvane::divert_test::eventually([&] {
        const long before = counters().at(1);
        send();
        return counters().at(1) > before;
    })) << "the context's bits stayed";
    const long in_context = counters().at(0);
    ASSERT_TRUE(send());
    EXPECT_EQ(counters().at(0), in_context);
    ::close(sender);
    ::close(receiver);
    pacer.stop();
}

// A connection idle for longer than the pacer keeps an idle one in mind
// unchecked, still in connection tracking, then taken out of its context:
// its conntrack mark loses the context's bits all the same.
TEST_F(FlowPacerNetnsTest, ALongIdleConnectionTakenOutOfItsContextLosesItsBits) {
    ASSERT_EQ(corvane_test::run({"ip", "link", "set", "lo", "up"}), 0);
    // Per sender port: its packets in the context, and in none.
    ASSERT_EQ(nft("table ip theirs {\n"
                  " chain out { type filter hook output priority 10; policy accept;\n"
                  "  udp sport 7302 ct mark and 0x00ff0000 == 0x00010000 counter\n"
                  "  udp sport 7302 ct mark and 0x00ff0000 == 0 counter\n"
                  "  udp sport 7304 ct mark and 0x00ff0000 == 0x00010000 counter\n }\n}\n"),
              0);
    const auto counters = [&] {
        std::istringstream text(nft_output({"list", "chain", "ip", "theirs", "out"}));
        std::vector<long> packets;
        for (std::string word; text >> word;) {
            if (word == "packets" && text >> word) packets.push_back(std::atol(word.c_str()));
        }
        return packets;
    };
    PacerOptions quick;
    quick.idle = std::chrono::milliseconds(100);
    FlowPacer pacer(quick);
    ASSERT_TRUE(pacer.start()) << pacer.error();
    const auto context = pacer.add(0, 0);
    ASSERT_TRUE(context);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(7303);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int receiver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(receiver, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    // A sender from `port` and the flow it makes.
    const auto sender_from = [&](std::uint16_t port, Flow& flow) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in from = to;
        from.sin_port = htons(port);
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        flow.protocol = IPPROTO_UDP;
        std::memcpy(flow.local.data(), &from.sin_addr, 4);
        std::memcpy(flow.remote.data(), &to.sin_addr, 4);
        flow.local_port = from.sin_port;
        flow.remote_port = to.sin_port;
        return fd;
    };
    const auto send = [&](int fd) {
        return ::sendto(fd, "x", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 1;
    };
    Flow flow, other;
    const int sender = sender_from(7302, flow), other_sender = sender_from(7304, other);
    ASSERT_TRUE(send(sender));
    pacer.attach(flow, *context);
    EXPECT_TRUE(corvane::divert_test::eventually([&] {
        send(sender);
        return counters().at(0) > 0;
    }));
    // Idle past the pacer's look, which it takes before it writes another
    // connection's mark.
    std::this_thread::sleep_for(quick.idle * 3);
    ASSERT_TRUE(send(other_sender));
    pacer.attach(other, *context);
    EXPECT_TRUE(corvane::divert_test::eventually([&] {
        send(other_sender);
        return counters().at(2) > 0;
    }));
    pacer.attach(flow, 0);
    const long before = counters().at(1);
    EXPECT_TRUE(corvane::divert_test::eventually([&] {
        send(sender);
        return counters().at(1) > before;
    })) << "the context's bits stayed";
    for (const int fd : {sender, other_sender, receiver}) ::close(fd);
    pacer.stop();
}

TEST(FlowPacerTest, HandlesFollowTheMarkBits) {
    PacerOptions two_bits;
    two_bits.mark_mask = 0x30;
    FlowPacer pacer(two_bits);
    const auto a = pacer.add(1000, 0), b = pacer.add(0, 0), c = pacer.add(0, 2000);
    ASSERT_TRUE(a && b && c);
    EXPECT_FALSE(pacer.add(0, 0));  // three handles fit in two bits
    EXPECT_EQ(pacer.mark(*a), 0x10u);
    EXPECT_EQ(pacer.mark(*c), 0x30u);
    EXPECT_TRUE(pacer.remove(*b));
    EXPECT_FALSE(pacer.remove(*b));
    EXPECT_FALSE(pacer.modify(*b, 1, 1));
    EXPECT_EQ(pacer.add(5, 5), b);  // the freed handle is used again
    EXPECT_TRUE(pacer.modify(*a, 0, 0));
    EXPECT_TRUE(pacer.counters(*a));
    EXPECT_FALSE(pacer.counters(99));
}

}  // namespace
