#include "compat/crashreport/crash_report_database.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace corvane_crash {

CrashReportDatabase::CrashReportDatabase(std::filesystem::path folder)
    : folder_(std::move(folder)), settings_(folder_ / "settings") {}

std::unique_ptr<CrashReportDatabase> CrashReportDatabase::initialize(const std::filesystem::path& folder) {
    // Reports carry the user's annotations (the e-mail among them): the
    // folders are the user's alone, an older, wider folder included.
    std::error_code error;
    for (const char* sub : {"pending", "completed"}) {
        std::filesystem::create_directories(folder / sub, error);
        if (error) {
            return nullptr;
        }
        std::filesystem::permissions(folder / sub, std::filesystem::perms::owner_all, error);
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return std::unique_ptr<CrashReportDatabase>(new CrashReportDatabase(folder));
}

std::size_t CrashReportDatabase::prune_pending(std::size_t keep) {
    struct Report {
        std::filesystem::file_time_type time;
        std::filesystem::path path;
    };
    std::vector<Report> reports;
    std::error_code error;
    for (std::filesystem::directory_iterator it(pending(), error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != ".crash" || !it->is_regular_file(error)) {
            continue;
        }
        const auto time = it->last_write_time(error);
        if (!error) {
            reports.push_back({time, it->path()});
        }
        error.clear();
    }
    if (reports.size() <= keep) {
        return 0;
    }
    // Newest first; the name decides between equal times.
    std::sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    std::size_t removed = 0;
    for (std::size_t i = keep; i < reports.size(); ++i) {
        if (std::filesystem::remove(reports[i].path, error)) {
            ++removed;
        }
    }
    return removed;
}

bool CrashReportDatabase::Settings::uploads_enabled() const {
    std::ifstream in(file_);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "uploads_enabled=1") return true;
    }
    return false;
}

bool CrashReportDatabase::Settings::set_uploads_enabled(bool enabled) {
    const auto temporary = file_.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "uploads_enabled=" << (enabled ? 1 : 0) << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::permissions(temporary,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    std::filesystem::rename(temporary, file_, error);
    return !error;
}

}  // namespace corvane_crash
