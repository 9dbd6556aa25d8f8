#include "client/app/crash_reporter.h"

#include <QCoreApplication>

#include <memory>

#include <boost/format.hpp>

#include "client/app/app_literals.h"
#include "client/app/corvane_app.h"
#include "client/core/build_info.h"
#include "client/core/disk_storage.h"
#include "client/core/library_version.h"
#include "client/core/static_defaults.h"
#include "client/log/log.h"
#include "compat/crashreport/crash_report_client.h"
#include "compat/crashreport/crash_report_database.h"

namespace corvane {

namespace {

// Replaced by each start; the client's destructor at exit tells the handler
// that the process ended normally.
std::unique_ptr<corvane_crash::CrashReportClient> g_client;
std::unique_ptr<corvane_crash::CrashReportDatabase> g_database;

std::string core_version() {
    if (auto* app = CorvaneApp::instance()) {
        return app->libraryVersion();
    }
    return core_library_file_version();
}

}  // namespace

CrashReporterSettings default_crash_reporter_settings() {
    CrashReporterSettings settings;
    settings.handler = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(crash_handler_program);
    // The build's address, unless the environment names another (tests
    // point it at loopback).
    const QByteArray override_url = qgetenv("CORVANE_CRASH_UPLOAD_URL");
    settings.upload_url = override_url.isEmpty() ? std::string(masked::crash_upload_url()) : override_url.toStdString();
    return settings;
}

std::map<std::string, std::string> crash_annotations(DiskStorage* storage) {
    std::map<std::string, std::string> annotations = {
        {masked::crash_key_product(), masked::crash_product()},
        {masked::crash_key_product_name(), masked::crash_product_name()},
        {masked::crash_key_version(), client_version()},
        {masked::crash_key_core_version(), core_version()},
        {masked::crash_key_platform(), masked::crash_platform()},
    };
    if (storage != nullptr) {
        std::string email;
        try {
            email = storage->email.value().toString().toStdString();
        } catch (const std::exception&) {
            // an unreadable address is left out
        }
        if (!email.empty()) {
            annotations.emplace(masked::crash_key_email(), email);
        }
    }
    return annotations;
}

bool setup_crash_handler(const QDir& data_dir, DiskStorage* storage) {
    return setup_crash_handler(data_dir, storage, default_crash_reporter_settings());
}

bool setup_crash_handler(const QDir& data_dir, DiskStorage* storage, const CrashReporterSettings& settings) {
    const auto annotations = crash_annotations(storage);
    const std::vector<std::string> arguments = {"--no-rate-limit"};

    data_dir.mkpath(QStringLiteral("crashpad"));
    const std::filesystem::path folder =
        QDir::toNativeSeparators(data_dir.absoluteFilePath(QStringLiteral("crashpad"))).toStdString();

    g_client.reset();
    g_client = std::make_unique<corvane_crash::CrashReportClient>();
    g_database.reset();
    g_database = corvane_crash::CrashReportDatabase::initialize(folder);
    if (!g_database || g_database->settings() == nullptr) {
        return false;
    }
    if (const std::size_t removed = g_database->prune_pending(kKeptPendingReports); removed != 0 && Log::enabled()) {
        Log::info(boost::format("Removed %1% old crash reports that were never sent") % removed);
    }
    g_database->settings()->set_uploads_enabled(true);
    if (!g_client->start_handler(settings.handler.toStdString(), folder, folder, settings.upload_url, annotations,
                                 arguments, false, true, {})) {
        return false;
    }
    return g_client->wait_for_handler_start(settings.start_timeout);
}

}  // namespace corvane
