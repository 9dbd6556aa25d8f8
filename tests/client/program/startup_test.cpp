// Start-up pieces that need the application object: the cross-thread post,
// the dialog bridge, the QML singletons, the log set-up with its Qt message
// handler, and the QML engine set-up with the real module.

#include <QAbstractSocket>
#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/core/build_info.h"
#include "client/core/command_line_interface.h"
#include "client/core/custom_network_access_manager_factory.h"
#include "client/core/make_shared_qobject.h"
#include "client/core/network_interface.h"
#include "client/core/pinger.h"
#include "client/log/file_log.h"
#include "client/log/log.h"
#include "client/program/qml_engine_setup.h"
#include "libcorvane/api/library_settings.h"

using namespace corvane;

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

struct Recorder : Log::Writer {
    QStringList lines;
    std::vector<bool> flushed;
    void write(int level, const std::string& message) override {
        lines << QString::number(level) + " " + QString::fromStdString(message);
        flushed.push_back(false);
    }
    void flush() override {
        if (!flushed.empty()) flushed.back() = true;
    }
};

std::shared_ptr<Recorder> record_log() {
    auto recorder = std::make_shared<Recorder>();
    Log::create()->add_writer(recorder);
    return recorder;
}

// The error lines of a recorded log.
QStringList errors_in(const QStringList& lines) {
    return lines.filter(QRegularExpression("^0 "));
}

std::unique_ptr<CommandLineInterface> parse_command_line(std::vector<const char*> args) {
    CommandLineInterface::reset_for_tests();
    args.insert(args.begin(), "test");
    return std::make_unique<CommandLineInterface>(int(args.size()), args.data());
}

class Probe final : public Pinger {
public:
    using Pinger::Pinger;
    void ping(const QHostAddress&, std::chrono::milliseconds) override { emit failed(QAbstractSocket::SocketTimeoutError); }
};

// Counts the Qt warnings and critical messages (QML's among them) sent while
// it lives, except the offscreen platform's notice that it cannot pass a
// window's size hints on (the main window's minimum width follows the page).
class QmlWarningCount {
public:
    QmlWarningCount() {
        count_ = 0;
        previous_ = qInstallMessageHandler(&QmlWarningCount::handle);
    }
    ~QmlWarningCount() { qInstallMessageHandler(previous_); }
    QmlWarningCount(const QmlWarningCount&) = delete;
    QmlWarningCount& operator=(const QmlWarningCount&) = delete;

    int count() const { return count_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if ((type == QtWarningMsg || type == QtCriticalMsg) &&
            message != QLatin1String("This plugin does not support propagateSizeHints()")) {
            ++count_;
        }
        previous_(type, context, message);
    }

    inline static int count_ = 0;
    inline static QtMessageHandler previous_ = nullptr;
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Log::reset_for_tests();
        reset_log_setup_for_tests();
        app()->mainWindow = 0;
        app()->hudWindow = 0;
    }

    void postToMainThreadRunsLaterOnTheGuiThreadWhileTheContextLives() {
        QObject alive;
        auto* doomed = new QObject;
        std::thread::id ran_on;
        bool doomed_ran = false;
        std::thread([&] {
            QVERIFY(CorvaneApp::postToMainThread(&alive, [&] { ran_on = std::this_thread::get_id(); }));
            QVERIFY(CorvaneApp::postToMainThread(doomed, [&] { doomed_ran = true; }));
        }).join();
        delete doomed;
        QCOMPARE(ran_on, std::thread::id());
        QTRY_COMPARE(ran_on, std::this_thread::get_id());
        QCoreApplication::processEvents();
        QVERIFY(!doomed_ran);
    }

    void showErrorLogsAndShowsAnErrorDialog() {
        auto log = record_log();
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        app()->showError("Proxy", "Driver missing");
        QCOMPARE(log->lines, QStringList{"0 Error: Proxy - Driver missing"});
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0], (QVariantList{"Proxy", "Driver missing", "error", "", "", false}));
        ErrorInterface::instance()->dismissed();
    }

    void dialogsQueueUpToFiveAndDropTheRest() {
        auto log = record_log();
        auto* errors = ErrorInterface::instance();
        QSignalSpy dialogs(errors, &ErrorInterface::displayDialog);
        std::vector<DialogCallback*> callbacks;
        for (int i = 0; i < 7; ++i) callbacks.push_back(errors->showDialog(QString("t%1").arg(i), "m", i % 4));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(log->lines, QStringList{"0 Max number of queued dialogs reached, discarding t6 - m"});
        QSignalSpy dropped(callbacks[6], &DialogCallback::dismissed);
        QTRY_COMPARE(dropped.size(), 1);

        QSignalSpy left(callbacks[0], &DialogCallback::leftButtonClicked);
        errors->leftButtonClicked();
        QCOMPARE(left.size(), 1);
        for (int i = 0; i < 6; ++i) errors->dismissed();
        QCOMPARE(dialogs.size(), 6);
        QCOMPARE(dialogs[1][0].toString(), QString("t1"));
        QCOMPARE(dialogs[1][2].toString(), QString("info"));
        QCOMPARE(ErrorInterface::severityName(9), QString());
    }

    void singletonsAreProcessWide() {
        QCOMPARE(ErrorInterface::instance(), ErrorInterface::instance());
        QCOMPARE(BlurInterface::instance(), BlurInterface::instance());
        QCOMPARE(BuildInfo::instance()->getCorvaneVersion(), QString("5.16.0"));
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        emit BlurInterface::instance()->displayBlur(QString("Starting"));
        QCOMPARE(blur.size(), 1);
        QCOMPARE(blur[0], (QVariantList{"Starting", ""}));
    }

    void initTwiceIsAnError() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, app()->init(nullptr));  // main already called it
    }

    void consoleComesBeforeTheFileAndConsoleAloneInstallsNothing() {
        QTemporaryDir dir;
        const QString file = dir.filePath("client.log");
        std::shared_ptr<Log> log;
        auto cli = parse_command_line({"--log-to-console"});
        QVERIFY(install_log_writers(*cli, "os", file, {}, log));
        QVERIFY(!log && !Log::enabled());

        cli = parse_command_line({"--logging", "--log-to-console"});
        QVERIFY(install_log_writers(*cli, "os", file, {}, log));
        QVERIFY(log && Log::enabled());
        // When the console line comes out, the file must still be empty.
        static qint64 file_size_at_console = -1;
        static QString path;
        path = file;
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text == "order probe") file_size_at_console = QFileInfo(path).size();
        });
        Log::warning("order probe");
        qInstallMessageHandler(previous);
        QCOMPARE(file_size_at_console, 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().endsWith(" [Warning] order probe\n"));
    }

    void debugBannersFeedTheInAppConsoleThroughTheApplication() {
        auto cli = parse_command_line({"--debug-banners"});
        std::shared_ptr<Log> log;
        QVERIFY(install_log_writers(*cli, "os", "unused", {}, log));
        QSignalSpy lines(app(), &CorvaneApp::newLogLine);
        Log::info("[RemoteConfig] Configuration received");
        Log::info("Start proxy");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0][0].toString(), QString("<font color=''>[Info ] [RemoteConfig] Configuration received</font>"));
    }

    void headerLinesAndLibraryHooks() {
        auto log = record_log();
        const char* no_args[] = {"Corvane"};
        write_startup_header("Debian (x86_64)", 1, no_args);
        const char* args[] = {"Corvane", "--logging", "--skip-update"};
        write_startup_header("Debian (x86_64)", 3, args);
        QCOMPARE(log->lines.size(), 10);
        QVERIFY(log->lines[0].startsWith("3 Started: "));
        QCOMPARE(log->lines[1], QString("3 Version: 5.16.0"));
        QCOMPARE(log->lines[2], QString("3 Debian (x86_64)"));
        QVERIFY(log->lines[3].startsWith("3 Hardware concurrency: "));
        QCOMPARE(log->lines[4], QString("3 Arguments: "));
        QCOMPARE(log->lines[9], QString("3 Arguments: --logging --skip-update "));

        install_library_log_hooks();
        on_library_warning_log("Bridge #7 silent");
        on_library_debug_log("tick");
        on_library_error_log("boom");
        QCOMPARE(log->lines.mid(10), (QStringList{"1 [libcorvane] Bridge #7 silent", "4 [libcorvane] tick",
                                                  "0 [libcorvane] boom"}));

        // A line of the core library itself, through the installed hooks.
        corvane_use_high_udp_ports(true);
        QCOMPARE(log->lines.last(), QString("4 [libcorvane] High UDP ports is enabled"));
    }

    void qtMessagesReachTheLogAndWarningsAreCollectedDuringTheLoad() {
        auto log = record_log();
        // What reaches the handler before ours: Qt's own, which prints on stderr.
        static QStringList printed;
        printed.clear();
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { printed << text; });
        install_qt_message_handler();
        QMessageLogger("Root.qml", 12, "load").warning("Type Foo unavailable");
        QMessageLogger("x.cpp", 3, "f").warning("QQmlApplicationEngine failed to load component");
        QMessageLogger("x.cpp", 4, "g").debug("debug only");
        QMessageLogger("x.cpp", 5, "h").critical("bad");
        set_qml_load_finished();
        QMessageLogger("x.cpp", 6, "i").warning("after the load");
        qInstallMessageHandler(nullptr);

        QCOMPARE(log->lines, (QStringList{"1 Root.qml:12 load: Type Foo unavailable",
                                          "1 x.cpp:3 f: QQmlApplicationEngine failed to load component",
                                          "4 x.cpp:4 g: debug only", "0 x.cpp:5 h: bad",
                                          "1 x.cpp:6 i: after the load"}));
        QCOMPARE(qml_load_warnings(), QStringList{"load: Type Foo unavailable"});
        // A debug line is the log's alone: a quiet program prints nothing.
        QCOMPARE(printed, (QStringList{"Type Foo unavailable", "QQmlApplicationEngine failed to load component", "bad",
                                       "after the load"}));
    }

    void consoleLinesDoNotComeBackThroughTheMessageHandler() {
        QTemporaryDir dir;
        auto cli = parse_command_line({"--logging", "--log-to-console"});
        std::shared_ptr<Log> log;
        QVERIFY(install_log_writers(*cli, "os", dir.filePath("c.log"), {}, log));
        install_qt_message_handler();
        Log::warning("once");
        qInstallMessageHandler(nullptr);
        QFile written(dir.filePath("c.log"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().count("once"), 1);
    }

    void rootLoadsAndItsWindowsAreFound() {
        auto log = record_log();
        CustomNetworkAccessManagerFactory factory;
        auto* engine = create_qml_engine(app());
        int events = 0;
        // The real Root, main window and HUD with the real controllers: not
        // one warning while they load and settle.
        std::optional<QmlWarningCount> warnings(std::in_place);
        const auto objects = load_qml_root(engine, app(), &factory, [&](auto&&...) { ++events; });
        QCOMPARE(engine->rootObjects().size(), 1);
        QVERIFY(app()->mainWindow != 0);
        QVERIFY(app()->hudWindow != 0);
        auto* main_window = engine->rootObjects()[0]->findChild<QQuickWindow*>("main");
        QVERIFY(main_window != nullptr);
        QTRY_VERIFY(main_window->isExposed());
        QVERIFY(main_window->findChild<QObject*>("pagesLoader") != nullptr);
        QVERIFY(!engine->rootObjects()[0]->findChild<QWindow*>("hud")->isVisible());
        // Navigation and a service dialog over the program's own
        // controllers.
        auto* pages = main_window->findChild<QObject*>("pagesLoader");
        QVERIFY(QMetaObject::invokeMethod(pages, "navigate", Q_ARG(QVariant, "views/HomePage/HomePage.qml"),
                                          Q_ARG(QVariant, "HomePage"), Q_ARG(QVariant, QVariant()),
                                          Q_ARG(QVariant, false)));
        QCOMPARE(pages->property("currentPage").toString(), QString("HomePage"));
        // The multi-internet page and the network analyzer over the program's
        // controllers, made in the page area as its loader makes a page (the
        // first-run survey holds the loader itself here).
        for (const auto& [source, name] : {std::pair{"views/MultiInternet/MultiInternet.qml", "MultiInternet"},
                                            std::pair{"views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics"}}) {
            QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/corvane/content/") + source));
            std::unique_ptr<QObject> page(component.beginCreate(qmlContext(pages)));
            QVERIFY2(page, qPrintable(component.errorString()));
            qobject_cast<QQuickItem*>(page.get())->setParentItem(qobject_cast<QQuickItem*>(pages));
            component.completeCreate();
            QCOMPARE(page->objectName(), QString(name));
            QTest::qWait(50);
        }
        auto* dialog = main_window->property("modalDialog").value<QObject*>();
        QVERIFY(dialog != nullptr);
        DialogCallback* answer = ErrorInterface::instance()->showDialog("Title", "Text", 0);
        QSignalSpy dismissed(answer, &DialogCallback::dismissed);
        QVERIFY(dialog->property("active").toBool());
        QTRY_VERIFY(dialog->property("item").value<QObject*>() != nullptr &&
                    dialog->property("item").value<QObject*>()->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog->property("item").value<QObject*>(), "close"));
        QTRY_COMPARE(dismissed.size(), 1);
        QCOMPARE(warnings->count(), 0);
        warnings.reset();
        QCOMPARE(engine->rootContext()->contextProperty("ErrorInterface").value<QObject*>(),
                 static_cast<QObject*>(ErrorInterface::instance()));
        QVERIFY(engine->rootContext()->contextProperty("connectionsModel").value<QObject*>() != nullptr);
        for (const char* provider : {"appicon", "processicon", "cache", "icon", "rounded"}) {
            QVERIFY(engine->imageProvider(provider) != nullptr);
        }
        log_graphics_backend();
        // Besides the backend, only what the controllers log at start (the
        // game page's IPv6 test, neighbours not built yet): no errors.
        QVERIFY(log->lines.contains("3 RHI backend: Software"));
        // The pages' app icons ask the icon cache, which a sign-in makes; this
        // run has none.
        QStringList errors = errors_in(log->lines);
        errors.removeAll(QStringLiteral("0 [AppIconsController] Icon cache is not available"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(events, 0);

        // A one-argument displayBlur reaches QML with an empty progress text.
        QQmlComponent probe(engine);
        probe.setData("import QtQml\nimport corvane\nQtObject { property string got: \"unset\"\n"
                      "  property var c: Connections { target: BlurInterface\n"
                      "    function onDisplayBlur(text, progress) { got = text + '|' + progress } } }",
                      QUrl::fromLocalFile(QDir::temp().filePath("probe.qml")));
        QTRY_VERIFY(probe.status() != QQmlComponent::Loading);
        std::unique_ptr<QObject> object(probe.create());
        QVERIFY2(object, qPrintable(probe.errorString()));
        emit BlurInterface::instance()->displayBlur(QString("Working"));
        QCOMPARE(object->property("got").toString(), QString("Working|"));

        // The game pings' singleton is the program's instance, not one the
        // engine makes and owns.
        QQmlComponent pings(engine);
        pings.setData("import QtQml\nimport corvane\nQtObject { property QtObject controller: GamesPingController\n"
                      "  property int stored: GamesPingController.getHistory().length }",
                      QUrl::fromLocalFile(QDir::temp().filePath("pings.qml")));
        std::unique_ptr<QObject> pings_object(pings.create());
        QVERIFY2(pings_object, qPrintable(pings.errorString()));
        auto* controller = pings_object->property("controller").value<QObject*>();
        QVERIFY(controller != nullptr);
        QCOMPARE(controller->parent(), static_cast<QObject*>(engine));
        QCOMPARE(QQmlEngine::objectOwnership(controller), QQmlEngine::CppOwnership);
        QCOMPARE(pings_object->property("stored").toInt(), 0);
        pings_object.reset();

        delete engine;
        delete objects.connections_model;
        delete objects.network_map_controller;
    }

    void rootWithoutHudLogsOnlyThat() {
        QTemporaryDir dir;
        QFile qml(dir.filePath("NoHud.qml"));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick\nimport QtQuick.Window\nQtObject { property Window w: Window { objectName: \"main\" } }\n");
        qml.close();
        auto log = record_log();
        CustomNetworkAccessManagerFactory factory;
        auto* engine = create_qml_engine(app());
        const auto objects = load_qml_root(engine, app(), &factory, {}, QUrl::fromLocalFile(qml.fileName()));
        QVERIFY(app()->mainWindow != 0);
        QCOMPARE(app()->hudWindow, WId(0));
        QCOMPARE(errors_in(log->lines), QStringList{"0 Could not determine hud window"});
        delete engine;
        delete objects.connections_model;
        delete objects.network_map_controller;
    }

    void networkAnalyzerTypesReachQml() {
        QTemporaryDir dir;
        QFile qml(dir.filePath("Analyzer.qml"));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick\nimport QtQuick.Window\nQtObject { property Window w: Window { objectName: \"main\" } }\n");
        qml.close();
        CustomNetworkAccessManagerFactory factory;
        auto* engine = create_qml_engine(app());
        const auto objects = load_qml_root(engine, app(), &factory, {}, QUrl::fromLocalFile(qml.fileName()));
        // The controllers by name, the route test's and the speed test's
        // values from their own modules.
        QQmlComponent probe(engine);
        probe.setData("import QtQml\nimport Mtr 1.0\nimport Speedtest 1.0\nQtObject {\n"
                      "  property int noReply: Mtr.NoReply\n  property int unreachable: Mtr.Unreacheable\n"
                      "  property int done: Speedtest.Done\n  property int current: ScannerController.currentTest\n"
                      "  property int phase: ScannerController.speedtestState\n"
                      "  property bool monitoring: DiagnosticsController.enabled\n"
                      "  property int servers: DiagnosticsController.getServers().length\n}\n",
                      QUrl("qrc:/analyzer-probe.qml"));
        std::unique_ptr<QObject> object(probe.create());
        QVERIFY2(object, qPrintable(probe.errorString()));
        QCOMPARE(object->property("noReply").toInt(), 2);
        QCOMPARE(object->property("unreachable").toInt(), 3);
        QCOMPARE(object->property("done").toInt(), 9);
        QCOMPARE(object->property("current").toInt(), 0);
        QCOMPARE(object->property("phase").toInt(), 0);
        QCOMPARE(object->property("monitoring").toBool(), false);
        QCOMPARE(object->property("servers").toInt(), 0);
        QQmlComponent made(engine);
        made.setData("import QtQml\nimport Mtr 1.0\nMtr {}\n", QUrl("qrc:/analyzer-made.qml"));
        QVERIFY(made.isError());
        QVERIFY2(made.errorString().contains("This component cannot be created by QML"), qPrintable(made.errorString()));
        delete engine;
        delete objects.connections_model;
        delete objects.network_map_controller;
    }

    void brokenRootReportsTheWarningsAndEndsTheLoopWithMinusOne() {
        QTemporaryDir dir;
        QFile qml(dir.filePath("Broken.qml"));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick\nNoSuchType { }\n");
        qml.close();
        auto log = record_log();
        install_qt_message_handler();
        std::string event;
        EventProperties props;
        CustomNetworkAccessManagerFactory factory;
        auto* engine = create_qml_engine(app());
        const auto objects = load_qml_root(engine, app(), &factory, [&](const std::string& e, const EventProperties& p) {
            event = e;
            props = p;
        }, QUrl::fromLocalFile(qml.fileName()));
        qInstallMessageHandler(nullptr);
        const int result = QCoreApplication::exec();
        QCOMPARE(result, -1);

        const QString url = QUrl::fromLocalFile(qml.fileName()).toString();
        const int at = log->lines.indexOf("0 Loading of module " + url + " failed");
        QVERIFY(at >= 0);
        QVERIFY(log->flushed[std::size_t(at)]);
        QCOMPARE(event, std::string("qml_module_load_failed"));
        QStringList keys;
        for (const auto& [key, value] : props) keys << QString::fromStdString(key);
        QCOMPARE(keys, (QStringList{"client_version", "module", "error", "library_paths", "import_paths",
                                    "has_qt_conf", "has_qt_dir", "has_qml_dir", "QT_PLUGIN_PATH"}));
        QCOMPARE(props[1].second, url.toStdString());
        const QString error = QString::fromStdString(props[2].second);
        QVERIFY2(error.contains("NoSuchType"), qPrintable(error));
        QVERIFY(!error.contains("failed to load component"));
        delete engine;
        delete objects.connections_model;
        delete objects.network_map_controller;
    }

    void failureWithoutWarningsSendsNoEvent() {
        auto log = record_log();
        QQmlApplicationEngine engine;
        int events = 0;
        on_qml_object_created(&engine, app(), nullptr, QUrl("qrc:/x.qml"), [&](auto&&...) { ++events; });
        QCOMPARE(log->lines, QStringList{"0 Loading of module qrc:/x.qml failed"});
        QCOMPARE(events, 0);
    }

    void engineRequestsGoOutWithoutHttp2() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        CustomNetworkAccessManagerFactory factory;
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/img.png").arg(server.serverPort())));
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
        std::unique_ptr<QNetworkReply> reply(manager->get(request));
        QCOMPARE(reply->request().attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false);
        reply->abort();
    }

    void networkInterfaceRecord() {
        auto record = make_shared_qobject<NetworkInterface>();
        QCOMPARE(record->id, 0);
        QCOMPARE(record->index, 0);
        QVERIFY(record->name.isEmpty() && record->macAddress.isEmpty() && record->addresses.empty());
        QVERIFY(!record->routesPinged && !record->useInMultiInternet);

        QSignalSpy changed(record.get(), &NetworkInterface::useInMultiInternetChanged);
        record->setUseInMultiInternet(false);
        record->setUseInMultiInternet(true);
        record->setUseInMultiInternet(true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toBool(), true);

        // The last owner only schedules the deletion.
        QPointer<NetworkInterface> watch(record.get());
        record.reset();
        QVERIFY(!watch.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
    }

    void pingerFailureTravelsQueued() {
        static_assert(std::is_abstract_v<Pinger>);
        Probe probe;
        QSignalSpy failures(&probe, &Pinger::failed);
        QAbstractSocket::SocketError received = QAbstractSocket::UnknownSocketError;
        connect(&probe, &Pinger::failed, this, [&](QAbstractSocket::SocketError ec) { received = ec; },
                Qt::QueuedConnection);
        probe.ping(QHostAddress::LocalHost, std::chrono::milliseconds(10));
        QCOMPARE(failures.size(), 1);
        QTRY_COMPARE(received, QAbstractSocket::SocketTimeoutError);
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
};

int main(int argc, char** argv) {
    const char* cli_args[] = {"test"};
    CommandLineInterface cli(1, cli_args);
    QQuickStyle::setStyle("Basic");
    CorvaneApp app(argc, argv, cli);
    CorvaneApp::set_instance(&app);
    app.init(nullptr);
    StartupTest test;
    const int result = QTest::qExec(&test, argc, argv);
    CorvaneApp::set_instance(nullptr);
    return result;
}

#include "startup_test.moc"
