// The crash-report handler. Started by a client's CrashReportClient with the
// report database, the upload address, the annotations and the client's end
// of a socket (fd 3). It says "R" once the database is ready, then waits for
// the client: a goodbye means a clean exit; a crash message or a client that
// vanished gives a report in the database, uploaded when uploads are on.

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUuid>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "compat/crashreport/crash_report_database.h"

namespace {

using corvane_crash::CrashReportDatabase;

struct Options {
    std::filesystem::path database;
    std::string url;
    std::map<std::string, std::string> annotations;
    std::string client_pid;
    int client_fd = 3;
    bool rate_limit = true;
};

// The annotations the client wrote into a file it handed us: "key" NUL
// "value" NUL, each pair once. Read from the start whatever the offset.
void read_annotations(int fd, std::map<std::string, std::string>& out) {
    std::string data;
    char buffer[8192];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.append(buffer, std::size_t(n));
        at += n;
    }
    ::close(fd);
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t key_end = data.find('\0', at);
        const std::size_t value_end = key_end == std::string::npos ? key_end : data.find('\0', key_end + 1);
        if (value_end == std::string::npos) break;
        out[data.substr(at, key_end - at)] = data.substr(key_end + 1, value_end - key_end - 1);
        at = value_end + 1;
    }
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value_of = [&](const char* name) -> const char* {
            const std::size_t n = std::strlen(name);
            return arg.compare(0, n, name) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value_of("--database=")) options.database = v;
        else if (const char* v = value_of("--url=")) options.url = v;
        else if (const char* v = value_of("--client-pid=")) options.client_pid = v;
        else if (const char* v = value_of("--client-fd=")) options.client_fd = std::atoi(v);
        else if (const char* v = value_of("--annotations-fd=")) read_annotations(std::atoi(v), options.annotations);
        else if (const char* v = value_of("--annotation=")) {
            const std::string pair = v;
            const auto eq = pair.find('=');
            if (eq != std::string::npos) options.annotations[pair.substr(0, eq)] = pair.substr(eq + 1);
        } else if (arg == "--no-rate-limit") options.rate_limit = false;
    }
    return options;
}

std::string read_until_eof(int fd) {
    std::string data;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return data;
        data.append(buffer, std::size_t(n));
    }
}

QJsonObject build_report(const Options& options, const std::string& message) {
    QJsonObject annotations;
    for (const auto& [key, value] : options.annotations) {
        annotations.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    QJsonObject report{{"format", "corvane-crash-report/1"},
                       {"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                       {"client_pid", QString::fromStdString(options.client_pid)},
                       {"annotations", annotations}};
    if (message.rfind("CRASH ", 0) != 0) {
        // No goodbye and no crash message: killed by a signal it could not
        // catch, or gone some other abrupt way.
        report.insert("reason", "vanished");
        return report;
    }
    const auto maps_at = message.find("MAPS\n");
    const std::string head = message.substr(0, maps_at);
    QJsonArray frames;
    int signo = 0;
    for (const auto& line : QString::fromStdString(head).split('\n', Qt::SkipEmptyParts)) {
        const auto parts = line.split(' ');
        if (parts[0] == "CRASH" && parts.size() >= 5) {
            signo = parts[1].toInt();
            report.insert("signal", signo);
            report.insert("signal_name", QString::fromUtf8(::sigabbrev_np(signo) ? ::sigabbrev_np(signo) : "?"));
            report.insert("code", parts[2].toInt());
            report.insert("address", parts[3]);
            report.insert("thread", parts[4]);
        } else if (parts[0] == "FRAME" && parts.size() >= 2) {
            frames.append(parts[1]);
        }
    }
    report.insert("reason", "signal");
    report.insert("frames", frames);
    if (maps_at != std::string::npos) {
        report.insert("maps", QString::fromStdString(message.substr(maps_at + 5)));
    }
    return report;
}

std::filesystem::path write_report(const CrashReportDatabase& database, const QJsonObject& report) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto path = database.pending() / (id.toStdString() + ".crash");
    const auto temporary = database.folder() / (id.toStdString() + ".tmp");
    QFile file(QString::fromStdString(temporary.string()));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(report).toJson()) < 0 || !file.flush()) {
        return {};
    }
    file.close();
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return error ? std::filesystem::path() : path;
}

bool upload(const Options& options, const std::filesystem::path& report_path) {
    QNetworkAccessManager network;
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [key, value] : options.annotations) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(QString::fromStdString(key)));
        part.setBody(QByteArray::fromStdString(value));
        form->append(part);
    }
    auto* file = new QFile(QString::fromStdString(report_path.string()), form);
    if (!file->open(QIODevice::ReadOnly)) {
        delete form;
        return false;
    }
    QHttpPart report;
    report.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    report.setHeader(QNetworkRequest::ContentDispositionHeader,
                     QStringLiteral("form-data; name=\"report\"; filename=\"%1\"")
                         .arg(QString::fromStdString(report_path.filename().string())));
    report.setBodyDevice(file);
    form->append(report);

    QNetworkRequest request(QUrl(QString::fromStdString(options.url)));
    request.setTransferTimeout(30000);
    QNetworkReply* reply = network.post(request, form);
    form->setParent(reply);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool sent = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    reply->deleteLater();
    return sent;
}

// Without --no-rate-limit, at most one upload an hour.
bool upload_allowed(const Options& options, const CrashReportDatabase& database) {
    if (!options.rate_limit) return true;
    std::error_code error;
    const auto last = std::filesystem::last_write_time(database.folder() / "last_upload", error);
    return error || std::filesystem::file_time_type::clock::now() - last > std::chrono::hours(1);
}

}  // namespace

int main(int argc, char** argv) {
    ::signal(SIGPIPE, SIG_IGN);
    // Every report, marker and folder this program makes is the user's alone.
    ::umask(077);
    QCoreApplication app(argc, argv);
    const Options options = parse(argc, argv);
    auto database = CrashReportDatabase::initialize(options.database);
    if (!database) {
        return 1;
    }
    if (::send(options.client_fd, "R", 1, MSG_NOSIGNAL) != 1) {
        return 1;
    }
    const std::string message = read_until_eof(options.client_fd);
    if (message == "EXIT\n") {
        return 0;
    }
    const auto path = write_report(*database, build_report(options, message));
    if (path.empty()) {
        return 1;
    }
    if (!options.url.empty() && database->settings()->uploads_enabled() && upload_allowed(options, *database) &&
        upload(options, path)) {
        std::error_code error;
        std::filesystem::rename(path, database->completed() / path.filename(), error);
        std::ofstream(database->folder() / "last_upload") << QDateTime::currentSecsSinceEpoch() << '\n';
    }
    return 0;
}
