#pragma once
// The check behind the "verify-proxy-rule" command-line option: parses a
// rules file and reports what an app would trip over.

#include <cstddef>
#include <string>

namespace corvane {

// Far above any real rules file.
inline constexpr std::size_t kDefaultRulesFileLimit = std::size_t{16} << 20;

// "Success", "Exception opening/reading file", or "Error:" CR LF followed by
// one CR LF-terminated line per finding (a syntax error gives its text). A
// path that is not a regular file (a device, a FIFO, a socket) or a file
// above `limit` bytes is refused with one line saying so, before any reading.
std::string verify_proxy_rules_file(const std::string& path, std::size_t limit = kDefaultRulesFileLimit);

}  // namespace corvane
