#pragma once
// What apps and their CDN redirectors use of the login's DNS component: the
// records of sniffed and resolved addresses, and the two calls that hand them
// out. The DNS component of the packet diversion implements the interface.
//
// Threads: watch_domain may be called from any thread; resolve_domain on the
// GUI thread. Record readers take the record's own lock.

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_set>

namespace corvane {

namespace domain_name_server {

// Every address that DNS answers gave for the names one template covers.
// Addresses are only ever added.
struct SniffedRecord {
    struct V4Hash {
        std::size_t operator()(const boost::asio::ip::address_v4& a) const noexcept {
            return std::hash<std::uint32_t>{}(a.to_uint());
        }
    };
    struct V6Hash {
        std::size_t operator()(const boost::asio::ip::address_v6& a) const noexcept {
            const auto bytes = a.to_bytes();
            return std::hash<std::string_view>{}(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
    };

    std::shared_mutex ipv4_lock;
    std::unordered_set<boost::asio::ip::address_v4, V4Hash> ipv4_addresses;
    std::shared_mutex ipv6_lock;
    std::unordered_set<boost::asio::ip::address_v6, V6Hash> ipv6_addresses;
};

// One name kept resolved in the background.
struct SimpleRecord {
    struct Resolution {
        std::uint32_t address = 0;  // IPv4, network byte order
        std::chrono::system_clock::time_point refresh_at;
    };

    std::mutex mutex;
    std::optional<Resolution> resolved;
    std::string name;
};

}  // namespace domain_name_server

class DomainNameService {
public:
    virtual ~DomainNameService() = default;

    // The record of a domain template ("*." prefix allowed); the same record
    // for the same template; empty when the template cannot be watched.
    virtual std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string& domain) = 0;
    // A new record for the name, resolved soon and kept fresh.
    virtual std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string& name) = 0;
};

}  // namespace corvane
