#include "client/network/link_address_cache.h"

#include <QNetworkInterface>

#include <boost/container_hash/hash.hpp>

#include <cstring>

#include "client/log/log.h"
#include "client/network/address_conversion.h"

namespace corvane {

std::size_t LinkAddressCache::NeighborKeyHash::operator()(const NeighborKey& key) const {
    std::size_t seed = 0;
    boost::hash_combine(seed, key.interface_index);
    boost::hash_combine(seed, qHash(key.source, 0));
    boost::hash_combine(seed, qHash(key.neighbor, 0));
    return seed;
}

LinkAddressCache::LinkAddressCache(NeighborResolver resolver)
    : resolver_(resolver ? std::move(resolver) : NeighborResolver([](NeighborRow& row, const SOCKADDR_INET& source) {
          return resolve_ip_net_entry(row, source);
      })) {}

void LinkAddressCache::rebuild(bool log) {
    addresses_.clear();
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const QString hardware = interface.hardwareAddress();
        MacAddress mac;
        // Linux gives loopback an all-zero address where other systems give none.
        if (!MacAddress::fromString(hardware, mac) || !MacAddress::isSet(mac)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            addresses_.insert(entry.ip(), mac);
            if (log && Log::enabled()) {
                Log::debug(boost::format("Cached address: %1% -> %2%") % entry.ip().toString().toStdString() %
                           hardware.toStdString());
            }
        }
    }
    neighbors_.clear();
}

bool LinkAddressCache::find(const QHostAddress& address, MacAddress& out) const {
    const auto found = addresses_.constFind(address);
    if (found == addresses_.constEnd()) {
        return false;
    }
    out = found.value();
    return true;
}

bool LinkAddressCache::resolve_neighbor(std::uint32_t interface_index, const QHostAddress& source,
                                        const QHostAddress& neighbor, MacAddress& out) {
    NeighborKey key{interface_index, source, neighbor};
    if (const auto found = neighbors_.find(key); found != neighbors_.end()) {
        out = found->second;
        return true;
    }
    NeighborRow row;
    row.InterfaceIndex = interface_index;
    to_sockaddr_inet(neighbor, row.Address);
    SOCKADDR_INET from{};
    to_sockaddr_inet(source, from);
    const std::uint32_t code = resolver_(row, from);
    if (code != 0) {
        if (Log::enabled()) {
            Log::error(boost::format("Cannot get hardware address of the neighbor %1% from interface %2%: error %3%") %
                       neighbor.toString().toStdString() % source.toString().toStdString() % code);
        }
        return false;
    }
    if (row.PhysicalAddressLength != 6) {
        if (Log::enabled()) {
            Log::error(boost::format("Unexpected size of resolved hardware address of the neighbor: %1% bytes") %
                       row.PhysicalAddressLength);
        }
        return false;
    }
    MacAddress mac;
    std::memcpy(mac.bytes.data(), row.PhysicalAddress, 6);
    neighbors_.emplace(std::move(key), mac);
    out = mac;
    return true;
}

}  // namespace corvane
