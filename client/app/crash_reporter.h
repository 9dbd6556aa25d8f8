#pragma once
// Start of the crash reporter: the handler program beside the client, with
// the report database in "<data dir>/crashpad", the upload address and the
// annotations every report carries.

#include <QDir>
#include <QString>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

namespace corvane {

class DiskStorage;

struct CrashReporterSettings {
    QString handler;          // absolute path of the handler program
    std::string upload_url;   // where reports are sent
    std::chrono::milliseconds start_timeout{2500};
};

// The handler beside the running program and the build's upload address.
CrashReporterSettings default_crash_reporter_settings();

// Reports waiting to be sent that a start keeps; older ones are deleted.
inline constexpr std::size_t kKeptPendingReports = 20;

// True when the handler started and said it is ready in time. Never throws
// for a missing handler or database. Deletes all but the newest
// kKeptPendingReports waiting reports first.
bool setup_crash_handler(const QDir& data_dir, DiskStorage* storage);
bool setup_crash_handler(const QDir& data_dir, DiskStorage* storage, const CrashReporterSettings& settings);

// The annotations of every report: five, and the account's e-mail address
// as a sixth when a store is given and holds one.
std::map<std::string, std::string> crash_annotations(DiskStorage* storage);

}  // namespace corvane
