#include "libcorvane/routing/server_selection.h"

#include <chrono>
#include <stdexcept>

namespace libcorvane {
namespace {

std::string_view trim(std::string_view text) noexcept {
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

bool on_listed_branch(std::string_view git_branch, const std::set<std::string>& branches) {
    while (true) {
        const std::size_t comma = git_branch.find(',');
        const std::string_view piece = trim(git_branch.substr(0, comma));
        if (branches.find(std::string(piece)) != branches.end()) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        git_branch.remove_prefix(comma + 1);
    }
}

}  // namespace

bool keep_by_git_branch(std::string_view git_branch, const std::optional<std::uint32_t>& mode,
                        const std::set<std::string>& branches) {
    if (!mode) {
        if (!branches.empty()) {
            throw std::logic_error("Git branch usage mode is undefined.");
        }
        return trim(git_branch).empty();
    }
    if (*mode == 1 && trim(git_branch).empty()) {
        return true;
    }
    return on_listed_branch(git_branch, branches);
}

void ServerGroups::add(const std::string& alias, std::uint32_t id) {
    groups_[alias].push_back(id);
}

bool ServerGroups::is_pick(const std::string& alias, std::uint32_t id, std::uint64_t ticks) const {
    const auto it = groups_.find(alias);
    if (it == groups_.end() || it->second.empty()) {
        return false;
    }
    return it->second[ticks % it->second.size()] == id;
}

std::uint64_t system_time_ticks() noexcept {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count() / 100);
}

}  // namespace libcorvane
