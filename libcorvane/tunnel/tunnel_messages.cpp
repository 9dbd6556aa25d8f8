#include "libcorvane/tunnel/tunnel_messages.h"

#include <openssl/crypto.h>

#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/packet_body_writer.h"

namespace libcorvane {

namespace {

constexpr std::size_t kIdentityInitialCapacity = 256;

WriteResult failed(int code, const char* what) noexcept {
    return code == kSuccess ? WriteResult{} : WriteResult{code, what};
}

void put_be32(std::uint8_t* out, std::uint32_t value) noexcept {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

// Builds, encrypts and appends the identity block as fields 16 and 17.
[[nodiscard]] int add_identity(MessageBuffer& out, const SetupRequest& request) noexcept {
    MessageBuffer plain;
    int rc = plain.reserve(kIdentityInitialCapacity);
    if (rc == kSuccess) {
        rc = write_identity_block(plain, request.identity);
    }
    const std::size_t padded = padded_identity_size(plain.size());
    if (rc == kSuccess) {
        rc = out.add_field_header(kFieldEncryptedIdentity, padded);
    }
    const std::size_t at = out.size();
    if (rc == kSuccess) {
        rc = out.resize(at + padded);
    }
    if (rc == kSuccess) {
        rc = encrypt_identity_block(plain.bytes(), request.fs_alias, request.iv, out.data() + at);
    }
    if (rc == kSuccess) {
        rc = out.add_uint64(kFieldIdentityLength, plain.size());
    }
    // The plaintext names the user; leave no copy of it on the heap.
    if (plain.data() != nullptr) {
        OPENSSL_cleanse(plain.data(), plain.capacity());
    }
    return rc;
}

}  // namespace

WriteResult write_session_fields(MessageBuffer& out, std::uint32_t message_id, const SessionGid& gid) noexcept {
    if (const int rc = out.add_uint32(kFieldMessageId, message_id); rc != kSuccess) {
        return failed(rc, "Cannot add Field ID");
    }
    if (const int rc = out.add_field(kFieldFs, &kFsFieldValue, 1); rc != kSuccess) {
        return failed(rc, "Cannot add FS");
    }
    return failed(out.add_field(kFieldSessionGid, gid.data(), gid.size()), "Cannot add Session GID");
}

WriteResult write_data_packet_fields(MessageBuffer& out, std::uint64_t number,
                                     std::span<const std::uint8_t> payload) noexcept {
    if (const int rc = out.add_uint64(kFieldPacketNumber, number); rc != kSuccess) {
        return failed(rc, "Cannot add packet number");
    }
    if (const int rc = out.add_field(kFieldPayload, payload); rc != kSuccess) {
        return failed(rc, "Cannot add payload");
    }
    return failed(out.add_uint32(kFieldConfirmationRequested, 1), "Cannot add confirmation flag");
}

WriteResult write_confirmation_fields(MessageBuffer& out, std::uint64_t number) noexcept {
    return failed(out.add_uint64(kFieldConfirmedPacketNumber, number), "Cannot add confirmed packet number");
}

WriteResult write_retransmission_request_fields(MessageBuffer& out, std::uint64_t first,
                                                std::uint64_t last) noexcept {
    if (const int rc = out.add_uint64(kFieldFirstPacketNumber, first); rc != kSuccess) {
        return failed(rc, "Cannot add first expected packet number");
    }
    return failed(out.add_uint64(kFieldLastPacketNumber, last), "Cannot add last expected packet number");
}

void write_process_information_fields(PacketBodyWriter& out, const ProcessFields& process) {
    out.add_uint32(kFieldApplicationId, process.app_id);
    if (process.community_server_id) {
        out.add_uint32(kFieldCommunityServerId, *process.community_server_id);
    }
    out.add_field_header(kFieldProcessName, process.process_name.size());
    out.append(process.process_name.data(), process.process_name.size());
    out.add_uint32(kFieldProcessId, process.process_id);
}

WriteResult write_udp_bridge_ping(MessageBuffer& out, std::uint32_t packet_number) noexcept {
    out.clear();
    if (const int rc = out.add_uint32(kFieldMessageId, kMessageBridgePing); rc != kSuccess) {
        return failed(rc, "Cannot add message ID");
    }
    return failed(out.add_uint32(kFieldPingNumber, packet_number), "Cannot add packet number");
}

int write_setup_request(MessageBuffer& out, const SetupRequest& request) noexcept {
    const CORVANE_HOST_ADDRESS& destination = request.destination;
    if (destination.family != 4 && destination.family != 6) {
        return kBadIpVersion;
    }
    out.clear();
    int rc = out.add_uint32(kFieldMessageId, kMessageConnectionSetupRequest);
    if (rc == kSuccess) {
        rc = out.add_field(kFieldSessionGid, request.session_gid.data(), request.session_gid.size());
    }
    if (rc == kSuccess && request.connection_flags != 0) {
        rc = out.add_field(kFieldConnectionFlags, &request.connection_flags, 1);
    }
    if (rc == kSuccess) {
        rc = out.add_field(kFieldFinalServerAlias, request.fs_alias.data(), request.fs_alias.size());
    }
    if (rc == kSuccess) {
        rc = destination.family == 4
                 ? out.add_uint32(kFieldDestinationIpv4, destination.ipv4)
                 : out.add_field(kFieldDestinationIpv6, destination.ipv6, sizeof destination.ipv6);
    }
    if (rc == kSuccess) {
        rc = out.add_uint32(kFieldDestinationPort, request.destination_port);
    }
    if (rc == kSuccess) {
        rc = add_identity(out, request);
    }
    return rc;
}

WriteResult append_bridge_pair(MessageBuffer& out, std::uint32_t first_bridge, std::uint32_t second_bridge) noexcept {
    std::uint8_t ids[8];
    put_be32(ids, first_bridge);
    put_be32(ids + 4, second_bridge);
    return failed(out.add_field(kFieldBridgePair, ids, sizeof ids), "Cannot add multi-bridge IDs");
}

}  // namespace libcorvane
