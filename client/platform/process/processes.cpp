#include "client/platform/process/processes.h"

#include "client/log/log.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/system_api.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/process_list.h"

#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

#include <optional>
#include <vector>

namespace corvane {

namespace {

constexpr std::uint32_t kProcessListStart = 1u << 20;
constexpr std::size_t kImagePathChars = 2048;

// The system process list; nullopt when this source is unavailable or fails,
// an empty text when the list has the process without a name.
std::optional<std::wstring> name_from_process_list(std::uint32_t pid, bool* listed) {
    *listed = false;
    const SystemApi api;
    if (api.NtQuerySystemInformation == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer(kProcessListStart);
    std::uint32_t needed = 0;
    NtStatus status = api.NtQuerySystemInformation(kSystemProcessInformation, buffer.data(),
                                                   static_cast<std::uint32_t>(buffer.size()), &needed);
    while (status == win::kStatusInfoLengthMismatch) {
        if (needed <= buffer.size()) {
            return std::nullopt;
        }
        buffer.assign(std::size_t{needed} + kProcessListStart, 0);
        status = api.NtQuerySystemInformation(kSystemProcessInformation, buffer.data(),
                                              static_cast<std::uint32_t>(buffer.size()), &needed);
    }
    if (status != win::kStatusSuccess) {
        if (Log::enabled()) {
            Log::error("[Process] Cannot do fast identification, error " + std::to_string(status));
        }
        return std::nullopt;
    }
    *listed = true;
    std::size_t offset = 0;
    while (true) {
        const auto* record = reinterpret_cast<const SystemProcessInformation*>(buffer.data() + offset);
        if (record->unique_process_id == pid) {
            if (record->image_name == nullptr) {
                return std::wstring();
            }
            return from_utf16(std::u16string_view(record->image_name, record->image_name_length / sizeof(char16_t)));
        }
        if (record->next_entry_offset == 0) {
            return std::nullopt;
        }
        offset += record->next_entry_offset;
    }
}

void log_image_buffer_growth(std::uint32_t pid, std::size_t bytes) {
    if (Log::enabled()) {
        Log::debug(boost::format("[Process] Buffer for saving full name of process %1% will be extended up to %2% bytes...") %
                   pid % bytes);
    }
}

}  // namespace

std::uint32_t current_process_id() {
    return static_cast<std::uint32_t>(::getpid());
}

std::uint32_t foreground_process_id() {
    return SystemModel::foreground_process_id();
}

bool shell_execute(const QString& file, const QString& parameters, bool elevated) {
    if (elevated && ::geteuid() != 0) {
        set_last_error(win::kErrorCancelled);
        return false;
    }
    const QFileInfo info(file);
    if (!info.isFile() || !info.isExecutable()) {
        set_last_error(info.exists() ? win::kErrorNoAssociation : win::kErrorFileNotFound);
        return false;
    }
    const auto arguments = parameters.isEmpty() ? QStringList() : QProcess::splitCommand(parameters);
    return QProcess::startDetached(info.absoluteFilePath(), arguments);
}

std::wstring get_process_name(std::uint32_t pid) {
    bool listed = false;
    if (auto name = name_from_process_list(pid, &listed)) {
        return *name;
    }
    if (!listed) {
        const auto snapshot = take_process_snapshot();
        if (!snapshot) {
            if (Log::enabled()) {
                Log::error("Call ::CreateToolhelp32Snapshot failed, GLE=" + std::to_string(last_error()));
            }
            return {};
        }
        for (const auto& entry : *snapshot) {
            if (entry.pid == pid) {
                return entry.exe_file;
            }
        }
    }
    const auto path = pid == 0 ? std::nullopt : read_process_image_path(pid, kImagePathChars, &log_image_buffer_growth);
    if (!path) {
        return {};
    }
    const auto slash = path->rfind(L'/');
    return slash == std::wstring::npos || slash == 0 ? *path : path->substr(slash + 1);
}

}  // namespace corvane
