// The pacer's chains and queue in a namespace of the test's own: what start
// puts in, stop takes out again, in the namespace start ran in whichever
// thread stops; a failed start leaves nothing behind. Needs root and
// iptables; skips without them.

#include "compat/flowpacer/flow_pacer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include "compat/flowpacer/pacer_rules.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/scoped_netns.h"

using corvane::flowpacer::FlowPacer;
using corvane::flowpacer::PacerOptions;
using corvane::flowpacer::run_in_netns;

namespace {

class FlowPacerNetnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
            !corvane_test::have_tool("ip6tables")) {
            GTEST_SKIP() << "needs root and iptables";
        }
        ns_ = std::make_unique<corvane_test::ScopedNetns>(true);
        ASSERT_TRUE(ns_->entered());
        fd_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd_, 0);
    }
    void TearDown() override {
        ns_.reset();
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    // Whether the chain and both jumps to it are there, per family.
    bool installed(const char* tool, const std::string& chain = "corvane-pacer") {
        return run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-L", chain, "-n"}) == 0 &&
               run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-C", "INPUT", "!", "-i", "lo", "-j", chain}) == 0 &&
               run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-C", "OUTPUT", "!", "-o", "lo", "-j", chain}) == 0;
    }
    bool chain_exists(const char* tool, const std::string& chain) {
        return run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-L", chain, "-n"}) == 0;
    }

    std::unique_ptr<corvane_test::ScopedNetns> ns_;
    int fd_ = -1;
};

// The removals go to iptables-restore as one transaction per tool, each
// table's lines in their order; a command the restore format would read
// otherwise gives no script, so the caller runs the commands one by one.
TEST(RestoreScripts, OneTransactionPerToolWithEachTablesLinesInOrder) {
    using corvane::flowpacer::restore_scripts;
    const auto scripts = restore_scripts({
        {"iptables", "-w", "-t", "mangle", "-D", "OUTPUT", "!", "-o", "lo", "-j", "x-out"},
        {"iptables", "-w", "-t", "nat", "-D", "OUTPUT", "-j", "x-nat"},
        {"ip6tables", "-w", "-t", "mangle", "-F", "x-out"},
        {"iptables", "-w", "-t", "mangle", "-F", "x-out"},
        {"iptables", "-w", "-t", "mangle", "-X", "x-out"},
    });
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[0].first, "iptables");
    EXPECT_EQ(scripts[0].second,
              "*mangle\n-D OUTPUT ! -o lo -j x-out\n-F x-out\n-X x-out\nCOMMIT\n*nat\n-D OUTPUT -j x-nat\nCOMMIT\n");
    EXPECT_EQ(scripts[1].first, "ip6tables");
    EXPECT_EQ(scripts[1].second, "*mangle\n-F x-out\nCOMMIT\n");

    const std::vector<std::vector<std::vector<std::string>>> refused = {
        {{"iptables", "-w", "-t", "mangle", "-F", "a chain"}},
        {{"iptables", "-w", "-t", "mangle", "-F", "\"x\""}},
        {{"iptables", "-w", "-t", "mangle", "-F", "#x"}},
        {{"iptables", "-w", "-t", "mangle", "-F", ""}},
        {{"iptables", "-t", "mangle", "-F", "x"}},
        {{"iptables", "-w", "-t", "mangle"}},
    };
    for (const auto& commands : refused) {
        EXPECT_TRUE(restore_scripts(commands).empty()) << commands[0].back();
    }
}

// All there: one transaction takes it out. One jump already gone: the
// transaction fails whole, and the commands one by one take out the rest.
TEST_F(FlowPacerNetnsTest, RemovalTakesOutWhatIsThereWithOrWithoutEverything) {
    using corvane::flowpacer::remove_all;
    const auto put_in = [&] {
        for (const char* tool : {"iptables", "ip6tables"}) {
            ASSERT_EQ(run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-N", "x-out"}), 0);
            ASSERT_EQ(run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-A", "x-out", "-j", "RETURN"}), 0);
            ASSERT_EQ(run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-I", "OUTPUT", "1", "!", "-o", "lo", "-j",
                                         "x-out"}),
                      0);
        }
    };
    std::vector<std::vector<std::string>> removal;
    for (const std::string tool : {"iptables", "ip6tables"}) {
        removal.push_back({tool, "-w", "-t", "mangle", "-D", "OUTPUT", "!", "-o", "lo", "-j", "x-out"});
        removal.push_back({tool, "-w", "-t", "mangle", "-F", "x-out"});
        removal.push_back({tool, "-w", "-t", "mangle", "-X", "x-out"});
    }
    for (const bool jump_gone : {false, true}) {
        put_in();
        if (jump_gone) {
            ASSERT_EQ(run_in_netns(fd_, {"ip6tables", "-w", "-t", "mangle", "-D", "OUTPUT", "!", "-o", "lo", "-j",
                                         "x-out"}),
                      0);
        }
        remove_all(fd_, removal);
        for (const char* tool : {"iptables", "ip6tables"}) {
            EXPECT_FALSE(chain_exists(tool, "x-out")) << tool << (jump_gone ? ", one jump gone" : "");
            EXPECT_NE(run_in_netns(fd_, {tool, "-w", "-t", "mangle", "-C", "OUTPUT", "!", "-o", "lo", "-j", "x-out"}),
                      0);
        }
    }
}

TEST_F(FlowPacerNetnsTest, StopTakesTheChainsOutOfTheStartNamespaceFromAnyThread) {
    FlowPacer pacer;
    ASSERT_TRUE(pacer.start()) << pacer.error();
    EXPECT_TRUE(installed("iptables"));
    EXPECT_TRUE(installed("ip6tables"));
    // A second start is a no-op.
    EXPECT_TRUE(pacer.start());

    // Stopped from a thread in the namespace the test process started in.
    std::thread([&] { pacer.stop(); }).join();
    EXPECT_FALSE(pacer.running());
    EXPECT_FALSE(chain_exists("iptables", "corvane-pacer"));
    EXPECT_FALSE(chain_exists("ip6tables", "corvane-pacer"));
    pacer.stop();

    // Chains a crashed run left are replaced, not doubled.
    ASSERT_EQ(run_in_netns(fd_, {"iptables", "-w", "-t", "mangle", "-N", "corvane-pacer"}), 0);
    ASSERT_EQ(run_in_netns(fd_, {"iptables", "-w", "-t", "mangle", "-A", "OUTPUT", "!", "-o", "lo", "-j",
                                 "corvane-pacer"}),
              0);
    ASSERT_TRUE(pacer.start()) << pacer.error();
    pacer.stop();
    EXPECT_FALSE(chain_exists("iptables", "corvane-pacer"));
    EXPECT_NE(run_in_netns(fd_, {"iptables", "-w", "-t", "mangle", "-C", "OUTPUT", "!", "-o", "lo", "-j",
                                 "corvane-pacer"}),
              0);
}

TEST_F(FlowPacerNetnsTest, FailedStartsSayWhyAndLeaveNothingBehind) {
    FlowPacer first;
    ASSERT_TRUE(first.start()) << first.error();

    // The queue is taken in this namespace.
    PacerOptions busy;
    busy.chain = "corvane-pacer-2";
    FlowPacer second(busy);
    EXPECT_FALSE(second.start());
    EXPECT_NE(second.error().find("bind queue 7417"), std::string::npos) << second.error();
    EXPECT_FALSE(chain_exists("iptables", "corvane-pacer-2"));
    EXPECT_TRUE(installed("iptables"));
    first.stop();

    // iptables refuses the chain's name: nothing stays, and the queue is free again.
    PacerOptions bad;
    bad.chain = std::string(40, 'x');
    FlowPacer refused(bad);
    EXPECT_FALSE(refused.start());
    EXPECT_NE(refused.error().find("iptables"), std::string::npos) << refused.error();
    EXPECT_FALSE(refused.running());
    FlowPacer again;
    EXPECT_TRUE(again.start()) << again.error();

    PacerOptions no_bits;
    no_bits.mark_mask = 0;
    FlowPacer unmarked(no_bits);
    EXPECT_FALSE(unmarked.start());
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
