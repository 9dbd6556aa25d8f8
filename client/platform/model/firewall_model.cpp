#include "client/platform/model/firewall_model.h"

#include "client/log/log.h"
#include "client/platform/model/model_journal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>

#include <map>
#include <optional>

namespace corvane {

namespace {

std::string lower(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

// "key=value" words; keys are matched without regard to case.
std::optional<std::map<std::string, std::string>> parse_options(const std::vector<std::string>& words) {
    std::map<std::string, std::string> options;
    for (const auto& word : words) {
        const auto eq = word.find('=');
        if (eq == std::string::npos || eq == 0) {
            return std::nullopt;
        }
        options[lower(word.substr(0, eq))] = word.substr(eq + 1);
    }
    return options;
}

const ToolResult kUsage{1, "The syntax supplied for this command is not valid. Check help for the correct syntax.\n"};

}  // namespace

FirewallModel::FirewallModel(std::filesystem::path file, ModelJournal& journal)
    : file_(std::move(file)), journal_(journal) {
    load();
}

std::vector<FirewallRule> FirewallModel::rules() const {
    std::lock_guard lock(mutex_);
    return rules_;
}

ToolResult FirewallModel::netsh(const std::vector<std::string>& args) {
    if (args.size() >= 4 && lower(args[0]) == "advfirewall" && lower(args[1]) == "firewall" &&
        lower(args[3]) == "rule") {
        const std::vector<std::string> options(args.begin() + 4, args.end());
        const auto verb = lower(args[2]);
        if (verb == "add") {
            return add_rule(options);
        }
        if (verb == "delete" || verb == "del") {
            return delete_rule(options);
        }
    }
    std::string line;
    for (const auto& arg : args) {
        line += (line.empty() ? "" : " ") + arg;
    }
    return {1, "The following command was not found: " + line + ".\n"};
}

ToolResult FirewallModel::add_rule(const std::vector<std::string>& words) {
    const auto options = parse_options(words);
    if (!options || !options->count("name") || !options->count("dir") || !options->count("action")) {
        return kUsage;
    }
    FirewallRule rule;
    rule.name = options->at("name");
    rule.direction = lower(options->at("dir"));
    rule.action = lower(options->at("action"));
    if (options->count("program")) {
        rule.program = options->at("program");
    }
    const auto enable = options->count("enable") ? lower(options->at("enable")) : "yes";
    if (rule.name.empty() || (rule.direction != "in" && rule.direction != "out") ||
        (rule.action != "allow" && rule.action != "block" && rule.action != "bypass") ||
        (enable != "yes" && enable != "no")) {
        return kUsage;
    }
    rule.enabled = enable == "yes";
    {
        std::lock_guard lock(mutex_);
        rules_.push_back(rule);
        save();
    }
    journal_.record("Firewall rule added: " + rule.name + " dir=" + rule.direction + " program=" + rule.program);
    return {0, "Ok.\n\n"};
}

ToolResult FirewallModel::delete_rule(const std::vector<std::string>& words) {
    const auto options = parse_options(words);
    if (!options || options->size() != 1 || !options->count("name")) {
        return kUsage;
    }
    const auto& name = options->at("name");
    std::size_t removed = 0;
    {
        std::lock_guard lock(mutex_);
        // Rule names are matched without regard to case, as netsh does.
        removed = std::erase_if(rules_, [&](const FirewallRule& rule) { return lower(rule.name) == lower(name); });
        if (removed > 0) {
            save();
        }
    }
    if (removed == 0) {
        return {1, "\nNo rules match the specified criteria.\n\n"};
    }
    journal_.record("Firewall rules deleted: " + name + " (" + std::to_string(removed) + ")");
    return {0, "\nDeleted " + std::to_string(removed) + " rule(s).\nOk.\n\n"};
}

void FirewallModel::load() {
    QFile file(QString::fromStdString(file_.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const auto document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray()) {
        if (Log::enabled()) {
            Log::error("[Firewall] Cannot read " + file_.string() + "; keeping it and starting without rules");
        }
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".corrupt", ec);
        return;
    }
    for (const auto& item : document.array()) {
        const auto object = item.toObject();
        rules_.push_back(FirewallRule{object.value("name").toString().toStdString(),
                                      object.value("program").toString().toStdString(),
                                      object.value("dir").toString().toStdString(),
                                      object.value("action").toString().toStdString(),
                                      object.value("enabled").toBool(true)});
    }
}

void FirewallModel::save() const {
    QJsonArray array;
    for (const auto& rule : rules_) {
        QJsonObject object;
        object["name"] = QString::fromStdString(rule.name);
        object["program"] = QString::fromStdString(rule.program);
        object["dir"] = QString::fromStdString(rule.direction);
        object["action"] = QString::fromStdString(rule.action);
        object["enabled"] = rule.enabled;
        array.append(object);
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    QSaveFile file(QString::fromStdString(file_.string()));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(array).toJson()) < 0 || !file.commit()) {
        if (Log::enabled()) {
            Log::error("[Firewall] Cannot save " + file_.string() + ": " + file.errorString().toStdString());
        }
    }
}

}  // namespace corvane
