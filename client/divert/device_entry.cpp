#include "client/divert/device_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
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

std::optional<std::string> read(const std::filesystem::path& entry, std::string* error) {
    error->clear();
    // Non-blocking, so that a pipe in the entry's place cannot hold the
    // start-up; what the descriptor is decides, not what the name was.
    const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        if (code != ENOENT && code != ENOTDIR) *error = std::string("cannot be read: ") + std::strerror(code);
        return std::nullopt;
    }
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { ::close(*f); });
    const std::string too_large = "larger than the " + std::to_string(kMaxSize) + " bytes an entry may hold";
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(status.st_size) > kMaxSize) {
        *error = too_large + " (" + std::to_string(status.st_size) + " bytes)";
        return std::nullopt;
    }
    // At most one byte past the limit: a file that grew meanwhile is
    // refused as well.
    std::string text(kMaxSize + 1, '\0');
    std::size_t used = 0;
    while (used < text.size()) {
        const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = std::string("cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > kMaxSize) {
        *error = too_large;
        return std::nullopt;
    }
    text.resize(used);
    return text;
}

std::string quoted(const std::string& text) {
    constexpr std::size_t kQuoted = 64;
    if (text.size() <= kQuoted) return "\"" + text + "\"";
    return "\"" + text.substr(0, kQuoted) + "...\"";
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
