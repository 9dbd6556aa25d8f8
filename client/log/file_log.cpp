#include "client/log/file_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace corvane {

namespace {

std::int64_t system_clock_100ns() {
    using namespace std::chrono;
    return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
               system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FileLog::FileLog(const std::filesystem::path& path, int mode, Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&system_clock_100ns)), start_(clock_()) {
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (mode == 0 ? O_TRUNC : O_APPEND);
    const int fd = ::open(path.c_str(), flags, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);  // a log an older client left wider

        stream_ = ::fdopen(fd, mode == 0 ? "w" : "a");
        if (stream_ == nullptr) {
            ::close(fd);
        }
    }
    if (stream_ == nullptr) {
        throw std::runtime_error("Cannot open " + path.string() + " in write mode");
    }
}

FileLog::~FileLog() {
    std::fclose(stream_);
}

std::string FileLog::stamp(std::int64_t elapsed) {
    const auto d = static_cast<unsigned long long>(elapsed < 0 ? 0 : elapsed);
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%02llu:%02u:%02u.%03u", d / 36'000'000'000ULL,
                  unsigned(d / 600'000'000ULL % 60), unsigned(d / 10'000'000ULL % 60),
                  unsigned(d / 10'000ULL % 1000));
    return buffer;
}

void FileLog::write(int level, const std::string& message) {
    const std::string line = stamp(clock_() - start_);
    std::lock_guard lock(mutex_);
    std::fprintf(stream_, "%s [%s] ", line.c_str(), Log::level_name(level));
    std::fwrite(message.data(), 1, message.size(), stream_);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

void FileLog::flush() {
    std::lock_guard lock(mutex_);
    std::fflush(stream_);
}

}  // namespace corvane
