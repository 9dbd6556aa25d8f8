#include "client/platform/model/fsutil_model.h"

#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"

#include <QString>

namespace corvane {

namespace {

constexpr wchar_t kFileSystemKey[] = L"SYSTEM\\CurrentControlSet\\Control\\FileSystem";
constexpr wchar_t kLastAccessValue[] = L"NtfsDisableLastAccessUpdate";

std::string lower(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

ToolResult usage() {
    return {1, "---- BEHAVIOR Commands Supported ----\n\n"
               "query         Query the file system behavior parameters\n"
               "set           Change the file system behavior parameters\n"};
}

std::string value_line(std::uint32_t value) {
    return "DisableLastAccess = " + std::to_string(value) + "\n";
}

}  // namespace

ToolResult fsutil(const std::vector<std::string>& args) {
    if (args.size() < 3 || lower(args[0]) != "behavior" || lower(args[2]) != "disablelastaccess") {
        return usage();
    }
    const auto verb = lower(args[1]);
    if (verb == "query" && args.size() == 3) {
        RegistryKey key;
        std::uint32_t value = 0;
        if (key.open(kRegistryLocalMachine, kFileSystemKey, false, kRegistryView64)) {
            key.read_dword(kLastAccessValue, value);
        }
        return {0, value_line(value)};
    }
    if (verb == "set" && args.size() == 4) {
        const auto& text = args[3];
        if (text.size() != 1 || text[0] < '0' || text[0] > '3') {
            return {1, "Error:  The parameter is incorrect.\n"};
        }
        const auto value = static_cast<std::uint32_t>(text[0] - '0');
        RegistryKey key;
        if (!key.create(kRegistryLocalMachine, kFileSystemKey) || !key.write_dword(kLastAccessValue, value)) {
            return {5, "Error:  Access is denied.\n"};
        }
        SystemModel::journal().record("NTFS last-access behaviour set to " + text);
        return {0, value_line(value)};
    }
    return usage();
}

}  // namespace corvane
