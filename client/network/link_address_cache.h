#pragma once
// Hardware addresses: of this machine's own IP addresses (from Qt's
// interface list, at rebuild) and of neighbours on an interface (resolved
// by the system and kept until the next rebuild; failures are not kept).
// A plain value, not thread-safe: one owner, one thread. resolve_neighbor
// may block while the system solicits the neighbour.

#include <QHash>
#include <QHostAddress>

#include <cstdint>
#include <unordered_map>

#include "client/platform/net/mac_address.h"
#include "client/network/neighbor_resolver.h"

namespace corvane {

class LinkAddressCache {
public:
    struct NeighborKey {
        std::uint32_t interface_index = 0;
        QHostAddress source;
        QHostAddress neighbor;
        friend bool operator==(const NeighborKey&, const NeighborKey&) = default;
    };
    struct NeighborKeyHash {
        std::size_t operator()(const NeighborKey& key) const;
    };

    explicit LinkAddressCache(NeighborResolver resolver = nullptr);

    void rebuild(bool log);
    bool find(const QHostAddress& address, MacAddress& out) const;
    bool resolve_neighbor(std::uint32_t interface_index, const QHostAddress& source,
                          const QHostAddress& neighbor, MacAddress& out);

private:
    NeighborResolver resolver_;
    QHash<QHostAddress, MacAddress> addresses_;
    std::unordered_map<NeighborKey, MacAddress, NeighborKeyHash> neighbors_;
};

}  // namespace corvane
