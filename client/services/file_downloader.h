#pragma once
// Fetches one URL into one local file, writing the body as it arrives, and
// reports progress and the outcome. Goes through the application object's
// shared network access manager unless it is given one. One object serves
// one download; callers own it through the parent tree.
//
// The body goes to a temporary file beside the target (QSaveFile), which
// replaces the target only once the download is whole: a failed or cut
// download leaves the target as it was, or absent, never part-written. A
// target that exists and is not a regular file (a folder, a device) is
// refused at once.
//
// Every download reports: one whose body makes no progress for the stall
// time-out fails (the time runs from the request; the reply's header does
// not hold it off), and so does one still running at the caller's deadline
// (a server that sends a byte of the body now and then never stalls).
//
// Threads: GUI thread (the access manager lives there).

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class QSaveFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace corvane {

class FileDownloader : public QObject {
    Q_OBJECT
public:
    // Whether a redirect to this address may be followed.
    using RedirectCheck = std::function<bool(const QUrl& from, const QUrl& to)>;

    explicit FileDownloader(QObject* parent, QNetworkAccessManager* manager = nullptr);

    // Starts the download. When the target cannot be opened, `completed`
    // comes before this returns: connect both signals first.
    void download(const QString& url, const QString& file_path);

    // Qt's default transfer time-out.
    static constexpr std::chrono::milliseconds kDefaultStallTimeout{30000};

    // By default a redirect is followed unless it leaves https.
    void set_redirect_check(RedirectCheck check) { redirect_check_ = std::move(check); }
    // Before download: the longest time without progress.
    void set_stall_timeout(std::chrono::milliseconds timeout) { stall_timeout_ = timeout; }
    // Before download: the whole download's deadline; zero, the default,
    // is none (a large package on a slow line takes what it takes).
    void set_deadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }
    QString file_path() const { return file_path_; }

signals:
    void progress_changed(qint64 bytes_received, qint64 bytes_total);
    // Empty on success, else the reason.
    void completed(const QString& error = QString());

private:
    void on_ready_read();
    void on_finished();
    // Empty when the reply brought the whole body.
    QString failure(QNetworkReply* reply) const;

    QNetworkAccessManager* manager_;
    RedirectCheck redirect_check_;
    // Until the download ends: committed on success, discarded otherwise.
    QSaveFile* file_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    QString file_path_;
    qint64 written_ = 0;
    bool write_failed_ = false;
    bool redirect_refused_ = false;
    bool deadline_passed_ = false;
    std::chrono::milliseconds stall_timeout_ = kDefaultStallTimeout;
    std::chrono::milliseconds deadline_{0};
    QTimer* deadline_timer_ = nullptr;
};

}  // namespace corvane
