// The "icon" and "processicon" image providers over a desktop of our own: a
// temporary XDG_DATA_DIRS with a desktop entry that starts an executable
// whose path holds a blank, and its icon in the hicolor theme at 32 and 64
// pixels; another program with a scalable (SVG) icon; live and exited child
// processes of the first executable.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "client/log/log.h"
#include "client/models/image_providers.h"
#include "tests/client/apps/apps_test_support.h"

using namespace corvane;

namespace {

void writeIcon(const QString& path, int side, QColor colour) {
    QDir().mkpath(QFileInfo(path).path());
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

}  // namespace

class ImageProvidersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        executable = dir.filePath("bin/arena game");
        QDir().mkpath(dir.filePath("bin"));
        QVERIFY(QFile::copy("/bin/sleep", executable));
        QFile::setPermissions(executable, QFile::permissions(executable) | QFileDevice::ExeOwner);
        QDir().mkpath(dir.filePath("share/applications"));
        QFile entry(dir.filePath("share/applications/arena.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Arena\nExec=\"%1\" --fullscreen\n"
                                   "Icon=corvane-arena\n\n[Desktop Action Safe]\nExec=/bin/true\nIcon=other\n")
                        .arg(executable)
                        .toUtf8());
        entry.close();
        writeIcon(dir.filePath("share/icons/hicolor/32x32/apps/corvane-arena.png"), 32, Qt::red);
        writeIcon(dir.filePath("share/icons/hicolor/64x64/apps/corvane-arena.png"), 64, Qt::blue);
        // A second program whose theme icon is scalable, beside a small bitmap one.
        QFile skirmish(dir.filePath("share/applications/skirmish.desktop"));
        QVERIFY(skirmish.open(QIODevice::WriteOnly));
        skirmish.write("[Desktop Entry]\nType=Application\nName=Skirmish\nExec=skirmish-game %U\nIcon=corvane-skirmish\n");
        skirmish.close();
        writeIcon(dir.filePath("share/icons/hicolor/16x16/apps/corvane-skirmish.png"), 16, Qt::red);
        QDir().mkpath(dir.filePath("share/icons/hicolor/scalable/apps"));
        QFile svg(dir.filePath("share/icons/hicolor/scalable/apps/corvane-skirmish.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 48 48'>"
                  "<rect width='48' height='48' fill='#00ff00'/></svg>");
        svg.close();
        qputenv("XDG_DATA_DIRS", dir.filePath("share").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("home").toUtf8());
    }
    void init() { log = apps_test::LogCapture::install(); }
    void cleanup() { Log::reset_for_tests(); }

    void desktopEntryIconAtBothSizes() {
        IconImageProvider provider;
        const QString id = QString::fromUtf8(QUrl::toPercentEncoding(executable, "/"));
        QVERIFY(id.contains("%20"));
        QSize size;
        QPixmap icon = provider.requestPixmap(id, &size, QSize());
        QCOMPARE(size, QSize(64, 64));
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.toImage().pixelColor(10, 10), QColor(Qt::blue));
        icon = provider.requestPixmap(id, &size, QSize(32, 32));
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.toImage().pixelColor(10, 10), QColor(Qt::red));

        // No entry starts it: the default icon and a warning with the error code.
        size = QSize();
        icon = provider.requestPixmap("/usr/bin/nothing-starts-this", &size, QSize());
        QVERIFY(!icon.isNull());
        QVERIFY(!size.isValid());
        QVERIFY(log->contains("1:Loading the /usr/bin/nothing-starts-this icon failed: 2"));
    }

    // A vector icon is drawn at the size asked for, not at its nominal 48.
    void aScalableThemeIconAtTheRequestedSize() {
        IconImageProvider provider;
        for (const QSize& requested : {QSize(), QSize(32, 32), QSize(0, 48)}) {
            QSize size;
            const QPixmap icon = provider.requestPixmap("/opt/games/skirmish-game", &size, requested);
            const QSize expected(requested.width() > 0 ? requested.width() : 64,
                                 requested.height() > 0 ? requested.height() : 64);
            QCOMPARE(size, expected);
            QCOMPARE(icon.size(), expected);
            QCOMPARE(icon.toImage().pixelColor(5, 5), QColor(Qt::green));
        }
        QVERIFY(log->lines().empty());
    }

    void aLiveProcessIcon() {
        QProcess child;
        child.start(executable, {"30"});
        QVERIFY(child.waitForStarted());
        ProcessIconImageProvider provider;
        const QString id = QStringLiteral("%1/arena game").arg(child.processId());
        QSize size;
        QPixmap icon = provider.requestPixmap(id, &size, QSize());
        QCOMPARE(size, QSize(64, 64));
        QCOMPARE(icon.toImage().pixelColor(10, 10), QColor(Qt::blue));
        icon = provider.requestPixmap(id, &size, QSize(32, 32));
        QCOMPARE(icon.size(), QSize(32, 32));
        icon = provider.requestPixmap(id, &size, QSize(0, 48));
        QCOMPARE(size, QSize(64, 48));
        QCOMPARE(icon.size(), QSize(64, 48));
        child.kill();
        child.waitForFinished();
    }

    void anExitedProcessGetsTheDefaultIcon() {
        QProcess child;
        child.start(executable, {"30"});
        QVERIFY(child.waitForStarted());
        const qint64 gone = child.processId();
        child.kill();
        QVERIFY(child.waitForFinished());  // reaped: the id names no process now
        ProcessIconImageProvider provider;
        const QPixmap icon = provider.requestPixmap(QStringLiteral("%1/arena game").arg(gone), nullptr, QSize());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(64, 64));  // the default icon's own size
        const std::string prefix = QStringLiteral("0:[ProcessIcon] Cannot open process %1: error ").arg(gone).toStdString();
        bool logged = false;
        for (const auto& line : log->lines()) logged = logged || line.rfind(prefix, 0) == 0;
        QVERIFY(logged);
    }

    void badIdsGiveAnEmptyImage() {
        ProcessIconImageProvider provider;
        QVERIFY(provider.requestPixmap("1234", nullptr, QSize()).isNull());
        QVERIFY(log->contains("0:[ProcessIcon] Invalid id: 1234"));
        QVERIFY(provider.requestPixmap("/1234", nullptr, QSize()).isNull());
        QVERIFY(log->contains("0:[ProcessIcon] Invalid id: /1234"));
        log->clear();
        QVERIFY(provider.requestPixmap("abc/name", nullptr, QSize()).isNull());
        QVERIFY(log->lines().empty());
    }

private:
    QTemporaryDir dir;
    QString executable;
    std::shared_ptr<apps_test::LogCapture> log;
};

QTEST_MAIN(ImageProvidersTest)
#include "image_providers_test.moc"
