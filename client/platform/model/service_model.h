#pragma once
// The model's Windows services. A service exists when its key under
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services does, and its start
// type is that key's "Start" value, as Windows keeps them; whether it runs
// lives in memory (automatic services run when the model starts). A fresh
// model has Winmgmt, SysMain and WSearch. The sc tool (config, queryex,
// stop, start) and net (start, stop) act on it. Thread-safe.

#include "client/platform/model/model_command_runner.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace corvane {

class ModelJournal;
class RegistryHive;

enum class ServiceStartType : std::uint32_t {
    Boot = 0,
    System = 1,
    Automatic = 2,
    Manual = 3,
    Disabled = 4,
};

// What the service manager answers about one service: its state (1
// stopped, 4 running) and its exit codes.
struct ServiceStatus {
    std::uint32_t current_state = 1;
    std::uint32_t service_specific_exit_code = 0;
    std::uint32_t win32_exit_code = 0;
};

class ServiceModel {
public:
    // Makes sure the services the model knows from a fresh Windows exist.
    ServiceModel(RegistryHive& registry, ModelJournal& journal);

    bool exists(const std::string& name) const;
    std::optional<ServiceStartType> start_type(const std::string& name) const;
    // Windows error codes.
    std::uint32_t set_start_type(const std::string& name, ServiceStartType type);
    bool is_running(const std::string& name) const;
    std::uint32_t start(const std::string& name);
    std::uint32_t stop(const std::string& name);

    // Empty when the service does not exist.
    std::optional<ServiceStatus> query_status(const std::string& name) const;
    // The exit codes of the service's last stop, as a driver that failed leaves them.
    void set_exit_codes(const std::string& name, std::uint32_t win32_exit_code,
                        std::uint32_t service_specific_exit_code = 0);

    // Called after the service has been started (outside the model's lock).
    void on_start(const std::string& name, std::function<void()> hook);

    ToolResult sc(const std::vector<std::string>& arguments);
    ToolResult net(const std::vector<std::string>& arguments);

private:
    static std::string key(const std::string& name);

    RegistryHive& registry_;
    ModelJournal& journal_;
    mutable std::mutex mutex_;
    std::set<std::string> running_;  // lower-case names
    std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> exit_codes_;  // win32, specific
    std::map<std::string, std::function<void()>> start_hooks_;
};

}  // namespace corvane
