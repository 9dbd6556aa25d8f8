#pragma once
// Which servers of the initial data the network map keeps: the git-branch
// filter and the pick of one member per server group.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace libcorvane {

// Whether a server tagged with `git_branch` (comma-separated branch names)
// is kept. With mode 1: untagged servers and servers on a listed branch;
// another mode: servers on a listed branch only; no mode: untagged servers
// only, and a non-empty set throws std::logic_error "Git branch usage mode is
// undefined.".
bool keep_by_git_branch(std::string_view git_branch, const std::optional<std::uint32_t>& mode,
                        const std::set<std::string>& branches);

// Groups of server ids by group alias, in the order they were added; the
// member at `ticks` modulo the group size is the group's pick.
class ServerGroups {
public:
    void add(const std::string& alias, std::uint32_t id);
    bool is_pick(const std::string& alias, std::uint32_t id, std::uint64_t ticks) const;

private:
    std::unordered_map<std::string, std::vector<std::uint32_t>> groups_;
};

// The system time in 100-nanosecond ticks.
std::uint64_t system_time_ticks() noexcept;

}  // namespace libcorvane
