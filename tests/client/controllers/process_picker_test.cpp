// The process picker over the host's real processes: copies of `sleep`
// started from the test's own folder are the programs it should list.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "client/controllers/process_picker.h"
#include "client/models/process_picker_model.h"

using namespace corvane;

class ProcessPickerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QProcess>> children_;

    // A copy of `sleep` at `relative` under the test folder.
    QString program(const QString& relative) {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        if (!QFile::exists(path)) {
            QFile::copy(QStringLiteral("/bin/sleep"), path);
            QFile(path).setPermissions(QFile::ExeOwner | QFile::ReadOwner);
        }
        return path;
    }
    void start(const QString& path) {
        auto child = std::make_unique<QProcess>();
        child->start(path, {QStringLiteral("30")});
        QVERIFY2(child->waitForStarted(), qPrintable(child->errorString()));
        children_.push_back(std::move(child));
    }
    static QStringList listed(const ProcessPicker& picker) {
        auto* model = qobject_cast<ProcessPickerModel*>(picker.model());
        QStringList paths;
        for (int row = 0; row < model->rowCount(); ++row) {
            paths << model->data(model->index(row), ProcessPickerModel::ExePath).toString();
        }
        return paths;
    }
    static int rowOf(const ProcessPicker& picker, const QString& path) { return listed(picker).indexOf(path); }
    static void tick(ProcessPicker& picker, int row) {
        auto* model = qobject_cast<ProcessPickerModel*>(picker.model());
        QVERIFY(model->setData(model->index(row), true, Qt::CheckStateRole));
    }

private slots:
    void cleanup() {
        for (auto& child : children_) {
            child->kill();
            child->waitForFinished();
        }
        children_.clear();
    }

    // One row per executable; the ignore list compares exactly; the own
    // process never shows; a path far longer than 520 characters is listed
    // and returned whole.
    void listsEachProgramOnceAndSkipsIgnoredAndOwn() {
        const QString game = program(QStringLiteral("Game"));
        const QString lower = program(QStringLiteral("game"));
        const QString ignored = program(QStringLiteral("tool"));
        const QString deep = program(QString(200, QLatin1Char('a')) + QLatin1Char('/') + QString(200, QLatin1Char('b')) +
                                     QLatin1Char('/') + QString(200, QLatin1Char('c')) + QStringLiteral("/deep game"));
        QVERIFY(deep.size() > 600);
        start(game);
        start(game);
        start(lower);
        start(ignored);
        start(deep);

        ProcessPicker picker(nullptr);
        QSignalSpy counts(&picker, &ProcessPicker::numSelectedProcessesChanged);
        picker.startMonitor({ignored, game.toUpper()});
        QCOMPARE(counts.count(), 1);  // the list was reset
        const QStringList paths = listed(picker);
        QCOMPARE(paths.count(game), 1);
        QCOMPARE(paths.count(lower), 1);
        QCOMPARE(paths.count(deep), 1);
        QVERIFY(!paths.contains(ignored));
        QVERIFY(!paths.contains(QCoreApplication::applicationFilePath()));
        for (const QString& path : paths) {
            QVERIFY2(!path.isEmpty() && QFileInfo(path).isAbsolute(), qPrintable(path));
        }

        QCOMPARE(picker.getSelectedProcesses(), QStringList{});
        const int a = rowOf(picker, deep);
        const int b = rowOf(picker, game);
        tick(picker, b);
        tick(picker, a);
        QCOMPARE(picker.numSelected(), 2u);
        QCOMPARE(counts.last().at(0).toUInt(), 2u);
        QCOMPARE(picker.getSelectedProcesses(),
                 (a < b ? QStringList{deep, game} : QStringList{game, deep}));
        picker.stopMonitor();
    }

    // Running: a new program shows up within a tick; a second start changes
    // nothing; clear() empties the list until a new process comes; a restart
    // lists everything again with the new ignore list.
    void monitorLifecycle() {
        const QString first = program(QStringLiteral("first"));
        const QString later = program(QStringLiteral("later"));
        start(first);

        ProcessPicker picker(nullptr);
        picker.startMonitor();
        QVERIFY(picker.monitorRunning());
        QVERIFY(listed(picker).contains(first));
        picker.startMonitor({first});  // ignored: already running
        QVERIFY(listed(picker).contains(first));

        picker.clear();
        QCOMPARE(listed(picker), QStringList{});
        picker.scanProcesses();
        QVERIFY(!listed(picker).contains(first));  // already examined (others may start meanwhile)

        start(later);
        QTRY_VERIFY_WITH_TIMEOUT(listed(picker).contains(later), 3 * ProcessPicker::kScanIntervalMs);
        QVERIFY(!listed(picker).contains(first));

        picker.stopMonitor();
        QVERIFY(!picker.monitorRunning());
        QVERIFY(listed(picker).contains(later));  // kept while stopped
        picker.startMonitor({later});
        const QStringList again = listed(picker);
        QVERIFY(again.contains(first));
        QVERIFY(!again.contains(later));
        picker.stopMonitor();
    }

    void pathOfAnEndedProcessIsEmpty() {
        QVERIFY(get_process_module_path(0x7ffffff0u).empty());  // no such process
        QCOMPARE(QString::fromStdWString(get_process_module_path(static_cast<std::uint32_t>(QCoreApplication::applicationPid()))),
                 QCoreApplication::applicationFilePath());
    }
};

QTEST_GUILESS_MAIN(ProcessPickerTest)
#include "process_picker_test.moc"
