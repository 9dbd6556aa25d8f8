#pragma once
// The library's lifecycle: initialize on the host's I/O context, start
// (start.h), stop, terminate. One process-wide state without a lock: every
// export here runs on the thread that runs the host's io_context.

#include "libcorvane/api/export.h"

namespace boost::asio {
class io_context;
}

// 0, 14 when already initialized, or the web service's failure (9, 14, 1).
CORVANE_C_API int corvane_initialize(boost::asio::io_context& io);
// Stops the periodic work of a start: 0, or 17 when not started.
CORVANE_C_API int corvane_stop();
// Releases everything initialize and start made: 0, 3 when not initialized,
// 1 when the release throws.
CORVANE_C_API int corvane_terminate();
// Flips background pinging of the network map: 0, 17 without a network map
// (the flag still applies to the next start), 1 on an exception.
CORVANE_C_API int corvane_set_background_routes_updating(CORVANE_CLIENT_BASE* base, bool enable);

namespace libcorvane {

bool library_initialized() noexcept;
bool library_started() noexcept;
// Set by corvane_start once its first request is queued.
void set_library_started() noexcept;

}  // namespace libcorvane
