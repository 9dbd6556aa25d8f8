/*
 * Feeds made-up packet flows into the controller's table and collects the dialogs the application
 * asks for. Packets go from a short-lived thread through the event queue, so a test must let the
 * event loop run before it looks for rows. Dialog texts pile up until reset() empties the list.
 */
#include "rigs/game_request_rig.h"

#include <boost/asio/ip/address.hpp>

#include <QFileInfo>
#include <QLocale>

#include <memory>
#include <thread>

#include "client/app/proxy_conn_owner.h"
#include "client/controllers/game_request_controller.h"
#include "client/models/game_request_model.h"
#include "client/platform/net/proxy_conn.h"
#include "catalogue.h"

namespace corvane::harness {

GameRequestRig::GameRequestRig(GameRequestController* controller, QObject* parent)
    : QObject(parent), controller_(controller) {
    HarnessApplication::instance()->setGameRequestErrorSink([this](const QString& title, const QString& text) {
        errors_ << title + QStringLiteral(": ") + text;
        emit errorsChanged();
    });
}

GameRequestRig::~GameRequestRig() = default;

void GameRequestRig::reportFlows(const QVariantList& flows) {
    GameRequestModel* table = controller_->requests();
    std::thread reporter([table, flows] {
        for (const QVariant& value : flows) {
            const QVariantMap flow = value.toMap();
            auto owner = std::make_shared<ProxyConnOwner>();
            owner->pid = flow.value(QStringLiteral("pid"), 4242).toUInt();
            owner->name = flow.value(QStringLiteral("process")).toString().toStdWString();
            const ProxyConn conn(17, static_cast<std::uint16_t>(flow.value(QStringLiteral("localPort"), 50000).toUInt()),
                                 static_cast<std::uint16_t>(flow.value(QStringLiteral("remotePort"), 27015).toUInt()),
                                 boost::asio::ip::make_address("192.0.2.10"),
                                 boost::asio::ip::make_address("198.51.100.20"));
            // A flow that names neither count gives one outbound packet of 100; out 2 and in 1
            // give two outbound calls, then one inbound of 200.
            const int out = flow.value(QStringLiteral("out"), 1).toInt();
            const int in = flow.value(QStringLiteral("in"), 0).toInt();
            for (int i = 0; i < out; ++i) {
                // Queued, the call runs on the table's thread, not this one; the captured shared
                // pointer keeps the owner alive until then.
                QMetaObject::invokeMethod(table, [table, conn, owner] { table->onOutboundPacket(conn, owner, 100); },
                                          Qt::QueuedConnection);
            }
            for (int i = 0; i < in; ++i) {
                QMetaObject::invokeMethod(table, [table, conn, owner] { table->onInboundPacket(conn, owner, 200); },
                                          Qt::QueuedConnection);
            }
        }
    });
    // Waits for the posting only, not for the table to handle the packets.
    reporter.join();
}

void GameRequestRig::reset() {
    controller_->setEnabled(false);
    controller_->setFilter(QString());
    // Cleared after the controller calls, so a dialog they raise at once is dropped too.
    errors_.clear();
    emit errorsChanged();
}

void GameRequestRig::setDefaultLocale(const QString& name) {
    QLocale::setDefault(name.isEmpty() ? QLocale::system() : QLocale(name));
}

qint64 GameRequestRig::fileSize(const QString& path) const {
    const QFileInfo info(path);
    // -1 tells a missing file from an empty one, which gives 0.
    return info.exists() ? info.size() : -1;
}

}  // namespace corvane::harness
