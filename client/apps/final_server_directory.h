#pragma once
// What apps and the apps registry read of the login's client network map:
// its final servers, by id, by alias and all of them in the map's order.
// The client network map implements it.
//
// Threads: GUI thread.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/core/final_server.h"

namespace corvane {

class FinalServerDirectory {
public:
    virtual ~FinalServerDirectory() = default;

    // Empty when the id is not in the map.
    virtual std::shared_ptr<const FinalServer> get_final_server(std::uint32_t id) const = 0;
    // The first final server, in the map's order, whose alias equals the
    // bytes exactly; empty when none does.
    virtual std::shared_ptr<const FinalServer> find_final_server(std::string_view alias) const = 0;
    // Every final server, in the map's order.
    virtual std::vector<std::shared_ptr<const FinalServer>> final_servers() const = 0;
};

}  // namespace corvane
