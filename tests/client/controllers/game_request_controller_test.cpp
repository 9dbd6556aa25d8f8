// The game-request controller: its report text against a golden file, the
// archive it writes read back by an independent reader (7z) with the
// configured password, its failure paths, and the recording switch and
// filter the page drives.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/ip/address.hpp>

#include <memory>
#include <thread>
#include <vector>

#include "client/app/proxy_conn_owner.h"
#include "client/controllers/game_request_controller.h"
#include "client/models/game_request_model.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/divert/winpkf_test_support.h"

using namespace corvane;
using boost::asio::ip::make_address;

namespace {

struct ErrorSeen {
    QString title;
    QString text;
};

std::shared_ptr<ProxyConnOwner> owner(std::uint32_t pid, const wchar_t* name) {
    return std::make_shared<ProxyConnOwner>(ProxyConnOwner{pid, name, {}});
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class GameRequestControllerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir tmp_;  // the system's temporary folder for the controller
    std::vector<ErrorSeen> errors_;
    std::unique_ptr<GameRequestController> controller_;

    GameRequestModel& model() { return *controller_->requests(); }

    // One flow per packet; the row's fixed fields make the report stable.
    void addFlow(const ProxyConn& flow, std::uint32_t pid, const wchar_t* name, bool checked,
                 std::uint64_t seed) {
        model().onOutboundPacket(flow, owner(pid, name), 10);
        const int row = model().rowCount() - 1;
        GameRequestStats* stats = model().statsAt(row);
        QVERIFY(stats != nullptr);
        stats->detected = QStringLiteral("2026-01-02 03:04:%1").arg(row, 2, 10, QLatin1Char('0'));
        stats->packetsSent = seed;
        stats->packetsReceived = seed + 1;
        stats->bytesSent = seed * 100;
        stats->bytesReceived = seed * 100 + 1;
        if (checked) {
            QVERIFY(model().setData(model().index(row, 0), true, Qt::CheckStateRole));
        }
    }

    // The golden file's rows: escaping, both families, every port name and
    // one unnamed port, a protocol that is neither TCP nor UDP, a row left
    // unticked, and two ticked rows of one process.
    void fillRows() {
        addFlow(ProxyConn(6, 50001, 443, make_address("fe80::1"), make_address("2001:db8::5")), 4242,
                L"Game<One> & Co.exe", true, 1);
        addFlow(ProxyConn(17, 50002, 53, make_address("192.168.1.2"), make_address("8.8.8.8")), 4242,
                L"Game<One> & Co.exe", true, 2);
        addFlow(ProxyConn(17, 50003, 1900, make_address("192.168.1.2"), make_address("239.255.255.250")), 7,
                L"unticked.exe", false, 3);
        addFlow(ProxyConn(6, 50004, 80, make_address("10.0.0.1"), make_address("10.0.0.2")), 99, L"web.exe",
                true, 4);
        addFlow(ProxyConn(1, 0, 1900, make_address("10.0.0.1"), make_address("10.0.0.3")), 99, L"web.exe", true,
                5);
        addFlow(ProxyConn(17, 50005, 27015, make_address("::1"), make_address("::1")), 99, L"web.exe", true, 6);
    }

    QStringList workFolders() const {
        return QDir(tmp_.path()).entryList({QStringLiteral("corvane_request__*")}, QDir::AllEntries | QDir::Hidden);
    }

    // 7z's exit code and its output, the password given on the command line.
    int sevenZip(const QStringList& args, QByteArray* output = nullptr) {
        QProcess process;
        process.start(QStandardPaths::findExecutable(QStringLiteral("7z")), args);
        if (!process.waitForFinished(30000)) {
            return -1;
        }
        if (output != nullptr) {
            *output = process.readAllStandardOutput();
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void initTestCase() {
        QVERIFY(tmp_.isValid());
        qputenv("TMPDIR", QFile::encodeName(tmp_.path()));
        QCOMPARE(QDir::tempPath(), QDir(tmp_.path()).canonicalPath());
        QCoreApplication::setApplicationName(QStringLiteral("Corvane <test>"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2&3"));
    }

    void init() {
        errors_.clear();
        GameRequestController::Environment env;
        env.show_error = [this](const QString& title, const QString& text) { errors_.push_back({title, text}); };
        controller_ = std::make_unique<GameRequestController>(std::move(env));
        controller_->setEnabled(true);
    }

    void report_matches_golden_file() {
        fillRows();
        const QDateTime when(QDate(2026, 5, 6), QTime(7, 8, 9, 12));
        const QString report =
            controller_->buildReport(when, QStringLiteral("Official \"Game\" & <Co>"), QStringLiteral("Shard <EU>"));
        const QByteArray golden = readFile(QStringLiteral(CORVANE_TEST_DATA "/game_request_report.htm"));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(report.toUtf8(), golden.trimmed());
    }

    void report_without_rows_or_unofficial_name() {
        const QString report = controller_->buildReport(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9, 12)),
                                                        QStringLiteral("App"), QString());
        QVERIFY(!report.contains(QStringLiteral("Unofficial")));
        QVERIFY(report.contains(QStringLiteral("<title>Request 2026-05-06 07:08:09.012</title>")));
        QVERIFY(report.contains(QStringLiteral("<th>Detected</th></tr></table></body></html>")));
        QVERIFY(!report.contains(QStringLiteral("<tr><td")));
    }

    void archive_opens_with_configured_password() {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty()) {
            QSKIP("7z (p7zip-full) is not installed");
        }
        fillRows();
        const QString archive = tmp_.filePath(QStringLiteral("out/request.zip"));
        QVERIFY(QDir().mkpath(QFileInfo(archive).path()));
        QVERIFY(controller_->saveZip(archive, QStringLiteral("Official \"Game\" & <Co>"),
                                     QStringLiteral("Shard <EU>")));
        QVERIFY(errors_.empty());
        QVERIFY(workFolders().isEmpty());

        // Entries in order: one icon per ticked process, then the report; all AES-128.
        QByteArray listing;
        QCOMPARE(sevenZip({QStringLiteral("l"), QStringLiteral("-slt"),
                           QStringLiteral("-p" CORVANE_GAME_REQUEST_ARCHIVE_PASSWORD), archive},
                          &listing),
                 0);
        QStringList paths;
        QStringList methods;
        for (const QByteArray& line : listing.split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            if (text.startsWith(QStringLiteral("Path = ")) && !text.endsWith(QStringLiteral(".zip"))) {
                paths << text.mid(7);
            } else if (text.startsWith(QStringLiteral("Method = "))) {
                methods << text.mid(9);
            }
        }
        QCOMPARE(paths, (QStringList{QStringLiteral("pid_4242.png"), QStringLiteral("pid_99.png"),
                                     QStringLiteral("report.htm")}));
        QCOMPARE(methods.size(), 3);
        for (const QString& method : methods) {
            QVERIFY2(method.contains(QStringLiteral("AES-128")), qPrintable(method));
        }

        // A wrong password opens nothing; the configured one gives the report.
        const QString out = tmp_.filePath(QStringLiteral("extracted"));
        QVERIFY(sevenZip({QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-pwrongwrong"),
                          QStringLiteral("-o") + out, archive}) != 0);
        QCOMPARE(sevenZip({QStringLiteral("x"), QStringLiteral("-y"),
                           QStringLiteral("-p" CORVANE_GAME_REQUEST_ARCHIVE_PASSWORD), QStringLiteral("-o") + out,
                           archive}),
                 0);
        const QByteArray report = readFile(out + QStringLiteral("/report.htm"));
        const QByteArray golden = readFile(QStringLiteral(CORVANE_TEST_DATA "/game_request_report.htm")).trimmed();
        // Same text but for the time it was written.
        const auto afterTitle = [](const QByteArray& html) { return html.mid(html.indexOf("</title>")); };
        QVERIFY(report.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"><html><head><title>Request "));
        QCOMPARE(afterTitle(report), afterTitle(golden));
        QVERIFY(!readFile(out + QStringLiteral("/pid_4242.png")).isEmpty());
        QVERIFY(!readFile(out + QStringLiteral("/pid_99.png")).isEmpty());
    }

    void no_ticked_row_gives_report_only() {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty()) {
            QSKIP("7z (p7zip-full) is not installed");
        }
        const QString archive = tmp_.filePath(QStringLiteral("empty.zip"));
        QVERIFY(controller_->saveZip(archive, QStringLiteral("App"), QString()));
        QByteArray listing;
        QCOMPARE(sevenZip({QStringLiteral("l"), QStringLiteral("-slt"),
                           QStringLiteral("-p" CORVANE_GAME_REQUEST_ARCHIVE_PASSWORD), archive},
                          &listing),
                 0);
        QCOMPARE(listing.count("Path = report.htm"), 1);
        QCOMPARE(listing.count(".png"), 0);
    }

    // Every failure answers false and leaves no work folder behind; the
    // archive failures (including the one met only when it is written) show
    // the dialog.
    void failures_answer_false() {
        fillRows();
        QVERIFY(!controller_->saveZip(QString(), QStringLiteral("App"), QString()));
        QVERIFY(!controller_->saveZip(tmp_.filePath(QStringLiteral("a.zip")), QString(), QString()));
        QVERIFY(errors_.empty());  // a log line only

        // The folder does not exist: libzip fails when it writes the archive.
        QVERIFY(!controller_->saveZip(tmp_.filePath(QStringLiteral("missing/dir/a.zip")), QStringLiteral("App"),
                                      QString()));
        QCOMPARE(errors_.size(), std::size_t(1));
        QCOMPARE(errors_.back().title, QStringLiteral("Cannot save the request"));
        QVERIFY(!QFile::exists(tmp_.filePath(QStringLiteral("missing/dir/a.zip"))));

        // A folder where the archive should be.
        const QString folder = tmp_.filePath(QStringLiteral("is_a_folder.zip"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!controller_->saveZip(folder, QStringLiteral("App"), QString()));
        QCOMPARE(errors_.size(), std::size_t(2));
        QCOMPARE(errors_.back().title, QStringLiteral("Cannot save the request"));
        QVERIFY(workFolders().isEmpty());
    }

    void work_folder_failure() {
        const QByteArray saved = qgetenv("TMPDIR");
        // A file where the temporary folder should be: no folder can be made in it.
        const QString notAFolder = tmp_.filePath(QStringLiteral("tmp_is_a_file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("TMPDIR", QFile::encodeName(notAFolder));
        const bool saved_ok = controller_->saveZip(tmp_.filePath(QStringLiteral("b.zip")), QStringLiteral("App"), {});
        qputenv("TMPDIR", saved);
        QVERIFY(!saved_ok);
        QCOMPARE(errors_.size(), std::size_t(1));
        QCOMPARE(errors_.back().title, QStringLiteral("Save error"));
        QCOMPARE(errors_.back().text, QStringLiteral("Cannot create temporary directory to save the report"));
        QVERIFY(!QFile::exists(tmp_.filePath(QStringLiteral("b.zip"))));
    }

    void recording_switch_and_filter() {
        QSignalSpy enabled(controller_.get(), &GameRequestController::enabledChanged);
        fillRows();
        controller_->setEnabled(true);  // unchanged: nothing
        QCOMPARE(enabled.size(), 0);
        QCOMPARE(model().rowCount(), 6);

        auto* filter = qobject_cast<QSortFilterProxyModel*>(controller_->model());
        QVERIFY(filter != nullptr);
        QSignalSpy filterChanged(controller_.get(), &GameRequestController::filterChanged);
        QVERIFY(controller_->setProperty("filter", QStringLiteral("web.exe")));
        QCOMPARE(filter->rowCount(), 3);
        QCOMPARE(controller_->filter(), QStringLiteral("web\\.exe"));
        controller_->setFilter(QStringLiteral("Web"));  // case-sensitive
        QCOMPARE(filter->rowCount(), 0);
        controller_->setFilter(QStringLiteral("*"));  // literal
        QCOMPARE(filter->rowCount(), 0);
        QVERIFY(controller_->metaObject()->property(controller_->metaObject()->indexOfProperty("filter")).reset(
            controller_.get()));
        QCOMPARE(controller_->filter(), QString());
        QCOMPARE(filter->rowCount(), 6);
        QCOMPARE(filterChanged.size(), 4);

        // Off through the property's reset: the table empties, packets are no longer counted.
        QVERIFY(controller_->metaObject()->property(controller_->metaObject()->indexOfProperty("enabled")).reset(
            controller_.get()));
        QCOMPARE(controller_->enabled(), false);
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);
        QCOMPARE(model().rowCount(), 0);
        model().onOutboundPacket(ProxyConn(6, 1, 2, make_address("10.0.0.1"), make_address("10.0.0.2")),
                                 owner(1, L"x.exe"), 10);
        QCOMPARE(model().rowCount(), 0);
        QCOMPARE(controller_->sourceModel(), static_cast<QObject*>(&model()));
    }

    // The diversion thread over the in-process driver model: the one that
    // runs is told the recording flag (and the controller takes its flag),
    // a new one is wired when announced, and its packets, emitted on its own
    // thread, reach the table on this one.
    void diversion_thread_follows_recording() {
        winpkf_test::Rig rig;
        std::shared_ptr<WinpkFilterThread> running = rig.make();
        running->set_packet_notifications_enabled(true);
        std::shared_ptr<DivertThreadService> current = running;
        GameRequestController::Environment env;
        env.divert_thread = [&current] { return current; };
        GameRequestController controller(env);
        QCOMPARE(controller.enabled(), true);

        controller.setEnabled(false);
        QCOMPARE(running->packet_notifications_enabled(), false);
        controller.setEnabled(true);
        QCOMPARE(running->packet_notifications_enabled(), true);

        const auto emitFrom = [](WinpkFilterThread& thread, std::uint16_t port) {
            std::thread sender([&thread, port] {
                emit thread.outbound_packet_intercepted(
                    ProxyConn(17, port, 53, make_address("10.0.0.1"), make_address("10.0.0.2")), owner(5, L"g.exe"), 40);
            });
            sender.join();
        };
        emitFrom(*running, 1000);
        QTRY_COMPARE(controller.requests()->rowCount(), 1);

        // A restarted proxy's new thread gets the current flag when announced.
        winpkf_test::Rig rig2;
        std::shared_ptr<WinpkFilterThread> next = rig2.make();
        QCOMPARE(next->packet_notifications_enabled(), false);
        current = next;
        controller.attachDiversionThread(next);
        QCOMPARE(next->packet_notifications_enabled(), true);
        emitFrom(*next, 1001);
        QTRY_COMPARE(controller.requests()->rowCount(), 2);
    }
};

QTEST_MAIN(GameRequestControllerTest)
#include "game_request_controller_test.moc"
