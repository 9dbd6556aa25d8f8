#include "client/app/file_log.h"

#include <cstdio>
#include <stdexcept>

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
    stream_.open(path, mode == 0 ? std::ios::out | std::ios::trunc : std::ios::out | std::ios::app);
    if (!stream_.is_open()) {
        throw std::runtime_error("Cannot open " + path.string() + " in write mode");
    }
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
    stream_ << line << " [" << Log::level_name(level) << "] " << message << '\n';
    stream_.flush();
}

void FileLog::flush() {
    std::lock_guard lock(mutex_);
    stream_.flush();
}
