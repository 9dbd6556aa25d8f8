// The diversion drivers' probes: the reboot flag, the service states, and
// one probe per process.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "client/platform/model/registry_hive.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/divert_driver_probes.h"
#include "tests/client/apps/apps_test_support.h"

namespace proxy_test {
namespace {

using namespace corvane;

struct Machine {
    bool reboot = false;
    bool device = true;
    bool manager = true;
    std::optional<ServiceStatus> service;
    int device_opens = 0;
    int queries = 0;

    DivertDriverProbes::System system() {
        DivertDriverProbes::System s;
        s.reboot_required = [this] { return reboot; };
        s.open_packet_filter_device = [this] {
            ++device_opens;
            return device;
        };
        s.service_manager = [this]() -> std::optional<std::function<std::optional<ServiceStatus>(const std::string&)>> {
            if (!manager) return std::nullopt;
            return [this](const std::string& name) {
                ++queries;
                return name == "nfcorvan" ? service : std::nullopt;
            };
        };
        return s;
    }
};

TEST(DivertDriverProbes, APendingRebootHidesThePacketFilterOnlyFromTheProbe) {
    Machine machine;
    machine.reboot = true;
    DivertDriverProbes probes(machine.system());
    EXPECT_FALSE(probes.is_available(DivertDriver::winpkf));
    EXPECT_EQ(machine.device_opens, 0);  // the device is not touched
    EXPECT_TRUE(probes.is_winpkfilter_available(false));
}

TEST(DivertDriverProbes, NetFilterServiceStates) {
    struct Case {
        const char* name;
        std::optional<ServiceStatus> status;
        bool manager;
        bool available;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"running, whatever its codes", ServiceStatus{4, 7, 1077}, true, true, "4:nfsdk service: status=4, error=7, winerr=1077"},
        {"stopped cleanly", ServiceStatus{1, 0, 0}, true, true, "4:nfsdk service: status=1, error=0, winerr=0"},
        {"stopped after a failure", ServiceStatus{1, 0, 31}, true, false, "4:nfsdk service: status=1, error=0, winerr=31"},
        {"not installed", std::nullopt, true, false, ""},
        {"no service manager", std::nullopt, false, false, "1:Service manager is not available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = apps_test::LogCapture::install();
        Machine machine;
        machine.service = c.status;
        machine.manager = c.manager;
        DivertDriverProbes probes(machine.system());
        EXPECT_EQ(probes.is_available(DivertDriver::nfsdk), c.available);
        if (!c.line.empty()) {
            EXPECT_TRUE(log->contains(c.line));
        }
        EXPECT_TRUE(log->contains(std::string("4:Nfsdk available? ") + (c.available ? "yes" : "no")));
    }
}

TEST(DivertDriverProbes, ASecondProbeQueriesAndLogsNothing) {
    auto log = apps_test::LogCapture::install();
    Machine machine;
    machine.service = ServiceStatus{4, 0, 0};
    DivertDriverProbes probes(machine.system());
    probes.probe();
    const auto lines = log->lines().size();
    probes.probe();
    EXPECT_TRUE(probes.is_available(DivertDriver::winpkf));
    EXPECT_FALSE(probes.is_available(static_cast<DivertDriver>(2)));
    EXPECT_EQ(log->lines().size(), lines);
    EXPECT_EQ(machine.device_opens, 1);
    EXPECT_EQ(machine.queries, 1);
    EXPECT_TRUE(log->contains("4:Winpkfilter available? yes"));
}

// On Linux the machine is the system model: the packet filter's device
// entry, the reboot marker and the service model's NetFilter record.
TEST(DivertDriverProbes, TheSystemModelAnswers) {
    QTemporaryDir root;
    SystemModel::set_root(root.path().toStdString());
    {
        DivertDriverProbes probes;
        EXPECT_FALSE(probes.is_available(DivertDriver::winpkf));
        EXPECT_FALSE(probes.is_available(DivertDriver::nfsdk));
    }
    std::filesystem::create_directories(SystemModel::root() / "devices");
    std::ofstream(SystemModel::root() / "devices" / "NDCORVAN").put('\n');
    RegistryHandle key;
    ASSERT_EQ(SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine,
                                               L"SYSTEM\\CurrentControlSet\\Services\\nfcorvan", false, true, true,
                                               &key),
              0u);
    const std::uint32_t manual = 3;
    ASSERT_EQ(SystemModel::registry().set_value(key, L"Start", 4, &manual, sizeof manual), 0u);
    {
        DivertDriverProbes probes;
        EXPECT_TRUE(probes.is_available(DivertDriver::winpkf));
        EXPECT_TRUE(probes.is_available(DivertDriver::nfsdk));  // stopped cleanly
    }
    SystemModel::services().set_exit_codes("nfcorvan", 31);
    {
        DivertDriverProbes probes;
        EXPECT_FALSE(probes.is_available(DivertDriver::nfsdk));
    }
    ASSERT_EQ(SystemModel::services().start("nfcorvan"), 0u);
    {
        DivertDriverProbes probes;
        EXPECT_TRUE(probes.is_available(DivertDriver::nfsdk));  // running, whatever its codes
    }
    SystemModel::set_root({});
}

// An entry that is there but does not open is no driver: one the process
// has no right to read (root without CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, on this thread only), and a folder in its place.
TEST(DivertDriverProbes, ARefusedDeviceEntryIsNoDriver) {
    QTemporaryDir root;
    SystemModel::set_root(root.path().toStdString());
    const auto entry = SystemModel::root() / "devices" / "NDCORVAN";
    std::filesystem::create_directories(entry.parent_path());
    std::ofstream(entry).put('\n');
    std::filesystem::permissions(entry, std::filesystem::perms::none);
    bool refused = true;
    bool readable = false;
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        ::syscall(SYS_capget, &header, data);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            data[capability / 32].effective &= ~(1u << (capability % 32));
        }
        ::syscall(SYS_capset, &header, data);
        refused = !DivertDriverProbes().is_winpkfilter_available(false);
    }).join();
    EXPECT_TRUE(refused) << "an entry that cannot be opened";
    std::filesystem::permissions(entry, std::filesystem::perms::owner_read);
    readable = DivertDriverProbes().is_winpkfilter_available(false);
    EXPECT_TRUE(readable);
    std::filesystem::remove(entry);
    std::filesystem::create_directory(entry);
    EXPECT_FALSE(DivertDriverProbes().is_winpkfilter_available(false)) << "a folder in its place";
    SystemModel::set_root({});
}

}  // namespace
}  // namespace proxy_test
