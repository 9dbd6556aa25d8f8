#pragma once
// The model's Windows firewall: the rules that netsh's "advfirewall firewall"
// commands add and delete, persisted as JSON in the model's folder. Nothing
// reaches the host's packet filter. Thread-safe.

#include "client/platform/model/model_command_runner.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

class ModelJournal;

struct FirewallRule {
    std::string name;
    std::string program;
    std::string direction;  // "in" or "out"
    std::string action;     // "allow", "block" or "bypass"
    bool enabled = true;
    bool operator==(const FirewallRule&) const = default;
};

class FirewallModel {
public:
    FirewallModel(std::filesystem::path file, ModelJournal& journal);

    std::vector<FirewallRule> rules() const;

    // netsh; of its commands the model knows "advfirewall firewall add rule"
    // and "advfirewall firewall delete rule".
    ToolResult netsh(const std::vector<std::string>& arguments);

private:
    ToolResult add_rule(const std::vector<std::string>& options);
    ToolResult delete_rule(const std::vector<std::string>& options);
    void load();
    void save() const;

    std::filesystem::path file_;
    ModelJournal& journal_;
    mutable std::mutex mutex_;
    std::vector<FirewallRule> rules_;
};

}  // namespace corvane
