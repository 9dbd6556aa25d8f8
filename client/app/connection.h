#pragma once
// One redirected connection as the application object sees it. The local
// server makes it (std::make_shared) on the core I/O thread and shares it
// with the application object's list and with the posts between them.
//
// Threads: the closed flag is written on the core I/O thread; the other
// fields the application object writes are GUI-thread only.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/apps/countable.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

class App;

// The process (and app) that owns a flow.
struct ProxyConnOwner {
    std::uint32_t process_id = 0;
};

struct Connection : Countable<Connection> {
    App* app = nullptr;  // always set by the local server
    std::uint64_t id = 0;
    std::shared_ptr<ProxyConnOwner> owner;
    std::uint32_t final_server_id = 0;
    std::uint32_t community_server_id = 0;  // 0: none
    // How long it must live before its start is reported; from the app's rules.
    std::optional<std::uint64_t> report_lifetime_seconds;
    std::atomic<bool> closed{false};
    bool start_report_sent = false;
    std::optional<std::chrono::steady_clock::time_point> end_time;

    std::uint32_t process_id() const { return owner ? owner->process_id : 0; }
};

}  // namespace corvane
