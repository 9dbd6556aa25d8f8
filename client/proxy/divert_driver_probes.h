#pragma once
// Which packet-diversion drivers this machine can use: the packet-filter
// driver when its device opens (and no reboot is pending), the NetFilter
// driver when its service runs or stopped cleanly. Probed once per process;
// the live tests answer anew each time.
//
// On Linux the device is the system model's device entry (it must open for
// reading) and the service the service model's "nfcorvan" record.
//
// Threads: probed on the GUI thread before anyone reads the answers.

#include <functional>
#include <optional>
#include <string>

#include "client/app/app_services.h"
#include "client/platform/model/service_model.h"

namespace corvane {

class DivertDriverProbes final : public DivertDriverProbe {
public:
    struct System {
        std::function<bool()> reboot_required;
        // Opens and closes the packet filter's device.
        std::function<bool()> open_packet_filter_device;
        // Empty: the service manager is not available.
        std::function<std::optional<std::function<std::optional<ServiceStatus>(const std::string&)>>()>
            service_manager;
    };
    static System model_system();

    explicit DivertDriverProbes(System system = model_system()) : system_(std::move(system)) {}

    void probe() override;
    bool is_available(DivertDriver driver) override;
    bool is_winpkfilter_available(bool respect_reboot) override;
    bool is_nfsdk_service_running();

private:
    System system_;
    bool probed_ = false;
    bool winpkf_available_ = false;
    bool nfsdk_available_ = false;
};

}  // namespace corvane
