/*
 * Two tool functions match a command line without regard to case, write accepted commands to the
 * journal and report success with code 0. They can be run by name only after
 * register_network_model_tools() has entered them in the command runner.
 */
#include "client/network/network_model_tools.h"

#include <QString>

#include <mutex>
#include <string>
#include <vector>

#include "client/platform/model/firewall_model.h"
#include "client/platform/model/model_command_runner.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"

namespace corvane {
namespace {

std::string lower(const std::string& text) { return QString::fromStdString(text).toLower().toStdString(); }

// Keeps the caller's spelling: "/FlushDNS" is matched in lower case but recorded as "ipconfig
// /FlushDNS".
std::string joined(const std::string& program, const std::vector<std::string>& arguments) {
    std::string text = program;
    for (const auto& a : arguments) {
        text += ' ' + a;
    }
    return text;
}

ToolResult ipconfig(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1) {
        const auto option = lower(arguments[0]);
        if (option == "/release" || option == "/renew" || option == "/flushdns") {
            SystemModel::journal().record(joined("ipconfig", arguments));
            return {0, {}};
        }
    }
    return {1, "The command line is not supported by the model.\n"};
}

// In the three-word form the middle word is not examined, so "int ip reset" and "interface ipv6
// reset" both match. "int reset" has two words and goes on to the firewall model.
bool is_reset(const std::vector<std::string>& a) {
    if (a.size() == 2) {
        return lower(a[0]) == "winsock" && lower(a[1]) == "reset";
    }
    return a.size() == 3 && (lower(a[0]) == "int" || lower(a[0]) == "interface") && lower(a[2]) == "reset";
}

ToolResult netsh(const std::vector<std::string>& arguments) {
    if (is_reset(arguments)) {
        SystemModel::journal().record(joined("netsh", arguments));
        return {0, {}};
    }
    return SystemModel::firewall().netsh(arguments);
}

}  // namespace

void register_network_model_tools() {
    static std::once_flag once;
    // Makes repeated or simultaneous calls register the tools a single time.
    std::call_once(once, [] {
        ModelCommandRunner::register_tool("ipconfig", ipconfig);
        ModelCommandRunner::register_tool("netsh", netsh);
    });
}

}  // namespace corvane
