// The RAM clean-up engine on the host's real processes, with the model
// recording what would be emptied: as root it has its privileges
// (capabilities); children of the test under chosen names show who is
// spared. Nothing of the host's memory is purged.

#include "tests/client/tuning/tuning_fixture.h"

#include "client/log/log.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/tuning/ram_cleanup.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <thread>

using namespace corvane;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

std::string emptied(pid_t pid, const std::string& name) {
    return "Working set emptied: " + std::to_string(pid) + " (" + name + ")";
}

// The clean-up's privileges are CAP_SYS_RESOURCE and CAP_SYS_ADMIN; where
// root lacks the first (some containers), the test runs in a user
// namespace of its own (see CMakeLists.txt), which grants it there.
bool has_cleanup_capabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const auto permitted = [&](int cap) { return (data[cap / 32].permitted & (1u << (cap % 32))) != 0; };
    return permitted(CAP_SYS_RESOURCE) && permitted(CAP_SYS_ADMIN);
}

class RamCleanupTest : public TuningTest {
protected:
    void SetUp() override {
        TuningTest::SetUp();
        if (!has_cleanup_capabilities()) {
            GTEST_SKIP() << "the clean-up needs CAP_SYS_RESOURCE and CAP_SYS_ADMIN";
        }
    }
};

TEST_F(RamCleanupTest, EveryOtherProcessIsEmptiedButTheSparedOnes) {
    TempFolder folder;
    NamedSleeper plain(folder.path() / "a", "plain-child");
    NamedSleeper excepted(folder.path() / "b", "excepted-child");
    NamedSleeper other_case(folder.path() / "c", "other-case-child");
    NamedSleeper whitelisted(folder.path() / "d", "Xorg");
    RamCleanup engine;
    ASSERT_TRUE(engine.available());

    auto upper = other_case.path().wstring();
    std::transform(upper.begin(), upper.end(), upper.begin(), ::towupper);
    const std::unordered_set<std::wstring> exceptions = {excepted.path().wstring(), upper};
    const std::atomic<bool> go{false};
    EXPECT_TRUE(engine.optimize_processes_working_set(exceptions, &go));

    const auto journal = SystemModel::journal().entries();
    EXPECT_THAT(journal, Contains(emptied(plain.pid(), "plain-child")));
    EXPECT_THAT(journal, Contains(emptied(other_case.pid(), "other-case-child"))) << "paths compare exactly";
    EXPECT_THAT(journal, Not(Contains(emptied(excepted.pid(), "excepted-child"))));
    EXPECT_THAT(journal, Not(Contains(emptied(whitelisted.pid(), "Xorg"))));
    for (const auto& entry : journal) {
        EXPECT_EQ(entry.find("Working set emptied: " + std::to_string(::getpid()) + " "), std::string::npos)
            << "the client itself is spared";
    }
    const auto summary = log().at(Log::Error);
    ASSERT_EQ(summary.size(), 1u);
    std::smatch counts;
    ASSERT_TRUE(std::regex_match(summary[0], counts,
                                 std::regex(R"(\[RamCleanup\] (\d+) optimized, (\d+) whitelisted, 1 exceptions)")))
        << summary[0];
    EXPECT_GE(std::stoi(counts[2]), 2) << "at least the client and the Xorg child";
    EXPECT_TRUE(log().contains("[RamCleanup] Whitelist: 7 items"));
}

TEST_F(RamCleanupTest, AnAbortBeforeTheFirstProcessTouchesNothing) {
    RamCleanup engine;
    const std::atomic<bool> abort{true};
    EXPECT_FALSE(engine.optimize_processes_working_set({}, &abort));
    EXPECT_THAT(SystemModel::journal().entries(), IsEmpty());
    EXPECT_THAT(log().at(Log::Error), IsEmpty()) << "no summary";
}

TEST_F(RamCleanupTest, SystemRequestsAreRecordedWithTheirClassesAndCommands) {
    RamCleanup engine;
    EXPECT_TRUE(engine.optimize_system_working_set());
    EXPECT_TRUE(engine.flush_modified_list());
    EXPECT_TRUE(engine.combine_pages());
    EXPECT_THAT(SystemModel::journal().entries(),
                testing::ElementsAre("System information set: class 21, command 0 (64 bytes)",
                                     "System information set: class 80, command 3 (8 bytes)",
                                     "System information set: class 130, command 0 (16 bytes)"));
    EXPECT_THAT(lines_starting(Log::Debug, "[RamCleanup] "),
                testing::ElementsAre("[RamCleanup] Optimizing system working set",
                                     "[RamCleanup] Flushing the modified pages list", "[RamCleanup] Combining pages"));
}

TEST_F(RamCleanupTest, WithoutTheQuotaCapabilityTheEngineIsUnavailable) {
    // Capabilities are per thread: this one gives CAP_SYS_RESOURCE up for good and ends.
    bool available = true;
    std::thread([&available] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        ::syscall(SYS_capget, &header, data);
        data[CAP_SYS_RESOURCE / 32].permitted &= ~(1u << (CAP_SYS_RESOURCE % 32));
        data[CAP_SYS_RESOURCE / 32].effective &= ~(1u << (CAP_SYS_RESOURCE % 32));
        ::syscall(SYS_capset, &header, data);
        RamCleanup engine;
        available = engine.available();
        const std::atomic<bool> go{false};
        EXPECT_FALSE(engine.optimize_processes_working_set({}, &go));
        EXPECT_FALSE(engine.optimize_system_working_set());
    }).join();
    EXPECT_FALSE(available);
    EXPECT_TRUE(log().contains("[RamCleanup] Quota privilege unavailable"));
    EXPECT_THAT(SystemModel::journal().entries(), IsEmpty());
}

TEST_F(RamCleanupTest, TheWorkingSetsAreTheResidentSetsPsReports) {
    RamCleanup engine;
    const auto ps = static_cast<double>(ps_rss_sum());
    const auto ours = static_cast<double>(engine.processes_working_set_size());
    ASSERT_GT(ps, 0);
    EXPECT_NEAR(ours, ps, ps * 0.05);
}

}  // namespace
