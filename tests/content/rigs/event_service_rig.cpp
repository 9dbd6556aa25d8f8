#include "rigs/event_service_rig.h"

#include <QTcpServer>
#include <QVariantMap>

#include "harness.h"
#include "tests/standins/event_service/event_service_standin.h"

namespace corvane::harness {

EventServiceRig::EventServiceRig(QObject* parent)
    : QObject(parent), standin_(std::make_unique<standins::EventServiceStandin>(Harness::testCa())) {}

EventServiceRig::~EventServiceRig() = default;

QString EventServiceRig::address() const {
    return QString::fromStdString(standin_->address());
}

void EventServiceRig::reply(int status) {
    standin_->set_stalled(false);
    // Drops the reply replyAfter() set for its path, which would otherwise remain beside the
    // general one.
    standin_->clear_path_replies();
    standin_->set_reply(static_cast<unsigned>(status), "{}");
}

// Delays the rating report's path only; the general reply set by reply() is left as it is.
void EventServiceRig::replyAfter(int status, int milliseconds) {
    standin_->set_stalled(false);
    standins::PathReply later;
    later.status = static_cast<unsigned>(status);
    later.body = "{}";
    later.latency = std::chrono::milliseconds(milliseconds);
    standin_->set_path_reply("/event.v1.EventService/ConnectionCsatReport", later);
}

void EventServiceRig::stall() {
    standin_->set_stalled(true);
}

QVariantList EventServiceRig::requests() const {
    QVariantList list;
    for (const auto& request : standin_->requests()) {
        list.append(QVariantMap{
            {QStringLiteral("method"), QString::fromStdString(request.method)},
            {QStringLiteral("target"), QString::fromStdString(request.target)},
            {QStringLiteral("contentType"), QString::fromStdString(request.header("Content-Type").value_or(""))},
            {QStringLiteral("body"), QString::fromStdString(request.body)},
        });
    }
    return list;
}

QString EventServiceRig::refusingAddress() const {
    // A port that was free a moment ago: nothing listens there now.
    QTcpServer probe;
    // Port 0 lets the system pick a free port. The number has to be read before close(), as a
    // closed server reports 0.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

}  // namespace corvane::harness
