#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/privileges.h"
#include "platform_fixture.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace corvane;

namespace {

struct CapabilitySets {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

bool permitted(int capability) {
    CapabilitySets caps;
    ::syscall(SYS_capget, &caps.header, caps.data);
    return (caps.data[capability / 32].permitted & (1u << (capability % 32))) != 0;
}

bool effective(int capability) {
    CapabilitySets caps;
    ::syscall(SYS_capget, &caps.header, caps.data);
    return (caps.data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

// Drops a capability from this process's permitted and effective sets.
void drop(int capability) {
    CapabilitySets caps;
    ::syscall(SYS_capget, &caps.header, caps.data);
    caps.data[capability / 32].permitted &= ~(1u << (capability % 32));
    caps.data[capability / 32].effective &= ~(1u << (capability % 32));
    ::syscall(SYS_capset, &caps.header, caps.data);
}

class PrivilegesTest : public PlatformTest {};

TEST_F(PrivilegesTest, AMissingPrivilegeGivesFalseAndSaysSo) {
    const int code = run_in_child([this] {
        drop(CAP_SYS_BOOT);
        const bool enabled = enable_privilege(L"SeShutdownPrivilege", true);
        const bool restarted = restart_system();
        const auto errors = log().at(Log::Error);
        const bool logged = errors.size() == 2 && errors[0] == "The SeShutdownPrivilege privilege is not available";
        const bool untouched = SystemModel::journal().entries().empty();
        return (!enabled && !restarted && logged && untouched) ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(PrivilegesTest, AHeldPrivilegeIsSwitchedInTheEffectiveSet) {
    if (!permitted(CAP_SYS_BOOT)) {
        GTEST_SKIP() << "needs CAP_SYS_BOOT in the permitted set";
    }
    const int code = run_in_child([] {
        if (!enable_privilege(L"SeShutdownPrivilege", false) || effective(CAP_SYS_BOOT)) return 1;
        if (!enable_privilege(L"seshutdownprivilege", true) || !effective(CAP_SYS_BOOT)) return 2;
        return 0;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(PrivilegesTest, RestartIsRecordedAndNeverCarriedOut) {
    if (!permitted(CAP_SYS_BOOT)) {
        GTEST_SKIP() << "needs CAP_SYS_BOOT in the permitted set";
    }
    EXPECT_TRUE(restart_system());
    EXPECT_EQ(SystemModel::journal().entries(), std::vector<std::string>{"Restart requested: system restart"});
}

TEST_F(PrivilegesTest, AnUnknownPrivilegeCannotBeLookedUp) {
    EXPECT_FALSE(enable_privilege(L"SeNoSuchPrivilege", true));
    EXPECT_EQ(log().at(Log::Error), std::vector<std::string>{"LookupPrivilegeValue SeNoSuchPrivilege failed: 1313"});
}

TEST_F(PrivilegesTest, UserSidNamesTheEffectiveUser) {
    EXPECT_EQ(current_user_sid(), L"S-1-22-1-" + std::to_wstring(::geteuid()));
}

}  // namespace
