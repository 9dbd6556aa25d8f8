#include "client/platform/model/service_model.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_hive.h"

#include <QString>

namespace corvane {

namespace {

constexpr std::wstring_view kServicesKey = L"SYSTEM\\CurrentControlSet\\Services\\";

struct BuiltinService {
    const char* name;
    ServiceStartType start;
};

// Services of a fresh Windows that the model's users act on.
constexpr BuiltinService kBuiltinServices[] = {
    {"Winmgmt", ServiceStartType::Automatic},
};

std::string lower(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

std::optional<ServiceStartType> parse_start(const std::string& text) {
    const auto value = lower(text);
    if (value == "boot") return ServiceStartType::Boot;
    if (value == "system") return ServiceStartType::System;
    if (value == "auto" || value == "delayed-auto") return ServiceStartType::Automatic;
    if (value == "demand") return ServiceStartType::Manual;
    if (value == "disabled") return ServiceStartType::Disabled;
    return std::nullopt;
}

}  // namespace

ServiceModel::ServiceModel(RegistryHive& registry, ModelJournal& journal)
    : registry_(registry), journal_(journal) {
    for (const auto& service : kBuiltinServices) {
        RegistryHandle handle;
        const auto path = std::wstring(kServicesKey) + to_wide(service.name);
        if (registry_.open_key(RegistryHiveRoot::LocalMachine, path, false, false, false, &handle) != 0) {
            registry_.open_key(RegistryHiveRoot::LocalMachine, path, false, true, true, &handle);
            const auto start = static_cast<std::uint32_t>(service.start);
            registry_.set_value(handle, L"Start", win::kRegDword, &start, sizeof start);
        }
        if (start_type(service.name) == ServiceStartType::Automatic) {
            running_.insert(key(service.name));
        }
    }
}

std::string ServiceModel::key(const std::string& name) {
    return lower(name);
}

bool ServiceModel::exists(const std::string& name) const {
    RegistryHandle handle;
    return registry_.open_key(RegistryHiveRoot::LocalMachine, std::wstring(kServicesKey) + to_wide(name),
                              false, false, false, &handle) == 0;
}

std::optional<ServiceStartType> ServiceModel::start_type(const std::string& name) const {
    RegistryHandle handle;
    if (registry_.open_key(RegistryHiveRoot::LocalMachine, std::wstring(kServicesKey) + to_wide(name),
                           false, false, false, &handle) != 0) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    std::uint32_t type = 0;
    if (registry_.query_value(handle, L"Start", &type, reinterpret_cast<std::uint8_t*>(&value), &size) != 0 ||
        type != win::kRegDword || value > 4) {
        return ServiceStartType::Manual;
    }
    return static_cast<ServiceStartType>(value);
}

std::uint32_t ServiceModel::set_start_type(const std::string& name, ServiceStartType type) {
    RegistryHandle handle;
    if (registry_.open_key(RegistryHiveRoot::LocalMachine, std::wstring(kServicesKey) + to_wide(name),
                           false, true, false, &handle) != 0) {
        return win::kErrorServiceDoesNotExist;
    }
    const auto value = static_cast<std::uint32_t>(type);
    const auto result = registry_.set_value(handle, L"Start", win::kRegDword, &value, sizeof value);
    if (result == 0) {
        journal_.record("Service " + name + " start type set to " + std::to_string(value));
    }
    return result;
}

bool ServiceModel::is_running(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return running_.count(key(name)) != 0;
}

std::uint32_t ServiceModel::start(const std::string& name) {
    const auto type = start_type(name);
    if (!type) {
        return win::kErrorServiceDoesNotExist;
    }
    if (*type == ServiceStartType::Disabled) {
        return win::kErrorServiceDisabled;
    }
    std::function<void()> hook;
    {
        std::lock_guard lock(mutex_);
        if (!running_.insert(key(name)).second) {
            return win::kErrorServiceAlreadyRunning;
        }
        const auto it = start_hooks_.find(key(name));
        if (it != start_hooks_.end()) {
            hook = it->second;
        }
    }
    journal_.record("Service " + name + " started");
    if (hook) {
        hook();
    }
    return win::kErrorSuccess;
}

std::uint32_t ServiceModel::stop(const std::string& name) {
    if (!exists(name)) {
        return win::kErrorServiceDoesNotExist;
    }
    {
        std::lock_guard lock(mutex_);
        if (running_.erase(key(name)) == 0) {
            return win::kErrorServiceNotActive;
        }
    }
    journal_.record("Service " + name + " stopped");
    return win::kErrorSuccess;
}

void ServiceModel::on_start(const std::string& name, std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    start_hooks_[key(name)] = std::move(hook);
}

ToolResult ServiceModel::sc(const std::vector<std::string>& args) {
    // sc config <service> start= <type>: the value follows "start=" as its own word.
    if (args.size() == 4 && lower(args[0]) == "config" && lower(args[2]) == "start=") {
        const auto type = parse_start(args[3]);
        if (!type) {
            return {1639, "[SC] ChangeServiceConfig FAILED 1639:\n\nInvalid command line argument.\n"};
        }
        const auto result = set_start_type(args[1], *type);
        if (result == win::kErrorServiceDoesNotExist) {
            return {1060, "[SC] OpenService FAILED 1060:\n\n"
                          "The specified service does not exist as an installed service.\n"};
        }
        if (result != 0) {
            return {static_cast<int>(result), "[SC] ChangeServiceConfig FAILED " + std::to_string(result) + "\n"};
        }
        return {0, "[SC] ChangeServiceConfig SUCCESS\n"};
    }
    return {1, "[SC] The command is not supported by this system.\n"};
}

ToolResult ServiceModel::net(const std::vector<std::string>& args) {
    const bool stop_cmd = args.size() >= 2 && lower(args[0]) == "stop";
    const bool start_cmd = args.size() >= 2 && lower(args[0]) == "start";
    bool options_ok = args.size() == 2 || (args.size() == 3 && lower(args[2]) == "/y");
    if ((!stop_cmd && !start_cmd) || !options_ok) {
        return {1, "The syntax of this command is:\n\nNET START | STOP service [/Y]\n"};
    }
    const auto& name = args[1];
    const auto result = stop_cmd ? stop(name) : start(name);
    switch (result) {
    case win::kErrorSuccess:
        return {0, "The " + name + " service was " + (stop_cmd ? "stopped" : "started") + " successfully.\n"};
    case win::kErrorServiceNotActive:
        return {2, "The " + name + " service is not started.\n"};
    case win::kErrorServiceAlreadyRunning:
        return {2, "The requested service has already been started.\n"};
    case win::kErrorServiceDoesNotExist:
        return {2, "The service name is invalid.\n"};
    default:
        return {2, "System error " + std::to_string(result) + " has occurred.\n"};
    }
}

}  // namespace corvane
