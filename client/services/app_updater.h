#pragma once
// Asks the service once per run whether a newer client exists and, when one
// does, downloads its package into a private temporary folder, starts it
// with "/SILENT" and closes the client. The package is only taken when it
// is newer than this client, comes over verified https from the service's
// own domain (redirects included) and arrived complete; otherwise nothing
// runs. A check that fails or finds nothing lets the start go on.
//
// Threads: the endpoint ranking runs on a pool thread (it blocks); the rest
// on the updater's thread, the GUI thread.

#include <QNetworkRequest>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/app/app_services.h"

class QNetworkReply;
class QSslError;
class QTemporaryDir;

namespace corvane {

using AppUpdaterResponse = AppUpdate;

class AppUpdater : public AppUpdaterService {
    Q_OBJECT
public:
    // What the updater reaches outside itself; tests replace the parts.
    struct Environment {
        // Ranked endpoints, best first, as (host, port); blocks.
        std::function<std::vector<std::pair<std::string, std::uint16_t>>()> rank_endpoints;
        // Starts the package (argument vector, never a shell); false on failure.
        std::function<bool(const QString& file, const QString& parameters)> launch;
        // Closes the client once the installer runs.
        std::function<void()> quit;
        // The service's own domain: the package comes from it or a subdomain.
        QString service_domain;
        // The version this client is (application version by default).
        QString current_version;
        // Where the private package folder is made.
        QString temp_root;
        std::chrono::milliseconds quit_delay{500};
    };

    // The program's environment: the core library's ranking (or only the
    // address of the "ws" option when given), the platform's program start,
    // CorvaneApp::requestQuit(true), the configured domain.
    static Environment default_environment();

    explicit AppUpdater(QObject* parent, Environment environment = default_environment());

    // The answer is a version and an address: anything longer is not one.
    static constexpr qint64 kReplyLimit = 64 * 1024;
    ~AppUpdater() override;

    void check() override { check_for_updates(); }
    void check_for_updates();

    // The package path of the running update; empty before one starts.
    QString package_path() const { return package_path_; }

signals:
    void package_download_progress(qint64 bytes_received, qint64 bytes_total);
    void package_download_finished(bool succeeded);

private:
    void on_endpoints_ranked(const std::vector<std::pair<std::string, std::uint16_t>>& endpoints);
    void on_ssl_errors(QNetworkReply* reply, const QList<QSslError>& errors);
    void on_reply(QNetworkReply* reply);
    // Why an offered update must not be taken; empty when it may.
    QString refusal(const AppUpdate& update) const;
    bool in_service_domain(const QUrl& url) const;
    void start_update(const std::optional<AppUpdate>& update);
    void start_installer();
    void fail_update(const QString& reason);

    Environment env_;
    std::unique_ptr<QTemporaryDir> package_dir_;
    QString package_path_;
};

}  // namespace corvane
