// The cached image provider against a loopback content host: a picture
// downloaded, stored as "<md5>.<suffix>" and served again without a
// request, scaled to each request's size, and kept decoded per size within
// a memory budget; refused ids; failures; the trim table on an injected
// free-space figure; the private folder; and an Image of a QML engine
// loading "image://cache/https://...".

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "client/services/cached_image_provider.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

// Encodes a solid red picture in memory. The bytes hold NULs, which a std::string carries by its
// length. The plain colour lets a test check a pixel after scaling.
std::string png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A null image with an empty error is a possible outcome too: the "not a picture" row expects it.
struct Result {
    QImage image;
    QString error;
};

// Plays the part of the QML engine: asks for a response, waits up to 5 s for its finished signal,
// then reads the texture factory and the error. The caller owns both response and factory, hence
// the unique_ptrs; a missing factory becomes a null image.
Result request(CachedImageProvider& provider, const QString& id, QSize size = {}) {
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    // The spy is attached after requestImageResponse returned, so this helper relies on finished
    // being emitted on a later turn of the event loop. A signal sent inside the call would be
    // missed and end as "no answer".
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    if (!finished.wait(5000)) return {{}, QStringLiteral("no answer")};
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return {factory ? factory->image() : QImage(), response->errorString()};
}

}  // namespace

// Qt Test runs each private slot as a test, feeding it the rows of the slot with the same name
// plus "_data", if there is one. The CA is held by reference and has to outlive the object.
class PicturesTest : public QObject {
    Q_OBJECT
public:
    PicturesTest(std::shared_ptr<LogRecorder> log, TestCa& ca) : log_(std::move(log)), ca_(ca) {}

private slots:
    // Runs before every test and every data row. Replacing dir_ deletes the former folder with its
    // stored pictures, and the cleared log lets the tests count lines from zero.
    void init() {
        log_->clear();
        dir_ = std::make_unique<QTemporaryDir>();
    }

    void aPictureIsStoredAndServedAgainWithoutARequest() {
        EventServiceStandin host(ca_);
        host.set_path_reply("/pics/banner.png", content(200, png(400, 400)));
        CachedImageProvider provider(settings());
        const QString id = QStringLiteral("https://localhost:%1/pics/banner.png?v=2").arg(host.port());

        const Result first = request(provider, id, QSize(200, 100));
        // The requested size is a box to fit in with the aspect ratio kept: 400 x 400 into 200 x
        // 100 gives 100 x 100.
        QCOMPARE(first.error, QString());
        QCOMPARE(first.image.size(), QSize(100, 100));
        // The hash covers the whole id, query included, so "?v=2" and "?v=3" are stored as
        // different files. The suffix is still "png", without the query.
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex());
        QVERIFY(QFile::exists(cache() + "/" + md5 + ".png"));
        QVERIFY(log_->contains("4 [ImagesCache] Success " + id.toStdString()));

        // Memory can hold only the 100 x 100 version by now, so the full size shows that the file
        // keeps the picture as downloaded and not as scaled.
        const Result again = request(provider, id, QSize(0, 0));
        QCOMPARE(again.image.size(), QSize(400, 400));  // unscaled for an empty size
        QCOMPARE(host.requests().size(), std::size_t(1));
    }

    // Served pictures stay decoded at the size asked for: asked again, the
    // same size needs neither the stored file nor the host; another size,
    // or a provider with no memory budget, does.
    void servedPicturesStayDecodedPerSize_data() {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<bool>("kept");
        QTest::newRow("default budget") << CachedImageProvider::default_settings().memory_cache_size << true;
        QTest::newRow("no budget") << qint64(0) << false;
        // The decoded picture takes 40000 bytes against a budget of 20480, so it is served but not
        // kept.
        QTest::newRow("budget below the picture") << qint64(20 * 1024) << false;  // 100 x 100 x 4 bytes
    }

    void servedPicturesStayDecodedPerSize() {
        QFETCH(qint64, budget);
        QFETCH(bool, kept);
        EventServiceStandin host(ca_);
        host.set_path_reply("/pics/news.png", content(200, png(400, 400)));
        auto s = settings();
        s.memory_cache_size = budget;
        CachedImageProvider provider(s);
        const QString id = QStringLiteral("https://localhost:%1/pics/news.png").arg(host.port());
        QCOMPARE(request(provider, id, QSize(200, 100)).image.size(), QSize(100, 100));

        // With the stored file gone and the host answering 404, decoded memory is the one source
        // left for the second request.
        QVERIFY(QDir(cache()).removeRecursively());
        host.set_path_reply("/pics/news.png", content(404, "gone"));
        const Result again = request(provider, id, QSize(200, 100));
        QCOMPARE(again.image.isNull(), !kept);
        if (kept) {
            QCOMPARE(again.image.size(), QSize(100, 100));
            QCOMPARE(again.image.pixelColor(50, 50), QColor(Qt::red));
            QCOMPARE(host.requests().size(), std::size_t(1));
        } else {
            // The second request reached the host, which shows that neither memory nor the folder
            // could answer it.
            QCOMPARE(host.requests().size(), std::size_t(2));
        }
        // The full size was never asked for before, so it is not in memory even when 100 x 100 is,
        // and this fails in all rows.
        QVERIFY(request(provider, id, QSize(0, 0)).image.isNull());
    }

    void refusedAndFailedIds_data() {
        QTest::addColumn<QString>("id");  // %1: the host's port
        QTest::addColumn<QString>("error");
        QTest::newRow("http") << "http://localhost:%1/pics/a.png" << "Only https and qrc pictures are served";
        QTest::newRow("file") << "file:///etc/hostname" << "Only https and qrc pictures are served";
        QTest::newRow("missing resource") << "qrc:/x.png" << "Loading the \"qrc:/x.png\" image failed";
        QTest::newRow("404") << "https://localhost:%1/pics/gone.png" << "Error transferring";
        // An empty text means that no error is reported: the download succeeds, but "hello" does
        // not decode, and the image is null.
        QTest::newRow("not a picture") << "https://localhost:%1/pics/text.png" << "";
    }

    void refusedAndFailedIds() {
        QFETCH(QString, id);
        QFETCH(QString, error);
        EventServiceStandin host(ca_);
        host.set_path_reply("/pics/gone.png", content(404, "gone"));
        host.set_path_reply("/pics/text.png", content(200, "hello"));
        CachedImageProvider provider(settings());
        // Only ids with a place marker get the port, as QString::arg warns when there is none to
        // replace.
        const Result result = request(provider, id.contains("%1") ? id.arg(host.port()) : id);
        QVERIFY(result.image.isNull());
        // The empty case is tested apart because startsWith("") is true for any text and would let
        // an unexpected error through.
        QVERIFY2(error.isEmpty() ? result.error.isEmpty() : result.error.startsWith(error), qPrintable(result.error));
        // These ids are turned down or fail locally, before any connection. The other two rows do
        // reach the host, and they too must leave no file behind.
        if (error.startsWith("Only") || error.startsWith("Loading")) {
            QCOMPARE(host.requests().size(), std::size_t(0));
        }
        QCOMPARE(QDir(cache()).entryList(QDir::Files).size(), 0);
    }

    void trimming_data() {
        QTest::addColumn<qint64>("freeMiB");
        QTest::addColumn<qint64>("remainingAtMostMiB");  // -1: no trim
        QTest::newRow("plenty of space: 128 MiB limit") << qint64(300) << qint64(-1);
        QTest::newRow("20 MiB free: 15 MiB limit") << qint64(20) << qint64(-1);
        // The ten files make 10 MiB, above the 6 MiB limit, so at least seven must go to reach 3
        // MiB. In the rows above, 10 MiB stays below the limits of 128 and 15 MiB.
        QTest::newRow("2 MiB free: 6 MiB limit, down to 3 MiB") << qint64(2) << qint64(3);
    }

    void trimming() {
        QFETCH(qint64, freeMiB);
        QFETCH(qint64, remainingAtMostMiB);
        auto s = settings();
        s.free_space = [freeMiB](const QString&) { return freeMiB * 1048576; };
        // Constructed before the files are written, since opening a QFile for writing does not
        // create its folder; the provider has to have made it.
        CachedImageProvider provider(s);
        // Ten files of 1 MiB, the first the oldest.
        for (int i = 0; i < 10; ++i) {
            QFile file(cache() + QStringLiteral("/f%1.png").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(1048576, 'x'));
            // Ages run from 100 s for f0 to 91 s for f9. Without set times the files would be
            // nearly the same age and the order of removal could not be checked.
            file.setFileTime(QDateTime::currentDateTime().addSecs(-100 + i), QFileDevice::FileModificationTime);
        }
        provider.trim_cache();
        if (remainingAtMostMiB < 0) {
            QCOMPARE(provider.cache_size(), qint64(10) * 1048576);
            QVERIFY(!log_->contains("4 [ImagesCache] Trimming cache"));
            return;
        }
        QVERIFY(provider.cache_size() <= remainingAtMostMiB * 1048576);
        QVERIFY(!QFile::exists(cache() + "/f0.png"));  // the oldest went first
        QVERIFY(QFile::exists(cache() + "/f9.png"));
        // The line gives the size before the trim: all ten files, not what remains.
        QVERIFY(log_->contains("4 [ImagesCache] Size: 10 MB, free disk space: 2 MB, limit: 6 MB"));
    }

    // Both pictures have to be stored within the 100 ms delay from settings(), so that the second
    // store finds a trim already pending.
    void storesWithinTheDelayScheduleOneTrim() {
        EventServiceStandin host(ca_);
        host.set_path_reply("/pics/a.png", content(200, png(4, 4)));
        host.set_path_reply("/pics/b.png", content(200, png(4, 4)));
        CachedImageProvider provider(settings());
        request(provider, QStringLiteral("https://localhost:%1/pics/a.png").arg(host.port()));
        request(provider, QStringLiteral("https://localhost:%1/pics/b.png").arg(host.port()));
        QTRY_COMPARE(log_->count("[ImagesCache] Size: "), std::size_t(1));
        // Three times the trim delay, long enough for a second trim to show in the log.
        QTest::qWait(300);
        QCOMPARE(log_->count("[ImagesCache] Size: "), std::size_t(1));
    }

    void theFolderIsPrivate() {
        const QString fresh = dir_->filePath("new/cache");
        // Neither "new" nor "new/cache" exists yet, so the parent has to be created as well.
        QVERIFY(prepare_private_folder(fresh));
        QCOMPARE(QFileInfo(fresh).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ExeOther), QFile::Permissions());
        const QString open = dir_->filePath("open");
        QVERIFY(QDir().mkpath(open));
        ::chmod(QFile::encodeName(open).constData(), 0777);
        // An existing folder open to everybody is accepted, but its permissions are narrowed on
        // the way.
        QVERIFY(prepare_private_folder(open));
        QCOMPARE(QFileInfo(open).permissions() & QFile::WriteOther, QFile::Permissions());
        const QString link = dir_->filePath("link");
        QVERIFY(QFile::link(open, link));
        // The link is refused although its target has just been accepted: the path itself must be
        // a real folder.
        QVERIFY(!prepare_private_folder(link));
        auto s = settings();
        s.cache_dir = link;
        CachedImageProvider provider(s);
        QVERIFY(!provider.cache_usable());
    }

    // /tmp is shared, and a cache folder another user made there first is
    // refused (above): the cache lives in this user's own cache folder.
    void theDefaultFolderIsThisUsersOwn() {
        // qgetenv returns an empty array both for an unset and for an empty variable, so this flag
        // decides between restoring and unsetting.
        const bool had = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        const QByteArray saved = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_->filePath("cache")));
        const QString own = CachedImageProvider::default_settings().cache_dir;
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave the changed variable to later tests.
        had ? qputenv("XDG_CACHE_HOME", saved) : qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(own, dir_->filePath("cache/corvane_images_cache"));
        QVERIFY(prepare_private_folder(own));
    }

    void formatSize_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0 B";
        QTest::newRow("1023") << quint64(1023) << "1023 B";
        QTest::newRow("1024") << quint64(1024) << "1 KB";
        QTest::newRow("1536") << quint64(1536) << "1.5 KB";
        // This is 1023.999 KB: it must not be rounded up to "1024 KB", while 1536 bytes do keep
        // their half as "1.5 KB".
        QTest::newRow("1048575") << quint64(1048575) << "1023 KB";
        QTest::newRow("128 MiB") << quint64(134217728) << "128 MB";
        QTest::newRow("1 TiB") << quint64(1099511627776ull) << "1 TB";
    }

    void formatSize() {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(format_size(bytes), text);
    }

    void aQmlImageLoadsThroughTheProvider() {
        EventServiceStandin host(ca_);
        host.set_path_reply("/pics/q.png", content(200, png(40, 20)));
        QQmlEngine engine;
        engine.addImageProvider(QStringLiteral("cache"), new CachedImageProvider(settings()));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nImage { source: \"image://cache/https://localhost:%1/pics/q.png\" }")
                              .arg(host.port())
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1);  // Image.Ready
        // The Image sets no sourceSize, so the picture arrives unscaled and its own width shows as
        // the implicit one.
        QCOMPARE(image->property("implicitWidth").toInt(), 40);
    }

private:
    // Valid only once init() has set dir_.
    QString cache() const { return dir_->filePath("corvane_images_cache"); }
    // The defaults with two changes: a folder inside the temporary one, so that the user's real
    // cache stays untouched, and a short trim delay. Returned by value, so a test can alter its
    // copy.
    CachedImageProvider::Settings settings() const {
        auto s = CachedImageProvider::default_settings();
        s.cache_dir = cache();
        s.trim_delay = std::chrono::milliseconds(100);
        return s;
    }

    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    std::unique_ptr<QTemporaryDir> dir_;
};

// Returns the result of qExec, which is 0 when every test passed.
int run_pictures_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv) {
    PicturesTest test(std::move(log), ca);
    return QTest::qExec(&test, argc, argv);
}

#include "pictures_test.moc"
