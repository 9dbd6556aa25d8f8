#include "client/divert/nf_driver_model.h"

#include "client/platform/base/win_constants.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/service_model.h"
#include "client/platform/model/system_model.h"

namespace corvane {

bool install_netfilter_driver_model(nfapi::model::QueueDriverOptions options, std::string* error) {
    options.windows_folder = SystemModel::windows_folder();
    if (!nfapi::model::enable_queue_driver(options, error)) return false;
    RegistryHandle handle;
    if (SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine,
                                         L"SYSTEM\\CurrentControlSet\\Services\\nfcorvan", false, true, true,
                                         &handle) != 0) {
        if (error != nullptr) *error = "cannot register the service";
        nfapi::model::disable_queue_driver();
        return false;
    }
    const std::uint32_t start = static_cast<std::uint32_t>(ServiceStartType::System);
    const std::uint32_t kernel_driver = 1;
    SystemModel::registry().set_value(handle, L"Start", win::kRegDword, &start, sizeof start);
    SystemModel::registry().set_value(handle, L"Type", win::kRegDword, &kernel_driver, sizeof kernel_driver);
    SystemModel::services().start("nfcorvan");
    return true;
}

void remove_netfilter_driver_model() {
    nfapi::model::disable_queue_driver();
    if (SystemModel::services().exists("nfcorvan")) SystemModel::services().stop("nfcorvan");
}

}  // namespace corvane
