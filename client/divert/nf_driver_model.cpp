#include "client/divert/nf_driver_model.h"

#include <system_error>

#include "client/platform/base/win_constants.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/service_model.h"
#include "client/platform/model/system_model.h"
#include "compat/netfilter/nf_driver_file.h"

namespace corvane {
namespace {

constexpr const char* kService = "nfcorvan";
constexpr const wchar_t* kServiceKey = L"SYSTEM\\CurrentControlSet\\Services\\nfcorvan";

}  // namespace

bool install_netfilter_driver_model(nfapi::model::QueueDriverOptions options, std::string* error) {
    options.windows_folder = SystemModel::windows_folder();
    if (!nfapi::model::enable_queue_driver(options, error)) return false;
    RegistryHandle handle;
    if (SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine, kServiceKey, false, true, true, &handle) !=
        0) {
        if (error != nullptr) *error = "cannot register the service";
        nfapi::model::disable_queue_driver();
        return false;
    }
    const std::uint32_t start = static_cast<std::uint32_t>(ServiceStartType::System);
    const std::uint32_t kernel_driver = 1;
    SystemModel::registry().set_value(handle, L"Start", win::kRegDword, &start, sizeof start);
    SystemModel::registry().set_value(handle, L"Type", win::kRegDword, &kernel_driver, sizeof kernel_driver);
    SystemModel::services().start(kService);
    return true;
}

void remove_netfilter_driver_model() {
    nfapi::model::disable_queue_driver();
    if (SystemModel::services().exists(kService)) {
        SystemModel::services().stop(kService);
        SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, kServiceKey, false);
    }
    std::error_code ignored;
    std::filesystem::remove(nfapi::model::driver_file_path(SystemModel::windows_folder()), ignored);
}

bool netfilter_driver_model_registered() {
    return SystemModel::services().exists(kService);
}

}  // namespace corvane
