#include "client/controllers/game_request_controller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

#include <zip.h>

#include <boost/format.hpp>

#include "client/app/app_services.h"
#include "client/app/corvane_app.h"
#include "client/controllers/controller_literals.h"
#include "client/core/qml_singletons.h"
#include "client/core/thread_handoff.h"
#include "client/divert/winpkf_thread.h"
#include "client/log/log.h"
#include "client/models/game_request_model.h"
#include "client/models/image_providers.h"

namespace corvane {

namespace {

QString protocolText(const ProxyConn& flow) {
    QString text;
    if (flow.protocol == 6) {
        text = QStringLiteral("TCP");
    } else if (flow.protocol == 17) {
        text = QStringLiteral("UDP");
    }
    text += QLatin1Char(' ');
    if (flow.dst_addr.is_v4()) {
        text += QStringLiteral("IPv4");
    } else if (flow.dst_addr.is_v6()) {
        text += QStringLiteral("IPv6");
    }
    return text;
}

QString portName(std::uint16_t port) {
    switch (port) {
    case 53: return QStringLiteral("domain");
    case 80: return QStringLiteral("http");
    case 443: return QStringLiteral("https");
    case 1900: return QStringLiteral("ssdp");
    default: return {};
    }
}

QString address(const boost::asio::ip::address& a) {
    return QString::fromStdString(a.to_string());
}

QString cell(const QString& value) {
    return QStringLiteral("<td nowrap>") + value + QStringLiteral("</td>");
}

QString iconName(std::uint32_t pid) {
    return QStringLiteral("pid_%1.png").arg(pid);
}

}  // namespace

GameRequestController::GameRequestController(Environment env, QObject* parent)
    : QObject(parent), env_(std::move(env)) {
    source_ = new GameRequestModel(this);
    filter_ = new QSortFilterProxyModel(this);
    filter_->setSourceModel(source_);
    filter_->setFilterKeyColumn(0);
    filter_->setFilterCaseSensitivity(Qt::CaseSensitive);
    if (env_.divert_thread) {
        if (auto running = env_.divert_thread()) {
            if (auto* thread = dynamic_cast<WinpkFilterThread*>(running.get())) {
                source_->enabled = thread->packet_notifications_enabled();
            }
            attachDiversionThread(std::move(running));
        }
    }
}

GameRequestController* GameRequestController::forApplication(CorvaneApp* app, QObject* parent) {
    Environment env;
    env.show_error = [app](const QString& title, const QString& text) { app->showError(title, text); };
    env.divert_thread = [app] { return app->winpkfThread(); };
    auto* controller = new GameRequestController(std::move(env), parent);
    connect(app, &CorvaneApp::winpkf_thread_is_about_to_start, controller,
            &GameRequestController::attachDiversionThread);
    return controller;
}

GameRequestController* GameRequestController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<GameRequestController>();
}

bool GameRequestController::enabled() const { return source_->enabled; }

QString GameRequestController::filter() const { return filter_->filterRegularExpression().pattern(); }

QObject* GameRequestController::model() const { return filter_; }

QObject* GameRequestController::sourceModel() const { return source_; }

void GameRequestController::loadMockedData() { source_->loadMockedData(); }

void GameRequestController::attachDiversionThread(std::shared_ptr<DivertThreadService> running) {
    auto* thread = dynamic_cast<WinpkFilterThread*>(running.get());
    if (thread == nullptr) {
        return;
    }
    connect_handoff(thread, &WinpkFilterThread::outbound_packet_intercepted, source_, &GameRequestModel::onOutboundPacket);
    connect_handoff(thread, &WinpkFilterThread::inbound_packet_intercepted, source_, &GameRequestModel::onInboundPacket);
    thread->set_packet_notifications_enabled(enabled());
}

void GameRequestController::setEnabled(bool val) {
    if (val == enabled()) {
        return;
    }
    if (env_.divert_thread) {
        if (auto* thread = dynamic_cast<WinpkFilterThread*>(env_.divert_thread().get())) {
            thread->set_packet_notifications_enabled(val);
        }
    }
    Log::debug(boost::format("[GameRequest] is %1%") % (val ? "enabled" : "disabled"));
    source_->enabled = val;
    emit enabledChanged(val);
    if (!val) {
        source_->clear();
    }
}

void GameRequestController::resetEnabled() {
    if (enabled()) {
        setProperty("enabled", false);
    }
}

void GameRequestController::setFilter(const QString& val) {
    filter_->setFilterFixedString(val);
    emit filterChanged(val);
}

void GameRequestController::resetFilter() {
    if (!filter().isEmpty()) {
        setProperty("filter", QString());
    }
}

void GameRequestController::showError(const QString& title, const QString& text) const {
    if (env_.show_error) {
        env_.show_error(title, text);
    } else {
        Log::error((title + QStringLiteral(": ") + text).toStdString());
    }
}

QString GameRequestController::buildReport(const QDateTime& now, const QString& official_application_name,
                                           const QString& unofficial_server_name) const {
    QString when = now.toString(Qt::ISODateWithMs);
    when.replace(QLatin1Char('T'), QLatin1Char(' '));
    QString html = QStringLiteral(
                       "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"><html><head><title>Request ") +
                   when.toHtmlEscaped() + QStringLiteral("</title></head><body>");
    html += QStringLiteral("<p>Official Application Name: <b>") + official_application_name.toHtmlEscaped() +
            QStringLiteral("</b></p>");
    if (!unofficial_server_name.isEmpty()) {
        html += QStringLiteral("<p>Unofficial Game Name: <b>") + unofficial_server_name.toHtmlEscaped() +
                QStringLiteral("</b></p>");
    }
    html += QStringLiteral(
        "<table border=\"1\" cellpadding=\"5\"><tr bgcolor=\"E0E0E0\"><th></th><th>Process Name</th>"
        "<th>Process ID</th><th>Protocol</th><th>Local Port</th><th>Local Address</th><th>Remote Port</th>"
        "<th>Remote Port Name</th><th>Remote Address</th><th>Received Bytes</th><th>Sent Bytes</th>"
        "<th>Received Packets</th><th>Sent Packets</th><th>Detected</th></tr>");
    for (int row = 0; row < source_->rowCount(); ++row) {
        const ProxyConn* flow = nullptr;
        const GameRequestStats* stats = source_->statsAt(row, &flow);
        if (stats == nullptr || flow == nullptr || !stats->checked) {
            continue;
        }
        html += QStringLiteral("<tr><td nowrap><img src=\"") + iconName(stats->pid) +
                QStringLiteral("\" height=16px></td>");
        html += cell(stats->processName.toHtmlEscaped());
        html += cell(QString::number(stats->pid));
        html += cell(protocolText(*flow).toHtmlEscaped());
        html += cell(QString::number(flow->src_port));
        html += cell(address(flow->src_addr).toHtmlEscaped());
        html += cell(QString::number(flow->dst_port));
        html += cell(portName(flow->dst_port).toHtmlEscaped());
        html += cell(address(flow->dst_addr).toHtmlEscaped());
        html += cell(QString::number(stats->bytesReceived));
        html += cell(QString::number(stats->bytesSent));
        html += cell(QString::number(stats->packetsReceived));
        html += cell(QString::number(stats->packetsSent));
        html += cell(stats->detected.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    html += QStringLiteral("<br><p><small><i>Created in ") +
            (QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion())
                .toHtmlEscaped() +
            QStringLiteral("</i></small></p>");
    return html;
}

bool GameRequestController::saveZip(const QString& save_path, const QString& official_application_name,
                                    const QString& unofficial_server_name) {
    if (save_path.isEmpty() || official_application_name.isEmpty()) {
        Log::error("[GameRequest] Empty app name or path");
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // A private folder of its own (created 0700 under a random name); it and
    // everything in it go when this returns.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/corvane_request__") +
                       now.toString(QStringLiteral("yyyy_MM_dd__hh_mm_ss_zzz")) + QStringLiteral("_XXXXXX"));
    if (!work.isValid()) {
        showError(QStringLiteral("Save error"), QStringLiteral("Cannot create temporary directory to save the report"));
        return false;
    }

    QStringList files;
    QSet<std::uint32_t> iconsDone;
    ProcessIconImageProvider icons;
    for (int row = 0; row < source_->rowCount(); ++row) {
        const GameRequestStats* stats = source_->statsAt(row);
        if (stats == nullptr || !stats->checked || iconsDone.contains(stats->pid)) {
            continue;
        }
        QSize size;
        const QPixmap icon =
            icons.requestPixmap(QStringLiteral("%1/%2").arg(stats->pid).arg(stats->processName), &size, QSize());
        if (icon.isNull()) {
            continue;
        }
        const QString path = work.filePath(iconName(stats->pid));
        if (!icon.save(path, "PNG")) {
            Log::error("Cannot save icon for the report");
            return false;
        }
        files << path;
        iconsDone.insert(stats->pid);
    }

    const QString reportPath = work.filePath(QStringLiteral("report.htm"));
    QFile report(reportPath);
    if (!report.open(QIODevice::WriteOnly | QIODevice::Text)) {
        showError(QStringLiteral("New Game Request"), QStringLiteral("Cannot create the report file"));
        return false;
    }
    const QByteArray reportBytes = buildReport(now, official_application_name, unofficial_server_name).toUtf8();
    const bool written = report.write(reportBytes) == reportBytes.size();
    report.close();
    if (!written) {
        showError(QStringLiteral("New Game Request"), QStringLiteral("Cannot create the report file"));
        return false;
    }
    files << reportPath;

    const QString archivePath = QFileInfo(save_path).absoluteFilePath();
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QString failure;
    if (archive == nullptr) {
        failure = QStringLiteral("Cannot create an archive, error %1").arg(error);
    } else {
        const char* password = masked::game_request_archive_password();
        const auto code = [archive] { return zip_error_code_zip(zip_get_error(archive)); };
        for (const QString& file : files) {
            zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
            if (source == nullptr) {
                failure = QStringLiteral("Cannot create a file source: error %1").arg(code());
                break;
            }
            const QByteArray name = QFileInfo(file).fileName().toUtf8();
            const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(source);
                failure = QStringLiteral("Cannot add file to the archive: error %1").arg(code());
                break;
            }
            if (zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_128, password) < 0) {
                failure = QStringLiteral("Cannot encrypt a file in the archive: error %1").arg(code());
                break;
            }
        }
        // Closing writes the archive: a failure here means there is none.
        if (failure.isEmpty()) {
            if (zip_close(archive) < 0) {
                failure = QStringLiteral("Cannot write the archive: error %1").arg(code());
                zip_discard(archive);
            }
        } else {
            zip_discard(archive);
        }
    }
    if (!failure.isEmpty()) {
        showError(QStringLiteral("Cannot save the request"), failure);
        return false;
    }
    Log::debug(("[GameRequest] Created a new request: " + archivePath).toStdString());
    return true;
}

}  // namespace corvane
