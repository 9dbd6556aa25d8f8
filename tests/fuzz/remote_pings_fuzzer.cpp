// Fuzz target of the remote-pings tables: a reply (gunzipped, or taken as the
// message itself when it is not gzip) parsed into the schema's class and
// turned into the three sorted tables. Server ids above 2147483647 must be
// refused with the overflow exception; otherwise every table must hold what
// a plain std::map filled in message order holds (ids paired with pings by
// position, the later ping of an id winning, pings saturated).

#include <boost/numeric/conversion/cast.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

#include "libcorvane/catalog/remote_pings.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"
#include "libcorvane/webservice/decompressor.h"

namespace {

using namespace libcorvane;
namespace pb = Corvane_WebService_Protocol_L2;

// The outer key is the row's own id, the inner map goes from destination id to ping. Both iterate
// in ascending order, which lets same() walk them in step with the sorted tables.
template <typename Key>
using Expected = std::map<Key, std::map<std::int32_t, std::int32_t>>;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

template <typename Key, typename From>
void expect_rows(Expected<Key>& out, const From& from, const auto& ids, const auto& pings) {
    // Indexing creates the row even when no pair follows, so an entry with empty lists still
    // counts as a row. A repeated id adds to the row it already has.
    auto& row = out[static_cast<Key>(from.id())];
    // Pairing stops at the shorter list: ids 5, 6, 7 with pings 10, 20 give 5 to 10 and 6 to 20,
    // and 7 is dropped.
    for (int i = 0; i < ids.size() && i < pings.size(); ++i) {
        const std::uint32_t ping = pings.Get(i);
        // Compared while still unsigned: a ping of 3000000000 becomes 2147483647 instead of
        // turning negative in the cast.
        row[static_cast<std::int32_t>(ids.Get(i))] =
            ping > 2147483647u ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(ping);
    }
}

template <typename Table, typename Key>
void same(const Table& table, const Expected<Key>& expected) {
    // Equal sizes must be settled before the walk, since the iterator into the expected map is
    // advanced without an end check. The rows' sizes are compared below for the same reason.
    require(table.size() == expected.size());
    auto it = expected.begin();
    for (const auto& [id, pings] : table) {
        require(id == it->first && pings.size() == it->second.size());
        auto p = it->second.begin();
        for (const auto& [to, ping] : pings) {
            require(to == p->first && ping == p->second);
            ++p;
        }
        ++it;
    }
}

// Predicts whether the constructor must throw. A row's own id counts even without pairs, but a
// destination id counts only if a ping stands at its position.
bool ids_fit(const pb::RemotePings3& m) {
    const auto fits = [](std::uint32_t id) { return id <= 2147483647u; };
    for (const auto& f : m.from_bridges()) {
        if (!fits(f.id())) return false;
        for (int i = 0; i < f.to_bridges__bridge_id_size() && i < f.to_bridges__ping_size(); ++i) {
            if (!fits(f.to_bridges__bridge_id(i))) return false;
        }
    }
    for (const auto& f : m.from_finals()) {
        if (!fits(f.id())) return false;
        for (int i = 0; i < f.to_bridges__bridge_id_size() && i < f.to_bridges__ping_size(); ++i) {
            if (!fits(f.to_bridges__bridge_id(i))) return false;
        }
    }
    // The datacenter's own id is not tested, because that table is keyed by unsigned 32-bit ids
    // and the whole range fits.
    for (const auto& f : m.from_datacenters()) {
        for (int i = 0; i < f.to_finals__final_id_size() && i < f.to_finals__ping_size(); ++i) {
            if (!fits(f.to_finals__final_id(i))) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser runs once, on the first input and before any inflating, and caps the
    // output at 4 MiB (4194304 bytes).
    static const bool configured = [] {
        Decompressor::set_max_output_size(std::size_t{4} << 20);
        return true;
    }();
    (void)configured;

    std::string bytes;
    std::uint8_t* inflated = nullptr;
    std::size_t inflated_size = 0;
    if (Decompressor::inflate_gzip(data, size, &inflated, &inflated_size) == 0) {
        bytes.assign(reinterpret_cast<const char*>(inflated), inflated_size);
        // The inflated buffer belongs to the caller, so it is released once its bytes are copied.
        std::free(inflated);
    } else {
        bytes.assign(reinterpret_cast<const char*>(data), size);
    }
    pb::RemotePings3 message;
    if (!message.ParseFromString(bytes)) {
        return 0;
    }
    const bool fit = ids_fit(message);
    // Both outcomes are checked against the prediction: tables built need fit to be true, an
    // overflow needs it false. Any other exception is left uncaught and ends the run as a failure.
    try {
        const RemotePings tables(message);
        require(fit);
        Expected<std::int32_t> bridges, finals;
        Expected<std::uint32_t> datacenters;
        for (const auto& f : message.from_bridges()) {
            expect_rows(bridges, f, f.to_bridges__bridge_id(), f.to_bridges__ping());
        }
        for (const auto& f : message.from_finals()) {
            expect_rows(finals, f, f.to_bridges__bridge_id(), f.to_bridges__ping());
        }
        for (const auto& f : message.from_datacenters()) {
            expect_rows(datacenters, f, f.to_finals__final_id(), f.to_finals__ping());
        }
        same(*tables.bridge_to_bridge.shared(), bridges);
        same(*tables.final_to_bridge.shared(), finals);
        same(*tables.datacenter_to_final.shared(), datacenters);
    } catch (const boost::numeric::positive_overflow&) {
        require(!fit);
    }
    return 0;
}
