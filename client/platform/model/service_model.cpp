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
    {"SysMain", ServiceStartType::Automatic},
    {"WSearch", ServiceStartType::Automatic},
};

ToolResult no_such_service(const char* operation) {
    return {1060, std::string("[SC] ") + operation +
                      " FAILED 1060:\n\nThe specified service does not exist as an installed service.\n\n"};
}

ToolResult sc_failure(const char* operation, std::uint32_t code, const char* text) {
    return {static_cast<int>(code),
            std::string("[SC] ") + operation + " FAILED " + std::to_string(code) + ":\n\n" + text + "\n\n"};
}

// The status block sc prints for queryex, stop and start.
std::string status_block(const std::string& name, const ServiceStatus& status) {
    const bool running = status.current_state == 4;
    std::string text = "\nSERVICE_NAME: " + name + "\n";
    text += "        TYPE               : 20  WIN32_SHARE_PROCESS\n";
    text += std::string("        STATE              : ") + (running ? "4  RUNNING" : "1  STOPPED") + "\n";
    text += std::string("                                ") +
            (running ? "(STOPPABLE, NOT_PAUSABLE, ACCEPTS_SHUTDOWN)" : "(NOT_STOPPABLE, NOT_PAUSABLE, IGNORES_SHUTDOWN)") +
            "\n";
    text += "        WIN32_EXIT_CODE    : " + std::to_string(status.win32_exit_code) + "  (0x0)\n";
    text += "        SERVICE_EXIT_CODE  : " + std::to_string(status.service_specific_exit_code) + "  (0x0)\n";
    text += "        CHECKPOINT         : 0x0\n";
    text += "        WAIT_HINT          : 0x0\n";
    return text;
}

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

std::optional<ServiceStatus> ServiceModel::query_status(const std::string& name) const {
    if (!exists(name)) {
        return std::nullopt;
    }
    ServiceStatus status;
    std::lock_guard lock(mutex_);
    status.current_state = running_.count(key(name)) != 0 ? 4 : 1;
    if (const auto it = exit_codes_.find(key(name)); it != exit_codes_.end()) {
        status.win32_exit_code = it->second.first;
        status.service_specific_exit_code = it->second.second;
    }
    return status;
}

void ServiceModel::set_exit_codes(const std::string& name, std::uint32_t win32_exit_code,
                                  std::uint32_t service_specific_exit_code) {
    std::lock_guard lock(mutex_);
    exit_codes_[key(name)] = {win32_exit_code, service_specific_exit_code};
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
    const auto command = args.empty() ? std::string() : lower(args[0]);
    // sc config <service> start= <type>, or with the type in the same word (start=<type>).
    const bool config_split = args.size() == 4 && command == "config" && lower(args[2]) == "start=";
    const bool config_joined = args.size() == 3 && command == "config" && lower(args[2]).rfind("start=", 0) == 0 &&
                               args[2].size() > 6;
    if (config_split || config_joined) {
        const auto type = parse_start(config_split ? args[3] : args[2].substr(6));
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
    if (args.size() == 2 && (command == "queryex" || command == "query")) {
        const auto status = query_status(args[1]);
        if (!status) {
            return no_such_service("EnumQueryServicesStatus:OpenService");
        }
        return {0, status_block(args[1], *status)};
    }
    if (args.size() == 2 && command == "stop") {
        const auto result = stop(args[1]);
        if (result == win::kErrorServiceDoesNotExist) {
            return no_such_service("OpenService");
        }
        if (result == win::kErrorServiceNotActive) {
            return sc_failure("ControlService", result, "The service has not been started.");
        }
        return {0, status_block(args[1], query_status(args[1]).value_or(ServiceStatus{}))};
    }
    if (args.size() == 2 && command == "start") {
        const auto result = start(args[1]);
        if (result == win::kErrorServiceDoesNotExist) {
            return no_such_service("OpenService");
        }
        if (result == win::kErrorServiceDisabled) {
            return sc_failure("StartService", result,
                              "The service cannot be started, either because it is disabled or because it has no "
                              "enabled devices associated with it.");
        }
        if (result == win::kErrorServiceAlreadyRunning) {
            return sc_failure("StartService", result, "An instance of the service is already running.");
        }
        return {0, status_block(args[1], query_status(args[1]).value_or(ServiceStatus{}))};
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
