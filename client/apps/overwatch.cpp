#include "client/apps/overwatch.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/format.hpp>

#include <exception>
#include <limits>

#include "client/apps/sdp.h"
#include "client/apps/sip_message.h"
#include "client/log/log.h"
#include "client/platform/net/proxy_conn.h"

namespace corvane {

namespace {

std::string dotted(std::uint32_t host_order) {
    return boost::asio::ip::address_v4(host_order).to_string();
}

std::string_view as_text(std::span<const std::uint8_t> payload) {
    return {reinterpret_cast<const char*>(payload.data()), payload.size()};
}

}  // namespace

Overwatch::Overwatch(AppInfo info, std::shared_ptr<Datacenters> datacenters_catalog, QObject* parent)
    : App(info, std::move(datacenters_catalog), parent), blocked_destinations(std::make_unique<IpPrefixSet>()) {
    connect(this, &App::new_property_from_disk_created, this, &Overwatch::on_property_restored);
}

Overwatch::~Overwatch() = default;

Overwatch2::Overwatch2(AppInfo info, std::shared_ptr<Datacenters> datacenters_catalog, QObject* parent)
    : Overwatch(std::move(info), std::move(datacenters_catalog), parent) {}

QString Overwatch::specific_ds_alias() const {
    std::shared_lock lock(alias_lock);
    return specific_ds_alias_;
}

void Overwatch::on_property_restored(const QString& property_name, const QVariant& value) {
    if (property_name == QLatin1String(kUseSpecificDsProperty)) {
        use_specific_ds.store(value.toBool());
    } else if (property_name == QLatin1String(kSpecificDsAliasProperty)) {
        std::unique_lock lock(alias_lock);
        specific_ds_alias_ = value.toString();
    }
}

// --- pinning -------------------------------------------------------------------

void Overwatch::replace_blocked(std::unique_ptr<IpPrefixSet> next) {
    {
        std::unique_lock lock(blocked_lock);
        blocked_destinations.swap(next);
    }
    // `next` now holds the old set, freed here, outside the lock.
}

bool Overwatch::select_destination_server(int index) {
    auto blocked = std::make_unique<IpPrefixSet>();
    const std::string* alias = nullptr;
    bool found = false;
    int counted = 0;
    if (rules && index >= 0) {
        for (const auto& rule : *rules) {
            if (rule->type != RuleType::ForceRegion) {
                continue;
            }
            if (counted++ == index) {
                found = true;
                alias = rule->ds_alias.get();
            } else if (rule->remote_ip_ranges) {
                blocked->copy_from(*rule->remote_ip_ranges);
            }
        }
    }
    // A rule without an alias cannot be stored or shown as the choice.
    if (!found || alias == nullptr || alias->empty()) {
        if (Log::enabled()) {
            Log::error(boost::format("No destination server at index %1% for application %2%") % index % id.value);
        }
        return false;
    }
    replace_blocked(std::move(blocked));
    const QString chosen = QString::fromStdString(*alias);
    {
        std::unique_lock lock(alias_lock);
        specific_ds_alias_ = chosen;
    }
    set_dynamic_property(kSpecificDsAliasProperty, chosen, true);
    use_specific_ds.exchange(true);
    set_dynamic_property(kUseSpecificDsProperty, true, true);
    return true;
}

void Overwatch::reset_destination_server() {
    replace_blocked(std::make_unique<IpPrefixSet>());
    use_specific_ds.exchange(false);
    set_dynamic_property(kUseSpecificDsProperty, false, true);
}

void Overwatch::reset() {
    reset_destination_server();
    App::reset();
}

bool Overwatch::owns_endpoint(const boost::asio::ip::address& remote, std::uint8_t protocol) const {
    if (protocol != 17) {
        return false;
    }
    std::shared_lock lock(blocked_lock);
    return blocked_destinations->find(remote, nullptr);
}

// --- voice chat --------------------------------------------------------------------

// A malformed datagram must never take the packet loop down: whatever
// reading it throws is logged and the datagram gets no answer.
std::optional<UdpPacketVerdict> Overwatch::filter_outbound(const ProxyConn& flow,
                                                           std::span<const std::uint8_t> payload) {
    try {
        return outbound(flow, payload);
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("[Overwatch] Cannot process outbound UDP-packet: ") + e.what());
        }
        return std::nullopt;
    }
}

std::optional<UdpPacketVerdict> Overwatch::filter_inbound(const ProxyConn& flow,
                                                          std::span<const std::uint8_t> payload) {
    try {
        return inbound(flow, payload);
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("[Overwatch] Cannot process inbound UDP-packet: ") + e.what());
        }
        return std::nullopt;
    }
}

bool Overwatch::belongs_to_rtp_session(const ProxyConn& flow) {
    const std::uint32_t address = flow.dst_addr.to_v4().to_uint();
    for (auto& [call_id, call] : calls) {
        if (call.media_address == address && call.media_port == flow.dst_port) {
            call.last_activity = ++activity_clock;
            return true;
        }
    }
    return false;
}

Overwatch::VoiceChatSession& Overwatch::open_call(const std::string& call_id) {
    if (const auto found = calls.find(call_id); found != calls.end()) {
        return found->second;
    }
    if (calls.size() >= kMaxCalls) {
        auto oldest = calls.begin();
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            if (it->second.last_activity < oldest->second.last_activity) {
                oldest = it;
            }
        }
        if (Log::enabled()) {
            Log::notice(boost::format("[Overwatch] [Call #%1%] Too many voice chat sessions, stop following this one") %
                        oldest->first);
        }
        calls.erase(oldest);
    }
    return calls.try_emplace(call_id).first->second;
}

// Where a datagram stands after the steps both directions share: settled
// with `verdict`, unless `message` is set: then it is a SIP message of the
// direction's kind (requests out, responses in) with a Call-ID.
struct Overwatch::SipStep {
    std::optional<UdpPacketVerdict> verdict;
    std::optional<SipMessage> message;
    std::string call_id;

    static SipStep settled(std::optional<UdpPacketVerdict> verdict) {
        SipStep step;
        step.verdict = verdict;
        return step;
    }
};

Overwatch::SipStep Overwatch::read_sip(const ProxyConn& flow, std::span<const std::uint8_t> payload,
                                       Direction direction) {
    const bool out = direction == Direction::outbound;
    const char* const name = out ? "Outbound" : "Inbound";
    if (!use_specific_ds.load() || !flow.dst_addr.is_v4()) {
        return SipStep::settled(std::nullopt);
    }
    if (belongs_to_rtp_session(flow)) {
        // Every voice packet of the session comes here.
        if (Log::packet_trace_enabled()) {
            Log::debug(boost::format("[Overwatch] %1% UDP-packet to %2%:%3% belongs to RTP-session") % name %
                       flow.dst_addr.to_string() % flow.dst_port);
        }
        return SipStep::settled(UdpPacketVerdict::pass);
    }
    if (out && flow.dst_port != kSipPort) {
        return SipStep::settled(std::nullopt);
    }
    const SipMessage message(as_text(payload));
    if (!message.is_sip()) {
        return SipStep::settled(std::nullopt);
    }
    const bool logging = Log::enabled();
    if (logging) {
        Log::debug("[Overwatch] " + std::string(name) + " SIP-message: " + std::string(message.first_line()));
    }
    if (out ? !message.is_request() : !message.is_response()) {
        if (logging) {
            Log::debug(out ? "[Overwatch] Not a SIP-request, ignore" : "[Overwatch] Not a SIP-response, ignore");
        }
        return SipStep::settled(UdpPacketVerdict::pass);
    }
    std::string call_id(message.header("Call-ID"));
    if (call_id.empty()) {
        if (logging) {
            Log::warning("[Overwatch] No Call-ID found in the SIP-message");
        }
        return SipStep::settled(UdpPacketVerdict::pass);
    }
    SipStep step;
    step.message = message;
    step.call_id = std::move(call_id);
    return step;
}

std::optional<UdpPacketVerdict> Overwatch::outbound(const ProxyConn& flow, std::span<const std::uint8_t> payload) {
    const SipStep sip = read_sip(flow, payload, Direction::outbound);
    if (!sip.message) {
        return sip.verdict;
    }
    const SipMessage& message = *sip.message;
    const std::string& call_id = sip.call_id;
    const bool logging = Log::enabled();
    using State = VoiceChatSession::State;
    if (*message.method == SipMethod::INVITE) {
        auto& call = open_call(call_id);
        call.last_activity = ++activity_clock;
        if (call.state == State::idle) {
            call.state = State::inviting;
            if (logging) {
                Log::debug(boost::format("[Overwatch] [Call #%1%] INVITE: Connection setup initiated") % call_id);
            }
        } else if (logging) {
            Log::notice(boost::format("[Overwatch] [Call #%1%] INVITE: Duplicate, ignore") % call_id);
        }
    } else if (*message.method == SipMethod::BYE) {
        const auto found = calls.find(call_id);
        if (found == calls.end()) {
            if (logging) {
                Log::notice(boost::format("[Overwatch] [Call #%1%] BYE: No associated session found") % call_id);
            }
        } else {
            found->second.state = State::closing;
            found->second.last_activity = ++activity_clock;
            if (logging) {
                Log::debug(boost::format("[Overwatch] [Call #%1%] BYE: connection terminate initiated") % call_id);
            }
        }
    }
    return UdpPacketVerdict::pass;
}

std::optional<UdpPacketVerdict> Overwatch::inbound(const ProxyConn& flow, std::span<const std::uint8_t> payload) {
    const SipStep sip = read_sip(flow, payload, Direction::inbound);
    if (!sip.message) {
        return sip.verdict;
    }
    const SipMessage& message = *sip.message;
    const std::string& call_id = sip.call_id;
    const bool logging = Log::enabled();
    const auto found = calls.find(call_id);
    if (found == calls.end()) {
        if (logging) {
            Log::notice(boost::format(
                            "[Overwatch] [Call #%1%] No associated voice chat session found for inbound message") %
                        call_id);
        }
        return std::nullopt;
    }
    using State = VoiceChatSession::State;
    auto& call = found->second;
    call.last_activity = ++activity_clock;
    const std::uint16_t code = *message.status;
    if (code == 200) {
        if (call.state == State::inviting) {
            if (logging) {
                Log::debug(boost::format("[Overwatch] [Call #%1%] 200 OK: INVITE is accepted by the remote peer") %
                           call_id);
            }
            call.state = State::established;
            register_rtp_session(call, message.body());
        } else if (call.state == State::closing) {
            if (logging) {
                Log::debug(boost::format("[Overwatch] [Call #%1%] 200 OK: BYE is accepted by the remote peer") %
                           call_id);
            }
            calls.erase(found);
        }
    } else if (code == 403) {
        if (logging) {
            Log::debug(boost::format("[Overwatch] [Call #%1%] Ignore error 403 (access token already used)") %
                       call_id);
        }
    } else if (code >= 400 && code <= 699) {
        if (logging) {
            Log::notice(boost::format("[Overwatch] [Call #%1%] Close due to bad response code (%2%)") % call_id %
                        code);
        }
        calls.erase(found);
    }
    return UdpPacketVerdict::pass;
}

void Overwatch::register_rtp_session(VoiceChatSession& call, std::string_view sdp) {
    SdpConnection connection;
    try {
        connection = parse_sdp_connection(sdp_line(sdp, 'c'));
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("Error: ") + e.what());
        }
        return;
    }
    if (connection.net_type != "IN") {
        if (Log::enabled()) {
            Log::error("[Overwatch] Unsupported network type: " + std::string(connection.net_type));
        }
        return;
    }
    if (connection.address_type != "IP4") {
        if (Log::enabled()) {
            Log::error("[Overwatch] Unsupported address type: " + std::string(connection.address_type));
        }
        return;
    }
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address_v4(std::string(connection.address), error);
    call.media_address = error ? 0u : address.to_uint();

    std::string_view port_token;
    try {
        port_token = parse_sdp_media(sdp_line(sdp, 'm'));
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("Error: ") + e.what());
        }
        return;
    }
    call.media_port = parse_sdp_port(port_token);
    if (Log::enabled()) {
        Log::debug(boost::format("[Overwatch] Registered RTP-session with %1%:%2%") % dotted(*call.media_address) %
                   *call.media_port);
    }
}

}  // namespace corvane
