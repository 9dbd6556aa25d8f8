#include "client/network/community_servers_ping.h"

#include <arpa/inet.h>

#include <algorithm>

#include "client/apps/community_server.h"
#include "client/log/log.h"
#include "client/network/icmp_pinger.h"

namespace corvane {

using namespace std::chrono_literals;

CommunityServersPing::CommunityServersPing(QObject* parent, PingerFactory factory)
    : QObject(parent),
      factory_(factory ? std::move(factory) : PingerFactory([](QObject* p) { return new IcmpPinger(p); })) {}

bool CommunityServersPing::addServers(const std::shared_ptr<CommunityServer>& server) {
    if (started_) {
        Log::error("Cannot add community servers to ping after ping start");
        return false;
    }
    // The record keeps the address in network byte order.
    const QHostAddress address(ntohl(server->record.ipv4));
    if (address.isNull() || !address.isGlobal()) {
        if (Log::enabled()) {
            Log::debug(boost::format("Community server has bad address to ping: %1%") % address.toString().toStdString());
        }
        return false;
    }
    servers_.push_back(Entry{server, address});
    return true;
}

void CommunityServersPing::start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (servers_.empty()) {
        QMetaObject::invokeMethod(this, [this] { emit allServersPinged(); }, Qt::QueuedConnection);
        return;
    }
    for (auto& entry : servers_) {
        entry.pinger = factory_(this);
        Entry* e = &entry;
        connect(entry.pinger, &Pinger::success, this, [this, e](int rtt) {
            e->sum += rtt;
            ++e->successes;
            step(*e);
        });
        connect(entry.pinger, &Pinger::failed, this, [this, e] { step(*e); });
        entry.pinger->ping(entry.address, 1000ms);
    }
}

void CommunityServersPing::step(Entry& entry) {
    ++entry.attempts;
    if (entry.attempts < 3) {
        entry.pinger->ping(entry.address, 1000ms);
        return;
    }
    // A server that answered shows a figure: one that answers within the
    // millisecond counts as 1 ms, since 0 means not measured.
    if (entry.successes > 0) {
        emit serverPinged(entry.server, std::max(1, entry.sum / entry.successes));
    }
    ++finished_;
    if (finished_ >= static_cast<int>(servers_.size())) {
        emit allServersPinged();
    }
}

}  // namespace corvane
