#pragma once
// The WMI self-test run once at every start, with an escalating repair when
// WMI does not answer: ask, salvage, rebuild, reset, offer a restart, give
// up. Start-up always goes on, unless the user accepts the restart, which
// ends the process. The repair's commands go through the command runner and
// its questions through the prompt; on Linux both reach the system model.

#include <chrono>
#include <filesystem>
#include <string>

namespace corvane {

void ensure_wmi_available();
// True when WMI answers; otherwise reason holds the error that stopped the
// test, or stays empty when the query ran without the expected row.
bool is_wmi_available(std::string& reason);

void salvage_wmi_repository();
void rebuild_wmi_repository();
void enable_wmi_refresher();
void reset_autorecover_mofs();
void offer_reboot();

// Runs a command line (program, then blank-separated arguments) and waits
// for it, at most the recovery time-out; the outcome is not reported.
void run_command(const std::string& line);
void show_recovery_error(const std::string& text);

// The drive letter of the system folder; 0 on failure.
char get_system_drive_letter();

enum class KnownFolder { Windows };
// Empty (with an error line) when the folder is unknown.
std::filesystem::path get_known_folder_path(KnownFolder folder);

// How long a repair command may run before it is abandoned, and the pause
// between attempts to remove the repository. Tests shorten them.
struct WmiRecoveryTiming {
    std::chrono::milliseconds command_timeout{std::chrono::minutes(10)};
    std::chrono::milliseconds cleanup_retry_pause{std::chrono::seconds(2)};
};
void set_wmi_recovery_timing(const WmiRecoveryTiming& timing);

}  // namespace corvane
