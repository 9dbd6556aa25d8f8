#include "client/platform/wmi/wmi_recovery.h"

#include "client/log/log.h"
#include "client/platform/base/diagnostics_sink.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/prompt.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/command_runner.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/privileges.h"
#include "client/platform/wmi/autorecover_mofs.h"
#include "client/platform/wmi/wmi_client.h"

#include <QString>

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>

namespace corvane {

namespace {

constexpr const char* kRecoveryCaption = "Corvane WMI Recovery Tool";
constexpr std::uint32_t kShutdownReasonWmi = 0x40015;

std::mutex g_timing_mutex;
WmiRecoveryTiming g_timing;

WmiRecoveryTiming timing() {
    std::lock_guard lock(g_timing_mutex);
    return g_timing;
}

void debug(const std::string& text) {
    if (Log::enabled()) {
        Log::debug(text);
    }
}

MessageBoxAnswer ask(const char* caption, const std::string& text, MessageBoxIcon icon, MessageBoxButtons buttons) {
    return Prompt::current()->message_box(
        MessageBoxRequest{QString::fromUtf8(caption), QString::fromStdString(text), icon, buttons});
}

}  // namespace

void set_wmi_recovery_timing(const WmiRecoveryTiming& value) {
    std::lock_guard lock(g_timing_mutex);
    g_timing = value;
}

char get_system_drive_letter() {
    // The model's system folder is C:\Windows\system32.
    const std::string system_directory = "C:\\Windows\\system32";
    return system_directory[0];
}

std::filesystem::path get_known_folder_path(KnownFolder folder) {
    if (folder == KnownFolder::Windows) {
        return SystemModel::windows_folder();
    }
    if (Log::enabled()) {
        Log::error(boost::format("Cannot get known folder path (error 0x%08X)") %
                   static_cast<std::uint32_t>(win::kEInvalidArg));
    }
    return {};
}

void run_command(const std::string& line) {
    debug("Execute: " + line);
    std::istringstream words(line);
    CommandLine command;
    words >> command.program;
    for (std::string word; words >> word;) {
        command.arguments.push_back(word);
    }
    // Output and exit code are not looked at; a tool that hangs is abandoned.
    CommandRunner::current()->run(command, timing().command_timeout);
}

void show_recovery_error(const std::string& text) {
    if (Log::enabled()) {
        Log::error("UI-message: " + text);
    }
    ask(kRecoveryCaption, text, MessageBoxIcon::Error, MessageBoxButtons::Ok);
}

bool is_wmi_available(std::string& reason) {
    try {
        WmiClient wmi(L"ROOT\\CIMV2");
        const std::wstring expected = std::wstring(L"\"") + static_cast<wchar_t>(get_system_drive_letter()) + L":\\\\\"";
        for (const auto& row : wmi.query({L"GroupComponent", L"PartComponent"}, L"Win32_LogicalDiskRootDirectory")) {
            const auto& part = row[1];
            if (part.size() >= expected.size() && part.compare(part.size() - expected.size(), expected.size(), expected) == 0) {
                return !row[0].empty();
            }
        }
        return false;
    } catch (const std::exception& error) {
        reason = error.what();
        return false;
    }
}

void salvage_wmi_repository() {
    run_command("sc config winmgmt start= disabled");
    run_command("net stop winmgmt");
    run_command("winmgmt /salvagerepository %windir%\\System32\\wbem");
    run_command("winmgmt /salvagerepository %windir%\\System32\\wbem");
    run_command("sc config winmgmt start= auto");
    run_command("net start winmgmt");
}

void rebuild_wmi_repository() {
    run_command("sc config winmgmt start= disabled");
    run_command("net stop winmgmt");
    const auto windows = get_known_folder_path(KnownFolder::Windows);
    if (!windows.empty()) {
        const auto repository = windows / "system32" / "wbem" / "repository";
        for (int attempt = 1; attempt <= 4; ++attempt) {
            try {
                std::filesystem::remove_all(repository);
                break;
            } catch (const std::exception& error) {
                if (Log::enabled()) {
                    Log::error(std::string("Cannot clean up WMI-repository: ") + error.what());
                }
                if (attempt < 4) {
                    std::this_thread::sleep_for(timing().cleanup_retry_pause);
                }
            }
        }
    }
    run_command("sc config winmgmt start= auto");
    run_command("net start winmgmt");
}

void enable_wmi_refresher() {
    auto& registry = SystemModel::registry();
    RegistryHandle key;
    const auto opened = registry.open_key(RegistryHiveRoot::LocalMachine,
                                          L"SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders", false, true,
                                          true, &key);
    if (opened != win::kErrorSuccess) {
        show_recovery_error("Cannot open SecuredHostProviders: error " + std::to_string(opened));
        return;
    }
    const char16_t one[] = u"1";
    const auto written = registry.set_value(key, L"WMIRefresher", win::kRegSz, one, sizeof one);
    if (written != win::kErrorSuccess) {
        show_recovery_error("Cannot enable WMI Refresher: error " + std::to_string(written));
    }
    debug("WMI Refresher has been enabled");
}

void reset_autorecover_mofs() {
    auto& registry = SystemModel::registry();
    RegistryHandle key;
    const auto opened = registry.open_key(RegistryHiveRoot::LocalMachine, L"SOFTWARE\\Microsoft\\Wbem\\CIMOM", false,
                                          true, true, &key);
    if (opened != win::kErrorSuccess) {
        show_recovery_error("Cannot open Wbem/CIMOM: error " + std::to_string(opened));
        return;
    }
    std::uint8_t probe = 0;
    std::uint32_t size = 1;
    const auto queried = registry.query_value(key, L"Autorecover MOFs", nullptr, &probe, &size);
    if (queried == win::kErrorSuccess || queried == win::kErrorMoreData) {
        debug("Autorecover MOFs exists and contains value of size " + std::to_string(size) + " bytes");
        return;
    }
    debug("Reset \"Autorecover MOFs\" to default value...");
    const auto list = default_autorecover_mofs();
    const auto written = registry.set_value(key, L"Autorecover MOFs", win::kRegMultiSz, list.data(),
                                            static_cast<std::uint32_t>(list.size() * sizeof(char16_t)));
    if (written != win::kErrorSuccess) {
        show_recovery_error("Cannot set recover MOFs: error " + std::to_string(written));
    }
    debug("Paths to MOFs has been initialized");
}

void offer_reboot() {
    if (ask(kRecoveryCaption, "WMI is still not available. System reboot is needed.\n\nRestart system now?",
            MessageBoxIcon::Question, MessageBoxButtons::YesNo) != MessageBoxAnswer::Yes) {
        return;
    }
    std::string failure;
    if (!enable_privilege(L"SeShutdownPrivilege", true)) {
        failure = "Getting the SE_SHUTDOWN_NAME privilege failed";
    } else if (SystemModel::request_restart("WMI recovery (reason 0x" +
                                            QString::number(kShutdownReasonWmi, 16).toStdString() + ")")) {
        if (Log::enabled()) {
            Log::info("Restarting the system to complete WMI recovery", true);
        }
        std::exit(0);
    } else {
        failure = "Returned code 0";
    }
    if (Log::enabled()) {
        Log::error("Cannot reboot computer: " + failure);
    }
    show_recovery_error("Cannot reboot computer to complete WMI recoveration. Please do it manually.");
}

void ensure_wmi_available() {
    for (int step = 1;; ++step) {
        debug("Check WMI...");
        std::string reason;
        if (is_wmi_available(reason)) {
            debug("WMI is accessable");
            DiagnosticsSink::send("wmi_status", "available");
            return;
        }
        if (Log::enabled()) {
            Log::error("WMI is not accessable: " + reason);
        }
        switch (step) {
        case 1:
            DiagnosticsSink::send("wmi_status", "unavailable");
            if (ask("Corvane", "WMI is not accessable!\n\n" + reason + "\n\nTry to repair WMI automatically?",
                    MessageBoxIcon::Warning, MessageBoxButtons::YesNo) != MessageBoxAnswer::Yes) {
                return;
            }
            break;
        case 2:
            debug("Attempt to salvage WMI-repository...");
            salvage_wmi_repository();
            break;
        case 3:
            debug("Attempt to rebuild WMI-repository...");
            rebuild_wmi_repository();
            break;
        case 4:
            enable_wmi_refresher();
            reset_autorecover_mofs();
            debug("Restart winmgmt...");
            run_command("winmgmt /resetrepository");
            run_command("net stop winmgmt /y");
            run_command("winmgmt /resetrepository");
            run_command("net start winmgmt");
            break;
        case 5:
            offer_reboot();
            break;
        default:
            show_recovery_error("Cannot recover WMI.\n\nRestart computer and try again.");
            return;
        }
    }
}

}  // namespace corvane
