// The RAM clean-up engine as root of the machine, on children of the test
// whose file pages a page-out frees even without swap: who is emptied, who
// is spared, what the emptying frees and what is reported when it cannot
// act. The clean-up touches only the test's own processes, and its
// system-wide requests (page cache, sync) are recorded, not made
// (CleanUpScope): the machine's memory is left alone.

#include "tests/client/tuning/tuning_fixture.h"

#include "client/log/log.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/system_api.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/privileges.h"
#include "client/platform/process/process_handle.h"
#include "client/platform/process/process_memory.h"
#include "client/tuning/ram_cleanup.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

using namespace corvane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr std::uint64_t kMiB = 1 << 20;

bool permitted(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    return (data[capability / 32].permitted & (1u << (capability % 32))) != 0;
}

// Gives a capability up on the calling thread for good (capabilities are
// per thread).
void drop_on_this_thread(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    ::syscall(SYS_capget, &header, data);
    data[capability / 32].permitted &= ~(1u << (capability % 32));
    data[capability / 32].effective &= ~(1u << (capability % 32));
    ::syscall(SYS_capset, &header, data);
}

class RamCleanupTest : public TuningTest {
protected:
    void SetUp() override {
        TuningTest::SetUp();
        scope_ = std::make_unique<CleanUpScope>();
        if (!permitted(CAP_SYS_NICE) || !permitted(CAP_SYS_ADMIN) || !capabilities_act_on_host()) {
            GTEST_SKIP() << "the clean-up needs root of the machine (CAP_SYS_NICE, CAP_SYS_ADMIN)";
        }
    }
    void TearDown() override {
        scope_.reset();
        set_file_cache_source_for_tests({});
        TuningTest::TearDown();
    }

    void touch(int pid) { scope_->touch(pid); }
    std::vector<std::string> made() { return scope_->requests(); }

    std::unique_ptr<CleanUpScope> scope_;
};

TEST_F(RamCleanupTest, TheChildrenArePagedOutButTheSparedOnes) {
    TempFolder folder;
    FilePagesChild plain(folder.path() / "a", "plain-child", 32);
    FilePagesChild excepted(folder.path() / "b", "excepted-child", 32);
    FilePagesChild other_case(folder.path() / "c", "other-case-child", 32);
    FilePagesChild whitelisted(folder.path() / "d", "Xorg", 32);
    for (auto* child : {&plain, &excepted, &other_case, &whitelisted}) {
        touch(child->pid());
        // A busy machine's reclaim may have taken clean pages back already.
        for (int again = 0; again < 5 && child->resident() < 30 * kMiB; ++again) {
            ASSERT_TRUE(child->read_again()) << child->path();
        }
        ASSERT_GE(child->resident(), 30 * kMiB) << child->path();
    }
    RamCleanup engine;
    ASSERT_TRUE(engine.available());

    auto upper = other_case.path().wstring();
    std::transform(upper.begin(), upper.end(), upper.begin(), ::towupper);
    const std::unordered_set<std::wstring> exceptions = {excepted.path().wstring(), upper};
    const std::atomic<bool> go{false};
    EXPECT_TRUE(engine.optimize_processes_working_set(exceptions, &go));

    EXPECT_LT(plain.resident(), 8 * kMiB) << "its file pages are paged out";
    EXPECT_LT(other_case.resident(), 8 * kMiB) << "paths compare exactly";
    EXPECT_GE(excepted.resident(), 30 * kMiB) << "an exception is spared";
    EXPECT_GE(whitelisted.resident(), 30 * kMiB) << "a whitelisted name is spared";
    // What it freed is what the two emptied children's resident sets fell by.
    EXPECT_GE(engine.freed_bytes(), 48 * kMiB);
    EXPECT_LE(engine.freed_bytes(), 70 * kMiB);
    EXPECT_EQ(log().at(Log::Error),
              std::vector<std::string>{"[RamCleanup] 2 optimized, 2 whitelisted, 1 exceptions"})
        << "the client itself and the Xorg child are whitelisted";
    EXPECT_TRUE(log().contains("[RamCleanup] Whitelist: 7 items"));
    EXPECT_THAT(SystemModel::journal().entries(), IsEmpty()) << "nothing of it is a model's record";

    // The pages come back on use: the children go on as before.
    EXPECT_EQ(::kill(plain.pid(), 0), 0);
}

TEST_F(RamCleanupTest, AnAbortBeforeTheFirstProcessTouchesNothing) {
    TempFolder folder;
    FilePagesChild child(folder.path(), "child", 16);
    touch(child.pid());
    RamCleanup engine;
    const std::atomic<bool> abort{true};
    EXPECT_FALSE(engine.optimize_processes_working_set({}, &abort));
    EXPECT_GE(child.resident(), 14 * kMiB);
    EXPECT_EQ(engine.freed_bytes(), 0u);
    EXPECT_THAT(log().at(Log::Error), IsEmpty()) << "no summary";
}

TEST_F(RamCleanupTest, AProcessWhoseMemoryCannotBeReadIsLoggedAndLeftAlone) {
    TempFolder folder;
    FilePagesChild foreign(folder.path(), "foreign-child", 16, 65534);
    touch(foreign.pid());
    bool available = false;
    bool emptied = true;
    // Without CAP_SYS_PTRACE another user's memory is out of reach.
    std::thread([&] {
        drop_on_this_thread(CAP_SYS_PTRACE);
        RamCleanup engine;
        available = engine.available();
        const std::atomic<bool> go{false};
        emptied = engine.optimize_processes_working_set({}, &go);
    }).join();
    ASSERT_TRUE(available);
    EXPECT_FALSE(emptied);
    EXPECT_GE(foreign.resident(), 14 * kMiB);
    // Its executable's link is out of reach as well (13: no access).
    EXPECT_TRUE(log().contains("[RamCleanup] GetModuleFileNameEx failed (13)"));
    EXPECT_TRUE(log().contains("[RamCleanup] Optimizing process foreign-child (" + std::to_string(foreign.pid()) +
                               ") failed: 13"));
    EXPECT_TRUE(log().contains("[RamCleanup] 0 optimized, 1 whitelisted, 0 exceptions"));
}

// The page-out itself is the kernel's to refuse: without CAP_SYS_NICE it
// fails with access denied and the process keeps its pages.
TEST_F(RamCleanupTest, APageOutWithoutTheCapabilityIsRefused) {
    TempFolder folder;
    FilePagesChild child(folder.path(), "child", 16);
    bool emptied = true;
    std::uint32_t code = 0;
    std::uint64_t freed = 1;
    std::thread([&] {
        const ProcessHandle process(static_cast<std::uint32_t>(child.pid()),
                                    win::kProcessQueryLimitedInformation | win::kProcessSetQuota);
        drop_on_this_thread(CAP_SYS_NICE);
        emptied = empty_working_set(process, &freed);
        code = last_error();
    }).join();
    EXPECT_FALSE(emptied);
    EXPECT_EQ(code, win::kErrorAccessDenied);
    EXPECT_EQ(freed, 0u);
    EXPECT_GE(child.resident(), 14 * kMiB);
}

TEST_F(RamCleanupTest, SystemRequestsGoToTheSystemCallAndTheCachesFallCounts) {
    // The file cache falls from 900 MiB to 600 MiB across its request.
    int reads = 0;
    set_file_cache_source_for_tests(
        [&reads] { return std::optional<std::uint64_t>((reads++ == 0 ? 900 : 600) * kMiB); });
    RamCleanup engine;
    const std::atomic<bool> go{false};
    EXPECT_FALSE(engine.optimize_processes_working_set({}, &go)) << "only the client itself is in reach";
    EXPECT_TRUE(engine.optimize_system_working_set());
    EXPECT_TRUE(engine.flush_modified_list());
    EXPECT_TRUE(engine.combine_pages());
    EXPECT_THAT(made(), ElementsAre("class 21, 64 bytes: 0 0 0 ffffffffffffffff ffffffffffffffff 0 0 0",
                                    "class 80, 8 bytes: 400000003", "class 130, 16 bytes: 0 0"));
    EXPECT_EQ(engine.freed_bytes(), 300 * kMiB);
    EXPECT_THAT(lines_starting(Log::Debug, "[RamCleanup] "),
                testing::IsSupersetOf({"[RamCleanup] Optimizing system working set",
                                       "[RamCleanup] Flushing the modified pages list", "[RamCleanup] Combining pages"}));

    // A refused request frees nothing and says so.
    scope_->answer(win::kStatusAccessDenied);
    reads = 0;
    EXPECT_FALSE(engine.optimize_processes_working_set({}, &go));
    EXPECT_FALSE(engine.optimize_system_working_set());
    EXPECT_EQ(engine.freed_bytes(), 0u);
    EXPECT_TRUE(log().contains("[RamCleanup] Error: -1073741790"));
}

TEST_F(RamCleanupTest, WithoutTheNiceCapabilityTheEngineIsUnavailable) {
    TempFolder folder;
    FilePagesChild child(folder.path(), "child", 16);
    touch(child.pid());
    bool available = true;
    std::thread([&available] {
        drop_on_this_thread(CAP_SYS_NICE);
        RamCleanup engine;
        available = engine.available();
        const std::atomic<bool> go{false};
        EXPECT_FALSE(engine.optimize_processes_working_set({}, &go));
        EXPECT_FALSE(engine.optimize_system_working_set());
    }).join();
    EXPECT_FALSE(available);
    EXPECT_TRUE(log().contains("[RamCleanup] Quota privilege unavailable"));
    EXPECT_GE(child.resident(), 14 * kMiB);
    EXPECT_THAT(made(), IsEmpty());
}

// Run by client_ram_cleanup_pidns_tests as the first process of a PID
// namespace of its own. The measurement reads every process of /proc, as ps
// does; on the whole machine others start and end between the two reads,
// here the only ones are the test and its children, whose locked pages hold
// still.
class RamCleanupPidNamespace : public RamCleanupTest {
protected:
    void SetUp() override {
        RamCleanupTest::SetUp();
        if (!IsSkipped() && !first_of_own_pid_namespace()) {
            GTEST_SKIP() << "runs in a PID namespace of its own";
        }
    }
};

TEST_F(RamCleanupPidNamespace, TheWorkingSetsAreTheResidentSetsPsReports) {
    RamCleanup engine;
    const auto alone = engine.processes_working_set_size();
    TempFolder folder;
    using Pages = FilePagesChild::Pages;
    FilePagesChild small(folder.path(), "small-child", 8, 0, Pages::Locked);
    FilePagesChild middle(folder.path(), "middle-child", 16, 0, Pages::Locked);
    FilePagesChild large(folder.path(), "large-child", 32, 0, Pages::Locked);
    ps_rss_sum();  // the pages the readers use in the test itself are then resident
    const auto ps = ps_rss_sum();
    const auto ours = engine.processes_working_set_size();
    EXPECT_GE(ours, alone + 56 * kMiB) << "each child's pages count";
    EXPECT_NEAR(static_cast<double>(ours), static_cast<double>(ps), kPidNamespaceRssSlack);
}

// Run by client_ram_cleanup_userns_tests as root of a user namespace of its
// own: the capabilities are all there on paper, but the kernel pages
// another process out only for the machine's root.
class RamCleanupUserNamespace : public TuningTest {};

TEST_F(RamCleanupUserNamespace, TheEngineSaysItCannotWork) {
    if (capabilities_act_on_host()) {
        GTEST_SKIP() << "runs in a user namespace of its own";
    }
    ASSERT_TRUE(permitted(CAP_SYS_NICE)) << "root of the namespace holds it on paper";
    RamCleanup engine;
    EXPECT_FALSE(engine.available());
    EXPECT_TRUE(log().contains("[RamCleanup] Quota privilege unavailable"));
    const std::atomic<bool> go{false};
    EXPECT_FALSE(engine.optimize_processes_working_set({}, &go));
}

}  // namespace
