/*
 * Serializes tunnel messages field by field into fresh byte vectors. Messages that belong to a
 * session go through session_message(), which writes the shared leading fields, and then append
 * their own; the UDP pings build their two fields directly. Each vector is returned after finish()
 * has run on its writer.
 */
#include "tests/standins/relay/messages.h"

namespace relay_standin {

// The writer fills the caller's vector, so out must outlive it and stay in place until finish().
wire::Writer session_message(std::vector<std::uint8_t>& out, std::uint32_t id, const Gid& gid) {
    wire::Writer w(out);
    const std::uint8_t fs = wire::kFsValue;
    w.uint(wire::kMessageId, id).bytes(wire::kFs, {&fs, 1}).bytes(wire::kSessionGid, gid);
    return w;
}

std::vector<std::uint8_t> bare_session_message(std::uint32_t id, const Gid& gid) {
    std::vector<std::uint8_t> out;
    out.reserve(32);
    session_message(out, id, gid).finish();
    return out;
}

std::vector<std::uint8_t> connection_response(const Gid& gid, std::uint32_t status) {
    std::vector<std::uint8_t> out;
    session_message(out, wire::kConnectionResponse, gid).uint(wire::kConnectionStatus, status).finish();
    return out;
}

std::vector<std::uint8_t> data_packet(const Gid& gid, std::uint64_t number, wire::Bytes payload,
                                      bool confirmation_requested) {
    std::vector<std::uint8_t> out;
    // Room for the payload plus 48 bytes of other fields, so that appending need not regrow the
    // vector step by step.
    out.reserve(payload.size() + 48);
    auto w = session_message(out, wire::kDataPacket, gid);
    w.uint(wire::kPacketNumber, number).bytes(wire::kPayload, payload);
    // Without a request the field is left out altogether; Session::on_data() reads a missing field
    // as no.
    if (confirmation_requested) {
        w.uint(wire::kConfirmationRequested, 1);
    }
    w.finish();
    return out;
}

std::vector<std::uint8_t> confirmation(const Gid& gid, std::uint64_t number) {
    std::vector<std::uint8_t> out;
    session_message(out, wire::kConfirmation, gid).uint(wire::kConfirmedNumber, number).finish();
    return out;
}

// Both ends are inclusive: a receiver that waits for 5 and already holds 8 asks for first 5, last
// 7.
std::vector<std::uint8_t> retransmission_request(const Gid& gid, std::uint64_t first,
                                                 std::uint64_t last) {
    std::vector<std::uint8_t> out;
    session_message(out, wire::kRetransmissionRequest, gid)
        .uint(wire::kFirstMissing, first)
        .uint(wire::kLastMissing, last)
        .finish();
    return out;
}

std::vector<std::uint8_t> server_port_changed(const Gid& gid, std::uint16_t port) {
    std::vector<std::uint8_t> out;
    session_message(out, wire::kServerPortChanged, gid).uint(wire::kNewServerPort, port).finish();
    return out;
}

// Pings belong to a bridge and not to a session, hence no FS byte and no GID.
std::vector<std::uint8_t> udp_ping(std::uint32_t number) {
    std::vector<std::uint8_t> out;
    wire::Writer(out).uint(wire::kMessageId, wire::kBridgePing).uint(wire::kPingNumber, number).finish();
    return out;
}

std::vector<std::uint8_t> udp_pong(std::uint32_t number) {
    std::vector<std::uint8_t> out;
    wire::Writer(out).uint(wire::kMessageId, wire::kBridgePong).uint(wire::kPingNumber, number).finish();
    return out;
}

}  // namespace relay_standin
