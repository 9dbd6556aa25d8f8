#include "compat/crashreport/crash_report_database.h"

#include <fstream>
#include <system_error>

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
