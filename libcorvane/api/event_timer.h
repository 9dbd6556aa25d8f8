#pragma once
// The library's one-second event timer, its main loop on the host's I/O
// thread: each tick delivers finished web-service requests (and polls the
// server events), then runs the network map's and the bridge pools' work.
// Host I/O thread only.

#include <chrono>

namespace boost::asio {
class io_context;
}

namespace libcorvane {

// Replaces any timer with a new one on `io` and arms it (corvane_start).
void create_global_event_timer(boost::asio::io_context& io);
// Sets the timer to expire one period from now and waits for it.
void arm_global_event_timer();
// Cancels a pending wait and destroys the timer.
void destroy_global_event_timer();
bool global_event_timer_exists() noexcept;

// One second unless a test shortens it; read when the timer is armed.
void set_event_timer_period(std::chrono::nanoseconds period) noexcept;

}  // namespace libcorvane
