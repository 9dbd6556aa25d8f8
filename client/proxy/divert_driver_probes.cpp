#include "client/proxy/divert_driver_probes.h"

#include <boost/format.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "client/core/reboot_marker.h"
#include "client/log/log.h"
#include "client/platform/model/system_model.h"

namespace corvane {

DivertDriverProbes::System DivertDriverProbes::model_system() {
    System system;
    system.reboot_required = [] { return reboot_marker_present(); };
    // The device opens, or the driver cannot be used: an entry that is
    // there but refuses to be opened (no right to it, a folder) is no driver.
    system.open_packet_filter_device = [] {
        const auto entry = SystemModel::root() / "devices" / "NDCORVAN";
        const int device = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (device < 0) {
            return false;
        }
        struct stat info {};
        const bool opened = ::fstat(device, &info) == 0 && !S_ISDIR(info.st_mode);
        ::close(device);
        return opened;
    };
    system.service_manager = [] {
        return std::optional<std::function<std::optional<ServiceStatus>(const std::string&)>>(
            [](const std::string& name) { return SystemModel::services().query_status(name); });
    };
    return system;
}

bool DivertDriverProbes::is_winpkfilter_available(bool respect_reboot) {
    if (respect_reboot && system_.reboot_required()) {
        return false;
    }
    return system_.open_packet_filter_device();
}

bool DivertDriverProbes::is_nfsdk_service_running() {
    const auto manager = system_.service_manager();
    if (!manager) {
        Log::warning("Service manager is not available");
        return false;
    }
    const auto status = (*manager)("nfcorvan");
    if (!status) {
        return false;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("nfsdk service: status=%1%, error=%2%, winerr=%3%") % status->current_state %
                   status->service_specific_exit_code % status->win32_exit_code);
    }
    return status->current_state == 4 || status->win32_exit_code == 0;
}

void DivertDriverProbes::probe() {
    if (probed_) {
        return;
    }
    winpkf_available_ = is_winpkfilter_available(true);
    nfsdk_available_ = is_nfsdk_service_running();
    Log::debug(std::string("Winpkfilter available? ") + (winpkf_available_ ? "yes" : "no"));
    Log::debug(std::string("Nfsdk available? ") + (nfsdk_available_ ? "yes" : "no"));
    probed_ = true;
}

bool DivertDriverProbes::is_available(DivertDriver driver) {
    probe();
    switch (driver) {
    case DivertDriver::winpkf: return winpkf_available_;
    case DivertDriver::nfsdk: return nfsdk_available_;
    }
    return false;
}

}  // namespace corvane
