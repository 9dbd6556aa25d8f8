#include "client/apps/proxy_rules_file.h"

#include "client/apps/proxy_rules.h"
#include "client/apps/rules_text.h"
#include "client/core/datacenter_catalog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <optional>

namespace corvane {

namespace {

struct FileText {
    std::optional<std::string> text;  // each CR LF read as LF
    std::string error;                // when there is no text: the line to report, or empty
};

// The file as text, if it is a regular file of at most `limit` bytes. What
// kind of file it is and its size are checked before a byte is read (a FIFO
// is not even waited for), and no more than `limit` bytes are ever read.
FileText read_text_file(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return {};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return {};  // as a failed read, which it always was
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {std::nullopt, "The rules file is not a regular file"};
    }
    const auto too_large = [&] {
        return FileText{std::nullopt, "The rules file is larger than " + std::to_string(limit) + " bytes"};
    };
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return too_large();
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
            failed = true;
            break;
        }
        if (got == 0) {
            break;
        }
        if (static_cast<std::size_t>(got) > limit - bytes.size()) {
            ::close(fd);  // it grew while being read
            return too_large();
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (failed) {
        return {};
    }

    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text.push_back(bytes[i]);
    }
    return {std::move(text), {}};
}

}  // namespace

std::string verify_proxy_rules_file(const std::string& path, std::size_t limit) {
    const FileText file = read_text_file(path, limit);
    if (!file.error.empty()) {
        return "Error:\r\n" + file.error + "\r\n";
    }
    if (!file.text) {
        return "Exception opening/reading file";
    }
    const std::string* const text = &*file.text;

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
