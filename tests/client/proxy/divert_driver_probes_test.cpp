// The diversion drivers' probes: the reboot flag, the service states, and
// one probe per process.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace proxy_test
