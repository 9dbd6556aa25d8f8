#include "client/apps/proxy_rules_file.h"

#include "client/apps/proxy_rules.h"
#include "client/apps/rules_text.h"
#include "client/core/datacenter_catalog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <optional>

namespace corvane {

namespace {

// The whole file as text, each CR LF read as LF; nothing on failure.
std::optional<std::string> read_text_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    bool failed = false;
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            failed = true;  // a directory ends up here too
            break;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (failed) {
        return std::nullopt;
    }

    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text.push_back(bytes[i]);
    }
    return text;
}

}  // namespace

std::string verify_proxy_rules_file(const std::string& path) {
    const auto text = read_text_file(path);
    if (!text) {
        return "Exception opening/reading file";
    }

    std::shared_ptr<ProxyRules> rules;
    try {
        rules = kv_list::parse(rules_text::from_utf8(*text), make_empty_datacenters());
    } catch (const std::exception& error) {
        return std::string("Error:\r\n") + error.what() + "\r\n";
    }

    std::string errors;
    std::unique_ptr<RouteNumbers> default_numbers;
    bool semi_auto_fs_met = false;
    for (const auto& rule : *rules) {
        if (rule->type == RuleType::Default && rule->numbers) {
            if (default_numbers) {
                errors += "Allow only one default rule\r\n";
            }
            default_numbers = std::move(rule->numbers);
            if (default_numbers->semi_auto_fs) {
                if (semi_auto_fs_met) {
                    errors += "Multiple definitions of value: semi automatic FS\r\n";
                }
                semi_auto_fs_met = true;
            }
        }
        if (rule->messages) {
            for (const auto& message : *rule->messages) {
                errors += "Rule was not parsed or parsed incompletely: " + message + "\r\n";
            }
            rule->messages.reset();
        }
    }
    return errors.empty() ? "Success" : "Error:\r\n" + errors;
}

}  // namespace corvane
