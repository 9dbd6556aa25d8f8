// A sign-in's icon cache inside the application object: "image://appicon/<n>"
// in a QML Image once the icon is on disk, and a quit that waits for the
// icon downloads still running before it lets the sign-in go. Runs last in
// its executable: the quit ends the sign-in and stops the core library.

#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/core/initial_data.h"
#include "client/services/icon_cache.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

using namespace std::chrono_literals;

std::string png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

class SignedInTest : public QObject {
    Q_OBJECT
public:
    SignedInTest(std::shared_ptr<LogRecorder> log, TestCa& ca) : log_(std::move(log)), ca_(ca) {}

private:
    CorvaneApp* app() { return CorvaneApp::instance(); }
    IconCache* cache() { return qobject_cast<IconCache*>(app()->iconCache()); }

    std::ptrdiff_t line_index(const std::string& text) const {
        const auto lines = log_->lines();
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.ends_with(text); });
        return found == lines.end() ? -1 : found - lines.begin();
    }

private slots:
    void initTestCase() {
        host_ = std::make_unique<EventServiceStandin>(ca_);
        host_->set_path_reply("/icons/42.png", content(200, png(16, 12)));
        // Still downloading when the user quits.
        PathReply slow = content(200, png(4, 4));
        slow.latency = 2500ms;
        host_->set_path_reply("/icons/43.png", slow);

        auto data = QSharedPointer<InitialData>::create();
        for (quint32 id : {42u, 43u}) {
            AppInfo info = app_test::game_app_info(id, QStringLiteral("Game %1").arg(id));
            info.icon_url = QStringLiteral("https://localhost:%1/icons/%2.png").arg(host_->port()).arg(id);
            info.icon_md5 = QStringLiteral("md5-%1").arg(id);
            info.allowed_fs_ids = {10};
            data->apps.append(info);
        }
        QVERIFY(app()->startNetworkMap(data));
        QVERIFY(cache() != nullptr);
        QTRY_COMPARE(app()->status(), AppStatus::waiting_remote_config);
    }

    void anAppIconInAQmlImage() {
        QTRY_VERIFY_WITH_TIMEOUT(cache()->is_cached({42}), 10000);
        QQmlEngine engine;
        QList<QQmlError> warnings;
        engine.setOutputWarningsToStandardError(false);
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError>& w) { warnings << w; });
        engine.addImageProvider(QStringLiteral("appicon"), make_app_icon_image_provider());
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { source: \"image://appicon/42\" }", QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1);  // Image.Ready
        QCOMPARE(image->property("implicitWidth").toInt(), 16);
        QCOMPARE(image->property("implicitHeight").toInt(), 12);
        image.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }

    void theQuitWaitsForTheIconDownloads() {
        QVERIFY(cache()->pending_downloads() > 0);
        QSignalSpy logged_out(app(), &CorvaneApp::loggedOut);
        log_->clear();
        app()->requestQuit(true);
        QVERIFY(log_->contains("Waiting for icon cache to finish..."));
        QCOMPARE(logged_out.size(), 0);
        QVERIFY(app()->iconCache() != nullptr);
        QVERIFY(app()->clientBase());

        QTRY_COMPARE_WITH_TIMEOUT(logged_out.size(), 1, 15000);
        QVERIFY(line_index("Icon cache completed...") > line_index("Waiting for icon cache to finish..."));
        QVERIFY(line_index("Logout") > line_index("Icon cache completed..."));
        QVERIFY(app()->iconCache() == nullptr);
        QVERIFY(!app()->clientBase());
        QCOMPARE(host_->requests_to("/icons/43.png").size(), std::size_t(1));
    }

private:
    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    std::unique_ptr<EventServiceStandin> host_;
};

int run_signed_in_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv) {
    SignedInTest test(std::move(log), ca);
    return QTest::qExec(&test, argc, argv);
}

#include "signed_in_test.moc"
