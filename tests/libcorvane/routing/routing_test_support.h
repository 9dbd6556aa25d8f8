/*
 * Builds initial data piece by piece, decodes it with the library's own decoder and turns the
 * result into a network map, so routing tests run on data that took the real path.
 * InitialDataBuilder gathers messages and ping rows, decode() merges them into one message, and
 * make_network_map() takes the decoded result. The pinger helpers return settings whose transport
 * factory answers echoes from a script; those answers are posted to the io_context, so a test must
 * drive the loop, for which run_until() serves. ScopedPingProtocols writes static settings, which
 * outlast a test unless its destructor clears them.
 */
#pragma once
// Shared pieces of the routing tests: an initial-data builder that goes
// through the real decoder, a network map made from it, scoped settings,
// a canned ICMP transport and a loop runner.

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/icmp_transport.h"
#include "libcorvane/routing/network_map.h"
#include "tests/libcorvane/catalog/catalog_test_support.h"

namespace libcorvane::test {

using namespace std::chrono_literals;

// Runs the loop until `done` holds or the time is up; true when it held.
inline bool run_until(boost::asio::io_context& io, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = 5000ms) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // A loop that ran out of work earlier stays stopped, and run_one_for() would then return at
    // once without running handlers posted since.
    if (io.stopped()) {
        io.restart();
    }
    // The condition is tested before the deadline, so one that already holds gives true even with
    // a zero timeout, and no handler runs.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // The short wait lets `done` be asked again even when no handler becomes ready. If the
        // loop has no work left, this call stops it, hence the restart below.
        io.run_one_for(10ms);
        if (io.stopped()) {
            io.restart();
        }
    }
    return true;
}

// The user's ping-protocol choices for one test.
class ScopedPingProtocols {
public:
    ScopedPingProtocols(UpperPingProtocols::Code transport,
                        LowerPingProtocols::Code network = LowerPingProtocols::kIpv4AndIpv6) {
        // Only the user's half is set here, while the destructor clears the remote half too, so
        // that a remote choice stored during the test does not reach the next one. It resets to
        // kNotSet, not to the earlier values: an inner scope does not bring back an outer one's
        // choice.
        UpperPingProtocols::m_user_protocols = transport;
        LowerPingProtocols::m_user_protocols = network;
    }
    ~ScopedPingProtocols() {
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::kNotSet;
        UpperPingProtocols::m_remote_protocols = UpperPingProtocols::kNotSet;
        LowerPingProtocols::m_user_protocols = LowerPingProtocols::kNotSet;
        LowerPingProtocols::m_remote_protocols = LowerPingProtocols::kNotSet;
    }
    ScopedPingProtocols(const ScopedPingProtocols&) = delete;
    ScopedPingProtocols& operator=(const ScopedPingProtocols&) = delete;
};

// Answers every echo on the next turn of the loop as a script says: a reply,
// or none (a time-out).
class ScriptedIcmpTransport final : public IcmpTransport {
public:
    using Script = std::function<std::optional<IcmpEchoReply>(const CORVANE_HOST_ADDRESS& destination)>;

    ScriptedIcmpTransport(boost::asio::io_context& io, Script script) : io_(io), script_(std::move(script)) {}

    // Opens no real socket, so the tests need no privilege for raw ICMP.
    boost::system::error_code open(int) override { return {}; }
    boost::system::error_code send_echo(const IcmpEchoRequest& request, Completion done) override {
        // The script runs right here, inside send_echo(); only the completion waits for the loop,
        // so `done` is never entered before send_echo() returns. The handler holds the reply and
        // `done` by value and not `this`, so it does not depend on the transport still being
        // there.
        boost::asio::post(io_, [done = std::move(done), reply = script_(request.destination)] { done({}, reply); });
        return {};
    }

private:
    // Held by reference: the loop must outlive the transport.
    boost::asio::io_context& io_;
    Script script_;
};

inline std::shared_ptr<const BridgePingerSettings> scripted_icmp(ScriptedIcmpTransport::Script script) {
    auto settings = std::make_shared<BridgePingerSettings>();
    // Each transport gets its own copy of the script, so the factory can be called more than once.
    // State that the transports should share has to be captured by the script as a reference or a
    // pointer.
    settings->icmp_transport = [script = std::move(script)](boost::asio::io_context& io) {
        return std::make_unique<ScriptedIcmpTransport>(io, script);
    };
    return settings;
}

// Pinger settings whose ICMP echoes all come back with `round_trip_ms`
// (or, with `answer` false, time out at once).
inline std::shared_ptr<const BridgePingerSettings> canned_icmp(std::uint32_t round_trip_ms,
                                                                IcmpStatus status = IcmpStatus::kSuccess,
                                                                bool answer = true) {
    // Captures by value because the script outlives this call. A status other than kSuccess is
    // still a reply; only `answer` false gives none, and then the status and the round trip are
    // ignored.
    return scripted_icmp([=](const CORVANE_HOST_ADDRESS&) {
        return answer ? std::optional<IcmpEchoReply>(IcmpEchoReply{status, round_trip_ms}) : std::nullopt;
    });
}

inline std::shared_ptr<NetworkInterface> interface_with_ipv4(std::uint32_t id, const char* ipv4) {
    auto interface = std::make_shared<NetworkInterface>();
    interface->id = NetworkInterfaceID{id};
    in_addr address{};
    ::inet_pton(AF_INET, ipv4, &address);
    // Kept in network byte order, just as inet_pton() writes it.
    interface->ipv4 = address.s_addr;
    return interface;
}

// Serialized initial data, decoded by the library's own decoder.
class InitialDataBuilder {
public:
    // The reference points into the builder's own message, so a test can change further fields
    // before decode(). Nothing here sorts: entries stay in the order of the calls, whatever IDs
    // they carry.
    pb::BridgeServer& bridge(int id, const std::string& ipv4 = "10.0.0.1", const std::string& country = "DE") {
        pb::BridgeServer* b = message_.add_sorted_bridges();
        *b = bridge_message(id, ipv4, country);
        return *b;
    }

    pb::FinalServer& final_server(int id, const std::string& country = "DE") {
        pb::FinalServer* f = message_.add_sorted_finals();
        *f = final_message(id, country);
        return *f;
    }

    pb::DataCenter& datacenter(int id, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges) {
        pb::DataCenter* d = message_.add_sorted_datacenters();
        *d = datacenter_message(id, 1, ranges);
        return *d;
    }

    // With ID 7 the name is "app-7". An empty `final_servers` adds no allowed ID.
    pb::App& app(int id, const std::vector<int>& final_servers = {}, const std::string& category = "Game") {
        pb::App* a = message_.add_sorted_apps();
        a->set_id(id);
        a->set_category(category);
        a->set_name("app-" + std::to_string(id));
        for (const int fs : final_servers) {
            a->add_allowed_fs_ids(fs);
        }
        return *a;
    }

    // Pings are grouped by their sender and keep the order of the calls within a row; a repeated
    // pair is kept twice, not replaced.
    void bridge_to_bridge(std::uint32_t from, std::uint32_t to, std::uint32_t ping) { b2b_[from].emplace_back(to, ping); }
    void final_to_bridge(std::uint32_t fs, std::uint32_t bridge, std::uint32_t ping) { f2b_[fs].emplace_back(bridge, ping); }
    void datacenter_to_final(std::uint32_t dc, std::uint32_t fs, std::uint32_t ping) { d2f_[dc].emplace_back(fs, ping); }
    void without_remote_pings() { remote_pings_ = false; }

    DecodedInitialData decode(const std::string& user_country = "DE") {
        // Works on a copy, so the builder stays as it was and can be extended and decoded again
        // without doubling its ping rows.
        pb::InitialData2 message = message_;
        if (remote_pings_) {
            // Taking the mutable field makes it present even with no rows. After
            // without_remote_pings() the builder does not add it at all, though the rows collected
            // stay in the builder.
            pb::RemotePings3* pings = message.mutable_remote_pings3();
            for (const auto& [from, to] : b2b_) {
                auto* row = pings->add_from_bridges();
                row->set_id(from);
                for (const auto& [id, ping] : to) {
                    // IDs and pings are parallel lists matched by index, so the two adds must stay
                    // together. bridge_to_bridge(1, 2, 30) and bridge_to_bridge(1, 3, 45) give one
                    // row with ID 1, IDs {2, 3} and pings {30, 45}.
                    row->add_to_bridges__bridge_id(id);
                    row->add_to_bridges__ping(ping);
                }
            }
            for (const auto& [from, to] : f2b_) {
                auto* row = pings->add_from_finals();
                row->set_id(from);
                for (const auto& [id, ping] : to) {
                    row->add_to_bridges__bridge_id(id);
                    row->add_to_bridges__ping(ping);
                }
            }
            for (const auto& [from, to] : d2f_) {
                auto* row = pings->add_from_datacenters();
                row->set_id(from);
                for (const auto& [id, ping] : to) {
                    row->add_to_finals__final_id(id);
                    row->add_to_finals__ping(ping);
                }
            }
        }
        DecodedInitialData data;
        data.bytes = serialize(message);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand
        // in a function that returns one. After a failure the caller still gets the data as the
        // decoder left it.
        EXPECT_EQ(decode_initial_data(data, pack_country_code(user_country)), 0);
        return data;
    }

private:
    using Rows = std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>;
    pb::InitialData2 message_;
    Rows b2b_, f2b_, d2f_;
    bool remote_pings_ = true;
};

// A network map of the decoded data, with its apps published as the catalogue.
inline std::shared_ptr<NetworkMap> make_network_map(boost::asio::io_context& io, DecodedInitialData data,
                                                    const NetworkMapOptions& options = {}, std::uint64_t ticks = 0) {
    publish_app_catalogue(std::make_shared<AppCatalogue>(data.apps));
    auto map = std::make_shared<NetworkMap>(io, options, data, ticks);
    // The datacenters are moved out last, after the map's constructor has been given the whole
    // decoded data; moved earlier, they would be gone from what it sees.
    map->adopt_datacenters(std::move(data.datacenters));
    return map;
}

inline void set_client_ping(const NetworkMap& map, std::uint32_t bridge, std::uint32_t interface,
                            std::optional<Ping> ipv4, std::optional<Ping> ipv6 = std::nullopt) {
    auto record = map.find_bridge_server(BridgeServerID{bridge});
    // A fatal assertion leaves only this helper: with an unknown bridge the test is marked failed
    // but its body goes on, unless the call is wrapped in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(record) << "bridge #" << bridge;
    // Both families are handed over as one pair; an IPv6 ping left out goes in as no value, not as
    // zero.
    store_client_ping(record->pings, NetworkInterfaceID{interface}, DualStackPing{ipv4, ipv6});
}

}  // namespace libcorvane::test
