#include "client/app/corvane_app.h"

#include <QStandardPaths>
#include <QTimer>

#include <boost/format.hpp>

#include <stdexcept>

#include "client/app/error_interface.h"
#include "client/app/library_version.h"
#include "client/app/log.h"

namespace {

CorvaneApp* g_app = nullptr;

}  // namespace

CorvaneApp::CorvaneApp(int& argc, char** argv, CommandLineInterface& cli) : QApplication(argc, argv), cli_(cli) {}

CorvaneApp::~CorvaneApp() = default;

CorvaneApp* CorvaneApp::instance() {
    return g_app;
}

void CorvaneApp::set_instance(CorvaneApp* app) {
    g_app = app;
}

QDir CorvaneApp::dataDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Corvane"));
}

void CorvaneApp::init(DiskStorage* storage) {
    if (initialized_) {
        throw std::logic_error("The application object has been initialized already");
    }
    initialized_ = true;
    storage_ = storage;
}

DialogCallback* CorvaneApp::showError(const QString& title, const QString& message) {
    if (Log::enabled()) {
        Log::error(boost::format("Error: %1% - %2%") % title.toStdString() % message.toStdString());
    }
    return ErrorInterface::instance()->showDialog(title, message, 3);
}

bool CorvaneApp::postToMainThread(QObject* context, std::function<void()> task) {
    auto* core = QCoreApplication::instance();
    if (core == nullptr) {
        return false;
    }
    auto* timer = new QTimer;
    timer->moveToThread(core->thread());
    timer->setSingleShot(true);
    QPointer<QObject> guard(context);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [guard, task = std::move(task)] {
                         if (guard) {
                             task();
                         }
                     },
                     Qt::DirectConnection);
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater, Qt::DirectConnection);
    return QMetaObject::invokeMethod(timer, "start", Qt::QueuedConnection, Q_ARG(int, 0));
}

std::string CorvaneApp::libraryVersion() {
    if (libraryVersionText_.empty()) {
        std::string text = core_library_file_version();
        if (text.size() >= 4 && text.compare(text.size() - 2, 2, ".0") == 0) {
            text.resize(text.size() - 2);
        }
        libraryVersionText_ = text;
    }
    return libraryVersionText_;
}
