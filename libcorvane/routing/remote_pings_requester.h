#pragma once
// How the network map asks the web service for fresh remote pings.

namespace libcorvane {

// The download's path on the web service.
inline constexpr const char* kRemotePingsPath = "/e968b36d-df26-4f9f-bab0-54317b6389a6?version=3";

// Stands in for queueing the download with the library's web service, which
// is not part of this library build yet: answers 3 (no web service), as
// queueing does while no web service exists, so the map retries every tick.
int queue_remote_pings_request_standin();

}  // namespace libcorvane
