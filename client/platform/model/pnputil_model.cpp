/*
 * Imitates pnputil's driver deletion on the model's INF folder. run journals the call, checks the
 * arguments, then lets the knob word decide whether to fail at once or which of the package's two
 * files to keep. The command runner calls installed before each start, so the knob can also make
 * the tool vanish between two calls.
 */
#include "client/platform/model/pnputil_model.h"

#include "client/platform/base/folder_handle.h"
#include "client/platform/base/last_error.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"

#include <fstream>
#include <optional>

namespace corvane {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitNotFound = 2;
constexpr int kExitInvalidParameter = 87;

// A missing or empty file leaves the word empty, which callers take as the normal behaviour. Text
// after the first word is ignored.
std::string knob() {
    std::ifstream in(SystemModel::root() / "pnputil.knob");
    std::string word;
    in >> word;
    return word;
}

std::string quoted_list(const std::vector<std::string>& arguments) {
    std::string text = "[";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        text += (i == 0 ? "\"" : ", \"") + arguments[i] + "\"";
    }
    return text + "]";
}

// Removes one file of the package; false (journalled) when it stays.
bool remove(const FolderHandle& folder, const std::string& name) {
    if (folder.remove_file(name)) {
        SystemModel::journal().record("Driver store file removed: " + name);
        return true;
    }
    SystemModel::journal().record("Driver store file not removed: " + name + " (error " +
                                  std::to_string(last_error()) + ")");
    return false;
}

ToolResult not_found(const std::string& package) {
    SystemModel::journal().record("Driver package not found: " + package);
    return {kExitNotFound, "Driver package " + package + " not found.\n"};
}

}  // namespace

ToolResult PnpUtilModel::run(const std::vector<std::string>& arguments) {
    SystemModel::journal().record("pnputil " + quoted_list(arguments));
    if (arguments.size() != 2 || !same_file_name(arguments[0], "/delete-driver")) {
        return {kExitInvalidParameter, "Invalid command.\n"};
    }
    const auto& package = arguments[1];
    const auto behaviour = knob();
    if (behaviour == "fail") {
        SystemModel::journal().record("Driver package not deleted (pnputil.knob: fail): " + package);
        return {kExitFailed, "Failed to delete driver package " + package + ".\n"};
    }
    // An unknown word fails before any file is touched, so a mistyped knob cannot pass for a
    // normal deletion.
    if (!behaviour.empty() && behaviour != "leave-inf" && behaviour != "leave-pnf") {
        SystemModel::journal().record("pnputil.knob not understood: " + behaviour);
        return {kExitFailed, "Failed to delete driver package " + package + ".\n"};
    }
    const FolderHandle folder(SystemModel::windows_folder() / "inf");
    const auto inf = folder.is_open() && name_fits_pattern(package, "*.inf") ? folder.resolve(package) : std::nullopt;
    if (!inf) {
        return not_found(package);
    }
    // The pattern check above requires the ".inf" ending, so cutting three characters leaves the
    // dot: "oem5.inf" becomes "oem5." and then "oem5.pnf".
    const auto pnf_name = inf->substr(0, inf->size() - 3) + "pnf";
    bool removed = true;
    if (behaviour != "leave-inf") {
        removed = remove(folder, *inf) && removed;
    }
    if (behaviour != "leave-pnf") {
        // A package without a PNF file is no failure; only a file that was found and could not be
        // removed is.
        if (const auto pnf = folder.resolve(pnf_name)) {
            // remove stands first in the && so that it runs even when the INF file stayed; the
            // other way round, an earlier failure would skip it.
            removed = remove(folder, *pnf) && removed;
        }
    }
    if (!removed) {
        return {kExitFailed, "Failed to delete driver package " + package + ".\n"};
    }
    return {kExitOk, "Driver package " + package + " deleted.\n"};
}

bool PnpUtilModel::installed() {
    return knob() != "absent";
}

void PnpUtilModel::register_tool() {
    ModelCommandRunner::register_tool("pnputil", &PnpUtilModel::run, &PnpUtilModel::installed);
}

}  // namespace corvane
