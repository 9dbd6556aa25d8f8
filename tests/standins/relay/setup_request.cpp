/*
 * Turns the bytes of a set-up message into a checked SetupRequest and back. The parser makes one
 * pass in which a step variable names the field that may come next, so a field out of place or
 * repeated ends it with an error text. Only once the whole layout has held is the identity opened,
 * with the alias and length gathered on the way. The builder emits the same fields in the same
 * order and has to change together with the parser.
 */
#include "tests/standins/relay/setup_request.h"

#include <cstring>

namespace relay_standin {
namespace {

// Leaves request empty and identity_refused false, so a caller takes the failure for one of
// layout; the one identity failure sets the flag afterwards.
ParsedSetup failure(std::string text) {
    ParsedSetup parsed;
    parsed.error = std::move(text);
    return parsed;
}

// The top byte is widened before its shift, since a plain uint8_t is promoted to int and 0x80 or
// more would land in the sign bit. The bytes 00 00 01 02 give 1 * 256 + 2 = 258.
std::uint32_t read_be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

void write_be32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

}  // namespace

ParsedSetup parse_setup_request(wire::Bytes message, const IdentityIv& iv) {
    wire::FieldWalker walker(message);
    if (!walker.valid()) {
        return failure("set-up request is not a whole message");
    }
    SetupRequest request;
    std::optional<wire::Bytes> ciphertext;
    std::optional<std::uint64_t> identity_length;

    // Each field must come in its place; 10 and 21 may be left out.
    enum Step { kId, kGid, kFlags, kAlias, kDestination, kPort, kIdentity, kLength, kPair, kEnd };
    Step step = kId;
    wire::Field f;
    while (walker.next(f)) {
        const auto text = std::to_string(f.id);
        switch (step) {
        case kId:
            if (f.id != wire::kMessageId || wire::to_uint(f.value, 4) != wire::kSetupRequest ||
                f.value.size() > 4) {
                return failure("set-up request does not start with message ID 3");
            }
            step = kGid;
            break;
        case kGid:
            if (f.id != wire::kSessionGid || f.value.size() != request.gid.size()) {
                return failure("session GID (16 bytes) must follow the message ID");
            }
            std::memcpy(request.gid.data(), f.value.data(), request.gid.size());
            step = kFlags;
            break;
        case kFlags:
            // When the field is absent, the same field falls through to the alias check and flags
            // stays 0. When present it must be non-zero, so "no flags" has a single encoding.
            if (f.id == wire::kConnectionFlags) {
                if (f.value.size() != 1 || f.value[0] == 0) {
                    return failure("connection flags must be one non-zero byte");
                }
                // The known bits add up to 0x0D: 0x05 passes, while 0x02 leaves a bit behind and
                // is refused.
                if ((f.value[0] & ~(kFlagUdpConnection | kFlagTcpSockets | kFlagUdpSockets)) != 0) {
                    return failure("connection flags carry unknown bits");
                }
                request.flags = f.value[0];
                step = kAlias;
                break;
            }
            [[fallthrough]];
        case kAlias:
            if (f.id != wire::kFsAlias || f.value.empty()) {
                return failure("final server alias expected, got field " + text);
            }
            request.fs_alias.assign(f.value.begin(), f.value.end());
            step = kDestination;
            break;
        case kDestination:
            // An IPv4 address is read as a number and may take fewer than four bytes; an IPv6
            // address is a byte string of exactly 16.
            if (f.id == wire::kDestinationIpv4 && f.value.size() <= 4) {
                request.destination =
                    boost::asio::ip::address_v4(static_cast<std::uint32_t>(wire::to_uint(f.value, 4)));
            } else if (f.id == wire::kDestinationIpv6 && f.value.size() == 16) {
                boost::asio::ip::address_v6::bytes_type bytes;
                std::memcpy(bytes.data(), f.value.data(), 16);
                request.destination = boost::asio::ip::address_v6(bytes);
            } else {
                return failure("destination address expected, got field " + text);
            }
            step = kPort;
            break;
        case kPort:
            // With at most two bytes let through, the narrowing to 16 bits below cannot lose
            // anything.
            if (f.id != wire::kDestinationPort || f.value.empty() || f.value.size() > 2) {
                return failure("destination port expected, got field " + text);
            }
            request.port = static_cast<std::uint16_t>(wire::to_uint(f.value, 2));
            step = kIdentity;
            break;
        case kIdentity:
            if (f.id != wire::kEncryptedIdentity) {
                return failure("encrypted identity expected, got field " + text);
            }
            // Only kept for now: opening it needs the length, which is the next field.
            ciphertext = f.value;
            step = kLength;
            break;
        case kLength:
            if (f.id != wire::kIdentityLength || f.value.size() > 8) {
                return failure("identity length expected, got field " + text);
            }
            identity_length = wire::to_uint(f.value, 8);
            step = kPair;
            break;
        case kPair:
            if (f.id != wire::kBridgePair || f.value.size() != 8) {
                return failure("only a bridge pair may follow the identity, got field " + text);
            }
            request.bridge_pair = {read_be32(f.value.data()), read_be32(f.value.data() + 4)};
            step = kEnd;
            break;
        case kEnd:
            return failure("nothing may follow the bridge pair, got field " + text);
        }
    }
    // The loop ends both at the end of the message and at a field that does not fit. Without this
    // check a cut-off bridge pair would pass for one left out.
    if (walker.malformed()) {
        return failure("a field runs past the end of the set-up request");
    }
    // At kPair the bridge pair was left out, at kEnd it was read; an earlier step lacks a required
    // field. Getting past this check also guarantees that ciphertext and identity_length hold
    // values.
    if (step < kPair) {
        return failure("set-up request is incomplete");
    }
    auto opened = open_identity(*ciphertext, *identity_length, request.fs_alias, iv);
    if (!opened.identity) {
        ParsedSetup parsed = failure(std::move(opened.error));
        parsed.identity_refused = true;
        return parsed;
    }
    request.identity = std::move(*opened.identity);
    ParsedSetup parsed;
    parsed.request = std::move(request);
    return parsed;
}

std::vector<std::uint8_t> build_setup_request(const SetupRequest& request, const IdentityIv& iv) {
    std::vector<std::uint8_t> out;
    wire::Writer w(out);
    w.uint(wire::kMessageId, wire::kSetupRequest).bytes(wire::kSessionGid, request.gid);
    // Zero flags are written as no field at all, because the parser refuses a flags byte of zero.
    if (request.flags != 0) {
        w.uint(wire::kConnectionFlags, request.flags);
    }
    w.bytes(wire::kFsAlias, {reinterpret_cast<const std::uint8_t*>(request.fs_alias.data()),
                             request.fs_alias.size()});
    if (request.destination.is_v4()) {
        w.uint(wire::kDestinationIpv4, request.destination.to_v4().to_uint());
    } else {
        const auto bytes = request.destination.to_v6().to_bytes();
        w.bytes(wire::kDestinationIpv6, bytes);
    }
    w.uint(wire::kDestinationPort, request.port);
    std::uint64_t length = 0;
    // Sealing comes before either identity field is written, as it also sets the length that goes
    // into the second one.
    const auto sealed = seal_identity(request.identity, request.fs_alias, iv, length);
    w.bytes(wire::kEncryptedIdentity, sealed).uint(wire::kIdentityLength, length);
    if (request.bridge_pair) {
        std::uint8_t pair[8];
        write_be32(pair, (*request.bridge_pair)[0]);
        write_be32(pair + 4, (*request.bridge_pair)[1]);
        w.bytes(wire::kBridgePair, pair);
    }
    w.finish();
    return out;
}

}  // namespace relay_standin
