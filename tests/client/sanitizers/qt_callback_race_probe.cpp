// A data race inside a handler of ours that QtNetwork or QtDBus calls, on
// purpose: the thread run must report it. A racer thread writes the counter
// and ends; nothing orders that write with the handler's, which the GUI
// thread makes later (it waits on a relaxed flag, which orders nothing), so
// the handler's access is the one reported, with its own stack: a
// suppression that matched a frame of QtNetwork or QtDBus under it would
// hide every race of ours that those libraries call.
//
// Built once per callback (CORVANE_PROBE_CALLBACK):
// 1 createRequest of our QML engine's network access manager, which
//   QNetworkAccessManager::get calls;
// 2 a slot on QNetworkReply::finished, for a reply of that manager;
// 3 a slot QtDBus calls for a method call that came over a peer-to-peer
//   D-Bus connection, whose answer goes back to the caller.
// Each runs a whole exchange (an HTTP reply from a loopback server of the
// probe's own, a D-Bus call and its answer). With CORVANE_PROBE_ORDERED the
// racer is joined before the exchange starts, which orders its write: then
// there must be no report at all, the libraries' own threads' included,
// with no suppression naming them.
#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>

#if CORVANE_PROBE_CALLBACK == 1 || CORVANE_PROBE_CALLBACK == 2
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "client/core/custom_network_access_manager_factory.h"
#elif CORVANE_PROBE_CALLBACK == 3
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServer>
#endif

namespace {

int counter = 0;

// The handler's side of the race, on the GUI thread.
int race() {
    return ++counter;
}

#if CORVANE_PROBE_CALLBACK == 1 || CORVANE_PROBE_CALLBACK == 2
using corvane::CustomNetworkAccessManagerFactory;

class ProbeManager : public CustomNetworkAccessManagerFactory::CustomNetworkAccessManager {
public:
    using CustomNetworkAccessManager::CustomNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override {
#if CORVANE_PROBE_CALLBACK == 1
        race();
#endif
        return CustomNetworkAccessManager::createRequest(op, request, outgoingData);
    }
};

class ReplyHandler : public QObject {
    Q_OBJECT
public slots:
    void on_finished() {
        auto* reply = qobject_cast<QNetworkReply*>(sender());
#if CORVANE_PROBE_CALLBACK == 2
        race();
#endif
        const bool whole = reply->error() == QNetworkReply::NoError && reply->readAll() == "probe";
        reply->deleteLater();
        QCoreApplication::exit(whole ? 0 : 1);
    }
};

// Answers one GET on 127.0.0.1 with a short body, on a thread of its own.
class OneShotHttpServer {
public:
    OneShotHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::perror("probe server");
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~OneShotHttpServer() {
        if (listener_ >= 0) {
            ::shutdown(listener_, SHUT_RDWR);  // ends an accept still waiting
        }
        if (thread_.joinable()) {
            thread_.join();
        }
        ::close(listener_);
    }
    int port() const { return port_; }

private:
    void serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        char buffer[4096];
        std::size_t held = 0;
        while (held < sizeof(buffer) && ::memmem(buffer, held, "\r\n\r\n", 4) == nullptr) {
            const ssize_t got = ::recv(connection, buffer + held, sizeof(buffer) - held, 0);
            if (got <= 0) {
                break;
            }
            held += static_cast<std::size_t>(got);
        }
        static const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nprobe";
        ::send(connection, answer, sizeof(answer) - 1, MSG_NOSIGNAL);
        ::close(connection);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};
#elif CORVANE_PROBE_CALLBACK == 3
class DbusHandler : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "test.corvane.Probe")
public slots:
    Q_SCRIPTABLE int poke() { return race(); }
};
#endif

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::atomic<bool> raced{false};
    // The racer writes and then only raises the flag: nothing it does after
    // the write could order it before the handler's.
    std::thread racer([&raced] {
        counter = 100;
        raced.store(true, std::memory_order_relaxed);
    });
    while (!raced.load(std::memory_order_relaxed)) {
        std::this_thread::yield();
    }
#ifdef CORVANE_PROBE_ORDERED
    racer.join();
#endif

#if CORVANE_PROBE_CALLBACK == 1 || CORVANE_PROBE_CALLBACK == 2
    OneShotHttpServer server;
    ProbeManager manager;
    ReplyHandler handler;
    QNetworkReply* reply =
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.port()))));
    QObject::connect(reply, &QNetworkReply::finished, &handler, &ReplyHandler::on_finished);
#elif CORVANE_PROBE_CALLBACK == 3
    QDBusServer server(QStringLiteral("unix:tmpdir=/tmp"));
    if (!server.isConnected()) {
        std::printf("no D-Bus server: %s\n", qPrintable(server.lastError().message()));
        return 1;
    }
    DbusHandler handler;
    // The server holds the peer's messages until this has run.
    QObject::connect(&server, &QDBusServer::newConnection, &handler, [&handler](const QDBusConnection& peer) {
        QDBusConnection(peer).registerObject(QStringLiteral("/probe"), &handler,
                                             QDBusConnection::ExportScriptableSlots);
    });
    QDBusConnection client = QDBusConnection::connectToPeer(server.address(), QStringLiteral("probe"));
    if (!client.isConnected()) {
        std::printf("no D-Bus peer: %s\n", qPrintable(client.lastError().message()));
        return 1;
    }
    QDBusPendingReply<int> answer = client.asyncCall(QDBusMessage::createMethodCall(
        QString(), QStringLiteral("/probe"), QStringLiteral("test.corvane.Probe"), QStringLiteral("poke")));
    auto* watcher = new QDBusPendingCallWatcher(answer, &app);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &app, [](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<int> reply = *call;
        if (reply.isError()) {
            std::printf("D-Bus call failed: %s\n", qPrintable(reply.error().message()));
        }
        QCoreApplication::exit(!reply.isError() && reply.value() == 101 ? 0 : 1);
        call->deleteLater();
    });
#endif

    // Without a report the run ends here: the race cases fail on the output.
    QTimer::singleShot(30000, &app, [] {
        std::printf("the exchange did not end\n");
        QCoreApplication::exit(1);
    });
    const int status = app.exec();
    if (racer.joinable()) {
        racer.join();
    }
#if CORVANE_PROBE_CALLBACK == 3
    QDBusConnection::disconnectFromPeer(QStringLiteral("probe"));
#endif
    std::printf("no report, counter %d\n", counter);
    return status == 0 && counter == 101 ? 0 : 1;
}

#include "qt_callback_race_probe.moc"
