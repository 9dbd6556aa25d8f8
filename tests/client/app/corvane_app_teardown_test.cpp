// The application object's end after its shared network manager fetched
// over TLS: the manager's thread closes the kept connection as it ends, and
// TLS finds its back-end through the application object. With the manager
// left to the application's own child clean-up that ran on a half-destroyed
// application and Qt said "QObject::connect(QObject, Unknown): invalid
// nullptr parameter" on the way out of every such quit.
//
// A process of its own: the end of the application object is the test.

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/app/corvane_app.h"
#include "client/platform/model/system_model.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/pictures/picture_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/standins/test_ca.h"

using namespace corvane;

namespace {

std::mutex g_mutex;
std::vector<std::string> g_said;

void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    std::lock_guard lock(g_mutex);
    g_said.push_back(message.toStdString());
}

// One picture fetched through the application's shared manager; true when
// it came.
bool fetch(QNetworkAccessManager* manager, const QString& url) {
    QNetworkReply* reply = manager->get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const bool came = reply->isFinished() && reply->error() == QNetworkReply::NoError && reply->readAll().size() > 0;
    if (!came) {
        std::fprintf(stderr, "fetch failed: %s\n", qPrintable(reply->errorString()));
    }
    delete reply;
    return came;
}

}  // namespace

int main(int argc, char** argv) {
    auto log = app_test::LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = app_test::parse_command_line({});
    bool fetched = false;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        standins::TestCa ca;
        standins::trust(ca);
        const auto issued = ca.issue_localhost();
        standins::PictureStandin pictures(QByteArray::fromStdString(issued.certificate_pem),
                                          QByteArray::fromStdString(issued.private_key_pem));
        fetched = fetch(app.networkAccessManager(), pictures.baseUrl() + QStringLiteral("/square.png"));
        // What Qt says from here to the end of the application object.
        qInstallMessageHandler(record);
        CorvaneApp::set_instance(nullptr);
    }
    qInstallMessageHandler(nullptr);
    if (!fetched) {
        std::fprintf(stderr, "FAIL: the picture did not come through the shared manager\n");
        return 1;
    }
    std::lock_guard lock(g_mutex);
    for (const auto& line : g_said) {
        std::fprintf(stderr, "FAIL: the application's end said: %s\n", line.c_str());
    }
    if (!g_said.empty()) {
        return 1;
    }
    std::printf("PASS: the application ended in silence after a fetch over TLS\n");
    return 0;
}
