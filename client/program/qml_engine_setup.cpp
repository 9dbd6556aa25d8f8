#include "client/program/qml_engine_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QWindow>
#include <QtQml>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/app_icons_controller.h"
#include "client/controllers/fps_boost_controller.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/game_request_controller.h"
#include "client/controllers/games_ping_controller.h"
#include "client/controllers/general_settings_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/multi_internet_controller.h"
#include "client/controllers/network_map_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/process_picker.h"
#include "client/controllers/profile_controller.h"
#include "client/controllers/ram_optimizer.h"
#include "client/controllers/recent_apps_controller.h"
#include "client/controllers/rtt_chart_controller.h"
#include "client/controllers/sys_mon_controller.h"
#include "client/core/build_info.h"
#include "client/core/custom_network_access_manager_factory.h"
#include "client/core/disk_storage.h"
#include "client/core/qml_singletons.h"
#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/qml/diagnostics_qml_types.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/controllers/traffic_shaper_controller.h"
#include "client/divert/traffic_shaper.h"
#include "client/log/log.h"
#include "client/models/connections_model.h"
#include "client/models/image_providers.h"
#include "client/models/model_types.h"
#include "client/program/route_neighbours.h"
#include "client/services/cached_image_provider.h"
#include "client/services/icon_cache.h"

namespace corvane {

namespace {

const char* yes_no(bool value) {
    return value ? "yes" : "no";
}

void store_window_handle(QObject* root, const char* name, WId& handle, const char* missing) {
    auto* window = root->findChild<QWindow*>(QString::fromLatin1(name));
    if (window != nullptr) {
        handle = window->winId();
    } else {
        Log::error(missing);
    }
}

}  // namespace

QQmlApplicationEngine* create_qml_engine(CorvaneApp* app) {
    auto* engine = new QQmlApplicationEngine;
    QObject::connect(engine, &QQmlApplicationEngine::objectCreationFailed, app, [] { QCoreApplication::exit(-1); },
                     Qt::QueuedConnection);
    return engine;
}

QmlContextObjects load_qml_root(QQmlApplicationEngine* engine, CorvaneApp* app,
                                CustomNetworkAccessManagerFactory* factory, DirectEventSender send_direct,
                                const QUrl& root) {
    engine->setNetworkAccessManagerFactory(factory);
    // The module is linked in statically; without its resource root on the
    // import path Qt 6.4 would register its C++ types a second time.
    engine->addImportPath(QStringLiteral("qrc:/"));
    // Where the module's qmldir lives (its resource prefix): files that
    // import the module find its QML types and script libraries through it.
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

    engine->addImageProvider(QStringLiteral("processicon"), new ProcessIconImageProvider);
    engine->addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    engine->addImageProvider(QStringLiteral("appicon"), make_app_icon_image_provider());
    engine->addImageProvider(QStringLiteral("cache"), new CachedImageProvider);
    engine->addImageProvider(QStringLiteral("rounded"), new RoundedImageProvider);

    QmlContextObjects objects;
    register_model_qml_types();
    objects.connections_model = new ConnectionsModel(app);
    objects.network_map_controller = new NetworkMapController;
    engine->rootContext()->setContextProperty(QStringLiteral("connectionsModel"), objects.connections_model);
    engine->rootContext()->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
    engine->rootContext()->setContextProperty(QStringLiteral("NetworkMapController"),
                                              objects.network_map_controller);
    engine->rootContext()->setContextProperty(QStringLiteral("AppIconsController"), new AppIconsController(engine));

    // The module's C++ singletons answer these instances (its types register
    // themselves when the module is imported).
    QmlSingletons::provide(BlurInterface::instance());
    QmlSingletons::provide(BuildInfo::instance());
    // Made now that the application object's interface models exist; it goes with the engine.
    auto* multiInternet = MultiInternetController::forApplication(app);
    multiInternet->setParent(engine);
    QmlSingletons::provide(multiInternet);

    auto* shaper_controller = new TrafficShaperController(
        [app] { return std::dynamic_pointer_cast<TrafficShaper>(app->trafficShaper()); }, app->storage(), app);
    QObject::connect(app, &CorvaneApp::trafficShaperLoaded, shaper_controller,
                     &TrafficShaperController::apply_exceptions);
    QmlSingletons::provide(shaper_controller);
    QmlSingletons::provide(new ProcessPicker(engine));
    QmlSingletons::provide(RecentAppsController::forApplication(app, engine));
    QmlSingletons::provide(GameRequestController::forApplication(app, engine));
    QmlSingletons::provide(new GamesPingController(engine));
    // The pages' sign-in and settings controllers, by name at the root
    // context (as the interface tests give their fakes); they go with the engine.
    QQmlContext* root_context = engine->rootContext();
    root_context->setContextProperty(QStringLiteral("LoginController"), create_login_controller(engine));
    root_context->setContextProperty(QStringLiteral("AppController"), new AppController(engine));
    root_context->setContextProperty(QStringLiteral("OnBoardingController"), new OnBoardingController(engine));
    root_context->setContextProperty(QStringLiteral("ProfileController"), new ProfileController(engine));
    root_context->setContextProperty(QStringLiteral("GeneralSettingsController"),
                                     new GeneralSettingsController(engine));
    root_context->setContextProperty(QStringLiteral("GamePageController"), new GamePageController(engine));
    // The network analyzer's scanner and real-time monitor; Mtr and
    // Speedtest come in modules of their own.
    registerDiagnosticsQmlTypes();
    root_context->setContextProperty(
        QStringLiteral("ScannerController"),
        new ScannerController({[app] { return app->storage(); }, [app] { return app->account(); }}, engine));
    root_context->setContextProperty(QStringLiteral("DiagnosticsController"),
                                     new DiagnosticsController(app->storage(), engine));
    // The tuning controllers: PC boost, RAM cleaner, system monitor.
    root_context->setContextProperty(QStringLiteral("FpsBoostController"), new FpsBoostController(app, engine));
    root_context->setContextProperty(QStringLiteral("RamOptimizer"), new RamOptimizer(app->storage(), engine));
    root_context->setContextProperty(QStringLiteral("SysMonController"),
                                     new SysMonController(app->gameOverlay(), app->storage(), engine));

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreated, app,
        [engine, app, send_direct = std::move(send_direct)](QObject* object, const QUrl& url) {
            on_qml_object_created(engine, app, object, url, send_direct);
        },
        Qt::DirectConnection);

    engine->load(root);
    set_qml_load_finished();
    return objects;
}

LoginController* create_login_controller(QObject* parent) {
    auto* controller = new LoginController(parent);
    controller->set_ping_rule_neighbours(pingRuleNeighbours());
    return controller;
}

void on_qml_object_created(QQmlApplicationEngine* engine, CorvaneApp* app, QObject* object, const QUrl& url,
                           const DirectEventSender& send_direct) {
    if (object != nullptr) {
        store_window_handle(object, "main", app->mainWindow, "Could not determine app window");
        store_window_handle(object, "hud", app->hudWindow, "Could not determine hud window");
        return;
    }

    Log::error("Loading of module " + url.toString().toStdString() + " failed", true);
    const QStringList warnings = qml_load_warnings();
    if (warnings.isEmpty() || !send_direct) {
        return;  // the creation-failure handler ends the program with -1
    }
    const QDir app_dir(QCoreApplication::applicationDirPath());
    EventProperties props = {
        {"client_version", client_version()},
        {"module", url.toString().toStdString()},
        {"error", warnings.join(QLatin1Char('\n')).toStdString()},
        {"library_paths", QCoreApplication::libraryPaths().join(QLatin1Char(';')).toStdString()},
        {"import_paths", engine->importPathList().join(QLatin1Char(';')).toStdString()},
        {"has_qt_conf", yes_no(app_dir.exists(QStringLiteral("qt6.conf")) || app_dir.exists(QStringLiteral("qt.conf")))},
        {"has_qt_dir", yes_no(QDir(QStringLiteral("C:/Qt")).exists())},
        {"has_qml_dir", yes_no(app_dir.exists(QStringLiteral("qml")))},
        {"QT_PLUGIN_PATH", qEnvironmentVariable("QT_PLUGIN_PATH").toStdString()},
    };
    if (auto* storage = app->storage()) {
        try {
            const std::string email = storage->email.value().toString().toStdString();
            if (!email.empty()) {
                props.emplace_back("email", email);
            }
        } catch (const std::exception&) {
            // a store that cannot be read adds no e-mail
        }
    }
    send_direct("qml_module_load_failed", props);
}

}  // namespace corvane
