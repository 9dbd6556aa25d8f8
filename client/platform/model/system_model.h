#pragma once
// The in-process model of the Windows-only state this layer stands in for:
// registry, services, WMI repository, firewall rules, hot keys and the
// journal of host changes the model made in place of the host. Everything it
// persists lives under one configurable folder: the program points it at its
// data directory, tests at a temporary folder. The model's C: drive is the
// folder "drive_c" in it.
//
// set_root and set_sys_root are for start-up and tests: they replace the
// model, so references taken before become invalid. Everything else may be
// called from any thread.

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvane {

class FirewallModel;
class HotKeyRegistry;
class ModelJournal;
class RegistryHive;
class ServiceModel;
class WmiRepository;

class SystemModel {
public:
    static void set_root(const std::filesystem::path& root);
    static std::filesystem::path root();
    // Where the model reads the host's hardware facts (normally "/sys").
    static void set_sys_root(const std::filesystem::path& root);
    static std::filesystem::path sys_root();
    // The Windows folder on the model's C: drive.
    static std::filesystem::path windows_folder();

    static RegistryHive& registry();
    static ServiceModel& services();
    static WmiRepository& wmi_repository();
    static FirewallModel& firewall();
    static HotKeyRegistry& hot_keys();
    static ModelJournal& journal();

    // A restart of the machine: recorded, never carried out. Always accepted.
    static bool request_restart(const std::string& reason);

    // The process owning the foreground window; 0 when no window is known
    // to be in the foreground (the model learns it from the GUI).
    static std::uint32_t foreground_process_id();
    static void set_foreground_process_id(std::uint32_t pid);
};

}  // namespace corvane
