#include "libcorvane/api/update_check.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/catalog/parsed_update_response.h"
#include "libcorvane/webservice/webservice_endpoints.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

const char* os_text(int os) noexcept {
    switch (os) {
    case 1: return "windows";
    case 2: return "android";
    default: return nullptr;
    }
}

// The system clock in 100 ns ticks, low 32 bits as a signed number: enough
// to get past caches between the host and the service.
std::int32_t cache_breaker() noexcept {
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
}

}  // namespace

void append_percent_encoded(std::string& out, const char* text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char* p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace libcorvane

int corvane_enumerate_update_servers(int os, const char* version, corvane_update_server_callback callback,
                                     void* user) {
    using namespace libcorvane;
    try {
        const char* os_name = os_text(os);
        if (os_name == nullptr || version == nullptr || callback == nullptr) {
            return kInvalidArgument;
        }
        const WebServiceEndpoints ranked = ping_webservices_and_sort_by_ping__threadsafe();
        const std::int32_t nocache = cache_breaker();
        if (ranked.empty()) {
            log_error("No default endpoints");
            return kNotFound;
        }
        const WebServiceSettings settings = webservice_settings();
        // The version goes into a query, so it is escaped rather than trusted.
        std::string escaped;
        append_percent_encoded(escaped, version);
        const WebServiceEndpoint& best = *ranked.front();
        const char* format = "https://%s:%hu%s?os=%s&version=%s&nocache=%d";
        const int length = std::snprintf(nullptr, 0, format, best.host.c_str(), best.port,
                                         settings.update_path.c_str(), os_name, escaped.c_str(), nocache);
        if (length < 0) {
            return kInvalidArgument;
        }
        const std::unique_ptr<char, decltype(&std::free)> url(
            static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1)), &std::free);
        if (!url) {
            return kNoMemory;
        }
        if (std::snprintf(url.get(), static_cast<std::size_t>(length) + 1, format, best.host.c_str(), best.port,
                          settings.update_path.c_str(), os_name, escaped.c_str(), nocache) < 0) {
            return kInvalidArgument;
        }
        callback(url.get(), settings.update_authorization.c_str(), user);
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        return kException;
    }
}

int corvane_parse_update_response(const void* data, std::size_t size, corvane_update_response_callback callback,
                                  void* user) {
    using namespace libcorvane;
    try {
        ParsedUpdateResponse response;
        if (int code = read_update_response(data, size, response); code != kSuccess) {
            return code;
        }
        if (callback != nullptr) {
            callback(response.version.c_str(), response.url.c_str(), user);
        }
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        return kException;
    }
}
