#include "client/app/app_services_standin.h"

namespace corvane {

namespace {

class DivertDriverProbeStandin final : public DivertDriverProbe {
public:
    void probe() override {}
    bool is_available(DivertDriver) override { return false; }
    bool is_winpkfilter_available(bool) override { return false; }
};

class WindowsSettingsProbeStandin final : public WindowsSettingsProbe {
public:
    bool is_windows10_or_later() override { return false; }
    bool delivery_optimization_enabled() override { return false; }
    bool disable_delivery_optimization() override { return false; }
    bool ntfs_last_access_disabled() override { return false; }
    bool performance_counters_disabled() override { return false; }
};

}  // namespace

DivertDriverProbe& AppServicesStandin::divertDrivers() {
    static DivertDriverProbeStandin probe;
    return probe;
}

WindowsSettingsProbe& AppServicesStandin::windowsSettings() {
    static WindowsSettingsProbeStandin probe;
    return probe;
}

}  // namespace corvane
