#include "libcorvane/api/event_timer.h"

#include <atomic>
#include <exception>
#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "libcorvane/api/log.h"
#include "libcorvane/api/tunnel_part.h"
#include "libcorvane/webservice/web_service.h"

namespace libcorvane {
namespace {

using Clock = std::chrono::steady_clock;

std::optional<boost::asio::steady_timer> g_timer;
bool g_wait_pending = false;
std::atomic<std::chrono::nanoseconds::rep> g_period{std::chrono::nanoseconds(std::chrono::seconds(1)).count()};

void on_global_event_timer(const boost::system::error_code& error) {
    if (error) {
        // A cancelled wait may belong to a timer that is already gone:
        // touch nothing but the log.
        if (error == boost::asio::error::operation_aborted) {
            log_debug("Event timer has been stopped");
        } else {
            log_error("Cannot process timer events: %s", error.message().c_str());
        }
        return;
    }
    g_wait_pending = false;
    try {
        // Armed first, so ticks stay one period apart whatever the work takes.
        arm_global_event_timer();
        const Clock::time_point now = Clock::now();
        WebService::process_completed_requests(now);
        tick_network_map_and_pools(now);
    } catch (const std::exception& e) {
        log_error("[Proxy] Cannot process WebService events: %s", e.what());
    }
}

}  // namespace

void set_event_timer_period(std::chrono::nanoseconds period) noexcept {
    g_period.store(period.count());
}

bool global_event_timer_exists() noexcept {
    return g_timer.has_value();
}

void create_global_event_timer(boost::asio::io_context& io) {
    destroy_global_event_timer();
    g_timer.emplace(io);
    arm_global_event_timer();
}

void arm_global_event_timer() {
    if (!g_timer) {
        log_warning("Cannot process timer events because global timer does not exist");
        return;
    }
    const std::chrono::nanoseconds period(g_period.load());
    const Clock::time_point now = Clock::now();
    const Clock::time_point expiry =
        now > Clock::time_point::max() - period ? Clock::time_point::max() : now + period;
    if (g_wait_pending) {
        g_timer->cancel();
    }
    g_timer->expires_at(expiry);
    g_timer->async_wait(&on_global_event_timer);
    g_wait_pending = true;
}

void destroy_global_event_timer() {
    if (g_timer) {
        if (g_wait_pending) {
            g_timer->cancel();
        }
        g_timer.reset();
    }
    g_wait_pending = false;
}

}  // namespace libcorvane
