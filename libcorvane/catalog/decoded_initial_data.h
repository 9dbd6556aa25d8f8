#pragma once
// The service's initial data decoded into catalog records. Owned by the
// start sequence for one load, on the host I/O thread; released once the
// geo dictionary, the network map and the application catalogue are built.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "libcorvane/catalog/app.h"
#include "libcorvane/catalog/bridge_server.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/final_server.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {

struct DecodedInitialData {
    struct City {
        std::uint32_t id = 0;
        std::string name;
        // First letter in the low byte, second in the high byte; 0 when absent.
        std::uint16_t country_code = 0;
    };

    // The decompressed message; every other field is decoded from it.
    std::string bytes;
    // Parsed once as a whole: the remote pings and the community servers are
    // read from here later.
    Corvane_WebService_Protocol_L2::InitialData2 message;
    std::unordered_map<AppID, std::shared_ptr<App>> apps;
    std::vector<std::shared_ptr<BridgeServer>> bridges;  // in message order
    FinalServerMap final_servers;
    DatacenterMap datacenters;
    std::vector<City> cities;  // in message order
};

// Decodes `target.bytes` into the other fields and returns a library error
// code. Bridges and apps that cannot be built are logged and left out; a
// datacenter or final server that cannot be built throws its constructor's
// exception, which fails the whole load. `user_country_code` is the signed-in
// user's packed code, passed to every bridge.
[[nodiscard]] int decode_initial_data(DecodedInitialData& target, std::uint16_t user_country_code);

}  // namespace libcorvane
