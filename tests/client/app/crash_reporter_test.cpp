/*
 * Runs a separate victim program that starts the crash handler and then crashes, gets killed or
 * exits, and checks the JSON report that turns up below crashpad in a temporary data folder. The
 * victim first prints whether its handler is ready, and the tests read that line before they go
 * on. Reports come from another process, so they are polled for against a deadline. A one-request
 * socket server plays the upload address. The last three tests call the reporter's functions in
 * this process instead, naming a missing handler where one is needed, to check folder upkeep and
 * annotations.
 */
#include "client/app/crash_reporter.h"
#include "client/core/disk_storage.h"
#include "compat/crashreport/crash_report_database.h"

#include <gtest/gtest.h>

#include "tests/client/qt_core_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace corvane;

// The victims crash on purpose and our handler must see their signals. Under
// a sanitizer (scripts/sanitize) this holds because crash_victim leaves
// SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT to the program (its
// __asan_default_options); an ASAN_OPTIONS that sets handle_segv=1 or
// handle_abort=1 again makes these tests fail: run them without such flags.

namespace {

using namespace std::chrono_literals;

const QString kHandler = QStringLiteral(CORVANE_CRASH_HANDLER);
const QString kVictim = QStringLiteral(CORVANE_CRASH_VICTIM);

// Reports the handler left in one subfolder of the database.
QStringList reports(const QString& data_dir, const char* sub) {
    // Bare file names in name order. A folder that does not exist yet gives an empty list, so
    // polling may begin before the handler has made it.
    return QDir(data_dir + "/crashpad/" + sub).entryList({"*.crash"}, QDir::Files);
}

// Looks every 50 ms and parses the first report by name. A timeout yields an empty object, whose
// fields read as "" or 0, so a caller's comparison fails instead of hanging.
QJsonObject wait_for_report(const QString& data_dir, const char* sub, std::chrono::seconds timeout = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto found = reports(data_dir, sub);
        if (!found.isEmpty()) {
            QFile file(data_dir + "/crashpad/" + sub + "/" + found.first());
            if (file.open(QIODevice::ReadOnly)) return QJsonDocument::fromJson(file.readAll()).object();
        }
        std::this_thread::sleep_for(50ms);
    }
    return {};
}

// Runs the victim and waits until it said whether the handler is ready.
struct Victim {
    // Destroying a QProcess that still runs kills it, so a sleeping victim does not outlive its
    // test.
    QProcess process;
    Victim(const QString& data_dir, const QString& mode, const QString& handler = kHandler,
           const QString& url = QString(), const QString& email = QString()) {
        auto env = QProcessEnvironment::systemEnvironment();
        // The default address is a loopback port where no upload is expected to succeed: tests
        // that look in "pending" rely on this, since an uploaded report ends up in "completed".
        env.insert("CORVANE_CRASH_UPLOAD_URL", url.isEmpty() ? "http://127.0.0.1:1/unused" : url);
        // Null means no e-mail at all; an empty but non-null string would still write the file and
        // set the variable.
        if (!email.isNull()) {
            // Passed by file because Linux limits a single environment string just as it limits an
            // argument, and one test uses an e-mail beyond that limit. The QFile is closed at the
            // end of this block, so the text is on disk before the victim starts.
            QFile file(data_dir + "/test-email");
            file.open(QIODevice::WriteOnly);
            file.write(email.toUtf8());
            env.insert("CORVANE_TEST_EMAIL_FILE", file.fileName());
        }
        process.setProcessEnvironment(env);
        process.start(kVictim, {data_dir, handler, mode});
        process.waitForStarted();
    }
    // Consumes the victim's first output line, so call it once. After 10 s of silence it returns
    // an empty string, which matches neither "ready" nor "not ready".
    QString readiness() {
        process.waitForReadyRead(10000);
        return QString::fromLatin1(process.readLine()).trimmed();
    }
};

// Answers one HTTP request with 200 and keeps what it received.
class UploadSink {
public:
    // Port 0 lets the kernel choose a free port, which getsockname then reads back for url(). The
    // socket listens before the thread starts, so an early client waits in the backlog instead of
    // being refused.
    UploadSink() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // Shutting the listener down wakes an accept that nobody connected to; otherwise join would
    // block forever. The descriptor is closed after the join, while no thread uses it any more.
    ~UploadSink() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    QString url() const { return QString("http://127.0.0.1:%1/submit").arg(port_); }
    // Blocks until serve() has finished, so the text is complete and can be read without a lock.
    std::string request() {
        thread_.join();
        // Joining a thread twice throws; the empty thread gives the destructor something to join.
        thread_ = std::thread([] {});
        return request_;
    }

private:
    void serve() {
        const int peer = ::accept(listener_, nullptr, nullptr);
        if (peer < 0) return;
        char buffer[65536];
        // npos stands for "length not known yet": no request reaches that size, so reading goes on
        // until the headers are complete.
        std::size_t expected = std::string::npos;
        for (;;) {
            const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request_.append(buffer, std::size_t(n));
            const auto end = request_.find("\r\n\r\n");
            if (end != std::string::npos && expected == std::string::npos) {
                const auto at = request_.find("Content-Length: ");
                // Total size is headers, the 4 bytes of the blank line and the body. With the
                // header end at 100 and a Content-Length of 50 that is 154. The 16 skips
                // "Content-Length: " itself; without that header the body counts as empty.
                expected = end + 4 + (at == std::string::npos ? 0 : std::stoul(request_.substr(at + 16)));
            }
            if (request_.size() >= expected) break;
        }
        // sizeof counts the closing NUL, hence the -1 when sending. MSG_NOSIGNAL keeps a client
        // that has already hung up from ending the test program with SIGPIPE.
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(peer, reply, sizeof reply - 1, MSG_NOSIGNAL);
        ::close(peer);
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    // Written by the serving thread and read after its join, which is why no mutex guards it.
    std::string request_;
    std::thread thread_;
};

TEST(CrashReporter, SegmentationFaultLeavesAReportWithTheCrashDetails) {
    QTemporaryDir dir;
    Victim victim(dir.path(), "segv");
    EXPECT_EQ(victim.readiness(), "ready");
    ASSERT_TRUE(victim.process.waitForFinished(10000));
    // The victim must still die of its signal; the handler may not turn the crash into an ordinary
    // exit.
    EXPECT_EQ(victim.process.exitStatus(), QProcess::CrashExit);

    const QJsonObject report = wait_for_report(dir.path(), "pending");
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(report["reason"].toString(), "signal");
    EXPECT_EQ(report["signal"].toInt(), SIGSEGV);
    EXPECT_EQ(report["signal_name"].toString(), "SEGV");
    EXPECT_EQ(report["address"].toString(), "0x0");
    EXPECT_FALSE(report["frames"].toArray().isEmpty());
    EXPECT_TRUE(report["maps"].toString().contains("crash_victim"));
    const QJsonObject annotations = report["annotations"].toObject();
    EXPECT_EQ(annotations[QStringLiteral(CORVANE_CRASH_KEY_VERSION)].toString(), "5.16.0");
    // Five is the count without an e-mail, the same as crash_annotations(nullptr) gives below.
    EXPECT_EQ(annotations.size(), 5);
}

TEST(CrashReporter, AbortAndSigkillAreReportedCleanExitIsNot) {
    QTemporaryDir aborted;
    {
        Victim victim(aborted.path(), "abort");
        EXPECT_EQ(victim.readiness(), "ready");
        victim.process.waitForFinished(10000);
    }
    EXPECT_EQ(wait_for_report(aborted.path(), "pending")["signal"].toInt(), SIGABRT);

    QTemporaryDir killed;
    {
        Victim victim(killed.path(), "sleep");
        // Killing before this line arrives could hit the victim before its handler is watching.
        EXPECT_EQ(victim.readiness(), "ready");
        ::kill(pid_t(victim.process.processId()), SIGKILL);
        victim.process.waitForFinished(10000);
    }
    // SIGKILL cannot be caught, so no signal details exist and the report gives another reason
    // than "signal".
    EXPECT_EQ(wait_for_report(killed.path(), "pending")["reason"].toString(), "vanished");

    QTemporaryDir clean;
    {
        Victim victim(clean.path(), "exit");
        EXPECT_EQ(victim.readiness(), "ready");
        victim.process.waitForFinished(10000);
        EXPECT_EQ(victim.process.exitCode(), 0);
    }
    // A missing report cannot be waited for, so the handler gets half a second in which a wrong
    // one could appear.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(reports(clean.path(), "pending").isEmpty());
}

TEST(CrashReporter, ReportIsUploadedWithItsAnnotationsToTheSettingsAddress) {
    QTemporaryDir dir;
    UploadSink sink;
    {
        Victim victim(dir.path(), "segv", kHandler, sink.url());
        EXPECT_EQ(victim.readiness(), "ready");
        victim.process.waitForFinished(10000);
    }
    const std::string request = sink.request();
    // rfind with position 0 can match at the start alone, which makes it a prefix test.
    EXPECT_EQ(request.rfind("POST /submit HTTP/1.1", 0), 0u);
    EXPECT_NE(request.find("name=\"" CORVANE_CRASH_KEY_VERSION "\"\r\n\r\n5.16.0"), std::string::npos);
    EXPECT_NE(request.find("name=\"report\"; filename="), std::string::npos);
    EXPECT_NE(request.find("\"signal\": 11"), std::string::npos);
    // The report moves after the server's 200, so wait for it in "completed" first; looking at
    // "pending" earlier would race with the move.
    EXPECT_FALSE(wait_for_report(dir.path(), "completed").isEmpty());
    EXPECT_TRUE(reports(dir.path(), "pending").isEmpty());
}

// The command line of the handler that serves `client`, as every local user
// can read it (ps, /proc/<pid>/cmdline); empty when there is none.
std::string handler_command_line(qint64 client) {
    const std::string marker = "--client-pid=" + std::to_string(client);
    for (const auto& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file("/proc/" + entry + "/cmdline");
        // Folders of /proc that are not processes have no cmdline, and a process may end during
        // the walk; both are skipped.
        if (!file.open(QIODevice::ReadOnly)) continue;
        std::string line = file.readAll().toStdString();
        // The kernel separates arguments with NUL bytes; blanks make the line printable in a
        // failure message.
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line.find(marker) != std::string::npos) return line;
    }
    return {};
}

int mode_of(const QString& path) {
    struct stat info {};
    // The mask drops the file type and keeps the permission bits. A failed stat gives -1, which
    // equals no mode, so a missing file fails the check.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The e-mail reaches the handler through a file only the user can read, never
// its command line; so an e-mail longer than one argument may be (128 KiB)
// no longer keeps the handler from starting. Reports are the user's alone.
TEST(CrashReporter, AnnotationsStayOffTheHandlersCommandLine) {
    // The second e-mail has 143360 + 12 = 143372 characters, above the 131072 bytes one argument
    // may have.
    for (const QString& email : {QStringLiteral("gamer@example.org"),
                                 QString(140 * 1024, QLatin1Char('g')) + QStringLiteral("@example.org")}) {
        SCOPED_TRACE(email.size());
        QTemporaryDir dir;
        Victim victim(dir.path(), "sleep", kHandler, QString(), email);
        ASSERT_EQ(victim.readiness(), "ready");
        const std::string command_line = handler_command_line(victim.process.processId());
        ASSERT_FALSE(command_line.empty());
        // The domain is common to both e-mails, so one search covers them; the message is cut so
        // that a failure does not print 140 KiB.
        EXPECT_EQ(command_line.find("example.org"), std::string::npos) << command_line.substr(0, 300);
        // Equal offsets mean that the first "--annotation" is the beginning of
        // "--annotations-fd=4". A separate --annotation argument ahead of it would give a smaller
        // offset.
        EXPECT_EQ(command_line.find("--annotation"), command_line.find("--annotations-fd=4"));

        ::kill(pid_t(victim.process.processId()), SIGKILL);
        victim.process.waitForFinished(10000);
        const QJsonObject report = wait_for_report(dir.path(), "pending");
        EXPECT_EQ(report["annotations"].toObject()[QStringLiteral(CORVANE_CRASH_KEY_EMAIL)].toString(), email);
        EXPECT_EQ(report["annotations"].toObject()[QStringLiteral(CORVANE_CRASH_KEY_VERSION)].toString(), "5.16.0");
        const QString crashpad = dir.filePath("crashpad");
        EXPECT_EQ(mode_of(crashpad), 0700);
        EXPECT_EQ(mode_of(crashpad + "/pending"), 0700);
        EXPECT_EQ(mode_of(crashpad + "/completed"), 0700);
        EXPECT_EQ(mode_of(crashpad + "/settings"), 0600);
        for (const auto& name : reports(dir.path(), "pending")) {
            EXPECT_EQ(mode_of(crashpad + "/pending/" + name), 0600) << name.toStdString();
        }
        EXPECT_EQ(mode_of(dir.filePath("storage.db")), 0600);
    }
}

TEST(CrashReporter, MissingHandlerIsNotStarted) {
    QTemporaryDir dir;
    // The path lies in a fresh, empty folder, so there is nothing to start there.
    Victim victim(dir.path(), "exit", dir.filePath("handler"));
    EXPECT_EQ(victim.readiness(), "not ready");
    victim.process.waitForFinished(10000);
}

TEST(CrashReporter, DatabaseFolderIsMadeOrReusedWithUploadsOn) {
    QTemporaryDir dir;
    CrashReporterSettings settings;
    settings.handler = dir.filePath("no-such-handler");
    // Setup returns false for want of a handler but must have made the folders by then; the second
    // call must leave an existing report in place.
    EXPECT_FALSE(setup_crash_handler(QDir(dir.path()), nullptr, settings));
    ASSERT_TRUE(QDir(dir.filePath("crashpad/pending")).exists());
    QFile keep(dir.filePath("crashpad/pending/old.crash"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    EXPECT_FALSE(setup_crash_handler(QDir(dir.path()), nullptr, settings));
    EXPECT_TRUE(keep.exists());
    auto database = corvane_crash::CrashReportDatabase::initialize(dir.filePath("crashpad").toStdString());
    ASSERT_TRUE(database);
    EXPECT_TRUE(database->settings()->uploads_enabled());
}

TEST(CrashReporter, AStartKeepsOnlyTheNewestPendingReports) {
    QTemporaryDir dir;
    CrashReporterSettings settings;
    settings.handler = dir.filePath("no-such-handler");
    ASSERT_TRUE(QDir(dir.path()).mkpath("crashpad/pending"));
    const QString pending = dir.filePath("crashpad/pending/");
    // 30 reports, one a minute; names in the opposite order of their times,
    // so that only the times can pick the right ones. Other files stay.
    for (int i = 0; i < 30; ++i) {
        // i = 0 gives r99.crash, 30 minutes old; i = 29 gives r70.crash, one minute old.
        const std::string path = (pending + QString("r%1.crash").arg(99 - i)).toStdString();
        { std::ofstream(path) << "{}"; }
        // Set after the stream is closed, because writing would renew the time.
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(30 - i));
    }
    { std::ofstream((pending + "notes.txt").toStdString()) << "kept"; }
    EXPECT_FALSE(setup_crash_handler(QDir(dir.path()), nullptr, settings));
    QStringList expected;
    // The newest twenty are r89 down to r70. A choice by highest name would keep r99 to r80
    // instead. Sorting puts them in the order reports() lists them.
    for (int i = 10; i < 30; ++i) expected << QString("r%1.crash").arg(99 - i);
    expected.sort();
    EXPECT_EQ(reports(dir.path(), "pending"), expected);
    EXPECT_TRUE(QFile::exists(pending + "notes.txt"));

    // Twenty or fewer: nothing goes.
    EXPECT_FALSE(setup_crash_handler(QDir(dir.path()), nullptr, settings));
    EXPECT_EQ(reports(dir.path(), "pending").size(), 20);
}

TEST(CrashReporter, EmailIsTheSixthAnnotationOnlyWhenStored) {
    EXPECT_EQ(crash_annotations(nullptr).size(), 5u);
    QTemporaryDir dir;
    DiskStorage store;
    QString error;
    ASSERT_TRUE(store.open(QDir(dir.path()), error));
    EXPECT_EQ(crash_annotations(&store).size(), 5u);
    // A stored but empty e-mail counts as none.
    store.email.set_value("");
    EXPECT_EQ(crash_annotations(&store).size(), 5u);
    store.email.set_value("gamer@example.org");
    const auto annotations = crash_annotations(&store);
    ASSERT_EQ(annotations.size(), 6u);
    EXPECT_EQ(annotations.at(CORVANE_CRASH_KEY_EMAIL), "gamer@example.org");
}

// Runs during static initialization, hence before the tests start; GoogleTest takes ownership of
// the object.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

}  // namespace
