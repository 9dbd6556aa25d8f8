#pragma once
// The check behind the "verify-proxy-rule" command-line option: parses a
// rules file and reports what an app would trip over.

#include <string>

namespace corvane {

// "Success", "Exception opening/reading file", or "Error:" CR LF followed by
// one CR LF-terminated line per finding (a syntax error gives its text).
std::string verify_proxy_rules_file(const std::string& path);

}  // namespace corvane
