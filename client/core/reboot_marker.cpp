/*
 * Uses the existence of an empty file as the reboot flag: one function tests for it, the other
 * creates or deletes it.
 */
#include "client/core/reboot_marker.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "client/platform/model/system_model.h"

namespace corvane {

namespace {

std::filesystem::path marker_path() {
    return SystemModel::root() / "mutexes" / "Corvane_IsRebootRequired";
}

}  // namespace

bool reboot_marker_present() {
    std::error_code error;
    // With the error_code overload a failed check throws nothing and reads as no marker.
    return std::filesystem::exists(marker_path(), error);
}

void set_reboot_marker(bool present) {
    std::error_code error;
    if (present) {
        std::filesystem::create_directories(marker_path().parent_path(), error);
        std::ofstream(marker_path()).flush();
    } else {
        std::filesystem::remove(marker_path(), error);
    }
}

}  // namespace corvane
