#include "client/app/library_version.h"

#include <dlfcn.h>

#include "libcorvane/api/log.h"

std::string core_library_path() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&corvane_log_set_debug_handler), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return info.dli_fname;
}

std::string core_library_file_version() {
    return {};
}
