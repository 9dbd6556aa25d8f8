#include "client/platform/model/system_model.h"

#include "client/platform/base/win_constants.h"
#include "client/platform/model/firewall_model.h"
#include "client/platform/model/hot_key_registry.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/service_model.h"
#include "client/platform/wmi/wmi_repository.h"

#include <QStandardPaths>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace corvane {

namespace {

// What a fresh Windows keeps that the model's users read before anything
// writes it: the core-parking power setting (its maximum, 100 %) under the
// current and the first control set.
void seed_registry(RegistryHive& registry) {
    for (const wchar_t* control_set : {L"CurrentControlSet", L"ControlSet001"}) {
        const auto path = std::wstring(L"SYSTEM\\") + control_set +
                          L"\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00"
                          L"\\0cc5b647-c1df-4637-891a-dec35c318583";
        RegistryHandle handle;
        if (registry.open_key(RegistryHiveRoot::LocalMachine, path, false, false, false, &handle) == 0) {
            continue;
        }
        if (registry.open_key(RegistryHiveRoot::LocalMachine, path, false, true, true, &handle) == 0) {
            const std::uint32_t value_max = 100;
            registry.set_value(handle, L"ValueMax", win::kRegDword, &value_max, sizeof value_max);
        }
    }
}

struct Model {
    explicit Model(const std::filesystem::path& root)
        : journal(root / "actions.log"),
          registry(root / "registry"),
          services(registry, journal),
          wmi(root / "drive_c" / "Windows" / "system32" / "wbem", registry, services, journal),
          firewall(root / "firewall.json", journal) {
        seed_registry(registry);
    }

    ModelJournal journal;
    RegistryHive registry;
    ServiceModel services;
    WmiRepository wmi;
    FirewallModel firewall;
    HotKeyRegistry hot_keys;
};

struct State {
    std::mutex mutex;
    std::filesystem::path root;
    std::filesystem::path sys_root = "/sys";
    std::unique_ptr<Model> model;
    std::atomic<std::uint32_t> foreground_pid{0};
};

State& state() {
    static State instance;
    return instance;
}

std::filesystem::path default_root() {
    const auto config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(config.toStdString()) / "Corvane" / "system";
}

Model& model() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.model) {
        if (s.root.empty()) {
            s.root = default_root();
        }
        s.model = std::make_unique<Model>(s.root);
    }
    return *s.model;
}

}  // namespace

void SystemModel::set_root(const std::filesystem::path& root) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.model.reset();
    s.root = root;
}

std::filesystem::path SystemModel::root() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.root.empty() ? default_root() : s.root;
}

void SystemModel::set_sys_root(const std::filesystem::path& root) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sys_root = root;
}

std::filesystem::path SystemModel::sys_root() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.sys_root;
}

std::filesystem::path SystemModel::windows_folder() {
    return root() / "drive_c" / "Windows";
}

RegistryHive& SystemModel::registry() { return model().registry; }
ServiceModel& SystemModel::services() { return model().services; }
WmiRepository& SystemModel::wmi_repository() { return model().wmi; }
FirewallModel& SystemModel::firewall() { return model().firewall; }
HotKeyRegistry& SystemModel::hot_keys() { return model().hot_keys; }
ModelJournal& SystemModel::journal() { return model().journal; }

bool SystemModel::request_restart(const std::string& reason) {
    journal().record("Restart requested: " + reason);
    return true;
}

std::uint32_t SystemModel::foreground_process_id() {
    return state().foreground_pid.load();
}

void SystemModel::set_foreground_process_id(std::uint32_t pid) {
    state().foreground_pid.store(pid);
}

}  // namespace corvane
