#pragma once
// Shared pieces of the catalog tests: a capture of the library's log hooks
// and builders of serialized messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "libcorvane/api/log.h"
#include "libcorvane/catalog/server_directory.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane::test {

namespace pb = Corvane_WebService_Protocol_L2;

// The hooks are process-wide and stay installed; each capture starts empty.
class CapturedLog {
public:
    CapturedLog() {
        static const bool installed = [] {
            corvane_log_set_debug_handler([](const char* line) { lines().push_back("D " + std::string(line)); });
            corvane_log_set_warning_handler([](const char* line) { lines().push_back("W " + std::string(line)); });
            corvane_log_set_error_handler([](const char* line) { lines().push_back("E " + std::string(line)); });
            return true;
        }();
        (void)installed;
        lines().clear();
    }

    // Lines as "E text", "W text" or "D text", in order.
    const std::vector<std::string>& all() const { return lines(); }

    std::vector<std::string> errors_and_warnings() const {
        std::vector<std::string> out;
        std::copy_if(lines().begin(), lines().end(), std::back_inserter(out),
                     [](const std::string& l) { return l[0] != 'D'; });
        return out;
    }

    bool contains(const std::string& line) const {
        return std::find(lines().begin(), lines().end(), line) != lines().end();
    }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
};

inline std::string serialize(const google::protobuf::MessageLite& message) {
    std::string out;
    EXPECT_TRUE(message.SerializeToString(&out));
    return out;
}

inline pb::BridgeServer bridge_message(int id, const std::string& ipv4 = "10.0.0.1",
                                       const std::string& country = "DE") {
    pb::BridgeServer b;
    b.set_id(id);
    b.set_ipv4(ipv4);
    b.set_tcp_port(443);
    b.set_udp_port(4500);
    b.set_country_code(country);
    b.set_name("bs-" + std::to_string(id));
    return b;
}

inline pb::FinalServer final_message(int id, const std::string& country = "US") {
    pb::FinalServer f;
    f.set_id(id);
    f.set_name("fs-" + std::to_string(id));
    f.set_country_code(country);
    return f;
}

// A datacenter with IPv4 ranges given as (subnet, prefix length).
inline pb::DataCenter datacenter_message(int id, int city_id,
                                         const std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges) {
    pb::DataCenter d;
    d.set_id(id);
    d.set_city_id(city_id);
    for (const auto& [subnet, length] : ranges) {
        d.add_ranges__subnet(subnet);
        d.add_ranges__mask(length);
    }
    return d;
}

// The network map's tables, as a community server sees them.
class MapDirectory : public ServerDirectory {
public:
    std::shared_ptr<FinalServer> find_final_server(FinalServerID id) const override {
        const auto it = finals.find(id);
        return it == finals.end() ? nullptr : it->second;
    }
    std::shared_ptr<Datacenter> find_datacenter(DatacenterID id) const override {
        const auto it = datacenters.find(id);
        return it == datacenters.end() ? nullptr : it->second;
    }

    FinalServerMap finals;
    DatacenterMap datacenters;
};

constexpr std::uint32_t ip(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return (a << 24) | (b << 16) | (c << 8) | d;
}

}  // namespace libcorvane::test
