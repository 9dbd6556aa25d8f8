#include "client/divert/device_entry.h"

#include <fstream>
#include <sstream>

#include "client/platform/model/system_model.h"

namespace corvane::device_entry {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string Setting::where() const {
    return "line " + std::to_string(line) + ": ";
}

std::filesystem::path path(const std::string& driver) {
    return SystemModel::root() / "devices" / driver;
}

std::optional<std::string> read(const std::filesystem::path& entry) {
    std::ifstream file(entry);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool parse(const std::string& text, std::vector<Setting>* settings, std::string* error) {
    settings->clear();
    error->clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        Setting setting;
        setting.line = number;
        const auto equals = content.find('=');
        if (equals == std::string::npos) {
            *error = setting.where() + "expected \"key = value\"";
            settings->clear();
            return false;
        }
        setting.key = trimmed(content.substr(0, equals));
        setting.value = trimmed(content.substr(equals + 1));
        settings->push_back(std::move(setting));
    }
    return true;
}

}  // namespace corvane::device_entry
