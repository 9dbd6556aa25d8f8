#pragma once
// How the network map asks the web service for fresh remote pings.

namespace libcorvane {

// Queues the remote-pings download with the library's web service and
// returns its code (3 without a web service, 58 while it stops). The decoded
// tables reach NetworkMap::on_remote_pings_received on the host I/O thread;
// a failed download delivers nothing.
[[nodiscard]] int queue_remote_pings_request();

}  // namespace libcorvane
