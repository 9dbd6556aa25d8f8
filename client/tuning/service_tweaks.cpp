#include "client/tuning/service_tweaks.h"

#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/system/windows_version.h"
#include "client/tuning/windows_tool.h"

#include <string>
#include <vector>

namespace corvane {

namespace {

struct ServiceTweak {
    const char* query_name;
    const char* switch_name;
    const char* start_type;
    const char* log_format;
};

constexpr ServiceTweak kSuperFetch{"SysMain", "SysMain", "start=auto", "Command to %1% SuperFetch returned %2%"};
constexpr ServiceTweak kWindowsSearch{"WSearch", "wsearch", "start=delayed-auto",
                                      "Command to %1% Windows Search returned %2%"};

bool contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

bool running(const ServiceTweak& tweak) {
    const auto result = run_windows_tool("sc.exe", {"queryex", tweak.query_name}, kToolQueryTimeout);
    if (!result.started || !result.finished) {
        return false;
    }
    const auto& text = result.output;
    return (contains(text, "RUNNING") || contains(text, "START_PENDING")) && !contains(text, "STOP_PENDING");
}

void switch_service(const ServiceTweak& tweak, bool disable) {
    const std::string service = tweak.switch_name;
    std::vector<std::string> arguments =
        disable ? std::vector<std::string>{"/C", "sc.exe", "stop", service, "&&", "sc.exe", "config", service,
                                           "start=disabled"}
                : std::vector<std::string>{"/C", "sc.exe", "config", service, tweak.start_type, "&&", "sc.exe",
                                           "start", service};
    const auto result = run_windows_tool("cmd.exe", std::move(arguments), kToolNoTimeLimit);
    // As QProcess::execute reports it: -2 when it could not start, -1 when it did not end normally.
    const int status = !result.started ? -2 : (result.finished && result.exit_code ? *result.exit_code : -1);
    Log::info(make_log_format(tweak.log_format) % (disable ? "disabled" : "enabled") % status);
}

}  // namespace

bool superfetch_running() {
    return running(kSuperFetch);
}

bool windows_search_running() {
    return running(kWindowsSearch);
}

void set_superfetch_disabled(bool disable) {
    switch_service(kSuperFetch, disable);
}

void set_windows_search_disabled(bool disable) {
    switch_service(kWindowsSearch, disable);
}

bool is_windows8_or_later() {
    return windows_version_at_least(6, 2, 0);
}

}  // namespace corvane
