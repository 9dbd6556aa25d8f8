#pragma once
// The app of a game that can be pinned to one group of its destination
// servers (the rules' forceregion statements): while pinned, outbound UDP to
// the other groups' prefixes is dropped, and the game's voice chat (SIP over
// UDP port 6250, media over RTP) is followed call by call so that its
// datagrams pass untouched, even to blocked prefixes.
//
// Threads: the hooks and owns_endpoint run on the packet-diversion thread,
// which alone touches `calls`. The pin flag is atomic; the blocked prefixes
// are swapped whole under a reader-writer lock; the alias has its own lock.
// select_destination_server, reset_destination_server and the restoring of
// stored values run on the GUI thread.

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <unordered_map>

#include "client/apps/app.h"
#include "client/apps/countable.h"
#include "client/core/ip_prefix_set.h"

namespace corvane {

class SipMessage;

class Overwatch : public App {
public:
    static constexpr const char* kUseSpecificDsProperty = "use_specific_ds";
    static constexpr const char* kSpecificDsAliasProperty = "specific_ds_alias";
    static constexpr std::uint16_t kSipPort = 6250;
    // Calls followed at once; the least recently active one makes room.
    static constexpr std::size_t kMaxCalls = 32;

    struct VoiceChatSession : Countable<VoiceChatSession> {
        enum class State : std::uint8_t { idle, inviting, established, closing };

        State state = State::idle;
        std::optional<std::uint32_t> media_address;  // IPv4, host order
        std::optional<std::uint16_t> media_port;
        std::uint64_t last_activity = 0;
    };

    Overwatch(AppInfo info, std::shared_ptr<Datacenters> datacenters, QObject* parent);
    ~Overwatch() override;

    std::optional<UdpPacketVerdict> filter_outbound(const ProxyConn& flow,
                                                    std::span<const std::uint8_t> payload) override;
    std::optional<UdpPacketVerdict> filter_inbound(const ProxyConn& flow,
                                                   std::span<const std::uint8_t> payload) override;
    bool owns_endpoint(const boost::asio::ip::address& remote, std::uint8_t protocol) const override;
    void reset() override;

    bool uses_specific_ds() const noexcept { return use_specific_ds.load(); }
    QString specific_ds_alias() const;
    // Pins the app to the index-th destination-server rule; false (and an
    // Error line) when there is none.
    bool select_destination_server(int index);
    void reset_destination_server();

    // The followed calls (packet-diversion thread only).
    const std::unordered_map<std::string, VoiceChatSession>& voice_calls() const { return calls; }

private:
    enum class Direction : std::uint8_t { outbound, inbound };
    struct SipStep;

    void on_property_restored(const QString& name, const QVariant& value);
    SipStep read_sip(const ProxyConn& flow, std::span<const std::uint8_t> payload, Direction direction);
    std::optional<UdpPacketVerdict> outbound(const ProxyConn& flow, std::span<const std::uint8_t> payload);
    std::optional<UdpPacketVerdict> inbound(const ProxyConn& flow, std::span<const std::uint8_t> payload);
    bool belongs_to_rtp_session(const ProxyConn& flow);
    VoiceChatSession& open_call(const std::string& call_id);
    void register_rtp_session(VoiceChatSession& call, std::string_view sdp);
    void replace_blocked(std::unique_ptr<IpPrefixSet> next);

    std::atomic<bool> use_specific_ds{false};
    mutable std::shared_mutex alias_lock;
    QString specific_ds_alias_;
    mutable std::shared_mutex blocked_lock;
    std::unique_ptr<IpPrefixSet> blocked_destinations;
    std::unordered_map<std::string, VoiceChatSession> calls;
    std::uint64_t activity_clock = 0;
};

// The second edition of the game; behaves exactly like the first.
class Overwatch2 : public Overwatch {
public:
    Overwatch2(AppInfo info, std::shared_ptr<Datacenters> datacenters, QObject* parent);
};

}  // namespace corvane
