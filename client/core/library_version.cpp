#include "client/core/library_version.h"

#include <dlfcn.h>

#include "client/platform/system/file_version.h"
#include "libcorvane/api/log.h"

namespace corvane {

std::string core_library_path() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&corvane_log_set_debug_handler), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return info.dli_fname;
}

std::string core_library_file_version() {
    const std::string path = core_library_path();
    if (path.empty()) {
        return {};
    }
    return get_file_version(std::wstring(path.begin(), path.end()));
}

}  // namespace corvane
