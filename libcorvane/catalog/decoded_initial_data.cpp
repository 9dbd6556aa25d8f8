#include "libcorvane/catalog/decoded_initial_data.h"

#include <boost/numeric/conversion/cast.hpp>

#include <exception>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/catalog/protobuf_reader.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;

// Field numbers of InitialData2 and of City.
enum : std::uint32_t {
    kSortedCities = 1,
    kSortedDatacenters = 2,
    kSortedFinals = 3,
    kSortedBridges = 4,
    kSortedApps = 5,
};
enum : std::uint32_t {
    kCityId = 1,
    kCityName = 3,
    kCityCountryCode = 4,
};

struct Context {
    Context(DecodedInitialData& t, std::uint16_t code) : target(t), user_country_code(code) {}

    DecodedInitialData& target;
    std::uint16_t user_country_code = 0;
    std::uint32_t city_count = 0;
    std::uint32_t bridge_count = 0;
    std::vector<IpRangeSet::MaskSubnet> scratch;
    std::unordered_map<AppID, std::shared_ptr<App>> apps;
    FinalServerMap final_servers;
    DatacenterMap datacenters;
};

// Counting pass: every field is skipped, cities and bridges are counted.
int count_field(ProtobufReader& reader, std::uint32_t field, const std::uint8_t*, std::size_t) {
    Context& c = reader.context_as<Context>();
    if (field == kSortedCities) {
        if (c.city_count == std::numeric_limits<std::uint32_t>::max()) {
            log_error("Too many cities");
            return kNumericOverflow;
        }
        ++c.city_count;
    } else if (field == kSortedBridges) {
        if (c.bridge_count == std::numeric_limits<std::uint32_t>::max()) {
            log_error("Too many bridges");
            return kNumericOverflow;
        }
        ++c.bridge_count;
    }
    return kSkipField;
}

int city_varint(ProtobufReader& reader, std::uint32_t field, const std::uint8_t*& cursor,
                const std::uint8_t* end) {
    auto& city = reader.context_as<DecodedInitialData::City>();
    if (field == kCityId) {
        return read_varint32(cursor, end, city.id);
    }
    if (field != kCityCountryCode) {
        return kSkipField;
    }
    std::uint64_t value = 0;
    if (read_varint64(cursor, end, value) != kSuccess) {
        log_error("Cannot decode city's country code");
        return kUnexpectedEnd;
    }
    if (value > 0xFFFF) {
        log_error("Bad country code in the city");
        return kBadRemoteData;
    }
    // A two-character code has both bytes set.
    if ((value & 0xFF) == 0 || (value >> 8) == 0) {
        log_error("Cannot set city country code");
        return kInvalidArgument;
    }
    city.country_code = static_cast<std::uint16_t>(value);
    return kSuccess;
}

int city_bytes(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* data, std::size_t size) {
    if (field != kCityName) {
        return kSkipField;
    }
    return assign_text(reader.context_as<DecodedInitialData::City>().name, data, size);
}

[[nodiscard]] int decode_city(Context& c, const std::uint8_t* data, std::size_t size) {
    try {
        c.target.cities.emplace_back();
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    }
    ProtobufReader reader;
    reader.context = &c.target.cities.back();
    reader.on_varint = &city_varint;
    reader.on_bytes = &city_bytes;
    return reader.parse(data, size);
}

void decode_bridge(Context& c, const std::uint8_t* data, std::size_t size) {
    try {
        c.target.bridges.push_back(std::make_shared<BridgeServer>(data, size, c.user_country_code));
    } catch (const std::exception& e) {
        log_error_format("Cannot construct bridge: {}", e.what());
    }
}

void decode_app(Context& c, const std::uint8_t* data, std::size_t size) {
    std::uint32_t app_id = 0;
    try {
        pb::App message;
        if (!message.ParseFromArray(data, boost::numeric_cast<int>(size))) {
            throw std::runtime_error("Cannot parse protobuf message");
        }
        app_id = static_cast<std::uint32_t>(message.id());
        auto app = std::make_shared<App>(&message, c.final_servers, c.datacenters);
        const AppID key = app->id;
        c.apps.insert_or_assign(key, std::move(app));
    } catch (const std::exception& e) {
        log_error_format("[App #{}] Cannot create: {}", app_id, e.what());
    }
}

// Decoding pass. Datacenter and final-server constructors throw through the
// reader and end the load.
int decode_field(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* data, std::size_t size) {
    Context& c = reader.context_as<Context>();
    switch (field) {
    case kSortedCities:
        return decode_city(c, data, size);
    case kSortedDatacenters: {
        auto datacenter = std::make_shared<Datacenter>(data, size, c.scratch);
        const DatacenterID key = datacenter->id;
        c.datacenters.insert_or_assign(key, std::move(datacenter));
        return kSuccess;
    }
    case kSortedFinals: {
        auto server = std::make_shared<FinalServer>(data, size);
        const FinalServerID key = server->id;
        c.final_servers.insert_or_assign(key, std::move(server));
        return kSuccess;
    }
    case kSortedBridges:
        decode_bridge(c, data, size);
        return kSuccess;
    case kSortedApps:
        decode_app(c, data, size);
        return kSuccess;
    default:
        return kSkipField;
    }
}

}  // namespace

int decode_initial_data(DecodedInitialData& target, std::uint16_t user_country_code) {
    const std::string& bytes = target.bytes;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !target.message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        log_error("Cannot deserialize initial data (protobuf parser)");
        return kBadRemoteData;
    }

    Context context(target, user_country_code);
    ProtobufReader reader;
    reader.context = &context;
    reader.on_bytes = &count_field;
    if (const int rc = reader.parse(bytes.data(), bytes.size()); rc != kSuccess) {
        return rc;
    }

    try {
        target.cities.reserve(target.cities.size() + context.city_count);
        target.bridges.reserve(target.bridges.size() + context.bridge_count);
    } catch (const std::exception&) {
        return kNoMemory;
    }

    reader.on_bytes = &decode_field;
    if (const int rc = reader.parse(bytes.data(), bytes.size()); rc != kSuccess) {
        log_error("Cannot parse initial data");
        return rc;
    }
    target.apps = std::move(context.apps);
    target.final_servers = std::move(context.final_servers);
    target.datacenters = std::move(context.datacenters);
    return kSuccess;
}

}  // namespace libcorvane
