#include "client/network/gateway_finder.h"

#include <QTcpSocket>

#include <boost/asio/ip/address.hpp>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/log/log.h"
#include "client/platform/net/adapter_addresses.h"

namespace corvane {
namespace {

namespace ip = boost::asio::ip;

ip::address to_address(const AdapterIpAddress& a) {
    if (a.family == AF_INET) {
        ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), a.bytes.data(), 4);
        return ip::address_v4(bytes);
    }
    if (a.family == AF_INET6) {
        return ip::address_v6(a.bytes, 0);
    }
    throw std::runtime_error("Unsupported address familty");
}

}  // namespace

GatewayFinder::GatewayFinder(QObject* parent) : QObject(parent) {
    qRegisterMetaType<GatewayFinder::AllowIPv6>("AllowIPv6");
}

void GatewayFinder::find_default(const QString& hostname, std::uint16_t port, AllowIPv6 allow_ipv6) {
    if (Log::enabled()) {
        Log::debug(boost::format("GatewayFinder find_default: hostname=%1%, port=%2%, allow_ipv6=%3%") %
                   hostname.toStdString() % port % (allow_ipv6 == yes ? 1 : 0));
    }
    if (socket_ != nullptr) {
        socket_->close();
    }
    auto* socket = new QTcpSocket(this);
    socket_ = socket;
    connect(socket, &QTcpSocket::connected, this, &GatewayFinder::on_connected);
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        const QString text = socket->errorString();
        if (Log::enabled()) {
            Log::warning(boost::format("GatewayFinder socket error: %1%") % text.toStdString());
        }
        emit failed(text);
    });
    socket->connectToHost(hostname, port, QIODevice::ReadWrite,
                          allow_ipv6 == yes ? QAbstractSocket::AnyIPProtocol : QAbstractSocket::IPv4Protocol);
}

void GatewayFinder::on_connected() {
    QTcpSocket* socket = socket_;
    // Ends the probe however the slot ends, after its signal.
    struct Closer {
        GatewayFinder* finder;
        ~Closer() {
            if (finder->socket_ != nullptr) {
                finder->socket_->close();
                finder->socket_ = nullptr;
            }
        }
    } closer{this};
    if (socket == nullptr) {
        return;
    }
    std::string error;
    try {
        QHostAddress local = socket->localAddress();
        local.setScopeId(QString());
        const std::string local_text = local.toString().toStdString();
        const ip::address local_address = ip::make_address(local_text);
        if (Log::enabled()) {
            Log::debug(boost::format("GatewayFinder on_connected: local_addr=%1%") % local_text);
        }

        std::vector<AdapterAddresses> adapters;
        if (const auto code = read_adapter_addresses(local_address.is_v4() ? AF_INET : AF_INET6, adapters)) {
            throw std::runtime_error("Cannot get adapters addresses, error " + std::to_string(code));
        }
        for (const auto& adapter : adapters) {
            for (const auto& unicast : adapter.unicast) {
                const ip::address address = to_address(unicast);
                if (address != local_address || adapter.gateways.empty()) {
                    continue;
                }
                const ip::address gateway = to_address(adapter.gateways.front());
                emit found(QString::fromStdString(gateway.to_string()));
                return;
            }
        }
        error = "No network adapter found by unicast address " + local_text;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (Log::enabled()) {
        Log::warning(boost::format("GatewayFinder error: %1%") % error);
    }
    emit failed(QString::fromStdString(error));
}

}  // namespace corvane
