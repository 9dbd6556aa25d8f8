// The game overlay over the model's desktop: which foreground windows make
// an overlay app active, what it publishes, and in which order.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "client/app/connection.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/window_system.h"
#include "client/tuning/game_overlay.h"
#include "tests/client/tuning/overlay_support.h"

using namespace corvane;
using namespace corvane::overlay_test;

namespace {

// Drives a GameOverlay by hand over a model desktop: a test places windows, sets the foreground,
// calls poll() and compares the recorded signals with an exact, ordered list. init() gives each
// test a new desktop, new apps and no connections, and make_overlay() then builds the overlay with
// its recorder. take() empties the record, so a comparison covers just what was emitted since the
// one before. The named sleeper processes give the windows real process ids, since the overlay
// matches a window by the executable behind it.
const ScreenRect kLeft{0, 0, 1920, 1080};
// The last two numbers are the right and bottom edges, not a size: this monitor is 3840 - 1920 =
// 1920 wide.
const ScreenRect kRight{1920, 0, 3840, 1080};
constexpr WindowHandle kGame = 0x400001;
constexpr WindowHandle kHud = 0x500001;

}  // namespace

// Qt Test runs init() before and cleanup() after each test slot. make_overlay() is a plain private
// method, so it is not taken for a test.
class GameOverlayTest : public QObject {
    Q_OBJECT

private:
    // The callbacks capture this and read the members when they are called, so a test may change
    // live_ or lookup_ after the overlay exists. The overlay gets no parent, which leaves overlay_
    // its only owner.
    GameOverlay* make_overlay() {
        GameOverlay::Environment environment;
        environment.hud_window = [] { return kHud; };
        environment.live_connections = [this] { return live_; };
        environment.connection_for_app = [this](std::int32_t id) -> std::shared_ptr<Connection> {
            return lookup_app_ == id ? lookup_ : nullptr;
        };
        // The desktop is shared, not copied: what a test sets on desktop_ later is what the next
        // poll() sees.
        environment.windows = desktop_;
        overlay_ = std::make_unique<GameOverlay>(std::move(environment), nullptr);
        // The recorder is connected before the caller runs overlay->init(), or the signals of the
        // start would be lost.
        signals_ = std::make_unique<OverlaySignals>(overlay_.get());
        return overlay_.get();
    }

private slots:
    void init() {
        desktop_ = std::make_shared<ModelWindowSystem>();
        desktop_->set_monitors({MonitorInfo{kLeft, kLeft, true}, MonitorInfo{kRight, kRight, false}});
        apps_ = std::make_unique<OverlayApps>();
        live_.clear();
        // lookup_app_ may keep an id from an earlier test; with lookup_ empty the callback still
        // returns null for it.
        lookup_.reset();
    }

    void cleanup() {
        // The overlay holds a pointer to the registry inside apps_, so it is destroyed before the
        // apps.
        signals_.reset();
        overlay_.reset();
        apps_.reset();
    }

    void appsTheConfigurationDoesNotListAreNotRegistered() {
        auto* overlay = make_overlay();
        OverlayConfig none({});
        overlay->init(&apps_->registry, &none);
        QVERIFY(!overlay->listening());
        QVERIFY(!overlay->has_app(apps_->app(1518)));
        OverlayConfig second({1961});
        // A second init() on the same overlay takes the new list: 1961 is registered now, and 1518
        // still is not.
        overlay->init(&apps_->registry, &second);
        QVERIFY(overlay->has_app(apps_->app(1961)));
        QVERIFY(!overlay->has_app(apps_->app(1518)));
        // Being registered is not enough to listen; the app's own overlay flag has to be on, and
        // switching it on starts the overlay without a further call.
        QVERIFY(!overlay->listening());
        apps_->app(1961)->set_enable_overlay(true);
        QVERIFY(overlay->listening());
    }

    void aFullscreenGameOnTheSecondMonitorIsShownAndFollowed() {
        QTemporaryDir folder;
        NamedSleeper game(std::filesystem::path(folder.path().toStdString()), "TL.exe");
        desktop_->set_window(kGame, static_cast<std::uint32_t>(game.pid()), kRight);
        desktop_->set_foreground(kGame);
        // The flag is on before init(), so init() itself starts the overlay and takes the first
        // look, with no poll() needed.
        apps_->app(1518)->set_enable_overlay(true);
        auto* overlay = make_overlay();
        OverlayConfig both({1518, 1961});
        overlay->init(&apps_->registry, &both);
        QVERIFY(overlay->listening());
        QCOMPARE(overlay->active_app(), apps_->app(1518));
        // A start begins with a stop (hide); the first look activates the
        // app, and the start shows it once more.
        QCOMPARE(signals_->take(), (QStringList{"hide", "screenX(1920)", QStringLiteral("appPid(%1)").arg(static_cast<std::uint32_t>(game.pid())),
                                                "show", "show"}));
        // No screenY is signalled anywhere in this test, as both monitors begin at y = 0.
        QCOMPARE(overlay->screenX(), 1920);
        QCOMPARE(overlay->appPid(), static_cast<std::uint32_t>(game.pid()));

        // Windowed: hidden.
        desktop_->set_window(kGame, static_cast<std::uint32_t>(game.pid()), {1920, 0, 2720, 600});
        // The window is now 2720 - 1920 = 800 by 600 on the same monitor: the origin stays 1920
        // and gives no signal, while the process id drops to 0 before the hide.
        overlay->poll();
        QCOMPARE(signals_->take(), (QStringList{"appPid(0)", "hide"}));

        // Fullscreen again: one show with the process; on the left monitor:
        // the new origin only.
        desktop_->set_window(kGame, static_cast<std::uint32_t>(game.pid()), kRight);
        overlay->poll();
        QCOMPARE(signals_->take(), (QStringList{QStringLiteral("appPid(%1)").arg(static_cast<std::uint32_t>(game.pid())), "show"}));
        desktop_->set_window(kGame, static_cast<std::uint32_t>(game.pid()), kLeft);
        overlay->poll();
        QCOMPARE(signals_->take(), (QStringList{"screenX(0)"}));
        // Nothing moved since the last tick, so nothing is signalled: a tick reports changes, not
        // the current state.
        overlay->poll();
        QCOMPARE(signals_->take(), QStringList{});

        // The HUD taking the focus changes nothing.
        desktop_->set_foreground(kHud);
        // kHud has no rectangle or process in the model; the overlay knows it only through the
        // hud_window callback.
        overlay->poll();
        QCOMPARE(signals_->take(), QStringList{});
        QCOMPARE(overlay->active_app(), apps_->app(1518));

        // Switching the flag off hides at once; on again shows at once.
        desktop_->set_foreground(kGame);
        // There is no poll() between the flag and the comparison: the change of the flag drives
        // the overlay directly.
        apps_->app(1518)->set_enable_overlay(false);
        QCOMPARE(signals_->take(), (QStringList{"hide"}));
        QCOMPARE(overlay->active_app(), nullptr);
        apps_->app(1518)->set_enable_overlay(true);
        // The process id and origin were kept through the flag's hide, so the return needs neither
        // signal. Only stop() below resets the id to 0.
        QCOMPARE(signals_->take(), (QStringList{"show"}));

        overlay->stop();
        QCOMPARE(signals_->take(), (QStringList{"appPid(0)", "hide"}));
        QVERIFY(!overlay->listening());
    }

    void onlyTheExactExecutableNameMatches() {
        QTemporaryDir folder;
        // The name differs from TL.exe in letter case alone. Window, focus, flag and configuration
        // are all as a shown game needs them, so the name is the only thing that can keep the app
        // inactive.
        NamedSleeper lower(std::filesystem::path(folder.path().toStdString()), "tl.exe");
        desktop_->set_window(kGame, static_cast<std::uint32_t>(lower.pid()), kLeft);
        desktop_->set_foreground(kGame);
        apps_->app(1961)->set_enable_overlay(true);
        auto* overlay = make_overlay();
        OverlayConfig both({1518, 1961});
        overlay->init(&apps_->registry, &both);
        QCOMPARE(overlay->active_app(), nullptr);
        // The start still emits its hide, so the test looks for a missing "show" and not for an
        // empty list.
        QVERIFY(!signals_->take().contains(QStringLiteral("show")));
    }

    // A Windows game run by Wine: Wine's loader is its executable, its
    // Windows image name is what the overlay compares.
    void aWindowsGameUnderWineIsShown() {
        QTemporaryDir folder;
        NamedSleeper game(std::filesystem::path(folder.path().toStdString()), "wine64-preloader", 0, 0,
                          "C:\\Games\\TL.exe");
        desktop_->set_window(kGame, static_cast<std::uint32_t>(game.pid()), kLeft);
        desktop_->set_foreground(kGame);
        apps_->app(1518)->set_enable_overlay(true);
        auto* overlay = make_overlay();
        OverlayConfig both({1518, 1961});
        overlay->init(&apps_->registry, &both);
        // The process runs wine64-preloader and carries a full Windows path, so the match rests on
        // the last part of that path, TL.exe.
        QCOMPARE(overlay->active_app(), apps_->app(1518));
        QCOMPARE(overlay->appPid(), static_cast<std::uint32_t>(game.pid()));
        QVERIFY(signals_->take().contains(QStringLiteral("show")));
    }

    void aTickSignalsPingThenOriginThenActivation() {
        QTemporaryDir folder;
        NamedSleeper game(std::filesystem::path(folder.path().toStdString()), "TL.exe");
        apps_->app(1518)->set_enable_overlay(true);
        auto* overlay = make_overlay();
        OverlayConfig both({1518});
        overlay->init(&apps_->registry, &both);
        // No window has the foreground yet, so the start emits its hide and nothing else.
        QCOMPARE(signals_->take(), (QStringList{"hide"}));

        // The app's group lead carries the ping the overlay shows first.
        auto other = app_test::make_test_connection(apps_->app(1518), 1, static_cast<std::uint32_t>(game.pid()));
        auto lead = app_test::make_test_connection(apps_->app(1518), 2, static_cast<std::uint32_t>(game.pid()));
        other->addPingSample(80);
        lead->addPingSample(42);
        lead->featured = true;
        // The other connection comes first and belongs to the same app and process. Taking the
        // first match would give 80; the featured one gives 42.
        live_ = {other, lead};
        desktop_->set_window(kGame, static_cast<std::uint32_t>(game.pid()), {1920, 0, 3840, 1080});
        desktop_->set_foreground(kGame);
        overlay->poll();
        // On the tick that activates the app the ping comes last, after the show, and is read from
        // the live connections.
        QCOMPARE(signals_->take(), (QStringList{"screenX(1920)", QStringLiteral("appPid(%1)").arg(static_cast<std::uint32_t>(game.pid())), "show",
                                                "appPing(42)"}));
        // Later ticks ask the connections model: no connection falls back to 0.
        overlay->poll();
        // live_ still holds both connections, but they are no longer asked: lookup_ is empty, so
        // the ping falls from 42 to 0.
        QCOMPARE(signals_->take(), (QStringList{"appPing(0)"}));
        lookup_app_ = 1518;
        lookup_ = lead;
        lead->addPingSample(37);
        overlay->poll();
        // The newest sample counts, not a mean of 42 and 37.
        QCOMPARE(signals_->take(), (QStringList{"appPing(37)"}));
        // The size still equals the monitor's, 1920 by 1080, but the window sits 200 lower and no
        // longer covers it. The origin is updated to the left monitor even though the window is
        // not fullscreen.
        desktop_->set_window(kGame, static_cast<std::uint32_t>(game.pid()), {0, 200, 1920, 1280});
        overlay->poll();
        QCOMPARE(signals_->take(), (QStringList{"screenX(0)", "appPid(0)", "hide"}));
        overlay->poll();
        // A tick handles the ping before the window, so the ping follows the hide one tick later.
        // It is 0 because no app is active, although lookup_ still leads to the connection with
        // 37.
        QCOMPARE(signals_->take(), (QStringList{"appPing(0)"}));
    }

    void aWindowWithoutAMonitorIsNotFullscreen() {
        desktop_->set_monitors({});
        // Neither 5 nor 6 is the origin of a monitor, so an untouched value can be told from a
        // written 0.
        std::int32_t x = 5;
        std::int32_t y = 6;
        desktop_->set_window(kGame, 1, kLeft);
        QVERIFY(!is_fullscreen(*desktop_, kGame, x, y));
        // Without a monitor is_fullscreen() returns before it writes the origin.
        QCOMPARE(x, 5);
        desktop_->set_monitors({MonitorInfo{kLeft, kLeft, true}});
        // This handle has no window in the model. The answer is false, yet the monitor's origin is
        // written: x goes from 5 to 0.
        QVERIFY(!is_fullscreen(*desktop_, 0x999, x, y));
        QCOMPARE(x, 0);
        QVERIFY(is_fullscreen(*desktop_, kGame, x, y));
    }

private:
    std::shared_ptr<ModelWindowSystem> desktop_;
    std::unique_ptr<OverlayApps> apps_;
    std::unique_ptr<GameOverlay> overlay_;
    std::unique_ptr<OverlaySignals> signals_;
    std::vector<std::shared_ptr<Connection>> live_;
    // The one app id connection_for_app answers for, with lookup_ as its answer; any other id gets
    // null.
    std::int32_t lookup_app_ = 0;
    std::shared_ptr<Connection> lookup_;
};

QTEST_GUILESS_MAIN(GameOverlayTest)
#include "game_overlay_test.moc"
