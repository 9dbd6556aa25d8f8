/*
 * Turns a binary's version resource into a dotted version string or a product name. Both readers
 * first ask for the resource's size, then parse it, and give an empty result when either step
 * fails. The version reader fails silently, while the product name reader sends its failures to
 * the debug log with the last error code.
 */
#include "client/platform/system/file_version.h"

#include "client/log/log.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/system/version_resource.h"

#include <boost/format.hpp>

#include <cstdio>

namespace corvane {

namespace {

void log_failure(const char* format) {
    // Taken first, so that nothing the logger does can replace the code.
    const auto error = last_error();
    if (Log::enabled()) {
        Log::debug(boost::format(format) % error);
    }
}

}  // namespace

std::string get_file_version(const std::wstring& path) {
    const std::filesystem::path file = to_utf8(path);
    if (version_resource_size(file) == 0) {
        return {};
    }
    const auto resource = read_version_resource(file);
    if (!resource || !resource->file_version) {
        return {};
    }
    const auto& v = *resource->file_version;
    return (boost::format("%1%.%2%.%3%.%4%") % v[0] % v[1] % v[2] % v[3]).str();
}

QString get_file_product_name(const std::wstring& path) {
    const std::filesystem::path file = to_utf8(path);
    if (version_resource_size(file) == 0) {
        log_failure("[Processes] GetFileVersionInfoSize failed (%1%)");
        return {};
    }
    const auto resource = read_version_resource(file);
    if (!resource) {
        log_failure("[Processes] GetFileVersionInfo failed (%1%)");
        return {};
    }
    if (resource->translations.empty()) {
        // An empty list sets no error code, so one is set for log_failure to print.
        set_last_error(win::kErrorResourceTypeNotFound);
        log_failure("[Processes] VerQueryValue[1] failed (%1%)");
        return {};
    }
    const auto [language, code_page] = resource->translations.front();
    // Eight hex digits and the terminator: language 0x0409 with code page 0x04b0 gives 040904b0.
    char key[9];
    std::snprintf(key, sizeof key, "%04x%04x", language, code_page);
    const auto table = resource->strings.find(key);
    if (table != resource->strings.end()) {
        const auto value = table->second.find("ProductName");
        if (value != table->second.end() && !value->second.empty()) {
            return QString::fromStdString(value->second);
        }
    }
    set_last_error(win::kErrorResourceTypeNotFound);
    log_failure("[Processes] VerQueryValue[2] failed (%1%)");
    return {};
}

}  // namespace corvane
