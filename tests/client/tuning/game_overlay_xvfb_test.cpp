// The game overlay and the system monitor on a real X display: Xvfb split
// into two monitors, the stand-in game TL.exe fullscreen or windowed on
// either, reporting its presents to the frame-timing feed.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "client/controllers/sys_mon_controller.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/system_info.h"
#include "client/platform/system/window_system.h"
#include "client/tuning/frame_timing_feed.h"
#include "client/tuning/game_overlay.h"
#include "tests/client/tuning/overlay_support.h"
#include "tests/client/tuning/standin_game.h"

using namespace corvane;
using namespace corvane::overlay_test;

class GameOverlayXvfbTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run under two_monitors.sh");
        model_ = std::make_unique<QTemporaryDir>();
        // The folder is a member because QTemporaryDir deletes it when destroyed, and both tests
        // need it.
        SystemModel::set_root(model_->path().toStdString());
        display_ = std::make_shared<XcbWindowSystem>();
        const auto monitors = display_->monitors();
        // The tests address monitors 0 and 1 by number, so any other count stops the run here.
        QCOMPARE(monitors.size(), std::size_t{2});
    }

    void theOverlayFollowsTheGameAcrossMonitors() {
        OverlayApps apps;
        apps.app(1518)->set_enable_overlay(true);
        StandinGame game(CORVANE_TL_GAME, {"--monitor", "1", "--rate", "0"});
        QVERIFY(game.window() != 0);
        // The HUD's part is played by a second process of the same executable. Its name would
        // match a supported game, so only the window handle tells it from the game.
        StandinGame hud(CORVANE_TL_GAME, {"--windowed", "0", "--rate", "0"});
        QVERIFY(hud.window() != 0);
        // The second process started after the game, so the game is given the focus again before
        // the overlay takes its first look.
        QVERIFY(game.command("focus"));

        GameOverlay::Environment environment;
        const auto hud_window = hud.window();
        environment.hud_window = [hud_window] { return hud_window; };
        environment.windows = display_;
        GameOverlay overlay(std::move(environment), nullptr);
        OverlaySignals recorder(&overlay);
        OverlayConfig config({1518, 1961});
        overlay.init(&apps.registry, &config);
        QCOMPARE(overlay.screenX(), 1920);
        QCOMPARE(overlay.screenY(), 0);
        QCOMPARE(overlay.appPid(), game.pid());
        QVERIFY(recorder.take().contains(QStringLiteral("show")));

        // The command has to succeed before the poll, which would otherwise read the old window
        // state.
        QVERIFY(game.command("windowed 1"));
        overlay.poll();
        QCOMPARE(recorder.take(), (QStringList{"appPid(0)", "hide"}));

        QVERIFY(game.command("fullscreen 1"));
        overlay.poll();
        QCOMPARE(recorder.take(), (QStringList{QStringLiteral("appPid(%1)").arg(game.pid()), "show"}));
        QVERIFY(game.command("fullscreen 0"));
        overlay.poll();
        QCOMPARE(recorder.take(), (QStringList{"screenX(0)"}));

        QVERIFY(hud.command("focus"));
        // Checks that the focus really moved; otherwise the empty list below would prove nothing.
        QCOMPARE(display_->foreground_window(), hud.window());
        overlay.poll();
        QCOMPARE(recorder.take(), QStringList{});
        QCOMPARE(overlay.active_app(), apps.app(1518));

        // The same game under another letter case is no supported game.
        QTemporaryDir folder;
        const auto lower = (std::filesystem::path(folder.path().toStdString()) / "tl.exe").string();
        std::filesystem::copy_file(CORVANE_TL_GAME, lower);
        StandinGame other(lower, {"--monitor", "1", "--rate", "0"});
        QVERIFY(other.command("focus"));
        overlay.poll();
        // The first game had last moved to the left monitor, so the new window on the right
        // changes the origin to 1920 even though its process is not accepted.
        QCOMPARE(recorder.take(), (QStringList{"screenX(1920)", "appPid(0)", "hide"}));
    }

    void theMonitorMeasuresTheGamesFrameRate() {
        auto sys = std::make_unique<QTemporaryDir>();
        std::filesystem::create_directories(std::filesystem::path(sys->path().toStdString()) / "class" / "net");
        SystemModel::set_sys_root(sys->path().toStdString());
        set_hypervisor_signature_reader([] { return std::string(12, '\0'); });

        OverlayApps apps;
        apps.app(1961)->set_enable_overlay(true);
        GameOverlay::Environment environment;
        environment.windows = display_;
        GameOverlay overlay(std::move(environment), nullptr);
        SysMonController monitor(&overlay, nullptr);
        QVERIFY(monitor.available());
        // The spy is attached before overlay.init(), which already shows the overlay.
        QSignalSpy shown(&monitor, &SysMonController::showOverlay);

        // The game writes to the path given by frame_timing_feed_path(), so the model's root must
        // be set before this line.
        StandinGame game(CORVANE_TL_GAME, {"--monitor", "1", "--rate", "144", "--feed", frame_timing_feed_path().string()});
        QVERIFY(game.command("focus"));
        OverlayConfig config({1961});
        overlay.init(&apps.registry, &config);
        QVERIFY(shown.size() >= 1);
        QCOMPARE(monitor.overlayScreenX(), 1920);
        monitor.start();
        // The QTRY macros run the event loop while they wait, which lets the monitor's timers
        // fire.
        QTRY_COMPARE_WITH_TIMEOUT(monitor.tracked_pid(), game.pid(), 2000);
        // Any rate from 141 to 147 passes, as real presents do not fall evenly into a measuring
        // span.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(monitor.fps() - 144) <= 3, 5000);
        monitor.stop();
        // The reader and the sys root are global and outlast this test, so both are put back
        // before the temporary folder goes.
        set_hypervisor_signature_reader({});
        SystemModel::set_sys_root("/sys");
    }

private:
    std::unique_ptr<QTemporaryDir> model_;
    std::shared_ptr<XcbWindowSystem> display_;
};

QTEST_GUILESS_MAIN(GameOverlayXvfbTest)
#include "game_overlay_xvfb_test.moc"
