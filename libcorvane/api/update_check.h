#pragma once
// The host checks for a newer version of itself: the library tells it which
// address to ask (on the fastest endpoint) with which Authorization value,
// and decodes the reply the host fetched. Any thread that may block.

#include <cstddef>
#include <string>

#include "libcorvane/api/export.h"

typedef void (*corvane_update_server_callback)(const char* url, const char* authorization, void* user);
typedef void (*corvane_update_response_callback)(const char* version, const char* url, void* user);

// os 1 "windows", 2 "android". Ranks the endpoints (blocking), then calls
// `callback` once with the update URL of the fastest one. 0, 45 for another
// os or a null argument, 16 without endpoints, 11 when memory runs out.
CORVANE_C_API int corvane_enumerate_update_servers(int os, const char* version,
                                                   corvane_update_server_callback callback, void* user);

// Reads an UpdateResponse and passes its version and URL (empty when absent,
// valid during the call): 0, or the reader's error code (callback not called).
CORVANE_C_API int corvane_parse_update_response(const void* data, std::size_t size,
                                                corvane_update_response_callback callback, void* user);

namespace libcorvane {

// Percent-encodes everything but unreserved characters (RFC 3986).
void append_percent_encoded(std::string& out, const char* text);

}  // namespace libcorvane
