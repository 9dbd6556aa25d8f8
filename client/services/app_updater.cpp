#include "client/services/app_updater.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <boost/format.hpp>

#include "client/app/blur_interface.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/core/reply_limit.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "client/platform/process/processes.h"
#include "client/services/file_downloader.h"
#include "client/services/service_literals.h"
#include "client/services/ws_network_access_manager.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/api/update_check.h"
#include "libcorvane/webservice/webservice_endpoints.h"

namespace corvane {

namespace {

void log_line(int level, const std::string& text) {
    if (Log::enabled()) {
        Log::write(level, text);
    }
}

// 100-nanosecond units since 1970, cut to their low 32 bits.
quint32 nocache_value() {
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    return static_cast<quint32>(static_cast<quint64>(ms) * 10000u);
}

}  // namespace

AppUpdater::Environment AppUpdater::default_environment() {
    Environment env;
    // The "ws" option names the web service for the update check as it does
    // for the core library (the check runs before the library starts).
    CorvaneApp* app = CorvaneApp::instance();
    const std::string ws_option = app != nullptr ? app->cli().ws : std::string();
    env.rank_endpoints = [ws_option] {
        std::vector<std::pair<std::string, std::uint16_t>> out;
        if (!ws_option.empty()) {
            out.push_back(ClientBase::split_webservice_option(ws_option));
            return out;
        }
        for (const auto& endpoint : libcorvane::ping_webservices_and_sort_by_ping__threadsafe()) {
            out.emplace_back(endpoint->host, endpoint->port);
        }
        return out;
    };
    env.launch = [](const QString& file, const QString& parameters) { return shell_execute(file, parameters, false); };
    env.quit = [] {
        if (CorvaneApp* app = CorvaneApp::instance()) {
            app->requestQuit(true);
            // An update comes before the core start, and a sign-out only
            // ends a started core: nothing else would end the loop.
            if (!app->coreStarted()) {
                QCoreApplication::quit();
            }
        }
    };
    env.service_domain = QString::fromUtf8(masked::service_domain());
    env.temp_root = QDir::tempPath();
    return env;
}

AppUpdater::AppUpdater(QObject* parent, Environment environment)
    : AppUpdaterService(parent), env_(std::move(environment)) {
    connect(
        this, &AppUpdater::package_download_progress, this,
        [](qint64 received, qint64 total) {
            emit BlurInterface::instance()->updateProgress(QStringLiteral("%1 / %2").arg(received).arg(total),
                                                           received == total);
        },
        Qt::DirectConnection);
    connect(
        this, &AppUpdater::package_download_finished, this,
        [](bool succeeded) {
            if (!succeeded) {
                emit BlurInterface::instance()->hideBlur();
            }
        },
        Qt::DirectConnection);
    connect(this, &AppUpdaterService::updates_checked, this, &AppUpdater::start_update, Qt::DirectConnection);
}

AppUpdater::~AppUpdater() = default;

void AppUpdater::check_for_updates() {
    QThreadPool::globalInstance()->start([self = QPointer<AppUpdater>(this), rank = env_.rank_endpoints] {
        auto endpoints = rank();
        if (self == nullptr) {
            return;
        }
        post_queued(self.data(), [self, endpoints = std::move(endpoints)] {
            if (self != nullptr) {
                self->on_endpoints_ranked(endpoints);
            }
        });
    });
}

void AppUpdater::on_endpoints_ranked(const std::vector<std::pair<std::string, std::uint16_t>>& endpoints) {
    log_line(Log::Info, "[AppUpdater] Checking for updates..");
    std::vector<QString> urls;
    for (const auto& [host, port] : endpoints) {
        urls.push_back(QStringLiteral("https://%1:%2").arg(QString::fromStdString(host)).arg(port));
    }
    if (Log::enabled()) {
        Log::info(boost::format("[AppUpdater] Pinged %1% WS endpoints") % urls.size());
    }
    if (urls.empty()) {
        log_line(Log::Error, "[AppUpdater] No default endpoints");
        emit updates_checked(std::nullopt);
        return;
    }
    auto* manager = new WsNetworkAccessManager("[AppUpdater]", this);
    connect(manager, &WsNetworkAccessManager::finished, this, [this, manager](QNetworkReply* reply) {
        on_reply(reply);
        reply->deleteLater();
        manager->deleteLater();
    });
    connect(manager, &WsNetworkAccessManager::replyCreated, this, [this](QNetworkReply* reply) {
        connect(reply, &QNetworkReply::sslErrors, this,
                [this, reply](const QList<QSslError>& errors) { on_ssl_errors(reply, errors); });
    });
    manager->endpoints = urls;
    manager->no_retry = true;
    manager->reply_limit = kReplyLimit;

    QNetworkRequest request;
    request.setRawHeader(QByteArray(masked::update_header_name()), QByteArray(masked::update_header_value()));
    const QString version =
        env_.current_version.isEmpty() ? QCoreApplication::applicationVersion() : env_.current_version;
    const QString path = QStringLiteral("/check_update?os=windows&version=%1&nocache=%2").arg(version).arg(nocache_value());
    manager->get(request, path);
}

void AppUpdater::on_ssl_errors(QNetworkReply* reply, const QList<QSslError>& errors) {
    for (const QSslError& error : errors) {
        if (error.error() != QSslError::HostNameMismatch) {
            return;
        }
        const QString subject = reply->sslConfiguration().peerCertificate().subjectDisplayName();
        if (subject.isEmpty() || subject != env_.service_domain) {
            return;
        }
    }
    log_line(Log::Warning, "[AppUpdater] Ignoring SSL error probably caused by invalid wildcard handling.");
    reply->ignoreSslErrors();
}

void AppUpdater::on_reply(QNetworkReply* reply) {
    const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    log_line(Log::Debug, "[AppUpdater] SSL cert subject/issuer Name: " + peer.subjectDisplayName().toStdString() +
                             "/" + peer.issuerDisplayName().toStdString());
    const ReplyBody body = read_reply_body(reply, kReplyLimit);
    if (!body.ok()) {
        log_line(Log::Error, "[AppUpdater] Cannot check updates: " + body.error.toStdString());
        emit updates_checked(std::nullopt);
        return;
    }
    const QByteArray& data = body.body;
    std::pair<std::string, std::string> parsed;
    const int code = corvane_parse_update_response(
        data.constData(), static_cast<std::size_t>(data.size()),
        [](const char* version, const char* url, void* user) {
            auto* out = static_cast<std::pair<std::string, std::string>*>(user);
            if (version != nullptr) out->first = version;
            if (url != nullptr) out->second = url;
        },
        &parsed);
    if (code != 0) {
        log_line(Log::Error,
                 std::string("[AppUpdater] Cannot deserialize update response: ") + corvane_error_to_string(code));
        emit updates_checked(std::nullopt);
        return;
    }
    if (parsed.second.empty()) {
        log_line(Log::Debug, "[AppUpdater] No update available");
        emit updates_checked(std::nullopt);
        return;
    }
    AppUpdate update{QString::fromStdString(parsed.first), QString::fromStdString(parsed.second)};
    if (const QString why = refusal(update); !why.isEmpty()) {
        // Nothing is fetched: the client starts as it is.
        log_line(Log::Error, "[AppUpdater] Update refused: " + why.toStdString());
        emit updates_checked(std::nullopt);
        return;
    }
    log_line(Log::Debug, "[AppUpdater] New version is available: " + parsed.first);
    emit updates_checked(update);
}

bool AppUpdater::in_service_domain(const QUrl& url) const {
    if (url.scheme() != QLatin1String("https") || env_.service_domain.isEmpty()) {
        return false;
    }
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    const QString domain = env_.service_domain.toLower();
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

QString AppUpdater::refusal(const AppUpdate& update) const {
    const QUrl url(update.url, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        return QStringLiteral("the package address is not https: %1").arg(update.url);
    }
    if (!in_service_domain(url)) {
        return QStringLiteral("the package is not on the service's domain: %1").arg(url.host());
    }
    const QString current =
        env_.current_version.isEmpty() ? QCoreApplication::applicationVersion() : env_.current_version;
    const QVersionNumber offered = QVersionNumber::fromString(update.version);
    if (offered.isNull()) {
        return QStringLiteral("no version offered");
    }
    if (QVersionNumber::compare(offered, QVersionNumber::fromString(current)) <= 0) {
        return QStringLiteral("version %1 is not newer than %2").arg(update.version, current);
    }
    return {};
}

void AppUpdater::start_update(const std::optional<AppUpdate>& update) {
    if (!update) {
        return;
    }
    emit BlurInterface::instance()->displayBlur(tr("Updating to ") + update->version, QString());

    // The last segment of the path as sent, decoded only afterwards, so an
    // encoded "/" or ".." cannot pass as a plain file name.
    const QString encoded_path = QUrl(update->url).path(QUrl::FullyEncoded);
    const QString name =
        QUrl::fromPercentEncoding(encoded_path.mid(encoded_path.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        fail_update(QStringLiteral("File \"%1\" is not writable").arg(QDir(env_.temp_root).filePath(name)));
        return;
    }
    // Private (0700) and removed again unless the package is launched.
    package_dir_ = std::make_unique<QTemporaryDir>(QDir(env_.temp_root).filePath(QStringLiteral("corvane-update-XXXXXX")));
    if (!package_dir_->isValid()) {
        fail_update(QStringLiteral("File \"%1\" is not writable").arg(QDir(env_.temp_root).filePath(name)));
        return;
    }
    package_path_ = QDir(package_dir_->path()).filePath(name);

    auto* downloader = new FileDownloader(this);
    downloader->set_redirect_check([this](const QUrl&, const QUrl& to) { return in_service_domain(to); });
    connect(downloader, &FileDownloader::progress_changed, this, &AppUpdater::package_download_progress);
    connect(downloader, &FileDownloader::completed, this, [this](const QString& error) {
        if (error.isEmpty()) {
            start_installer();
        } else {
            fail_update(error);
        }
    });
    downloader->download(update->url, package_path_);
}

void AppUpdater::start_installer() {
    log_line(Log::Info, "[AppUpdater] Launching installer: " + package_path_.toStdString() + " ...");
    QFile::setPermissions(package_path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!env_.launch(package_path_, QStringLiteral("/SILENT"))) {
        fail_update(QStringLiteral("Failed to launch %1").arg(package_path_));
        return;
    }
    // The installer reads its package after the client has gone.
    package_dir_->setAutoRemove(false);
    emit package_download_finished(true);
    QTimer::singleShot(env_.quit_delay, this, [this] { env_.quit(); });
}

void AppUpdater::fail_update(const QString& reason) {
    package_dir_.reset();
    emit package_download_finished(false);
    if (CorvaneApp* app = CorvaneApp::instance()) {
        app->showError(tr("Update failed"), reason);
    } else {
        log_line(Log::Error, "Error: Update failed - " + reason.toStdString());
    }
}

}  // namespace corvane
