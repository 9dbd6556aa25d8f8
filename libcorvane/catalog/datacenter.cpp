#include "libcorvane/catalog/datacenter.h"

#include <new>
#include <stdexcept>
#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/catalog/protobuf_reader.h"

namespace libcorvane {
namespace {

enum Field : std::uint32_t {
    kId = 1,
    kCityId = 2,
    kRangesSubnet = 4,
    kRangesMask = 5,
    kIpv4 = 6,
    kProtocol = 7,
    kPort = 8,
    kPayload = 9,
    kAlias = 10,
};

struct Target {
    Datacenter& record;
    std::vector<IpRangeSet::MaskSubnet>& scratch;
    std::size_t subnet_count = 0;
    std::size_t mask_count = 0;
};

[[nodiscard]] int game_ping(Target& t, Datacenter::GamePing*& out) noexcept {
    if (!t.record.game_ping) {
        t.record.game_ping.reset(new (std::nothrow) Datacenter::GamePing());
        if (!t.record.game_ping) {
            return kNoMemory;
        }
    }
    out = t.record.game_ping.get();
    return kSuccess;
}

// The pair at `index`, appended zero-filled when the other list has not
// reached it yet.
IpRangeSet::MaskSubnet& pair_at(std::vector<IpRangeSet::MaskSubnet>& scratch, std::size_t index) {
    if (index >= scratch.size()) {
        scratch.resize(index + 1);
    }
    return scratch[index];
}

int on_varint(ProtobufReader& reader, std::uint32_t field, const std::uint8_t*& cursor,
              const std::uint8_t* end) {
    Target& t = reader.context_as<Target>();
    // Ranges come only packed; anything else in varint form is skipped.
    if (field != kId && field != kCityId && field != kIpv4 && field != kProtocol && field != kPort) {
        return kSkipField;
    }
    std::uint32_t value = 0;
    if (const int rc = read_varint32(cursor, end, value); rc != kSuccess) {
        return rc;
    }
    switch (field) {
    case kId:
    case kCityId:
        if (static_cast<std::int32_t>(value) < 0) {
            return kNumericOverflow;
        }
        (field == kId ? t.record.id.value : t.record.city_id) = value;
        return kSuccess;
    case kIpv4: {
        Datacenter::GamePing* ping = nullptr;
        if (const int rc = game_ping(t, ping); rc != kSuccess) {
            return rc;
        }
        // Sent in host order; kept in network order.
        ping->ipv4 = __builtin_bswap32(value);
        return kSuccess;
    }
    case kProtocol: {
        if (value < 1 || value > 3) {
            log_error("Bad datacenter game ping protocol");
            return kBadProtocol;
        }
        Datacenter::GamePing* ping = nullptr;
        if (const int rc = game_ping(t, ping); rc != kSuccess) {
            return rc;
        }
        ping->protocol = static_cast<std::uint8_t>(value);
        return kSuccess;
    }
    case kPort: {
        if (value > 65535) {
            log_error("Bad datacenter game ping port");
            return kBadNarrowing;
        }
        Datacenter::GamePing* ping = nullptr;
        if (const int rc = game_ping(t, ping); rc != kSuccess) {
            return rc;
        }
        ping->port = Port{static_cast<std::uint16_t>(value)};
        return kSuccess;
    }
    default:
        return kSkipField;
    }
}

int on_bytes(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* data, std::size_t size) {
    Target& t = reader.context_as<Target>();
    switch (field) {
    case kRangesSubnet:
    case kRangesMask:
        return kParsePackedUint32;
    case kPayload: {
        Datacenter::GamePing* ping = nullptr;
        if (const int rc = game_ping(t, ping); rc != kSuccess) {
            return rc;
        }
        try {
            ping->payload.assign(data, data + size);
        } catch (const std::bad_alloc&) {
            return kNoMemory;
        }
        return kSuccess;
    }
    case kAlias:
        return assign_text(t.record.alias, data, size);
    default:
        return kSkipField;
    }
}

int on_packed32(ProtobufReader& reader, std::uint32_t field, std::uint32_t value) {
    Target& t = reader.context_as<Target>();
    try {
        if (field == kRangesSubnet) {
            pair_at(t.scratch, t.subnet_count++).second = value;
        } else if (field == kRangesMask) {
            if (value > 32) {
                return kBadIpMaskLength;
            }
            // A shift by 32 is undefined, so /0 is written out.
            pair_at(t.scratch, t.mask_count++).first = value == 0 ? 0u : ~0u << (32 - value);
        }
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    }
    return kSuccess;
}

}  // namespace

Datacenter::Datacenter(const void* bytes, std::size_t count, std::vector<IpRangeSet::MaskSubnet>& scratch) {
    scratch.clear();
    Target target{*this, scratch};
    ProtobufReader reader;
    reader.context = &target;
    reader.on_varint = &on_varint;
    reader.on_bytes = &on_bytes;
    reader.on_packed32 = &on_packed32;
    if (const int rc = reader.parse(bytes, count); rc != kSuccess) {
        throw std::runtime_error(std::string("Cannot parse datacenter: ") + error_text(rc));
    }
    if (id.value == 0 || city_id == 0) {
        throw std::runtime_error("Datacenter ID or City ID is not defined");
    }
    ranges.build(scratch);
}

}  // namespace libcorvane
