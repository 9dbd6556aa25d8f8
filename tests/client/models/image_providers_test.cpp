// The "icon" and "processicon" image providers over a desktop of our own: a
// temporary XDG_DATA_DIRS with a desktop entry that starts an executable
// whose path holds a blank, and its icon in the hicolor theme at 32 and 64
// pixels; another program with a scalable (SVG) icon; live and exited child
// processes of the first executable.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdlib>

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

    // A picture as the sign-in page's background asks for it: covering the
    // requested size, cropped around its centre, with the corners cleared
    // outside the radius and everything else as the picture has it.
    void aRoundedPictureCoversTheRequestedSize() {
        // Opaque: each quarter its own colour, a white dot in the centre.
        QImage picture(160, 90, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool left = x < 80, top = y < 45;
                picture.setPixel(x, y, left ? (top ? 0xFFFF0000 : 0xFF00FF00) : (top ? 0xFF0000FF : 0xFFFFFF00));
            }
        }
        for (int y = 35; y < 55; ++y) {
            for (int x = 70; x < 90; ++x) picture.setPixel(x, y, 0xFFFFFFFF);
        }
        QByteArray png;
        {
            QBuffer out(&png);
            out.open(QIODevice::WriteOnly);
            QVERIFY(picture.save(&out, "PNG"));
        }
        const auto rounded = [&png](QSize requested, int radius) {
            QBuffer in(&png);
            in.open(QIODevice::ReadOnly);
            QImageReader reader(&in, "png");
            return rounded_picture(reader, requested, radius);
        };
        // At its own size: only the corners' squares differ, and they are
        // clear at the very corner.
        const QImage own = rounded(QSize(), 10);
        QCOMPARE(own.size(), picture.size());
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const bool corner = (x < 10 || x >= own.width() - 10) && (y < 10 || y >= own.height() - 10);
                if (!corner) QVERIFY2(own.pixel(x, y) == picture.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        const auto cleared = [](const QImage& image) {
            const int w = image.width() - 1, h = image.height() - 1;
            return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(w, 0)) == 0 && qAlpha(image.pixel(0, h)) == 0 &&
                   qAlpha(image.pixel(w, h)) == 0 && qAlpha(image.pixel(w / 2, 0)) == 255 &&
                   qAlpha(image.pixel(0, h / 2)) == 255 && qAlpha(image.pixel(w, h / 2)) == 255 &&
                   qAlpha(image.pixel(w / 2, h)) == 255;
        };
        QVERIFY(cleared(own));
        QCOMPARE(rounded(QSize(), 0), picture);
        // Scaled to cover and cropped, not squeezed: 16:9 into 4:1 keeps the
        // middle band (the dot stays round in the centre, the quarters'
        // colours at the sides); into 1:2 the middle column.
        const QImage wide = rounded(QSize(320, 80), 20);
        QCOMPARE(wide.size(), QSize(320, 80));
        QVERIFY(cleared(wide));
        QCOMPARE(wide.pixel(160, 40), 0xFFFFFFFFu);
        QCOMPARE(wide.pixel(160, 40 - 15), 0xFFFFFFFFu);  // the dot, 20 px high at 2x: not squeezed to 80/90
        QCOMPARE(wide.pixel(30, 20), 0xFFFF0000u);
        QCOMPARE(wide.pixel(290, 60), 0xFFFFFF00u);
        const QImage tall = rounded(QSize(45, 90), 8);
        QCOMPARE(tall.size(), QSize(45, 90));
        QVERIFY(cleared(tall));
        QCOMPARE(tall.pixel(22, 45), 0xFFFFFFFFu);
        QCOMPARE(tall.pixel(2, 20), 0xFFFF0000u);  // the crop keeps x 57..102, both halves
        QCOMPARE(tall.pixel(42, 70), 0xFFFFFF00u);
        // The provider serves the program's pictures by resource path.
        RoundedImageProvider provider;
        QSize size;
        const QString path = QStringLiteral("qt/qml/corvane/content/assets/images/default_process.png");
        const QImage served = provider.requestImage("6/" + path, &size, QSize(32, 32));
        QCOMPARE(served.size(), QSize(32, 32));
        QCOMPARE(size, QSize(32, 32));
    }

    // Only the program's own pictures, by a well-formed id.
    void badRoundedIdsGiveAnEmptyImage() {
        RoundedImageProvider provider;
        for (const char* id : {"", "20", "20/", "x/qt/qml/corvane/content/assets/images/default_process.png",
                               "-1/qt/qml/corvane/content/assets/images/default_process.png",
                               "20//etc/hostname", "20/../etc/hostname", "20/qt/qml/corvane/no-such-picture.png"}) {
            QSize size(1, 1);
            QVERIFY2(provider.requestImage(QString::fromLatin1(id), &size, QSize(64, 64)).isNull(), id);
            QVERIFY2(size.isEmpty(), id);
        }
    }

private:
    QTemporaryDir dir;
    QString executable;
    std::shared_ptr<apps_test::LogCapture> log;
};

QTEST_MAIN(ImageProvidersTest)
#include "image_providers_test.moc"
