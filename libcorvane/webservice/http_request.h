#pragma once
// One web-service request, shared between its caller, the worker's queue and
// the completed list. Built on the host's I/O thread, sent by the worker,
// completed on the host's I/O thread again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "libcorvane/api/export.h"

namespace libcorvane {

// Base of whatever the host or the library carries back to a completion.
class CORVANE_API HttpRequestUserData {
public:
    HttpRequestUserData() noexcept;
    HttpRequestUserData(const HttpRequestUserData& other) noexcept;
    HttpRequestUserData& operator=(const HttpRequestUserData& other) noexcept;
    virtual ~HttpRequestUserData();
};

class RemotePings;

using HttpResponseCallback = void (*)(int error, std::uint16_t status, const void* content,
                                      std::size_t size,
                                      const std::shared_ptr<HttpRequestUserData>& user_data);
using RemotePingsCallback = void (*)(int error, const std::shared_ptr<RemotePings>& pings,
                                     const std::shared_ptr<HttpRequestUserData>& user_data);

struct HttpRequest {
    // is_post 1 sends a POST, anything else a GET. The time-out comes from
    // the settings (10 s built in).
    HttpRequest(std::uint8_t is_post, std::string path);

    std::uint8_t is_post;
    // Whether the request may go out again by itself when its answer did
    // not come: a service may have acted on a POST it never answered.
    bool safe_to_repeat() const noexcept { return is_post != 1; }
    // Connect and socket time-out.
    std::uint64_t timeout_seconds;
    // Target, including any query.
    std::string path;
    std::string body;
    // Publish the body's progress in the download counters.
    bool track_download_progress = false;
    std::shared_ptr<HttpRequestUserData> user_data;
    // Set one: remote pings take precedence; with neither the reply is only logged.
    HttpResponseCallback on_response = nullptr;
    RemotePingsCallback on_remote_pings = nullptr;
};

}  // namespace libcorvane
