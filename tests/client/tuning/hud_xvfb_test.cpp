// The in-game HUD window (OverlayHud.qml) with the real game overlay and
// system monitor on Xvfb split into two monitors: the stand-in game TL.exe
// fullscreen on the right monitor reports its presents to the frame-timing
// feed; the HUD shows over it at the top centre, carries the measured frame
// rate, lets a click through to the game, which keeps the input focus, and
// hides when the game leaves fullscreen.

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "client/controllers/sys_mon_controller.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/system_info.h"
#include "client/platform/system/window_system.h"
#include "client/tuning/frame_timing_feed.h"
#include "client/tuning/game_overlay.h"
#include "tests/client/tuning/overlay_support.h"
#include "tests/client/tuning/standin_game.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::overlay_test;

namespace {

// Warnings and worse sent while the test runs (QML's among them).
std::mutex warnings_mutex;
QStringList warnings;

void record_warnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        std::lock_guard lock(warnings_mutex);
        warnings << QStringLiteral("%1:%2: %3").arg(QString::fromUtf8(context.file)).arg(context.line).arg(message);
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The text of the pill `name` of the HUD.
QString pill_text(QQuickWindow* hud, const char* name) {
    auto* pill = hud->findChild<QQuickItem*>(QString::fromLatin1(name));
    auto* text = pill != nullptr ? pill->findChild<QQuickItem*>(QStringLiteral("text")) : nullptr;
    return text != nullptr ? text->property("text").toString() : QString();
}

}  // namespace

class HudXvfbTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run under two_monitors.sh");
        qInstallMessageHandler(record_warnings);
        model_ = std::make_unique<QTemporaryDir>();
        SystemModel::set_root(model_->path().toStdString());
        sys_ = std::make_unique<QTemporaryDir>();
        std::filesystem::create_directories(std::filesystem::path(sys_->path().toStdString()) / "class" / "net");
        SystemModel::set_sys_root(sys_->path().toStdString());
        set_hypervisor_signature_reader([] { return std::string(12, '\0'); });
        display_ = std::make_shared<XcbWindowSystem>();
        QCOMPARE(display_->monitors().size(), std::size_t{2});
    }

    void cleanupTestCase() {
        set_hypervisor_signature_reader({});
        SystemModel::set_sys_root("/sys");
        qInstallMessageHandler(nullptr);
        std::lock_guard lock(warnings_mutex);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void theHudFloatsOverTheGameAndClicksReachTheGame() {
        OverlayApps apps;
        apps.app(1961)->set_enable_overlay(true);
        QPointer<QQuickWindow> hud;
        GameOverlay::Environment environment;
        environment.hud_window = [&hud] { return hud ? static_cast<WindowHandle>(hud->winId()) : WindowHandle{0}; };
        environment.windows = display_;
        GameOverlay overlay(std::move(environment), nullptr);
        SysMonController monitor(&overlay, nullptr);
        QVERIFY(monitor.available());

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("SysMonController"), &monitor);
        QQmlComponent component(&engine);
        component.setData("import corvane\nOverlayHud { id: hud; objectName: \"hud\" }\n",
                          QUrl(QStringLiteral("file:///hud_xvfb_test/Host.qml")));
        std::unique_ptr<QObject> created(component.create());
        QVERIFY2(created != nullptr, qPrintable(component.errorString()));
        hud = qobject_cast<QQuickWindow*>(created.get());
        QVERIFY(hud != nullptr);
        QVERIFY2(!hud->isVisible(), "hidden until the monitor asks");

        StandinGame game(CORVANE_TL_GAME,
                         {"--monitor", "1", "--rate", "144", "--feed", frame_timing_feed_path().string()});
        QVERIFY(game.window() != 0);
        QVERIFY(game.command("focus"));
        OverlayConfig config({1961});
        overlay.init(&apps.registry, &config);

        // Shown at the top centre of the game's monitor, sampling once,
        // without taking the focus from the game.
        QTRY_VERIFY(hud->isVisible());
        QCOMPARE(monitor.overlayScreenX(), 1920);
        QCOMPARE(monitor.overlayScreenY(), 0);
        QTRY_VERIFY2(std::abs(hud->x() - (2880 - hud->width() / 2.0)) <= 1, qPrintable(QString::number(hud->x())));
        QCOMPARE(hud->y(), 5);
        QTRY_COMPARE(monitor.users(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(monitor.tracked_pid(), game.pid(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(monitor.fps() - 144) <= 3, 5000);
        QTRY_COMPARE(pill_text(hud, "fpsInfoRect"), QStringLiteral("%1 FPS").arg(monitor.fps()));
        QCOMPARE(pill_text(hud, "pingInfoRect"), QStringLiteral("\u2014\u2014 ms"));
        // Frames that stop reaching the feed, as a real Linux game's never
        // do: the ping pill's placeholder, not "0 FPS".
        QVERIFY(game.command("rate 0"));
        QTRY_COMPARE_WITH_TIMEOUT(pill_text(hud, "fpsInfoRect"), QStringLiteral("\u2014\u2014 FPS"), 5000);
        QVERIFY(game.command("rate 144"));
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(monitor.fps() - 144) <= 3, 5000);
        QCOMPARE(display_->foreground_window(), game.window());
        ScreenRect placed{};
        QVERIFY(display_->window_rect(static_cast<WindowHandle>(hud->winId()), &placed));
        QCOMPARE(placed.left, hud->x());
        QCOMPARE(placed.top, 5);

        // A click in the middle of the HUD lands in the game, which keeps the focus.
        const int x = hud->x() + hud->width() / 2;
        const int y = hud->y() + hud->height() / 2;
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                    QStringLiteral("click"), QStringLiteral("1")}),
                 0);
        const auto clicks = game.answer("clicks");
        QCOMPARE(QString::fromStdString(clicks.value_or("none")), QStringLiteral("ok 1 %1 %2").arg(x).arg(y));
        QCOMPARE(display_->foreground_window(), game.window());
        QCOMPARE(monitor.users(), 1);

        // Out of fullscreen: hidden, and the monitor's user is gone.
        QVERIFY(game.command("windowed 1"));
        overlay.poll();
        QTRY_VERIFY(!hud->isVisible());
        QTRY_COMPARE(monitor.users(), 0);
        QVERIFY(game.command("fullscreen 1"));
        overlay.poll();
        QTRY_VERIFY(hud->isVisible());
        QTRY_COMPARE(monitor.users(), 1);
        created.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> model_;
    std::unique_ptr<QTemporaryDir> sys_;
    std::shared_ptr<XcbWindowSystem> display_;
};

QTEST_MAIN(HudXvfbTest)
#include "hud_xvfb_test.moc"
