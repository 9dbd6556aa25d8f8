#pragma once
// The steps of a start after corvane_start, each a web-service completion on
// the host's I/O thread. Internal to the library.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/errors.h"

namespace libcorvane {

class HttpRequestUserData;
class ServerDirectory;
struct StartupOptions;

// Queues the login with the serialized request the options hold.
[[nodiscard]] int send_login_request(const std::shared_ptr<StartupOptions>& options);

void on_public_key_response(int error, std::uint16_t status, const void* content, std::size_t size,
                            const std::shared_ptr<HttpRequestUserData>& user_data);
void on_login_response(int error, std::uint16_t status, const void* content, std::size_t size,
                       const std::shared_ptr<HttpRequestUserData>& user_data);
void on_initial_data_response(int error, std::uint16_t status, const void* content, std::size_t size,
                              const std::shared_ptr<HttpRequestUserData>& user_data);

// Drops the apps' (and their regions') references to final servers the
// network map left out, so that every final server an app names is mapped.
void keep_mapped_final_servers(const AppCatalogue& apps, const ServerDirectory& map);

// Tells the host how the start ended; a failed start also stops the library.
void complete_start(const StartupOptions& options, const Error& result);

}  // namespace libcorvane
