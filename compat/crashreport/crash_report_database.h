#pragma once
// The crash-report database: a folder holding reports waiting to be sent
// ("pending"), reports sent ("completed") and a small settings file. Shared
// by the client (which prepares it and switches uploads on) and the handler
// (which writes and uploads the reports).

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace corvane_crash {

class CrashReportDatabase {
public:
    class Settings {
    public:
        explicit Settings(std::filesystem::path file) : file_(std::move(file)) {}
        bool uploads_enabled() const;
        bool set_uploads_enabled(bool enabled);

    private:
        std::filesystem::path file_;
    };

    // Creates the folder and its subfolders when missing; null when that fails.
    static std::unique_ptr<CrashReportDatabase> initialize(const std::filesystem::path& folder);

    // Deletes the oldest reports waiting in "pending" (by modification
    // time) until at most `keep` are left, so that reports that can never
    // be sent do not pile up; returns how many went.
    std::size_t prune_pending(std::size_t keep);

    Settings* settings() { return &settings_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pending() const { return folder_ / "pending"; }
    std::filesystem::path completed() const { return folder_ / "completed"; }

private:
    explicit CrashReportDatabase(std::filesystem::path folder);

    std::filesystem::path folder_;
    Settings settings_;
};

}  // namespace corvane_crash
