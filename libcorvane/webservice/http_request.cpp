/*
 * Defines the special members of the user-data base and builds requests.
 */
#include "libcorvane/webservice/http_request.h"

#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {

HttpRequestUserData::HttpRequestUserData() noexcept = default;
HttpRequestUserData::HttpRequestUserData(const HttpRequestUserData&) noexcept = default;
HttpRequestUserData& HttpRequestUserData::operator=(const HttpRequestUserData&) noexcept = default;
HttpRequestUserData::~HttpRequestUserData() = default;

// The time-out is copied here, so later changes to the settings do not reach this request.
HttpRequest::HttpRequest(std::uint8_t post, std::string target)
    : is_post(post),
      timeout_seconds(webservice_settings().request_timeout_seconds),
      path(std::move(target)) {}

}  // namespace libcorvane
