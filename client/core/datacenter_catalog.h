#pragma once
// What the proxy-rules parser needs of the login's datacenter catalogue
// (`Datacenters`, a map from datacenter id to a shared `Datacenter`, kept
// with the initial-data records): a lookup by id, and an empty catalogue for
// checking a rules file on its own. Both are defined beside `Datacenters`.

#include <cstdint>
#include <memory>

namespace corvane {

class Datacenters;
struct Datacenter;

// The datacenter with this id, or null when the catalogue has none.
std::shared_ptr<Datacenter> find_datacenter(const Datacenters& catalog, std::uint32_t id);

std::shared_ptr<Datacenters> make_empty_datacenters();

}  // namespace corvane
