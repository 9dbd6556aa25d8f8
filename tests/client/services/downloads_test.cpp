// The file downloader against the loopback stand-in: a target that cannot
// be opened, the outcomes of a download (success, 404, no length, empty,
// truncated, a redirect that leaves https), downloads that would never end
// by themselves, and a disk that fills up.

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "client/services/file_downloader.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

class DownloadsTest : public QObject {
    Q_OBJECT
public:
    explicit DownloadsTest(TestCa& ca) : ca_(ca) {}

private slots:
    void aTargetThatCannotBeOpenedFailsBeforeDownloadReturns() {
        QTemporaryDir dir;
        const QString target = dir.filePath("missing/file.bin");
        FileDownloader downloader(nullptr);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        downloader.download(QStringLiteral("https://localhost:1/x"), target);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toString(), QStringLiteral("File \"%1\" is not writable").arg(target));
        QTest::qWait(20);
        QCOMPARE(progress.size(), 0);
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
        QTest::newRow("not found") << "404" << "Network error 203: " << QByteArray("gone") << false;
        QTest::newRow("truncated") << "truncated" << "Network error " << QByteArray() << false;
        QTest::newRow("redirect to http") << "tohttp" << "Network error " << QByteArray() << false;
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
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();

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
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray got = written.readAll();
        if (kind == "truncated") {
            QVERIFY(got.size() < 70000);  // what arrived stays, and is reported as failed
        } else {
            QCOMPARE(got, fileContent);
        }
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
        QVERIFY2(error.startsWith("Network error "), qPrintable(error));
        if (kind == "drip") QVERIFY2(error.contains("within 1000 ms"), qPrintable(error));
        QTest::qWait(100);
        QCOMPARE(completed.size(), 1);
    }

    void aFullDiskIsNotASuccess() {
        if (!QFile::exists(QStringLiteral("/dev/full"))) {
            QSKIP("no /dev/full");
        }
        Endpoints eps(ca_, 1);
        eps.set_all("/file", content(200, std::string(200000, 'p')));
        FileDownloader downloader(nullptr);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(eps.url(0) + "/file", QStringLiteral("/dev/full"));
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toString(), QStringLiteral("File \"/dev/full\" is not writable"));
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
