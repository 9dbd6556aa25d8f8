#pragma once
// The client's object for one optimizable game or program of the user's
// catalogue: what the service says about it, the user's choices, the digest
// of its proxy rules, its CDN redirectors and its optimization session.
//
// Every change of a user choice is announced by a snake_case signal carrying
// the new value; the apps registry stores the choices by listening to them.
// Built by AppFactory, owned by the AppsRegistry (Qt parent).
//
// Threads: a GUI-thread object. The local server (core I/O thread) and the
// packet diversion read the enabled flag, the route numbers, the route
// preferences and the final-server choice for every new flow: those are
// atomics or sit behind a small lock (fs_selection() gives one consistent
// snapshot). The rule digest (rules, file_masks, domain_records,
// dns_redirections, cdn_redirectors) is complete before proxying starts and
// never changes afterwards. owns_endpoint and the UdpPacketFilter hooks run
// on the packet-diversion threads and touch no state here.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/apps/app_types.h"
#include "client/apps/community_server.h"
#include "client/apps/udp_packet_filter.h"
#include "client/core/app_info.h"

namespace corvane {

class CdnRedirector;
class Datacenters;
class DomainNameService;
namespace domain_name_server {
struct SniffedRecord;
}

class App : public QObject, public UdpPacketFilter {
    Q_OBJECT
    Q_INTERFACES(corvane::UdpPacketFilter)

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The final-server choice; fs_selection() copies it at one moment for a
    // reader off the GUI thread.
    struct FsSelection {
        std::optional<FS_ID> static_fs;
        bool dynamic_fs = false;
        CORVANE_CONTINENT continent = 0;
        std::optional<std::uint32_t> region;
        std::shared_ptr<CommunityServer> community_server;
    };

    static constexpr const char* kCdnProperty = "download_from_corvane_cdn";
    static constexpr bool kCdnDefault = true;
    static constexpr int kSessionPauseMs = 20000;
    // How long a finished session waits for the final counts of the
    // connections that were open at its end (see stop_session).
    static constexpr int kSessionEndWaitMs = 5000;

    // Throws what parsing the rules text throws (std::exception); the network
    // map, when the host has one, must exist already.
    App(const AppInfo& info, std::shared_ptr<Datacenters> datacenters, QObject* parent);
    ~App() override;

    // --- choices ---------------------------------------------------------
    bool is_enabled() const noexcept { return enabled_.load(); }
    std::uint8_t tcp_routes_for_tcp_connection() const noexcept { return tcp_routes_for_tcp_.load(); }
    std::uint8_t udp_routes_for_tcp_connection() const noexcept { return udp_routes_for_tcp_.load(); }
    std::uint8_t tcp_routes_for_udp_connection() const noexcept { return tcp_routes_for_udp_.load(); }
    std::uint8_t udp_routes_for_udp_connection() const noexcept { return udp_routes_for_udp_.load(); }
    bool prefers_local_bridges() const noexcept { return prefer_local_bridges_.load(); }
    bool prefers_ipv6_routes() const noexcept { return prefer_ipv6_routes_.load(); }
    bool has_regions() const noexcept { return has_regions_; }
    bool semi_auto_fs() const noexcept { return semi_auto_fs_; }
    std::int32_t created_at() const noexcept { return created_at_; }

    bool has_fs() const;
    std::optional<FS_ID> static_fs() const;
    bool dynamic_fs() const;
    CORVANE_CONTINENT dynamic_fs_continent() const;
    std::optional<std::uint32_t> dynamic_fs_region() const;
    std::shared_ptr<CommunityServer> community_server() const;
    std::optional<libcorvane::CommunityServerID> community_server_id() const;
    RouteSelectionMethod route_selection_method() const;
    FsSelection fs_selection() const;

    // Not engaged or 0: the shared empty region (the same object every
    // time); otherwise the first region with that id, or null.
    const Region* find_region(std::optional<std::uint32_t> id) const;

    bool proxify_launcher() const;
    bool proxify_launcher_default() const;
    bool download_from_cdn() const;

    // Route pairs: tcp <= 4, udp <= 4 and 1 <= tcp + udp <= 4; false and no
    // change otherwise.
    bool set_tcp_connection_routes(unsigned tcp, unsigned udp);
    bool set_udp_connection_routes(unsigned tcp, unsigned udp);
    void set_prefer_local_bridges(bool preferred);
    void set_prefer_ipv6_routes(bool preferred);
    void set_enable_overlay(bool enabled);
    void set_proxify_launcher(bool enabled);
    void set_download_from_cdn(bool enabled);
    // Sets the dynamic property; with save, also stores it in the apps table
    // when a registry exists.
    void set_dynamic_property(const char* name, const QVariant& value, bool save);

    void set_static_fs(FS_ID fs);
    void set_dynamic_fs_continent(CORVANE_CONTINENT continent);
    void set_dynamic_fs_region(const Region& region);
    bool set_dynamic_fs_region_by_id(std::uint32_t id);
    bool set_community_server(libcorvane::CommunityServerID id);
    void clear_route_selection();

    void enable();
    void disable();

    // True: the packet diversion drops outbound traffic of the app to this
    // endpoint. Called on the packet-diversion threads.
    virtual bool owns_endpoint(const boost::asio::ip::address& remote, std::uint8_t protocol) const;
    // Restores the default choices.
    virtual void reset();

    // --- rules ---------------------------------------------------------
    // The digest of a rules text; `app` only names it in logs. Throws what
    // the parser throws, and std::logic_error "Allow only one default rule".
    static ParsedRules parse_proxy_rules(const App& app, const QString& text,
                                         const std::shared_ptr<Datacenters>& datacenters);
    // Stores the numbers the default rule gives, unchecked and silently.
    void apply_route_numbers(const RouteNumbers& numbers);
    void add_community_server(const std::shared_ptr<CommunityServer>& server, const ParsedRules& digest,
                              const std::shared_ptr<Datacenters>& datacenters);
    void create_redirectors(const std::shared_ptr<DomainNameService>& dns);

    // {TCP routes, UDP routes} of a new flow of the protocol under a rule.
    std::pair<std::uint8_t, std::uint8_t> routes_for(std::uint8_t protocol, const ProxyRule& rule) const;
    std::shared_ptr<domain_name_server::SniffedRecord> find_domain_record(const std::string& domain) const;
    bool has_cdn_rules() const { return !cdn_redirectors.empty(); }
    bool has_servers() const;
    std::vector<CORVANE_CONTINENT> final_server_continents(CORVANE_CONTINENT filter) const;

    // --- sessions --------------------------------------------------------
    // Reads a connection's tunnel counts as they stand; they only grow.
    using PacketCountsReader = std::function<PacketCounts()>;
    // A connection of the app, named by `connection` (its tunnel's
    // descriptor), opened or closed. The session's packets are what each
    // connection carried while the session ran: `counts` is read as it
    // opens, as it closes and when a session starts or ends meanwhile.
    void on_connection_opened(libcorvane::CommunityServerID cs_id, std::uint64_t connection,
                              PacketCountsReader counts);
    void on_connection_closed(std::uint64_t connection);
    std::size_t active_connections() const { return open_connections_.size(); }
    bool start_session(libcorvane::CommunityServerID cs_id);
    void pause_session();
    // Ends the session. Its record goes to the last-session card at once,
    // unless connections are still open: ending a session by disabling the
    // app closes them, and their final counts (what the tunnel gave up at
    // the close included) come a moment later. Then the record waits until
    // those connections closed, kSessionEndWaitMs at most, or until the
    // next session starts; one still open by then adds what it had carried
    // when the session ended.
    void stop_session();
    // connection_id: the text of the connection's display record, if any.
    void add_connection_stats(const ConnectionPingStats& stats, const std::optional<QString>& connection_id);
    std::int64_t session_duration() const;
    std::optional<std::chrono::steady_clock::time_point> session_start() const { return session_segment_start; }
    bool session_active() const { return session_active_; }
    const std::optional<AppSessionData>& session_data() const { return session_data_; }
    // The steady clock of the sessions; tests replace it.
    void set_clock(Clock clock) { clock_ = std::move(clock); }

    // --- what the service says, and the rule digest -----------------------
    // Written during construction and loading only; read directly.
    const std::shared_ptr<const libcorvane::App> catalogue_app;
    const libcorvane::AppID id;
    const QString name;
    const QString tag;
    const QString category;
    const bool routes_configurable;
    const bool supports_tcp;
    const bool supports_udp;

    std::vector<std::uint32_t> allowed_fs_ids;
    bool fs_ipv6_capable = false;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<std::shared_ptr<CdnRedirector>> cdn_redirectors;
    std::shared_ptr<ProxyRules> rules;
    std::set<std::u16string> file_masks;
    std::unordered_map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>> domain_records;
    std::unique_ptr<RouteNumbers> default_route_numbers;
    bool group_regions_by_continent = false;
    bool overlay_enabled = false;
    std::vector<Region> regions;
    std::vector<std::shared_ptr<CommunityServer>> community_servers;
    QTimer* pause_timer = nullptr;
    // Runs while a finished session waits for its connections' closes.
    QTimer* session_end_timer = nullptr;
    bool has_log_connection_rules = false;
    std::vector<DnsRedirection> dns_redirections;
    bool has_launcher_rule = false;
    bool launcher_rule_enabled = false;
    bool proxify_launcher_choice = false;
    bool proxify_launcher_follows_default = true;

signals:
    void enabled();
    void disabled();
    void tcp_routes_for_tcp_connection_changed(int number);
    void udp_routes_for_tcp_connection_changed(int number);
    void tcp_routes_for_udp_connection_changed(int number);
    void udp_routes_for_udp_connection_changed(int number);
    void icmp_bridges_number_changed(int number);
    void proxify_launcher_changed(bool is_enabled);
    void prefer_local_bridges_changed(bool is_preferred);
    void prefer_ipv6_routes_changed(bool is_preferred);
    void switched_to_static_fs(FS_ID fs_id);
    void switched_to_dynamic_fs_continent(CORVANE_CONTINENT continent_or_null);
    void switched_to_dynamic_fs_region(Region region);
    void changed_community_server(libcorvane::CommunityServerID cs_id, std::string cs_name);
    void route_selection_method_changed(RouteSelectionMethod method);
    void reset_done();
    void enable_overlay_changed(bool is_enabled);
    void new_property_from_disk_created(QString name, QVariant value);
    void session_started(std::chrono::steady_clock::time_point start_time, libcorvane::CommunityServerID cs_id);
    void session_stopped();

private:
    void build_regions(const std::vector<RegionInfo>& infos, const Datacenters* catalog);
    void apply_digest(ParsedRules digest);
    // Empties the choice and returns the community server it released.
    std::shared_ptr<CommunityServer> clear_fs_selection();
    // Tells the store that a released community server is no longer chosen.
    void announce_released_community_server(const std::shared_ptr<CommunityServer>& released);
    std::chrono::steady_clock::time_point now() const { return clock_(); }
    // Hands the finished session waiting for its connections to the host.
    void hand_over_finished_session();

    std::atomic<std::uint8_t> tcp_routes_for_tcp_{0};
    std::atomic<std::uint8_t> udp_routes_for_tcp_{0};
    std::atomic<std::uint8_t> tcp_routes_for_udp_{0};
    std::atomic<std::uint8_t> udp_routes_for_udp_{0};
    std::atomic<bool> prefer_local_bridges_{false};
    std::atomic<bool> prefer_ipv6_routes_{false};
    bool semi_auto_fs_ = false;
    bool has_regions_ = false;
    std::atomic<bool> enabled_{false};
    std::int32_t created_at_ = 0;

    mutable std::mutex selection_mutex_;
    FsSelection selection_;

    std::optional<std::chrono::steady_clock::time_point> session_segment_start;
    std::int64_t session_seconds = 0;
    bool session_active_ = false;
    std::optional<AppSessionData> session_data_;

    struct OpenConnection {
        PacketCountsReader counts;
        // Its counts when it began to count for the running session, or
        // when it opened: what came before is no part of it.
        PacketCounts counted_from;

        PacketCounts read() const { return counts ? counts() : PacketCounts{}; }
        PacketCounts carried() const { return read().since(counted_from); }
    };
    std::unordered_map<std::uint64_t, OpenConnection> open_connections_;
    // Kept apart from session_data_, which only exists once a ping figure
    // came: a connection may close before that.
    PacketCounts session_packets_;
    // A finished session waiting for the closes of the connections that
    // were open at its end, with what each had carried by then.
    std::optional<AppSessionData> finished_session_;
    std::unordered_map<std::uint64_t, PacketCounts> awaited_connections_;
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
};

}  // namespace corvane
