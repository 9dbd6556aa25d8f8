// The file a save dialog's answer names: a typed name comes back relative
// and is taken inside the dialog's folder; only local files count; a file
// that is there is told from a folder of the same name.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "client/core/local_file.h"

using namespace corvane;

class LocalFileTest : public QObject {
    Q_OBJECT

private slots:
    void fileUrl_data() {
        QTest::addColumn<QUrl>("chosen");
        QTest::addColumn<QUrl>("folder");
        QTest::addColumn<QUrl>("file");
        const QUrl pictures = QUrl::fromLocalFile(QStringLiteral("/home/user/Pictures"));
        QTest::newRow("a typed name") << QUrl(QStringLiteral("result")) << pictures
                                      << QUrl::fromLocalFile(QStringLiteral("/home/user/Pictures/result"));
        QTest::newRow("a typed name with a space") << QUrl(QStringLiteral("my result.png")) << pictures
                                                   << QUrl::fromLocalFile(QStringLiteral("/home/user/Pictures/my result.png"));
        QTest::newRow("a relative path") << QUrl(QStringLiteral("../scan.png")) << pictures
                                         << QUrl::fromLocalFile(QStringLiteral("/home/user/scan.png"));
        QTest::newRow("a relative file URL") << QUrl(QStringLiteral("file:scan.png")) << pictures
                                             << QUrl::fromLocalFile(QStringLiteral("/home/user/Pictures/scan.png"));
        QTest::newRow("an absolute file URL") << QUrl(QStringLiteral("file:///tmp/a.png")) << pictures
                                              << QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"));
        QTest::newRow("an absolute path") << QUrl(QStringLiteral("/tmp/b.png")) << pictures
                                          << QUrl::fromLocalFile(QStringLiteral("/tmp/b.png"));
        QTest::newRow("no local file") << QUrl(QStringLiteral("https://example.invalid/a.png")) << pictures << QUrl();
        QTest::newRow("a name without a local folder") << QUrl(QStringLiteral("result")) << QUrl() << QUrl();
        QTest::newRow("nothing") << QUrl() << pictures << QUrl();
    }

    void fileUrl() {
        QFETCH(QUrl, chosen);
        QFETCH(QUrl, folder);
        QFETCH(QUrl, file);
        QCOMPARE(LocalFile().fileUrl(chosen, folder), file);
    }

    void exists() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("there.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const LocalFile local;
        QVERIFY(local.exists(QUrl::fromLocalFile(file.fileName())));
        QVERIFY(!local.exists(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png")))));
        QVERIFY(!local.exists(QUrl::fromLocalFile(dir.path())));
        QVERIFY(!local.exists(QUrl(QStringLiteral("there.png"))));
    }

    // The pictures folder where it exists, else the home folder.
    void picturesFolder() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        const LocalFile local;
        QCOMPARE(local.picturesFolder(), QUrl::fromLocalFile(home.path()));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        QCOMPARE(local.picturesFolder(), QUrl::fromLocalFile(home.filePath(QStringLiteral("Pictures"))));
    }
};

QTEST_GUILESS_MAIN(LocalFileTest)
#include "local_file_test.moc"
