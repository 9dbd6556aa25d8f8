#include "client/divert/firewall_detector.h"

#include <QHostAddress>
#include <QTimer>
#include <QUdpSocket>

#include <arpa/inet.h>

#include <boost/format.hpp>

#include <cstring>

#include "client/log/log.h"
#include "client/network/link_address_cache.h"
#include "client/platform/net/packet_headers.h"

namespace corvane {

FirewallDetector::FirewallDetector(std::uint16_t local_server_port, QObject* parent,
                                   std::chrono::milliseconds reply_wait)
    : QObject(parent), local_server_port_(local_server_port), reply_wait_(reply_wait) {}

std::optional<MacAddress> FirewallDetector::generate_unique_mac(const std::vector<DetectorAdapter>& adapters) {
    if (Log::enabled()) Log::debug("[FirewallDetector] Generate unique MAC...");
    if (adapters.empty()) {
        MacAddress fixed;
        fixed.bytes = {0xAC, 0x22, 0x0B, 0x4F, 0x57, 0x89};
        if (Log::enabled()) {
            Log::warning("[FirewallDetector] No network adapters, use predefined unique MAC: " + MacAddress::toString(fixed));
        }
        return fixed;
    }
    MacAddress candidate = adapters.front().mac;
    int budget = 255;
    for (std::size_t i = 0; i < adapters.size();) {
        if (adapters[i].mac.bytes != candidate.bytes) {
            ++i;
            continue;
        }
        if (--budget == 0) {
            Log::error("[FirewallDetector] Excedeed maximum number of attempts to generate an unique MAC to detect firewall");
            return std::nullopt;
        }
        candidate.bytes[5] = candidate.bytes[5] == 255 ? 1 : static_cast<std::uint8_t>(candidate.bytes[5] + 1);
        i = 0;
    }
    if (Log::enabled()) Log::debug("[FirewallDetector] Generated new MAC: " + MacAddress::toString(candidate));
    return candidate;
}

void FirewallDetector::start(std::shared_ptr<ndisapi::CNdisApi> api, QString test_host, std::uint16_t test_port,
                             std::vector<DetectorAdapter> adapters) {
    if (socket_ != nullptr) {
        Log::error("[FirewallDetector] Has been already started");
        return;
    }
    api_ = api;
    socket_ = new QUdpSocket(this);
    connect(socket_, &QUdpSocket::connected, this, [this, adapters = std::move(adapters)] { send_test_packet(adapters); });
    // Nothing is sent on this socket: connecting tells which local address
    // routes to the host, and the host's address.
    socket_->connectToHost(test_host, test_port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void FirewallDetector::send_test_packet(const std::vector<DetectorAdapter>& adapters) {
    const QHostAddress local = socket_->localAddress();
    const QHostAddress peer = socket_->peerAddress();
    LinkAddressCache cache;
    cache.rebuild(false);
    MacAddress local_mac;
    if (!cache.find(local, local_mac)) return;
    const auto unique = generate_unique_mac(adapters);
    if (!unique) return;
    const auto api = api_.lock();
    if (!api) {
        Log::error("[FirewallDetector] WinpkFilter API is not available");
        return;
    }
    bool armed = false;
    for (const auto& adapter : adapters) {
        if (adapter.mac.bytes != local_mac.bytes) {
            if (Log::enabled()) {
                Log::debug("[FirewallDetector] Test packet will not be sent via adapter " + MacAddress::toString(adapter.mac) +
                           " because it has no access to Internet");
            }
            continue;
        }
        if (Log::enabled()) Log::debug("[FirewallDetector] Send test packet via adapter " + MacAddress::toString(adapter.mac));
        ndisapi::INTERMEDIATE_BUFFER buffer;
        buffer.m_dwDeviceFlags = ndisapi::PACKET_FLAG_ON_RECEIVE;
        buffer.m_Length = 54;
        std::uint8_t* f = buffer.m_IBuffer;
        std::memcpy(f, adapter.mac.bytes.data(), 6);
        std::memcpy(f + 6, unique->bytes.data(), 6);
        f[12] = 0x08;
        f[13] = 0x00;
        std::uint8_t* ip = f + 14;
        ip[0] = 0x45;
        ip[3] = 40;
        ip[8] = 64;
        ip[9] = 6;
        const std::uint32_t source = htonl(peer.toIPv4Address());
        const std::uint32_t destination = htonl(local.toIPv4Address());
        std::memcpy(ip + 12, &source, 4);
        std::memcpy(ip + 16, &destination, 4);
        std::uint8_t* tcp = ip + 20;
        tcp[0] = static_cast<std::uint8_t>(socket_->peerPort() >> 8);
        tcp[1] = static_cast<std::uint8_t>(socket_->peerPort());
        tcp[2] = static_cast<std::uint8_t>(local_server_port_ >> 8);
        tcp[3] = static_cast<std::uint8_t>(local_server_port_);
        tcp[12] = 0x50;
        tcp[13] = 0x02;
        tcp[14] = 0xFF;
        tcp[15] = 0xFF;
        ipv4_update_tcp_checksums(ip, tcp);
        ndisapi::ETH_REQUEST request{adapter.handle, &buffer};
        api->SendPacketToMstcp(&request);
        if (!armed) {
            armed = true;
            QTimer::singleShot(reply_wait_, this, [this] { check_reply(); });
        }
    }
}

void FirewallDetector::check_reply() {
    if (local_server_replied.load()) {
        Log::debug("[FirewallDetector] Received reply from LS (firewall is not blocking us)");
        return;
    }
    Log::warning("[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us");
    emit firewall_detected();
}

}  // namespace corvane
