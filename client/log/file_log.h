#pragma once
// Log writer that appends time-stamped lines to a file. Every line is flushed
// at once, so the file is complete up to the last line even after a crash.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <mutex>

#include "client/log/log.h"

namespace corvane {

class FileLog final : public Log::Writer {
public:
    // Wall-clock time in 100-nanosecond units.
    using Clock = std::function<std::int64_t()>;

    // mode 0 empties the file, any other value appends. A symbolic link at
    // the path is refused, not followed; a new file is private to the user.
    // Throws std::runtime_error "Cannot open <path> in write mode".
    FileLog(const std::filesystem::path& path, int mode, Clock clock = {});
    ~FileLog() override;
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    void write(int level, const std::string& message) override;
    void flush() override;

    // "HH:MM:SS.mmm" for an elapsed time in 100-nanosecond units; hours grow
    // past two digits as needed.
    static std::string stamp(std::int64_t elapsed);

private:
    Clock clock_;
    std::int64_t start_;
    std::FILE* stream_ = nullptr;
    std::mutex mutex_;
};

}  // namespace corvane
