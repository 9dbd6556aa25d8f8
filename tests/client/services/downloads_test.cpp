// The file downloader against the loopback stand-in: targets that cannot be
// written, the outcomes of a download (success, 404, no length, empty,
// truncated, a redirect that leaves https), downloads that would never end
// by themselves, and a disk that fills up. A target is replaced only by a
// whole download: after a failure it holds what it held before, and no
// temporary file is left beside it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

#include "client/services/file_downloader.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void write_file(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class DownloadsTest : public QObject {
    Q_OBJECT
public:
    explicit DownloadsTest(TestCa& ca) : ca_(ca) {}

private slots:
    void aTargetThatCannotBeWrittenFailsBeforeDownloadReturns_data() {
        QTest::addColumn<QString>("target");  // %1: a fresh folder
        QTest::newRow("in a missing folder") << "%1/missing/file.bin";
        QTest::newRow("a folder") << "%1";
        // Never replaced by a file, though root may write in /dev.
        QTest::newRow("a device") << "/dev/null";
    }

    void aTargetThatCannotBeWrittenFailsBeforeDownloadReturns() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        target.replace(QStringLiteral("%1"), dir.path());
        FileDownloader downloader(nullptr);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        downloader.download(QStringLiteral("https://localhost:1/x"), target);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toString(), QStringLiteral("File \"%1\" is not writable").arg(target));
        QTest::qWait(20);
        QCOMPARE(progress.size(), 0);
        QVERIFY(!QFileInfo(target).isFile());  // nothing put in its place
        QCOMPARE(entries(dir), QStringList());
    }

    void outcomes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("errorStart");  // empty: success
        QTest::addColumn<QByteArray>("fileContent");
        QTest::addColumn<bool>("unknownTotal");
        const QByteArray body(70000, 'p');
        QTest::newRow("whole body") << "ok" << "" << body << false;
        QTest::newRow("empty body") << "empty" << "" << QByteArray() << false;
        QTest::newRow("no length") << "nolength" << "" << body << true;
        // A failure leaves the earlier file as it was.
        QTest::newRow("not found") << "404" << "Network error 203: " << QByteArray("old content") << false;
        QTest::newRow("truncated") << "truncated" << "Network error " << QByteArray("old content") << false;
        QTest::newRow("redirect to http") << "tohttp" << "Network error " << QByteArray("old content") << false;
    }

    void outcomes() {
        QFETCH(QString, kind);
        QFETCH(QString, errorStart);
        QFETCH(QByteArray, fileContent);
        QFETCH(bool, unknownTotal);
        Endpoints eps(ca_, 1);
        const std::string body(70000, 'p');
        PathReply reply = content(200, body);
        if (kind == "empty") reply.body.clear();
        if (kind == "nolength") reply.no_length = true;
        if (kind == "404") reply = content(404, "gone");
        if (kind == "truncated") reply.truncate_after = 1000;
        if (kind == "tohttp") {
            reply = content(302, "");
            reply.headers = {{"Location", "http://localhost:" + std::to_string(eps.port(0)) + "/file"}};
        }
        eps.set_all("/file", reply);

        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        write_file(target, "old content");

        FileDownloader downloader(nullptr);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        downloader.download(eps.url(0) + "/file", target);
        QTRY_COMPARE(completed.size(), 1);
        const QString error = completed.at(0).at(0).toString();
        if (errorStart.isEmpty()) {
            QCOMPARE(error, QString());
        } else {
            QVERIFY2(error.startsWith(errorStart), qPrintable(error));
        }
        QCOMPARE(read_file(target), fileContent);
        QCOMPARE(entries(dir), QStringList{"file.bin"});
        if (unknownTotal) {
            QVERIFY(!progress.isEmpty());
            // Unknown until the end, where the network layer reports the count it got.
            for (int i = 0; i + 1 < progress.size(); ++i) QCOMPARE(progress.at(i).at(1).toLongLong(), qint64(-1));
        }
    }

    // Each reports a failure: at the stall time-out when the server goes
    // quiet, at the deadline when it keeps sending a byte now and then.
    void aDownloadThatWouldNeverEndStillReports_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("never answered") << "stall";
        QTest::newRow("silent after half the body") << "silent";
        QTest::newRow("a byte every 50 ms") << "drip";
    }

    void aDownloadThatWouldNeverEndStillReports() {
        QFETCH(QString, kind);
        using namespace std::chrono_literals;
        Endpoints eps(ca_, 1);
        PathReply reply = content(200, std::string(70000, 'p'));
        if (kind == "stall") reply.stall = true;
        if (kind == "silent") {
            reply.truncate_after = 35000;
            reply.silent_after_truncate = true;
        }
        if (kind == "drip") reply.drip = 50ms;
        eps.set_all("/file", reply);
        QTemporaryDir dir;
        FileDownloader downloader(nullptr);
        // A drip never stalls for long: only the deadline can end it.
        downloader.set_stall_timeout(kind == "drip" ? 10000ms : 300ms);
        downloader.set_deadline(kind == "drip" ? 1000ms : 0ms);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(eps.url(0) + "/file", dir.filePath("file.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
        const QString error = completed.at(0).at(0).toString();
        // Said as what happened, not as Qt's "Operation canceled".
        QCOMPARE(error, kind == "drip" ? QStringLiteral("Network error 4: Download not finished within 1000 ms")
                                       : QStringLiteral("Network error 4: Download stalled: no progress for 300 ms"));
        QCOMPARE(entries(dir), QStringList());
        QTest::qWait(100);
        QCOMPARE(completed.size(), 1);
    }

    // Writes past 64 KiB fail here as on a full disk (EFBIG, its signal
    // ignored for the while).
    void aFullDiskIsNotASuccessAndKeepsTheOldFile() {
        Endpoints eps(ca_, 1);
        eps.set_all("/file", content(200, std::string(200000, 'p')));
        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        write_file(target, "old content");
        FileDownloader downloader(nullptr);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        rlimit kept{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &kept), 0);
        rlimit small = kept;
        small.rlim_cur = 65536;
        const auto kept_handler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        downloader.download(eps.url(0) + "/file", target);
        const bool ended = QTest::qWaitFor([&] { return completed.size() == 1; }, 10000);
        ::setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, kept_handler);
        QVERIFY(ended);
        QCOMPARE(completed.at(0).at(0).toString(), QStringLiteral("File \"%1\" is not writable").arg(target));
        QCOMPARE(read_file(target), QByteArray("old content"));
        QCOMPARE(entries(dir), QStringList{"file.bin"});
    }

private:
    TestCa& ca_;
};

int run_downloads_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv) {
    (void)log;
    DownloadsTest test(ca);
    return QTest::qExec(&test, argc, argv);
}

#include "downloads_test.moc"
