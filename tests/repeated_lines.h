#pragma once
// What a log says of a cause whose line is written once and then counted:
// a line written with the cause stands for one occurrence, and for N more
// with " (N more since the last one logged)"; a count written alone
// (": N more since the last one logged") stands for N.

#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace corvane_tests {

struct RepeatedLines {
    std::size_t lines = 0;
    std::uint64_t occurrences = 0;
};

// Of the lines of `log` that `kind` finds.
inline RepeatedLines repeated_lines(const std::vector<std::string>& log, const std::regex& kind) {
    static const std::regex count(R"((\(|: )([0-9]+) more since the last one logged\)?$)");
    RepeatedLines out;
    std::smatch match;
    for (const auto& line : log) {
        if (!std::regex_search(line, kind)) {
            continue;
        }
        ++out.lines;
        const bool counted = std::regex_search(line, match, count);
        const bool alone = counted && match[1] == ": ";
        out.occurrences += (counted ? std::stoull(match[2]) : 0) + (alone ? 0 : 1);
    }
    return out;
}

}  // namespace corvane_tests
