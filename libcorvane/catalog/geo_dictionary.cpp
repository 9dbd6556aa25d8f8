#include "libcorvane/catalog/geo_dictionary.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <exception>
#include <limits>

#include "libcorvane/api/log.h"
#include "libcorvane/api/steady_clock.h"

namespace libcorvane {
namespace {

// The IPv4 key of an address, or false when it has none.
bool ipv4_key(const CORVANE_HOST_ADDRESS& address, std::uint32_t& key) noexcept {
    if (address.family == 4) {
        key = address.ipv4;
        return true;
    }
    if (address.family != 6) {
        return false;
    }
    const std::uint8_t* b = address.ipv6;
    const bool mapped = std::all_of(b, b + 10, [](std::uint8_t x) { return x == 0; }) && b[10] == 0xFF &&
                        b[11] == 0xFF;
    if (!mapped) {
        return false;
    }
    key = (std::uint32_t{b[12]} << 24) | (std::uint32_t{b[13]} << 16) | (std::uint32_t{b[14]} << 8) | b[15];
    return true;
}

std::optional<GeoDictionary> g_dictionary;

}  // namespace

std::optional<GeoDictionary>& global_geo_dictionary() noexcept {
    return g_dictionary;
}

GeoDictionary::GeoDictionary(const std::vector<DecodedInitialData::City>& cities) {
    for (const DecodedInitialData::City& city : cities) {
        const auto signed_id = static_cast<std::int32_t>(city.id);
        try {
            boost::numeric_cast<std::uint32_t>(signed_id);
        } catch (const std::exception& e) {
            log_error_format("Cannot parse county code {}: {}", signed_id, e.what());
            continue;
        }
        if (city.country_code == 0) {
            log_error("No country code in city #%d", signed_id);
            continue;
        }
        cities_.insert_or_assign(city.id, std::make_shared<City>(City{city.name, city.country_code}));
    }
}

std::shared_ptr<GeoDictionary::City> GeoDictionary::lookup(const DatacenterMap& datacenters,
                                                           const CORVANE_HOST_ADDRESS& address) {
    std::uint32_t key = 0;
    if (!ipv4_key(address, key)) {
        return {};
    }
    for (std::size_t slot = 0; slot < kCacheSlots; ++slot) {
        if (cache_keys_[slot] == key) {
            if (cache_hits_[slot] != std::numeric_limits<std::uint32_t>::max()) {
                ++cache_hits_[slot];
            }
            return cache_values_[slot];
        }
    }

    const bool timed = logging_enabled();
    const std::int64_t started = timed ? steady_clock_now() : 0;
    std::shared_ptr<City> answer = search(datacenters, key);

    // Least used first; min_element keeps the lowest slot among equals.
    const auto slot = static_cast<std::size_t>(
        std::min_element(cache_hits_.begin(), cache_hits_.end()) - cache_hits_.begin());
    cache_keys_[slot] = key;
    cache_hits_[slot] = 1;
    cache_values_[slot] = answer;

    if (timed) {
        const long long us = (steady_clock_now() - started) / 1000;
        log_debug("Time to find IP location w/o cache: %lli us.", us);
    }
    return answer;
}

std::shared_ptr<GeoDictionary::City> GeoDictionary::search(const DatacenterMap& datacenters,
                                                           std::uint32_t ip) const {
    for (const auto& [id, datacenter] : datacenters) {
        if (datacenter && datacenter->ranges.contains(ip)) {
            const auto it = cities_.find(datacenter->city_id);
            return it == cities_.end() ? nullptr : it->second;
        }
    }
    return {};
}

}  // namespace libcorvane
